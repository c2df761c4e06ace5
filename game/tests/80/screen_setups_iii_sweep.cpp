// Sweep rules of bank $80: the centred text drawer and the picture screen that
// uses it.
#include "sweep.h"

namespace routine_sweep {
namespace {

// A text of one to three lines of 1-32 characters at $FC:1000, its $00 and a
// closing run behind it, as the screens' text lists give; X points at it.
void centred_text(RoutineSweep& t, Entry& e) {
    uint32_t at = 0xFC1000;
    int lines = 1 + static_cast<int>(t.rng_() % 3);
    for (int l = 0; l <= lines; ++l) {
        if (l == lines) t.fix_rom_byte(at++, 0x00);
        int n = 1 + static_cast<int>(t.rng_() % 32);
        for (int i = 0; i < n; ++i)
            t.fix_rom_byte(at++, static_cast<uint8_t>((0x20 + t.rng_() % 0x60) | (i == n - 1 ? 0x80 : 0)));
    }
    e.x = 0x1000;
}

// The picture screen's text lists: every directory entry names one list of
// eight texts, each one line; the song request answers as a stub.
void text_lists(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    t.fix_wram_word(0x0567, static_cast<uint16_t>(2 * (t.rng_() % 3))); // SaveSignatureIndex: 0, 2 or 4
    for (uint32_t i = 0; i < 3; ++i) t.fix_rom_word(0xFC001C + 2 * i, 0x2000);
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_word(0xFC2000 + 2 * i, static_cast<uint16_t>(0x3000 + 4 * i));
    for (uint32_t i = 0; i < 8; ++i) {
        t.fix_rom_byte(0xFC3000 + 4 * i, static_cast<uint8_t>(0xC1 + i));
        t.fix_rom_byte(0xFC3001 + 4 * i, 0x00);
        t.fix_rom_byte(0xFC3002 + 4 * i, 0xA0);
    }
}

const RuleFile kRules{
    {.label = "CODE_80E935",
     .why = "it reads a text of bank $FC up to a byte with bit 7 set, which the sweep's zero cartridge never has: "
            "X points at a text placed there, as its callers pass",
     .fix = centred_text},
    {.label = "CODE_80EFDC",
     .why = "the song request waits on the sound CPU (a stub answers), and the random text comes from lists of "
            "bank $FC, which the sweep's zero cartridge leaves without an end byte: one-line texts are placed there",
     .fix = text_lists},
};

} // namespace
} // namespace routine_sweep
