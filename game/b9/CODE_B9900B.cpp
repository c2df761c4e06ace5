// Display handler: DmaEnableShadow = $0001 (general DMA channel 0, no HDMA),
// then the entrance's colour math through CODE_B9AD17, whose RTL returns to
// the level load chain.
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:900B  A9 01 00     LDA #$0001
//   $B9:900E  8D 03 1B     STA $1B03
//   $B9:9011  5C 17 AD B9  JML $B9:AD17
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9900B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9900B_M0X0", 0xB9900B);

    KIT_BLOCK(0xB9900B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x5C}));
    kit_lda16(cpu, 0x0001);                      // $B9:900B  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:900E  STA $1B03
    KIT_JML(lbl::CODE_B9AD17, 0xB99011);         // $B9:9011  JML $B9:AD17
}
