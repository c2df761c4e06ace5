// The checkpoint barrel: its dispatcher, first run, intact state, countdown
// and the take-in and release subroutines. The hitbox, contact, animation,
// off-screen, placement, strike, despawn, spawn and sound calls are stubs;
// the active hero's slot lookup and the progress-byte store run for real.
#include "routine_harness.h"
#include "listing_check.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x001C;       // the barrel
constexpr uint16_t kAttached = 0x0024;   // a sprite attached to a hero
constexpr uint16_t kEntranceWord = 0x1375;
constexpr uint16_t kCountdown = 0x13E9;
constexpr uint16_t kSavedActive = 0x145D;
constexpr uint16_t kSavedOther = 0x1491;
constexpr uint16_t kPose = 0x0AE5;
constexpr uint16_t kAnimTimer = 0x1105;
constexpr uint16_t kAnimRate = 0x1139;
constexpr uint16_t kYSpeed = 0x0EF1;
constexpr uint16_t kEntrance = 0x0025;
constexpr uint8_t kLevelIndex = 0x07;    // ROM table $BC:BABA's byte for kEntrance
constexpr uint32_t kProgress = 0xF9FC + kLevelIndex;  // WRAM offset of $7E:F9FC + k
constexpr uint16_t kStandIn = 0xFE00;    // free bank-$B6 ROM: LDA #$5555, RTL

// The five bytes at $B6:F6EF, after the strike's call, that no step names and
// no listing holds: stand-ins here. The interpreter runs them and goes on into
// the contact break's listed steps ($B6:F6F4-$F716).
const std::vector<uint8_t> kContactTail = {0xEA, 0xEA, 0xEA, 0xEA, 0xEA};

uint16_t hero_slot(uint16_t selector) { return selector == 2 ? 4 : 2; }

class CheckpointBarrelTest : public routine_test::RoutineTest {
protected:
    bool contact_ = false;

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6F696, lbl::CODE_B6F6A6, lbl::CODE_B6F6C3, lbl::CODE_B6F717, lbl::CODE_B6F76F,
                      lbl::CODE_B6F795, lbl::CODE_B6F7B0, lbl::CODE_B6F810, lbl::Player_GetIndexOffset_Far,
                      lbl::CODE_BCB952, lbl::CODE_BCBAB1});
        rom(0xB6F6EF, kContactTail);
        table(0xF6A6, 0xF6C3, 0xF717);
        rom(0xB60000 | kStandIn, {0xA9, 0x55, 0x55, 0x6B});
        rom(0xBCBABA + kEntrance, {kLevelIndex});
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x1111; });
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = contact_ ? 1 : 0;
            cpu->p = static_cast<uint8_t>((cpu->p & ~1) | cpu->flag_c);
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::CODE_BFD2A7, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x2222; });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { kit_wr16(cpu, 0x7E0000u + wram::SpriteType + kSlot, 0); });
        stub(lbl::CODE_B58000, StubReturn::kRtl);
        stub(lbl::CODE_BFD27F, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::EntranceNumber, kEntrance);
        wram_word(wram::SpriteType + kSlot, 0x004A);
        wram_word(kEntranceWord + kSlot, kEntrance);
        wram_word(wram::SpriteXPos + kSlot, 0x0300);
        wram_word(wram::SpriteYPos + kSlot, 0x0180);
        for (uint16_t h : {2, 4}) {
            wram_word(wram::SpriteXPos + h, 0x0100 + h);
            wram_word(wram::SpriteYPos + h, 0x0140 + h);
            wram_word(wram::SpriteXSpeed + h, 0x0280);
            wram_word(kYSpeed + h, 0xFD00);
            wram_word(wram::SpriteFrame + h, 0x0030 + h);
            wram_word(kPose + h, 0x0040 + h);
            wram_word(kAnimTimer + h, 0x0050 + h);
            wram_word(wram::SpriteState + h, 0x0010 + h);
        }
        wram_word(wram::SpriteFrame + kAttached, 0x0066);
        wram_word(kPose + kAttached, 0x0077);
        wram_word(kAnimTimer + kAttached, 0x0088);
        wram_word(kAnimRate + kAttached, 0x0100);
        wram_word(wram::SpriteState + kAttached, 0x0003);
        wram_word(wram::SpriteState, 0x0999); // slot offset 0's state word
    }
    void table(uint16_t s0, uint16_t s1, uint16_t s2) {
        rom_word(0xB6F6A0, s0), rom_word(0xB6F6A2, s1), rom_word(0xB6F6A4, s2);
    }
    // As the sprite pass enters the barrel: its JSL into the type stub, whose
    // JML reaches the dispatcher with X = 4 x type.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x4A;
        e.y = 0x4321;
        e.db = 0x7E;
        return e;
    }
    static Entry next_frame(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(CheckpointBarrelTest, ListingsStayWholeBesideTheTableAndTheTail) {
    routine_test::expect_rom_holds_listings({"CODE_B6F696", "CODE_B6F6A6", "CODE_B6F6C3", "CODE_B6F717",
                                             "CODE_B6F76F", "CODE_B6F795", "CODE_B6F7B0", "CODE_B6F810"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// A state word whose table entry is not one of the three states runs in the
// interpreter at $B6:word, on the pass's frame.
TEST_F(CheckpointBarrelTest, UnknownTableWordRunsInTheInterpreter) {
    table(0xF6A6, kStandIn, 0xF717);
    wram_word(wram::SpriteState + kSlot, 1);
    const Entry e = from_sprite_pass();
    Outcome o = run_differential(lbl::CODE_B6F696, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0x5555);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6F696, e);
}

// First run at another entrance: state 1 and nothing else.
TEST_F(CheckpointBarrelTest, FirstRunElsewhereOnlyMovesToState1) {
    wram_word(kEntranceWord + kSlot, kEntrance + 1);
    const Entry e = from_sprite_pass();
    Outcome o = run_differential(lbl::CODE_B6F696, e);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
    EXPECT_EQ(word(o, kCountdown + kSlot), 0);
    EXPECT_EQ(word(o, kSavedActive + kSlot), 0);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0300);
    for (const uint16_t h : {2, 4}) {
        EXPECT_EQ(word(o, wram::SpriteState + h), 0x0010 + h);
        EXPECT_EQ(word(o, wram::SpriteXPos + h), 0x0100 + h);
        EXPECT_EQ(word(o, wram::SpriteFrame + h), 0x0030 + h);
    }
    EXPECT_EQ(word(o, wram::SpriteState + kAttached), 3);
    EXPECT_EQ(o.wram[kProgress], 0);
    expect_every_yield_resumes(lbl::CODE_B6F696, e);
}

// First run at the barrel's own entrance: state 2, countdown 60 and the
// take-in, for each hero selector, with and without the partner and an
// attached sprite.
TEST_F(CheckpointBarrelTest, FirstRunAtItsEntranceTakesTheHeroesIn) {
    for (const uint16_t selector : {0, 1, 2}) {
        for (const bool partner : {false, true}) {
            for (const bool attached : {false, true}) {
                SCOPED_TRACE(testing::Message() << "selector " << selector << " partner " << partner
                                                << " attached " << attached);
                const uint16_t act = hero_slot(selector), other = act ^ 6;
                wram_word(wram::ActiveHeroSelector, selector);
                wram_word(wram::GameStateFlags, partner ? 0x0041 : 0x0040);
                wram_word(wram::HeroInputWords, 0), wram_word(wram::HeroInputWords + 2, 0);
                wram_word(wram::HeroInputWords + act - 2, attached ? kAttached : 0);
                wram_word(wram::HeroInputWords + other - 2, kAttached); // never used
                const Entry e = from_sprite_pass();
                Outcome o = run_differential(lbl::CODE_B6F696, e);
                EXPECT_TRUE(o.calls.empty());
                EXPECT_EQ(o.cpu.s, 0x01FF);
                EXPECT_EQ(word(o, wram::SpriteState + kSlot), 2);
                EXPECT_EQ(word(o, kCountdown + kSlot), 60);
                EXPECT_EQ(word(o, wram::SpriteXPos + act), 0x0300);
                EXPECT_EQ(word(o, wram::SpriteYPos + act), 0x0188);
                EXPECT_EQ(word(o, wram::SpriteXSpeed + act), 0);
                EXPECT_EQ(word(o, kYSpeed + act), 0);
                EXPECT_EQ(word(o, kSavedActive + kSlot), 0x0010 + act);
                EXPECT_EQ(word(o, kSavedOther + kSlot), partner ? 0x0010 + other : 0);
                for (const uint16_t h : {act, other}) {
                    const bool in = h == act || partner;
                    EXPECT_EQ(word(o, wram::SpriteState + h), in ? 0x000C : 0x0010 + h) << "hero " << h;
                    EXPECT_EQ(word(o, wram::SpriteFrame + h), in ? 0 : 0x0030 + h) << "hero " << h;
                    EXPECT_EQ(word(o, kPose + h), in ? 0 : 0x0040 + h) << "hero " << h;
                    EXPECT_EQ(word(o, kAnimTimer + h), in ? 0 : 0x0050 + h) << "hero " << h;
                }
                // The partner keeps its place and speeds.
                EXPECT_EQ(word(o, wram::SpriteXPos + other), 0x0100 + other);
                EXPECT_EQ(word(o, wram::SpriteYPos + other), 0x0140 + other);
                EXPECT_EQ(word(o, wram::SpriteXSpeed + other), 0x0280);
                EXPECT_EQ(word(o, wram::SpriteState + kAttached), attached ? 5 : 3);
                EXPECT_EQ(word(o, wram::SpriteFrame + kAttached), attached ? 0 : 0x0066);
                EXPECT_EQ(word(o, kPose + kAttached), attached ? 0 : 0x0077);
                EXPECT_EQ(word(o, kAnimTimer + kAttached), attached ? 0 : 0x0088);
                EXPECT_EQ(word(o, kAnimRate + kAttached), attached ? 0 : 0x0100);
                EXPECT_EQ(word(o, wram::SpriteState), 0x0999);
                if (selector == 2 && partner && attached) {
                    expect_every_yield_resumes(lbl::CODE_B6F696, e);
                }
            }
        }
    }
}

// State 1: no contact animates and runs the off-screen test; the active
// hero's contact breaks the barrel, with the extra object chosen by SceneMode.
TEST_F(CheckpointBarrelTest, IntactBarrelBreaksOnContact) {
    wram_word(wram::SpriteState + kSlot, 1);
    wram_word(kEntranceWord + kSlot, 0x1233); // another entrance's barrel: only the low byte is recorded
    {
        SCOPED_TRACE("no contact");
        const Entry e = from_sprite_pass();
        Outcome o = run_differential(lbl::CODE_B6F696, e);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance", "CODE_BDF4EE"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0001);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.wram[kProgress], 0);
        expect_every_yield_resumes(lbl::CODE_B6F696, e);
    }
    contact_ = true;
    for (const uint16_t scene : {0, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "contact, SceneMode " << scene);
        wram_word(wram::SceneMode, scene);
        const Entry e = from_sprite_pass();
        Outcome o = run_differential(lbl::CODE_B6F696, e);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BCBC37", "CODE_BFD2A7",
                                        "Sprite_Despawn", "CODE_B58000", "CODE_BFD27F", "Sound_QueueSFX_Far"}));
        ASSERT_EQ(o.calls.size(), 8u);
        EXPECT_EQ(o.calls[3].a, 0x000A);
        EXPECT_EQ(o.calls[5].y, scene == 4 ? 0xFD27 : 0x8FC7);
        EXPECT_EQ(o.calls[7].a, 0x0014);
        EXPECT_EQ(word(o, 0x2E), 0x1233);
        EXPECT_EQ(o.wram[kProgress], 0x33);  // only the low byte
        EXPECT_EQ(o.wram[kProgress + 1], 0);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1); // the slot's other words stay
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (scene == 4) {
            expect_every_yield_resumes(lbl::CODE_B6F696, e);
        }
    }
}

// One run of state 2 with the counter at t + 1 before it: the shake mask by
// t, none on an odd FrameCounter; the countdown moves either way.
TEST_F(CheckpointBarrelTest, CountdownShakesOnItsSchedule) {
    struct Case {
        uint16_t t;
        uint16_t mask;
    };
    const Case cases[] = {{59, 0}, {48, 0}, {47, 1}, {18, 1}, {17, 4}, {6, 4}, {5, 8}, {0, 8}};
    wram_word(wram::SpriteState + kSlot, 2);
    for (const Case& c : cases) {
        for (const uint16_t frame : {0x0010, 0x0011}) {
            SCOPED_TRACE(testing::Message() << "t " << c.t << " frame " << frame);
            wram_word(kCountdown + kSlot, c.t + 1);
            wram_word(wram::FrameCounter, frame);
            const Entry e = from_sprite_pass();
            Outcome o = run_differential(lbl::CODE_B6F696, e);
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, kCountdown + kSlot), c.t);
            EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0300 ^ ((frame & 1) ? 0 : c.mask));
            EXPECT_EQ(o.cpu.s, 0x01FF);
            if (c.t == 17) {
                expect_every_yield_resumes(lbl::CODE_B6F696, e);
            }
        }
    }
}

// The countdown break gives the heroes their states back and the attached
// sprite state 4 in scene mode 3, else 1; with no attached sprite the state
// word of slot offset 0 is written, as on the console.
TEST_F(CheckpointBarrelTest, CountdownBreakReleasesTheHeroes) {
    struct Case {
        uint16_t selector, scene;
        bool partner, attached;
    };
    const Case cases[] = {{1, 3, true, true}, {1, 4, true, true}, {2, 0, false, true}, {0, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " scene " << c.scene << " partner "
                                        << c.partner << " attached " << c.attached);
        const uint16_t act = hero_slot(c.selector), other = act ^ 6;
        wram_word(wram::SpriteState + kSlot, 2);
        wram_word(kCountdown + kSlot, 0);
        wram_word(kSavedActive + kSlot, 0x0003);
        wram_word(kSavedOther + kSlot, 0x0007);
        wram_word(wram::SpriteState + 2, 0x000C), wram_word(wram::SpriteState + 4, 0x000C);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::GameStateFlags, c.partner ? 1 : 0);
        wram_word(wram::HeroInputWords, 0), wram_word(wram::HeroInputWords + 2, 0);
        wram_word(wram::HeroInputWords + act - 2, c.attached ? kAttached : 0);
        const Entry e = from_sprite_pass();
        Outcome o = run_differential(lbl::CODE_B6F696, e);
        EXPECT_EQ(call_names(o),
                  (Names{"CODE_BFD2A7", "Sprite_Despawn", "CODE_BFD27F", "Sound_QueueSFX_Far"}));
        ASSERT_EQ(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[0].a, 0x000D);
        EXPECT_EQ(o.calls[3].a, 0x0014);
        EXPECT_EQ(o.wram[kProgress], kEntrance);
        EXPECT_EQ(word(o, wram::SpriteState + act), 0x0003);
        EXPECT_EQ(word(o, wram::SpriteState + other), c.partner ? 0x0007 : 0x000C);
        const uint16_t released = c.scene == 3 ? 4 : 1;
        EXPECT_EQ(word(o, wram::SpriteState + kAttached), c.attached ? released : 3);
        EXPECT_EQ(word(o, wram::SpriteState), c.attached ? 0x0999 : released);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.selector == 1) {
            expect_every_yield_resumes(lbl::CODE_B6F696, e);
        }
    }
}

// Frame after frame at the barrel's own entrance: take-in, 60 runs of
// countdown with the shake schedule (none on odd frames), the break on the
// 61st run.
TEST_F(CheckpointBarrelTest, ScenarioAtItsOwnEntrance) {
    wram_word(wram::ActiveHeroSelector, 1);
    wram_word(wram::GameStateFlags, 1);
    wram_word(wram::HeroInputWords, kAttached);
    wram_word(wram::FrameCounter, 0);
    Outcome o = run_differential(lbl::CODE_B6F696, from_sprite_pass());
    ASSERT_EQ(word(o, wram::SpriteState + kSlot), 2);
    EXPECT_EQ(word(o, wram::SpriteState + 2), 0x000C);
    EXPECT_EQ(word(o, wram::SpriteState + 4), 0x000C);
    EXPECT_EQ(word(o, wram::SpriteState + kAttached), 5);
    uint16_t x = 0x0300;
    for (int run = 1; run <= 61; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        Outcome prev = o;
        prev.wram[wram::FrameCounter] = static_cast<uint8_t>(run);
        o = run_differential(lbl::CODE_B6F696, next_frame(prev));
        if (run == 61) break;
        const uint16_t mask = run <= 12 ? 0 : run <= 42 ? 1 : run <= 54 ? 4 : 8;
        if (run % 2 == 0) x ^= mask;
        ASSERT_EQ(word(o, wram::SpriteXPos + kSlot), x);
        ASSERT_EQ(word(o, kCountdown + kSlot), 60 - run);
        ASSERT_TRUE(o.calls.empty());
        ASSERT_EQ(word(o, wram::SpriteState + 2), 0x000C);
    }
    EXPECT_EQ(call_names(o), (Names{"CODE_BFD2A7", "Sprite_Despawn", "CODE_BFD27F", "Sound_QueueSFX_Far"}));
    ASSERT_EQ(o.calls.size(), 4u);
    EXPECT_EQ(o.calls[0].a, 0x000D);
    EXPECT_EQ(o.calls[3].a, 0x0014);
    EXPECT_EQ(word(o, wram::SpriteState + 2), 0x0012);
    EXPECT_EQ(word(o, wram::SpriteState + 4), 0x0014);
    EXPECT_EQ(word(o, wram::SpriteState + kAttached), 1);
    EXPECT_EQ(o.wram[kProgress], kEntrance);
    EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
