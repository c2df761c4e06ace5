// Look-ahead tracking camera, once per frame: nothing while bit 0 of
// SpritePassFlags ($1929) is set; otherwise the active hero's slot
// (Player_GetIndexOffset) into DP $82, the look-ahead targets (CODE_80C4A4,
// CODE_80C4CA), their limits (CODE_80C246), the shift counts 3 and 4 into
// $1B1D/$1B1F, the smoothed vertical approach CODE_80A05E and the horizontal
// approach and position update CODE_80C29C. Described by its effect: it
// yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C47B_ns {

KIT_EFFECT_BODY(camera) {
    kit_charge(cpu, kf_.entry_addr, 14);
    if (kit_rd16(cpu, kit_abs(cpu, 0x1929)) & 0x0001) KIT_RTS(kf_.entry_addr);
    KIT_EFFECT_JSR(lbl::Player_GetIndexOffset);
    kit_charge(cpu, kf_.entry_addr, 40);
    kit_wr16(cpu, kit_dp(cpu, 0x82), cpu->y);
    KIT_EFFECT_JSR(lbl::CODE_80C4A4);
    KIT_EFFECT_JSR(lbl::CODE_80C4CA);
    KIT_EFFECT_JSR(lbl::CODE_80C246);
    kit_wr16(cpu, kit_abs(cpu, 0x1B1D), 3);
    kit_wr16(cpu, kit_abs(cpu, 0x1B1F), 4);
    KIT_EFFECT_JSR(lbl::CODE_80A05E);
    KIT_EFFECT_JSR(lbl::CODE_80C29C);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C47B_ns

int CODE_80C47B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C47B_M0X0", 0x80C47B, CODE_80C47B_ns::camera); }
