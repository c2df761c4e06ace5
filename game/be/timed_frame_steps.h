// The body shared by the animation engine's timed frame commands with the
// mount sprite (CODE_BE81E2, CODE_BE821E, CODE_BE826A): a frame entry of
// the script (duration byte after the command byte, the frame word) with
// extra operands for the sprite the current hero rides (its slot offset is
// the word at $0512 + HeroIndex, not tested: with 0 the writes land in the
// offset-0 words of the slot arrays, which are never a sprite's).
// duration x 256 is added to the timer $1105,X; a negative sum skips the
// entry (Y advances by the command's size n, stepping goes on at
// CODE_BE80F6, the mount untouched); otherwise $0D11,X = the frame word,
// the mount's words are written as the command's kind says, $116D,X = Y +
// n, and the step ends at CODE_BE812E with Y still on the command.
//
// Described by its steps without block or call-site addresses: the
// commands yield only at their entries, and the cycles are those of the
// instructions CODE_BE81E2's listing gives (the longer mount writes of
// CODE_BE821E add their loads and stores).
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace timed_frame {

// A word of the mount sprite that the rider's script sets; its meaning
// belongs to the mount's own routines.
inline constexpr uint16_t kMountWord = 0x13E9;

// What a shown frame writes to the mount sprite.
enum class MountWrites {
    kFrame,          // frame (Y + 4), rate 0
    kFrameAndWords,  // frame (Y + 4), $13E9 (Y + 6), $145D (Y + 8), rate 0
    kWords,          // $13E9 (Y + 4), $145D (Y + 6)
};

// X := the mount's slot offset (LDX $84; LDA $0512,X; TAX).
inline void load_mount(RecompCpu* cpu, uint32_t at) {
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));          // LDX $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::HeroInputWords))); // LDA $0512,X
    kit_tax16(cpu);                                                             // TAX
}

// A := the operand word at Y + off; STA base,X.
inline void copy_word(RecompCpu* cpu, uint32_t at, uint16_t off, uint16_t base) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, off)));  // LDA off,Y
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);                // STA base,X
}

template <uint16_t Size, MountWrites Writes>
inline int timed_frame(RecompCpu* cpu, KitFrame& kf_) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));        // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));              // LDA $0000,Y
    kit_and16(cpu, 0xFF00);                                                     // AND #$FF00
    kit_clc(cpu);                                                               // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimTimer)));           // ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, AnimTimer), cpu->a);                           // STA $1105,X
    if (cpu->flag_n) {                                                          // BMI: skipped
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x4C}));
        kit_tya16(cpu);                                                         // TYA
        kit_clc(cpu);                                                           // CLC
        kit_adc16(cpu, Size);                                                   // ADC #n
        kit_tay16(cpu);                                                         // TAY
        KIT_JMP(lbl::CODE_BE80F6, at);                                          // JMP $80F6
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA6, 0xBD, 0xAA}));
    copy_word(cpu, at, 0x0002, SpriteFrame);                                    // frame word
    load_mount(cpu, at);
    if constexpr (Writes == MountWrites::kWords) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D}));
        copy_word(cpu, at, 0x0004, kMountWord);
        copy_word(cpu, at, 0x0006, SpriteWorkWord);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x9E}));
        copy_word(cpu, at, 0x0004, SpriteFrame);
        if constexpr (Writes == MountWrites::kFrameAndWords) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D}));
            copy_word(cpu, at, 0x0006, kMountWord);
            copy_word(cpu, at, 0x0008, SpriteWorkWord);
        }
        kit_wr16(cpu, kit_abs_x(cpu, AnimRate), 0);                             // STZ $1139,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x18, 0x69, 0x9D, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));        // LDX $82
    kit_tya16(cpu);                                                             // TYA
    kit_clc(cpu);                                                               // CLC
    kit_adc16(cpu, Size);                                                       // ADC #n
    kit_wr16(cpu, kit_abs_x(cpu, AnimScriptPointer), cpu->a);                   // STA $116D,X
    KIT_JMP(lbl::CODE_BE812E, at);                                              // JMP $812E
}

} // namespace timed_frame
