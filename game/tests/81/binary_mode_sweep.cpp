// Sweep rules of bank $81: routines whose loops step an offset or a count by
// ADC to an end value, run by the frame code in binary mode (the game never
// sets decimal mode). In decimal mode the sums skip the end value and the
// loop runs on through the bank, so the seeded decimal flag is cleared.
#include "sweep_fixers.h"

namespace routine_sweep {

void camera_unmoved(RoutineSweep& t, uint16_t camera, uint16_t built, int every); // tilemap_streaming_sweep.cpp

namespace {

// The row steps' world: binary mode and, in one seed of four, the camera y
// within the row built last (camera_unmoved), where the step builds nothing.
void row_step(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    camera_unmoved(t, 0x0895, 0x08A7, 4);
}

// The fade state machine's world as the two gameplay frame routines that run
// it (CODE_809728, CODE_8097C1) leave it: D = 0, DB = $80, binary mode (the
// palette tint's entry walk CODE_81D06A misses its end offset in decimal
// mode). The case by the seed's index, one in sixteen each: in scene mode 4
// on an even frame (the frames the machine acts on) each request ($1DF3,
// 0-5) against an active level ($1DF1) that its branches tell apart (below
// it, above it: r = 0, r = 1 from 0 and from above, r = 2, 3 and 4 from
// below and above, r = 4 from 5 with $1DF7 at $20, r = 5), the request equal
// to the level, or an odd frame; in another of the game's modes 0-13 with
// the three effect bits (0-2) of both words either way, FrameCounter's
// three low bits all set one seed in two, and the scroll phase $1DF5 near
// the ends the effect tells apart ($0200, $0300) or below them; in one of
// those seeds the bit-0 effect winding down (active, no longer requested),
// its phase at the end it stops at every other time.
void fade_world(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    struct Case {
        uint16_t request, active;
    };
    static constexpr Case kCases[12] = {{0, 3}, {1, 0}, {1, 3}, {2, 0}, {2, 4}, {3, 1},
                                        {3, 5}, {4, 2}, {4, 5}, {4, 5}, {5, 2}, {3, 3}};
    const int kind = t.seed_index % 16;
    uint16_t frame = t.rand16();
    if (kind < 13) {
        t.fix_wram_word(0x32, 4);
        const Case c = kind < 12 ? kCases[kind] : Case{static_cast<uint16_t>(t.rng_() % 6), 0};
        t.fix_wram_word(0x1DF3, c.request);
        t.fix_wram_word(0x1DF1, kind < 12 ? c.active : static_cast<uint16_t>(t.rng_() % 6));
        t.fix_wram_word(0x1DF7, kind == 9 ? 0x0020 : static_cast<uint16_t>(t.rng_() % 0x20));
        frame = kind < 12 ? static_cast<uint16_t>(frame & 0xFFFE) : static_cast<uint16_t>(frame | 1);
    } else {
        static constexpr uint16_t kOtherModes[13] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        t.fix_wram_word(0x32, kOtherModes[t.rng_() % 13]);
        // Kind 13: the bit-0 effect winding down (active, no longer
        // requested), its phase at the end it stops at ($02F8) every other
        // time, so that both ends of that step are met within the seeds.
        const bool winding = kind == 13;
        uint16_t active = static_cast<uint16_t>(t.rng_() % 8), request = static_cast<uint16_t>(t.rng_() % 8);
        if (winding) {
            active |= 1;
            request &= static_cast<uint16_t>(~1);
        }
        t.fix_wram_word(0x1DF1, active);
        t.fix_wram_word(0x1DF3, request);
        static constexpr uint16_t kPhases[6] = {0x01F8, 0x0200, 0x02F8, 0x0300, 0x0100, 0x0108};
        const unsigned pick = static_cast<unsigned>(t.rng_() % 8);
        uint16_t phase = pick < 6 ? kPhases[pick] : static_cast<uint16_t>(t.rng_() % 0x0300);
        if (winding) phase = t.seed_index / 16 % 2 ? static_cast<uint16_t>(t.rng_() % 0x02F0) : uint16_t{0x02F8};
        t.fix_wram_word(0x1DF5, phase);
        if (t.rng_() & 1) frame |= 0x0007;
    }
    t.fix_wram_word(0x28, frame);
}

// The fade stepping's world, as the fade state machine (Fade_StateMachine)
// runs it first in scene mode 4: D = 0, DB = $80, binary mode; by the seed's
// index the active level $1DF1 5 (the walk over entries 0-127) in one seed
// of three, else 0-4; the position $1DF7 equal to the requested $1DF5 in one
// of four (nothing to step), else within $20 of it either way; FrameCounter
// odd (the stepping frames) in three of four, even (the colour rebuild's
// tail jump) in one.
void fade_step(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x1DF1, t.seed_index % 3 == 0 ? uint16_t{5} : static_cast<uint16_t>(t.rng_() % 5));
    const uint16_t request = static_cast<uint16_t>(t.rng_() % 0x300);
    t.fix_wram_word(0x1DF5, request);
    t.fix_wram_word(0x1DF7, t.seed_index % 4 == 1 ? request
                                                  : static_cast<uint16_t>(request - 0x20 + t.rng_() % 0x41));
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, t.seed_index % 4 == 2 ? static_cast<uint16_t>(frame & 0xFFFE)
                                                : static_cast<uint16_t>(frame | 1));
}

const RuleFile kRules{
    {.label = "CODE_81890E",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode; "
            "in one seed of four the camera y within the row built last ($0895 AND $FFF8 = $08A7), where the "
            "step builds nothing (a seeded pair differs but for one seed in 8,192)",
     .fix = row_step},
    {.label = "CODE_818CEF",
     .why = "binary mode, as the tilemap streaming runs it: its loops' ADC steps miss their ends in decimal mode; "
            "in one seed of four the camera y within the row built last ($0895 AND $FFF8 = $08A7), where the "
            "step builds nothing (a seeded pair differs but for one seed in 8,192)",
     .fix = row_step},
    {.label = "CODE_81927E",
     .why = "binary mode, as the fade state machine runs it in scene mode 4 (D = 0, DB = $80): the entry walk's "
            "ADC steps miss the end offset in decimal mode; by the seed's index the active level $1DF1 5 (the "
            "128-entry walk) or another of 0-4, the position $1DF7 at the request $1DF5 (nothing to step) or "
            "near it, FrameCounter odd in three seeds of four",
     .fix = fade_step},
    {.label = "Fade_StateMachine",
     .why = "D = 0, DB = $80 and binary mode, as the two gameplay frame routines run it (the palette tint's "
            "entry walk CODE_81D06A misses its end offset in decimal mode); by the seed's index: scene mode 4 on "
            "an even frame with each request against an active level its branches tell apart ($1DF7 at $20 for "
            "the request 4 from 5), the request at the level or an odd frame; else another of the modes 0-13 "
            "with the three effect bits of both words either way, the scroll phase $1DF5 near its ends or below "
            "them, FrameCounter's three low bits set one seed in two; one seed in sixteen the bit-0 effect winding "
            "down (active, no longer requested), its phase at its end $02F8 every other time",
     .fix = fade_world},
};

} // namespace
} // namespace routine_sweep
