// The flash starts CODE_80AF2F and CODE_80AF53, run once when a flash level
// entrance starts: FrameCounter (dp $28) = 0; CODE_B6B0E8 takes a reference
// on every occupied sprite palette slot and flags them in $1E1F; $1DFD = 0
// (the flash fade is to run to its end); FX_ScriptedPaletteFlashSequencer is
// called 256 times while FrameCounter counts 0 to 255 (incremented in
// memory, loaded and compared with $0100 after each call), which carries
// out 32 full eight-frame cycles of the flash fade; then FrameCounter = 0
// again and the start's mode value m goes to $1DF1 and then $1DF3 ($0002:
// flash fade, $0007: the scripted flash runs from the first frame). The
// data bank is the sequencer's, $80.
//
// Described by its effect: the extents ($80:AF2F-$80:AF52 and
// $80:AF53-$80:AF76) are met by more than one form of the named steps, so
// the bytes are not known. They yield only at their entries. Every named
// step is charged with the cycles of its instruction (STZ dp, JSL, STZ abs;
// per pass JSR, INC dp, LDA dp, CMP #, BNE and its taken cycle; STZ dp,
// LDA #, two STA abs, RTL).
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace flash_start {

#define FLASH_START_BODY(mode)                                                                              \
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0x22})); /* STZ $28; JSL */               \
    kit_wr16(cpu, kit_dp(cpu, 0x28), 0);                                                                    \
    KIT_EFFECT_JSL(lbl::CODE_B6B0E8);                                                                       \
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9C})); /* STZ $1DFD */                        \
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), 0);                                                                 \
    for (;;) {                                                                                              \
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x20, 0xE6, 0xA5, 0xC9, 0xD0}));                  \
        KIT_EFFECT_JSR(lbl::FX_ScriptedPaletteFlashSequencer);                                              \
        kit_inc16(cpu, kit_dp(cpu, 0x28));                                                                  \
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x28)));                                                   \
        kit_cmp16(cpu, 0x0100);                                                                             \
        if (!kit_branch(cpu, kf_.entry_addr, !cpu->flag_z)) break; /* BNE back: the taken cycle */         \
    }                                                                                                       \
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x8D, 0x8D, 0x6B}));                \
    kit_wr16(cpu, kit_dp(cpu, 0x28), 0);                                                                    \
    kit_lda16(cpu, (mode));                                                                                 \
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                                                            \
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                                                            \
    KIT_RTL(kf_.entry_addr)

} // namespace flash_start
