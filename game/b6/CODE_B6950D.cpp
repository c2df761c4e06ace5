// Small flier, the sway steering (JSR): d = x - anchor x; d of 1 to $7FFF sets the target x speed
// $FE00, a negative d sets $0200, d = 0 leaves it. RTS.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths. The nine bytes of the block at $B6:9524 are not fixed by the steps beyond
// their length and their reaching $B6:952D: they are reconstructed as the mirror of the right-hand
// test (the negated distance compared with 1), whose branch goes to $B6:952D either way.
//
// free bytes: $B6:950D $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:950D block
// stated at: $B6:9518 block
// stated at: $B6:951D block
// stated at: $B6:9523 block
// stated at: $B6:9523 RTS
// stated at: $B6:9524 block
// stated at: $B6:952D block
//
// precision: reconstructed
//
//   $B6:950D  A6 82        LDX $82
//   $B6:950F  38           SEC
//   $B6:9510  BD 19 0B     LDA $0B19,X
//   $B6:9513  FD 5D 14     SBC $145D,X
//   $B6:9516  30 0C        BMI $9524
//   $B6:9518  C9 01 00     CMP #$0001
//   $B6:951B  30 06        BMI $9523
//   $B6:951D  A9 00 FE     LDA #$FE00
//   $B6:9520  9D 25 0F     STA $0F25,X
//   $B6:9523  60           RTS
//   $B6:9524  49 FF FF     EOR #$FFFF
//   $B6:9527  1A           INC A
//   $B6:9528  C9 01 00     CMP #$0001
//   $B6:952B  30 00        BMI $952D
//   $B6:952D  A9 00 02     LDA #$0200
//   $B6:9530  9D 25 0F     STA $0F25,X
//   $B6:9533  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6950D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6950D_M0X0", 0xB6950D);

    KIT_BLOCK(0xB6950D, kit_cycles(kW16, kW16, {0xA6, 0x38, 0xBD, 0xFD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6950D, 0x82))); // $B6:950D  LDX $82
    kit_sec(cpu);                                                        // $B6:950F  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6950D, 0x0B19))); // $B6:9510  LDA $0B19,X
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6950D, 0x145D))); // $B6:9513  SBC $145D,X
    if (kit_branch(cpu, 0xB6950D, cpu->flag_n)) goto block_9524;         // $B6:9516  BMI $9524

    KIT_BLOCK(0xB69518, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0001);                                              // $B6:9518  CMP #$0001
    if (kit_branch(cpu, 0xB69518, cpu->flag_n)) goto block_9523;         // $B6:951B  BMI $9523

    KIT_BLOCK(0xB6951D, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:951D  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:9520  STA $0F25,X

block_9523:
    KIT_BLOCK(0xB69523, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69523);                                                   // $B6:9523  RTS

block_9524:
    KIT_BLOCK(0xB69524, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x30}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9524  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9527  INC A
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0001);                             // $B6:9528  CMP #$0001
    if (kit_branch(cpu, 0xB69524, cpu->flag_n)) goto block_952D;         // $B6:952B  BMI $952D

block_952D:
    KIT_BLOCK(0xB6952D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0200);                                              // $B6:952D  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:9530  STA $0F25,X
    KIT_RTS(0xB69533);                                                   // $B6:9533  RTS
}
