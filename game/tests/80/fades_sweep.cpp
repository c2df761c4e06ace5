// Sweep rules of bank $80: the fade set-ups and the flash sequencer. Each
// row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kLongCall =
    "entered by JSL: it ends in the fade core, whose RTL returns to the set-up's caller; binary mode, as its "
    "callers leave it (in decimal mode the colour tables' offsets, stepped by ADC #6, never meet their end)";

// The fade tables as the set-ups leave them: every channel word of the 372
// entries of FadeChannelValues ($7F:0200) and FadeChannelTargets ($7F:1370)
// a channel word (red in bits 8-12, green in bits 5-9, blue in bits 10-14,
// fraction bits below each), the target at the value one channel in four (a
// colour the fade leaves as it is). Work RAM bank $7F is not seeded: from
// its zero words every difference is 0.
void fade_tables(RoutineSweep& t, Entry&) {
    static constexpr uint16_t kChannelMasks[3] = {0x1FFF, 0x03FF, 0x7FFF};
    for (uint32_t n = 0; n < 372 * 3; ++n) {
        const uint16_t mask = kChannelMasks[n % 3];
        const uint16_t value = static_cast<uint16_t>(t.rand16() & mask);
        t.fix_wram_word(0x7F0200 + 2 * n, value);
        t.fix_wram_word(0x7F1370 + 2 * n, t.rng_() % 4 ? static_cast<uint16_t>(t.rand16() & mask) : value);
    }
}

constexpr const char* kFadeCore =
    "the fade tables' values and targets channel words as the set-ups leave them, equal one channel in four "
    "(work RAM bank $7F is not seeded: from its zero words every difference is 0)";

const RuleFile kRules{
    {.label = "CODE_80AC54", .why = kFadeCore, .fix = fade_tables},
    {.label = "CODE_80AEF8", .why = kFadeCore, .fix = fade_tables},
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
