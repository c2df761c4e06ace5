// Sweep rules of bank $BF: the hero states that tick the animation of the
// hero (the walk off, the drift and the partner states) and the states that
// run the speed approach. Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints
// it with the test.
#include "input_step_stub.h"
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kWhy =
    "a hero state that ticks the current sprite's animation (Anim_Advance, written, runs for real): the sprite in "
    "DP $82 and its script as the animation engine has them (anim_world; seeded script pointers send the tick "
    "into any listed code)";

void hero_anim(RoutineSweep& t, Entry& e) { anim_world(t, e); }

// The far speed approach (written, runs for real) reads its rate table at
// $BF:B255, cartridge data, and enters the listed shift chain at
// $BF:B273-$BF:B27B; the current sprite as the sprite code has it.
void eased_state(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    input_step_stub(t);
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
}

// The partner states are entered with Y = CurrentSpriteSlot, the hero's
// slot (2 or 4, HeroIndex its hero); their animation start runs for real in
// the animation engine's world (anim_world_at). The partner (slot XOR 6) in
// the state they wait on, $25 or $26, in one seed in two.
void partner_state(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    e.y = anim_world_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + (slot ^ 6)), t.rng_() % 2 ? 0x25 : 0x26);
}

// The held state's world: as partner_state, the partner in the holding
// state $25 in three seeds of four; its displayed frame ($0D11) inside the
// frame range the hero maps from (the second hero's $0DC0-$0DD7 for the
// first, the first's $0714-$072B for the second) in one seed in two, as
// the partner's animation leaves it, else its animation $5C, $5D (which the
// hero follows, their scripts given) or another.
void held_by_partner(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2, partner = static_cast<uint16_t>(slot ^ 6);
    e.y = anim_world_at(t, e, slot);
    anim_scripts_for(t, {0x5C, 0x5D}, true);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1029 + partner), 0x25);
    if (t.rng_() % 2)
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + partner),
                        static_cast<uint16_t>((slot == 2 ? 0x0DC0 : 0x0714) + t.rng_() % 0x18));
    static constexpr uint16_t kAnimations[] = {0x5C, 0x5D, 0x03};
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + partner - 2), kAnimations[t.rng_() % 3]);
}

const RuleFile kRules{
    {.label = "CODE_BF9BCF", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF9B31", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF996B", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF98DB",
     .why = "as kWhy; it calls CODE_BF98F7 for real, whose listing leaves $BF:995B-$9965 unknown: the NOPs its own "
            "rule places there, and terrain collision B (the level's collision data) a stub, as that rule has "
            "them",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_anim(t, e);
             for (uint32_t a = 0xBF995B; a <= 0xBF9965; ++a) t.fix_rom_byte(a, 0xEA); // NOP
             t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
         },
     .interpreted = "with the partner in state $32, CODE_BF98F7's partial listing hands the run to the interpreter "
                    "at its unknown bytes ($BF:995B), so the RTL after the call runs interpreted in the translated "
                    "run too",
     .interpreted_blocks = {{0xBF98F6, 0xBF98F6}}},
    {.label = "CODE_BF9973",
     .why = "entered with Y = CurrentSpriteSlot, the hero's slot, as the dispatcher leaves it; the animation start "
            "runs for real in the animation engine's world; the partner in the state it waits on in some seeds "
            "(partner_state)",
     .fix = partner_state},
    {.label = "CODE_BF99AC",
     .why = "entered with Y = CurrentSpriteSlot, the hero's slot, as the dispatcher leaves it; the animation start "
            "and tick run for real in the animation engine's world; the partner in the holding state, its frame "
            "in the mapped range or its animation one the hero follows, in some seeds (held_by_partner)",
     .fix = held_by_partner},
    {.label = "CODE_BF9A7D",
     .why = "entered with Y = CurrentSpriteSlot, the hero's slot, as the dispatcher leaves it; the animation tick "
            "runs for real in the animation engine's world (partner_state)",
     .fix = partner_state},
    {.label = "CODE_BF9862",
     .why = "both speed approaches run for real: their rate table and shift chain placed, the hero's slot a main "
            "slot (eased_state; seeded slots read the slot arrays on the I/O area); the terrain motion step "
            "(CODE_BF8667, swept on its own) answers as a stub: its terrain queries jump through the level's "
            "handler word and read the collision data seeded WRAM does not hold",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             eased_state(t, e);
             t.fix_stub(lbl::CODE_BF8667, StubReturn::kRtl);
         }},
    {.label = "CODE_BF97D6",
     .why = "the far speed approach runs for real: its rate table and shift chain placed, the hero's slot a main "
            "slot (eased_state; seeded slots read the slot arrays on the I/O area); the hero physics step it "
            "calls answers as a stub",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             eased_state(t, e);
             t.fix_stub(lbl::CODE_BF858B, StubReturn::kRtl);
         }},
};

} // namespace
} // namespace routine_sweep
