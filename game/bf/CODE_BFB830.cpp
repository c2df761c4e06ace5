// A-button dispatcher: jumps through the button's table of 19 action
// routines in bank $BF ($BF:C25D) by the action index that Player_ProcessInput
// stored in $180F. The action returns by its own RTS straight to
// Player_ProcessInput and is entered with A = X = twice the index. The listed
// labels are the routines the table holds (the dismount and the empty action); any other word
// runs in the interpreter. There is no range check: an index above 18 reads
// past the table, as the console does.
//
// stated at: $BF:B830 block
//
// precision: instruction
//
//   $BF:B830  AD 0F 18     LDA $180F  // cycles 15
//   $BF:B833  0A           ASL A
//   $BF:B834  AA           TAX
//   $BF:B835  7C 5D C2     JMP ($C25D,X)
//                          // targets CODE_BFB838 CODE_BFBA39
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB830_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB830_M0X0", 0xBFB830);

    KIT_BLOCK(0xBFB830, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B830  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B833  ASL A
    kit_tax16(cpu);                                                      // $BF:B834  TAX
    KIT_JMP_TABLE(0xBFB835, 0xC25D, lbl::CODE_BFB838, lbl::CODE_BFBA39); // $BF:B835  JMP ($C25D,X)
}
