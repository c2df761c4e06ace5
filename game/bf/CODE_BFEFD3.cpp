// Walking state of the walking enemy with knock-back: the walking physics
// CODE_BFF0BA, one animation tick, then the hit reaction CODE_BFF03C; a hit
// (carry set) ends the frame at the shared RTL CODE_BFEFE6, so the frame in
// which it is hit still moved it. Otherwise the contact test with the
// active hero (CODE_BFC70F, carry unused) and the narrow off-screen check
// CODE_BDF4DF, running on into CODE_BFEFE6.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFEFD3_ns {

KIT_EFFECT_BODY(walking) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFF0BA);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSR(lbl::CODE_BFF03C);
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, at); // BCS to the shared RTL
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22}));
    KIT_EFFECT_JSR(lbl::CODE_BFC70F);
    KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
    KIT_JMP(lbl::CODE_BFEFE6, at); // runs on into the shared RTL
}

} // namespace CODE_BFEFD3_ns

int CODE_BFEFD3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEFD3_M0X0", 0xBFEFD3, CODE_BFEFD3_ns::walking);
}
