// Placement-aware off-screen check with a grace counter: while
// SpritePassCountdown is 2 the sprite is released at once (CODE_BDF4FD). By
// the wide window test, a sprite inside gets its grace counter $14F9 reloaded
// from $14C5; outside, the counter is decremented and, once negative, the
// placement handling CODE_BDF502 runs; when it keeps the sprite, the counter
// restarts from 0. X is the slot offset as the window test leaves it.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F4BA  AD 35 05     LDA $0535
//   $BD:F4BD  C9 02 00     CMP #$0002
//   $BD:F4C0  F0 3B        BEQ $F4FD
//   $BD:F4C2  20 D4 F7     JSR $F7D4
//   $BD:F4C5  90 11        BCC $F4D8
//   $BD:F4C7  DE F9 14     DEC $14F9,X
//   $BD:F4CA  10 0B        BPL $F4D7
//   $BD:F4CC  22 02 F5 BD  JSL $BD:F502
//   $BD:F4D0  B0 05        BCS $F4D7
//   $BD:F4D2  A6 82        LDX $82
//   $BD:F4D4  9E F9 14     STZ $14F9,X
//   $BD:F4D7  6B           RTL
//   $BD:F4D8  BD C5 14     LDA $14C5,X
//   $BD:F4DB  9D F9 14     STA $14F9,X
//   $BD:F4DE  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF4BA_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));  // LDA $0535
    kit_cmp16(cpu, 0x0002);  // CMP #$0002
    if (cpu->flag_z) {  // BEQ $F4FD
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF4FD, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF7D4);  // JSR $F7D4
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {  // BCC $F4D8
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F4D8;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));  // DEC $14F9,X
    if (!cpu->flag_n) {  // BPL $F4D7
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F4D7;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF502);  // JSL $BD:F502
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F4D7
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F4D7;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x9E}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);  // STZ $14F9,X
l_F4D7:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
l_F4D8:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x6B}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x14C5, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x14C5)));  // LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);  // STA $14F9,X
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF4BA_ns

int CODE_BDF4BA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF4BA_M0X0", 0xBDF4BA, CODE_BDF4BA_ns::body);
}
