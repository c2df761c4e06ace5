// Init-script command: start animation (operand word) on the new sprite
// through CODE_BE802F, which runs the animation's first step at once; the
// script position is kept on the stack across the call and DB is set back
// to $B5 afterwards.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:80C9 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:80CD BRA, not JMP (shortest)
// stated at: $B5:80BC block
// stated at: $B5:80C4 JSL CODE_BE802F
// stated at: $B5:80C8 block
//
// precision: reconstructed
//
//   $B5:80BC  A9 00 00     LDA #$0000
//   $B5:80BF  5B           TCD
//   $B5:80C0  B9 02 00     LDA $0002,Y
//   $B5:80C3  5A           PHY
//   $B5:80C4  22 2F 80 BE  JSL $BE:802F
//   $B5:80C8  7A           PLY
//   $B5:80C9  A6 86        LDX $86
//   $B5:80CB  4B           PHK
//   $B5:80CC  AB           PLB
//   $B5:80CD  80 9B        BRA $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580BC_M0X0", 0xB580BC);

    KIT_BLOCK(0xB580BC, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0x5A, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:80BC  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:80BF  TCD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB580BC, 0x0002)));  // $B5:80C0  LDA $0002,Y
    kit_phy16(cpu);                                                      // $B5:80C3  PHY
    KIT_JSL(lbl::CODE_BE802F, 0xB580C4);                                 // $B5:80C4  JSL $BE:802F

    KIT_BLOCK(0xB580C8, kit_cycles(kW16, kW16, {0x7A, 0xA6, 0x4B, 0xAB, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B5:80C8  PLY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB580C8, 0x86))); // $B5:80C9  LDX $86
    kit_phk(cpu);                                                        // $B5:80CB  PHK
    kit_plb(cpu);                                                        // $B5:80CC  PLB
    KIT_JMP(lbl::CODE_B5806A, 0xB580CD);                                 // $B5:80CD  BRA $806A
}
