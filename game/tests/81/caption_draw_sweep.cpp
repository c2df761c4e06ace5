// Sweep rules of bank $81: the caption draw and the text roll, which stop at
// the end of the OAM buffer where the console's code writes on (their mends,
// on both sides). The fixers give them text of a few cells at $81:FB00 (the
// lines are cartridge data) and a write pointer on the entry grid, in one
// state of two near the end (within 8 entries for a caption, 3 for the
// roll, whose text may sit low), so that the text is often cut.
#include "sweep.h"

namespace routine_sweep {
namespace {

void caption_line(RoutineSweep& t, Entry& e) {
    const unsigned cells = 1 + t.rng_() % 8;
    for (unsigned i = 0; i + 1 < cells; ++i)
        t.fix_rom_byte(0x81FB00 + i, (t.rng_() & 3) == 0 ? 0x20 : static_cast<uint8_t>(0x21 + t.rng_() % 0x5E));
    t.fix_rom_byte(0x81FB00 + cells - 1, static_cast<uint8_t>(0x80 | (0x21 + t.rng_() % 0x5E)));
    t.fix_wram_word(0x7A, 0xFB00);
    // One state of two near the end: the entries that do not fit are dropped.
    const uint16_t slot = static_cast<uint16_t>(t.rng_() % 2 ? t.rng_() % 121 : 128 - t.rng_() % 8);
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * slot));
    e.y = 0;
    e.d = 0;
    e.db = 0x81;
}

// ---- the text roll -----------------------------------------------------------
// One to three lines of 1-8 cells at $81:FB00, a blank line ($00) after a
// line now and then, and the end ($00 $00); TextRollEnd is the end's second
// byte, where a drop of the last line leaves TextRollLine.
void text_roll(RoutineSweep& t, Entry& e) {
    uint32_t at = 0x81FB00;
    const unsigned lines = 1 + t.rng_() % 3;
    for (unsigned l = 0; l < lines; ++l) {
        const unsigned cells = 1 + t.rng_() % 8;
        for (unsigned i = 0; i + 1 < cells; ++i)
            t.fix_rom_byte(at++, (t.rng_() & 3) == 0 ? 0x20 : static_cast<uint8_t>(0x21 + t.rng_() % 0x5E));
        t.fix_rom_byte(at++, static_cast<uint8_t>(0x80 | (0x21 + t.rng_() % 0x5E)));
        if (l + 1 < lines && t.rng_() % 3 == 0) t.fix_rom_byte(at++, 0x00);
    }
    t.fix_rom_byte(at++, 0x00);
    t.fix_rom_byte(at, 0x00);
    t.fix_wram_word(0x7F376B, 0xFB00);                           // TextRollLine
    t.fix_wram_word(0x7F376F, static_cast<uint16_t>(at));        // TextRollEnd
    t.fix_wram_word(0x7F376D, static_cast<uint16_t>(t.rng_()));  // TextRollPosition
    const uint16_t slot = static_cast<uint16_t>(t.rng_() % 2 ? t.rng_() % 121 : 128 - t.rng_() % 3);
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * slot));
    e.d = 0;
}
// ---- end of the text roll ----------------------------------------------------

const RuleFile kRules{
    {.label = "CODE_81D39B",
     .why = "the caption measure searches the line at DP $7A for its end byte: a line of 1-8 cells at $81:FB00 (the "
            "lines are cartridge data; a seeded pointer may meet no end byte), D = 0, DB = $81",
     .fix = caption_line},
    {.label = "CODE_81D3B7",
     .why = "a line of 1-8 cells at $81:FB00 (the lines are cartridge data) and OamWritePointer on the entry grid "
            "from $0200 to $0400 (the mend drops what does not fit), D = 0, DB = $81",
     .fix = caption_line},
    {.label = "CODE_81EED0",
     .why = "one to three lines of 1-8 cells at $81:FB00 (the lines are cartridge data) with TextRollEnd at their "
            "end, OamWritePointer on the entry grid from $0200 to $0400 (the mends drop what does not fit), D = 0",
     .fix = text_roll},
};

} // namespace
} // namespace routine_sweep
