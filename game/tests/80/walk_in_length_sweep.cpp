// Sweep rules of bank $80: the walk-in's length, which the walk-in entry
// (CODE_80881E) asks for by scene mode and entrance.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The level start's scene and entrance as the walk-in entry reaches the
// length (D = 0): one seed in four each scene mode 0, 4 and 8, the fourth
// another of the game's modes; the entrance one of those the length tells
// apart in its scene ($16, $6C, $0C, $17 in scene 0, $33 in the others)
// one seed in two, else another of 0-229.
void walk_in_length(RoutineSweep& t, Entry& e) {
    e.d = 0;
    static constexpr uint16_t kOtherModes[11] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13};
    static constexpr uint16_t kModes[3] = {0, 4, 8};
    const unsigned pick = static_cast<unsigned>(t.rng_() % 4);
    const uint16_t mode = pick < 3 ? kModes[pick] : kOtherModes[t.rng_() % 11];
    t.fix_wram_word(wram::SceneMode, mode);
    static constexpr uint16_t kSceneZero[4] = {0x16, 0x6C, 0x0C, 0x17};
    uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230);
    if (t.rng_() & 1) entrance = mode == 0 ? kSceneZero[t.rng_() % 4] : 0x33;
    t.fix_wram_word(wram::EntranceNumber, entrance);
}

const RuleFile kRules{
    {.label = "CODE_808894",
     .why = "as the walk-in entry asks for it: D = 0; scene mode 0, 4 or 8 one seed in four each, else another of "
            "the game's modes; the entrance one the length tells apart in that scene one seed in two, else "
            "another of 0-229",
     .fix = walk_in_length},
};

} // namespace
} // namespace routine_sweep
