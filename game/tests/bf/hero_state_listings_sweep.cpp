// Sweep rules of bank $BF: hero states and the input step's direction
// dispatchers. The dispatchers jump through their input-set tables of the
// cartridge, filled here with the handlers whose bytes are listed; the
// states' services that walk what seeded WRAM does not hold (animation
// scripts, the pad, the hero's records, the physics step, the level exit)
// answer as stubs.
#include "speed_approach_world.h"
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// A direction dispatcher: its 19-entry table filled from the given
// handlers, the input set 0 to $12, the hero's slot in CurrentSpriteSlot.
template <uint32_t Table, uint16_t... Targets>
void input_table(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    support_world(t, e);
    for (uint32_t i = 0; i < 19; ++i) t.fix_rom_word(Table + 2 * i, kTargets[t.rng_() % sizeof...(Targets)]);
    t.fix_wram_word(0x180F, static_cast<uint16_t>(t.rng_() % 19));
    t.fix_stub(lbl::CODE_BFB64B, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA9B3, StubReturn::kRts);
}

// A hero state: the sprite code's world, the services as stubs.
void hero_state_services(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    place_rate_table(t);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE80D2, StubReturn::kRtl);
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    t.fix_stub(lbl::Level_HandleExit, StubReturn::kRtl);
    t.fix_stub(lbl::Player_HandleHitEvents, StubReturn::kRts);
    t.fix_stub(lbl::Player_ProcessInput, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF8576, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BF865B, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFA575, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA4DA, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF8667, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFA38F, StubReturn::kRts);
}

// The hero-switch step: X the slot of a hero (2 or 4).
void hero_switch_step(RoutineSweep& t, Entry& e) {
    hero_state_services(t, e);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
}

constexpr const char* kState =
    "a hero state in the sprite code's world; its animation, pad, hit-event, physics, post-step and exit "
    "services answer as stubs (their scripts, records and the level are not in seeded WRAM)";

const RuleFile kRules{
    {.label = "CODE_BFB38A",
     .why = "the Up table ($BF:C211) filled with its listed handlers, the input set 0 to $12",
     .fix = input_table<0xBFC211, 0xB3A0, 0xB3BB, 0xB3C4, 0xB3E5, 0xBA39>},
    {.label = "CODE_BFB3FE",
     .why = "the Down table ($BF:C237) filled with its listed handlers, the input set 0 to $12",
     .fix = input_table<0xBFC237, 0xB413, 0xB42E, 0xB437, 0xBA39>},
    {.label = "CODE_BFB5AE",
     .why = "the Left table ($BF:C1C5) filled with its listed handlers, the input set 0 to $12 (the move-left "
            "step and the probe as stubs)",
     .fix = input_table<0xBFC1C5, 0xB5B6, 0xB5D1, 0xB5DA, 0xB634, 0xB640, 0xBA39, 0xC192>},
    {.label = "CODE_BF9E2B", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BF9E47", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BF9CB5", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BF9E09", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BF9DE6", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BF9F61", .why = kState, .jsl = true, .fix = hero_state_services},
    {.label = "CODE_BFC04F",
     .why = "the hero-switch step for a hero's slot (X = 2 or 4); the animation start as a stub",
     .fix = hero_switch_step},
    sound_request("CODE_BF9FB6"),
};

} // namespace
} // namespace routine_sweep
