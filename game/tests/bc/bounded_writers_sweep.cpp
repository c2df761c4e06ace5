// Sweep rules of bank $BC: routines whose translation bounds writes that the
// console's code leaves unbounded (OAM entries past the buffer, a clear of a
// word count 0). Where the bound acts, the translation and the console's
// bytes part on purpose; the fixers keep the states where both agree, as the
// game has them.
#include "sweep.h"

namespace routine_sweep {
namespace {

// An OAM write pointer with room for `entries` entries.
uint16_t oam_room(RoutineSweep& t, unsigned entries) {
    const unsigned slots = 128 - entries;
    return static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % (slots + 1)));
}

// The WRAM clear list ($BC:B7A0, cartridge data): one to three entries of
// 2-64 words in $0700-$1FFF, then the end mark.
void clear_list(RoutineSweep& t, Entry&) {
    const unsigned n = 1 + t.rng_() % 3;
    uint32_t at = 0xBCB7A0;
    for (unsigned i = 0; i < n; ++i, at += 4) {
        t.fix_rom_word(at, static_cast<uint16_t>(0x0700 + 2 * (t.rng_() % 0x600)));
        t.fix_rom_word(at + 2, static_cast<uint16_t>(4 + 2 * (t.rng_() % 62)));
    }
    t.fix_rom_word(at, 0xFFFF);
}

const RuleFile kRules{
    {.label = "CODE_BCB38E",
     .why = "Y an OAM entry address with room for the drawer's four entries (the translation stops at a full buffer)",
     .fix = [](RoutineSweep& t, Entry& e) { e.y = oam_room(t, 4); }},
};

// ---- The bounds as mends (both sides) -----------------------------------------
// The cursor drawer, the corner overlay and the WRAM clear bound their writes
// with mends that the interpreted side asks as well, so the states where the
// bound acts are swept too: in one seed of four the buffer is (nearly) full,
// or an entry of the clear list has a word count of 0.

// An OAM write pointer with room for `entries` entries, or in one seed of four
// one from $03F0 to $0407 (the last entries cut off, or none).
uint16_t oam_room_or_full(RoutineSweep& t, unsigned entries) {
    if (t.rng_() % 4 == 0) return static_cast<uint16_t>(0x03F0 + t.rng_() % 0x18);
    return oam_room(t, entries);
}

// The clear list as clear_list gives it, but in one seed of four its first
// entry has a length of 0 or 1 (no word), which the clear passes over.
void clear_list_with_empty(RoutineSweep& t, Entry& e) {
    clear_list(t, e);
    if (t.rng_() % 4 == 0) t.fix_rom_word(0xBCB7A2, static_cast<uint16_t>(t.rng_() % 2));
}

const RuleFile kBoundRules{
    {.label = "CODE_BCB392",
     .why = "Y an OAM entry address with room for the drawer's four entries, or near the buffer's end (the mends "
            "stop at a full buffer); seeded Y writes anywhere",
     .fix = [](RoutineSweep& t, Entry& e) { e.y = oam_room_or_full(t, 4); }},
    {.label = "CODE_BCB6E4",
     .why = "OamWritePointer with room for the overlay's four entries, or near the buffer's end (the mends stop at a "
            "full buffer); D = 0",
     .fix = [](RoutineSweep& t, Entry& e) {
         e.d = 0;
         t.fix_wram_word(0x8E, oam_room_or_full(t, 4));
     }},
    {.label = "CODE_BCB781",
     .why = "the clear list (cartridge data) filled with entries of 2-64 words in $0700-$1FFF, at times the first of "
            "no word (the mend passes it over); the cartridge's zero bytes would walk on without end",
     .fix = clear_list_with_empty},
};
// ---- end of the bounds as mends ---------------------------------------------------

} // namespace
} // namespace routine_sweep
