// A fuel platform over many frames, through its main routine: it waits for
// the hero, takes a rider, travels its path burning fuel, drops its gauge
// level by level with the sounds, blinks out, shakes for 56 running frames
// and reaches its final state; in a second run a fuel can picked up while
// it shakes sends it back to travel with the gauge climbing again.
#include "line_platform_fixture.h"

namespace {

using namespace line_platform_test;
using namespace wram;
using namespace wram::line_platform;
using routine_test::word;

constexpr uint16_t kX = 0x1000;
constexpr uint16_t kCan = 0x0030;

class PlatformScenarioTest : public LinePlatformTest {
protected:
    void SetUp() override {
        LinePlatformTest::SetUp();
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        wram_word(SpriteXPos + kSlot, kX);
        wram_word(SpriteYPos + kSlot, 0x0200);
        wram_word(SpriteXPos + kHero, kX);
        wram_word(FuelUse + kSlot, 0x0400);
        wram_word(PathPointer + kSlot, path_addr(0));
        path(0, {0xFFFE, 0x8100, 1000, 0, 0xFFFF, 0});
        wram_word(SpriteType + kCan, 0x005C);
        wram_word(CanAmount + kCan, 0x9000);
    }
    Outcome first() { return run_translated(lbl::CODE_B6AC0F, main_entry()); }
    Outcome frame(const Outcome& prev) { return run_translated(lbl::CODE_B6AC0F, next(prev)); }
    // The fuel can's frame between two of the platform's.
    Outcome can(Outcome& prev) {
        set(prev, CurrentSpriteSlot, kCan);
        Outcome o = run_translated(lbl::CODE_B6B054, next(prev));
        set(o, CurrentSpriteSlot, kSlot);
        return o;
    }
    // Runs platform frames until the state changes (at most `limit`);
    // returns the number of frames run.
    int until_state_leaves(Outcome& o, uint16_t st, int limit, std::vector<uint16_t>* levels = nullptr,
                           int* sounds = nullptr) {
        int n = 0;
        while (slot(o, SpriteState) == st && n < limit) {
            o = frame(o);
            ++n;
            if (levels && (levels->empty() || levels->back() != slot(o, GaugeLevel)))
                levels->push_back(slot(o, GaugeLevel));
            if (sounds) *sounds += count(o, "CODE_BFFB3A");
        }
        return n;
    }
    // Start to the first frame of the shaking state.
    Outcome to_shaking() {
        Outcome o = first();
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(word(o, FuelCounter), 0x4000);
        EXPECT_EQ(slot(o, GaugeLevel), 3);
        o = frame(o);  // nobody on it yet
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(slot(o, SpriteXPos), kX);
        rider_ = true;
        o = frame(o);  // boards
        EXPECT_EQ(slot(o, SpriteState), 2);
        EXPECT_EQ(slot(o, LandingIndex), 2);
        std::vector<uint16_t> levels{slot(o, GaugeLevel)};
        int sounds = count(o, "CODE_BFFB3A");
        const uint16_t x0 = slot(o, SpriteXPos);
        const int n = until_state_leaves(o, 2, 200, &levels, &sounds);
        EXPECT_EQ(slot(o, SpriteState), 3);
        EXPECT_EQ(levels, (std::vector<uint16_t>{2, 1, 0}));
        EXPECT_EQ(word(o, FuelCounter), 0);
        EXPECT_EQ(slot(o, ShakeCounter), 0x0100);
        // It moved one pixel per running frame but the last.
        EXPECT_EQ(slot(o, SpriteXPos), x0 + n - 1);
        EXPECT_GE(sounds, 3);
        return o;
    }
};

TEST_F(PlatformScenarioTest, RunsDryShakesAndEnds) {
    Outcome o = to_shaking();
    const int shaking = until_state_leaves(o, 3, 100);
    EXPECT_EQ(shaking, 56);
    EXPECT_EQ(slot(o, SpriteState), 4);
    EXPECT_EQ(slot(o, ShakeCounter), 0x0470);
    o = frame(o);
    EXPECT_EQ(slot(o, MotionRoutine), 0x0069);
    EXPECT_EQ(slot(o, MotionSubState), 8);
    EXPECT_EQ(slot(o, SpriteState), 4);
    offscreen_ = true;
    o = frame(o);
    EXPECT_EQ(slot(o, SpriteType), 0);
}

TEST_F(PlatformScenarioTest, AFuelCanSendsItBackToTravel) {
    Outcome o = to_shaking();
    for (int i = 0; i < 10; ++i) o = frame(o);
    EXPECT_EQ(slot(o, SpriteState), 3);
    o = can(o);
    EXPECT_EQ(word(o, FuelCounter), 0x9000);
    EXPECT_EQ(word(o, SpriteType + kCan), 0);
    o = frame(o);
    EXPECT_EQ(slot(o, SpriteState), 2);
    EXPECT_EQ(slot(o, GaugeLevel), 1);
    // The gauge climbs once per 16 steps while the fuel burns again.
    for (int i = 0; i < 16; ++i) o = frame(o);
    EXPECT_EQ(slot(o, GaugeLevel), 2);
    EXPECT_EQ(slot(o, SpriteState), 2);
}

} // namespace
