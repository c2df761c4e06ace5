// The barrel cannon's firing state with its effect object, the launched
// hero's animation and the launch velocity on the real hardware multiplier,
// and a barrel's road over frames from its start-up to the firing.
#include "barrel_cannon_fixture.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"

#include <string>
#include <vector>

namespace {

using namespace barrel_test;

class BarrelFiringTest : public BarrelTest {
protected:
    void SetUp() override {
        BarrelTest::SetUp();
        for (int k = 0; k < 16; ++k) rom_word(0xBED9CE + 2 * k, static_cast<uint16_t>(0x0100 + k));
        rom_listings({lbl::CODE_BCBCD0, lbl::CODE_BCBCD4, lbl::Player_GetIndexOffset_Far});
        sine(0x00, 0x00FF);
        sine(0x40, 0xFF01);
        stub(lbl::CODE_BCB912, StubReturn::kRtl);
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_B6F3F3, StubReturn::kRtl);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        // The spawn: slot $20 unless dp $90 says none is free.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            const bool none = rd(cpu, 0x90) != 0;
            wr(cpu, wram::SpawnedSpriteSlot, none ? 0 : 0x20);
            cpu->flag_c = none;
            cpu->a = 0;
        });
        barrel(kLaunch, 0x0040);
        barrel(kHeroBytes, 0x1234);
        barrel(kState, 4);
    }
    void sine(int index, uint16_t v) { rom_word(0xBCBCF0 + 2 * index, v); }
    Outcome fire(uint16_t timer = 0) {
        barrel(kTimer, timer);
        return run_translated(lbl::CODE_BFE541, from_sprite_pass(4));
    }
};

TEST_F(BarrelFiringTest, TimerEdgesThenTheOrdinaryFiring) {
    for (uint16_t t : {uint16_t{1}, uint16_t{0x8000}}) {
        Outcome o = fire(t);
        EXPECT_EQ(b(o, kState), 4);
        EXPECT_EQ(b(o, kTimer), static_cast<uint16_t>(t - 1));
        EXPECT_TRUE(o.calls.empty());
    }
    barrel(kBits, 0x0200);
    wram_word(wram::SpritePassFlags, 0x0011);
    wram_word(wram::HeroFlags, 0x00FF);
    hero(kClass, 0x0041);
    for (uint16_t t : {uint16_t{0}, uint16_t{0x8001}}) {
        SCOPED_TRACE(t);
        Outcome o = fire(t);
        EXPECT_EQ(b(o, kState), 5);
        EXPECT_EQ(b(o, kTimer), 0x0020);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0010);
        EXPECT_EQ(word(o, wram::HeroFlags), 0x00FC);
        EXPECT_EQ(h(o, kState), 0x0028);
        EXPECT_EQ(h(o, kClass), 0x00C1);
        EXPECT_EQ(h(o, kHome), 0x0012);
        EXPECT_EQ(h(o, kExtents), 0x0034);
        EXPECT_EQ(h(o, kXSpeed), 0x0FF0); // $00FF x $40 / 4
        EXPECT_EQ(h(o, kYSpeed), 0xF010); // -$00FF x $40 / 4
        EXPECT_EQ(word(o, kXSpeed + 0x20), 0x01FE);
        EXPECT_EQ(word(o, kYSpeed + 0x20), 0xFE02);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kBarrel);
        EXPECT_EQ(word(o, wram::HeroIndex), 0);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sound_QueueSFX", "Player_SetAnimation", "CODE_B5802F"}));
        EXPECT_EQ(o.calls[0].a, 4);
        EXPECT_EQ(word(o, wram::AreaReturnEntrance), 0);
        EXPECT_EQ(word(o, wram::HeroExitEntrance), 0);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BarrelFiringTest, SnapsTheAimForBits2And5) {
    struct Case {
        uint16_t bits, aim, after;
    };
    const Case cases[] = {
        {0x0024, 0x1555, 0x0000}, {0x0024, 0x1556, 0x2000}, {0x0024, 0x3000, 0x2000},
        {0x0024, 0xF555, 0xE000}, {0x0024, 0xF556, 0x0000}, {0x0004, 0x1556, 0x1556},
        {0x0020, 0x1556, 0x1556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim);
        barrel(kBits, c.bits);
        barrel(kAim, c.aim);
        Outcome o = fire();
        EXPECT_EQ(b(o, kAim), c.after);
    }
}

TEST_F(BarrelFiringTest, DestinationBarrelSendsTheHeroOn) {
    struct Case {
        const char* name;
        uint16_t level_flags, bit;
        bool records;
    };
    const Case cases[] = {
        {"records bit 3", 0x0000, 3, true},
        {"flag bit 11 suppresses", 0x0800, 3, false},
        {"bit number 0", 0x0000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kBits, 0x0880);
        barrel(kWait, 0x0712);
        barrel(kProgressBit, c.bit);
        rom_word(0x81D102 + 2 * 0x12, c.level_flags);
        Outcome o = fire();
        EXPECT_EQ(word(o, wram::AreaReturnEntrance), 0x0007);
        EXPECT_EQ(word(o, wram::HeroExitEntrance), 0x0012);
        EXPECT_EQ(h(o, kState), 0x002A);
        EXPECT_EQ(h(o, kClass), 0x0001);
        std::vector<std::string> want;
        if (c.records) want.push_back("CODE_BCB912");
        for (const char* n : {"CODE_BCBC37", "Sound_QueueSFX", "Player_SetAnimation", "CODE_B5802F", "Sprite_Despawn"})
            want.push_back(n);
        EXPECT_EQ(call_names(o), want);
        if (c.records) {
            EXPECT_EQ(o.calls[0].a, 3);
            EXPECT_EQ(o.calls[0].p & 0x01, 0); // carry clear
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BarrelFiringTest, FailedSpawnChangesNothingElse) {
    wram_word(0x90, 1);
    Outcome o = fire();
    EXPECT_EQ(h(o, kXSpeed), 0x0FF0);
    EXPECT_EQ(h(o, kState), 0x0028);
    EXPECT_EQ(b(o, kState), 5);
    EXPECT_EQ(word(o, kXSpeed + 0x20), 0);
}

TEST_F(BarrelFiringTest, EffectObjectTakesAnEighthRoundedDown) {
    struct Case {
        uint16_t v, eighth;
    };
    const Case cases[] = {{0x0600, 0x00C0}, {0xFA00, 0xFF40}, {0xFFFF, 0xFFFF}, {0xFFF9, 0xFFFF},
                          {0x0007, 0x0000}, {0x0008, 0x0001}, {0x8000, 0xF000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        hero(kXSpeed, c.v);
        hero(kYSpeed, c.v);
        Entry e = by_jsr();
        e.y = kHero;
        Outcome o = run_translated(lbl::CODE_BFE634, e);
        EXPECT_EQ(word(o, kXSpeed + 0x20), c.eighth);
        EXPECT_EQ(word(o, kYSpeed + 0x20), c.eighth);
        EXPECT_EQ(o.cpu.x, 0x20);
        EXPECT_EQ(o.cpu.y, kHero);
        EXPECT_EQ(o.cpu.a, c.eighth);
    }
    wram_word(0x90, 1);
    Entry e = by_jsr();
    e.y = kHero;
    Outcome o = run_translated(lbl::CODE_BFE634, e);
    EXPECT_NE(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.y, kHero);
}

TEST_F(BarrelFiringTest, FlightAnimationOnFootAndRiding) {
    // On foot, both heroes: animation $17, rate $0200, timing word 0.
    for (uint16_t slot : {uint16_t{2}, uint16_t{4}}) {
        SCOPED_TRACE(slot);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
        wram_word(static_cast<uint16_t>(0x1105 + slot), 0x0033);
        Outcome o = run_translated(lbl::CODE_BFE82F, Entry{});
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Player_SetAnimation"}));
        EXPECT_EQ(o.calls[0].a, 0x17);
        EXPECT_EQ(word(o, static_cast<uint16_t>(0x1139 + slot)), 0x0200);
        EXPECT_EQ(word(o, static_cast<uint16_t>(0x1105 + slot)), 0);
        EXPECT_EQ(o.cpu.x, slot);
    }
    // Riding: the set-up overwrites the hero's words and dp $82/$84; they come back.
    wram_word(wram::CurrentSpriteSlot, 4);
    wram_word(wram::HeroIndex, 2);
    wram_word(wram::HeroInputWords + 2, 0x0010);
    wram_word(kState + 4, 0x0029);
    wram_word(kHome + 4, 0x1111);
    wram_word(kExtents + 4, 0x2222);
    stub(lbl::CODE_B6F3F3, StubReturn::kRtl, [](RecompCpu* cpu) {
        wr(cpu, kState + 4, 0x0048);
        wr(cpu, kHome + 4, 0x0099);
        wr(cpu, kExtents + 4, 0x0088);
        wr(cpu, wram::CurrentSpriteSlot, 0x0002);
        wr(cpu, wram::HeroIndex, 0x0000);
        wr(cpu, 0x145D + 4, 0x0004);
    });
    Outcome o = run_translated(lbl::CODE_BFE82F, Entry{});
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B6F3F3", "CODE_BE8092"}));
    EXPECT_EQ(o.calls[1].a, 0x22);
    EXPECT_EQ(word(o, kState + 4), 0x0029);
    EXPECT_EQ(word(o, kHome + 4), 0x1111);
    EXPECT_EQ(word(o, kExtents + 4), 0x2222);
    EXPECT_EQ(word(o, 0x145D + 4), 0x0004);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 4);
    EXPECT_EQ(word(o, wram::HeroIndex), 2);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The buddy word read again after the set-up: cleared there, no riding animation.
    stub(lbl::CODE_B6F3F3, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, wram::HeroInputWords + 2, 0); });
    o = run_translated(lbl::CODE_BFE82F, Entry{});
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B6F3F3"}));
}

TEST_F(BarrelFiringTest, LaunchVelocityOnTheMultiplier) {
    sine(0x10, 0x0004);
    sine(0x50, 0xFFFD);
    sine(0x80, 0x0000);
    struct Case {
        const char* name;
        uint16_t aim, speed;
        uint16_t xv, yv;
        bool facing;
    };
    const Case cases[] = {
        {"aim 0", 0x0000, 0x0040, 0x0FF0, 0xF010, false},
        {"aim $F556 is direction 0", 0xF556, 0x0040, 0x0FF0, 0xF010, false},
        {"aim $0555 is direction 0", 0x0555, 0x0040, 0x0FF0, 0xF010, false},
        {"high byte of the speed unused", 0x0000, 0x1240, 0x0FF0, 0xF010, false},
        {"aim $0556 is direction 1", 0x0556, 0x0001, 0x0001, 0x0000, false},
        {"negative x faces", 0x4000, 0x0040, 0xF010, 0x0000, true},
        {"factor 0", 0x0000, 0x0000, 0x0000, 0x0000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kAim, c.aim);
        barrel(kLaunch, c.speed);
        hero(kAttr, 0x4321 ^ (c.facing ? 0x4000 : 0)); // bit 14 starts the other way
        Entry e = by_jsr();
        e.db = 0x80;
        Outcome o = run_translated(lbl::CODE_BFE887, e);
        EXPECT_EQ(h(o, kXSpeed), c.xv);
        EXPECT_EQ(h(o, kYSpeed), c.yv);
        EXPECT_EQ(h(o, kAttr), c.facing ? 0x4321 : 0x0321);
        EXPECT_EQ(o.cpu.y, kHero);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.a, c.yv);
        EXPECT_EQ(word(o, 0x76), static_cast<uint16_t>((c.speed & 0xFF) << 8));
    }
}

TEST_F(BarrelFiringTest, ABarrelFromStartUpToFiring) {
    rom_word(0xBFE34D + 6, 0xE541); // this barrel's table: 0 start-up, 1 entry, 2 hold, 3 firing
    stub(lbl::CODE_BFE9BC, StubReturn::kRts, [](RecompCpu* cpu) {
        wr(cpu, 0x88, kHero);
        cpu->flag_c = 1;
    });
    stub(lbl::CODE_BFFB2B, StubReturn::kRts);
    stub(lbl::CODE_BFA244, StubReturn::kRtl);
    barrel(kState, 0);
    barrel(kCarried, 0);
    barrel(kBits, 0x0001);
    barrel(kSpeed, 0x0100);
    barrel(kXPos, 0x0200);
    barrel(kYPos, 0x0090);
    barrel(kExtents, 0x1010);
    barrel(kDirs, 0x0000);
    hero(kState, 0x0001);
    hero(kXSpeed, 0x0333);
    // Frame 1: start-up.
    Outcome o = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, from_sprite_pass());
    EXPECT_EQ(b(o, kState), 1);
    EXPECT_EQ(b(o, kBits), 0x0041);
    EXPECT_EQ(b(o, kHome), 0x0200);
    EXPECT_EQ(b(o, kXSpeed), 0x0100);
    // Frame 2: travel and entry.
    Outcome o2 = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, next_frame(o));
    EXPECT_EQ(b(o2, kXPos), 0x0201);
    EXPECT_EQ(b(o2, kState), 2);
    EXPECT_EQ(b(o2, kCarried), kHero);
    EXPECT_EQ(b(o2, kTimer), 1);
    EXPECT_EQ(h(o2, kState), 0x0029);
    EXPECT_EQ(h(o2, kXSpeed), 0);
    // Frames 3 and 4: the hold carries the hero; its timer runs out in frame 4.
    Outcome o3 = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, next_frame(o2));
    EXPECT_EQ(b(o3, kState), 2);
    EXPECT_EQ(h(o3, kXPos), b(o3, kXPos));
    Outcome o4 = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, next_frame(o3));
    EXPECT_EQ(b(o4, kState), 3);
    EXPECT_EQ(b(o4, kTimer), 0xFFFF);
    // Frame 5: the firing state fires at once with the timer negative.
    Outcome o5 = run_translated(lbl::QVR1_NorSpr38_BarrelCannon_Main, next_frame(o4));
    EXPECT_EQ(b(o5, kState), 4);
    EXPECT_EQ(b(o5, kTimer), 0x0020);
    EXPECT_EQ(h(o5, kState), 0x0028);
    EXPECT_EQ(h(o5, kXSpeed), 0x0FF0);
    EXPECT_EQ(h(o5, kYSpeed), 0xF010);
    EXPECT_EQ(word(o5, kXSpeed + 0x20), 0x01FE);
    EXPECT_EQ(word(o5, kYSpeed + 0x20), 0xFE02);
    const auto calls = call_names(o5);
    EXPECT_EQ(calls, (std::vector<std::string>{"Sound_QueueSFX", "Player_SetAnimation", "CODE_B5802F"}));
    EXPECT_EQ(o5.calls[1].a, 0x17);
    EXPECT_EQ(o5.cpu.s, 0x01FF);
}

} // namespace

namespace {

using namespace barrel_test;

// The firing state and its helpers yield at every block and resume there;
// the movement step, still in effect form, has no bytes to resume in and
// answers as a stub.
TEST_F(BarrelFiringTest, ListedRoutinesResumeFromEveryYield) {
    barrel(kBits, 0x08A4);
    barrel(kProgressBit, 1);
    stub(lbl::CODE_BFE8F1, StubReturn::kRts);
    for (const KitLabel* r : {&lbl::CODE_BFE541, &lbl::CODE_BFE634, &lbl::CODE_BFE82F, &lbl::CODE_BFE887,
                              &lbl::CODE_BFE8CB}) {
        SCOPED_TRACE(r->name);
        Entry e = by_jsr();
        e.jsl = r == &lbl::CODE_BFE541;
        e.y = kHero;
        e.dead_stack = true;
        expect_every_yield_resumes(*r, e);
    }
}

} // namespace
