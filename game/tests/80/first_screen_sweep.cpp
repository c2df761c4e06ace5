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
    "stores past the bank, and in decimal mode the column loop's ADC #8 steps past its end index); by the "
    "seed's index scene mode 3, 9, or another with the entrance's progress index (cartridge data) 46 or not";

// The scene and the entrance's progress index as the level set-up leaves
// them, by the seed's index one in four each: scene mode 3 or 9 (the modes
// with their own builders), another of the game's modes with the entrance's
// progress index 46 (the two-section areas) or another index. The
// progress-index table ($BC:BABA, cartridge data the image leaves zero) gets
// the entrance's byte; the entrance is one of the game's 0-229.
void scene_and_progress(RoutineSweep& t) {
    static constexpr uint16_t kOtherModes[12] = {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13};
    const int kind = t.seed_index % 4;
    t.fix_wram_word(0x32, kind == 0 ? 3 : kind == 1 ? 9 : kOtherModes[t.rng_() % 12]);
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230);
    t.fix_wram_word(0x3E, entrance);
    uint8_t index = static_cast<uint8_t>(t.rng_() % 64);
    if (index == 46) index = 47;
    t.fix_rom_byte(0xBCBABA + entrance, kind == 2 ? 46 : index);
}

void first_screen(RoutineSweep& t, Entry& e) {
    tilemap_banks(t, e, false);
    scene_and_progress(t);
}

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

// The level start's view: the first view's world above; by the seed's index
// one in four each scene mode 3 or 9 (the tracking camera's set-ups), else
// another of the game's modes, LevelFlags seeded (bits 5 and 10 either way);
// the entrance (camera_spans' 0-3) 92, which keeps no view, one seed in five.
void level_start_view(RoutineSweep& t, Entry& e) {
    first_view(t, e);
    static constexpr uint16_t kOtherModes[12] = {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13};
    const int kind = t.seed_index % 4;
    t.fix_wram_word(static_cast<uint16_t>(e.d + 0x32), kind == 0 ? 3 : kind == 1 ? 9 : kOtherModes[t.rng_() % 12]);
    if (t.seed_index % 5 == 0) t.fix_wram_word(static_cast<uint16_t>(e.d + 0x3E), 92);
}

constexpr const char* kLevelStartView =
    "as kFirstView (tilemap_banks, camera_spans); by the seed's index scene mode 3, 9 or another, and the "
    "entrance 92 (no view) one seed in five";

const RuleFile kRules{
    {.label = "CODE_809F22", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809F41", .why = kFirstScreen, .fix = first_screen},
    {.label = "CODE_809E1B", .why = kFirstView, .fix = first_view},
    {.label = "CODE_809E1E", .why = kLevelStartView, .fix = level_start_view},
    {.label = "CODE_809E11", .why = kFirstView, .fix = first_view},
    {.label = "CODE_8083BF", .why = kLevelStartView, .fix = level_start_view},
};

} // namespace
} // namespace routine_sweep
