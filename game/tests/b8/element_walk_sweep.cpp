// Sweep rules of bank $B8: the visible-element walk of the element pass and
// its drawing body.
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

// The drawing body draws from one record, the view and the tables of bank
// $B8, which the listing image does not hold: a record of zero to five
// columns near the view (left of it, across either edge, and with no column
// at all), random column words and row masks, the row tables (the next set
// without its lowest row, random y offsets), and the output state the pass
// leaves (the cursor anywhere in the high table, sometimes full, and an
// accumulator holding zero to three entries with its marker).
void element_draw(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xB8;
    e.x = static_cast<uint16_t>(16 * (t.rng_() % 4));
    const uint16_t view_x = static_cast<uint16_t>(0x0400 + t.rng_() % 0x0100);
    const uint16_t view_y = static_cast<uint16_t>(0x0200 + t.rng_() % 0x0080);
    const uint16_t cols = static_cast<uint16_t>(t.rng_() % 6);
    const uint32_t r = 0xC000u + e.x;
    t.fix_wram_word(r, static_cast<uint16_t>(view_x - 0x0050 + t.rng_() % 0x0160));
    t.fix_wram_word(r + 2, static_cast<uint16_t>(view_y - 0x0090 + t.rng_() % 0x0160));
    t.fix_wram_word(r + 4, static_cast<uint16_t>(2 * cols));
    t.fix_wram_word(r + 6, static_cast<uint16_t>(8 * cols));
    t.fix_wram_word(r + 10, static_cast<uint16_t>(0xD000 + 2 * (t.rng_() % 4)));
    for (uint32_t k = 0; k < 16; ++k) t.fix_wram_word(0xD000 + 2 * k, t.rand16());
    t.fix_wram_word(0xBE, view_x);
    t.fix_wram_word(0xC0, view_y);
    t.fix_wram_word(0x28, t.rand16());
    t.fix_wram_word(0xD1, t.rng_() % 2 ? 0x71E0 : 0x61E0);
    t.fix_wram_byte(0x52, static_cast<uint8_t>(t.rng_() % 8 == 0 ? 0x80 : 0x60 + t.rng_() % 32));
    const unsigned n = static_cast<unsigned>(t.rng_() % 4);
    t.fix_wram_byte(0x64, static_cast<uint8_t>((0x80 >> (2 * n)) | (t.rand8() & (0xFF00 >> (2 * n)) & 0xFF)));
    t.fix_wram_byte(0x55, 0x7E);
    for (uint32_t k = 0; k < 34; k += 2) t.fix_rom_word(0xB8BCD8 + k, t.rng_() % 2 ? 0xFFFF : t.rand16());
    for (uint32_t k = 0; k < 32; k += 2) t.fix_rom_word(0xB8BCFA + k, t.rng_() % 2 ? 0xFFFF : t.rand16());
    for (uint32_t k = 0; k < 64; k += 2) {
        t.fix_rom_word(0xB8BD9C + k, static_cast<uint16_t>(4 * k));
        t.fix_rom_byte(0xB8BD5C + k, static_cast<uint8_t>(t.rng_() % 16));
    }
    for (uint32_t s = 0; s < 256; ++s) {
        t.fix_rom_byte(0xB8BDDE + s, static_cast<uint8_t>(s & (s - 1)));
        t.fix_rom_byte(0xB8BEDE + s, t.rand8());
        t.fix_rom_byte(0xB8BFDE + s, t.rand8());
    }
}

const RuleFile kRules{
    {.label = "CODE_B8B9B5",
     .why = "the drawing body needs a record near the view and the row tables of bank $B8, which the listing "
            "image does not hold: a small world of them",
     .fix = element_draw},
    {.label = "CODE_B8B918",
     .why = "the walk ends only at a record right of the view and follows the array's links: a small array "
            "with its terminator; the drawing and update bodies are stubs",
     .fix = element_array},
};

} // namespace
} // namespace routine_sweep
