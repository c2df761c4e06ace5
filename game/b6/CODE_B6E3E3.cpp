// Placement boss, sub-state 4 (turn-back): the travel speed is the
// controller's $0E89, negated with the pacing target $FFC0 while the boss's
// flip bit is set (else $0040), the start x $14C5 becomes the target x, the
// sub-state becomes 5, and the code runs on into CODE_B6E40D in the same
// frame (a tail jump that hands the entry frame over).
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B6:E3E3 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E3F3 block
// stated at: $B6:E3FA block
//
// precision: reconstructed
//
//   $B6:E3E3  A6 82        LDX $82
//   $B6:E3E5  BC ED 0D     LDY $0DED,X
//   $B6:E3E8  B9 89 0E     LDA $0E89,Y
//   $B6:E3EB  A0 40 00     LDY #$0040
//   $B6:E3EE  3C 69 0C     BIT $0C69,X
//   $B6:E3F1  50 07        BVC $E3FA
//   $B6:E3F3  49 FF FF     EOR #$FFFF
//   $B6:E3F6  1A           INC A
//   $B6:E3F7  A0 C0 FF     LDY #$FFC0
//   $B6:E3FA  9D 89 0E     STA $0E89,X
//   $B6:E3FD  98           TYA
//   $B6:E3FE  9D 25 0F     STA $0F25,X
//   $B6:E401  BD C5 14     LDA $14C5,X
//   $B6:E404  9D C1 0F     STA $0FC1,X
//   $B6:E407  A9 05 00     LDA #$0005
//   $B6:E40A  9D 2D 15     STA $152D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E3E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E3E3_M0X0", 0xB6E3E3);

    KIT_BLOCK(0xB6E3E3, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0xA0, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E3E3, 0x82))); // $B6:E3E3  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3E3, 0x0DED))); // $B6:E3E5  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E3E3, 0x0E89))); // $B6:E3E8  LDA $0E89,Y
    kit_ldy16<kNoFlags>(cpu, 0x0040);                                    // $B6:E3EB  LDY #$0040
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3E3, 0x0C69))); // $B6:E3EE  BIT $0C69,X
    if (kit_branch(cpu, 0xB6E3E3, !cpu->flag_v)) goto block_E3FA;        // $B6:E3F1  BVC $E3FA

    KIT_BLOCK(0xB6E3F3, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xA0}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E3F3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E3F6  INC A
    kit_ldy16<kNoFlags>(cpu, 0xFFC0);                                    // $B6:E3F7  LDY #$FFC0

block_E3FA:
    KIT_BLOCK(0xB6E3FA, kit_cycles(kW16, kW16, {0x9D, 0x98, 0x9D, 0xBD, 0x9D, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E3FA  STA $0E89,X
    kit_tya16<kNoFlags>(cpu);                                            // $B6:E3FD  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:E3FE  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3FA, 0x14C5))); // $B6:E401  LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:E404  STA $0FC1,X
    kit_lda16(cpu, 0x0005);                                              // $B6:E407  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:E40A  STA $152D,X
    KIT_JMP(lbl::CODE_B6E40D, 0xB6E40A);                                 // falls into $B6:E40D
}
