// Per-frame tilemap streaming of one layer of a row-ordered map: the row,
// then the column, into the section $08A1 names. The column builder runs
// with this routine's entry frame and returns to its caller.
//
// The instructions below are reconstructed from the routine's steps and
// call sites.
//
// free bytes: none
// extent: $81:8CE7-$8CEE, the routine's stated addresses, up to the next label CODE_818CEF
// stated at: $81:8CE7 JSL CODE_818CEF
// stated at: $81:8CEB block
//
// precision: reconstructed
//
//   $81:8CE7  22 EF 8C 81  JSL $81:8CEF
//   $81:8CEB  5C FA 8D 81  JML $81:8DFA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818CE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818CE7_M0X0", 0x818CE7);

    KIT_BLOCK(0x818CE7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818CEF, 0x818CE7);                    // $81:8CE7  JSL $81:8CEF

    KIT_BLOCK(0x818CEB, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Level_BuildTilemapColumn_TypeB, 0x818CEB); // $81:8CEB  JML $81:8DFA
}
