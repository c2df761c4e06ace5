// The element drawing body CODE_B8B9B5: row masks, the horizontal start and
// right limit (with the widened view off and on), the frame and tile, the
// order of the entries, the high-table pairs, the full shadow and the record
// without columns, and its yields. With the widened view off every run is
// compared with the interpreter on the listed bytes (the mends act on both
// sides); with it on, the host functions act on the translated run.
#include "element_pass_fixture.h"

#include <set>

namespace {

using namespace element_pass;

constexpr uint16_t kWords = 0xD000;

class ElementDrawTest : public ElementPassTest {
protected:
    void SetUp() override {
        ElementPassTest::SetUp();
        for (uint16_t k = 0; k <= 32; k += 2) rom_word(0xB8BCD8 + k, static_cast<uint16_t>(0x1000 + k));
        for (uint16_t k = 0; k <= 30; k += 2) rom_word(0xB8BCFA + k, static_cast<uint16_t>(0x2000 + k));
        wram_word(wram::ElementWindowX, 0x0400);
        wram_word(wram::ElementWindowY, 0x0200);
    }
    void open_masks() {
        for (uint16_t k = 0; k <= 32; k += 2) rom_word(0xB8BCD8 + k, 0xFFFF);
        for (uint16_t k = 0; k <= 30; k += 2) rom_word(0xB8BCFA + k, 0xFFFF);
    }
    Outcome draw(const Rec& r) {
        records({r});
        return g_margin ? run_translated(lbl::CODE_B8B9B5, near(0)) : run_differential(lbl::CODE_B8B9B5, near(0));
    }
};

TEST_F(ElementDrawTest, RowMaskOffsets) {
    const struct {
        int dy;
        uint16_t mask;
    } cases[] = {{-135, 0x1002}, {-128, 0x1002}, {-127, 0x1004}, {-8, 0x1020}, {-7, 0x2000}, {-1, 0x2000},
                 {0, 0x2000},    {95, 0x2000},   {96, 0x2000},   {103, 0x2000}, {104, 0x2002}, {112, 0x2004},
                 {223, 0x201E}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        Outcome o = draw({0x0400, static_cast<uint16_t>(0x0200 + c.dy), 2, 1, kWords, 0, 0});
        EXPECT_EQ(word(o, 0x5A), c.mask);
        EXPECT_EQ(word(o, 0x58), static_cast<uint16_t>(c.dy));
        EXPECT_TRUE(port_bytes(o).empty()); // the mask words are 0
    }
}

TEST_F(ElementDrawTest, HorizontalStartAndRightLimit) {
    for (bool ws : {false, true}) {
        SCOPED_TRACE(ws);
        widescreen(ws);
        const int m = ws ? 32 : 0, off = ws ? 8 : 0, l = 15 + m - off, r = 263 + m - off;
        const struct {
            int dx;
            uint16_t cols;
        } cases[] = {{-l, 4}, {-l - 1, 4}, {0, 40}, {r - 16, 4}, {r - 15, 4}, {r - 8, 4}, {r - 1, 4}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.dx);
            Outcome o = draw({static_cast<uint16_t>(0x0400 + c.dx), 0x0200, c.cols, 1, kWords, 0, 0});
            const uint16_t dx = static_cast<uint16_t>(c.dx);
            if (c.dx >= -l) {
                const uint16_t fit = static_cast<uint16_t>((static_cast<uint16_t>(r - c.dx) >> 3) << 1);
                EXPECT_EQ(word(o, 0x4C), std::min<uint16_t>(fit, 2 * c.cols));
                EXPECT_EQ(word(o, 0x56), dx);
                EXPECT_EQ(word(o, 0x53), kWords);
            } else {
                const uint16_t vis2 = static_cast<uint16_t>((static_cast<uint16_t>(c.dx + l + 8 * c.cols) >> 3) << 1);
                const uint16_t skip2 = static_cast<uint16_t>(2 * c.cols - vis2);
                EXPECT_EQ(word(o, 0x4C), vis2);
                EXPECT_EQ(word(o, 0x53), kWords + skip2);
                EXPECT_EQ(word(o, 0x56), static_cast<uint16_t>(dx + 4 * skip2));
            }
        }
    }
    // The worked figures with the widened view off.
    widescreen(false);
    Outcome skip = draw({0x0400 - 16, 0x0200, 4, 1, kWords, 0, 0});
    EXPECT_EQ(word(skip, 0x4C), 6);
    EXPECT_EQ(word(skip, 0x53), kWords + 2);
    EXPECT_EQ(word(skip, 0x56), 0xFFF8);
    EXPECT_EQ(word(draw({0x0400 + 247, 0x0200, 4, 1, kWords, 0, 0}), 0x4C), 4);
    EXPECT_EQ(word(draw({0x0400 + 248, 0x0200, 4, 1, kWords, 0, 0}), 0x4C), 2);
    EXPECT_EQ(word(draw({0x0400 + 255, 0x0200, 4, 1, kWords, 0, 0}), 0x4C), 2);
}

TEST_F(ElementDrawTest, FrameBaseAndTiles) {
    open_masks();
    wram_word(wram::FrameCounter, 0x0123);
    wram_word(wram::ElementWindowX, 0x0100);
    wram_word(wram::ElementWindowY, 0x0000);
    // One item at row 1 (t = 8) of column 1 (frame offset 2).
    rom(0xB8BD5C + 2, {0x02});
    wram_word(kWords + 2, 0x0002);
    Outcome o = draw({0x0150, 0x0080, 2, 1, kWords, 0, 0});
    EXPECT_EQ(o.wram[0x5C], 0xE4);
    EXPECT_EQ(o.wram[0x5D], 0x71);
    // x = dx + column 1's 8; y = dy + 8; tile (4 & $E) + $E4 = $E8.
    EXPECT_EQ(port_bytes(o), (std::vector<uint8_t>{0x58, 0x88, 0xE8, 0x71}));
    // Frame base $EA, t = $0A, offset 4: the frame wraps within bits 1-3.
    wram_word(wram::ElementDrawBase, 0x71EA);
    wram_word(wram::FrameCounter, 0x0000);
    rom(0xB8BFDE + 0x02, {0x0A});
    rom(0xB8BD5C + 2, {0x04});
    Outcome w = draw({0x0150, 0x0000, 2, 1, kWords, 0, 0});
    const uint16_t fb = static_cast<uint16_t>(((0x0150 + 0x0000) >> 2) & 0x0E);
    EXPECT_EQ(w.wram[0x5C], static_cast<uint8_t>(0xEA | fb));
    EXPECT_EQ(port_bytes(w)[2], static_cast<uint8_t>((((0x0A >> 2) + 4 + 1) & 0x0E) + (0xEA | fb)) & 0xEE);
}

TEST_F(ElementDrawTest, EntryOrderAndHighTablePairs) {
    open_masks();
    wram_word(wram::ElementWindowX, 0x0000);
    wram_word(wram::ElementWindowY, 0x0000);
    // Column 0: rows 0 and 9; column 1: row 2. Last drawn column first, bits 8-15 first.
    wram_word(kWords, 0x0201);
    wram_word(kWords + 2, 0x0004);
    Outcome o = draw({0x0080, 0x00C0, 2, 1, kWords, 0, 0});
    const std::vector<uint8_t> bytes = port_bytes(o);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes[0], 0x88); // column 1, row 2
    EXPECT_EQ(bytes[1], 0xD0);
    EXPECT_EQ(bytes[4], 0x80); // column 0, row 9: the y byte wraps
    EXPECT_EQ(bytes[5], 0x08);
    EXPECT_EQ(bytes[8], 0x80); // column 0, row 0
    EXPECT_EQ(bytes[9], 0xC0);
    // Three pairs in, each size 1 and x bit 8 clear, the marker at bit 1.
    EXPECT_EQ(o.wram[0x64], 0xAA);
    EXPECT_EQ(o.wram[0x52], 0x60);
}

TEST_F(ElementDrawTest, XBitEightThroughTheSizeHook) {
    open_masks();
    wram_word(wram::ElementWindowX, 0x0008);
    wram_word(wram::ElementWindowY, 0x0000);
    wram_word(kWords, 0x0001);
    wram_word(kWords + 2, 0x0001);
    for (bool ws : {false, true}) {
        SCOPED_TRACE(ws);
        widescreen(ws);
        // Column 0 at x -8 ($FFF8), column 1 at x 0; both rows 0.
        Outcome o = draw({0x0000, 0x0010, 2, 1, kWords, 0, 0});
        const std::vector<uint8_t> bytes = port_bytes(o);
        ASSERT_EQ(bytes.size(), 8u);
        EXPECT_EQ(bytes[0], 0x00);
        EXPECT_EQ(bytes[4], 0xF8);
        EXPECT_EQ(o.wram[0x64], 0xE8); // the second pair (x $FFF8) has x bit 8
    }
    // With the widened view an item at x $0100 is drawn (the right limit
    // widens) and gets x bit 8 from the hook.
    widescreen(true);
    wram_word(wram::ElementWindowX, 0x0000);
    wram_word(kWords, 0x0000);
    Outcome o = draw({0x00F8, 0x0010, 2, 1, kWords, 0, 0});
    ASSERT_EQ(port_bytes(o).size(), 4u);
    EXPECT_EQ(port_bytes(o)[0], 0x00);
    EXPECT_EQ(o.wram[0x64], 0xE0);
    widescreen(false);
    EXPECT_TRUE(port_bytes(draw({0x00F8, 0x0010, 2, 1, kWords, 0, 0})).empty());
}

TEST_F(ElementDrawTest, TheLastEntryFillsTheShadow) {
    open_masks();
    wram_word(wram::ElementWindowX, 0x0000);
    wram_word(wram::ElementWindowY, 0x0000);
    wram_word(kWords, 0x0007); // three items; the first completes the 32nd byte
    wram_byte(0x52, 0x7F);
    wram_byte(0x64, 0x02); // three entries present
    wram_word(0x8E, 0x03F0);
    Outcome o = draw({0x0010, 0x0010, 1, 1, kWords, 0, 0});
    EXPECT_EQ(port_bytes(o).size(), 4u);
    EXPECT_EQ(o.wram[0x52], 0x80);
    EXPECT_EQ(o.wram[0x041F], 0x80);
    EXPECT_EQ(word(o, 0x8E), 0x0400);
    EXPECT_EQ(o.wram[0x64], 0x02);
    // Later elements of the frame write nothing.
    Entry next = routine_test::continuing(o);
    next.x = 0;
    next.dead_stack = true;
    Outcome later = run_differential(lbl::CODE_B8B9B5, next);
    EXPECT_TRUE(port_bytes(later).empty());
    EXPECT_EQ(later.wram[0x0420], o.wram[0x0420]);
}

TEST_F(ElementDrawTest, RecordWithoutColumnsDrawsNothing) {
    open_masks();
    wram_word(wram::ElementWindowX, 0x0000);
    wram_word(wram::ElementWindowY, 0x0000);
    wram_word(kWords - 2, 0xFFFF);
    Outcome o = draw({0x0010, 0x0010, 0, 1, kWords, 0, 0});
    EXPECT_TRUE(port_bytes(o).empty());
    // Far left of the view, the skipping path would count a column from the
    // width alone (0 + threshold - $407 gives 2 column bytes) and draw the
    // word $C0FE bytes below the first column's; nothing is drawn.
    wram_word(wram::ElementWindowX, 0x0800);
    wram_word(0x90FE, 0x0001);
    Outcome far = draw({0x03F9, 0x0010, 0, 1, kWords, 0, 0});
    EXPECT_TRUE(port_bytes(far).empty());
    EXPECT_EQ(far.wram[0x52], 0x60);
}

TEST_F(ElementDrawTest, EveryBlockResumes) {
    open_masks();
    wram_word(wram::ElementWindowX, 0x0400);
    wram_word(wram::ElementWindowY, 0x0200);
    // Rows in both bytes of two columns; the second entry completes a byte.
    wram_word(kWords, 0x0101);
    wram_word(kWords + 2, 0x0300);
    wram_byte(0x64, 0x08);
    records({{0x0410, 0x0220, 2, 1, kWords, 0, 0}});
    const auto points = yield_points(lbl::CODE_B8B9B5, near(0));
    std::set<uint32_t> blocks;
    for (const auto& p : points) blocks.insert(p.block & 0xFFFFFF);
    for (uint32_t b : {0xB8B9B5u, 0xB8BA58u, 0xB8BA67u, 0xB8BACAu, 0xB8BA4Eu, 0xB8BA51u}) EXPECT_TRUE(blocks.count(b)) << std::hex << b;
    expect_every_yield_resumes(lbl::CODE_B8B9B5, near(0));
    // The full shadow, stopped and resumed in each of its blocks.
    wram_byte(0x52, 0x7F);
    wram_byte(0x64, 0x02);
    expect_every_yield_resumes(lbl::CODE_B8B9B5, near(0));
}

} // namespace
