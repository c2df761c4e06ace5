// Sweep rules of bank $B6: the speed split, whose listing leaves
// $B6:ABBE-$ABF7 to the cartridge, where the interpreter runs on from the
// scale loop, and the path follower that calls it and a caller of that. The fixture's cartridge
// holds no bytes there: the rules put the split's steps in a plain form
// there (speed_split_gap.h), so that both runs go on into the listed tail.
#include "speed_split_gap.h"
#include "sweep_fixers.h"

#include <cstdint>
#include <utility>

namespace routine_sweep {

void platform_gauge(RoutineSweep& t, uint16_t slot); // sprite_turns_sweep.cpp

namespace {

void speed_split(RoutineSweep& t) { speed_split_gap::place(t); }

// The split's partial listing hands its frame to the interpreter at $B6:ABBE
// by a jump, which inside a scheduler run yields the whole translated run
// to it (the runtime's hand-off to code without a variant): the caller's
// code after the split's call runs interpreted.
constexpr const char* kAfterTheSplit =
    "the speed split CODE_B6ABB1 hands its frame to the interpreter at $B6:ABBE (its partial listing), which "
    "inside a scheduler run yields the caller's frames to it too: the code after the split's call runs interpreted";

// A path of bank $B6 as the line platforms and the path sprites follow them (cartridge data, here
// in free ROM at $B6:FD00): six four-byte records, points (x, y) with a mode record ($FFFE and
// its word), a jump ($FFFD to the path's start) and the end ($FFFF) among them in seeded order;
// X the sprite (a main slot, DP $82 too), its path pointer ($1375) at one of the records, its mode
// ($13E9) 0 or a speed with bit 15 (offsets from the sprite) set or clear, its targets ($145D x,
// $1491 y) none or near its place, its speeds either way.
void path_world(RoutineSweep& t, Entry& e) {
    constexpr uint32_t kPath = 0xB6FD00;
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x82, e.x);
    uint16_t kinds[6] = {0, 0, 0xFFFE, 0, 0xFFFD, 0xFFFF};
    for (int i = 5; i > 0; --i) std::swap(kinds[i], kinds[t.rng_() % (i + 1)]);
    for (uint32_t k = 0; k < 6; ++k) {
        const uint32_t r = kPath + 4 * k;
        if (kinds[k] == 0) {
            t.fix_rom_word(r, static_cast<uint16_t>(t.rand16() & 0x0FFF));
            t.fix_rom_word(r + 2, static_cast<uint16_t>(t.rand16() & 0x0FFF));
        } else {
            t.fix_rom_word(r, kinds[k]);
            t.fix_rom_word(r + 2, kinds[k] == 0xFFFD ? static_cast<uint16_t>(kPath) : static_cast<uint16_t>(t.rand16() & 0x83FF));
        }
    }
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), static_cast<uint16_t>((kPath & 0xFFFF) + 4 * (t.rng_() % 6)));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), t.rng_() % 4 ? static_cast<uint16_t>(t.rand16() & 0x83FF) : uint16_t{0});
    const uint16_t x = t.rand16() & 0x0FFF, y = t.rand16() & 0x0FFF;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + e.x), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), y);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + e.x), t.rng_() % 3 ? static_cast<uint16_t>(x - 4 + t.rng_() % 9) : uint16_t{0});
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + e.x), t.rng_() % 3 ? static_cast<uint16_t>(y - 4 + t.rng_() % 9) : uint16_t{0});
}

const RuleFile kRules{
    {.label = "CODE_B6ABB1",
     .why = "the steps of the unknown $B6:ABBE-$ABF7 in a plain form, up to the listed tail",
     .fix = [](RoutineSweep& t, Entry& e) {
         speed_split(t);
         e.db = 0xB6; // as the path follower leaves it: the speed word read through the data bank
     }},
    {.label = "CODE_B6AAB7",
     .why = "its speed split runs for real: the split's unknown $B6:ABBE-$ABF7 in a plain form; a path of the "
            "cartridge's form with its special records and the sprite on it (path_world)",
     .fix = [](RoutineSweep& t, Entry& e) {
         speed_split(t);
         path_world(t, e);
     },
     .interpreted = kAfterTheSplit,
     .interpreted_blocks = {{0xB6AB5D, 0xB6AB65}, {0xB6ABA5, 0xB6ABAD}}},
    {.label = "CODE_B6ACBC",
     .why = "on the sprite pass's whole turn of the slot (sprite_turn: the platform step's movement routine, "
            "numbered by $152D, through the shared state routines as stubs); its path follower's speed split runs "
            "for real: the split's unknown $B6:ABBE-$ABF7 in a plain form; the platform's fuel gauge as its "
            "states leave it (platform_gauge); the path pointer at the journey's end in a third of the seeds",
     .fix = [](RoutineSweep& t, Entry& e) {
         const uint16_t slot = sprite_turn(t, e);
         platform_gauge(t, slot);
         speed_split(t);
         // The path pointer ($1375) at the journey's end (0) in one run of three seeds of nine, as the path
         // follower leaves it after the last point.
         if ((t.seed_index / 3) % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 0);
     },
     .interpreted = kAfterTheSplit,
     .interpreted_blocks = {{0xB6ACDC, 0xB6AD1D}}},
};

} // namespace
} // namespace routine_sweep
