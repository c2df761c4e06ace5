// Spawn into the slot SpawnedSpriteSlot already names (Y = init script):
// clears four of its words and runs on into the script run.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:8052 $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $B5:8052  A6 86        LDX $86
//   $B5:8054  9E 3D 12     STZ $123D,X
//   $B5:8057  9E D5 11     STZ $11D5,X
//   $B5:805A  9E 95 15     STZ $1595,X
//   $B5:805D  9E A1 11     STZ $11A1,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58052_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58052_M0X0", 0xB58052);

    KIT_BLOCK(0xB58052, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0x9E}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58052, 0x86))); // $B5:8052  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                     // $B5:8054  STZ $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), 0);                     // $B5:8057  STZ $11D5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                     // $B5:805A  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                     // $B5:805D  STZ $11A1,X
    KIT_JMP(lbl::CODE_B58060, 0xB5805D);                          // falls into $B5:8060
}
