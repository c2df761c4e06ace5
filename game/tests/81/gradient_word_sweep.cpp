// Sweep rules of bank $81: the gradient word of the water-line set-up's
// colour tables, chosen by scene and entrance.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// As the water-line set-up CODE_819AF2 asks for each word of set 0 (the
// level graphics set-ups call it with D = 0): X an even offset in the 2054
// bytes of the set; SceneMode 7, 2 or another of the game's modes, one seed
// in three each; the entrance one of those the choice tells apart in that
// scene ($34, $36, $3D, $37, $84, $85 in scene 2, $2C and $2B in the others)
// one seed in two, else another of 0-229.
void gradient_word(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 1027));
    static constexpr uint16_t kOtherModes[12] = {0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
    const unsigned pick = static_cast<unsigned>(t.rng_() % 3);
    const uint16_t mode = pick == 0 ? 7 : pick == 1 ? 2 : kOtherModes[t.rng_() % 12];
    t.fix_wram_word(wram::SceneMode, mode);
    static constexpr uint16_t kSceneTwo[6] = {0x34, 0x36, 0x3D, 0x37, 0x84, 0x85};
    uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230);
    if (t.rng_() & 1) entrance = mode == 2 ? kSceneTwo[t.rng_() % 6] : (t.rng_() & 1) ? 0x2C : 0x2B;
    t.fix_wram_word(wram::EntranceNumber, entrance);
}

const RuleFile kRules{
    {.label = "CODE_819B78",
     .why = "as the water-line set-up asks for each word of its colour set: D = 0, X an even offset in the set; "
            "SceneMode 7, 2 or another mode, one seed in three each; the entrance one the choice tells apart in "
            "that scene one seed in two, else another of 0-229",
     .fix = gradient_word},
};

} // namespace
} // namespace routine_sweep
