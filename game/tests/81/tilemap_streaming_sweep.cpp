// Sweep rules of bank $81: tilemap streaming. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The row builders' tail as they run on into it: D = 0, DB = $80 (the
// builders' tail runs with the low-WRAM bank), binary mode (its loop steps
// by INX to an end offset); the section offset $08A1 0 or $C0 by the seed's
// index, as the level set-up leaves it; the camera x seeded.
void row_tail(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x08A1, t.seed_index % 2 ? 0x00C0 : 0x0000);
    t.fix_wram_word(0x088B, t.rand16());
}

} // namespace

// The camera's place as the last build left it, one seed in `every`: the
// streaming steps run every frame and build nothing while the camera stays
// within the 8-pixel column (or row) that was built last, the camera word
// AND $FFF8 equal to the step's last-built word ($088B and $08A3 for the
// columns, $0895 and $08A7 for the rows). A seeded pair differs but for one
// seed in 8,192.
void camera_unmoved(RoutineSweep& t, uint16_t camera, uint16_t built, int every) {
    if (t.seed_index % every != every - 1) return;
    const uint16_t at = t.rand16();
    t.fix_wram_word(camera, at);
    t.fix_wram_word(built, static_cast<uint16_t>(at & 0xFFF8));
}

namespace {

void unmoved_column(RoutineSweep& t, Entry&) { camera_unmoved(t, 0x088B, 0x08A3, 4); }
void unmoved_row(RoutineSweep& t, Entry&) { camera_unmoved(t, 0x0895, 0x08A7, 4); }
// The column builders' many paths through the map's cells want the most
// seeds: the unmoved camera in one seed of eight.
void unmoved_builder(RoutineSweep& t) { camera_unmoved(t, 0x088B, 0x08A3, 8); }

constexpr const char* kUnmovedColumnWhy =
    "the camera x as the frame code leaves it: in one seed of four within the column the step built last "
    "($088B AND $FFF8 = $08A3), where the step builds nothing; a seeded pair differs but for one seed in 8,192";
constexpr const char* kUnmovedRowWhy =
    "the camera y as the frame code leaves it: in one seed of four within the row the step built last "
    "($0895 AND $FFF8 = $08A7), where the step builds nothing; a seeded pair differs but for one seed in 8,192";

const RuleFile kRules{
    {.label = "Level_BuildTilemapColumn_TypeA",
     .why = "the map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80, the work-RAM banks the "
            "level set-up stores there (tilemap_banks), the section offset 0 or $C0, binary mode; in one seed of "
            "eight the camera x within the column built last ($088B AND $FFF8 = $08A3), where nothing is built",
     .fix = [](RoutineSweep& t, Entry& e) {
         tilemap_banks(t, e, false);
         unmoved_builder(t);
     }},
    {.label = "Level_BuildTilemapColumn_TypeB",
     .why = "the map bank [$D5] and the metatile set bank [$D6] are $7E or $7F, the work-RAM banks the level "
            "set-up stores there (tilemap_banks), the section offset 0 or $C0, binary mode; in one seed of eight "
            "the camera x within the column built last ($088B AND $FFF8 = $08A3), where nothing is built",
     .fix = [](RoutineSweep& t, Entry& e) {
         tilemap_banks(t, e, true);
         unmoved_builder(t);
     }},
    {.label = "Level_DMATilemapColumnToVRAM", .why = kUnmovedColumnWhy, .fix = unmoved_column},
    {.label = "CODE_8188A8", .why = kUnmovedColumnWhy, .fix = unmoved_column},
    {.label = "CODE_818A6F", .why = kUnmovedRowWhy, .fix = unmoved_row},
    {.label = "CODE_818AE9", .why = kUnmovedRowWhy, .fix = unmoved_row},
    {.label = "CODE_818A18",
     .why = "the row builders' tail: D = 0, DB = $80, binary mode; the section offset 0 or $C0 by the seed's "
            "index, as the level set-up leaves it; the camera x seeded",
     .jsl = true,
     .fix = row_tail},
    {.label = "CODE_818B60",
     .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
            "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
    {.label = "CODE_818B6B",
     .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
            "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
    {.label = "CODE_818CE7",
     .why = "entered by JSL (the column builder it jumps to returns by RTL); the map bank [$D5] and the "
            "metatile set bank [$D6] are $7E or $7F, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
};

} // namespace
} // namespace routine_sweep
