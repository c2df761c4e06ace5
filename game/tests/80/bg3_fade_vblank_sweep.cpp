// Sweep rules of bank $80: the VBlank work of the BG3 effect that FadeState
// drives (the level VBlank handler CODE_808CDC runs it).
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// As the level VBlank handler runs it: D = 0 and DB = $80, binary mode; the
// active and requested states ($1DF1, $1DF3) 0-5 as the fade state machine
// and its requesters leave them, the requests 1 and 3 (the changes that
// blank the animations' graphics) one seed in three, and by the seed's index
// the changes 2 -> 1 and 4 -> 3 one seed in five each, state 4 with another
// request in the third seed of five and state 5 on an odd frame (dp $28, the
// frame counter: animation C and the wave's scroll) in the fifth; the scroll
// phase $1DF5 0-32, at 32 one seed in four; the palette change word $1E01
// with bit 15 (the buffer's upload) either way.
void bg3_fade_vblank(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    uint16_t active = static_cast<uint16_t>(t.rng_() % 6);
    const unsigned pick = static_cast<unsigned>(t.rng_() % 3);
    uint16_t request = pick == 0 ? ((t.rng_() & 1) ? 1 : 3) : static_cast<uint16_t>(t.rng_() % 6);
    // The two changes that blank the animations' graphics, 2 -> 1 and 4 -> 3,
    // one seed in five each by the seed's index.
    const int kind = t.seed_index % 5;
    if (kind < 2) {
        active = kind == 0 ? 2 : 4;
        request = static_cast<uint16_t>(active - 1);
    }
    // State 4 moving towards another state than 3 (or staying) in the third
    // seed of five: the change to 3 is not taken.
    if (kind == 2) {
        active = 4;
        if (request == 3) request = 4;
    }
    t.fix_wram_word(0x1DF1, active);
    t.fix_wram_word(0x1DF3, request);
    t.fix_wram_word(0x1DF5, t.rng_() % 4 == 0 ? 32 : static_cast<uint16_t>(t.rng_() % 33));
    const uint16_t change = static_cast<uint16_t>(t.rand16() & 0x7FFF);
    t.fix_wram_word(0x1E01, (t.rng_() & 1) ? static_cast<uint16_t>(change | 0x8000) : change);
    // State 5 on an odd frame in the fifth seed of five: animation C's upload and the wave, its
    // phase (bits 0-6 of the frame, mirrored past $40) and side (bit 7) as the frame gives them.
    if (kind == 4) {
        t.fix_wram_word(0x1DF1, 5);
        t.fix_wram_word(wram::FrameCounter, static_cast<uint16_t>(t.rand16() | 1));
    }
}

const RuleFile kRules{
    {.label = "Fade_VBlankUploadBG3AndPalette",
     .why = "as the level VBlank handler runs it: D = 0, DB = $80, binary mode; the active and requested fade "
            "states 0-5, the requests 1 and 3 one seed in three, the changes 2 -> 1 and 4 -> 3 one seed in five "
            "each by the seed's index, state 4 with another request in the third and state 5 on an odd frame "
            "in the fifth; the scroll phase 0-32, 32 one seed in four; the palette change word's bit 15 either way",
     .fix = bg3_fade_vblank},
};

} // namespace
} // namespace routine_sweep
