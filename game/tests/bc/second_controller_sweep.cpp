// Sweep rules of bank $BC: the second controller's tools (the sprite pick,
// the song and sound-effect selection) and the hitbox corner overlay.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The picked slot as the game leaves it: an even offset 0-$32. From any
// other start the console's walk never comes back to it (the translation
// bounds it, the interpreter that resumes a yield does not).
void picked_slot(RoutineSweep& t, Entry&) {
    t.fix_wram_word(0x1E45, static_cast<uint16_t>(2 * (t.rng_() % 26)));
}

const RuleFile kRules{
    {.label = "CODE_BCAC92",
     .why = "the picked slot an even offset 0-$32, as the pick walks leave it (from another start the console's walk never ends)",
     .fix = picked_slot},
    {.label = "CODE_BCADBF",
     .why = "the picked slot an even offset 0-$32, as the pick walks leave it (from another start the console's walk never ends)",
     .fix = picked_slot},
    {.label = "CODE_BCADDB",
     .why = "the picked slot an even offset 0-$32, as the pick walks leave it (from another start the console's walk never ends)",
     .fix = picked_slot},
    {.label = "CODE_BCAD53",
     .why = "the song upload CODE_B99036 waits on the sound CPU: stubbed (RTL)",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B99036, StubReturn::kRtl); }},
    {.label = "CODE_BCAD76",
     .why = "the sound-effect request Sound_QueueSFX_Far waits on the sound CPU: stubbed (RTL)",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl); }},
    {.label = "CODE_BCB76F",
     .why = "X a direct-page offset of a position pair (0-$FE); seeded X reads the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { e.x = static_cast<uint16_t>(2 * (t.rng_() % 128)); }},
};

} // namespace
} // namespace routine_sweep
