// Sweep rules of bank $BF: the speed approach. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The rate table of the speed approach ($BF:B255, nine words), so that the
// JSR ($B255,X) reaches the same code in both runs (the shift chain it names,
// $BF:B273-$BF:B27B, is in the listing image); A a rate index 0-8, Y = X =
// the current sprite's slot, one of either sprite pass: the sprites' states
// of both type dispatches (CODE_BF808A, CODE_BF8171) approach their speeds
// (a hero's entry takes a main slot).
void speed_approach_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    support_world_at(t, e, slot);
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
    e.a = static_cast<uint16_t>(t.rng_() % 9);
}

void speed_approach_entry(RoutineSweep& t, Entry& e) { speed_approach_at(t, e, sweep_pass_slot(t)); }

// A speed the approach has already brought to its target, as every caller
// meets it from the frame after the step closed the gap: in one seed of
// three the speed is the target (the difference 0) or one above it (-1),
// so that the rate routine's step is 0 and the speed snaps to the target.
// Returns whether the seed is one of them.
bool converged(RoutineSweep& t, uint16_t speed, uint16_t target) {
    if (t.seed_index % 3 != 0) return false;
    t.fix_wram_word(speed, static_cast<uint16_t>(target + (t.seed_index / 3) % 2));
    return true;
}

// The x approach toward target + slope offset ($0F25 + $123D), converged in
// one seed of three.
void x_speed_converged(RoutineSweep& t, uint16_t slot) {
    const uint16_t target = t.rand16(), slope = static_cast<uint16_t>(t.rng_() % 2 ? 0 : t.rand16());
    if (!converged(t, static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(target + slope))) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), target);
    t.fix_wram_word(static_cast<uint16_t>(0x123D + slot), slope);
}

void speed_approach_entry_converging(RoutineSweep& t, Entry& e) {
    speed_approach_entry(t, e);
    x_speed_converged(t, e.y);
}

// The second half of the y approach as the first half leaves it: X = 2 x a
// rate index 0-8, Y the slot.
void speed_approach_second_half(RoutineSweep& t, Entry& e) {
    speed_approach_entry(t, e);
    e.x = static_cast<uint16_t>(2 * (t.rng_() % 9));
    converged(t, static_cast<uint16_t>(0x0EF1 + e.y), e.a); // A: the target y speed
}

// The current sprite's x approach (slot in DP $82, target $0F25), converged
// in one seed of three.
void current_speed_approach(RoutineSweep& t, Entry& e) {
    speed_approach_entry(t, e);
    const uint16_t target = t.rand16();
    if (converged(t, static_cast<uint16_t>(0x0E89 + e.y), target))
        t.fix_wram_word(static_cast<uint16_t>(0x0F25 + e.y), target);
}

// The far entries: the own-rate entry reads the slot's rate index (0-8
// here), the hero entry the hero record of dp $84 (a hero index, 0 or 2).
void speed_approach_own_rate(RoutineSweep& t, Entry& e) {
    speed_approach_entry(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + e.y), static_cast<uint16_t>(t.rng_() % 9));
}

void speed_approach_hero(RoutineSweep& t, Entry& e) {
    speed_approach_at(t, e, sweep_main_slot(t));
    t.fix_wram_word(0x84, static_cast<uint16_t>(2 * (t.rng_() % 2)));
    // The scene modes 4 and 9 (the run rates) in one seed of three, the
    // sprite touching the ground this frame (bit 0 of $12A5) in one of two.
    t.fix_wram_word(0x32, t.rng_() % 3 == 0 ? static_cast<uint16_t>(t.rng_() % 2 ? 4 : 9) : static_cast<uint16_t>(t.rng_() % 4));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + e.y), static_cast<uint16_t>(t.rand16() | 1));
}

const RuleFile kRules{
    {.label = "CODE_BFB18C",
     .why = "the rate table at $BF:B255 placed and the slot's rate index $11D5 0-8 (speed_approach_own_rate), the slot one of either sprite pass; the callers are sprite states on their slot's turn, which approach the speeds of that slot only",
     .jsl = true,
     .fix = speed_approach_own_rate},
    {.label = "CODE_BFB159",
     .why = "the rate table at $BF:B255 placed and dp $84 a hero index, the scene modes of the run rates and the "
            "ground contact in some seeds (speed_approach_hero); the callers are the heroes' states, whose slot is a main one and whose hero index is 0 or 2",
     .jsl = true,
     .fix = speed_approach_hero},
    {.label = "CODE_BFB191",
     .why = "the rate table at $BF:B255 placed, A a rate index 0-8, Y the slot, one of either sprite pass (speed_approach_entry); the callers are sprite states on their slot's turn, which approach the speeds of that slot only; the speed already at its target or one above in one seed of three (x_speed_converged), as every approach meets it once the gap is closed",
     .jsl = true,
     .fix = speed_approach_entry_converging},
    {.label = "CODE_BFB1CD",
     .why = "the rate table at $BF:B255 placed, A a rate index 0-8, Y the slot, one of either sprite pass (speed_approach_entry); the callers are sprite states on their slot's turn, which approach the speeds of that slot only",
     .jsl = true,
     .fix = speed_approach_entry},
    {.label = "CODE_BFB21B",
     .why = "the rate table at $BF:B255 placed, A a rate index 0-8, Y the slot, one of either sprite pass (speed_approach_entry); the callers are sprite states on their slot's turn, which approach the speeds of that slot only",
     .jsl = true,
     .fix = speed_approach_entry},
    {.label = "CODE_BFB21F",
     .why = "the rate table at $BF:B255 placed, A a rate index 0-8, the slot one of either sprite pass (speed_approach_entry); the callers are sprite states on their slot's turn, which approach the speeds of that slot only; the speed already at its target or one above in one seed of three (current_speed_approach)",
     .fix = current_speed_approach},
    {.label = "CODE_BFB1E5",
     .why = "the rate table at $BF:B255 placed, A a rate index 0-8, the slot one of either sprite pass (speed_approach_entry); the callers are sprite states on their slot's turn, which approach the speeds of that slot only",
     .fix = speed_approach_entry},
    {.label = "CODE_BFB1EC",
     .why = "the rate table placed, X = 2 x a rate index 0-8, Y the slot, one of either sprite pass (speed_approach_second_half); the callers are sprite states on their slot's turn, which approach the speeds of that slot only; the y speed already at the target in A or one above in one seed of three",
     .fix = speed_approach_second_half},
    {.label = "CODE_BFB267",
     .why = "D = 0, DB = $80 (support_world): the routine only shifts A and uses dp $4C",
     .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
};

} // namespace
} // namespace routine_sweep
