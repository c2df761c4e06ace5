// The heroes' side entries: start positions from the left and the right
// (16-bit wrap), the partner's side by the sign of the new X speed, the
// speeds, the placed X kept in $1375, priority 2 for the heroes and a
// mount, SpritePassFlags written whole, the set-ups called in order for
// entry kind 3; the mount request and the mount's state 7 at whatever slot
// the mount word holds.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace level_flow;
using namespace wram;

constexpr uint16_t kPlacedX = 0x1375;

class SideEntryTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        for (const KitLabel* l : {&lbl::CODE_8085B7, &lbl::CODE_80855D, &lbl::CODE_8088F8})
            callee(*l, StubReturn::kRts);
        callee(lbl::Player_GetIndexOffset, StubReturn::kRts,
               [](RecompCpu* cpu) { cpu->y = wram16(cpu, 0x056F) == 2 ? 4 : 2; });
        wram_word(SpritePassFlags, 0xFFFF);
    }
    Outcome enter(const KitLabel& side, uint16_t selector, uint16_t placed_x) {
        const uint16_t hero = selector == 2 ? 4 : 2;
        wram_word(ActiveHeroSelector, selector);
        wram_word(CurrentSpriteSlot, hero);
        wram_word(SpriteXPos + hero, placed_x);
        wram_word(SpriteXPos + (hero ^ 6), 0x0777);
        wram_word(SpriteYSpeed + 2, 0x1111);
        wram_word(SpriteYSpeed + 4, 0x1111);
        wram_word(SpriteAttributes + 2, 0x1234);
        wram_word(SpriteAttributes + 4, 0xF0F0);
        Entry e = near_entry();
        e.tail_jump = true;
        return run(side, e);
    }
};

TEST_F(SideEntryTest, StartPositionsAndSpeeds) {
    const struct {
        const KitLabel* side;
        uint16_t selector, placed, hero_x, partner_x, speed;
    } cases[] = {
        {&lbl::CODE_80877B, 1, 0x0030, 0xFFE0, 0xFFC4, 0x0300},
        {&lbl::CODE_808725, 1, 0xFFE0, 0x0030, 0x004C, 0xFD00},
        {&lbl::CODE_80877B, 2, 0x0100, 0x00B0, 0x0094, 0x0300},
        {&lbl::CODE_808725, 0, 0x0100, 0x0150, 0x016C, 0xFD00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side->name << " selector " << c.selector);
        const uint16_t hero = c.selector == 2 ? 4 : 2, partner = hero ^ 6;
        Outcome o = enter(*c.side, c.selector, c.placed);
        ASSERT_EQ(seen_names(), (Names{"CODE_8085B7", "CODE_80855D", "CODE_8088F8", "Player_GetIndexOffset"}));
        EXPECT_EQ(seen_[0].a, 3);
        EXPECT_EQ(seen_[1].a, 3);
        EXPECT_EQ(word(o, SpriteXPos + hero), c.hero_x);
        EXPECT_EQ(word(o, SpriteXPos + partner), c.partner_x);
        EXPECT_EQ(word(o, kPlacedX + hero), c.placed);
        EXPECT_EQ(word(o, SpriteXSpeed + hero), c.speed);
        EXPECT_EQ(word(o, SpriteXSpeed + partner), c.speed);
        EXPECT_EQ(word(o, SpriteYSpeed + hero), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + partner), 0);
        EXPECT_EQ(word(o, SpriteAttributes + 2), 0x2234);
        EXPECT_EQ(word(o, SpriteAttributes + 4), 0xE0F0);
        EXPECT_EQ(word(o, SpritePassFlags), 1);
        EXPECT_EQ(word(o, CurrentSpriteSlot), partner);
        EXPECT_EQ(o.cpu.x, partner);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(SideEntryTest, ZeroSpeedCountsAsRightwardAndTheMountGetsPriority) {
    // A speed of 0 in the scratch word: the partner 28 pixels to the left.
    wram_word(HeroInputWords, 0x000C);
    wram_word(SpriteAttributes + 0x0C, 0x1FFF);
    wram_word(SpriteAttributes + 0x0E, 0x1FFF);
    Outcome o = enter(lbl::CODE_808787, 1, 0x0100);
    EXPECT_EQ(word(o, SpriteXPos + 2), 0x0100); // scratch offset 0
    EXPECT_EQ(word(o, SpriteXPos + 4), 0x00E4);
    EXPECT_EQ(word(o, SpriteAttributes + 0x0C), 0x2FFF);
    EXPECT_EQ(word(o, SpriteAttributes + 0x0E), 0x1FFF);
    EXPECT_EQ(o.cpu.y, 0x000C);
}

TEST_F(SideEntryTest, MountRequestAndMountState) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        wram_word(CurrentSpriteSlot, slot);
        wram_word(HeroInputWords + (slot ^ 6) - 2, 0x0505);
        Entry e = near_entry();
        e.a = 11;
        Outcome o = run(lbl::CODE_80876D, e);
        EXPECT_EQ(word(o, HeroInputWords + 4), 11);
        EXPECT_EQ(word(o, HeroInputWords + slot - 2), 1);
        EXPECT_EQ(word(o, HeroInputWords + (slot ^ 6) - 2), 0x0505);
        EXPECT_EQ(o.cpu.y, slot - 2);
        EXPECT_EQ(o.cpu.a, 1);
    }
    // The mount's state, from the hero index its caller pushed: the mount
    // word's slot, or the scratch slot 0 when no mount was spawned.
    for (uint16_t mount : {0x0E, 0x00}) {
        SCOPED_TRACE(mount);
        wram_word(HeroInputWords + 2, mount);
        wram_word(0x01FC, 0x0002);  // the pushed hero index
        wram_word(0x01FE, 0xFF02);  // the caller's return address
        Entry e = near_entry();
        e.interrupt = true;         // the frame put on the stack by the test
        e.s = 0x01FB;
        Outcome o = run_direct(CODE_808761_M0X0, lbl::CODE_808761, e);
        EXPECT_EQ(word(o, SpriteState + mount), 7);
        for (uint16_t slot = 0; slot <= 28; slot += 2)
            if (slot != mount) {
                EXPECT_EQ(word(o, SpriteState + slot), 0) << slot;
            }
        EXPECT_EQ(o.cpu.x, mount);
        EXPECT_EQ(o.cpu.y, 2);
    }
}

TEST_F(SideEntryTest, EveryBlockResumes) {
    wram_word(CurrentSpriteSlot, 2);
    for (const KitLabel* r : {&lbl::CODE_808725, &lbl::CODE_80877B, &lbl::CODE_80876D})
        expect_every_yield_resumes(*r, near_entry()); // on through the tail CODE_808787
}

} // namespace
