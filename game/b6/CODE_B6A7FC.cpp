// Life balloon collected at once: X = CurrentSpriteSlot; the balloon's lives $145D = A, then on to
// the collection CODE_B6A73D in the same frame (no hitbox, contact test or animation tick).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A804) fixes their length.
// free bytes: $B6:A7FC-$A7FD LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A7FC  A6 82        LDX $82
//   $B6:A7FE  9D 5D 14     STA $145D,X
//   $B6:A801  82 39 FF     BRL $A73D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7FC_M0X0", 0xB6A7FC);

    KIT_BLOCK(0xB6A7FC, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x82}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A7FC, 0x82))); // $B6:A7FC  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                // $B6:A7FE  STA $145D,X
    KIT_JMP(lbl::CODE_B6A73D, 0xB6A801);                          // $B6:A801  BRL $A73D
}
