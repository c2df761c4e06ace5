// Sweep rules of bank $80: the fade set-ups and the flash sequencer. Each
// row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

constexpr const char* kLongCall =
    "entered by JSL: it ends in the fade core, whose RTL returns to the set-up's caller";

const RuleFile kRules{
    {.label = "CODE_80A992", .why = kLongCall, .jsl = true},
    {.label = "CODE_80A9DF", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AA42", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AAF9", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AB3A", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AB92", .why = kLongCall, .jsl = true},
    {.label = "CODE_80ABCF", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AC0B", .why = kLongCall, .jsl = true},
    {.label = "CODE_80AC8B", .why = kLongCall, .jsl = true},
};

} // namespace
} // namespace routine_sweep
