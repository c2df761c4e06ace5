// The player-tracking camera's position update: each axis's approach step
// (stubbed here), the velocity copies for the streaming, the 32-bit
// integration of the positions and the limits of the scroll words.
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

uint16_t word(const Outcome& o, uint32_t a) { return static_cast<uint16_t>(o.wram[a] | o.wram[a + 1] << 8); }

class TrackingCameraTest : public routine_test::RoutineTest {
protected:
    // The velocities the approach steps set, per axis: low and high word.
    uint16_t vy_lo = 0, vy_hi = 0, vx_lo = 0, vx_hi = 0;

    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_80C36D, StubReturn::kRts, [this](RecompCpu* cpu) { put(cpu, 0x1A57, vy_lo, vy_hi); });
        stub(lbl::CODE_80C2D4, StubReturn::kRts, [this](RecompCpu* cpu) { put(cpu, 0x1A65, vx_lo, vx_hi); });
    }
    static void put(RecompCpu* cpu, uint32_t a, uint16_t lo, uint16_t hi) {
        cpu->wram[a] = static_cast<uint8_t>(lo);
        cpu->wram[a + 1] = static_cast<uint8_t>(lo >> 8);
        cpu->wram[a + 2] = static_cast<uint8_t>(hi);
        cpu->wram[a + 3] = static_cast<uint8_t>(hi >> 8);
    }
    void position(uint32_t a, uint16_t lo, uint16_t hi) {
        wram_word(a, lo);
        wram_word(a + 2, hi);
    }
};

TEST_F(TrackingCameraTest, VerticalAxisIntegratesTheVelocityWithItsCarry) {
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
        wram_word(0x1B23, 0);
        Entry e;
        Outcome o = run_translated(lbl::CODE_80C27D, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_80C36D", "CODE_80C2D4"}));
        EXPECT_EQ(word(o, 0x1A4B), c.out_lo);
        EXPECT_EQ(word(o, 0x1A4D), c.out_hi);
        EXPECT_EQ(word(o, 0x1A5B), c.v_lo);
        EXPECT_EQ(word(o, 0x0895), c.camera_y);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(TrackingCameraTest, HorizontalAxisLimitsOnlyTheScrollWords) {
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

TEST_F(TrackingCameraTest, PositionUpdateYieldsOnlyAtItsEntry) {
    // A deadline that passes inside (the approach steps included) stops
    // nothing until the routine returns.
    Entry e;
    for (const KitLabel* l : {&lbl::CODE_80C27D, &lbl::CODE_80C29C}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, e)) stops.push_back(p.block);
        EXPECT_EQ(stops, std::vector<uint32_t>{l->addr});
    }
}

} // namespace
