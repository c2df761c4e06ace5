// Sweep rules of bank $BF: the hero physics step and the hero states that
// end in it. The step's animation, blink-timer, rate and fall-out services
// walk scripts and records that seeded WRAM does not hold: they answer as
// stubs, as the step's own tests make them. The states that call or jump
// into the step meet it as a stub, as they did before it was written.
#include "hero_hit_event_seed.h"
#include "input_step_stub.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A hero run as the sprite pass makes it (physics_entry), its services
// answering as stubs.
void physics_step_with(RoutineSweep& t, Entry& e, bool collision) {
    physics_entry(t, e);
    place_rate_table(t);
    // Terrain collision B answers as a stub, as in the step's own tests,
    // unless `collision`: then it runs for real on the terrain handlers'
    // stubs (terrain_handler, which leave the hero's x as the surface) and
    // the moves' direct-page constants as the power-on sequence sets them
    // ($20, $24 and $27 0, $23 $FF: its 8.8 speed adds write the speed
    // beside them), so that it lands a falling hero and sets the frame's
    // ground contact.
    if (collision) {
        terrain_handler(t, e);
        for (uint16_t a : {0x20, 0x24, 0x27}) t.fix_wram_byte(a, 0x00);
        t.fix_wram_byte(0x23, 0xFF);
    } else {
        t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    }
    t.fix_stub(lbl::CODE_BFAA82, StubReturn::kRts);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFA44A, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA697, StubReturn::kRts);
}

void physics_step(RoutineSweep& t, Entry& e) { physics_step_with(t, e, false); }

// The step's body in the scene modes its callers run it in: scene mode 5
// in one seed of three (by the seed's index), with the entrance one of those
// whose zone table the zone test scans ($27 for the table at $B6:BBA7, $2E for
// the one at $B6:BBD3) or another, one seed of three each. Each table holds
// one zone (cartridge data the image leaves zero) around the hero's x, from
// a lowest y below or above the hero's y (one seed in two), and no entry
// after it, so that the test answers either way. In the other seeds, one in
// two, a hero that stood on the ground in the frame before (bit 0 of its
// collision flags set, no contact reported in bit 4 and no pass-through in
// bit 2) and falls onto the surface the terrain handlers' stubs give (its y
// 0 to 3 pixels above its x, its y speed down by less than 2 pixels), so
// that terrain collision B lands it on the ground again.
void physics_step_body(RoutineSweep& t, Entry& e) {
    physics_step_with(t, e, true);
    if (t.seed_index % 3 != 0) {
        if (t.rng_() % 2) {
            const uint16_t slot = e.x, x = t.rand16();
            t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x0014) | 0x0001));
            t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
            t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), 0);
            t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(x + t.rng_() % 4));
            t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(0xFE00 + t.rng_() % 0x200));
        }
        return;
    }
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = e.x;
    t.fix_wram_word(0x32, 5);
    static constexpr uint16_t kEntrances[] = {0x27, 0x2E, 0x10};
    t.fix_wram_word(0x3E, kEntrances[(t.seed_index / 3) % 3]);
    const uint16_t x = static_cast<uint16_t>(0x0100 + r(0x6000)), y = static_cast<uint16_t>(0x0100 + r(0x6000));
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    const uint16_t lowest = r(2) ? static_cast<uint16_t>(y - r(0x40)) : static_cast<uint16_t>(y + 1 + r(0x40));
    for (uint32_t table : {0xB6BBA7u, 0xB6BBD3u}) {
        t.fix_rom_word(table, lowest);
        t.fix_rom_word(table + 2, static_cast<uint16_t>(x - r(0x40)));
        t.fix_rom_word(table + 4, static_cast<uint16_t>(x + 1 + r(0x40)));
        t.fix_rom_word(table + 6, 0);
    }
}

// The mount check of a falling hero: on the hero's turn (physics_entry_at:
// slot 2 or 4), in one seed in two (by the seed's index) moving down and off
// the ground with a ridable sprite (the overlap class bit 3 of $11A1) in
// slot $1C, the first the search walks, a minecart (type $51) or a buddy
// (type 9-$0C) one seed in two each, right on the hero. The hero's box comes
// from hitbox record 1 ($BB:A430) and the sprite's from the record its frame
// word 0 names in the hitbox table ($BB:8000; cartridge data the image
// leaves zero, placed here naming that record): both boxes of no size at
// the same point, which the search counts as touching.
void mount_check(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    physics_entry_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
    if (t.seed_index % 2 == 0) return;
    constexpr uint16_t kMount = 0x1C;
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rand16() | 0x8000));
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() & ~1));
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + kMount), (t.seed_index / 2) % 2 ? 0x51 : static_cast<uint16_t>(9 + t.rng_() % 4));
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + kMount), static_cast<uint16_t>(t.rand16() | 0x08));
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + kMount), 0);
    t.fix_rom_word(0xBB8000, 0xA430);
    const uint16_t x = t.rand16(), y = t.rand16();
    for (uint16_t s : {slot, kMount}) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + s), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + s), y);
    }
}

// A hero state whose frame ends in the physics step: the step answers as a
// stub that returns to the sprite pass.
void ends_in_physics_step(RoutineSweep& t, Entry&) {
    input_step_stub(t);
    t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BF8587, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BF858B, StubReturn::kRtl);
}

// A hero state whose frame ends in the physics step, on the hero's turn as
// the hero state dispatcher enters it (physics_entry: D = 0, DB = $80, the
// slot in DP $82, HeroIndex 0 or 2) with the heroes' mounts (hero_mounts):
// the hit events, the off-ground switch and the contact test read the
// slot's words and the mount's through them.
void hero_turn_ends_in_physics_step(RoutineSweep& t, Entry& e) {
    physics_entry(t, e);
    hero_mounts(t);
    ends_in_physics_step(t, e);
}

// The mid-air state on the hero's turn of the sprite pass (sprite_turn): the
// input step, the physics step and the animation start answer as stubs; the
// mount check, contact, slope, rope and event-word steps run for real.
void midair_state(RoutineSweep& t, Entry& e) {
    hero_hit_event(t, sprite_turn(t, e));
    input_step_stub(t);
    t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
}

// A hero state that also runs the off-ground switch or the rope catch,
// which meet it as stubs as the physics step does.
void ends_in_physics_step_with_checks(RoutineSweep& t, Entry& e) {
    ends_in_physics_step(t, e);
    t.fix_stub(lbl::CODE_BF8948, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BF881C, StubReturn::kRts);
}

constexpr const char* kStepCaller =
    "a hero state whose frame ends in the hero physics step, which meets it as a stub (its animation and "
    "record services walk what seeded WRAM does not hold)";

const RuleFile kRules{
    {.label = "CODE_BF8584",
     .why = "the hero physics step with its gravity: a main slot in DP $82 (physics_entry); the animation, "
            "rate, blink-timer and fall-out services answer as stubs (seeded scripts and records run anywhere)",
     .jsl = true,
     .fix = physics_step},
    {.label = "CODE_BF8587",
     .why = "the hero physics step with its speed approach: as CODE_BF8584",
     .jsl = true,
     .fix = physics_step},
    {.label = "CODE_BF858B",
     .why = "the hero physics step's body: as CODE_BF8584, but terrain collision B runs for real on the terrain "
            "handlers' stubs and the moves' direct-page constants; in scene mode 5 with the zone test's entrances "
            "and tables in some seeds, a hero that stood on the ground the frame before falling onto the surface "
            "in some others (physics_step_body)",
     .jsl = true,
     .fix = physics_step_body},
    {.label = "CODE_BF8F97", .why = kStepCaller, .jsl = true, .fix = ends_in_physics_step},
    {.label = "CODE_BF8FBA", .why = kStepCaller, .jsl = true, .fix = ends_in_physics_step},
    {.label = "CODE_BF8FEF", .why = kStepCaller, .jsl = true, .fix = ends_in_physics_step},
    {.label = "CODE_BF8FF8", .why = kStepCaller, .jsl = true, .fix = ends_in_physics_step},
    {.label = "CODE_BF9151",
     .why = "as kStepCaller, on the hero's turn (physics_entry: D = 0, DB = $80, the slot in DP $82), a hit event "
            "the handler takes pending in some seeds (hero_hit_event)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             ends_in_physics_step(t, e);
             hero_hit_event(t, e.x);
         }},
    {.label = "CODE_BF9351",
     .why = "as kStepCaller, on the hero's turn as the hero state dispatcher enters it (physics_entry: D = 0, "
            "DB = $80, the slot in DP $82, HeroIndex 0 or 2; hero_mounts): a seeded slot, D or DB sends the hit "
            "events' and the off-ground switch's slot reads onto the I/O area and unmapped addresses",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_turn_ends_in_physics_step(t, e);
             hero_hit_event(t, e.x);
         }},
    {.label = "CODE_BF9638",
     .why = "as kStepCaller; the speed approach it runs reads its rate table, which is placed (an unplaced one sends "
            "its JSR ($B255,X) into seeded bytes); on the hero's turn (physics_entry_at: the hero's slot, D = 0, "
            "DB = $80), the scene mode 3 (its reduced event handler and its own moves) in one seed of three, no "
            "hit event pending in three of four, the heroes' mounts none or slots; the spawn and the terrain "
            "motion step (CODE_BF8667, swept on its own) answer as stubs",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = t.rng_() % 2 ? 4 : 2;
             physics_entry_at(t, e, slot);
             t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
             ends_in_physics_step(t, e);
             place_rate_table(t);
             hero_mounts(t);
             t.fix_wram_word(0x32, t.rng_() % 3 == 0 ? 3 : static_cast<uint16_t>(t.rng_() % 3));
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
             t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_BF8667, StubReturn::kRtl);
         }},
    {.label = "CODE_BF9729", .why = kStepCaller, .jsl = true, .fix = ends_in_physics_step},
    {.label = "CODE_BF9835",
     .why = "a hero state that runs the off-ground switch and the rope catch and ends in the hero physics step: "
            "the three meet it as stubs (their animation starts and the step's services walk what seeded WRAM "
            "does not hold); on the hero's turn as the hero state dispatcher enters it (physics_entry: D = 0, "
            "DB = $80, the slot in DP $82, HeroIndex 0 or 2; hero_mounts): a seeded slot, D or DB sends the hit "
            "events' and the flip bit's slot reads onto the I/O area and unmapped addresses",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             hero_mounts(t);
             ends_in_physics_step_with_checks(t, e);
             hero_hit_event(t, e.x);
         }},
    {.label = "CODE_BF91BA",
     .why = "a hero state that runs the off-ground switch, which meets it as a stub with the physics step (the "
            "switch's animation start walks what seeded WRAM does not hold); on the hero's turn (physics_entry: D "
            "= 0, DB = $80, the slot in DP $82), a hit event the handler takes pending in some seeds "
            "(hero_hit_event)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             ends_in_physics_step_with_checks(t, e);
             hero_hit_event(t, e.x);
         }},
    {.label = "CODE_BF881C",
     .why = "the rope catch: the hero's slot in DP $82 (physics_entry_at); the rope words as the rope sprites' "
            "touch tests and the riding state leave them: the touched vertical and swinging ropes ($1AFD, $1AFF) "
            "none or a main slot, the held one ($1B01) none, one of those or another main slot, a vertical rope "
            "of type $30 in one seed in two; the animation start of a caught vertical rope answers as a stub (a "
            "seeded script table sends it anywhere)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry_at(t, e, t.rng_() % 2 ? 4 : 2);
             t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
             const auto rope = [&t] { return static_cast<uint16_t>(6 + 2 * (t.rng_() % 23)); };
             const uint16_t vertical = t.rng_() % 2 ? rope() : 0, swinging = t.rng_() % 2 ? rope() : 0;
             t.fix_wram_word(0x1AFD, vertical);
             t.fix_wram_word(0x1AFF, swinging);
             const uint16_t picks[] = {0, vertical, swinging, rope()};
             const uint16_t held = picks[t.rng_() % 4];
             t.fix_wram_word(0x1B01, held);
             if (held && t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + held), 0x30);
         }},
    {.label = "CODE_BF8948",
     .why = "the off-ground switch: a main slot in DP $82 (physics_entry); its animation start answers as a stub (a "
            "seeded script table sends it anywhere)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
         }},
    {.label = "CODE_BF888E",
     .why = "the mount check: the hero's slot in DP $82 (physics_entry_at); the mount's animation start answers as "
            "a stub (the seeded mount type picks an animation whose script a seeded table sends anywhere); a "
            "falling hero right on a minecart or a buddy in some seeds (mount_check)",
     .fix = mount_check},
    {.label = "CODE_BF87F2",
     .why = "the mid-air state on the hero's turn of the sprite pass (sprite_turn: its animation tick reads the "
            "slot's script as the engine has it), the slot in DP $82 and Y; the input step, the physics step "
            "and the animation starts answer as stubs (seeded scripts, tables and records run anywhere)",
     .jsl = true,
     .fix = midair_state},
};

} // namespace
} // namespace routine_sweep
