// Sweep rules of bank $BE: the script callbacks and tests whose branches
// turn on one word of the sprite's, the hero's or the level's state (a scene
// mode, an entrance, a recorded animation, a hero selector, a speed, a
// counter, a link). They run in the callback world of
// anim_callbacks_sweep.cpp (the animation starts, the spawn, window and
// sound entries as stubs), with that word set to the values the branches
// tell apart in some seeds, as the game's states leave it.
#include "sweep_fixers.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {

void anim_callback_world(RoutineSweep& t, Entry& e, const char* self); // anim_callbacks_sweep.cpp

namespace {

uint16_t pick(RoutineSweep& t, uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); }

// The marker group's callback: the scene mode one of the seven (by the seed),
// the entrance $A6 in one seed in three.
void marker_group(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, "CODE_BE9594");
    t.fix_wram_word(wram::SceneMode, static_cast<uint16_t>(t.seed_index % 7));
    t.fix_wram_word(wram::EntranceNumber, pick(t, 3) == 0 ? 0xA6 : pick(t, 256));
}

// The pass flags' callback: the entrance one of the four it tells apart in
// one seed in two, else any of the 256.
void pass_flags(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, "bank_BE_9D08");
    static constexpr uint16_t kEntrances[] = {0x30, 0x3A, 0x2F, 0x39};
    t.fix_wram_word(wram::EntranceNumber, pick(t, 2) ? kEntrances[pick(t, 4)] : pick(t, 256));
}

// The active-animation test: the active hero's recorded animation one of the
// ten it knows in one seed in two, else another number below $200.
void recorded_animation(RoutineSweep& t, Entry&) {
    static constexpr uint16_t kRecorded[] = {0x01, 0x06, 0x0A, 0x0B, 0x11, 0x12, 0x13, 0x1E, 0x1F, 0x20};
    t.fix_wram_word(0x191F, pick(t, 2) ? kRecorded[pick(t, 10)] : pick(t, 0x200));
}

// The hero pair's states: ActiveHeroSelector 1 or 2, as the hero switch
// leaves it; D = 0 and DB = $BE as the call command enters the callback
// (bank_BE_A788) that calls it.
void hero_pair(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBE;
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(1 + pick(t, 2)));
}

// A hero animation switch on the target speed: the slot's $0F25 zero in one
// seed of four, else of either sign, small or of $60 and more.
void target_speed(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, "CODE_BEACB3");
    const uint16_t size = pick(t, 2) ? static_cast<uint16_t>(0x60 + pick(t, 0x200)) : pick(t, 0x60);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + e.x),
                    pick(t, 4) == 0 ? 0 : pick(t, 2) ? size : static_cast<uint16_t>(0x10000 - size));
}

// A follow-up animation: the slot's $13E9 and its Y target speed $0F8D each
// zero in one seed of three, else seeded.
void follow_up(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, "CODE_BE8DA9");
    if (pick(t, 3) == 0) t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), 0);
    if (pick(t, 3) == 0) t.fix_wram_word(static_cast<uint16_t>(0x0F8D + e.x), 0);
}

template <const char* Self>
void plain(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, Self);
}

// A spawn that links the new sprite: the spawn entry is a stub, so the slot
// it leaves in SpawnedSpriteSlot (DP $86) is a slot offset 0-$72 here, as
// the spawn sets it; the spawner's companion $1491 a slot of type $2B (the
// companion already there) in one seed of four, free (type 0) in one of
// four, else of a type 1-$60. The compare with $2B leaves the carry that the
// stubbed spawn returns: a failed spawn for the types above $2B.
template <const char* Self>
void linked_spawn(RoutineSweep& t, Entry& e) {
    anim_callback_world(t, e, Self);
    t.fix_wram_word(wram::SpawnedSpriteSlot, anim_slot(t));
    const uint16_t companion = anim_slot(t), kind = pick(t, 4);
    t.fix_wram_word(static_cast<uint16_t>(0x1491 + e.x), companion);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + companion),
                    kind == 0 ? 0x2B : kind == 1 ? 0 : static_cast<uint16_t>(1 + pick(t, 0x60)));
    // The holder's link word: none (0) in two seeds of three.
    if (pick(t, 3)) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), 0);
}

// The oil fire's timers: the interval timer is a stub whose carry (an
// interval ended or not) is the seeded flag's.
constexpr char kCC43[] = "CODE_BECC43";
constexpr char kCC8A[] = "CODE_BECC8A";
constexpr char kB911[] = "CODE_BEB911";
constexpr char kCFC5[] = "CODE_BECFC5";
constexpr char kDCE4[] = "CODE_BEDCE4";
constexpr char kE33D[] = "CODE_BEE33D";
constexpr char kD48C[] = "CODE_BED48C";
constexpr char kDE36[] = "bank_BE_DE36";

constexpr const char* kStubbedAnswer =
    "a callback as the call command or the per-frame runner enters it (anim_callback_world: X and DP $82 a slot, "
    "DB = $BE, binary mode, the services stubs); the callee whose carry it tests (the window test CODE_BDF7D0, "
    "the oil fire's interval timer, the spawn entry) is a stub there, so the seeded carry gives either answer; "
    "entered by JSL";

const RuleFile kRules{
    {.label = "CODE_BE9594",
     .why = "a callback of the animation scripts (anim_callback_world, JSL): the scene mode by seed mod 7 and "
            "the entrance $A6 in some seeds, as the levels set them (marker_group); the marker group's routine a "
            "stub",
     .jsl = true,
     .fix = marker_group},
    {.label = "bank_BE_9D08",
     .why = "a callback of the animation scripts (anim_callback_world, JSL): the entrance one of the four it "
            "tells apart in one seed in two (pass_flags)",
     .jsl = true,
     .fix = pass_flags},
    {.label = "CODE_BE9E95",
     .why = "the active-animation test, by JSR from the partner hero's callbacks: the active hero's recorded "
            "animation one of the ten it knows in one seed in two (recorded_animation)",
     .fix = recorded_animation},
    {.label = "CODE_BEA795",
     .why = "the hero pair's states, by JSR from bank_BE_A788: ActiveHeroSelector 1 or 2 as the hero switch "
            "leaves it, D = 0, DB = $BE as the callback's call command leaves them (hero_pair); the palettes' routine runs for real",
     .fix = hero_pair},
    {.label = "CODE_BEACB3",
     .why = "a per-frame routine of a hero animation (anim_callback_world, JSL): the target speed zero, small or "
            "of $60 and more, of either sign (target_speed); the animation start a stub",
     .jsl = true,
     .fix = target_speed},
    {.label = "CODE_BE8DA9",
     .why = "a per-frame routine of a hero animation (anim_callback_world, JSL): $13E9 and the Y target speed "
            "zero in some seeds (follow_up); the animation start a stub",
     .jsl = true,
     .fix = follow_up},
    {.label = "CODE_BECC43", .why = kStubbedAnswer, .jsl = true, .fix = plain<kCC43>},
    {.label = "CODE_BECC8A", .why = kStubbedAnswer, .jsl = true, .fix = plain<kCC8A>},
    {.label = "CODE_BEB911", .why = kStubbedAnswer, .jsl = true, .fix = plain<kB911>},
    {.label = "CODE_BECFC5", .why = kStubbedAnswer, .jsl = true, .fix = plain<kCFC5>},
    {.label = "CODE_BEDCE4", .why = kStubbedAnswer, .jsl = true, .fix = plain<kDCE4>},
    {.label = "CODE_BEE33D", .why = kStubbedAnswer, .jsl = true, .fix = plain<kE33D>},
    {.label = "CODE_BED48C",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the spawn entry a stub whose "
            "carry is the seeded flag's and whose new slot (DP $86) a slot offset; the companion already of type "
            "$2B in some seeds (linked_spawn)",
     .jsl = true,
     .fix = linked_spawn<kD48C>},
    {.label = "bank_BE_DE36",
     .why = "a callback as the call command enters it (anim_callback_world, JSL): the holder's link word none in "
            "most seeds; the spawn entry a stub whose carry is the seeded flag's and whose new slot (DP $86) a "
            "slot offset (linked_spawn); the sound entry a stub",
     .jsl = true,
     .fix = linked_spawn<kDE36>},
};

} // namespace
} // namespace routine_sweep
