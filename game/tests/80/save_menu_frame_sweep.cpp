// Sweep rules of bank $80: the save-slot menu's frame routine.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A pad word as the joypad read leaves it: no new press (one frame in
// four), one button, or a seeded set of buttons.
uint16_t pad_presses(RoutineSweep& t) {
    switch (t.rng_() % 4) {
    case 0: return 0;
    case 1: return static_cast<uint16_t>(1u << (4 + t.rng_() % 12));
    default: return static_cast<uint16_t>(t.rand16() & 0xFFF0);
    }
}

// The menu's state as its set-up (CODE_80F70E) and its own earlier frames
// leave it: D = 0 and DB = $80 as the NMI enters it, binary mode; the cursor
// on one of the five entries (entry 0 one seed in three), bit 5 of
// EventFlags set or clear; the brightness word in one of the screen's
// phases (fade in $02xx, input $000F, fade out $82xx, or $0000, a fade-out
// that has ended, with the fade step a stub that leaves it); the idle timer
// below, at or past the time-out's 1200; the erase mode and the redraw
// request 0 or 1, the song 0-26, each sequence's progress an even offset
// inside its table; the new presses of pad 1 ($0504) and of the controlling
// pad ($0510) none, one button or several. The three button tables
// ($80:F85E, $80:F878, $80:F888) are cartridge data the image leaves zero:
// here each step one button, so that a sequence advances and completes.
void menu_state(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    // The phase: fade in or out (one seed in seven), input (three in seven),
    // or a fade-out that has ended (three in seven), then one of the four exits: the idle
    // time-out, entry 4, bit 5 of EventFlags, or the slot's load.
    uint16_t cursor = (t.rng_() % 3 == 0) ? 0 : static_cast<uint16_t>(t.rng_() % 5);
    uint16_t events = t.rand16();
    events = static_cast<uint16_t>((t.rng_() & 1) ? (events | 0x0020) : (events & ~0x0020));
    static constexpr uint16_t kTimers[3] = {0x04AF, 0x04B0, 0x04B1};
    const unsigned pick = static_cast<unsigned>(t.rng_() % 6);
    uint16_t timer = pick < 3 ? kTimers[pick] : static_cast<uint16_t>(t.rng_() % 0x04AF);
    uint16_t bright = 0x000F;
    switch (t.rng_() % 7) {
    case 0: bright = static_cast<uint16_t>(((t.rng_() & 1) ? 0x8200 : 0x0200) | (t.rng_() % 16)); break;
    case 1:
    case 2:
    case 3: break;
    default:
        bright = 0;
        switch (t.rng_() % 4) {
        case 0: timer = static_cast<uint16_t>(0x04B0 + t.rng_() % 16); break;
        case 1: timer = static_cast<uint16_t>(t.rng_() % 0x04B0), cursor = 4; break;
        case 2: timer = static_cast<uint16_t>(t.rng_() % 0x04B0), cursor = static_cast<uint16_t>(t.rng_() % 4),
                events |= 0x0020; break;
        default: timer = static_cast<uint16_t>(t.rng_() % 0x04B0), cursor = static_cast<uint16_t>(t.rng_() % 4),
                 events &= static_cast<uint16_t>(~0x0020); break;
        }
    }
    t.fix_wram_word(0x0581, cursor);
    t.fix_wram_word(0x057D, events);
    t.fix_wram_word(0x051A, bright);
    t.fix_wram_word(0x056D, timer);
    t.fix_wram_word(0x6C, static_cast<uint16_t>(t.rng_() & 1));
    t.fix_wram_word(0x6E, static_cast<uint16_t>(t.rng_() & 1));
    t.fix_wram_word(0x7A, (t.rng_() & 1) ? 26 : static_cast<uint16_t>(t.rng_() % 26));
    static constexpr uint16_t kSignatures[4] = {0, 2, 4, 4};
    t.fix_wram_word(0x0567, kSignatures[t.rng_() % 4]);
    switch (t.rng_() % 4) {
    case 0: t.fix_wram_word(0x28, static_cast<uint16_t>(t.rng_() % 0x40)); break;
    case 1: t.fix_wram_word(0x28, 0xFFFF); break;
    default: t.fix_wram_word(0x28, static_cast<uint16_t>(0x40 + t.rng_() % 0xFFBF)); break;
    }
    // Each table's steps one button; each progress word an even offset in
    // its table, at its last step one seed in two.
    static constexpr uint16_t kButtons[8] = {0x0800, 0x0400, 0x0200, 0x0100, 0x8000, 0x0080, 0x4000, 0x0040};
    struct Sequence {
        uint32_t table;
        uint16_t progress;
        uint32_t steps;
    };
    static constexpr Sequence kSequences[3] = {{0x80F888, 0x74, 6}, {0x80F878, 0x72, 8}, {0x80F85E, 0x70, 8}};
    uint16_t expected = 0; // the buttons the three sequences expect next
    for (const Sequence& q : kSequences) {
        uint16_t words[8] = {};
        for (uint32_t i = 0; i < q.steps; ++i) {
            words[i] = kButtons[t.rng_() % 8];
            t.fix_rom_word(q.table + 2 * i, words[i]);
        }
        const uint32_t step = (t.rng_() & 1) ? q.steps - 1 : static_cast<uint32_t>(t.rng_() % q.steps);
        t.fix_wram_word(q.progress, static_cast<uint16_t>(2 * step));
        expected = static_cast<uint16_t>(expected | words[step]);
    }
    // The new presses: pad 1 none, one button, several, or the buttons the
    // sequences expect next; the controlling pad none, one button or several.
    uint16_t pad1 = t.rng_() % 3 == 0 ? expected : pad_presses(t);
    if (t.rng_() & 1) pad1 |= 0x2000;     // Select: the music test's button
    if (t.rng_() % 3 == 0) pad1 |= 0x0400; // Down
    const uint16_t codes = t.rand16();
    t.fix_wram_word(0x056B, static_cast<uint16_t>((t.rng_() & 1) ? (codes | 0x0008) : (codes & ~0x0008)));
    t.fix_wram_word(0x0504, pad1);
    uint16_t pad = pad_presses(t);
    if (t.rng_() % 3 == 0) pad |= 0x0800; // Up
    t.fix_wram_word(0x0510, pad);
}

// The routine resets S to $02FE: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The pads, the
// fade, the palette and VRAM uploads, the songs, the sounds, the save-slot
// routines and the next screens are routines of their own: all stubbed.
void save_menu_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0300;
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C955, &lbl::CODE_80CC94,
                              &lbl::CODE_80C1E4, &lbl::CODE_80C1C9, &lbl::CODE_80C9B4, &lbl::CODE_80E1F8,
                              &lbl::CODE_80DF7E})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::Palette_DMAUploadFromBankB9, &lbl::CODE_B99049, &lbl::CODE_B99036,
                              &lbl::CODE_B89651, &lbl::CODE_B8946F, &lbl::CODE_B894B5, &lbl::Sound_QueueSFX_Far,
                              &lbl::Sound_QueueSFX_Alt2_Far, &lbl::DMA_UploadToVRAM_Far})
        t.fix_stub(*l, StubReturn::kRtl);
    menu_state(t, e);
}

const RuleFile kRules{
    {.label = "CODE_80F894",
     .why = "resets S to $02FE: the caller's frame just above it; the pads, fade, uploads, songs, sounds, "
            "save-slot routines and next screens stubbed; D = 0, DB = $80, binary mode as the NMI enters it; the "
            "menu's state as its set-up and its frames leave it: the cursor on one of the five entries, the "
            "brightness word in one of the screen's phases (fade in, input $000F, fade out, an ended fade-out "
            "$0000), the idle timer below, at or past 1200, erase mode and redraw 0 or 1, the song 0-26, the "
            "sequences' progress inside their tables (at the last step one seed in two), ButtonCodeFlags bit 3 "
            "either way, the pads' new presses none, one or several buttons, the sequences' next ones, Select, "
            "Down and Up among them often; the "
            "three button tables (cartridge data the image leaves zero) one button a step",
     .fix = save_menu_frame,
     .unreached = {{0x80FB9B, 0x80FBB9,
                    "exit 4 with a slot whose record passes the check: the record check CODE_B8946F is a stub here, "
                    "which returns the carry this path leaves (clear: the cursor below 4 after CMP #4); run for "
                    "real it finds no valid record, since the sweep leaves the battery RAM zero (the validity test "
                    "CODE_B896D6 wants both signature words non-zero) and a rule sets no battery RAM; "
                    "CODE_B8946F's own sweep and the save record loader's tests cover the check"}}},
};

} // namespace
} // namespace routine_sweep
