// The hero main routines and the hero state dispatcher: the state word's
// table entry (first, last, bit 15 to the carry), the registers a state
// routine is entered with, the event bits moved to DP $BA, the flag word's
// bit 15, HeroIndex by sprite type, the empty type, a table word that is
// no state routine, and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint32_t kTable = 0xBF84C5;
constexpr uint16_t kEventBits = 0x16FD;
constexpr uint16_t kFlagWord = 0x1271;
constexpr uint16_t kDpEvents = 0xBA;
constexpr uint16_t kSlot = 0x0004;

class HeroDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr00_None_Main, lbl::QVR1_NorSpr02_PipSimia_Main,
                      lbl::QVR1_NorSpr01_BurlySimia_Main, lbl::CODE_BF84A8});
        // The cartridge's table: a few entries, the rest of the image's zeros
        // are never selected here.
        rom_word(kTable + 0 * 2, 0x874A);
        rom_word(kTable + 3 * 2, 0x8AC8);
        rom_word(kTable + 5 * 2, 0xFF40); // not a state routine
        rom_word(kTable + 0x56 * 2, 0x9FEE);
        rom_word(0xBF8573, 0xFF40); // the code behind the table, as state $57 reads it
        rom(0xBFFF40, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x02, 0x6B}); // LDA #$1234; STA $0200; RTL
        stub(lbl::CODE_BF874A, StubReturn::kRtl);
        stub(lbl::CODE_BF8AC8, StubReturn::kRtl);
        stub(lbl::CODE_BF9FEE, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0x5555);
    }
    // As the sprite-type table enters a main routine: by a jump under the
    // sprite pass's JSL.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = 0xAAAA;
        e.x = 0xBBBB;
        e.y = 0xCCCC;
        return e;
    }
};

TEST_F(HeroDispatchTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr00_None_Main", "QVR1_NorSpr02_PipSimia_Main", "QVR1_NorSpr01_BurlySimia_Main", "CODE_BF84A8"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroDispatchTest, StateWordSelectsTheEntryAndSetsTheRegisters) {
    const struct {
        uint16_t state;
        std::string target;
        uint16_t offset;
        bool carry;
    } cases[] = {
        {0x0000, "CODE_BF874A", 0x0000, false},
        {0x0056, "CODE_BF9FEE", 0x00AC, false},
        {0x0003, "CODE_BF8AC8", 0x0006, false},
        {0x8003, "CODE_BF8AC8", 0x0006, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        wram_word(wram::SpriteState + kSlot, c.state);
        Outcome o = run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass());
        ASSERT_EQ(call_names(o), std::vector<std::string>{c.target});
        const auto& call = o.calls[0];
        EXPECT_EQ(call.a, c.offset);
        EXPECT_EQ(call.x, c.offset);
        EXPECT_EQ(call.y, kSlot);
        EXPECT_EQ(call.p & 0x01, c.carry ? 1 : 0);        // C: bit 15 of the state word
        EXPECT_EQ(call.p & 0x02, c.offset == 0 ? 2 : 0);  // Z from X
        EXPECT_EQ(call.p & 0x30, 0);                       // 16-bit registers
        EXPECT_EQ(call.s, 0x01FF - 3);                     // only the sprite pass's JSL frame
        EXPECT_EQ(o.cpu.s, 0x01FF);                        // its RTL returned to the sprite pass
    }
}

TEST_F(HeroDispatchTest, EventBitsAndFlagWordBeforeTheState) {
    wram_word(wram::SpriteState + kSlot, 0);
    wram_word(kEventBits, 0x0001);
    wram_word(kEventBits + 2, 0x0055);
    wram_word(kFlagWord + kSlot, 0xC001);
    Outcome o = run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass());
    EXPECT_EQ(word(o, kDpEvents), 0x0001);
    EXPECT_EQ(word(o, kEventBits), 0x0000);
    EXPECT_EQ(word(o, kEventBits + 2), 0x0055); // the second hero's bits wait for its own run
    EXPECT_EQ(word(o, kFlagWord + kSlot), 0x4001);
    EXPECT_EQ(word(o, wram::HeroIndex), 0);
}

TEST_F(HeroDispatchTest, HeroIndexFollowsTheSpriteType) {
    const struct {
        const KitLabel* main;
        uint16_t slot, hero;
    } cases[] = {{&lbl::QVR1_NorSpr02_PipSimia_Main, 0x0002, 2}, {&lbl::QVR1_NorSpr01_BurlySimia_Main, 0x0004, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        wram_word(wram::CurrentSpriteSlot, c.slot);
        wram_word(wram::SpriteState + c.slot, 0);
        wram_word(kEventBits, 0x0010);
        wram_word(kEventBits + 2, 0x0020);
        Outcome o = run_differential(*c.main, from_sprite_pass());
        EXPECT_EQ(word(o, wram::HeroIndex), c.hero);
        EXPECT_EQ(word(o, kDpEvents), c.hero == 2 ? 0x0020 : 0x0010);
        EXPECT_EQ(word(o, kEventBits + c.hero), 0);
        EXPECT_EQ(word(o, kEventBits + (2 - c.hero)), c.hero == 2 ? 0x0010 : 0x0020);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, c.slot);
    }
}

TEST_F(HeroDispatchTest, EmptyTypeReturnsAtOnce) {
    wram_word(kEventBits, 0x0001);
    Outcome o = run_differential(lbl::QVR1_NorSpr00_None_Main, from_sprite_pass());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, wram::HeroIndex), 0x5555);
    EXPECT_EQ(word(o, kEventBits), 0x0001);
    EXPECT_EQ(o.cpu.a, 0xAAAA);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroDispatchTest, UnknownTableWordRunsInTheInterpreter) {
    for (uint16_t state : {0x0005, 0x0057}) { // a table word outside the list; the word behind the table
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kSlot, state);
        Outcome o = run_differential(lbl::QVR1_NorSpr02_PipSimia_Main, from_sprite_pass());
        EXPECT_EQ(word(o, 0x0200), 0x1234); // the code at $BF:FF40 ran
        EXPECT_EQ(o.cpu.s, 0x01FF);         // and its RTL returned to the sprite pass
        EXPECT_TRUE(o.calls.empty());
    }
}

TEST_F(HeroDispatchTest, ForcedYieldsResume) {
    for (uint16_t state : {0x0000, 0x8003, 0x0005}) {
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kSlot, state);
        expect_every_yield_resumes(lbl::QVR1_NorSpr02_PipSimia_Main, from_sprite_pass());
        expect_every_yield_resumes(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass());
    }
    expect_every_yield_resumes(lbl::QVR1_NorSpr00_None_Main, from_sprite_pass());
}

} // namespace
