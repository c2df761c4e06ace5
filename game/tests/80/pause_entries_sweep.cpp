// Sweep rules of bank $80: the pause-check entries of the level frame
// routines and the pause handler they jump to. The level dispatcher enters
// the frame routines with D = 0 and DB = $80, and the pause branch runs in
// the frame routine's frame; the handler requests sounds, whose command waits
// for the sound CPU's echo of the toggle at dp $00, and a Select press may
// leave the level through the map screen's entry.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The frame routines' world for the pause path: D = 0 and DB = $80, the sound
// CPU a stand-in with SoundPortToggle $AA (sound_cpu_stand_in); the leave
// into the map screen (CODE_80E1F8, reached by a jump) answers as a stub: the
// map set-up behind it has its own sweeps, and from here its uploads wait on
// the blank flags of $4212, which the two sides reach at clocks counted by
// their own indexed-cycle rules.
void pause_path(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    t.fix_stub(lbl::CODE_80E1F8, StubReturn::kRts);
}

constexpr const char* kPausePath =
    "the pause path of a level frame routine: D = 0 and DB = $80 as the level dispatcher enters the frame "
    "routines, the sound CPU a stand-in that echoes port 0 with SoundPortToggle $AA (the handler's sound "
    "requests wait for the echo of the toggle at dp $00); the leave into the map screen that a Select press "
    "takes (CODE_80E1F8) answers as a stub (the map set-up has its own sweeps)";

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
