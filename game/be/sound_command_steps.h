// The body shared by the three sound commands of the animation engine
// (CODE_BE81AF, CODE_BE81C0, CODE_BE81D1; 2 bytes: the command byte, then
// the sound-effect number): X = CurrentSpriteSlot, A = the byte after the
// command byte zero-extended, a long call of the command's sound entry,
// then Y = the command's address + 2 and stepping goes on (CODE_BE80F6).
// The sound entries keep X and Y, so neither is reloaded; whatever A they
// leave does not matter. A non-zero result of the call travels up.
//
// Described by its steps without block or call-site addresses: the
// commands yield only at their entries, the call pushes the kit's rule
// return address, and the cycles are those of the instructions each
// command's listing gives.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"

namespace sound_command {

template <const KitLabel& Entry>
inline int queue_sound(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0001)));            // LDA $0001,Y
    kit_and16(cpu, 0x00FF);                                                   // AND #$00FF
    KIT_EFFECT_JSL(Entry);                                                    // JSL sound entry
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x4C}));
    kit_iny16(cpu);                                                           // INY
    kit_iny16(cpu);                                                           // INY
    KIT_JMP(lbl::CODE_BE80F6, at);                                            // JMP $80F6
}

} // namespace sound_command
