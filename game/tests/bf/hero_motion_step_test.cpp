// The hero motion step CODE_BF8667: the stop at the level's horizontal
// limits (the real CODE_BF86DE), the collision-flag ageing and the terrain
// collision, in that order, then the run-on into CODE_BF8670, whose RTL
// returns to the hero state routine.
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kHero = 2;

class HeroTerrainMotionStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF86DE);
        wram_word(wram::CurrentSpriteSlot, kHero);
        wram_word(wram::CameraLowerBoundX, 0x0100);
        wram_word(0x1B25, 0x0300);
        // The velocity each later step sees, kept in $1F00.
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts, [](RecompCpu* cpu) {
            kit_wr16(cpu, 0x7E1F00, kit_rd16(cpu, 0x7E0000 + wram::SpriteXSpeed + kHero));
        });
        stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
        stub(lbl::CODE_BF8670, StubReturn::kRtl);
    }
};

TEST_F(HeroTerrainMotionStepTest, StopsAtTheLimitsBeforeTheTerrainStep) {
    struct Case {
        const char* name;
        uint16_t x, xv, xv_after;
    };
    const Case cases[] = {
        {"still beyond the left limit", 0x0050, 0x0000, 0x0000},
        {"left, x - 18 at the limit", 0x0112, 0xFF00, 0xFF00},
        {"left, one past it", 0x0111, 0xFF00, 0x0000},
        {"right, x - 238 at the limit", 0x03EE, 0x0100, 0x0000},
        {"right, one short of it", 0x03ED, 0x0100, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::SpriteXPos + kHero, c.x);
        wram_word(wram::SpriteXSpeed + kHero, c.xv);
        wram_word(wram::SpriteXTargetSpeed + kHero, c.xv);
        Entry e;
        e.jsl = true;
        e.dead_stack = true;
        Outcome o = run_translated(lbl::CODE_BF8667, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionA",
                                                           "CODE_BF8670"}));
        EXPECT_EQ(word(o, 0x1F00), c.xv_after);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kHero), c.xv_after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        const auto points = yield_points(lbl::CODE_BF8667, e);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, 0xBF8667u);
        expect_every_yield_resumes(lbl::CODE_BF8667, e);
    }
}

} // namespace
