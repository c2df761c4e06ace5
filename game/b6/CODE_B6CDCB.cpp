// Phase dispatch of the clearing-and-release sub-controller: Y = CurrentSpriteSlot (the
// controller), X = A = 2 x MinigamePhase and the jump through the table at $B6:CDD5 (site
// $B6:CDD2): phase 0 CODE_B6CDD9, phase 1 CODE_B6CE13; any other table word runs in the
// interpreter.
//
// Bytes reconstructed from the routine's steps; the table address fixes their length.
// free bytes: $B6:CDCB-$CDCC LDY $82 direct page (shortest)
// stated at: $B6:CDD2 JMP
//
// precision: reconstructed
//
//   $B6:CDCB  A4 82        LDY $82
//   $B6:CDCD  B9 61 15     LDA $1561,Y
//   $B6:CDD0  0A           ASL A
//   $B6:CDD1  AA           TAX
//   $B6:CDD2  7C D5 CD     JMP ($CDD5,X)
//                          // targets CODE_B6CDD9 CODE_B6CE13
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CDCB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CDCB_M0X0", 0xB6CDCB);

    KIT_BLOCK(0xB6CDCB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CDCB, 0x82))); // $B6:CDCB  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CDCB, 0x1561))); // $B6:CDCD  LDA $1561,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CDD0  ASL A
    kit_tax16(cpu);                                                      // $B6:CDD1  TAX
    KIT_JMP_TABLE(0xB6CDD2, 0xCDD5, lbl::CODE_B6CDD9, lbl::CODE_B6CE13); // $B6:CDD2  JMP ($CDD5,X)
}
