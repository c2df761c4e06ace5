// B-button dispatcher: jumps through the button's table of 19 action
// routines in bank $BF ($BF:C283) by the action index that Player_ProcessInput
// stored in $180F. The action returns by its own RTS straight to
// Player_ProcessInput and is entered with A = X = twice the index. The listed
// labels are the routines the table holds (the B actions); any other word
// runs in the interpreter. There is no range check: an index above 18 reads
// past the table, as the console does.
//
// stated at: $BF:B8DD block
// stated at: $BF:B8E2 JMP
//
// precision: instruction
//
//   $BF:B8DD  AD 0F 18     LDA $180F  // cycles 15
//   $BF:B8E0  0A           ASL A
//   $BF:B8E1  AA           TAX
//   $BF:B8E2  7C 83 C2     JMP ($C283,X)
//                          // targets CODE_BFB8E5 CODE_BFB8F7 CODE_BFBA39 CODE_BFBA6F CODE_BFBBAF
//                          // targets CODE_BFBC53 CODE_BFBF54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB8DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB8DD_M0X0", 0xBFB8DD);

    KIT_BLOCK(0xBFB8DD, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B8DD  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B8E0  ASL A
    kit_tax16(cpu);                                                      // $BF:B8E1  TAX
    KIT_JMP_TABLE(0xBFB8E2, 0xC283, lbl::CODE_BFB8E5, lbl::CODE_BFB8F7, lbl::CODE_BFBA39, lbl::CODE_BFBA6F, lbl::CODE_BFBBAF, lbl::CODE_BFBC53, lbl::CODE_BFBF54); // $BF:B8E2  JMP ($C283,X)
}
