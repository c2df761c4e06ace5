// Y-button dispatcher: jumps through the button's table of 19 action
// routines in bank $BF ($BF:C2A9) by the action index that Player_ProcessInput
// stored in $180F. The action returns by its own RTS straight to
// Player_ProcessInput and is entered with A = X = twice the index. The listed
// labels are the routines the table holds (the Y actions); any other word
// runs in the interpreter. There is no range check: an index above 18 reads
// past the table, as the console does.
//
// stated at: $BF:BC4B block
// stated at: $BF:BC50 JMP
//
// precision: instruction
//
//   $BF:BC4B  AD 0F 18     LDA $180F  // cycles 15
//   $BF:BC4E  0A           ASL A
//   $BF:BC4F  AA           TAX
//   $BF:BC50  7C A9 C2     JMP ($C2A9,X)
//                          // targets CODE_BFBA39 CODE_BFBC53 CODE_BFBC6B CODE_BFBED1 CODE_BFBF5B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC4B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC4B_M0X0", 0xBFBC4B);

    KIT_BLOCK(0xBFBC4B, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:BC4B  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:BC4E  ASL A
    kit_tax16(cpu);                                                      // $BF:BC4F  TAX
    KIT_JMP_TABLE(0xBFBC50, 0xC2A9, lbl::CODE_BFBA39, lbl::CODE_BFBC53, lbl::CODE_BFBC6B, lbl::CODE_BFBED1, lbl::CODE_BFBF5B); // $BF:BC50  JMP ($C2A9,X)
}
