// Sweep rules of bank $B6: the minecart's helpers. Their sound requests go
// through the command submission, whose port handshake never ends against a
// seeded state, the rider's leap through the hero's input action and the
// spawns through init scripts of the cartridge: all answer as stubs here
// (their own sweeps cover them); the jump button's table ($B6:A1EF,
// cartridge data) names its two targets.
#include "sweep.h"

namespace routine_sweep {
namespace {

void minecart_sound(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFBB05, StubReturn::kRtl);
    t.fix_rom_word(0xB6A1EF, 0xA1F3);
    t.fix_rom_word(0xB6A1F1, 0xA209);
}

// The spawn entries run an init script of bank $B5 (cartridge data, zero
// here): stubbed, with the sound entries of the collision and the sparks.
void minecart_spawns(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
}

// The sparks' body: the animation engine and the off-screen checks it jumps
// to read scripts and placement records of the cartridge: stubbed.
void spark_body(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF500, StubReturn::kRtl);
}

// The motion step's ground step runs the terrain collision on seeded
// terrain words, which can run past the caps: stubbed.
void motion_ground_step(RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_BFFB46, StubReturn::kRtl); }

constexpr const char* kSpawn = "a minecart helper that spawns a sprite: the spawn entries and the sound entries stubbed";
constexpr const char* kSound = "a minecart helper that requests a sound: the sound entry and the leap action stubbed";

const RuleFile kRules{
    {.label = "CODE_B6A241", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A1F3", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A209", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A1C9", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A660", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A695", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A523", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A56A", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A58D", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A2FC", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A38F",
     .why = "the minecart's motion step; the sprite ground step (terrain collision) stubbed",
     .fix = motion_ground_step},
    {.label = "CODE_B6A647",
     .why = "the sparks' body, entered by the type stub's jump inside the sprite pass's long call; the animation "
            "engine and the off-screen checks stubbed",
     .jsl = true,
     .fix = spark_body},
};

} // namespace
} // namespace routine_sweep
