// Sweep rules of bank $81: the parallax and HDMA set-up loops, the sprite
// palette effect copy and the sine and cosine multiplies. Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints
// it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The copy runs from the caller's X until X equals $0DF0: an odd X or one
// past it never meets the end.
void copy_start(RoutineSweep& t, Entry& e) { e.x = static_cast<uint16_t>((t.rng_() % 0x06F8) * 2); }

// With a 16-bit accumulator the quarter-turn entry adds $C940 and runs on
// into the RTI at $81:CCE3, which the translation returns from to its
// caller while the console goes on at the address it pulls: in the M0X0
// variants that byte answers as a stub returning by RTS, so both runs go on
// alike after it.
void wide_tail_stubbed(RoutineSweep& t, Entry&) {
    if (t.GetParam().variant == 0) t.fix_stub(lbl::bank_81_CCE3, StubReturn::kRts);
}

// The parallax tables as the parallax areas' frame routine (CODE_80978C)
// builds them: D = 0, binary mode (the line table's rounds step X and Y by
// ADC and SBC, which in decimal mode never meet the end value); the entrance
// one of the two with wave tables ($22, $2A) one seed in two, else another
// of 0-229; the camera ($088B, $0895) seeded, FrameCounter at the phase 0
// of the line counts one seed in six.
void parallax_tables(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    t.fix_wram_word(0x3E, (t.rng_() & 1) ? ((t.rng_() & 1) ? 0x22 : 0x2A) : static_cast<uint16_t>(t.rng_() % 230));
    t.fix_wram_word(0x088B, t.rand16());
    const uint16_t camera_y = t.rand16();
    t.fix_wram_word(0x0895, camera_y);
    // The line counts' phase (FrameCounter - camera y) AND $3F: 0 (no band
    // line) one seed in six.
    if (t.rng_() % 6 == 0) t.fix_wram_word(0x28, static_cast<uint16_t>(camera_y + 0x40 * (t.rng_() % 1024)));
}

const RuleFile kRules{
    {.label = "HDMA_BuildParallaxScrollTables",
     .why = "as the parallax areas' frame routine builds them: D = 0, binary mode (the line table's rounds step "
            "X and Y by ADC and SBC, which in decimal mode never meet the end value); the entrance $22 or $2A "
            "(the two with wave tables) one seed in two, else another of 0-229; the camera seeded, the line counts' "
            "phase 0 one seed in six",
     .fix = parallax_tables},
    {.label = "CODE_81CBE1",
     .why = "binary mode: the band entries' index steps by ADC #$0005, which in decimal mode misses $0118",
     .fix = binary_mode},
    {.label = "CODE_819AF2",
     .why = "binary mode: the line entries' index steps by ADC #$0003, which in decimal mode misses $02A0",
     .fix = binary_mode},
    {.label = "CODE_8199A9",
     .why = "X is the even start offset below $0DF0 that its callers pass (the loop ends only at X = $0DF0)",
     .fix = copy_start},
    {.label = "CODE_81CCC2",
     .why = "in the M0X0 variant the 16-bit reading of the tail runs into the RTI at $81:CCE3, stubbed "
            "(the kit's RTI returns to its translated caller, the console goes on at the pulled address)",
     .fix = wide_tail_stubbed},
    {.label = "CODE_81CCDF",
     .why = "in the M0X0 variant ADC #$C940 runs on into the RTI at $81:CCE3, stubbed (the kit's RTI "
            "returns to its translated caller, the console goes on at the pulled address)",
     .fix = wide_tail_stubbed},
    {.label = "CODE_81CCA5",
     .why = "only the M0X0 variant is written, and its factor fetch is the 16-bit reading of CODE_81CCE2, whose "
            "carry is always clear at the return",
     .edges = {{0x81CCAE, Edge::kBranch,
                "the BCS at $81:CCAE is taken by the factor-one case (angle $40), which only the 8-bit factor fetch "
                "reports: with 16-bit registers CODE_81CCE2_M0X0 always returns with the carry clear, so the "
                "multiply always follows; the game's 8-bit callers run this routine in the interpreter "
                "(Mode7MatrixTest.TheFactorOne runs that path interpreted)"}}},
    {.label = "bank_81_CCE3",
     .why = "an RTI: entered with an interrupt frame, as only an interrupt frame gives it a return address",
     .how = How::kInterrupt},
};

} // namespace
} // namespace routine_sweep
