// Sweep rules of bank $B6: the hero position zones that the hero physics of
// scene mode 5 tests. The zone tables are cartridge data in the code bank,
// which the listing image leaves zero: the rule gives tables of their form.
#include "sweep.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// As the hero physics CODE_BF858B calls it in scene mode 5: D = 0; the hero
// (slot 2 or 4) in CurrentSpriteSlot; the entrance one of those with zones
// ($27, $3B, $8C, $8D, $8E: the table at $B6:BBA7; $2E, $38, $CC: at
// $B6:BBD3) in three seeds of four, else another of 0-229; the tables'
// entries (lowest y, left x, right x; seven in the first table, one in the
// second, each followed by the word the scan ANDs with the hero's x, the
// last one 0), and the hero near one of the zones.
void hero_zones(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t hero = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, hero);
    static const uint16_t kZoned[] = {0x27, 0x3B, 0x8C, 0x8D, 0x8E, 0x2E, 0x38, 0xCC};
    t.fix_wram_word(wram::EntranceNumber, t.rng_() % 4 ? kZoned[t.rng_() % 8] : static_cast<uint16_t>(t.rng_() % 230));
    struct Zone { uint16_t y, left, right; };
    Zone zones[8];
    for (Zone& z : zones) {
        z.left = static_cast<uint16_t>(t.rng_() % 0x0F00);
        z.right = static_cast<uint16_t>(z.left + 0x20 + t.rng_() % 0xE0);
        z.y = static_cast<uint16_t>(t.rng_() % 0x0300);
    }
    auto put = [&](uint32_t at, const Zone* zs, int n) {
        for (int k = 0; k < n; ++k, at += 6) {
            t.fix_rom_word(at, k == 0 ? zs[k].y : static_cast<uint16_t>(zs[k].y | (t.rand16() & 0xF000)));
            t.fix_rom_word(at + 2, zs[k].left);
            t.fix_rom_word(at + 4, zs[k].right);
        }
        t.fix_rom_word(at, 0);
    };
    put(0xB6BBA7, zones, 7);
    put(0xB6BBD3, zones + 7, 1);
    const Zone& near = zones[t.rng_() % 8];
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero),
                    static_cast<uint16_t>(near.left - 0x10 + t.rng_() % (near.right - near.left + 0x20)));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(near.y - 0x20 + t.rng_() % 0x40));
}

const RuleFile kRules{
    {.label = "CODE_B6BB49",
     .why = "the hero physics of scene mode 5 (CODE_BF858B) calls it for the hero: the entrance one of the "
            "zoned ones or another, the zone tables of bank $B6 (cartridge data) of the form the scan reads, "
            "the hero near a zone (hero_zones)",
     .jsl = true,
     .fix = hero_zones},
};

} // namespace
} // namespace routine_sweep
