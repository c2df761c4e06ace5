// Script stepper (X = the slot, Y = the next entry, DB = $81): reads the
// word before the entry, so that its high byte is the entry's first byte. A
// command byte (bit 7) goes to the dispatcher `CODE_81D941`. A frame entry
// adds its duration x 256 to the timer: when the timer is then zero or
// above the frame is shown ($0D11 = its frame word, the script pointer =
// the next entry) and the step ends in the per-frame call `CODE_81D931`;
// otherwise the entry is skipped (nothing written) and the next one read.
// Each skip is a pass at the label's address, so a frame abort ends a
// script that never shows a frame.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths. The bytes from $81:D911 to $81:D922, where a long
// call's routine returns (the pushed $81:D910 is the last byte of the
// skip's branch), are cartridge code this routine never runs: a gap.
//
// precision: effect
//
//   $81:D8F9  88           DEY
//   $81:D8FA  B9 00 00     LDA $0000,Y
//   $81:D8FD  30 42        BMI $D941
//   $81:D8FF  29 00 FF     AND #$FF00
//   $81:D902  18           CLC
//   $81:D903  7D 05 11     ADC $1105,X
//   $81:D906  9D 05 11     STA $1105,X
//   $81:D909  10 18        BPL $D923
//   $81:D90B  C8           INY
//   $81:D90C  C8           INY
//   $81:D90D  C8           INY
//   $81:D90E  C8           INY
//   $81:D90F  80 E8        BRA $D8F9
//
//   $81:D923  C8           INY
//   $81:D924  C8           INY
//   $81:D925  B9 00 00     LDA $0000,Y
//   $81:D928  9D 11 0D     STA $0D11,X
//   $81:D92B  C8           INY
//   $81:D92C  C8           INY
//   $81:D92D  98           TYA
//   $81:D92E  9D 6D 11     STA $116D,X
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

namespace CODE_81D8F9_ns {

KIT_EFFECT_BODY(step) {
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
        kit_dey16(cpu);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
        if (cpu->flag_n) {
            kit_extra_cycle(cpu, kf_.entry_addr);
            KIT_JMP(lbl::CODE_81D941, kf_.entry_addr);
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
        kit_and16(cpu, 0xFF00);
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimTimer)));
        kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);
        if (!cpu->flag_n) break;
        // Skipped: the entry's time is carried into the next one.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}) + 1);
        for (int i = 0; i < 4; ++i) kit_iny16(cpu);
    }
    // Shown.
    kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x9D, 0xC8, 0xC8, 0x98, 0x9D}));
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteFrame), cpu->a);
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_tya16(cpu);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);
    KIT_JMP(lbl::CODE_81D931, kf_.entry_addr);
}

} // namespace CODE_81D8F9_ns

int CODE_81D8F9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D8F9_M0X0", 0x81D8F9, CODE_81D8F9_ns::step); }
