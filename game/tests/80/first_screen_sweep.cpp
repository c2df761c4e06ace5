// Sweep rules of bank $80: the first screen's tilemap rows and columns, the
// level-view set-ups that build it and the end of the level start. Their
// builders read the level map through the map bank [$D5] and the bank at
// [$D6], step their column loops by ADC and store through the section offset,
// as the level set-up leaves them (tilemap_banks).
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kFirstScreen =
    "builds the first screen's tilemap through the builders, which read the level map through the map bank "
    "[$D5] (work RAM $7E or $7F, the bank [$D6] $7E or $80) with the section offset 0 or $C0 in binary mode, as "
    "the level set-up leaves them (tilemap_banks; random banks read open bus, a random offset sends the tail's "
    "stores past the bank, and in decimal mode the column loop's ADC #8 steps past its end index)";

void first_screen(RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }

const RuleFile kRules{
    {.label = "CODE_809F22", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809F41", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809E1B", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809E1E", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_8083BF", .why = kFirstScreen, .fix = first_screen},
};

} // namespace
} // namespace routine_sweep
