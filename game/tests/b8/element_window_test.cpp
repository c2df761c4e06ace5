// The element window test CODE_B8B7CF: ElementCursor moved by at most one
// column and one row per frame toward the top-left corner of the window.
#include "routine_harness.h"
#include "wram/element_array.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;
using namespace wram;

// One 16-byte array record reduced to the four words the tests seed. The links are byte offsets
// from $C000, so $30 names record 3, and $FFFF as a left link means there is no column to the
// left.
struct Rec {
    uint16_t x, y, left, right;
};

// Three columns: {0: y 0, $100, $200}, {$200: y 0, $80}, {$400: y $40}, then
// the end record, with the links the builder makes.
const std::vector<Rec> kArray = {{0x0000, 0x0000, 0xFFFF, 0x30}, {0x0000, 0x0100, 0xFFFF, 0x30},
                                 {0x0000, 0x0200, 0xFFFF, 0x30}, {0x0200, 0x0000, 0x00, 0x50},
                                 {0x0200, 0x0080, 0x00, 0x50},   {0x0400, 0x0040, 0x30, 0x60},
                                 {0xFFFF, 0x0000, 0x50, 0x00}};

// Each test seeds the array at $C000 once, then sets the cursor and window words and reads back
// where the cursor ended.
class ElementWindowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B8B7CF);
    }
    // Writes only the words at offsets 0, 2, 12 and 14 of each record. The list has to bring its
    // own end record with x = $FFFF, since none is appended here.
    void array(const std::vector<Rec>& recs) {
        for (size_t i = 0; i < recs.size(); ++i) {
            const uint32_t a = 0xC000u + 16u * static_cast<uint32_t>(i);
            wram_word(a, recs[i].x);
            wram_word(a + 2, recs[i].y);
            wram_word(a + 12, recs[i].left);
            wram_word(a + 14, recs[i].right);
        }
    }
    Outcome step(uint16_t cursor, uint16_t bx, uint16_t cy) {
        wram_word(ElementCursor, cursor);
        wram_word(ElementWindowX, bx);
        wram_word(ElementWindowY, cy);
        Entry e;
        e.jsl = true;
        e.db = 0xB8;
        return run_differential(lbl::CODE_B8B7CF, e);
    }
};

// The cases pin down the order of the two moves: the column step comes first, and the row step
// then works from the column it reached. With cursor $50, bx $0440 and cy $0110 the window starts
// at $0339, $0081; the left link leads to $30, whose next record has y $80, above the top, so the
// cursor ends at $40.
TEST_F(ElementWindowTest, Steps) {
    array(kArray);
    const struct {
        uint16_t cursor, bx, cy, after;
        const char* what;
    } cases[] = {
        {0x40, 0x0050, 0x0010, 0x00, "left and top clamped to 0: a column step to a neighbour in the window"},
        {0x10, 0x0050, 0x0000, 0x00, "first column: no column step, one row up"},
        {0x00, 0x0050, 0x0000, 0x00, "first record: no step up"},
        {0x00, 0x0500, 0x0000, 0x30, "left of the window: to the right link"},
        {0x30, 0x0500, 0x0100, 0x30, "right link in the window, next record below the top"},
        {0x30, 0x0500, 0x0120, 0x40, "one row down"},
        {0x40, 0x0350, 0x0000, 0x30, "left of the window, right link in it: up the column"},
        {0x40, 0x0600, 0x0000, 0x50, "left of the window and so is the right link: a column step right"},
        {0x50, 0x0300, 0x0000, 0x30, "column step left, stop (the neighbour is in the window)"},
        {0x50, 0x0440, 0x0110, 0x40, "column step to a neighbour left of the window, then a row down"},
        {0x20, 0x0440, 0x0000, 0x30, "first column left of the window: to the right link"},
        {0x60, 0x0000, 0x0000, 0x60, "the end record stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = step(c.cursor, c.bx, c.cy);
        EXPECT_EQ(word(o, ElementCursor), c.after);
        // $5E and $60 receive the window's left and top, held at 0 where the subtraction would
        // wrap: bx $0350 gives $0249, but bx $0050 gives 0 and not $FF49.
        EXPECT_EQ(word(o, 0x5E), c.bx >= 0x107 ? c.bx - 0x107 : 0);
        EXPECT_EQ(word(o, 0x60), c.cy >= 0x8F ? c.cy - 0x8F : 0);
    }
}

// With no elements the cursor stands on the end record from the start. Its x of $FFFF is not left
// of any window, and its left link of 0 leads back to itself, so the cursor stays 0.
TEST_F(ElementWindowTest, NoElements) {
    array({{0xFFFF, 0x0000, 0x00, 0x00}});
    EXPECT_EQ(word(step(0, 0x0800, 0x0400), ElementCursor), 0);
}

// Columns have no marker of their own; the row steps infer them from y. Going down accepts a next
// record with an equal y, while going up demands a strictly smaller one.
TEST_F(ElementWindowTest, EqualYIsOneColumnDownAndTwoUp) {
    array({{0x0000, 0x0040, 0xFFFF, 0x20}, {0x0000, 0x0040, 0xFFFF, 0x20}, {0xFFFF, 0x0000, 0x00, 0x00}});
    EXPECT_EQ(word(step(0x00, 0x0000, 0x0100), ElementCursor), 0x10); // down: same column
    EXPECT_EQ(word(step(0x10, 0x0000, 0x0000), ElementCursor), 0x10); // up: another column
}

TEST_F(ElementWindowTest, EveryBlockResumes) {
    array(kArray);
    wram_word(ElementCursor, 0x50);
    wram_word(ElementWindowX, 0x0440);
    Entry e;
    e.jsl = true;
    const auto points = yield_points(lbl::CODE_B8B7CF, e);
    // Must be an ASSERT: with an empty list the next line would index past its end.
    ASSERT_GT(points.size(), 1u);
    EXPECT_EQ(points[0].block, 0xB8B7CFu);
    expect_every_yield_resumes(lbl::CODE_B8B7CF, e);
}

} // namespace
