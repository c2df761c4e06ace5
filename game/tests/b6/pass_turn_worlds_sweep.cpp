// Sweep rules of bank $B6: sprite routines whose runs reach other banks' code that needs the sprite
// pass's whole turn of the slot (sprite_turn: the animation engine's world, the terrain handler,
// the sound CPU stand-in, the speed approach's rate table and the shared state routines as stubs),
// and the fields of their own world that the routines' callers leave in range: the fixed animation
// numbers they start with a script, a held barrel, a mount, a cart's link, a hero found by the
// contact test, an init script, a progress mark. Seeded, those send the runs through arbitrary
// bytes (a zero AnimScriptTable word starts a script at $BE:0000) or index the slot tables with
// words that reach the I/O area, whose reads follow the clock.
#include "hero_at_sprite.h"
#include "sweep_fixers.h"
#include "wram/shared.h"
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/hitbox.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The Shellspit's behaviour-script handlers start the animations $017F-$0181 at the script rate
// (CODE_B6BE17), entered by the script interpreter's jump with Y on the script and DB = $B6.
constexpr uint16_t kShellspitScript = 0xFE40;

void shellspit_play(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    anim_scripts_for(t, {0x17F, 0x180, 0x181});
    e.y = kShellspitScript;
    e.db = 0xB6;
}

void shellspit_anim_start(RoutineSweep& t, Entry& e) {
    shellspit_play(t, e);
    e.a = static_cast<uint16_t>(0x17F + t.rng_() % 3);
}

// The ape's hit reaction lets go of the barrel its $1375 names (0: none, else a barrel's main
// slot) and starts the knocked-out animation $0168.
void ape_hit(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    anim_scripts_for(t, {0x168});
    t.fix_wram_word(0x1375 + slot, (t.rng_() % 2) ? sweep_main_slot(t) : 0);
}

// The launcher launches the active hero (slot 2 or 4 by ActiveHeroSelector, HeroIndex 0 or 2):
// the hero's mount word $0512 + HeroIndex is 0 (on foot: animation $17, $7F for the second hero)
// or the mount's main slot; then its own animation $0157.
void launcher(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    anim_scripts_for(t, {0x157, 0x17, 0x7F});
    for (uint32_t h = 0; h < 4; h += 2)
        t.fix_wram_word(wram::HeroInputWords + h, (t.rng_() % 2) ? sweep_main_slot(t) : 0);
}

// The launcher's countdown as its entry sets it (48) and counts it: the timer ($13E9) 9 (the
// burst comes this frame), 0 (the state ends) or another of 0-48 by the seed.
void launcher_countdown(RoutineSweep& t, Entry& e) {
    launcher(t, e);
    const uint16_t timers[] = {9, 0, static_cast<uint16_t>(t.rng_() % 49)};
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), timers[t.seed_index % 3]);
}

// The launch set-up's animation of one hero: X the hero's slot (2 or 4), A the animation $17 its
// callers pass.
void hero_launch_anim(RoutineSweep& t, Entry& e) {
    launcher(t, e);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    e.a = 0x17;
}

// The breakable wall's hand-over: OtherSpriteSlot (dp $88) the hero the contact test found (slot 2
// or 4), the destination entrance $1375 an entrance 0-255 and the progress mark $12D9 0 (none) or
// a mark 1-15.
void wall_hand_over(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(wram::hitbox::OtherSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
    t.fix_wram_word(0x1375 + slot, static_cast<uint16_t>(t.rng_() % 256));
    t.fix_wram_word(0x12D9 + slot, static_cast<uint16_t>(t.rng_() % 16));
}

// The breakable wall's second opening state (states 4 and 8 of its table), on the hand-over's
// world: the active hero (ActiveHeroSelector 1 or 2) on the ground ($12A5 bit 0) or in state $28,
// at rest ($0E89 = 0, which passes the direction test either way); in every other seed it walks
// into the opening: a live sprite (type word set) whose class ($11A1) shares a bit with the
// entry test's mask $43, at the wall's x and y. The hitbox records are cartridge data the image
// leaves zero: the hero's frame 0 names (through the frame table at $BB:8000) the entry box
// record 7 at $BB:A460, so that both boxes are the zero box at their sprite's place and the walk
// reads no seeded words as a record.
void wall_opening(RoutineSweep& t, Entry& e) {
    wall_hand_over(t, e);
    const uint16_t wall = e.x;
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + wall), t.rng_() % 2 ? uint16_t{4} : uint16_t{8});
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    const uint16_t hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + hero), t.rng_() % 3 ? static_cast<uint16_t>(0x12 + t.rng_() % 0x16) : uint16_t{0x28});
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>(t.rand16() | 1));
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + hero), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + hero), 0);
    t.fix_rom_word(0xBB8000, 0xA460);
    if (t.seed_index % 2 == 0 && hero != wall) {
        hero_at_sprite(t, hero, wall);
    }
}

// The minecart's first link $1375: none (0), a riding hero (slot 2 or 4) or the companion sprite's
// main slot; the grace counter is copied into the linked slot's.
void minecart_link(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    const uint16_t links[] = {0, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)), sweep_main_slot(t)};
    t.fix_wram_word(0x1375 + slot, links[t.rng_() % 3]);
}

// A spawn into the parent's link: Y one of the init scripts its callers name. The spawn entry
// answers as a stub with the carry the entry gives (clear, a success, in the even seeds) and the
// new slot (dp $86) a main slot $02-$1C, as a success leaves it.
void spawn_link(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t scripts[] = {0xF3B1, 0xF3C1, 0xF3E9};
    e.y = scripts[t.rng_() % 3];
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    e.flags = static_cast<uint8_t>((e.flags & ~0x01) | (t.seed_index % 2));
    t.fix_wram_word(wram::SpawnedSpriteSlot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 14)));
}

// The line platform's end on the slot's turn: the entrance one of the three whose platforms start
// a hero event when they leave ($30, $3A, $8B) in two seeds of three, and the active hero's x in
// one of the event's stretches ($2D80-$A9AF, $AD80-$C3FF, $C520-$C5BF) or between them.
void platform_end(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    static const uint16_t kEventEntrances[] = {0x30, 0x3A, 0x8B};
    if (t.rng_() % 3) t.fix_wram_word(wram::EntranceNumber, kEventEntrances[t.rng_() % 3]);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(wram::ActiveHeroSelector, selector);
    static const uint16_t kFrom[] = {0x2D80, 0xA9B0, 0xAD80, 0xC400, 0xC520, 0xC5C0, 0x0000};
    static const uint16_t kSpan[] = {0x7C30, 0x03D0, 0x1680, 0x0120, 0x00A0, 0x3A40, 0x2D80};
    const uint32_t k = t.rng_() % 7;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + 2 * selector), static_cast<uint16_t>(kFrom[k] + t.rng_() % kSpan[k]));
}

constexpr const char* kTurn =
    "a sprite routine on the sprite pass's long-call frame (sprite_turn): the slot in X, Y and DP $82 with its "
    "animation script as the engine has it, DB = $80, binary mode; the terrain handler, the sound CPU stand-in, "
    "the speed approach's rate table and the shared state routines (the platform's movement routine) as stubs";
constexpr const char* kShellspit =
    "a Shellspit behaviour-script step on the sprite pass's turn (sprite_turn), entered by the script "
    "interpreter's jump with Y on the script and DB = $B6; the animations it starts ($017F-$0181) have scripts "
    "(a zero AnimScriptTable word starts a script at $BE:0000)";
constexpr const char* kApe = "as kTurn; the held barrel ($1375) none or a main slot, and the knocked-out "
                             "animation $0168 has a script";
constexpr const char* kLauncher = "as kTurn; the heroes' mount words ($0512) none or a main slot, and the animations "
                                  "started ($0157, the hero's $17 or $7F) have scripts";
constexpr const char* kHeroAnim = "as kLauncher; X the launched hero's slot (2 or 4) and A the animation $17, as "
                                  "its callers pass them";
constexpr const char* kWall = "as kTurn; the hero found by the contact test (dp $88) slot 2 or 4, the destination "
                              "an entrance 0-255 and the progress mark 0-15";
constexpr const char* kMinecartLink = "as kTurn; the cart's first link none, a riding hero (slot 2 or 4) or the "
                                      "companion's main slot";
constexpr const char* kSpawnLink = "as kTurn; Y one of the init scripts its callers name (cartridge data the "
                                   "fixture leaves zero), so the spawn entry answers as a stub with the carry the "
                                   "entry gives: a success in the even seeds, the new slot a main slot (spawn_link)";

const RuleFile kRules{
    {.label = "CODE_B6ADEB",
     .why = "as kTurn, the line platform's end: the entrance one of those with the hero event ($30, $3A, $8B) in "
            "most seeds, the active hero's x in or between the event's stretches (platform_end)",
     .jsl = true,
     .fix = platform_end},
    {.label = "CODE_B6BE17", .why = kShellspit, .fix = shellspit_anim_start},
    {.label = "CODE_B6BD94", .why = kShellspit, .fix = shellspit_play},
    {.label = "CODE_B69B91", .why = kApe, .jsl = true, .fix = ape_hit},
    {.label = "CODE_B6F38B", .why = kLauncher, .jsl = true, .fix = launcher},
    {.label = "CODE_B6F384", .why = kLauncher, .jsl = true, .fix = launcher},
    {.label = "CODE_B6F36E",
     .why = "as kLauncher, the countdown at the burst's frame or another of 0-48 by the seed (launcher_countdown)",
     .jsl = true,
     .fix = launcher_countdown},
    {.label = "CODE_B6F3F3", .why = kLauncher, .jsl = true, .fix = launcher},
    {.label = "CODE_B6F3F7", .why = kLauncher, .fix = launcher},
    {.label = "CODE_B6F46B", .why = kHeroAnim, .fix = hero_launch_anim},
    {.label = "CODE_B6C5D4", .why = kWall, .jsl = true, .fix = wall_hand_over},
    {.label = "CODE_B6C694",
     .why = "as kWall, the wall's second opening state on the hand-over's world: its state 4 or 8, the active hero "
            "at rest on the ground or in state $28, walking into the opening in every other seed (wall_opening); "
            "the contact test's walk runs for real over the boxes of the zero hitbox records",
     .jsl = true,
     .fix = wall_opening},
    {.label = "CODE_B6C599",
     .why = "as kWall, the wall's first opening state, which branches into its entry start CODE_B6C5D4: the "
            "destination and the progress mark 0-15 as the wall's placement gives them (a seeded mark turns the "
            "mark's rotation loop in CODE_BCB912 up to 65,535 times)",
     .jsl = true,
     .fix = wall_hand_over},
    {.label = "CODE_B6D23B", .why = kSpawnLink, .fix = spawn_link},
    {.label = "CODE_B69D3F", .why = kMinecartLink, .jsl = true, .fix = minecart_link,
     .unreached = {{0xB69D55, 0xB69D55,
                    "a negative first link: the cart's code stores a hero's or the companion's slot offset "
                    "(CODE_B69F6F, CODE_B6A660) or 0 (CODE_B69FA9, CODE_B69FD9, CODE_B69FF4, CODE_B6A1F3) there, "
                    "never a negative word; only the cart's placement init script (cartridge data) could give one; "
                    "CartTest.CompanionGraceWords covers the negative link"}}},
};

} // namespace
} // namespace routine_sweep
