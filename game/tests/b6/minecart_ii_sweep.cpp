// Sweep rules of bank $B6: the minecart's helpers. Their sound requests go
// through the command submission, whose port handshake never ends against a
// seeded state, the rider's leap through the hero's input action and the
// spawns through init scripts of the cartridge: all answer as stubs here
// (their own sweeps cover them); the jump button's table ($B6:A1EF,
// cartridge data) names its two targets.
#include "sweep_fixers.h"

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

// The motion step on the cart as its states leave it. Its ground step (terrain
// collision B, CODE_BFFB46) runs for real with the terrain handler the level
// set-up stores (terrain_handler). The cart: X a main slot, D = 0; its state
// ($1029) 5 (a jump) in one seed of three, else another of 0-6; on the track
// (a negative Y speed and $1631 = 0) in the even seeds, else on the track or
// in the air; its rider ($1375) a hero's slot whose hero word $16EB has bit
// 15 set or clear; the Y speed between the ground step's floor $F800 and a
// jump's $0900, at the floor ($F800-$F87F) in one seed of four; the X speed's
// parts, the track speed $0F25 (within $FE00-$0200, or in one seed of three
// twice a speed near the bound of the way it moves, as the rider's spawn
// CODE_B6A660 doubles it) and the slope base $123D, of a sum that is negative
// (moving left) in every other pair of seeds and of $0600-$08FF (a steep
// slope's base, from the slope tables, which are cartridge data) in one seed
// of four; the slope index ($11D5) 0-$10,
// the entries of the slope tables; bit 7 of the tilt index ($10D1) clear in
// two seeds of three.
void motion_ground_step(RoutineSweep& t, Entry& e) {
    terrain_handler(t, e);
    e.d = 0;
    e.x = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, e.x);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 7) : uint16_t{5});
    const bool track = t.seed_index % 2 == 0;
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + e.x), track || t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    const uint16_t rider = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), rider);
    t.fix_wram_word(static_cast<uint16_t>(0x16EB + rider), static_cast<uint16_t>((t.rand16() & 0x7FFF) | (t.rng_() % 2 ? 0x8000 : 0)));
    uint16_t vy = static_cast<uint16_t>(0xF800 + t.rng_() % 0x1101);
    if (track) vy = static_cast<uint16_t>(0xF800 + t.rng_() % 0x800);
    if (t.seed_index % 4 == 1 || t.rng_() % 4 == 0) vy = static_cast<uint16_t>(0xF800 + t.rng_() % 0x80);
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + e.x), vy);
    const bool left = (t.seed_index / 2) % 2 == 1;
    const int near_bound = 0x200 - static_cast<int>(t.rng_() % 0x40);
    const int track_speed = t.seed_index % 3 == 2 ? 2 * (left ? -near_bound : near_bound)
                                                  : -0x200 + static_cast<int>(t.rng_() % 0x401);
    int sum_target = left ? -1 - static_cast<int>(t.rng_() % 0x300) : static_cast<int>(t.rng_() % 0x300);
    // A slope base from the tables (cartridge data) steep enough that the
    // press meets its floor: a sum of $0600-$08FF either way in one seed of
    // four (the last seeded value, so the others keep their seeds).
    const bool steep = t.seed_index % 4 == 3;
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + e.x), static_cast<uint16_t>(track_speed));
    t.fix_wram_word(static_cast<uint16_t>(0x123D + e.x), static_cast<uint16_t>(sum_target - track_speed));
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(sum_target));
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + e.x), static_cast<uint16_t>(t.rng_() % 0x11));
    t.fix_wram_word(static_cast<uint16_t>(0x10D1 + e.x), static_cast<uint16_t>((t.rand16() & ~0x80) | (t.rng_() % 3 ? 0 : 0x80)));
    if (steep) {
        sum_target = 0x600 + static_cast<int>(t.rng_() % 0x300);
        if (left) sum_target = -sum_target;
        t.fix_wram_word(static_cast<uint16_t>(0x123D + e.x), static_cast<uint16_t>(sum_target - track_speed));
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(sum_target));
    }
}

// The cart a jump starts on, as the rider's button step and the waiting cart call it: D = 0, the
// cart (a main slot) in dp $82; on the ground ($1631 = 0) with a negative Y speed in the even
// seeds, else off the ground or rising; its slope index ($11D5) 0-$10, the entries of the slope
// tables. The sound entry and the leap action stubbed.
void jump_start(RoutineSweep& t, Entry& e) {
    minecart_sound(t, e);
    e.d = 0;
    const uint16_t cart = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, cart);
    const bool ground = t.seed_index % 2 == 0;
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + cart), ground ? uint16_t{0} : static_cast<uint16_t>(t.rng_() % 9));
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + cart),
                    ground ? static_cast<uint16_t>(0xF800 + t.rng_() % 0x800) : static_cast<uint16_t>(0xF800 + t.rng_() % 0x1101));
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + cart), static_cast<uint16_t>(t.rng_() % 0x11));
}

// The second-spark countdown on the cart's frame step: D = 0, the cart (a main slot) in dp $82;
// its grace counter ($14F9) at its reload ($14C5) in two seeds of three; the countdown ($145D) 0
// (none), 1 (the second spark now) or 2-15 by the seed, as the landing sets it (5 or 15).
void second_spark(RoutineSweep& t, Entry& e) {
    minecart_spawns(t, e);
    e.d = 0;
    const uint16_t cart = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, cart);
    const uint16_t reload = static_cast<uint16_t>(t.rng_() % 61);
    t.fix_wram_word(static_cast<uint16_t>(0x14C5 + cart), reload);
    t.fix_wram_word(static_cast<uint16_t>(0x14F9 + cart), t.rng_() % 3 ? reload : static_cast<uint16_t>(t.rng_() % 61));
    const uint16_t counts[] = {0, 1, static_cast<uint16_t>(2 + t.rng_() % 14)};
    t.fix_wram_word(static_cast<uint16_t>(0x145D + cart), counts[t.seed_index % 3]);
}

constexpr const char* kSpawn = "a minecart helper that spawns a sprite: the spawn entries and the sound entries stubbed";
constexpr const char* kSound = "a minecart helper that requests a sound: the sound entry and the leap action stubbed";

// The landing and rolling sparks as the motion step calls them: CurrentSpriteSlot the cart (a main
// slot), on the ground ($1631 = 0) in two seeds of three, A 0 (on the ground before) or 1 (a
// touch-down), the ridden cart's word $1E0F with bit 15 set or clear, the pose offset 0 or 2;
// the spawns stubbed.
void cart_sparks(RoutineSweep& t, Entry& e) {
    minecart_spawns(t, e);
    e.d = 0;
    const uint16_t cart = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(0x82, cart);
    t.fix_wram_word(static_cast<uint16_t>(0x1631 + cart), t.rng_() % 3 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 8));
    e.a = static_cast<uint16_t>(t.rng_() % 2);
    // The pose offset ($1341): 0 (a second spark done) or 2 (a jump's), by the seed.
    t.fix_wram_word(static_cast<uint16_t>(0x1341 + cart), t.seed_index % 2 ? uint16_t{2} : uint16_t{0});
    t.fix_wram_word(0x1E0F, static_cast<uint16_t>((t.rand16() & 0x7FFF) | (t.rng_() % 2 ? 0x8000 : 0)));
}

const RuleFile kRules{
    {.label = "CODE_B6A241", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A1F3", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A209",
     .why = "as kSound, the cart on the ground falling or not, its slope index one of the tables' (jump_start)",
     .fix = jump_start},
    {.label = "CODE_B6A1C9", .why = kSound, .fix = minecart_sound},
    {.label = "CODE_B6A660", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A695", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A523",
     .why = "as kSpawn, the cart's sparks as the motion step calls them: the cart on the ground or not, a "
            "touch-down or not, the ridden cart's bit 15 (cart_sparks)",
     .fix = cart_sparks},
    {.label = "CODE_B6A56A",
     .why = "as kSpawn, the grace counter at its reload or not and the second-spark countdown none, at its end or "
            "running (second_spark)",
     .fix = second_spark},
    {.label = "CODE_B6A58D", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A2FC", .why = kSpawn, .fix = minecart_spawns},
    {.label = "CODE_B6A38F",
     .why = "the minecart's motion step on the cart as its states leave it (a jump or another state, on the "
            "track or in the air, its speeds and slope index in their ranges, its rider's word); the ground step "
            "runs for real with the level's terrain handler (motion_ground_step)",
     .fix = motion_ground_step},
    {.label = "CODE_B6A647",
     .why = "the sparks' body, entered by the type stub's jump inside the sprite pass's long call; the animation "
            "engine and the off-screen checks stubbed",
     .jsl = true,
     .fix = spark_body},
};

} // namespace
} // namespace routine_sweep
