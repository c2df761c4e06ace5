// Save-slot menu frame routine, run by every NMI while the menu is up: S
// reset to $02FE; OAM address 0; the base palette, the selected entry's
// highlight, the erase-mode palette with its blink; the selected entry's
// rows redrawn on request; scroll registers and brightness; FrameCounter
// counted ($FFFF becomes $0080); the pads read; the idle timer; the music
// test (Select with bit 3 of ButtonCodeFlags: the song started, the next one
// chosen, the screen loop restarted through CODE_80C1C9); three button
// sequences that set bits of ButtonCodeFlags. Then the cursor (Up, Down,
// Left), the idle time-out and the choices (entry 3 switches erase mode, a
// save slot is erased in erase mode, else the fade-out starts), one fade
// step, and the frame's end: the wait for the next NMI, or once a fade-out
// has ended one of four exits (CODE_80C9B4 after the time-out, the page
// at $80:FC2B built in place for entry 4, CODE_80E1F8 in the menu's second
// form, else the slot loaded for CODE_80E1F8 or CODE_80DF7E when its record
// fails the check).
//
// Mend: the erase routine CODE_B89651 is called only with MenuCursor 0-2.
// With erase mode on and the cursor on entry 4 the game would erase records
// that the record table's following bytes name, wherever they point; here
// the call is skipped and the rest happens as in the game (erase mode
// cleared, redraw requested).
//
// Kept by hand: the erase mend skips a call the console's bytes make; a
// mend at the call's site could say it, but the listing of the routine's
// steps is not written yet, so the body stays. It yields only at its
// entry and at its wait (KIT_WAI, resume $80:FBBD), holds the yield barrier
// while it runs and calls by the kit's rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80F894_ns {

constexpr uint16_t kMenuCursor = 0x0581;
constexpr uint8_t kEraseMode = 0x6C, kRedrawRequest = 0x6E, kSongNumber = 0x7A;
constexpr uint16_t kIdleTimer = 0x056D;
constexpr uint16_t kButtonCodeFlags = 0x056B;
constexpr uint16_t kEventFlags = 0x057D;
constexpr uint16_t kPadNew = 0x0504;        // pad 1's new presses
constexpr uint16_t kSaveSignatureIndex = 0x0567;
constexpr uint16_t kBrightness = 0x051A;    // InidispShadow and BrightnessFadeControl
constexpr uint16_t kIdleLimit = 0x04B0;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, kit_abs(cpu, a), v); }
uint16_t rd_dp(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void wr_dp(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }

// A, X, Y for a call: loaded as LDA, LDX, LDY would.
void regs(RecompCpu* cpu, uint16_t a, uint16_t x, uint16_t y) {
    kit_ldx16(cpu, x);
    kit_ldy16(cpu, y);
    kit_lda16(cpu, a);
}

// With 8-bit A: TIMEUP read, OAMADDH = $80, MEMSEL = $01; back to 16 bits.
void timeup_and_fast_rom(RecompCpu* cpu) {
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));
    kit_wr8(cpu, kit_abs(cpu, 0x2103), 0x80);
    kit_wr8(cpu, kit_abs(cpu, 0x420D), 0x01);
    kit_lda8(cpu, 0x01);
    kit_rep(cpu, 0x20);
}

struct Sequence {
    uint16_t bit;
    uint8_t progress; // DP word
    uint16_t table;   // bank $80, through DB
    uint16_t length;  // bytes
    uint16_t erase_mode;
};
constexpr Sequence kSequences[] = {
    {0x0004, 0x74, 0xF888, 12, 0x0000},
    {0x0008, 0x72, 0xF878, 16, 0x0000},
    {0x0001, 0x70, 0xF85E, 16, 0x0001},
};

KIT_EFFECT_BODY(frame) {
    const uint32_t e = kf_.entry_addr;
    // Stack reset, OAM address, base palette.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0xA9, 0xA2, 0xA0, 0x22}));
    kit_ldx16(cpu, 0x02FE);
    kit_txs(cpu);
    wr(cpu, 0x2102, 0);
    regs(cpu, 0xD5C3, 0x0014, 0x0030);
    KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);

    // The selected entry's highlight.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0, 0x0A, 0x0A, 0x0A, 0x0A, 0x69, 0xA8, 0xA9, 0xA2, 0x22}));
    {
        const uint16_t n = rd(cpu, kMenuCursor);
        if (n < 3)
            regs(cpu, 0xD643, 0x0004, static_cast<uint16_t>(0x0030 + 16 * n));
        else
            regs(cpu, 0xD663, 0x0002, static_cast<uint16_t>(0x0060 + 8 * (n - 3)));
    }
    KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);

    // The erase mode's palette and its blink on bit 2 of the counter.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    if (rd_dp(cpu, kEraseMode) != 0) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
        regs(cpu, 0xD603, 0x0004, 0x0070);
        KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
        if ((rd_dp(cpu, wram::FrameCounter) & 0x0004) == 0) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
            regs(cpu, 0xD673, 0x0002, 0x0060);
            KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);
        }
    }

    // The selected entry's rows redrawn on request: 320 bytes from $F1:C3C7 + 320n.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    if (rd_dp(cpu, kRedrawRequest) != 0) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x0A, 0x0A, 0x6D, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A,
                                                  0x85, 0x18, 0x69, 0x8D, 0xA5, 0x0A, 0x18, 0x69, 0x8D, 0xA9,
                                                  0x8D, 0xA9, 0x8D, 0xE2}) +
                               kit_cycles(kW8, kW8, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}));
        wr_dp(cpu, kRedrawRequest, 0);
        const uint16_t n = rd(cpu, kMenuCursor);
        const uint16_t rows = static_cast<uint16_t>(((n * 4) + n) * 32);
        wr_dp(cpu, 0x4C, rows);
        wr(cpu, 0x2116, static_cast<uint16_t>(0x74E0 + rows));
        wr(cpu, 0x4302, static_cast<uint16_t>(0xC3C7 + 2 * rows));
        wr(cpu, 0x4305, 0x0140);
        wr(cpu, 0x4300, 0x1801);
        kit_sep(cpu, 0x30);
        kit_wr8(cpu, kit_abs(cpu, 0x4304), 0xF1);
        kit_wr8(cpu, kit_abs(cpu, 0x420B), 0x01);
        kit_lda8(cpu, 0x01);
        kit_rep(cpu, 0x30);
    }

    // Scroll registers and brightness.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xE2}) +
                           kit_cycles(kW8, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xAD, 0x8D, 0xC2}));
    wr(cpu, 0x2111, 0);
    wr(cpu, 0x2111, 0);
    wr(cpu, 0x210F, 0);
    wr(cpu, 0x210F, 0);
    kit_sep(cpu, 0x20);
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0xFF);
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, kBrightness)));
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);
    kit_rep(cpu, 0x20);

    // The frame counter, never back to 0; the pads.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xE6, 0xD0, 0xA9, 0x85, 0x20}));
    {
        uint16_t fc = static_cast<uint16_t>(rd_dp(cpu, wram::FrameCounter) + 1);
        if (fc == 0) fc = 0x0080;
        wr_dp(cpu, wram::FrameCounter, fc);
    }
    KIT_EFFECT_JSR(lbl::CODE_80C157);

    // Idle timer, music test and button sequences, none in the menu's second form.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0, 0xEE, 0xAD, 0xC9, 0xB0, 0xAD, 0xF0, 0x9C}));
    if ((rd(cpu, kEventFlags) & 0x0020) == 0) {
        const uint16_t t = static_cast<uint16_t>(rd(cpu, kIdleTimer) + 1);
        wr(cpu, kIdleTimer, t);
        if (t < kIdleLimit && rd(cpu, kPadNew) != 0) wr(cpu, kIdleTimer, 0);

        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0, 0xAD, 0x29, 0xF0}));
        if ((rd(cpu, kButtonCodeFlags) & 0x0008) && (rd(cpu, kPadNew) & 0x2000)) {
            KIT_EFFECT_JSR(lbl::CODE_80C955);
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x22}));
            kit_lda16(cpu, rd_dp(cpu, kSongNumber));
            KIT_EFFECT_JSL(lbl::CODE_B99049);
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0xC9, 0xD0, 0xA9, 0x85, 0xE2}) +
                                   kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) +
                                   kit_cycles(kW16, kW16, {0x20}));
            uint16_t song = static_cast<uint16_t>(rd_dp(cpu, kSongNumber) + 1);
            if (song == 0x001B) song = 0;
            wr_dp(cpu, kSongNumber, song);
            timeup_and_fast_rom(cpu);
            KIT_EFFECT_JSR(lbl::CODE_80CC94);
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
            kit_lda16(cpu, 0xF894);
            KIT_JMP(lbl::CODE_80C1C9, e);
        }

        for (const Sequence& s : kSequences) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0, 0xAD, 0xF0, 0xA6, 0xBD, 0x2D, 0xD0}));
            if ((rd(cpu, kButtonCodeFlags) & s.bit) || rd(cpu, kPadNew) == 0) continue;
            const uint16_t i = rd_dp(cpu, s.progress);
            if ((rd(cpu, static_cast<uint16_t>(s.table + i)) & rd(cpu, kPadNew)) == 0) {
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x2D, 0xF0}));
                wr_dp(cpu, s.progress, 0);
                if ((rd(cpu, s.table) & rd(cpu, kPadNew)) == 0) continue;
            }
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0x1A, 0x85, 0xC9, 0xD0}));
            const uint16_t next = static_cast<uint16_t>(rd_dp(cpu, s.progress) + 2);
            wr_dp(cpu, s.progress, next);
            if (next != s.length) continue;
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x09, 0x8D, 0xA9, 0x22}));
            wr_dp(cpu, s.progress, 0);
            wr(cpu, kButtonCodeFlags, static_cast<uint16_t>(rd(cpu, kButtonCodeFlags) | s.bit));
            kit_lda16(cpu, 0x000A);
            KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x22}));
            kit_lda16(cpu, 0x000B);
            KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt2_Far);
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x85}));
            wr_dp(cpu, kEraseMode, s.erase_mode);
        }
    }

    // $80:FAB3: the controlling pad's presses dropped in the screen's first frames.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xB0, 0x9C}));
    if (rd_dp(cpu, wram::FrameCounter) < 0x0040) wr(cpu, wram::ControllingPadNew, 0);

    // Up and Down, only at full brightness and not in the second form.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0, 0xAD, 0xC9, 0xD0}));
    if ((rd(cpu, kEventFlags) & 0x0020) == 0 && rd(cpu, kBrightness) == 0x000F) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
        if (rd(cpu, wram::ControllingPadNew) & 0x0800) {
            uint16_t c = rd(cpu, kMenuCursor);
            do {
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xCE, 0x10, 0x9C, 0xAD, 0xC9, 0xF0}));
                c = static_cast<uint16_t>(c - 1);
                if (c & 0x8000) c = 0;
                wr(cpu, kMenuCursor, c);
            } while (c == 3);
        }
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0, 0xAD, 0xC9, 0xB0}));
        if ((rd(cpu, kPadNew) & 0x0400) && rd(cpu, kMenuCursor) < 3)
            wr(cpu, kMenuCursor, static_cast<uint16_t>(rd(cpu, kMenuCursor) + 1));
    }

    // $80:FAFB: Left from entry 4 to entry 3, in every frame.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0, 0xAD, 0xC9, 0xD0}));
    if ((rd(cpu, wram::ControllingPadNew) & 0x0200) && rd(cpu, kMenuCursor) == 4) wr(cpu, kMenuCursor, 3);

    // $80:FB0E: time-out and choice, only at full brightness.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    if (rd(cpu, kBrightness) == 0x000F) {
        bool fade_out = false;
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0, 0xAD, 0xC9, 0xF0}));
        if ((rd(cpu, kButtonCodeFlags) & 0x0008) == 0 && rd(cpu, kIdleTimer) == kIdleLimit) {
            fade_out = true;
        } else if (rd(cpu, wram::ControllingPadNew) & 0xB0C0) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xD0}));
            const uint16_t c = rd(cpu, kMenuCursor);
            if ((c & 0x0007) == 3) {
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85}));
                wr_dp(cpu, kEraseMode, static_cast<uint16_t>(rd_dp(cpu, kEraseMode) ^ 0x0001));
            } else if (rd_dp(cpu, kEraseMode) == 0) {
                fade_out = true;
            } else {
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x22}));
                wr_dp(cpu, kEraseMode, 0);
                kit_lda16(cpu, c);
                if (c < 3) KIT_EFFECT_JSL(lbl::CODE_B89651); // the mend: only the three save slots
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xE6}));
                wr_dp(cpu, kRedrawRequest, static_cast<uint16_t>(rd_dp(cpu, kRedrawRequest) + 1));
            }
        }
        if (fade_out) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
            wr(cpu, 0x051B, 0x0082);
        }
    }

    // $80:FB59: one fade step; the frame ends at the wait unless a fade-out has ended.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80AF77);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xF0, 0xCB}));
    if (rd(cpu, kBrightness) != 0) KIT_WAI(0x80FBBD);

    // Exits, the first that applies.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x90}));
    if (rd(cpu, kIdleTimer) >= kIdleLimit) {
        KIT_EFFECT_JSR(lbl::CODE_80C955);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x22}));
        kit_lda16(cpu, 0x0009);
        KIT_EFFECT_JSL(lbl::CODE_B99036);
        KIT_JMP(lbl::CODE_80C9B4, e);
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    if (rd(cpu, kMenuCursor) == 4) {
        KIT_EFFECT_JSR(lbl::CODE_80C955);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0, 0xA9, 0x8D, 0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
        if (rd(cpu, kSaveSignatureIndex) == 4) wr(cpu, kSaveSignatureIndex, 1);
        wr(cpu, 0x2116, 0x4000);
        regs(cpu, 0x0480, 0x00E8, 0x1000);
        KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x20}));
        kit_lda16(cpu, 0x7400);
        KIT_EFFECT_JSR(lbl::CODE_80C1E4);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
        wr(cpu, 0x2116, 0x7460);
        regs(cpu, 0x0000, 0x00E8, 0x0480);
        KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
        regs(cpu, 0xD643, 0x0004, 0x0020);
        KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) +
                               kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) +
                               kit_cycles(kW16, kW16, {0x20}));
        wr(cpu, kBrightness, 0x0200);
        timeup_and_fast_rom(cpu);
        KIT_EFFECT_JSR(lbl::CODE_80CC94);
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
        wr_dp(cpu, wram::FrameCounter, 0);
        kit_lda16(cpu, 0xFC2B);
        KIT_JMP(lbl::CODE_80C1C9, e);
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    if (rd(cpu, kEventFlags) & 0x0020) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0x4C}));
        kit_lda16(cpu, 0x0020);
        kit_trb16(cpu, kit_abs(cpu, kEventFlags));
        KIT_JMP(lbl::CODE_80E1F8, e);
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, rd(cpu, kMenuCursor));
    KIT_EFFECT_JSL(lbl::CODE_B8946F);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) KIT_JMP(lbl::CODE_80DF7E, e);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xE2}) +
                           kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) +
                           kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_sep(cpu, 0x20);
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);
    kit_wr8(cpu, kit_abs(cpu, 0x4200), 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x2100), 0x8F);
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);
    kit_lda8(cpu, 0x8F);
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, rd(cpu, kMenuCursor));
    KIT_EFFECT_JSL(lbl::CODE_B894B5);
    KIT_JMP(lbl::CODE_80E1F8, e);
}

} // namespace CODE_80F894_ns

int CODE_80F894_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80F894_M0X0", 0x80F894, CODE_80F894_ns::frame); }
