// The minecart's own first rider, its collisions and the hit reaction: the
// momentum doubling, flip and attribute merge of the spawned rider, the
// failed spawn; the hit code 8 and the cleared classes of the sprite run
// into, the effect and sound; the hit cart's code 1 for its rider and state
// 15. Each on the listed bytes in the interpreter against the translation,
// with the forced-yield walks.
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;
using Names = std::vector<std::string>;

// The slot fits in one byte, which is all the spawn stub writes. It differs from both cart slots
// used below ($000C and $0002), so a link stored at the wrong end shows up.
constexpr uint16_t kRider = 0x0014;

// Runs three cart routines with their outside calls answered by stubs. The stubs read spawn_,
// attr_ and found_ at the moment they are called, so a test chooses the outcome by setting these
// before a run, also between two runs of one loop.
class MinecartCollisionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6A660, lbl::CODE_B6A695, lbl::CODE_B6A6C3});
        // Carry is the spawn's answer: clear with a slot, set without one. On failure the slot
        // word, the attributes and DB stay as they were.
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = spawn_ ? 0 : 1;
            cpu->a = 0;
            if (spawn_) {
                cpu->wram[SpawnedSpriteSlot] = kRider;
                cpu->wram[SpriteAttributes + kRider] = 0x00;
                // Only the high byte of attr_ reaches the rider, and the low byte is set to 0. Low
                // bits seen in a result, such as the 3 in $2003, therefore come from the routine
                // under test.
                cpu->wram[SpriteAttributes + kRider + 1] = static_cast<uint8_t>(attr_ >> 8);
                cpu->db = 0xB5;
            }
        });
        stub(lbl::CODE_B6A0CB, StubReturn::kRts);
        stub(lbl::CODE_B6A01F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = cpu->wram[CurrentSpriteSlot]; });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // A nonzero found_ is a hit with carry set; 0 is a miss with carry clear. Only the low
        // byte of the slot word is written.
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = found_ ? 1 : 0;
            cpu->wram[hitbox::OtherSpriteSlot] = static_cast<uint8_t>(found_);
        });
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFBAF8, StubReturn::kRtl);
    }
    // The default X of $7777 matches no slot used here, so a routine that needs the current sprite
    // has to read CurrentSpriteSlot.
    static Entry near(uint16_t x = 0x7777) {
        Entry e;
        e.x = x;
        e.db = 0x80;
        return e;
    }
    bool spawn_ = true;
    uint16_t attr_ = 0x2000;
    uint16_t found_ = 0;
};

TEST_F(MinecartCollisionTest, FirstRiderMomentumFlipAndAttributes) {
    // The flip bit $4000 follows the sign of the momentum before it is doubled: $4000 becomes
    // $8000 yet leaves the rider unflipped, while $8000 wraps to 0 and still turns $8000 into
    // $C000. The bit is replaced, not merged: attributes $4000 with momentum 0 end as 0.
    const struct {
        uint16_t cart, momentum, attr, doubled, rider_attr;
    } cases[] = {{0x000C, 0x0100, 0x2000, 0x0200, 0x2003}, {0x000C, 0xFF00, 0x2000, 0xFE00, 0x6003},
                 {0x0002, 0x0000, 0x4000, 0x0000, 0x0000}, {0x0002, 0x4000, 0x0000, 0x8000, 0x0000},
                 {0x0002, 0x8000, 0x8000, 0x0000, 0xC000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cart * 0x10000 + c.momentum);
        attr_ = c.attr;
        wram_word(CurrentSpriteSlot, c.cart);
        wram_word(SpriteXTargetSpeed + c.cart, c.momentum);
        // A stale word in the rider's slot, so that the 0 expected afterwards proves a write.
        wram_word(0x1105 + kRider, 0x3333);
        Outcome o = run_differential(lbl::CODE_B6A660, near());
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "CODE_B6A0CB", "CODE_B6A01F"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0xC623);
        // The two links must name each other: the cart's word holds the rider and the rider's word
        // holds the cart.
        EXPECT_EQ(word(o, FirstLink + c.cart), kRider);
        EXPECT_EQ(word(o, FirstLink + kRider), c.cart);
        EXPECT_EQ(word(o, SpriteXTargetSpeed + c.cart), c.doubled);
        EXPECT_EQ(word(o, SpriteAttributes + kRider), c.rider_attr);
        EXPECT_EQ(word(o, 0x1105 + kRider), 0);
        EXPECT_EQ(o.cpu.x, c.cart);
    }
    // The walk uses what the last row left set: slot $0002, momentum $8000 and attributes $8000.
    expect_every_yield_resumes(lbl::CODE_B6A660, near());
}

// The spawn must be tested before anything is stored. A doubling done first would leave the cart
// at $0200 with no rider linked.
TEST_F(MinecartCollisionTest, AFailedRiderSpawnChangesNothing) {
    spawn_ = false;
    wram_word(CurrentSpriteSlot, 0x000C);
    wram_word(SpriteXTargetSpeed + 0x000C, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6A660, near());
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(call_names(o), Names{"CODE_B5804C"});
    EXPECT_EQ(word(o, SpriteXTargetSpeed + 0x000C), 0x0100);
    EXPECT_EQ(word(o, FirstLink + 0x000C), 0);
    expect_every_yield_resumes(lbl::CODE_B6A660, near());
}

TEST_F(MinecartCollisionTest, RunningIntoASprite) {
    for (uint16_t found : {0x0000, 0x0014}) {
        SCOPED_TRACE(found);
        found_ = found;
        wram_word(SpriteEvent + 0x0014, 0);
        // The class word $0009 holds the searched bit $0008 and one more. The 0 expected after a
        // hit shows that the whole word is cleared, since dropping just the matched bit would
        // leave 1.
        wram_word(CollisionClass + 0x0014, 0x0009);
        Outcome o = run_differential(lbl::CODE_B6A695, near());
        EXPECT_EQ(o.cpu.flag_c != 0, found != 0);
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0008);  // the class mask
        if (found) {
            EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA58D", "CODE_B5802F",
                                            "Sound_QueueSFX_Alt_Far"}));
            ASSERT_GE(o.calls.size(), 4u);
            EXPECT_EQ(o.calls[2].y, 0x884B);
            EXPECT_EQ(o.calls[3].a, 0x0011);
            EXPECT_EQ(word(o, SpriteEvent + found), 8);
            EXPECT_EQ(word(o, CollisionClass + found), 0);
        } else {
            EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA58D"}));
            EXPECT_EQ(word(o, CollisionClass + 0x0014), 0x0009);
        }
        expect_every_yield_resumes(lbl::CODE_B6A695, near());
    }
}

// Begins with the event code 8 that the collision test above sees written to the sprite run into.
// The code must be consumed, back to 0, as the state moves from 3 to 15. The routine is entered by
// a far call, and S back at $01FF shows that its return matches.
TEST_F(MinecartCollisionTest, TheHitCartsReaction) {
    wram_word(CurrentSpriteSlot, 0x0012);
    wram_word(SpriteEvent + 0x0012, 8);
    wram_word(SpriteState + 0x0012, 3);
    Entry e = near(0x0012);
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_B6A6C3, e);
    EXPECT_EQ(word(o, SpriteEvent + 0x0012), 0);
    EXPECT_EQ(word(o, SpriteState + 0x0012), 15);
    EXPECT_EQ(call_names(o), Names{"CODE_BFBAF8"});
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6A6C3, e);
}

} // namespace
