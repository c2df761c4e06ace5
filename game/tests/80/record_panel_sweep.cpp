// Sweep rules of bank $80: the record panel writer of the save-slot menu's
// set-up.
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

// The panel writer as the menu set-up CODE_80F70E calls it: D = 0 and DB =
// $80, binary mode; A the entry 0-2 and DP $6C its panel base ($74C1, $7561
// or $7601); bit 5 of $057D and the active player DP $44 either way. The
// record loader CODE_B8946F and its second entry CODE_B89470 are stubs (their
// own sweeps and the loader's tests cover the record check), which return the
// carry the call found, set or clear as the seed gives it: a valid or an
// invalid record; the copied record's kind byte ($7F:2091) 2 one seed in two
// (the two-record panel), else another kind 0-7, and its number words
// ($7F:2094, $7F:2097) seeded.
void record_panel(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    const uint16_t n = static_cast<uint16_t>(t.rng_() % 3);
    e.a = n;
    static constexpr uint16_t kBases[3] = {0x74C1, 0x7561, 0x7601};
    t.fix_wram_word(0x6C, kBases[n]);
    t.fix_wram_word(0x44, (t.rng_() & 1) ? 0 : static_cast<uint16_t>(1 + t.rng_() % 2));
    t.fix_stub(lbl::CODE_B8946F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B89470, StubReturn::kRtl);
    t.fix_wram_byte(0x7F2091, (t.rng_() & 1) ? 2 : static_cast<uint8_t>(t.rng_() % 8));
    t.fix_wram_word(0x7F2094, t.rand16());
    t.fix_wram_word(0x7F2097, t.rand16());
}

const RuleFile kRules{
    {.label = "CODE_80FCBD",
     .why = "as the menu set-up CODE_80F70E calls it: D = 0, DB = $80, binary mode, A the entry 0-2 with its "
            "panel base in DP $6C; $057D bit 5 and DP $44 either way; the record loader's two entries stubbed "
            "(their own sweeps cover the check), returning the carry the call found (a valid or an invalid "
            "record), the copied record's kind 2 one seed in two, else 0-7, its number words seeded",
     .fix = record_panel},
};

} // namespace
} // namespace routine_sweep
