// Main routine of sprite type $2C, the item cache: Y = the slot in
// CurrentSpriteSlot, X = twice its state word $1029, then a jump through
// the three-word state table at $BF:E129 to the plain-release waiting state
// (CODE_BFE12F), the piece-release waiting state (CODE_BFE141) or the
// off-screen wait (CODE_BFE159), which takes over the sprite pass's
// long-call frame. Any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E11F-$E12E, up to the next label CODE_BFE12F
// gap: $BF:E129-$E12E the table that JMP ($E129,X) at $BF:E126 reads (cartridge data)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E11F  A4 82        LDY $82
//   $BF:E121  B9 29 10     LDA $1029,Y
//   $BF:E124  0A           ASL A
//   $BF:E125  AA           TAX
//   $BF:E126  7C 29 E1     JMP ($E129,X)  // targets CODE_BFE12F CODE_BFE141 CODE_BFE159
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr2C_ItemCache_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr2C_ItemCache_Main_M0X0", 0xBFE11F);

    KIT_BLOCK(0xBFE11F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE11F, 0x82))); // $BF:E11F  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE11F, 0x1029))); // $BF:E121  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E124  ASL A
    kit_tax16(cpu);                                                      // $BF:E125  TAX
    KIT_JMP_TABLE(0xBFE126, 0xE129, lbl::CODE_BFE12F, lbl::CODE_BFE141, lbl::CODE_BFE159); // $BF:E126  JMP ($E129,X)
}
