// The run handling CODE_BFB4E3 with its run and walk speed choices
// CODE_BFB538 and CODE_BFB573: the run flag, the run frame stamps, the
// speed by mount type and state, and the second hero's bonus.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Runs CODE_BFB4E3 and its two speed choices from a prepared memory image and checks the chosen
// speed, the run bit, the two frame stamps and the registers left behind. Cases change words in
// the image and run from it again. A run's results stay in its Outcome, so they reach another run
// only through continuing().
class HeroRunSpeedTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        hero(2, 0);
        wram_word(wram::FrameCounter, 0x0123);
        // A mount word is a byte offset into the sprite type table: $20 selects type $0A, $22 type
        // $0B and $24 type $31. Zero stands for no mount.
        wram_word(wram::SpriteType + 0x20, 0x000A);
        wram_word(wram::SpriteType + 0x22, 0x000B);
        wram_word(wram::SpriteType + 0x24, 0x0031);
        // Junk in the registers: the checks on X and Y pass only if the routine loads the slot and
        // the hero index from memory itself.
        entry.a = 0xAAAA;
        entry.x = 0x0F0F;
        entry.y = 0x7777;
    }
    void hero(uint16_t slot, uint16_t index) {
        slot_ = slot;
        index_ = index;
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, index);
        // Distinct stamps make the shift visible: a run frame must turn $0100/$00FF into
        // $0123/$0100, and a walk frame must leave both alone.
        wram_word(wram::HeroRunStamp + index, 0x0100);
        wram_word(wram::HeroPrevRunStamp + index, 0x00FF);
    }
    Entry entry;
    uint16_t slot_ = 2, index_ = 0;
};

TEST_F(HeroRunSpeedTest, SpeedByPathMountAndState) {
    struct Case {
        uint16_t held, flags, mount, state;
        uint16_t speed;
        bool run;
    };
    // Without a mount, state $27 gives $0180 whether running or not, while state 1 gives $0300 or
    // $0200. With a mount the type picks the pair: $0400/$0300 for $0A, $0300/$0200 for $0B,
    // $0380/$0200 for $31.
    const Case cases[] = {
        {0x4000, 0x0000, 0, 0x0001, 0x0300, true},     {0x0000, 0x0000, 0, 0x0001, 0x0200, false},
        {0x0000, 0x0200, 0, 0x0001, 0x0300, true},     // the run latch without the button
        {0xBFFF, 0x0004, 0, 0x0001, 0x0200, false},    // every button but Y: walk, flag cleared
        {0x4000, 0x0000, 0, 0x0027, 0x0180, true},     {0x0000, 0x0000, 0, 0x0027, 0x0180, false},
        {0x4000, 0x0000, 0x20, 0x0001, 0x0400, true},  {0x0000, 0x0000, 0x20, 0x0001, 0x0300, false},
        {0x4000, 0x0000, 0x22, 0x0001, 0x0300, true},  {0x0000, 0x0000, 0x22, 0x0001, 0x0200, false},
        {0x4000, 0x0000, 0x24, 0x0001, 0x0380, true},  {0x0000, 0x0000, 0x24, 0x0001, 0x0200, false},
        {0x4000, 0x0000, 0x24, 0x0027, 0x0380, true},  // the mount decides even in state $27
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "held $" << c.held << " flags $" << c.flags << " mount $"
                                        << c.mount << " state $" << c.state);
        wram_word(wram::PadHeldButtons, c.held);
        wram_word(wram::HeroFlags, c.flags);
        wram_word(wram::HeroInputWords, c.mount);
        wram_word(wram::SpriteState + 2, c.state);
        Outcome o = run_translated(lbl::CODE_BFB4E3, entry);
        EXPECT_EQ(o.cpu.a, c.speed);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.speed);
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(o.cpu.y, 0);
        // Only bit 2 may change: the latch case starts at $0200 and must end at $0204, while $0004
        // without Y ends at 0.
        EXPECT_EQ(word(o, wram::HeroFlags), c.run ? (c.flags | 4) : (c.flags & ~4));
        EXPECT_EQ(word(o, wram::HeroRunStamp), c.run ? 0x0123 : 0x0100);
        EXPECT_EQ(word(o, wram::HeroPrevRunStamp), c.run ? 0x0100 : 0x00FF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroRunSpeedTest, SecondHeroMovesAnEighthFasterUnlessBitTenIsSet) {
    struct Case {
        uint16_t slot, index, level_flags, held, speed;
    };
    // The bonus is an eighth of the speed: $0300 + $0060 = $0360 and $0200 + $0040 = $0240. $FBFF
    // sets every level flag except bit 10, so no other flag may take the bonus away.
    const Case cases[] = {
        {4, 2, 0x0000, 0x4000, 0x0360}, {4, 2, 0xFBFF, 0x0000, 0x0240}, {4, 2, 0x0400, 0x4000, 0x0300},
        {2, 0, 0x0000, 0x4000, 0x0300}, {2, 2, 0x0000, 0x4000, 0x0300}, // the slot decides, not the index
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << std::hex << " flags $" << c.level_flags);
        hero(c.slot, c.index);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::PadHeldButtons, c.held);
        Outcome o = run_translated(lbl::CODE_BFB4E3, entry);
        EXPECT_EQ(o.cpu.a, c.speed);
        // The scratch word keeps the speed from before the bonus, for example $0300 beside $0360
        // in A.
        EXPECT_EQ(word(o, wram::ScratchPointer), c.held ? 0x0300 : 0x0200);
        EXPECT_EQ(o.cpu.x, c.slot);
        EXPECT_EQ(o.cpu.y, c.index);
    }
}

TEST_F(HeroRunSpeedTest, ConsecutiveRunFramesMoveBothStamps) {
    wram_word(wram::PadHeldButtons, 0x4000);
    Outcome first = run_translated(lbl::CODE_BFB4E3, entry);
    // This changes the low byte alone, so the counter goes from $0123 to $0124 for the second run.
    first.wram[wram::FrameCounter] = 0x24;
    Entry next = routine_test::continuing(first);
    Outcome second = run_translated(lbl::CODE_BFB4E3, next);
    EXPECT_EQ(word(second, wram::HeroPrevRunStamp), 0x0123);
    EXPECT_EQ(word(second, wram::HeroRunStamp), 0x0124);
}

TEST_F(HeroRunSpeedTest, YieldsStopAtTheLabelsAndResume) {
    wram_word(wram::PadHeldButtons, 0x4000);
    wram_word(wram::HeroInputWords, 0x24);
    entry.y = 0; // Y = HeroIndex for the speed choices
    for (const KitLabel* l : {&lbl::CODE_BFB4E3, &lbl::CODE_BFB538, &lbl::CODE_BFB573}) {
        SCOPED_TRACE(l->name);
        auto points = yield_points(*l, entry);
        // points[0] is read next, so an empty list has to end the test here.
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, l->addr);
    }
    // The speed choices stop in every block (entry, the mount's type test,
    // the load, the shared end) and resume from each.
    for (const KitLabel* l : {&lbl::CODE_BFB538, &lbl::CODE_BFB573}) {
        SCOPED_TRACE(l->name);
        EXPECT_GT(yield_points(*l, entry).size(), 2u);
        expect_every_yield_resumes(*l, entry);
    }
}

} // namespace
