// Boss out-and-back dash sub-machine: entered by the boss state dispatcher's
// jump with Y = the boss's slot offset, it doubles BossSubState $152D,Y and
// jumps through the four-word table at $B6:EF2D (ROM data) to the set-up,
// outward run, return or rest, which takes over the entry frame; any other
// table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach the table at $B6:EF2D exactly, which puts the jump at $B6:EF2A.
//
// precision: effect
//
//   $B6:EF25  B9 2D 15     LDA $152D,Y
//   $B6:EF28  0A           ASL A
//   $B6:EF29  AA           TAX
//   $B6:EF2A  7C 2D EF     JMP ($EF2D,X)
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EF25_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(dispatch) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, kSubState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6EF2A, 0xEF2D, lbl::CODE_B6EF35, lbl::CODE_B6EFA2, lbl::CODE_B6EFC4,
                  lbl::CODE_B6EFEB); // JMP ($EF2D,X)
}

} // namespace CODE_B6EF25_ns

int CODE_B6EF25_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EF25_M0X0", 0xB6EF25, CODE_B6EF25_ns::dispatch);
}
