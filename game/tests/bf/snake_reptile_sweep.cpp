// Sweep rules of bank $BF: the snake, the helmeted reptile, the rhinoceros
// buddy, the barrel letters, the checkpoint stars, type $08 and the
// knocked-out states of the small crocodile and the grunt. They run on
// the sprite pass's JSL frame with the animation engine's world (their
// Anim_Advance ticks run for real on a small looping script); the state
// tables come with the cartridge, so the sweep's image has none: the fixers
// fill them with the routines written here, and keep the state word in
// range. The shared movement routines (a table of the cartridge too), the
// window tests, the terrain collisions, the hitbox and overlap tests and
// the slot release (whose effect-form callees leave the kit's return
// addresses below S) and the animation starts answer as stubs, as they do
// in the fixtures.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The sprite's frame: the animation world, its slot in X and Y, the
// callees of other subsystems that need a world of their own stubbed.
uint16_t sprite_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.x = e.y = slot;
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF7D0, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8086, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFC70F, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BBA574, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFA85, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX, StubReturn::kRts);
    return slot;
}

// A state table filled with its known routines in address order and the
// slot's state word one of its entries.
template <uint32_t Table, uint16_t... Targets>
void state_machine(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    const uint16_t slot = sprite_frame(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

void frame(RoutineSweep& t, Entry& e) { sprite_frame(t, e); }

constexpr const char* kFrame =
    "a sprite routine of the pass's JSL frame: D = 0, a slot in DP $82, X and Y and its animation script as the "
    "engine has them (anim_world); the shared movement routines, window tests, terrain collisions, hitbox "
    "and overlap tests, slot release and animation starts answer as stubs";
constexpr const char* kTable =
    "a sprite main routine: its state table (cartridge data) holds the state routines written here in address "
    "order and the state word is one of its entries; the frame as for its states";

const RuleFile kRules{
    {.label = "QVR1_NorSpr29_Coilsnake_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFC79D, 0xC7A3, 0xC7BB, 0xC7CA>},
    {.label = "QVR1_NorSpr06_Helmback_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFC81B, 0xC821, 0xC839, 0xC848>},
    {.label = "QVR1_NorSpr09_Hornback_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFCACA, 0xCB0C, 0xCB18, 0xCB2A, 0xCB5D, 0xCB88, 0xCB9A, 0xCB9B, 0xCBDC>},
    {.label = "CODE_BFC7A3", .why = kFrame, .jsl = true, .fix = frame},
    // The knocked-out states of the small crocodile and the basic reptile grunt.
    {.label = "CODE_BFE0BE", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFF12C", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC7BB", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC7CA", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC821", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC839", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC848", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr67_CheckpointStars_Main", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr08_UnknownSprite_Main", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr2B_QVBarrelLetters_Main", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCAFA", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB07", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB0C", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB18", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB2A", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB5D", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB88", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB9B", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCBDC", .why = kFrame, .jsl = true, .fix = frame},
};

} // namespace
} // namespace routine_sweep
