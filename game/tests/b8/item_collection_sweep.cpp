// Sweep rules of bank $B8: the item collection path of the element pass.
#include "sweep.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The count of a collected item and its sound: the banana counter's carry
// and the sound queue need the HUD's and the sound CPU's worlds, stubs here.
void item_placement(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_BFD8DA, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

// A collected item's horizontal placement as the two collection steps (CODE_B8BC1E, CODE_B8BC43)
// call it: DB = $B8 (their PHK, PLB), Y a column offset of 8 bits (their SEP #$10), D = 0 and the
// new sprite's slot in SpawnedSpriteSlot an extra slot $34-$72 (CODE_B58037).
void item_column(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xB8;
    e.y = t.rand8();
    t.fix_wram_word(wram::SpawnedSpriteSlot, static_cast<uint16_t>(0x34 + 2 * (t.rng_() % 32)));
}

const RuleFile kRules{
    {.label = "CODE_B8BC68",
     .why = "DB = $B8, Y an 8-bit column offset and SpawnedSpriteSlot an extra slot, as the collection steps "
            "call it: a seeded Y reads the column table's neighbours in the next bank's I/O area, and a seeded "
            "slot stores the placement there",
     .fix = item_column},
    {.label = "CODE_B8BC94",
     .why = "the item count and the sound queue need the HUD's and the sound CPU's worlds: stubs",
     .fix = item_placement},
};

} // namespace
} // namespace routine_sweep
