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
// terrain words, which can run past the caps: stubbed. The cart as its
// states leave it: X the cart (a main slot), D = 0; its state ($1029) 5 (a
// jump) in one seed of three, else another of 0-6; on the ground ($1631 = 0)
// in half the seeds; its rider ($1375) a hero's slot whose hero word $16EB
// has bit 15 set or clear; its speeds small.
void motion_ground_step(RoutineSweep& t, Entry& e) {
    t.fix_stub(lbl::CODE_BFFB46, StubReturn::kRtl);
    e.d = 0;
    e.x = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, e.x);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 7) : uint16_t{5});
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + e.x), t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    const uint16_t rider = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), rider);
    t.fix_wram_word(static_cast<uint16_t>(0x16EB + rider), static_cast<uint16_t>((t.rand16() & 0x7FFF) | (t.rng_() % 2 ? 0x8000 : 0)));
    for (uint16_t w : {uint16_t{0x0E89}, uint16_t{0x0EF1}, uint16_t{0x0F25}, uint16_t{0x123D}})
        t.fix_wram_word(static_cast<uint16_t>(w + e.x), static_cast<uint16_t>(-0x400 + static_cast<int>(t.rng_() % 0x800)));
}

constexpr const char* kSpawn = "a minecart helper that spawns a sprite: the spawn entries and the sound entries stubbed";
constexpr const char* kSound = "a minecart helper that requests a sound: the sound entry and the leap action stubbed";

// The landing and rolling sparks as the motion step calls them: CurrentSpriteSlot the cart (a main
// slot), on the ground ($1631 = 0) in two seeds of three, A 0 (on the ground before) or 1 (a
// touch-down), the ridden cart's word $1E0F with bit 15 set or clear; the spawns stubbed.
void cart_sparks(RoutineSweep& t, Entry& e) {
    minecart_spawns(t, e);
    e.d = 0;
    const uint16_t cart = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, cart);
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + cart), t.rng_() % 3 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    e.a = static_cast<uint16_t>(t.rng_() % 2);
    t.fix_wram_word(0x1E0F, static_cast<uint16_t>((t.rand16() & 0x7FFF) | (t.rng_() % 2 ? 0x8000 : 0)));
}

const RuleFile kRules{
    {.label = "CODE_B6A241", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A1F3", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A209", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A1C9", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A660", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A695", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A523",
     .why = "as kSpawn, the cart's sparks as the motion step calls them: the cart on the ground or not, a "
            "touch-down or not, the ridden cart's bit 15 (cart_sparks)",
     .fix = cart_sparks},
    {.label = "CODE_B6A56A", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A58D", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A2FC", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A38F",
     .why = "the minecart's motion step on the cart as its states leave it (a jump or another state, on the "
            "ground or in the air, its rider's word); the sprite ground step (terrain collision) stubbed",
     .fix = motion_ground_step},
    {.label = "CODE_B6A647",
     .why = "the sparks' body, entered by the type stub's jump inside the sprite pass's long call; the animation "
            "engine and the off-screen checks stubbed",
     .jsl = true,
     .fix = spark_body},
};

} // namespace
} // namespace routine_sweep
