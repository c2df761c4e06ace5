// Sweep rules of bank $81: routines whose loops step an offset or a count by
// ADC to an end value, run by the frame code in binary mode (the game never
// sets decimal mode). In decimal mode the sums skip the end value and the
// loop runs on through the bank, so the seeded decimal flag is cleared.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The fade state machine's world as the two gameplay frame routines that run
// it (CODE_809728, CODE_8097C1) leave it: D = 0, DB = $80, binary mode (the
// palette tint's entry walk CODE_81D06A misses its end offset in decimal
// mode). Scene mode 4 one seed in two, with the active and requested fade
// levels ($1DF1, $1DF3) 0-5 and $1DF7 at $20 one seed in two; otherwise one
// of the game's other modes 0-13 with the three effect bits (0-2) of both
// words either way and the scroll phase $1DF5 near the ends the effect tells
// apart ($0200, $0300) or below them. FrameCounter even one seed in two, its
// three low bits all set one in four.
void fade_world(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const bool mode4 = t.rng_() & 1;
    static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    t.fix_wram_word(0x32, mode4 ? 4 : kOtherModes[t.rng_() % 13]);
    uint16_t frame = t.rand16();
    switch (t.rng_() % 4) {
    case 0: frame |= 0x0007; break;
    case 1:
    case 2: frame &= 0xFFFE; break;
    default: break;
    }
    if (mode4) {
        // The request differs from the active level in most frames the
        // machine acts on: an even frame three seeds in four.
        if (t.rng_() % 4) frame &= 0xFFFE;
        const uint16_t request = static_cast<uint16_t>(t.rng_() % 6);
        const uint16_t active =
            t.rng_() % 6 == 0 ? request : static_cast<uint16_t>((request + 1 + t.rng_() % 5) % 6);
        t.fix_wram_word(0x1DF1, active);
        t.fix_wram_word(0x1DF3, request);
        if (t.rng_() & 1) t.fix_wram_word(0x1DF7, 0x0020);
    } else {
        t.fix_wram_word(0x1DF1, static_cast<uint16_t>(t.rng_() % 8));
        t.fix_wram_word(0x1DF3, static_cast<uint16_t>(t.rng_() % 8));
        static constexpr uint16_t kPhases[6] = {0x01F8, 0x0200, 0x02F8, 0x0300, 0x0100, 0x0108};
        const unsigned pick = static_cast<unsigned>(t.rng_() % 8);
        t.fix_wram_word(0x1DF5, pick < 6 ? kPhases[pick] : static_cast<uint16_t>(t.rng_() % 0x0300));
    }
    t.fix_wram_word(0x28, frame);
}

const RuleFile kRules{
    {.label = "CODE_81890E",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode",
     .fix = binary_mode},
    {.label = "CODE_818CEF",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode",
     .fix = binary_mode},
    {.label = "CODE_81927E",
     .why = "binary mode, as the fade state machine runs it: the entry walk's ADC steps miss the end offset in "
            "decimal mode",
     .fix = binary_mode},
    {.label = "Fade_StateMachine",
     .why = "D = 0, DB = $80 and binary mode, as the two gameplay frame routines run it (the palette tint's "
            "entry walk CODE_81D06A misses its end offset in decimal mode); scene mode 4 one seed in two, with "
            "the active and requested fade levels 0-5 and $1DF7 at $20 either way, else another of the modes "
            "0-13 with the three effect bits of both words either way and the scroll phase $1DF5 near its ends "
            "or below them; FrameCounter even, or its three low bits set, often",
     .fix = fade_world},
};

} // namespace
} // namespace routine_sweep
