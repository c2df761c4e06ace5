// The leave and return states of a side trip and the return-entrance word:
// the wait while the screen fades out, the saves and clears of the leaving
// frame, the negation from a side area, entrance $34 without a table read,
// the active hero's riding word, the restore of the banana count, its HUD
// digits and bit 0 of GameStateFlags, and a leave followed by a return over
// several frames. Level_HandleExit is a recording stub; the hero slot
// lookup, the progress index and the digit split run for real unless a test
// stubs them.
#include "hero_effect_state_fixture.h"
#include "wram/hero.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/vblank_hud.h"

namespace {

using namespace hero_effect;
using namespace wram;

// Drives a trip to a side area and back: CODE_BF9EAC leaves, CODE_BF9F22 returns, and CODE_BF9EF8
// computes the return-entrance word. Both states wait until the low four bits of InidispShadow are
// zero. The leave then saves the count, flags and riding words from LevelReturnSave on, clears the
// live count, digits and flag bit 0, and calls Level_HandleExit; the return puts the count and bit
// 0 back and makes the same call. Runs start from the fixture's image and seen_ holds the latest
// run's calls, so state passes between frames only through continuing().
constexpr uint16_t kSlot = 2;
constexpr uint32_t kProgressTable = 0xBCBABA;

class HeroSideTripStatesTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        rom_listings({lbl::Player_GetIndexOffset_Far, lbl::CODE_BCBAAD, lbl::CODE_B8994E});
        callee(lbl::Level_HandleExit, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(HeroIndex, kSlot - 2);
        wram_word(ActiveHeroSelector, 1);
        wram_word(EntranceNumber, 0x21);
        rom(kProgressTable + 0x21, {0x07});
        // Entrance $34 must not read this table. If it did, the 5 would select $0077 below and the
        // expected $0034 would fail.
        rom(kProgressTable + 0x34, {0x05});
        wram_word(ResumeEntranceTable + 7, 0x9942); // the high byte is masked off
        wram_word(ResumeEntranceTable + 5, 0x0077);
        wram_word(HeroInputWords, 0x000A);     // first hero rides slot $0A
        wram_word(HeroInputWords + 2, 0x000C); // second hero rides slot $0C
        wram_word(HeroInputWords + 4, 0x0025); // the mount's type
        wram_word(BananaCount, 57);
        wram_word(GameStateFlags, 0x0089);
        // The HUD holds the count twice: as a number here, and as digits, one per byte from the
        // units up, so $0507 means units 7 and tens 5.
        wram_word(HudCounterDigits, 57);
        wram_word(HudCounterUnits, 0x0507);
        wram_word(HudCounterUnits + 2, 0x0100);
        wram_word(SpritePassFlags, 0x0001);
        // Brightness 0 with the forced-blank bit set, so by default both states act at once
        // instead of waiting.
        wram_word(InidispShadow, 0x8280);
    }
    // The services as recording stubs with their documented answers.
    void stub_services() {
        // Answers in Y with the hero's slot: twice the selector for 1 or 2, and slot 2 for any
        // other value.
        callee(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            uint16_t sel = static_cast<uint16_t>(cpu->wram[0x056F] | cpu->wram[0x0570] << 8);
            cpu->y = (sel == 1 || sel == 2) ? static_cast<uint16_t>(2 * sel) : 2;
        });
        // Whatever entrance comes in A, the answer is 7, which leads to $0042 just as the real
        // table does for entrance $21.
        callee(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = cpu->a;
            cpu->a = 7;
        });
        callee(lbl::CODE_B8994E, StubReturn::kRtl);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroSideTripStatesTest, BothStatesWaitUntilTheBrightnessBitsAreZero) {
    // Each value has a nonzero low nibble. $0001 and $FF81 show that the faintest brightness still
    // holds the state back, whatever bit 7 and the high byte say.
    for (uint16_t inidisp : {0x828F, 0x820F, 0x0001, 0xFF81}) {
        SCOPED_TRACE(inidisp);
        wram_word(InidispShadow, inidisp);
        Outcome leave = run(lbl::CODE_BF9EAC, state_entry());
        EXPECT_TRUE(seen_.empty());
        // Waiting still marks the pass flags: the leave adds bit 4 to the fixture's $0001, and the
        // return adds bit 1.
        EXPECT_EQ(word(leave, SpritePassFlags), 0x0011);
        EXPECT_EQ(word(leave, BananaCount), 57);
        EXPECT_EQ(word(leave, LevelReturnSave), 0);
        EXPECT_EQ(word(leave, AreaReturnEntrance), 0);
        EXPECT_EQ(leave.cpu.s, 0x01FF);
        Outcome back = run(lbl::CODE_BF9F22, state_entry());
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(word(back, SpritePassFlags), 0x0003);
        EXPECT_EQ(word(back, GameStateFlags), 0x0089);
        EXPECT_EQ(back.cpu.s, 0x01FF);
    }
}

TEST_F(HeroSideTripStatesTest, LeaveSavesClearsAndExits) {
    wram_byte(HudCounterUnits + 3, 0x09); // $052E
    Outcome o = run(lbl::CODE_BF9EAC, state_entry());
    EXPECT_EQ(seen_names(), Names{"Level_HandleExit"});
    EXPECT_EQ(seen_[0].dp82, kSlot);
    EXPECT_EQ(word(o, LevelReturnSave), 57);
    // The flags have to be saved before bit 0 is cleared: $0089 in the save, $0088 live
    // afterwards.
    EXPECT_EQ(word(o, LevelReturnSave + 2), 0x0089);
    EXPECT_EQ(word(o, LevelReturnSave + 4), 0); // $055D is Level_HandleExit's
    EXPECT_EQ(word(o, LevelReturnSave + 6), 0x000A);
    EXPECT_EQ(word(o, LevelReturnSave + 8), 0x0025);
    EXPECT_EQ(word(o, GameStateFlags), 0x0088);
    EXPECT_EQ(word(o, BananaCount), 0);
    EXPECT_EQ(word(o, HudCounterDigits), 0);
    for (uint16_t a = HudCounterUnits; a <= HudCounterUnits + 3; ++a) EXPECT_EQ(o.wram[a], 0) << a;
    EXPECT_EQ(word(o, SpritePassFlags), 0);
    EXPECT_EQ(word(o, AreaReturnEntrance), 0x0042);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroSideTripStatesTest, LeaveSavesTheActiveHerosRidingWord) {
    // Selector 2 leads to slot 4 and so to the second riding word, $000C. The other values tried
    // fall back to slot 2 and $000A.
    const struct {
        uint16_t selector, saved;
    } cases[] = {{0, 0x000A}, {1, 0x000A}, {2, 0x000C}, {3, 0x000A}, {0x8000, 0x000A}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        wram_word(ActiveHeroSelector, c.selector);
        Outcome o = run(lbl::CODE_BF9EAC, state_entry()); // run for the first hero's slot in every case
        EXPECT_EQ(word(o, LevelReturnSave + 6), c.saved);
    }
}

TEST_F(HeroSideTripStatesTest, ReturnEntranceWord) {
    // Level flag bit 5 decides first: the word is negated, $0016 to $FFEA and back, even with
    // entrance $34. Without it the old $1234 is replaced by $34 itself or by the table's $0042,
    // and bit 10 makes no difference.
    const struct {
        uint16_t level_flags, entrance, before, after;
    } cases[] = {
        {0x0020, 0x21, 0x0016, 0xFFEA}, {0x0420, 0x34, 0xFFEA, 0x0016}, {0x0020, 0x21, 0x0000, 0x0000},
        {0x0000, 0x34, 0x1234, 0x0034}, {0x0400, 0x21, 0x1234, 0x0042},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.level_flags << " " << c.entrance << " " << c.before);
        wram_word(LevelFlags, c.level_flags);
        wram_word(EntranceNumber, c.entrance);
        wram_word(AreaReturnEntrance, c.before);
        Entry e = sub_entry();
        e.x = 0x5555;
        Outcome o = run(lbl::CODE_BF9EF8, e);
        EXPECT_EQ(word(o, AreaReturnEntrance), c.after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroSideTripStatesTest, ServicesAreCalledInOrder) {
    stub_services();
    wram_word(ActiveHeroSelector, 2);
    Outcome leave = run(lbl::CODE_BF9EAC, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_BCBAAD", "Player_GetIndexOffset_Far", "Level_HandleExit"}));
    EXPECT_EQ(seen_[0].a, 0x0021);
    EXPECT_EQ(word(leave, AreaReturnEntrance), 0x0042);
    EXPECT_EQ(word(leave, LevelReturnSave + 6), 0x000C);

    // Entrance $34 is its own return entrance, so the lookup call drops out of the list while the
    // other two keep their order.
    wram_word(EntranceNumber, 0x34);
    run(lbl::CODE_BF9EAC, state_entry());
    EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "Level_HandleExit"}));

    wram_word(LevelReturnSave, 12);
    Outcome back = run(lbl::CODE_BF9F22, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_B8994E", "Level_HandleExit"}));
    EXPECT_EQ(word(back, BananaCount), 12); // stored before the digits are split
    EXPECT_EQ(seen_[0].dp82, kSlot);
}

TEST_F(HeroSideTripStatesTest, ReturnRestoresTheCountItsDigitsAndBit0) {
    // Bit 0 alone comes from the saved flags: saved $0089 turns $0040 into $0041 without bringing
    // back bits 3 and 7, and saved $FFFE clears bit 0 of $0041 but adds nothing. The count 123
    // needs a hundreds digit and differs from the fixture's 57.
    const struct {
        uint16_t saved_count, saved_flags, flags, flags_after;
        uint8_t units, tens, hundreds;
    } cases[] = {
        {57, 0x0089, 0x0040, 0x0041, 7, 5, 0},
        {57, 0x0088, 0x0041, 0x0040, 7, 5, 0},
        {123, 0xFFFE, 0x0041, 0x0040, 3, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved_count);
        wram_word(LevelReturnSave, c.saved_count);
        wram_word(LevelReturnSave + 2, c.saved_flags);
        wram_word(GameStateFlags, c.flags);
        wram_word(BananaCount, 4);
        Outcome o = run(lbl::CODE_BF9F22, state_entry());
        EXPECT_EQ(seen_names(), Names{"Level_HandleExit"});
        EXPECT_EQ(word(o, BananaCount), c.saved_count);
        EXPECT_EQ(word(o, HudCounterDigits), c.saved_count);
        EXPECT_EQ(o.wram[HudCounterUnits], c.units);
        EXPECT_EQ(o.wram[HudCounterUnits + 1], c.tens);
        EXPECT_EQ(o.wram[HudCounterUnits + 2], c.hundreds);
        EXPECT_EQ(word(o, GameStateFlags), c.flags_after);
        EXPECT_EQ(word(o, SpritePassFlags), 0x0003);
    }
}

TEST_F(HeroSideTripStatesTest, LeaveThenReturnOverSeveralFrames) {
    wram_word(InidispShadow, 0x820F);
    Outcome f1 = run(lbl::CODE_BF9EAC, state_entry()); // fading
    EXPECT_TRUE(seen_.empty());
    // Writes the low byte only: $820F becomes $8280, brightness 0, so the next frame leaves.
    f1.wram[InidispShadow] = 0x80;
    Entry e2 = routine_test::continuing(f1);
    e2.jsl = e2.tail_jump = true;
    Outcome f2 = run(lbl::CODE_BF9EAC, e2); // leaves
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(word(f2, BananaCount), 0);
    EXPECT_EQ(word(f2, GameStateFlags), 0x0088);

    // In the other area: bananas collected, bit 0 set anew, a new fade-in and fade-out.
    f2.wram[BananaCount] = 9;
    f2.wram[HudCounterDigits] = 9;
    f2.wram[HudCounterUnits] = 9;
    f2.wram[GameStateFlags] = 0x09;
    f2.wram[InidispShadow] = 0x07;
    Entry e3 = routine_test::continuing(f2);
    e3.jsl = e3.tail_jump = true;
    Outcome f3 = run(lbl::CODE_BF9F22, e3); // fading
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(word(f3, BananaCount), 9);
    f3.wram[InidispShadow] = 0x00;
    // With bit 0 cleared in the live flags, the final $0009 can get that bit only from the saved
    // $0089.
    f3.wram[GameStateFlags] = 0x08;
    Entry e4 = routine_test::continuing(f3);
    e4.jsl = e4.tail_jump = true;
    Outcome f4 = run(lbl::CODE_BF9F22, e4); // returns
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(word(f4, BananaCount), 57);
    EXPECT_EQ(word(f4, HudCounterDigits), 57);
    EXPECT_EQ(f4.wram[HudCounterUnits], 7);
    EXPECT_EQ(f4.wram[HudCounterUnits + 1], 5);
    EXPECT_EQ(f4.wram[HudCounterUnits + 2], 0);
    EXPECT_EQ(word(f4, GameStateFlags), 0x0009);
    // The leave zeroes this word, so here the return must set bit 0 as well as bit 1; the other
    // return tests start with bit 0 already set.
    EXPECT_EQ(word(f4, SpritePassFlags), 0x0003);
    EXPECT_EQ(f4.cpu.s, 0x01FF);
}

TEST_F(HeroSideTripStatesTest, ResumeFromEveryYield) {
    stub_services();
    expect_every_yield_resumes(lbl::CODE_BF9EAC, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9F22, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9EF8, sub_entry());
    // A nonzero brightness sends the leave down its waiting path, so the yields met there are
    // resumed from too.
    wram_word(InidispShadow, 0x000F);
    expect_every_yield_resumes(lbl::CODE_BF9EAC, state_entry());
}

} // namespace
