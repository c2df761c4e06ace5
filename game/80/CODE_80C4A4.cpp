// Look-ahead camera, horizontal target: pixel word $1A5E = the hero's x
// ($0B19,X with X = DP $82) - 88, or - 168 while the hero's horizontal flip
// (bit 14 of $0C69,X) is set; top byte $1A60 its sign extension, the
// fraction byte $1A5D not written. Returns with X = DP $82. Described by its
// effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C4A4_ns {

KIT_EFFECT_BODY(target) {
    kit_charge(cpu, kf_.entry_addr, 34);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));
    bool flipped = kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)) & 0x4000;
    kit_lda16(cpu, flipped ? 0xFF58 : 0xFFA8);
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0B19)));
    uint16_t a = cpu->a;
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), a);
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), static_cast<uint16_t>((a >> 8) | ((a & 0x8000) ? 0xFF00 : 0)));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C4A4_ns

int CODE_80C4A4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C4A4_M0X0", 0x80C4A4, CODE_80C4A4_ns::target); }
