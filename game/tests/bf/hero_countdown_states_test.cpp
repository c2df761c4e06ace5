// The animation-only, marked, fade-exit and life-loss countdown states: the
// mark in bit 15 of $1271, the state word kept across the tick of the
// fade-exit state (the real CODE_BE80D2 around an animation stub that
// changes it) and its exit at brightness 0 (an interpreted stand-in for the
// exit check), the countdown's lives display at $40 and hand-over below 0,
// a lost life over 97 frames, and the yield policy.
#include "hero_effect_state_fixture.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

constexpr uint16_t kSlot = 4;

class HeroCountdownStatesTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        rom_listing(lbl::CODE_BE80D2);
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(0x84, kSlot - 2);
        wram_word(SpriteState + kSlot, 0x0045);
        // The animation tick: a script callback that changes the state word.
        callee(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->wram[0x1029 + kSlot] = 0x0C; });
        callee(lbl::Level_HandleExit, StubReturn::kRtl);
        callee(lbl::CODE_808131, StubReturn::kRtl); // returns here, unlike the game's
        callee(lbl::CODE_B6A868, StubReturn::kRtl);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroCountdownStatesTest, AnimationOnlyAndMarkedStates) {
    Outcome plain = run(lbl::CODE_BF9CA2, state_entry());
    EXPECT_EQ(seen_names(), Names{"Anim_Advance"});
    EXPECT_EQ(word(plain, SpriteControl + kSlot), 0);
    EXPECT_EQ(word(plain, SpriteState + kSlot), 0x000C); // the callback may end the state

    for (uint16_t flags : {0x0005, 0x8005, 0x7FFF}) {
        SCOPED_TRACE(flags);
        wram_word(SpriteControl + kSlot, flags);
        Entry e = state_entry();
        e.y = kSlot; // as the dispatcher leaves it
        Outcome o = run(lbl::CODE_BF9CA7, e);
        EXPECT_EQ(seen_names(), Names{"Anim_Advance"});
        EXPECT_EQ(word(o, SpriteControl + kSlot), flags | 0x8000);
        EXPECT_EQ(word(o, SpriteControl + (kSlot ^ 6)), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCountdownStatesTest, FadeExitKeepsTheStateAndLeavesAtBrightnessZero) {
    const struct {
        uint16_t inidisp;
        bool exits;
    } cases[] = {{0x0080, true}, {0x8200, true}, {0x008F, false}, {0x000F, false}, {0x0001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inidisp);
        wram_word(InidispShadow, c.inidisp);
        Outcome o = run(lbl::CODE_BF9CB5, state_entry());
        EXPECT_EQ(seen_names(), c.exits ? (Names{"Anim_Advance", "Level_HandleExit"}) : Names{"Anim_Advance"});
        EXPECT_EQ(word(o, SpriteState + kSlot), 0x0045);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCountdownStatesTest, LifeLossCountdown) {
    const struct {
        uint16_t count, after;
        Names calls;
    } cases[] = {
        {0x0000, 0xFFFF, {"CODE_808131"}},
        {0x0040, 0x003F, {"Anim_Advance"}},
        {0x0041, 0x0040, {"CODE_B6A868", "Anim_Advance"}},
        {0x8000, 0x7FFF, {"Anim_Advance"}},
        {0x8001, 0x8000, {"CODE_808131"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(SpriteCountdown + kSlot, c.count);
        Outcome o = run(lbl::CODE_BF9CBD, state_entry());
        EXPECT_EQ(seen_names(), c.calls);
        EXPECT_EQ(word(o, SpriteCountdown + kSlot), c.after);
        for (const auto& call : o.calls) {
            if (call.target == lbl::CODE_B6A868.addr) {
                EXPECT_EQ(call.x, kSlot);
            }
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCountdownStatesTest, LostLifeShowsTheLivesOnRun32AndHandsOverOnRun97) {
    wram_word(SpriteCountdown + kSlot, 0x0060);
    std::vector<Outcome> runs;
    runs.reserve(97);
    runs.push_back(run(lbl::CODE_BF9CBD, state_entry()));
    for (int n = 2; n <= 97; ++n) {
        Entry e = routine_test::continuing(runs.back());
        e.jsl = e.tail_jump = true;
        runs.push_back(run(lbl::CODE_BF9CBD, e));
        SCOPED_TRACE(n);
        const Names expected = n == 32   ? Names{"CODE_B6A868", "Anim_Advance"}
                               : n == 97 ? Names{"CODE_808131"}
                                         : Names{"Anim_Advance"};
        EXPECT_EQ(seen_names(), expected);
    }
    EXPECT_EQ(word(runs.back(), SpriteCountdown + kSlot), 0xFFFF);
    EXPECT_EQ(runs.back().cpu.s, 0x01FF);
}

TEST_F(HeroCountdownStatesTest, YieldOnlyAtTheirEntries) {
    expect_every_yield_resumes(lbl::CODE_BF9CA2, state_entry());
    Entry marked = state_entry();
    marked.y = kSlot;
    expect_every_yield_resumes(lbl::CODE_BF9CA7, marked);
    wram_word(InidispShadow, 0x0080); // the exit check runs in the interpreter, the tick translated
    expect_every_yield_resumes(lbl::CODE_BF9CB5, state_entry());
    for (uint16_t count : {0x0000, 0x0041, 0x0050}) {
        wram_word(SpriteCountdown + kSlot, count);
        expect_every_yield_resumes(lbl::CODE_BF9CBD, state_entry());
    }
}

} // namespace
