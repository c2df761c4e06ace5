// Look-ahead camera, vertical target: $1AF3 = the hero's downward y
// (YReference DP $4A - $0BC1,X with X = DP $82); while the hero's ground
// distance $1631,X is $FF00-$FFFF (1 to 256 pixels above its surface) the
// surface's downward y is used instead; pixel word $1A50 = that less 176,
// top byte $1A52 its sign extension, the fraction byte $1A4F not written.
// Returns with X = DP $82. Described by its effect: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C4CA_ns {

KIT_EFFECT_BODY(target) {
    kit_charge(cpu, kf_.entry_addr, 46);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));
    uint16_t downward =
        static_cast<uint16_t>(kit_rd16(cpu, kit_dp(cpu, 0x4A)) - kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1)));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF3), downward);
    uint16_t distance = kit_rd16(cpu, kit_abs_x(cpu, 0x1631));
    uint16_t y = distance >= 0xFF00 ? static_cast<uint16_t>(downward - distance) : downward;
    kit_lda16(cpu, y);
    kit_sec(cpu);
    kit_sbc16(cpu, 0x00B0);
    uint16_t a = cpu->a;
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), a);
    kit_wr16(cpu, kit_abs(cpu, 0x1A51), static_cast<uint16_t>((a >> 8) | ((a & 0x8000) ? 0xFF00 : 0)));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C4CA_ns

int CODE_80C4CA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C4CA_M0X0", 0x80C4CA, CODE_80C4CA_ns::target); }
