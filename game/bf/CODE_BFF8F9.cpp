// The leg mover's fall: light gravity on the y speed (CODE_BFB142) and the
// move by the speeds (Sprite_ApplyVelocity); the sub-state stays, so the
// sprite falls until its own routines change its state.
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the kit's rule return addresses, and the cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF8F9_ns {

KIT_EFFECT_BODY(fall) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFB142);                                      // JSR $B142
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                             // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_BFF8F9_ns

int CODE_BFF8F9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF8F9_M0X0", 0xBFF8F9, CODE_BFF8F9_ns::fall);
}
