// The hold check, the facing test and the turn step of the game-moved hero
// states: grounded and hold-flag rows, the side bit against the flip bit
// (equal x included), the request kept or raised, the three ways of the
// turn step by scene mode and animation, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks two routines that meet in bit 4 of the follow flags, the turn request, and a third that
// stops a hero. CODE_BF8C8E raises the request when the hero does not face the other one and
// leaves the flip bit alone; CODE_BF8CB0 takes the request and either flips at once or starts
// animation 6. CODE_BF8AA8 puts a grounded hero into state $0C while the hold flag is set. Each
// test seeds its own words, so no request travels from one test to the next.
constexpr uint16_t kFollowFlags = 0x1917;
constexpr uint16_t kSlot = 0x0002, kOther = 0x0004;

class HeroTurnHoldTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8AA8, lbl::CODE_BF8C8E, lbl::CODE_BF8CB0});
        // Neither stub writes anything, so a started animation shows only as a recorded call with
        // its number in A.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFA9B3, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteState + kSlot, 0x0003);
    }
    // The hold check is jumped to at the end of a state and returns to that state's long caller;
    // the other two routines run with a default Entry.
    static Entry from_state() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroTurnHoldTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8AA8", "CODE_BF8C8E", "CODE_BF8CB0"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroTurnHoldTest, HoldCheck) {
    // Holding needs a surface distance of 0 together with $2000 in the game flags. $2000 holds
    // without bit 0, and bit 0 alone does not.
    const struct {
        uint16_t surface, flags;
        bool held;
    } rows[] = {{0x0000, 0x2001, true}, {0x0000, 0x2000, true}, {0x0004, 0x2001, false}, {0x0000, 0x0001, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "surface " << r.surface << " flags " << r.flags);
        wram_word(wram::SpriteSurfaceDistance + kSlot, r.surface);
        wram_word(wram::GameStateFlags, r.flags);
        Outcome o = run_differential(lbl::CODE_BF8AA8, from_state());
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), r.held ? 0x000C : 0x0003);
        EXPECT_EQ(call_names(o), r.held ? std::vector<std::string>{"Player_SetAnimation"} : std::vector<std::string>{});
        if (r.held) {
            EXPECT_EQ(o.calls[0].a, 1);
        }
        // The slot must be in X on both ways, also after the animation call.
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF8AA8, from_state());
    }
}

TEST_F(HeroTurnHoldTest, FacingTest) {
    // Attribute bit $4000 set means facing left, and equal x counts as the other hero being to the
    // right. $4200 and $8200 carry further bits to show that $4000 alone decides.
    const struct {
        const char* name;
        uint16_t own_x, other_x, attributes, flags_before, flags_after;
    } rows[] = {
        {"other to the right, facing right", 0x0100, 0x0140, 0x0000, 0x0003, 0x0003},
        {"other to the right, facing left", 0x0100, 0x0140, 0x4000, 0x0003, 0x0013},
        {"other to the left, facing left", 0x0140, 0x0100, 0x4200, 0x0010, 0x0010},
        {"other to the left, facing right", 0x0140, 0x0100, 0x8200, 0x0000, 0x0010},
        {"same x, flip set", 0x0120, 0x0120, 0x4000, 0x0000, 0x0010},
        {"same x, flip clear", 0x0120, 0x0120, 0x0000, 0x0000, 0x0000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteXPos + kSlot, r.own_x);
        wram_word(wram::SpriteXPos + kOther, r.other_x);
        wram_word(wram::SpriteAttributes + kSlot, r.attributes);
        wram_word(kFollowFlags, r.flags_before);
        Outcome o = run_differential(lbl::CODE_BF8C8E, Entry{});
        // The test only raises bit 4: a request already pending stays when the facing matches,
        // $0010 to $0010, and the low bits pass through, $0003 to $0013.
        EXPECT_EQ(word(o, kFollowFlags), r.flags_after);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), r.attributes);
        // The default entry names no slots, so the routine finds both by itself and leaves them in
        // X and Y.
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kOther);
    }
    // This uses the seeds of the last row, equal x with the flip clear, where no request is
    // raised.
    expect_every_yield_resumes(lbl::CODE_BF8C8E, Entry{});
}

TEST_F(HeroTurnHoldTest, TurnStep) {
    // The first row has scene mode 3 but no request, so the mode alone turns nothing. The second
    // pairs mode 3 with animation 1, which in mode 1 would start animation 6, so the mode decides
    // before the animation does.
    const struct {
        const char* name;
        uint16_t flags, mode, animation;
        uint16_t flags_after, attributes_after;
        bool animation_started;
    } rows[] = {
        {"no request", 0x0003, 0x0003, 0x0001, 0x0003, 0x4000, false},
        {"scene mode 3", 0x0013, 0x0003, 0x0001, 0x0003, 0x0000, false},
        {"animation 7", 0x0010, 0x0001, 0x0007, 0x0000, 0x0000, false},
        {"animation $56", 0x0010, 0x0001, 0x0056, 0x0000, 0x0000, false},
        {"animation $5A", 0x0010, 0x0001, 0x005A, 0x0000, 0x0000, false},
        {"other animation", 0x0011, 0x0001, 0x0001, 0x0001, 0x4000, true},
        {"animation 6 already", 0x0010, 0x0000, 0x0006, 0x0000, 0x4000, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(kFollowFlags, r.flags);
        wram_word(wram::SceneMode, r.mode);
        wram_word(wram::HeroAnimation + 2, r.animation);
        wram_word(wram::SpriteAttributes + kSlot, 0x4000);
        Outcome o = run_differential(lbl::CODE_BF8CB0, Entry{});
        // Bit 4 is used up on each way that had it, also when only the animation starts, so the
        // request acts once.
        EXPECT_EQ(word(o, kFollowFlags), r.flags_after);
        // A flip at once turns $4000 into $0000. Where animation 6 starts instead, the attributes
        // keep $4000 through this step.
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), r.attributes_after);
        // Animation 6 is requested even when it is already the hero's animation; the step does not
        // filter that case.
        EXPECT_EQ(call_names(o), r.animation_started ? std::vector<std::string>{"CODE_BFA9B3"}
                                                     : std::vector<std::string>{});
        if (r.animation_started) {
            EXPECT_EQ(o.calls[0].a, 6);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF8CB0, Entry{});
    }
}

} // namespace
