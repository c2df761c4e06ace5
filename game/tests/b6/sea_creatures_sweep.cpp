// Sweep rules of bank $B6: the sharks and the piranha, and the jellyfish.
// Each row says why its routine cannot run from the seeded states alone;
// the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

// The services of other subsystems answer as stubs: the state-routine,
// animation and speed-approach entries jump through ROM tables, and the
// hit and contact tests reach sound and spawn entries, none of which the
// fixture image holds.
void services(RoutineSweep& t) {
    t.fix_stub(lbl::CODE_BFC6C9, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFC6EE, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFB1CD, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFB21B, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
}

// The sprite's slot, D = 0; returns it. Both sprite-type dispatches reach
// the creatures' mains (CODE_BF808A for the main slots, CODE_BF8171 for the
// extra slots $34-$72), so the slot is one of either pass.
uint16_t sprite_slot(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = sweep_pass_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    return slot;
}

void creature_world(RoutineSweep& t, Entry& e) {
    services(t);
    sprite_slot(t, e);
}

// The shared body's world: the state table at $B6:A946 and a state 0 or 1.
void shark_world(RoutineSweep& t, Entry& e) {
    services(t);
    const uint16_t slot = sprite_slot(t, e);
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % 2));
    t.fix_rom_word(0xB6A946, 0xA94A);
    t.fix_rom_word(0xB6A948, 0xA983);
}

// The jellyfish on the creatures' world: its state word 0 (drifting), 1 (sinking) or 2 (dying),
// as its hit and set-up leave it.
void jellyfish_world(RoutineSweep& t, Entry& e) {
    services(t);
    const uint16_t slot = sprite_slot(t, e);
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % 3));
}

// The death-animation choice: X the slot, its type one of the three.
void death_animation(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_slot(t, e);
    e.x = slot;
    const uint16_t types[] = {0x53, 0x54, 0x55, t.rand16()};
    t.fix_wram_word(wram::SpriteType + slot, types[t.rng_() % 4]);
}

const RuleFile kRules{
    {.label = "CODE_B6A93B",
     .why = "the state table and a state 0 or 1; the services jump through ROM tables the image leaves empty: "
            "stubs; the slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = shark_world},
    {.label = "CODE_B6A94A",
     .why = "the services jump through ROM tables the image leaves empty: stubs; the slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = creature_world},
    {.label = "CODE_B6A983",
     .why = "the services jump through ROM tables the image leaves empty: stubs; the slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = creature_world},
    {.label = "CODE_B6A992",
     .why = "X is a slot offset (seeded ones read the slot arrays on the I/O area), its type one of the three",
     .fix = death_animation},
    {.label = "CODE_B6A9AB",
     .why = "the services jump through ROM tables the image leaves empty: stubs; the slot one of either sprite pass, D = 0; "
            "the jellyfish's state 0, 1 or 2 (drifting, sinking, dying)",
     .jsl = true,
     .fix = jellyfish_world},
};

} // namespace
} // namespace routine_sweep
