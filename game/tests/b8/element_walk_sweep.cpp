// Sweep rules of bank $B8: the visible-element walk of the element pass.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The walk ends only at a record at or right of the view's edge, and it
// follows the right links the array's builder writes, which always lead
// on: a few random records whose links point further into the array, the
// terminator (x = $FFFF) after them and the cursor on one of them. The
// drawing and update bodies answer as stubs (their own sweeps cover them).
void element_array(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xB8;
    const uint16_t n = static_cast<uint16_t>(2 + t.rng_() % 7);
    const uint16_t view_x = static_cast<uint16_t>(0x0200 + t.rng_() % 0x0400);
    const uint16_t view_y = static_cast<uint16_t>(t.rng_() % 0x0400);
    for (uint16_t i = 0; i < n; ++i) {
        const uint32_t a = 0xC000u + 16u * i;
        t.fix_wram_word(a, static_cast<uint16_t>(view_x - 0x0100 + t.rng_() % 0x0280));
        t.fix_wram_word(a + 2, static_cast<uint16_t>(view_y - 0x0100 + t.rng_() % 0x0300));
        t.fix_wram_word(a + 6, static_cast<uint16_t>(8 * (1 + t.rng_() % 4)));
        t.fix_wram_word(a + 8, static_cast<uint16_t>(1 + t.rng_() % 2));
        t.fix_wram_word(a + 14, static_cast<uint16_t>(16 * (i + 1 + t.rng_() % (n - i))));
    }
    t.fix_wram_word(0xC000u + 16u * n, 0xFFFF);
    t.fix_wram_word(0xC000u + 16u * n + 2, 0xFFFF);
    t.fix_wram_word(0xBE, view_x);
    t.fix_wram_word(0xC0, view_y);
    t.fix_wram_word(0xC2, static_cast<uint16_t>(16 * (t.rng_() % n)));
    t.fix_wram_word(0xC4, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_stub(lbl::CODE_B8B9B5, StubReturn::kRts);
    t.fix_stub(lbl::CODE_B8BB2E, StubReturn::kRts);
}

const RuleFile kRules{
    {.label = "CODE_B8B918",
     .why = "the walk ends only at a record right of the view and follows the array's links: a small array "
            "with its terminator; the drawing and update bodies are stubs",
     .fix = element_array},
};

} // namespace
} // namespace routine_sweep
