// Sweep rules of bank $80: the scripted palette flash sequencer of the level
// entrances whose fade the colour-table loaders prepare.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A schedule byte as the cartridge's two schedules hold them: mostly
// unmarked, one byte in three marked.
uint8_t schedule_byte(RoutineSweep& t) { return t.rng_() % 3 == 0 ? static_cast<uint8_t>(1 + t.rng_() % 255) : 0; }

// The sequencer as the per-frame palette effect CODE_80AFCF runs on into it
// and the flash starts CODE_80AF2F and CODE_80AF53 call it: D = 0, binary
// mode; SceneMode 0 (the level's mode) three seeds in four, else another of
// the game's modes 1-13, where it does nothing; bit 2 of $1DF1 (the script)
// and of $1DF3 (the script goes on) either way; the flash fade's current
// and requested positions ($1DFF, $1DFD) 0-32 as the fade core and the
// palette flash step leave them, equal one seed in four; PlayingSongNumber
// 0, $10 (the songs the script's sounds play in) or another; and the
// cartridge's tables, which the image leaves zero: both schedules ($81:907E,
// $81:917E) a marked byte in three, the level palette ($B9:A1FC), the flash
// band data ($B9:946A) and the band restore colours ($B9:9658) seeded;
// FrameCounter in each of the fade's four working phases one seed in five.
void flash_sequencer(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    t.fix_wram_word(0x32, t.rng_() % 4 ? 0 : static_cast<uint16_t>(1 + t.rng_() % 13));
    const uint16_t flags = t.rand16();
    t.fix_wram_word(0x1DF1, static_cast<uint16_t>((t.rng_() & 1) ? (flags | 0x0004) : (flags & ~0x0004)));
    const uint16_t go_on = t.rand16();
    t.fix_wram_word(0x1DF3, static_cast<uint16_t>((t.rng_() & 1) ? (go_on | 0x0004) : (go_on & ~0x0004)));
    const uint16_t current = static_cast<uint16_t>(t.rng_() % 33);
    t.fix_wram_word(0x1DFF, current);
    t.fix_wram_word(0x1DFD, t.rng_() % 4 == 0 ? current : static_cast<uint16_t>(t.rng_() % 33));
    // The fade's eight-frame cycle: its four working phases 0-3 each one seed
    // in five, phases 4-7 the fifth.
    const unsigned phase = static_cast<unsigned>(t.rng_() % 5);
    t.fix_wram_word(0x28, static_cast<uint16_t>((t.rand16() & ~7u) | (phase < 4 ? phase : 4 + t.rng_() % 4)));
    static constexpr uint16_t kSongs[3] = {0x0000, 0x0010, 0x0005};
    t.fix_wram_word(0x0523, kSongs[t.rng_() % 3]);
    for (uint32_t i = 0; i < 0x200; ++i) t.fix_rom_byte(0x81907E + i, schedule_byte(t));
    for (uint32_t i = 0; i < 112; ++i) t.fix_rom_word(0xB9A1FC + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
    for (uint32_t i = 0; i < 321; ++i) t.fix_rom_byte(0xB9946A + i, t.rand8());
    for (uint32_t i = 0; i < 71; ++i) t.fix_rom_word(0xB99658 + 2 * i, static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

const RuleFile kRules{
    {.label = "FX_ScriptedPaletteFlashSequencer",
     .why = "as the per-frame palette effect and the flash starts run it: D = 0, binary mode; SceneMode 0 three "
            "seeds in four, else another mode; the script's bits of $1DF1 and $1DF3 either way; the flash fade's "
            "positions 0-32, equal one seed in four, FrameCounter in each working phase of the fade's cycle one "
            "seed in five; the song 0, $10 or another; the cartridge's schedules, level "
            "palette, band data and restore colours (the image leaves them zero) seeded",
     .fix = flash_sequencer},
};

} // namespace
} // namespace routine_sweep
