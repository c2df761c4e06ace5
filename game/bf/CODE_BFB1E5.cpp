// Speed approach of the current sprite's y speed toward its target y speed
// (the rate index in A): X = 2 x the index, Y = CurrentSpriteSlot, A = the
// target, then on into CODE_BFB1EC. The bytes are reconstructed from the
// routine's steps.
//
// free bytes: $BF:B1E7 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B1E5 block
//
// precision: reconstructed
//
//   $BF:B1E5  0A           ASL A  // cycles 13
//   $BF:B1E6  AA           TAX
//   $BF:B1E7  A4 82        LDY $82
//   $BF:B1E9  B9 8D 0F     LDA $0F8D,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB1E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB1E5_M0X0", 0xBFB1E5);

    KIT_BLOCK(0xBFB1E5, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xA4, 0xB9}));
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B1E5  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:B1E6  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB1E5, 0x82))); // $BF:B1E7  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB1E5, 0x0F8D)));  // $BF:B1E9  LDA $0F8D,Y
    KIT_JMP(lbl::CODE_BFB1EC, 0xBFB1E9);                                 // falls into $BF:B1EC
}
