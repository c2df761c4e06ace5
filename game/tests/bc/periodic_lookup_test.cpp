// The sine and cosine lookups of bank $BC over a synthetic PeriodicTable.
#include "listing_check.h"
#include "routine_harness.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Checks a sine and a cosine lookup that share one table of 256 words, the cosine reading a
// quarter turn ($40 entries) further on. The fixture fills the table so that a returned word shows
// which entry was read. Each case goes through run_differential and is then resumed from every
// yield.
constexpr uint32_t kPeriodicTable = 0xBCBCF0;

class PeriodicLookupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Entry n holds $1000 + n, except 0 (zero) and $80 (negative).
        for (uint32_t n = 0; n < 256; ++n) rom_word(kPeriodicTable + 2 * n, static_cast<uint16_t>(0x1000 + n));
        // These two writes must follow the fill, which would otherwise leave $1000 and $1080 here
        // and no case with the zero or negative flag set.
        rom_word(kPeriodicTable, 0x0000);
        rom_word(kPeriodicTable + 2 * 0x80, 0xF000);
        // The cosine step, as listed.
        rom_listing(lbl::CODE_BCBCE2);
    }
    static Entry angle(uint16_t a) {
        Entry e;
        e.jsl = true;
        e.a = a;
        // A marker that has to come back unchanged.
        e.y = 0x5555;
        e.flags = 1; // carry set on entry
        return e;
    }
};

TEST_F(PeriodicLookupTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BCBCD0", "CODE_BCBCD4", "CODE_BCBCD8"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(PeriodicLookupTest, SineAndCosine) {
    struct Case {
        const KitLabel* lookup;
        uint16_t angle, a, x;
    };
    // X is the byte offset, twice the wrapped index: for the cosine of $FF, $FF + $40 = $13F wraps
    // to $3F, which gives X = $7E and the word $103F.
    const Case cases[] = {
        {&lbl::CODE_BCBCD0, 5, 0x1005, 10},       {&lbl::CODE_BCBCD0, 0xFF05, 0x1005, 10},
        {&lbl::CODE_BCBCD0, 0, 0x0000, 0},        {&lbl::CODE_BCBCD0, 0xFF, 0x10FF, 0x1FE},
        {&lbl::CODE_BCBCD0, 0x80, 0xF000, 0x100}, {&lbl::CODE_BCBCD4, 0xC0, 0x0000, 0},
        {&lbl::CODE_BCBCD4, 0xFF, 0x103F, 0x7E},  {&lbl::CODE_BCBCD4, 0, 0x1040, 0x80},
        {&lbl::CODE_BCBCD4, 0x40, 0xF000, 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lookup->name << " angle " << c.angle);
        Outcome o = run_differential(*c.lookup, angle(c.angle));
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, 0x5555);
        EXPECT_EQ(o.cpu.flag_n != 0, (c.a & 0x8000) != 0);
        EXPECT_EQ(o.cpu.flag_z != 0, c.a == 0);
        EXPECT_FALSE(o.cpu.flag_c);
        expect_every_yield_resumes(*c.lookup, angle(c.angle));
    }
    // $BCD0 (6), $BCD8 (19), $BCD3 (6).
    EXPECT_EQ(run_direct(CODE_BCBCD0_M0X0, lbl::CODE_BCBCD0, angle(7)).clocks, (6u + 19 + 6) * 6u);
}

} // namespace
