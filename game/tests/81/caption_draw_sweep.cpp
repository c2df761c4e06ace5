// Sweep rules of bank $81: the caption draw, whose translation stops at the
// end of the OAM buffer where the console's code writes on. The fixer keeps
// a state where both agree: a line of a few cells at $81:FB00 (the lines are
// cartridge data) and a write pointer with room for it.
#include "sweep.h"

namespace routine_sweep {
namespace {

void caption_line(RoutineSweep& t, Entry& e) {
    const unsigned cells = 1 + t.rng_() % 8;
    for (unsigned i = 0; i + 1 < cells; ++i)
        t.fix_rom_byte(0x81FB00 + i, (t.rng_() & 3) == 0 ? 0x20 : static_cast<uint8_t>(0x21 + t.rng_() % 0x5E));
    t.fix_rom_byte(0x81FB00 + cells - 1, static_cast<uint8_t>(0x80 | (0x21 + t.rng_() % 0x5E)));
    t.fix_wram_word(0x7A, 0xFB00);
    t.fix_wram_word(0x8E, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % (128 - 8 + 1))));
    e.y = 0;
    e.d = 0;
    e.db = 0x81;
}

const RuleFile kRules{
    {.label = "CODE_81D3B7",
     .why = "a line of 1-8 cells at $81:FB00 (the lines are cartridge data) and OamWritePointer with room for it "
            "(the translation stops at a full buffer), D = 0, DB = $81",
     .fix = caption_line},
};

} // namespace
} // namespace routine_sweep
