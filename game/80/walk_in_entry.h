// The two walk-in hero entries: the active hero's set-up CODE_8085B7 for
// the entry kind (2 for CODE_808810, 1 for CODE_808818), then the shared
// tail CODE_80881E. The first continues into the tail by a branch, the
// second runs on into it.
//
// Described by their steps without block or call-site addresses: they yield
// only at their entries, their calls push the kit's rule return addresses,
// and the cycles are those of the instructions the steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace walk_in_entry {

template <uint16_t Kind>
KIT_EFFECT_BODY(walk_in) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, Kind);                       // LDA #kind
    KIT_EFFECT_JSR(lbl::CODE_8085B7);           // JSR $85B7
    KIT_JMP(lbl::CODE_80881E, at);              // on into CODE_80881E
}

} // namespace walk_in_entry
