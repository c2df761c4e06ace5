// Presence check of the two pads after a joypad read: a pad whose held word
// has a signature bit (0-2) set has its port read sixteen times and its held
// and new words cleared; otherwise one port read, and its words are cleared
// unless bit 0 of that read is 1. Pad 1 (JOYSER0, $0500/$0504) first, then
// pad 2 (JOYSER1, $0502/$0506). Described by its effect: it yields only at
// its entry.
//
// The bytes below are reconstructed from the routine's steps; their branch
// layout is this listing's own (the body, written by its effect, has no
// blocks to check against it).
//
// precision: effect
//
//   $80:C0F8  AD 00 05     LDA $0500
//   $80:C0FB  29 07 00     AND #$0007
//   $80:C0FE  F0 0F        BEQ $C10F
//   $80:C100  E2 20        SEP #$20
//   $80:C102  A0 10 00     LDY #$0010
//   $80:C105  AD 16 40     LDA $4016
//   $80:C108  88           DEY
//   $80:C109  D0 FA        BNE $C105
//   $80:C10B  C2 20        REP #$20
//   $80:C10D  80 0C        BRA $C11B
//   $80:C10F  E2 20        SEP #$20
//   $80:C111  AD 16 40     LDA $4016
//   $80:C114  C2 20        REP #$20
//   $80:C116  29 01 00     AND #$0001
//   $80:C119  D0 06        BNE $C121
//   $80:C11B  9C 00 05     STZ $0500
//   $80:C11E  9C 04 05     STZ $0504
//   $80:C121  AD 02 05     LDA $0502
//   $80:C124  29 07 00     AND #$0007
//   $80:C127  F0 0F        BEQ $C138
//   $80:C129  E2 20        SEP #$20
//   $80:C12B  A0 10 00     LDY #$0010
//   $80:C12E  AD 17 40     LDA $4017
//   $80:C131  88           DEY
//   $80:C132  D0 FA        BNE $C12E
//   $80:C134  C2 20        REP #$20
//   $80:C136  80 0C        BRA $C144
//   $80:C138  E2 20        SEP #$20
//   $80:C13A  AD 17 40     LDA $4017
//   $80:C13D  C2 20        REP #$20
//   $80:C13F  29 01 00     AND #$0001
//   $80:C142  D0 06        BNE $C14A
//   $80:C144  9C 02 05     STZ $0502
//   $80:C147  9C 06 05     STZ $0506
//   $80:C14A  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80C0F8_ns {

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

} // namespace CODE_80C0F8_ns

int CODE_80C0F8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80C0F8_M0X0", 0x80C0F8, CODE_80C0F8_ns::presence_check);
}
