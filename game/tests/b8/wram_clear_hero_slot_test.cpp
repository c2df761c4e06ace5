// The WRAM clear before a screen (bank $B8) and the hero slot set-up.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class WramClearTest : public routine_test::RoutineTest {
protected:
    // A and Y carry recognisable values that must come back unchanged. X starts at $0FFF, so its
    // final $0687 can only come from the routine.
    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        e.a = 0x1357;
        e.y = 0x2468;
        e.x = 0x0FFF;
        return e;
    }
};

TEST_F(WramClearTest, ClearsTheTwoRangesAndKeepsTheLastingState) {
    // These addresses sit on the edges of the two cleared ranges, $004A-$00FF and $0687-$1FFF:
    // $0049, $0100 and $0686 lie one byte outside, so a loop bound that is off by one fails here.
    const uint16_t kept[] = {0x0000, 0x0049, 0x0100, 0x0420, 0x0583, 0x0686};
    const uint16_t cleared[] = {0x004A, 0x00FF, 0x0687, 0x1B03, 0x1FFF};
    for (uint16_t a : kept) wram_byte(a, 0xA5);
    for (uint16_t a : cleared) wram_byte(a, 0xA5);
    wram_byte(0x2000, 0xA5);
    wram_word(0x0048, 0xBEEF); // straddles $0049/$004A: the low byte stays
    wram_byte(0x7F0000, 0x5A);

    Outcome o = run_differential(lbl::CODE_B88261, long_entry());
    // $0049 expects $BE because the word written at $0048 replaced its $A5: $BEEF is stored low
    // byte first, $EF at $0048 and $BE at $0049.
    for (uint16_t a : kept) EXPECT_EQ(o.wram[a], a == 0x0049 ? 0xBE : 0xA5) << std::hex << a;
    for (uint16_t a : cleared) EXPECT_EQ(o.wram[a], 0) << std::hex << a;
    EXPECT_EQ(o.wram[0x0048], 0xEF);
    EXPECT_EQ(o.wram[0x2000], 0xA5);
    // The WRAM array is indexed from $7E0000, so $7F0000 is index $10000.
    EXPECT_EQ(o.wram[0x10000], 0x5A);
    EXPECT_TRUE(std::all_of(o.wram.begin() + 0x4A, o.wram.begin() + 0x100, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(o.wram.begin() + 0x0687, o.wram.begin() + 0x2000, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(o.cpu.x, 0x0687);
    EXPECT_EQ(o.cpu.a, 0x1357);
    EXPECT_EQ(o.cpu.y, 0x2468);
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_TRUE(o.cpu.flag_z);
    EXPECT_TRUE(o.cpu.flag_c);
}

TEST_F(WramClearTest, TakesItsDocumentedMasterClocks) {
    // 80,482 cycles with D = 0: 482,892 master clocks at 6 per cycle, 643,856 at 8.
    for (auto [fastrom, clocks] : {std::pair<bool, uint64_t>{true, 482892}, {false, 643856}}) {
        SCOPED_TRACE(fastrom);
        Entry e = long_entry();
        e.fastrom = fastrom;
        Outcome o = run_direct(CODE_B88261_M0X0, lbl::CODE_B88261, e);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.clocks, clocks);
    }
}

TEST_F(WramClearTest, AStopInEitherLoopResumesAtItsHead) {
    // The first range holds 182 bytes and the second 6521, so small limits are needed to stop in
    // the first loop and large ones to stop in the second.
    std::vector<uint32_t> stops =
        expect_yields_resume_at(lbl::CODE_B88261, long_entry(), {1, 100, 4000, 20000, 300000, 482000});
    // Without these two searches the test would still pass if the stops all fell in one loop.
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xB8826Du), stops.end()) << "a stop in the direct-page loop";
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xB8827Du), stops.end()) << "a stop in the low-WRAM loop";
}

TEST_F(WramClearTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B88261", "CODE_B88268", "CODE_B88278", "CODE_B8822B"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

class HeroSlotTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The stub puts $4444 in X, so the test can tell an X left by the animation call from an X
        // holding the slot.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x4444; });
    }
};

TEST_F(HeroSlotTest, BlanksTheSlotOrStartsTheEntryAnimation) {
    struct Case {
        const char* what;
        uint16_t slot, flags;
        bool animation;
    };
    // Slots 2 and 4 give hero indexes 0 and 2. $FFFE sets every flag except bit 0 and must still
    // take the blanking path.
    const Case cases[] = {
        {"first hero, bit 0 clear", 2, 0x0000, false},
        {"second hero, bit 0 set", 4, 0x0001, true},
        {"only bit 0 counts", 2, 0xFFFE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::CurrentSpriteSlot, c.slot);
        // No case expects $7777, so an index that was never written cannot pass.
        wram_word(wram::HeroIndex, 0x7777);
        wram_word(wram::GameStateFlags, c.flags);
        for (uint16_t base : {wram::SpriteFrame, wram::sprite_slots::Pose, wram::hitbox::CollisionClass})
            wram_word(static_cast<uint16_t>(base + c.slot), 0x1111);
        Entry e;
        e.jsl = true;
        Outcome o = run_differential(lbl::CODE_B8822B, e);
        auto word = [&](uint16_t a) { return static_cast<uint16_t>(o.wram[a] | o.wram[a + 1] << 8); };
        EXPECT_EQ(word(wram::HeroIndex), c.slot - 2);
        EXPECT_EQ(word(wram::CurrentSpriteSlot), c.slot);
        EXPECT_EQ(word(static_cast<uint16_t>(0x0B8D + c.slot)), 0x00D8);
        EXPECT_EQ(word(static_cast<uint16_t>(wram::SpriteState + c.slot)), c.animation ? 54 : 12);
        // Starting the animation leaves the three fields at their $1111 filler; the other path
        // zeroes them.
        const uint16_t blank = c.animation ? 0x1111 : 0;
        EXPECT_EQ(word(static_cast<uint16_t>(wram::SpriteFrame + c.slot)), blank);
        EXPECT_EQ(word(static_cast<uint16_t>(wram::sprite_slots::Pose + c.slot)), blank);
        EXPECT_EQ(word(static_cast<uint16_t>(wram::hitbox::CollisionClass + c.slot)), blank);
        if (c.animation) {
            // The assertion ends the test if no call was recorded, since calls[0] would then be
            // out of range.
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x0060);
            EXPECT_EQ(o.cpu.x, 0x4444); // as the animation call leaves it
        } else {
            EXPECT_TRUE(o.calls.empty());
            // On the blanking path A ends with the state number 12, X with the slot and Y with the
            // hero index.
            EXPECT_EQ(o.cpu.a, 12);
            EXPECT_EQ(o.cpu.x, c.slot);
            EXPECT_EQ(o.cpu.y, c.slot - 2);
        }
        expect_every_yield_resumes(lbl::CODE_B8822B, e);
    }
}

} // namespace
