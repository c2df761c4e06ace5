// Sweep rules of bank $81: the credits objects' walk-off and arrival
// sub-states, which run the slot's state routine and tick its script as the
// other credits states do (credits_object_state: the slot in DP $82 without a
// per-frame routine, a small script in free ROM, the sprite state dispatcher
// stubbed); the removal they end in returns for them by RTL.
#include "sweep.h"

namespace routine_sweep {

void credits_object_state(RoutineSweep& t, Entry& e); // credits_sweep.cpp

namespace {

constexpr const char* kWhy =
    "a credits object's sub-state, entered by the sub-state jump with Y the slot: D = 0, X and DP $82 the "
    "current main slot without a per-frame routine (its seeded long pointer would be jumped through), a script "
    "pointer at an entry of a small script in free ROM (a seeded one reads the I/O area and jumps through the "
    "command table the image leaves zero), the sprite state dispatcher stubbed, the slot's x on the credits "
    "walk (0-$27F, where the x tests tell the bands apart) in three seeds of four (credits_object_state)";

void sub_state(RoutineSweep& t, Entry& e) {
    credits_object_state(t, e);
    e.y = e.x;
}

const RuleFile kRules{
    {.label = "CODE_81D7F6", .why = kWhy, .jsl = true, .fix = sub_state},
    {.label = "CODE_81D81C", .why = kWhy, .jsl = true, .fix = sub_state},
    {.label = "CODE_81D84A", .why = kWhy, .jsl = true, .fix = sub_state},
};

} // namespace
} // namespace routine_sweep
