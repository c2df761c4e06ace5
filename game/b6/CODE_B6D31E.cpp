// Touch response of a cycling barrel: the contact effect of the init script $B5:884B is spawned
// (CODE_B5802F, carry not tested), the barrel's state + 1 (state 2), the touch sound
// (CODE_B6D364); runs into the blank-display check CODE_B6D32D.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D32D) fixes their length.
// free bytes: $B6:D325-$D326 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D31E  A0 4B 88     LDY #$884B
//   $B6:D321  22 2F 80 B5  JSL $B5:802F
//   $B6:D325  A6 82        LDX $82
//   $B6:D327  FE 29 10     INC $1029,X
//   $B6:D32A  20 64 D3     JSR $D364
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D31E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D31E_M0X0", 0xB6D31E);

    KIT_BLOCK(0xB6D31E, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $B6:D31E  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB6D321);                                 // $B6:D321  JSL $B5:802F

    KIT_BLOCK(0xB6D325, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D325, 0x82))); // $B6:D325  LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D327  INC $1029,X
    KIT_JSR(lbl::CODE_B6D364, 0xB6D32A);                                 // $B6:D32A  JSR $D364
    KIT_JMP(lbl::CODE_B6D32D, 0xB6D32A);                                 // falls into $B6:D32D
}
