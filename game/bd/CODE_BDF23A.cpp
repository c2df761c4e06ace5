// Reload of a sprite's palette entry unless it already holds the id (A =
// palette id, X = slot offset): the entry is the one the slot's attribute word
// selects; the upload is queued and the count left as it was.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F23A  85 8C        STA $8C
//   $BD:F23C  BD 69 0C     LDA $0C69,X
//   $BD:F23F  EB           XBA
//   $BD:F240  29 0E 00     AND #$000E
//   $BD:F243  85 76        STA $76
//   $BD:F245  AA           TAX
//   $BD:F246  BD D3 1A     LDA $1AD3,X
//   $BD:F249  C5 8C        CMP $8C
//   $BD:F24B  F0 06        BEQ $F253
//   $BD:F24D  20 66 F2     JSR $F266
//   $BD:F250  DE E3 1A     DEC $1AE3,X
//   $BD:F253  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF23A_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xBD, 0xEB, 0x29, 0x85, 0xAA, 0xBD, 0xC5, 0xF0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x8C), cpu->a);  // STA $8C
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    kit_xba(cpu);  // XBA
    kit_and16(cpu, 0x000E);  // AND #$000E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->a);  // STA $76
    kit_tax16(cpu);  // TAX
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1AD3, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1AD3)));  // LDA $1AD3,X
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // CMP $8C
    if (cpu->flag_z) {  // BEQ $F253
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F253;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF266);  // JSR $F266
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));  // DEC $1AE3,X
l_F253:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF23A_ns

int CODE_BDF23A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF23A_M0X0", 0xBDF23A, CODE_BDF23A_ns::body);
}
