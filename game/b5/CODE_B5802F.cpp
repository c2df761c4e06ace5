// Spawn entry for a main slot among offsets $1E-$32 with one 32-tile block
// of sprite video memory (Y = init script): on success the slot set-up
// at $B5:8052 runs the script; carry set (through $B5:8019) on failure.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:8035 BRA, not JMP (shortest)
// stated at: $B5:802F JSL Sprite_SpawnFromTemplate_B
//
// precision: reconstructed
//
//   $B5:802F  22 04 F4 BD  JSL $BD:F404
//
//   $B5:8033  B0 E4        BCS $8019
//   $B5:8035  80 1B        BRA $8052
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5802F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5802F_M0X0", 0xB5802F);

    KIT_BLOCK(0xB5802F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_SpawnFromTemplate_B, 0xB5802F);                  // $B5:802F  JSL $BD:F404

    KIT_BLOCK(0xB58033, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB58033, cpu->flag_c)) KIT_JMP(lbl::CODE_B58019, 0xB58033); // $B5:8033  BCS $8019

    KIT_BLOCK(0xB58035, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B58052, 0xB58035);                                 // $B5:8035  BRA $8052
}
