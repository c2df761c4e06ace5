// Sweep rules of bank $80: the screen set-ups and the level-start hero
// set-up. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The rising bands' countdowns: one in its range $0000-$0180 (the caller
// only loads $0180), the other above it, where the mend counts it as $0180
// on both sides; which one is which by the state. Seeded WRAM alone would
// almost always start above the range.
uint16_t band_countdown(RoutineSweep& t, bool above) {
    if (above) return static_cast<uint16_t>(0x0181 + t.rng_() % (0x10000 - 0x0181));
    return static_cast<uint16_t>(t.rng_() % 0x181);
}
void band_countdowns(RoutineSweep& t, Entry& e) {
    const bool first_above = t.rng_() % 2 == 0;
    const uint16_t v76 = band_countdown(t, first_above), v78 = band_countdown(t, !first_above);
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x76), v76);
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x78), v78);
}

// The mount entries' hero set-ups start animations and spawn sprites, which
// need the animation engine's and the sprite spawn's worlds.
void mount_entry_set_ups(RoutineSweep& t, Entry&) {
    for (const KitLabel* l : {&lbl::CODE_8085B7, &lbl::CODE_80855D, &lbl::CODE_8088F8, &lbl::CODE_80852C,
                              &lbl::CODE_808558})
        t.fix_stub(*l, StubReturn::kRts);
}

// The game-over set-up as the game-flow code enters it: D = 0 (its WRAM
// clear zeroes the direct page from $4A up, which from a seeded D reaches the
// stack page), the song request as a stub (it waits on the sound CPU).
void game_over_set_up(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_stub(lbl::CODE_B99036, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_8084BC",
     .why = "the heroes' init scripts live in the cartridge ($B5:856D, $B5:859F), which the sweep leaves zero: "
            "the init-script runner answers as a stub",
     .fix =
         [](RoutineSweep& t, Entry&) {
             t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_8086B1, StubReturn::kRts); // jumps through the cartridge's hero entry table
         }},
    {.label = "CODE_80812B",
     .why = "it jumps into the game-over set-up, whose song request waits on the sound CPU: it answers as a stub; "
            "D = 0 as the game-flow code runs (the set-up's WRAM clear zeroes D + $4A to D + $FF, which from a "
            "seeded D is the stack page with the return addresses)",
     .fix = game_over_set_up},
    {.label = "CODE_80DE7B",
     .why = "the song request waits on the sound CPU: it answers as a stub; D = 0 as the game-flow code runs (the "
            "WRAM clear zeroes D + $4A to D + $FF, which from a seeded D is the stack page with the return "
            "addresses)",
     .fix = game_over_set_up},
    {.label = "CODE_80873F",
     .why = "the hero set-ups need the animation engine and the sprite spawn: stubs",
     .fix = mount_entry_set_ups},
    {.label = "CODE_808757",
     .why = "the hero set-ups need the animation engine and the sprite spawn: stubs",
     .fix = mount_entry_set_ups},
    {.label = "CODE_80E90D",
     .why = "the routine is its wait: under the scheduler it stops at once, so the body is run directly",
     .how = How::kDirect},
    {.label = "CODE_80DC94",
     .why = "its countdown lies in $0000-$0180, as its caller loads it, or above it (the mend's bound), by the "
            "state",
     .fix = band_countdowns},
    {.label = "CODE_80DD04",
     .why = "its countdown lies in $0000-$0180, as its caller loads it, or above it (the mend's bound), by the "
            "state",
     .fix = band_countdowns},
};

} // namespace
} // namespace routine_sweep
