// Sweep rules of bank $BF: the mounted hero's contact attack. Each row says
// why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "wram/hero.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The mounted hero's turn: the engine's world (anim_world) with the mount
// animation's scripts; the hero's slot (2 or 4) in X and DP $82 and
// HeroIndex its hero, the sprite code's world around it (support_world_at);
// its mount word $0512 a main slot from 6 up whose type is, by the seed's
// index, 9, $0B or another (in one of two of those seeds no mount), so
// that the default seeds meet both mounts that attack; the
// hitbox world with a sprite in touch in one seed in two (hitbox_world, the
// classes $23 and $22 both searches ask for), that sprite of type $2C in one
// seed in three, the hero's mount itself in one seed in eight; the hero's
// animation word the mount animation $3A in one seed in four; the sound
// request's stand-in, the spawn a stub (its own sweep runs it).
void mount_attack_world(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2);
    support_world_at(t, e, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    sound_answers(t);
    t.fix_wram_byte(0x00, 0xAA); // SoundPortToggle
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    const uint16_t touching = hitbox_world(t, slot, 0x23);
    const uint16_t kind = static_cast<uint16_t>(t.seed_index % 3);
    uint16_t mount = r(2) == 0 && kind == 2 ? 0 : static_cast<uint16_t>(6 + 2 * r(23));
    if (touching && r(8) == 0) mount = touching;
    t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), mount);
    if (mount) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), kind == 0 ? 9 : kind == 1 ? 0x0B : t.rand16());
    if (touching && touching != mount && r(3) == 0) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + touching), 0x2C);
    if (r(4) == 0) t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), 0x3A);
    // The mount animation $3A + type - 9 of either hero (CODE_BE8092 runs for real).
    anim_scripts_for(t, {0x3A, 0x3C}, true);
}

const RuleFile kRules{
    {.label = "CODE_BF90B3",
     .why = "the mounted hero's contact attack, as the mounted hero's states call it on the hero's turn: the "
            "hero's slot and its mount of type 9, $0B or another (or none) by the seed's index, a sprite in "
            "touch in some seeds (mount_attack_world)",
     .fix = mount_attack_world},
};

} // namespace
} // namespace routine_sweep
