// Sweep rules of bank $B6: the placement boss, the bouncing projectile, the
// step-script boss (their states, the hit check, the movement step, the
// spawns and the draw-order placement), the boss's dash and rise-and-exit
// sub-machines and the flying vulture. They run in the sprite pass on the
// current sprite's slot, entered by the dispatchers' jumps with Y = that
// slot. The animation engine, the spawn entries, the contact tests, the
// velocity approaches, the sound entries, the random step and the removal
// services answer as stubs (their own sweeps cover them): run for real on a
// seeded slot they read scripts and tables from seeded WRAM.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

uint16_t main_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)); }

// The three sub-state tables hold their states in address order.
void sub_state_tables(RoutineSweep& t) {
    const KitLabel* placement[] = {&lbl::CODE_B6E2DD, &lbl::CODE_B6E2F6, &lbl::CODE_B6E3A2, &lbl::CODE_B6E3C5,
                                   &lbl::CODE_B6E3E3, &lbl::CODE_B6E40D, &lbl::CODE_B6E42D, &lbl::CODE_B6E43A,
                                   &lbl::CODE_B6E441, &lbl::CODE_B6E463};
    const KitLabel* projectile[] = {&lbl::CODE_B6E6DC, &lbl::CODE_B6E75C};
    const KitLabel* script[] = {&lbl::CODE_B6E816, &lbl::CODE_B6E826, &lbl::CODE_B6E83C, &lbl::CODE_B6E87E,
                                &lbl::CODE_B6E88C, &lbl::CODE_B6E8C8, &lbl::CODE_B6E8D0, &lbl::CODE_B6E90A,
                                &lbl::CODE_B6E92A, &lbl::CODE_B6E932, &lbl::CODE_B6E996, &lbl::CODE_B6E9B1,
                                &lbl::CODE_B6EA0A, &lbl::CODE_B6EA63, &lbl::CODE_B6EA7B, &lbl::CODE_B6EA7F,
                                &lbl::CODE_B6EA94, &lbl::CODE_B6EAA6, &lbl::CODE_B6EAAA, &lbl::CODE_B6EB23,
                                &lbl::CODE_B6EB31};
    for (int i = 0; i < 10; ++i) t.fix_rom_word(0xB6E2C9 + 2u * i, static_cast<uint16_t>(placement[i]->addr));
    for (int i = 0; i < 2; ++i) t.fix_rom_word(0xB6E6D8 + 2u * i, static_cast<uint16_t>(projectile[i]->addr));
    for (int i = 0; i < 21; ++i) t.fix_rom_word(0xB6E7EC + 2u * i, static_cast<uint16_t>(script[i]->addr));
    const KitLabel* dash[] = {&lbl::CODE_B6EF35, &lbl::CODE_B6EFA2, &lbl::CODE_B6EFC4, &lbl::CODE_B6EFEB};
    const KitLabel* rise[] = {&lbl::CODE_B6F044, &lbl::CODE_B6F054, &lbl::CODE_B6F06C, &lbl::CODE_B6F0A3};
    for (int i = 0; i < 4; ++i) t.fix_rom_word(0xB6EF2D + 2u * i, static_cast<uint16_t>(dash[i]->addr));
    for (int i = 0; i < 4; ++i) t.fix_rom_word(0xB6F03C + 2u * i, static_cast<uint16_t>(rise[i]->addr));
    t.fix_rom_word(0xB686D8, static_cast<uint16_t>(lbl::CODE_B686DC.addr));
    t.fix_rom_word(0xB686DA, static_cast<uint16_t>(lbl::CODE_B686F5.addr));
}

// The fight's world: the sprite code's world with a slot of either sprite
// pass (both type dispatches, CODE_BF808A's and CODE_BF8171's, reach the
// fighters' mains), the controller, hitter and watched slots main slots, the controller's list in bank $B6 and its step
// record a short one at $B6:EB45, the draw-order list holding every offset
// once with both slots among positions 0-$30, and the services as stubs.
void fight_world(RoutineSweep& t, Entry& e, const KitLabel* self = nullptr) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::Anim_Start, &lbl::CODE_BFB1CD, &lbl::CODE_BFB21B,
                              &lbl::CODE_BFC6EE, &lbl::CODE_BFC6C9, &lbl::CODE_BFC703, &lbl::CODE_BFFA85,
                              &lbl::CODE_BDF421, &lbl::CODE_BFFB78, &lbl::CODE_B6FC74, &lbl::CODE_B5804C,
                              &lbl::CODE_B5801C, &lbl::Sprite_Despawn, &lbl::Sound_QueueSFX_Far,
                              &lbl::Sound_QueueSFX_Alt_Far, &lbl::CODE_BFFA4D, &lbl::Player_GetIndexOffset_Far})
        t.fix_stub(*l, StubReturn::kRtl);
    for (const KitLabel* l : {&lbl::Player_CallStateRoutine_Far, &lbl::CODE_BDF4EE, &lbl::CODE_BE96FA})
        t.fix_stub(*l, StubReturn::kRtl);
    for (const KitLabel* l : {&lbl::Sprite_ApplyVelocity_Map, &lbl::CODE_B6DA26, &lbl::CODE_B6F006,
                              &lbl::CODE_B6FB74, &lbl::CODE_B6E49D, &lbl::CODE_B6E592, &lbl::CODE_B6E58B,
                              &lbl::CODE_B6E61D, &lbl::CODE_B6E775, &lbl::CODE_B6EFEC, &lbl::CODE_B6F012,
                              &lbl::CODE_B6E15F, &lbl::CODE_B68705})
        if (l != self) t.fix_stub(*l, StubReturn::kRts);
    const uint16_t ctrl = main_slot(t);
    t.fix_wram_word(0x0DED + slot, ctrl);
    t.fix_wram_word(0x15C9 + slot, main_slot(t));
    t.fix_wram_word(0x14F9 + slot, main_slot(t));
    t.fix_wram_word(0x1375 + ctrl, main_slot(t));
    t.fix_wram_word(0x1491 + ctrl, 0x00B6);
    t.fix_wram_word(0x145D + ctrl, static_cast<uint16_t>(0x8000 + (t.rng_() & 0x7FFE)));
    t.fix_wram_word(0x116D + ctrl, 0x0000);
    t.fix_wram_word(0x14F9 + ctrl, static_cast<uint16_t>(1 + t.rng_() % 3)); // the controller's hit count
    t.fix_rom_word(0xB6EB45, 0x1105);
    t.fix_rom_word(0xB6EB47, t.rand16());
    t.fix_rom_word(0xB6EB49, 0x0000);
    t.fix_rom_word(0xB6EB4B, 0x0000);
    for (uint16_t n = 0; n <= 0x32; n += 2) t.fix_wram_word(0x0AB1 + n, n);
    t.fix_wram_word(0x0AB1, 0x0032); // slot $32 at position 0, slot 0 at $32
    t.fix_wram_word(0x0AB1 + 0x32, 0x0000);
    t.fix_wram_word(wram::SpawnedSpriteSlot, main_slot(t));
    sub_state_tables(t);
}

void placement_state(RoutineSweep& t, Entry& e) {
    fight_world(t, e);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 10));
}
// A support routine of the placement boss, with the others as stubs.
template <const KitLabel& Self>
void placement_support(RoutineSweep& t, Entry& e) {
    fight_world(t, e, &Self);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 10));
}
// The movement step with the others as stubs (placement_support), and beside the seeded
// positions, by the seed's index one seed in four the boss on its pacing turn point: its x
// ($0B19), the turn point ($0FC1) and the placement's target x ($1491, so that the x limit keeps
// x where it is) one seeded value, the target x speed ($0F25) negative (moving left) and zero or
// positive in turn. The move is a stub, so x is still on the point at the turn test.
void placement_movement(RoutineSweep& t, Entry& e) {
    placement_support<lbl::CODE_B6E592>(t, e);
    if (t.seed_index % 4 != 2) return;
    const uint16_t slot = e.y, x = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0FC1 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot),
                    t.seed_index / 4 % 2 == 0 ? static_cast<uint16_t>(0x8000 | t.rand16())
                                              : static_cast<uint16_t>(t.rand16() & 0x7FFF));
}
// The placement boss's hit and contact check as its sub-states 2, 3 and 5 run it: the collision
// class ($11A1) 0 (untouchable) in one seed of four, else set; the hit event ($1595) none in one
// seed of three, else one; the repelled bit (bit 2 of $109D) set or clear; the controller's hit
// count ($14F9 of $0DED) 1-3 (1: the last hit).
void placement_hit(RoutineSweep& t, Entry& e) {
    placement_support<lbl::CODE_B6E49D>(t, e);
    const uint16_t slot = e.y;
    t.fix_wram_word(0x11A1 + slot, t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 7) : uint16_t{0});
    t.fix_wram_word(0x1595 + slot, t.rng_() % 3 ? static_cast<uint16_t>(1 + t.rng_() % 0xFF) : uint16_t{0});
    t.fix_wram_word(0x109D + slot, static_cast<uint16_t>((t.rand16() & ~4) | (t.rng_() % 2 ? 4 : 0)));
}

void projectile_state(RoutineSweep& t, Entry& e) {
    fight_world(t, e);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 2));
}
void four_states(RoutineSweep& t, Entry& e) {
    fight_world(t, e);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 4));
}
template <const KitLabel& Self>
void four_states_support(RoutineSweep& t, Entry& e) {
    fight_world(t, e, &Self);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 4));
}
void vulture_state(RoutineSweep& t, Entry& e) {
    fight_world(t, e);
    t.fix_wram_word(0x1029 + e.y, static_cast<uint16_t>(t.rng_() % 2));
}
void script_state(RoutineSweep& t, Entry& e) {
    fight_world(t, e);
    t.fix_wram_word(0x152D + e.y, static_cast<uint16_t>(t.rng_() % 21));
}

// The placement boss's approach, pacing and repelled states (placement_state): in half the seeds
// the boss within 24 pixels of its target x ($0FC1), as its moves bring it; its children and
// spawn requests ($1375) none in half the seeds.
void placement_near(RoutineSweep& t, Entry& e) {
    placement_state(t, e);
    const uint16_t slot = e.y;
    if (t.seed_index % 2 == 0) {
        const uint16_t x = t.rand16();
        t.fix_wram_word(0x0FC1 + slot, x);
        t.fix_wram_word(0x0B19 + slot, static_cast<uint16_t>(x - 23 + t.rng_() % 47));
    }
    if ((t.seed_index / 2) % 2 == 0) t.fix_wram_word(0x1375 + slot, 0);
}

// The bouncing projectile's sub-machine (projectile_state) with its controller ($0DED, a main
// slot) watching a main slot ($1375) that is in its sub-state 9 in half the seeds.
void projectile_watch(RoutineSweep& t, Entry& e) {
    projectile_state(t, e);
    const uint16_t slot = e.y, ctrl = main_slot(t), watched = main_slot(t);
    t.fix_wram_word(0x0DED + slot, ctrl);
    t.fix_wram_word(0x1375 + ctrl, watched);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x152D + watched, 9);
}

// The bouncing projectile's flight (projectile_state): its y speed ($0EF1) rising less than $70 a
// frame (0-$6F, the drop then borrows) in half the seeds.
void projectile_flight(RoutineSweep& t, Entry& e) {
    projectile_state(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x0EF1 + e.y, static_cast<uint16_t>(t.rng_() % 0x70));
}

// The step-script boss's sub-machine (script_state) with the controller ($0DED, a main slot) in
// its camera lean ($1561 = 0) in half the seeds.
void script_lean(RoutineSweep& t, Entry& e) {
    script_state(t, e);
    const uint16_t ctrl = main_slot(t);
    t.fix_wram_word(0x0DED + e.y, ctrl);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x1561 + ctrl, 0);
}

// The step-script boss's camera wait (script_state): the camera x ($088B) less than 128 past
// the lower bound ($1B23) in half the seeds, the countdown ($1375) at its end (0) in half of those.
void script_camera(RoutineSweep& t, Entry& e) {
    script_state(t, e);
    if (t.seed_index % 2 == 0) {
        const uint16_t bound = t.rand16();
        t.fix_wram_word(0x1B23, bound);
        t.fix_wram_word(0x088B, static_cast<uint16_t>(bound + t.rng_() % 0x80));
        if ((t.seed_index / 2) % 2 == 0) t.fix_wram_word(0x1375 + e.y, 0);
    }
}

// The step-script boss's move record (script_state): the controller ($0DED, a main slot) with its
// list pointer ($145D, bank $B6 in $1491) on a move record at $B6:FDD0 (cartridge data) whose move
// code is 0, 1, 2 or another, by seed, and its words small.
void script_move(RoutineSweep& t, Entry& e) {
    script_state(t, e);
    const uint16_t ctrl = main_slot(t);
    t.fix_wram_word(0x0DED + e.y, ctrl);
    t.fix_wram_word(0x145D + ctrl, 0xFDD0);
    t.fix_wram_word(0x1491 + ctrl, 0x00B6);
    static const uint16_t kCodes[] = {0, 1, 2, 5};
    t.fix_rom_word(0xB6FDD0, kCodes[t.seed_index % 4]);
    for (uint32_t k = 1; k < 5; ++k) t.fix_rom_word(0xB6FDD0 + 2 * k, static_cast<uint16_t>(t.rng_() % 0x400));
}

// The step-script boss's hero placement (script_state): GameStateFlags' bit 14 clear in three
// seeds of four; the controller's walked x ($145D) 0 (not started), left of the window $7E-$81,
// inside it or right of it, by seed.
void script_walk(RoutineSweep& t, Entry& e) {
    script_state(t, e);
    const uint16_t ctrl = main_slot(t);
    t.fix_wram_word(0x0DED + e.y, ctrl);
    t.fix_wram_word(0x0579, static_cast<uint16_t>((t.rand16() & ~0x4000) | (t.seed_index % 4 == 3 ? 0x4000 : 0)));
    static const uint16_t kFirst[] = {0, 0x20, 0x7E, 0x82};
    static const uint16_t kCount[] = {1, 0x5E, 4, 0x80};
    const uint32_t k = (t.seed_index / 4) % 4;
    t.fix_wram_word(0x145D + ctrl, static_cast<uint16_t>(kFirst[k] + t.rng_() % kCount[k]));
}

// The rise-and-exit's timed move (four_states): its countdown ($13E9) at its last frame in half the
// seeds.
void timed_move(RoutineSweep& t, Entry& e) {
    four_states(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x13E9 + e.y, 1);
}

// The flying vulture's hit check: no event ($1595) in half the seeds.
void vulture_hit(RoutineSweep& t, Entry& e) {
    four_states_support<lbl::CODE_B68705>(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x1595 + e.y, 0);
}

constexpr const char* kState = "a boss state on the current sprite's slot; engine, spawns, contact tests and movement stubbed";
constexpr const char* kListed = "a boss routine on the current sprite's slot; services stubbed";

const RuleFile kRules{
    {.label = "CODE_B6E2C1", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E2DD", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E2F6", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E3A2", .why = "as kState; the boss near its target x, no children left, each in half the seeds (placement_near)", .jsl = true, .fix = placement_near},
    {.label = "CODE_B6E3C5", .why = "as kState; the boss near its target x, no children left, each in half the seeds (placement_near)", .jsl = true, .fix = placement_near},
    {.label = "CODE_B6E3E3", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E40D", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E42D", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E43A", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E441", .why = "as kState; the boss near its target x, no children left, each in half the seeds (placement_near)", .jsl = true, .fix = placement_near},
    {.label = "CODE_B6E463", .why = kState, .jsl = true, .fix = placement_state},
    {.label = "CODE_B6E6B6", .why = "as kState; the watched slot in sub-state 9 in half the seeds (projectile_watch)", .jsl = true, .fix = projectile_watch},
    {.label = "CODE_B6E6DC",
     .why = "as kState; the y speed below $70 in half the seeds (projectile_flight)",
     .jsl = true,
     .fix = projectile_flight,
     .unreached = {{0xB6E6EC, 0xB6E6EC,
                    "the hold at $F800: no y speed reaches it, as a borrowing subtraction of $70 leaves $FF90-$FFFF, "
                    "never below $F800"}},
     .edges = {{0xB6E6EA, Edge::kFallThrough,
                "the BCS at $B6:E6EA falls through only for a result below $F800, and it is reached only after "
                "the subtraction of $70 borrowed (an old y speed of $0000-$006F), whose result is $FF90-$FFFF"}}},
    {.label = "CODE_B6E75C", .why = kState, .jsl = true, .fix = projectile_state},
    {.label = "CODE_B6E49D",
     .why = "as kListed, the hit and contact check: the collision class, the hit event, the repelled bit and the "
            "controller's hit count as the placement boss's states leave them (placement_hit)",
     .fix = placement_hit},
    {.label = "CODE_B6E58B", .why = kListed,
     .fix = placement_support<lbl::CODE_B6E58B>},
    {.label = "CODE_B6E592",
     .why = "as kListed; by the seed's index one seed in four the boss on its pacing turn point, moving left or "
            "not in turn (placement_movement)",
     .fix = placement_movement},
    {.label = "CODE_B6E61D", .why = kListed,
     .fix = placement_support<lbl::CODE_B6E61D>},
    {.label = "CODE_B6E775", .why = kListed,
     .fix = placement_support<lbl::CODE_B6E775>},
    {.label = "CODE_B6E7D9", .why = "as kListed; the controller in its camera lean in half the seeds (script_lean)", .jsl = true, .fix = script_lean},
    {.label = "CODE_B6E816", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E826", .why = "as kListed; the camera near its lower bound, the countdown at its end (script_camera)", .jsl = true, .fix = script_camera},
    {.label = "CODE_B6E83C", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E87E", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E88C", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E8C8", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E8D0", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E90A", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E92A", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E932", .why = "as kListed; the list pointer on a move record of each move code (script_move)", .jsl = true, .fix = script_move},
    {.label = "CODE_B6E996", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6E9B1", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EA0A", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EA63", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EA7B", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EA7F", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EA94", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EAA6", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EAAA", .why = "as kListed; the game-state bit, the walked x 0, left of, in or right of the window (script_walk)", .jsl = true, .fix = script_walk},
    {.label = "CODE_B6EB23", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EB31", .why = kListed, .jsl = true, .fix = script_state},
    {.label = "CODE_B6EF25", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6EF35", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6EFA2", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6EFC4", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6EFEB", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6EFEC", .why = kListed,
     .fix = four_states_support<lbl::CODE_B6EFEC>},
    {.label = "CODE_B6F006", .why = kListed,
     .fix = four_states_support<lbl::CODE_B6F006>},
    {.label = "CODE_B6F012", .why = kListed,
     .fix = four_states_support<lbl::CODE_B6F012>},
    {.label = "CODE_B6F02C", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6F034", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6F044", .why = "as kListed; the countdown at its last frame in half the seeds (timed_move)", .jsl = true, .fix = timed_move},
    {.label = "CODE_B6F054", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6F06C", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B6F0A3", .why = kListed, .jsl = true, .fix = four_states},
    {.label = "CODE_B686CD", .why = kListed, .jsl = true, .fix = vulture_state},
    {.label = "CODE_B686DC", .why = kListed, .jsl = true, .fix = vulture_state},
    {.label = "CODE_B686F5", .why = kListed, .jsl = true, .fix = vulture_state},
    {.label = "CODE_B68705", .why = "as kListed; no event in half the seeds (vulture_hit)", .fix = vulture_hit},
};

} // namespace
} // namespace routine_sweep
