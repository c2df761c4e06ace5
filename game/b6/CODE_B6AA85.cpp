// Octopus, trigger test: one or two trigger lines on the active hero's x or y. Called by JSR from
// the waiting state CODE_B6AA34 with X = the slot; returns carry set when the trigger fires. The
// trigger test: Y = the active hero's slot (Player_GetIndexOffset_Far); the first line compares
// the hero's x (y when bit 15 of the mode word $145D is set) with the threshold $13E9 and counts
// as crossed at or above it (below it when bit 0 of the mode is set); a second line ($1491
// threshold, $14C5 mode) must be crossed as well unless $1491 is 0, and is read only after the
// first passed. Returns carry set when the trigger fires; X unchanged, A a leftover.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AAB7) fixes their length.
// free bytes: none
// stated at: $B6:AAA1 BEQ
//
// precision: reconstructed
//
//   $B6:AA85  22 9C 9B 80  JSL $80:9B9C
//   $B6:AA89  B9 19 0B     LDA $0B19,Y
//   $B6:AA8C  3C 5D 14     BIT $145D,X
//   $B6:AA8F  10 03        BPL $AA94
//   $B6:AA91  B9 C1 0B     LDA $0BC1,Y
//   $B6:AA94  DD E9 13     CMP $13E9,X
//   $B6:AA97  2A           ROL A
//   $B6:AA98  5D 5D 14     EOR $145D,X
//   $B6:AA9B  4A           LSR A
//   $B6:AA9C  90 18        BCC $AAB6
//   $B6:AA9E  BD 91 14     LDA $1491,X
//   $B6:AAA1  F0 13        BEQ $AAB6
//   $B6:AAA3  B9 19 0B     LDA $0B19,Y
//   $B6:AAA6  3C C5 14     BIT $14C5,X
//   $B6:AAA9  10 03        BPL $AAAE
//   $B6:AAAB  B9 C1 0B     LDA $0BC1,Y
//   $B6:AAAE  DD 91 14     CMP $1491,X
//   $B6:AAB1  2A           ROL A
//   $B6:AAB2  5D C5 14     EOR $14C5,X
//   $B6:AAB5  4A           LSR A
//   $B6:AAB6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AA85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AA85_M0X0", 0xB6AA85);

    KIT_BLOCK(0xB6AA85, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AA85);                   // $B6:AA85  JSL $80:9B9C

    KIT_BLOCK(0xB6AA89, kit_cycles(kW16, kW16, {0xB9, 0x3C, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AA89, 0x0B19))); // $B6:AA89  LDA $0B19,Y
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA89, 0x145D))); // $B6:AA8C  BIT $145D,X
    if (kit_branch(cpu, 0xB6AA89, !cpu->flag_n)) goto block_AA94;        // $B6:AA8F  BPL $AA94

    KIT_BLOCK(0xB6AA91, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AA91, 0x0BC1))); // $B6:AA91  LDA $0BC1,Y

block_AA94:
    KIT_BLOCK(0xB6AA94, kit_cycles(kW16, kW16, {0xDD, 0x2A, 0x5D, 0x4A, 0x90}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA94, 0x13E9))); // $B6:AA94  CMP $13E9,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:AA97  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA94, 0x145D))); // $B6:AA98  EOR $145D,X
    kit_lsr_a16(cpu);                                                    // $B6:AA9B  LSR A
    if (kit_branch(cpu, 0xB6AA94, !cpu->flag_c)) goto block_AAB6;        // $B6:AA9C  BCC $AAB6

    KIT_BLOCK(0xB6AA9E, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AA9E, 0x1491)));  // $B6:AA9E  LDA $1491,X
    if (kit_branch(cpu, 0xB6AA9E, cpu->flag_z)) goto block_AAB6;         // $B6:AAA1  BEQ $AAB6

    KIT_BLOCK(0xB6AAA3, kit_cycles(kW16, kW16, {0xB9, 0x3C, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AAA3, 0x0B19))); // $B6:AAA3  LDA $0B19,Y
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAA3, 0x14C5))); // $B6:AAA6  BIT $14C5,X
    if (kit_branch(cpu, 0xB6AAA3, !cpu->flag_n)) goto block_AAAE;        // $B6:AAA9  BPL $AAAE

    KIT_BLOCK(0xB6AAAB, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AAAB, 0x0BC1))); // $B6:AAAB  LDA $0BC1,Y

block_AAAE:
    KIT_BLOCK(0xB6AAAE, kit_cycles(kW16, kW16, {0xDD, 0x2A, 0x5D, 0x4A}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAAE, 0x1491))); // $B6:AAAE  CMP $1491,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:AAB1  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAAE, 0x14C5))); // $B6:AAB2  EOR $14C5,X
    kit_lsr_a16(cpu);                                                    // $B6:AAB5  LSR A

block_AAB6:
    KIT_BLOCK(0xB6AAB6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AAB6);                                                   // $B6:AAB6  RTS
}
