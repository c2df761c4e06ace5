// Hero-switch animation chain, first link: runs the per-hero step
// CODE_BFC04F for slot 2 (JSR at $BF:C049) and then falls into it with
// X = 4, handing its frame on, so the step's RTS returns to the switch
// action CODE_BFBF8E.
//
// Described by its effect: only the call site and the routine's span
// ($BF:C03A-$BF:C04E) are given, and the span leaves more bytes before the
// call than "X = 2" needs, so the body has no resume point but its label.
// The fall-through is taken from $BF:C04C (the LDX #$0004 that ends the span).
//
// gap: $BF:C03A-$C045 covered by no block (the entry block runs to the JSR at
// $C049, and its one step, X = 2, fills only $C046-$C048)
// Effect form: the gap holds the entry itself, and a partial listing starts at its listed entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFC03A_ns {

KIT_EFFECT_BODY(both_heroes) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0002);
    KIT_JSR(lbl::CODE_BFC04F, 0xBFC049);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0004);
    KIT_JMP(lbl::CODE_BFC04F, 0xBFC04C);
}

} // namespace CODE_BFC03A_ns

int CODE_BFC03A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFC03A_M0X0", 0xBFC03A, CODE_BFC03A_ns::both_heroes);
}
