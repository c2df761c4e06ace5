// Sweep rules of bank $B6: sprite routines whose runs reach routines of other banks that run
// for real (the hit and overlap tests, the animation engine, the slot release and the window
// tests). They run on the sprite pass's frame: D = 0, DB = $80, binary mode, a main slot in
// X, Y and CurrentSpriteSlot with its animation script as the engine has it, and the active
// hero one of the two heroes, as the pass's type dispatch enters them: no caller gives them
// another slot, selector or script pointer.
#include "../bf/hitbox_world.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

#include <cstdint>

namespace routine_sweep {
namespace {

uint16_t pass_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = e.y = slot;
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { pass_frame(t, e); }

// The ground step's terrain query goes through the handler the level set-up stores.
void ground_frame(RoutineSweep& t, Entry& e) {
    pass_frame(t, e);
    terrain_handler(t, e);
}

// The item-order sub-controller's dispatch: its phase 0-3 and the jump table at $B6:CEA6
// (cartridge data) naming the four phases.
void item_order(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    const uint16_t phases[] = {0xCEAE, 0xCF5B, 0xCF7B, 0xCFC1};
    for (uint32_t i = 0; i < 4; ++i) t.fix_rom_word(0xB6CEA6 + 2 * i, phases[i]);
    t.fix_wram_word(0x1561 + slot, static_cast<uint16_t>(t.rng_() % 4));
}

// The item display's resolution on the pass's frame: its item code ($14C5) 1-16 (8, the single
// banana, in one seed of four; 16 the record with its own count), the entry carry as its callers
// pass it (seeded), and the item records ($B6:F146 + 8 x (code - 1), cartridge data: type, settled
// and touched state, animation) of types that include $15 (the counted items), states 0-15
// (bit 15, the touched record's "stay", in one of four) and animations 0-7, whose scripts the
// engine's world holds.
void item_resolution(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 16) : uint16_t{8});
    for (uint32_t c = 1; c <= 16; ++c) {
        const uint32_t r = 0xB6F146u + 8 * (c - 1);
        t.fix_rom_word(r, t.rng_() % 2 ? uint16_t{0x15} : static_cast<uint16_t>(t.rng_() % 0x80));
        t.fix_rom_word(r + 2, static_cast<uint16_t>(t.rng_() % 8));
        t.fix_rom_word(r + 4, static_cast<uint16_t>(t.rng_() % 4 ? t.rng_() % 16 : 0x8000 | t.rng_() % 16));
        t.fix_rom_word(r + 6, static_cast<uint16_t>(t.rng_() % 8));
    }
}

// The Millstone Toothrat's start on the pass's frame: 0-3 other main slots (6-$32) hold Toothrats
// (type $71) as the level's placement spawns them.
void toothrat_start(RoutineSweep& t, Entry& e) {
    const uint16_t slot = pass_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 0x71);
    const uint32_t n = t.rng_() % 4;
    for (uint32_t k = 0; k < n; ++k) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 6 + 2 * (t.rng_() % 23)), 0x71);
}

// The fuel can on the pass's frame: the active hero within reach of its box in some seeds
// (active_hero_touch, mask $41, its contact test's), the can's amount ($1375) and FuelCounter
// ($1E1B) as seeded (a sum that carries, passes $A000 or stays below it); the sound CPU stand-in
// answers the pickup's sound request.
void fuel_can(RoutineSweep& t, Entry& e) {
    active_hero_touch(t, pass_frame(t, e), 0x41);
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}

constexpr const char* kFrame =
    "a sprite routine on the sprite pass's frame (D = 0, DB = $80, a main slot in X, Y and DP $82 with its "
    "animation script as the engine has it, the active hero one of the two): its callees in other banks run "
    "for real, and seeded slots, selectors or script pointers send them over the I/O area";
constexpr const char* kLong =
    "as kFrame; it ends in the long return of the state it runs into, so the sweep calls it by JSL";
constexpr const char* kGround =
    "as kLong; the ground step's terrain query reaches the terrain handler that the level set-up stores";
constexpr const char* kTable =
    "as kFrame; the sub-controller's phase is 0-3 and its jump table ($B6:CEA6, cartridge data) names the "
    "four phase routines";

const RuleFile kRules{
    {.label = "CODE_B69B4F", .why = kLong, .jsl = true, .fix = frame},
    {.label = "CODE_B69B89", .why = kLong, .jsl = true, .fix = frame},
    {.label = "CODE_B6A727", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6AF8C", .why = kFrame, .fix = frame},
    {.label = "CODE_B6B054", .why = "as kFrame; the active hero near the can in some seeds, the sound CPU stand-in (fuel_can)", .jsl = true, .fix = fuel_can},
    {.label = "CODE_B6C212", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6CE9A", .why = kTable, .jsl = true, .fix = item_order},
    {.label = "CODE_B6D4DB", .why = kGround, .jsl = true, .fix = ground_frame},
    {.label = "CODE_B6D505",
     .why = "as kLong, the item display's resolution: its item code 1-16 and the item records of bank $B6 "
            "(cartridge data) of the counted and other types (item_resolution)",
     .jsl = true,
     .fix = item_resolution},
    {.label = "CODE_B6F521",
     .why = "as kLong, the Toothrat's start: 0-3 other Toothrats in the main slots (toothrat_start)",
     .jsl = true,
     .fix = toothrat_start},
};

} // namespace
} // namespace routine_sweep
