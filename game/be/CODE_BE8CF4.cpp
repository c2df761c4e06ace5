// Hero script callback: the three-entry effect group of CODE_B88600 beside
// the hero, at the offset pair Y = $EE12 (+18 pixels across, -26 when the
// hero is flipped; -18 on the vertical term). The long jump's RTL returns
// to the caller.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BE8CF4_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xEE12);         // LDY #$EE12
    KIT_JML(lbl::CODE_B88600, at);  // JML $B8:8600
}

} // namespace CODE_BE8CF4_ns

int CODE_BE8CF4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8CF4_M0X0", 0xBE8CF4, CODE_BE8CF4_ns::body);
}
