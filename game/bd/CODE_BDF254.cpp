// Reload of a sprite's palette entry (A = palette id, X = slot offset): queues
// the upload into the entry the slot's attribute word selects even when it
// already holds the id; the count is left as it was.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F254  85 8C        STA $8C
//   $BD:F256  BD 69 0C     LDA $0C69,X
//   $BD:F259  EB           XBA
//   $BD:F25A  29 0E 00     AND #$000E
//   $BD:F25D  85 76        STA $76
//   $BD:F25F  20 66 F2     JSR $F266
//   $BD:F262  DE E3 1A     DEC $1AE3,X
//   $BD:F265  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF254_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xBD, 0xEB, 0x29, 0x85, 0x20}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x8C), cpu->a);  // STA $8C
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    kit_xba(cpu);  // XBA
    kit_and16(cpu, 0x000E);  // AND #$000E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->a);  // STA $76
    KIT_EFFECT_JSR(lbl::CODE_BDF266);  // JSR $F266
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xDE, 0x6B}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));  // DEC $1AE3,X
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF254_ns

int CODE_BDF254_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF254_M0X0", 0xBDF254, CODE_BDF254_ns::body);
}
