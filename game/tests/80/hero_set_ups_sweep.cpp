// Sweep rules of bank $80: the heroes' fixed set-ups of the in-place entry,
// the partner's set-up and the side, walk-in and entry-object entries that
// run the heroes' set-ups.
// Their animation starts run for real, so the animation engine's world
// stands, with scripts for the animations they start, and DP $82 holds a
// hero's slot, 2 or 4, as the level start leaves it: a seeded slot indexes
// the mount words and the slot arrays anywhere, the I/O area among them,
// whose reads follow the clock, which the translated blocks and the
// interpreter count by different rules.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The animation engine's world with scripts for the heroes' standing
// animations (0-7 are the engine world's own, 9 the first hero's standing
// animation, $60 the in-place entry's), DP $82 a hero's slot. A mounted hero
// goes on into the mount's creation, whose spawn runs the init script the
// cartridge's table names for the mount type (zero bytes here): it answers
// as a stub (its own sweep covers it).
void hero_set_up_world(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x09, 0x60});
    t.fix_wram_word(0x82, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
    t.fix_stub(lbl::CODE_80862B, StubReturn::kRts);
}

// The in-place entry's fixed set-up: the world above and the heroes' mounts
// none or a mount in a main slot (hero_mounts), as the level start leaves
// them.
void in_place_set_up(RoutineSweep& t, Entry& e) {
    hero_set_up_world(t, e);
    hero_mounts(t);
}

// The partner's set-up: the world above and the level start's entry kind in
// A, 1-3 or another kind (0, 4).
void partner_set_up(RoutineSweep& t, Entry& e) {
    hero_set_up_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 5);
}

constexpr const char* kHeroSetUp =
    "the animation engine's world with scripts for the animations the set-ups start (0-7, 9, $60), DP $82 a "
    "hero's slot (2 or 4) as the level start leaves it (a seeded slot indexes the mount words and slot arrays "
    "anywhere, the I/O area among them); a mounted hero's mount creation answers as a stub (its spawn runs the "
    "init script the cartridge names for the mount type)";

const RuleFile kRules{
    {.label = "CODE_80852C",
     .why = "as kHeroSetUp; the heroes' mounts none or a mount in a main slot (hero_mounts), as the level start "
            "leaves them",
     .fix = in_place_set_up},
    {.label = "CODE_808558", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_80855D",
     .why = "as kHeroSetUp; the level start's entry kind in A 1-3 or another (0, 4)",
     .fix = partner_set_up},
    {.label = "CODE_808915", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_808725", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_808733", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_80874B", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_80877B", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_808810", .why = kHeroSetUp, .fix = hero_set_up_world},
    {.label = "CODE_808818", .why = kHeroSetUp, .fix = hero_set_up_world},
};

} // namespace
} // namespace routine_sweep
