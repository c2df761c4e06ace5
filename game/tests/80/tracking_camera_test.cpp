// The player-tracking camera's position update: each axis's approach step
// (stubbed here), the velocity copies for the streaming, the 32-bit
// integration of the positions and the limits of the scroll words.
#include "routine_harness.h"

#include "host_calls.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks the tracking camera from the inside out: first the position update with its approach
// steps stubbed, then those steps and their speed limits, then the target selection and the reset
// on level entry. The tests share one layout in WRAM: a camera value is four bytes, a fraction, a
// pixel word and a top byte, so the word one byte above its start is the whole pixel. A test
// prepares that state with the fixture's helpers, runs a routine by its label and reads the result
// from the Outcome.
class TrackingCameraTest : public routine_test::RoutineTest {
protected:
    // The velocities the approach steps set, per axis: low and high word.
    uint16_t vy_lo = 0, vy_hi = 0, vx_lo = 0, vx_hi = 0;

    // The stubs read the velocity members through this at the moment they are called, so a test
    // can change vy_lo and the others between runs without installing the stubs again.
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_80C36D, StubReturn::kRts, [this](RecompCpu* cpu) { put(cpu, 0x1A57, vy_lo, vy_hi); });
        stub(lbl::CODE_80C2D4, StubReturn::kRts, [this](RecompCpu* cpu) { put(cpu, 0x1A65, vx_lo, vx_hi); });
    }
    // Stores a velocity low byte first, in the WRAM of the CPU that is running, because the
    // routine adds it to the position after the stub returns. Minus half a pixel is lo $FF80, hi
    // $FFFF and lands as the bytes 80 FF FF FF.
    static void put(RecompCpu* cpu, uint32_t a, uint16_t lo, uint16_t hi) {
        cpu->wram[a] = static_cast<uint8_t>(lo);
        cpu->wram[a + 1] = static_cast<uint8_t>(lo >> 8);
        cpu->wram[a + 2] = static_cast<uint8_t>(hi);
        cpu->wram[a + 3] = static_cast<uint8_t>(hi >> 8);
    }
    // The low word holds the fraction and the pixel's low byte, the high word the pixel's high
    // byte and the top byte. Pixel 256 without a fraction is therefore lo $0000, hi $0001.
    void position(uint32_t a, uint16_t lo, uint16_t hi) {
        wram_word(a, lo);
        wram_word(a + 2, hi);
    }
};

TEST_F(TrackingCameraTest, VerticalAxisIntegratesTheVelocityWithItsCarry) {
    // The first row traced: $00010000 + $FFFFFF80 = $0000FF80, whose middle word is $00FF. In the
    // fourth row the middle word is $FFFC, negative as a signed number, so the scroll word becomes
    // 0 while the position itself keeps $FFFFFC00.
    struct Case {
        uint16_t pos_lo, pos_hi, v_lo, v_hi;
        uint16_t out_lo, out_hi, camera_y;
    } cases[] = {
        {0x0000, 0x0001, 0xFF80, 0xFFFF, 0xFF80, 0x0000, 0x00FF}, // 256 - 0.5 pixels
        {0x80C0, 0x0000, 0x0180, 0x0000, 0x8240, 0x0000, 0x0082}, // no carry
        {0xFFC0, 0x0012, 0x0080, 0x0000, 0x0040, 0x0013, 0x1300}, // the carry reaches the high word
        {0xFC00, 0xFFFF, 0x0000, 0x0000, 0xFC00, 0xFFFF, 0x0000}, // above the top: the scroll word is 0
        {0xFF00, 0x007F, 0x0000, 0x0000, 0xFF00, 0x007F, 0x7FFF}, // no lower limit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos_lo << "/" << c.pos_hi);
        vy_lo = c.v_lo;
        vy_hi = c.v_hi;
        position(0x1A4B, c.pos_lo, c.pos_hi);
        // The routine goes on into the horizontal update, which compares the camera's x with the
        // bound at $1B23, so the bound needs a known value here although this test checks nothing
        // of x.
        wram_word(0x1B23, 0);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C27D, e);
        // The vertical step must come first, and its velocity is already consumed when the
        // horizontal step runs. The same entry thus serves both axes.
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_80C36D", "CODE_80C2D4"}));
        EXPECT_EQ(word(o, 0x1A4B), c.out_lo);
        EXPECT_EQ(word(o, 0x1A4D), c.out_hi);
        // The low word of the velocity is copied to $1A5B; the high word has no copy that this
        // test expects.
        EXPECT_EQ(word(o, 0x1A5B), c.v_lo);
        EXPECT_EQ(word(o, 0x0895), c.camera_y);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(TrackingCameraTest, HorizontalAxisLimitsOnlyTheScrollWords) {
    // A bound above the pixel changes the word at $088B and leaves the position alone: position
    // $00003000 is pixel $30, and with bound $40 the scroll word is $0040 while $1A61 still reads
    // $3000. The comparison is signed, so pixel $FFF8 gives way to bound 0. Moving row: $0001C000
    // + $0180 = $0001C180, scroll word $01C1.
    struct Case {
        uint16_t pos_lo, pos_hi, v_lo, v_hi, bound, camera_y;
        uint16_t out_lo, out_hi, camera_x, camera_y_out;
    } cases[] = {
        {0x3000, 0x0000, 0x0000, 0x0000, 0x0040, 0x0010, 0x3000, 0x0000, 0x0040, 0x0010}, // left of the bound
        {0x3000, 0x0000, 0x0000, 0x0000, 0x0030, 0x0010, 0x3000, 0x0000, 0x0030, 0x0010}, // at the bound
        {0xF800, 0xFFFF, 0x0000, 0x0000, 0x0000, 0x0010, 0xF800, 0xFFFF, 0x0000, 0x0010}, // negative
        {0xC000, 0x0001, 0x0180, 0x0000, 0x0040, 0x8000, 0xC180, 0x0001, 0x01C1, 0x0000}, // moving; y above the top
        {0xFFC0, 0x0012, 0x0080, 0x0000, 0x0000, 0x7FFF, 0x0040, 0x0013, 0x1300, 0x7FFF}, // carry
        {0x0040, 0x0013, 0xFF80, 0xFFFF, 0x0000, 0x0000, 0xFFC0, 0x0012, 0x12FF, 0x0000}, // borrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos_lo << "/" << c.pos_hi << " bound " << c.bound);
        vx_lo = c.v_lo;
        vx_hi = c.v_hi;
        position(0x1A61, c.pos_lo, c.pos_hi);
        wram_word(0x1B23, c.bound);
        // This entry skips the vertical update, so the test supplies the y scroll word itself. The
        // part under test still limits it: $8000 is negative and becomes 0, while $7FFF is the
        // largest value that passes unchanged.
        wram_word(0x0895, c.camera_y);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C29C, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_80C2D4"}));
        EXPECT_EQ(word(o, 0x1A61), c.out_lo);
        EXPECT_EQ(word(o, 0x1A63), c.out_hi);
        EXPECT_EQ(word(o, 0x0A75), c.v_lo);
        EXPECT_EQ(word(o, 0x088B), c.camera_x);
        EXPECT_EQ(word(o, 0x0895), c.camera_y_out);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(TrackingCameraTest, PositionUpdateResumesFromEveryBlock) {
    // The approach steps included.
    Entry e;
    for (const KitLabel* l : {&lbl::CODE_80C27D, &lbl::CODE_80C29C}) {
        SCOPED_TRACE(l->name);
        // The block addresses are collected before the resume check so that an empty or very short
        // list fails outright; without this, a sweep over no stops would pass and prove nothing.
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, e)) stops.push_back(p.block);
        ASSERT_GT(stops.size(), 2u);
        // The first stop has to be the routine's own entry, so a resume from the very start is
        // covered too.
        EXPECT_EQ(stops.front(), l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

// The approach steps and their speed limits, run for real.
class TrackingApproachTest : public routine_test::RoutineTest {
protected:
    // A camera value: pixel word, fraction and top byte.
    void fixed(uint32_t a, uint16_t pixel, uint8_t fraction, uint8_t top) {
        // The pixel word straddles the two stored words. For pixel 1100 ($044C) with fraction $CC
        // and top 0, this stores $4CCC and the next line $0004, which gives the bytes CC 4C 04 00.
        wram_word(a, static_cast<uint16_t>(fraction | (pixel & 0xFF) << 8));
        wram_word(a + 2, static_cast<uint16_t>(pixel >> 8 | top << 8));
    }
    void hero(uint16_t x_speed, uint16_t y_speed) {
        // The hero's slot, 2, is stored at $82 and used as the byte offset into the speed tables
        // at $0E89 and $0EF1. The two must agree, or the limits would be taken from another slot's
        // speeds.
        wram_word(0x82, 2);
        wram_word(0x0E89 + 2, x_speed);
        wram_word(0x0EF1 + 2, y_speed);
    }
};

TEST_F(TrackingApproachTest, SpeedLimitsFollowTheHerosSpeed) {
    // Pairs of hero speed and expected limit, in units of 1/256 pixel per frame, placed on both
    // sides of the steps. $009F still gives one pixel, $00A0 gives one and a half, and from $0320
    // on the limit stays at four pixels. A speed of the opposite sign counts as standing still:
    // $8000 gives $0100.
    const uint16_t positive[][2] = {{0x0000, 0x0100}, {0x0021, 0x0100}, {0x009F, 0x0100}, {0x00A0, 0x0180},
                                    {0x011F, 0x0180}, {0x0120, 0x0200}, {0x031F, 0x0380}, {0x0320, 0x0400},
                                    {0x7FFF, 0x0400}, {0x8000, 0x0100}, {0xFFFF, 0x0100}};
    // The negative side is no exact mirror. Its first step comes right after -$20, so $FFE0 gives
    // $FF00 but $FFDF gives $FE80, while the positive $0021 is still at the lowest limit.
    const uint16_t negative[][2] = {{0xFFFF, 0xFF00}, {0xFFE0, 0xFF00}, {0xFFDF, 0xFE80}, {0xFF60, 0xFE80},
                                    {0xFEDF, 0xFD80}, {0xFD60, 0xFC80}, {0xFD5F, 0xFC00}, {0x8000, 0xFC00},
                                    {0x0000, 0xFF00}, {0x7FFF, 0xFF00}};
    // Both steps load s (or negate it) right before the call: N and Z enter
    // as that load leaves them, and the limits branch on them.
    const auto loaded = [](uint16_t s) -> uint8_t { return (s & 0x8000) ? 0x80 : s == 0 ? 0x02 : 0x00; };
    for (const auto& c : positive) {
        SCOPED_TRACE(c[0]);
        Entry e;
        e.a = c[0];
        e.flags = loaded(c[0]);
        // Marker values in the index registers: the limit routine may change A, but its callers
        // get X and Y back as they were.
        e.x = 0x1234;
        e.y = 0x5678;
        Outcome o = run_translated(lbl::CODE_80C420, e);
        EXPECT_EQ(o.cpu.a, c[1]);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
    }
    for (const auto& c : negative) {
        SCOPED_TRACE(c[0]);
        Entry e;
        e.a = c[0];
        e.flags = loaded(c[0]);
        e.x = 0x1234;
        Outcome o = run_translated(lbl::CODE_80C405, e);
        EXPECT_EQ(o.cpu.a, c[1]);
        EXPECT_EQ(o.cpu.x, 0x1234);
    }
}

TEST_F(TrackingApproachTest, StepsChangeTheVelocityTowardTheTarget) {
    // Horizontal steps change the velocity by $80 and vertical ones by $20. A step that speeds up
    // is held to the hero's limit: $03C0 + $80 = $0440 becomes $0100 for a standing hero. A step
    // that slows down is not: $0400 - $80 = $0380 stays, far above that same limit. On the
    // target's pixel the velocity drops straight to 0, whatever it was.
    struct Case {
        const char* what;
        bool vertical;
        uint16_t target, position;
        uint8_t target_fraction, position_fraction, target_top, position_top;
        uint16_t v_lo, v_hi, x_speed, y_speed;
        uint16_t out_lo, out_hi;
    } cases[] = {
        {"on the target's pixel", false, 100, 100, 0x00, 0xF0, 0, 0, 0x0300, 0, 0, 0, 0, 0},
        {"on the target's pixel, vertical", true, 100, 100, 0x00, 0xF0, 0, 0, 0x0300, 0, 0, 0, 0, 0},
        {"under a pixel ahead", false, 100, 99, 0x00, 0xCC, 0, 0, 0, 0, 0, 0, 0xFF80, 0xFFFF},
        {"under a pixel ahead, vertical", true, 100, 99, 0x00, 0xCC, 0, 0, 0, 0, 0, 0, 0x0020, 0},
        {"tie", false, 104, 100, 0, 0, 0, 0, 0x0100, 0, 0, 0, 0x0080, 0},
        {"limited by a standing hero", false, 200, 100, 0, 0, 0, 0, 0x03C0, 0, 0, 0, 0x0100, 0},
        {"limited by the hero's speed", false, 1100, 100, 0, 0, 0, 0, 0x0380, 0, 0x0300, 0, 0x0380, 0},
        {"slowing: no limit", false, 100, 200, 0, 0, 0, 0, 0x0400, 0, 0, 0, 0x0380, 0},
        {"turning back", false, 100, 200, 0, 0, 0, 0, 0x0040, 0, 0, 0, 0xFFC0, 0xFFFF},
        // v - d overflows 16 bits: the signed order still decides.
        {"the most negative distance", false, 0x8064, 100, 0, 0, 0, 0, 0x0100, 0, 0, 0, 0x0080, 0},
        {"the most positive distance", false, 0x8063, 100, 0, 0, 0, 0, 0xFF80, 0xFFFF, 0, 0, 0x0000, 0},
        {"vertical, v equal to d", true, 101, 100, 0, 0, 0, 0, 0x0010, 0, 0, 0, 0xFFF0, 0xFFFF},
        {"vertical, the whole difference decides", true, 0x0000, 0xFFFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFFE0,
         0xFFFF},
        {"vertical, the hero's negated Y speed", true, 100, 200, 0, 0, 0, 0, 0xFC00, 0xFFFF, 0, 0x0600, 0xFC00,
         0xFFFF},
        // Target 4 pixels above, V / 16 = $FFF0 below the distance $FFFC
        // (unsigned): slowing by $20, not the negative step to its limit.
        {"vertical, slowing toward a target above", true, 96, 100, 0, 0, 0, 0, 0xFF00, 0xFFFF, 0, 0, 0xFF20, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each axis keeps its own target, position and velocity, four bytes apiece. Taking the
        // three addresses from one flag lets both approach steps share this loop.
        uint32_t target = c.vertical ? 0x1A4F : 0x1A5D, position = c.vertical ? 0x1A4B : 0x1A61;
        uint32_t velocity = c.vertical ? 0x1A57 : 0x1A65;
        fixed(target, c.target, c.target_fraction, c.target_top);
        fixed(position, c.position, c.position_fraction, c.position_top);
        wram_word(velocity, c.v_lo);
        wram_word(velocity + 2, c.v_hi);
        // The limits read the hero's speed on the axis being moved, and the vertical step negates
        // it first: a Y speed of $0600 becomes -$0600, which allows $FC00.
        hero(c.x_speed, c.y_speed);
        Entry e;
        e.x = 0x0ABC;
        Outcome o = run_translated(c.vertical ? lbl::CODE_80C36D : lbl::CODE_80C2D4, e);
        // Both halves are compared, so a velocity that turns negative must be extended into the
        // high word: $0040 - $80 gives $FFC0 with $FFFF above it.
        EXPECT_EQ(word(o, velocity), c.out_lo);
        EXPECT_EQ(word(o, velocity + 2), c.out_hi);
        EXPECT_EQ(o.cpu.x, 0x0ABC);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The position keeps its fraction.
        EXPECT_EQ(o.wram[position], c.position_fraction);
    }
}

TEST_F(TrackingApproachTest, StepsResumeFromEveryBlock) {
    // A target 1100 pixels along on both axes and a moving hero give the steps a long way to go,
    // so that the paths which speed up and consult the limits are among those resumed.
    fixed(0x1A5D, 1100, 0, 0);
    fixed(0x1A4F, 1100, 0, 0);
    hero(0x0300, 0x0100);
    Entry e;
    for (const KitLabel* l : {&lbl::CODE_80C2D4, &lbl::CODE_80C36D, &lbl::CODE_80C420, &lbl::CODE_80C405}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, e)) stops.push_back(p.block);
        ASSERT_GT(stops.size(), 1u);
        EXPECT_EQ(stops.front(), l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

// The tracking camera's entry and target steps; the hero selector and the
// camera-section limits are stubbed (the section limits leave the data bank
// at $B8 and change nothing here).
class TrackingTargetTest : public routine_test::RoutineTest {
protected:
    // The slot the selector stub hands out. It is a member so that a test can pick 4 and then tell
    // it apart from the 2 that SetUp leaves at $82.
    uint16_t hero_slot = 2;
    bool hero_carry = false;

    void SetUp() override {
        RoutineTest::SetUp();
        // The selector answers in Y and in the carry. The stub sets the carry explicitly because
        // the horizontal target adds whatever carry it finds, so a leftover flag would shift the
        // target by one pixel.
        stub(lbl::Player_GetIndexOffset, StubReturn::kRts, [this](RecompCpu* cpu) {
            kit_ldy16(cpu, hero_slot);
            if (hero_carry) kit_sec(cpu);
            else kit_clc(cpu);
        });
        stub(lbl::CODE_B8A853, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xB8; });
        wram_word(0x82, 2);
        wram_word(0x4A, 0x7000);
    }
};

TEST_F(TrackingTargetTest, HorizontalTargetIsTheHeroLessHalfAScreen) {
    // The target is the hero's x minus $80 plus the incoming carry: $0200 gives $0180, or $0181
    // with the carry set. Near the left edge $0050 gives -$30, stored as $FFD0 with the top byte
    // $FF, so the sign survives in all the bytes above the fraction.
    struct Case {
        uint16_t hero_x;
        bool carry;
        uint16_t pixel;
        uint8_t top;
    } cases[] = {{0x0200, false, 0x0180, 0x00}, {0x0200, true, 0x0181, 0x00}, {0x0050, false, 0xFFD0, 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero_x << " carry " << c.carry);
        wram_word(0x0B19 + 2, c.hero_x);
        wram_word(0x1A5D, 0x0000);
        Entry e;
        e.flags = c.carry ? 0x01 : 0x00;
        Outcome o = run_translated(lbl::CODE_80C43B, e);
        EXPECT_EQ(word(o, 0x1A5E), c.pixel);
        EXPECT_EQ(o.wram[0x1A60], c.top);
        EXPECT_EQ(o.wram[0x1A5D], 0x00);
        EXPECT_EQ(o.cpu.x, 2);
    }
}

TEST_F(TrackingTargetTest, VerticalTargetKeepsTheBorrow) {
    // The hero's height is first turned into a distance from the top, $4A minus y, and then
    // reduced by $78. $7000 - $6F00 = $0100 gives $0088. For y $7010 the first subtraction
    // borrows, and the borrow costs one more pixel: -$10 - $78 - 1 = $FF77.
    struct Case {
        uint16_t hero_y, downward, pixel;
        uint8_t top;
    } cases[] = {{0x6F00, 0x0100, 0x0088, 0x00}, {0x7010, 0xFFF0, 0xFF77, 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_y);
        wram_word(0x0BC1 + 2, c.hero_y);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C458, e);
        EXPECT_EQ(word(o, 0x1AF3), c.downward);
        EXPECT_EQ(word(o, 0x1A50), c.pixel);
        EXPECT_EQ(o.wram[0x1A52], c.top);
        EXPECT_EQ(o.cpu.x, 2);
    }
}

TEST_F(TrackingTargetTest, LimitsStoreOnlyPixelWords) {
    // x is raised to the bound with a signed comparison, so $9000 ends at $0100 just as $00F0
    // does, and a negative y becomes 0. Equal to the bound or above it, x stays as it is.
    struct Case {
        uint16_t bound, x, y;
        uint16_t x_out, y_out;
    } cases[] = {{0x0100, 0x00F0, 0x7FFF, 0x0100, 0x7FFF}, {0x0100, 0x0100, 0x0000, 0x0100, 0x0000},
                 {0x0100, 0x0101, 0xFF77, 0x0101, 0x0000}, {0x0100, 0x9000, 0x0010, 0x0100, 0x0010},
                 {0x0000, 0xFFD0, 0x0010, 0x0000, 0x0010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bound << " " << c.x << " " << c.y);
        wram_word(0x1B23, c.bound);
        wram_word(0x1A5E, c.x);
        // The top bytes start at $FF and must still be $FF afterwards: limiting rewrites the pixel
        // word alone, even where that word goes from negative to 0.
        wram_byte(0x1A60, 0xFF);
        wram_word(0x1A50, c.y);
        wram_byte(0x1A52, 0xFF);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C246, e);
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_B8A853"});
        EXPECT_EQ(word(o, 0x1A5E), c.x_out);
        EXPECT_EQ(word(o, 0x1A50), c.y_out);
        EXPECT_EQ(o.wram[0x1A60], 0xFF);
        EXPECT_EQ(o.wram[0x1A52], 0xFF);
        EXPECT_EQ(o.cpu.db, 0xB8);
    }
}

TEST_F(TrackingTargetTest, HeldCameraChangesNothing) {
    // The values differ in their other bits but share bit 0, which alone is enough to hold the
    // camera. The marker $1234 at $82 shows that the return comes before a slot is selected or
    // stored.
    for (uint16_t flags : {0x0001, 0x0003, 0x0009, 0x0011}) {
        SCOPED_TRACE(flags);
        wram_word(0x1929, flags);
        wram_word(0x82, 0x1234);
        wram_word(0x0B19 + 2, 0x0200);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C263, e);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, 0x82), 0x1234);
        EXPECT_EQ(word(o, 0x1A5E), 0x0000);
        EXPECT_EQ(word(o, 0x088B), 0x0000);
    }
}

TEST_F(TrackingTargetTest, CameraFollowsAMovedHeroWithinItsSpeedLimits) {
    // The camera rests on its target (hero at x $0200, y $6F00), then the hero
    // jumps 160 pixels right and 64 up; frame after frame the camera speeds up
    // by at most half a pixel (x) and an eighth (y), never past the standing
    // hero's limit of one pixel per frame, and the scroll and direction words
    // follow the positions and velocities.
    hero_slot = 4;
    // Every bit but bit 0 is set, so the camera runs and the other bits are shown not to hold it.
    wram_word(0x1929, 0xFFFE);
    wram_word(0x0B19 + 4, 0x0200 + 160);
    wram_word(0x0BC1 + 4, 0x6F00 + 64);
    // One copy of $1A4B to $1A68, which spans the positions, targets and velocities of both axes.
    // Each frame writes it to WRAM before the run and reads it back afterwards, and this carries
    // the motion from one frame to the next.
    uint8_t camera[0x1E] = {};
    auto set_fixed = [&](uint32_t a, uint16_t pixel) {
        camera[a - 0x1A4B] = 0;
        camera[a - 0x1A4B + 1] = static_cast<uint8_t>(pixel);
        camera[a - 0x1A4B + 2] = static_cast<uint8_t>(pixel >> 8);
        camera[a - 0x1A4B + 3] = 0;
    };
    set_fixed(0x1A4B, 0x0088);
    set_fixed(0x1A61, 0x0180);
    uint16_t last_vx = 0, last_vy = 0, scroll_x = 0x0180, scroll_y = 0x0088;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        for (int i = 0; i < 0x1E; ++i) wram_byte(0x1A4B + i, camera[i]);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C263, e);
        // The approach steps run for real here, so the list holds just the two stubbed routines.
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"Player_GetIndexOffset", "CODE_B8A853"}));
        EXPECT_EQ(word(o, 0x82), 4);
        EXPECT_EQ(word(o, 0x1A5E), 0x0180 + 160);
        EXPECT_EQ(word(o, 0x1A50), 0x0088 - 64);
        // The low words are enough: within these limits each velocity fits a signed 16-bit value,
        // which is also why the comparisons below cast before they compare.
        uint16_t vx = word(o, 0x1A65), vy = word(o, 0x1A57);
        EXPECT_LE(static_cast<int16_t>(vx - last_vx), 0x80);
        EXPECT_LE(static_cast<int16_t>(vx), 0x0100);
        EXPECT_GE(static_cast<int16_t>(vy - last_vy), -0x20);
        EXPECT_GE(static_cast<int16_t>(vy), -0x0100);
        EXPECT_EQ(word(o, 0x0A75), vx);
        EXPECT_EQ(word(o, 0x1A5B), vy);
        EXPECT_EQ(word(o, 0x088B), word(o, 0x1A62));
        EXPECT_EQ(word(o, 0x0895), word(o, 0x1A4C));
        // The scroll words move toward the target, never away from it.
        EXPECT_GE(word(o, 0x088B), scroll_x);
        EXPECT_LE(word(o, 0x0895), scroll_y);
        scroll_x = word(o, 0x088B);
        scroll_y = word(o, 0x0895);
        last_vx = vx;
        last_vy = vy;
        for (int i = 0; i < 0x1E; ++i) camera[i] = o.wram[0x1A4B + i];
    }
    // The first frame adds $80, the other 29 run at the limit of $0100, so the camera moves 29.5
    // pixels and the pixel word shows 29.
    EXPECT_EQ(scroll_x, 0x0180 + 29); // half a pixel, then the limit of one pixel a frame
    // Growing by $20 a frame, the vertical speed needs 8 frames to reach one pixel and covers 4.5
    // pixels in them; 22 more at the limit make 26.5. The looser bound of 20 leaves room for that.
    EXPECT_LT(scroll_y, 0x0088 - 20);
}

TEST_F(TrackingTargetTest, EntryResumesFromEveryBlock) {
    wram_word(0x0B19 + 2, 0x0300);
    expect_every_yield_resumes(lbl::CODE_80C263, Entry{});
}

TEST_F(TrackingTargetTest, LookAheadTargetsFollowTheFacingAndTheGround) {
    // The target leads the hero by $28 on the side the hero faces: $0200 - $80 + $28 = $01A8, and
    // with bit $4000 set $0200 - $80 - $28 = $0158. Bit $8000 has no influence.
    struct XCase {
        uint16_t hero_x, attributes, pixel;
        uint8_t top;
    } xs[] = {{0x0200, 0x0000, 0x01A8, 0x00}, {0x0200, 0x4000, 0x0158, 0x00}, {0x0200, 0x8000, 0x01A8, 0x00},
              {0x0030, 0x0000, 0xFFD8, 0xFF}};
    for (const XCase& c : xs) {
        SCOPED_TRACE(testing::Message() << c.hero_x << " " << c.attributes);
        wram_word(0x0B19 + 2, c.hero_x);
        wram_word(0x0C69 + 2, c.attributes);
        Entry e;
        e.flags = 0x01; // the carry as entered plays no part
        Outcome o = run_translated(lbl::CODE_80C4A4, e);
        EXPECT_EQ(word(o, 0x1A5E), c.pixel);
        EXPECT_EQ(o.wram[0x1A60], c.top);
        EXPECT_EQ(o.cpu.x, 2);
    }
    // The base is the distance from the top less $B0, $0100 - $B0 = $0050. A negative distance
    // from $FFC0 down to $FF00 lowers the view by its size, $50 + $40 = $90. One past that, $FEFF,
    // and the positive $0010 are ignored.
    struct YCase {
        uint16_t hero_y, distance, downward, pixel;
        uint8_t top;
    } ys[] = {{0x0100, 0x0000, 0x0100, 0x0050, 0x00}, {0x0100, 0xFFC0, 0x0100, 0x0090, 0x00},
              {0x0100, 0xFF00, 0x0100, 0x0150, 0x00}, {0x0100, 0xFEFF, 0x0100, 0x0050, 0x00},
              {0x0100, 0x0010, 0x0100, 0x0050, 0x00}, {0x0160, 0x0000, 0x00A0, 0xFFF0, 0xFF}};
    for (const YCase& c : ys) {
        SCOPED_TRACE(testing::Message() << c.hero_y << " " << c.distance);
        wram_word(0x4A, 0x0200);
        wram_word(0x0BC1 + 2, c.hero_y);
        wram_word(0x1631 + 2, c.distance);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C4CA, e);
        EXPECT_EQ(word(o, 0x1AF3), c.downward);
        EXPECT_EQ(word(o, 0x1A50), c.pixel);
        EXPECT_EQ(o.wram[0x1A52], c.top);
        EXPECT_EQ(o.cpu.x, 2);
    }
}

TEST_F(TrackingTargetTest, LookAheadEntryRunsTheSmoothedVerticalApproach) {
    stub(lbl::CODE_80A05E, StubReturn::kRts);
    stub(lbl::CODE_80C29C, StubReturn::kRts);
    // These two words are expected to be halved on a running frame, rounding down: 7 becomes 3 and
    // 9 becomes 4. Odd start values make the rounding visible.
    wram_word(0x1B1D, 7);
    wram_word(0x1B1F, 9);
    wram_word(0x0B19 + 4, 0x0030);
    wram_word(0x4A, 0x0200);
    wram_word(0x0BC1 + 4, 0x0160);
    hero_slot = 4;
    for (uint16_t flags : {0x0003, 0x0000}) {
        SCOPED_TRACE(flags);
        wram_word(0x1929, flags);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C47B, e);
        if (flags & 1) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, 0x1B1D), 7);
            EXPECT_EQ(word(o, 0x82), 2);
            continue;
        }
        EXPECT_EQ(call_names(o),
                  (std::vector<std::string>{"Player_GetIndexOffset", "CODE_B8A853", "CODE_80A05E", "CODE_80C29C"}));
        EXPECT_EQ(word(o, 0x82), 4);
        EXPECT_EQ(word(o, 0x1B1D), 3);
        EXPECT_EQ(word(o, 0x1B1F), 4);
        EXPECT_EQ(word(o, 0x1A5E), 0x0000); // raised to the bound 0
        EXPECT_EQ(o.wram[0x1A60], 0xFF);
        EXPECT_EQ(word(o, 0x1A50), 0x0000); // negative: the top
        EXPECT_EQ(o.wram[0x1A52], 0xFF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The loop ends with the flags at 0, so this sweep resumes along the running path and not
    // along the short return of a held camera.
    expect_every_yield_resumes(lbl::CODE_80C47B, Entry{});
}

// Widening moves the start 376 - 264 = 112 pixels further back and adds 47 - 33 = 14 columns of 8
// pixels, the same distance, so the streaming still ends at the same column. Other values pass
// through unchanged.
uint16_t widened_backstep(RecompCpu*, uint16_t v) { return v == 264 ? 376 : v; }
uint16_t widened_count(RecompCpu*, uint16_t v) { return v == 33 ? 47 : v; }

// The reset on level entry with the streaming routines, the section search
// and the parallax tables stubbed: the builder records the camera x of each
// call, the upload stores the streamed column as the real one does.
class TrackingResetTest : public TrackingTargetTest {
protected:
    std::vector<uint16_t> built, uploaded;
    uint16_t searched_x = 0, searched_y = 0, parallax_frame = 0xFFFF, parallax_08a5 = 0;
    // The host value functions found at SetUp. TearDown puts them back, because the widened case
    // replaces them and they would otherwise stay set for later tests.
    KitHostValueFn saved_[2] = {};

    static uint16_t rd(RecompCpu* cpu, uint32_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
    void SetUp() override {
        TrackingTargetTest::SetUp();
        saved_[0] = kit_host_value_get(host_call::stream_backstep);
        saved_[1] = kit_host_value_get(host_call::stream_column_count);
        // Runs before the limits are applied, so it records the raw targets; the later limit step
        // must not have touched them yet.
        stub(lbl::CODE_B8A7E7, StubReturn::kRtl, [this](RecompCpu* cpu) {
            searched_x = rd(cpu, 0x1A5E);
            searched_y = rd(cpu, 0x1A50);
            cpu->db = 0xB8;
        });
        stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl,
             [this](RecompCpu* cpu) { built.push_back(rd(cpu, 0x088B)); });
        stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl, [this](RecompCpu* cpu) {
            uint16_t column = rd(cpu, 0x088B) & 0xFFF8;
            uploaded.push_back(column);
            cpu->wram[0x08A3] = static_cast<uint8_t>(column);
            cpu->wram[0x08A4] = static_cast<uint8_t>(column >> 8);
        });
        stub(lbl::CODE_818CEF, StubReturn::kRtl);
        stub(lbl::HDMA_BuildParallaxScrollTables, StubReturn::kRtl, [this](RecompCpu* cpu) {
            parallax_frame = rd(cpu, 0x28);
            parallax_08a5 = rd(cpu, 0x08A5);
        });
        hero_slot = 4;
        wram_word(0x4A, 0x0200);
        wram_word(0x0BC1 + 4, 0x0100);
        wram_word(0x1631 + 4, 0x0000);
        wram_word(0x08A3, 0x0000);
        // The frame counter and the velocities start with values other than 0, so the zeros
        // expected after the reset must come from the reset itself.
        wram_word(0x28, 0x1234);
        wram_word(0x1A65, 0x0300);
        wram_word(0x1A57, 0xFF00);
        wram_word(0x1A59, 0xFFFF);
    }
    void TearDown() override {
        kit_host_value_set(host_call::stream_backstep, saved_[0]);
        kit_host_value_set(host_call::stream_column_count, saved_[1]);
        TrackingTargetTest::TearDown();
    }
    // Joins four bytes, low byte first. The top byte is widened to 32 unsigned bits before its
    // shift, since shifting it as a plain int could reach the sign bit.
    static uint32_t get32(const Outcome& o, uint32_t a) {
        return o.wram[a] | o.wram[a + 1] << 8 | o.wram[a + 2] << 16 | static_cast<uint32_t>(o.wram[a + 3]) << 24;
    }
};

TEST_F(TrackingResetTest, StartsAtRestOnTheTargetsWithTheFirstScreenStreamed) {
    // start is the limited target less the backstep of 264 pixels: $03A8 - $0108 = $02A0. Scene 3
    // uses the other target rule, with the same extra pixel as a set carry: $0400 - $80 + 1 =
    // $0381. Left of the level the target is raised to 0 and the start wraps to $FEF8.
    struct Case {
        const char* what;
        uint16_t scene, hero_x;
        bool widened;
        uint16_t target_x, target_y, start;
        uint8_t top;
        int passes;
    } cases[] = {
        {"look-ahead", 9, 0x0400, false, 0x03A8, 0x0050, 0x02A0, 0x00, 33},
        {"scene 3", 3, 0x0400, false, 0x0381, 0x0088, 0x0279, 0x00, 33},
        {"widened", 9, 0x0400, true, 0x03A8, 0x0050, 0x0230, 0x00, 47},
        {"left of the level", 9, 0x0020, false, 0x0000, 0x0050, 0xFEF8, 0xFF, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        built.clear();
        uploaded.clear();
        kit_host_value_set(host_call::stream_backstep, c.widened ? widened_backstep : nullptr);
        kit_host_value_set(host_call::stream_column_count, c.widened ? widened_count : nullptr);
        wram_word(0x32, c.scene);
        wram_word(0x0B19 + 4, c.hero_x);
        wram_word(0x4A, c.scene == 3 ? 0x7000 : 0x0200);
        wram_word(0x0BC1 + 4, c.scene == 3 ? 0x6F00 : 0x0100);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C501, e);
        EXPECT_EQ(searched_x, c.target_x == 0 ? 0xFFC8 : c.target_x); // the search sees the unlimited target
        EXPECT_EQ(word(o, 0x82), 4);
        EXPECT_EQ(word(o, 0x1B23), 0x0000);
        EXPECT_EQ(word(o, 0x1B25), 0x0700);
        EXPECT_EQ(word(o, 0x1A5E), c.target_x);
        EXPECT_EQ(o.wram[0x1A60], c.top);
        EXPECT_EQ(word(o, 0x1A50), c.target_y);
        EXPECT_EQ(o.wram[0x1A5D], 0);
        // Starting at rest means that position and target agree in all four bytes. With a pixel of
        // difference left over, the camera would drift during the first frames.
        EXPECT_EQ(get32(o, 0x1A61), get32(o, 0x1A5D));
        EXPECT_EQ(get32(o, 0x1A4B), get32(o, 0x1A4F));
        EXPECT_EQ(get32(o, 0x1A65), 0u);
        EXPECT_EQ(get32(o, 0x1A57), 0u);
        EXPECT_EQ(word(o, 0x088B), c.target_x);
        EXPECT_EQ(word(o, 0x0895), c.target_y);
        EXPECT_EQ(word(o, 0x0A75), 8);
        EXPECT_EQ(word(o, 0x1A5B), 0);
        EXPECT_EQ(word(o, 0x08A7), c.target_y + 8);
        // The last pass streams the column 8 pixels before the target, $02A0 + 32 * 8 = $03A0, and
        // the upload stub leaves that value, aligned to 8 pixels, at $08A3.
        EXPECT_EQ(word(o, 0x08A3), static_cast<uint16_t>(c.target_x - 8) & 0xFFF8);
        EXPECT_EQ(word(o, 0x08A5), static_cast<uint16_t>(c.target_x + 2));
        EXPECT_EQ(word(o, 0x28), 0);
        EXPECT_EQ(parallax_frame, 0);
        // The parallax builder must see $08A5 one above the target; by the end of the reset the
        // word has moved on to two above it, so the order of these steps counts.
        EXPECT_EQ(parallax_08a5, static_cast<uint16_t>(c.target_x + 1));
        // One more build than uploads: the extra build prepares a column at the target itself that
        // is not sent yet.
        ASSERT_EQ(static_cast<int>(built.size()), c.passes + 1);
        ASSERT_EQ(static_cast<int>(uploaded.size()), c.passes);
        for (int i = 0; i < c.passes; ++i) EXPECT_EQ(built[i], static_cast<uint16_t>(c.start + 8 * i));
        EXPECT_EQ(built.back(), c.target_x); // the next column, into the buffer only
        auto names = call_names(o);
        EXPECT_EQ(names.front(), "Player_GetIndexOffset");
        EXPECT_EQ(names[1], "CODE_B8A7E7");
        EXPECT_EQ(names[2], "CODE_B8A853");
        EXPECT_EQ(names[names.size() - 3], "CODE_818CEF");
        EXPECT_EQ(names.back(), "HDMA_BuildParallaxScrollTables");
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80C501, Entry{})) stops.push_back(p.block);
    ASSERT_GT(stops.size(), 33u); // a block per column pass at least
    EXPECT_EQ(stops.front(), 0x80C501u);
}

} // namespace
