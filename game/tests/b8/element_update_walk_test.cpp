// The element update body CODE_B8BB2E (columns and rows the hero's box
// covers, the bits cleared, one collection step per item), the visible-
// element walk CODE_B8B918 (its window, with the widened view off and on)
// and the OAM output pass CODE_B8B89F (the accumulator forms, the flush, a
// full shadow); a cross-piece run of the whole pass over a few frames.
#include "element_pass_fixture.h"

#include <string>

namespace {

using namespace element_pass;
using Names = std::vector<std::string>;

constexpr uint16_t kWords = 0xD000;

// ---- Update body ------------------------------------------------------------------

class ElementUpdateTest : public ElementPassTest {
protected:
    void SetUp() override {
        ElementPassTest::SetUp();
        stub(lbl::CODE_B8BC1E, StubReturn::kRts);
        stub(lbl::CODE_B8BC43, StubReturn::kRts);
        for (uint16_t k = 0; k < 0x40; k += 2) rom_word(0xB8BD1A + k, 0xFFFF); // both row-mask tables
        wram_word(0x0895, 0x4123);
    }
    // A box over an element at (x $100, y $80) of `cols` columns.
    Outcome run(uint16_t left, uint16_t width, uint16_t top, uint16_t height, uint16_t cols = 4) {
        records({{0x0100, 0x0080, cols, 1, kWords, 0, 0}});
        for (uint16_t c = 0; c < cols; ++c) wram_word(kWords + 2u * c, 0xFFFF);
        wram_word(0xC5, left);
        wram_word(0xC9, width);
        wram_word(0xC7, top);
        wram_word(0xCB, height);
        return run_differential(lbl::CODE_B8BB2E, near(0));
    }
    std::vector<uint16_t> columns(const Outcome& o, uint16_t cols = 4) {
        std::vector<uint16_t> v;
        for (uint16_t c = 0; c < cols; ++c) v.push_back(word(o, kWords + 2u * c));
        return v;
    }
};

TEST_F(ElementUpdateTest, ColumnCoverage) {
    const struct {
        uint16_t left, width;
        std::vector<bool> taken;
        const char* what;
    } cases[] = {
        {0x0100, 1, {true, false, false, false}, "left at x: column 0"},
        {0x0107, 9, {true, true, false, false}, "left at x + 7: from column 0"},
        {0x0108, 1, {true, true, false, false}, "left at x + 8: from column 0 (k - 1) to the one of the pixel"},
        {0x0118, 1, {false, false, true, true}, "left at x + 24: from column 3 - 1 = 2"},
        {0x00F0, 0x0010, {false, false, false, false}, "the box ends at x: nothing"},
        {0x00F0, 0x0011, {true, false, false, false}, "one pixel more: column 0"},
        {0x0000, 0x0800, {true, true, true, true}, "all columns, the last clamped"},
        {0x0128, 8, {false, false, false, false}, "left at x + 8 x columns + 8: nothing"},
        {0x0000, 0, {false, false, false, false}, "left 0 and width 0: nothing"},
        {0x0103, 0, {true, false, false, false}, "width 0 inside column 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = run(c.left, c.width, 0x0080, 8);
        const std::vector<uint16_t> got = columns(o);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(got[i] != 0xFFFF, c.taken[i]) << i;
    }
}

TEST_F(ElementUpdateTest, RowReach) {
    const struct {
        uint16_t top, height;
        bool touched;
    } cases[] = {{0x0080 - 1, 2, true},           {0x0080 - 7, 7, false}, {0x0080 - 7, 8, true},
                 {0x0080 + 0x87, 1, true},        {0x0080 + 0x88, 1, false}, {0xC080, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        Outcome o = run(0x0100, 8, c.top, c.height);
        EXPECT_EQ(word(o, kWords) != 0xFFFF, c.touched);
        if (c.touched) {
            EXPECT_EQ(word(o, 0x4C), 0x0123);
        }
    }
}

TEST_F(ElementUpdateTest, OneStepPerItemLastColumnFirst) {
    rom_word(0xB8BD1A + 2, 0x0408); // the bottom mask of the box: rows 3 and 10
    records({{0x0100, 0x0080, 2, 1, kWords, 0, 0}});
    wram_word(kWords, 0x0408);
    wram_word(kWords + 2, 0x0008);
    wram_word(0xC5, 0x0100);
    wram_word(0xC9, 16);
    wram_word(0xC7, 0x0080);
    wram_word(0xCB, 8); // dy 0: the bottom mask at (0 - 1 + 8) >> 3 ... entry 0
    rom_word(0xB8BD1A, 0x0408);
    Outcome o = run_differential(lbl::CODE_B8BB2E, near(0));
    EXPECT_EQ(call_names(o), (Names{"CODE_B8BC1E", "CODE_B8BC1E", "CODE_B8BC43"}));
    EXPECT_EQ(o.calls[0].y, 2); // the last column first
    EXPECT_EQ(o.calls[0].x, 0x08);
    EXPECT_EQ(o.calls[1].y, 0);
    EXPECT_EQ(o.calls[2].x, 0x04);
    EXPECT_EQ(word(o, kWords), 0);
    EXPECT_EQ(word(o, kWords + 2), 0);
    EXPECT_NE(o.calls[0].p & 0x10, 0); // 8-bit index registers in the steps
    EXPECT_EQ(o.cpu.flag_x, 0);
    expect_every_yield_resumes(lbl::CODE_B8BB2E, near(0));
}

// Every block through forced yields: the first column from the left (box
// left of the element) and from inside it, the rows from the bottom mask
// alone and from both masks.
TEST_F(ElementUpdateTest, YieldWalks) {
    const struct {
        uint16_t left, width, top, height;
    } cases[] = {{0x00F8, 0x0020, 0x0078, 16}, {0x0110, 0x0008, 0x0090, 8}, {0x0000, 0, 0x0080, 8},
                 {0x0100, 8, 0x0080 + 0x88, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        run(c.left, c.width, c.top, c.height);
        expect_every_yield_resumes(lbl::CODE_B8BB2E, near(0));
    }
}

TEST_F(ElementUpdateTest, RecordWithoutColumnsTouchesNothing) {
    wram_word(kWords - 2, 0xFFFF);
    Outcome o = run(0x0100, 8, 0x0080, 8, 0);
    EXPECT_EQ(word(o, kWords - 2), 0xFFFF);
    EXPECT_TRUE(call_names(o).empty());
}

// ---- Walk ---------------------------------------------------------------------------

class ElementWalkTest : public ElementPassTest {
protected:
    void SetUp() override {
        ElementPassTest::SetUp();
        stub(lbl::CODE_B8B9B5, StubReturn::kRts);
        stub(lbl::CODE_B8BB2E, StubReturn::kRts);
        wram_word(wram::ElementWindowX, 0x0400);
        wram_word(wram::ElementWindowY, 0x0200);
        wram_word(wram::ElementGroupMask, 0x0001);
    }
    std::vector<uint16_t> drawn(const Outcome& o) {
        std::vector<uint16_t> v;
        for (const auto& c : o.calls)
            if (c.target == lbl::CODE_B8B9B5.addr) v.push_back(c.x);
        return v;
    }
};

TEST_F(ElementWalkTest, Window) {
    for (bool ws : {false, true}) {
        SCOPED_TRACE(ws);
        widescreen(ws);
        const uint16_t r = static_cast<uint16_t>(0x0500 + (ws ? 24 : 0));
        // Column A: above T, at T, visible, below B; column B at R - 1; column C at R (ends).
        records({{0x0400, 0x0200 + 0xE0 - 0x0167 - 1, 1, 1, kWords, 0xFFFF, 0x40},
                 {0x0400, 0x0200 + 0xE0 - 0x0167, 1, 1, kWords, 0xFFFF, 0x40},
                 {0x0400, 0x0250, 1, 2, kWords, 0xFFFF, 0x40},
                 {0x0400, 0x0200 + 0xE0, 1, 1, kWords, 0xFFFF, 0x40},
                 {static_cast<uint16_t>(r - 1), 0x0210, 1, 1, kWords, 0x00, 0x50},
                 {r, 0x0210, 1, 1, kWords, 0x40, 0x60},
                 {0xFFFF, 0, 0, 0, 0, 0x50, 0}});
        wram_word(wram::ElementCursor, 0x00);
        Outcome o = run_translated(lbl::CODE_B8B918, near(0x9999));
        EXPECT_EQ(drawn(o), (std::vector<uint16_t>{0x10, 0x40})); // 0x20's group is not enabled
        EXPECT_EQ(call_names(o).size(), 4u);
        EXPECT_EQ(word(o, 0x5E), r);
        EXPECT_EQ(word(o, 0x60), 0x02E0);
        EXPECT_EQ(word(o, 0x62), 0x02E0 - 0x0167);
    }
}

// A record wholly left of the view goes down its column to the next record
// only while that one lies below it and the record starts above the view's
// bottom; else the walk takes its right link. A record above the view steps
// down its column past every record above the view, whatever their x, to the
// first one that is not. The records the walk reaches each way differ, so
// the drawn records tell which way it went.
TEST_F(ElementWalkTest, LeftOfOrAboveTheViewAndTopZero) {
    for (bool ws : {false, true}) {
        SCOPED_TRACE(ws);
        widescreen(ws);
        const int m = ws ? 32 : 0, off = ws ? 8 : 0;
        // A formation of one column (8 wide) just wholly left (x + 8 + 15 + m + o < BE).
        const uint16_t gone = static_cast<uint16_t>(0x0400 - 8 - 15 - m - off - 1);
        const uint16_t in = 0x0400;
        struct Case {
            const char* what;
            uint16_t view_y;
            std::vector<Rec> recs;
            std::vector<uint16_t> drawn;
        };
        const Case cases[] = {
            {"one just wholly left, one just not; T = 0",
             0x0010, // T = 0
             {{gone, 0x0000, 1, 1, kWords, 0xFFFF, 0x10},
              {static_cast<uint16_t>(gone + 1), 0x0000, 1, 1, kWords, 0xFFFF, 0x20},
              {0xFFFF, 0, 0, 0, 0, 0x10, 0}},
             {0x10}},
            {"not below the next record: the right link, past the next record",
             0x0200,
             {{gone, 0x0250, 1, 1, kWords, 0xFFFF, 0x20},
              {in, 0x0240, 1, 1, kWords, 0xFFFF, 0x30},
              {static_cast<uint16_t>(in + 8), 0x0250, 1, 1, kWords, 0xFFFF, 0x30},
              {0xFFFF, 0, 0, 0, 0, 0x20, 0}},
             {0x20}},
            {"below the next record but at the view's bottom: the right link",
             0x0200, // B = $02E0
             {{gone, 0x02E0, 1, 1, kWords, 0xFFFF, 0x20},
              {in, 0x02F0, 1, 1, kWords, 0xFFFF, 0x30},
              {static_cast<uint16_t>(in + 8), 0x0250, 1, 1, kWords, 0xFFFF, 0x40},
              {static_cast<uint16_t>(in + 16), 0x0250, 1, 1, kWords, 0xFFFF, 0x40},
              {0xFFFF, 0, 0, 0, 0, 0x30, 0}},
             {0x20, 0x30}},
            {"below the next record and above the view's bottom: the next record",
             0x0200,
             {{gone, 0x0250, 1, 1, kWords, 0xFFFF, 0x20},
              {in, 0x0260, 1, 1, kWords, 0xFFFF, 0x30},
              {static_cast<uint16_t>(in + 8), 0x0250, 1, 1, kWords, 0xFFFF, 0x30},
              {0xFFFF, 0, 0, 0, 0, 0x20, 0}},
             {0x10}},
            {"above the view: down the column past a record at or right of R to the visible one",
             0x0200, // T = $0179
             {{in, 0x0100, 1, 1, kWords, 0xFFFF, 0x30},
              {0x0600, 0x0150, 1, 1, kWords, 0xFFFF, 0x30},
              {in, 0x0250, 1, 1, kWords, 0xFFFF, 0x30},
              {0xFFFF, 0, 0, 0, 0, 0x20, 0}},
             {0x20}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            wram_word(wram::ElementWindowY, c.view_y);
            records(c.recs);
            wram_word(wram::ElementCursor, 0x00);
            Outcome o = run_translated(lbl::CODE_B8B918, near(0));
            EXPECT_EQ(drawn(o), c.drawn);
            EXPECT_EQ(word(o, 0x62), c.view_y == 0x0010 ? 0 : c.view_y + 0xE0 - 0x0167);
        }
    }
}

// The walk's bytes interpreted give the translation's state, and every
// block of a walk over its paths (left of the view down the column and to
// the link, visible, a group not enabled, below the view, a column's end)
// resumes in the interpreter; the window test above covers the records
// above the view.
TEST_F(ElementWalkTest, TranslatedAsInterpretedAndEveryYieldResumes) {
    wram_word(wram::ElementWindowY, 0x0010); // T = 0
    records({{0x0300, 0x0000, 1, 1, kWords, 0xFFFF, 0x20},
             {0x0300, 0x0020, 1, 1, kWords, 0xFFFF, 0x20},
             {0x0400, 0x0000, 1, 1, kWords, 0xFFFF, 0x40},
             {0x0400, 0x0200, 1, 1, kWords, 0xFFFF, 0x40},
             {0x0410, 0x0050, 1, 2, kWords, 0xFFFF, 0x60},
             {0x0410, 0x0010, 1, 1, kWords, 0xFFFF, 0x60},
             {0xFFFF, 0, 0, 0, 0, 0x50, 0}});
    wram_word(wram::ElementCursor, 0x00);
    Outcome o = run_differential(lbl::CODE_B8B918, near(0));
    EXPECT_EQ(drawn(o), (std::vector<uint16_t>{0x20}));
    expect_every_yield_resumes(lbl::CODE_B8B918, near(0));
}

TEST_F(ElementWalkTest, NothingWithGroupMaskZeroOrTheCursorPastTheEdge) {
    records({{0x0400, 0x0250, 1, 1, kWords, 0xFFFF, 0x10}, {0xFFFF, 0, 0, 0, 0, 0x00, 0}});
    wram_word(wram::ElementGroupMask, 0);
    EXPECT_TRUE(call_names(run_translated(lbl::CODE_B8B918, near(0))).empty());
    wram_word(wram::ElementGroupMask, 1);
    wram_word(wram::ElementCursor, 0x10);
    EXPECT_TRUE(call_names(run_translated(lbl::CODE_B8B918, near(0))).empty());
}

// ---- Output pass ----------------------------------------------------------------------

class ElementOutputTest : public ElementPassTest {
protected:
    void SetUp() override {
        ElementPassTest::SetUp();
        // The masks: entry p keeps bits 0 to 2p - 1, the marker is bit 2p.
        rom(0xB8B910, {0x00, 0x03, 0x0F, 0x3F});
        rom(0xB8B914, {0x01, 0x04, 0x10, 0x40});
        // The walk as a stand-in: `entries` items, drawn as the body does.
        stub(lbl::CODE_B8B918, StubReturn::kRts, [this](RecompCpu* cpu) {
            for (int i = 0; i < entries_; ++i) {
                for (int b = 0; b < 4; ++b) kit_wr8(cpu, 0x7E2180, 0x11);
                const uint8_t acc = static_cast<uint8_t>(kit_rd8(cpu, 0x7E0064));
                const uint8_t n = static_cast<uint8_t>((acc >> 2) | 0x80);
                if (!(acc & 2)) {
                    kit_wr8(cpu, 0x7E0064, n);
                    continue;
                }
                const uint8_t cur = static_cast<uint8_t>(kit_rd8(cpu, 0x7E0052));
                kit_wr8(cpu, 0x7E03A0u + cur, n);
                kit_wr8(cpu, 0x7E0052, static_cast<uint8_t>(cur + 1));
                if ((cur + 1) & 0x80) {
                    kit_wr16(cpu, 0x7E008E, 0x0400);
                    return;
                }
                kit_wr8(cpu, 0x7E0064, 0x80);
            }
        });
    }
    Outcome pass(uint16_t pointer, uint8_t high) {
        wram_word(0x8E, pointer);
        wram_byte(0x0400 + ((pointer - 0x0200) >> 4), high);
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return run_translated(lbl::CODE_B8B89F, e);
    }
    int entries_ = 0;
};

TEST_F(ElementOutputTest, OpenAndFlush) {
    const struct {
        uint16_t pointer;
        uint8_t high;
        int entries;
        uint8_t acc_after_open, high_after;
        uint16_t pointer_after;
        const char* what;
    } cases[] = {
        {0x0200, 0xFF, 0, 0x80, 0x00, 0x0200, "p = 0: $80; no entry: the fields cleared"},
        {0x0208, 0xE7, 0, 0x78, 0x07, 0x0208, "p = 2: f0 in bits 4-5, f1 in 6-7, marker at bit 3"},
        {0x0208, 0xE7, 1, 0x78, 0x27, 0x020C, "one entry more"},
        {0x0208, 0xE7, 2, 0x78, 0x00, 0x0210, "ending on a group boundary: the next group's byte is 0"},
        {0x03F8, 0x05, 2, 0x58, 0x05, 0x0400, "the last entry $03FC fills the shadow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        entries_ = c.entries;
        Outcome o = pass(c.pointer, c.high);
        const uint16_t n = static_cast<uint16_t>((c.pointer - 0x0200) >> 2);
        EXPECT_EQ(o.wram[0x4C], static_cast<uint8_t>(n));
        EXPECT_EQ(o.wram[0x55], 0x7E);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(word(o, 0x8E), c.pointer_after);
        if (c.entries == 0) {
            EXPECT_EQ(o.wram[0x64], c.acc_after_open);
        }
        const uint16_t g = static_cast<uint16_t>((c.pointer_after == 0x0400 ? c.pointer : c.pointer_after - (c.entries == 2 && c.pointer == 0x0208 ? 0 : 0)) - 0x0200) >> 4;
        if (c.pointer_after != 0x0400) {
            EXPECT_EQ(o.wram[0x0400 + g], c.high_after) << std::hex << g;
        }
        std::vector<IoWrite> port;
        for (const IoWrite& w : o.io)
            if (w.addr >= 0x2181 && w.addr <= 0x2184) port.push_back(w);
        EXPECT_EQ(port, (std::vector<IoWrite>{{0x2181, static_cast<uint8_t>(c.pointer)},
                                              {0x2182, static_cast<uint8_t>(c.pointer >> 8)},
                                              {0x2183, 0x00},
                                              {0x2184, 0x00}}));
    }
}

TEST_F(ElementOutputTest, FullOnEntryDoesNothing) {
    entries_ = 1;
    Outcome o = pass(0x0400, 0x00);
    EXPECT_TRUE(call_names(o).empty());
    EXPECT_TRUE(o.io.empty());
    EXPECT_EQ(word(o, 0x8E), 0x0400);
}

TEST_F(ElementOutputTest, EveryBlockResumes) {
    Entry e;
    e.jsl = true;
    wram_word(0x8E, 0x0208);
    entries_ = 3;
    const auto points = yield_points(lbl::CODE_B8B89F, e);
    ASSERT_GT(points.size(), 4u);
    EXPECT_EQ(points[0].block, 0xB8B89Fu);
    expect_every_yield_resumes(lbl::CODE_B8B89F, e);
}

} // namespace
