// Sweep rules of bank $B6: the scaling by sixteenths. Each row says why its routine cannot run
// from the seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the
// test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The dispatch's jump table at $B6:82BB (ROM data) naming the sixteen routines, and an index the
// caller has masked to 0-15 (the rope's reach test passes the low four bits of its height).
void scaling_targets(RoutineSweep& t) {
    const uint16_t targets[16] = {0x82DB, 0x82DF, 0x82E4, 0x82E8, 0x82F2, 0x82F5, 0x82FF, 0x8308,
                                  0x8317, 0x8319, 0x8323, 0x832C, 0x833B, 0x8343, 0x8352, 0x8360};
    for (int i = 0; i < 16; ++i) t.fix_rom_word(0xB682BB + 2 * i, targets[i]);
}

void scaling_table(RoutineSweep& t, Entry& e) {
    scaling_targets(t);
    e.a = static_cast<uint16_t>(t.rng_() % 16);
}

// The swinging rope's reach test, as the rope's main routine (type $31) calls it on the sprite
// pass: the rope in CurrentSpriteSlot (a main slot, D = 0, DB $80), its pose frame one of the
// sixteen rows of the curve table ($2670-$26AC), the curve table ($B6:80B5, 16 rows of 12 words,
// cartridge data) of small signed offsets or 0, the scaling table; the active hero (1 or 2, the
// slot Player_GetIndexOffset gives) at a height h = rope y + $80 - hero y from -$10 to $EF and
// within 40 pixels of the rope's x.
void rope_reach(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t rope = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, rope);
    e.x = rope;
    const uint16_t hero_selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(0x056F, hero_selector);
    const uint16_t hero = static_cast<uint16_t>(2 * hero_selector);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + rope), static_cast<uint16_t>(0x2670 + 4 * (t.rng_() % 16)));
    for (uint32_t k = 0; k < 16 * 12; ++k)
        t.fix_rom_word(0xB680B5u + 2 * k, t.rng_() % 4 ? static_cast<uint16_t>(-0x40 + static_cast<int>(t.rng_() % 0x81)) : 0);
    scaling_targets(t);
    const uint16_t rx = t.rand16(), ry = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + rope), rx);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + rope), ry);
    const int h = -0x10 + static_cast<int>(t.rng_() % 0x100);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(ry + 0x80 - h));
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(rx - 40 + static_cast<int>(t.rng_() % 81)));
}

const RuleFile kRules{
    {.label = "CODE_B68000",
     .why = "the swinging rope's main calls it on the sprite pass (rope_reach): the rope a main slot in "
            "CurrentSpriteSlot at one of its sixteen pose frames, the curve table ($B6:80B5, cartridge data) of "
            "small offsets, the active hero at a height of -$10 to $EF below the rope and near its x",
     .jsl = true,
     .fix = rope_reach},
    {.label = "CODE_B682B5",
     .why = "its jump table at $B6:82BB is ROM data naming the sixteen routines, and its caller masks the "
            "index to 0-15",
     .fix = scaling_table},
};

} // namespace
} // namespace routine_sweep
