// Sweep rule of bank $81: the sprite palette tint's first step.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The fade state machine, its one caller, runs in binary mode with D = 0
// (it reads the scene mode and the frame counter in the direct page). The
// step walks its entries by ADC #$0006 up to offset $05A0: in decimal mode
// the sums skip that offset and the walk runs through the whole bank. The
// fade start it calls first reads the colours of the palettes in use: a
// slot's palette id ($1AD3 + 2n) is the address of a 30-byte palette in
// bank $BC's ROM (a seeded id reads the I/O area, whose counters differ
// between runs), or 0 for a free slot.
void fade_caller(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    for (uint16_t n = 0; n < 8; ++n)
        t.fix_wram_word(0x1AD3 + 2 * n,
                        t.rng_() % 3 == 0 ? 0 : static_cast<uint16_t>(0x8000 + 2 * (t.rng_() % 0x3FF0)));
}

const RuleFile kRules{
    {.label = "CODE_81D06A",
     .why = "binary mode and D = 0, as the fade state machine calls it (its entry walk by ADC #$0006 misses its "
            "end offset in decimal mode); the palette slots' ids 0 or palettes in bank $BC's ROM",
     .fix = fade_caller},
};

} // namespace
} // namespace routine_sweep
