// Sweep rules of bank $80: the centred text drawer of the text screens.
#include "sweep.h"

namespace routine_sweep {
namespace {

// A text of one to three lines of 1-32 characters at $FC:1000, its $00 and a
// closing run behind it, as the screens' text lists give; X points at it.
void centred_text(RoutineSweep& t, Entry& e) {
    uint32_t at = 0xFC1000;
    int lines = 1 + static_cast<int>(t.rng_() % 3);
    for (int l = 0; l <= lines; ++l) {
        if (l == lines) t.fix_rom_byte(at++, 0x00);
        int n = 1 + static_cast<int>(t.rng_() % 32);
        for (int i = 0; i < n; ++i)
            t.fix_rom_byte(at++, static_cast<uint8_t>((0x20 + t.rng_() % 0x60) | (i == n - 1 ? 0x80 : 0)));
    }
    e.x = 0x1000;
}

const RuleFile kRules{
    {.label = "CODE_80E935",
     .why = "it reads a text of bank $FC up to a byte with bit 7 set, which the sweep's zero cartridge never has: "
            "X points at a text placed there, as its callers pass",
     .fix = centred_text},
};

} // namespace
} // namespace routine_sweep
