// The hero shake and contact-reaction callbacks (CODE_BEA0E4, bank_BE_A0EB,
// bank_BE_A100) on their listed bytes, with the real CODE_BE96FE and the
// box builder and contact reaction stubbed.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs three callbacks as an animation script enters them, by long call with X on the first hero's
// slot, and checks the WRAM words and the stack pointer they leave. SetUp places the listed bytes,
// stubs the two far routines and seeds the latch. The stubs' recorded target, A and S let the
// contact test check call order and stack depth as well as memory.
inline constexpr uint32_t kLatch = 0x7F3775;
// Seeds use the bus address and outcomes use this offset: WRAM starts at $7E0000, so $7F3775 -
// $7E0000 = $13775.
inline constexpr uint32_t kLatchImage = 0x13775; // its offset in the WRAM image
inline constexpr uint16_t kAmplitude = 0x1B0B;
inline constexpr uint16_t kPhase = 0x1B0D;

class HeroContactCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BEA0E4, lbl::bank_BE_A0EB, lbl::bank_BE_A100, lbl::CODE_BE96FE});
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_B88001, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, 2);
        // Starts at 1 so that a clear is visible: bank_BE_A0EB must bring it to 0, bank_BE_A100
        // must leave it.
        wram_word(kLatch, 0x0001);
    }
    static Entry script_call() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = 2;
        return e;
    }
};

TEST_F(HeroContactCallbackTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BEA0E4", "bank_BE_A0EB", "bank_BE_A100"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroContactCallbackTest, ShakeRestarts) {
    // Both words start away from their expected 0x0400 and 0, so a missing store fails the test.
    wram_word(kAmplitude, 0x0033);
    wram_word(kPhase, 0xFFFF);
    Outcome o = run_differential(lbl::CODE_BEA0E4, script_call());
    EXPECT_EQ(word(o, kAmplitude), 0x0400);
    EXPECT_EQ(word(o, kPhase), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BEA0E4, script_call());
}

TEST_F(HeroContactCallbackTest, ContactTestsBuildTheBoxThenHandOverTheFrame) {
    const struct {
        const KitLabel* label;
        uint16_t mask, latch_after;
    } cases[] = {{&lbl::bank_BE_A0EB, 2, 0}, {&lbl::bank_BE_A100, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        Outcome o = run_differential(*c.label, script_call());
        EXPECT_EQ(word(o, kLatchImage), c.latch_after);
        ASSERT_EQ(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].target, lbl::CODE_BBA4C8.addr);
        EXPECT_EQ(o.calls[0].a, 0x0013);
        EXPECT_EQ(o.calls[1].target, lbl::CODE_B88001.addr);
        EXPECT_EQ(o.calls[1].a, c.mask);
        // JSL took three bytes, 0x01FF - 3 = 0x01FC; a nested call instead of a jump would show a
        // lower S here.
        EXPECT_EQ(o.calls[1].s, 0x01FC); // the long jump hands over the caller's frame
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.label, script_call());
    }
}

} // namespace
