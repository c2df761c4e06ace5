// The hero hitbox entry of the hero's motion steps: the box of the hero
// from its frame's record (plain and mirrored by each flip bit), run on
// into the level-relative copy, with nothing changed outside the hitbox
// scratch, the scratch words $76/$78 and $00C5-$00CB, the registers left by
// the copy, and the yield policy. The box and the copy run for real on a
// record placed in bank $BB.
#include "small_enemies_fixture.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <set>

namespace {

using namespace small_enemies;
using namespace wram;

constexpr uint16_t kLevelLeft = 0x1B23;

class HeroHitboxEntryTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        wram_word(CurrentSpriteSlot, kHero);
        wram_word(HeroIndex, 0);
        wram_word(SpriteFrame + kHero, 0x0004);
        rom_word(0xBB8002, 0x9000);                 // frame 4: record $BB:9000
        table(0xBB9000, {0x0004, 0x0014, 0x0010, 0x0018}); // left 4, up 20, width 16, height 24
        wram_word(SpriteXPos + kHero, 0x0200);
        wram_word(SpriteYPos + kHero, 0x0100);
        wram_word(kLevelLeft, 0x0180);
        wram_word(sprite_slots::YReference, 0x0300);
        wram_word(SpriteAttributes + kHero + 2, 0x5A5A); // the next slot's, which must stay
    }
    static Entry motion_step() {
        Entry e;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        return e;
    }
};

TEST_F(HeroHitboxEntryTest, BoxAndItsLevelCopyPlainAndFlipped) {
    const struct {
        const char* what;
        uint16_t attr, left, upper, right, lower;
    } cases[] = {
        {"plain", 0x0000, 0x0204, 0x00EC, 0x0214, 0x00D4},
        {"horizontal flip", 0x4000, 0x01EC, 0x00EC, 0x01FC, 0x00D4},
        {"vertical flip", 0x8000, 0x0204, 0x012C, 0x0214, 0x0114},
        {"both flips", 0xC000, 0x01EC, 0x012C, 0x01FC, 0x0114},
    };
    Entry plain;
    plain.jsl = true;
    const Outcome base = run_translated(lbl::CODE_BFEFE6, plain); // an RTL: the fixture's WRAM as it stands
    const std::set<uint16_t> allowed = {0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xB6, 0xB7,
                                        0x76, 0x77, 0x78, 0x79, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SpriteAttributes + kHero, c.attr);
        Outcome o = run(lbl::CODE_BF870D, motion_step());
        EXPECT_EQ(word(o, hitbox::LowX), c.left);
        EXPECT_EQ(word(o, hitbox::HighY), c.upper);
        EXPECT_EQ(word(o, hitbox::HighX), c.right);
        EXPECT_EQ(word(o, hitbox::LowY), c.lower);
        EXPECT_EQ(word(o, hitbox::Owner), kHero);
        EXPECT_EQ(word(o, 0x00C5), static_cast<uint16_t>(c.left - 0x0180));
        EXPECT_EQ(word(o, 0x00C7), static_cast<uint16_t>(0x0300 - c.upper));
        EXPECT_EQ(word(o, 0x00C9), 0x0010); // the width, whatever the flips
        EXPECT_EQ(word(o, 0x00CB), 0x0018); // the height, whatever the flips
        EXPECT_EQ(o.cpu.x, kHero);
        EXPECT_EQ(o.cpu.y, 0);
        EXPECT_EQ(o.cpu.a, 0x0100);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        for (uint16_t a = 0; a < 0x2000; ++a) {
            if (allowed.count(a) || (a >= 0x0100 && a < 0x0200)) continue;
            if (a == SpriteAttributes + kHero || a == SpriteAttributes + kHero + 1) continue; // set per case
            ASSERT_EQ(o.wram[a], base.wram[a]) << std::hex << "WRAM $" << a;
        }
    }
}

TEST_F(HeroHitboxEntryTest, YieldsOnlyAtTheEntry) {
    expect_every_yield_resumes(lbl::CODE_BF870D, motion_step());
}

} // namespace
