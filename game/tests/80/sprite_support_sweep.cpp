// Sweep rules of bank $80: a caller of the sprite support routines. Each row
// says why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_809F61",
     .why = "its call of the progress-index lookup CODE_BCBAAD (run for real) reads the table at $BC:BABA + "
            "EntranceNumber: D = 0 as the level view's set-up and column streaming (CODE_809F22, CODE_809F41, "
            "CODE_809E32) call it, and EntranceNumber one of the game's entrances 0-229, which the screen and "
            "level set-ups store before the level runs (a seeded word is no entrance: no caller runs with one); its "
            "progress index (cartridge data) 46 one seed in two",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             e.d = 0;
             const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230);
             t.fix_wram_word(wram::EntranceNumber, entrance);
             // The entrance's progress index (cartridge data the image
             // leaves zero): 46 (the two-section areas) one seed in two.
             t.fix_rom_byte(0xBCBABA + entrance,
                            t.seed_index % 2 ? 46 : static_cast<uint8_t>(t.rng_() % 46));
         }},
};

} // namespace
} // namespace routine_sweep
