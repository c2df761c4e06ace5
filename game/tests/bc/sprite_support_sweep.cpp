// Sweep rules of bank $BC: sprite support routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A entrance number 0-255 (the progress-index lookups).
void support_entrance_in_a(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 256);
}

// X and Y entrances 0-255 (the node link).
void support_link_entrances(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.x = static_cast<uint16_t>(t.rng_() % 256);
    e.y = static_cast<uint16_t>(t.rng_() % 256);
}

// A mark number 0-17 (a seeded number runs the rotation loop up to 65,535
// times without a write, past the step cap).
void support_mark(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 18);
}

// The fill's entry as its two entries leave it: A an animation number, Y the
// active hero's slot (2 or 4), X the partner's (Y XOR 6).
void support_fill(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    e.x = static_cast<uint16_t>(e.y ^ 6);
    e.a = static_cast<uint16_t>(t.rng_() % 0x100);
}

const RuleFile kRules{
    {.label = "CODE_BCBC63",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC77",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBA14",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB9E4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB9ED",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBA3C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB99D",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC98",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCA2",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB9",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB1",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBCB5",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBC37",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBBBA",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBBCF",
     .why = "the entry its one caller gives (the level start CODE_8083BF, right after the compare that found the two levels equal): D = 0, DB = $80, binary mode, carry and Z set, N clear",
     .jsl = true,
     .fix = [](RoutineSweep&, Entry& e) {
         e.d = 0;
         e.db = 0x80;
         e.flags = static_cast<uint8_t>((e.flags & ~0x88) | 0x03);
     }},
    {.label = "CODE_BCB963",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB999",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB952",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB872",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB864",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCB82A",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BCBAB1",
     .why = "A an entrance 0-255: a seeded A reads the progress table on the I/O area of bank $BD, where the two runs' open bus differs",
     .fix = support_entrance_in_a},
    {.label = "CODE_BCBAAD",
     .why = "A an entrance 0-255: a seeded A reads the progress table on the I/O area of bank $BD, where the two runs' open bus differs",
     .jsl = true,
     .fix = support_entrance_in_a},
    {.label = "CODE_BCB9C6",
     .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
     .fix = support_link_entrances},
    {.label = "CODE_BCB9C2",
     .why = "X and Y entrances 0-255 (support_link_entrances): seeded ones read the progress table on the I/O area",
     .jsl = true,
     .fix = support_link_entrances},
    {.label = "CODE_BCB912",
     .why = "A a mark 0-17: a seeded mark runs the rotation loop up to 65,535 times without a write, past the step cap; the current sprite's world (support_world): a main slot, entrances and nodes 0-255; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = support_mark},
    {.label = "CODE_BCB895",
     .why = "A, X and Y as its two entries leave them (support_fill): the hero slots 2 and 4; seeded slots read the slot arrays on the I/O area, where the two runs' open bus differs",
     .jsl = true,
     .fix = support_fill},
};

} // namespace
} // namespace routine_sweep
