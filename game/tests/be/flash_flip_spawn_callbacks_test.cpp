// The flash, animation, flip and spawn callbacks (CODE_BEA8C0,
// CODE_BEA8C7, CODE_BEA8CF, bank_BE_A8D9, CODE_BEA9DD) on their listed
// bytes, with stubbed callees.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Byte offset of the sprite under test in the word tables. Slot 2 is its neighbour, which the flip
// test uses to catch a write to the wrong slot.
inline constexpr uint16_t kSlot = 4;
inline constexpr uint16_t kFlashCounter = 0x1E1D;

class FlashFlipSpawnCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BEA8C0, lbl::CODE_BEA8C7, lbl::CODE_BEA8CF, lbl::bank_BE_A8D9, lbl::CODE_BEA9DD});
        // The stub does nothing but return; the test reads the animation number from the A
        // recorded with the call.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        // A full spawn table: the spawn fails (carry set), as the real one
        // reports it.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->flag_c = 1;
            cpu->a = 0;
        });
        // The current slot (4) and the hero index (2) differ, so a routine that used one for the
        // other would touch a different word.
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
    }
    // Enters as a long call with the data bank at $BE and X at the slot, matching how the tests
    // expect the callbacks to be reached.
    static Entry script_call() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return e;
    }
};

// Compares the bytes the fixture placed with the listings, so a bad placement shows up here and
// not as a puzzling failure in the other tests.
TEST_F(FlashFlipSpawnCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BEA8C0", "CODE_BEA8C7", "CODE_BEA8CF", "bank_BE_A8D9", "CODE_BEA9DD"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(FlashFlipSpawnCallbackTest, FlashRestartsAtThree) {
    // $FF02 has a non-zero high byte: the expected result 3 needs a 16-bit store, since a byte
    // store would leave $FF03.
    for (uint16_t running : {0x0000, 0x0001, 0xFF02}) {
        SCOPED_TRACE(running);
        wram_word(kFlashCounter, running);
        Outcome o = run_differential(lbl::CODE_BEA8C0, script_call());
        EXPECT_EQ(word(o, kFlashCounter), 3);
        EXPECT_EQ(o.cpu.a, 3);
    }
    expect_every_yield_resumes(lbl::CODE_BEA8C0, script_call());
}

TEST_F(FlashFlipSpawnCallbackTest, AnimationOneByACall) {
    Outcome o = run_differential(lbl::CODE_BEA8C7, script_call());
    // Must be an ASSERT: with no recorded call, the index on the next line would read past the
    // end.
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BEA8C7, script_call());
}

TEST_F(FlashFlipSpawnCallbackTest, FlipsInvertOneBitAndTwiceRestore) {
    // The first label toggles bit 14 ($3200 to $7200), the second bit 15 ($7200 to $F200). The
    // third row starts with bit 15 set, so setting the bit instead of inverting it would fail.
    const struct {
        const KitLabel* label;
        uint16_t before, after;
    } cases[] = {{&lbl::CODE_BEA8CF, 0x3200, 0x7200},
                 {&lbl::bank_BE_A8D9, 0x7200, 0xF200},
                 {&lbl::bank_BE_A8D9, 0xF200, 0x7200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        wram_word(wram::SpriteAttributes + kSlot, c.before);
        // The neighbouring slot's attributes must come through unchanged.
        wram_word(wram::SpriteAttributes + 2, 0x1111);
        Outcome once = run_differential(*c.label, script_call());
        EXPECT_EQ(word(once, wram::SpriteAttributes + kSlot), c.after);
        EXPECT_EQ(once.cpu.a, c.after);
        EXPECT_EQ(word(once, wram::SpriteAttributes + 2), 0x1111);
        // Runs the callback again on the memory of the first run; the long-call entry and the
        // stack pointer are set anew for a fresh call.
        Entry next = routine_test::continuing(once);
        next.jsl = true;
        next.s = 0x01FF;
        Outcome twice = run_translated(*c.label, next);
        EXPECT_EQ(word(twice, wram::SpriteAttributes + kSlot), c.before);
        expect_every_yield_resumes(*c.label, script_call());
    }
}

TEST_F(FlashFlipSpawnCallbackTest, SpawnIgnoresAFailure) {
    // The stub answers with the carry set and A at 0, yet the callback must still return with the
    // stack level.
    Outcome o = run_differential(lbl::CODE_BEA9DD, script_call());
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].target, lbl::CODE_B5802F.addr);
    // The spawn callee receives its argument in Y, so this pins the constant the callback loads.
    EXPECT_EQ(o.calls[0].y, 0x85D1);
    EXPECT_EQ(o.cpu.s, 0x01FF); // returned as usual
    expect_every_yield_resumes(lbl::CODE_BEA9DD, script_call());
}

} // namespace
