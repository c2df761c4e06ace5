// The dismount on hit (CODE_BFA2A0) with the send-off of the ridden sprite
// (CODE_BFA321) and the blink timers it starts (CODE_BFA49A, real); the
// animation start and the sound-effect request are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kRidden = 0x000A;

class DismountTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA2A0, lbl::CODE_BFA321, lbl::CODE_BFA49A, lbl::CODE_BFA44A});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        hero(2, 0);
        wram_word(wram::HeroInputWords + 2, 0x0006); // the other hero's ride
        wram_word(0x0516, 0x0051);
        wram_word(0x0518, 0x1234);
        wram_word(wram::SpritePassFlags, 0);
        wram_word(0x0D45 + kRidden, 0x0051);
        wram_word(0x1595 + kRidden, 0x0002);
        wram_word(0x0C69 + kRidden, 0x0A31); // palette 5
        wram_word(0x0E89 + kRidden, 0x0111);
        wram_word(0x0EF1 + kRidden, 0x0222);
        wram_word(0x0B19 + kRidden, 0x0333);
        wram_word(0x0BC1 + kRidden, 0x0444);
    }
    // The hero in `slot` rides the sprite in kRidden.
    void hero(uint16_t slot, uint16_t index) {
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, index);
        wram_word(wram::HeroInputWords + index, kRidden);
        wram_word(0x0C69 + slot, 0x3402); // palette 2
        wram_word(0x0EF1 + slot, 0xFD00);
        wram_word(0x0F8D + slot, 0xF800);
        wram_word(0x0B19 + slot, 0x0120);
        wram_word(0x0BC1 + slot, 0x0090);
        wram_word(0x1029 + slot, 0x0005);
        wram_word(0x0D11 + slot, 0x0042);
    }
    Entry entry;
};

TEST_F(DismountTest, RidingHeroIsThrownOffItsMount) {
    struct Case {
        uint16_t slot, index, type, attr;
        uint16_t speed_x;
    };
    const Case cases[] = {
        {2, 0, 0x0051, 0x0A31, 0x0600}, {2, 0, 0x000C, 0x4A31, 0xFA00}, {4, 2, 0x000B, 0x4E31, 0xFA00},
        {4, 2, 0x000C, 0x0031, 0x0600}, {2, 0, 0x000D, 0xF1CE, 0xFA00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero slot " << c.slot << " type " << c.type << " attr " << c.attr);
        const bool type_0c = c.type == 0x000C;
        hero(c.slot, c.index);
        wram_word(wram::HeroInputWords + (c.index ^ 2), 0x0006);
        wram_word(0x0D45 + kRidden, c.type);
        wram_word(0x0C69 + kRidden, c.attr);
        Outcome o = run_differential(lbl::CODE_BFA2A0, entry);
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(call_names(o), type_0c ? Names({"Player_SetAnimation", "CODE_BFFB2B"}) : Names{"Player_SetAnimation"});
        EXPECT_EQ(o.calls[0].a, type_0c ? 0x0066 : 0x0008);
        if (type_0c) {
            EXPECT_EQ(o.calls[1].a, 0x0058);
        }
        // The ride words: this hero's, the type and the word after it.
        EXPECT_EQ(word(o, wram::HeroInputWords + c.index), 0);
        EXPECT_EQ(word(o, wram::HeroInputWords + (c.index ^ 2)), 0x0006);
        EXPECT_EQ(word(o, 0x0516), 0);
        EXPECT_EQ(word(o, 0x0518), 0);
        // The ridden sprite: event $10, sent off from the hero's place.
        EXPECT_EQ(word(o, 0x1595 + kRidden), 0x0010);
        EXPECT_EQ(word(o, 0x0E89 + kRidden), c.speed_x);
        EXPECT_EQ(word(o, 0x0F25 + kRidden), c.speed_x);
        EXPECT_EQ(word(o, 0x0EF1 + kRidden), 0xFD00); // the hero's Y speed before the hop
        EXPECT_EQ(word(o, 0x0B19 + kRidden), 0x0120);
        EXPECT_EQ(word(o, 0x0BC1 + kRidden), 0x0090);
        EXPECT_EQ(word(o, 0x0B8D + kRidden), 0x00EC);
        EXPECT_EQ(word(o, 0x0B8D + c.slot), 0x00E4);
        // The palettes exchanged exactly.
        EXPECT_EQ(word(o, 0x0C69 + c.slot), (0x3402 & ~0x0E00) | (c.attr & 0x0E00));
        EXPECT_EQ(word(o, 0x0C69 + kRidden), (c.attr & ~0x0E00) | (0x3402 & 0x0E00));
        // The hero's hop.
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFF1);
        EXPECT_EQ(word(o, 0x0EF1 + c.slot), type_0c ? 0x0200 : 0x0600);
        EXPECT_EQ(word(o, 0x0F8D + c.slot), type_0c ? 0x0000 : 0xF800);
        EXPECT_EQ(word(o, 0x1029 + c.slot), type_0c ? 0x004A : 0x000D);
        // The blink timers started.
        EXPECT_EQ(word(o, 0x11A1 + c.slot), 0x00C0);
        EXPECT_EQ(word(o, wram::HeroBlinkCount + c.index), 96);
        EXPECT_EQ(word(o, wram::HeroTimer + c.index), 112);
        EXPECT_EQ(word(o, wram::HeroSavedFrame + c.index), 0x0042);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFA2A0, entry);
    }
}

TEST_F(DismountTest, HeroRidingNothingIsLeftAlone) {
    wram_word(wram::HeroInputWords, 0);
    entry.flags = 0x01;
    Outcome o = run_differential(lbl::CODE_BFA2A0, entry);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, 0x0516), 0x0051);
    EXPECT_EQ(word(o, 0x0518), 0x1234);
    EXPECT_EQ(word(o, 0x1595 + kRidden), 0x0002);
    EXPECT_EQ(word(o, 0x1029 + 2), 0x0005);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
    expect_every_yield_resumes(lbl::CODE_BFA2A0, entry);
}

TEST_F(DismountTest, SendOffKeepsTheCarryAndLeavesTheHeroSlotInY) {
    entry.x = kRidden;
    for (uint8_t carry : {0, 1}) {
        entry.flags = carry;
        Outcome o = run_differential(lbl::CODE_BFA321, entry);
        EXPECT_EQ(o.cpu.flag_c, carry);
        EXPECT_EQ(o.cpu.a, 0x00EC);
        EXPECT_EQ(o.cpu.x, kRidden);
        EXPECT_EQ(o.cpu.y, 2);
        EXPECT_EQ(word(o, 0x76), 0x3402); // the hero's attribute word kept there
        expect_every_yield_resumes(lbl::CODE_BFA321, entry);
    }
}

// Frame after frame: the dismount starts the blink; the hero state steps
// the timers once a frame with the frame counter moving on. The hero is
// hidden on the frames where bit 1 of the counter is clear for 95 steps,
// shown for good from the 96th, and the collision class goes back to $C1
// on the 112th.
TEST_F(DismountTest, BlinkRunsFor96StepsAndTheClassReturnsAfter112) {
    Outcome o = run_differential(lbl::CODE_BFA2A0, entry);
    ASSERT_EQ(word(o, 0x11A1 + 2), 0x00C0);
    for (uint16_t step = 1; step <= 113; ++step) {
        o.wram[wram::FrameCounter] = static_cast<uint8_t>(step);
        Outcome next = run_translated(lbl::CODE_BFA44A, routine_test::continuing(o));
        SCOPED_TRACE(testing::Message() << "step " << step);
        const bool hidden = step < 96 && (step & 2) == 0;
        EXPECT_EQ(word(next, 0x0D11 + 2), hidden ? 0 : 0x0042);
        EXPECT_EQ(word(next, 0x11A1 + 2), step < 112 ? 0x00C0 : 0x00C1);
        EXPECT_EQ(word(next, wram::HeroBlinkCount), step < 96 ? 96 - step : 0);
        o = std::move(next);
    }
}

} // namespace
