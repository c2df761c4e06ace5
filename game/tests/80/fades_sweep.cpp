// Sweep rules of bank $80: the fade set-ups and the flash sequencer. Each
// row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kLongCall =
    "entered by JSL: it ends in the fade core, whose RTL returns to the set-up's caller; binary mode, as its "
    "callers leave it (in decimal mode the colour tables' offsets, stepped by ADC #6, never meet their end)";

const RuleFile kRules{
    {.label = "CODE_80A992", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80A9DF", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AA42", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AAF9", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AB3A", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AB92", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80ABCF", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AC0B", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80AC8B", .why = kLongCall, .jsl = true, .fix = binary_mode},
    {.label = "CODE_80ABDA",
     .why = "the set-ups' shared colour-target loop: binary mode, as its callers leave it (in decimal mode the "
            "offset, stepped by ADC #6, never meets its end)",
     .fix = binary_mode},
    {.label = "CODE_80ADA2",
     .why = "entered by JSL: it runs on into the fade core, whose RTL returns to the set-up's caller; in the 14 "
            "bytes before the core that no listing holds (the interpreter runs them) INC $1F80 and NOPs, so a run "
            "that skips them parts from the interpreter's; binary mode, as its callers leave it (in decimal mode "
            "the table offsets never meet their end)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         e.flags = static_cast<uint8_t>(e.flags & ~0x08);
         const uint8_t gap[] = {0xEE, 0x80, 0x1F}; // INC $1F80, then NOPs up to $80:AEF7
         for (uint32_t a = 0x80AEEA; a <= 0x80AEF7; ++a) t.fix_rom_byte(a, a < 0x80AEED ? gap[a - 0x80AEEA] : 0xEA);
     }},
};

} // namespace
} // namespace routine_sweep
