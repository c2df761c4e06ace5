// The platform riding core and the sprite platform: the landing step
// CODE_BFEB58 with the landing lock CODE_BFEB4D, the rider searches
// CODE_BFEB2A and CODE_BFEBE2, the platform step CODE_BFEAAC with its far
// entry CODE_BFEAA8, and sprite type $39 (its main, five states, the ride
// history and the rider-left test). The hitbox builder, the overlap walk,
// the movement routine behind Player_CallStateRoutine, the animation tick
// and the off-screen checks answer as stubs; the stubs build the boxes from
// the slots' y: the platform's top edge is its y, a rider's box bottom its y.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kPlatform = 0x0010;
constexpr uint16_t kLock = wram::SpriteXRateIndex;      // $11D5: the platform's landing lock timer
constexpr uint16_t kHistory = wram::SpriteControl;      // $1271: ride history (hero: bit 15 its own mark)
constexpr uint16_t kGround = wram::SpriteSurfaceDistance; // $1631
constexpr uint16_t kLink = 0x1375;                      // a plain rider's word that follows its x

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t rd(const RecompCpu* cpu, uint16_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}

class PlatformTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFEB4D, lbl::CODE_BFEB58, lbl::CODE_BFEB2A, lbl::CODE_BFEBE2, lbl::CODE_BFEAAC,
                      lbl::CODE_BFEAA8, lbl::QVR1_NorSpr39_SpritePlatform_Main, lbl::CODE_BFEA35,
                      lbl::CODE_BFEA39, lbl::CODE_BFEA43, lbl::CODE_BFEA4B, lbl::CODE_BFEA6C, lbl::CODE_BFEA79,
                      lbl::CODE_BFEA93});
        const uint16_t states[5] = {0xEA35, 0xEA39, 0xEA43, 0xEA4B, 0xEA6C};
        for (int i = 0; i < 5; ++i) rom_word(0xBFEA2B + 2 * i, states[i]);
        wram_word(wram::CurrentSpriteSlot, kPlatform);
        wram_word(wram::SpriteXPos + kPlatform, 0x0400);
        wram_word(wram::SpriteYPos + kPlatform, 0x0100);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            wr(cpu, wram::hitbox::Owner, s);
            wr(cpu, wram::hitbox::HighY, rd(cpu, wram::SpriteYPos + s));
        });
        // The overlap walk over riders_ (highest slot first), below dp $88.
        auto walk = [this](RecompCpu* cpu) {
            const uint16_t below = rd(cpu, wram::hitbox::OtherSpriteSlot);
            for (uint16_t r : riders_) {
                if (r < below) {
                    wr(cpu, wram::hitbox::OtherSpriteSlot, r);
                    wr(cpu, wram::hitbox::CandLowY, rd(cpu, wram::SpriteYPos + r));
                    cpu->flag_c = 1;
                    return;
                }
            }
            wr(cpu, wram::hitbox::OtherSpriteSlot, 0);
            cpu->flag_c = 0;
        };
        stub(lbl::CODE_BBA663, StubReturn::kRtl, [walk](RecompCpu* cpu) {
            wr(cpu, wram::hitbox::ClassMask, cpu->a);
            wr(cpu, wram::hitbox::OtherSpriteSlot, 0x1E);
            walk(cpu);
        });
        stub(lbl::CODE_BBA66A, StubReturn::kRtl, walk);
        // The platform's movement routine: dx_, dy_ on the slot in Y.
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts, [this](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            wr(cpu, wram::SpriteXPos + s, static_cast<uint16_t>(rd(cpu, wram::SpriteXPos + s) + dx_));
            wr(cpu, wram::SpriteYPos + s, static_cast<uint16_t>(rd(cpu, wram::SpriteYPos + s) + dy_));
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    }
    // A rider of slot s falling at y.
    void rider(uint16_t s, uint16_t y, uint16_t yspeed = 0xFE00) {
        wram_word(wram::SpriteYPos + s, y);
        wram_word(wram::SpriteYSpeed + s, yspeed);
    }
    static Entry pass_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x39;
        return e;
    }
    static Entry next_frame(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = true;
        return e;
    }
    std::vector<uint16_t> riders_;
    uint16_t dx_ = 0, dy_ = 0;
};

// ---- Landing step -------------------------------------------------------------------

struct LandCase {
    const char* what;
    uint16_t rider, yspeed, d, lock, pyspeed, pxspeed, own_mark;
    bool lands;
    uint16_t new_yspeed, camera; // camera: $1A69 after (preset $7777)
    bool marks;
};

TEST_F(PlatformTest, LandingStepLiftsFallingRidersAndMarksHeroes) {
    const LandCase kCases[] = {
        {"plain, y speed 0", 8, 0x0000, 4, 0, 0, 0, 0, false, 0, 0x7777, false},
        {"plain, y speed $FFFF, d 0", 8, 0xFFFF, 0, 0, 0, 0, 0, true, 0xFF00, 0x7777, false},
        {"plain, d 15", 8, 0xFE00, 15, 0, 0, 0x0100, 0, true, 0xFF00, 0x7777, false},
        {"plain, d 16", 8, 0xFE00, 16, 0, 0, 0, 0, false, 0, 0x7777, false},
        {"plain, bottom above the top", 8, 0xFE00, 0xFFFF, 0, 0, 0, 0, false, 0, 0x7777, false},
        {"plain while the lock runs", 8, 0xFE00, 2, 3, 0, 0, 0, true, 0xFF00, 0x7777, false},
        {"hero while the lock runs", 2, 0xFE00, 2, 3, 0, 0, 0, false, 0, 0x7777, false},
        {"hero, rising platform", 4, 0xFE00, 2, 0, 0x0001, 0x0100, 0, true, 0xFF00, 0x7777, true},
        {"hero, still platform, x speed $0080", 2, 0xFE00, 2, 0, 0, 0x0080, 0, true, 0xFD00, 0x7777, true},
        {"hero, still platform, x speed $0100", 2, 0xFE00, 2, 0, 0, 0x0100, 0, true, 0xFD00, 0x0060, true},
        {"hero, still platform, x speed $FF00", 2, 0xFE00, 2, 0, 0, 0xFF00, 0, true, 0xFD00, 0xFFA0, true},
        {"hero, sinking platform, x speed 0", 2, 0xFE00, 2, 0, 0xFF00, 0, 0, true, 0xFC00, 0x7777, true},
        {"hero with its own mark", 4, 0xFE00, 2, 0, 0x0001, 0, 0x8000, true, 0xFF00, 0x7777, false},
    };
    for (const LandCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const uint16_t top = 0x0100;
        wram_word(wram::hitbox::OtherSpriteSlot, c.rider);
        wram_word(wram::hitbox::HighY, top);
        wram_word(wram::hitbox::CandLowY, static_cast<uint16_t>(top - c.d));
        rider(c.rider, static_cast<uint16_t>(top - c.d), c.yspeed);
        wram_word(kGround + c.rider, 0x1234);
        wram_word(wram::SpriteCollisionFlags + c.rider, 0x0101);
        wram_word(kHistory + c.rider, c.own_mark);
        wram_word(kLock + kPlatform, c.lock);
        wram_word(wram::SpriteYSpeed + kPlatform, c.pyspeed);
        wram_word(wram::SpriteXSpeed + kPlatform, c.pxspeed);
        wram_word(kHistory + kPlatform, 0x0123);
        wram_word(wram::CameraOffsetX, 0x7777);
        wram_word(wram::GameStateFlags, 0x0040);
        wram_word(wram::PlatformCarrier, 0x2200);
        Entry e;
        e.flags = c.lands ? 0x00 : 0x01;
        Outcome o = run_differential(lbl::CODE_BFEB58, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.lands);
        EXPECT_EQ(o.cpu.x, kPlatform);
        EXPECT_EQ(o.cpu.y, c.rider);
        const uint16_t y = word(o, wram::SpriteYPos + c.rider);
        EXPECT_EQ(y, c.lands ? top : static_cast<uint16_t>(top - c.d));
        EXPECT_EQ(word(o, wram::SpriteYSpeed + c.rider), c.lands ? c.new_yspeed : c.yspeed);
        EXPECT_EQ(word(o, kGround + c.rider), c.lands ? 0 : 0x1234);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + c.rider), c.lands ? 0x0111 : 0x0101);
        EXPECT_EQ(word(o, wram::CameraOffsetX), c.camera);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.marks ? 0x0048 : 0x0040);
        EXPECT_EQ(word(o, kHistory + kPlatform), c.marks ? 0x8123 : 0x0123);
        EXPECT_EQ(word(o, wram::PlatformCarrier), c.marks ? 0x2200 | kPlatform : 0x2200);
        EXPECT_EQ(word(o, kLock + kPlatform), c.lock);
        expect_every_yield_resumes(lbl::CODE_BFEB58, e);
    }
}

TEST_F(PlatformTest, LandingLockCountsDownToZero) {
    for (uint16_t t : {0, 1, 6}) {
        SCOPED_TRACE(t);
        wram_word(kLock + kPlatform, t);
        Outcome o = run_differential(lbl::CODE_BFEB4D, Entry{});
        EXPECT_EQ(word(o, kLock + kPlatform), t ? t - 1 : 0);
        EXPECT_EQ(o.cpu.a, t);
        EXPECT_EQ(o.cpu.x, kPlatform);
    }
}

// ---- Rider searches ----------------------------------------------------------------

TEST_F(PlatformTest, FixedSearchReportsAnyOverlapAndLandsEachCandidate) {
    // Nobody: carry clear, only the timer changes.
    wram_word(kLock + kPlatform, 2);
    Outcome none = run_differential(lbl::CODE_BFEB2A, Entry{});
    EXPECT_EQ(none.cpu.flag_c, 0);
    EXPECT_EQ(word(none, kLock + kPlatform), 1);
    EXPECT_EQ(call_names(none), (Names{"Sprite_ComputeHitbox", "CODE_BBA663"}));
    // A rising sprite overlaps but does not land: carry set all the same.
    riders_ = {0x0C};
    rider(0x0C, 0x00FC, 0x0100);
    Outcome rising = run_differential(lbl::CODE_BFEB2A, Entry{});
    EXPECT_EQ(rising.cpu.flag_c, 1);
    EXPECT_EQ(word(rising, wram::SpriteYPos + 0x0C), 0x00FC);
    EXPECT_EQ(word(rising, wram::hitbox::OtherSpriteSlot), 0);
    // Both heroes: slot 4 first, both land, the lock at 1 already lets them.
    riders_ = {4, 2};
    rider(4, 0x00FE);
    rider(2, 0x00F8);
    wram_word(kLock + kPlatform, 1);
    Outcome both = run_differential(lbl::CODE_BFEB2A, Entry{});
    EXPECT_EQ(both.cpu.flag_c, 1);
    EXPECT_EQ(word(both, wram::SpriteYPos + 4), 0x0100);
    EXPECT_EQ(word(both, wram::SpriteYPos + 2), 0x0100);
    EXPECT_EQ(word(both, kLock + kPlatform), 0);
    EXPECT_EQ(both.wram[wram::PlatformCarrier], kPlatform);
    EXPECT_EQ(call_names(both),
              (Names{"Sprite_ComputeHitbox", "CODE_BBA663", "CODE_BBA66A", "CODE_BBA66A"}));
    // Mask $0040 and the candidate record at $BB:A534 for the walk's start
    // and each continuation.
    ASSERT_EQ(both.calls.size(), 4u);
    EXPECT_EQ(both.calls[1].a, 0x0040);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(both.calls[i].y, 0xA534);
    expect_every_yield_resumes(lbl::CODE_BFEB2A, Entry{});
}

TEST_F(PlatformTest, MovingSearchCarriesLandedRidersSideways) {
    riders_ = {0x0C, 0x0A, 0x08, 2};
    rider(0x0C, 0x00FE);           // plain, $152D = 1: its $1375 follows
    rider(0x0A, 0x00FD);           // plain, $152D = 2: its $1375 stays
    rider(0x08, 0x00F0);           // 16 below: not landed, not moved
    rider(2, 0x00FF);              // hero, $152D = 1: its $1375 stays
    for (uint16_t s : {0x0C, 0x0A, 0x08, 2}) {
        wram_word(wram::SpriteXPos + s, 0x0300 + s);
        wram_word(kLink + s, 0x5000 + s);
    }
    wram_word(wram::SpriteSubStateWord + 0x0C, 1);
    wram_word(wram::SpriteSubStateWord + 0x0A, 2);
    wram_word(wram::SpriteSubStateWord + 2, 1);
    wram_word(0x7A, 0xFFFE);
    Entry e;
    e.flags = 0x01;
    Outcome o = run_differential(lbl::CODE_BFEBE2, e);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(word(o, wram::SpriteXPos + 0x0C), 0x030A);
    EXPECT_EQ(word(o, kLink + 0x0C), 0x500A);
    EXPECT_EQ(word(o, wram::SpriteXPos + 0x0A), 0x0308);
    EXPECT_EQ(word(o, kLink + 0x0A), 0x500A);
    EXPECT_EQ(word(o, wram::SpriteXPos + 0x08), 0x0308);
    EXPECT_EQ(word(o, wram::SpriteYPos + 0x08), 0x00F0);
    EXPECT_EQ(word(o, wram::SpriteXPos + 2), 0x0300);
    EXPECT_EQ(word(o, kLink + 2), 0x5002);
    expect_every_yield_resumes(lbl::CODE_BFEBE2, e);
}

// ---- Platform step -------------------------------------------------------------------

struct StepCase {
    const char* what;
    uint16_t x, dx, dy, rider_x;
    uint16_t moved, rider_after;
};

TEST_F(PlatformTest, StepMovesThePlatformAndCarriesItsRidersByItsOwnMovement) {
    const StepCase kCases[] = {
        {"y only", 0x0400, 0, 3, 0x0410, 0x0000, 0x0410},
        {"3 pixels left", 0x0400, 0xFFFD, 0, 0x0410, 0xFFFD, 0x040D},
        {"x wraps", 0xFFF0, 0x0020, 0, 0xFFF8, 0x0020, 0x0018},
    };
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(c.what);
        dx_ = c.dx;
        dy_ = c.dy;
        riders_ = {0x0C};
        rider(0x0C, 0x0100 + c.dy - 5); // 5 below the new top, above the old one when lifted
        wram_word(wram::SpriteXPos + kPlatform, c.x);
        wram_word(wram::SpriteXPos + 0x0C, c.rider_x);
        wram_word(wram::SpriteSubStateWord + kPlatform, 0x0042);
        Outcome o = run_differential(lbl::CODE_BFEAAC, Entry{});
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x0042); // the movement routine's number
        EXPECT_EQ(word(o, 0x4C), c.x);
        EXPECT_EQ(word(o, 0x7A), c.moved);
        EXPECT_EQ(word(o, wram::SpriteXPos + kPlatform), static_cast<uint16_t>(c.x + c.dx));
        EXPECT_EQ(static_cast<uint16_t>(word(o, 0x4C) + word(o, 0x7A)), word(o, wram::SpriteXPos + kPlatform));
        EXPECT_EQ(word(o, wram::SpriteXPos + 0x0C), c.rider_after);
        EXPECT_EQ(word(o, wram::SpriteYPos + 0x0C), 0x0100 + c.dy); // lifted to the new height
        EXPECT_EQ(o.cpu.x, kPlatform);
        EXPECT_EQ(o.cpu.a, word(o, wram::SpriteXPos + kPlatform));
        expect_every_yield_resumes(lbl::CODE_BFEAAC, Entry{});
    }
    // The far entry: the same step, returned by RTL.
    dx_ = 2;
    Entry far;
    far.jsl = true;
    Outcome o = run_differential(lbl::CODE_BFEAA8, far);
    EXPECT_EQ(word(o, wram::SpriteXPos + kPlatform), 0xFFF2);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFEAA8, far);
}

// ---- Sprite platform ---------------------------------------------------------------

TEST_F(PlatformTest, RideHistoryAgesAndTheLockFollowsTheSecondAbsentFrame) {
    struct H {
        uint16_t before, after, lock_after; // lock preset 9
    };
    const H kCases[] = {
        {0x9234, 0x5234, 9}, // present now: moves to bit 14
        {0x4ABC, 0x2ABC, 6}, // 010 ages to 001: the second absent frame
        {0x2000, 0x0000, 9}, // absent longer: no second setting
        {0xA000, 0x4000, 9}, // present, absent, present
        {0xE001, 0x6001, 9},
    };
    for (const H& c : kCases) {
        SCOPED_TRACE(c.before);
        wram_word(kHistory + kPlatform, c.before);
        wram_word(kLock + kPlatform, 9);
        Outcome aged = run_differential(lbl::CODE_BFEA79, Entry{});
        EXPECT_EQ(word(aged, kHistory + kPlatform), c.after);
        EXPECT_EQ(word(aged, 0x4C), c.before);
        EXPECT_EQ(aged.cpu.a, c.after);
        wram_word(kHistory + kPlatform, c.after);
        Outcome left = run_differential(lbl::CODE_BFEA93, Entry{});
        EXPECT_EQ(word(left, kLock + kPlatform), c.lock_after);
        EXPECT_EQ(left.cpu.x, kPlatform);
    }
}

TEST_F(PlatformTest, MainRunsTheStateOfItsTableAfterTheAnimationTick) {
    struct S {
        uint16_t state;
        bool found; // a rider on the fixed platform
        Names calls;
    };
    const S kCases[] = {
        {0, false, {"Anim_Advance", "CODE_BDF4DF"}},
        {1, false, {"Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA663", "CODE_BDF4DF"}},
        {1, true, {"Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA663", "CODE_BBA66A"}},
        {2, false, {"Anim_Advance", "Player_CallStateRoutine", "Sprite_ComputeHitbox", "CODE_BBA663", "CODE_BDF4EE"}},
        {4, false, {"Anim_Advance", "Player_CallStateRoutine", "Sprite_ComputeHitbox", "CODE_BBA663", "CODE_BDF4EE"}},
    };
    for (const S& c : kCases) {
        SCOPED_TRACE(c.state);
        riders_.clear();
        if (c.found) {
            riders_ = {0x0C};
            rider(0x0C, 0x00F0, 0x0100);
        }
        wram_word(wram::SpriteState + kPlatform, c.state);
        wram_word(kHistory + kPlatform, 0x8000);
        Outcome o = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, pass_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::SpriteState + kPlatform), c.state);
        // States 0 to 2 leave the history alone.
        EXPECT_EQ(word(o, kHistory + kPlatform), c.state == 4 ? 0x4000 : 0x8000);
        expect_every_yield_resumes(lbl::QVR1_NorSpr39_SpritePlatform_Main, pass_entry());
    }
    // A table word that names no state routine runs in the interpreter from
    // the jump: here an RTL of its own.
    rom_word(0xBFEA2B + 2 * 5, 0xFE00);
    rom(0xBFFE00, {0x6B});
    wram_word(wram::SpriteState + kPlatform, 5);
    Outcome other = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, pass_entry());
    EXPECT_EQ(call_names(other), (Names{"Anim_Advance"}));
    EXPECT_EQ(other.cpu.s, 0x01FF);
}

// A moving state-3 platform carries a hero that landed on it and passes to
// state 4 in that frame; after the hero has left, the lock is set once in the
// second absent frame and refuses the hero's landing while it runs.
TEST_F(PlatformTest, ScenarioFirstHeroThenTheLock) {
    dx_ = 2;
    wram_word(wram::SpriteState + kPlatform, 3);
    wram_word(wram::SpriteSubState + kPlatform, 1);
    wram_word(wram::SpriteXPos + 2, 0x0408);
    riders_ = {2};
    rider(2, 0x00FA);
    Outcome f1 = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, pass_entry());
    EXPECT_EQ(word(f1, wram::SpriteXPos + kPlatform), 0x0402);
    EXPECT_EQ(word(f1, wram::SpriteXPos + 2), 0x040A); // carried by the platform's own movement
    EXPECT_EQ(word(f1, wram::SpriteYPos + 2), 0x0100);
    EXPECT_EQ(word(f1, wram::SpriteState + kPlatform), 4);
    EXPECT_EQ(word(f1, wram::SpriteSubState + kPlatform), 5);
    EXPECT_EQ(word(f1, kHistory + kPlatform) & 0xE000, 0x8000);
    EXPECT_EQ(call_names(f1).back(), "CODE_BBA66A"); // no off-screen check in that frame
    expect_every_yield_resumes(lbl::QVR1_NorSpr39_SpritePlatform_Main, pass_entry());

    riders_.clear(); // the hero has left
    Outcome f2 = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, next_frame(f1));
    EXPECT_EQ(word(f2, kHistory + kPlatform) & 0xE000, 0x4000);
    EXPECT_EQ(word(f2, kLock + kPlatform), 0);
    Outcome f3 = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, next_frame(f2));
    EXPECT_EQ(word(f3, kHistory + kPlatform) & 0xE000, 0x2000);
    EXPECT_EQ(word(f3, kLock + kPlatform), 6);

    // The hero comes back while the lock runs: refused (5 after this frame's
    // countdown), and the lock is not set again.
    riders_ = {2};
    f3.wram[wram::SpriteYPos + 2] = 0xFC;
    f3.wram[wram::SpriteYPos + 2 + 1] = 0x00;
    f3.wram[wram::SpriteYSpeed + 2] = 0x00;
    f3.wram[wram::SpriteYSpeed + 2 + 1] = 0xFE;
    Outcome f4 = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, next_frame(f3));
    EXPECT_EQ(word(f4, kLock + kPlatform), 5);
    EXPECT_EQ(word(f4, wram::SpriteYPos + 2), 0x00FC);
    EXPECT_EQ(word(f4, kHistory + kPlatform) & 0xE000, 0x0000);
    Outcome f5 = run_differential(lbl::QVR1_NorSpr39_SpritePlatform_Main, next_frame(f4));
    EXPECT_EQ(word(f5, kLock + kPlatform), 4);
}

} // namespace
