// Sweep rules of bank $80: the per-frame camera update and the steps of the
// standard and the tracking camera (the vertical target, approach and dead
// zone; the tracking camera's approach steps and look-ahead target). The
// frame routines and the level-view set-ups run them with D = 0 and DB = $80
// on the followed hero's slot.
#include "sweep_fixers.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The camera code's entry: D = 0 and DB = $80, as the frame routines and the
// level-view set-ups run it.
void camera_entry(Entry& e) {
    e.d = 0;
    e.db = 0x80;
}

// A hero's slot (2 or 4), the slot the camera follows.
uint16_t hero_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)); }

// The per-frame update: the camera's world and the entrance's camera span
// list (camera_spans: the vertical target's limits walk it); Y the active
// hero's slot (the hero index routine, a stub here, leaves Y as it is) and
// ActiveHeroSelector 1 or 2; the hold word $1929 with bits 15 and 0 clear
// three seeds in four; the one-frame override $1E29 by the seed's index one
// seed in two none (0), else a main slot; the ramp step $1B1B 0-15 (it stops
// at 15), GameStateFlags bit 7 (the ramp) either way, and the ramp's rate
// table shift counts 1-8.
void camera_update(RoutineSweep& t, Entry& e) {
    camera_entry(e);
    camera_spans(t, e);
    e.y = hero_slot(t);
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    const uint16_t hold = t.rand16();
    t.fix_wram_word(0x1929, t.rng_() % 4 ? static_cast<uint16_t>(hold & 0x7FFE) : hold);
    t.fix_wram_word(0x1E29, t.seed_index % 2 ? static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)) : 0);
    t.fix_wram_word(0x1B1B, static_cast<uint16_t>(t.rng_() % 16));
    // The ramp's rate table ($80:9C4F, cartridge data the image leaves zero):
    // 16 pairs of shift counts 1-8 (a zero count shifts 65,536 times).
    for (uint32_t k = 0; k < 16; ++k) {
        t.fix_rom_word(0x809C4F + 4 * k, static_cast<uint16_t>(1 + t.rng_() % 8));
        t.fix_rom_word(0x809C51 + 4 * k, static_cast<uint16_t>(1 + t.rng_() % 8));
    }
    const uint16_t flags = t.rand16();
    t.fix_wram_word(wram::GameStateFlags, (t.rng_() & 1) ? static_cast<uint16_t>(flags | 0x0080) : flags);
}

// The vertical target from the hero's slot, as the standard camera's set-up
// calls it: the camera's world and the span list (its limit walks it); Y the
// active hero's slot; the slot's y against YReference (DP $4A) and the camera
// y ($0895) putting the hero by the seed's index one seed in three on screen
// lines 0-47, else anywhere from 48 lines above the screen to 400 below;
// the slot's ground word $0C35 negative (no ground) one seed in four,
// GameStateFlags bit 3 either way.
void vertical_target(RoutineSweep& t, Entry& e) {
    camera_entry(e);
    camera_spans(t, e);
    e.y = hero_slot(t);
    const uint16_t reference = t.rand16();
    const uint16_t camera_y = static_cast<uint16_t>(t.rng_() % 0x0800);
    t.fix_wram_word(0x4A, reference);
    t.fix_wram_word(0x0895, camera_y);
    const uint16_t row = t.seed_index % 3 == 0 ? static_cast<uint16_t>(t.rng_() % 0x30)
                                                : static_cast<uint16_t>(0x30 + t.rng_() % 0x190);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.y), static_cast<uint16_t>(reference - camera_y - row));
    const uint16_t ground = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0C35 + e.y),
                    t.rng_() % 4 ? static_cast<uint16_t>(ground & 0x7FFF) : static_cast<uint16_t>(ground | 0x8000));
}

// The bottom-band path: the camera's world, CurrentSpriteSlot the followed
// hero's slot; SceneMode 9 one seed in two by the seed's index, else another
// of the game's modes.
void bottom_band(RoutineSweep& t, Entry& e) {
    camera_entry(e);
    t.fix_wram_word(wram::CurrentSpriteSlot, hero_slot(t));
    static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
    t.fix_wram_word(wram::SceneMode, t.seed_index % 2 ? kOtherModes[t.rng_() % 13] : 9);
}

// The vertical approach's entry: as the bottom band; the hero's screen row
// ($1AF3 less the camera y $0895) by the seed's index one in three each above
// 64, 64-207 or from 208 on, its fall speed ($0EF1) seeded; GameStateFlags
// bit 3 (the flag path) either way.
void vertical_approach(RoutineSweep& t, Entry& e) {
    bottom_band(t, e);
    const uint16_t camera_y = t.rand16();
    t.fix_wram_word(0x0895, camera_y);
    const int kind = t.seed_index % 3;
    const uint16_t row = kind == 0   ? static_cast<uint16_t>(t.rng_() % 0x40)
                         : kind == 1 ? static_cast<uint16_t>(0x40 + t.rng_() % 0x90)
                                     : static_cast<uint16_t>(0xD0 + t.rng_() % 0x100);
    t.fix_wram_word(0x1AF3, static_cast<uint16_t>(camera_y + row));
}

// The vertical distance: the target $1A4F/$1A51 (fraction byte, pixel word,
// top byte as one 32-bit value) by the seed's index one seed in two 0-31
// above the position $1A4B/$1A4D (the dead zone), else seeded.
void dead_zone(RoutineSweep& t, Entry& e) {
    camera_entry(e);
    const uint32_t position = static_cast<uint32_t>(t.rand16()) | static_cast<uint32_t>(t.rand16()) << 16;
    const uint32_t target = t.seed_index % 2 ? static_cast<uint32_t>(t.rand16()) | static_cast<uint32_t>(t.rand16()) << 16
                                             : position + static_cast<uint32_t>(t.rng_() % 32);
    t.fix_wram_word(0x1A4B, static_cast<uint16_t>(position));
    t.fix_wram_word(0x1A4D, static_cast<uint16_t>(position >> 16));
    t.fix_wram_word(0x1A4F, static_cast<uint16_t>(target));
    t.fix_wram_word(0x1A51, static_cast<uint16_t>(target >> 16));
}

// A tracking camera's approach step: the camera's world, CurrentSpriteSlot
// the followed hero's slot (its speed caps the step); the position's pixel
// word at the target's one seed in three by the seed's index.
void approach_step(RoutineSweep& t, Entry& e, uint16_t target_pixel, uint16_t position_pixel) {
    camera_entry(e);
    t.fix_wram_word(wram::CurrentSpriteSlot, hero_slot(t));
    if (t.seed_index % 3 == 0) {
        const uint16_t pixel = t.rand16();
        t.fix_wram_word(target_pixel, pixel);
        t.fix_wram_word(position_pixel, pixel);
    }
}

// The look-ahead target: the camera's world, CurrentSpriteSlot the followed
// hero's slot; its ground distance $1631 by the seed's index one seed in two
// $FF00-$FFFF (1 to 256 pixels above its surface), else another.
void look_ahead(RoutineSweep& t, Entry& e) {
    camera_entry(e);
    const uint16_t slot = hero_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot),
                    t.seed_index % 2 ? static_cast<uint16_t>(t.rng_() % 0xFF00) : static_cast<uint16_t>(0xFF00 | t.rand8()));
}

const RuleFile kRules{
    {.label = "CODE_809BEC",
     .why = "D = 0, DB = $80 as the frame routines run it; the span list (camera_spans: the vertical target's "
            "limits walk it); Y the active hero's slot and ActiveHeroSelector 1 or 2; the hold bits clear three "
            "seeds in four; the one-frame override none or a main slot by the seed's index; the ramp step 0-15 "
            "and GameStateFlags bit 7 either way; the ramp's rate table (cartridge data the image leaves zero) "
            "shift counts 1-8",
     .fix = camera_update},
    {.label = "CODE_809F9A",
     .why = "as the standard camera's set-up calls it: D = 0, DB = $80, the span list (camera_spans: the limits "
            "walk it), Y the active hero's slot; the hero on screen lines 0-47 one seed in three by the seed's "
            "index, else above or below; the slot without ground one seed in four, GameStateFlags bit 3 either "
            "way",
     .fix = vertical_target},
    {.label = "CODE_80A026",
     .why = "D = 0, DB = $80 as the camera code runs; CurrentSpriteSlot the followed hero's slot; SceneMode 9 or "
            "another by the seed's index",
     .fix = bottom_band},
    {.label = "CODE_80A05E",
     .why = "D = 0, DB = $80; CurrentSpriteSlot the followed hero's slot; the hero's screen row above 64, 64-207 "
            "or from 208 on by the seed's index; SceneMode 9 or another",
     .fix = vertical_approach},
    {.label = "CODE_80A0F3",
     .why = "D = 0, DB = $80; the vertical target 0-31 above the position (the dead zone) one seed in two by the "
            "seed's index, else seeded",
     .fix = dead_zone},
    {.label = "CODE_80C2D4",
     .why = "D = 0, DB = $80; CurrentSpriteSlot the followed hero's slot (its speed caps the step); the camera on "
            "its target's pixel one seed in three by the seed's index",
     .fix = [](RoutineSweep& t, Entry& e) { approach_step(t, e, 0x1A5E, 0x1A62); },
     .unreached = {{0x80C314, 0x80C314,
                    "the signed overflow of velocity / 64 (at most 512 either way) less the whole-pixel distance: "
                    "only a distance within 512 pixels of 32,768 gives it; the camera's set-ups put it on its "
                    "target and it then follows a hero or the one-frame override (a sprite of the level), never "
                    "half the 16-bit x range away; TrackingApproachTest.StepsChangeTheVelocityTowardTheTarget "
                    "covers it"}}},
    {.label = "CODE_80C36D",
     .why = "D = 0, DB = $80; CurrentSpriteSlot the followed hero's slot (its speed caps the step); the camera on "
            "its target's pixel one seed in three by the seed's index",
     .fix = [](RoutineSweep& t, Entry& e) { approach_step(t, e, 0x1A50, 0x1A4C); }},
    {.label = "CODE_80C4CA",
     .why = "D = 0, DB = $80; CurrentSpriteSlot the followed hero's slot; its ground distance 1-256 pixels above "
            "its surface one seed in two by the seed's index, else another",
     .fix = look_ahead},
};

} // namespace
} // namespace routine_sweep
