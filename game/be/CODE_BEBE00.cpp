// Spawn from the init script $B5:8677 through CODE_B5801C, then the near
// return (the FrameCounter AND 4 = 0 case of CODE_BEBDE3).
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BE00  A0 77 86     LDY #$8677
//   $BE:BE03  22 1C 80 B5  JSL $B5:801C
//   $BE:BE07  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBE00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBE00_M0X0", 0xBEBE00);

    KIT_BLOCK(0xBEBE00, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8677);              // $BE:BE00  LDY #$8677
    KIT_JSL(lbl::CODE_B5801C, 0xBEBE03); // $BE:BE03  JSL $B5:801C

    KIT_BLOCK(0xBEBE07, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBEBE07);                   // $BE:BE07  RTS
}
