// Sweep rules of bank $B6: the small flier (sprite type $4B), its movement script and the
// swinging rope's reach test. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

// A movement script in bank $B6 where no listing lies: speed $0100, move by $20, wait 5, the
// animation, then a jump back to its start. Command bytes: 0 jump, 1 speed, 2 move, 3 wait,
// 4 animation (the order of the command table's routines).
constexpr uint16_t kScript = 0xEC00;  // ROM that no listing holds
constexpr uint16_t kCommands[5] = {0, 3, 5, 7, 8};  // the offsets of its command bytes

// The services of other subsystems answer as stubs: the animation engine, the speed
// approaches, the off-screen checks, the sounds, the hit test and the shared state routines
// read ROM tables and scripts that the fixture image does not hold.
void flier_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    for (const KitLabel* l : {&lbl::CODE_BFC6C9, &lbl::Anim_Start, &lbl::Anim_Advance, &lbl::CODE_BFB1CD,
                              &lbl::CODE_BFB21B, &lbl::CODE_BDF4EE, &lbl::CODE_BDF421, &lbl::Sound_QueueSFX_Far,
                              &lbl::Player_CallStateRoutine_Far, &lbl::Player_GetIndexOffset_Far})
        t.fix_stub(*l, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
    const uint16_t states[6] = {0x941F, 0x9443, 0x947D, 0x94C0, 0x94D7, 0x94E3};
    for (int i = 0; i < 6; ++i) t.fix_rom_word(0xB693F7 + 2 * i, states[i]);
    const uint16_t commands[5] = {0x9559, 0x95BE, 0x9574, 0x95AA, 0x955F};
    for (int i = 0; i < 5; ++i) t.fix_rom_word(0xB69548 + 2 * i, commands[i]);
    const uint8_t script[11] = {0x01, 0x00, 0x01, 0x02, 0x20, 0x03, 0x05, 0x04, 0x00, 0x00, 0xEC};
    for (int i = 0; i < 11; ++i) t.fix_rom_byte(0xB60000u | static_cast<uint16_t>(kScript + i), script[i]);
    // A slot of either sprite pass: both type dispatches (CODE_BF808A for the
    // main slots, CODE_BF8171 for the extra slots) reach the flier's main.
    const uint16_t slot = sweep_pass_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % 6));
    t.fix_wram_word(0x13E9 + slot, static_cast<uint16_t>(kScript + kCommands[t.rng_() % 5]));
}

// The sway steering on the flier's world: the slot's x (0-$1FFF) to the right of its anchor x,
// to its left or on it, by the seed, within 64 pixels, as the sway keeps the flier near it.
void sway(RoutineSweep& t, Entry& e) {
    flier_world(t, e);
    const uint16_t slot = sweep_pass_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    const uint16_t x = static_cast<uint16_t>(0x40 + t.rng_() % 0x1F80);
    const uint16_t d = static_cast<uint16_t>(1 + t.rng_() % 0x40);
    const uint16_t anchor = t.seed_index % 3 == 0 ? static_cast<uint16_t>(x - d)
                            : t.seed_index % 3 == 1 ? static_cast<uint16_t>(x + d)
                                                    : x;
    t.fix_wram_word(static_cast<uint16_t>(wram::SpriteXPos + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), anchor);
}

// Entered inside a script step: Y at a command byte (the fetch), or at the operand of the
// command routine entered; DB = $B6, where the script's bytes are read.
void at_command(RoutineSweep& t, Entry& e) {
    flier_world(t, e);
    e.db = 0xB6;
    e.y = static_cast<uint16_t>(kScript + kCommands[t.rng_() % 5]);
}
void at_jump(RoutineSweep& t, Entry& e) {
    flier_world(t, e);
    e.db = 0xB6;
    e.y = kScript + 9;
}
void at_speed(RoutineSweep& t, Entry& e) {
    flier_world(t, e);
    e.db = 0xB6;
    e.y = kScript + 1;
}

constexpr const char* kWhy = "the small flier's state and command tables and its movement script are ROM data, its "
                             "slot one of either sprite pass, and the far services it calls answer as stubs";

const RuleFile kRules{
    {.label = "CODE_B693EC", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B69403", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B6941F", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B69443", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B6947D", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B694A1", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B694C0", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B694D7", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B694E3", .why = kWhy, .jsl = true, .fix = flier_world},
    {.label = "CODE_B694F2", .why = kWhy, .fix = flier_world},
    {.label = "CODE_B6950D",
     .why = "as kWhy; the slot's x right of its anchor x, left of it or on it, by the seed (sway)",
     .fix = sway,
     .edges = {{0xB6952B, Edge::kBranch,
                "the BMI at $B6:952B is taken only by a negated distance below 1, and its block is entered only "
                "with the distance's bit 15 set ($8000-$FFFF): negated that is 1 to $8000, which CMP #$0001 "
                "leaves with N clear; no x and anchor x give another, and either way the branch reaches $B6:952D"}}},
    {.label = "CODE_B69534", .why = kWhy, .fix = flier_world},
    {.label = "CODE_B6953C", .why = kWhy, .fix = at_command},
    {.label = "CODE_B69559", .why = kWhy, .fix = at_jump},
    {.label = "CODE_B6955F", .why = kWhy, .fix = flier_world},
    {.label = "CODE_B695BE", .why = kWhy, .fix = at_speed},
};

} // namespace
} // namespace routine_sweep
