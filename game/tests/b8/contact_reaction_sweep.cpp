// Sweep rules of bank $B8: the contact reaction of a hero's attack, which two
// animation-script callbacks of the heroes' animations enter by JML while the
// hero's main routine runs in the sprite pass.
#include "sweep.h"
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// As the callbacks bank_BE_A0EB and bank_BE_A100 enter it: D = 0, DB = $80,
// binary mode; CurrentSpriteSlot a hero's slot (2 or 4) and HeroIndex its
// record (0 or 2); A the collision mask 2 or 1; ContactEffectCount 0 (the
// first callback clears it) or a count 1-3 the second leaves; the entrance
// one of the game's 0-229 ($68 and the exit pairs from $E0 among them). The
// overlap search CODE_BBA58D is a stub (its own sweep covers it), which
// leaves the carry as the entry gave it, and its result, the struck slot in
// DP $88, is a main slot 2-$32 (the heroes' 2 and 4 among them). The spawns of
// the effect sprites (CODE_B5804C, CODE_B5802F: their init scripts are
// cartridge data the image leaves zero), the animation start and the hit
// chain's reward are stubs too: run for real on the seeded slots they spawn
// and animate past the clock cap.
void attack_contact(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t hero = static_cast<uint16_t>(t.rng_() % 2);
    t.fix_wram_word(wram::CurrentSpriteSlot, static_cast<uint16_t>(2 + 2 * hero));
    t.fix_wram_word(0x84, static_cast<uint16_t>(2 * hero)); // HeroIndex
    e.a = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ContactEffectCount, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    static const uint16_t kMarked[] = {0x68, 0xE0, 0xE3, 0xE5};
    t.fix_wram_word(wram::EntranceNumber,
                    t.rng_() % 4 ? static_cast<uint16_t>(t.rng_() % 0xE0) : kMarked[t.rng_() % 4]);
    const uint16_t struck = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x88, struck);
    // The struck sprite one of the eleven enemy types the reaction lists (CODE_B8808E) in half
    // the seeds.
    static const uint16_t kListed[] = {0x05, 0x06, 0x0E, 0x1A, 0x29, 0x2F, 0x46, 0x4B, 0x4D, 0x4F, 0x50};
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + struck), kListed[t.rng_() % 11]);
    for (const KitLabel* l : {&lbl::CODE_BBA58D, &lbl::CODE_B5804C, &lbl::CODE_B5802F, &lbl::CODE_BE802F,
                              &lbl::CODE_BFFA68})
        t.fix_stub(*l, StubReturn::kRtl);
}

// The type test as the reaction calls it: D = 0, the struck slot in DP $88 a
// main slot (the overlap search's answer), its type word one of the eleven
// listed enemy types in half the seeds, else seeded.
void struck_type(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t struck = static_cast<uint16_t>(2 + 2 * (t.rng_() % 25));
    t.fix_wram_word(0x88, struck);
    static const uint16_t kListed[] = {0x05, 0x06, 0x0E, 0x1A, 0x29, 0x2F, 0x46, 0x4B, 0x4D, 0x4F, 0x50};
    if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + struck), kListed[t.rng_() % 11]);
}

const RuleFile kRules{
    {.label = "CODE_B8808E",
     .why = "as the contact reaction calls it: D = 0, the struck slot in DP $88 a main slot, as the overlap "
            "search leaves it; its type one of the eleven listed enemy types in half the seeds, else seeded",
     .fix = struck_type},
    {.label = "CODE_B88001",
     .why = "entered by JML from the heroes' attack callbacks (bank_BE_A0EB, bank_BE_A100) in the sprite pass: a "
            "hero's slot and record, the mask 1 or 2, the entrance 0-229 ($68 and $E0 on among them); the "
            "overlap search is a stub whose carry and struck slot (DP $88, a main slot) stand for its result; the "
            "spawns, the animation start and the chain reward are stubs",
     .jsl = true,
     .fix = attack_contact},
};

} // namespace
} // namespace routine_sweep
