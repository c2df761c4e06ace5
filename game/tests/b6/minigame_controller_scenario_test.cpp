// Minigames over frames through the controller's dispatcher and the cartridge tables: the item
// game won (three hops, the right candidate, four reports, the first child replaced for item
// code 6), the three-child game won on equal values, and the item game lost (a miss, the blink,
// one object per removed child). The test plays the children's part between the frames.
#include "minigame_controller_fixture.h"

#include <string>

namespace {

using namespace minigame_test;

constexpr uint16_t kReplacement6 = 0xF660;  // the table word for item code 6

class MinigameScenarioTest : public MinigameTest {
protected:
    void SetUp() override {
        MinigameTest::SetUp();
        // Top-level states: 0 the sub-controller dispatch, 1 the watch state, 2 the three-child
        // set-up, 4 the item set-up.
        rom_word(0xB6C6F2 + 0, 0xCA6F);
        rom_word(0xB6C6F2 + 2, 0xC70C);
        rom_word(0xB6C6F2 + 4, 0xC75E);
        rom_word(0xB6C6F2 + 8, 0xC7A8);
        rom_word(0xB6CA77 + 0, 0xCA89);  // kind 0: sub-controller A
        rom_word(0xB6CA77 + 2, 0xCB9A);  // kind 1: sub-controller B
        const uint16_t a[6] = {0xCA9D, 0xCADE, 0xCB56, 0xCB6D, 0xCB77, 0xCB90};
        for (int i = 0; i < 6; ++i) rom_word(0xB6CA91 + 2 * i, a[i]);
        const uint16_t b[4] = {0xCBAA, 0xCC20, 0xCC53, 0xCC8B};
        for (int i = 0; i < 4; ++i) rom_word(0xB6CBA2 + 2 * i, b[i]);
        const uint16_t links[4] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4};
        for (int i = 0; i < 4; ++i) rom_word(0xB6CCBA + 2 * i, links[i]);
        rom_word(0xB6CD81, kReplacement6);
        wram_word(wram::SpriteType + 30, 0x0050);  // the sprite pass's other objects
    }
    // One frame of the controller: the sprite pass's long call of its main routine, with
    // CurrentSpriteSlot back on the controller.
    Outcome frame(Outcome* prev) {
        if (!prev) {
            Entry e = jsr_entry();
            e.jsl = true;
            return run_translated(lbl::CODE_B6C6E8, e);
        }
        set(*prev, wram::CurrentSpriteSlot, kC);
        Entry e = routine_test::continuing(*prev);
        e.jsl = true;
        e.tail_jump = false;
        e.dead_stack = true;
        return run_translated(lbl::CODE_B6C6E8, e);
    }
    static void set(Outcome& o, uint16_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    static int count(const Outcome& o, const KitLabel& l) {
        int n = 0;
        for (const auto& c : o.calls) n += c.target == l.addr;
        return n;
    }
    // The item game up to the selection wait: set-up, then hops onto slots 4, 6 and 2.
    Outcome item_game_hops() {
        field(MinigameState, 4);
        field(MinigameParam, 6);  // the item code
        field(MinigameItemSwap, 0x0900);
        Outcome o = frame(nullptr);
        EXPECT_EQ(field(o, MinigameKind), 1);
        EXPECT_EQ(field(o, ChildLink5), 10);
        EXPECT_EQ(field(o, wram::SpriteFrame, 10), 0x1006);
        // The hop fields as the controller's slot holds them.
        set(o, MinigameTimer + kC, 0);
        set(o, MinigameInterval + kC, 1);
        set(o, MinigameMinInterval + kC, 1);
        set(o, MinigameDrawCount + kC, 3);
        draws_ = {0x0002, 0x0004, 0x0000};
        int hops = 0;
        for (int f = 0; f < 20 && field(o, MinigamePhase) == 0; ++f) {
            Outcome n = frame(&o);
            hops += count(n, lbl::Sound_QueueSFX_Far);
            o = std::move(n);
        }
        EXPECT_EQ(hops, 3);
        EXPECT_EQ(field(o, MinigamePhase), 1);
        EXPECT_EQ(field(o, MinigamePick), 2);
        EXPECT_EQ(field(o, ItemDisplayLink, 2), 10);
        EXPECT_EQ(field(o, ItemDisplayLink, 4), 0);
        EXPECT_EQ(field(o, wram::SpriteFrame, 10), 0);  // hidden for the selection
        EXPECT_EQ(word(o, HeroEvent1), 1);
        return o;
    }
};

TEST_F(MinigameScenarioTest, ItemGameWonReplacesTheFirstChild) {
    Outcome o = item_game_hops();
    // Nothing reported yet: the selection waits.
    o = frame(&o);
    EXPECT_EQ(field(o, MinigamePhase), 1);
    // The first child (slot 2, the last pick) reports itself.
    set(o, MinigameResult + kC, 2);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameResult), 1);
    EXPECT_EQ(field(o, wram::SpriteFrame, 10), 0x1006);  // shown again
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 2);
    // Three reports are not enough; four between two runs are.
    set(o, MinigameParam + kC, 3);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameParam), 0);
    set(o, MinigameParam + kC, 4);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameState), 1);
    EXPECT_EQ(count(o, lbl::CODE_BFD27F), 1);
    ASSERT_EQ(count(o, lbl::CODE_B5804C), 1);
    for (const auto& c : o.calls) {
        if (c.target == lbl::CODE_B5804C.addr) {
            EXPECT_EQ(c.y, kReplacement6);
        }
        if (c.target == lbl::Sound_QueueSFX_Far.addr) {
            EXPECT_EQ(c.a, 0x0014);
        }
    }
    const uint16_t replacement = word(o, wram::SpawnedSpriteSlot);
    EXPECT_EQ(field(o, ChildLink1), replacement);
    EXPECT_EQ(field(o, ChildLink2), 0);
    for (uint16_t s : {4, 6, 8, 10}) EXPECT_EQ(field(o, wram::SpriteType, s), s == replacement ? kSpawnType : 0);
    // The next frame runs the state-1 routine, the watch state.
    wram_word(HeroStateRequest, 0);
    o = frame(&o);
    EXPECT_EQ(word(o, HeroStateRequest), 0);  // the replacement is no animal-buddy token
}

TEST_F(MinigameScenarioTest, ThreeChildGameWonOnEqualValues) {
    field(MinigameState, 2);
    Outcome o = frame(nullptr);
    ASSERT_EQ(call_names(o), (Names{"CODE_B6D23B", "CODE_B6D24E", "CODE_B6D261"}));
    EXPECT_EQ(field(o, MinigameKind), 0);
    EXPECT_EQ(field(o, MinigamePhase), 0);
    const uint16_t kids[3] = {2, 4, 6};
    for (uint16_t k : kids) set(o, ItemCode + k, 3);
    // One child settles, then the other two.
    set(o, wram::SpriteState + 4, 2);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigamePhase), 0);
    set(o, wram::SpriteState + 2, 2);
    set(o, wram::SpriteState + 6, 2);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigamePhase), 2);
    EXPECT_EQ(field(o, MinigameResult), 1);
    // Reports spread over frames are cleared; three in one frame end the game.
    set(o, MinigameParam + kC, 2);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameParam), 0);
    EXPECT_EQ(field(o, MinigameState), 0);
    set(o, MinigameParam + kC, 3);
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameState), 1);
    for (uint16_t k : kids) EXPECT_EQ(field(o, wram::SpriteType, k), 0);
    EXPECT_EQ(field(o, ChildLink1), 0);  // the first child had no item display to release
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(count(o, lbl::CODE_BFD27F), 1);
}

TEST_F(MinigameScenarioTest, ItemGameLostBlinksAndRemovesEveryChild) {
    Outcome o = item_game_hops();
    set(o, MinigameResult + kC, 6);  // the wrong candidate reports itself
    o = frame(&o);
    EXPECT_EQ(field(o, MinigameResult), 2);
    EXPECT_EQ(field(o, wram::SpriteFrame, 10), 0);
    o = frame(&o);  // the outcome step starts the blink
    EXPECT_EQ(field(o, MinigamePhase), 3);
    EXPECT_EQ(field(o, MinigameTimer), 0x40);
    int sounds = 0, frames = 0;
    while (field(o, MinigameState) == 0 && frames < 80) {
        o = frame(&o);
        ++frames;
        if (field(o, MinigameState) == 0) sounds += count(o, lbl::Sound_QueueSFX_Far);
    }
    EXPECT_EQ(frames, 65);
    EXPECT_EQ(sounds, 4);
    EXPECT_EQ(count(o, lbl::CODE_B5802F), 4);
    for (const auto& c : o.calls) {
        if (c.target == lbl::CODE_B5802F.addr) {
            EXPECT_EQ(c.y, 0xF63F);
        }
    }
    for (uint16_t s : {2, 4, 6, 8, 10}) EXPECT_EQ(field(o, wram::SpriteType, s), 0);
    EXPECT_EQ(field(o, ChildLink1), 0);
    EXPECT_EQ(field(o, ChildLink2), 0);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kC);
}

} // namespace
