// Steps shared by the five families of small animation-script callbacks
// (animation starts, state-word writes, word clears, turn checks, turn
// toggles) and by the other callbacks of $BE:D37C-$BE:EAA9: a word negated,
// the sign of a word copied into the facing, an animation started by tail
// jump.
//
// Described by their effect without block or call-site addresses: the
// callbacks yield only at their entries, their calls push the kit's rule
// return addresses, and the cycles are those of the instructions the steps
// name (LDA #imm / JMP $80AF; LDA #imm / STA abs,X / RTL; STZ abs,X / RTL;
// LDA abs,X / BEQ / LSR A / EOR abs,X / AND #$4000 / BEQ; LDA abs,X /
// EOR #$4000 / STA abs,X).
//
// precision: effect
#pragma once

#include "anim_motion_callback.h"
#include "anim_switch_callback.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace anim_family {

// EOR #$FFFF; INC A: the two's complement of A ($8000 stays $8000).
inline void negate(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);
}

// LSR A; EOR $0C69,X; AND #$4000; EOR $0C69,X; STA $0C69,X: bit 14 of the
// attribute word takes bit 15 of A, its other bits stay.
inline void face_sign_of_a(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16(cpu);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    kit_and16(cpu, 0x4000);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAttributes), cpu->a);
}

// LDA abs,X with the page-crossing charge of the indexed read.
inline void load(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, base)));
}

// BIT $0C69,X (V = bit 14, A untouched): true when the sprite faces
// toward smaller x.
inline bool faces_left(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3C}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    return cpu->flag_v != 0;
}

// DEC base,X; BPL: true when the decremented word is negative.
inline bool count_down(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, base));
    if (cpu->flag_n) return true;
    kit_charge_branch(cpu, at);
    return false;
}

// LDX $82: X = the current sprite's slot offset again.
inline void reload_x(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));
}

// JSL L (the charge of the call instruction, then the call; a non-local
// result leaves the routine).
#define ANIM_FAMILY_JSL(L)                                                       \
    do {                                                                         \
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));         \
        KIT_EFFECT_JSL(L);                                                       \
    } while (0)

// LDA $0B19,Y; SEC; SBC $0B19,X: the hero's x minus the sprite's.
inline void hero_distance(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteXPos)));
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteXPos)));
}

// Animation start by tail jump: LDA #number; JMP $80AF. Anim_Start's RTL
// returns to this callback's caller.
inline int start(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, number);
    KIT_JMP(lbl::Anim_Start, kf_.entry_addr);
}

// Animation start by JSL, then RTL.
inline int start_and_return(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    return anim_switch::call_and_return<lbl::Anim_Start>(cpu, kf_, number);
}

// State-word write: STZ $1029,X for 0 (A unchanged), else LDA #value /
// STA $1029,X; then RTL.
inline int state(RecompCpu* cpu, KitFrame& kf_, uint16_t value) {
    if (value == 0) anim_motion::clear(cpu, kf_.entry_addr, wram::SpriteState);
    else anim_motion::store(cpu, kf_.entry_addr, wram::SpriteState, value);
    return anim_switch::done(cpu, kf_);
}

// Word clear: STZ base,X; RTL.
inline int clear(RecompCpu* cpu, KitFrame& kf_, uint16_t base) {
    anim_motion::clear(cpu, kf_.entry_addr, base);
    return anim_switch::done(cpu, kf_);
}

// LDA $0F25,X; BEQ; LSR A; EOR $0C69,X; AND #$4000; BEQ: true when the X
// target speed is not 0 and its sign differs from bit 14 of the facing.
// On false A is 0 with the zero flag set.
inline bool driven_against_facing(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteXTargetSpeed)));
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return false;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16(cpu);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    kit_and16(cpu, 0x4000);
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return false;
    }
    return true;
}

// Turn check: the animation when the sprite is driven against its facing,
// else RTL.
inline int turn_check(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    if (!driven_against_facing(cpu, kf_.entry_addr)) return anim_switch::done(cpu, kf_);
    return start(cpu, kf_, number);
}

// LDA $0C69,X; EOR #$4000; STA $0C69,X: bit 14 inverted.
inline void toggle_facing(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes)));
    kit_eor16(cpu, 0x4000);
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAttributes), cpu->a);
}

// Turn toggle: the facing reversed, then the animation.
inline int turn_toggle(RecompCpu* cpu, KitFrame& kf_, uint16_t number) {
    toggle_facing(cpu, kf_.entry_addr);
    return start(cpu, kf_, number);
}

} // namespace anim_family
