// Vertical camera target from the hero's slot (Y): the slot to DP $82 and X,
// the target $1A4F-$1A52 rebuilt as L x 256 + $80 (L sign-extended), with
// $1AF3 = the slot's downward y P (YReference DP $4A - $0BC1). The candidate
// is P when bit 3 of GameStateFlags is set or the slot has no ground ($0C35
// negative); else, when the slot is on screen lines 0-47, the camera y
// itself (also into $1AF3); else the ground under the slot (P - $1631).
// L is the candidate less 160, limited by the camera zones (CODE_80A144).
// Returns with A = L, X = Y = the slot, data bank $80. Described by its
// effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_809F9A_ns {

KIT_EFFECT_BODY(target) {
    kit_charge(cpu, kf_.entry_addr, 60);
    uint16_t slot = cpu->y;
    kit_wr16(cpu, kit_dp(cpu, 0x82), slot);
    kit_tyx16(cpu);
    kit_wr16(cpu, kit_abs(cpu, 0x1A4F), 0x0080);
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), 0x0000);
    uint16_t p = static_cast<uint16_t>(kit_rd16(cpu, kit_dp(cpu, 0x4A)) - kit_rd16(cpu, kit_abs_y(cpu, 0x0BC1)));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), p);
    uint16_t t = p;
    bool direct = (kit_rd16(cpu, kit_abs(cpu, 0x0579)) & 0x0008) || (kit_rd16(cpu, kit_abs_y(cpu, 0x0C35)) & 0x8000);
    if (!direct) {
        uint16_t camera_y = kit_rd16(cpu, kit_abs(cpu, 0x0895));
        if (static_cast<uint16_t>(p - camera_y) < 0x0030) {
            // Top band: the target heads up from the present camera y.
            kit_wr16(cpu, kit_abs(cpu, 0x1AF3), camera_y);
            t = camera_y;
        } else {
            t = static_cast<uint16_t>(p - kit_rd16(cpu, kit_abs_y(cpu, 0x1631)));
        }
    }
    kit_lda16(cpu, static_cast<uint16_t>(t - 0x00A0));
    KIT_EFFECT_JSR(lbl::CODE_80A144);
    kit_charge(cpu, kf_.entry_addr, 20);
    uint16_t limited = cpu->a;
    if (limited & 0x8000) kit_wr16(cpu, kit_abs(cpu, 0x1A51), 0xFFFF);
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), limited);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_809F9A_ns

int CODE_809F9A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_809F9A_M0X0", 0x809F9A, CODE_809F9A_ns::target); }
