// Presence check of the two pads after a joypad read: a pad whose held word
// has a signature bit (0-2) set has its port read sixteen times and its held
// and new words cleared; otherwise one port read, and its words are cleared
// unless bit 0 of that read is 1. Pad 1 (JOYSER0, $0500/$0504) first, then
// pad 2 (JOYSER1, $0502/$0506). Described by its effect: it yields only at
// its entry.
#include "recomp_labels.h"
#include "wram_names.h"

namespace {

void check_pad(RecompCpu* cpu, const KitFrame& kf_, uint16_t held, uint16_t fresh, uint16_t port) {
    // LDA held; AND #$0007; BEQ
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, held)));
    kit_and16(cpu, 0x0007);
    if (!cpu->flag_z) {
        // Not a standard pad: SEP #$20; LDY #$0010; sixteen LDA port, DEY, BNE; REP #$20; BRA.
        kit_charge(cpu, kf_.entry_addr,
                   kit_cycles(kW8, kW16, {0xE2, 0xA0}) + 16 * kit_cycles(kW8, kW16, {0xAD, 0x88, 0xD0}) + 15 +
                       kit_cycles(kW16, kW16, {0xC2, 0x80}));
        kit_sep(cpu, 0x20);
        kit_ldy16(cpu, 0x0010);
        do {
            kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, port)));
            kit_dey16(cpu);
        } while (!cpu->flag_z);
        kit_rep(cpu, 0x20);
    } else {
        // SEP #$20; LDA port; REP #$20; AND #$0001; BNE keep.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xAD}) + kit_cycles(kW16, kW16, {0xC2, 0x29, 0xD0}));
        kit_sep(cpu, 0x20);
        kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, port)));
        kit_rep(cpu, 0x20);
        kit_and16(cpu, 0x0001);
        if (!cpu->flag_z) return; // the pad answered
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, held), 0);
    kit_wr16(cpu, kit_abs(cpu, fresh), 0);
}

KIT_EFFECT_BODY(presence_check) {
    check_pad(cpu, kf_, wram::JoypadState, wram::JoypadState + 4, 0x4016);
    check_pad(cpu, kf_, wram::JoypadState + 2, wram::JoypadState + 6, 0x4017);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr);
}

} // namespace

int CODE_80C0F8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C0F8_M0X0", 0x80C0F8, presence_check); }
