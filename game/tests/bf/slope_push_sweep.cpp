// Sweep rules of bank $BF: the slope pushes.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BFA667",
     .why = "the medium slope push, reached by its address only: any slot offset in X, as the seeds give it",
     .edges = {{0xBFA66D, Edge::kBranch,
                "no state takes the BMI at $BF:A66D: it tests the sign of $1209,X AND #$0080, which that mask "
                "always leaves clear, so the decreasing-X test runs whatever the side bit holds"}}},
};

} // namespace
} // namespace routine_sweep
