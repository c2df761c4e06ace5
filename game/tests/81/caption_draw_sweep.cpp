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
    // By the seed's index, one seed in four each: the roll's last frame (the
    // drop of the last line left TextRollLine at TextRollEnd the frame
    // before), and an odd frame with the top line's row about to pass zero
    // (TextRollPosition below $0100), where the line is dropped; else a
    // seeded position.
    const int kind = t.seed_index % 4;
    t.fix_wram_word(0x7F376B, kind == 2 ? static_cast<uint16_t>(at) : uint16_t{0xFB00}); // TextRollLine
    t.fix_wram_word(0x7F376F, static_cast<uint16_t>(at));                               // TextRollEnd
    t.fix_wram_word(0x7F376D, kind == 1 ? static_cast<uint16_t>(t.rng_() % 0x100)      // TextRollPosition
                                        : static_cast<uint16_t>(t.rng_()));
    if (kind == 1) t.fix_wram_word(0x28, static_cast<uint16_t>(t.rand16() | 1)); // FrameCounter
    const uint16_t slot = static_cast<uint16_t>(t.rng_() % 2 ? t.rng_() % 121 : 128 - t.rng_() % 3);
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * slot));
    e.d = 0;
}
// ---- end of the text roll ----------------------------------------------------

// ---- the caption's state -----------------------------------------------------
// The caption fade's level ($7F:36B7) and step ($7F:36B9) as the credits
// states leave them: the level 0-$3F (the caption's start sets $3F, the
// record's caption 0) and the step -1, 0 or +1 (CODE_81D877 and the states'
// starts store nothing else). The image's work RAM of bank $7F is zero, so
// without them the level and the step are 0.
void caption_fade(RoutineSweep& t, Entry& e) {
    static const uint16_t kSteps[3] = {0xFFFF, 0x0000, 0x0001};
    t.fix_wram_word(0x7F36B7, static_cast<uint16_t>(t.rng_() % 0x40));
    t.fix_wram_word(0x7F36B9, kSteps[t.rng_() % 3]);
    t.fix_wram_word(0x7F36BB, t.rand16());
    e.d = 0;
}

// The caption update's world: the fade state above and the caption line
// word ($7F:36B5) by the seed's index: none (0), the text roll's marker
// $F071 (CODE_81D5AD stores it with the roll's start), or a caption line
// (caption_line's text at $81:FB00), which the measure and the draw read.
void caption_update(RoutineSweep& t, Entry& e) {
    switch (t.seed_index % 3) {
    case 0: t.fix_wram_word(0x7F36B5, 0); caption_line(t, e); break;
    case 1: t.fix_wram_word(0x7F36B5, 0xF071); text_roll(t, e); e.db = 0x81; break;
    default: caption_line(t, e); t.fix_wram_word(0x7F36B5, 0xFB00); break;
    }
    caption_fade(t, e);
}

// The closing screen's roll: its state word ($7F:36B5) idle (0), the
// request 1 (CODE_B6D131 stores it) or running (2), by the seed's index; the
// roll's own state as text_roll leaves it.
void roll_service(RoutineSweep& t, Entry& e) {
    text_roll(t, e);
    t.fix_wram_word(0x7F36B5, static_cast<uint16_t>(t.seed_index % 3));
}
// ---- end of the caption's state ----------------------------------------------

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
            "end, OamWritePointer on the entry grid from $0200 to $0400 (the mends drop what does not fit), D = 0; "
            "by the seed's index the roll's last frame (TextRollLine at its end) or an odd frame whose top line "
            "is dropped (TextRollPosition below $0100)",
     .fix = text_roll},
    {.label = "CODE_81D3F4",
     .why = "the caption fade's level 0-$3F and step -1, 0 or +1, as the credits states store them (the image's "
            "work RAM of bank $7F leaves both 0), D = 0",
     .fix = caption_fade},
    {.label = "CODE_81D373",
     .why = "the caption fade's level 0-$3F and step -1, 0 or +1 as the credits states store them; the caption "
            "line word none, the text roll's marker $F071 (with the roll's text, text_roll) or a caption line at "
            "$81:FB00 of 1-8 cells (the lines are cartridge data), by the seed's index; D = 0, DB = $81",
     .jsl = true,
     .fix = caption_update},
    {.label = "CODE_81EEA1",
     .why = "the roll's state word idle, the request 1 or running, by the seed's index (the image's work RAM of "
            "bank $7F leaves it 0); the roll's text and words as for the roll's frame (text_roll)",
     .jsl = true,
     .fix = roll_service},
};

} // namespace
} // namespace routine_sweep
