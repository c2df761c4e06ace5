// Spiked wheel, state 1: moves by the shared state routine $0064, steps the
// animation and ends in the narrow off-screen check CODE_BDF421, which
// despawns it as soon as it leaves the window. No contact test: in this
// state it cannot strike the hero.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA12-$DA1F, up to the next label QVR1_NorSpr10_BaldwingNut_Main
// free bytes: none
//
// precision: reconstructed
//
//   $BF:DA12  A9 64 00     LDA #$0064
//   $BF:DA15  20 79 F1     JSR $F179
//   $BF:DA18  22 E1 80 BE  JSL $BE:80E1
//   $BF:DA1C  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA12_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA12_M0X0", 0xBFDA12);

    KIT_BLOCK(0xBFDA12, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:DA12  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFDA15); // $BF:DA15  JSR $F179

    KIT_BLOCK(0xBFDA18, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDA18);            // $BF:DA18  JSL $BE:80E1

    KIT_BLOCK(0xBFDA1C, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xBFDA1C);             // $BF:DA1C  JML $BD:F421
}
