// Player-tracking camera, once per frame: nothing while bit 0 of
// SpritePassFlags ($1929) is set; otherwise the active hero's slot
// (Player_GetIndexOffset) into DP $82, the targets (CODE_80C43B with the
// carry Player_GetIndexOffset returned, CODE_80C458), their limits
// (CODE_80C246) and the approach and position update of both axes
// (CODE_80C27D). Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C263_ns {

KIT_EFFECT_BODY(camera) {
    kit_charge(cpu, kf_.entry_addr, 14);
    if (kit_rd16(cpu, kit_abs(cpu, 0x1929)) & 0x0001) KIT_RTS(kf_.entry_addr);
    KIT_EFFECT_JSR(lbl::Player_GetIndexOffset);
    kit_charge(cpu, kf_.entry_addr, 24);
    kit_wr16(cpu, kit_dp(cpu, 0x82), cpu->y);
    KIT_EFFECT_JSR(lbl::CODE_80C43B);
    KIT_EFFECT_JSR(lbl::CODE_80C458);
    KIT_EFFECT_JSR(lbl::CODE_80C246);
    KIT_EFFECT_JSR(lbl::CODE_80C27D);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C263_ns

int CODE_80C263_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C263_M0X0", 0x80C263, CODE_80C263_ns::camera); }
