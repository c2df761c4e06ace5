// Joypad read of the stand-alone screens: waits for the automatic joypad read
// to finish, stores held and newly pressed buttons of both pads in
// JoypadState, runs the presence check and copies the controlling pad's words
// (chosen by PlayerModeFlag, ActivePlayer and ActiveHeroSelector) to
// $050E/$0510. Returns A = the controlling pad's new word, X = its byte
// offset. Under the scheduler it yields at its own entry, so the interpreter
// runs it from the cartridge. Described by its effect: it yields only at its
// entry.
//
// The bytes below are reconstructed from the routine's steps; their branch
// layout is this listing's own (the body, written by its effect, has no
// blocks to check against it).
//
// precision: effect
//
//   $80:C157  E2 20        SEP #$20
//   $80:C159  A9 01        LDA #$01
//   $80:C15B  2C 12 42     BIT $4212
//   $80:C15E  D0 FB        BNE $C15B
//   $80:C160  C2 20        REP #$20
//   $80:C162  AD 18 42     LDA $4218
//   $80:C165  4D 00 05     EOR $0500
//   $80:C168  2D 18 42     AND $4218
//   $80:C16B  8D 04 05     STA $0504
//   $80:C16E  AD 18 42     LDA $4218
//   $80:C171  8D 00 05     STA $0500
//   $80:C174  AD 1A 42     LDA $421A
//   $80:C177  4D 02 05     EOR $0502
//   $80:C17A  2D 1A 42     AND $421A
//   $80:C17D  8D 06 05     STA $0506
//   $80:C180  AD 1A 42     LDA $421A
//   $80:C183  8D 02 05     STA $0502
//   $80:C186  20 F8 C0     JSR $C0F8
//   $80:C189  A5 42        LDA $42
//   $80:C18B  C9 02 00     CMP #$0002
//   $80:C18E  D0 06        BNE $C196
//   $80:C190  A5 44        LDA $44
//   $80:C192  0A           ASL A
//   $80:C193  AA           TAX
//   $80:C194  80 11        BRA $C1A7
//   $80:C196  C9 01 00     CMP #$0001
//   $80:C199  D0 09        BNE $C1A4
//   $80:C19B  AD 6F 05     LDA $056F
//   $80:C19E  29 02 00     AND #$0002
//   $80:C1A1  AA           TAX
//   $80:C1A2  80 03        BRA $C1A7
//   $80:C1A4  A2 00 00     LDX #$0000
//   $80:C1A7  BD 00 05     LDA $0500,X
//   $80:C1AA  8D 0E 05     STA $050E
//   $80:C1AD  BD 04 05     LDA $0504,X
//   $80:C1B0  8D 10 05     STA $0510
//   $80:C1B3  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80C157_ns {

KIT_EFFECT_BODY(screen_joypad_read) {
    KIT_YIELD_AT_ENTRY_IF_SCHEDULED();
    // SEP #$20; LDA #$01; BIT $4212 / BNE while the automatic read runs.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xA9}));
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x01);
    for (;;) {
        // One pass of the wait, at the routine's address: the watchdog sees
        // it, and a frame abort ends the wait.
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0x2C, 0xD0}));
        kit_bit8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4212)));
        if (cpu->flag_z) break;
        kit_extra_cycle(cpu, kf_.entry_addr);
    }
    // REP #$20; per pad: new = (JOYn XOR held) AND JOYn; held = JOYn.
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0xC2}) + 2 * kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x2D, 0x8D, 0xAD, 0x8D}));
    kit_rep(cpu, 0x20);
    for (uint16_t pad = 0; pad < 2; ++pad) {
        const uint16_t joy = static_cast<uint16_t>(0x4218 + 2 * pad);
        const uint16_t held = static_cast<uint16_t>(wram::JoypadState + 2 * pad);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, joy)));
        kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, held)));
        kit_and16(cpu, kit_rd16(cpu, kit_abs(cpu, joy)));
        kit_wr16(cpu, kit_abs(cpu, held + 4), cpu->a);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, joy)));
        kit_wr16(cpu, kit_abs(cpu, held), cpu->a);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80C0F8);

    // The controlling pad's byte offset.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::PlayerModeFlag)));
    kit_cmp16(cpu, 0x0002);
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer)));
        kit_asl_a16(cpu);
        kit_tax16(cpu);
    } else {
        kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xC9, 0xD0}));
        kit_cmp16(cpu, 0x0001);
        if (cpu->flag_z) {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xAA, 0x80}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));
            kit_and16(cpu, 0x0002);
            kit_tax16(cpu);
        } else {
            kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xA2}));
            kit_ldx16(cpu, 0x0000);
        }
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x8D, 0xBD, 0x8D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::JoypadState)));
    kit_wr16(cpu, kit_abs(cpu, wram::ControllingPadHeld), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::JoypadState + 4)));
    kit_wr16(cpu, kit_abs(cpu, wram::ControllingPadNew), cpu->a);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C157_ns

int CODE_80C157_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80C157_M0X0", 0x80C157, CODE_80C157_ns::screen_joypad_read);
}
