// Sweep rules of bank $B6: the checkpoint barrel, the parrot buddy and the
// beaver's hit test and defeated state. They run on the sprite pass's JSL
// frame with the animation engine's world; the state tables come with the
// cartridge, so the fixers fill them with the routines written here and
// keep the state word in range. The hitbox and overlap tests, the window
// tests and the slot release (effect-form callees that leave the kit's
// return addresses below S), the animation start and the sound entries
// answer as stubs, as they do in the fixtures.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>

namespace routine_sweep {
namespace {

uint16_t sprite_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.x = e.y = slot;
    t.fix_stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BBA574, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFA85, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    // Callees of other issues, stubbed even where a caller's plan does not
    // reach them (the type stubs' sweeps through the state tables).
    t.fix_stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFD2A7, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFD27F, StubReturn::kRtl);
    // The parrot's speed easings read the rate table at $BF:B255 (cartridge
    // data); the shift chain it names is in the listing image.
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { sprite_frame(t, e); }

// The checkpoint barrel's first run: its entrance word ($1375) the level's EntranceNumber (dp $3E)
// in every other seed (the barrel of the entrance the heroes start at), else another entrance.
void checkpoint_entrance(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_frame(t, e);
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 256);
    t.fix_wram_word(0x3E, entrance);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot),
                    t.seed_index % 2 ? static_cast<uint16_t>((entrance + 1 + t.rng_() % 255) % 256) : entrance);
}

// The beaver's hit word ($1595) as the contact code leaves it: none in every other seed, else an
// event.
void beaver_hit(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), t.seed_index % 2 ? static_cast<uint16_t>(t.rand16() | 1) : uint16_t{0});
}

// The contact break's rest after the strike's call runs in the interpreter;
// no listing gives its bytes, so the sweep puts an RTL there, which ends the
// state's run on its own frame.
void contact_break(RoutineSweep& t, Entry& e) {
    sprite_frame(t, e);
    t.fix_rom_byte(0xB6F6EF, 0x6B);
}

template <uint32_t Table, uint16_t... Targets>
void state_machine(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    const uint16_t slot = sprite_frame(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
    t.fix_rom_byte(0xB6F6EF, 0x6B);
}

} // namespace

// The type stubs of bank $BF jump into the two dispatchers; their rows (in
// game/tests/bf/hero_input_actions_sweep.cpp) use these.
void checkpoint_barrel_main(RoutineSweep& t, Entry& e) { state_machine<0xB6F6A0, 0xF6A6, 0xF6C3, 0xF717>(t, e); }
void parrot_buddy_main(RoutineSweep& t, Entry& e) { state_machine<0xB6F58B, 0xF591, 0xF5B1, 0xF5B2>(t, e); }

namespace {

constexpr const char* kFrame =
    "a sprite routine of the pass's JSL frame: D = 0, a slot in DP $82, X and Y and its animation script as the "
    "engine has them (anim_world); hitbox, overlap and window tests, slot release, animation start, sounds, the "
    "map-velocity move and the keg's strike and spawns answer as stubs; the speed easings' rate table ($BF:B255) is placed";
constexpr const char* kContact =
    "the barrel's intact state on the pass's JSL frame as for kFrame; the contact break's rest from $B6:F6EF, "
    "which the interpreter runs and no listing gives, is an RTL";
constexpr const char* kTable =
    "a sprite main routine: its state table (cartridge data) holds the state routines written here in address "
    "order and the state word is one of its entries; the frame as for its states";

// The checkpoint barrel's countdown with the heroes inside: its count ($13E9) 0-60 as the
// barrel's entry sets it and the runs count it down (0: the barrel breaks now), FrameCounter
// either parity.
void barrel_countdown(RoutineSweep& t, Entry& e) {
    frame(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), static_cast<uint16_t>(t.rng_() % 61));
}

const RuleFile kRules{
    {.label = "CODE_B6F696", .why = kTable, .jsl = true,
     .fix = checkpoint_barrel_main},
    {.label = "CODE_B6F581", .why = kTable, .jsl = true,
     .fix = parrot_buddy_main},
    {.label = "CODE_B6F6A6",
     .why = "as kFrame, the barrel's entrance word the level's entrance or another by the seed (checkpoint_entrance)",
     .jsl = true,
     .fix = checkpoint_entrance},
    {.label = "CODE_B6F6C3", .why = kContact, .jsl = true, .fix = contact_break},
    {.label = "CODE_B6F717",
     .why = "as kFrame, the checkpoint barrel's countdown: its count 0-60 as the barrel's entry sets it "
            "(barrel_countdown)",
     .jsl = true,
     .fix = barrel_countdown},
    {.label = "CODE_B6F591", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6F5B2", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6875F", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_B6876F", .why = "as kFrame, the hit word none or an event by the seed (beaver_hit)", .fix = beaver_hit},
};

} // namespace
} // namespace routine_sweep
