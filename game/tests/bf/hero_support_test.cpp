// The hero support routines of the hero states: the state by scene mode
// (CODE_BFA02C), following a type-$51 sprite (CODE_BFA041), the limits of
// the hold on a sprite (CODE_BFA095, CODE_BFA0BE) and the restart of
// animation $18 on a change of ground contact (CODE_BFA0D5). The hold's
// end and the animation start are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kHero = 2;
constexpr uint16_t kOther = 0x0010; // the sprite in $13E9 or $1B01
// Word naming the slot of the held sprite. The hold tests store kOther here before they run a
// routine.
constexpr uint16_t kHoldSlot = 0x1B01;

class HeroSupportTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA02C, lbl::CODE_BFA041, lbl::CODE_BFA095, lbl::CODE_BFA0BE, lbl::CODE_BFA0D5});
        // Both callees are stubbed, so the tests see that they were called, and with what in A,
        // but none of their effects.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BF952B, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kHero);
        wram_word(wram::HeroIndex, 0);
        // $1029 + slot is the state word. The two hero slots get different values, so a state
        // written to the wrong slot is noticed.
        wram_word(0x1029 + kHero, 0x0007);
        wram_word(0x1029 + 4, 0x0032);
        // Odd register values on entry: a routine that must load X or Y itself cannot pass by
        // inheriting the right slot.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    Entry entry;
};

TEST_F(HeroSupportTest, StateBySceneModeGoesToTheSlotInX) {
    // Only mode 3 gives state $36. Its neighbours 2 and 4 and the extreme $FFFF show that the test
    // is for equality and not a range.
    const uint16_t modes[][2] = {{3, 0x0036}, {2, 0x0002}, {4, 0x0002}, {0xFFFF, 0x0002}};
    for (const auto& m : modes) {
        SCOPED_TRACE(testing::Message() << "scene mode " << m[0]);
        wram_word(wram::SceneMode, m[0]);
        // X and CurrentSpriteSlot disagree on purpose. Slot 4 must get the state while the current
        // slot 2 keeps its 7.
        entry.x = 4; // the other hero's slot
        Outcome o = run_differential(lbl::CODE_BFA02C, entry);
        EXPECT_EQ(word(o, 0x1029 + 4), m[1]);
        EXPECT_EQ(word(o, 0x1029 + kHero), 0x0007);
        EXPECT_EQ(o.cpu.a, m[1]);
        EXPECT_EQ(o.cpu.x, 4);
        EXPECT_EQ(o.cpu.y, 0x0E0E);
        expect_every_yield_resumes(lbl::CODE_BFA02C, entry);
    }
}

TEST_F(HeroSupportTest, HeroFollowsATypeFiftyOneSpriteAboveTheBottomEdgeOrOnTheGround) {
    struct Case {
        uint16_t type, row, ground;
        bool follows;
    };
    // The type must be exactly $51. Row 223 is the last one followed in the air, while ground
    // contact lifts that limit. Rows are signed: $FFF0 is 16 rows above the top, and $80E0 - 224 =
    // $8000 is still negative.
    const Case cases[] = {
        {0x0050, 0x0010, 1, false}, {0x0052, 0x0010, 1, false}, {0x0051, 223, 0, true},
        {0x0051, 224, 0, false},    {0x0051, 224, 1, true},     {0x0051, 0xFFF0, 0, true},
        {0x0051, 0x80E0, 0, true},
    };
    wram_word(wram::sprite_slots::YReference, 0x0100);
    wram_word(wram::sprite_slots::CameraY, 0x0010);
    // $13E9 + slot names the sprite the hero is to follow.
    wram_word(0x13E9 + kHero, kOther);
    // All position and speed words differ, so each expected value below can have come from one
    // source only.
    wram_word(0x0B19 + kHero, 0x0300);
    wram_word(0x0E89 + kHero, 0x0123);
    wram_word(0x0F25 + kHero, 0x0456);
    wram_word(0x0EBD + kHero, 0x0280);
    wram_word(0x0B19 + kOther, 0x0500);
    wram_word(0x0E89 + kOther, 0x0340);
    wram_word(wram::GameStateFlags, 0x0401);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " row " << c.row << " ground " << c.ground);
        wram_word(0x0D45 + kOther, c.type);
        // Row = YReference - CameraY - y, solved for y. With $0100 and $0010, row 223 needs y =
        // $11 and row 224 needs y = $10.
        wram_word(0x0BC1 + kOther, static_cast<uint16_t>(0x0100 - 0x0010 - c.row));
        // Bit 0 is the ground contact. Bit 8 is set in both values, so it must not be taken for
        // contact.
        wram_word(0x12A5 + kOther, c.ground ? 0x0101 : 0x0100);
        Outcome o = run_differential(lbl::CODE_BFA041, entry);
        if (c.follows) {
            EXPECT_EQ(word(o, 0x1029 + kHero), 0x0007);
            EXPECT_EQ(word(o, 0x0B19 + kHero), 0x0500);
            // The sprite's $0E89 word goes to the hero's $0EBD, while the hero's own $0E89 is
            // zeroed and $0F25 is left alone.
            EXPECT_EQ(word(o, 0x0EBD + kHero), 0x0340);
            EXPECT_EQ(word(o, 0x0E89 + kHero), 0);
            EXPECT_EQ(word(o, 0x0F25 + kHero), 0x0456);
            EXPECT_EQ(word(o, 0x1A69), 0x0060);
            // Bit 7 is added to the flags and the bits already there stay: $0401 becomes $0481.
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0481);
        } else {
            // When not following, the hero goes to state $40, and its own $0EBD word, $0280, is
            // copied to both $0E89 and $0F25. Position, $1A69 and the game flags are not touched.
            EXPECT_EQ(word(o, 0x1029 + kHero), 0x0040);
            EXPECT_EQ(word(o, 0x0B19 + kHero), 0x0300);
            EXPECT_EQ(word(o, 0x0E89 + kHero), 0x0280);
            EXPECT_EQ(word(o, 0x0F25 + kHero), 0x0280);
            EXPECT_EQ(word(o, 0x1A69), 0);
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0401);
        }
        EXPECT_EQ(o.cpu.x, kHero);
        EXPECT_EQ(o.cpu.y, kOther);
        expect_every_yield_resumes(lbl::CODE_BFA041, entry);
    }
}

// The hold on a sprite: the hero may not rise past screen row 40 (41 when
// the speed sum did not carry), and the hold ends 25 pixels below.
TEST_F(HeroSupportTest, HoldKeepsTheHeroBelowRowForty) {
    struct Case {
        uint16_t held_speed, target, row;
        bool pulled;
    };
    // The sum of the two speeds decides first. $FF00 + $0200 = $10100 carries, so row 39 is pulled
    // and row 40 is not. $0080 + $0080 = $0100 does not carry, which moves the limit down one row.
    // $4000 + $4000 = $8000 is negative, so even row 0 is left alone.
    const Case cases[] = {
        {0xFF00, 0x0200, 40, false}, {0xFF00, 0x0200, 39, true}, // the sum carries
        {0x0080, 0x0080, 41, false}, {0x0080, 0x0080, 40, true}, // it does not
        {0x0000, 0x0000, 40, true},  {0xFFFF, 0x0001, 40, false}, // a sum of exactly 0
        {0x4000, 0x4000, 0, false},  {0xFFFF, 0x0000, 0, false},  // negative sums change nothing
    };
    wram_word(wram::sprite_slots::YReference, 0x0100);
    wram_word(wram::sprite_slots::CameraY, 0x0010);
    wram_word(kHoldSlot, kOther);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speeds " << c.held_speed << " + " << c.target << " row " << c.row);
        const uint16_t y = static_cast<uint16_t>(0x0100 - 0x0010 - c.row);
        wram_word(0x14C5 + kOther, c.held_speed);
        wram_word(0x0F8D + kHero, c.target);
        wram_word(0x0BC1 + kHero, y);
        Outcome o = run_differential(lbl::CODE_BFA095, entry);
        // y grows upwards here, so y - 1 moves the hero one pixel down the screen. A pull is a
        // single pixel per call, however far above the limit the hero is, and it also zeroes the
        // target speed.
        EXPECT_EQ(word(o, 0x0BC1 + kHero), c.pulled ? y - 1 : y);
        EXPECT_EQ(word(o, 0x0F8D + kHero), c.pulled ? 0 : c.target);
        EXPECT_EQ(o.cpu.x, kHero);
        EXPECT_EQ(o.cpu.y, kOther);
        expect_every_yield_resumes(lbl::CODE_BFA095, entry);
    }
}

TEST_F(HeroSupportTest, HoldEndsMoreThanTwentyFourPixelsBelow) {
    wram_word(kHoldSlot, kOther);
    wram_word(0x0BC1 + kOther, 0x0100);
    // 24 and 25 stand on either side of the limit: with the sprite at $0100, a hero at $00E8 is
    // still held and one at $00E7 is not.
    for (uint16_t below : {0, 24, 25, 40}) {
        SCOPED_TRACE(testing::Message() << below << " pixels below");
        wram_word(0x0BC1 + kHero, static_cast<uint16_t>(0x0100 - below));
        Outcome o = run_differential(lbl::CODE_BFA0BE, entry);
        const bool ends = below > 24;
        EXPECT_EQ(call_names(o), ends ? Names{"CODE_BF952B"} : Names{});
        // Without a call to the hold's end the slots come back swapped against the other routines:
        // the hero in Y and the held sprite in X.
        if (!ends) {
            EXPECT_EQ(o.cpu.y, kHero);
            EXPECT_EQ(o.cpu.x, kOther);
        }
        expect_every_yield_resumes(lbl::CODE_BFA0BE, entry);
    }
}

TEST_F(HeroSupportTest, AnimationEighteenRestartsWhenTheGroundContactChanged) {
    struct Case {
        uint16_t flags, animation;
        bool restarts;
    };
    // Bit 0 is compared with bit 8, and the other bits must not matter. $FEFE has both clear and
    // $FFFF both set, so nothing changed. $7E81 has bit 0 set and bit 8 clear, so it restarts.
    // Animation $17 never does.
    const Case cases[] = {
        {0x0101, 0x0018, false}, {0x0000, 0x0018, false}, {0x0001, 0x0018, true}, {0x0100, 0x0018, true},
        {0x0001, 0x0017, false}, {0xFEFE, 0x0018, false}, {0xFFFF, 0x0018, false}, {0x7E81, 0x0018, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " animation " << c.animation);
        wram_word(0x12A5 + kHero, c.flags);
        wram_word(wram::HeroAnimation, c.animation);
        Outcome o = run_differential(lbl::CODE_BFA0D5, entry);
        EXPECT_EQ(call_names(o), c.restarts ? Names{"Player_SetAnimation"} : Names{});
        // calls is empty when nothing restarts, so element 0 may be read only in this branch.
        if (c.restarts) {
            EXPECT_EQ(o.calls[0].a, 0x0018);
        }
        EXPECT_EQ(o.cpu.x, kHero);
        expect_every_yield_resumes(lbl::CODE_BFA0D5, entry);
    }
}

} // namespace
