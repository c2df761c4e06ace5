// Sweep rules of bank $B6: the speed split, whose listing leaves
// $B6:ABBE-$ABF7 to the cartridge, where the interpreter runs on from the
// scale loop, and the path follower that calls it and a caller of that. The fixture's cartridge
// holds no bytes there: the rules put the split's steps in a plain form
// there (speed_split_gap.h), so that both runs go on into the listed tail.
#include "speed_split_gap.h"
#include "sweep_fixers.h"

namespace routine_sweep {

void platform_gauge(RoutineSweep& t, uint16_t slot); // sprite_turns_sweep.cpp

namespace {

void speed_split(RoutineSweep& t) { speed_split_gap::place(t); }

// The split's partial listing hands its frame to the interpreter at $B6:ABBE
// by a jump, which inside a scheduler run yields the whole translated run
// to it (the runtime's hand-off to code without a variant): the caller's
// code after the split's call runs interpreted.
constexpr const char* kAfterTheSplit =
    "the speed split CODE_B6ABB1 hands its frame to the interpreter at $B6:ABBE (its partial listing), which "
    "inside a scheduler run yields the caller's frames to it too: the code after the split's call runs interpreted";

const RuleFile kRules{
    {.label = "CODE_B6ABB1",
     .why = "the steps of the unknown $B6:ABBE-$ABF7 in a plain form, up to the listed tail",
     .fix = [](RoutineSweep& t, Entry& e) {
         speed_split(t);
         e.db = 0xB6; // as the path follower leaves it: the speed word read through the data bank
     }},
    {.label = "CODE_B6AAB7",
     .why = "its speed split runs for real: the split's unknown $B6:ABBE-$ABF7 in a plain form",
     .fix = [](RoutineSweep& t, Entry&) { speed_split(t); },
     .interpreted = kAfterTheSplit,
     .interpreted_blocks = {{0xB6AB5D, 0xB6AB65}, {0xB6ABA5, 0xB6ABAD}}},
    {.label = "CODE_B6ACBC",
     .why = "on the sprite pass's whole turn of the slot (sprite_turn: the platform step's movement routine, "
            "numbered by $152D, through the shared state routines as stubs); its path follower's speed split runs "
            "for real: the split's unknown $B6:ABBE-$ABF7 in a plain form; the platform's fuel gauge as its "
            "states leave it (platform_gauge)",
     .fix = [](RoutineSweep& t, Entry& e) {
         platform_gauge(t, sprite_turn(t, e));
         speed_split(t);
     },
     .interpreted = kAfterTheSplit,
     .interpreted_blocks = {{0xB6ACDC, 0xB6AD1D}}},
};

} // namespace
} // namespace routine_sweep
