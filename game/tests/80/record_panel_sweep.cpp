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

// The record's two number fields in RecordCopyBuffer as the save records
// hold them: the first, u ($7F:2094), a time of 0-5999 seconds (at most 99
// minutes and 59 seconds: two minute digits); the second, w ($7F:2097), 0-102,
// by the seed's index one seed in three 100 or more (the hundreds glyph).
void record_fields(RoutineSweep& t) {
    t.fix_wram_word(0x7F2094, static_cast<uint16_t>(t.rng_() % 6000));
    t.fix_wram_word(0x7F2097, t.seed_index % 3 == 0 ? static_cast<uint16_t>(100 + t.rng_() % 3)
                                                     : static_cast<uint16_t>(t.rng_() % 100));
}

// The number fields' drawers: D = 0 and DB = $80 (a bank that maps the
// divider's registers), as the panel writer calls them; the VRAM cursor DP
// $6C seeded; the record's fields as above.
void number_fields(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    record_fields(t);
}

const RuleFile kRules{
    {.label = "CODE_80FCBD",
     .why = "as the menu set-up CODE_80F70E calls it: D = 0, DB = $80, binary mode, A the entry 0-2 with its "
            "panel base in DP $6C; $057D bit 5 and DP $44 either way; the record loader's two entries stubbed "
            "(their own sweeps cover the check), returning the carry the call found (a valid or an invalid "
            "record), the copied record's kind 2 one seed in two, else 0-7, its number words seeded",
     .fix = record_panel},
    {.label = "CODE_80FDA1",
     .why = "as the panel writer calls it: D = 0, DB = $80 (the divider's registers in the data bank); the record's "
            "fields as the save records hold them: a time of 0-5999 seconds and a second field 0-102, 100 or more "
            "one seed in three by the seed's index",
     .fix = number_fields},
    {.label = "CODE_80FE83",
     .why = "D = 0, DB = $80 (the divider's registers in the data bank); A the first number 0-99 (two digits); the "
            "record's second field 0-102, 100 or more one seed in three by the seed's index",
     .fix = [](RoutineSweep& t, Entry& e) {
         number_fields(t, e);
         e.a = static_cast<uint16_t>(t.rng_() % 100);
     }},
};

} // namespace
} // namespace routine_sweep
