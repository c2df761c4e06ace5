// Sweep rules of bank $B9: the per-entrance display and music handlers of a
// level load. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// EntranceNumber (dp $3E, from the seeded D) is one of the 230 entrances, so
// that the colour-math record that CODE_B9AD17 reads lies in bank $B9's ROM.
void entrance_in_range(RoutineSweep& t, Entry& e) {
    t.fix_wram_word(static_cast<uint16_t>(e.d + wram::EntranceNumber), static_cast<uint16_t>(t.rng_() % 230));
}

// The sound driver's transfers and command word answer as stubs: written,
// they wait on the sound CPU's answers, which no seeded state provides.
void sound_driver_stubs(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_8AB40F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
    t.fix_stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
}

Rule display_handler(const char* label) {
    return Rule{.label = label,
                .why = "a display handler: entered by JSL as the level load chain's frame (its own RTL or that of "
                       "the routine it jumps to returns there); an entrance of the 230 for the colour math",
                .jsl = true,
                .fix = entrance_in_range};
}

Rule music_handler(const char* label) {
    return Rule{.label = label,
                .why = "a music handler: entered by JSL as the level load chain's frame; the sound driver's transfers "
                       "and command word are stubs (they wait on the sound CPU's answers)",
                .jsl = true,
                .fix = sound_driver_stubs};
}

const RuleFile kRules{
    display_handler("CODE_B985F0"),
    display_handler("CODE_B98608"),
    display_handler("CODE_B9861B"),
    display_handler("CODE_B9862E"),
    display_handler("CODE_B9887B"),
    display_handler("CODE_B989D7"),
    display_handler("CODE_B989E6"),
    display_handler("CODE_B98A5B"),
    display_handler("CODE_B98A76"),
    display_handler("CODE_B98AD4"),
    display_handler("CODE_B98AE2"),
    display_handler("CODE_B98BB6"),
    display_handler("CODE_B98C0B"),
    display_handler("CODE_B98C4E"),
    display_handler("CODE_B98CDD"),
    display_handler("CODE_B98D2A"),
    display_handler("CODE_B98D9A"),
    display_handler("CODE_B98E10"),
    display_handler("CODE_B98E56"),
    display_handler("CODE_B98E9C"),
    display_handler("CODE_B98EAA"),
    {.label = "CODE_B98EB6",
     .why = "the shared end of two display handlers, reached with their JSL frame from the level load chain (its "
            "RTL returns there); an entrance of the 230 for the colour math",
     .jsl = true,
     .fix = entrance_in_range},
    display_handler("CODE_B98F29"),
    music_handler("CODE_B986FC"),
    music_handler("CODE_B98703"),
    music_handler("CODE_B98908"),
    music_handler("CODE_B989F0"),
    music_handler("CODE_B98A84"),
    music_handler("CODE_B98B75"),
    music_handler("CODE_B98BC1"),
    music_handler("CODE_B98C16"),
    music_handler("CODE_B98C59"),
    music_handler("CODE_B98CE8"),
    music_handler("CODE_B98D5F"),
    music_handler("CODE_B98DC3"),
    music_handler("CODE_B98E1B"),
    music_handler("CODE_B98E61"),
    music_handler("CODE_B98FB4"),
};

} // namespace
} // namespace routine_sweep
