// Free motion by the speeds alone: a jump to Sprite_ApplyVelocity, whose RTS
// returns to the dispatcher's caller.
//
// Described by its steps without block addresses: it yields only at its
// entry; one JMP at $BF:F964.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF964_ns {

KIT_EFFECT_BODY(apply_speeds) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_ApplyVelocity, 0xBFF964);                          // JMP $B075
}

} // namespace CODE_BFF964_ns

int CODE_BFF964_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF964_M0X0", 0xBFF964, CODE_BFF964_ns::apply_speeds);
}
