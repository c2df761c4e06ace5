// Sweep rules of bank $BF: hero states, sprite states and sprite mains whose
// seeded runs left the routine's world (the animation tick on a seeded script
// pointer, the shared state routines through the image's zero table, the
// terrain query through a seeded handler word). Each runs on the sprite
// pass's turn of its slot (sprite_turn): the slot with its animation script as
// the engine has it, the terrain handler, the sound CPU stand-in, the speed
// approach's rate table and the shared state routines as stubs.
#include "hitbox_world.h"
#include "input_step_stub.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

void turn(RoutineSweep& t, Entry& e) { sprite_turn(t, e); }

// The half tyre's waiting state on its turn: its type one of those whose
// state code it tells apart ($1B, the bouncing $1C, $1F) by the seed (seed
// mod 3), upright in three seeds of four, and the active hero within reach
// of its box in some seeds (active_hero_touch, mask $80, the class its
// contact test asks for), falling in three seeds of four, with ground
// contact in this frame and the one before in one seed in two, its B-press
// stamp $16A5 0 to 47 frames before FrameCounter in two seeds of three (as
// the jump actions store it); the tyre in a main slot in three seeds of
// four.
void half_tyre_turn(RoutineSweep& t, Entry& e) {
    static constexpr uint16_t kTypes[] = {0x1B, 0x1C, 0x1F};
    // A main slot in three seeds of four, where the hero's words lie apart from the tyre's own (see hit_turn).
    const uint16_t slot = t.seed_index % 4 != 3 ? sprite_turn_at(t, e, sweep_main_slot(t)) : sprite_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), kTypes[t.seed_index % 3]);
    const uint16_t hero = slot < 0x34 ? active_hero_touch(t, slot, 0x80) : slot; // see hit_turn
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
    if (hero == slot) return;
    hero_beside(t, slot, hero, 0x80);
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>(t.rand16() | 0x0101));
    if (t.rng_() % 3) {
        const uint16_t frame = t.rand16();
        t.fix_wram_word(0x28, frame);
        t.fix_wram_word(static_cast<uint16_t>(0x16A5 + hero - 2), static_cast<uint16_t>(frame - t.rng_() % 48));
    }
}

// A hero state's turn: the input step answers as a stub, as its button handlers dispatch through
// the input-set tables of the cartridge, which the image leaves zero.
void hero_turn(RoutineSweep& t, Entry& e) {
    sprite_turn_at(t, e, t.rng_() % 2 ? 4 : 2);
    input_step_stub(t);
}

// The hurt reaction on the hero's turn: the heroes' mounts none or a mount
// of type 9 to $0C (hero_mounts), the hero's held sprite none or a main slot
// (one seed in two each), as the riding and lifting actions store them.
void hurt_turn(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    hero_mounts(t);
    for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
        t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), t.rng_() % 2 ? 0 : sweep_main_slot(t));
}


constexpr const char* kHeroState =
    "a hero state on the hero's turn of the sprite pass (sprite_turn_at): the hero's slot (2 or 4) in X, Y and "
    "DP $82 with its animation script as the engine has it, HeroIndex its hero, DB = $80, binary mode; the terrain handler, "
    "the sound CPU stand-in, the speed approach's rate table and the shared state routines as stubs (seeded "
    "script pointers, handler words and table indices send the run through arbitrary bytes); entered by JSL, "
    "as the state dispatcher's jump hands over its long frame, where the state ends in RTL; the input step "
    "answers as a stub (its handlers dispatch through the cartridge's input-set tables)";
constexpr const char* kNearState =
    "as for the hero states (sprite_turn), entered by JSR as its caller in the bank calls it";
constexpr const char* kSpriteState =
    "a sprite state or main on the sprite pass's long-call frame (sprite_turn): the slot in X, Y and DP $82 with "
    "its animation script as the engine has it, DB = $80, binary mode; the terrain handler, the sound CPU "
    "stand-in, the speed approach's rate table and the shared state routines as stubs (seeded script pointers "
    "and handler words send the run through arbitrary bytes)";

// The follow trail as the active hero's moves record it: 32 points (x at
// $1815, y at $1855, by the even index 0-$3E) a walk of 2 to 8 pixels a
// point in one direction from a seeded start, at one height; the write
// index $1813 an even index, the read index $1811 1 to 12 points behind it,
// so that the distance to the newest point lies on either side of the
// 28-pixel step; the partner's x and y on the point under the read index in
// one seed in two. With level_with_x the trail's height is the x of the
// point under the read index: the terrain query's stubbed handlers leave the
// x it loads in A as the surface, so the partner placed there stands on the
// ground (ground distance 0). Returns the newest point's index.
uint16_t trail_world(RoutineSweep& t, uint16_t slot, uint16_t* newest_x = nullptr, uint16_t* newest_y = nullptr,
                     bool level_with_x = false) {
    const uint16_t write = static_cast<uint16_t>(2 * (t.rng_() % 32));
    const uint16_t read = static_cast<uint16_t>((write - 2 * (1 + t.rng_() % 12)) & 0x3F);
    const int step = static_cast<int>(2 + t.rng_() % 7) * (t.rng_() % 2 ? 1 : -1);
    const uint16_t x0 = t.rand16(), seeded_y = t.rand16();
    const uint16_t y = level_with_x ? static_cast<uint16_t>(x0 + step * (((read - write) & 0x3F) / 2)) : seeded_y;
    for (uint16_t k = 0; k < 32; ++k) {
        const uint16_t i = static_cast<uint16_t>((write + 2 * k) & 0x3F); // the oldest point first
        t.fix_wram_word(static_cast<uint16_t>(0x1815 + i), static_cast<uint16_t>(x0 + step * k));
        t.fix_wram_word(static_cast<uint16_t>(0x1855 + i), y);
    }
    t.fix_wram_word(0x1813, write);
    t.fix_wram_word(0x1811, read);
    if (t.rng_() % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(x0 + step * (((read - write) & 0x3F) / 2)));
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    }
    if (newest_x) *newest_x = static_cast<uint16_t>(x0 + step * 31);
    if (newest_y) *newest_y = y;
    return static_cast<uint16_t>((write - 2) & 0x3F);
}

// The partner's trail step on its turn (hero_turn, trail_world): on the
// ground in every other seed, in the air in the others.
void trail_turn(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    trail_world(t, e.x, nullptr, nullptr, t.seed_index % 2 == 0);
}

// The rewind to the marked point on a recorded trail (trail_world): the mark
// $1925 an even index anywhere on the trail, or none (bit 15, one seed in
// six, by the seed's index); the marked point the newest one's x and y (the
// hero came back to it) in two seeds of three, by the seed's index, another
// point of the trail in the third.
void trail_mark(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    uint16_t x = 0, y = 0;
    trail_world(t, e.x, &x, &y);
    const uint16_t mark = static_cast<uint16_t>(2 * (t.rng_() % 32));
    t.fix_wram_word(0x1925, t.seed_index % 6 != 4 ? mark : static_cast<uint16_t>(0x8000 | mark));
    if (t.seed_index % 3 != 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x1815 + mark), x);
        t.fix_wram_word(static_cast<uint16_t>(0x1855 + mark), y);
    }
}

// The run-on state without input on the hero's turn (hero_turn): the view
// window around the hero in one seed in two (camera x and y such that the
// window test CODE_BDF7D0 finds it inside: the camera 0 to $100 pixels left
// of it, the band's reference around its y), a wall stop (bit 1 of $12A5)
// in one seed in two; the animations $54 and $68 it starts in the engine's
// world; the physics step's second entry a stub (its own sweep runs it).
void run_on_turn(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    const uint16_t slot = e.x;
    anim_scripts_for(t, {0x54, 0x68}, true);
    if (t.rng_() % 2) {
        const uint16_t x = static_cast<uint16_t>(0x200 + t.rng_() % 0x1000), y = static_cast<uint16_t>(0x100 + t.rng_() % 0x400);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
        t.fix_wram_word(0x088B, static_cast<uint16_t>(x - t.rng_() % 0x100));
        const uint16_t camera_y = t.rand16();
        t.fix_wram_word(0x0895, camera_y);
        t.fix_wram_word(0x4A, static_cast<uint16_t>(camera_y + y - 32 + (0x20 + t.rng_() % 0xC0)));
    }
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() | 2));
    t.fix_stub(lbl::CODE_BF8587, StubReturn::kRtl);
}

// An enemy's event routine on its turn (sprite_turn): its event word none,
// the knock-back 4 or another code (a defeat), one seed in three each, its
// sender ($15C9) a hero's slot, as the contact tests post them.
void event_turn(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t pick = static_cast<uint16_t>(t.rng_() % 3);
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), pick == 0 ? 0 : pick == 1 ? 4 : static_cast<uint16_t>(t.rng_() % 2 ? 1 : 0x20));
    t.fix_wram_word(static_cast<uint16_t>(0x15C9 + slot), static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

// The full hit-event handler on the hero's turn, as the heroes' states call
// it: the hurt reaction's world (hurt_turn) with the animations its events
// start ($4E, $0C, and the partner's $0E); the hero's event word none or one
// its senders post (1, $20 from a contact test, $40, $80), bit 15 set in one
// seed of four (the handler masks it off).
void hit_events(RoutineSweep& t, Entry& e) {
    hurt_turn(t, e);
    anim_scripts_for(t, {0x4E, 0x0C, 0x0E}, true);
    static constexpr uint16_t kEvents[] = {0x0000, 0x0001, 0x0020, 0x0040, 0x0080};
    const uint16_t event = kEvents[t.rng_() % 5];
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + e.x), t.rng_() % 4 ? event : static_cast<uint16_t>(event | 0x8000));
}

// The trail flight on the hero's turn (hero_turn): the read index $1811 an
// even index of the trail, and the hero standing on the point under it in
// one seed in two (the flight's last frame: its speeds toward the point are
// then 0).
void trail_flight(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    const uint16_t read = static_cast<uint16_t>(2 * (t.rng_() % 32));
    t.fix_wram_word(0x1811, read);
    if (t.seed_index % 2) {
        const uint16_t x = t.rand16(), y = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x1815 + read), x);
        t.fix_wram_word(static_cast<uint16_t>(0x1855 + read), y);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + e.x), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), y);
    }
}

// The end of the automatic walk on the hero's turn (hero_turn): the scene
// mode 7, $0C or another by the seed (seed mod 3; the levels of modes 7 and
// $0C draw their sprites at the lower priority), the heroes' mounts none or
// a mount (hero_mounts), the partner (DP $82 XOR 6) in state $32, the
// follower's walk, in one seed in two.
void walk_end(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    hero_mounts(t);
    static constexpr uint16_t kModes[] = {0x07, 0x0C, 0x01};
    t.fix_wram_word(0x32, kModes[t.seed_index % 3]);
    if ((t.seed_index / 3) % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + (e.x ^ 6)), 0x32);
}

// A sprite's main or state on its turn (sprite_turn) with its event word
// none, a hit (1 or $20, as the contact tests post them) or another code by
// the seed (seed mod 4); on a main slot, the active hero within reach of its
// box in some seeds (active_hero_touch, mask 1, the contact test's). Not on
// an extra slot ($34-$72): there the slot's animation words lie on the
// heroes' words that active_hero_touch sets (the script pointer $116D of
// slots $36 and $38 is the class word $11A1 of the heroes' slots 2 and 4),
// and the animation tick would run from the class word.
void hit_turn(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    static constexpr uint16_t kEvents[] = {0x0000, 0x0001, 0x0020, 0x0004};
    if (slot < 0x34) active_hero_touch(t, slot, 0x01);
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), kEvents[t.seed_index % 4]);
}

const RuleFile kRules{
    {.label = "CODE_BF9FBE",
     .why = "the float-away hero state on the hero's turn (sprite_turn_at), its window test finding it inside in "
            "some seeds (run_on_turn); the physics step's entry a stub (its own sweep runs it); entered by JSL as "
            "the state dispatcher's jump hands over its long frame",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             run_on_turn(t, e);
             t.fix_stub(lbl::CODE_BF8573, StubReturn::kRtl);
         }},
    {.label = "CODE_BFC5F7",
     .why = "the follow trail's rewind to the marked point on the hero's turn: a recorded trail, the mark "
            "anywhere on it (or none), the marked point the newest one in most seeds (trail_mark)",
     .fix = trail_mark},
    {.label = "CODE_BF8D5F",
     .why = "a hero state on the hero's turn (sprite_turn_at), its view window test finding it inside in some "
            "seeds, a wall stop in some (run_on_turn); entered by JSL as the state dispatcher's jump hands over "
            "its long frame",
     .jsl = true,
     .fix = run_on_turn},
    {.label = "Player_HandleHitEvents",
     .why = "the full hit-event handler as the heroes' states call it on the hero's turn: the hero's slot, its "
            "event none or one its senders post, the mounts and held sprites as the riding and lifting actions "
            "store them, the animations the events start in the engine's world (hit_events); entered by JSR",
     .fix = hit_events},
    {.label = "CODE_BF97F2", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9AF3", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9B9A", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9C4F", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9CA2", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9CA7", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9CDA", .why = kHeroState, .jsl = true, .fix = hero_turn},
    {.label = "CODE_BF9D30",
     .why = "as kNearState; the scene mode 7, $0C or another, the mounts none or a mount, the partner in the "
            "follower's state $32 in some seeds (walk_end)",
     .fix = walk_end},
    {.label = "CODE_BF9DB8",
     .why = "as kHeroState; the hero's event none or one its senders post, which the hit-event handler (run for "
            "real) takes (hit_events)",
     .jsl = true,
     .fix = hit_events},
    {.label = "CODE_BF9E66", .why = kNearState, .fix = hero_turn},
    {.label = "CODE_BF9F78",
     .why = "as kHeroState; the state word still $53 after the input step (a stub) in three seeds of four, as the "
            "dispatcher enters the state",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_turn(t, e);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), 0x53);
             // The blink counter $14C5 at the end of a 16-frame phase (low nibble $F) in one seed of three.
             if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + e.x), static_cast<uint16_t>(t.rand16() | 0x000F));
         }},
    {.label = "CODE_BFA17E",
     .why = "as for the hero states (sprite_turn_at), entered by JSR as its caller in the bank calls it; the "
            "heroes' mounts and held sprites none or slots as the riding and lifting actions store them (hurt_turn)",
     .fix = hurt_turn},
    {.label = "CODE_BFAC9E", .why = kNearState, .fix = hero_turn},
    {.label = "CODE_BFC42D",
     .why = "as for the hero states (sprite_turn_at), entered by JSR as its caller in the bank calls it; the "
            "follow trail as the active hero's moves record it, the read index some points behind the write "
            "index; the partner on the ground in every other seed, the trail's height the x of the point under "
            "the read index, which the stubbed terrain handlers leave as the surface (trail_turn)",
     .fix = trail_turn},
    {.label = "CODE_BFC853",
     .why = "an enemy's event routine on its turn (sprite_turn), its event word none, the knock-back 4 or a "
            "defeat code, its sender a hero (event_turn)",
     .fix = event_turn},
    {.label = "CODE_BFD8CD", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFD9E1", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFDA12", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFDCCB",
     .why = "the half tyre's waiting state on the sprite pass's long-call frame (sprite_turn, as for the sprite "
            "states), its type $1B, $1C or $1F by the seed, upright in most seeds, the active hero within reach of "
            "its box in some (hero_beside), falling or not, its B-press stamp shortly before the frame in some "
            "(half_tyre_turn)",
     .jsl = true,
     .fix = half_tyre_turn},
    {.label = "CODE_BFDFAB",
     .why = "the rolling tyre's state 4 on the sprite pass's long-call frame (sprite_turn, as for the sprite "
            "states): its bounce animation $0119 running with a y speed around the rate's floor in one seed in "
            "two, the active hero within reach of its box in some seeds (active_hero_touch, mask $80, its "
            "contact test's)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = sprite_turn(t, e);
             if (t.rng_() % 2) {
                 t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), 0x0119);
                 t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % 0x200 - 0x100));
             }
             active_hero_touch(t, slot, 0x80);
         }},
    {.label = "CODE_BFE069",
     .why = "as kSpriteState; its event none, a hit or another code by the seed, the active hero within reach of "
            "its box in some seeds (hit_turn)",
     .jsl = true,
     .fix = hit_turn},
    {.label = "CODE_BFE111", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFF03C",
     .why = "an enemy's event routine on its turn (sprite_turn), its event word none, the knock-back 4 or a "
            "defeat code, its sender a hero (event_turn)",
     .fix = event_turn},
    {.label = "CODE_BFF0BA", .why = kNearState, .fix = hero_turn},
    {.label = "CODE_BFFA20", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "QVR1_NorSpr04_UnknownSprite_Main",
     .why = "as kSpriteState; its event none, a hit or another code by the seed (hit_turn)",
     .jsl = true,
     .fix = hit_turn},
    {.label = "CODE_BFDDA9",
     .why = "as kSpriteState; the launch countdown at its last frame (1) in one seed in four",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = sprite_turn(t, e);
             if (t.seed_index % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 1);
         }},
    {.label = "QVR1_NorSpr33_UnknownSprite_Main", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFFA68", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFFA6C",
     .why = "the hit-chain reward, called by JSR on the sprite's turn (sprite_turn: the sound CPU stand-in "
            "answers its effect request); the chain count HitChainCount ($1E17) 0 to 7, as the chain keeps it",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_turn(t, e);
             t.fix_wram_word(0x1E17, static_cast<uint16_t>(t.rng_() % 8));
         }},
    {.label = "CODE_BFEFB5", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFBDA9", .why = kSpriteState, .jsl = true, .fix = turn},
    {.label = "CODE_BFBDE7", .why = kNearState, .fix = hero_turn},
    {.label = "CODE_BFC075", .why = kNearState, .fix = hero_turn},
    {.label = "CODE_BF8CEF",
     .why = "as kHeroState; the hero on the trail point under the read index in some seeds (trail_flight)",
     .jsl = true,
     .fix = trail_flight},
    {.label = "CODE_BF9CBD",
     .why = "as kHeroState; the end of a life it hands over to at a negative count (CODE_808131, which runs on "
            "into the screen changes of the level's restart or the game-over screen) answers as a stub, its own "
            "sweep covers it; the count at the lives display's cue in some seeds, the display's slot and its loss "
            "animation scripted",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_turn(t, e);
             t.fix_stub(lbl::CODE_808131, StubReturn::kRtl);
             // The countdown one above $40 (the lives display's cue) in one seed in four: it counts down
             // from its start through every value.
             if (t.seed_index % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), 0x41);
             // The lives display it then animates (CODE_B6A868, run for real): its slot in $1E25 a main slot and
             // a script for its loss animation $018A.
             t.fix_wram_word(0x1E25, sweep_main_slot(t));
             anim_scripts_for(t, {0x18A});
         }},
};

} // namespace
} // namespace routine_sweep
