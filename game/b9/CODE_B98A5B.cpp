// Display handler: the scroll HDMA set-up of channels 2, 5 and 6
// (CODE_8197DD), the entrance's colour math, then its own screens and colour
// math: TM = $04, TS = $13 (one word store), CGWSEL = $02, CGADSUB = $64 (one
// word store, over the colour math's CGADSUB), and DmaEnableShadow = $6401
// (general DMA channel 0, HDMA channels 2, 5 and 6).
//
// Bytes reconstructed from the handler's steps.
//
// free bytes: none
// stated at: $B9:8A5B JSL CODE_8197DD
// stated at: $B9:8A5F JSL CODE_B9AD17
// stated at: $B9:8A63 block
//
// precision: reconstructed
//
//   $B9:8A5B  22 DD 97 81  JSL $81:97DD
//   $B9:8A5F  22 17 AD B9  JSL $B9:AD17
//   $B9:8A63  A9 04 13     LDA #$1304
//   $B9:8A66  8D 2C 21     STA $212C
//   $B9:8A69  A9 02 64     LDA #$6402
//   $B9:8A6C  8D 30 21     STA $2130
//   $B9:8A6F  A9 01 64     LDA #$6401
//   $B9:8A72  8D 03 1B     STA $1B03
//   $B9:8A75  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98A5B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98A5B_M0X0", 0xB98A5B);

    KIT_BLOCK(0xB98A5B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8197DD, 0xB98A5B);         // $B9:8A5B  JSL $81:97DD

    KIT_BLOCK(0xB98A5F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B9AD17, 0xB98A5F);         // $B9:8A5F  JSL $B9:AD17

    KIT_BLOCK(0xB98A63, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x1304);            // $B9:8A63  LDA #$1304
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a); // $B9:8A66  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x6402);            // $B9:8A69  LDA #$6402
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a); // $B9:8A6C  STA $2130
    kit_lda16(cpu, 0x6401);                      // $B9:8A6F  LDA #$6401
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), cpu->a); // $B9:8A72  STA $1B03
    KIT_RTL(0xB98A75);                           // $B9:8A75  RTL
}
