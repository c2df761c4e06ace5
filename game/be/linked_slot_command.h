// The bodies shared by the linked-slot animation commands. Entered from the
// command dispatcher with Y = C, the command byte's position, and DB = $BE.
// The timed ones add the duration byte (C+1) x $100 to the timer $1105,X and
// skip the command while the sum is negative (to the stepper at C + size);
// shown, they set the current frame (C+2), write the linked sprite, store
// C + size in $116D,X and end in the per-frame runner. The instant ones
// copy two words into the linked sprite's $13E9 and $145D and go on
// stepping at C + 5. The linked slot is the hero's $16F5 + HeroIndex (no
// test for 0) or the current sprite's $1375,X (writes skipped when 0).
//
// Described by their steps without block or call-site addresses: they
// yield only at their entries, and the cycles are those of the
// instructions the steps name (LDX dp, LDA abs,Y, AND #, CLC/ADC abs,X,
// STA abs,X, TAX, TYA/CLC/ADC #, STZ abs,X, JMP).
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace linked_slot {

// LDA $off,Y.
inline void load_operand(RecompCpu* cpu, uint32_t at, uint16_t off) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, off)));
}
// LDA $off,Y; STA base,X.
inline void copy(RecompCpu* cpu, uint32_t at, uint16_t off, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    load_operand(cpu, at, off);
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}
// LDX $84; LDA $16F5,X; TAX.
inline void hero_linked_slot(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xAA}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::HeroLinkedSlot)));
    kit_tax16(cpu);
}
// LDX $82; TYA; CLC; ADC #size.
inline void next_position(RecompCpu* cpu, uint32_t at, uint16_t size) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x18, 0x69}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));
    kit_tya16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, size);
}

enum Linked { kFrame, kFrameAndWords, kWords };

inline int timed(RecompCpu* cpu, KitFrame& kf_, Linked what) {
    const uint32_t at = kf_.entry_addr;
    const uint16_t size = what == kFrame ? 6 : what == kFrameAndWords ? 10 : 8;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    load_operand(cpu, at, 0x0000);                                              // LDA $0000,Y
    kit_and16(cpu, 0xFF00);                                                     // AND #$FF00
    kit_clc(cpu);                                                               // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::AnimTimer)));      // ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);                     // STA $1105,X
    if (cpu->flag_n) {                                                          // BPL not taken: skipped
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
        kit_tya16(cpu);
        kit_clc(cpu);
        kit_adc16(cpu, size);
        kit_tay16(cpu);
        KIT_JMP(lbl::CODE_BE80F6, at);
    }
    kit_charge_branch(cpu, at);
    copy(cpu, at, 0x0002, wram::SpriteFrame);                                   // current frame
    hero_linked_slot(cpu, at);
    if (what != kWords) copy(cpu, at, 0x0004, wram::SpriteFrame);
    if (what == kFrameAndWords) {
        copy(cpu, at, 0x0006, wram::SpriteListWord);
        copy(cpu, at, 0x0008, wram::SpriteWorkWord);
    } else if (what == kWords) {
        copy(cpu, at, 0x0004, wram::SpriteListWord);
        copy(cpu, at, 0x0006, wram::SpriteWorkWord);
    }
    if (what != kWords) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRate), 0);                       // STZ $1139,X
    }
    next_position(cpu, at, size);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);             // STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, at);
}

inline int instant(RecompCpu* cpu, KitFrame& kf_, bool from_link_word) {
    const uint32_t at = kf_.entry_addr;
    bool write = true;
    if (from_link_word) {
        // $1375,X holds the linked slot of a sprite that links.
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteCountdown)));
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);
            write = false;
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA}));
            kit_tax16(cpu);
        }
    } else {
        hero_linked_slot(cpu, at);
    }
    if (write) {
        copy(cpu, at, 0x0001, wram::SpriteListWord);
        copy(cpu, at, 0x0003, wram::SpriteWorkWord);
    }
    next_position(cpu, at, 5);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0x4C}));
    kit_tay16(cpu);
    KIT_JMP(lbl::CODE_BE80F6, at);
}

} // namespace linked_slot
