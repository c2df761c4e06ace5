// Ground-distance probe: the surface height under the sprite in
// CurrentSpriteSlot goes to SpriteSurfaceHeight, its height above the surface
// (Y position minus the height) to SpriteSurfaceDistance; returns that
// distance minus 1 (N, Z from the decrement, C and V from the subtraction).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:AC9E $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:AC9E block
// stated at: $BF:ACA0 JSL Collision_GetSurfaceYAtPoint
// stated at: $BF:ACA4 block
// stated at: $BF:ACB2 RTS
//
// precision: reconstructed
//
//   $BF:AC9E  A6 82        LDX $82
//   $BF:ACA0  22 00 80 81  JSL $81:8000
//   $BF:ACA4  9D 35 0C     STA $0C35,X
//   $BF:ACA7  BD C1 0B     LDA $0BC1,X
//   $BF:ACAA  38           SEC
//   $BF:ACAB  FD 35 0C     SBC $0C35,X
//   $BF:ACAE  9D 31 16     STA $1631,X
//   $BF:ACB1  3A           DEC A
//   $BF:ACB2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAC9E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAC9E_M0X0", 0xBFAC9E);

    KIT_BLOCK(0xBFAC9E, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC9E, 0x82)));        // $BF:AC9E  LDX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFACA0);                // $BF:ACA0  JSL $81:8000

    KIT_BLOCK(0xBFACA4, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0x38, 0xFD, 0x9D, 0x3A, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:ACA4  STA $0C35,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACA4, 0x0BC1))); // $BF:ACA7  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:ACAA  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACA4, 0x0C35))); // $BF:ACAB  SBC $0C35,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ACAE  STA $1631,X
    kit_dec_a16(cpu);                                                    // $BF:ACB1  DEC A
    KIT_RTS(0xBFACB2);                                                   // $BF:ACB2  RTS
}
