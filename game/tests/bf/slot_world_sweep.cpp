// Sweep rules of bank $BF: routines that every caller enters on the sprite
// pass's turn of a slot, with D = 0 and the slot in CurrentSpriteSlot (DP
// $82). From a seeded direct page or slot their slot reads land on the I/O
// area and the stack page, where the seeds tell nothing. The hero's routines
// run on a hero's turn (a main slot); a sprite type's routines run on the
// turn of either pass, the main slots' (CODE_BF808A) or the extra slots'
// (CODE_BF8171, from CODE_BF8159), so their slot is one of either.
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "wram/hero.h"

namespace routine_sweep {
namespace {

void slot_world(RoutineSweep& t, Entry& e) { support_world(t, e); }
void either_pass_world(RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }
// The same with the terrain handler that the level set-up stores in $1B0F
// (the contact response's terrain query jumps through it; from a seeded word
// the jump runs bytes no routine file holds).
void either_pass_terrain_world(RoutineSweep& t, Entry& e) {
    either_pass_world(t, e);
    terrain_handler(t, e);
}

// The hero's contact test on a hero's turn: the engine's world (anim_world)
// with the bounce and recoil animations $17 and 8 for either hero; the
// hero's slot (2 or 4) in X and DP $82 and HeroIndex its hero, the sprite
// code's world around it (support_world_at); the hitbox world with a sprite
// in touch in one seed in two (hitbox_world, mask 3); the hero's animation
// word $16AD the bounce animation in one seed in three, its flag word $1271
// with bit 15 clear and its collision-flag word $12A5 with bit 0 clear (in
// the air) in three seeds of four each, its y speed below $0140 in two seeds
// of three, its state $28 in one seed of four; the contact effect's spawn a
// stub (its own sweep runs it).
void hero_contact_world(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x17, 0x08}, true);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2);
    support_world_at(t, e, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    hitbox_world(t, slot, 3);
    if (r(3) == 0) t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), 0x17);
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(0x1271 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() & 0xFFFE));
    if (r(3)) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(r(0x280) - 0x140));
    if (r(4) == 0) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), 0x28);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_BFA712",
     .why = "the hero's contact test, called only by hero states (CODE_BF874A, CODE_BF87F2, CODE_BF9172, "
            "CODE_BF91BA, CODE_BF9351, CODE_BF9638, CODE_BF9835, CODE_BF9C28), which the hero state "
            "dispatcher runs with D = 0 and the hero's slot (2 or 4) in CurrentSpriteSlot, in the air or not, "
            "against the slots its search walks, one of them in touch in some seeds (hero_contact_world)",
     .fix = hero_contact_world},
    {.label = "CODE_BFDA8A",
     .why = "a state of sprite type $10, entered only through its main routine's state table "
            "(QVR1_NorSpr10_BaldwingNut_Main), which both sprite-type dispatches reach (CODE_BF808A for the main "
            "slots, CODE_BF8171 for the extra slots $34-$72): the sprite code's world with a slot of either "
            "pass (support_world_at, sweep_pass_slot), its event word none in most seeds",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The nut's event word none (three seeds in four) or one that a contact test posts.
             either_pass_world(t, e);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1595 + e.x), 0);
         }},
    {.label = "CODE_BFDDEE",
     .why = "the contact response of sprite type $21, called only by its state 0 (CODE_BFDDC6), whose main "
            "routine both sprite-type dispatches reach (CODE_BF808A for the main slots, CODE_BF8171 for the "
            "extra slots $34-$72): the sprite code's world with a slot of either pass (support_world_at, "
            "sweep_pass_slot) and the terrain handler the level set-up stores (terrain_handler), which its "
            "terrain query jumps through",
     .fix = either_pass_terrain_world},
    {.label = "CODE_BFE141",
     .why = "a state of the item cache, entered only through its main routine's state table "
            "(QVR1_NorSpr2C_ItemCache_Main), which both sprite-type dispatches reach (CODE_BF808A for the main "
            "slots, CODE_BF8171 for the extra slots $34-$72): the sprite code's world with a slot of either "
            "pass (support_world_at, sweep_pass_slot)",
     .jsl = true,
     .fix = either_pass_world},
    {.label = "CODE_BF9B72",
     .why = "a hero state, entered only by the hero state dispatcher's tail jump (CODE_BF84A8), which runs with "
            "D = 0 and the hero's slot in CurrentSpriteSlot: the sprite code's world (support_world)",
     .jsl = true,
     .fix = slot_world},
};

} // namespace
} // namespace routine_sweep
