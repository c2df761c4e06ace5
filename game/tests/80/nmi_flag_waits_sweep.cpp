// Sweep rules of bank $80: the two waits until RDNMI reads clear (the
// screen switch's tail and the screen start), whose loop edge no run of the
// translated code can take.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The console's NMI flag rises only at the frame entry's vertical-blank
// point, between scheduler runs; the console's own line counting never sets
// it. Within one translated run nothing sets it after the routine's first
// read has cleared it, so the loop's read finds it clear and the loop ends
// at its first pass. A second pass runs only in the interpreter, after a
// yield at the loop's head and the next frame's entry (the yield walks
// resume there).
constexpr const char* kFlagRisesBetweenRuns =
    "the loop's second pass needs the NMI flag set again after the read before it cleared it: the flag rises "
    "only at the frame entry's vertical blank, between scheduler runs (the console's line counting never "
    "sets it), so within a translated run the loop's first read always finds it clear; after a yield at the "
    "loop's head the interpreter runs the pass";

const RuleFile kRules{
    {.label = "CODE_808110",
     .why = "runs from the seeded states; the rule names the edge of its wait for a clear RDNMI that no translated "
            "run takes",
     .edges = {{0x80811F, Edge::kBranch, kFlagRisesBetweenRuns}}},
    {.label = "CODE_80C1C9",
     .why = "runs from the seeded states; the rule names the edge of its wait for a clear RDNMI that no translated "
            "run takes",
     .edges = {{0x80C1D5, Edge::kBranch, kFlagRisesBetweenRuns}}},
};

} // namespace
} // namespace routine_sweep
