// Sweep rules of bank $BE: the animation-script callbacks, the engine's
// script commands and the far entries. Each row says why its routine cannot
// run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstring>

namespace routine_sweep {
namespace {

// The services the callbacks end in or call: the animation starts, the
// engine's stepper, hold and runner, the spawn, sound, song, shake, window,
// despawn and effect-group entries. Stubs here (their own sweeps run them):
// run for real from a seeded state they step seeded scripts, run seeded init
// scripts and upload seeded songs, which end within no cap.
const KitLabel* const kServices[] = {
    &lbl::Anim_Start,        &lbl::Player_SetAnimation,     &lbl::CODE_BE8054,      &lbl::CODE_BE8092,
    &lbl::CODE_BE80F6,       &lbl::CODE_BE811B,             &lbl::CODE_BE812E,      &lbl::CODE_BE84D7,
    &lbl::CODE_BE842E,       &lbl::CODE_BE845A,             &lbl::CODE_BE845B,      &lbl::CODE_BE9C96,
    &lbl::CODE_BE96FA,       &lbl::CODE_BEA8CF,             &lbl::CODE_BEE636,      &lbl::CODE_B5801C,
    &lbl::CODE_B5802F,       &lbl::CODE_B5804C,             &lbl::CODE_B695CB,      &lbl::CODE_B69BDB,
    &lbl::CODE_B6A856,       &lbl::CODE_B6BB0C,             &lbl::CODE_B6C395,      &lbl::CODE_B6FC74,
    &lbl::CODE_B88600,       &lbl::CODE_B99036,             &lbl::CODE_BDF7D0,      &lbl::Sprite_Despawn,
    &lbl::CODE_BF8148,       &lbl::Sound_QueueSFX_Far,      &lbl::Sound_QueueSFX_Alt_Far,
    &lbl::Sound_QueueSFX_Alt2_Far,
};

// A callback as the call command (or the per-frame runner, or the command
// dispatcher) enters it: D = 0, DB = $BE, binary mode; X and CurrentSpriteSlot
// (DP $82) a slot offset 0-$72, HeroIndex (DP $84) 0 or 2; the slot words the
// callbacks index with (the hero's mount $0512 and carried sprite $16F5, the
// slot's partner $0DED, child $14F9, link $1375 and companion $1491) slot
// offsets too, and Y in the ROM half of bank $BE (a command's operands): the
// stepper runs a callback for the slot whose script it steps, with Y at the
// command's operands in that script, and the slot words hold slots (or 0)
// wherever the game stores them; the collision flags and the child's
// countdown as below. The services above are stubs, all but the routine
// under test.
void callback_world(RoutineSweep& t, Entry& e, const char* self) {
    e.d = 0;
    e.db = 0xBE;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t slot = anim_slot(t);
    const uint16_t hero = static_cast<uint16_t>(2 * (t.rng_() % 2));
    e.x = slot;
    e.y = static_cast<uint16_t>(0x8000 + 2 * (t.rng_() % 0x3800));
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    t.fix_wram_word(static_cast<uint16_t>(wram::HeroInputWords + hero), anim_slot(t));
    t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), anim_slot(t));
    for (uint16_t base : {0x0DED, 0x14F9, 0x1375, 0x1491})
        t.fix_wram_word(static_cast<uint16_t>(base + slot), anim_slot(t));
    // The slot's collision flags with ground contact alone (bit 0, bits 4
    // and 12 clear) in one seed of three, and its child's countdown $14C5
    // run out in one of three, as the sprites' moves and timers leave them.
    if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1011) | 1));
    if (t.rng_() % 3 == 0) {
        const uint16_t child = anim_slot(t);
        t.fix_wram_word(static_cast<uint16_t>(0x14F9 + slot), child);
        t.fix_wram_word(static_cast<uint16_t>(0x14C5 + child), 0);
    }
    for (const KitLabel* l : kServices)
        if (std::strcmp(l->name, self) != 0) t.fix_stub(*l, StubReturn::kRtl);
}

template <const KitLabel& Self>
void callback_entry(RoutineSweep& t, Entry& e) {
    callback_world(t, e, Self.name);
}

// The callback world and then the word that one callback's branches turn
// on, set in some seeds to the values its callers' states give it.
template <const KitLabel& Self, void (*Word)(RoutineSweep&, Entry&)>
void callback_and(RoutineSweep& t, Entry& e) {
    callback_world(t, e, Self.name);
    Word(t, e);
}

// The landing sound: the first hero's slot (2) in one seed of three, with
// ground contact alone in one of two of those.
void first_hero_slot(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 3) return;
    e.x = 2;
    t.fix_wram_word(wram::CurrentSpriteSlot, 2);
    if (t.rng_() % 2) t.fix_wram_word(0x12A5 + 2, static_cast<uint16_t>((t.rand16() & ~0x1011) | 1));
}

// The state word $1029 4 (the hero state the second animation belongs to) in one seed in two.
void state_four(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), 4);
}

// The sub-state $152D 3 in one seed in two; the link $1375 none (0) in one of four.
void sub_state_three(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x152D + e.x), 3);
    if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), 0);
}

// The mark (bit 15 of the link word $1375) set in one seed in two.
void link_marked(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.x), static_cast<uint16_t>(0x8000 | anim_slot(t)));
}

// The replay counter $13E9 at its last replay (1) in one seed in two.
void last_replay(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x13E9 + e.x), 1);
}

// The partner's ($0DED, a slot) Y speed 0 in one seed in two.
void partner_at_rest(RoutineSweep& t, Entry& e) {
    if (t.rng_() % 2) {
        const uint16_t partner = anim_slot(t);
        t.fix_wram_word(static_cast<uint16_t>(0x0DED + e.x), partner);
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + partner), 0);
    }
}

// The far stepper's world: the engine's world (anim_world) whose four
// scripts also serve the far engine: the byte after each restart command
// and the three bytes before each script are jumps (to the script's start
// and to its last frame entry), so playback wraps both ways.
void far_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    for (uint32_t k = 0; k < 4; ++k) {
        const uint16_t start = static_cast<uint16_t>(kAnimScripts + 0x20 * k);
        t.fix_rom_word(0xBE0000u | (start + 10u), start);
        t.fix_rom_byte(0xBE0000u | static_cast<uint16_t>(start - 3), 0x80);
        t.fix_rom_word(0xBE0000u | static_cast<uint16_t>(start - 2), static_cast<uint16_t>(start + 6));
    }
    e.x = slot;
    e.db = 0xBE;
    e.y = static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(wram::AnimRate + slot),
                    static_cast<uint16_t>(t.rng_() % 2 ? 0x0100 : 0xFF00));
}

constexpr const char* kCallbackWhy =
    "a callback as the call command, the per-frame runner or the dispatcher enters it (callback_world): X and "
    "DP $82 a slot offset 0-$72, DP $84 0 or 2, the slot words it indexes with slot offsets, Y in the ROM half "
    "of bank $BE, DB = $BE, binary mode; the animation starts, the engine's tails, the spawn, sound, song and "
    "window entries it calls or ends in are stubs (their own sweeps run them); entered by JSL (its RTL, or "
    "that of the routine it jumps to, returns)";

#define QVR1_CALLBACK_RULE(L) \
    { .label = #L, .why = kCallbackWhy, .jsl = true, .fix = callback_entry<lbl::L> }
#define QVR1_CALLBACK_WORD_RULE(L, W, WHY) \
    { .label = #L, .why = WHY, .jsl = true, .fix = callback_and<lbl::L, W> }

const RuleFile kRules{
    {.label = "CODE_BED652",
     .why = "a per-frame routine of the engine on the sprite pass's turn of the slot (sprite_turn: the slot in "
            "X and DP $82, the active hero 1 or 2)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { sprite_turn(t, e); }},
    {.label = "Anim_Start",
     .why = "A is an animation number 0-7, whose script is a small looping script; DP $82 a slot offset 0-$72 "
            "(anim_world): from a seeded number the step runs a seeded script through the engine's commands, "
            "which ends within no cap; entered by JSL as every caller does",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             e.a = static_cast<uint16_t>(t.rng_() % 8);
         }},
    {.label = "CODE_BE842E",
     .why = "the far stepper: X the slot offset, Y an entry of a small script whose restart byte and the "
            "bytes before it are far jumps that wrap it (far_world), DB = $BE; ends in the far engine's RTL, "
            "so entered by JSL",
     .jsl = true,
     .fix = far_world},
    QVR1_CALLBACK_RULE(CODE_BE817C),  QVR1_CALLBACK_RULE(CODE_BE8197),  QVR1_CALLBACK_RULE(CODE_BE81AF),
    QVR1_CALLBACK_RULE(CODE_BE81C0),  QVR1_CALLBACK_RULE(CODE_BE81D1),  QVR1_CALLBACK_RULE(CODE_BE81E2),
    QVR1_CALLBACK_RULE(CODE_BE821E),  QVR1_CALLBACK_RULE(CODE_BE826A),  QVR1_CALLBACK_RULE(CODE_BE82AB),
    QVR1_CALLBACK_RULE(CODE_BE82C8),  QVR1_CALLBACK_RULE(CODE_BE8304),  QVR1_CALLBACK_RULE(CODE_BE8350),  QVR1_CALLBACK_RULE(CODE_BE8391),
    QVR1_CALLBACK_RULE(CODE_BE83AE),  QVR1_CALLBACK_RULE(CODE_BE83F1),  QVR1_CALLBACK_RULE(CODE_BE8414),
    QVR1_CALLBACK_RULE(CODE_BE84D7),  QVR1_CALLBACK_RULE(bank_BE_8513), QVR1_CALLBACK_RULE(CODE_BE851B),
    QVR1_CALLBACK_RULE(CODE_BE8917),  QVR1_CALLBACK_RULE(CODE_BE8B0A),  QVR1_CALLBACK_RULE(bank_BE_8B73),
    QVR1_CALLBACK_RULE(CODE_BE8CF4),  QVR1_CALLBACK_RULE(CODE_BE8DEF),  QVR1_CALLBACK_RULE(bank_BE_AECF),
    QVR1_CALLBACK_RULE(CODE_BEB480),  QVR1_CALLBACK_RULE(CODE_BEBA14),  QVR1_CALLBACK_RULE(CODE_BEBAF9),
    QVR1_CALLBACK_RULE(bank_BE_BB00), QVR1_CALLBACK_RULE(bank_BE_BB07), QVR1_CALLBACK_RULE(CODE_BEBBDB),
    QVR1_CALLBACK_RULE(bank_BE_BC10), QVR1_CALLBACK_RULE(CODE_BEC183),  QVR1_CALLBACK_RULE(CODE_BECE2C),
    QVR1_CALLBACK_RULE(CODE_BED165),  QVR1_CALLBACK_RULE(CODE_BED3B0),
    QVR1_CALLBACK_RULE(CODE_BED455),  QVR1_CALLBACK_RULE(CODE_BED699),  QVR1_CALLBACK_RULE(CODE_BED6E9),  QVR1_CALLBACK_RULE(CODE_BEDAD0),
    QVR1_CALLBACK_RULE(CODE_BEDAED),  QVR1_CALLBACK_RULE(CODE_BEDB67),  QVR1_CALLBACK_RULE(bank_BE_DBE1),
    QVR1_CALLBACK_RULE(bank_BE_DE0E), QVR1_CALLBACK_RULE(bank_BE_DE15), QVR1_CALLBACK_RULE(CODE_BEE08A),
    QVR1_CALLBACK_RULE(CODE_BEE118),  QVR1_CALLBACK_RULE(bank_BE_E3CA), QVR1_CALLBACK_RULE(CODE_BEE415),
    QVR1_CALLBACK_RULE(CODE_BEE474),  QVR1_CALLBACK_RULE(CODE_BEE551),  QVR1_CALLBACK_RULE(CODE_BEE5F9),
    QVR1_CALLBACK_RULE(CODE_BEE636),  QVR1_CALLBACK_RULE(CODE_BEE761),  QVR1_CALLBACK_RULE(CODE_BEE7F7),
    QVR1_CALLBACK_RULE(bank_BE_E801), QVR1_CALLBACK_RULE(CODE_BEE8FB),  QVR1_CALLBACK_RULE(bank_BE_E93B),
    QVR1_CALLBACK_RULE(bank_BE_EB2F), QVR1_CALLBACK_RULE(CODE_BEEE4A),  QVR1_CALLBACK_RULE(bank_BE_EE58),
    QVR1_CALLBACK_RULE(bank_BE_EE5F), QVR1_CALLBACK_RULE(bank_BE_EE66), QVR1_CALLBACK_RULE(bank_BE_EEE5),
    QVR1_CALLBACK_RULE(bank_BE_EF0E), QVR1_CALLBACK_RULE(bank_BE_EF15),
    // The child's removal once its countdown runs out, and the landing sound on ground contact.
    QVR1_CALLBACK_RULE(bank_BE_EEB8),
    QVR1_CALLBACK_WORD_RULE(bank_BE_A737, first_hero_slot,
                            "as the other callbacks (callback_world); the first hero's slot in some seeds, with ground "
                            "contact alone in some of those (first_hero_slot)"),
    QVR1_CALLBACK_WORD_RULE(CODE_BED1BC, state_four,
                            "as the other callbacks (callback_world); the state word 4 in one seed in two (state_four)"),
    QVR1_CALLBACK_WORD_RULE(CODE_BEEA8E, sub_state_three,
                            "as the other callbacks (callback_world); the sub-state 3 in one seed in two, the link "
                            "none in some (sub_state_three)"),
    QVR1_CALLBACK_WORD_RULE(bank_BE_EAA9, link_marked,
                            "as the other callbacks (callback_world); the link word's mark set in one seed in two "
                            "(link_marked)"),
    QVR1_CALLBACK_WORD_RULE(bank_BE_EAD9, last_replay,
                            "as the other callbacks (callback_world); the replay counter at its last replay in one "
                            "seed in two (last_replay)"),
    QVR1_CALLBACK_WORD_RULE(bank_BE_EEF6, partner_at_rest,
                            "as the other callbacks (callback_world); the partner's Y speed 0 in one seed in two "
                            "(partner_at_rest)"),
    // The callbacks that start animations $015A and $0176: run for real from a seeded state, the start
    // reads the seeded scripts of those numbers and jumps wherever they point.
    QVR1_CALLBACK_RULE(CODE_BEDC46),  QVR1_CALLBACK_RULE(CODE_BEE1CF),
    // The callback that starts animation $F6: run for real from a seeded state, the start reads the seeded
    // script of that number and jumps wherever it points.
    QVR1_CALLBACK_RULE(CODE_BEB978),
};

#undef QVR1_CALLBACK_RULE
#undef QVR1_CALLBACK_WORD_RULE

} // namespace

// The callbacks of game/tests/be/script_callbacks_sweep.cpp run in the same world.
void anim_callback_world(RoutineSweep& t, Entry& e, const char* self) { callback_world(t, e, self); }

} // namespace routine_sweep
