// The object script's three "sound" commands (two bytes: command, effect
// number) share one body: each requests the effect through its own queue
// entry (the entries keep X, Y and DB), then stepping goes on after the
// command in this step. Effect form: it yields only at its entry and holds
// the yield barrier while it runs.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"

template <const KitLabel& Queue>
KIT_EFFECT_BODY(script_sound_command) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x29, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_iny16(cpu);                                                       // INY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));                // LDA $0000,Y
    kit_and16(cpu, 0x00FF);                                               // AND #$00FF
    KIT_EFFECT_JSL(Queue);                                                // JSL <queue entry>
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC8, 0x4C}));
    kit_iny16(cpu);                                                       // INY
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);                            // JMP $D8F9
}
