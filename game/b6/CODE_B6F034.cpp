// Boss rise-and-exit sub-machine: doubles BossSubState $152D,Y and jumps
// through the four-word table at $B6:F03C (ROM data) to the timed move, the
// timed stand, the rise to the partner's height or the exit, which takes
// over the entry frame; any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach the table at $B6:F03C exactly, which puts the jump at $B6:F039.
//
// precision: effect
//
//   $B6:F034  B9 2D 15     LDA $152D,Y
//   $B6:F037  0A           ASL A
//   $B6:F038  AA           TAX
//   $B6:F039  7C 3C F0     JMP ($F03C,X)
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F034_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(dispatch) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, kSubState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6F039, 0xF03C, lbl::CODE_B6F044, lbl::CODE_B6F054, lbl::CODE_B6F06C,
                  lbl::CODE_B6F0A3); // JMP ($F03C,X)
}

} // namespace CODE_B6F034_ns

int CODE_B6F034_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F034_M0X0", 0xB6F034, CODE_B6F034_ns::dispatch);
}
