// Sweep rules of bank $B6: sprite routines that count a word of their slot
// down to an event (the lives display's show, the large token's countdown,
// the checkpoint-star spawner). Each runs on the sprite pass's turn of its
// slot (sprite_turn), its counters as its own states and set-up leave them;
// a seeded counter is a word far from any event, which no caller gives.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The lives display's show, as the HUD steps and the timer's count-out call it: LivesDisplaySlot
// ($1E25) 0 (no display yet) in half the seeds, else the display's main slot; the room-making
// (CODE_BF8148) and the spawn (CODE_B5804C: the init script $B5:E62B is cartridge data the image
// leaves zero) as stubs, the spawn's new slot (DP $86) a main slot; sprite palette slot 1 ($1AD5)
// holding one of the second hero's ids ($849A-$8511) or another palette's.
void lives_show(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    t.fix_wram_word(0x1E25, t.rng_() % 2 ? uint16_t{0} : sweep_main_slot(t));
    t.fix_wram_word(0x86, sweep_main_slot(t));
    t.fix_wram_word(0x1AD5, t.rng_() % 2 ? static_cast<uint16_t>(0x849A + 2 * (t.rng_() % 60))
                                         : static_cast<uint16_t>(0x81CC + 30 * (t.rng_() % 32)));
    t.fix_stub(lbl::CODE_BF8148, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
}

// The large token's countdown (state 3) on its turn: X = Y = the slot, the countdown ($1375) 1 (the
// reward's frame) in the even seeds, else 1-65; BananaCount 0-999, near the cap (900-999) in every
// other pair of seeds, so that some rewards reach the cap of 999; the token's sum ($13E9) 0-99.
void token_countdown(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), t.seed_index % 2 ? static_cast<uint16_t>(1 + t.rng_() % 65) : uint16_t{1});
    t.fix_wram_word(0x057B, (t.seed_index / 2) % 2 ? static_cast<uint16_t>(t.rng_() % 1000) : static_cast<uint16_t>(900 + t.rng_() % 100));
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>(t.rng_() % 100));
}

// The checkpoint-star spawner on its turn: its countdown ($13E9) 1-3 frames left (1: a star now),
// its period ($145D) 1-60 and its star count ($1375) 1-5; the star's spawn (CODE_B5802F, the
// template $B5:8FDF is cartridge data) a stub, its new slot (DP $86) an extra slot. The
// off-screen removal CODE_BDF43B is a stub (its own sweep covers it): the spawner's type word
// is what it leaves, freed (0) in one seed of six.
void star_spawner(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), static_cast<uint16_t>(1 + t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), static_cast<uint16_t>(1 + t.rng_() % 60));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(1 + t.rng_() % 5));
    t.fix_wram_word(0x86, static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32)));
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), t.rng_() % 6 ? static_cast<uint16_t>(0x65) : uint16_t{0});
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF43B, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_B6A804",
     .why = "the lives display's show as its callers run it on the sprite pass (lives_show): no display yet or "
            "one, the room-making and the spawn stubs, palette slot 1 the second hero's or another",
     .jsl = true,
     .fix = lives_show},
    {.label = "CODE_B6FAEC",
     .why = "the large token's countdown state on its turn (token_countdown): the countdown 1-65, BananaCount "
            "0-999 and the token's sum 0-99, as the token's states leave them",
     .jsl = true,
     .fix = token_countdown},
    {.label = "CODE_B6C0A6",
     .why = "the checkpoint-star spawner on its turn (star_spawner): its countdown, period and star count as its "
            "set-up leaves them; the star's spawn and the off-screen removal stubs",
     .jsl = true,
     .fix = star_spawner},
};

} // namespace
} // namespace routine_sweep
