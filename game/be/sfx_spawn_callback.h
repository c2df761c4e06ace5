// The body shared by the two spawn-with-sound callbacks (bank_BE_EB2F with
// the init script $B5:FDE5, CODE_BEEE4A with $B5:FD0B): sound effect 3
// (Sound_QueueSFX_Far), then Y = the init script and a long jump into the
// spawn entry CODE_B5804C, whose RTL returns to the caller. The carry it
// returns (set when nothing could be created) is not looked at, and the
// sound has been queued either way.
//
// Described by its steps without block or call-site addresses: the
// callbacks yield only at their entries, the call pushes the kit's rule
// return address, and the cycles are those of LDA #imm, JSL, LDY #imm and
// JML.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace sfx_spawn {

inline int sound_then_spawn(RecompCpu* cpu, KitFrame& kf_, uint16_t script) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                   // LDA #$0003
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);  // JSL $BF:FB09
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, script);                   // LDY #script
    KIT_JML(lbl::CODE_B5804C, at);            // JML $B5:804C
}

} // namespace sfx_spawn
