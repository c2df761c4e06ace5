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

// The level-view set-ups run on into the standard camera's set-up
// (CODE_809E32), whose tracking walk reads the entrance's camera span list.
constexpr const char* kFirstView =
    "builds the first screen's tilemap as the rows above say (tilemap_banks), and runs the standard camera's "
    "set-up: the entrance's camera span list as the level data gives it and CameraSpanIndex a record of it "
    "(camera_spans: from the image's zero table the tracking walk reads the I/O area and open bus)";

void first_view(RoutineSweep& t, Entry& e) {
    tilemap_banks(t, e, false);
    camera_spans(t, e);
}

const RuleFile kRules{
    {.label = "CODE_809F22", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809F41", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809E1B", .why = kFirstView, .fix = first_view},
    {.label = "CODE_809E1E", .why = kFirstView, .fix = first_view},
    {.label = "CODE_809E11", .why = kFirstView, .fix = first_view},
    {.label = "CODE_8083BF", .why = kFirstView, .fix = first_view},
};

} // namespace
} // namespace routine_sweep
