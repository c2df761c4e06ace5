// The sprite palette fade of bank $B6: the delta table builder
// (Palette_BuildFadeDeltaTable), the fade starts and their mask (CODE_B6B324,
// CODE_B6B0E8, CODE_B6B10D with CODE_B6B148), the release (CODE_B6B0D0) and
// the upload queueing (CODE_B6B092).
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

// Runs the sprite palette fade routines one at a time on seeded memory and checks their tables,
// leftover registers and, in places, exact clock counts. Fixture helpers seed the ROM and WRAM
// words first, builder_entry or far supplies the registers, and the resulting Outcome is read back
// through word and channel. Eight palette slots share the tables at 96 bytes a slot, and slot n
// owns bit 8 + n of the row mask. Markers such as $A5A5 and $EEEE fill words beforehand, so a
// stray or missing write shows up.
constexpr uint16_t colour(int r, int g, int b) { return static_cast<uint16_t>(r | g << 5 | b << 10); }
// Red moves up to the high byte, which leaves eight fraction bits below it: a difference of one
// level is $0100, so one of 32 steps is 8.
uint16_t red_of(uint16_t c) { return static_cast<uint16_t>((c & 0x1F) << 8); }
// Green stays at bits 5-9 with five fraction bits below, so one level is $0020 and a 32nd of it is
// exactly 1.
uint16_t green_of(uint16_t c) { return c & 0x03E0; }
// Blue stays at bits 10-14, so one level is $0400 and a 32nd of it is $0020. The mask also drops
// bit 15 of the colour word.
uint16_t blue_of(uint16_t c) { return c & 0x7C00; }

// The channel words of slot n, colour k in one of the two tables.
uint16_t channel(const Outcome& o, uint32_t table, int n, int k, int ch) {
    // A slot has 16 entries of three words, red, green, blue, with entry 0 left unused by the
    // routines. Slot 3, colour 2, blue lies at 288 + 12 + 4 = 304 bytes into the table.
    return word(o, table + 96 * n + 6 * k + 2 * ch);
}

class SpritePaletteFadeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // CODE_B6B148 is listed beside its caller CODE_B6B10D so that the last test can run the
        // two together; the test of the fade starts puts stubs over both slot fillers instead.
        rom_listings({lbl::CODE_B6B324, lbl::Palette_BuildFadeDeltaTable, lbl::CODE_B6B0E8, lbl::CODE_B6B0D0,
                      lbl::CODE_B6B092, lbl::CODE_B6B10D, lbl::CODE_B6B148});
    }
    // Id 0 means the slot is not in use: the fade starts then neither flag it nor raise its count.
    void slot(int n, uint16_t id, uint16_t count) {
        wram_word(ss::PaletteIds + 2 * n, id);
        wram_word(ss::PaletteCounts + 2 * n, count);
    }
    // Colour k (1-15) of palette `id`: its ROM word and the level variant's word.
    void colours(uint16_t id, int k, uint16_t rom_c, uint16_t variant_c) {
        // A palette stores 15 words and none for colour 0, so colour 1 sits at the id itself. The
        // variant buffer mirrors the ROM from $81CC on, so an id below that would wrap in the
        // 16-bit cast and land far from the buffer.
        rom_word(0xBC0000u | static_cast<uint16_t>(id + 2 * (k - 1)), rom_c);
        wram_word(wram::SpritePaletteEffectBuffer + static_cast<uint16_t>(id - 0x81CC) + 2 * (k - 1), variant_c);
    }
    // Fills the 96 bytes of slot n in both tables with a marker.
    void mark_slot(int n) {
        // Entry 0 is marked too, which lets a test see that a routine starts at colour 1.
        for (int i = 0; i < 96; i += 2) {
            wram_word(wram::SpriteFadeChannelTable + 96 * n + i, 0xA5A5);
            wram_word(wram::SpriteFadeDeltaTable + 96 * n + i, 0xA5A5);
        }
    }
    // The builder's inputs as CODE_B6B324 leaves them, at direct page d.
    Entry builder_entry(uint16_t id, int n, uint16_t d = 0) {
        // DP $4C-$4E and $50-$52 hold the 24-bit addresses of the channel and delta tables, low
        // word first, then bank.
        wram_word(d + 0x4C, 0x04A0);
        wram_word(d + 0x4E, 0x007F);
        wram_word(d + 0x50, 0x0D58);
        wram_word(d + 0x52, 0x007F);
        // The byte offset of colour 1 of slot n within either table: 6 skips entry 0, so slot 3
        // starts at 294.
        wram_word(d + 0x8C, static_cast<uint16_t>(6 + 96 * n));
        // A marker: CODE_B6B324 keeps its growing mask in this word, so the builder has to leave
        // it as it was.
        wram_word(d + 0x76, 0x1234);
        Entry e;
        // One index serves both the ROM palette and the variant buffer, since the two are laid out
        // alike from $81CC.
        e.x = static_cast<uint16_t>(id - 0x81CC);
        e.y = 0x0004;
        e.d = d;
        e.db = 0xBC;
        return e;
    }
    // The data bank is a parameter because the routines differ in it: the two table-filling starts
    // return with $BC, while CODE_B6B0E8 and CODE_B6B0D0 return with the caller's bank.
    static Entry far(uint8_t db = 0x80) {
        Entry e;
        e.jsl = true;
        e.db = db;
        return e;
    }
};

// ---- Palette_BuildFadeDeltaTable ---------------------------------------------------------------

TEST_F(SpritePaletteFadeTest, DeltaTableFollowsTheSignOfEachChannel) {
    constexpr uint16_t kId = 0x8A00;
    struct Case {
        uint16_t rom_c, variant_c;
        uint16_t red, green, blue; // the deltas
    };
    // Here d is ROM level minus variant level, and a delta is a 32nd of variant minus ROM. For d =
    // 1, red is -8 = $FFF8. For negative d, red and green carry an extra $F800: $F808 instead of
    // 8. That extra vanishes over a fade, because 32 x $F800 = $1F0000 is 0 modulo $10000.
    const Case cases[] = {
        {colour(5, 5, 5), colour(5, 5, 5), 0x0000, 0x0000, 0x0000},                   // d = 0
        {colour(5, 5, 5), colour(4, 4, 4), 0xFFF8, 0xFFFF, 0xFFE0},                   // d = 1
        {colour(4, 4, 4), colour(5, 5, 5), 0xF808, 0xF801, 0x0020},                   // d = -1
        {0x7FFF, 0x0000, 0xFF08, 0xFFE1, 0xFC20},                                     // d = 31
        {0x0000, 0x7FFF, 0xF8F8, 0xF81F, 0x03E0},                                     // d = -31
        {colour(5, 5, 5), static_cast<uint16_t>(0x8000 | colour(4, 4, 4)), 0xFFF8, 0xFFFF, 0xFFE0}, // bit 15
        {static_cast<uint16_t>(0x8000 | colour(5, 5, 5)), colour(4, 4, 4), 0xFFF8, 0xFFFF, 0xFFE0},
    };
    const int n_cases = static_cast<int>(sizeof cases / sizeof cases[0]);
    // Colours 8-15: mixed signs, checked by the sum of 32 steps.
    std::vector<std::pair<uint16_t, uint16_t>> rest;
    // A fixed seed gives the same eight colour pairs on each run, so a failing colour can be
    // reproduced.
    uint32_t seed = 0x1357;
    for (int k = n_cases + 1; k <= 15; ++k) {
        seed = seed * 1103515245u + 12345u;
        rest.push_back({static_cast<uint16_t>(seed >> 8), static_cast<uint16_t>(seed >> 16)});
    }
    for (int k = 1; k <= 15; ++k) {
        if (k <= n_cases) colours(kId, k, cases[k - 1].rom_c, cases[k - 1].variant_c);
        else colours(kId, k, rest[k - n_cases - 1].first, rest[k - n_cases - 1].second);
    }
    // Slot 4 is marked as well as slot 3, to catch a write that runs past the end of the slot
    // being built.
    mark_slot(3);
    mark_slot(4);
    Entry e = builder_entry(kId, 3);

    Outcome o = run_differential(lbl::Palette_BuildFadeDeltaTable, e);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const uint16_t w = k <= n_cases ? cases[k - 1].variant_c : rest[k - n_cases - 1].second;
        const uint16_t r = k <= n_cases ? cases[k - 1].rom_c : rest[k - n_cases - 1].first;
        EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 3, k, 0), red_of(w));
        EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 3, k, 1), green_of(w));
        EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 3, k, 2), blue_of(w));
        if (k <= n_cases) {
            EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 3, k, 0), cases[k - 1].red);
            EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 3, k, 1), cases[k - 1].green);
            EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 3, k, 2), cases[k - 1].blue);
        }
        // 32 steps taken off the start value reach the ROM colour, modulo $10000.
        const uint16_t start[3] = {red_of(w), green_of(w), blue_of(w)};
        // The ROM colour passes through the same three conversions as the start value, so the
        // comparison is per channel and ignores bit 15 of both words.
        const uint16_t target[3] = {red_of(r), green_of(r), blue_of(r)};
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(static_cast<uint16_t>(start[ch] - 32 * channel(o, wram::SpriteFadeDeltaTable, 3, k, ch)),
                      target[ch])
                << "channel " << ch;
    }
    EXPECT_EQ(word(o, wram::SpriteFadeChannelTable + 96 * 5 - 2), 0xA5A5); // slot 4's last word
    for (int i = 0; i < 6; i += 2) { // entry 0 of slot 3 and of slot 4
        EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 3, 0, i / 2), 0xA5A5);
        EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 3, 0, i / 2), 0xA5A5);
        EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 4, 0, i / 2), 0xA5A5);
        EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 4, 0, i / 2), 0xA5A5);
    }
    // The builder itself moves DP $8C on by 96, to colour 1 of the next slot; its caller relies on
    // this when the next slot is in use too.
    EXPECT_EQ(word(o, 0x8C), 6 + 96 * 4);
    EXPECT_EQ(o.cpu.a, 6 + 96 * 4);
    // Y ends at 384 = 96 x 4, just behind colour 15 of slot 3, whatever value it had on entry.
    EXPECT_EQ(o.cpu.y, 6 + 96 * 3 + 90);
    EXPECT_EQ(o.cpu.x, kId - 0x81CC);
    EXPECT_EQ(o.cpu.db, 0xBC);
    EXPECT_EQ(word(o, 0x76), 0x1234);
    // DP $54 is scratch: it still holds the blue start value of colour 15, the last one handled.
    EXPECT_EQ(word(o, 0x54), blue_of(rest.back().second));

    expect_every_yield_resumes(lbl::Palette_BuildFadeDeltaTable, e);

    // Stopped between colours 7 and 8: colour 7 has its start values but not
    // yet its blue delta (the join stores it after the resume), colour 8
    // nothing; the resumed run finishes as the whole one (checked above).
    bool found = false;
    for (const routine_test::YieldPoint& p : yield_points(lbl::Palette_BuildFadeDeltaTable, e)) {
        // Only a stop at this block lies between the two colours; the other yield points are
        // covered by the resume check above.
        if (p.block != 0xB6B699) continue;
        found = true;
        Outcome part = run_translated(lbl::Palette_BuildFadeDeltaTable, e, p.deadline);
        EXPECT_EQ(part.stop_pc, 0xB6B699u);
        EXPECT_EQ(channel(part, wram::SpriteFadeChannelTable, 3, 7, 2), blue_of(cases[6].variant_c));
        EXPECT_EQ(channel(part, wram::SpriteFadeDeltaTable, 3, 7, 1), cases[6].green);
        EXPECT_EQ(channel(part, wram::SpriteFadeDeltaTable, 3, 7, 2), 0xA5A5);
        EXPECT_EQ(channel(part, wram::SpriteFadeChannelTable, 3, 8, 0), 0xA5A5);
    }
    // Without this the loop would pass silently if no yield point fell on that block.
    EXPECT_TRUE(found);
}

// Run time depends on the data: a colour with a negative blue difference takes 15 cycles where
// another takes 17. Red and green differences are the same for all colours here, so blue alone
// moves the count between palettes.
TEST_F(SpritePaletteFadeTest, DeltaTableClocksFollowTheBlueSigns) {
    constexpr uint16_t kId = 0x81EA; // X = $1E
    struct Palette {
        const char* what;
        int negative_every; // colour k has a negative blue difference when k % negative_every == 0
    };
    for (const Palette& p : {Palette{"all non-negative", 0}, Palette{"all negative", 1}, Palette{"mixed", 2}}) {
        for (uint16_t d : {uint16_t{0x0000}, uint16_t{0x0001}}) {
            SCOPED_TRACE(testing::Message() << p.what << ", D = " << d);
            int negative = 0;
            for (int k = 1; k <= 15; ++k) {
                // The test for 0 comes first because it stands for no negative colours and would
                // otherwise be a division by zero.
                const bool neg = p.negative_every != 0 && k % p.negative_every == 0;
                negative += neg ? 1 : 0;
                // The variant's blue is 10, so a ROM blue of 1 gives a difference of -9 and a ROM
                // blue of 20 gives +10.
                colours(kId, k, neg ? colour(3, 9, 1) : colour(3, 9, 20), colour(7, 2, 10));
            }
            Entry e = builder_entry(kId, 0, d);
            Outcome o = run_differential(lbl::Palette_BuildFadeDeltaTable, e);
            EXPECT_EQ(word(o, d + 0x8C), 6 + 96);
            // Colour 2 is negative in both the "all negative" and the "mixed" palette, so one
            // check fits both: 9 x $20 = $0120, else -10 x $20 = $FEC0.
            EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 0, 2, 2), p.negative_every != 0 ? 0x0120 : 0xFEC0);
            // The mixed palette has 7 negative colours: 2648 + 17 x 8 + 15 x 7 = 2889 cycles at D
            // = 0. A direct page whose low byte is not zero costs the 65C816 one more cycle per
            // direct-page access, 183 in all.
            const uint64_t cycles = 2648 + 17 * (15 - negative) + 15 * negative + (d & 0xFF ? 183 : 0);
            EXPECT_EQ(run_direct(Palette_BuildFadeDeltaTable_M0X0, lbl::Palette_BuildFadeDeltaTable, e).clocks,
                      cycles * 6);
        }
    }
}

// ---- CODE_B6B324, CODE_B6B0E8, CODE_B6B10D: mask and references -----------------------------------

struct SlotCase {
    const char* what;
    uint16_t ids[8];
    // Bit 8 + n stands for slot n and the low byte stays 0, so slots 0 and 7 give $0100 + $8000 =
    // $8100.
    uint16_t mask;
};
const SlotCase kSlotCases[] = {
    {"no slot", {0, 0, 0, 0, 0, 0, 0, 0}, 0x0000},
    {"all slots", {0x81CC, 0x81EA, 0x8208, 0x8226, 0x8244, 0x8262, 0x8280, 0x829E}, 0xFF00},
    {"slots 0 and 7", {0x8300, 0, 0, 0, 0, 0, 0, 0x8400}, 0x8100},
};

TEST_F(SpritePaletteFadeTest, FadeStartsMarkAndHoldTheSlotsInUse) {
    struct Seen {
        uint16_t x, y, dp8c, dp76;
    };
    std::vector<Seen> seen;
    // Stands in for both slot fillers: it notes what the caller handed over, then adds $60 to DP
    // $8C as the real ones do. Without that addition the offsets of later slots would come out
    // wrong. It reads the direct page at WRAM $0000, so it fits D = 0 only.
    auto record = [&seen](RecompCpu* cpu) {
        const uint16_t dp8c = static_cast<uint16_t>(cpu->wram[0x8C] | cpu->wram[0x8D] << 8);
        seen.push_back({cpu->x, cpu->y, dp8c, static_cast<uint16_t>(cpu->wram[0x76] | cpu->wram[0x77] << 8)});
        const uint16_t next = static_cast<uint16_t>(dp8c + 0x60);
        cpu->wram[0x8C] = static_cast<uint8_t>(next);
        cpu->wram[0x8D] = static_cast<uint8_t>(next >> 8);
    };
    stub(lbl::Palette_BuildFadeDeltaTable, StubReturn::kRts, record);
    stub(lbl::CODE_B6B148, StubReturn::kRts, record);
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.what);
        // Each used slot gets a different count, n + 1, so a reference added to the wrong slot is
        // noticed.
        for (int n = 0; n < 8; ++n) slot(n, c.ids[n], static_cast<uint16_t>(c.ids[n] ? n + 1 : 0));
        // The three starts treat this word differently: CODE_B6B324 puts a table address in it,
        // CODE_B6B10D leaves it alone and CODE_B6B0E8 leaves the mask in it.
        wram_word(0x4C, 0x5555);
        wram_word(0x8C, 0x7777);
        std::vector<uint16_t> used;
        for (int n = 0; n < 8; ++n)
            if (c.ids[n]) used.push_back(static_cast<uint16_t>(n));
        auto counts_held = [&](const Outcome& o) {
            for (int n = 0; n < 8; ++n) {
                EXPECT_EQ(word(o, ss::PaletteCounts + 2 * n), c.ids[n] ? n + 2 : 0) << n;
                EXPECT_EQ(word(o, ss::PaletteIds + 2 * n), c.ids[n]) << n;
            }
        };
        // The three routines run on the same seeds, and each is expected to raise the counts just
        // once: a run does not carry its results over to the next.
        for (const KitLabel* start : {&lbl::CODE_B6B324, &lbl::CODE_B6B10D}) {
            SCOPED_TRACE(start->name);
            seen.clear();
            Outcome o = run_differential(*start, far());
            EXPECT_EQ(word(o, wram::SpritePaletteRowMask), c.mask);
            EXPECT_EQ(o.cpu.a, c.mask);
            EXPECT_EQ(o.cpu.db, 0xBC);
            EXPECT_EQ(start == &lbl::CODE_B6B324 ? o.cpu.y : o.cpu.x, 0x0010);
            // $0306 = 6 + 96 x 8: the offset also moves past unused slots, for which the stub is
            // not called, so a slot's table position depends on its number and not on how many are
            // in use.
            EXPECT_EQ(word(o, 0x8C), 0x0306);
            counts_held(o);
            // Both runs of the differential called the stub, alike.
            ASSERT_EQ(seen.size(), 2 * used.size());
            // Only the first half of the records is read, the calls of the first run; the size
            // check above keeps the index in range.
            for (size_t i = 0; i < used.size(); ++i) {
                const Seen& s = seen[i];
                const uint16_t n = used[i];
                EXPECT_EQ(s.dp8c, 6 + 96 * n);
                if (start == &lbl::CODE_B6B324) {
                    EXPECT_EQ(s.x, c.ids[n] - 0x81CC);
                    EXPECT_EQ(s.y, 2 * n);
                } else {
                    EXPECT_EQ(s.y, c.ids[n]);
                }
                // A slot's flag enters at bit 15 and ends at bit 8 + n. Slot 0's flag is therefore
                // at bit 15 during its own call and has moved down to bit 8 by the end, while slot
                // 7's stays at bit 15.
                EXPECT_TRUE(s.dp76 & 0x8000) << "the slot's own flag came in first";
            }
            if (start == &lbl::CODE_B6B324) {
                EXPECT_EQ(word(o, 0x4C), 0x04A0);
                EXPECT_EQ(word(o, 0x4E), 0x007F);
                EXPECT_EQ(word(o, 0x50), 0x0D58);
                EXPECT_EQ(word(o, 0x52), 0x007F);
            } else {
                EXPECT_EQ(word(o, 0x4C), 0x5555);
            }
        }
        // This start only marks and holds the slots: DP $8C keeps its marker.
        Outcome m = run_differential(lbl::CODE_B6B0E8, far(0x7E));
        EXPECT_EQ(word(m, wram::SpritePaletteRowMask), c.mask);
        EXPECT_EQ(word(m, 0x4C), c.mask);
        EXPECT_EQ(m.cpu.a, c.mask);
        EXPECT_EQ(m.cpu.x, 0x0010);
        EXPECT_EQ(m.cpu.db, 0x7E);
        EXPECT_EQ(word(m, 0x8C), 0x7777);
        counts_held(m);
        if (c.mask == 0x8100) {
            expect_every_yield_resumes(lbl::CODE_B6B324, far());
            expect_every_yield_resumes(lbl::CODE_B6B10D, far());
            expect_every_yield_resumes(lbl::CODE_B6B0E8, far(0x7E));
        }
    }
}

// ---- CODE_B6B0D0: the release ------------------------------------------------------------------

TEST_F(SpritePaletteFadeTest, ReleaseDropsOneReferencePerFlaggedSlot) {
    struct Case {
        const char* what;
        uint16_t mask;
        uint16_t count_before, count_after;
        bool freed;
    };
    // Only a count that reaches exactly 0 clears the id. From 0 the decrement wraps to $FFFF,
    // which is not 0, so the id stays. Flags in the low byte of the mask release nothing.
    const Case cases[] = {
        {"count 1", 0x8100, 1, 0, true},
        {"count 3", 0x8100, 3, 2, false},
        {"count 0", 0x8100, 0, 0xFFFF, false},
        {"low byte only", 0x00FF, 1, 1, false},
        {"no slot", 0x0000, 1, 1, false},
    };
    for (const Case& c : cases) {
        // Entry carry is tried both ways because the result must not depend on what the caller
        // left in it.
        for (uint8_t carry : {uint8_t{0}, uint8_t{1}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", carry " << int(carry));
            for (int n = 0; n < 8; ++n) slot(n, static_cast<uint16_t>(0x8300 + 0x1E * n), c.count_before);
            // This has to follow the loop above, which gives all eight slots the case's count.
            wram_word(ss::PaletteCounts + 2 * 3, 5); // not flagged
            wram_word(wram::SpritePaletteRowMask, c.mask);
            Entry e = far(0x81);
            e.flags = carry;
            Outcome o = run_differential(lbl::CODE_B6B0D0, e);
            for (int n : {0, 7}) {
                EXPECT_EQ(word(o, ss::PaletteCounts + 2 * n), c.count_after) << n;
                EXPECT_EQ(word(o, ss::PaletteIds + 2 * n), c.freed ? 0 : 0x8300 + 0x1E * n) << n;
            }
            EXPECT_EQ(word(o, ss::PaletteCounts + 2 * 3), 5);
            EXPECT_EQ(word(o, ss::PaletteIds + 2 * 3), 0x8300 + 0x1E * 3);
            EXPECT_EQ(word(o, wram::SpritePaletteRowMask), c.mask);
            // X ends at -2: the slots are walked downwards, from offset 14 to 0.
            EXPECT_EQ(o.cpu.x, 0xFFFE);
            EXPECT_EQ(o.cpu.db, 0x81);
        }
    }
    // Flags slots 0, 1, 6 and 7, so the resume check passes through flagged and unflagged slots.
    wram_word(wram::SpritePaletteRowMask, 0xC300);
    wram_word(ss::PaletteCounts + 2 * 1, 1);
    expect_every_yield_resumes(lbl::CODE_B6B0D0, far(0x81));
}

// ---- CODE_B6B092: the upload ring --------------------------------------------------------------

TEST_F(SpritePaletteFadeTest, UploadQueuesOneEntryPerFlaggedSlot) {
    struct Case {
        const char* what;
        uint16_t mask, write, read;
        std::vector<std::pair<int, int>> entries; // (entry, slot)
        uint16_t write_after;
    };
    // The ring has 16 entries and the write index wraps from 15 to 0. Entries are packed, so slot
    // 3 alone with the index at 6 goes into entry 6: the slot number does not choose the entry.
    const std::vector<Case> cases = {
        {"mask 0", 0x0000, 5, 5, {}, 5},
        {"mask $00FF", 0x00FF, 5, 5, {}, 5},
        {"all slots", 0xFF00, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, 8},
        {"slot 3, low byte set", 0x08A5, 6, 6, {{6, 3}}, 7},
        {"wrap at 14", 0x0F00, 14, 14, {{14, 0}, {15, 1}, {0, 2}, {1, 3}}, 2},
        {"empty ring at 10",
         0xFF00,
         10,
         10,
         {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {0, 6}, {1, 7}},
         2},
    };
    for (const Case& c : cases) {
        for (uint8_t carry : {uint8_t{0}, uint8_t{1}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", carry " << int(carry));
            for (int i = 0; i < 16; ++i) {
                wram_word(ss::PaletteUploadQueue + 4 * i, 0xEEEE);
                wram_word(ss::PaletteUploadQueue + 4 * i + 2, 0xEEEE);
            }
            wram_word(wram::SpritePaletteRowMask, c.mask);
            wram_word(ss::PaletteQueueWrite, c.write);
            wram_word(ss::PaletteQueueRead, c.read);
            Entry e = far(0x80);
            e.flags = carry;
            Outcome o = run_differential(lbl::CODE_B6B092, e);
            std::vector<bool> written(16, false);
            for (auto [i, n] : c.entries) {
                written[i] = true;
                // A four-byte entry: the low word of the source address, its bank $7F, then the
                // first colour number. Per slot the source moves on by 32 bytes and the colour by
                // 16, so slot 7 gives $01C2 and $F1.
                EXPECT_EQ(word(o, ss::PaletteUploadQueue + 4 * i), 0x00E2 + 32 * n) << i;
                EXPECT_EQ(o.wram[ss::PaletteUploadQueue + 4 * i + 2], 0x7F) << i;
                EXPECT_EQ(o.wram[ss::PaletteUploadQueue + 4 * i + 3], 0x81 + 16 * n) << i;
            }
            for (int i = 0; i < 16; ++i) {
                if (!written[i]) {
                    EXPECT_EQ(word(o, ss::PaletteUploadQueue + 4 * i), 0xEEEE) << i;
                }
            }
            EXPECT_EQ(word(o, ss::PaletteQueueWrite), c.write_after);
            EXPECT_EQ(word(o, ss::PaletteQueueRead), c.read);
            EXPECT_EQ(word(o, wram::SpritePaletteRowMask), c.mask);
            EXPECT_EQ(o.cpu.a, c.write_after);
            EXPECT_EQ(o.cpu.x, 4 * c.write_after);
            // Y tracks the colour number over all eight slots, flagged or not: $81 + 16 x 8 =
            // $0101.
            EXPECT_EQ(o.cpu.y, 0x0101);
        }
    }
    // One flagged slot: 26 + 8 x (9 + 14) + 39 + 17, with 7 taken BCC and 7 taken BMI.
    wram_word(wram::SpritePaletteRowMask, 0x0800);
    wram_word(ss::PaletteQueueWrite, 0);
    // The sum is 280 cycles, or 1680 clocks; the last 14 are one extra cycle for each of the 14
    // taken branches.
    EXPECT_EQ(run_direct(CODE_B6B092_M0X0, lbl::CODE_B6B092, far()).clocks, (26 + 8 * 23 + 39 + 17 + 14) * 6u);
    wram_word(wram::SpritePaletteRowMask, 0x0F00);
    // Starting at entry 14 with four slots flagged takes the resume check across the wrap to entry
    // 0.
    wram_word(ss::PaletteQueueWrite, 14);
    expect_every_yield_resumes(lbl::CODE_B6B092, far());
}

// ---- CODE_B6B148 and CODE_B6B10D: ROM colours into the channel table ---------------------------

TEST_F(SpritePaletteFadeTest, ChannelLoadWritesTheRomColoursOfEachSlot) {
    constexpr uint16_t kId = 0x9000;
    struct Case {
        uint16_t c, red, green, blue;
    };
    // Bit 15 must not reach a channel: $8000 loads as three zeros and $FFFF the same as $7FFF.
    const Case cases[] = {
        {0x7FFF, 0x1F00, 0x03E0, 0x7C00}, {0x001F, 0x1F00, 0x0000, 0x0000}, {0x8000, 0x0000, 0x0000, 0x0000},
        {colour(1, 2, 3), 0x0100, 0x0040, 0x0C00}, {0xFFFF, 0x1F00, 0x03E0, 0x7C00},
    };
    // The variant words are all $1111, which matches none of the expected colours, so reading the
    // effect buffer instead of the ROM would fail.
    for (int k = 1; k <= 15; ++k) colours(kId, k, cases[(k - 1) % 5].c, 0x1111);
    mark_slot(5);
    mark_slot(6);

    // CODE_B6B148 alone, for slot 5, with D = 0 and D = $0001.
    for (uint16_t d : {uint16_t{0x0000}, uint16_t{0x0001}}) {
        SCOPED_TRACE(testing::Message() << "D = " << d);
        wram_word(d + 0x8C, 6 + 96 * 5);
        Entry e;
        e.y = kId;
        e.x = 0x0004;
        e.d = d;
        e.db = 0xBC;
        Outcome o = run_differential(lbl::CODE_B6B148, e);
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(k);
            const Case& c = cases[(k - 1) % 5];
            EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 5, k, 0), c.red);
            EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 5, k, 1), c.green);
            EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 5, k, 2), c.blue);
            // This routine fills the channel table only; the deltas keep their marker.
            EXPECT_EQ(channel(o, wram::SpriteFadeDeltaTable, 5, k, 0), 0xA5A5);
        }
        EXPECT_EQ(word(o, 0x7F0680), 0xA5A5); // entry 0 of slot 5
        EXPECT_EQ(word(o, 0x7F0684), 0xA5A5);
        EXPECT_EQ(word(o, 0x7F06E0), 0xA5A5); // entry 0 of slot 6
        EXPECT_EQ(word(o, d + 0x8C), 6 + 96 * 6);
        EXPECT_EQ(o.cpu.a, 6 + 96 * 6);
        // X is loaded from DP $8C, so the $0004 it had on entry has no effect.
        EXPECT_EQ(o.cpu.x, 6 + 96 * 5);
        EXPECT_EQ(o.cpu.y, kId);
        // One block of 698 cycles, one more per load (every address lies at $0100
        // or above) and one per direct-page access (LDX, LDA, STA of dp $8C) with D = 1.
        EXPECT_EQ(run_direct(CODE_B6B148_M0X0, lbl::CODE_B6B148, e).clocks, (698 + 45 + (d ? 3 : 0)) * 6u);
        if (d == 0) expect_every_yield_resumes(lbl::CODE_B6B148, e);
    }

    // CODE_B6B10D with slot 5 alone: the same colours through the real CODE_B6B148.
    slot(5, kId, 1);
    Outcome o = run_differential(lbl::CODE_B6B10D, far());
    EXPECT_EQ(word(o, wram::SpritePaletteRowMask), 0x2000);
    EXPECT_EQ(word(o, ss::PaletteCounts + 10), 2);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 5, k, 2), cases[(k - 1) % 5].blue);
    // Slot 6 is not in use, so its marker has to survive although DP $8C moves past it.
    EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, 6, 1, 0), 0xA5A5);
    EXPECT_EQ(word(o, 0x8C), 0x0306);
    EXPECT_EQ(o.cpu.db, 0xBC);
    // Slots 0, 5 and 7 now share one palette id, so the resume check covers three loads with
    // unused slots between them.
    slot(0, kId, 1);
    slot(7, kId, 1);
    expect_every_yield_resumes(lbl::CODE_B6B10D, far());
}

} // namespace
