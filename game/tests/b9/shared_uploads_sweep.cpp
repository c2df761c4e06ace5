// Sweep rules of bank $B9: the shared graphics lists' sequence, entered with
// the first list number that CODE_B9906B passes it.
#include "sweep.h"
#include "recomp_labels.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The upload table at $B9:A994 (cartridge data the image leaves zero) with
// lists 0-25 each one of three small lists after the table: empty, one plain
// entry, one packed entry (sources in bank $C0, counts of 2-64 bytes; the
// unpacker a stub, since it unpacks from wherever the seeded source lies).
// A = the first list, 21-25 as CODE_B9906B chooses it; SequenceStepTable
// ($050A) $81E9 in one seed of two, so list 6 is sent then. A seeded list
// number reads its offset, and its entries' sources and counts, from
// anywhere.
void shared_lists(RoutineSweep& t, Entry& e) {
    constexpr uint32_t kTable = 0xB9A994;
    constexpr uint16_t kShapes[3] = {0x0040, 0x0041, 0x0049};
    for (uint32_t n = 0; n < 26; ++n) t.fix_rom_word(kTable + 2 * n, kShapes[t.rng_() % 3]);
    auto entry = [&](uint32_t at, bool packed) {
        t.fix_rom_byte(at, 0xC0);
        t.fix_rom_word(at + 1, t.rand16());
        t.fix_rom_word(at + 3, static_cast<uint16_t>((t.rand16() & 0x7FFF) | (packed ? 0x8000 : 0)));
        t.fix_rom_word(at + 5, static_cast<uint16_t>(2 + 2 * (t.rng_() % 32)));
    };
    t.fix_rom_byte(kTable + 0x40, 0);
    entry(kTable + 0x41, false);
    t.fix_rom_byte(kTable + 0x48, 0);
    entry(kTable + 0x49, true);
    t.fix_rom_byte(kTable + 0x50, 0);
    t.fix_stub(lbl::GFX_DecompressToWRAM, StubReturn::kRtl);
    t.fix_wram_word(0x050A, t.rng_() % 2 ? 0x81E9 : t.rand16());
    e.a = static_cast<uint16_t>(21 + t.rng_() % 5);
}

// The shared-set choice: D = 0; the three entrance words at $B9:90C6
// (SharedSetEntranceTable, cartridge data the image leaves zero) three
// entrances of the game's 0-229, EntranceNumber the first, second or third
// of them or another entrance by the seed's index; the upload table as for
// the lists' sequence.
void shared_set(RoutineSweep& t, Entry& e) {
    shared_lists(t, e);
    e.d = 0;
    uint16_t words[3];
    for (uint16_t& w : words) w = static_cast<uint16_t>(t.rng_() % 230);
    for (uint32_t k = 0; k < 3; ++k) t.fix_rom_word(0xB990C6 + 2 * k, words[k]);
    const int pick = t.seed_index % 4;
    uint16_t here = pick < 3 ? words[pick] : static_cast<uint16_t>(t.rng_() % 230);
    if (pick == 3)
        while (here == words[0] || here == words[1] || here == words[2]) here = static_cast<uint16_t>((here + 1) % 230);
    t.fix_wram_word(wram::EntranceNumber, here);
}

const RuleFile kRules{
    {.label = "CODE_B9908F",
     .why = "the sequence's list 6 step: SequenceStepTable ($050A) $81E9 (which CODE_BCB4A6 stores) in one seed "
            "of two, and small lists in the upload table (shared_lists) for the upload it then makes",
     .fix = shared_lists},
    {.label = "CODE_B9909E",
     .why = "an entrance with bit 10 of LevelFlags: D = 0, the shared-set entrance words at $B9:90C6 (cartridge "
            "data) three entrances, EntranceNumber one of them or another by the seed's index; small lists in "
            "the upload table for the sequence it runs on into (shared_lists)",
     .fix = shared_set},
    {.label = "CODE_B99076",
     .why = "A = the first list, 21-25 as CODE_B9906B passes it, and small lists in the upload table: a seeded "
            "number reads the list's offset, sources and counts from anywhere",
     .fix = shared_lists},
};

} // namespace
} // namespace routine_sweep
