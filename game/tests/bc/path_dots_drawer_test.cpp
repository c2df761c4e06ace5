// The path-dot drawer CODE_BCF206 over synthetic location tables, translated
// against interpreted: dot counts and steps, the page correction, the screen
// edges, the y wrap, the progressive reveal of a recorded piece, the bound at
// the end of the OAM buffer and the yield walk.
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kStart = 0x0300; // OamWritePointer before the call

class PathDotsDrawerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::OamWritePointer, kStart);
        for (uint16_t a = 0x0300; a < 0x0410; ++a) wram_byte(a, 0xEE);
        entry.db = 0xBC;
        entry.a = 2;
        entry.x = 1;
        entry.y = 2;
        wram_word(0x5A, 0x0001);
        wram_word(0x56, 0x0002);
    }
    void place(uint8_t location, uint8_t page, uint8_t x, uint8_t height) {
        rom(0xBCF44B + location, {page});
        rom(0xBCF54B + location, {x});
        rom(0xBCF64B + location, {height});
    }
    // The dots written from `from`, as (x, y) pairs; each entry's tile and attributes checked.
    static std::vector<std::pair<int, int>> dots(const Outcome& o, uint16_t from = kStart) {
        std::vector<std::pair<int, int>> d;
        const uint16_t end = word(o, wram::OamWritePointer);
        for (uint16_t a = from; a < end; a += 4) {
            EXPECT_EQ(o.wram[a + 2], 0x60) << std::hex << a;
            EXPECT_EQ(o.wram[a + 3], 0x2C) << std::hex << a;
            d.push_back({o.wram[a], o.wram[a + 1]});
        }
        return d;
    }
    Entry entry;
};

TEST_F(PathDotsDrawerTest, CountsStepsEdgesAndWrap) {
    using Dots = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        uint8_t page1, x1, h1, page2, x2, h2;
        Dots want;
    };
    const Case cases[] = {
        // dx = -100, s = 100: 8 dots with the x step $F3 (-13) from the origin (146, 143).
        {"dx -100, k 3", 0, 150, 100, 0, 50, 100,
         {{133, 143}, {120, 143}, {107, 143}, {94, 143}, {81, 143}, {68, 143}, {55, 143}, {42, 143}}},
        {"length 0: two dots on the origin", 0, 100, 100, 0, 100, 100, {{96, 143}, {96, 143}}},
        // dy = 32: 4 dots, y step 8 down the screen from 243 - 100.
        {"sum 32", 0, 100, 100, 0, 100, 68, {{96, 151}, {96, 159}, {96, 167}, {96, 175}}},
        {"sum 31", 0, 100, 100, 0, 100, 69, {{96, 158}, {96, 173}}},
        // The to-location one page to the right: dx = 10 - 250 + $0100 = 16, 2 dots of step 8.
        {"next page, right edge", 0, 250, 100, 1, 10, 100, {{254, 143}}},
        {"two pages apart: one page", 0, 250, 100, 2, 10, 100, {{254, 143}}},
        // The to-location one page to the left: dx = 240 - 30 - $0100 = -46, 4 dots of step $F4 (-12) from
        // the origin (26, 143); the third would cross pixel 0.
        {"previous page, left edge", 1, 30, 100, 0, 240, 100, {{14, 143}, {2, 143}}},
        {"left edge", 0, 20, 100, 0, 0, 100, {{6, 143}}},
        // oy = 243 - 250 = $F9: y wraps through 0 without ending the piece.
        {"y wrap", 0, 100, 250, 0, 100, 200, {{96, 5}, {96, 17}, {96, 29}, {96, 41}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(1, c.page1, c.x1, c.h1);
        place(2, c.page2, c.x2, c.h2);
        Outcome o = run_differential(lbl::CODE_BCF206, entry);
        EXPECT_EQ(dots(o), c.want);
        EXPECT_EQ(o.cpu.db, 0xBC);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.p & 0x30, 0) << "M = X = 0 on return";
        EXPECT_EQ(word(o, 0x5C), 2);
        EXPECT_EQ(word(o, 0x58), 0x00FF) << "not recorded: the cap";
        EXPECT_EQ(word(o, 0x5A), 0x0001) << "the caller's pair is kept";
        EXPECT_EQ(word(o, 0x56), 0x0002);
        EXPECT_EQ(o.wram[0x0300 + 4 * c.want.size()], 0xEE) << "nothing behind the last dot";
    }
}

TEST_F(PathDotsDrawerTest, SumThresholdsChooseTheCount) {
    const std::pair<int, size_t> cases[] = {{160, 16}, {159, 8}, {88, 8}, {87, 4}, {32, 4}, {31, 2}};
    for (auto [sum, n] : cases) {
        SCOPED_TRACE(sum);
        // |dx| + |dy| = sum, split over both distances with dx negative.
        place(1, 0, 200, 200);
        place(2, 0, static_cast<uint8_t>(200 - sum / 2), static_cast<uint8_t>(200 - (sum - sum / 2)));
        Outcome o = run_differential(lbl::CODE_BCF206, entry);
        EXPECT_EQ(dots(o).size(), n);
        EXPECT_EQ(word(o, 0x54), sum / 2) << "the absolute x distance";
    }
}

TEST_F(PathDotsDrawerTest, RecordedPiecesAreRevealedOneDotPerEightFrames) {
    place(1, 0, 100, 100);
    place(2, 0, 100, 68); // 4 dots, y step 8
    wram_byte(0xFBFC, 0x07); // slot 0: another pair
    wram_byte(0xFC00, 0x02);
    wram_byte(0xFBFD, 0x01); // slot 1: another pair from the same first location
    wram_byte(0xFC01, 0x07);
    wram_byte(0xFBFE, 0x01); // slot 2: this one
    wram_byte(0xFC02, 0x02);
    struct Case {
        uint16_t delay, frame;
        size_t dots;
    };
    // Delays 10, 14 and 18 of one chain's pieces: 32 and 64 frames apart.
    const Case cases[] = {{2, 16, 0},   {2, 23, 0},   {2, 24, 1},   {2, 32, 2},   {2, 8 * 40, 4},
                          {10, 88, 1},  {14, 88, 0},  {14, 119, 0}, {14, 120, 1}, {18, 151, 0},
                          {18, 152, 1}, {10, 152, 4}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay * 0x10000 + c.frame);
        entry.a = c.delay;
        wram_word(wram::FrameCounter, c.frame);
        Outcome o = run_differential(lbl::CODE_BCF206, entry);
        std::vector<std::pair<int, int>> d = dots(o);
        ASSERT_EQ(d.size(), c.dots);
        if (!d.empty()) { EXPECT_EQ(d[0], (std::pair<int, int>{96, 151})) << "one step from the origin"; }
        const int r = (c.frame >> 3) - c.delay;
        if (r <= 0) {
            EXPECT_EQ(word(o, 0x58), 0x00FF) << "returned before the cap was set";
            EXPECT_EQ(word(o, 0x52), 1) << "the from-location, nothing below computed";
            EXPECT_EQ(word(o, 0x50), 0);
        } else {
            EXPECT_EQ(word(o, 0x58), r);
        }
    }
}

TEST_F(PathDotsDrawerTest, DotsStopAtTheEndOfTheOamBuffer) {
    place(1, 0, 10, 250);
    place(2, 0, 170, 250); // 16 dots, x step 10
    struct Case {
        uint16_t pointer;
        size_t dots;
    };
    const Case cases[] = {{0x03C0, 16}, {0x03C4, 15}, {0x03F8, 2}, {0x03FC, 1}, {0x0400, 0}, {0x0404, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        wram_word(wram::OamWritePointer, c.pointer);
        Outcome o = run_differential(lbl::CODE_BCF206, entry);
        EXPECT_EQ(word(o, wram::OamWritePointer), c.pointer + 4 * c.dots);
        if (c.pointer < 0x0400) { EXPECT_EQ(dots(o, c.pointer).size(), c.dots); }
        for (uint16_t a = 0x0400; a < 0x0410; ++a) EXPECT_EQ(o.wram[a], 0xEE) << std::hex << a;
    }
    // A recorded piece whose reveal is below the room keeps its own count.
    wram_byte(0xFBFC, 0x01);
    wram_byte(0xFC00, 0x02);
    wram_word(wram::FrameCounter, 8 * 5); // r = 3
    wram_word(wram::OamWritePointer, 0x03F0);
    Outcome o = run_differential(lbl::CODE_BCF206, entry);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);
    EXPECT_EQ(word(o, 0x58), 3);
}

TEST_F(PathDotsDrawerTest, EveryYieldResumes) {
    place(1, 0, 150, 100);
    place(2, 1, 50, 200); // the page correction, 16 dots up to the right edge
    for (uint16_t pointer : {uint16_t{0x0300}, uint16_t{0x03F8}}) {
        SCOPED_TRACE(pointer);
        wram_word(wram::OamWritePointer, pointer);
        expect_every_yield_resumes(lbl::CODE_BCF206, entry);
    }
    wram_byte(0xFBFC, 0x01); // recorded, not yet revealed: the early return
    wram_byte(0xFC00, 0x02);
    expect_every_yield_resumes(lbl::CODE_BCF206, entry);
}

} // namespace
