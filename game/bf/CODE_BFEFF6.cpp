// Start state of the walking enemy with knock-back, one frame: the walking
// speed $145D takes the target X speed $0F25, the state word goes up by one
// (to the light-gravity state) and the target is cleared; RTL. Nothing
// moves or animates in that frame.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFF6-$F004, up to the next label CODE_BFF005
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFF6  A6 82        LDX $82
//   $BF:EFF8  BD 25 0F     LDA $0F25,X
//   $BF:EFFB  9D 5D 14     STA $145D,X
//   $BF:EFFE  FE 29 10     INC $1029,X
//   $BF:F001  9E 25 0F     STZ $0F25,X
//   $BF:F004  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEFF6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEFF6_M0X0", 0xBFEFF6);

    KIT_BLOCK(0xBFEFF6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xFE, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEFF6, 0x82))); // $BF:EFF6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEFF6, 0x0F25))); // $BF:EFF8  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:EFFB  STA $145D,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EFFE  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:F001  STZ $0F25,X
    KIT_RTL(0xBFF004);                                                   // $BF:F004  RTL
}
