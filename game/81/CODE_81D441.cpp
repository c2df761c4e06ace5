// Per-slot state machine of the credits objects: D = 0, Y = the slot in
// CurrentSpriteSlot, then the jump through the state table at $81:D44F
// (17 words, cartridge data) with X = A = 2 x the state word $1029,Y. The
// state routine takes over the sprite pass's JSL frame and returns to it by
// its own RTL. A state word of 17 or more reads past the table: that word
// runs in the interpreter, as on the console.
//
// Bytes reconstructed from the dispatcher's steps; the jump at $81:D44C
// fixes their lengths.
//
// free bytes: $81:D445 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D44C JMP
//
// precision: reconstructed
//
//   $81:D441  A9 00 00     LDA #$0000
//   $81:D444  5B           TCD
//   $81:D445  A4 82        LDY $82
//   $81:D447  B9 29 10     LDA $1029,Y
//   $81:D44A  0A           ASL A
//   $81:D44B  AA           TAX
//   $81:D44C  7C 4F D4     JMP ($D44F,X)
//                          // targets CODE_81D471 CODE_81D4CE CODE_81D5AD CODE_81D5EA CODE_81D605 CODE_81D623
//                          // targets CODE_81D63C CODE_81D657 CODE_81D665 CODE_81D692 CODE_81D6C7 CODE_81D6EC
//                          // targets CODE_81D6FB CODE_81D70A CODE_81D719 CODE_81D728 CODE_81D810
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D441_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D441_M0X0", 0x81D441);

    KIT_BLOCK(0x81D441, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D441  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $81:D444  TCD
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D441, 0x82))); // $81:D445  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D441, 0x1029))); // $81:D447  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D44A  ASL A
    kit_tax16(cpu);                                                      // $81:D44B  TAX
    KIT_JMP_TABLE(0x81D44C, 0xD44F, lbl::CODE_81D471, lbl::CODE_81D4CE, lbl::CODE_81D5AD, lbl::CODE_81D5EA, lbl::CODE_81D605, lbl::CODE_81D623, lbl::CODE_81D63C, lbl::CODE_81D657, lbl::CODE_81D665, lbl::CODE_81D692, lbl::CODE_81D6C7, lbl::CODE_81D6EC, lbl::CODE_81D6FB, lbl::CODE_81D70A, lbl::CODE_81D719, lbl::CODE_81D728, lbl::CODE_81D810); // $81:D44C  JMP ($D44F,X)
}
