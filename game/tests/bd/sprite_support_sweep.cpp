// Sweep rules of bank $BD: sprite support routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The current sprite's world (support_world_at) for a slot of either
// sprite pass, with the view around the sprite in one seed in two: the
// camera x $0 to $200 pixels left of the sprite's x (near either margin of
// the window tests), the camera y and the band's reference (dp $4A) such that
// the sprite's y lies inside the band or just outside it; else the seeded
// positions.
void window_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    if (t.rng_() % 2) return;
    const uint16_t x = static_cast<uint16_t>(0x200 + t.rng_() % 0x1000), y = static_cast<uint16_t>(0x100 + t.rng_() % 0x400);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    t.fix_wram_word(0x088B, static_cast<uint16_t>(x - t.rng_() % 0x200));
    const uint16_t camera_y = t.rand16();
    t.fix_wram_word(0x0895, camera_y);
    t.fix_wram_word(0x4A, static_cast<uint16_t>(camera_y + y - 32 + (t.rng_() % 0x140) - 0x10));
}

const RuleFile kRules{
    {.label = "CODE_BDF78C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF6FF",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF751",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF7D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF81C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF85B",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF693",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = window_world},
    {.label = "CODE_BDF7D0",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF845",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF849",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF852",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF6A9",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
    {.label = "CODE_BDF6D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255, the view around the sprite in some seeds (window_world); the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = window_world},
};

} // namespace
} // namespace routine_sweep
