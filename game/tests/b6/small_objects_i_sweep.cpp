// Sweep rules of bank $B6: the Baldwing, the Shellspit with its behaviour
// script, the light-switch barrel and the light-gimmick controller. They run
// on the sprite pass's JSL frame in the sprite code's world; their state
// tables, the behaviour-script table, the scripts, throw lists and toggle
// lists are cartridge data, so the fixers place them (the scripts and lists
// in free bytes of the bank) and keep the state words and pointers on them.
// The hit and contact tests, the hitbox and overlap tests, the animation
// calls, spawns, sounds, palette load, shared state routines and window
// tests answer as stubs, as in the fixtures.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>

namespace routine_sweep {
namespace {

constexpr uint16_t kScript = 0xFE40;

uint16_t small_objects_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world(t, e);
    for (const KitLabel* l :
         {&lbl::Anim_Start, &lbl::Anim_Advance, &lbl::CODE_BFC6C9, &lbl::CODE_BFC6EE, &lbl::CODE_BDF4DF,
          &lbl::CODE_BDF4EE, &lbl::CODE_BDF421, &lbl::CODE_BDF488, &lbl::CODE_BDF23A, &lbl::CODE_B5804C,
          &lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far, &lbl::Player_CallStateRoutine_Far,
          &lbl::Sprite_ComputeHitbox, &lbl::CODE_BBA574})
        t.fix_stub(*l, StubReturn::kRtl);
    // Throw list: two records and an end record back to the first.
    const uint16_t list[] = {3, 0x0180, 0x0300, 0x8005, 0xFE80, 0x0200, 0x8000, 0xFE40};
    for (uint32_t i = 0; i < 8; ++i) t.fix_rom_word(0xB60000u + kScript + 0x40 + 2 * i, list[i]);
    // Behaviour script: rate $0120, spawn ($0100, $FE00), goto $FE50; there
    // wait 3 or play $0180.
    const uint8_t script[] = {5, 0x20, 0x01, 2, 0x00, 0x01, 0x00, 0xFE, 4, 0x50, 0xFE};
    for (uint32_t i = 0; i < sizeof script; ++i) t.fix_rom_byte(0xB60000u + kScript + i, script[i]);
    t.fix_rom_byte(0xB6FE50, (t.rng_() % 2) ? 1 : 6);
    t.fix_rom_byte(0xB6FE51, 3);
    // Toggle lists $BFB2 (2, 3, end) and $BFB5 (4, end).
    const uint8_t lists[] = {2, 3, 0, 4, 0, 0};
    for (uint32_t i = 0; i < sizeof lists; ++i) t.fix_rom_byte(0xB6BFB2 + i, lists[i]);
    return slot;
}

template <uint32_t Table, uint16_t... Targets>
uint16_t state_machine(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    const uint16_t slot = small_objects_world(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
    return slot;
}

void baldwing(RoutineSweep& t, Entry& e) {
    const uint16_t slot = state_machine<0xB6BAA2, 0xBAD5, 0xBAF1, 0xBAFD>(t, e);
    t.fix_wram_word(0x1375 + slot, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(0x13E9 + slot, static_cast<uint16_t>(kScript + 0x40 + 6 * (t.rng_() % 3)));
}

uint16_t shellspit_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = state_machine<0xB6BD30, 0xBD38, 0xBD42, 0xBD55, 0xBD60>(t, e);
    const uint16_t handlers[] = {0xBD94, 0xBDA4, 0xBDB8, 0xBDE2, 0xBDF2, 0xBDF9, 0xBE06};
    for (uint32_t i = 0; i < 7; ++i) t.fix_rom_word(0xB6BD7F + 2 * i, handlers[i]);
    t.fix_wram_word(0x13E9 + slot, kScript);
    t.fix_wram_word(0x1375 + slot, static_cast<uint16_t>(t.rng_() % 3));
    e.y = kScript;
    return slot;
}
void shellspit(RoutineSweep& t, Entry& e) { shellspit_world(t, e); }
// A handler entered with Y on its operands and DB = $B6, as the interpreter
// leaves them.
template <uint16_t Operand>
void script_handler(RoutineSweep& t, Entry& e) {
    shellspit_world(t, e);
    e.y = Operand;
    e.db = 0xB6;
}

uint16_t controller_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = state_machine<0xB6BE41, 0xBE5C, 0xBE7C, 0xBEBE, 0xBEFB, 0xBF16, 0xBF3E>(t, e);
    t.fix_wram_word(0x1375 + slot, static_cast<uint16_t>(0xBFB2 + t.rng_() % 6));
    t.fix_wram_word(0x13E9 + slot, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(0x14C5 + slot, static_cast<uint16_t>(t.rng_() % 3));
    e.y = slot;
    return slot;
}
void controller(RoutineSweep& t, Entry& e) { controller_world(t, e); }

// The light-gimmick controller's switch-on state: the switch timer ($1E21) 0 (none), 1 (its last
// frame) or running (2-$FF) by the seed, as the controller and the switch barrel set it.
void switch_on(RoutineSweep& t, Entry& e) {
    controller_world(t, e);
    const uint16_t timers[] = {0, 1, static_cast<uint16_t>(2 + t.rng_() % 0xFE)};
    t.fix_wram_word(0x1E21, timers[t.seed_index % 3]);
}

void barrel(RoutineSweep& t, Entry& e) { state_machine<0xB6BFCC, 0xBFD2, 0xC008, 0xC02A>(t, e); }

constexpr const char* kWorld =
    "a sprite routine of the pass's JSL frame in the sprite code's world (support_world): its state table, the "
    "behaviour-script table and a script, the throw list and the toggle lists (cartridge data) placed, the state "
    "word and the pointers on them; the hit, contact, hitbox and overlap tests, animation calls, spawns, sounds, "
    "palette load, shared state routines and window tests answer as stubs";
constexpr const char* kHandler =
    "a behaviour-script handler entered by the interpreter's jump with Y on its operands in a placed script and "
    "DB = $B6; the world as for the other routines of this file";

} // namespace

// The type stubs of bank $BF jump into the barrel's and the controller's
// dispatchers; their rows (game/tests/bf/hero_input_actions_sweep.cpp) use these.
void light_switch_barrel_main(RoutineSweep& t, Entry& e) { barrel(t, e); }
void light_gimmick_controller_main(RoutineSweep& t, Entry& e) { controller(t, e); }
// The Shellspit's dispatcher and its first state (game/tests/b6/sprite_turns_sweep.cpp) and its
// type main (game/tests/bf/hero_input_actions_sweep.cpp) run in its world.
void shellspit_main(RoutineSweep& t, Entry& e) { shellspit(t, e); }

namespace {

const RuleFile kRules{
    {.label = "CODE_B6BAB0", .why = kWorld, .jsl = true, .fix = baldwing},
    {.label = "CODE_B6BAD5", .why = kWorld, .jsl = true, .fix = baldwing},
    {.label = "CODE_B6BAF1", .why = kWorld, .jsl = true, .fix = baldwing},
    {.label = "CODE_B6BAFD", .why = kWorld, .jsl = true, .fix = baldwing},
    {.label = "CODE_B6BD42", .why = kWorld, .jsl = true, .fix = shellspit},
    {.label = "CODE_B6BD55", .why = kWorld, .jsl = true, .fix = shellspit},
    {.label = "CODE_B6BD60", .why = kWorld, .jsl = true, .fix = shellspit},
    {.label = "CODE_B6BD6C", .why = kWorld, .fix = shellspit},
    {.label = "CODE_B6BD73", .why = kHandler, .fix = script_handler<kScript>},
    {.label = "CODE_B6BDB8", .why = kHandler, .fix = script_handler<kScript + 4>},
    {.label = "CODE_B6BDF2", .why = kHandler, .fix = script_handler<kScript + 9>},
    {.label = "CODE_B6BDF9", .why = kHandler, .fix = script_handler<kScript + 1>},
    {.label = "CODE_B6BE28", .why = kWorld, .jsl = true, .fix = controller},
    {.label = "CODE_B6BE7C", .why = "as kWorld, the switch timer none, at its last frame or running (switch_on)",
     .jsl = true, .fix = switch_on},
    {.label = "CODE_B6BEBE", .why = kWorld, .jsl = true, .fix = controller},
    {.label = "CODE_B6BF16", .why = kWorld, .jsl = true, .fix = controller},
    {.label = "CODE_B6BF3E", .why = kWorld, .jsl = true, .fix = controller},
    {.label = "CODE_B6BFC2", .why = kWorld, .jsl = true, .fix = barrel},
    {.label = "CODE_B6BFD2", .why = kWorld, .jsl = true, .fix = barrel},
};

} // namespace
} // namespace routine_sweep
