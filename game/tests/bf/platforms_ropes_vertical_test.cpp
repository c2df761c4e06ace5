// The vertical rope, sprite type $30: its main and six states, the common
// end CODE_BFEE40 with the draw-list append CODE_BFEEB7, the swing limits
// CODE_BFEECD and the hero reach test CODE_BFEF0C. The active hero's lookup
// runs for real; the speed approach, the x step, the shared state routines,
// the band test and the off-screen check answer as stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kRope = 0x001A;
constexpr uint16_t kHome = wram::sprite_states::TypeParam1375;     // $1375: home x
constexpr uint16_t kExtents = wram::sprite_states::TypeParam13E9;  // $13E9: left (high) / right (low) extents
constexpr uint16_t kTravel = wram::sprite_states::TypeParam145D;   // $145D: travel speed
constexpr uint16_t kDistance = wram::sprite_states::TypeParam1491; // $1491: travel distance
constexpr uint16_t kBands = wram::sprite_states::TypeParam14F9;    // $14F9: band selector

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t rd(const RecompCpu* cpu, uint16_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
uint16_t rd(const Outcome& o, uint16_t a) { return routine_test::word(o, a); }

class VerticalRopeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr30_VerticalRope_Main, lbl::CODE_BFEE00, lbl::CODE_BFEE37, lbl::CODE_BFEE40,
                      lbl::CODE_BFEE50, lbl::CODE_BFEE5C, lbl::CODE_BFEE68, lbl::CODE_BFEE93, lbl::CODE_BFEEB7,
                      lbl::CODE_BFEECD, lbl::CODE_BFEF0C, lbl::Player_GetIndexOffset_Far,
                      lbl::Player_GetIndexOffset});
        const uint16_t states[6] = {0xEE00, 0xEE37, 0xEE50, 0xEE5C, 0xEE68, 0xEE93};
        for (int i = 0; i < 6; ++i) rom_word(0xBFEDF4 + 2 * i, states[i]);
        wram_word(wram::CurrentSpriteSlot, kRope);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SpriteType + kRope, 0x0030);
        wram_word(wram::SpriteXPos + kRope, 0x0600);
        wram_word(wram::SpriteYPos + kRope, 0x0200);
        wram_word(kHome + kRope, 0x0600);
        // The hero, by default out of reach (far to the right).
        wram_word(wram::SpriteXPos + 2, 0x0700);
        wram_word(wram::SpriteYPos + 2, 0x0200);
        stub(lbl::CODE_BFB21F, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->x = static_cast<uint16_t>(2 * cpu->a);
            cpu->y = rd(cpu, wram::CurrentSpriteSlot);
        });
        stub(lbl::CODE_BFAF9B, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            wr(cpu, wram::SpriteXPos + s, static_cast<uint16_t>(rd(cpu, wram::SpriteXPos + s) + dx_));
            cpu->x = s;
        });
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
        stub(lbl::CODE_BCBCA2, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (despawn_) wr(cpu, wram::SpriteType + rd(cpu, wram::CurrentSpriteSlot), 0);
        });
        stub(lbl::CODE_B6FC84, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (rd(cpu, kBands + cpu->x) != 0) cpu->flag_c = in_band_;
        });
    }
    static Entry pass_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x30;
        return e;
    }
    uint16_t dx_ = 0;
    bool despawn_ = false, in_band_ = false;
};

TEST_F(VerticalRopeTest, SetUpFrameChoosesTheLastingStateByTheVariant) {
    struct V {
        uint16_t variant, state;
    };
    for (const V& c : {V{0, 1}, V{1, 1}, V{2, 4}, V{3, 1}}) {
        SCOPED_TRACE(c.variant);
        wram_word(wram::SpriteSubStateWord + kRope, c.variant);
        wram_word(wram::SpriteState + kRope, 0);
        wram_word(wram::SpriteXTargetSpeed + kRope, 0xFF40);
        wram_word(wram::SpriteXPos + kRope, 0x0655);
        Outcome o = run_differential(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
        EXPECT_TRUE(o.calls.empty()); // no move, no reach test, no off-screen check
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), c.state);
        EXPECT_EQ(rd(o, kHome + kRope), 0x0655);
        EXPECT_EQ(rd(o, wram::SpriteXPos + kRope), 0x0655);
        EXPECT_EQ(rd(o, wram::SpriteXRateIndex + kRope), 2);
        EXPECT_EQ(rd(o, wram::SpriteXSpeed + kRope), 0xFF40);
        EXPECT_EQ(rd(o, wram::RopeDrawList), kRope);
        EXPECT_EQ(rd(o, wram::RopeDrawListLength), 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
    }
}

// A state above 5 reads past the table as the console does: state 6 takes
// the first two bytes of the set-up state ($B9 $19) as its address, $BF:19B9,
// which the low-WRAM mirror shows; the interpreter runs what lies there.
TEST_F(VerticalRopeTest, StateAboveFiveJumpsWhereTheWordPastTheTablePoints) {
    wram_word(wram::SpriteState + kRope, 6);
    wram_byte(0x19B9, 0x6B); // RTL
    Outcome o = run_differential(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(rd(o, wram::SpriteState + kRope), 6);
    EXPECT_EQ(rd(o, wram::RopeDrawListLength), 0);
}

TEST_F(VerticalRopeTest, DrawListWrapsAtEightEntries) {
    wram_word(wram::RopeDrawListLength, 0);
    Outcome o = run_differential(lbl::CODE_BFEEB7, Entry{});
    for (int n = 1; n < 9; ++n) {
        Outcome& prev = o;
        prev.wram[wram::CurrentSpriteSlot] = static_cast<uint8_t>(2 * (n + 1));
        o = run_differential(lbl::CODE_BFEEB7, routine_test::continuing(prev));
    }
    EXPECT_EQ(rd(o, wram::RopeDrawListLength), 2);
    EXPECT_EQ(rd(o, wram::RopeDrawList), 2 * 9); // the ninth append overwrote entry 0
    for (int i = 1; i < 8; ++i) EXPECT_EQ(rd(o, wram::RopeDrawList + 2 * i), 2 * (i + 1));
}

TEST_F(VerticalRopeTest, LastingStatesMoveTestReachAndAppendWhileTheRopeExists) {
    struct S {
        uint16_t state;
        bool despawn;
        Names calls;
    };
    const S kCases[] = {
        {1, false, {"CODE_BFB21F", "CODE_BFAF9B", "CODE_B6FC84", "CODE_BCBCA2"}},
        {1, true, {"CODE_BFB21F", "CODE_BFAF9B", "CODE_B6FC84", "CODE_BCBCA2"}},
        {2, false, {"Player_CallStateRoutine", "CODE_B6FC84", "CODE_BCBCA2"}},
        {3, false, {"Player_CallStateRoutine", "CODE_B6FC84", "CODE_BCBCA2"}},
        {4, false, {"CODE_BFB21F", "CODE_BFAF9B", "CODE_B6FC84", "CODE_BCBCA2"}},
        {5, false, {"CODE_BFB21F", "CODE_BFAF9B", "CODE_B6FC84", "CODE_BCBCA2"}},
    };
    for (const S& c : kCases) {
        SCOPED_TRACE(c.state + (c.despawn ? 0x100 : 0));
        despawn_ = c.despawn;
        dx_ = 1;
        wram_word(wram::SpriteState + kRope, c.state);
        wram_word(kDistance + kRope, 0x0040);
        wram_word(wram::RopeDrawListLength, 4);
        Outcome o = run_differential(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
        EXPECT_EQ(call_names(o), c.calls);
        if (c.state == 2 || c.state == 3) {
            EXPECT_EQ(o.calls[0].a, c.state == 2 ? 0x001C : 0x006A);
            EXPECT_EQ(o.calls[0].y, kRope);
        } else {
            EXPECT_EQ(o.calls[0].a, c.state == 5 ? 1 : 2); // the speed approach's index
        }
        EXPECT_EQ(rd(o, wram::RopeDrawListLength), c.despawn ? 4 : 6);
        EXPECT_EQ(rd(o, wram::RopeDrawList + 4), c.despawn ? 0 : kRope);
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), c.state);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
    }
}

TEST_F(VerticalRopeTest, StateFourSetsOffOnlyWhenTheHeroHoldsThisRope) {
    struct H {
        uint16_t contact, held;
        bool sets_off;
    };
    for (const H& c : {H{kRope, kRope, true}, H{kRope, 0x0020, false}, H{0x0020, kRope, false}, H{0, 0, false},
                       H{kRope, 0, false}}) {
        SCOPED_TRACE(c.contact * 0x100 + c.held);
        wram_word(wram::SpriteState + kRope, 4);
        wram_word(wram::VerticalRopeContact, c.contact);
        wram_word(wram::HeroAttachedSlot, c.held);
        wram_word(wram::SpriteXSpeed + kRope, 0x0030);
        wram_word(wram::SpriteXTargetSpeed + kRope, 0x0040);
        wram_word(kTravel + kRope, 0xFE80);
        Outcome o = run_differential(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), c.sets_off ? 5 : 4);
        EXPECT_EQ(rd(o, wram::SpriteXSpeed + kRope), c.sets_off ? 0 : 0x0030);
        EXPECT_EQ(rd(o, wram::SpriteXTargetSpeed + kRope), c.sets_off ? 0xFE80 : 0x0040);
        expect_every_yield_resumes(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
    }
}

TEST_F(VerticalRopeTest, StateFiveStopsAtTheTravelDistanceEitherSide) {
    struct T {
        uint16_t x;
        bool stops;
    };
    for (const T& c : {T{0x0640, true}, T{0x063F, false}, T{0x05C0, true}, T{0x05C1, false}, T{0x0700, true}}) {
        SCOPED_TRACE(c.x);
        wram_word(wram::SpriteState + kRope, 5);
        wram_word(kDistance + kRope, 0x0040);
        wram_word(wram::SpriteXPos + kRope, c.x);
        wram_word(wram::SpriteXTargetSpeed + kRope, 0x0180);
        Outcome o = run_differential(lbl::QVR1_NorSpr30_VerticalRope_Main, pass_entry());
        EXPECT_EQ(rd(o, wram::SpriteXTargetSpeed + kRope), c.stops ? 0 : 0x0180);
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), 5);
    }
}

struct LimitCase {
    const char* what;
    uint16_t target, x, extents;
    uint16_t target_after;
};

TEST_F(VerticalRopeTest, SwingLimitsReverseOnlyBeyondTheLimit) {
    const LimitCase kCases[] = {
        {"left, on the limit", 0xFF00, 0x05F0, 0x1008, 0xFF00},
        {"left, one beyond", 0xFF00, 0x05EF, 0x1008, 0x0100},
        {"right, on the limit", 0x0100, 0x0608, 0x1008, 0x0100},
        {"right, one beyond", 0x0100, 0x0609, 0x1008, 0xFF00},
        {"target 0 is tested on the right", 0x0000, 0x0609, 0x1008, 0x0000},
        {"target 0 left of home stays", 0x0000, 0x0500, 0x1008, 0x0000},
        {"extents 0, heading left, at home", 0xFF80, 0x0600, 0x0000, 0xFF80},
        {"extents 0, heading left, left of home", 0xFF80, 0x05FF, 0x0000, 0x0080},
        {"extents 0, heading right, right of home", 0x0080, 0x0601, 0x0000, 0xFF80},
    };
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteXTargetSpeed + kRope, c.target);
        wram_word(wram::SpriteXPos + kRope, c.x);
        wram_word(kExtents + kRope, c.extents);
        Entry e;
        e.y = kRope;
        Outcome o = run_differential(lbl::CODE_BFEECD, e);
        EXPECT_EQ(rd(o, wram::SpriteXTargetSpeed + kRope), c.target_after);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 2);
        if (c.target & 0x8000) { // the left limit
            EXPECT_EQ(rd(o, 0x76), 0x0600 - (c.extents >> 8));
        }
        EXPECT_EQ(o.cpu.x, 4);
        expect_every_yield_resumes(lbl::CODE_BFEECD, e);
    }
}

struct ReachCase {
    const char* what;
    uint16_t hero_speed;
    int dx, dy;     // hero minus rope
    uint16_t bands; // the rope's band selector
    bool in_band;
    bool reach;
};

TEST_F(VerticalRopeTest, ReachTestByToleranceHeightAndBands) {
    const ReachCase kCases[] = {
        {"fast: tolerance 4, 3 away", 0x0040, 3, 0, 0, false, true},
        {"fast: tolerance 4, 4 away", 0x0040, -4, 0, 0, false, false},
        {"fast leftward: tolerance 4", 0xFFC0, 4, 0, 0, false, false},
        {"slow: tolerance 12, 11 away", 0x003F, -11, 0, 0, false, true},
        {"slow: tolerance 12, 12 away", 0x003F, 12, 0, 0, false, false},
        {"24 below", 0x0000, 0, -24, 0, false, true},
        {"25 below", 0x0000, 0, -25, 0, false, false},
        {"far above", 0x0000, 0, 0x3000, 0, false, true},
        {"inside a band", 0x0000, 0, 0, 1, true, false},
        {"bands, outside them", 0x0000, 0, 0, 1, false, true},
    };
    for (const ReachCase& c : kCases) {
        SCOPED_TRACE(c.what);
        in_band_ = c.in_band;
        wram_word(kBands + kRope, c.bands);
        wram_word(wram::SpriteXSpeed + 2, c.hero_speed);
        wram_word(wram::SpriteXPos + 2, static_cast<uint16_t>(0x0600 + c.dx));
        wram_word(wram::SpriteYPos + 2, static_cast<uint16_t>(0x0200 + c.dy));
        wram_word(wram::VerticalRopeContact, 0x0044);
        Outcome o = run_differential(lbl::CODE_BFEF0C, Entry{});
        EXPECT_EQ(rd(o, wram::VerticalRopeContact), c.reach ? kRope : 0x0044);
        EXPECT_EQ(o.cpu.y, 2);
        if (!c.in_band) {
            EXPECT_EQ(rd(o, 0x76), (c.hero_speed == 0x0040 || c.hero_speed == 0xFFC0) ? 4 : 12);
        }
        expect_every_yield_resumes(lbl::CODE_BFEF0C, Entry{});
    }
}

} // namespace
