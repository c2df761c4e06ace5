// Sweep rules of bank $B6: the minigame controller's effect-form routines whose listing is
// complete and whose translation makes the listed bytes' steps on every path. Left to their
// own tests: the four table dispatchers (their tables are cartridge data), the item spawner
// (its list, read through the data bank, can lie in the WRAM mirror under the stack), the
// routines whose spawn entry runs a seeded init script for real (the replacement spawn, the
// selection wait, the removal with its object), the failure step (its sound request waits on
// the sound CPU for every seed), the routines that write nothing for a failed spawn, the
// success outcome with its guarded zero links and the hop step with its bounded redraw (a
// stubbed random step would repeat its draw forever).
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// D = 0: with a direct page in page 0 the scratch words can lie under the stack, where the
// kit rule's return addresses differ from the bytes' own.
void page_zero(RoutineSweep&, Entry& e) { e.d = 0; }
// The sound request's port handshake needs the sound CPU stand-in as well.
void page_zero_sound(RoutineSweep& t, Entry& e) {
    e.d = 0;
    sound_answers(t);
}

const RuleFile kRules{
    {.label = "CODE_B6C70C", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6C73F", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6C75E", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6C780", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
        {.label = "CODE_B6C960", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CA35", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CA9D", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CAC8", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CADE", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB12", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB2F", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB56", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB6D", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB77", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CB90", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CC53", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CC8B", .why = "effect form with a complete listing; requests a sound", .dead_stack = true,
     .effect = true, .fix = page_zero_sound},
    {.label = "CODE_B6CD51", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
    {.label = "CODE_B6CD85", .why = "effect form with a complete listing", .dead_stack = true, .effect = true,
     .fix = page_zero},
};

} // namespace
} // namespace routine_sweep
