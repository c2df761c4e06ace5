// Vertical camera, bottom-band path (hero low on the screen or falling
// fast): the approach at the rate 3 and 4 (2 and 3 in SceneMode 9), then the
// move CODE_80A0A6, whose RTS ends the entry's call. The counts' loops leave
// X and Y at 0. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "vertical_approach.h"

namespace CODE_80A026_ns {

KIT_EFFECT_BODY(path) {
    kit_charge(cpu, kf_.entry_addr, 16);
    bool scene9 = kit_rd16(cpu, kit_dp(cpu, 0x32)) == 9;
    uint16_t k1 = scene9 ? 2 : 3, k2 = scene9 ? 3 : 4;
    VERTICAL_APPROACH(k1, k2);
    kit_ldx16(cpu, 0);
    kit_ldy16(cpu, 0);
    KIT_JMP(lbl::CODE_80A0A6, kf_.entry_addr);
}

} // namespace CODE_80A026_ns

int CODE_80A026_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80A026_M0X0", 0x80A026, CODE_80A026_ns::path); }
