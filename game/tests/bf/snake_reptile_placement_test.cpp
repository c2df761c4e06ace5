// The placement against the linked sprite, in its two copies (the buddy's
// CODE_BFC8CB and the keg's CODE_BFCCDB): the same cases run on both.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;

// Slots are byte offsets into tables of 16-bit words, so a slot's entry is the table address plus
// this value.
constexpr uint16_t kSlot = 0x0016;
constexpr uint16_t kLink = 0x0004;
// The entry at kSlot holds the slot offset of the sprite to be placed against, here kLink.
constexpr uint16_t kLinkWord = 0x1375;
// Both offsets are signed words. Bit 14 of the sprite's own attributes decides whether the X
// offset is added or subtracted; the Y offset is added in either case.
constexpr uint16_t kOffsetX = 0x13E9;
constexpr uint16_t kOffsetY = 0x145D;

class LinkedPlacementTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC8CB, lbl::CODE_BFCCDB});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kLinkWord + kSlot, kLink);
        wram_word(wram::SpriteXPos + kLink, 0x0200);
        wram_word(wram::SpriteYPos + kLink, 0x0180);
        // The starting position matches no expected result, so a run that fails to write it cannot
        // pass.
        wram_word(wram::SpriteXPos + kSlot, 0x1111);
        wram_word(wram::SpriteYPos + kSlot, 0x2222);
    }
    const KitLabel* members_[2] = {&lbl::CODE_BFC8CB, &lbl::CODE_BFCCDB};
};

// The X offset is mirrored by the flip held on entry, and only then are bits 14 and 15 taken from
// the link.
TEST_F(LinkedPlacementTest, OffsetsMirrorByTheFlipTheSpriteHad) {
    struct Case {
        // The attribute words are those before the call; the next row holds the values expected
        // after it.
        uint16_t link_x, off_x, off_y, own_attr, link_attr;
        uint16_t x, y, attr;
    };
    // The last row tells the two flips apart: the sprite's $F123 has bit 14 set and the link's
    // $0FFF has it clear, yet X is $0200 - 4 = $01FC. The new attributes are $F123 & $3FFF =
    // $3123, plus the link's two clear flip bits.
    const Case cases[] = {
        {0x0200, 0x0010, 0x0008, 0x0000, 0x0000, 0x0210, 0x0188, 0x0000},
        {0x0200, 0x0010, 0x0008, 0x4000, 0x4000, 0x01F0, 0x0188, 0x4000},
        {0x0200, 0x0000, 0x0000, 0x4000, 0x0000, 0x0200, 0x0180, 0x0000}, // offset 0 either way
        {0x0200, 0x0000, 0x0000, 0x0000, 0xC000, 0x0200, 0x0180, 0xC000},
        {0x0200, 0xFFF0, 0xFFF0, 0x0000, 0x0000, 0x01F0, 0x0170, 0x0000}, // signed offsets
        {0x0200, 0xFFF0, 0x0000, 0x4000, 0x4000, 0x0210, 0x0180, 0x4000},
        {0xFFF8, 0x0010, 0x0000, 0x0000, 0x0000, 0x0008, 0x0180, 0x0000}, // 16-bit wrap
        {0x0008, 0x0010, 0x0000, 0x4000, 0x4000, 0xFFF8, 0x0180, 0x4000},
        {0x0200, 0x0004, 0x0000, 0x3FFF, 0x8000, 0x0204, 0x0180, 0xBFFF}, // bits 0-13 kept, bit 15 copied
        {0x0200, 0x0004, 0x0000, 0xF123, 0x0FFF, 0x01FC, 0x0180, 0x3123},
    };
    for (const KitLabel* m : members_) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << m->name << " link x " << c.link_x << " offset " << c.off_x
                                            << " attrs " << c.own_attr << "/" << c.link_attr);
            // The link's Y stays at $0180 from SetUp, so an offset of $FFF0 (-16) gives $0170.
            wram_word(wram::SpriteXPos + kLink, c.link_x);
            wram_word(kOffsetX + kSlot, c.off_x);
            wram_word(kOffsetY + kSlot, c.off_y);
            wram_word(wram::SpriteAttributes + kSlot, c.own_attr);
            wram_word(wram::SpriteAttributes + kLink, c.link_attr);
            Outcome o = run_differential(*m, Entry{});
            EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), c.x);
            EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.y);
            EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), c.attr);
            EXPECT_EQ(word(o, wram::SpriteXPos + kLink), c.link_x);
            // On return X holds the sprite's slot, Y the link's and A the attribute word just
            // stored.
            EXPECT_EQ(o.cpu.x, kSlot);
            EXPECT_EQ(o.cpu.y, kLink);
            EXPECT_EQ(o.cpu.a, c.attr);
        }
        // Runs once per copy, with the inputs of the last case.
        expect_every_yield_resumes(*m, Entry{});
    }
}

// A flip change of the link: the flip bits are copied at once, the mirrored
// offset follows one call later.
TEST_F(LinkedPlacementTest, FlipChangeMirrorsTheOffsetOneCallLate) {
    for (const KitLabel* m : members_) {
        SCOPED_TRACE(m->name);
        wram_word(kOffsetX + kSlot, 0x0010);
        wram_word(wram::SpriteAttributes + kSlot, 0x0000);
        wram_word(wram::SpriteAttributes + kLink, 0x4000);
        Outcome first = run_differential(*m, Entry{});
        // The sprite was unflipped on entry, so $0200 + $0010 = $0210 although the link is already
        // flipped.
        EXPECT_EQ(word(first, wram::SpriteXPos + kSlot), 0x0210);
        EXPECT_EQ(word(first, wram::SpriteAttributes + kSlot), 0x4000);
        Outcome second = run_differential(*m, routine_test::continuing(first));
        EXPECT_EQ(word(second, wram::SpriteXPos + kSlot), 0x01F0);
        // Words are little-endian, so bit 14 lies in the high byte. The edit is made to the first
        // outcome, whose sprite already carries $4000, so the third run still subtracts and gives
        // $01F0.
        first.wram[wram::SpriteAttributes + kLink + 1] = 0x00; // the link turns back
        Outcome third = run_differential(*m, routine_test::continuing(first));
        EXPECT_EQ(word(third, wram::SpriteXPos + kSlot), 0x01F0);
        EXPECT_EQ(word(third, wram::SpriteAttributes + kSlot), 0x0000);
    }
}

// The link word is not tested: 0 places the sprite against slot offset 0.
TEST_F(LinkedPlacementTest, LinkZeroReadsSlotOffsetZero) {
    for (const KitLabel* m : members_) {
        SCOPED_TRACE(m->name);
        wram_word(kLinkWord + kSlot, 0);
        // These values differ from those at kLink, so $0345 + 2 = $0347 can only come from slot
        // offset 0.
        wram_word(wram::SpriteXPos, 0x0345);
        wram_word(wram::SpriteYPos, 0x0067);
        wram_word(wram::SpriteAttributes, 0xC000);
        wram_word(kOffsetX + kSlot, 0x0002);
        wram_word(kOffsetY + kSlot, 0x0001);
        Outcome o = run_differential(*m, Entry{});
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0347);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x0068);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), 0xC000);
        EXPECT_EQ(o.cpu.y, 0);
    }
}

} // namespace
