// Init-script command: run a sub-script (operand word = its address in the
// data bank) on the same slot. The nested run of the loop head ends with the
// sub-script's own end command, whose RTL returns here; the outer script then
// goes on past this command.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:80DA $B5:80E1 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:80E3 BRA, not JMP (shortest)
// stated at: $B5:80D1 block
// stated at: $B5:80DC JSL CODE_B5806E
// stated at: $B5:80E0 block
//
// precision: reconstructed
//
//   $B5:80D1  A9 00 00     LDA #$0000  // cycles 28
//   $B5:80D4  5B           TCD
//   $B5:80D5  5A           PHY
//   $B5:80D6  B9 02 00     LDA $0002,Y
//   $B5:80D9  A8           TAY
//   $B5:80DA  A6 86        LDX $86
//   $B5:80DC  22 6E 80 B5  JSL $B5:806E
//   $B5:80E0  7A           PLY  // cycles 12
//   $B5:80E1  A6 86        LDX $86
//   $B5:80E3  80 85        BRA $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B580D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580D1_M0X0", 0xB580D1);

    KIT_BLOCK(0xB580D1, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0x5A, 0xB9, 0xA8, 0xA6, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:80D1  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:80D4  TCD
    kit_phy16(cpu);                                                      // $B5:80D5  PHY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB580D1, 0x0002))); // $B5:80D6  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B5:80D9  TAY
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB580D1, 0x86)));        // $B5:80DA  LDX $86
    KIT_JSL(lbl::CODE_B5806E, 0xB580DC);                                 // $B5:80DC  JSL $B5:806E

    KIT_BLOCK(0xB580E0, kit_cycles(kW16, kW16, {0x7A, 0xA6, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B5:80E0  PLY
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB580E0, 0x86)));        // $B5:80E1  LDX $86
    KIT_JMP(lbl::CODE_B5806A, 0xB580E3);                                 // $B5:80E3  BRA $806A
}
