// Sweep rules of bank $B8: the per-frame element step, the draw-order pass and the timer and
// token displays of the OAM pass, as the level frame routines call them (D = 0, the display
// words naming sprite slots or none, the draw-order list holding slot offsets).
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/camera_zones.h"

#include <utility>

namespace routine_sweep {
namespace {

// A sprite slot offset, $02-$72 (seeded).
uint16_t any_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 57)); }

// A pending extra life spawns the lives display (CODE_B6A804) with its
// initialisation script at $B5:E62B, cartridge data the image leaves zero:
// the spawn answers as a stub, leaving a slot offset in SpawnedSpriteSlot
// (DP $86), D = 0 as the frame routines have it.
void element_step(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_stub(lbl::CODE_B5804C, StubReturn::kRtl);
    t.fix_wram_word(0x86, any_slot(t));
}

// The display words as the game keeps them: 0 (none) or a sprite slot, and
// the timer's companion in its $14C5 a slot. A seeded word indexes the slot
// arrays over the I/O area, where the drawer's frame read lands on TIMEUP
// ($4211), which reads what the clock says.
void token_displays(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t timer = t.rng_() % 3 ? any_slot(t) : 0;
    t.fix_wram_word(wram::TimerDisplaySlot, timer);
    if (timer) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + timer), any_slot(t));
    const uint16_t buddy = t.rng_() % 3 ? any_slot(t) : 0;
    t.fix_wram_word(wram::BuddyTokenDisplaySlot, buddy);
    // The icon count the token collection leaves in the display's $14F9: 1-3,
    // or 0 where a fourth token wrapped the kind's count.
    if (buddy) t.fix_wram_word(static_cast<uint16_t>(0x14F9 + buddy), static_cast<uint16_t>(t.rng_() % 4));
}

// The lives display as the OAM pass draws it: D = 0; LivesDisplaySlot
// ($1E25) none (0) in one seed of four, else a slot whose companion ($14F9)
// is none or a slot and whose display word $0B8D lies at or past $0920 (the
// number shown) in two seeds of three; LivesShown ($0577) the lives 0-99,
// one seed in two below 10 (one digit), or negative (hidden) in one of
// eight. A seeded count is 99 or more but for one seed in 3,300.
void lives_display(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t slot = t.seed_index % 4 ? any_slot(t) : 0;
    t.fix_wram_word(0x1E25, slot);
    if (slot) {
        t.fix_wram_word(static_cast<uint16_t>(0x14F9 + slot), t.rng_() % 2 ? any_slot(t) : 0);
        if (t.rng_() % 3)
            t.fix_wram_word(static_cast<uint16_t>(0x0B8D + slot), static_cast<uint16_t>(0x0920 + t.rng_() % 0x0600));
    }
    const uint32_t pick = t.rng_() % 8;
    t.fix_wram_word(0x0577, pick == 0   ? static_cast<uint16_t>(0x8000 | t.rand16())
                            : pick < 4 ? static_cast<uint16_t>(t.rng_() % 10)
                                       : static_cast<uint16_t>(10 + t.rng_() % 90));
}

// The draw-order list $0AB1 as the OAM passes keep it: its 26 entries slot offsets (here the main
// slots $02-$34 in a seeded order; the pass only exchanges entries), D = 0. A seeded entry reads its key
// at $0A7D + the entry over the I/O area.
void draw_order_list(RoutineSweep& t, Entry& e) {
    e.d = 0;
    uint16_t slots[26];
    for (uint16_t i = 0; i < 26; ++i) slots[i] = static_cast<uint16_t>(2 + 2 * i);
    for (uint16_t i = 25; i > 0; --i) std::swap(slots[i], slots[t.rng_() % (i + 1u)]);
    for (uint16_t i = 0; i < 26; ++i) t.fix_wram_word(static_cast<uint16_t>(0x0AB1 + 2 * i), slots[i]);
}

const RuleFile kRules{
    {.label = "CODE_B88708",
     .why = "as the OAM pass draws it, D = 0: the lives display none or a slot (its companion none or a slot, its "
            "display word at or past $0920 in two seeds of three), the lives shown 0-99 (below 10 in half the "
            "seeds) or negative, as the lives count keeps them; a seeded count is 99 or more",
     .jsl = true,
     .fix = lives_display},
    {.label = "CODE_B88344",
     .why = "the draw-order list holds 26 slot offsets and D = 0, as the OAM passes keep it: a seeded entry "
            "reads its key over the I/O area",
     .jsl = true,
     .fix = draw_order_list},
    {.label = "CODE_B8B503",
     .why = "D = 0, as the frame routines call it; the lives display's spawn answers as a stub (its script at "
            "$B5:E62B is cartridge data the image leaves zero), SpawnedSpriteSlot a slot offset",
     .fix = element_step},
    {.label = "CODE_B8B529",
     .why = "the timer and token display words 0 or a sprite slot, the timer's companion a slot, the token "
            "display's icon count 0-3 as the token collection leaves it, D = 0: seeded "
            "words index the slot arrays over the I/O area, where the drawer reads TIMEUP, a clock-driven register; "
            "the displayed slots' frame words stay seeded, and the drawer's frame records (cartridge data the "
            "image leaves zero) send about half the seeds' reads over unanswered addresses, which the sweep skips",
     .fix = token_displays},
};

} // namespace
} // namespace routine_sweep
