// The barrel cannon's entry, hold, turning, wait, turn-back, spinning,
// timed, swinging and pause states, the fire trigger, the camera offset,
// the aim approach step and the fire-request test.
#include "barrel_cannon_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace barrel_test;

class BarrelStatesTest : public BarrelTest {
protected:
    void SetUp() override {
        BarrelTest::SetUp();
        for (int k = 0; k < 16; ++k) {
            rom_word(0xBED9CE + 2 * k, static_cast<uint16_t>(0x0100 + k));
            rom_word(0xBFE46E + 2 * k, static_cast<uint16_t>(0x0A00 + k));
        }
        rom_listing(lbl::CODE_BFE9BC);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // The contact test: the hero in dp $90 (0: none) touches the barrel.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t who = rd(cpu, 0x90);
            wr(cpu, 0x88, who);
            cpu->flag_c = who != 0;
        });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        stub(lbl::CODE_BFA244, StubReturn::kRtl);
        hero(kState, 0x0001);
    }
    static Entry state(uint16_t s) { return from_sprite_pass(s); }
};

TEST_F(BarrelStatesTest, EntryTakesTheHeroInOrLeavesEverythingAlone) {
    struct Case {
        const char* name;
        uint16_t contact, hero_state, bits;
        bool enters;
    };
    const Case cases[] = {
        {"no contact", 0, 0x0001, 0x4100, false},
        {"hero state $53", kHero, 0x0053, 0x4100, false},
        {"hero state $0E", kHero, 0x000E, 0x4100, false},
        {"bit $1000 bars hero 1", kHero, 0x0001, 0x1000, false},
        {"enters, bit $0100", kHero, 0x0001, 0x4100, true},
        {"enters, bit $0100 clear", kHero, 0x0001, 0x4000, true},
        {"bit $2000 bars only hero 2", kHero, 0x0001, 0x2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(0x90, c.contact);
        hero(kState, c.hero_state);
        barrel(kBits, c.bits);
        barrel(kState, 1);
        barrel(kCarried, 0);
        barrel(kDirs, 0xA340);
        wram_word(wram::GameStateFlags, c.bits == 0x4000 ? 0x00FF : 0x0000);
        hero(kXSpeed, 0x0123);
        hero(kClass, 0x0041);
        Outcome o = run_translated(lbl::CODE_BFE3DA, state(1));
        const auto calls = call_names(o);
        EXPECT_EQ(calls.back(), c.enters ? "CODE_BFA244" : "CODE_BDF4EE");
        if (!c.enters) {
            EXPECT_EQ(b(o, kBits), c.bits);
            EXPECT_EQ(b(o, kCarried), 0);
            EXPECT_EQ(b(o, kState), 1);
            EXPECT_EQ(h(o, kState), c.hero_state);
            EXPECT_EQ(word(o, 0x1A69), 0);
            EXPECT_EQ(word(o, wram::GameStateFlags), 0);
            continue;
        }
        EXPECT_EQ(b(o, kBits), c.bits & 0xBFFF);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.bits == 0x4100 ? 0x0010 : c.bits == 0x4000 ? 0x00EF : 0x0000);
        EXPECT_EQ(b(o, kCarried), kHero);
        EXPECT_EQ(h(o, kState), 0x0029);
        for (uint16_t w : {kClass, uint16_t{0x1595}, kXSpeed, kSpeed, kYSpeed, uint16_t{0x12A5}})
            EXPECT_EQ(h(o, w), 0) << w;
        EXPECT_EQ(b(o, kState), 2);
        EXPECT_EQ(b(o, kTimer), 1);
        EXPECT_EQ(word(o, 0x1A69), 0x0A0A); // $A340: the table word at $BF:E482
        EXPECT_EQ(o.calls[o.calls.size() - 3].a, 0x0026);          // the sound
        EXPECT_EQ(o.calls[o.calls.size() - 2].y, 0x884B);          // the spawn's script
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BarrelStatesTest, CameraOffsetByDirectionOrFixed) {
    struct Case {
        uint16_t bits, dirs, offset, x;
    };
    const Case cases[] = {
        {0x0400, 0xA340, 0x0050, kBarrel},
        {0x0000, 0xA340, 0x0A0A, 0x0014},
        {0x0000, 0xF0FF, 0x0A0F, 0x001E},
        {0x0000, 0x0FFF, 0x0A00, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirs);
        barrel(kBits, c.bits);
        barrel(kDirs, c.dirs);
        Outcome o = run_translated(lbl::CODE_BFE44C, by_jsr());
        EXPECT_EQ(word(o, 0x1A69), c.offset);
        EXPECT_EQ(o.cpu.a, c.offset);
        EXPECT_EQ(o.cpu.x, c.x);
    }
}

TEST_F(BarrelStatesTest, HoldChoosesTheNextStateWhenTheTimerTurnsNegative) {
    struct Case {
        uint16_t bits, timer;
        uint16_t state_after, bits_after, timer_after;
    };
    const Case cases[] = {
        {0x0024, 0x0000, 8, 0x0024, 0xFFFF},
        {0x0026, 0x0000, 8, 0x0066, 0xFFFF},
        {0x0064, 0x0000, 8, 0x0064, 0xFFFF},
        {0x0424, 0x0000, 10, 0x0424, 0xFFFF},
        {0x0400, 0xFFFF, 10, 0x0400, 0xFFFE},
        {0x0004, 0x8001, 3, 0x0004, 0x8000},
        {0x0020, 0x0000, 3, 0x0020, 0xFFFF},
        {0x0000, 0x0000, 3, 0x0000, 0xFFFF},
        {0x0024, 0x8000, 2, 0x0024, 0x7FFF}, // not negative: the state goes on
        {0x0024, 0x0001, 2, 0x0024, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits * 0x10000 + c.timer);
        barrel(kBits, c.bits);
        barrel(kTimer, c.timer);
        barrel(kState, 2);
        barrel(kXPos, 0x0044);
        barrel(kHome, 0x0044); // a travelling barrel with speed 0 stays at home
        Outcome o = run_translated(lbl::CODE_BFE48E, state(2));
        EXPECT_EQ(b(o, kState), c.state_after);
        EXPECT_EQ(b(o, kBits), c.bits_after);
        EXPECT_EQ(b(o, kTimer), c.timer_after);
        EXPECT_EQ(h(o, kXPos), 0x0044); // carried in every frame
    }
}

TEST_F(BarrelStatesTest, TurningLatchesTheFireRequestAndChoosesOnArrival) {
    struct Case {
        const char* name;
        uint16_t bits, aim, buttons;
        uint16_t state_after, timer_after, dirs_after, bits_after;
    };
    // Turning to $40 (dirs $4010) with step $0100; wait time $1561 = $0033.
    const Case cases[] = {
        {"short of it", 0x0004, 0x3000, 0x0000, 3, 0x0009, 0x4010, 0x0004},
        {"short, fire pressed", 0x0004, 0x3000, 0x8000, 3, 0x0009, 0x4010, 0x4004},
        {"arrives, $0004", 0x0004, 0x3F00, 0x0000, 9, 0x0033, 0x4010, 0x0004},
        {"arrives, $0084", 0x0084, 0x3F00, 0x0000, 9, 0x0033, 0x4010, 0x0084},
        {"arrives, $0404", 0x0404, 0x3F00, 0x0000, 2, 0x0010, 0x1040, 0x0404},
        {"arrives, $0400", 0x0400, 0x3F00, 0x0000, 2, 0x0010, 0x1040, 0x0400},
        {"arrives, $0024", 0x0024, 0x3F00, 0x0000, 4, 0x0033, 0x4010, 0x0024},
        {"arrives, 0", 0x0000, 0x3F00, 0x0000, 4, 0x0033, 0x4010, 0x0000},
        {"arrives, $00A4", 0x00A4, 0x3F00, 0x0000, 4, 0x0001, 0x4010, 0x00A4},
        {"arrives, $0080", 0x0080, 0x3F00, 0x0000, 4, 0x0001, 0x4010, 0x0080},
        {"arrives, $0002 travels", 0x0002, 0x3F00, 0x0000, 4, 0x0033, 0x4010, 0x0042},
        {"arrives, fire pressed", 0x0004, 0x3F00, 0x4000, 9, 0x0033, 0x4010, 0x4004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kBits, c.bits);
        barrel(kAim, c.aim);
        barrel(kTurnStep, 0x0100);
        barrel(kDirs, 0x4010);
        barrel(kWait, 0x0033);
        barrel(kTimer, 0x0009);
        barrel(kState, 3);
        wram_word(wram::HeroNewButtons, c.buttons);
        Outcome o = run_translated(lbl::CODE_BFE4D1, state(3));
        EXPECT_EQ(b(o, kState), c.state_after);
        EXPECT_EQ(b(o, kTimer), c.timer_after);
        EXPECT_EQ(b(o, kDirs), c.dirs_after);
        EXPECT_EQ(b(o, kBits), c.bits_after);
        EXPECT_EQ(b(o, kAim), c.aim == 0x3F00 ? 0x4000 : 0x3100);
    }
}

TEST_F(BarrelStatesTest, WaitTurnBackAndIdle) {
    struct Case {
        uint16_t timer, state_after, timer_after;
    };
    for (const Case& c : {Case{0x0000, 6, 3}, Case{0x0002, 5, 1}, Case{0xFFFF, 6, 3}, Case{0x8000, 5, 0x7FFF}}) {
        SCOPED_TRACE(c.timer);
        barrel(kTimer, c.timer);
        barrel(kState, 5);
        Outcome o = run_translated(lbl::CODE_BFE667, state(5));
        EXPECT_EQ(b(o, kState), c.state_after);
        EXPECT_EQ(b(o, kTimer), c.timer_after);
    }
    // Turn-back toward the rest direction $10 (dirs $4010): state 1 on arrival.
    barrel(kDirs, 0x4010);
    barrel(kTurnStep, 0x0100);
    barrel(kState, 6);
    for (uint16_t aim : {uint16_t{0x1200}, uint16_t{0x1080}}) {
        barrel(kAim, aim);
        barrel(kFrame, 0x5555);
        Outcome o = run_translated(lbl::CODE_BFE67C, state(6));
        EXPECT_EQ(b(o, kAim), aim == 0x1200 ? 0x1100 : 0x1000); // $1080 passes the target: set to it
        EXPECT_EQ(b(o, kState), aim == 0x1200 ? 6 : 1);
        EXPECT_EQ(b(o, kFrame), 0x0101);
    }
    // Idle: nothing changes.
    barrel(kTimer, 0x0005);
    barrel(kState, 7);
    Outcome o = run_translated(lbl::CODE_BFE694, state(7));
    EXPECT_EQ(b(o, kTimer), 5);
    EXPECT_EQ(b(o, kState), 7);
    EXPECT_EQ(b(o, kAim), 0x1080);
}

TEST_F(BarrelStatesTest, FireTestsComeFirstAndNeedANewPress) {
    struct Case {
        const char* name;
        const KitLabel* routine;
        uint16_t bits, buttons, timer, aim;
        uint16_t state_after, timer_after, aim_after, dirs_after;
    };
    // State numbers: 8 spinning, 9 timed, 10 swinging, 11 pause; dirs $4010, step $0100.
    const Case cases[] = {
        {"spin: request latched", &lbl::CODE_BFE695, 0x4040, 0x0000, 7, 0xFF80, 4, 1, 0xFF80, 0x4010},
        {"spin: turns", &lbl::CODE_BFE695, 0x0000, 0x0000, 7, 0xFF80, 8, 7, 0x0080, 0x4010},
        {"spin: Y pressed", &lbl::CODE_BFE695, 0x0000, 0x4000, 7, 0xFF80, 4, 1, 0xFF80, 0x4010},
        {"spin: other buttons", &lbl::CODE_BFE695, 0x0000, 0x3FFF, 7, 0xFF80, 8, 7, 0x0080, 0x4010},
        {"timed: 1 fires", &lbl::CODE_BFE6C5, 0x0000, 0x0000, 1, 0x0000, 4, 1, 0x0000, 0x4010},
        {"timed: 2 counts", &lbl::CODE_BFE6C5, 0x0000, 0x0000, 2, 0x0000, 9, 1, 0x0000, 0x4010},
        {"timed: 0 stays", &lbl::CODE_BFE6C5, 0x0000, 0x0000, 0, 0x0000, 9, 0, 0x0000, 0x4010},
        {"timed: request", &lbl::CODE_BFE6C5, 0x4000, 0x0000, 0, 0x0000, 4, 1, 0x0000, 0x4010},
        {"swing: turns", &lbl::CODE_BFE6DE, 0x0000, 0x0000, 9, 0x3000, 10, 9, 0x3100, 0x4010},
        {"swing: arrives", &lbl::CODE_BFE6DE, 0x0000, 0x0000, 9, 0x3F00, 11, 4, 0x4000, 0x1040},
        {"swing: B on arrival", &lbl::CODE_BFE6DE, 0x0000, 0x8000, 9, 0x3F00, 4, 1, 0x3F00, 0x4010},
        {"pause: counts", &lbl::CODE_BFE712, 0x4000, 0x0000, 1, 0x0000, 11, 0, 0x0000, 0x4010},
        {"pause: ends", &lbl::CODE_BFE712, 0x4000, 0x0000, 0, 0x0000, 10, 0xFFFF, 0x0000, 0x4010},
        {"pause: B", &lbl::CODE_BFE712, 0x0000, 0x8000, 3, 0x0000, 4, 1, 0x0000, 0x4010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kBits, c.bits);
        barrel(kTimer, c.timer);
        barrel(kAim, c.aim);
        barrel(kTurnStep, 0x0100);
        barrel(kDirs, 0x4010);
        barrel(kXPos, 0x0077);
        const uint16_t s = c.routine == &lbl::CODE_BFE695 ? 8 : c.routine == &lbl::CODE_BFE6C5 ? 9
                         : c.routine == &lbl::CODE_BFE6DE ? 10 : 11;
        barrel(kState, s);
        wram_word(wram::HeroNewButtons, c.buttons);
        wram_word(wram::HeroNewButtons + 2, 0xC000); // the other hero's presses do not count
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        Outcome o = run_translated(*c.routine, state(s));
        EXPECT_EQ(b(o, kState), c.state_after);
        EXPECT_EQ(b(o, kTimer), c.timer_after);
        EXPECT_EQ(b(o, kAim), c.aim_after);
        EXPECT_EQ(b(o, kDirs), c.dirs_after);
        EXPECT_EQ(h(o, kXPos), 0x0077); // carried on every path
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BarrelStatesTest, AimApproachStepTable) {
    struct Case {
        const char* name;
        uint16_t aim, step, target;
        uint16_t aim_after;
        bool arrived;
    };
    const Case cases[] = {
        {"down, lands: late report", 0x3100, 0x0100, 0x3000, 0x3000, false},
        {"equal: up past it, arrives", 0x3000, 0x0100, 0x3000, 0x3000, true},
        {"up, lands", 0x2F00, 0x0100, 0x3000, 0x3000, true},
        {"across the wrap", 0xF800, 0x0400, 0x0000, 0xFC00, false},
        {"across the wrap, arrives", 0xFC00, 0x0400, 0x0000, 0x0000, true},
        {"half a turn away turns down", 0x8000, 0x0100, 0x0000, 0x7F00, false},
        {"overshoot down clears the fraction", 0x3040, 0x0080, 0x3000, 0x3000, true},
        {"step 0 never arrives", 0x2000, 0x0000, 0x3000, 0x2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel(kAim, c.aim);
        barrel(kTurnStep, c.step);
        barrel(kDirs, static_cast<uint16_t>(c.target | 0x0055));
        Entry e = by_jsr();
        e.x = 0x1234;
        Outcome o = run_translated(lbl::CODE_BFE7D6, e);
        EXPECT_EQ(b(o, kAim), c.aim_after);
        EXPECT_EQ(o.cpu.a, c.aim_after);
        EXPECT_EQ(o.cpu.flag_c != 0, c.arrived);
        EXPECT_EQ(word(o, 0x76), c.target);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, kBarrel);
    }
}

TEST_F(BarrelStatesTest, FireRequestTest) {
    struct Case {
        uint16_t bits, carried, buttons, a;
    };
    const Case cases[] = {
        {0x4000, 0x0000, 0x0000, 0x4000}, // $152D and the buttons not read
        {0x0000, kHero, 0x8000, 0x8000},
        {0x0000, kHero, 0x4000, 0x4000},
        {0x0000, kHero, 0x3FFF, 0x0000},
    };
    for (const Case& c : cases) {
        barrel(kBits, c.bits);
        barrel(kCarried, c.carried);
        wram_word(wram::HeroNewButtons, c.buttons);
        Outcome o = run_translated(lbl::CODE_BFE818, by_jsr());
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.flag_z != 0, c.a == 0);
        EXPECT_EQ(o.cpu.x, kBarrel);
    }
}

} // namespace

namespace {

using namespace barrel_test;

// The barrel's routines still in effect form yield only at their own entry;
// the routines they call run under their barrier.
// The travel step yields at every block and resumes there in the
// interpreter: horizontal and vertical travel, each turning at a limit and
// diagonal, with the real speed approaches.
TEST_F(BarrelStatesTest, TravelStepResumesFromEveryYield) {
    const struct {
        uint16_t bits, pos_word, pos, speed_word, speed;
    } cases[] = {
        {0x0050, kXPos, 0x00DF, kSpeed, 0xFF80},   // horizontal, diagonal, past L
        {0x0040, kXPos, 0x0140, kSpeed, 0x0080},   // horizontal, past R
        {0x0058, kYPos, 0x00DF, kYTarget, 0xFF80}, // vertical, diagonal, past L
        {0x0048, kYPos, 0x0100, kYTarget, 0x0080}, // vertical, inside
    };
    barrel(kHome, 0x0100);
    barrel(kExtents, 0x2030);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bits " << c.bits);
        barrel(kBits, c.bits);
        barrel(c.pos_word, c.pos);
        barrel(c.speed_word, c.speed);
        expect_every_yield_resumes(lbl::CODE_BFE8F1, by_jsr());
    }
}

// The listed routines yield at every block and resume there in the
// interpreter with the same result as a whole run; the callees still in
// effect form are stubbed, as they have no bytes to resume in.
TEST_F(BarrelStatesTest, ListedRoutinesResumeFromEveryYield) {
    struct Case {
        const KitLabel* routine;
        bool jsl;
        uint16_t timer;
    };
    const Case cases[] = {
        {&lbl::QVR1_NorSpr38_BarrelCannon_Main, true, 0}, {&lbl::CODE_BFE365, true, 0},
        {&lbl::CODE_BFE3DA, true, 0},
        {&lbl::CODE_BFE48E, true, 0}, {&lbl::CODE_BFE48E, true, 2}, {&lbl::CODE_BFE4D1, true, 0},
        {&lbl::CODE_BFE667, true, 0}, {&lbl::CODE_BFE667, true, 2}, {&lbl::CODE_BFE67C, true, 0},
        {&lbl::CODE_BFE694, true, 0}, {&lbl::CODE_BFE695, true, 0}, {&lbl::CODE_BFE6B0, true, 0},
        {&lbl::CODE_BFE6C5, true, 0}, {&lbl::CODE_BFE6C5, true, 1}, {&lbl::CODE_BFE6C5, true, 3},
        {&lbl::CODE_BFE6DE, true, 0}, {&lbl::CODE_BFE712, true, 0}, {&lbl::CODE_BFE712, true, 2},
        {&lbl::CODE_BFE44C, false, 0}, {&lbl::CODE_BFE73A, false, 0}, {&lbl::CODE_BFE75B, false, 0},
        {&lbl::CODE_BFE770, false, 0}, {&lbl::CODE_BFE7D6, false, 0}, {&lbl::CODE_BFE7DB, false, 0},
        {&lbl::CODE_BFE818, false, 0},
    };
    wram_word(0x90, kHero);
    barrel(kBits, 0x0243);
    barrel(kTurnStep, 0x0100);
    barrel(kDirs, 0x4010);
    stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
    stub(lbl::CODE_BFB21F, StubReturn::kRts);
    stub(lbl::CODE_BFE8F1, StubReturn::kRts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine->name);
        barrel(kTimer, c.timer);
        Entry e = by_jsr();
        e.jsl = c.jsl;
        e.dead_stack = true;
        expect_every_yield_resumes(*c.routine, e);
    }
}

} // namespace
