// The game flow after a lost life or a finished level: game over, the
// level's own entrance, the mode-1 hero switch and the mode-2 look at the
// other player's lives; and the non-returning ends: the screen changes
// reach a wait, which stops the run, with the barrier up and no watchdog
// report.
#include "level_flow_fixture.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace {

using namespace level_flow;
using namespace wram;

class AfterLevelFlowTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        callee(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = cpu->a;
            cpu->a = static_cast<uint16_t>((cpu->a & 0xFF) >> 4);
        });
        // The players' exchange: the other player's lives counter lies in $1F00.
        callee(lbl::CODE_B89256, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t mine = wram16(cpu, 0x0575), other = wram16(cpu, 0x1F00);
            set_wram16(cpu, 0x0575, other);
            set_wram16(cpu, 0x1F00, mine);
        });
        callee(lbl::CODE_80812B, StubReturn::kRtl);
        callee(lbl::CODE_80817B, StubReturn::kRtl);
    }
};

TEST_F(AfterLevelFlowTest, LostLife) {
    const struct {
        const char* what;
        uint16_t lives, mode, selector;
        bool over;
        uint16_t selector_after;
    } cases[] = {
        {"lives $FFFF: game over", 0xFFFF, 0, 1, true, 1},
        {"lives $8000: game over", 0x8000, 1, 1, true, 1},
        {"lives 0, one player", 0, 0, 1, false, 1},
        {"mode 1, selector 1", 3, 1, 1, false, 2},
        {"mode 1, selector 2", 3, 1, 2, false, 1},
        {"mode 1, selector 0", 3, 1, 0, false, 0},
        {"mode 1, selector 3", 3, 1, 3, false, 0},
        {"mode 2, selector 1", 3, 2, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LivesCounter, c.lives);
        wram_word(PlayerModeFlag, c.mode);
        wram_word(ActiveHeroSelector, c.selector);
        wram_word(EntranceNumber, 0x37);
        wram_word(ProgressEventWord, 0x0101);
        wram_word(0x1F00, 0xFFFF);
        Outcome o = run(lbl::CODE_808131, far_entry());
        if (c.over) {
            EXPECT_EQ(seen_names(), Names{"CODE_80812B"});
            EXPECT_EQ(word(o, EntranceNumber), 0x37);
            EXPECT_EQ(word(o, ProgressEventWord), 0x0101);
        } else {
            Names calls{"CODE_BCBAAD"};
            if (c.mode == 2) calls.insert(calls.end(), {"CODE_B89256", "CODE_B89256"});
            calls.push_back("CODE_80817B");
            EXPECT_EQ(seen_names(), calls);
            EXPECT_EQ(word(o, EntranceNumber), 0x03);
            EXPECT_EQ(word(o, ProgressEventWord), 0x0109);
        }
        EXPECT_EQ(word(o, ActiveHeroSelector), c.selector_after);
        EXPECT_EQ(word(o, LivesCounter), c.lives);
        EXPECT_EQ(o.cpu.s, 0x01FF); // the continuations return in the caller's JSL frame
    }
}

TEST_F(AfterLevelFlowTest, OtherPlayersGameInModeTwo) {
    const struct {
        uint16_t mode, other;
        bool looks, flag;
    } cases[] = {{2, 0, true, true}, {2, 5, true, true}, {2, 0xFFFF, true, false},
                 {0, 5, false, false}, {1, 5, false, false}, {3, 5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " other " << c.other);
        wram_word(PlayerModeFlag, c.mode);
        wram_word(LivesCounter, 4);
        wram_word(0x1F00, c.other);
        wram_word(ProgressEventWord, 0x0001);
        Entry e = far_entry();
        e.tail_jump = true; // as Level_HandleExit continues into it
        Outcome o = run(lbl::CODE_808159, e);
        Names calls;
        if (c.looks) calls = {"CODE_B89256", "CODE_B89256"};
        calls.push_back("CODE_80817B");
        EXPECT_EQ(seen_names(), calls);
        EXPECT_EQ(word(o, ProgressEventWord), c.flag ? 0x0041 : 0x0001);
        EXPECT_EQ(word(o, LivesCounter), 4);
        EXPECT_EQ(word(o, 0x1F00), c.other);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(AfterLevelFlowTest, EveryBlockResumes) {
    wram_word(PlayerModeFlag, 2);
    wram_word(LivesCounter, 1);
    expect_every_yield_resumes(lbl::CODE_808131, far_entry()); // on through CODE_808159
    expect_every_yield_resumes(lbl::CODE_808159, far_entry());
}

// The screen changes at the end never return: a wait placed where they go
// ends the run there.
class AfterLevelIdleTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        rom_listings({lbl::CODE_80812B, lbl::CODE_80817B});
        callee(lbl::CODE_BCBAAD, StubReturn::kRtl);
        // The screen set-ups run for real: the game-over set-up ends at the
        // screen start's wait, the two exits in the map set-up's stand-in.
        callee(lbl::CODE_B99036, StubReturn::kRtl);
        rom(0x80C1E2, {0x80, 0xFD});             // the idle loop after the screen start's WAI
        rom(0x80E225, {0xCB, 0x80, 0xFD});       // WAI; BRA to it
        // The map set-up CODE_80E225 is written: it runs to the screen start's
        // wait; its song start waits for a sound CPU the fixture does not have.
        callee(lbl::CODE_B99049, StubReturn::kRtl);
        rom(0xBCF44B + 0x07, {0x01});            // entrance 7 lies on map screen 1
    }
};

TEST_F(AfterLevelIdleTest, NonReturningPathsEndAtAWait) {
    const struct {
        const char* what;
        uint16_t lives, entrance;
    } cases[] = {{"game over", 0xFFFF, 0x37}, {"level $68: $80:E165", 0, 0x68}, {"entrance 7: $80:E1F8", 0, 0x07}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LivesCounter, c.lives);
        wram_word(EntranceNumber, c.entrance);
        wram_word(ReturnEntranceNumber, c.entrance);
        Outcome o = run(lbl::CODE_808131, far_entry());
        EXPECT_TRUE(o.wai_stop);
        EXPECT_NE(o.stop_pc, 0x80FF04u);
    }
}

} // namespace
