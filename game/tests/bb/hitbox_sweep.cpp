// Sweep rules of bank $BB: the hitbox entries and the overlap searches. The
// walks step their cursor ($88) down by 2 to slot 2 and test the slot arrays
// at it: the searches start the cursor at an even slot offset and the hero
// selector names a hero's slot, so the fixers keep them as the game has them
// (an odd cursor or one beyond the slots is no state a caller gives, and its
// walk never meets its end).
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A slot of either sprite pass in CurrentSpriteSlot (X of the box body):
// the sprite code of both type dispatches (CODE_BF808A for the main slots,
// CODE_BF8171 for the extra slots) computes its box and searches.
void current_slot(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(0x82, sweep_pass_slot(t));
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

// CODE_BBA6FE: a slot of either sprite pass in CurrentSpriteSlot whose frame word is a frame
// (a multiple of 4, $10 up, below $4000), and the hitbox table entries
// (FrameHitboxTable, $BB:8000, cartridge data the image leaves zero) at and
// below the frame's: 0-3 below it alike, the next one another. Over the zero
// table the downward walk never meets a differing entry and reads on below
// entry 0 into bank $BC's I/O area.
void shared_hitbox_run(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sweep_pass_slot(t);
    t.fix_wram_word(0x82, slot);
    e.d = 0;
    const uint16_t frame = static_cast<uint16_t>(4 * (4 + t.rng_() % 0xFF0));
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), frame);
    const uint32_t at = 0xBB8000u + frame / 2u;
    const uint16_t word = t.rand16();
    const uint32_t alike = t.rng_() % 4;
    for (uint32_t k = 0; k <= alike; ++k) t.fix_rom_word(at - 2u * k, word);
    t.fix_rom_word(at - 2u * (alike + 1), static_cast<uint16_t>(word ^ 0x8000 ^ (t.rand16() & 0x7FFF)));
}

const char kBoxWhy[] = "a slot of either sprite pass in CurrentSpriteSlot (current_slot); runs on into the box body, which returns by RTL";
const char kHeroWhy[] = "the active hero selector 0-2, so the walk starts at a hero's slot";
const char kSearchWhy[] = "runs on into the walk, which returns by RTL; a slot of either sprite pass in CurrentSpriteSlot";
const char kWalkWhy[] = "the walk's cursor an even slot offset 4-$1E, as the searches set it";

const RuleFile kRules{
    {.label = "CODE_BBA4C8", .why = kBoxWhy, .jsl = true, .fix = current_slot},
    {.label = "Sprite_ComputeHitbox", .why = kBoxWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA574", .why = kHeroWhy, .fix = active_hero},
    {.label = "CODE_BBA64A", .why = kHeroWhy, .fix = active_hero},
    {.label = "CODE_BBA58D", .why = kSearchWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA663", .why = kSearchWhy, .jsl = true, .fix = current_slot},
    {.label = "CODE_BBA6FE",
     .why = "a slot of either sprite pass in CurrentSpriteSlot with D = 0, as the sprite code calls it, its frame word a frame; the "
            "hitbox table (cartridge data the image leaves zero) holds at the frame's entry a run of 1-4 alike "
            "entries with another below them: over the zero table the walk never ends and reads below entry 0 "
            "into the I/O area of bank $BC",
     .fix = shared_hitbox_run},
    {.label = "CODE_BBA594", .why = kWalkWhy, .fix = cursor},
    {.label = "CODE_BBA66A", .why = kWalkWhy, .fix = cursor},
};

} // namespace
} // namespace routine_sweep
