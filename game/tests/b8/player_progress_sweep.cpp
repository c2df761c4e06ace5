// Sweep rules of bank $B8: the routines that follow the player mode (one
// player, two players together, or two players with turns) and the
// progress of the levels, as the game keeps them.
#include "sweep.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The player mode as the game keeps it: D = 0, binary mode; PlayerModeFlag
// (DP $42) 0, 1 or 2 (turns), CurrentPlayer (DP $44) 0 or 1, and
// ActiveHeroSelector 1 or 2.
void player_mode(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_wram_word(0x42, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(0x44, static_cast<uint16_t>(t.rng_() % 2));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
}

// The same, and each hero's mount word ($0512, $0514) none or a main slot.
void player_mounts(RoutineSweep& t, Entry& e) {
    player_mode(t, e);
    for (uint16_t w : {uint16_t{0x0512}, uint16_t{0x0514}})
        t.fix_wram_word(w, t.rng_() % 3 ? uint16_t{0} : static_cast<uint16_t>(6 + 2 * (t.rng_() % 23)));
}

// The progress-target table ($BC:C288, one byte per progress index,
// cartridge data): a count 1-7 for the levels (half the indices), 0 for the
// rest; the progress bytes ($0583 on) as play leaves them (seeded).
void progress_targets(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    for (uint32_t i = 0; i < 256; ++i)
        t.fix_rom_byte(0xBCC288u + i, t.rng_() % 2 ? static_cast<uint8_t>(1 + t.rng_() % 7) : uint8_t{0});
}

// The item cache's release as its caller passes it: A = X = twice an item
// number 0-20 with the zero flag from its TAX, the release counter $0683
// 0-7, CurrentSpriteSlot the cache (a main slot) and the collected letters
// $057F as play leaves them; the letters' bits (the words at $B8:8197 for the
// items 1-4, cartridge data after the routine) 1, 2, 4 and 8.
void item_release(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t item = static_cast<uint16_t>(t.rng_() % 4 ? t.rng_() % 5 : t.rng_() % 21);
    e.a = e.x = static_cast<uint16_t>(2 * item);
    e.flags = static_cast<uint8_t>((e.flags & ~0x02) | (item == 0 ? 0x02 : 0));
    t.fix_wram_word(0x0683, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::CurrentSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)));
    for (uint32_t k = 0; k < 4; ++k) t.fix_rom_word(0xB88197u + 2 * k, static_cast<uint16_t>(1u << k));
}

// The world-map link rebuild's rule table ($B8:9853, three bytes a rule: point, entrance Y,
// entrance X; a zero point ends it; cartridge data): 1-8 rules of points 1-255 and entrances
// 0-229; the progress bytes as play leaves them, the rules' points recorded (bit 0) in half the
// seeds each; D = 0.
void link_rules(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint32_t n = 1 + t.rng_() % 8;
    for (uint32_t k = 0; k < n; ++k) {
        const uint8_t point = static_cast<uint8_t>(1 + t.rng_() % 255);
        t.fix_rom_byte(0xB89853u + 3 * k, point);
        t.fix_rom_byte(0xB89854u + 3 * k, static_cast<uint8_t>(t.rng_() % 230));
        t.fix_rom_byte(0xB89855u + 3 * k, static_cast<uint8_t>(t.rng_() % 230));
        t.fix_wram_byte(static_cast<uint16_t>(0x0583 + point), static_cast<uint8_t>((t.rand8() & 0xFE) | (t.rng_() % 2)));
    }
    t.fix_rom_byte(0xB89853u + 3 * n, 0);
}

const RuleFile kRules{
    {.label = "CODE_B897DE",
     .why = "the world-map link rebuild over the rule table the cartridge gives (link_rules: 1-8 rules of points "
            "and entrances, their points recorded or not)",
     .jsl = true,
     .fix = link_rules},
    {.label = "CODE_B880D2",
     .why = "the heroes' palettes for the player mode as the game keeps it (player_mounts: PlayerModeFlag 0-2, "
            "CurrentPlayer 0 or 1, ActiveHeroSelector 1 or 2, the mount words none or a main slot)",
     .fix = player_mounts},
    {.label = "CODE_B89283",
     .why = "the switch to the other player runs in the two-player mode with turns: PlayerModeFlag 0-2 and "
            "CurrentPlayer 0 or 1 as the game keeps them (player_mode)",
     .jsl = true,
     .fix = player_mode},
    {.label = "CODE_B89905",
     .why = "the progress count sums the target table the cartridge gives ($BC:C288: counts 1-7 for the levels, "
            "0 for the other indices) over the progress bytes",
     .jsl = true,
     .fix = progress_targets},
    {.label = "CODE_B88166",
     .why = "the item cache's release passes A = X = twice an item number 0-20 (the letters 1-4 most often) "
            "with the zero flag of its TAX; the release counter 0-7 and the cache a main slot, as the cache "
            "keeps them",
     .jsl = true,
     .fix = item_release},
};

} // namespace
} // namespace routine_sweep
