// The held-sprite release: CODE_BFA260 for the hero in HeroIndex and its
// far entry CODE_BFA244 for the hero whose slot is in OtherSpriteSlot.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Both slots get the same seeds, so a write to the wrong sprite shows up as a change in kOther.
constexpr uint16_t kHeld = 0x0010; // slot of the held sprite
constexpr uint16_t kOther = 0x0012;

// The current hero is the one in slot 2 with index 0, whose link is the first word of
// HeroLinkedSlot. A link of 0 means nothing is held.
class HeldReleaseTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA260, lbl::CODE_BFA244});
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        for (uint16_t slot : {kHeld, kOther}) {
            wram_word(0x1595 + slot, 0x0004);
            wram_word(0x0E89 + slot, 0x1111);
            wram_word(0x0F25 + slot, 0x2222);
            wram_word(0x0EF1 + slot, 0x3333);
            wram_word(0x0C69 + slot, 0x0123);
        }
        // Marker values: X ends as the held slot after a release and keeps $0F0F when nothing was
        // held, so it tells the two outcomes apart.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    Entry entry;
};

TEST_F(HeldReleaseTest, ReleasedSpriteGetsEvent80ItsSpeedsAndTopPriority) {
    struct Case {
        uint16_t held, attr, scene;
        uint16_t speed_x, attr_after;
    };
    // Bit $4000 of the attribute word is the horizontal flip and picks the sign of the speed,
    // $FF00 (-256) or $0100. Both priority bits, $3000, are then set: $4123 becomes $7123, and
    // $1123 becomes $3123 because one bit was already there. Scene mode 7 skips only this last
    // step.
    const Case cases[] = {
        {kHeld, 0x4123, 2, 0xFF00, 0x7123}, // flip set: the speed points left
        {kHeld, 0x0123, 2, 0x0100, 0x3123}, // flip clear
        {kHeld, 0x1123, 0, 0x0100, 0x3123}, // one priority bit before
        {kHeld, 0x4123, 7, 0xFF00, 0x4123}, // scene mode 7 keeps the priority bits
        {kHeld, 0x1000, 7, 0x0100, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attr " << c.attr << " scene " << c.scene);
        wram_word(wram::HeroLinkedSlot, c.held);
        wram_word(0x0C69 + kHeld, c.attr);
        wram_word(wram::SceneMode, c.scene);
        Outcome o = run_differential(lbl::CODE_BFA260, entry);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), 0);
        EXPECT_EQ(word(o, 0x1595 + kHeld), 0x0080);
        EXPECT_EQ(word(o, 0x0E89 + kHeld), c.speed_x);
        // The X target gets the same value as the X speed, replacing the seeded $2222.
        EXPECT_EQ(word(o, 0x0F25 + kHeld), c.speed_x);
        EXPECT_EQ(word(o, 0x0EF1 + kHeld), 0x0400);
        EXPECT_EQ(word(o, 0x0C69 + kHeld), c.attr_after);
        EXPECT_EQ(word(o, 0x1595 + kOther), 0x0004); // no other sprite touched
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.x, kHeld);
        // Y comes back as the hero index, 0 here. The far entry returns the current slot in it
        // instead.
        EXPECT_EQ(o.cpu.y, 0);
        expect_every_yield_resumes(lbl::CODE_BFA260, entry);
    }
}

TEST_F(HeldReleaseTest, NothingHeldChangesNothingAndASecondReleaseFindsNothing) {
    wram_word(wram::HeroLinkedSlot, 0);
    // Carry is set on entry so that finding it clear afterwards shows the routine clears it even
    // when it has nothing to release.
    entry.flags = 0x01; // carry set on entry
    Outcome o = run_differential(lbl::CODE_BFA260, entry);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.x, 0x0F0F);
    const uint16_t kept[][2] = {{0x1595, 0x0004}, {0x0E89, 0x1111}, {0x0F25, 0x2222}, {0x0EF1, 0x3333},
                                {0x0C69, 0x0123}};
    for (const auto& k : kept) EXPECT_EQ(word(o, k[0] + kHeld), k[1]);

    wram_word(wram::HeroLinkedSlot, kHeld);
    Outcome first = run_differential(lbl::CODE_BFA260, entry);
    EXPECT_EQ(word(first, 0x1595 + kHeld), 0x0080);
    // The second run continues from the memory and registers the first one left, where the link is
    // already 0. Comparing the whole of memory then catches any stray write.
    Outcome second = run_translated(lbl::CODE_BFA260, routine_test::continuing(first));
    EXPECT_EQ(second.wram, first.wram); // the link is 0: nothing more changes
    EXPECT_EQ(second.cpu.flag_c, 0);
}

TEST_F(HeldReleaseTest, FarEntryReleasesForTheHeroInOtherSpriteSlotAndRestoresTheCurrentHero) {
    // Both heroes hold something, so releasing through the wrong link would clear this word and
    // change kOther.
    wram_word(wram::HeroLinkedSlot, kOther);      // the first hero holds another sprite
    wram_word(wram::HeroLinkedSlot + 2, kHeld);   // the second hero's link
    // Slot 4 gives hero index 2, which selects the link at HeroLinkedSlot + 2.
    wram_word(wram::hitbox::OtherSpriteSlot, 4);
    wram_word(wram::SceneMode, 2);
    // The far entry is reached by a long call and returns with RTL, so the harness has to push a
    // three-byte return address.
    entry.jsl = true;
    Outcome o = run_differential(lbl::CODE_BFA244, entry);
    EXPECT_EQ(word(o, wram::HeroLinkedSlot + 2), 0);
    EXPECT_EQ(word(o, wram::HeroLinkedSlot), kOther);
    EXPECT_EQ(word(o, 0x1595 + kHeld), 0x0080);
    EXPECT_EQ(word(o, 0x1595 + kOther), 0x0004);
    // The far entry switches the current slot and hero index to the other hero for the release,
    // then puts both back. Without that the caller would carry on with the wrong hero.
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 2);
    EXPECT_EQ(word(o, wram::HeroIndex), 0);
    EXPECT_EQ(o.cpu.a, 2);
    EXPECT_EQ(o.cpu.y, 2);
    EXPECT_EQ(o.cpu.x, kHeld);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFA244, entry);

    // The first hero still holds kOther, but only the other hero's link counts: nothing is
    // released, X keeps its marker and the current slot is still restored.
    wram_word(wram::HeroLinkedSlot + 2, 0); // the second hero holds nothing
    Outcome none = run_differential(lbl::CODE_BFA244, entry);
    EXPECT_EQ(word(none, 0x1595 + kHeld), 0x0004);
    EXPECT_EQ(word(none, wram::CurrentSpriteSlot), 2);
    EXPECT_EQ(none.cpu.x, 0x0F0F);
}

} // namespace
