// Sweep rules of bank $80: the level-start hero set-up's small choices (the
// mount hand-over, the heroes' display priority), as CODE_8084BC calls them.
#include "sweep_fixers.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The mount hand-over: D = 0 and DB = $80 as the level start runs; LevelFlags
// seeded (bit 6 either way); CarriedMountType ($055D) by the seed's index one
// in two none (0), else a mount type 9-12 carried over from the last area.
void mount_hand_over(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x055D, t.seed_index % 2 ? static_cast<uint16_t>(9 + t.rng_() % 4) : 0);
}

// The display priority: D = 0 as the level start runs; SpawnedSpriteSlot the
// hero slot just initialised (2 or 4); SceneMode by the seed's index one in
// three each 12, 7 or another of the game's modes.
void hero_priority(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(wram::SpawnedSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
    static constexpr uint16_t kOtherModes[12] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13};
    const int kind = t.seed_index % 3;
    t.fix_wram_word(wram::SceneMode, kind == 0 ? 12 : kind == 1 ? 7 : kOtherModes[t.rng_() % 12]);
}

const RuleFile kRules{
    {.label = "CODE_80838C",
     .why = "as the hero set-up calls it at level start: D = 0, DB = $80; CarriedMountType none or a mount type "
            "9-12 by the seed's index, LevelFlags seeded",
     .fix = mount_hand_over},
    {.label = "CODE_808503",
     .why = "as the hero set-up calls it: D = 0, SpawnedSpriteSlot a hero's slot (2 or 4); SceneMode 12, 7 or "
            "another mode by the seed's index",
     .fix = hero_priority},
};

} // namespace
} // namespace routine_sweep
