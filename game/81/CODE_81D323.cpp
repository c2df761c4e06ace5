// Credits screen set-up, the last step of either credits screen's graphics
// set-up (service 0): uploads the caption font (96 two-bitplane glyphs
// at $E9:D6DC) to VRAM $1A00-$1FFF as four-bitplane tiles with planes 2 and 3
// zero, reserves the font's sprite VRAM blocks 13 to 15 with $FFFF, and
// switches the caption off (level, step and colour index 0). Relies on VMAIN
// = $80 and forced blank. Returns A = 0, X = $0600, Y = $FFFF, DB = $81.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D323  A9 00 1A     LDA #$1A00
//   $81:D326  8D 16 21     STA $2116
//   $81:D329  A0 60 00     LDY #$0060
//   $81:D32C  A2 00 00     LDX #$0000
//   $81:D32F  BF DC D6 E9  LDA $E9:D6DC,X
//   $81:D333  8D 18 21     STA $2118
//   $81:D336  E8           INX
//   $81:D337  E8           INX
//   $81:D338  8A           TXA
//   $81:D339  29 0F 00     AND #$000F
//   $81:D33C  D0 F1        BNE $D32F
//   $81:D33E  9C 18 21     STZ $2118
//   $81:D341  9C 18 21     STZ $2118
//   $81:D344  9C 18 21     STZ $2118
//   $81:D347  9C 18 21     STZ $2118
//   $81:D34A  9C 18 21     STZ $2118
//   $81:D34D  9C 18 21     STZ $2118
//   $81:D350  9C 18 21     STZ $2118
//   $81:D353  9C 18 21     STZ $2118
//   $81:D356  88           DEY
//   $81:D357  D0 D6        BNE $D32F
//   $81:D359  88           DEY
//   $81:D35A  8C 89 1A     STY $1A89
//   $81:D35D  8C 8B 1A     STY $1A8B
//   $81:D360  8C 8D 1A     STY $1A8D
//   $81:D363  A9 00 00     LDA #$0000
//   $81:D366  8F B7 36 7F  STA $7F:36B7
//   $81:D36A  8F B9 36 7F  STA $7F:36B9
//   $81:D36E  8F BD 36 7F  STA $7F:36BD
//   $81:D372  6B           RTL
#include "recomp_labels.h"
#include "wram/credits.h"

namespace CODE_81D323_ns {

constexpr uint32_t kFont = 0xE9D6DC;

KIT_EFFECT_BODY(set_up) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA0, 0xA2}));
    kit_lda16(cpu, 0x1A00);
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);
    kit_ldy16(cpu, 0x0060);
    kit_ldx16(cpu, 0x0000);
    do {
        // One glyph: its eight row words, then eight zero words.
        do {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0x8A, 0x29, 0xD0}) + 1);
            kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFont)));
            kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);
            kit_inx16(cpu);
            kit_inx16(cpu);
            kit_txa16(cpu);
            kit_and16(cpu, 0x000F);
        } while (!cpu->flag_z);
        kit_charge(cpu, kf_.entry_addr, 8 * kit_cycles(kW16, kW16, {0x9C}) + kit_cycles(kW16, kW16, {0x88, 0xD0}) + 1);
        for (int i = 0; i < 8; ++i) kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);
        kit_dey16(cpu);
    } while (!cpu->flag_z);
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0x88, 0x8C, 0x8C, 0x8C, 0xA9, 0x8F, 0x8F, 0x8F, 0x6B}));
    kit_dey16(cpu);
    for (uint16_t block : {0x1A89, 0x1A8B, 0x1A8D}) kit_wr16(cpu, kit_abs(cpu, block), cpu->y);
    kit_lda16(cpu, 0x0000);
    for (uint32_t w : {wram::CaptionLevel, wram::CaptionStep, wram::CaptionColourIndex})
        kit_wr16(cpu, kit_long(cpu, w), cpu->a);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81D323_ns

int CODE_81D323_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D323_M0X0", 0x81D323, CODE_81D323_ns::set_up); }
