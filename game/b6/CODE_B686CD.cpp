// Flying vulture (sprite type $4F), state dispatcher: X = Y =
// CurrentSpriteSlot, then a jump through the two-word table at $B6:86D8 (ROM
// data) with X = 2 x the state word $1029 to the flying or defeated state,
// which takes over the entry frame; any other word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach the table at $B6:86D8 exactly, which puts the jump at $B6:86D5.
//
// precision: effect
//
//   $B6:86CD  A6 82        LDX $82
//   $B6:86CF  9B           TXY
//   $B6:86D0  BD 29 10     LDA $1029,X
//   $B6:86D3  0A           ASL A
//   $B6:86D4  AA           TAX
//   $B6:86D5  7C D8 86     JMP ($86D8,X)
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B686CD_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(dispatch) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    txy(cpu, e);
    lda_x(cpu, e, wram::SpriteState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB686D5, 0x86D8, lbl::CODE_B686DC, lbl::CODE_B686F5); // JMP ($86D8,X)
}

} // namespace CODE_B686CD_ns

int CODE_B686CD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B686CD_M0X0", 0xB686CD, CODE_B686CD_ns::dispatch);
}
