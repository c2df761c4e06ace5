// Sweep rules of bank $00: the start-up path, the Mode 7 map writer and the
// interrupt entries. Each row says why its routine cannot run from the seeded
// states alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the
// test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The whole start-up path from the reset vector; its copy of the screen
// start's wait for a clear RDNMI never loops in a translated run.
Rule reset_path() {
    Rule r = start_up_path("I_RESET",
                           "the whole start-up path from the reset vector: the Mode 7 picture is a small seeded "
                           "rectangle, one seed, spread yield deadlines");
    r.edges = {{0x00C1D5, Edge::kBranch,
                "the screen start's loop at $00:C1D0 runs a second pass only when the NMI flag is set again after "
                "the read at $00:C1CD cleared it: the flag rises only at the frame entry's vertical blank, between "
                "scheduler runs (the console's line counting never sets it), so within a translated run the "
                "loop's first read always finds it clear; after a yield at the loop's head the interpreter runs "
                "the pass"}};
    return r;
}

const RuleFile kRules{
    reset_path(),
    {.label = "bank_00_C0B4",
     .why = "A and X point at the picture: a small seeded rectangle at $E9:C50A",
     .fix = map_writer_entry},
    {.label = "I_NMI",
     .why = "its one instruction jumps (JML) to the NMI body, whose rest from $80:A97D has no listing: there "
            "the sweep puts the NMI's end (PLY, PLX, PLA, then RTS), and the NMI is entered by JSR so that "
            "the RTS ends the run (an RTI would not end the direct run's nested interpreter run)",
     .fix = nmi_tail},
    {.label = "I_IRQ",
     .why = "interrupt entry: a native frame on the stack, the variant run directly",
     .how = How::kInterrupt},
};

} // namespace
} // namespace routine_sweep
