// Left dispatcher of the input step: jumps through the Left table
// ($BF:C1C5) by HeroInputSet, entering the routine with A = X = twice the
// set and its own return frame, so the routine's RTS returns to
// Player_ProcessInput. The listed labels are the routines the table holds;
// any other word (a set above $12 reads past the table, inside bank $BF)
// runs in the interpreter.
//
// The description gives the routine by its effect and the jump's site
// ($BF:B5B3); the other instructions and their cycles are reconstructed.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"

namespace CODE_BFB5AE_ns {

KIT_EFFECT_BODY(left) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HeroInputSet)));         // LDA $180F
    kit_asl_a16(cpu);                                                        // ASL A
    kit_tax16(cpu);                                                          // TAX
    KIT_JMP_TABLE(0xBFB5B3, 0xC1C5, lbl::CODE_BFB5B6, lbl::CODE_BFB5D1, lbl::CODE_BFB5DA, lbl::CODE_BFB5E4,
                  lbl::CODE_BFB634, lbl::CODE_BFB640, lbl::CODE_BFB64B, lbl::CODE_BFBA39,
                  lbl::CODE_BFC192);                                         // JMP ($C1C5,X)
}

} // namespace CODE_BFB5AE_ns

int CODE_BFB5AE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB5AE_M0X0", 0xBFB5AE, CODE_BFB5AE_ns::left);
}
