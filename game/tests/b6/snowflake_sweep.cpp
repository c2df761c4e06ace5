// Sweep rules of bank $B6: the snowflake spawner, which the sprite pass runs
// once per frame on its slot.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// One turn of the spawner's slot (sprite_turn): its count ($1375) spent (0), at its last flake (1)
// or 2-8 left by the seed (seed mod 3); its start delay ($13E9) 0 and FrameCounter on a tick (a
// multiple of $40) in the seeds of every other run of three, else a delay of 0-3 frames left and
// any frame. The flake's spawn CODE_B5801C is a stub (its init script $B5:8CAB is cartridge data
// the image leaves zero): it returns the entry's carry, clear (a flake spawned) in every other
// run of six seeds, and its new slot (SpawnedSpriteSlot, DP $86) is one of the slots 30-50 it
// takes flakes from. So each count meets a tick with a spawned flake and with a failed one.
void snowflakes(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const bool tick = (t.seed_index / 3) % 2 == 0;
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), tick || t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    const int k = t.seed_index % 3; // the count spent, at its last flake, or more left
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), k == 0 ? uint16_t{0} : k == 1 ? uint16_t{1} : static_cast<uint16_t>(2 + t.rng_() % 7));
    t.fix_wram_word(wram::FrameCounter,
                    static_cast<uint16_t>(tick || t.rng_() % 2 ? t.rand16() & 0xFFC0 : t.rand16() | 1));
    e.flags = static_cast<uint8_t>((e.flags & ~0x01) | ((t.seed_index / 6) % 2));
    t.fix_wram_word(0x86, static_cast<uint16_t>(30 + 2 * (t.rng_() % 11)));
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_B6998A",
     .why = "the spawner's turn of the sprite pass (snowflakes): its delay and count near their ends, "
            "FrameCounter on a tick or not; the flake's spawn a stub (its script is cartridge data) whose carry "
            "and new slot 30-50 stand for its result",
     .jsl = true,
     .fix = snowflakes},
};

} // namespace
} // namespace routine_sweep
