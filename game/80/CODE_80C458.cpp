// Tracking camera, vertical target: $1AF3 = the hero's downward y
// (YReference DP $4A - $0BC1,X with X = DP $82), then pixel word $1A50 = that
// minus 120 with the first subtraction's borrow (minus 121 when it
// borrowed), top byte $1A52 its sign extension; the fraction byte $1A4F is
// not written. Returns with X = DP $82. Described by its effect: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C458_ns {

KIT_EFFECT_BODY(target) {
    kit_charge(cpu, kf_.entry_addr, 36);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));
    kit_sec(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4A)));
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1)));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), cpu->a);
    kit_sbc16(cpu, 0x0078);
    uint16_t a = cpu->a;
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), a);
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), static_cast<uint16_t>((a >> 8) | ((a & 0x8000) ? 0xFF00 : 0)));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C458_ns

int CODE_80C458_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C458_M0X0", 0x80C458, CODE_80C458_ns::target); }
