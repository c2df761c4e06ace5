// Presence check of the two pads after a joypad read: a pad whose held word
// has a signature bit (0-2) set has its port read sixteen times and its held
// and new words cleared; otherwise one port read, and its words are cleared
// unless bit 0 of that read is 1. Pad 1 (JOYSER0, $0500/$0504) first, then
// pad 2 (JOYSER1, $0502/$0506).
//
// Bytes reconstructed from the routine's steps; the branch layout is this
// listing's own. They end with the RTS, 12 bytes before CODE_80C157.
// free bytes: $80:C10D BRA $C11B from the sixteen reads to the clear of the words (shortest)
// free bytes: $80:C136 BRA $C144 likewise for pad 2 (shortest)
//
// precision: reconstructed
//
//   $80:C0F8  AD 00 05     LDA $0500
//   $80:C0FB  29 07 00     AND #$0007
//   $80:C0FE  F0 0F        BEQ $C10F
//   $80:C100  E2 20        SEP #$20
//   $80:C102  A0 10 00     LDY #$0010
//   $80:C105  AD 16 40     LDA $4016
//   $80:C108  88           DEY
//   $80:C109  D0 FA        BNE $C105
//   $80:C10B  C2 20        REP #$20
//   $80:C10D  80 0C        BRA $C11B
//   $80:C10F  E2 20        SEP #$20
//   $80:C111  AD 16 40     LDA $4016
//   $80:C114  C2 20        REP #$20
//   $80:C116  29 01 00     AND #$0001
//   $80:C119  D0 06        BNE $C121
//   $80:C11B  9C 00 05     STZ $0500
//   $80:C11E  9C 04 05     STZ $0504
//   $80:C121  AD 02 05     LDA $0502
//   $80:C124  29 07 00     AND #$0007
//   $80:C127  F0 0F        BEQ $C138
//   $80:C129  E2 20        SEP #$20
//   $80:C12B  A0 10 00     LDY #$0010
//   $80:C12E  AD 17 40     LDA $4017
//   $80:C131  88           DEY
//   $80:C132  D0 FA        BNE $C12E
//   $80:C134  C2 20        REP #$20
//   $80:C136  80 0C        BRA $C144
//   $80:C138  E2 20        SEP #$20
//   $80:C13A  AD 17 40     LDA $4017
//   $80:C13D  C2 20        REP #$20
//   $80:C13F  29 01 00     AND #$0001
//   $80:C142  D0 06        BNE $C14A
//   $80:C144  9C 02 05     STZ $0502
//   $80:C147  9C 06 05     STZ $0506
//   $80:C14A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C0F8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C0F8_M0X0", 0x80C0F8);

    KIT_BLOCK(0x80C0F8, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500))); // $80:C0F8  LDA $0500
    kit_and16(cpu, 0x0007);                                        // $80:C0FB  AND #$0007
    if (kit_branch(cpu, 0x80C0F8, cpu->flag_z)) goto block_C10F;   // $80:C0FE  BEQ $C10F

    KIT_BLOCK(0x80C100, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                            // $80:C100  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0010);                              // $80:C102  LDY #$0010

block_C105:
    KIT_BLOCK(0x80C105, kit_cycles(kW8, kW16, {0xAD, 0x88, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4016)));   // $80:C105  LDA $4016
    kit_dey16(cpu);                                                // $80:C108  DEY
    if (kit_branch(cpu, 0x80C105, !cpu->flag_z)) goto block_C105;  // $80:C109  BNE $C105

    KIT_BLOCK(0x80C10B, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x80}));
    kit_rep(cpu, 0x20);                                            // $80:C10B  REP #$20
    goto block_C11B;                                               // $80:C10D  BRA $C11B

block_C10F:
    KIT_BLOCK(0x80C10F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_sep(cpu, 0x20);                                            // $80:C10F  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4016)));             // $80:C111  LDA $4016
    kit_rep(cpu, 0x20);                                            // $80:C114  REP #$20
    kit_and16<kFlagZ>(cpu, 0x0001);                                // $80:C116  AND #$0001
    if (kit_branch(cpu, 0x80C10F, !cpu->flag_z)) goto block_C121;  // $80:C119  BNE $C121

block_C11B:
    KIT_BLOCK(0x80C11B, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0500), 0);                        // $80:C11B  STZ $0500
    kit_wr16(cpu, kit_abs(cpu, 0x0504), 0);                        // $80:C11E  STZ $0504

block_C121:
    KIT_BLOCK(0x80C121, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0502))); // $80:C121  LDA $0502
    kit_and16(cpu, 0x0007);                                        // $80:C124  AND #$0007
    if (kit_branch(cpu, 0x80C121, cpu->flag_z)) goto block_C138;   // $80:C127  BEQ $C138

    KIT_BLOCK(0x80C129, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                            // $80:C129  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0010);                              // $80:C12B  LDY #$0010

block_C12E:
    KIT_BLOCK(0x80C12E, kit_cycles(kW8, kW16, {0xAD, 0x88, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4017)));   // $80:C12E  LDA $4017
    kit_dey16(cpu);                                                // $80:C131  DEY
    if (kit_branch(cpu, 0x80C12E, !cpu->flag_z)) goto block_C12E;  // $80:C132  BNE $C12E

    KIT_BLOCK(0x80C134, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x80}));
    kit_rep(cpu, 0x20);                                            // $80:C134  REP #$20
    goto block_C144;                                               // $80:C136  BRA $C144

block_C138:
    KIT_BLOCK(0x80C138, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_sep(cpu, 0x20);                                            // $80:C138  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4017)));             // $80:C13A  LDA $4017
    kit_rep(cpu, 0x20);                                            // $80:C13D  REP #$20
    kit_and16(cpu, 0x0001);                                        // $80:C13F  AND #$0001
    if (kit_branch(cpu, 0x80C138, !cpu->flag_z)) goto block_C14A;  // $80:C142  BNE $C14A

block_C144:
    KIT_BLOCK(0x80C144, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0502), 0);                        // $80:C144  STZ $0502
    kit_wr16(cpu, kit_abs(cpu, 0x0506), 0);                        // $80:C147  STZ $0506

block_C14A:
    KIT_BLOCK(0x80C14A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C14A);                                             // $80:C14A  RTS
}
