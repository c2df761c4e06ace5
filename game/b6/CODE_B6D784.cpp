// Animation tick of an item display (JSR): X = CurrentSpriteSlot; with a non-zero animation number
// one Anim_Advance; RTS with X = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D790) fixes their length.
// free bytes: $B6:D784-$D785 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D784  A6 82        LDX $82
//   $B6:D786  BD D1 10     LDA $10D1,X
//   $B6:D789  F0 04        BEQ $D78F
//   $B6:D78B  22 E1 80 BE  JSL $BE:80E1
//   $B6:D78F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D784_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D784_M0X0", 0xB6D784);

    KIT_BLOCK(0xB6D784, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D784, 0x82))); // $B6:D784  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D784, 0x10D1)));  // $B6:D786  LDA $10D1,X
    if (kit_branch(cpu, 0xB6D784, cpu->flag_z)) goto block_D78F;         // $B6:D789  BEQ $D78F

    KIT_BLOCK(0xB6D78B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6D78B);                                // $B6:D78B  JSL $BE:80E1

block_D78F:
    KIT_BLOCK(0xB6D78F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D78F);                                                   // $B6:D78F  RTS
}
