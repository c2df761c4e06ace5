// Sweep rules of bank $80: the pause-check entries of the level frame
// routines and the pause handler they jump to. The level dispatcher enters
// the frame routines with D = 0 and DB = $80, and the pause branch runs in
// the frame routine's frame; the handler requests sounds, whose command waits
// for the sound CPU's echo of the toggle at dp $00, and a Select press may
// leave the level through the map screen's entry.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The paused level's state as the pause handler and the level leave it: the
// pause delay ($1E33) run out (0, the frame that arms it) one seed in three,
// already armed ($FFFF) one in three, else counting (1-16); the controlling
// pad's new presses ($0510) Start, Select alone, both or another button;
// the running entrance one of the game's 0-229 (one seed in eight $68, the
// one Select never leaves); LevelFlags bit 10 either way; the exit entrance
// ($0563) $EA one seed in four, else another of 0-229, its progress byte
// ($0583 + it) with bit 0 either way; one seed in four the leave that
// Select allows (below).
void pause_state(RoutineSweep& t) {
    const unsigned delay = static_cast<unsigned>(t.rng_() % 3);
    t.fix_wram_word(0x1E33, delay == 0 ? 0 : delay == 1 ? 0xFFFF : static_cast<uint16_t>(1 + t.rng_() % 16));
    static constexpr uint16_t kPresses[4] = {0x1000, 0x2000, 0x3000, 0x0080};
    t.fix_wram_word(0x0510, kPresses[t.rng_() % 4]);
    t.fix_wram_word(0x3E, t.rng_() % 8 == 0 ? 0x68 : static_cast<uint16_t>(t.rng_() % 230));
    const uint16_t flags = t.rand16();
    t.fix_wram_word(0x1E15, static_cast<uint16_t>((t.rng_() & 1) ? (flags | 0x0400) : (flags & ~0x0400)));
    const uint16_t exit = t.rng_() % 4 == 0 ? 0xEA : static_cast<uint16_t>(t.rng_() % 230);
    t.fix_wram_word(0x0563, exit);
    const uint16_t index = exit == 0xEA ? 1 : exit;
    const uint8_t progress = t.rand8();
    t.fix_wram_byte(static_cast<uint16_t>(0x0583 + index),
                    static_cast<uint8_t>((t.rng_() & 1) ? (progress | 1) : (progress & ~1)));
    // One seed in four by the seed's index the leave that Select allows: the
    // delay run out or armed, Select alone, an entrance below $E0 other than
    // $68, LevelFlags bit 10 clear, and the exit entrance $EA one such seed in
    // two (its progress byte is the one at $0584).
    if (t.seed_index % 4 == 0) {
        t.fix_wram_word(0x1E33, (t.rng_() & 1) ? 0 : 0xFFFF);
        t.fix_wram_word(0x0510, 0x2000);
        uint16_t entrance = static_cast<uint16_t>(t.rng_() % 0xE0);
        if (entrance == 0x68) entrance = 0x69;
        t.fix_wram_word(0x3E, entrance);
        t.fix_wram_word(0x1E15, static_cast<uint16_t>(flags & ~0x0400));
        if (t.seed_index % 8 == 0) t.fix_wram_word(0x0563, 0xEA);
    }
}

// The frame routines' world for the pause path: D = 0 and DB = $80, the sound
// CPU a stand-in with SoundPortToggle $AA (sound_cpu_stand_in); the leave
// into the map screen (CODE_80E1F8, reached by a jump) answers as a stub: the
// map set-up behind it has its own sweeps, and from here its uploads wait on
// the blank flags of $4212, which the two sides reach at clocks counted by
// their own indexed-cycle rules.
void pause_path(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_stub(lbl::CODE_80E1F8, StubReturn::kRts);
    pause_state(t);
}

constexpr const char* kPausePath =
    "the pause path of a level frame routine: D = 0 and DB = $80 as the level dispatcher enters the frame "
    "routines, the sound CPU a stand-in that echoes port 0 with SoundPortToggle $AA (the handler's sound "
    "requests wait for the echo of the toggle at dp $00); the leave into the map screen that a Select press "
    "takes (CODE_80E1F8) answers as a stub (the map set-up has its own sweeps); the pause delay run out, "
    "armed or counting, the pad's Start, Select alone, both or another button, the entrance 0-229 ($68 one "
    "seed in eight), LevelFlags bit 10 either way, the exit entrance $EA or another with its progress bit 0 "
    "either way; one seed in four by the seed's index Select alone with the delay run out, an ordinary "
    "entrance and LevelFlags bit 10 clear (the leave it allows), the exit $EA one such seed in two";

const RuleFile kRules{
    {.label = "CODE_809753", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_809789", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_809869", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_8098C9", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_80992C", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_809990", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_8099FF", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_809AA5", .why = kPausePath, .fix = pause_path},
    {.label = "CODE_809AFF", .why = kPausePath, .fix = pause_path},
};

} // namespace
} // namespace routine_sweep
