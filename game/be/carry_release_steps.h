// Steps shared by the throw and the release of the carried sprite
// (bank_BE_8EA7, bank_BE_8EE8): the hero's state word $1029,X = 0 and the
// carried slot from HeroLinkedSlot ($16F5 + HeroIndex) at the start; at the
// end, with X = HeroIndex, the hero's HeroLinkedSlot and HeroAction ($16E5)
// words cleared (the carried sprite's own link word $1375 stays).
//
// Described by their steps without block or call-site addresses; the cycles
// are those of the instructions the steps name (STZ abs,X, LDY dp, LDA
// abs,Y, BEQ; LDX dp, STZ abs,X twice, RTL).
//
// precision: effect
#pragma once

#include "callbacks_iv_steps.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

namespace carry_release {

// STZ $1029,X; LDY $84; LDA $16F5,Y; BEQ: the carried slot, 0 for none.
inline uint16_t begin(RecompCpu* cpu, uint32_t at) {
    callbacks_iv::store_x(cpu, at, wram::SpriteState, 0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::HeroLinkedSlot)));
    callbacks_iv::branch(cpu, at, cpu->flag_z);
    return cpu->a;
}

// LDX $84; STZ $16F5,X; STZ $16E5,X; RTL.
inline int end(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));
    callbacks_iv::store_x(cpu, at, wram::HeroLinkedSlot, 0);
    callbacks_iv::store_x(cpu, at, wram::HeroAction, 0);
    return callbacks_iv::done(cpu, kf_);
}

} // namespace carry_release
