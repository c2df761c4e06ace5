// The no-direction and B-released actions: the two table dispatchers (known
// targets, another word to the interpreter), the y-speed stop by
// SpritePassCountdown, the target-speed stops and the gravity bits of either
// hero, with forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The word both dispatchers read to pick a table entry. The tables hold 16-bit addresses, so entry
// n lies at table + 2 * n.
constexpr uint16_t kHeroInputSet = 0x180F;

class HeroStopActionsTest : public routine_test::RoutineTest {
protected:
    // Each dispatcher's table gets three entries that end in three different ways: a stubbed call,
    // a listed routine and plain ROM code. The outcome therefore shows which entry was taken.
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC18A, lbl::CODE_BFC192, lbl::CODE_BFC1A1, lbl::CODE_BFC1B3, lbl::CODE_BFC1B9});
        // Input set 0: the empty action; 1: the stop action; 2: a word no dispatcher knows.
        for (uint32_t table : {0xBFC2F5u, 0xBFC31Bu}) {
            // Entry 0 of both tables is the stubbed CODE_BFBA39. The +4 below is entry 2, and
            // entry 1 differs per table, so it is set after the loop.
            rom_word(table, 0xBA39);
            rom_word(table + 4, 0xFD90);
        }
        rom_word(0xBFC2F7, 0xC192);
        rom_word(0xBFC31D, 0xC1B3);
        // The value left in A is the only trace of this routine, as it is neither a stub nor a
        // listing.
        rom(0xBFFD90, {0xA9, 0x34, 0x12, 0x60}); // LDA #$1234; RTS
        stub(lbl::CODE_BFBA39, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, 4);
        wram_word(wram::HeroIndex, 2);
        // Both hero slots start with the same non-zero words, so a stop applied to the wrong hero
        // changes a word the tests expect to be untouched.
        for (uint16_t slot : {2, 4}) {
            wram_word(wram::SpriteXSpeed + slot, 0x0280);
            wram_word(wram::SpriteXTargetSpeed + slot, 0x0300);
            wram_word(wram::SpriteYSpeed + slot, 0xFC00);
            wram_word(wram::SpriteYTargetSpeed + slot, 0xF800);
            wram_word(wram::SpriteControl + slot, 0x8003);
        }
        // $F7 has both low bits set. Clearing them gives the $F4 expected by the gravity test,
        // while the high nibble and bit 2 must survive.
        wram_word(wram::HeroFlags + 0, 0x00F7);
        wram_word(wram::HeroFlags + 2, 0x00F7);
    }
};

TEST_F(HeroStopActionsTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFC18A", "CODE_BFC192", "CODE_BFC1A1", "CODE_BFC1B3", "CODE_BFC1B9"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroStopActionsTest, HorizontalDispatch) {
    for (uint16_t set : {0, 1, 2}) {
        SCOPED_TRACE(set);
        wram_word(kHeroInputSet, set);
        Outcome o = run_differential(lbl::CODE_BFC18A, Entry{});
        // Only set 0 reaches a stub. Sets 1 and 2 must record no call, and are told apart by the
        // words and registers checked below.
        EXPECT_EQ(call_names(o), set == 0 ? std::vector<std::string>{"CODE_BFBA39"} : std::vector<std::string>{});
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 4), set == 1 ? 0 : 0x0300);
        // The stop clears bit 0 of the control word and nothing else: $8003 becomes $8002.
        EXPECT_EQ(word(o, wram::SpriteControl + 4), set == 1 ? 0x8002 : 0x8003);
        // The stop works on the target speed. The current speed keeps its $0280 for every set.
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), 0x0280);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), 0x0300);
        if (set == 1) {
            EXPECT_EQ(o.cpu.x, 4);
            EXPECT_EQ(o.cpu.a, 0x8002);
        }
        if (set == 2) {
            EXPECT_EQ(o.cpu.a, 0x1234);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFC18A, Entry{});
    }
}

TEST_F(HeroStopActionsTest, VerticalDispatch) {
    // The countdown and the input set are varied independently, because they drive separate
    // effects. $FFFF is there so that a countdown with its sign bit set still counts as running.
    const struct {
        uint16_t countdown, set;
    } rows[] = {{0, 0}, {0, 1}, {1, 0}, {0xFFFF, 1}, {0x0020, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "countdown " << r.countdown << " set " << r.set);
        wram_word(wram::SpritePassCountdown, r.countdown);
        wram_word(kHeroInputSet, r.set);
        Outcome o = run_differential(lbl::CODE_BFC1A1, Entry{});
        // Any non-zero countdown zeroes the current y speed whichever action is dispatched. The
        // target speed on the next line depends on set 1 alone.
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 4), r.countdown ? 0 : 0xFC00);
        EXPECT_EQ(word(o, wram::SpriteYTargetSpeed + 4), r.set == 1 ? 0 : 0xF800);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), 0xFC00);
        EXPECT_EQ(call_names(o), r.set == 0 ? std::vector<std::string>{"CODE_BFBA39"} : std::vector<std::string>{});
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFC1A1, Entry{});
    }
}

TEST_F(HeroStopActionsTest, GravityBitsOfEitherHero) {
    for (uint16_t hero : {0, 2}) {
        SCOPED_TRACE(hero);
        wram_word(wram::HeroIndex, hero);
        Outcome o = run_differential(lbl::CODE_BFC1B9, Entry{});
        EXPECT_EQ(word(o, wram::HeroFlags + hero), 0x00F4);
        // hero ^ 2 turns index 0 into 2 and 2 into 0, which names the hero whose flags must stay
        // as they were.
        EXPECT_EQ(word(o, wram::HeroFlags + (hero ^ 2)), 0x00F7);
        EXPECT_EQ(o.cpu.x, hero);
        EXPECT_EQ(o.cpu.a, 0x00F4);
        expect_every_yield_resumes(lbl::CODE_BFC1B9, Entry{});
    }
}

} // namespace
