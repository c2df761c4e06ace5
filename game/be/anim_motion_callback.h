// Steps shared by the animation-script callbacks that set a sprite's words:
// a constant into a slot word, a cleared slot word, and a constant taken by
// facing (itself while bit 14 of $0C69,X is clear, its two's complement
// while it is set).
//
// Described by their steps without block or call-site addresses: the
// cycles are those of the instructions the steps name (LDA #imm / STA
// abs,X; STZ abs,X; LDA abs,X / AND #$4000 / BEQ with LDA #imm and, for a
// set bit, EOR #$FFFF / INC A).
//
// precision: effect
#pragma once

#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace anim_motion {

// LDA #value; STA base,X.
inline void store(RecompCpu* cpu, uint32_t at, uint16_t base, uint16_t value) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, value);
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}

// STA base,X with the A of the step before.
inline void store_a(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}

// STZ base,X.
inline void clear(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, base), 0);
}

// A = value by the facing of the sprite in X.
inline void by_facing(RecompCpu* cpu, uint32_t at, uint16_t value) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0, 0xA9}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    kit_and16(cpu, 0x4000);
    const bool flipped = !cpu->flag_z;
    if (!flipped) kit_charge_branch(cpu, at);
    kit_lda16(cpu, value);
    if (flipped) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);
        kit_inc_a16(cpu);
    }
}

// The shared body of the callbacks that set only the target speed by
// facing, then return.
inline int target_by_facing(RecompCpu* cpu, KitFrame& kf_, uint16_t value) {
    by_facing(cpu, kf_.entry_addr, value);
    store_a(cpu, kf_.entry_addr, wram::SpriteXTargetSpeed);
    return anim_switch::done(cpu, kf_);
}

// The shared body of the callbacks that set only the state word.
inline int state(RecompCpu* cpu, KitFrame& kf_, uint16_t value) {
    store(cpu, kf_.entry_addr, wram::SpriteState, value);
    return anim_switch::done(cpu, kf_);
}

} // namespace anim_motion
