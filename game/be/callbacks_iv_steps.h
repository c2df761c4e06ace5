// Steps shared by the boss-side and hero-side script callbacks of
// $BE:EAB4-$BE:EF15 and $BE:88FA-$BE:8FA5: store a constant in a slot word, load a
// number and long-call a service (then return) or long-jump into it, the
// NMI switch-on after a song start, and the plain return.
//
// Described by their steps without block or call-site addresses: the
// callbacks yield only at their entries, their calls push the kit's rule
// return addresses, and the cycles are those of the instructions the steps
// name (LDA #imm, STA/STZ abs,X, JSL, JML, RTL, SEP/REP around an 8-bit
// store).
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace callbacks_iv {

// LDA #value; STA base,X (value 0: STZ base,X, A untouched).
inline void store_x(RecompCpu* cpu, uint32_t at, uint16_t base, uint16_t value) {
    if (value == 0) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, base), 0);
        return;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, value);
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}

// LDA #value; STA addr (absolute, through DB).
inline void store_abs(RecompCpu* cpu, uint32_t at, uint16_t addr, uint16_t value) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, value);
    kit_wr16(cpu, kit_abs(cpu, addr), cpu->a);
}

// LDA base,X (the indexed read's page-crossing cycle charged).
inline uint16_t load_x(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, base)));
    return cpu->a;
}

// A conditional branch (BEQ, BNE, BMI, BPL, BCC, BCS: the same base
// cycles), with the extra cycle when it is taken.
inline void branch(RecompCpu* cpu, uint32_t at, bool taken) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0}));
    if (taken) kit_charge_branch(cpu, at);
}

// RTL.
inline int done(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

// LDA #number; JSL L; RTL.
template <const KitLabel& L>
inline int call_and_return(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, number);
    KIT_EFFECT_JSL(L);
    return done(cpu, kf_);
}

// LDA #number; JML L: the service's return ends the callback.
template <const KitLabel& L>
inline int jump(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, number);
    KIT_JML(L, kf_.entry_addr);
}

// LDA #song; JSL CODE_B99036 (which turns the NMI off first); SEP #$20;
// LDA #$81; STA $4200 (NMI and automatic joypad reading on); REP #$20; RTL.
// The callback yields only at its entry, so nothing can run between the
// song start's $01 and this $81.
inline int start_song(RecompCpu* cpu, KitFrame& kf_, uint16_t song) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, song);
    KIT_EFFECT_JSL(lbl::CODE_B99036);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x81);
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);
    kit_rep(cpu, 0x20);
    return done(cpu, kf_);
}

} // namespace callbacks_iv
