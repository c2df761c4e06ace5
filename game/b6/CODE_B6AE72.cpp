// Line-guided platform: the push for a hero who has just stepped off. Only when the rider
// history's bits 15-14 are %01 (a rider last frame, none now) and the active hero's collision
// flags do not hold both bits 4 and 12 (riding now and before): heroes are locked out for 8 steps
// ($11D5,X), and a falling hero (Y speed negative) moving right gets the X speed platform speed +
// min(4 x its own speed, $0300) (the cap made by LDA #$02FF with the carry of the comparison).
// Near return, X kept.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AEAE) fixes their length.
// free bytes: $B6:AE75-$AE77 AND #$C000 for the step's bit test (mnemonic)
// free bytes: $B6:AE85-$AE87 AND #$1010 for the step's bit test (mnemonic)
// extent: $B6:AE72-$AEAD, the routine's stated addresses, up to the next label CODE_B6AEAE
// stated at: $B6:AE7E JSL Player_GetIndexOffset_Far
// stated at: $B6:AEAD RTS
//
// precision: reconstructed
//
//   $B6:AE72  BD 71 12     LDA $1271,X
//   $B6:AE75  29 00 C0     AND #$C000
//   $B6:AE78  C9 00 40     CMP #$4000
//   $B6:AE7B  F0 01        BEQ $AE7E
//   $B6:AE7D  60           RTS
//   $B6:AE7E  22 9C 9B 80  JSL $80:9B9C
//   $B6:AE82  B9 A5 12     LDA $12A5,Y
//   $B6:AE85  29 10 10     AND #$1010
//   $B6:AE88  C9 10 10     CMP #$1010
//   $B6:AE8B  F0 20        BEQ $AEAD
//   $B6:AE8D  A9 08 00     LDA #$0008
//   $B6:AE90  9D D5 11     STA $11D5,X
//   $B6:AE93  B9 F1 0E     LDA $0EF1,Y
//   $B6:AE96  10 15        BPL $AEAD
//   $B6:AE98  B9 89 0E     LDA $0E89,Y
//   $B6:AE9B  0A           ASL A
//   $B6:AE9C  B0 0F        BCS $AEAD
//   $B6:AE9E  0A           ASL A
//   $B6:AE9F  C9 00 03     CMP #$0300
//   $B6:AEA2  90 03        BCC $AEA7
//   $B6:AEA4  A9 FF 02     LDA #$02FF
//   $B6:AEA7  7D 89 0E     ADC $0E89,X
//   $B6:AEAA  99 89 0E     STA $0E89,Y
//   $B6:AEAD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AE72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AE72_M0X0", 0xB6AE72);

    KIT_BLOCK(0xB6AE72, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AE72, 0x1271))); // $B6:AE72  LDA $1271,X
    kit_and16<kNoFlags>(cpu, 0xC000);                                    // $B6:AE75  AND #$C000
    kit_cmp16(cpu, 0x4000);                                              // $B6:AE78  CMP #$4000
    if (kit_branch(cpu, 0xB6AE72, cpu->flag_z)) goto block_AE7E;         // $B6:AE7B  BEQ $AE7E

    KIT_BLOCK(0xB6AE7D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AE7D);                                                   // $B6:AE7D  RTS

block_AE7E:
    KIT_BLOCK(0xB6AE7E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AE7E);                   // $B6:AE7E  JSL $80:9B9C

    KIT_BLOCK(0xB6AE82, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AE82, 0x12A5))); // $B6:AE82  LDA $12A5,Y
    kit_and16<kNoFlags>(cpu, 0x1010);                                    // $B6:AE85  AND #$1010
    kit_cmp16(cpu, 0x1010);                                              // $B6:AE88  CMP #$1010
    if (kit_branch(cpu, 0xB6AE82, cpu->flag_z)) goto block_AEAD;         // $B6:AE8B  BEQ $AEAD

    KIT_BLOCK(0xB6AE8D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xB9, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $B6:AE8D  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:AE90  STA $11D5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AE8D, 0x0EF1)));  // $B6:AE93  LDA $0EF1,Y
    if (kit_branch(cpu, 0xB6AE8D, !cpu->flag_n)) goto block_AEAD;        // $B6:AE96  BPL $AEAD

    KIT_BLOCK(0xB6AE98, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AE98, 0x0E89))); // $B6:AE98  LDA $0E89,Y
    kit_asl_a16(cpu);                                                    // $B6:AE9B  ASL A
    if (kit_branch(cpu, 0xB6AE98, cpu->flag_c)) goto block_AEAD;         // $B6:AE9C  BCS $AEAD

    KIT_BLOCK(0xB6AE9E, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:AE9E  ASL A
    kit_cmp16<kFlagC>(cpu, 0x0300);                                      // $B6:AE9F  CMP #$0300
    if (kit_branch(cpu, 0xB6AE9E, !cpu->flag_c)) goto block_AEA7;        // $B6:AEA2  BCC $AEA7

    KIT_BLOCK(0xB6AEA4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x02FF);                                    // $B6:AEA4  LDA #$02FF

block_AEA7:
    KIT_BLOCK(0xB6AEA7, kit_cycles(kW16, kW16, {0x7D, 0x99}));
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEA7, 0x0E89)));  // $B6:AEA7  ADC $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:AEAA  STA $0E89,Y

block_AEAD:
    KIT_BLOCK(0xB6AEAD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AEAD);                                                   // $B6:AEAD  RTS
}
