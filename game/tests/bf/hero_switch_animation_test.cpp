// The hero-switch animation chain (described by its effect): both heroes
// stopped, slot 2 before slot 4, the animation by selector and hero (the
// hero animation words and the table entries the animation start gets,
// through the real Player_SetAnimation) with the exact return addresses of
// its call sites, DP $82, DP $84 and S put back, and a yield only at each
// label.
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

struct AnimationStart {
    uint16_t entry, slot, hero; // the animation table entry started
    uint32_t ret; // return address on the stack: the JSL's last byte
};

class HeroSwitchAnimationTest : public routine_test::RoutineTest {
protected:
    std::vector<AnimationStart> starts;

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::Player_SetAnimation);
        // Player_SetAnimation runs on into the animation start with the entry.
        stub(lbl::Anim_Start, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint8_t* w = cpu->wram;
            const uint16_t s = cpu->s;
            starts.push_back({cpu->a, static_cast<uint16_t>(w[wram::CurrentSpriteSlot] | w[wram::CurrentSpriteSlot + 1] << 8),
                              static_cast<uint16_t>(w[wram::HeroIndex] | w[wram::HeroIndex + 1] << 8),
                              static_cast<uint32_t>(w[s + 1] | w[s + 2] << 8 | w[s + 3] << 16)});
        });
        for (uint16_t slot : {2, 4}) {
            wram_word(wram::SpriteXSpeed + slot, 0x0300);
            wram_word(wram::SpriteXTargetSpeed + slot, 0x0300);
            wram_word(wram::SpriteYSpeed + slot, 0xF800);
            wram_word(wram::SpriteCountdown + slot, 0x0010);
        }
    }
};

TEST_F(HeroSwitchAnimationTest, StopsBothHeroesAndStartsTheirAnimations) {
    const struct {
        const char* name;
        uint16_t selector, running_slot;
        AnimationStart first, second;
    } rows[] = {
        {"switched to the second hero", 2, 2, {0x50, 2, 0, 0xBFC0A1}, {0xB7, 4, 2, 0xBFC0A9}},
        {"switched to the first hero", 1, 4, {0x4F, 2, 0, 0xBFC08A}, {0xB8, 4, 2, 0xBFC092}},
        {"a selector other than 1", 0, 4, {0x50, 2, 0, 0xBFC0A1}, {0xB7, 4, 2, 0xBFC0A9}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        starts.clear();
        wram_word(wram::ActiveHeroSelector, r.selector);
        wram_word(wram::CurrentSpriteSlot, r.running_slot);
        wram_word(wram::HeroIndex, r.running_slot - 2);
        Outcome o = run_translated(lbl::CODE_BFC03A, Entry{});
        ASSERT_EQ(starts.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const AnimationStart& want = i == 0 ? r.first : r.second;
            EXPECT_EQ(starts[i].entry, want.entry) << i;
            EXPECT_EQ(starts[i].slot, want.slot) << i;
            EXPECT_EQ(starts[i].hero, want.hero) << i;
            EXPECT_EQ(starts[i].ret, want.ret) << i;
        }
        // The hero animation words hold the numbers: $4F or $50.
        EXPECT_EQ(word(o, wram::HeroAnimation + 0), r.first.entry);
        EXPECT_EQ(word(o, wram::HeroAnimation + 2), r.second.entry - 0x68);
        for (uint16_t slot : {2, 4}) {
            EXPECT_EQ(word(o, wram::SpriteCountdown + slot), 0xFFFF);
            EXPECT_EQ(word(o, wram::SpriteXSpeed + slot), 0);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + slot), 0);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + slot), 0);
        }
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), r.running_slot);
        EXPECT_EQ(word(o, wram::HeroIndex), r.running_slot - 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The per-hero step's call of the choice ($BF:C06B) under the second start.
        EXPECT_EQ(word(o, 0x01F8), 0xC06D);
    }
}

TEST_F(HeroSwitchAnimationTest, PerHeroStepKeepsTheOtherHero) {
    wram_word(wram::ActiveHeroSelector, 1);
    wram_word(wram::CurrentSpriteSlot, 4);
    wram_word(wram::HeroIndex, 2);
    Entry e;
    e.x = 2;
    Outcome o = run_translated(lbl::CODE_BFC04F, e);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].entry, 0x4F);
    EXPECT_EQ(starts[0].slot, 2);
    EXPECT_EQ(starts[0].hero, 0);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), 0);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), 0x0300);
    EXPECT_EQ(word(o, wram::SpriteCountdown + 4), 0x0010);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 4);
    EXPECT_EQ(word(o, wram::HeroIndex), 2);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroSwitchAnimationTest, YieldsStopAtTheBlocks) {
    wram_word(wram::ActiveHeroSelector, 2);
    wram_word(wram::CurrentSpriteSlot, 2);
    Entry e;
    e.x = 4;
    // The chain's first link (its span has bytes no step fills) stops only
    // at its label.
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BFC03A, e)) stops.push_back(p.block);
    EXPECT_EQ(stops, std::vector<uint32_t>{lbl::CODE_BFC03A.addr});
    // The per-hero step and the animation choice stop in every block.
    for (const KitLabel* l : {&lbl::CODE_BFC04F, &lbl::CODE_BFC075}) {
        SCOPED_TRACE(l->name);
        const auto points = yield_points(*l, e);
        ASSERT_GT(points.size(), 1u);
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

} // namespace
