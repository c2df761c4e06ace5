// Minecart, the end of the ride: the rolling step (CODE_B69E7E, $1631,X pushed and pulled around
// it) while the screen fades; once the low four bits of InidispShadow are 0 the level exit takes
// the frame over (JML Level_HandleExit at $B6:9E7A), else a far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E7E) fixes their length.
// free bytes: $B6:9E67-$9E68 LDX $82 direct page (shortest)
// free bytes: $B6:9E74-$9E76 AND #$000F for the step's bit test (mnemonic)
// stated at: $B6:9E6D JSR CODE_B69E7E
// stated at: $B6:9E79 RTL
// stated at: $B6:9E7A JML Level_HandleExit
//
// precision: reconstructed
//
//   $B6:9E67  A6 82        LDX $82
//   $B6:9E69  BD 31 16     LDA $1631,X
//   $B6:9E6C  48           PHA
//   $B6:9E6D  20 7E 9E     JSR $9E7E
//   $B6:9E70  68           PLA
//   $B6:9E71  AD 1A 05     LDA $051A
//   $B6:9E74  29 0F 00     AND #$000F
//   $B6:9E77  F0 01        BEQ $9E7A
//   $B6:9E79  6B           RTL
//   $B6:9E7A  5C 83 83 B8  JML $B8:8383
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E67_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E67_M0X0", 0xB69E67);

    KIT_BLOCK(0xB69E67, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69E67, 0x82))); // $B6:9E67  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E67, 0x1631)));  // $B6:9E69  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9E6C  PHA
    KIT_JSR(lbl::CODE_B69E7E, 0xB69E6D);                                 // $B6:9E6D  JSR $9E7E

    KIT_BLOCK(0xB69E70, kit_cycles(kW16, kW16, {0x68, 0xAD, 0x29, 0xF0}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:9E70  PLA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $B6:9E71  LDA $051A
    kit_and16(cpu, 0x000F);                                              // $B6:9E74  AND #$000F
    if (kit_branch(cpu, 0xB69E70, cpu->flag_z)) goto block_9E7A;         // $B6:9E77  BEQ $9E7A

    KIT_BLOCK(0xB69E79, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69E79);                                                   // $B6:9E79  RTL

block_9E7A:
    KIT_BLOCK(0xB69E7A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Level_HandleExit, 0xB69E7A);                            // $B6:9E7A  JML $B8:8383
}
