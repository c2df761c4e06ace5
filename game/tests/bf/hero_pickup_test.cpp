// The pick-up action: on the ground only, not in animation $4A, nothing
// found or the other hero found, and the pick-up with its links and the flip
// bits copied from either facing; the empty action beside it; forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kDrawWord = 0x0B8D; // slot word the drawing pass reads
constexpr uint16_t kSpriteWork13E9 = 0x13E9;
constexpr uint16_t kSprite = 0x0010;   // the slot the overlap search finds

class HeroPickupTest : public routine_test::RoutineTest {
protected:
    uint16_t found = 0; // the overlap search's answer: 0 for none

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBE38, lbl::CODE_BFBE39});
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            kit_clc(cpu);
            if (found) {
                kit_sec(cpu);
                kit_wr16(cpu, kit_dp(cpu, wram::hitbox::OtherSpriteSlot), found);
            }
        });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, 4);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteCollisionFlags + 4, 0x0101);
        wram_word(wram::HeroAnimation + 2, 0x0001);
        wram_word(wram::HeroFlags + 2, 0x01C5);
        wram_word(wram::SpriteState + 4, 0x0003);
        wram_word(wram::SpriteXTargetSpeed + 4, 0x0200);
        wram_word(wram::hitbox::OtherSpriteSlot, 0x0030);
        wram_word(wram::SpriteCountdown + kSprite, 0x7777);
        wram_word(kSpriteWork13E9 + kSprite, 0x7777);
        wram_word(wram::SpriteWorkWord + kSprite, 0x7777);
    }
};

TEST_F(HeroPickupTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFBE38", "CODE_BFBE39"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroPickupTest, NothingPickedUp) {
    const struct {
        const char* name;
        uint16_t collision, animation, found;
        std::vector<std::string> calls;
    } rows[] = {
        {"in the air", 0x0100, 0x0001, kSprite, {}},
        {"animation $4A", 0x0101, 0x004A, kSprite, {}},
        {"nothing found", 0x0001, 0x0001, 0, {"CODE_BBA4C8", "CODE_BBA58D"}},
        {"the other hero found", 0x0001, 0x0001, 2, {"CODE_BBA4C8", "CODE_BBA58D"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        found = r.found;
        wram_word(wram::SpriteCollisionFlags + 4, r.collision);
        wram_word(wram::HeroAnimation + 2, r.animation);
        Outcome o = run_differential(lbl::CODE_BFBE39, Entry{});
        EXPECT_EQ(call_names(o), r.calls);
        if (!r.calls.empty()) {
            EXPECT_EQ(o.calls[0].a, 2);
            EXPECT_EQ(o.calls[1].a, 0x0010);
        }
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + 2), 0);
        EXPECT_EQ(word(o, wram::SpriteState + 4), 0x0003);
        EXPECT_EQ(word(o, wram::hitbox::OtherSpriteSlot), r.calls.empty() ? 0x0030 : (r.found ? r.found : 0x0030));
        expect_every_yield_resumes(lbl::CODE_BFBE39, Entry{});
    }
}

TEST_F(HeroPickupTest, PickUpLinksTheSpriteAndCopiesTheFlip) {
    found = kSprite;
    const struct {
        uint16_t hero_attributes, sprite_before, sprite_after;
    } rows[] = {{0x4000, 0x0123, 0x4123}, {0x0000, 0xC123, 0x0123}, {0x8E00, 0x4000, 0x8000}, {0xC000, 0x3FFF, 0xFFFF}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hero_attributes);
        wram_word(wram::SpriteAttributes + 4, r.hero_attributes);
        wram_word(wram::SpriteAttributes + kSprite, r.sprite_before);
        Outcome o = run_differential(lbl::CODE_BFBE39, Entry{});
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA58D", "Player_SetAnimation"}));
        EXPECT_EQ(o.calls[2].a, 0x0047);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + 2), kSprite);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + 0), 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + kSprite), 0x0010);
        EXPECT_EQ(word(o, wram::SpriteCountdown + kSprite), 4); // the link to the hero's slot
        EXPECT_EQ(word(o, kSpriteWork13E9 + kSprite), 0);
        EXPECT_EQ(word(o, wram::SpriteWorkWord + kSprite), 0);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSprite), r.sprite_after);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 4), r.hero_attributes);
        EXPECT_EQ(word(o, kDrawWord + kSprite), 0x00E0);
        EXPECT_EQ(word(o, kDrawWord + 4), 0x00E4);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 4), 0);
        EXPECT_EQ(word(o, wram::SpriteState + 4), 0x0017);
        EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0105);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_BFBE39, Entry{});
}

TEST_F(HeroPickupTest, HoldingHeroActionReturnsAtOnce) {
    Entry e;
    e.a = 0x1234;
    e.flags = 0x01;
    Outcome o = run_differential(lbl::CODE_BFBE38, e);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_TRUE(o.calls.empty());
}

} // namespace
