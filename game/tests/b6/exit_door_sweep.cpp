// Sweep rules of bank $B6: the land exit door (sprite type $6A), which the
// sprite pass runs once per frame on its slot.
#include "sweep_fixers.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// One turn of the door's slot (sprite_turn): its state 0 (waiting) or begun
// (1-3); the active hero (ActiveHeroSelector 1 or 2, its slot 2 or 4) in the
// exit's states 27 or 29 or another, its collision classes none or some, its
// held buttons with Right or without, on the ground or not, and placed near
// the door (left or right of it, within a few pixels of its height or not);
// the door's screen row inside the view or below it; the entrance's flag word
// (LevelFlagsTable, $81:D102, cartridge data) with bit 5 (a side area) or
// without.
void exit_door(RoutineSweep& t, Entry& e) {
    const uint16_t door = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + door), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    const uint16_t hero = static_cast<uint16_t>(2 * selector);
    static const uint16_t kStates[] = {0x1B, 0x1D, 0, 1, 5, 0x1A};
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + hero), kStates[t.rng_() % 6]);
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 7) : uint16_t{0});
    t.fix_wram_word(static_cast<uint16_t>(0x16ED + hero - 2), static_cast<uint16_t>((t.rand16() & ~0x0100) | (t.rng_() % 3 ? 0x0100 : 0)));
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>((t.rand16() & ~1) | (t.rng_() % 3 ? 1 : 0)));
    const uint16_t x = t.rand16(), y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + door), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + door), y);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 0x20 + t.rng_() % 0x40));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y - 8 + t.rng_() % 17));
    const uint16_t dp4a = t.rand16();
    t.fix_wram_word(0x4A, dp4a);
    t.fix_wram_word(0x0895, static_cast<uint16_t>(dp4a - y - (t.rng_() % 4 ? t.rng_() % 0xE0 : 0xE0 + t.rng_() % 0x40)));
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 230);
    t.fix_wram_word(wram::EntranceNumber, entrance);
    t.fix_rom_word(0x81D102u + 2u * entrance, static_cast<uint16_t>((t.rand16() & ~0x20) | (t.rng_() % 3 ? 0 : 0x20)));
}

// The underwater exit door (sprite type $6B) on its turn: its state waiting or begun, the active
// hero in the underwater exit's states 60 or 61 or another, left or right of the door.
void water_door(RoutineSweep& t, Entry& e) {
    const uint16_t door = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + door), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    const uint16_t hero = static_cast<uint16_t>(2 * selector);
    static const uint16_t kStates[] = {0x3C, 0x3D, 0, 1, 0x1B};
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + hero), kStates[t.rng_() % 5]);
    const uint16_t x = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + door), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 0x20 + t.rng_() % 0x40));
}

const RuleFile kRules{
    {.label = "CODE_B6C3C1",
     .why = "the underwater door's turn of the sprite pass (water_door): its state waiting or begun, the active "
            "hero in the exit's states 60 or 61 or others, on either side of it",
     .jsl = true,
     .fix = water_door},
    {.label = "CODE_B6C425",
     .why = "the door's turn of the sprite pass (exit_door): its state waiting or begun, the active hero near it "
            "in the exit's states or others, with its classes, held buttons and ground bit as play leaves them, "
            "the door's row in or below the view, the entrance's flag word with or without the side-area bit",
     .jsl = true,
     .fix = exit_door},
};

} // namespace
} // namespace routine_sweep
