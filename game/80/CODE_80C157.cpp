// Joypad read of the stand-alone screens: waits for the automatic joypad read
// to finish, stores held and newly pressed buttons of both pads in
// JoypadState, runs the presence check and copies the controlling pad's words
// (chosen by PlayerModeFlag, ActivePlayer and ActiveHeroSelector) to
// $050E/$0510. Returns A = the controlling pad's new word, X = its byte
// offset. Under the scheduler it yields at its own entry, so the interpreter
// runs it from the cartridge. Described by its effect: it yields only at its
// entry.
#include "recomp_labels.h"
#include "wram_names.h"

namespace {

KIT_EFFECT_BODY(screen_joypad_read) {
    if (lle_active()) {
        recomp_stack_pop();
        return lle_yield(cpu, kf_.entry_addr);
    }
    // SEP #$20; LDA #$01; BIT $4212 / BNE while the automatic read runs.
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xA9}));
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x01);
    for (;;) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0x2C, 0xD0}));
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

} // namespace

int CODE_80C157_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C157_M0X0", 0x80C157, screen_joypad_read); }
