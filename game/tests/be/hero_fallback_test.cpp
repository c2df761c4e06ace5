// The hero state reset and active-animation test (CODE_BE9F2D, CODE_BE9E95)
// and the hero fall-back animation choice (CODE_BE9C96, CODE_BE9CA0,
// CODE_BE9CB8, bank_BE_9E5F), on their listed bytes.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks the helpers on their own first, then the callbacks that use the state reset. The reset
// and the recorded-animation test are entered by near call, with marker values in the registers
// they must keep. The fall-back callbacks are entered by long call with the real reset in place
// and Player_SetAnimation stubbed, so the animation chosen is read from A at that call. Hero words
// are indexed by 0 or 2, and sprite words by that index plus 2.
inline constexpr uint16_t kCollisionClass = 0x11A1;
inline constexpr uint16_t kTrailAnimation = 0x191F;

// As the hero callbacks call them: JSR with DB = $BE.
Entry near_call(uint16_t x = 2) {
    Entry e;
    e.db = 0xBE;
    e.x = x;
    // A marker: the near-call tests expect Y to come back unchanged.
    e.y = 0x1234;
    return e;
}

class HeroStateResetTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE9F2D, lbl::CODE_BE9E95});
    }
};

TEST_F(HeroStateResetTest, ResetsOnlyAPlayerDrivenHero) {
    const struct {
        uint16_t control;
        bool stores;
    } cases[] = {{0x8000, false}, {0xFFFF, false}, {0x7FFF, true}, {0x0000, true}};
    // Bit 15 of the control word is the whole test, so the cases sit on both sides of it: 0x7FFF
    // is reset, 0x8000 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        wram_word(wram::SpriteControl + 4, c.control);
        wram_word(kCollisionClass + 4, 0xFFFF);
        wram_word(wram::SpriteState + 4, 0x1234);
        Entry e = near_call(4);
        e.flags = 0x01; // carry set: kept
        Outcome o = run_differential(lbl::CODE_BE9F2D, e);
        EXPECT_EQ(word(o, kCollisionClass + 4), c.stores ? 0x00C1 : 0xFFFF);
        EXPECT_EQ(word(o, wram::SpriteState + 4), c.stores ? 0x0000 : 0x1234);
        // A is part of the result checked: 0 after the stores, or the control word when the
        // routine leaves early.
        EXPECT_EQ(o.cpu.a, c.stores ? 0x0000 : c.control);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.y, 0x1234);
        expect_every_yield_resumes(lbl::CODE_BE9F2D, e);
    }
}

TEST_F(HeroStateResetTest, KnowsTheTenRecordedAnimations) {
    const std::vector<uint16_t> listed = {1, 6, 0x0A, 0x0B, 0x11, 0x12, 0x13, 0x1E, 0x1F, 0x20};
    std::vector<uint16_t> values = listed;
    // Near misses. 0x0101 and 0x8001 share their low byte with the listed 1, so they would match
    // if only eight bits were compared.
    for (uint16_t v : {0x0000, 0x0002, 0x0021, 0x0101, 0x8001}) values.push_back(v);
    for (uint16_t v : values) {
        SCOPED_TRACE(v);
        const bool match = std::find(listed.begin(), listed.end(), v) != listed.end();
        wram_word(kTrailAnimation, v);
        Outcome o = run_differential(lbl::CODE_BE9E95, near_call());
        EXPECT_EQ(o.cpu.flag_c != 0, match);
        // A match returns carry set and A = 1 whichever entry matched; otherwise carry is clear
        // and A still holds the recorded number.
        EXPECT_EQ(o.cpu.a, match ? 1 : v);
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(o.cpu.y, 0x1234);
    }
    // A listed value would leave at its own compare, so only an unlisted one reaches them all.
    wram_word(kTrailAnimation, 0x0021); // through every compare block
    expect_every_yield_resumes(lbl::CODE_BE9E95, near_call());
}

class HeroFallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE9C96, lbl::CODE_BE9CA0, lbl::CODE_BE9CB8, lbl::bank_BE_9E5F, lbl::CODE_BE9F2D});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    }
    // As the call command enters a script routine: JSL, X = the slot, DB = $BE.
    static Entry script_call(uint16_t slot) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = slot;
        return e;
    }
    // Slot and index must agree, so the slot is derived here. The state and collision class get
    // values other than the reset's 0 and 0x00C1, which makes it visible whether the reset ran.
    // The default control of 0 lets it run.
    void hero(uint16_t index, uint16_t flags, uint16_t control = 0) {
        const uint16_t slot = static_cast<uint16_t>(index + 2);
        wram_word(wram::HeroIndex, index);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroFlags + index, flags);
        wram_word(wram::SpriteControl + slot, control);
        wram_word(wram::SpriteState + slot, 0x0033);
        wram_word(kCollisionClass + slot, 0x0F0F);
    }
};

TEST_F(HeroFallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BE9C96", "CODE_BE9CA0", "CODE_BE9CB8", "bank_BE_9E5F", "CODE_BE9F2D"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroFallbackTest, ChoosesByBitTwoAndClearsBitNineOnlyForAnimationOne) {
    // Bit 2 (0x0004) selects animation 2 and leaves the flags alone, even with bit 9 set. Without
    // it animation 1 starts and bit 9 (0x0200) is cleared: 0xFFFB & 0xFDFF = 0xFDFB.
    const struct {
        const char* name;
        uint16_t index, flags;
        uint16_t flags_after, animation;
    } cases[] = {
        {"bits 2 and 9", 0, 0x0204, 0x0204, 2},
        {"bit 9 only", 0, 0x0200, 0x0000, 1},
        {"all but bit 2", 0, 0xFFFB, 0xFDFB, 1},
        {"none", 0, 0x0000, 0x0000, 1},
        {"second hero, bit 2", 2, 0x0204, 0x0204, 2},
        {"second hero, bit 9", 2, 0x0201, 0x0001, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.index, c.flags);
        // 0xAAAA has bit 9 set, so a clear applied to the wrong hero would change it.
        wram_word(wram::HeroFlags + (2 - c.index), 0xAAAA); // the other hero's word
        const uint16_t slot = static_cast<uint16_t>(c.index + 2);
        Outcome o = run_differential(lbl::CODE_BE9C96, script_call(slot));
        EXPECT_EQ(word(o, wram::HeroFlags + c.index), c.flags_after);
        EXPECT_EQ(word(o, wram::HeroFlags + (2 - c.index)), 0xAAAA);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, lbl::Player_SetAnimation.addr);
        EXPECT_EQ(o.calls[0].a, c.animation);
        EXPECT_EQ(word(o, wram::SpriteState + slot), 0);
        EXPECT_EQ(word(o, kCollisionClass + slot), 0x00C1);
        // The chosen routine's RTL returns to the original caller.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The direct run must leave the same stack, with the long call's three bytes taken off
        // once.
        Outcome d = run_direct(CODE_BE9C96_M0X0, lbl::CODE_BE9C96, script_call(slot));
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BE9C96, script_call(slot));
    }
}

TEST_F(HeroFallbackTest, AutomaticHeroKeepsItsStateButStillAnimates) {
    for (const KitLabel* l : {&lbl::CODE_BE9CA0, &lbl::CODE_BE9CB8}) {
        SCOPED_TRACE(l->name);
        // Control bit 15 makes the reset return without storing, while bit 9 is set so that the
        // two callbacks can be told apart: CODE_BE9CA0 clears it, CODE_BE9CB8 does not.
        hero(0, 0x0200, 0x8000);
        Outcome o = run_differential(*l, script_call(2));
        EXPECT_EQ(word(o, wram::SpriteState + 2), 0x0033);
        EXPECT_EQ(word(o, kCollisionClass + 2), 0x0F0F);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, l == &lbl::CODE_BE9CA0 ? 1 : 2);
        EXPECT_EQ(word(o, wram::HeroFlags), l == &lbl::CODE_BE9CA0 ? 0x0000 : 0x0200);
        expect_every_yield_resumes(*l, script_call(2));
        const auto points = yield_points(*l, script_call(2));
        std::vector<uint32_t> blocks;
        for (const auto& p : points) blocks.push_back(p.block);
        // The order expected is callback entry, reset entry, reset exit, then two blocks back in
        // the callback. This shows that the skipped reset returns to its caller and does not end
        // the callback.
        const std::vector<uint32_t> want = l == &lbl::CODE_BE9CA0
                                               ? std::vector<uint32_t>{0xBE9CA0, 0xBE9F2D, 0xBE9F3F, 0xBE9CB0, 0xBE9CB7}
                                               : std::vector<uint32_t>{0xBE9CB8, 0xBE9F2D, 0xBE9F3F, 0xBE9CBD, 0xBE9CC4};
        EXPECT_EQ(blocks, want);
    }
}

TEST_F(HeroFallbackTest, ClearBitNineCallback) {
    // Only bit 9 may change: 0xFFFF becomes 0xFDFF, and 0x0004 stays as it is. Bit 2 selects
    // nothing here, since this callback starts no animation.
    for (uint16_t flags : {0x0000, 0x0200, 0xFFFF, 0x0004}) {
        SCOPED_TRACE(flags);
        hero(2, flags);
        Outcome o = run_differential(lbl::bank_BE_9E5F, script_call(4));
        EXPECT_EQ(word(o, wram::HeroFlags + 2), flags & 0xFDFF);
        EXPECT_TRUE(o.calls.empty());
    }
    expect_every_yield_resumes(lbl::bank_BE_9E5F, script_call(4));
}

} // namespace
