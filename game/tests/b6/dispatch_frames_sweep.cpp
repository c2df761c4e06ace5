// Sweep rules of bank $B6: sprite routines whose later seeds left the sprite pass's world. With a
// seeded state word a type body's jump reads past its state table (cartridge data the image
// leaves zero) and runs whatever bank $B6 holds there; with a seeded active hero (the game keeps
// the selector 1 or 2) the contact tests' slot walk (CODE_BBA594) steps an odd cursor through the
// I/O area.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace routine_sweep {
namespace {

// The sprite pass's frame: the animation engine's world, D = 0, DB = $80, binary mode, the slot in
// X, Y and CurrentSpriteSlot, its placement entry, the entrance, the active hero (1 or 2) and the
// pass countdown as the sprite code has them.
uint16_t sprite_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = e.y = slot;
    t.fix_wram_word(wram::sprite_slots::PlacementIndex + slot,
                    (t.rng_() % 4) ? static_cast<uint16_t>(t.rng_() % 256) : 0x8000);
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_wram_word(wram::sprite_slots::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { sprite_frame(t, e); }

// A type body's state dispatch on the sprite pass's frame: the state table (cartridge data) at
// `at` names the state routines and the slot's state word $1029 picks one.
std::function<void(RoutineSweep&, Entry&)> states(uint32_t at, std::vector<const KitLabel*> targets) {
    return [=](RoutineSweep& t, Entry& e) {
        const uint16_t slot = sprite_frame(t, e);
        for (size_t i = 0; i < targets.size(); ++i)
            t.fix_rom_word(at + 2u * static_cast<uint32_t>(i), static_cast<uint16_t>(targets[i]->addr));
        t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % targets.size()));
    };
}

// The ape's states on the sprite pass's whole turn of the slot (sprite_turn: its ground states
// reach the terrain query through the level's handler word); the throw starts animation $167 and
// the hit reaction $168, whose AnimScriptTable words ($BE:8572 + 2n, cartridge data) name scripts
// of the engine's world, and the barrel the ape holds ($1375) is none or a main slot.
void ape(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    place_state_table(t, 0xB69B49, 0x1029, slot, {&lbl::CODE_B69B4F, &lbl::CODE_B69B79, &lbl::CODE_B69B89});
    anim_scripts_for(t, {0x167, 0x168});
    t.fix_wram_word(0x1375 + slot, (t.rng_() % 2) ? sweep_main_slot(t) : 0);
}

// The octopus's states; the waiting state starts animation $177 (a seeded table word would read
// any bytes of bank $BE as its script).
void octopus(RoutineSweep& t, Entry& e) {
    states(0xB6AA2E, {&lbl::CODE_B6AA34, &lbl::CODE_B6AA4F, &lbl::CODE_B6AA7C})(t, e);
    anim_scripts_for(t, {0x177});
}

// The sprite pass's whole turn of the slot, for a routine whose platform step runs the platform's
// movement routine through the shared state routines (stubs there).
void turn(RoutineSweep& t, Entry& e) { sprite_turn(t, e); }

// The minigame barrel's pick on the pass's frame: its controller ($1375, a main slot) whose
// signal word ($1209) is 1 (the pick is over) in half the seeds, else 0 or a barrel's slot.
void barrel_pick(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_frame(t, e);
    const uint16_t controller = sweep_main_slot(t);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), controller);
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + controller),
                    t.seed_index % 2 == 0 ? uint16_t{1} : (t.rng_() % 2 ? uint16_t{0} : sweep_main_slot(t)));
}

// The hero launcher waiting on the pass's frame: its entrance number ($1375) the level's
// EntranceNumber (dp $3E) in half the seeds, else another entrance.
void launcher_wait(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_frame(t, e);
    const uint16_t here = static_cast<uint16_t>(t.rng_() % 256);
    t.fix_wram_word(wram::EntranceNumber, here);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot),
                    t.seed_index % 2 == 0 ? here : static_cast<uint16_t>((here + 1 + t.rng_() % 255) % 256));
}

constexpr const char* kFrame =
    "the sprite pass's frame (slot, animation world, active hero 1 or 2); it returns by RTL";
constexpr const char* kStates = "as kFrame; the state table (cartridge data) names the state routines and the "
                                "state word picks one";

const RuleFile kRules{
    {.label = "CODE_B69B3E",
     .why = "as kStates, on the sprite pass's whole turn of the slot (sprite_turn); the throw's animation $167 and "
            "the hit's $168 have scripts (a seeded table word reads any bytes of bank $BE as one), the held barrel "
            "none or a main slot",
     .jsl = true,
     .fix = ape},
    {.label = "CODE_B6AA1E",
     .why = "as kStates; the waiting state (CODE_B6AA34) starts animation $177, whose AnimScriptTable word names a "
            "script of the engine's world",
     .jsl = true,
     .fix = octopus},
    {.label = "CODE_B6A895", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6AF34",
     .why = "the line-guided platform's states call it on the sprite pass's whole turn of the slot (sprite_turn): "
            "its pause step runs the platform step (CODE_B6AF71) for real, which needs that turn's world",
     .fix = turn},
    {.label = "CODE_B6AF71",
     .why = "the sprite pass's whole turn of the slot (sprite_turn): the platform step runs the platform's "
            "movement routine numbered by $152D through the shared state routines, which answer as stubs",
     .fix = turn},
    {.label = "CODE_B6D43F", .why = "as kFrame; the controller's signal 1 in half the seeds (barrel_pick)", .jsl = true, .fix = barrel_pick},
    {.label = "CODE_B6F4BF", .why = kFrame, .fix = frame},
    {.label = "CODE_B6F358", .why = "as kFrame; the launcher's entrance the level's in half the seeds (launcher_wait)", .jsl = true, .fix = launcher_wait},
    {.label = "CODE_B6A1AD", .why = "the sprite pass's frame (slot, animation world, active hero 1 or 2)", .fix = frame},
    {.label = "CODE_B6D762", .why = "the sprite pass's frame (slot, animation world, active hero 1 or 2)", .fix = frame},
    {.label = "CODE_B6D784",
     .why = "the sprite pass's frame (slot, animation world), where the item display's states CODE_B6D56D, "
            "CODE_B6D5FD and CODE_B6D661 run its animation tick: a seeded slot and script pointer send the "
            "engine's script reads anywhere",
     .fix = frame},
};

} // namespace
} // namespace routine_sweep
