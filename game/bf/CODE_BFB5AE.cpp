// Left dispatcher of the input step: jumps through the Left table
// ($BF:C1C5) by HeroInputSet, entering the routine with A = X = twice the
// set and its own return frame, so the routine's RTS returns to
// Player_ProcessInput. The listed labels are the routines the table holds;
// any other word (a set above $12 reads past the table, inside bank $BF)
// runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B5AE-$B5B5, up to the next label CODE_BFB5B6
// free bytes: none
// stated at: $BF:B5B3 JMP
//
// precision: reconstructed
//
//   $BF:B5AE  AD 0F 18     LDA $180F
//   $BF:B5B1  0A           ASL A
//   $BF:B5B2  AA           TAX
//   $BF:B5B3  7C C5 C1     JMP ($C1C5,X)  // targets CODE_BFB5B6 CODE_BFB5D1 CODE_BFB5DA CODE_BFB5E4 CODE_BFB634 CODE_BFB640 CODE_BFB64B CODE_BFBA39 CODE_BFC192
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB5AE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB5AE_M0X0", 0xBFB5AE);

    KIT_BLOCK(0xBFB5AE, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B5AE  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B5B1  ASL A
    kit_tax16(cpu);                                                      // $BF:B5B2  TAX
    KIT_JMP_TABLE(0xBFB5B3, 0xC1C5, lbl::CODE_BFB5B6, lbl::CODE_BFB5D1, lbl::CODE_BFB5DA, lbl::CODE_BFB5E4, lbl::CODE_BFB634, lbl::CODE_BFB640, lbl::CODE_BFB64B, lbl::CODE_BFBA39, lbl::CODE_BFC192); // $BF:B5B3  JMP ($C1C5,X)
}
