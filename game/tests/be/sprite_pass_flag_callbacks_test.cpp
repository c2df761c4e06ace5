// The sprite-pass flag and fade callbacks (CODE_BE9CEA, bank_BE_9D08,
// CODE_BE9DAE) on their listed bytes.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

inline constexpr uint16_t kSlot = 2;
inline constexpr uint16_t kLevelFlags = 0x1E15;
inline constexpr uint16_t kSpritePassFlags = 0x1929;
// The brightness is the low byte and comes first: the word $0305 seeded below puts $05 at $051A
// and $03 at $051B.
inline constexpr uint16_t kFadeWord = 0x051A; // brightness byte and fade control byte

// SetUp places the listings of the three callbacks before every test, since the differential runs
// and yield walks below are made on those bytes.
class SpritePassFlagCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BE9CEA, lbl::bank_BE_9D08, lbl::CODE_BE9DAE});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // $8004 is none of the values the callbacks write. Because its high bit must also
        // disappear, the tests see that the whole word is replaced and not just some bits set.
        wram_word(kSpritePassFlags, 0x8004);
        wram_word(kFadeWord, 0x0305);
        wram_word(wram::SpriteState + kSlot, 0x0011);
    }
    static Entry script_call() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = 0x1234; // loaded from CurrentSpriteSlot where needed
        return e;
    }
};

// Checks the ground the other tests stand on: the ROM read back through rom_byte must hold the
// listings.
TEST_F(SpritePassFlagCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BE9CEA", "bank_BE_9D08", "CODE_BE9DAE"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpritePassFlagCallbackTest, FadeCallbackOnlyWithLevelFlagBitFive) {
    // The two values are complements, so bit 5 alone decides: $FFDF has every other bit set and
    // must change nothing.
    for (uint16_t flags : {0xFFDF, 0x0020}) {
        SCOPED_TRACE(flags);
        wram_word(kLevelFlags, flags);
        Outcome o = run_differential(lbl::CODE_BE9CEA, script_call());
        const bool on = flags & 0x0020;
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), on ? 0x0050 : 0x0011);
        EXPECT_EQ(word(o, kSpritePassFlags), on ? 0x0003 : 0x8004);
        EXPECT_EQ(o.wram[kFadeWord], on ? 0x0F : 0x05);
        EXPECT_EQ(o.wram[kFadeWord + 1], on ? 0x82 : 0x03);
        // Repeated inside the loop so that both the taken and the skipped path are walked.
        expect_every_yield_resumes(lbl::CODE_BE9CEA, script_call());
    }
}

TEST_F(SpritePassFlagCallbackTest, EntranceListChoosesThree) {
    const struct {
        uint16_t entrance, flags;
    } cases[] = {{0x2F, 3}, {0x30, 3}, {0x39, 3}, {0x3A, 3}, {0x2E, 1}, {0x31, 1},
                 {0x38, 1}, {0x3B, 1}, {0x00, 1}, {0x0130, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(wram::EntranceNumber, c.entrance);
        Outcome o = run_differential(lbl::bank_BE_9D08, script_call());
        EXPECT_EQ(word(o, kSpritePassFlags), c.flags);
        expect_every_yield_resumes(lbl::bank_BE_9D08, script_call());
    }
}

TEST_F(SpritePassFlagCallbackTest, CameraOffTwiceLeavesOne) {
    Outcome first = run_differential(lbl::CODE_BE9DAE, script_call());
    EXPECT_EQ(word(first, kSpritePassFlags), 1);
    // The second run starts from the 1 left by the first, not from $8004, which shows that the
    // callback stores a value and does not toggle one.
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    next.s = 0x01FF;
    Outcome second = run_translated(lbl::CODE_BE9DAE, next);
    EXPECT_EQ(word(second, kSpritePassFlags), 1);
    // This walk starts from the seeded $8004 again, because the continued run does not alter the
    // fixture's memory.
    expect_every_yield_resumes(lbl::CODE_BE9DAE, script_call());
}

} // namespace
