// The placement approach state and its horizontal approach step: the
// speeds by distance (5 left, $20 right, at the target, the 16-bit
// truncation beyond $0800 pixels), the facing test only within 8 pixels,
// the turn step every frame, the hold check while the trail is unchanged
// and state 6 with the trail rebuilt once it has advanced. The state's
// listing is partial: the fixture puts its steps in a plain form where the
// listing leaves the cartridge's bytes (placement_approach_gap.h). Its
// callees are recording stubs.
#include "hero_effect_state_fixture.h"
#include "listing_check.h"
#include "placement_approach_gap.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

constexpr uint16_t kSlot = 0x0004, kSigned = 0x4C, kSize = 0x4E;

class HeroPlacementApproachTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        rom_listings({lbl::CODE_BF8BFD, lbl::CODE_BF8C67});
        rom(placement_approach_gap::kAt, placement_approach_gap::bytes());
        // The gravity step leaves X = the slot and Y = HeroIndex for the approach.
        callee(lbl::CODE_BFAF38, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->x = dp(cpu, CurrentSpriteSlot);
            cpu->y = dp(cpu, HeroIndex);
        });
        for (const KitLabel* l : {&lbl::CODE_BF8C8E, &lbl::CODE_BF8CB0, &lbl::Sprite_TerrainCollisionB})
            callee(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::CODE_BF8AA8, &lbl::CODE_BCB82A})
            callee(*l, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(HeroIndex, 2);
        wram_word(SpriteState + kSlot, 0x0005);
        wram_word(SpriteControl + kSlot, 0x0010);
        wram_word(SpriteXPos + kSlot, 0x0400);
        wram_word(FollowPathWriteIndex, 0x0012);
        wram_word(FollowSpotIndex, 0x0012);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
    static Entry state_entry_at(uint16_t slot) {
        Entry e = state_entry();
        e.y = slot;
        return e;
    }
    Entry approach_entry() const {
        Entry e;
        e.x = kSlot;
        e.y = 2;
        return e;
    }
};

TEST_F(HeroPlacementApproachTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8BFD", "CODE_BF8C67"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroPlacementApproachTest, ApproachSpeedByDistance) {
    const struct {
        const char* name;
        uint16_t target, signed_distance, size, speed;
    } rows[] = {
        {"5 to the left", 0x03FB, 0xFFFB, 0x0005, 0xFFB0},
        {"$20 to the right", 0x0420, 0x0020, 0x0020, 0x0200},
        {"at the target", 0x0400, 0x0000, 0x0000, 0x0000},
        {"$0800 to the right wraps", 0x0C00, 0x0800, 0x0800, 0x8000},
        {"$1001 to the left wraps", 0xF3FF, 0xEFFF, 0x1001, 0xFFF0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(HeroTargetX + 2, r.target);
        wram_word(SpriteXSpeed + kSlot, 0x1234);
        Outcome o = run_differential(lbl::CODE_BF8C67, approach_entry());
        EXPECT_EQ(word(o, kSigned), r.signed_distance);
        EXPECT_EQ(word(o, kSize), r.size);
        EXPECT_EQ(word(o, SpriteXSpeed + kSlot), r.speed);
        EXPECT_EQ(o.cpu.a, r.speed);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 2);
        expect_every_yield_resumes(lbl::CODE_BF8C67, approach_entry());
    }
}

TEST_F(HeroPlacementApproachTest, FacingTestWithin8PixelsAndTheHoldCheckWhileTheTrailWaits) {
    const struct {
        uint16_t target;
        bool facing;
    } rows[] = {{0x0400, true}, {0x0407, true}, {0x03F9, true}, {0x0408, false}, {0x03F8, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "target " << r.target);
        wram_word(HeroTargetX + 2, r.target);
        Outcome o = run(lbl::CODE_BF8BFD, state_entry_at(kSlot));
        Names calls{"CODE_BFAF38"};
        if (r.facing) calls.push_back("CODE_BF8C8E");
        calls.insert(calls.end(), {"CODE_BF8CB0", "Sprite_TerrainCollisionB", "Anim_Advance", "CODE_BF8AA8"});
        EXPECT_EQ(seen_names(), calls);
        EXPECT_EQ(word(o, SpriteControl + kSlot), 0x8010);
        EXPECT_EQ(word(o, SpriteState + kSlot), 0x0005);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    wram_word(HeroTargetX + 2, 0x0420);
    run_differential(lbl::CODE_BF8BFD, state_entry_at(kSlot));
    expect_every_yield_resumes(lbl::CODE_BF8BFD, state_entry_at(kSlot));
}

TEST_F(HeroPlacementApproachTest, AdvancedTrailGivesState6AndRebuildsIt) {
    wram_word(HeroTargetX + 2, 0x0420);
    wram_word(FollowPathWriteIndex, 0x0014);
    Outcome o = run(lbl::CODE_BF8BFD, state_entry_at(kSlot));
    EXPECT_EQ(seen_names(), (Names{"CODE_BFAF38", "CODE_BF8CB0", "Sprite_TerrainCollisionB", "Anim_Advance",
                                   "CODE_BCB82A"}));
    EXPECT_EQ(word(o, SpriteState + kSlot), 0x0006);
    EXPECT_EQ(word(o, SpriteXSpeed + kSlot), 0x0200); // this frame's approach still ran
    EXPECT_EQ(word(o, SpriteControl + kSlot), 0x8010);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    run_differential(lbl::CODE_BF8BFD, state_entry_at(kSlot));
    expect_every_yield_resumes(lbl::CODE_BF8BFD, state_entry_at(kSlot));
}

} // namespace
