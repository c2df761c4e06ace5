// The path follower CODE_B6AAB7 with its speed split CODE_B6ABB1: the
// arrival test, the path records (points, jumps, mode records, the end),
// the worked speed examples with the multiplier and divider writes, the
// overshoot, the guard of a cyclic path and the split's call sites.
#include "line_platform_fixture.h"
#include "recomp_stack.h"
#include "runtime_state.h"

namespace {

using namespace line_platform_test;
using namespace wram;
using namespace wram::line_platform;
using routine_test::IoWrite;
using routine_test::word;

class MoveToTargetTest : public LinePlatformTest {
protected:
    // A sprite at (x, y) with a path at offset 0 of kPaths and the mode word.
    void sprite(uint16_t x, uint16_t y, uint16_t mode, uint16_t pointer = path_addr(0)) {
        wram_word(SpriteXPos + kSlot, x);
        wram_word(SpriteYPos + kSlot, y);
        wram_word(PathMode + kSlot, mode);
        wram_word(PathPointer + kSlot, pointer);
    }
    Outcome call() { return run_translated(lbl::CODE_B6AAB7, far_entry()); }
};

TEST_F(MoveToTargetTest, NoPathChangesNothing) {
    sprite(100, 100, 0, 0);
    wram_word(SpriteXSpeed + kSlot, 0x1234);
    Outcome o = call();
    EXPECT_EQ(slot(o, PathPointer), 0);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x1234);
    EXPECT_EQ(o.cpu.db, 0x80);  // no record read
}

// Each point from a fresh record: the speeds, the targets and the scratch.
TEST_F(MoveToTargetTest, SpeedsOfANewPoint) {
    const struct {
        const char* what;
        uint16_t mode, px, py;             // the mode and the point record
        uint16_t xs, ys, tx, ty;           // speeds and targets after it
    } cases[] = {
        {"equal distances", 0x8200, 50, 50, 0x0200, 0x0400, 1050, 0},
        {"dx 100 dy 30", 0x8100, 100, 30, 0x0100, 0x0080, 1100, 0},
        {"dx 4000 dy 3000", 0x8100, 4000, 3000, 0x0100, 0x0160, 5000, 0},
        {"y major, negative", 0x8100, static_cast<uint16_t>(-30), static_cast<uint16_t>(-100), 0xFF80, 0xFF00,
         0, 900},
        {"the sprite's own position", 0x0100, 1000, 1000, 0x0100, 0x0000, 1000, 0},
        {"speed 0", 0x8000, 100, 30, 0, 0, 1100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sprite(1000, 1000, c.mode);
        // The arrival test passes on x: the target is where the sprite is.
        wram_word(TargetX + kSlot, 1000);
        path(0, {c.px, c.py});
        Outcome o = call();
        EXPECT_EQ(slot(o, SpriteXSpeed), c.xs);
        EXPECT_EQ(slot(o, SpriteYSpeed), c.ys);
        EXPECT_EQ(slot(o, TargetX), c.tx);
        EXPECT_EQ(slot(o, TargetY), c.ty);
        EXPECT_EQ(slot(o, PathPointer), path_addr(4));
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

TEST_F(MoveToTargetTest, TheMultiplierAndDividerWrites) {
    sprite(1000, 1000, 0x8100);
    wram_word(TargetX + kSlot, 1000);
    path(0, {100, 30});
    Outcome o = call();
    // 30 x $10 = 480 ($01E0) divided by 100.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4202, 30}, {0x4203, 0x10}, {0x4204, 0xE0}, {0x4205, 0x01},
                                          {0x4206, 100}}));
    EXPECT_EQ(word(o, PathDx), 100);
    EXPECT_EQ(word(o, PathDy), 30);
    EXPECT_EQ(word(o, PathAbsDx), 100);
    EXPECT_EQ(word(o, PathAbsDy), 30);
}

TEST_F(MoveToTargetTest, ArrivalTest) {
    const struct {
        const char* what;
        uint16_t tx, ty, x, y, xs, ys;
        bool takes;
    } cases[] = {
        {"x: short of it, moving toward", 200, 0, 150, 0, 0x0100, 0, false},
        {"x: equal", 200, 0, 200, 0, 0x0100, 0, true},
        {"x: passed it (overshoot)", 200, 0, 205, 0, 0x0100, 0, true},
        {"x: moving away", 200, 0, 150, 0, 0xFF00, 0, true},
        {"x: speed 0 counts as positive", 200, 0, 250, 0, 0, 0, true},
        {"y: short of it, moving toward", 0, 300, 0, 250, 0, 0x0100, false},
        {"y: equal", 0, 300, 0, 300, 0, 0x0100, true},
        {"y: passed it", 0, 300, 0, 310, 0, 0x0100, true},
        {"both targets 0", 0, 0, 10, 10, 0x0100, 0x0100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sprite(c.x, c.y, 0x8100);
        wram_word(TargetX + kSlot, c.tx);
        wram_word(TargetY + kSlot, c.ty);
        wram_word(SpriteXSpeed + kSlot, c.xs);
        wram_word(SpriteYSpeed + kSlot, c.ys);
        path(0, {0xFFFF, 0});
        Outcome o = call();
        EXPECT_EQ(slot(o, PathPointer), c.takes ? 0 : path_addr(0));
    }
}

TEST_F(MoveToTargetTest, CommandRecordsWithinOneCall) {
    // Mode 0: no test; a mode record, a jump, then a point; later the end.
    sprite(1000, 1000, 0);
    path(0, {0xFFFE, 0x8100, 0xFFFD, path_addr(0x20)});
    path(0x20, {100, 30, 0xFFFF, 0});
    Outcome o = call();
    EXPECT_EQ(slot(o, PathMode), 0x8100);
    EXPECT_EQ(slot(o, PathPointer), path_addr(0x24));
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0100);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x0080);
    // The sprite moved past the point: the end record clears the path and speeds.
    set(o, SpriteXPos + kSlot, 1101);
    Outcome end = run_translated(lbl::CODE_B6AAB7, next(o));
    EXPECT_EQ(slot(end, PathPointer), 0);
    EXPECT_EQ(slot(end, SpriteXSpeed), 0);
    EXPECT_EQ(slot(end, SpriteYSpeed), 0);
}

TEST_F(MoveToTargetTest, ModeZeroTakesARecordEveryCall) {
    sprite(1000, 1000, 0);
    path(0, {10, 10, 20, 20});
    Outcome a = call();
    EXPECT_EQ(slot(a, PathPointer), path_addr(4));
    EXPECT_EQ(slot(a, SpriteXSpeed), 0);
    EXPECT_EQ(slot(a, SpriteYSpeed), 0);
    Outcome b = run_translated(lbl::CODE_B6AAB7, next(a));
    EXPECT_EQ(slot(b, PathPointer), path_addr(8));
}

TEST_F(MoveToTargetTest, AZeroMajorCoordinateStopsTheArrivalTest) {
    // Absolute point x = 0: x is the major axis, its target word is 0 and
    // the minor one is cleared, so every later call returns at once.
    sprite(100, 50, 0x0100);
    wram_word(TargetX + kSlot, 100);
    path(0, {0, 50, 0xFFFF, 0});
    Outcome a = call();
    EXPECT_EQ(slot(a, TargetX), 0);
    EXPECT_EQ(slot(a, TargetY), 0);
    EXPECT_EQ(slot(a, SpriteXSpeed), 0xFF00);
    Outcome b = run_translated(lbl::CODE_B6AAB7, next(a));
    EXPECT_EQ(slot(b, PathPointer), path_addr(4));
    EXPECT_EQ(slot(b, SpriteXSpeed), 0xFF00);
}

// The speed split on its own (near call, DB $B6 as from the follower).
TEST_F(MoveToTargetTest, SpeedSplitScales) {
    const struct {
        uint16_t m, big_m, speed, result, y;
    } cases[] = {
        {30, 100, 0x0100, 0x0080, 0xFFFF},
        {187 * 16, 250 * 16, 0x0100, 0x0160, 0xFFFF},
        {50, 0, 0x0200, 0, 4},             // M = 0: nothing divided
        {1, 0x8000, 0x7FF0, 0x0000, 0},   // Y = 4 - 8 < 0: one halving
        {0xFF, 0x1000, 0x7FF0, 0x00FE, 0},     // $FE01 / $80, halved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        wram_word(PathMode + kSlot, c.speed);
        Entry e = near_entry();
        e.a = c.m;
        e.y = c.big_m;
        e.db = 0xB6;
        Outcome o = run_differential(lbl::CODE_B6ABB1, e);
        EXPECT_EQ(o.cpu.a, c.result);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_B6ABB1, e);
    }
}

uint64_t g_fake_ms = 0;
uint64_t fake_clock() { return g_fake_ms += 10000; }

TEST_F(MoveToTargetTest, ACyclicPathEndsInTheWatchdogAbort) {
    sprite(1000, 1000, 0);
    path(0, {0xFFFD, path_addr(4), 0xFFFD, path_addr(0)});
    console_init([](ConsoleState*) {
        g_fake_ms = 0;
        g_runtime_frame.frame_counter = 1;
        recomp_set_clock(fake_clock);
        recomp_frame_watchdog_arm();
    });
    testing::internal::CaptureStderr();
    Outcome o = call();
    testing::internal::GetCapturedStderr();
    recomp_set_clock(nullptr);
    g_runtime_frame.frame_counter = 0;
    const uint16_t p = slot(o, PathPointer);
    // The abort stops the frame at a block start inside the cycle: the pointer names one of its
    // records, or the one after the jump record just read.
    EXPECT_TRUE(p == path_addr(0) || p == path_addr(4) || p == path_addr(8)) << std::hex << p;
}

TEST_F(MoveToTargetTest, ResumesFromEveryBlockAndCallsFromItsSites) {
    // The split answers as a stub that sees the return addresses of the JSRs at $B6:ABA2 and
    // $B6:AB5A.
    uint32_t ret = 0;
    stub(lbl::CODE_B6ABB1, StubReturn::kRts, [&ret, this](RecompCpu* cpu) {
        ret = pushed_return(cpu, false);
        cpu->a = 0x0040;
    });
    auto walk = [this](const char* name, uint16_t mode, std::initializer_list<uint16_t> records) {
        SCOPED_TRACE(name);
        sprite(1000, 1000, mode);
        wram_word(TargetX + kSlot, 1000);
        path(0, records);
        Outcome o = run_differential(lbl::CODE_B6AAB7, far_entry());
        expect_every_yield_resumes(lbl::CODE_B6AAB7, far_entry());
        return o;
    };
    walk("offset point, x major", 0x8100, {100, 30});
    EXPECT_EQ(ret, 0xABA4u);
    walk("offset point, y major", 0x8100, {30, 100});
    EXPECT_EQ(ret, 0xAB5Cu);
    // A negative minor distance turns the split's speed around.
    Outcome up = walk("offset point, x major, up", 0x8100, {100, static_cast<uint16_t>(-30)});
    EXPECT_EQ(ret, 0xABA4u);
    EXPECT_EQ(slot(up, SpriteYSpeed), 0xFFC0);
    Outcome left = walk("offset point, y major, left", 0x8100, {static_cast<uint16_t>(-30), 100});
    EXPECT_EQ(ret, 0xAB5Cu);
    EXPECT_EQ(slot(left, SpriteXSpeed), 0xFFC0);
    walk("absolute point, y major", 0x0100, {1010, 1200});
    walk("jump, mode and end records", 0x0100, {0xFFFE, 0x0200, 0xFFFD, path_addr(12), 0, 0, 0xFFFF, 0});
    // The arrival test on y, the point still ahead: no record is read.
    wram_word(TargetX + kSlot, 0);
    wram_word(TargetY + kSlot, 1100);
    wram_word(SpriteYSpeed + kSlot, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6AAB7, far_entry());
    EXPECT_EQ(slot(o, PathPointer), path_addr(0));
    expect_every_yield_resumes(lbl::CODE_B6AAB7, far_entry());
}

} // namespace
