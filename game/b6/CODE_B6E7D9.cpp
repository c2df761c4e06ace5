// Step-script boss sub-machine: while the controller slot's $1561 is 0 the
// camera leans toward the boss (CODE_B6FB74, which keeps X and Y); then it
// doubles the sub-state word $152D,Y and jumps through the 21-word table
// at $B6:E7EC (ROM data) to the state routine, which takes over the entry
// frame. The table words name the states in address order; any other word
// runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach the table at $B6:E7EC exactly, which puts
// the jump at $B6:E7E9.
//
// precision: effect
//
//   $B6:E7D9  BE ED 0D     LDX $0DED,Y
//   $B6:E7DC  BD 61 15     LDA $1561,X
//   $B6:E7DF  D0 03        BNE $E7E4
//   $B6:E7E1  20 74 FB     JSR $FB74
//   $B6:E7E4  B9 2D 15     LDA $152D,Y
//   $B6:E7E7  0A           ASL A
//   $B6:E7E8  AA           TAX
//   $B6:E7E9  7C EC E7     JMP ($E7EC,X)
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E7D9_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(dispatch) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, kCtrl);
    lda_x(cpu, e, kW1561);
    if (!branch(cpu, e, !cpu->flag_z)) B3_JSR(lbl::CODE_B6FB74);
    lda_y(cpu, e, kSubState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6E7E9, 0xE7EC, lbl::CODE_B6E816, lbl::CODE_B6E826, lbl::CODE_B6E83C, lbl::CODE_B6E87E,
                  lbl::CODE_B6E88C, lbl::CODE_B6E8C8, lbl::CODE_B6E8D0, lbl::CODE_B6E90A, lbl::CODE_B6E92A,
                  lbl::CODE_B6E932, lbl::CODE_B6E996, lbl::CODE_B6E9B1, lbl::CODE_B6EA0A, lbl::CODE_B6EA63,
                  lbl::CODE_B6EA7B, lbl::CODE_B6EA7F, lbl::CODE_B6EA94, lbl::CODE_B6EAA6, lbl::CODE_B6EAAA,
                  lbl::CODE_B6EB23, lbl::CODE_B6EB31); // JMP ($E7EC,X)
}

} // namespace CODE_B6E7D9_ns

int CODE_B6E7D9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E7D9_M0X0", 0xB6E7D9, CODE_B6E7D9_ns::dispatch);
}
