// Sweep rules of bank $BF: the small sprites' mains and state routines
// (the spiked wheel, the vulture's nut, the walking enemy with knock-back,
// the reptile grunt). Their services walk what seeded WRAM does not hold
// (animation scripts, the shared state table of the cartridge, the level's
// collision data): those answer as stubs; the mains' state tables are
// cartridge data, filled here, with the state word in range.
#include "speed_approach_world.h"
#include "sweep_fixers.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The sprite code's world (the speed approach's rate table placed) with the
// script, state-table, terrain, contact, off-screen and despawn services as
// stubs. Both sprite-type dispatches reach these mains (CODE_BF808A for the
// main slots, CODE_BF8171 for the extra slots), so the slot is one of either
// pass; its event word none in most seeds.
void state_services(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    // The slot's event word none in two seeds of three (events come from the
    // heroes' contacts and actions, seldom), else seeded.
    if (t.rng_() % 3) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
    place_rate_table(t);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    // The contact and hit tests against the heroes (the box tests of bank $BB
    // are described by their effect; the hit reactions reach them).
    for (const KitLabel* l : {&lbl::CODE_BFC6F2, &lbl::CODE_BFC70F, &lbl::CODE_BFC745, &lbl::CODE_BFC6CD,
                              &lbl::CODE_BFC76A, &lbl::CODE_BFF03C})
        t.fix_stub(*l, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BBA574, StubReturn::kRtl);
    // The off-screen checks of bank $BD, described by their effect.
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
}

// A main routine: its state table filled, the slot's state word in range.
template <uint32_t Table, uint16_t... Targets>
void main_table(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    state_services(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

constexpr const char* kState =
    "a sprite state routine in the sprite code's world (support_world_at) with a slot of either sprite pass "
    "(sweep_pass_slot: both type dispatches reach its main); the animation tick, the shared state "
    "routines, terrain collision B, the contact and hit tests, the off-screen checks and the despawn answer as stubs (their scripts, table and "
    "collision data are not in seeded WRAM; the checks are described by their effect)";

const RuleFile kRules{
    {.label = "QVR1_NorSpr20_Spikewheel_Main",
     .why = "the wheel's state table ($BF:D9DD) filled, the state 0 or 1; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFD9DD, 0xD9E1, 0xDA12>},
    {.label = "QVR1_NorSpr10_BaldwingNut_Main",
     .why = "the nut's state table ($BF:DA2B) filled, the state 0 to 2; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFDA2B, 0xDA4D, 0xDA8A, 0xDAC5>},
    {.label = "QVR1_NorSpr19_Stingfly_Main",
     .why = "the wasp's state table ($BF:E0D7) filled, the state 0 or 1; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFE0D7, 0xE0DB, 0xE111>},
    {.label = "QVR1_NorSpr1A_Snapjaw_Main",
     .why = "the croc's state table ($BF:E065) filled, the state 0 or 1; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFE065, 0xE069, 0xE0BE>},
    {.label = "QVR1_NorSpr07_PipsHat_Main",
     .why = "the hat's state table ($BF:EF75) filled, the state 0 to 2; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFEF75, 0xEF7B, 0xEF87, 0xEFB5>},
    {.label = "QVR1_NorSpr2F_Rollshell_Main",
     .why = "the walking enemy's state table ($BF:EFC9) filled, the state 0 to 4; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFEFC9, 0xEFD3, 0xEFE7, 0xEFF6, 0xF005, 0xF01F>},
    {.label = "QVR1_NorSpr05_Grunter_Main",
     .why = "the grunt's state table ($BF:F0EE) filled, the state 0 to 3; the states' services as stubs",
     .jsl = true,
     .fix = main_table<0xBFF0EE, 0xF0F6, 0xF12C, 0xF13B, 0xF150>},
    {.label = "CODE_BFE0DB", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFEF7B", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFEF87", .why = kState, .jsl = true, .fix = state_services},
    {.label = "QVR1_NorSpr0F_SmokePuff_Main", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFDA31", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFDA4D",
     .why = "as kState; the sound CPU stand-in (SoundPortToggle $AA) answers the landing's sound request, which "
            "else waits on the ports to the cap",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             state_services(t, e);
             sound_answers(t);
             t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
         }},
    {.label = "CODE_BFDAC5", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFEFD3", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFEFE7", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFF005", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFF01F", .why = kState, .jsl = true, .fix = state_services},
    {.label = "CODE_BFF0F6", .why = kState, .jsl = true, .fix = state_services},
};

} // namespace
} // namespace routine_sweep
