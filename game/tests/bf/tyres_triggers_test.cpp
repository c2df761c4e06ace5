// The hero trigger sprites of types $11, $12 and $13: the position tests
// (equal x fires, one below does not, the bit-15 wrap both ways; type $13's
// square of -7..+8 on both axes with its ground and terrain-attribute
// conditions), the window removal of type $11, type $12's minecart search
// (lower slot wins, parameter 3 passed over, offsets 2, 4 and $34 never
// searched, the trigger kept without a match) and the second hero's words.
#include "tyres_fixture.h"
#include "wram/effects_records.h"
#include "wram/level_flow.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_states.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
using wram::sprite_states::TypeParam1375;
using Names = std::vector<std::string>;

constexpr uint16_t kTrigger = 0x30;
// Positions are 16-bit words, so the x tests can reach both sides of the sign change from here:
// $1000 + $7FFF is $8FFF, and one more gives $9000.
constexpr uint16_t kX = 0x1000, kY = 0x0800;
constexpr uint16_t kAttrMask = 0x07; // dp word: the mask of the hero's terrain attribute

// The stubs read hero_ and outside_ through the captured this when they are called, so a test
// changes the hero or the window answer between runs without placing the stubs again.
class TriggersTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr11_UnknownSprite_Main, lbl::QVR1_NorSpr12_UnknownSprite_Main,
                      lbl::QVR1_NorSpr13_UnknownSprite_Main});
        // The hero's slot offset comes back in Y; the mains under test learn from it which hero's
        // words to read and write.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = hero_; });
        stub(lbl::CODE_BDF488, StubReturn::kRtl);
        // Carry set is the answer for a sprite outside the window, and it is what sends type $11
        // on to CODE_BDF6D4.
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_ ? 1 : 0; });
        stub(lbl::CODE_BDF6D4, StubReturn::kRtl);
        stub(lbl::CODE_BCB912, StubReturn::kRtl);
        current(kTrigger);
        slot_word(SpriteXPos, kX);
        slot_word(SpriteYPos, kY);
        // The trigger's parameter is the entrance number the tests look for afterwards, in
        // HeroExitEntrance and, for type $12, in ReturnEntranceNumber.
        slot_word(TypeParam1375, 0x0077);
        // Both heroes get the same words, so changing hero needs only a new position. State $0042
        // differs from the $001B that firing writes, so an untouched state can be told apart.
        for (uint16_t h : {2, 4}) {
            wram_word(SpriteState + h, 0x0042);
            wram_word(SpriteCollisionFlags + h, 0x0101);
            wram_word(SpriteSurface + h, 0x0020);
        }
        // With surface $0020, mask $00FF and reference $0010, the masked attribute $20 differs
        // from the reference, so type $13's terrain condition holds by default.
        wram_word(kAttrMask, 0x00FF);
        wram_word(SlopeClassLimit, 0x0010);
        hero_at(kX, kY);
    }
    // Writes to the slot in hero_ at the time of the call, so it has to be called again after
    // second_hero().
    void hero_at(uint16_t x, uint16_t y) {
        wram_word(SpriteXPos + hero_, x);
        wram_word(SpriteYPos + hero_, y);
    }
    // Nothing switches back to the first hero. The loops therefore take false before true, and
    // whatever follows a loop in the same test still runs as the second hero.
    void second_hero() {
        hero_ = 4;
        wram_word(ActiveHeroSelector, 2);
    }
    Outcome run(const KitLabel& main, uint8_t type) {
        Outcome o = run_differential(main, from_sprite_pass(type));
        EXPECT_EQ(o.cpu.s, 0x01FF);
        return o;
    }
    // Types $11 and $13 must write both words to count as fired. HeroExitEntrance is indexed from
    // 0 while hero slots start at 2, hence the - 2: slot 4 uses the word at offset 2.
    bool fired(const Outcome& o) const {
        return word(o, SpriteState + hero_) == 0x001B && word(o, HeroExitEntrance + hero_ - 2) == 0x0077;
    }
    // A cart's state before the run; a hero slot keeps the hero's.
    static uint16_t initial(uint16_t slot) { return slot == 2 || slot == 4 ? 0x0042 : 0x0003; }
    uint16_t hero_ = 2;
    bool outside_ = false;
};

TEST_F(TriggersTest, TypeElevenFiresOnceTheHeroReachesItsX) {
    const Names fires{"Player_GetIndexOffset_Far", "CODE_BDF488"};
    const Names inside{"Player_GetIndexOffset_Far", "CODE_BDF7D0"};
    const Names outside{"Player_GetIndexOffset_Far", "CODE_BDF7D0", "CODE_BDF6D4"};
    struct Case {
        const char* what;
        // An int, because $8000 and -$8001 do not fit a signed 16-bit value; the cast at the call
        // wraps the sum. -$8001 gives $1000 - $8001 = $8FFF, the same position as $7FFF above, so
        // both cases fire.
        int hero_dx;
        bool outside, fires;
        // Refers to one of the three lists above, which must stay alive as long as the table does.
        const Names& calls;
    } cases[] = {
        {"equal x", 0, false, true, fires},
        {"one below, inside", -1, false, false, inside},
        {"one below, outside", -1, true, false, outside},
        {"$7FFF above", 0x7FFF, false, true, fires},
        {"$8000 above: the sign wraps", 0x8000, false, false, inside},
        {"$8001 below: the sign wraps", -0x8001, false, true, fires},
    };
    for (bool second : {false, true}) {
        if (second) second_hero();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (second ? ", second hero" : ""));
            hero_at(static_cast<uint16_t>(kX + c.hero_dx), kY);
            outside_ = c.outside;
            Outcome o = run(lbl::QVR1_NorSpr11_UnknownSprite_Main, 0x11);
            EXPECT_EQ(fired(o), c.fires);
            if (!c.fires) {
                EXPECT_EQ(word(o, SpriteState + hero_), 0x0042);
            }
            // For the second hero this is the word that the first hero's firing runs set, so the
            // check also relies on a run's writes not carrying over into the next run.
            EXPECT_EQ(word(o, HeroExitEntrance + (second ? 0 : 2)), 0); // the other hero's word
            EXPECT_EQ(call_names(o), c.calls);
        }
    }
    hero_at(kX, kY);
    expect_every_yield_resumes(lbl::QVR1_NorSpr11_UnknownSprite_Main, from_sprite_pass(0x11));
    // The firing path never asks for the window, so a second pass, short of the trigger and
    // outside, is needed to cover the yields on the way to CODE_BDF6D4.
    hero_at(kX - 1, kY);
    outside_ = true;
    expect_every_yield_resumes(lbl::QVR1_NorSpr11_UnknownSprite_Main, from_sprite_pass(0x11));
}

TEST_F(TriggersTest, TypeTwelveSwitchesTheFirstWaitingMinecart) {
    struct Cart {
        uint16_t slot, param;
    };
    struct Case {
        const char* what;
        std::vector<Cart> carts;
        int taken; // index into carts, -1: none
    } cases[] = {
        {"lower slot wins", {{0x08, 2}, {0x10, 4}}, 0},
        {"parameter 3 passed over", {{0x08, 3}, {0x0C, 4}}, 1},
        {"the last searched slot", {{0x32, 2}}, 0},
        {"hero slots and $34 never searched", {{0x02, 2}, {0x04, 4}, {0x34, 2}}, -1},
        {"parameters 0 and 5", {{0x06, 0}, {0x0A, 5}}, -1},
    };
    for (bool second : {false, true}) {
        if (second) second_hero();
        hero_at(kX, kY);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (second ? ", second hero" : ""));
            for (const Cart& k : c.carts) {
                // The search matches on type $51 together with the parameter: 2 and 4 are accepted
                // here, while 0, 3 and 5 are not.
                wram_word(SpriteType + k.slot, 0x0051);
                wram_word(TypeParam1375 + k.slot, k.param);
                wram_word(SpriteState + k.slot, initial(k.slot));
            }
            Outcome o = run(lbl::QVR1_NorSpr12_UnknownSprite_Main, 0x12);
            EXPECT_EQ(word(o, ReturnEntranceNumber), 0x0077); // in every such frame
            // Every seeded cart is checked, not just the taken one: with carts in $08 and $10, the
            // first goes to $000C and the second must keep $0003.
            for (size_t i = 0; i < c.carts.size(); ++i)
                EXPECT_EQ(word(o, SpriteState + c.carts[i].slot),
                          static_cast<int>(i) == c.taken ? 0x000C : initial(c.carts[i].slot));
            if (c.taken >= 0) {
                // The hero's index is asked for a second time only after a match; that shifts
                // CODE_BCB912 to index 2 in the call list.
                EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "Player_GetIndexOffset_Far",
                                                "CODE_BCB912", "CODE_BDF488"}));
                EXPECT_EQ(o.calls[2].a, 0x0000);
                EXPECT_EQ(word(o, HeroExitEntrance + hero_ - 2), 0x0077);
            } else {
                EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far"})); // the trigger stays
                EXPECT_EQ(word(o, HeroExitEntrance + hero_ - 2), 0);
            }
            // Unlike types $11 and $13, this trigger writes the hero's entrance word without
            // setting state $001B, so fired() does not apply here.
            EXPECT_EQ(word(o, SpriteState + hero_), 0x0042); // the hero's state is not touched
            // Seeded words last until overwritten, so a leftover cart could win a later case: the
            // one in $0C would be taken before the one in $32. Hero slots get $0042 back instead
            // of 0, because the state check above depends on it.
            for (const Cart& k : c.carts) {
                wram_word(SpriteType + k.slot, 0);
                wram_word(TypeParam1375 + k.slot, 0);
                wram_word(SpriteState + k.slot, initial(k.slot) == 0x0042 ? 0x0042 : 0);
            }
        }
    }
    // Not yet reached: nothing at all.
    hero_at(kX - 1, kY);
    Outcome o = run(lbl::QVR1_NorSpr12_UnknownSprite_Main, 0x12);
    // The entrance number is written once x is reached, with or without a cart, so 0 here shows
    // that the position test comes first.
    EXPECT_EQ(word(o, ReturnEntranceNumber), 0);
    EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far"}));
    // The search loop's blocks, with a cart passed over before the match.
    hero_at(kX, kY);
    wram_word(SpriteType + 0x08, 0x0051);
    wram_word(TypeParam1375 + 0x08, 3);
    wram_word(SpriteType + 0x0C, 0x0051);
    wram_word(TypeParam1375 + 0x0C, 4);
    expect_every_yield_resumes(lbl::QVR1_NorSpr12_UnknownSprite_Main, from_sprite_pass(0x12));
}

TEST_F(TriggersTest, TypeThirteenNeedsTheSquareTheGroundAndTheAttribute) {
    struct Case {
        const char* what;
        // Offsets of the hero from the trigger. The accepted range is lopsided, 16 values on each
        // axis, so both ends are tested together with their first rejected neighbours.
        int dx, dy;
        // The attribute condition is surface & mask != reference, not a greater-than test: $30 &
        // $1F = $10 equals the reference and blocks, while mask 0 gives 0, which is below $10 and
        // still fires.
        uint16_t flags, surface, mask, reference;
        bool fires;
    } cases[] = {
        {"x - 7", -7, 0, 0x0101, 0x0020, 0xFF, 0x10, true},
        {"x + 8", 8, 0, 0x0101, 0x0020, 0xFF, 0x10, true},
        {"x - 8", -8, 0, 0x0101, 0x0020, 0xFF, 0x10, false},
        {"x + 9", 9, 0, 0x0101, 0x0020, 0xFF, 0x10, false},
        {"y - 7", 0, -7, 0x0101, 0x0020, 0xFF, 0x10, true},
        {"y + 8", 0, 8, 0x0101, 0x0020, 0xFF, 0x10, true},
        {"y - 8", 0, -8, 0x0101, 0x0020, 0xFF, 0x10, false},
        {"y + 9", 0, 9, 0x0101, 0x0020, 0xFF, 0x10, false},
        {"contact only since this frame", 0, 0, 0x0001, 0x0020, 0xFF, 0x10, false},
        {"contact only last frame", 0, 0, 0x0100, 0x0020, 0xFF, 0x10, false},
        {"masked attribute equal to the reference", 0, 0, 0x0101, 0x0030, 0x1F, 0x10, false},
        {"mask 0, reference 0", 0, 0, 0x0101, 0x0020, 0x00, 0x00, false},
        {"mask 0, reference not 0", 0, 0, 0x0101, 0x0020, 0x00, 0x10, true},
    };
    for (bool second : {false, true}) {
        if (second) second_hero();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (second ? ", second hero" : ""));
            hero_at(static_cast<uint16_t>(kX + c.dx), static_cast<uint16_t>(kY + c.dy));
            // All four condition words are written for each case, since the values of the case
            // before would otherwise remain.
            wram_word(SpriteCollisionFlags + hero_, c.flags);
            wram_word(SpriteSurface + hero_, c.surface);
            wram_word(kAttrMask, c.mask);
            wram_word(SlopeClassLimit, c.reference);
            Outcome o = run(lbl::QVR1_NorSpr13_UnknownSprite_Main, 0x13);
            EXPECT_EQ(fired(o), c.fires);
            // When it does not fire, type $13 makes no window check, unlike type $11, so the index
            // lookup is the only call.
            const Names calls = c.fires ? Names{"Player_GetIndexOffset_Far", "CODE_BDF488"}
                                        : Names{"Player_GetIndexOffset_Far"};
            EXPECT_EQ(call_names(o), calls);
        }
    }
    // A corner of the square, with both axes at an accepted limit at once. The mask is still 0 and
    // the reference $10 from the last case, so the attribute condition holds and the run passes
    // through every test to the firing path.
    hero_at(kX + 8, kY - 7);
    wram_word(SpriteCollisionFlags + hero_, 0x0101);
    wram_word(SpriteSurface + hero_, 0x0020);
    expect_every_yield_resumes(lbl::QVR1_NorSpr13_UnknownSprite_Main, from_sprite_pass(0x13));
}

} // namespace
