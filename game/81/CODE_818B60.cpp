// Per-frame tilemap streaming of one layer of a column-ordered map: the
// column, then the row, both into section 0 ($08A1 = 0). The row builder
// runs with this routine's entry frame and returns to its caller.
//
// The instructions below are reconstructed from the routine's steps and
// call sites.
//
// free bytes: none
// extent: $81:8B60-$8B6A, the routine's stated addresses, up to the next label CODE_818B6B
// stated at: $81:8B63 JSL Level_BuildTilemapColumn_TypeA
// stated at: $81:8B67 block
//
// precision: reconstructed
//
//   $81:8B60  9C A1 08     STZ $08A1
//   $81:8B63  22 05 87 81  JSL $81:8705
//   $81:8B67  5C 0E 89 81  JML $81:890E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818B60_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818B60_M0X0", 0x818B60);

    KIT_BLOCK(0x818B60, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x08A1), 0);                 // $81:8B60  STZ $08A1
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0x818B63); // $81:8B63  JSL $81:8705

    KIT_BLOCK(0x818B67, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81890E, 0x818B67);                    // $81:8B67  JML $81:890E
}
