// Hero states that move the hero by its speeds alone: the two drift
// states, the drift with a release point, the run out of the view window
// and the short weak-gravity state. Each is entered by a tail jump inside
// the sprite pass's long call, as the hero state dispatcher enters it; the
// callees are stand-ins (the window test answers by the carry and returns
// the hero's slot in X, as the real one does).
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kX = 0x0B19 + kSlot;
constexpr uint16_t kSpeedX = 0x0E89 + kSlot;
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kFrame = 0x0D11 + kSlot;
constexpr uint16_t kClass = 0x11A1 + kSlot;
constexpr uint16_t kThreshold = 0x1375 + kSlot;

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

class HeroVelocityStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF996B, lbl::CODE_BF98DB, lbl::CODE_BF9B31, lbl::CODE_BF9B39, lbl::CODE_BF9B66});
        entry.tail_jump = true;
        entry.jsl = true;
        entry.x = 0x0777; // nothing at entry is relied on
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kSpeedX, 0x0123);
        wram_word(kTargetX, 0x0123);
        wram_word(kSpeedY, 0xFF00);
        wram_word(kState, 0x0030);
        wram_word(kFrame, 0x0044);
        wram_word(kClass, 0x0003);
        wram_word(wram::GameStateFlags, 0x0042);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd(cpu, 0x82); });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BF98F7, StubReturn::kRts);
        stub(lbl::CODE_BF8670, StubReturn::kRtl);
        stub(lbl::CODE_BF8658, StubReturn::kRtl);
        window(false);
    }
    void window(bool outside) {
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [outside](RecompCpu* cpu) {
            cpu->x = rd(cpu, 0x82);
            cpu->flag_c = outside ? 1 : 0;
        });
    }
    Entry entry;
};

TEST_F(HeroVelocityStatesTest, DriftStatesMoveAndAnimateOnly) {
    for (const KitLabel* l : {&lbl::CODE_BF996B, &lbl::CODE_BF9B31}) {
        SCOPED_TRACE(l->name);
        Outcome o = run_differential(*l, entry);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity", "Anim_Advance"}));
        EXPECT_EQ(word(o, kSpeedX), 0x0123);
        EXPECT_EQ(word(o, kSpeedY), 0xFF00);
        EXPECT_EQ(word(o, kState), 0x0030);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*l, entry);
    }
}

TEST_F(HeroVelocityStatesTest, ReleasePointComparesTheScreenXWithTheThresholdBySign) {
    struct Case {
        uint16_t screen_x, threshold;
        bool released;
    };
    const Case cases[] = {
        {0x0040, 0x0040, true},  {0x003F, 0x0040, false}, {0x7FFF, 0x0000, true},
        {0x0000, 0x0000, true},  {0x8000, 0x0000, false}, {0xFFFF, 0x8000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen x " << c.screen_x << " threshold " << c.threshold);
        wram_word(wram::sprite_slots::CameraX, 0x1000);
        wram_word(kX, static_cast<uint16_t>(0x1000 + c.screen_x));
        wram_word(kThreshold, c.threshold);
        Outcome o = run_differential(lbl::CODE_BF98DB, entry);
        Names calls{"Sprite_ApplyVelocity", "Anim_Advance"};
        if (c.released) calls.push_back("CODE_BF98F7");
        EXPECT_EQ(call_names(o), calls);
        if (c.released) {
            EXPECT_EQ(o.calls[2].x, kSlot);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF98DB, entry);
    }
}

TEST_F(HeroVelocityStatesTest, AnUnwindingAnimationTickEndsTheFrame) {
    // The animation tick drops its own return and returns to the pass: the
    // release test does not run.
    stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
    wram_word(kThreshold, 0);
    Outcome o = run_differential(lbl::CODE_BF98DB, entry);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity", "Anim_Advance"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    Outcome direct = run_direct(CODE_BF98DB_M0X0, lbl::CODE_BF98DB, entry);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}

TEST_F(HeroVelocityStatesTest, RunOutOfViewGoesRightUntilTheWindowTestFindsItOutside) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "inside");
        window(outside);
        wram_word(0x0C69 + kSlot, 0x4000); // facing left: not read
        Outcome o = run_differential(lbl::CODE_BF9B39, entry);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0042); // bit 1 only ORed in
        EXPECT_EQ(word(o, kSpeedY), 0xFF00);               // never written
        if (outside) {
            EXPECT_EQ(call_names(o), Names{"CODE_BDF7D0"});
            EXPECT_EQ(word(o, kState), 0x000C);
            EXPECT_EQ(word(o, kFrame), 0);
            EXPECT_EQ(word(o, kClass), 0);
            EXPECT_EQ(word(o, kSpeedX), 0x0123); // the previous frame's speeds
            EXPECT_EQ(word(o, kTargetX), 0x0123);
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BDF7D0", "Sprite_ApplyVelocity", "CODE_BF8670"}));
            EXPECT_EQ(word(o, kState), 0x0030);
            EXPECT_EQ(word(o, kFrame), 0x0044);
            EXPECT_EQ(word(o, kSpeedX), 0x0400);
            EXPECT_EQ(word(o, kTargetX), 0x0400);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9B39, entry);
    }
    wram_word(wram::GameStateFlags, 0x0000);
    Outcome o = run_differential(lbl::CODE_BF9B39, entry);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0002);
}

TEST_F(HeroVelocityStatesTest, WeakGravityStateSetsTheRecordingSkipAndContinuesInTheMotionStep) {
    for (uint16_t flags : {uint16_t{0x0000}, uint16_t{0x0042}}) {
        SCOPED_TRACE(testing::Message() << "flags " << flags);
        wram_word(wram::GameStateFlags, flags);
        Outcome o = run_differential(lbl::CODE_BF9B66, entry);
        EXPECT_EQ(call_names(o), Names{"CODE_BF8658"});
        EXPECT_EQ(o.calls[0].s, 0x01FC); // the pass's long-call frame handed on
        EXPECT_EQ(word(o, wram::GameStateFlags), flags | 0x0002);
        expect_every_yield_resumes(lbl::CODE_BF9B66, entry);
    }
}

} // namespace
