// The two side entries of the heroes: the entry's start offset and X speed
// go into the slot-0 scratch words of the X-position and X-speed arrays
// ($0B19, $0E89), then the shared tail CODE_808787 runs. From the right:
// offset -80 and speed -3.0 ($FD00); from the left: +80 and +3.0 ($0300).
// The first continues into the tail by a branch, the second runs on into
// it.
//
// Described by their steps without block or call-site addresses: they yield
// only at their entries, and the cycles are those of the instructions the
// steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace side_entry {

template <uint16_t Offset, uint16_t Speed>
KIT_EFFECT_BODY(enter_from_side) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16(cpu, Offset);                                       // LDA #offset
    kit_wr16(cpu, kit_abs(cpu, wram::SpriteXPos), cpu->a);        // STA $0B19
    kit_lda16(cpu, Speed);                                        // LDA #speed
    kit_wr16(cpu, kit_abs(cpu, wram::SpriteXSpeed), cpu->a);      // STA $0E89
    KIT_JMP(lbl::CODE_808787, at);                                // on into CODE_808787
}

} // namespace side_entry
