// Off-screen check by the window test CODE_BDF78C: a sprite outside loses its
// type and placement index words only (CODE_BDF488); its palette entry and
// VRAM block stay held.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F43B  20 8C F7     JSR $F78C
//   $BD:F43E  90 04        BCC $F444
//   $BD:F440  22 88 F4 BD  JSL $BD:F488
//   $BD:F444  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF43B_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF78C);  // JSR $F78C
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {  // BCC $F444
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F444;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF488);  // JSL $BD:F488
l_F444:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF43B_ns

int CODE_BDF43B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF43B_M0X0", 0xBDF43B, CODE_BDF43B_ns::body);
}
