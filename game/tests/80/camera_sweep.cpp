// Sweep rules of bank $80: the camera routines. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The camera routines read the followed sprite's slot words by the slot
// offset in Y: an even offset of the slot table (2-$32), as the hero's
// index routine or the sprite pass hands over (a random Y reads unmapped
// addresses).
// The approach's shift counts $1B17 and $1B19 are 1-8 (0 would shift 65,536
// times).
void camera_slot(RoutineSweep& t, Entry& e) {
    e.y = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x1B17, static_cast<uint16_t>(1 + t.rng_() % 8));
    t.fix_wram_word(0x1B19, static_cast<uint16_t>(1 + t.rng_() % 8));
}

const RuleFile kRules{
    {.label = "CODE_80A05B",
     .why = "the vertical target's limits (CODE_BCB069, through CODE_809F9A) walk the entrance's camera span list: "
            "the list as the level data gives it and CameraSpanIndex a record of it (camera_spans: from the "
            "image's zero table the tracking walk reads the I/O area, registers whose values follow the clock "
            "among it, so a resumed run reads them at another clock)",
     .fix = camera_spans},
    {.label = "CODE_809CD0",
     .why = "Y is the followed sprite's slot offset (even, 2-$32): a random Y reads the slot words from "
            "unmapped addresses (open bus); the shift counts $1B17 and $1B19 are 1-8",
     .fix = camera_slot},
    {.label = "CODE_809E32",
     .why = "Y is the active hero's slot offset (2 or 4; the hero index routine, a stub here, leaves Y as "
            "it is) and ActiveHeroSelector 0-2; the first screen's column builds: the map bank [$D5] is $7E "
            "or $7F, the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode; the "
            "entrance's camera span list as the level data gives it and CameraSpanIndex a record of it "
            "(camera_spans: from the image's zero table the tracking walk reads the I/O area and open bus)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             tilemap_banks(t, e, false);
             camera_spans(t, e);
             e.y = (t.rng_() & 1) ? 4 : 2;
             t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
         }},
    {.label = "CODE_80C501",
     .why = "the level entry's camera walk builds the view's columns and the next row and column: the map bank "
            "[$D5] is $7E or $7F and the bank at [$D6] $7E or $7F (the row builder CODE_818CEF reads its "
            "metatile words through it; a seeded bank reads I/O registers and open bus, whose values follow "
            "the clock), the section offset 0 or $C0, binary mode",
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
};

} // namespace
} // namespace routine_sweep
