// The walk-in hero entry: the walk length by scene mode and entrance, the
// entry kinds of the two entries, the start positions (16-bit wrap), speeds,
// priority 2 for the heroes and a mount, SpritePassFlags written whole, and
// the walk length on the active hero chosen by ActiveHeroSelector.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace level_flow;
using namespace wram;

// Base of a word table indexed by hero slot offset. The offsets used here are 2 and 4, so the two
// words checked lie at $1377 and $1379.
constexpr uint16_t kWalkLength = 0x1375;

class WalkInEntryTest : public LevelFlowTest {
protected:
    // The callees are stubbed, so the tests see the order of the calls and the values handed over,
    // not what the callees do.
    void SetUp() override {
        LevelFlowTest::SetUp();
        for (const KitLabel* l : {&lbl::CODE_8085B7, &lbl::CODE_80855D, &lbl::CODE_8088F8})
            callee(*l, StubReturn::kRts);
        // The stub answers in Y: 4 when the word at $056F is 2, else 2. It is the mapping by which
        // the position test picks its hero, so a selector of 3 must end at slot 2.
        callee(lbl::Player_GetIndexOffset, StubReturn::kRts,
               [](RecompCpu* cpu) { cpu->y = wram16(cpu, 0x056F) == 2 ? 4 : 2; });
    }
};

// The same entrance gives different lengths by scene: $33 is $30 in scene 4, $40 in scene 0 and
// $50 in scene 2. The last row, $0133, shares only its low byte with $33 and expects $40, so the
// entrance counts as a whole word.
TEST_F(WalkInEntryTest, WalkLength) {
    const struct {
        uint16_t scene, entrance, length;
    } cases[] = {{4, 0x33, 0x30}, {8, 0x16, 0x70}, {0, 0x16, 0x80}, {0, 0x6C, 0x90}, {0, 0x0C, 0x60},
                 {0, 0x17, 0x60}, {0, 0x33, 0x40}, {2, 0x33, 0x50}, {2, 0x16, 0x40}, {12, 0x16, 0x40},
                 {12, 0x0133, 0x40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " entrance " << c.entrance);
        wram_word(SceneMode, c.scene);
        wram_word(EntranceNumber, c.entrance);
        Outcome o = run(lbl::CODE_808894, near_entry());
        EXPECT_EQ(o.cpu.a, c.length);
        EXPECT_EQ(o.cpu.x, 0x0F0F);
        EXPECT_EQ(o.cpu.y, 0x0F0F);
    }
}

// The hero starts $40 left of the placed X and the partner another $1C left of that. From $0030
// this wraps: $0030 - $40 = $FFF0, then $FFF0 - $1C = $FFD4.
TEST_F(WalkInEntryTest, StartPositionsSpeedsAndPriority) {
    const struct {
        const KitLabel* entry;
        uint16_t kind, selector, placed, hero_x, partner_x, mount;
    } cases[] = {
        {&lbl::CODE_808810, 2, 1, 0x0030, 0xFFF0, 0xFFD4, 0},
        {&lbl::CODE_808818, 1, 2, 0x0200, 0x01C0, 0x01A4, 0x0C},
        {&lbl::CODE_808818, 1, 3, 0x0200, 0x01C0, 0x01A4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry->name << " selector " << c.selector);
        // XOR with 6 swaps the two slot offsets, 2 to 4 and 4 to 2.
        const uint16_t hero = c.selector == 2 ? 4 : 2, partner = hero ^ 6;
        wram_word(SceneMode, 4);
        wram_word(ActiveHeroSelector, c.selector);
        wram_word(CurrentSpriteSlot, hero);
        wram_word(SpriteXPos + hero, c.placed);
        // The partner's old X must have no influence: its start comes from the hero's.
        wram_word(SpriteXPos + partner, 0x0777);
        wram_word(SpriteYSpeed + hero, 0x1111);
        wram_word(SpriteYSpeed + partner, 0x1111);
        wram_word(SpriteAttributes + hero, 0x1234);
        wram_word(SpriteAttributes + partner, 0xF0F0);
        // This table starts at the first hero, so slot 2 uses offset 0 and slot 4 offset 2. A
        // nonzero word is the mount's slot offset, zero means no mount.
        wram_word(HeroInputWords + hero - 2, c.mount);
        wram_word(SpriteAttributes + 0x0C, 0x1FFF);
        wram_word(SpritePassFlags, 0x8080);
        Entry e = near_entry();
        e.tail_jump = true;
        Outcome o = run(*c.entry, e);
        ASSERT_EQ(seen_names(), (Names{"CODE_8085B7", "CODE_80855D", "CODE_8088F8", "Player_GetIndexOffset"}));
        EXPECT_EQ(seen_[0].a, c.kind);
        EXPECT_EQ(seen_[1].a, 1);
        EXPECT_EQ(word(o, kWalkLength + hero), 0x0030);
        EXPECT_EQ(word(o, kWalkLength + partner), 0);
        EXPECT_EQ(word(o, SpriteXPos + hero), c.hero_x);
        EXPECT_EQ(word(o, SpriteXPos + partner), c.partner_x);
        EXPECT_EQ(word(o, SpriteXSpeed + hero), 0x0100);
        EXPECT_EQ(word(o, SpriteXSpeed + partner), 0x0100);
        EXPECT_EQ(word(o, SpriteYSpeed + hero), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + partner), 0);
        // Only bits 12 and 13 change, to the value 2: $1234 becomes $2234 and $F0F0 becomes $E0F0,
        // with bits 14 and 15 kept.
        EXPECT_EQ(word(o, SpriteAttributes + hero), 0x2234);
        EXPECT_EQ(word(o, SpriteAttributes + partner), 0xE0F0);
        EXPECT_EQ(word(o, SpriteAttributes + 0x0C), c.mount ? 0x2FFF : 0x1FFF);
        EXPECT_EQ(word(o, SpritePassFlags), 1);
        EXPECT_EQ(word(o, CurrentSpriteSlot), partner);
        EXPECT_EQ(o.cpu.a, 1);
        EXPECT_EQ(o.cpu.x, partner);
        EXPECT_EQ(o.cpu.y, c.mount ? c.mount : hero - 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(WalkInEntryTest, EveryBlockResumes) {
    wram_word(CurrentSpriteSlot, 2);
    for (const KitLabel* r : {&lbl::CODE_808810, &lbl::CODE_808818, &lbl::CODE_808894})
        expect_every_yield_resumes(*r, near_entry()); // on through the tail CODE_80881E
}

} // namespace
