// Sweep rules of bank $BF: steps that the heroes' states make on the hero's
// turn of the sprite pass (the animation-rate selector's scene-mode path,
// the hero event word, the animation rate), and steps of the sprites' own
// turns (the hit sound, the buddy's event handler). Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints it
// with the test.
#include "hero_anim_turn.h"
#include "sweep_fixers.h"
#include "wram/hero.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

uint16_t pick(RoutineSweep& t, std::initializer_list<uint16_t> values) {
    return values.begin()[t.rng_() % values.size()];
}

// The rate selector's scene-mode path (CODE_BFAA82 jumps to it in scene
// modes 4 and 9): the hero's animation word $16AD one of 2, 3 and $49 that
// it tells apart, or another (one seed in four); the hero's x speed below
// $0400 in size (below $0180 every other seed) in one seed in two, so that
// both sides of the $0100 floors occur.
void rate_scene_path(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {});
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), t.rng_() % 4 ? pick(t, {2, 3, 0x49}) : t.rand16());
    t.fix_wram_word(0x32, pick(t, {4, 9}));
    // Below $0400 in size, or (every other seed) below $0180, where the 3/4 of it lies below the floor too.
    const uint32_t span = t.seed_index % 2 ? 0x800 : 0x300;
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(t.rng_() % span - span / 2));
}

// The hero event word $1E2B as the running hero's states take it: 0-4 (the
// events its senders post) or another value (one seed in eight); the hero's
// collision-flag word $12A5 with ground contact (bit 0) and bit 12 as seeded
// or (one seed in two) just bit 0; LevelFlags ($1E15) bit 5 seeded. The hold
// animations $63 and $64 it starts run for real in the engine's world; the
// held sprite's release as well, the held sprite none or a main slot.
void hero_event(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {0x63, 0x64});
    t.fix_wram_word(0x1E2B, t.rng_() % 8 ? static_cast<uint16_t>(t.rng_() % 5) : t.rand16());
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), pick(t, {0x0001, 0x0000, 0x1001}));
    // The held sprite ($16F5 + HeroIndex): none or a main slot, as the lifting action stores it.
    t.fix_wram_word(static_cast<uint16_t>(0x16F5 + slot - 2), t.rng_() % 2 ? 0 : sweep_main_slot(t));
}

// The animation rate by the hero's animation: $16AD one of $60, $21, $29
// and $65 that it tells apart, or another (one seed in five); the rate
// $1139 and the speeds below $0200 in size (below $00C0 every other seed) in
// one seed in two, so that the floors and the decay's end occur.
void hero_rate(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {});
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), t.rng_() % 5 ? pick(t, {0x60, 0x21, 0x29, 0x65}) : t.rand16());
    if (t.rng_() % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x1139 + slot), static_cast<uint16_t>(0x80 + t.rng_() % 0x180));
        // Below $0200 in size, or (every other seed) below $00C0, the floor of the speed-taking animations.
        const uint32_t span = t.seed_index % 2 ? 0x400 : 0x180;
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(t.rng_() % span - span / 2));
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % span - span / 2));
    }
}

// The hit sound of the current sprite (a slot of either pass on its turn,
// sprite_turn_at): its type one of the eight it knows ($05, $4D, $46, $1A,
// $68, $29, $19, $50) or another (one seed in five); the sound request runs
// against the stand-in.
void hit_sound(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn_at(t, e, sweep_pass_slot(t));
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot),
                    t.rng_() % 5 ? pick(t, {0x05, 0x4D, 0x46, 0x1A, 0x68, 0x29, 0x19, 0x50}) : t.rand16());
}

// The buddy's event handler on its riding or parked state's turn: the
// buddy's type 9-$0C (the rhinoceros and its kin that share the handler),
// its event word 8 (the rider left), $10 (knocked off), none, or another
// (one seed in four each); the animations $F3 + type - 9 and $F7 + type - 9
// it starts run for real in the engine's world.
void buddy_event(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn_at(t, e, sweep_main_slot(t));
    anim_scripts_for(t, {0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA});
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), static_cast<uint16_t>(9 + t.rng_() % 4));
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), pick(t, {0x08, 0x10, 0x00, t.rand16()}));
}

// The Down handler that crouches the hero, as the Down dispatch
// (CODE_BFB3FE) jumps to it on the hero's turn: the engine's world with the
// crouch animation $54; each of its conditions in its crouching state in
// three seeds of four: ground contact this frame and the last ($12A5 bits 0 and
// 8), no tyre landing (DP $BA bit 0 clear), a negative y speed, nothing
// carried or ridden, $16E5 not 4; the hero's animation one of $57, $58
// (the two it tells apart later), $67, $17, $16 or another.
void crouch(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {0x54});
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    const auto most = [&t] { return t.rng_() % 4 != 0; };
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), pick(t, {0x57, 0x58, 0x67, 0x17, 0x16, 0x03, 0x01}));
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() | 0x0101));
    if (most()) t.fix_wram_word(0xBA, static_cast<uint16_t>(t.rand16() & ~1));
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), 0);
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), 0);
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x16E5 + hero), static_cast<uint16_t>(t.rng_() % 4));
}

// The ledge test of a standing hero, long-called from the hero's animation
// callbacks: the hero's slot (hero_anim_turn) and the terrain handler; the hero
// not moving upward, with x target speed 0, on terrain ground this frame and
// the last ($12A5 AND $1111 = $0101), each in three seeds of four; the
// entrance $68 (where the test never holds) in one seed of eight. The
// terrain handlers answer as stubs, which leave the probe's x in A as the
// surface: the hero's y lies 0 to 96 pixels below the probe's x in one seed
// in two, so that both sides of the 48-pixel drop occur.
void ledge_test(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {});
    terrain_handler(t, e);
    const auto most = [&t] { return t.rng_() % 4 != 0; };
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % 2 ? 0 : t.rand16() | 0x8000));
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), 0);
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1111) | 0x0101));
    t.fix_wram_word(0x3E, t.rng_() % 8 ? static_cast<uint16_t>(t.rng_() % 0x68) : 0x68);
    if (t.rng_() % 2) {
        const uint16_t x = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(x + 15 + t.rng_() % 97));
    }
}

// The ledge stop of a walking hero (CODE_BF902B, its ledge test
// CODE_BFAC45 run for real): the standing hero's world (ledge_test) with the
// hero walking slowly (x speed below $0110 either way) in three seeds of
// four, as the walk leaves it near a ledge.
void walking_ledge(RoutineSweep& t, Entry& e) {
    ledge_test(t, e);
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(t.rng_() % 0x21F - 0x10F));
}

// The swimming hero's weak gravity on the hero's turn: SpritePassCountdown
// 0 in one seed in two; the y speed around the floors ($FEC0, $FE00) in one
// seed in two; the hero's held buttons with Down (bit 10) in one in two.
void swim_gravity(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {});
    if (t.rng_() % 2) t.fix_wram_word(0x0535, 0);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(0xFDC0 + t.rng_() % 0x300));
    const uint16_t held = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x16ED + slot - 2), t.rng_() % 2 ? static_cast<uint16_t>(held | 0x0400) : static_cast<uint16_t>(held & ~0x0400));
}

// The slope speed offset of the current sprite on its turn (a slot of
// either pass, sprite_turn_at): on terrain ground ($12A5 AND $1001 = 1) in
// three seeds of four; scene mode 4 or 9 in one seed of three; its surface
// class ($1209 bits 0-2) at or above the steep-slope class dp $F3 in one seed
// in two; the x target speed and the x speed each 0, with or against the
// push, one seed in three each.
void slope_offset(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn_at(t, e, sweep_pass_slot(t));
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    if (r(4)) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1001) | 1));
    t.fix_wram_word(0x32, r(3) == 0 ? pick(t, {4, 9}) : r(4));
    const uint16_t steep = r(8);
    t.fix_wram_word(0xF3, steep);
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x1209 + slot), static_cast<uint16_t>((t.rand16() & ~7) | (steep + r(8 - steep))));
    for (uint16_t word : {uint16_t{0x0F25}, uint16_t{0x0E89}})
        t.fix_wram_word(static_cast<uint16_t>(word + slot), pick(t, {0, static_cast<uint16_t>(1 + r(0x200)), static_cast<uint16_t>(-(1 + r(0x200)))}));
}

// The overhead terrain probe on the hero's turn (hero_anim_turn) with the
// terrain handler: on terrain ground ($12A5 AND $1001 = 1) and not rising,
// each in three seeds of four; the heroes' mounts and held sprites none or
// slots (the overhead probe's push-out for a riding or holding hero), the
// animation $56 it starts. The terrain handlers answer as stubs, which
// leave the probe's x in A as the surface: the hero's y lies within 64
// pixels of its x in one seed in two, so that the surface lies above and
// below the raised point.
void overhead_probe(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_anim_turn(t, e, {0x56});
    terrain_handler(t, e);
    const auto most = [&t] { return t.rng_() % 4 != 0; };
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1001) | 1));
    if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % 2 ? 0 : t.rand16() | 0x8000));
    hero_mounts(t);
    for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
        t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), t.rng_() % 2 ? 0 : sweep_main_slot(t));
    if (t.rng_() % 2) {
        const uint16_t x = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(x + t.rng_() % 0x80 - 0x40));
    }
}

// The timed bunch's lifetime tick on its turn (a slot of either pass): its
// countdown $0EBD around its ends (0-3, or 104-127 around 120, where the
// blinking starts, both of its phases) in one seed in two, its display
// frame $0D11 0 (hidden) in one of two.
void bunch_lifetime(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn_at(t, e, sweep_pass_slot(t));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0EBD + slot), static_cast<uint16_t>(t.rng_() % 2 ? t.rng_() % 4 : 104 + t.rng_() % 24));
    if (t.rng_() % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), 0);
}

// The minecart trigger's main on its turn (a main slot): the active hero
// (ActiveHeroSelector 1 or 2) at or past the trigger's x in one seed in
// two; a minecart (type $51) in one of the slots $06-$32 in two seeds of
// three, its parameter $1375 2, 4 or another.
void minecart_trigger(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn_at(t, e, static_cast<uint16_t>(6 + 2 * (t.rng_() % 23)));
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2), hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(0x056F, selector);
    const uint16_t x = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(t.rng_() % 2 ? x + t.rng_() % 0x40 : x - 1 - t.rng_() % 0x40));
    if (t.rng_() % 3) {
        uint16_t cart = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        if (cart == slot) cart = static_cast<uint16_t>(cart == 6 ? 8 : 6);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + cart), 0x51);
        t.fix_wram_word(static_cast<uint16_t>(0x1375 + cart), pick(t, {2, 4, 3}));
    }
}

const RuleFile kRules{
    {.label = "CODE_BFA51B",
     .why = "the overhead terrain probe on the hero's turn: on the ground and not rising in most seeds, the "
            "terrain handler a stub (overhead_probe)",
     .fix = overhead_probe},
    {.label = "CODE_BFA4DA",
     .why = "the overhead probe and its push-out, as the hero states run them on the hero's turn (overhead_probe)",
     .fix = overhead_probe},
    {.label = "CODE_BFA4B7",
     .why = "the overhead probe of a hero state on the hero's turn, with the mounts and held sprites and the "
            "animation it starts (overhead_probe)",
     .fix = overhead_probe},
    {.label = "CODE_BFD834",
     .why = "the timed bunch's lifetime tick on its turn (a slot of either pass), its countdown near its ends "
            "in some seeds (bunch_lifetime)",
     .jsl = true,
     .fix = bunch_lifetime},
    {.label = "QVR1_NorSpr12_UnknownSprite_Main",
     .why = "the minecart trigger's main on its turn: the active hero before or past it, a minecart with its "
            "parameter in some seeds (minecart_trigger); entered by the type dispatch's JSL",
     .jsl = true,
     .fix = minecart_trigger},
    {.label = "CODE_BF902B",
     .why = "the ledge stop of a walking hero: the standing hero's world with the terrain handler a stub, walking "
            "slowly in most seeds (walking_ledge); its ledge test runs for real",
     .fix = walking_ledge},
    {.label = "CODE_BFAF69",
     .why = "the swimming hero's weak gravity on the hero's turn: the pass countdown run out, the y speed around "
            "its floors and Down held, each in some seeds (swim_gravity)",
     .fix = swim_gravity},
    {.label = "CODE_BFA575",
     .why = "the slope speed offset of the current sprite on its turn (a slot of either pass): on terrain ground "
            "in most seeds, the scene modes it tells apart, steep and gentle surfaces, speeds with and against "
            "the push (slope_offset)",
     .fix = slope_offset},
    {.label = "CODE_BFAC00",
     .why = "the ledge test of a standing hero, long-called from the hero's animation callbacks: the hero's slot "
            "standing still on the ground in most seeds, the terrain handler a stub (ledge_test); entered by JSL",
     .jsl = true,
     .fix = ledge_test},
    {.label = "CODE_BFB456",
     .why = "the Down handler that crouches the hero, as the Down dispatch (CODE_BFB3FE) jumps to it on the "
            "hero's turn: the hero's slot, each crouching condition met in some seeds, the crouch animation in "
            "the engine's world (crouch)",
     .fix = crouch},
    {.label = "CODE_BFAA17",
     .why = "the animation-rate selector's scene-mode path, which CODE_BFAA82 takes in scene modes 4 and 9 on "
            "the hero's turn: the hero's slot and its animation one of 2, 3, $49 or another, its x speed "
            "around the $0100 floor in some seeds (rate_scene_path)",
     .fix = rate_scene_path},
    {.label = "CODE_BF876C",
     .why = "the hero event word as the running hero's states (CODE_BF874A, CODE_BF87F2) take it on the "
            "hero's turn: the event 0-4 or another, the hero on the ground or not; the hold animations it "
            "starts run in the engine's world (hero_event)",
     .fix = hero_event},
    {.label = "CODE_BF867E",
     .why = "the animation rate by the hero's animation on the hero's turn: the hero's slot, its animation one of "
            "the four it tells apart or another, the rate and speeds near the floors in some seeds (hero_rate)",
     .fix = hero_rate},
    {.label = "CODE_BFFA85",
     .why = "the hit sound of the current sprite on its turn (a slot of either pass): its type one of the eight "
            "it knows or another, the sound request against the stand-in (hit_sound)",
     .fix = hit_sound},
    {.label = "CODE_BFC927",
     .why = "the buddy's event handler, called by its riding and parked states (CODE_BFCB18, CODE_BFCB88) on the "
            "buddy's turn: its type 9-$0C and its event 8, $10, none or another; the animations it starts run "
            "in the engine's world (buddy_event)",
     .fix = buddy_event},
};

} // namespace
} // namespace routine_sweep
