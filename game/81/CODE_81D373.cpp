// Caption update of the credits screen (service 4, once per frame after the
// OAM and HUD pass): the fade step `CODE_81D3F4`, then, with a non-zero
// level and line pointer, either the text roll (line $F071: on into
// `CODE_81EED0` with A = $F071, DP $7A = $F071) or the measure
// `CODE_81D39B` and the draw `CODE_81D3B7` of the line at y $C8 (DP $4E).
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D373  20 F4 D3     JSR $D3F4
//   $81:D376  AF B7 36 7F  LDA $7F:36B7
//   $81:D37A  F0 1E        BEQ $D39A
//   $81:D37C  AF B5 36 7F  LDA $7F:36B5
//   $81:D380  F0 18        BEQ $D39A
//   $81:D382  85 7A        STA $7A
//   $81:D384  C9 71 F0     CMP #$F071
//   $81:D387  D0 03        BNE $D38C
//   $81:D389  4C D0 EE     JMP $EED0
//   $81:D38C  20 9B D3     JSR $D39B
//   $81:D38F  A9 C8 00     LDA #$00C8
//   $81:D392  85 4E        STA $4E
//   $81:D394  A0 00 00     LDY #$0000
//   $81:D397  20 B7 D3     JSR $D3B7
//   $81:D39A  6B           RTL
#include "recomp_labels.h"
#include "sequencer_formats.h"
#include "wram/credits.h"

namespace CODE_81D373_ns {

KIT_EFFECT_BODY(update) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_81D3F4);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLevel)));
    if (!cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLine)));
    }
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}) + 1);
        KIT_RTL(kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp(cpu, 0x7A), cpu->a);
    kit_cmp16(cpu, sequencer_formats::kCreditsRollText);
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_81EED0, kf_.entry_addr); // the closing text roll
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}) + 1);
    KIT_EFFECT_JSR(lbl::CODE_81D39B);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA0, 0x20}));
    kit_lda16(cpu, 0x00C8);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);
    kit_ldy16(cpu, 0x0000);
    KIT_EFFECT_JSR(lbl::CODE_81D3B7);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81D373_ns

int CODE_81D373_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D373_M0X0", 0x81D373, CODE_81D373_ns::update); }
