// The hero motion tail with the weak gravity, its animation-rate rule and
// the level-limit stop: the chain's call order and acceleration index, the
// rate rows by animation (floors by bit 15 of the difference), the limit
// rows at and beyond the 18-pixel margins, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks the motion tail in pieces: the chain's calls with its callees stubbed, then the
// animation-rate rule and the level-limit stop, each entered directly with rows of memory values.
// The chain is run in two halves, because the stubbed CODE_BF8667 returns instead of running on
// into CODE_BF8670. The row tests share the slot and hero index from the fixture and rewrite their
// input words before each run.
constexpr uint16_t kSlot = 0x0002;
constexpr uint16_t kSpeedX = 0x0E89, kSpeedY = 0x0EF1, kTargetX = 0x0F25, kRate = 0x1139, kAccel = 0x11D5;
constexpr uint16_t kCameraLow = 0x1B23, kCameraHigh = 0x1B25;

class HeroMotionTailTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8658, lbl::CODE_BF865B, lbl::CODE_BF8670, lbl::CODE_BF867E, lbl::CODE_BF86DE});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // A nonzero hero index makes the routines read the per-hero words at an offset, hence
        // HeroAnimation + 2 in the tests.
        wram_word(wram::HeroIndex, 2);
    }
};

TEST_F(HeroMotionTailTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8658", "CODE_BF865B", "CODE_BF8670", "CODE_BF867E", "CODE_BF86DE"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroMotionTailTest, ChainCallsInOrder) {
    stub(lbl::CODE_BFAF69, StubReturn::kRts);
    stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    stub(lbl::CODE_BF8667, StubReturn::kRtl);
    stub(lbl::CODE_BF870D, StubReturn::kRts);
    stub(lbl::Anim_Advance, StubReturn::kRtl);
    stub(lbl::CODE_BFA44A, StubReturn::kRts);
    // Any value other than 2 would do: the chain must overwrite it with its own acceleration
    // index.
    wram_word(kAccel + kSlot, 0x0005);
    Entry far;
    far.jsl = true;
    Outcome o = run_differential(lbl::CODE_BF8658, far);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFAF69", "CODE_BFB18C", "CODE_BF8667"}));
    EXPECT_EQ(word(o, kAccel + kSlot), 2);
    expect_every_yield_resumes(lbl::CODE_BF8658, far);
    // The rate step is not stubbed, so it is missing from the call list and shows through its
    // result instead: animation 0x65 sets the rate to 0x0100.
    wram_word(wram::HeroAnimation + 2, 0x0065);
    o = run_differential(lbl::CODE_BF8670, far);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BF870D", "Anim_Advance", "CODE_BFA44A"}));
    EXPECT_EQ(word(o, kRate + kSlot), 0x0100);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF8670, far);
}

TEST_F(HeroMotionTailTest, AnimationRateRows) {
    // Animation 0x60 lowers the rate by 0x10 a call, down to 0x0100: 0x0200 becomes 0x01F0, and
    // 0x0105 would become 0x00F5, so the floor applies. Animations 0x21 and 0x29 ignore the old
    // rate and take the larger absolute speed, 0xFE00 counting as 0x0200, but at least 0x00C0.
    // Animation 0x65 gets 0x0100 whatever the speed, and 0x22 keeps the rate it had.
    const struct {
        const char* name;
        uint16_t animation, rate, speed_x, speed_y, rate_after;
    } rows[] = {
        {"$60 to the floor", 0x60, 0x0105, 0, 0, 0x0100},
        {"$60 decays", 0x60, 0x0200, 0, 0, 0x01F0},
        {"$21 larger horizontal", 0x21, 0x0777, 0xFE00, 0x0100, 0x0200},
        {"$29 larger vertical", 0x29, 0x0777, 0x0100, 0xFD00, 0x0300},
        {"$21 at rest", 0x21, 0x0777, 0, 0, 0x00C0},
        {"$65", 0x65, 0x0777, 0x0400, 0, 0x0100},
        {"other", 0x22, 0x0777, 0x0400, 0, 0x0777},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::HeroAnimation + 2, r.animation);
        wram_word(kRate + kSlot, r.rate);
        wram_word(kSpeedX + kSlot, r.speed_x);
        wram_word(kSpeedY + kSlot, r.speed_y);
        Outcome o = run_differential(lbl::CODE_BF867E, Entry{});
        EXPECT_EQ(word(o, kRate + kSlot), r.rate_after);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 2);
        expect_every_yield_resumes(lbl::CODE_BF867E, Entry{});
    }
}

TEST_F(HeroMotionTailTest, LevelLimitRows) {
    // The margins differ by one in how they compare. With the left limit at 0x0100, x = 0x0112 may
    // still move left and 0x0111 may not; with the right limit at 0x0300, x = 0x03EE is already
    // stopped and 0x03ED is not. 0xEE is the 256-pixel screen width less 18. Moving away from a
    // limit is allowed even inside its margin.
    const struct {
        const char* name;
        uint16_t x, speed;
        bool stopped;
    } rows[] = {
        {"at rest beyond the left limit", 0x0100, 0x0000, false},
        {"18 right of the left limit, moving left", 0x0112, 0xFF00, false},
        {"17 right of the left limit, moving left", 0x0111, 0xFF00, true},
        {"near the left limit, moving right", 0x0105, 0x0100, false},
        {"at the right margin, moving right", 0x0300 + 0xEE, 0x0100, true},
        {"short of the right margin, moving right", 0x0300 + 0xED, 0x0100, false},
        {"at the right margin, moving left", 0x0300 + 0xEE, 0xFF00, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kCameraLow, 0x0100);
        wram_word(kCameraHigh, 0x0300);
        wram_word(wram::SpriteXPos + kSlot, r.x);
        wram_word(kSpeedX + kSlot, r.speed);
        // The target speed has to be cleared along with the speed, so both start equal and are
        // checked separately.
        wram_word(kTargetX + kSlot, r.speed);
        Outcome o = run_differential(lbl::CODE_BF86DE, Entry{});
        EXPECT_EQ(word(o, kSpeedX + kSlot), r.stopped ? 0 : r.speed);
        EXPECT_EQ(word(o, kTargetX + kSlot), r.stopped ? 0 : r.speed);
        // The stop acts on speed alone; a hero already past the margin is not pushed back.
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), r.x);
        EXPECT_EQ(o.cpu.x, kSlot);
        expect_every_yield_resumes(lbl::CODE_BF86DE, Entry{});
    }
}

} // namespace
