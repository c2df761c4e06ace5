// The exit-wait, timer-only and input-set-7 hero states: which callees run,
// in which order and with which A, dp $82 and dp $84; what the exit wait
// changes itself (only the Y speed) and its exit at brightness 0; the event
// check that ends the frame of the input-set-7 state; and the yield policy
// of all three. Every callee is a recording stub, but the exit check, an
// interpreted stand-in.
#include "hero_effect_state_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;

constexpr uint16_t kSlot = 4;

class HeroExitWaitStatesTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(0x84, kSlot - 2);
        wram_word(wram::SpriteXPos + kSlot, 0x0456);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0180);
        wram_word(wram::SpriteYSpeed + kSlot, 0xFC00);
        wram_word(wram::SpriteState + kSlot, 0x0031);
        callee(lbl::Level_HandleExit, StubReturn::kRtl);
        callee(lbl::CODE_BFA44A, StubReturn::kRts);
        callee(lbl::CODE_BF876C, StubReturn::kRts);
        callee(lbl::Player_ProcessInput, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->wram[0x1029 + kSlot] = 0x11; // the input step changes the state
        });
        callee(lbl::CODE_BF8584, StubReturn::kRtl);
        callee(lbl::CODE_BFA575, StubReturn::kRts);
        callee(lbl::CODE_BFA4DA, StubReturn::kRts);
        events(false);
    }
    void events(bool handled) {
        callee(lbl::Player_HandleHitEvents, StubReturn::kRts, [handled](RecompCpu* cpu) {
            cpu->flag_c = handled ? 1 : 0;
        });
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroExitWaitStatesTest, ExitWaitClearsOnlyTheYSpeedAndAsksForTheExit) {
    for (uint16_t inidisp : {0x0080, 0x008F, 0x000F, 0x0001}) {
        SCOPED_TRACE(inidisp);
        wram_word(wram::InidispShadow, inidisp);
        Outcome o = run(lbl::CODE_BF9F51, state_entry());
        EXPECT_EQ(seen_names(), inidisp == 0x0080 ? Names{"Level_HandleExit"} : Names{});
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0180); // never moves the hero
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0456);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0031);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroExitWaitStatesTest, TimerOnlyStateRunsTheTimersThenTheEventWord) {
    Outcome o = run(lbl::CODE_BF9F5A, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_BFA44A", "CODE_BF876C"}));
    for (const Seen& s : seen_) {
        EXPECT_EQ(s.dp82, kSlot);
        EXPECT_EQ(s.dp84, kSlot - 2);
    }
    EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0xFC00);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0456);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroExitWaitStatesTest, InputSet7StateStopsAfterAHandledEventElseRunsItsStepsInOrder) {
    events(true);
    Outcome handled = run(lbl::CODE_BF9F61, state_entry());
    EXPECT_EQ(seen_names(), Names{"Player_HandleHitEvents"});
    EXPECT_EQ(word(handled, wram::SpriteState + kSlot), 0x0031);
    EXPECT_EQ(handled.cpu.s, 0x01FF);

    events(false);
    Outcome o = run(lbl::CODE_BF9F61, state_entry());
    // No state test after the input step: the state it set does not stop the rest.
    EXPECT_EQ(seen_names(), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8584", "CODE_BFA575",
                                   "CODE_BFA4DA"}));
    EXPECT_EQ(seen_[1].a, 0x0007);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0011);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroExitWaitStatesTest, YieldOnlyAtTheirEntries) {
    expect_every_yield_resumes(lbl::CODE_BF9F51, state_entry());
    wram_word(wram::InidispShadow, 0x0080);
    expect_every_yield_resumes(lbl::CODE_BF9F51, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9F5A, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9F61, state_entry());
    events(true);
    expect_every_yield_resumes(lbl::CODE_BF9F61, state_entry());
}

} // namespace
