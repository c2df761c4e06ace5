// Right-button dispatcher: jumps through the button's table of 19 action
// routines in bank $BF ($BF:C1EB) by the action index that Player_ProcessInput
// stored in $180F. The action returns by its own RTS straight to
// Player_ProcessInput and is entered with A = X = twice the index. The listed
// labels are the routines the table holds (the Right actions); any other word
// runs in the interpreter. There is no range check: an index above 18 reads
// past the table, as the console does.
//
// stated at: $BF:B6C5 block
//
// precision: instruction
//
//   $BF:B6C5  AD 0F 18     LDA $180F  // cycles 15
//   $BF:B6C8  0A           ASL A
//   $BF:B6C9  AA           TAX
//   $BF:B6CA  7C EB C1     JMP ($C1EB,X)
//                          // targets CODE_BFB6CD CODE_BFB6E8 CODE_BFB6F1 CODE_BFB6FB CODE_BFB743
//                          // targets CODE_BFB74F CODE_BFB75A CODE_BFBA39 CODE_BFC192
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB6C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB6C5_M0X0", 0xBFB6C5);

    KIT_BLOCK(0xBFB6C5, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B6C5  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B6C8  ASL A
    kit_tax16(cpu);                                                      // $BF:B6C9  TAX
    KIT_JMP_TABLE(0xBFB6CA, 0xC1EB, lbl::CODE_BFB6CD, lbl::CODE_BFB6E8, lbl::CODE_BFB6F1, lbl::CODE_BFB6FB, lbl::CODE_BFB743, lbl::CODE_BFB74F, lbl::CODE_BFB75A, lbl::CODE_BFBA39, lbl::CODE_BFC192); // $BF:B6CA  JMP ($C1EB,X)
}
