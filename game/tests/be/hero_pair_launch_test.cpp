// The hero pair state and launch callback (bank_BE_A788, CODE_BEA795) on
// its listed bytes, with the palette routine stubbed.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kVSpeed = 0x0EF1;
inline constexpr uint16_t kSelector = 0x056F;

// The pair is fixed to slots 2 and 4. Both start with a downward speed of -$0800 and state $0077,
// so the launch must replace each word.
class HeroPairLaunchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::bank_BE_A788, lbl::CODE_BEA795});
        stub(lbl::CODE_B880CE, StubReturn::kRtl);
        for (uint16_t slot : {2, 4}) {
            wram_word(kVSpeed + slot, 0xF800); // falling
            wram_word(wram::SpriteState + slot, 0x0077);
        }
    }
};

TEST_F(HeroPairLaunchTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"bank_BE_A788", "CODE_BEA795"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroPairLaunchTest, StatesBySelectorAndBothLaunched) {
    const struct {
        // Only a selector of exactly 1 gives the first sprite state 3 and the second state 4;
        // other values swap them. $0101 falls in the second group, so the whole word is compared
        // and not its low byte.
        uint16_t selector, first, second;
    } cases[] = {{1, 3, 4}, {2, 4, 3}, {0, 4, 3}, {0x0101, 4, 3}};
    for (const auto& c : cases) {
        for (uint16_t x : {2, 4, 0x1E}) { // X on entry plays no part
            SCOPED_TRACE(testing::Message() << "selector " << c.selector << " X " << x);
            wram_word(kSelector, c.selector);
            Entry e;
            e.jsl = true;
            e.db = 0xBE;
            e.x = x;
            Outcome o = run_differential(lbl::bank_BE_A788, e);
            EXPECT_EQ(word(o, wram::SpriteState + 2), c.first);
            EXPECT_EQ(word(o, wram::SpriteState + 4), c.second);
            EXPECT_EQ(word(o, kVSpeed + 2), 0x0A00);
            EXPECT_EQ(word(o, kVSpeed + 4), 0x0A00);
            // With X = $1E the word of that slot must still be 0, which shows that X is not used
            // as an index. For 2 and 4 this repeats the state checks above.
            EXPECT_EQ(word(o, wram::SpriteState + x), x == 0x1E ? 0 : (x == 2 ? c.first : c.second));
            ASSERT_EQ(o.calls.size(), 1u);
            // The routine loads its own slot offsets, so X and Y leave as 2 and 4 whatever X was
            // on entry.
            EXPECT_EQ(o.cpu.x, 2);
            EXPECT_EQ(o.cpu.y, 4);
            EXPECT_EQ(o.cpu.a, 0x0A00);
            expect_every_yield_resumes(lbl::bank_BE_A788, e);
        }
    }
}

} // namespace
