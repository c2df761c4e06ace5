// The sprite gravity steps (ordinary, light and the swimming hero's weak
// gravity with its two floors) and the far entries of the X-speed approach
// with their choice of the rate index.
#include "sprite_physics_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace physics_test;

class GravityStepTest : public PhysicsTest {};

TEST_F(GravityStepTest, OrdinaryAndLightStepsAddAndFloorAtF800) {
    struct Case {
        const KitLabel* label;
        uint16_t speed, result;
    };
    const Case cases[] = {
        {&lbl::CODE_BFB12B, 0x0400, 0x0390}, {&lbl::CODE_BFB12B, 0xF870, 0xF800}, {&lbl::CODE_BFB12B, 0xF850, 0xF800},
        {&lbl::CODE_BFB12B, 0xF800, 0xF800}, {&lbl::CODE_BFB12B, 0x8010, 0x7FA0}, {&lbl::CODE_BFB142, 0x0000, 0xFFD0},
        {&lbl::CODE_BFB142, 0xF830, 0xF800}, {&lbl::CODE_BFB142, 0xF82F, 0xF800}, {&lbl::CODE_BFB142, 0xF831, 0xF801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label->name << " " << std::hex << c.speed);
        slot_word(wram::SpriteYSpeed, c.speed);
        Entry e;
        e.y = 0x1234;
        e.db = 0x7E;
        Outcome o = effect_differential(*c.label, e);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.result);
        EXPECT_EQ(o.cpu.a, c.result);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 0x1234);
        EXPECT_EQ(o.cpu.db, 0x7E);
    }
}

TEST_F(GravityStepTest, WeakGravityFloorFollowsTheDownButton) {
    struct Case {
        uint16_t countdown, held, speed, result, floor;
    };
    const Case cases[] = {
        {0, 0x0000, 0xFEC0, 0xFEC0, 0xFEC0}, {0, 0x0400, 0xFEC0, 0xFEB4, 0xFE00}, {0, 0x0000, 0xFE00, 0xFEC0, 0xFEC0},
        {0, 0x0400, 0xFE05, 0xFE00, 0xFE00}, {0, 0xFBFF, 0x0100, 0x00F4, 0xFEC0}, {3, 0x0400, 0xFE00, 0xFE00, 0x4C4C},
    };
    for (uint16_t hero : {0, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " countdown " << c.countdown << " held " << std::hex
                                            << c.held << " speed " << c.speed);
            wram_word(wram::HeroIndex, hero);
            wram_word(wram::HeroHeldButtons + hero, c.held);
            wram_word(wram::HeroHeldButtons + (hero ^ 2), c.held ^ 0x0400);
            wram_word(wram::SpritePassCountdown, c.countdown);
            wram_word(wram::ScratchPointer, 0x4C4C);
            slot_word(wram::SpriteYSpeed, c.speed);
            Entry e;
            e.x = 0x20;
            e.y = 0x40;
            Outcome o = effect_differential(lbl::CODE_BFAF69, e);
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.result);
            EXPECT_EQ(word(o, wram::ScratchPointer), c.floor);
            if (c.countdown) {
                EXPECT_EQ(o.cpu.a, c.countdown);
                EXPECT_EQ(o.cpu.x, 0x20);
                EXPECT_EQ(o.cpu.y, 0x40);
            } else {
                EXPECT_EQ(o.cpu.a, c.result);
                EXPECT_EQ(o.cpu.x, kSlot);
                EXPECT_EQ(o.cpu.y, hero);
            }
        }
    }
}

TEST_F(GravityStepTest, GravityStepsYieldOnlyAtTheirEntry) {
    slot_word(wram::SpriteYSpeed, 0xF850);
    for (const KitLabel* l : {&lbl::CODE_BFB12B, &lbl::CODE_BFB142, &lbl::CODE_BFAF69}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, Entry{});
    }
    wram_word(wram::SpritePassCountdown, 1);
    expect_every_yield_resumes(lbl::CODE_BFAF69, Entry{});
}

TEST_F(GravityStepTest, SpeedApproachEntriesChooseTheRateIndex) {
    struct Case {
        uint16_t mode, flags, run, index;
    };
    const Case cases[] = {
        {4, 0x0001, 0, 3}, {9, 0x0001, 0, 3},     {4, 0x0001, 4, 8},      {9, 0xFFFF, 0xFFFF, 8},
        {4, 0x0000, 4, 0}, {9, 0x0100, 0, 0},     {9, 0xFFFE, 0xFFFF, 0}, {3, 0x0001, 4, 0},
        {5, 0x0001, 0, 0}, {0x0104, 0x0001, 4, 0},
    };
    const uint16_t slot_off = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flags " << std::hex << c.flags << " run " << c.run);
        wram_word(wram::CurrentSpriteSlot, slot_off);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SceneMode, c.mode);
        wram_word(wram::SpriteCollisionFlags + slot_off, c.flags);
        wram_word(wram::HeroFlags + 2, c.run);
        wram_word(wram::HeroFlags + slot_off, static_cast<uint16_t>(~c.run)); // not read through the slot
        Entry e;
        e.jsl = true;
        Outcome o = effect_differential(lbl::CODE_BFB159, e);
        ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFB191"});
        EXPECT_EQ(o.calls[0].a, c.index);
        EXPECT_EQ(o.calls[0].y, slot_off);
        EXPECT_EQ(o.cpu.s, 0x01FF);  // the approach's RTL ended the long call
    }
    for (uint16_t index : {0, 2, 8}) {
        SCOPED_TRACE(index);
        wram_word(wram::CurrentSpriteSlot, slot_off);
        wram_word(wram::SpriteXRateIndex + slot_off, index);
        Entry e;
        e.jsl = true;
        Outcome o = effect_differential(lbl::CODE_BFB18C, e);
        ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_BFB191"});
        EXPECT_EQ(o.calls[0].a, index);
        EXPECT_EQ(o.calls[0].y, slot_off);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    Entry e;
    e.jsl = true;
    wram_word(wram::SceneMode, 4);
    expect_every_yield_resumes(lbl::CODE_BFB159, e);
    expect_every_yield_resumes(lbl::CODE_BFB18C, e);
}

} // namespace
