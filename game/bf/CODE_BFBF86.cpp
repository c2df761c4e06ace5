// Select-button action dispatch of the hero input step: doubles the input
// set $180F and jumps through the action table at $BF:C2CF, whose entries
// are the empty action CODE_BFBA39 or the hero switch CODE_BFBF8E; any other
// word (an input set past the table reads the next table's words) runs in
// the interpreter. The action's RTS returns to the input step.
// extent: $BF:BF86-$BF8D, the routine's stated addresses
// stated at: $BF:BF8B JMP
//
// precision: instruction
//
//   $BF:BF86  AD 0F 18     LDA $180F
//   $BF:BF89  0A           ASL A
//   $BF:BF8A  AA           TAX
//   $BF:BF8B  7C CF C2     JMP ($C2CF,X)
//                          // targets CODE_BFBA39 CODE_BFBF8E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF86_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF86_M0X0", 0xBFBF86);

    KIT_BLOCK(0xBFBF86, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:BF86  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:BF89  ASL A
    kit_tax16(cpu);                                                      // $BF:BF8A  TAX
    KIT_JMP_TABLE(0xBFBF8B, 0xC2CF, lbl::CODE_BFBA39, lbl::CODE_BFBF8E); // $BF:BF8B  JMP ($C2CF,X)
}
