// Face the direction of motion (per-frame routine): when $0F25,X is not 0
// and its sign differs from bit 14 of $0C69,X ((($0F25,X >> 1) EOR $0C69,X)
// AND $4000 not 0), bit 14 of $0C69,X is inverted. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E1F5-$E1F6 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:E1FE-$E1FF BEQ to the last RTL for "0: return" (shortest)
//
// precision: reconstructed
//
//   $BE:E1F2  BD 25 0F     LDA $0F25,X
//   $BE:E1F5  F0 12        BEQ $E209
//   $BE:E1F7  4A           LSR A
//   $BE:E1F8  5D 69 0C     EOR $0C69,X
//   $BE:E1FB  29 00 40     AND #$4000
//   $BE:E1FE  F0 09        BEQ $E209
//   $BE:E200  BD 69 0C     LDA $0C69,X
//   $BE:E203  49 00 40     EOR #$4000
//   $BE:E206  9D 69 0C     STA $0C69,X
//   $BE:E209  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE1F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE1F2_M0X0", 0xBEE1F2);

    KIT_BLOCK(0xBEE1F2, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE1F2, 0x0F25)));  // $BE:E1F2  LDA $0F25,X
    if (kit_branch(cpu, 0xBEE1F2, cpu->flag_z)) goto block_E209;         // $BE:E1F5  BEQ $E209

    KIT_BLOCK(0xBEE1F7, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:E1F7  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE1F7, 0x0C69))); // $BE:E1F8  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:E1FB  AND #$4000
    if (kit_branch(cpu, 0xBEE1F7, cpu->flag_z)) goto block_E209;         // $BE:E1FE  BEQ $E209

    KIT_BLOCK(0xBEE200, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE200, 0x0C69))); // $BE:E200  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $BE:E203  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:E206  STA $0C69,X

block_E209:
    KIT_BLOCK(0xBEE209, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE209);                                                   // $BE:E209  RTL
}
