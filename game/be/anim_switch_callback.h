// Steps shared by the animation-script callbacks that switch an animation:
// load the animation number and long-call (then return) or long-jump into
// an engine entry (Player_SetAnimation, the mount-chosen CODE_BE8092, the
// mount's CODE_BE8054), and the slow-speed test of the conditional ones.
//
// Described by their steps without block or call-site addresses: the
// callbacks yield only at their entries, their calls push the kit's rule
// return addresses, and the cycles are those of the instructions the steps
// name (LDA #imm with JSL and RTL, or with JML; the magnitude test
// LDA abs,X / BPL / EOR #$FFFF / INC A / CMP #$0030).
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace anim_switch {

// LDA #number; JSL L; RTL.
template <const KitLabel& L>
inline int call_and_return(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, number);
    KIT_EFFECT_JSL(L);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

// LDA #number; JML L: the service's long return ends the callback.
template <const KitLabel& L>
inline int jump(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, number);
    KIT_JML(L, kf_.entry_addr);
}

// RTL without a switch.
inline int done(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

// LDA $1271,X; BMI: true when bit 15 of the control word keeps the
// callback from switching.
inline bool held(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteControl)));
    if (!cpu->flag_n) return false;
    kit_charge_branch(cpu, at);
    return true;
}

// LDA $0E89,X; BPL +; EOR #$FFFF; INC A; + CMP #$0030: true when the
// magnitude of the horizontal speed lies below $0030 ($8000 stays $8000).
inline bool slow(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteXSpeed)));
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);
        kit_inc_a16(cpu);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0030);
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        return false;
    }
    return true;
}

} // namespace anim_switch
