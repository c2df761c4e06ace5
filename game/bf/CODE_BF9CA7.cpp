// Marked animation hero state: sets bit 15 of the slot's flag word $1271
// (Y = the slot offset the dispatcher leaves; bits 0-14 kept), so that the
// animation-script callbacks that test it take their other path for this
// frame, and advances the hero's animation. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9CA7-$9CB4, up to the next label CODE_BF9CB5
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9CA7  B9 71 12     LDA $1271,Y
//   $BF:9CAA  09 00 80     ORA #$8000
//   $BF:9CAD  99 71 12     STA $1271,Y
//   $BF:9CB0  22 E1 80 BE  JSL $BE:80E1
//   $BF:9CB4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9CA7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9CA7_M0X0", 0xBF9CA7);

    KIT_BLOCK(0xBF9CA7, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9CA7, 0x1271))); // $BF:9CA7  LDA $1271,Y
    kit_ora16(cpu, 0x8000);                                              // $BF:9CAA  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:9CAD  STA $1271,Y
    KIT_JSL(lbl::Anim_Advance, 0xBF9CB0);                                // $BF:9CB0  JSL $BE:80E1

    KIT_BLOCK(0xBF9CB4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9CB4);                                                   // $BF:9CB4  RTL
}
