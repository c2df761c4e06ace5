// Sweep rules of bank $BD: sprite support routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The current sprite's world (support_world_at) for a slot of either
// sprite pass, with the view around the sprite in two seeds of three
// (sprite_in_view: near either margin of the window tests, at a level's left
// edge in some, the sprite's y inside the band or just outside it); else the
// seeded positions.
void window_world(RoutineSweep& t, Entry& e) {
    // The slot is chosen first, the world is built around it, and the returned slot is kept
    // because the view step below has to place the camera around that same sprite. The order
    // matters: this call also receives the Entry, so the slot the routine sees on entry and the
    // slot whose position is adjusted later come from one choice. Picking a second slot for the
    // view would leave the window test looking at a sprite that was never moved near a margin.
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    // Draws divisible by 3 stop here and keep the positions support_world_at left, while
    // remainders 1 and 2 go on to the view: a draw of 9 returns, 10 and 11 continue. The untouched
    // third keeps coordinates far from the margins in the sweep, which the view step alone would
    // leave out. The draw comes after the world is built, so an extra draw placed before it would
    // change which seeds take which path.
    if (t.rng_() % 3 == 0) return;
    // Positions left to chance would seldom be inside. With camera x 256, CODE_BDF78C accepts x
    // from 225 to 544, which is 320 of the 65536 possible words or about one in 205, and the
    // sprite's y must pass the band test as well. Placing the sprite by the margins makes both
    // carry results turn up within a modest number of seeds. The Entry is not passed on here, so
    // this step works on the positions of the slot already set up.
    sprite_in_view(t, slot);
}

// One text shared by the rows for CODE_BDF415, CODE_BDF427, CODE_BDF435 and CODE_BDF445, so an
// edit here changes the reason printed for all four. CODE_BDF421 carries its own wording because
// it is reached from other callers and has no placement mark on its outside path. The adjacent
// literals are joined into one string with nothing put between them, so each piece needs its
// trailing space or two words run together.
constexpr const char* kCheckWhy =
    "an off-screen check of the current sprite, called by JSL (or reached by a long jump) from the sprites' state "
    "routines (CODE_BFD08B, CODE_BFD3B5, CODE_BFCF53, CODE_B6A929) on the slot whose turn it is: the sprite's world "
    "for a slot of either sprite pass with the view around it in some seeds (window_world), so that the window "
    "test answers inside and outside; outside, the despawn (or the placement mark and the despawn) runs for real";

// The rows share one fixer and differ in how the routine is entered. A JSL pushes a three-byte
// return address and an RTL pops three, while JSR and RTS use two, so .jsl has to match the
// routine's own return or it would come back to a wrong address with the stack off by one.
// CODE_BDF7D0 sets it and CODE_BDF7D4, four bytes further on, does not, just as the window tests
// call them. Designated initializers must follow the order of the members' declaration, so a new
// row keeps label, why, jsl, fix.
const RuleFile kRules{
    {.label = "CODE_BDF415", .why = kCheckWhy, .jsl = true, .fix = window_world},
    {.label = "CODE_BDF421",
     .why = "an off-screen check of the current sprite, called by JSL from the sprites' state routines of bank $B6 "
            "(CODE_B685EA, CODE_B686F5, CODE_B6875F and more) on the slot whose turn it is: the sprite's world for a "
            "slot of either sprite pass with the view around it in some seeds (window_world), so that the window "
            "test answers inside and outside; outside, the despawn runs for real",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF427", .why = kCheckWhy, .jsl = true, .fix = window_world},
    {.label = "CODE_BDF435", .why = kCheckWhy, .jsl = true, .fix = window_world},
    {.label = "CODE_BDF445", .why = kCheckWhy, .jsl = true, .fix = window_world},
    {.label = "CODE_BDF78C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF6FF",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF751",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF7D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF81C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF85B",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF693",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF7D0",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF845",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF849",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF852",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF6A9",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF6D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds, at a level's left edge in some (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
};

} // namespace
} // namespace routine_sweep
