// Display handler: replaces DmaEnableShadow whole with $0E01 (general DMA
// channel 0 and HDMA channels 1-3, which it does not program), then a tail
// jump to the entrance's colour math (CODE_B9AD17), whose RTL returns to the
// level load.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:89E6  A9 01 0E     LDA #$0E01
//   $B9:89E9  8D 03 1B     STA $1B03
//   $B9:89EC  5C 17 AD B9  JML $B9:AD17
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B989E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B989E6_M0X0", 0xB989E6);

    KIT_BLOCK(0xB989E6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x5C}));
    kit_lda16(cpu, 0x0E01);                      // $B9:89E6  LDA #$0E01
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:89E9  STA $1B03
    KIT_JML(lbl::CODE_B9AD17, 0xB989EC);         // $B9:89EC  JML $B9:AD17
}
