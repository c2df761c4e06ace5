// Script callback, next throw at once: $1029,X = 0, the next throw-list
// entry (a long call of CODE_B69BDB), then X = CurrentSpriteSlot and the
// wait $14C5,X cleared. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: $BE:DE23-$DE24 LDX $82 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:DE1C  9E 29 10     STZ $1029,X
//   $BE:DE1F  22 DB 9B B6  JSL $B6:9BDB
//   $BE:DE23  A6 82        LDX $82
//   $BE:DE25  9E C5 14     STZ $14C5,X
//   $BE:DE28  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE1C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE1C_M0X0", 0xBEDE1C);

    KIT_BLOCK(0xBEDE1C, kit_cycles(kW16, kW16, {0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                     // $BE:DE1C  STZ $1029,X
    KIT_JSL(lbl::CODE_B69BDB, 0xBEDE1F);                          // $BE:DE1F  JSL $B6:9BDB

    KIT_BLOCK(0xBEDE23, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEDE23, 0x82))); // $BE:DE23  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                     // $BE:DE25  STZ $14C5,X
    KIT_RTL(0xBEDE28);                                            // $BE:DE28  RTL
}
