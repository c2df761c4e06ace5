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

// The screen shake as the shake's starters and its own frames leave it:
// D = 0, DB = $80; by the seed's index one in four each: a frame whose
// counter's low two bits are not 0 (no step); a step with the phase $1B0D 0
// (+amplitude); a step with the phase $FFFF (-amplitude, then halved) and an
// amplitude of 1 (it ends) or of 2-32.
void screen_shake(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    const int kind = t.seed_index % 4;
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, kind == 0 ? static_cast<uint16_t>(frame | (1 + t.rng_() % 3)) : static_cast<uint16_t>(frame & ~3));
    t.fix_wram_word(0x1B0D, kind == 1 ? 0 : 0xFFFF);
    t.fix_wram_word(0x1B0B, kind == 2 ? 1 : static_cast<uint16_t>(2 + t.rng_() % 31));
}

const RuleFile kRules{
    {.label = "CODE_809BB0",
     .why = "D = 0, DB = $80; by the seed's index a frame without a step, a step at phase 0, or at phase $FFFF "
            "with the amplitude 1 (the shake ends) or 2-32",
     .fix = screen_shake},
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
            "(camera_spans: from the image's zero table the tracking walk reads the I/O area and open bus); the "
            "entrances' progress index (cartridge data) 46, the two-section areas whose second layer is sent too, "
            "one seed in three by the seed's index, else another",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             tilemap_banks(t, e, false);
             camera_spans(t, e);
             for (uint32_t n = 0; n < 4; ++n) {
                 uint8_t index = static_cast<uint8_t>(t.rng_() % 64);
                 if (index == 46) index = 47;
                 t.fix_rom_byte(0xBCBABA + n, t.seed_index % 3 == 0 ? 46 : index);
             }
             e.y = (t.rng_() & 1) ? 4 : 2;
             t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
         }},
    {.label = "CODE_80C501",
     .why = "the level entry's camera walk builds the view's columns and the next row and column: the map bank "
            "[$D5] is $7E or $7F and the bank at [$D6] $7E or $7F (the row builder CODE_818CEF reads its "
            "metatile words through it; a seeded bank reads I/O registers and open bus, whose values follow "
            "the clock), the section offset 0 or $C0, binary mode; SceneMode 3 (the frame camera's targets of "
            "the tracking scenes) every other seed by the seed's index, else another of the game's modes",
     .fix = [](RoutineSweep& t, Entry& e) {
         tilemap_banks(t, e, true);
         static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
         t.fix_wram_word(wram::SceneMode, t.seed_index % 2 ? kOtherModes[t.rng_() % 13] : 3);
     }},
};

} // namespace
} // namespace routine_sweep
