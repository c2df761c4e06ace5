// Script callback, facing from the target speed: when $0F25,X is not 0, bit
// 14 of $0C69,X becomes bit 15 of $0F25,X (LSR A, EOR $0C69,X, AND #$4000,
// EOR $0C69,X, stored), the other bits unchanged; with 0 nothing changes.
//
// Bytes reconstructed from the routine's steps. Its steps name the
// instructions; only the branch is ours.
//
// free bytes: $BE:CD75-$CD76 BEQ to the last RTL for "0: long return at once" (shortest)
//
// precision: reconstructed
//
//   $BE:CD72  BD 25 0F     LDA $0F25,X
//   $BE:CD75  F0 0D        BEQ $CD84
//   $BE:CD77  4A           LSR A
//   $BE:CD78  5D 69 0C     EOR $0C69,X
//   $BE:CD7B  29 00 40     AND #$4000
//   $BE:CD7E  5D 69 0C     EOR $0C69,X
//   $BE:CD81  9D 69 0C     STA $0C69,X
//   $BE:CD84  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECD72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECD72_M0X0", 0xBECD72);

    KIT_BLOCK(0xBECD72, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBECD72, 0x0F25)));  // $BE:CD72  LDA $0F25,X
    if (kit_branch(cpu, 0xBECD72, cpu->flag_z)) goto block_CD84;         // $BE:CD75  BEQ $CD84

    KIT_BLOCK(0xBECD77, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:CD77  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBECD77, 0x0C69))); // $BE:CD78  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:CD7B  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBECD77, 0x0C69)));  // $BE:CD7E  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:CD81  STA $0C69,X

block_CD84:
    KIT_BLOCK(0xBECD84, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECD84);                                                   // $BE:CD84  RTL
}
