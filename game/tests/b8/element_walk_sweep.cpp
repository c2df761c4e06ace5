// Sweep rules of bank $B8: the visible-element walk of the element pass and
// its drawing body.
#include "sweep.h"
#include "recomp_labels.h"
#include "wram/element_array.h"

#include <cstdint>
#include <vector>

namespace routine_sweep {
namespace {

// The walk ends only at a record at or right of the view's edge, and it
// follows the right links the array's builder writes, which always lead
// on: a few random records whose links point further into the array, the
// terminator (x = $FFFF) after them and the cursor on one of them. The
// drawing and update bodies answer as stubs (their own sweeps cover them).
// With `column_above`, the cursor's record and the next one form a column
// that lies wholly above the view, as a formation higher than the window's
// top leaves it: both start more than 135 lines above the view's top (the
// view at least $100 lines down the level), the first one within the view's
// width, the second one 8 to 24 lines below it, its right link the record
// after them, which starts higher (the next column) and above the view too,
// and the one after that (of group 2, the group mask the level start's 1)
// 8 to 24 lines below the view's top limit: the walk steps down the first
// column, leaves it by its last record's right link and steps down the
// second one into the view, to a record it does not draw.
void element_array_with(RoutineSweep& t, Entry& e, bool column_above) {
    e.d = 0;
    e.db = 0xB8;
    uint16_t n = static_cast<uint16_t>(2 + t.rng_() % 7);
    if (column_above && n < 4) n = 4;
    const uint16_t view_x = static_cast<uint16_t>(0x0200 + t.rng_() % 0x0400);
    const uint16_t view_y = static_cast<uint16_t>(column_above ? 0x0100 + t.rng_() % 0x0300 : t.rng_() % 0x0400);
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
    const uint16_t cursor = static_cast<uint16_t>(t.rng_() % (column_above ? n - 3 : n));
    t.fix_wram_word(0xC2, static_cast<uint16_t>(16 * cursor));
    t.fix_wram_word(0xC4, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_stub(lbl::CODE_B8B9B5, StubReturn::kRts);
    t.fix_stub(lbl::CODE_B8BB2E, StubReturn::kRts);
    if (!column_above) return;
    const uint16_t top = static_cast<uint16_t>(view_y + 0xE0 - 0x0167); // the walk's top limit
    const uint16_t x = static_cast<uint16_t>(view_x + t.rng_() % 0x0080);
    const uint16_t y0 = static_cast<uint16_t>(top - 0x20 - t.rng_() % 0x40);
    const uint16_t y1 = static_cast<uint16_t>(y0 + 8 * (1 + t.rng_() % 3));
    const uint16_t y2 = static_cast<uint16_t>(8 * (t.rng_() % (y0 / 8)));
    const uint32_t a = 0xC000u + 16u * cursor;
    t.fix_wram_word(a, x);
    t.fix_wram_word(a + 2, y0);
    t.fix_wram_word(a + 16, x);
    t.fix_wram_word(a + 16 + 2, y1);
    t.fix_wram_word(a + 16 + 14, static_cast<uint16_t>(16 * (cursor + 2)));
    const uint16_t x2 = static_cast<uint16_t>(x + 8 * (2 + t.rng_() % 8));
    t.fix_wram_word(a + 32, x2);
    t.fix_wram_word(a + 32 + 2, y2);
    t.fix_wram_word(a + 48, x2);
    t.fix_wram_word(a + 48 + 2, static_cast<uint16_t>(top + 8 * (1 + t.rng_() % 3)));
    t.fix_wram_word(a + 48 + 8, 2);
    t.fix_wram_word(0xC4, 1);
}

void element_array(RoutineSweep& t, Entry& e) { element_array_with(t, e, false); }

// The walk's array (element_array), in one seed in three with a column
// wholly above the view at the cursor.
void element_walk(RoutineSweep& t, Entry& e) { element_array_with(t, e, t.seed_index % 3 == 0); }

// A coordinate of a formation's edge as the array's builder gives it: a
// multiple of 8 from lo to hi (both rounded inwards).
uint16_t grid_between(RoutineSweep& t, int lo, int hi) {
    const int first = (lo + 7) / 8, last = hi / 8;
    return static_cast<uint16_t>(8 * (first + static_cast<int>(t.rng_() % static_cast<uint32_t>(last - first + 1))));
}

// The drawing body draws from one record, the view and the tables of bank
// $B8, which the listing image does not hold: a record of one to five
// columns, its x and y multiples of 8 as the array's builder makes them,
// where the walk finds it visible (x below the view's right edge, its right
// end at most 15 pixels left of the view: left of it, across either edge or
// inside; its y from 135 lines above the view's top to 223 below it),
// random column words and row masks, the row tables (the next set without
// its lowest row, random y offsets), and the output state the pass leaves
// (the cursor anywhere in the high table, sometimes full, and an
// accumulator holding zero to three entries with its marker).
void element_draw(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xB8;
    e.x = static_cast<uint16_t>(16 * (t.rng_() % 4));
    const uint16_t view_x = static_cast<uint16_t>(0x0400 + t.rng_() % 0x0100);
    const uint16_t view_y = static_cast<uint16_t>(0x0200 + t.rng_() % 0x0080);
    const uint16_t cols = static_cast<uint16_t>(1 + t.rng_() % 5);
    const uint32_t r = 0xC000u + e.x;
    // Across the left edge in one seed in three, else anywhere in the walk's window.
    const int left = view_x - 8 * cols - 15;
    t.fix_wram_word(r, grid_between(t, left, t.rng_() % 3 ? view_x + 255 : view_x - 1));
    t.fix_wram_word(r + 2, grid_between(t, view_y - 135, view_y + 223));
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

// The update body takes the items of one record that the hero's contact box
// covers, as the walk CODE_B8B918 calls it for a record near the box: a
// record of one to five columns, its x and y multiples of 8 as the array's
// builder makes them (its column words at $7E:D000 on, seeded item bits),
// the box (dp $C5 left, $C7 top, $C9 width, $CB height, 8-40
// pixels each) from left of the record to right of its end (in every third
// seed starting in the 8 pixels right of its end) and from above it to below
// its rows; the row-mask tables ($B8:BD1A bottom, $B8:BD3A top) and
// the row-bit chain ($B8:BDDE) as the cartridge gives them (masks of the rows
// from the edge on, the next set without its lowest bit). The item steps
// CODE_B8BC1E and CODE_B8BC43, which spawn the item sprites, are stubs: their
// own sweeps cover them.
void element_update(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xB8;
    e.flags &= static_cast<uint8_t>(~0x08);
    e.x = static_cast<uint16_t>(16 * (t.rng_() % 4));
    const uint16_t x = grid_between(t, 0x0100, 0x04FF);
    const uint16_t y = grid_between(t, 0x0100, 0x02FF);
    const uint16_t cols = static_cast<uint16_t>(1 + t.rng_() % 5);
    const uint32_t r = 0xC000u + e.x;
    t.fix_wram_word(r, x);
    t.fix_wram_word(r + 2, y);
    t.fix_wram_word(r + 4, static_cast<uint16_t>(2 * cols));
    t.fix_wram_word(r + 6, static_cast<uint16_t>(8 * cols));
    t.fix_wram_word(r + 10, static_cast<uint16_t>(0xD000 + 2 * (t.rng_() % 4)));
    for (uint32_t k = 0; k < 16; ++k) t.fix_wram_word(0xD000 + 2 * k, t.rng_() % 4 ? t.rand16() : 0);
    t.fix_wram_byte(0x55, 0x7E);
    // In every third seed (index 1 mod 3) the box starts in the 8 pixels right of the record's end,
    // whose column before it is the record's last.
    const bool past_end = t.seed_index % 3 == 1;
    t.fix_wram_word(0xC5, static_cast<uint16_t>(past_end ? x + 8 * cols + t.rng_() % 8
                                                          : x - 0x30 + t.rng_() % (0x40 + 8 * cols + 0x20)));
    t.fix_wram_word(0xC7, static_cast<uint16_t>((t.rand16() & 0xC000) | ((y - 0x30 + t.rng_() % 0xA0) & 0x3FFF)));
    t.fix_wram_word(0xC9, static_cast<uint16_t>(8 + t.rng_() % 33));
    t.fix_wram_word(0xCB, static_cast<uint16_t>(8 + t.rng_() % 33));
    for (uint32_t k = 0; k < 16; ++k) {
        t.fix_rom_word(0xB8BD1Au + 2 * k, static_cast<uint16_t>(0xFFFFu >> (15 - k)));
        t.fix_rom_word(0xB8BD3Au + 2 * k, static_cast<uint16_t>(0xFFFFu << k));
    }
    for (uint32_t s = 0; s < 256; ++s) t.fix_rom_byte(0xB8BDDE + s, static_cast<uint8_t>(s & (s - 1)));
    t.fix_stub(lbl::CODE_B8BC1E, StubReturn::kRts);
    t.fix_stub(lbl::CODE_B8BC43, StubReturn::kRts);
}

// The element array as the level start's build (CODE_B8B580) leaves it: 2-4
// strips, left to right, of 1-3 records each whose y does not fall within a
// strip (a smaller y starts the next one), and the links of the build: a
// strip start's PrevStripLink the previous start ($FFFF in strip 0) and its
// NextStripLink the next start (the terminator for the last strip); any
// other record's PrevStripLink the last record of the previous strip at or
// above its y (else that strip's start) and its NextStripLink the first
// record of the next strip whose y + 359 passes the record before it (else
// that strip's last record); the terminator ($FFFF, its PrevStripLink the
// last strip's start) after them. Returns the number of records; `out`, when
// given, receives the records and the strips' first records. With
// `rising_first` the first strip holds 2-3 records whose y rises at each.
struct BuiltRecord {
    uint16_t x, y;
    int strip;
};
struct BuiltArray {
    std::vector<BuiltRecord> recs;
    std::vector<int> starts;
};
uint16_t built_array(RoutineSweep& t, BuiltArray* out = nullptr, bool rising_first = false) {
    namespace ea = element_array;
    using Rec = BuiltRecord;
    std::vector<Rec> recs;
    std::vector<int> starts;
    const int strips = 2 + static_cast<int>(t.rng_() % 3);
    uint16_t x = static_cast<uint16_t>(8 * (t.rng_() % 0x40));
    for (int s = 0; s < strips; ++s) {
        starts.push_back(static_cast<int>(recs.size()));
        const bool rising = rising_first && s == 0;
        const int n = (rising ? 2 : 1) + static_cast<int>(t.rng_() % (rising ? 2 : 3));
        const uint16_t last = recs.empty() ? 0x4000 : recs.back().y;
        uint16_t y = static_cast<uint16_t>(8 * (t.rng_() % 0x20));
        if (!recs.empty() && y >= last) y = static_cast<uint16_t>(last > 8 ? last - 8 * (1 + t.rng_() % (last / 8)) : 0);
        if (!recs.empty() && y >= last) y = 0;
        for (int k = 0; k < n; ++k) {
            recs.push_back({x, y, s});
            y = static_cast<uint16_t>(y + 8 * (rising ? 1 + t.rng_() % 0x17 : t.rng_() % 0x18));
        }
        x = static_cast<uint16_t>(x + 8 * (2 + t.rng_() % 0x30));
    }
    // A start whose y is not below its predecessor's would join its strip.
    for (size_t i = 1; i < recs.size(); ++i)
        if (recs[i].strip != recs[i - 1].strip && recs[i].y >= recs[i - 1].y) recs[i].y = 0;
    const uint16_t n = static_cast<uint16_t>(recs.size());
    auto off = [](int i) { return static_cast<uint16_t>(16 * i); };
    auto strip_end = [&](int s) { return s + 1 < strips ? starts[s + 1] : static_cast<int>(n); };
    for (int i = 0; i < n; ++i) {
        const Rec& r = recs[i];
        const uint32_t a = ea::kBase + off(i);
        t.fix_wram_word(a + ea::kPosX, r.x);
        t.fix_wram_word(a + ea::kPosY, r.y);
        const uint16_t cols = static_cast<uint16_t>(1 + t.rng_() % 4);
        t.fix_wram_word(a + ea::kColumnBytes, static_cast<uint16_t>(2 * cols));
        t.fix_wram_word(a + ea::kWidth, static_cast<uint16_t>(8 * cols));
        t.fix_wram_word(a + ea::kGroupBits, static_cast<uint16_t>(1 + t.rng_() % 2));
        t.fix_wram_word(a + ea::kColumnWordsAddr, static_cast<uint16_t>(0xD000 + 8 * i));
        uint16_t prev, next;
        if (i == starts[r.strip]) {
            prev = r.strip == 0 ? ea::kNoPrevStrip : off(starts[r.strip - 1]);
            next = off(strip_end(r.strip));
        } else {
            prev = r.strip == 0 ? ea::kNoPrevStrip : off(starts[r.strip - 1]);
            if (r.strip > 0)
                for (int j = starts[r.strip - 1]; j < starts[r.strip]; ++j)
                    if (recs[j].y <= r.y) prev = off(j);
            if (r.strip + 1 < strips) {
                next = off(strip_end(r.strip + 1) - 1);
                for (int j = starts[r.strip + 1]; j < strip_end(r.strip + 1); ++j)
                    if (static_cast<uint16_t>(recs[j].y + ea::kNextLinkReach) > recs[i - 1].y) {
                        next = off(j);
                        break;
                    }
            } else {
                next = off(n);
            }
        }
        t.fix_wram_word(a + ea::kPrevStripLink, prev);
        t.fix_wram_word(a + ea::kNextStripLink, next);
    }
    const uint32_t end = ea::kBase + off(n);
    t.fix_wram_word(end + ea::kPosX, ea::kTerminatorPosX);
    t.fix_wram_word(end + ea::kPosY, 0);
    t.fix_wram_word(end + ea::kColumnWordsAddr, 0);
    t.fix_wram_word(end + ea::kPrevStripLink, off(starts.back()));
    t.fix_wram_word(end + ea::kNextStripLink, 0);
    if (out) *out = {recs, starts};
    return n;
}

// The window test as the element pass runs it each frame: the built array,
// the window words (dp $BE, $C0) of a view over it, the cursor on any record
// (the terminator among them), as the last frames' steps leave it. In the
// seeds of index 1, 2 and 3 mod 4 the first strip's y rises at each record
// and the view stands where the camera's last steps leave it around the
// cursor in that strip, the cursor's place once the steps have caught up with
// the view: its left edge at or left of the cursor's x, the cursor on the
// strip's last record with the window's top below it (index 1), or on a
// later record of the strip with the top between the record before it and it
// (index 2); or (index 3) the cursor on a record before the strip's last,
// the left edge right of its x and at or left of the next strip's, the top
// below the cursor's y and above or below the next record's (the view moved
// right and down by a step).
void element_window(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const int kind = t.seed_index % 4;
    BuiltArray a;
    const uint16_t n = built_array(t, &a, kind != 0);
    if (kind == 0) {
        t.fix_wram_word(wram::ElementWindowX, static_cast<uint16_t>(t.rng_() % 0x0500));
        t.fix_wram_word(wram::ElementWindowY, static_cast<uint16_t>(t.rng_() % 0x0200));
        t.fix_wram_word(wram::ElementCursor, static_cast<uint16_t>(16 * (t.rng_() % (n + 1))));
        return;
    }
    // The window's left edge is dp $BE - 263, its top dp $C0 - 143.
    const int len = a.starts[1];
    if (kind == 3) {
        const int i = static_cast<int>(t.rng_() % (len - 1));
        const BuiltRecord& c = a.recs[i];
        const uint16_t left = static_cast<uint16_t>(c.x + 1 + t.rng_() % (a.recs[len].x - c.x));
        t.fix_wram_word(wram::ElementWindowX, static_cast<uint16_t>(left + 263));
        const uint16_t top = static_cast<uint16_t>(c.y + 1 + t.rng_() % (a.recs[i + 1].y - c.y + 0x40));
        t.fix_wram_word(wram::ElementWindowY, static_cast<uint16_t>(top + 143));
        t.fix_wram_word(wram::ElementCursor, static_cast<uint16_t>(16 * i));
        return;
    }
    const int i = kind == 1 ? len - 1 : 1 + static_cast<int>(t.rng_() % (len - 1));
    const BuiltRecord& c = a.recs[i];
    t.fix_wram_word(wram::ElementWindowX, static_cast<uint16_t>(t.rng_() % (c.x + 264u)));
    const uint16_t top = kind == 1 ? static_cast<uint16_t>(c.y + 1 + t.rng_() % 0x100)
                                   : static_cast<uint16_t>(a.recs[i - 1].y + 1 + t.rng_() % (c.y - a.recs[i - 1].y));
    t.fix_wram_word(wram::ElementWindowY, static_cast<uint16_t>(top + 143));
    t.fix_wram_word(wram::ElementCursor, static_cast<uint16_t>(16 * i));
}

// The element OAM output pass as the frame runs it: the walk's world (element_array), D = 0;
// OamWritePointer an entry of the shadow buffer as the earlier drawers leave it, or (one seed in
// eight) its end $0400; the high-table mask and marker tables ($B8:B910, $B8:B914, cartridge data)
// the entries' bit pairs before and at the group's place.
void element_output(RoutineSweep& t, Entry& e) {
    element_array(t, e);
    t.fix_wram_word(0x8E, t.rng_() % 8 ? static_cast<uint16_t>(0x0200 + 4 * (t.rng_() % 128)) : uint16_t{0x0400});
    static const uint8_t kMasks[] = {0x00, 0x03, 0x0F, 0x3F};
    static const uint8_t kMarkers[] = {0x02, 0x08, 0x20, 0x80};
    for (uint32_t k = 0; k < 4; ++k) {
        t.fix_rom_byte(0xB8B910u + k, kMasks[k]);
        t.fix_rom_byte(0xB8B914u + k, kMarkers[k]);
    }
}

const RuleFile kRules{
    {.label = "CODE_B8B89F",
     .why = "the element OAM output pass over the walk's array (element_output): OamWritePointer an entry of the "
            "buffer or its end, the high-table mask and marker tables as the cartridge gives them; the drawing "
            "and update bodies are stubs",
     .jsl = true,
     .fix = element_output},
    {.label = "CODE_B8B7CF",
     .why = "the element pass runs it each frame over the array the level start builds: 2-4 strips of 1-3 "
            "records with the build's links and its terminator, a view over them and the cursor on any record; in "
            "three seeds of four the cursor in a first strip of rising y where the view's last steps leave it "
            "(element_window); a seeded array has no links that lead on",
     .fix = element_window},
    {.label = "CODE_B8BB2E",
     .why = "the walk CODE_B8B918 runs it for a record near the hero's contact box: a record of one to five "
            "columns at a multiple of 8 in x and y, as the array's builder makes it, and a box of 8-40 pixels "
            "around and across it, the row-mask and row-bit tables as the "
            "cartridge gives them (element_update); the item steps, which spawn sprites, are stubs",
     .fix = element_update},
    {.label = "CODE_B8B9B5",
     .why = "the drawing body needs a record the walk finds visible and the row tables of bank $B8, which the "
            "listing image does not hold: a small world of them, the record of one to five columns at a multiple "
            "of 8 in x and y, as the array's builder makes it (element_draw)",
     .fix = element_draw},
    {.label = "CODE_B8B918",
     .why = "the walk ends only at a record right of the view and follows the array's links: a small array "
            "with its terminator, in one seed in three a column above the view at the cursor (element_walk); "
            "the drawing and update bodies are stubs",
     .fix = element_walk},
};

} // namespace
} // namespace routine_sweep
