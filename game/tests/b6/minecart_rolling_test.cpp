// The minecart's rolling animation and pose frame: the timer reload rates
// by speed, the phase steps and wraps in both directions, the pose index,
// the pose byte's frame offset and flip, and the untouched byte of the next
// slot. Each case on the listed bytes in the interpreter against the
// translation, with the forced-yield walk.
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

class MinecartRollingTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B6A2FC);
        stub(lbl::CODE_B6A56A, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = cpu->wram[CurrentSpriteSlot]; });
        // Pose bytes: entry n = n, with bit 7 set for the poses above 8.
        for (int n = 0; n < 18; ++n) rom(0xB6A37E + n, {static_cast<uint8_t>(n | (n > 8 ? 0x80 : 0))});
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(TrackWord + kCart, 8);
    }
    Outcome step() {
        Entry e;
        e.x = 0x7777;
        e.db = 0x80;
        return run_differential(lbl::CODE_B6A2FC, e);
    }
};

TEST_F(MinecartRollingTest, TimerReloadBySpeed) {
    const struct {
        uint16_t speed, d;
    } cases[] = {{0x0100, 3}, {0x0200, 2}, {0xFE00, 3}, {0xF800, 0}, {0x0800, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(SpriteXSpeed + kCart, c.speed);
        wram_word(0x1105 + kCart, 0);
        Outcome o = step();
        EXPECT_EQ(word(o, 0x1105 + kCart), c.d);
    }
}

TEST_F(MinecartRollingTest, PhaseStepsAndWraps) {
    const struct {
        uint16_t speed, timer, phase, after, timer_after;
    } cases[] = {{0x0100, 0, 0, 4, 3}, {0x0100, 0, 8, 0, 3},     {0xFF00, 0, 0, 8, 3},
                 {0xFF00, 0, 8, 4, 3}, {0x0100, 2, 4, 4, 1},     {0x0000, 0, 4, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed * 0x100 + c.phase);
        wram_word(SpriteXSpeed + kCart, c.speed);
        wram_word(0x1105 + kCart, c.timer);
        wram_word(0x116D + kCart, c.phase);
        Outcome o = step();
        EXPECT_EQ(word(o, 0x116D + kCart), c.after);
        EXPECT_EQ(word(o, 0x1105 + kCart), c.timer_after);
        EXPECT_EQ(word(o, SpriteFrame + kCart), 0x1C84 + 8 + c.after);
    }
}

TEST_F(MinecartRollingTest, PoseFrameAndFlip) {
    const struct {
        uint16_t tilt, offset;
        uint16_t pose, flip;
    } cases[] = {{8, 0, 8, 0}, {12, 0, 12, 0x4000}, {12, 2, 10, 0x4000}, {1, 2, 0, 0}, {0x8000, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilt * 16 + c.offset);
        wram_word(TrackWord + kCart, c.tilt);
        wram_word(0x1341 + kCart, c.offset);
        wram_word(SpriteAttributes + kCart, 0x40FF ^ 0x4000);   // flip clear, other bits set
        wram_word(SpriteAttributes + kCart + 2, 0x5A5A);         // the next slot's word
        if (c.flip == 0) wram_word(SpriteAttributes + kCart, 0x40FF);
        Outcome o = step();
        EXPECT_EQ(word(o, SpriteFrame + kCart), 0x1C84 + c.pose);
        EXPECT_EQ(word(o, SpriteAttributes + kCart), static_cast<uint16_t>(0x00FF | c.flip));
        EXPECT_EQ(word(o, SpriteAttributes + kCart + 2), 0x5A5A);
        EXPECT_EQ(word(o, 0x4C), c.flip >> 8);
        EXPECT_EQ(o.cpu.y, c.pose);
        EXPECT_EQ(o.cpu.x, kCart);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
    Entry e;
    e.db = 0x80;
    expect_every_yield_resumes(lbl::CODE_B6A2FC, e);
}

} // namespace
