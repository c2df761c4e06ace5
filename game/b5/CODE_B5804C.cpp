// Spawn entry for a main slot among offsets $02-$1C with one 32-tile block
// of sprite video memory (Y = init script): on success runs on into the
// slot set-up at $B5:8052; carry set on failure.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:804C  22 F3 F3 BD  JSL $BD:F3F3
//
//   $B5:8050  B0 5E        BCS $80B0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5804C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5804C_M0X0", 0xB5804C);

    KIT_BLOCK(0xB5804C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_SpawnFromTemplate_A, 0xB5804C);                  // $B5:804C  JSL $BD:F3F3

    KIT_BLOCK(0xB58050, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB58050, cpu->flag_c)) KIT_JMP(lbl::CODE_B580B0, 0xB58050); // $B5:8050  BCS $80B0
    KIT_JMP(lbl::CODE_B58052, 0xB58050);                                 // falls into $B5:8052
}
