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
// of three, its state $28 in one seed of four; with a sprite in touch the
// hero in the air, and the sprite's and the hero's words that pick the
// bounce or the recoil and their details seeded over their cases; the
// contact effect's spawn a stub (its own sweep runs it); the sound CPU
// stand-in for the hit-chain reward's effect request.
void hero_contact_world(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x17, 0x08}, true);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2);
    support_world_at(t, e, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    // A sprite in touch in most seeds: each call builds the whole world anew,
    // and the last one stands.
    uint16_t touch = 0;
    for (int i = 0; i < 3 && touch == 0; ++i) touch = hitbox_world(t, slot, 3);
    if (r(3) == 0) t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), 0x17);
    // With a sprite in touch the hero is in the air in most seeds (as it is
    // whenever a state calls the test in a jump or a fall), so that the
    // search runs.
    // In one seed of four the hero stands on the ground instead (the
    // standing states call the test too).
    const bool on_ground = t.seed_index % 4 == 0, in_air = touch != 0 && !on_ground;
    if (in_air || on_ground || r(4))
        t.fix_wram_word(static_cast<uint16_t>(0x1271 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
    if (on_ground)
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() | 1));
    else if (in_air || r(4))
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() & 0xFFFE));
    if (in_air || on_ground || r(3))
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(r(0x280) - 0x140));
    if (r(4) == 0) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), 0x28);
    if (touch != 0) {
        // The sprite in touch: stomped (bit 0 of $109D clear) or not, its
        // class with bit 2 (it takes the recoil's event) or without, its x
        // speed with the hero's sign or the other; the hero's immunity
        // timer $16D5 below 4, below $10 or above.
        t.fix_wram_word(static_cast<uint16_t>(0x109D + touch), static_cast<uint16_t>((t.rand16() & 0xFFFE) | r(2)));
        if (r(4))
            t.fix_wram_word(static_cast<uint16_t>(0x11A1 + touch),
                            static_cast<uint16_t>((t.rand16() & 0xFFFB) | 3 | (r(2) << 2)));
        const uint16_t vx = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), vx);
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + touch),
                        static_cast<uint16_t>((t.rand16() & 0x7FFF) | ((vx ^ (r(2) << 15)) & 0x8000)));
        // The hero's held sprite $16F5 (released by the bounce) none or a
        // main slot, as the pick-up leaves it.
        t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), r(2) ? 0 : static_cast<uint16_t>(6 + 2 * r(23)));
        const int pick = (t.seed_index / 2) % 3;
        t.fix_wram_word(static_cast<uint16_t>(0x16D5 + hero),
                        pick == 0 ? r(4) : pick == 1 ? static_cast<uint16_t>(4 + r(12)) : static_cast<uint16_t>(0x10 + r(0x100)));
    }
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    // The bounce's hit-chain reward requests its effect from the sound CPU.
    sound_cpu_stand_in(t, e);
}

// The nut's free arc on its slot's turn: the sprite code's world with a
// slot of either pass and the animation engine's world for the slot (its
// animation steps run for real), its event word none in three seeds of four.
void nut_arc_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sweep_pass_slot(t);
    support_world_at(t, e, slot);
    anim_world_at(t, e, slot);
    e.x = e.y = slot;
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
}

// Type $21's contact response on its slot's turn (either_pass_terrain_world)
// with the active hero's box at the sprite in one seed of two
// (active_hero_touch, class mask $80), the hero's y speed word $1631 one of
// the falling ones ($8000-$FFF9) in one seed of two.
void tyre_contact_world(RoutineSweep& t, Entry& e) {
    either_pass_terrain_world(t, e);
    const uint16_t hero = active_hero_touch(t, e.x, 0x80);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1631 + hero), static_cast<uint16_t>(0x8000 + t.rng_() % 0x7FFA));
}

// The timed wait's hero on its turn (support_world): its count $1375 $41 in
// one seed of three (the frame in which it reaches $40 and the lives display
// animates; that animation's start a stub, which its own sweep runs), else
// seeded; the end of a life, which never returns (each of its
// paths ends in a screen change), a stub that returns in one seed of two, so
// that the RTL after it is compared.
void timed_wait_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world(t, e);
    if (t.seed_index % 3 == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 0x41);
        t.fix_stub(lbl::CODE_B6A868, StubReturn::kRtl);
    }
    if (t.seed_index % 2 == 0) t.fix_stub(lbl::CODE_808131, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_BFA712",
     .why = "the hero's contact test, called only by hero states (CODE_BF874A, CODE_BF87F2, CODE_BF9172, "
            "CODE_BF91BA, CODE_BF9351, CODE_BF9638, CODE_BF9835, CODE_BF9C28), which the hero state "
            "dispatcher runs with D = 0 and the hero's slot (2 or 4) in CurrentSpriteSlot, in the air or not, "
            "against the slots its search walks, one of them in touch in some seeds (hero_contact_world)",
     .fix = hero_contact_world,
     .edges = {{0xBFA750, Edge::kFallThrough,
                "no state falls through the BEQ at $BF:A750: it follows AND #$0001 of the collision flags and the "
                "BEQ at $BF:A74B not taken, so the CMP #$0001 always finds the value 1 and the test returns (a "
                "hero on the ground)"}}},
    {.label = "CODE_BFDA8A",
     .why = "a state of sprite type $10, entered only through its main routine's state table "
            "(QVR1_NorSpr10_BaldwingNut_Main), which both sprite-type dispatches reach (CODE_BF808A for the main "
            "slots, CODE_BF8171 for the extra slots $34-$72): the sprite code's world with a slot of either "
            "pass (support_world_at, sweep_pass_slot), its event word none in most seeds; its animation steps run "
            "for real in the animation engine's world for the slot (nut_arc_world)",
     .fix = nut_arc_world},
    {.label = "CODE_BFDDEE",
     .why = "the contact response of sprite type $21, called only by its state 0 (CODE_BFDDC6), whose main "
            "routine both sprite-type dispatches reach (CODE_BF808A for the main slots, CODE_BF8171 for the "
            "extra slots $34-$72): the sprite code's world with a slot of either pass (support_world_at, "
            "sweep_pass_slot) and the terrain handler the level set-up stores (terrain_handler), which its "
            "terrain query jumps through; the active hero's box at the sprite in some seeds and its y speed word "
            "one that reaches the push from below (tyre_contact_world)",
     .fix = tyre_contact_world},
    {.label = "CODE_BFE141",
     .why = "a state of the item cache, entered only through its main routine's state table "
            "(QVR1_NorSpr2C_ItemCache_Main), which both sprite-type dispatches reach (CODE_BF808A for the main "
            "slots, CODE_BF8171 for the extra slots $34-$72): the sprite code's world with a slot of either "
            "pass (support_world_at, sweep_pass_slot); its hit-event word 0 (not hit) in one seed of two",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             either_pass_world(t, e);
             if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1595 + e.x), 0);
         }},
    {.label = "CODE_BF9B72",
     .why = "a hero state, entered only by the hero state dispatcher's tail jump (CODE_BF84A8), which runs with "
            "D = 0 and the hero's slot in CurrentSpriteSlot: the sprite code's world (support_world); its count "
            "at $41 in some seeds, the end of a life a stub in one seed of two (timed_wait_world)",
     .jsl = true,
     .fix = timed_wait_world},
};

} // namespace
} // namespace routine_sweep
