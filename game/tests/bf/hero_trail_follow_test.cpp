// The trail-following hero state and its distance and animation
// subroutines: the partner rows (states $26, $25, $29, $2F, $40 and one with
// bit 15 set, at distances around each limit, wrapped distances included),
// the follow step's order and its words, the animation copied from the
// trail point, animation 7 from the point's flag word, and the forced
// yields. The path step, turn step, placement, refill and hold check are
// recording stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kFollower = 0x0004, kPartner = 0x0002;
constexpr uint16_t kFollowFlags = 0x1917, kRate = 0x1139, kScratch = 0x4C;

const std::vector<std::string> kFollowStep = {"CODE_BFC42D", "CODE_BF8CB0", "Anim_Advance", "CODE_BFA8B5",
                                              "CODE_BF8AA8"};

class HeroTrailFollowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8984, lbl::CODE_BF8A5D, lbl::CODE_BF8A6B, lbl::CODE_BF8A79});
        for (const KitLabel* l : {&lbl::CODE_BFC42D, &lbl::CODE_BF8CB0, &lbl::CODE_BFA8B5, &lbl::CODE_BFA9B3})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::Player_SetAnimation, &lbl::Anim_Advance, &lbl::CODE_BCB872,
                                  &lbl::CODE_BF8AA8})
            stub(*l, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kFollower);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteState + kFollower, 0x0003);
        wram_word(wram::SpriteControl + kFollower, 0x0101);
        wram_word(wram::SpriteXPos + kFollower, 0x0400);
        wram_word(wram::SpriteYPos + kFollower, 0x0200);
        wram_word(wram::SpriteXPos + kPartner, 0x0400);
        wram_word(wram::SpriteYPos + kPartner, 0x0200);
        wram_word(kRate + kFollower, 0x0180);
        wram_word(kFollowFlags, 0x00C3);
        wram_word(wram::FollowTrailAnim, 0x0003);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kFollower;
        return e;
    }
};

TEST_F(HeroTrailFollowTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8984", "CODE_BF8A5D", "CODE_BF8A6B", "CODE_BF8A79"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroTrailFollowTest, PartnerRows) {
    enum Way { kState, kDouble, kForced, kPlain };
    const struct {
        const char* name;
        uint16_t partner_state, partner_x, partner_y;
        Way way;
        uint16_t state;
    } rows[] = {
        {"$26 at $17", 0x26, 0x0417, 0x0200, kState, 0x33},
        {"$26 at $18", 0x26, 0x03E8, 0x0200, kDouble, 0x03},
        {"$25 at $0B", 0x25, 0x03F5, 0x0200, kState, 0x34},
        {"$25 at $0C", 0x25, 0x040C, 0x0200, kDouble, 0x03},
        {"$29 at $1F, $0F", 0x29, 0x041F, 0x01F1, kState, 0x35},
        {"$29 at $20 across", 0x29, 0x0420, 0x0200, kForced, 0x03},
        {"$29 at $10 up", 0x29, 0x0400, 0x0210, kForced, 0x03},
        {"$2F", 0x2F, 0x0400, 0x0200, kForced, 0x03},
        {"$40", 0x40, 0x0400, 0x0200, kForced, 0x03},
        {"$8026 matches none", 0x8026, 0x0400, 0x0200, kPlain, 0x03},
        {"$26, wrapped distance $7000", 0x26, 0x9400, 0x0200, kDouble, 0x03},
        {"$26, distance $8000", 0x26, 0x8400, 0x0200, kDouble, 0x03},
        {"$27", 0x27, 0x0400, 0x0200, kPlain, 0x03},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteState + kPartner, r.partner_state);
        wram_word(wram::SpriteXPos + kPartner, r.partner_x);
        wram_word(wram::SpriteYPos + kPartner, r.partner_y);
        Outcome o = run_differential(lbl::CODE_BF8984, from_dispatcher());
        EXPECT_EQ(word(o, wram::SpriteState + kFollower), r.state);
        EXPECT_EQ(word(o, wram::SpriteControl + kFollower), 0x8101);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        std::vector<std::string> calls;
        if (r.way == kState) {
            if (r.state == 0x35) calls = {"CODE_BCB872"};
            EXPECT_EQ(word(o, kFollowFlags), 0x00C3); // no follow step
            EXPECT_EQ(word(o, kRate + kFollower), 0x0180);
        } else {
            if (r.way == kDouble) calls = {"CODE_BFC42D"};
            calls.insert(calls.end(), kFollowStep.begin(), kFollowStep.end());
            EXPECT_EQ(word(o, kFollowFlags), r.way == kForced ? 0x00E0 : 0x00C0);
            EXPECT_EQ(word(o, kRate + kFollower), 0x0100);
        }
        EXPECT_EQ(call_names(o), calls);
        const bool placed = r.state == 0x35;
        EXPECT_EQ(word(o, wram::SpriteXPos + kFollower), placed ? r.partner_x : 0x0400);
        EXPECT_EQ(word(o, wram::SpriteYPos + kFollower), placed ? r.partner_y : 0x0200);
    }
    wram_word(wram::SpriteState + kPartner, 0x29);
    wram_word(wram::SpriteXPos + kPartner, 0x041F);
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
    wram_word(wram::SpriteXPos + kPartner, 0x0420);
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
}

TEST_F(HeroTrailFollowTest, AnimationOfTheTrailPoint) {
    const struct {
        uint16_t point, started;
    } rows[] = {{0x17, 0x17}, {0x08, 0x17}, {0x57, 0x57}, {0x56, 0x56}, {0x5A, 0x5A}, {0x03, 0}, {0x16, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.point);
        wram_word(wram::FollowTrailAnim, r.point);
        Outcome o = run_differential(lbl::CODE_BF8A79, Entry{});
        EXPECT_EQ(word(o, kScratch), r.point);
        ASSERT_EQ(o.calls.size(), r.started ? 1u : 0u);
        if (r.started) {
            EXPECT_EQ(o.calls[0].a, r.started);
        }
        expect_every_yield_resumes(lbl::CODE_BF8A79, Entry{});
    }
}

TEST_F(HeroTrailFollowTest, PointFlagStartsAnimation7AfterThePointsAnimation) {
    wram_word(wram::SpriteState + kPartner, 0x0001);
    wram_word(wram::FollowTrailAnim, 0x0057);
    wram_word(wram::HeroFollowEvent + 2, 0x8005);
    wram_word(wram::HeroFollowEvent, 0x0001); // the partner's word is not the follower's
    Outcome o = run_differential(lbl::CODE_BF8984, from_dispatcher());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFC42D", "CODE_BF8CB0", "CODE_BFA9B3",
                                                       "Player_SetAnimation", "Anim_Advance", "CODE_BFA8B5",
                                                       "CODE_BF8AA8"}));
    EXPECT_EQ(o.calls[2].a, 0x57);
    EXPECT_EQ(o.calls[3].a, 7);
    EXPECT_EQ(word(o, wram::HeroFollowEvent + 2), 0x8004);
    EXPECT_EQ(word(o, wram::HeroFollowEvent), 0x0001);
    EXPECT_EQ(o.calls[4].x, kFollower); // the animation tick runs on the follower's slot
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
}

TEST_F(HeroTrailFollowTest, DistancesAreMagnitudesOfTheWrappedDifference) {
    const struct {
        uint16_t follower, partner, distance;
    } rows[] = {{0x0400, 0x0417, 0x17}, {0x0417, 0x0400, 0x17}, {0x0000, 0x9000, 0x7000}, {0x0000, 0x8000, 0x8000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.follower << " " << r.partner);
        Entry e;
        e.x = kFollower;
        e.y = kPartner;
        wram_word(wram::SpriteXPos + kFollower, r.follower);
        wram_word(wram::SpriteXPos + kPartner, r.partner);
        wram_word(wram::SpriteYPos + kFollower, r.partner);
        wram_word(wram::SpriteYPos + kPartner, r.follower);
        Outcome x = run_differential(lbl::CODE_BF8A5D, e);
        Outcome y = run_differential(lbl::CODE_BF8A6B, e);
        EXPECT_EQ(x.cpu.a, r.distance);
        EXPECT_EQ(y.cpu.a, r.distance);
        EXPECT_EQ(x.cpu.x, kFollower);
        EXPECT_EQ(x.cpu.y, kPartner);
    }
}

} // namespace
