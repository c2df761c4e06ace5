// Sweep rules of bank $B6: the boss's drop and patrol sub-machines with
// their support routines, and the Bruiser's states. They run in the sprite
// pass on the current sprite's slot, entered by the dispatchers' jumps with
// Y = that slot, and lean on the animation engine, the shared state
// routines, the velocity approaches and the contact tests, which answer as
// stubs here (their own sweeps cover them): run for real on a seeded slot
// they read scripts, tables and jump targets from seeded WRAM.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// A main slot offset $02-$32 (seeded).
uint16_t main_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 25)); }

// The boss's world: the sprite code's world with the slot in X and Y, one of
// either sprite pass (both type dispatches, CODE_BF808A's and CODE_BF8171's,
// reach the boss's main), its anchor and hitter slots main slots, a wave type other than 0 (a type of 0
// ends the wave wait at once in the translation, a mend the bytes do not
// have), the callees outside these routines as stubs, and the three
// dispatch tables holding their states in address order. With `moving` the velocity step
// (Sprite_ApplyVelocity_Map) runs for real, on the sign-extension pads as the reset code leaves
// them ($0000, $FF00, $0000, $0000 at DP $20).
void boss_world_at(RoutineSweep& t, Entry& e, bool moving) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::Anim_Start, &lbl::Player_CallStateRoutine_Far,
                              &lbl::CODE_BFB1CD, &lbl::CODE_BFB21B, &lbl::CODE_BFC6EE, &lbl::CODE_BFC6C9,
                              &lbl::CODE_BFC703, &lbl::CODE_BDF421, &lbl::CODE_BDF4EE, &lbl::CODE_BFFB78,
                              &lbl::CODE_B6FC74, &lbl::CODE_B5804C, &lbl::CODE_B58000, &lbl::CODE_BE96FA,
                              &lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt_Far, &lbl::CODE_BFFA4D})
        t.fix_stub(*l, StubReturn::kRtl);
    if (moving) {
        t.fix_wram_word(0x20, 0x0000);
        t.fix_wram_word(0x22, 0xFF00);
        t.fix_wram_word(0x24, 0x0000);
        t.fix_wram_word(0x26, 0x0000);
    } else {
        t.fix_stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
    }
    t.fix_stub(lbl::CODE_B6D1FA, StubReturn::kRts);
    t.fix_wram_word(0x0DED + slot, main_slot(t));
    t.fix_wram_word(0x15C9 + slot, main_slot(t));
    t.fix_wram_word(0x1561 + slot, static_cast<uint16_t>(1 + t.rng_() % 0xFF));
    t.fix_wram_word(0x14F9 + slot, static_cast<uint16_t>(t.rng_() % 8));
    const KitLabel* drop[] = {&lbl::CODE_B6DC14, &lbl::CODE_B6DC2D, &lbl::CODE_B6DC58, &lbl::CODE_B6DC82,
                              &lbl::CODE_B6DC92, &lbl::CODE_B6DCFE, &lbl::CODE_B6DD90, &lbl::CODE_B6DDC6};
    const KitLabel* patrol[] = {&lbl::CODE_B6DE73, &lbl::CODE_B6DEB2, &lbl::CODE_B6DEDC, &lbl::CODE_B6DFAB,
                                &lbl::CODE_B6DFF7, &lbl::CODE_B6E01D, &lbl::CODE_B6E057};
    const KitLabel* bruiser[] = {&lbl::CODE_B685D1, &lbl::CODE_B685EA, &lbl::CODE_B685FA};
    for (int i = 0; i < 8; ++i) t.fix_rom_word(0xB6DC04 + 2u * i, static_cast<uint16_t>(drop[i]->addr));
    for (int i = 0; i < 7; ++i) t.fix_rom_word(0xB6DE65 + 2u * i, static_cast<uint16_t>(patrol[i]->addr));
    for (int i = 0; i < 3; ++i) t.fix_rom_word(0xB685CB + 2u * i, static_cast<uint16_t>(bruiser[i]->addr));
    t.fix_wram_word(0x152D + slot, static_cast<uint16_t>(t.rng_() % 7));
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 3));
}

void boss_world(RoutineSweep& t, Entry& e) { boss_world_at(t, e, false); }

// The drop sub-machine's spawn-wave state on the boss's world as the series runs it: the hold
// count ($1375) 0 (the step's frames done) or 1-3, the step index ($145D) 0-19 or, one seed in
// three, -1 (the wave spawned), the wave's step table ($B6:DDD6, 20 three-byte steps, cartridge data) of y speeds or
// spawn words (0 one step in four) and count bytes (a hold of 0-3 frames, bit 7 the reverse
// flag), and the recorded enemy type ($1561) held by a sprite of the slots the wait scans or by
// none.
void spawn_wave(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t slot = e.y;
    t.fix_wram_word(0x1375 + slot, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    t.fix_wram_word(0x145D + slot, t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 20) : uint16_t{0xFFFF});
    for (uint32_t k = 0; k < 20; ++k) {
        t.fix_rom_word(0xB6DDD6u + 3 * k, t.rng_() % 4 ? t.rand16() : 0);
        t.fix_rom_byte(0xB6DDD8u + 3 * k, static_cast<uint8_t>((t.rand8() & 0x80) | (t.rng_() % 4)));
    }
    const uint16_t type = static_cast<uint16_t>(1 + t.rng_() % 0xFF);
    t.fix_wram_word(0x1561 + slot, type);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + 2 + 2 * (t.rng_() % 26)), type);
}

// The hit handler of the current world's boss (type $70) as its states CODE_B6DB04 and
// CODE_B6DB14 run it on the boss's world: the recovery countdown ($0EBD) 0 or 1-3 frames left,
// the collision classes ($11A1) 0 or 7, the event word ($1595) none, a hit (1), a push (4-7) or
// another event, with the sender ($15C9) a main slot, and the active hero's y at or below the
// hit line (319) or above it.
void boss_hit(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t slot = e.y;
    t.fix_wram_word(0x0EBD + slot, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 3));
    t.fix_wram_word(0x11A1 + slot, t.rng_() % 3 ? uint16_t{7} : uint16_t{0});
    static const uint16_t kEvents[] = {0, 1, 1, 1, 4, 5, 6, 7, 2, 3};
    t.fix_wram_word(0x1595 + slot, static_cast<uint16_t>((t.rand16() & 0xFFF8) | kEvents[t.rng_() % 10]));
    const uint16_t hero = static_cast<uint16_t>(2 * (1 + t.rng_() % 2));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(hero / 2));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(0x100 + t.rng_() % 0x80));
}

// The drop's fall state on the boss's world: on the ground (bit 0 of $12A5) in two seeds of three,
// its ground-frame count ($1375) $FFFF (the landing frame next) in one seed of three, else 0-8.
void drop_fall(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t slot = e.y;
    t.fix_wram_word(0x12A5 + slot, static_cast<uint16_t>((t.rand16() & ~1) | (t.rng_() % 3 ? 1 : 0)));
    t.fix_wram_word(0x1375 + slot, t.rng_() % 3 ? static_cast<uint16_t>(t.rng_() % 9) : uint16_t{0xFFFF});
}

// The Bruiser's recoil state on the boss's world: its event word ($1595) none in half the seeds
// (no reaction: the recoil runs on), else one of the events its hit reaction tells apart ($20, 4)
// or another.
void bruiser_recoil(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    static const uint16_t kEvents[] = {0x20, 0x04, 0x01, 0x05};
    t.fix_wram_word(0x1595 + e.y, t.rng_() % 2 ? uint16_t{0} : kEvents[t.rng_() % 4]);
}

// The patrol's roaming phase on the boss's world, its velocity step run for real: its phase
// countdown ($14C5) at its last frame (1) in half the seeds, else 2-60; the boss's y ($0BC1) and
// the previous one ($1491) on either side of the anchor's, its y speed ($0EF1) a few pixels a
// frame, so that a move crosses the anchor's line.
void patrol_roam(RoutineSweep& t, Entry& e) {
    boss_world_at(t, e, true);
    const uint16_t slot = e.y;
    t.fix_wram_word(0x14C5 + slot, t.rng_() % 2 ? uint16_t{1} : static_cast<uint16_t>(2 + t.rng_() % 59));
    const uint16_t anchor = main_slot(t), anchor_y = t.rand16();
    t.fix_wram_word(0x0DED + slot, anchor);
    t.fix_wram_word(0x0BC1 + anchor, anchor_y);
    t.fix_wram_word(0x0BC1 + slot, static_cast<uint16_t>(anchor_y - 8 + t.rng_() % 17));
    t.fix_wram_word(0x1491 + slot, static_cast<uint16_t>(anchor_y - 8 + t.rng_() % 17));
    t.fix_wram_word(0x0EF1 + slot, static_cast<uint16_t>(t.rng_() % 0x1000 - 0x800));
}

// The patrol's hovering flash on the boss's world: its flash countdown ($0EBD) run out in half
// the seeds, else running.
void patrol_flash(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    t.fix_wram_word(0x0EBD + e.y, t.rng_() % 2 ? uint16_t{0} : static_cast<uint16_t>(1 + t.rng_() % 90));
}

// The patrol's hit check on the boss's world: its anchor ($0DED, a main slot) with 1 hit left (the
// last) in half the seeds, else 2-4; the vulnerable flag ($11A1) set in three seeds of four.
void patrol_hit(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t slot = e.y, anchor = main_slot(t);
    t.fix_wram_word(0x0DED + slot, anchor);
    t.fix_wram_word(0x116D + anchor, t.rng_() % 2 ? uint16_t{1} : static_cast<uint16_t>(2 + t.rng_() % 3));
    t.fix_wram_word(0x11A1 + slot, t.rng_() % 4 ? uint16_t{1} : uint16_t{0});
}

// The boss's world with the slot's event word ($1595) none in half the seeds: the Bruiser's hit
// reaction then lets its normal state run on.
void no_event(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x1595 + e.y, 0);
}

// The world boss's hit handler (boss_hit) with, in one seed of four, a hit the handler takes: no
// recovery running, the classes 7, the event 1, the active hero at or below the hit line and the
// boss's vertical speed not negative.
void boss_hit_taken(RoutineSweep& t, Entry& e) {
    boss_hit(t, e);
    if (t.seed_index % 4 != 0) return;
    const uint16_t slot = e.y;
    t.fix_wram_word(0x0EBD + slot, 0);
    t.fix_wram_word(0x11A1 + slot, 7);
    t.fix_wram_word(0x1595 + slot, 1);
    const uint16_t hero = static_cast<uint16_t>(2 * (1 + t.rng_() % 2));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(hero / 2));
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(0x13F + t.rng_() % 0x40));
    t.fix_wram_word(0x0EF1 + slot, static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

// The drop's approach on the boss's world: its timer ($1375) 1-17, the 17 frames of the approach.
void drop_approach(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    t.fix_wram_word(0x1375 + e.y, static_cast<uint16_t>(1 + t.seed_index % 17));
}

// The spawn wave (spawn_wave) with, in one seed of four, the hold spent and the step the index
// names a one-frame step of word 0 (the sound step).
void spawn_wave_sound(RoutineSweep& t, Entry& e) {
    spawn_wave(t, e);
    if (t.seed_index % 4 != 0) return;
    const uint16_t slot = e.y, step = static_cast<uint16_t>(t.rng_() % 20);
    t.fix_wram_word(0x1375 + slot, 0);
    t.fix_wram_word(0x145D + slot, step);
    t.fix_rom_word(0xB6DDD6u + 3u * step, 0);
    t.fix_rom_byte(0xB6DDD8u + 3u * step, static_cast<uint8_t>(t.rand8() & 0x80));
}

// The patrol's roaming phase (patrol_roam) with the display frame ($0D11) hidden (0) in half the
// seeds, as the blink leaves it.
void patrol_roam_hidden(RoutineSweep& t, Entry& e) {
    patrol_roam(t, e);
    if (t.seed_index % 2 == 0) t.fix_wram_word(0x0D11 + e.y, 0);
}

// The patrol's attack-cycle start on the boss's world: its anchor ($0DED, a main slot) at a
// reference y of the level's (below $8000 level pixels), as the level places it.
void cycle_start(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t anchor = main_slot(t);
    t.fix_wram_word(0x0DED + e.y, anchor);
    t.fix_wram_word(0x0BC1 + anchor, static_cast<uint16_t>(t.rng_() % 0x8000));
}

// The boss's vertical bob on the boss's world: its target y velocity ($0F8D) 0, the y velocity
// ($0EF1) itself (reached) or another, by seed.
void boss_bob(RoutineSweep& t, Entry& e) {
    boss_world(t, e);
    const uint16_t slot = e.x = e.y, v = t.rand16();
    switch (t.seed_index % 4) {
    case 0: t.fix_wram_word(0x0F8D + slot, 0); break;
    case 1: t.fix_wram_word(0x0F8D + slot, v); t.fix_wram_word(0x0EF1 + slot, v); break;
    case 2: t.fix_wram_word(0x0F8D + slot, 0); t.fix_wram_word(0x0EF1 + slot, 0x0100); break;
    default: break;
    }
}

constexpr const char* kState = "a boss or Bruiser state on the current sprite's slot; engine, shared states and contact tests stubbed";
constexpr const char* kSupport = "a boss support routine on the current sprite's slot; the velocity approaches and the movement stubbed";

const RuleFile kRules{
    {.label = "CODE_B6DBFC", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DC14", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DC2D", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DC58", .why = "as kState, the drop's approach: its timer 1-17 (drop_approach)", .jsl = true, .fix = drop_approach},
    {.label = "CODE_B6DC82", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DC92",
     .why = "as kState, the drop's fall state: on the ground or not, its ground-frame count at the landing or "
            "after it (drop_fall)",
     .jsl = true,
     .fix = drop_fall},
    {.label = "CODE_B6DB36",
     .why = "the world boss's hit handler as its states CODE_B6DB04 and CODE_B6DB14 run it (boss_hit): the "
            "recovery countdown near its end, the collision classes 0 or 7, no event, a hit, a push or another, "
            "the hero above or below the hit line; engine, contact test and sound stubbed",
     .fix = boss_hit_taken},
    {.label = "CODE_B6DCFE",
     .why = "the drop's spawn-wave state on the boss's world (spawn_wave): a hold count near its end, a step "
            "of the wave's 20 (or the wave done), the step table as the cartridge gives it and the recorded "
            "enemy type on a slot the wait scans or none; engine, shared states and spawns stubbed",
     .jsl = true,
     .fix = spawn_wave_sound},
    {.label = "CODE_B6DD90", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DDC6", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DE5A", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DE73",
     .why = "as kState; the anchor's reference y one of the level's (cycle_start)",
     .jsl = true,
     .fix = cycle_start,
     .unreached = {{0xB6DEA1, 0xB6DEA1,
                    "the anchor's reference y plus the low byte of its $0E21 past $FFFF (a y from $FF01 up): the "
                    "anchor is a sprite the level places, at a level-pixel y far below that, and none of the patrol's "
                    "routines moves it"}}},
    {.label = "CODE_B6DEB2", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DEDC", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DFAB", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6DFF7", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B6E01D",
     .why = "as kState, the patrol's hovering flash: its countdown run out or running (patrol_flash)",
     .jsl = true,
     .fix = patrol_flash},
    {.label = "CODE_B6E057",
     .why = "as kState, the patrol's roaming phase with its velocity step run for real: its countdown at its end "
            "or running, the boss's y near the anchor's, a display frame hidden or shown (patrol_roam, "
            "patrol_roam_hidden)",
     .jsl = true,
     .fix = patrol_roam_hidden},
    {.label = "CODE_B685C0", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B685D1", .why = "as kState; the event word none in half the seeds (no_event)", .jsl = true, .fix = no_event},
    {.label = "CODE_B685EA", .why = kState, .jsl = true, .fix = boss_world},
    {.label = "CODE_B685FA",
     .why = "as kState, the Bruiser's recoil: its event word none or one its hit reaction tells apart "
            "(bruiser_recoil)",
     .jsl = true,
     .fix = bruiser_recoil},
    {.label = "CODE_B6DF05",
     .why = "as kSupport, the patrol's hit check: the anchor's hits left at the last or more, the vulnerable flag "
            "set or clear (patrol_hit)",
     .fix = patrol_hit},
    {.label = "CODE_B6E151", .why = kSupport, .fix = boss_world},
    {.label = "CODE_B6E154", .why = kSupport, .fix = boss_world},
    {.label = "CODE_B6E15F", .why = kSupport, .fix = boss_world},
    {.label = "CODE_B6E1A3", .why = "as kSupport; the target y velocity 0, reached or another (boss_bob)", .fix = boss_bob},
    {.label = "CODE_B6E1D5",
     .why = "as kSupport; the test for a positive target x velocity ends in a branch that follows a BCS not taken",
     .fix = boss_world,
     .edges = {{0xB6E1E5, Edge::kFallThrough,
                "the BCC at $B6:E1E5 comes right after the BCS at $B6:E1E3 that did not branch, so the carry is "
                "always clear there: no x position or target makes it fall through"}}},
    {.label = "CODE_B6E241",
     .why = "as kSupport; the test for a positive target y velocity ends in a branch that follows a BCS not taken",
     .fix = boss_world,
     .edges = {{0xB6E251, Edge::kFallThrough,
                "the BCC at $B6:E251 comes right after the BCS at $B6:E24F that did not branch, so the carry is "
                "always clear there: no y position or target makes it fall through"}}},
    {.label = "CODE_B6DE12",
     .why = "the boss wave's spawn on the boss's world (boss_world: the wave type $14F9 0-7 and the anchor slot "
            "$0DED a main slot, as for the boss states that call it, the spawn entry CODE_B5804C a stub): a seeded type "
            "and anchor read the wave's offset table and the anchor's words over the I/O area",
     .fix = boss_world},
    {.label = "CODE_B6E2A7",
     .why = "the boss's palette flash on the current sprite's slot, one of either sprite pass (support_world_at, "
            "sweep_pass_slot: D = 0 as the patrol states "
            "CODE_B6E01D and CODE_B6E057 run it), the palette change running for real: with a seeded D the "
            "palette search's dp $8C lies in the stack page and overwrites the return address",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
