// Medium slope push toward lower X: stores $FD00 in $123D and sets the
// carry when neither the X target speed nor the X speed is positive, else
// clears the carry and leaves the offset. The side bit 7 of $1209 is masked
// but the sign branch that follows can never be taken, so the test applies
// on either side. No translated routine calls it; the runtime reaches it
// through its table entry.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them. The never-taken branch's target is not given: it
// points here at the clear-carry exit. The eighteen bytes $A683-$A694 are
// not described and not listed.
//
// gap: $BF:A683-$A694 not described
// free bytes: none
// stated at: $BF:A667 block
// stated at: $BF:A66F block
// stated at: $BF:A675 block
// stated at: $BF:A67B block
// stated at: $BF:A682 RTS
// stated at: $BF:A695 block
// stated at: $BF:A696 RTS
//
// precision: reconstructed
//
//   $BF:A667  BD 09 12     LDA $1209,X  // cycles 10
//   $BF:A66A  29 80 00     AND #$0080
//   $BF:A66D  30 26        BMI $A695
//   $BF:A66F  BD 25 0F     LDA $0F25,X  // cycles 9
//   $BF:A672  3A           DEC A
//   $BF:A673  10 20        BPL $A695
//   $BF:A675  BD 89 0E     LDA $0E89,X  // cycles 9
//   $BF:A678  3A           DEC A
//   $BF:A679  10 1A        BPL $A695
//   $BF:A67B  A9 00 FD     LDA #$FD00  // cycles 17
//   $BF:A67E  9D 3D 12     STA $123D,X
//   $BF:A681  38           SEC
//   $BF:A682  60           RTS
//
//   $BF:A695  18           CLC  // cycles 8
//   $BF:A696  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA667_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA667_M0X0", 0xBFA667);

    KIT_BLOCK(0xBFA667, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA667, 0x1209))); // $BF:A667  LDA $1209,X
    kit_and16(cpu, 0x0080);                                              // $BF:A66A  AND #$0080
    if (kit_branch(cpu, 0xBFA667, cpu->flag_n)) goto block_A695;         // $BF:A66D  BMI $A695

    KIT_BLOCK(0xBFA66F, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA66F, 0x0F25))); // $BF:A66F  LDA $0F25,X
    kit_dec_a16(cpu);                                                    // $BF:A672  DEC A
    if (kit_branch(cpu, 0xBFA66F, !cpu->flag_n)) goto block_A695;        // $BF:A673  BPL $A695

    KIT_BLOCK(0xBFA675, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA675, 0x0E89))); // $BF:A675  LDA $0E89,X
    kit_dec_a16(cpu);                                                    // $BF:A678  DEC A
    if (kit_branch(cpu, 0xBFA675, !cpu->flag_n)) goto block_A695;        // $BF:A679  BPL $A695

    KIT_BLOCK(0xBFA67B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x38, 0x60}));
    kit_lda16(cpu, 0xFD00);                                              // $BF:A67B  LDA #$FD00
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A67E  STA $123D,X
    kit_sec(cpu);                                                        // $BF:A681  SEC
    KIT_RTS(0xBFA682);                                                   // $BF:A682  RTS

block_A695:
    KIT_BLOCK(0xBFA695, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A695  CLC
    KIT_RTS(0xBFA696);                                                   // $BF:A696  RTS
}
