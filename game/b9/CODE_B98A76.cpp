// Display handler: the scroll HDMA set-up of channels 2, 5 and 6
// (CODE_8197DD), DmaEnableShadow = $2401 (general DMA channel 0, HDMA channels
// 2 and 5: channel 6 stays off), then a tail jump to the entrance's colour
// math, whose RTL returns to the level load.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:8A76 JSL CODE_8197DD
// stated at: $B9:8A7A block
//
// precision: reconstructed
//
//   $B9:8A76  22 DD 97 81  JSL $81:97DD
//   $B9:8A7A  A9 01 24     LDA #$2401
//   $B9:8A7D  8D 03 1B     STA $1B03
//   $B9:8A80  5C 17 AD B9  JML $B9:AD17
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98A76_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98A76_M0X0", 0xB98A76);

    KIT_BLOCK(0xB98A76, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8197DD, 0xB98A76);         // $B9:8A76  JSL $81:97DD

    KIT_BLOCK(0xB98A7A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x5C}));
    kit_lda16(cpu, 0x2401);                      // $B9:8A7A  LDA #$2401
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8A7D  STA $1B03
    KIT_JML(lbl::CODE_B9AD17, 0xB98A80);         // $B9:8A80  JML $B9:AD17
}
