// The life balloon's six start routines: A = the balloon's lives (1, 2 or
// 3), then on into CODE_B6A7DD (a floating balloon at rest) or CODE_B6A7FC
// (collected at once), by a branch for the first two of each kind and by
// running on for the third.
//
// Described by their steps without block or call-site addresses: they yield
// only at their entries, and the cycles are those of the instructions the
// steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace life_balloon_start {

template <uint16_t Lives, const KitLabel& Into, bool RunsOn>
KIT_EFFECT_BODY(start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, Lives);                                        // LDA #lives
    if constexpr (!RunsOn) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));     // BRA into
        kit_charge_branch(cpu, at);
    }
    KIT_JMP(Into, at);
}

} // namespace life_balloon_start
