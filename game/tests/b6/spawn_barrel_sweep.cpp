// Sweep rules of bank $B6: the enemy spawn barrel. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

constexpr uint16_t kList = 0xE800; // a release list in bank $B6

// The services of other subsystems answer as stubs: the spawn entries run
// initialisation scripts and the state-routine and animation entries jump
// through ROM tables, none of which the fixture image holds.
void services(RoutineSweep& t) {
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B696D2, StubReturn::kRts);
    t.fix_stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// The barrel's slot, one of either sprite pass (both type dispatches,
// CODE_BF808A for the main slots and CODE_BF8171 for the extra slots, reach
// its main), and the spawned sprite's, a main slot (even offsets in 2-50).
void slots(RoutineSweep& t) {
    t.fix_wram_word(wram::CurrentSpriteSlot, sweep_pass_slot(t));
    t.fix_wram_word(wram::SpawnedSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)));
}

void release_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    services(t);
    slots(t);
}

// A release routine as the release step calls it (release_world): the spawn
// entry's stub returns with the carry the routine is entered with, which the
// routine passes on to it, so the seed picks the spawn's answer: a success
// (carry clear) in the even seeds, no free slot (carry set) in the odd ones.
void release_routine(RoutineSweep& t, Entry& e) {
    release_world(t, e);
    e.flags = static_cast<uint8_t>((e.flags & ~0x01) | (t.seed_index % 2));
}

// The barrel's world: D = 0, CurrentSpriteSlot a slot of either pass,
// the state table at $B6:96F0 with its three routines, a state 0 to 2, and
// the slot's record pointer on a two-record list that names release
// routines and loops (a seeded pointer would send the release step's
// indirect call anywhere).
void barrel_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    services(t);
    slots(t);
    const uint16_t slot = sweep_pass_slot(t);
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::SpriteState + slot, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_wram_word(wram::sprite_states::TypeParam1375 + slot, static_cast<uint16_t>(kList + 6 * (t.rng_() % 2)));
    t.fix_rom_word(0xB696F0, 0x96F6);
    t.fix_rom_word(0xB696F2, 0x97A6);
    t.fix_rom_word(0xB696F4, 0x980A);
    const uint16_t list[] = {0x986B, t.rand16(), t.rand16(), 0x989B, t.rand16(), t.rand16(), 0x0000, kList};
    for (int i = 0; i < 8; ++i) t.fix_rom_word(0xB60000u | static_cast<uint16_t>(kList + 2 * i), list[i]);
}

const RuleFile kRules{
    {.label = "CODE_B696E6",
     .why = "the state table and a state 0-2, a release list naming release routines, the slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = barrel_world},
    {.label = "CODE_B697A6",
     .why = "the release step calls the routine its record names: a release list naming release routines, the "
            "slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = barrel_world},
    {.label = "CODE_B6980A",
     .why = "the shared state routine and the animation step jump through ROM tables the image leaves empty: "
            "stubs; the slot one of either sprite pass, D = 0",
     .jsl = true,
     .fix = release_world},
    {.label = "CODE_B6986B",
     .why = "the spawn entry runs an initialisation script the image leaves empty: a stub, which answers a success "
            "in the even seeds and no free slot in the odd ones (release_routine); the barrel's slot one of either "
            "sprite pass and the spawned one in 2-50, D = 0",
     .fix = release_routine},
    {.label = "CODE_B6987B",
     .why = "the spawn entry runs an initialisation script the image leaves empty: a stub, which answers a success "
            "in the even seeds and no free slot in the odd ones (release_routine); the barrel's slot one of either "
            "sprite pass and the spawned one in 2-50, D = 0",
     .fix = release_routine},
    {.label = "CODE_B6988B",
     .why = "the spawn entry runs an initialisation script the image leaves empty: a stub, which answers a success "
            "in the even seeds and no free slot in the odd ones (release_routine); the barrel's slot one of either "
            "sprite pass and the spawned one in 2-50, D = 0",
     .fix = release_routine},
    {.label = "CODE_B6989B",
     .why = "the spawn entry runs an initialisation script the image leaves empty: a stub, which answers a success "
            "in the even seeds and no free slot in the odd ones (release_routine); the barrel's slot one of either "
            "sprite pass and the spawned one in 2-50, D = 0",
     .fix = release_routine},
};

} // namespace
} // namespace routine_sweep
