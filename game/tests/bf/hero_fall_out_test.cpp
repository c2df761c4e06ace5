// The hero's fall-out check (CODE_BFA697): the screen-row and Y-position
// measures and the two fall-out states. Taking a life (CODE_B6A856)
// answers as a stub.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The hero sits in slot 4, so its sprite words are at base plus 4. Words kept per hero are indexed
// by slot minus 2, which puts this hero's input word at HeroInputWords + 2.
constexpr uint16_t kSlot = 0x0004;
constexpr uint16_t kLink = 0x1375 + kSlot;
// These two addresses do not depend on the slot. The life-taking path clears both words when the
// hero's input word is nonzero and leaves them alone when it is 0, so the seeds $1111 and $2222
// show which happened.
constexpr uint16_t kRideType = 0x0516;
constexpr uint16_t kRideWord = 0x0518;

// Seeds a hero that is not out: Y $0040, state $0004, level flags 0. A test then changes only what
// sends the check down another branch. Runs start from this seeded memory, not from the previous
// result: the row table below goes from an out row to one that is not out without rewriting the
// state.
class FallOutTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BFA697);
        stub(lbl::CODE_B6A856, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kSlot - 2);
        wram_word(wram::LevelFlags, 0x0000);
        wram_word(wram::sprite_slots::YReference, 0x0200);
        wram_word(wram::sprite_slots::CameraY, 0x0010);
        wram_word(wram::SpriteYPos + kSlot, 0x0040);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
        wram_word(wram::SpriteSurfaceHeight + kSlot, 0x0033);
        wram_word(wram::SpriteState + kSlot, 0x0004);
        wram_word(kLink, 0x0099);
        wram_word(wram::HeroInputWords + kSlot - 2, 0);
        wram_word(kRideType, 0x1111);
        wram_word(kRideWord, 0x2222);
        wram_word(wram::SpritePassFlags, 0);
        wram_word(wram::InidispShadow, 0x0080);
        entry.x = kSlot;
        entry.y = 0x0E0E;
        // The row measure subtracts with whatever carry it is entered with, so this bit is an
        // input. A clear carry makes the row one smaller.
        entry.flags = 0x01; // carry set
    }
    // Both fall-out states, $003B and $003F, differ from the seeded $0004, so one comparison
    // detects either. The seed must stay different from both.
    bool out(const Outcome& o) { return word(o, wram::SpriteState + kSlot) != 0x0004; }
    Entry entry;
};

TEST_F(FallOutTest, YPositionDecidesWithoutTheRowMeasure) {
    // The accumulator is compared only for rows that are not out; the 0 in the out rows is a
    // filler.
    struct Case {
        uint16_t y, flags;
        bool is_out;
        uint16_t a;
    };
    // The limit is signed: $FFD0 (-48) is still in and $FFCF (-49) is out. A tells which exit was
    // taken: the surface height $0033 when the flags are $0101 and Y is not negative, the flags
    // themselves when they differ from $0101, and Y itself when it is negative but within the
    // limit.
    const Case cases[] = {
        {0x0040, 0x0101, false, 0x0033}, {0x0040, 0x0001, false, 0x0001}, {0x0000, 0x1111, false, 0x1111},
        {0xFFD0, 0x0101, false, 0xFFD0}, {0xFFCF, 0x0101, true, 0},       {0x8000, 0x0000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Y " << c.y << " flags " << c.flags);
        wram_word(wram::SpriteYPos + kSlot, c.y);
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        Outcome o = run_differential(lbl::CODE_BFA697, entry);
        EXPECT_EQ(out(o), c.is_out);
        if (!c.is_out) {
            EXPECT_EQ(o.cpu.a, c.a);
        }
    }
    // Not out, flags not $0101: $A697 (taken), $A6AF, $A6B4 (taken), $A6C2.
    wram_word(wram::SpriteYPos + kSlot, 0x0040);
    // The last table row left Y at $8000, which is out, so both words are set again to time the
    // ordinary path.
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    // The sum is 38 cycles at 6 clocks each, 228 in all. The single 1s are the extra cycles of the
    // two taken branches.
    EXPECT_EQ(run_direct(CODE_BFA697_M0X0, lbl::CODE_BFA697, entry).clocks, (10u + 1 + 7 + 13 + 1 + 6) * 6);
}

TEST_F(FallOutTest, ScreenRowMeasureTakesTheEntryCarry) {
    // Bit $0200 of the level flags switches the screen-row measure on. It comes before the Y test
    // and does not replace it, as the row with Y $8000 shows.
    wram_word(wram::LevelFlags, 0x0200);
    struct Case {
        uint16_t y;
        uint8_t carry;
        bool is_out;
    };
    // Row = $0200 - Y - (1 - carry) - $0010.
    const Case cases[] = {
        {0x00D0, 1, true},  // row $0120
        {0x00D1, 1, false}, // row $011F
        {0x00D0, 0, false}, // row $011F with the carry clear
        {0x00CF, 0, true},  // row $0120 with the carry clear
        {0x00D1, 0, false},
        {0x8000, 1, true},  // row $81F0 has bit 15 set; the Y position makes it out
        {0x7ED0, 1, false}, // row $8320 has bit 15 set; Y positive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Y " << c.y << " carry " << int(c.carry));
        wram_word(wram::SpriteYPos + kSlot, c.y);
        entry.flags = c.carry;
        Outcome o = run_differential(lbl::CODE_BFA697, entry);
        EXPECT_EQ(out(o), c.is_out);
    }
    // Y $00D0 with the carry set gives row $0120, the lowest row that is out, so the resume check
    // passes through the row measure and then the fall-out path.
    entry.flags = 1;
    wram_word(wram::SpriteYPos + kSlot, 0x00D0);
    expect_every_yield_resumes(lbl::CODE_BFA697, entry);
}

TEST_F(FallOutTest, FallOutWithALifeTaken) {
    wram_word(wram::SpriteYPos + kSlot, 0xFF00);
    // The two values cover both sides of the test on the input word; the word itself ends at 0
    // either way.
    for (uint16_t ride : {0x0000, 0x0010}) {
        SCOPED_TRACE(testing::Message() << "rides " << ride);
        wram_word(wram::HeroInputWords + kSlot - 2, ride);
        Outcome o = run_differential(lbl::CODE_BFA697, entry);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x003B);
        EXPECT_EQ(word(o, kLink), 0x0060);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
        EXPECT_EQ(word(o, wram::HeroInputWords + kSlot - 2), 0);
        EXPECT_EQ(word(o, kRideType), ride ? 0 : 0x1111);
        EXPECT_EQ(word(o, kRideWord), ride ? 0 : 0x2222);
        // The brightness shadow keeps its seed here, while the path that takes no life rewrites
        // it.
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0080);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B6A856"}));
    }
    expect_every_yield_resumes(lbl::CODE_BFA697, entry);
}

TEST_F(FallOutTest, FallOutWithoutLosingALife) {
    // Level flag $0020 selects the fall-out that takes no life: the state becomes $003F instead of
    // $003B and the stub is not called.
    wram_word(wram::LevelFlags, 0x0020);
    wram_word(wram::SpriteYPos + kSlot, 0xFFCF);
    wram_word(wram::HeroInputWords + kSlot - 2, 0x0010);
    Outcome o = run_differential(lbl::CODE_BFA697, entry);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x003F);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
    // The shadow is read as two separate bytes: $0F in the first and $82 in the next, together the
    // word $820F in place of the seeded $0080.
    EXPECT_EQ(o.wram[wram::InidispShadow], 0x0F);
    EXPECT_EQ(o.wram[wram::InidispShadow + 1], 0x82);
    // The link word and the input word keep their seeds; only the life-taking path writes $0060 to
    // the one and 0 to the other.
    EXPECT_EQ(word(o, kLink), 0x0099);
    EXPECT_EQ(word(o, wram::HeroInputWords + kSlot - 2), 0x0010);
    EXPECT_TRUE(o.calls.empty());
    // $A697 (taken), $A6AF (taken), $A6C3 (taken), $A6C9 (taken), $A6FD.
    EXPECT_EQ(run_direct(CODE_BFA697_M0X0, lbl::CODE_BFA697, entry).clocks,
              (10u + 1 + 7 + 1 + 5 + 1 + 10 + 1 + 35) * 6);
    expect_every_yield_resumes(lbl::CODE_BFA697, entry);
}

} // namespace
