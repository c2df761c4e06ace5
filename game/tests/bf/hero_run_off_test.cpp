// The run-off-screen hero state, its stall counter and the hide step:
// outside the window at once, the wall-stop jump with the default gravity,
// the counter by the size of the sideways move, the stop at the eighth slow
// frame over frames, and the forced yields. The window test and the
// physics step are stand-ins; the gravity step runs for real.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// A byte offset into the word tables below, so each field of this hero is read at table address
// plus 4. The same value goes into CurrentSpriteSlot and into Y at entry, and the three have to
// agree.
constexpr uint16_t kSlot = 0x0004;
constexpr uint16_t kSpeedX = 0x0E89, kSpeedY = 0x0EF1, kTargetX = 0x0F25;
constexpr uint16_t kStall = 0x1375, kFrame = 0x0D11, kPose = 0x0AE5;

class HeroRunOffTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8D5F, lbl::CODE_BF8DBF, lbl::CODE_BF8DD8});
        // The answer comes back in the carry flag: set means the hero is outside the window.
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_; });
        // Moves only the x position, by move_, and leaves the speeds alone. The stall counter
        // therefore sees exactly move_ as the frame's sideways move, and the speeds checked
        // afterwards owe nothing to the physics step.
        stub(lbl::CODE_BF8587, StubReturn::kRtl, [this](RecompCpu* cpu) {
            uint32_t x = 0x7E0000u + wram::SpriteXPos + kSlot;
            kit_wr16(cpu, x, static_cast<uint16_t>(kit_rd16(cpu, x) + move_));
        });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteState + kSlot, 0x0020);
        wram_word(wram::SpriteXPos + kSlot, 0x0400);
        // The class, frame and pose start nonzero so that a later zero proves the routine cleared
        // them.
        wram_word(wram::hitbox::CollisionClass + kSlot, 0x0003);
        wram_word(kFrame + kSlot, 0x0011);
        wram_word(kPose + kSlot, 0x0022);
        wram_word(kSpeedX + kSlot, 0x0180);
        wram_word(kTargetX + kSlot, 0x0200);
        wram_word(kSpeedY + kSlot, 0x0000);
        // Bit 0 starts set, so the expected 0x0003 shows that bit 1 is added and the rest kept.
        wram_word(wram::GameStateFlags, 0x0001);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kSlot;
        return e;
    }
    bool outside_ = false;
    int16_t move_ = 0;
};

TEST_F(HeroRunOffTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8D5F", "CODE_BF8DBF", "CODE_BF8DD8"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroRunOffTest, OutsideTheWindowHidesTheHeroAtOnce) {
    outside_ = true;
    Outcome o = run_differential(lbl::CODE_BF8D5F, from_dispatcher());
    EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BDF7D0"});
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x000C);
    EXPECT_EQ(word(o, kFrame + kSlot), 0);
    EXPECT_EQ(word(o, kPose + kSlot), 0);
    EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), 0);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0003);
    EXPECT_EQ(word(o, kSpeedY + kSlot), 0); // no gravity, no move
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF8D5F, from_dispatcher());
}

TEST_F(HeroRunOffTest, WallStopGivesTheJumpAndRunningSpeed) {
    // With flag 0x0002 the Y speed becomes 0x0800 and gravity then takes 0x70, giving 0x0790.
    // Without it gravity works on the seeded 0, giving 0xFF90. The second pass expects the seeded
    // X speeds again, so a run's results do not carry over into the next.
    for (uint16_t flags : {0x0002, 0x0000}) {
        SCOPED_TRACE(flags);
        wram_word(wram::SpriteCollisionFlags + kSlot, flags);
        move_ = 4;
        Outcome o = run_differential(lbl::CODE_BF8D5F, from_dispatcher());
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF7D0", "CODE_BF8587"}));
        EXPECT_EQ(word(o, kSpeedY + kSlot), flags ? 0x0790 : 0xFF90); // after the default gravity
        EXPECT_EQ(word(o, kSpeedX + kSlot), flags ? 0x0400 : 0x0180);
        EXPECT_EQ(word(o, kTargetX + kSlot), flags ? 0x0400 : 0x0200);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), 0);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0003);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0020);
        expect_every_yield_resumes(lbl::CODE_BF8D5F, from_dispatcher());
    }
}

// A move of less than 4 pixels either way adds one to the counter, and 4 or more clears it: -3
// takes 5 to 6, -4 takes 5 to 0. The starting counts stay low enough that no row reaches the stop
// at 8.
TEST_F(HeroRunOffTest, StallCounterBySizeOfTheSidewaysMove) {
    const struct {
        int16_t move;
        uint16_t before, after;
    } rows[] = {{4, 5, 0}, {-4, 5, 0}, {3, 5, 6}, {-3, 5, 6}, {0, 0, 1}, {100, 2, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "move " << r.move << " counter " << r.before);
        move_ = r.move;
        wram_word(kStall + kSlot, r.before);
        Outcome o = run_differential(lbl::CODE_BF8D5F, from_dispatcher());
        EXPECT_EQ(word(o, kStall + kSlot), r.after);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0020);
    }
}

TEST_F(HeroRunOffTest, EighthSlowFrameStopsTheHero) {
    move_ = 1;
    std::vector<Outcome> runs;
    // Room for all eight outcomes up front keeps the earlier ones in place while the vector grows.
    runs.reserve(8);
    runs.push_back(run_differential(lbl::CODE_BF8D5F, from_dispatcher()));
    for (int frame = 2; frame <= 8; ++frame) {
        // Looks at the frame before the one about to run, so frames 1 to 7 are each shown to leave
        // the state unchanged.
        EXPECT_EQ(word(runs.back(), wram::SpriteState + kSlot), 0x0020) << frame;
        Entry next = routine_test::continuing(runs.back());
        // The entry built from an outcome needs the dispatcher's entry settings again; its memory
        // carries the counter forward.
        next.jsl = true;
        next.tail_jump = true;
        next.y = kSlot;
        runs.push_back(run_differential(lbl::CODE_BF8D5F, next));
    }
    const Outcome& o = runs.back();
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0054);
    // The count is left at 8 by the stop, not cleared.
    EXPECT_EQ(word(o, kStall + kSlot), 8);
    EXPECT_EQ(word(o, kSpeedX + kSlot), 0);
    EXPECT_EQ(word(o, kSpeedY + kSlot), 0);
    EXPECT_EQ(word(o, kTargetX + kSlot), 0);
    ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF7D0", "CODE_BF8587", "Player_SetAnimation"}));
    EXPECT_EQ(o.calls[2].a, 0x68);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // Index 6 holds the seventh frame's result, with the counter at 7, so the yields are tried on
    // the frame that takes the stop path.
    Entry stop = routine_test::continuing(runs[6]);
    stop.jsl = true;
    stop.tail_jump = true;
    stop.y = kSlot;
    expect_every_yield_resumes(lbl::CODE_BF8D5F, stop);
}

TEST_F(HeroRunOffTest, HideStepLeavesStateAndSlot) {
    // The entry names no slot, so the X checked below has to come from CurrentSpriteSlot.
    Outcome o = run_differential(lbl::CODE_BF8DD8, Entry{});
    EXPECT_EQ(o.cpu.a, 0x000C);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x000C);
    expect_every_yield_resumes(lbl::CODE_BF8DD8, Entry{});
}

} // namespace
