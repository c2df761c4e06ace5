// Sweep rules of bank $B8: level-name sprites. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The level-name tables: text set 0, whose name pointer table at $B8:F000
// (named by the word of each SramSignatureIndex, 0, 2 or 4 as the signature
// check sets it, at $B8:A17A) names one string of 1-4 characters at $B8:F100
// for every entrance (the name number table is zero); the entrance one of
// the game's 0-229 or, one seed in three, one of those the drawer marks
// specially ($70-$73, $EA); PlayerModeFlag 0-2 (1 draws the two players'
// tallies); OamWritePointer one of the first 16 entries, so the entries land
// in the OAM shadow; D = 0 as on the map screen (the tables are read through
// dp $4C-$4E, the entries written at dp 0 + X).
void level_name_tables(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(wram::TextSetOffset, 0);
    static const uint16_t kMarked[] = {0x70, 0x71, 0x72, 0x73, 0xEA};
    t.fix_wram_word(wram::EntranceNumber,
                    t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 230) : kMarked[t.rng_() % 5]);
    t.fix_wram_word(wram::OamWritePointer, static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 16)));
    t.fix_wram_word(0x42, static_cast<uint16_t>(t.rng_() % 3)); // PlayerModeFlag
    t.fix_wram_word(0x0567, static_cast<uint16_t>(2 * (t.rng_() % 3))); // SramSignatureIndex
    for (uint32_t k = 0; k < 3; ++k) t.fix_rom_word(0xB8A17A + 2 * k, 0xF000);
    t.fix_rom_word(0xB8F000, 0xF100);
    const int n = 1 + static_cast<int>(t.rng_() % 4);
    for (int i = 0; i < n; ++i)
        t.fix_rom_byte(0xB8F100u + static_cast<uint32_t>(i), static_cast<uint8_t>((t.rand8() & 0x7F) | (i == n - 1 ? 0x80 : 0)));
    t.fix_stub(lbl::CODE_B89D41, StubReturn::kRts);
}

const RuleFile kRules{
    {.label = "CODE_B89F08",
     .why = "the level-name tables name a short string in ROM for each signature index, the text set 0, an entrance "
            "of the game's (the specially marked $70-$73 and $EA one seed in three), PlayerModeFlag 0-2, "
            "OamWritePointer inside the OAM shadow, D = 0 (seeded tables and pointers read and write anywhere)",
     .fix = level_name_tables},
};

} // namespace
} // namespace routine_sweep
