// The minecart's motion step: the ground branch's slope tables, momentum
// clamps and press, the launch, the air branch's drag and jump pull, and
// the smoothing of the climb rate. The ground step is a stand-in that moves
// the cart by `dy_` and leaves the gap `gap_`. Each case on the listed
// bytes in the interpreter against the translation.
#include "routine_harness.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;

constexpr uint16_t kCart = 0x0012;
constexpr uint16_t kMomentum = 0x0F25, kBase = 0x123D, kClimb = 0x0EBD, kStartY = 0x0FF5, kSlope = 0x11D5;

class MinecartMotionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B6A38F);
        stub(lbl::CODE_BFFB46, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t x = cpu->wram[CurrentSpriteSlot];
            const uint16_t y = static_cast<uint16_t>(cpu->wram[SpriteYPos + x] | cpu->wram[SpriteYPos + x + 1] << 8);
            const uint16_t ny = static_cast<uint16_t>(y + dy_);
            cpu->wram[SpriteYPos + x] = static_cast<uint8_t>(ny);
            cpu->wram[SpriteYPos + x + 1] = static_cast<uint8_t>(ny >> 8);
            cpu->wram[SpriteSurfaceDistance + x] = static_cast<uint8_t>(gap_);
            cpu->wram[SpriteSurfaceDistance + x + 1] = static_cast<uint8_t>(gap_ >> 8);
            cpu->x = x;
            cpu->db = 0x81;
        });
        // Slope tables: base = $0100 + index, step = $0010 x index (index = slope x 2 / 2).
        for (int i = 0; i < 17; ++i) {
            rom_word(0xB6A501 + 2 * i, static_cast<uint16_t>(0x0100 + i));
            rom_word(0xB6A4DF + 2 * i, static_cast<uint16_t>(0x0010 * i));
        }
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(SpriteYPos + kCart, 0x0200);
        wram_word(SpriteYSpeed + kCart, 0xFF00);   // the ground branch unless a case says otherwise
    }
    Outcome step() {
        Entry e;
        e.x = 0x7777;
        e.db = 0x80;
        return run_differential(lbl::CODE_B6A38F, e);
    }
    static uint16_t slot(const Outcome& o, uint16_t f) { return word(o, f + kCart); }
    int16_t dy_ = 0;
    uint16_t gap_ = 0;
};

TEST_F(MinecartMotionTest, GroundBranchSlopesAndClamps) {
    const struct {
        uint16_t momentum, base, slope;
        uint16_t speed, new_base, new_momentum;
    } cases[] = {
        {0x0100, 0x0000, 3, 0x0100, 0x0103, 0x0130},   // right: index 3
        {0x01F0, 0x0000, 3, 0x01F0, 0x0103, 0x0200},   // right: clamped at $0200
        {0x0000, 0x0000, 5, 0x0000, 0x0105, 0x0050},   // a sum of 0 counts as right
        {0xFF00, 0x0000, 3, 0xFF00, 0xFEF3, 0xFF00 - 0x00D0},  // left: mirrored index 13
        {0xFE10, 0x0000, 3, 0xFE10, 0xFEF3, 0xFE00},   // left: clamped at $FE00
        {0x0020, 0xFF00, 16, 0xFF20, 0xFF00, 0x0000},  // left by the sum; the step crosses 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.momentum * 0x10000 + c.slope);
        wram_word(SpriteSurfaceDistance + kCart, 0);
        wram_word(kMomentum + kCart, c.momentum);
        wram_word(kBase + kCart, c.base);
        wram_word(kSlope + kCart, c.slope);
        Outcome o = step();
        EXPECT_EQ(slot(o, SpriteXSpeed), c.speed);
        EXPECT_EQ(slot(o, kBase), c.new_base);
        EXPECT_EQ(slot(o, kMomentum), c.new_momentum);
        EXPECT_EQ(o.cpu.db, 0x81);
        EXPECT_EQ(o.cpu.x, kCart);
    }
}

TEST_F(MinecartMotionTest, PressValues) {
    const struct {
        uint16_t speed, press;
    } cases[] = {{0x0300, 0xFB00}, {0xFD00, 0xFB00}, {0x0600, 0xF800}, {0x0700, 0xF800}, {0x8000, 0xF800},
                 {0xF9FF, 0xF800}, {0x0000, 0xFE00}};
    wram_word(TrackWord + kCart, 0x0080);   // speed words left alone: the press from $0E89,X as it is
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(SpriteXSpeed + kCart, c.speed);
        wram_word(kMomentum + kCart, 0x1234);
        Outcome o = step();
        EXPECT_EQ(slot(o, SpriteYSpeed), c.press);
        EXPECT_EQ(slot(o, kMomentum), 0x1234);
        EXPECT_EQ(slot(o, SpriteXSpeed), c.speed);
    }
}

TEST_F(MinecartMotionTest, LaunchAndSmoothing) {
    // No ground under the pressed cart: y back, the launch speed, no smoothing.
    const struct {
        uint16_t climb, launch;
    } launches[] = {{0x0100, 0x0280}, {0xFF00, 0xFD81}, {0xFFFF, 0xFFFC}};
    dy_ = -5;
    gap_ = 0xFFF0;
    for (const auto& c : launches) {
        SCOPED_TRACE(c.climb);
        wram_word(kClimb + kCart, c.climb);
        Outcome o = step();
        EXPECT_EQ(slot(o, SpriteYSpeed), c.launch);
        EXPECT_EQ(slot(o, SpriteYPos), 0x0200);
        EXPECT_EQ(slot(o, kClimb), c.climb);
    }
    // Smoothing, from the ground branch with the ground found.
    const struct {
        int16_t dy;
        uint16_t climb, after;
    } smooth[] = {{2, 0x0000, 0x0040}, {-1, 0x0000, 0xFFE0}, {0, 0x0007, 0x0006}, {0, 0x0001, 0x0000},
                  {0, 0xFFFF, 0xFFFF}, {255, 0x0000, 0xFFE0}};
    gap_ = 0;
    for (const auto& c : smooth) {
        SCOPED_TRACE(c.dy * 0x10000 + c.climb);
        dy_ = c.dy;
        wram_word(kClimb + kCart, c.climb);
        Outcome o = step();
        EXPECT_EQ(slot(o, kClimb), c.after);
        EXPECT_EQ(slot(o, kStartY), 0x0200);
    }
    Entry e;
    e.db = 0x80;
    expect_every_yield_resumes(lbl::CODE_B6A38F, e);
}

TEST_F(MinecartMotionTest, AirBranch) {
    // $0EF1 = 0 with the gap 0 takes the air branch; below state 4 nothing
    // is touched before the ground step.
    wram_word(SpriteYSpeed + kCart, 0x0000);
    wram_word(SpriteState + kCart, 3);
    wram_word(kMomentum + kCart, 0x0100);
    wram_word(SpriteXSpeed + kCart, 0x5555);
    Outcome low = step();
    EXPECT_EQ(slot(low, SpriteXSpeed), 0x5555);
    EXPECT_EQ(slot(low, kMomentum), 0x0100);
    EXPECT_EQ(slot(low, SpriteYSpeed), 0);
    // State 4: the drag of the climb rate ($0180: 3) moves the momentum.
    const struct {
        uint16_t climb, momentum, base, after;
    } drags[] = {{0x0180, 0x0100, 0x0000, 0x00FD}, {0xFE80, 0x0100, 0x0000, 0x0103},
                 {0x0180, 0xFF00, 0x0000, 0xFF03}, {0x007F, 0x0100, 0x0000, 0x0100},
                 {0xFE80, 0x01FF, 0x0000, 0x0200}, {0x0180, 0x0001, 0x0000, 0x0000}};
    for (const auto& c : drags) {
        SCOPED_TRACE(c.climb * 0x10000 + c.momentum);
        wram_word(SpriteState + kCart, 4);
        wram_word(kClimb + kCart, c.climb);
        wram_word(kMomentum + kCart, c.momentum);
        wram_word(kBase + kCart, c.base);
        Outcome o = step();
        EXPECT_EQ(slot(o, kMomentum), c.after);
        EXPECT_EQ(slot(o, SpriteXSpeed), static_cast<uint16_t>(c.momentum + c.base));
    }
    // State 5: the pull without B held, none with it.
    wram_word(kClimb + kCart, 0);
    wram_word(kMomentum + kCart, 0);
    wram_word(SpriteState + kCart, 5);
    wram_word(FirstLink + kCart, 2);
    for (uint16_t held : {0x0000, 0x8000}) {
        for (uint16_t ys : {0x0900, 0xFC00, 0xF850}) {
            SCOPED_TRACE(held + ys);
            wram_word(0x16EB + 2, held);
            wram_word(SpriteYSpeed + kCart, ys);
            wram_word(SpriteSurfaceDistance + kCart, 0xFFF0);
            // $0080 less, held at $F800 only below it.
            const uint16_t pulled = ys == 0xF850 ? 0xF800 : static_cast<uint16_t>(ys - 0x80);
            EXPECT_EQ(slot(step(), SpriteYSpeed), held ? ys : pulled);
        }
    }
    Entry e;
    e.db = 0x80;
    expect_every_yield_resumes(lbl::CODE_B6A38F, e);
}

} // namespace
