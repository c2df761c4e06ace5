// Sweep rules of bank $80: the main layer's rebuild for the view at the
// origin, which builds and sends 65 columns through the tilemap builders.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_809F70",
     .why = "builds 65 columns through the column builder and its upload, which read the level map through the "
            "map bank [$D5] (work RAM $7E or $7F, the tail's bank [$D6] $7E or $80) with the section offset 0 or "
            "$C0 in binary mode, as the level set-up leaves them (tilemap_banks; random banks read open bus and a "
            "random offset sends the tail's stores past the bank)",
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
};

} // namespace
} // namespace routine_sweep
