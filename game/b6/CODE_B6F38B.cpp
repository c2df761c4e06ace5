// Entrance-triggered hero launcher, launch and continue: the active hero is launched from this
// object (CODE_B6F3F7); the object keeps its slot, its state word rises and its animation $0157
// starts.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F39B) fixes their length.
// free bytes: $B6:F38E-$F38F LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F38B  20 F7 F3     JSR $F3F7
//   $B6:F38E  A6 82        LDX $82
//   $B6:F390  FE 29 10     INC $1029,X
//   $B6:F393  A9 57 01     LDA #$0157
//   $B6:F396  22 AF 80 BE  JSL $BE:80AF
//   $B6:F39A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F38B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F38B_M0X0", 0xB6F38B);

    KIT_BLOCK(0xB6F38B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F3F7, 0xB6F38B);                                 // $B6:F38B  JSR $F3F7

    KIT_BLOCK(0xB6F38E, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F38E, 0x82))); // $B6:F38E  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:F390  INC $1029,X
    kit_lda16(cpu, 0x0157);                                              // $B6:F393  LDA #$0157
    KIT_JSL(lbl::Anim_Start, 0xB6F396);                                  // $B6:F396  JSL $BE:80AF

    KIT_BLOCK(0xB6F39A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F39A);                                                   // $B6:F39A  RTL
}
