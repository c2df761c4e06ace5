// Sweep rules of bank $BB: the hitbox entries and the overlap searches. The
// walks step their cursor ($88) down by 2 to slot 2 and test the slot arrays
// at it: a cursor or hero slot that is odd or beyond the slots walks through
// the bus (the I/O area among it, where the two runs' open bus differs) and
// never meets its end, so the fixers keep them as the game has them.
#include "sweep.h"

namespace routine_sweep {
namespace {

// A main slot in CurrentSpriteSlot (X of the box body).
void current_slot(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(0x82, static_cast<uint16_t>(2 * (1 + t.rng_() % 25)));
    e.d = 0; // the sprite code runs with D = 0
}

// The active hero selector 0-2 (slot 2 or 4).
void active_hero(RoutineSweep& t, Entry& e) {
    current_slot(t, e);
    t.fix_wram_word(0x056F, static_cast<uint16_t>(t.rng_() % 3));
}

// A walk's cursor: the slot after the first one to test (4 to $1E, even).
void cursor(RoutineSweep& t, Entry& e) {
    current_slot(t, e);
    t.fix_wram_word(0x88, static_cast<uint16_t>(2 * (2 + t.rng_() % 14)));
}

const char kBoxWhy[] = "a main slot in CurrentSpriteSlot; runs on into the box body, which returns by RTL";
const char kHeroWhy[] = "the active hero selector 0-2, so the walk starts at a hero's slot";
const char kSearchWhy[] = "runs on into the walk, which returns by RTL; a main slot in CurrentSpriteSlot";
const char kWalkWhy[] = "the walk's cursor an even slot offset 4-$1E, as the searches set it";

const RuleFile kRules{
    {.label = "CODE_BBA4C8", .why = kBoxWhy, .jsl = true, .fix = current_slot},
    {.label = "Sprite_ComputeHitbox", .why = kBoxWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA574", .why = kHeroWhy, .fix = active_hero},
    {.label = "CODE_BBA64A", .why = kHeroWhy, .fix = active_hero},
    {.label = "CODE_BBA58D", .why = kSearchWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA663", .why = kSearchWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA594", .why = kWalkWhy, .fix = cursor},
    {.label = "CODE_BBA66A", .why = kWalkWhy, .fix = cursor},
};

} // namespace
} // namespace routine_sweep
