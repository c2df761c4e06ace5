// The minecart's tilt following the track: the unset tilt, the paces on
// the track, close above it and in the air, the level hold while the
// surface ahead is flat, the two steps that stop at the slope index, and
// the table index of attribute 7 reading the next routine's first bytes.
// Each case on the listed bytes in the interpreter against the translation.
#include "routine_harness.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;

constexpr uint16_t kCart = 0x0012;
constexpr uint16_t kSlope = 0x11D5, kDelay = 0x1139, kAhead = 0x1491;

class MinecartTiltTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6A249, lbl::CODE_B6A2B8, lbl::CODE_B6A2C7, lbl::CODE_B6A2D5, lbl::CODE_B6A2D8,
                      lbl::CODE_B6A2ED, lbl::CODE_B6A2FC});
        // Slope table: index i gives 2 + i / 2 + (i odd ? 8 : 0) for the 14 bytes.
        for (int i = 0; i < 14; ++i) rom(0xB6A2EE + i, {static_cast<uint8_t>(2 + i / 2 + (i & 1 ? 8 : 0))});
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(kAhead + kCart, 0x0001);
    }
    // Surface attribute whose slope byte is s (s = 2..8, bit 7 clear).
    static uint16_t attr_for(uint16_t s) { return static_cast<uint16_t>(s - 2); }
    Outcome step(const Outcome* prev = nullptr) {
        Entry e;
        e.x = 0x7777;
        e.db = 0x80;
        if (prev) {
            e = routine_test::continuing(*prev);
        }
        return prev ? run_translated(lbl::CODE_B6A249, e) : run_differential(lbl::CODE_B6A249, e);
    }
    void cart(uint16_t tilt, uint16_t slope, uint16_t surface_s, uint16_t gap, uint16_t y_speed, uint16_t delay) {
        wram_word(TrackWord + kCart, tilt);
        wram_word(kSlope + kCart, slope);
        wram_word(SpriteSurface + kCart, attr_for(surface_s));
        wram_word(SpriteSurfaceDistance + kCart, gap);
        wram_word(SpriteYSpeed + kCart, y_speed);
        wram_word(kDelay + kCart, delay);
    }
    static uint16_t slot(const Outcome& o, uint16_t f) { return word(o, f + kCart); }
};

TEST_F(MinecartTiltTest, AnUnsetTiltTakesTheSlopeAtOnce) {
    for (uint16_t gap : {0x0000, 0xFFE0, 0x0030}) {
        SCOPED_TRACE(gap);
        cart(0x8000, 0, 5, gap, 0x0100, 0);
        wram_word(0x1105 + kCart, 3);
        wram_word(0x116D + kCart, 8);
        Outcome o = step();
        EXPECT_EQ(slot(o, TrackWord), 5);
        EXPECT_EQ(slot(o, kSlope), 5);
        EXPECT_EQ(slot(o, 0x1105), 0);
        EXPECT_EQ(slot(o, 0x116D), 0);
        EXPECT_EQ(slot(o, kDelay), gap == 0x0030 ? 8 : 1);
        EXPECT_EQ(word(o, 0x4C), 5);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(o.cpu.x, kCart);
    }
}

TEST_F(MinecartTiltTest, PacesOnTheTrack) {
    // Three or more away: a step every frame; one or two: every second frame.
    cart(2, 2, 8, 0, 0xFF00, 0);
    Outcome o = step();
    std::vector<uint16_t> tilts{slot(o, TrackWord)};
    for (int i = 0; i < 7; ++i) {
        o = step(&o);
        tilts.push_back(slot(o, TrackWord));
    }
    EXPECT_EQ(tilts, (std::vector<uint16_t>{3, 4, 5, 6, 6, 7, 7, 8}));
    EXPECT_EQ(slot(o, kSlope), 8);
}

// A tilt of 0 steps on the track as any tilt but 8 does, whatever the
// surface ahead: far from the slope at once, within 2 of it once the delay
// has run out.
TEST_F(MinecartTiltTest, ATiltOfZeroStepsOnTheTrack) {
    const struct {
        const char* what;
        uint16_t surface, delay, ahead;
        uint16_t delay_after;
    } cases[] = {
        {"slope 5, the surface ahead sloped", 5, 3, 0x0003, 1},
        {"slope 5, the surface ahead flat", 5, 3, 0x0008, 1},
        {"slope 2, the delay run out", 2, 0, 0x0008, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kAhead + kCart, c.ahead);
        cart(0, 0, c.surface, 0, 0xFF00, c.delay);
        Outcome o = step();
        EXPECT_EQ(slot(o, TrackWord), 1);
        EXPECT_EQ(slot(o, kSlope), c.surface);
        EXPECT_EQ(slot(o, kDelay), c.delay_after);
    }
    // Within 2 of the slope with the delay still running: no step yet.
    cart(0, 0, 2, 0, 0xFF00, 1);
    Outcome held = step();
    EXPECT_EQ(slot(held, TrackWord), 0);
    EXPECT_EQ(slot(held, kDelay), 0);
}

TEST_F(MinecartTiltTest, LevelHoldWhileTheSurfaceAheadIsFlat) {
    wram_word(kAhead + kCart, 0x0008);   // bits 0-2 clear
    cart(8, 8, 2, 0, 0xFF00, 0);
    Outcome far = step();
    EXPECT_EQ(slot(far, TrackWord), 8);
    EXPECT_EQ(slot(far, kSlope), 2);
    cart(8, 8, 7, 0, 0xFF00, 5);
    Outcome near = step();
    EXPECT_EQ(slot(near, TrackWord), 8);
    EXPECT_EQ(slot(near, kDelay), 4);    // still counted down
    wram_word(kAhead + kCart, 0x0003);
    cart(8, 8, 2, 0, 0xFF00, 0);
    EXPECT_EQ(slot(step(), TrackWord), 7);
}

TEST_F(MinecartTiltTest, OffTheTrack) {
    const struct {
        const char* what;
        uint16_t tilt, slope, surface, gap, y_speed;
        uint16_t tilt_after, slope_after, delay_after;
    } cases[] = {
        {"rising: two steps to the stored slope", 4, 8, 2, 0x0030, 0x0100, 6, 8, 8},
        {"rising: the steps stop at the slope", 7, 8, 2, 0x0030, 0x0000, 8, 8, 8},
        {"rising close above: delay 1", 4, 8, 2, 0xFFE0, 0x0100, 6, 8, 1},
        {"falling close: slope 3 above, no step", 4, 0, 7, 0xFFE0, 0xFF00, 4, 7, 0},
        {"falling close: slope 4 above, two steps", 4, 0, 8, 0xFFE0, 0xFF00, 6, 8, 1},
        {"falling close: slope below, two steps", 6, 0, 2, 0xFFE0, 0xFF00, 4, 2, 1},
        {"falling high: nothing", 4, 0, 8, 0xFFC0, 0xFF00, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cart(c.tilt, c.slope, c.surface, c.gap, c.y_speed, 5);
        Outcome o = step();
        EXPECT_EQ(slot(o, TrackWord), c.tilt_after);
        EXPECT_EQ(slot(o, kSlope), c.slope_after);
        EXPECT_EQ(slot(o, kDelay), c.delay_after);
        Entry e;
        e.db = 0x80;
        expect_every_yield_resumes(lbl::CODE_B6A249, e);
    }
}

TEST_F(MinecartTiltTest, AttributeSevenReadsTheNextRoutine) {
    wram_word(TrackWord + kCart, 0x8000);
    wram_word(SpriteSurface + kCart, 0x0007);   // index 14: the first byte of CODE_B6A2FC
    EXPECT_EQ(slot(step(), TrackWord), 0x004B);
    wram_word(SpriteSurface + kCart, 0x0087);   // index 15: its second byte
    EXPECT_EQ(slot(step(), TrackWord), 0x00AB);
}

} // namespace
