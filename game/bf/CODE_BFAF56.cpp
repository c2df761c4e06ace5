// Adds the amount in A to the Y speed of slot X and raises a sum from $8000
// to $F7FF to $F800, the fastest fall; the result is stored and stays in A.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: none
// stated at: $BF:AF56 block
// stated at: $BF:AF5C block
// stated at: $BF:AF61 block
// stated at: $BF:AF64 block
// stated at: $BF:AF67 RTS
//
// precision: reconstructed
//
//   $BF:AF56  18           CLC  // cycles 9
//   $BF:AF57  7D F1 0E     ADC $0EF1,X
//   $BF:AF5A  10 08        BPL $AF64
//   $BF:AF5C  C9 00 F8     CMP #$F800  // cycles 5
//   $BF:AF5F  B0 03        BCS $AF64
//   $BF:AF61  A9 00 F8     LDA #$F800  // cycles 3
//   $BF:AF64  9D F1 0E     STA $0EF1,X  // cycles 12
//   $BF:AF67  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF56_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF56_M0X0", 0xBFAF56);

    KIT_BLOCK(0xBFAF56, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x10}));
    kit_clc(cpu);                                                       // $BF:AF56  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAF56, 0x0EF1))); // $BF:AF57  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFAF56, !cpu->flag_n)) goto block_AF64;       // $BF:AF5A  BPL $AF64

    KIT_BLOCK(0xBFAF5C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                             // $BF:AF5C  CMP #$F800
    if (kit_branch(cpu, 0xBFAF5C, cpu->flag_c)) goto block_AF64;        // $BF:AF5F  BCS $AF64

    KIT_BLOCK(0xBFAF61, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                             // $BF:AF61  LDA #$F800

block_AF64:
    KIT_BLOCK(0xBFAF64, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                      // $BF:AF64  STA $0EF1,X
    KIT_RTS(0xBFAF67);                                                  // $BF:AF67  RTS
}
