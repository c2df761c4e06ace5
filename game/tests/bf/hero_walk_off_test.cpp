// The hero states that end a level or a life: the start of the slow walk
// right, the walk off the screen with the fade to black, the two waiting
// states that leave the level once the screen is dark, and the timed wait
// before the game-flow transition. Every routine is entered as the hero
// state dispatcher enters it: by a tail jump inside the sprite pass's long
// call. The callees are stand-ins: the velocity step moves by whole pixels,
// the level exit test marks $1F00 when the brightness nibble is 0.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 2;                // the hero's slot offset
constexpr uint16_t kX = 0x0B19 + kSlot;      // x position
constexpr uint16_t kY = 0x0BC1 + kSlot;      // y position
constexpr uint16_t kSpeedX = 0x0E89 + kSlot; // X speed
constexpr uint16_t kTargetX = 0x0F25 + kSlot;
constexpr uint16_t kSpeedY = 0x0EF1 + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kCountdown = 0x1375 + kSlot;
constexpr uint16_t kExitMark = 0x1F00; // written by the level exit stand-in

uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroWalkOffTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9B9A, lbl::CODE_BF9BBA, lbl::CODE_BF9BCF, lbl::CODE_BF9C04, lbl::CODE_BF9C10,
                      lbl::CODE_BF9B72});
        entry.tail_jump = true;
        entry.jsl = true;
        entry.x = 0x1234; // nothing at entry is relied on
        entry.y = 0x5678;
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        auto slot = [](RecompCpu* cpu) { cpu->x = rd(cpu, 0x82); };
        stub(lbl::CODE_BF92E5, StubReturn::kRts, slot);
        stub(lbl::CODE_BFA9B3, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t y = rd(cpu, 0x84);
            if (rd(cpu, static_cast<uint16_t>(0x16AD + y)) != cpu->a) wr(cpu, static_cast<uint16_t>(0x16AD + y), cpu->a);
        });
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts, [slot](RecompCpu* cpu) {
            slot(cpu);
            wr(cpu, kX, static_cast<uint16_t>(rd(cpu, kX) + static_cast<int16_t>(rd(cpu, kSpeedX)) / 256));
            wr(cpu, kY, static_cast<uint16_t>(rd(cpu, kY) + static_cast<int16_t>(rd(cpu, kSpeedY)) / 256));
        });
        stub(lbl::CODE_BE80D2, StubReturn::kRtl, slot);
        stub(lbl::CODE_BF9276, StubReturn::kRts);
        stub(lbl::CODE_BF9288, StubReturn::kRts, [](RecompCpu* cpu) {
            if ((cpu->wram[0x051A] & 0x0F) == 0) wr(cpu, kExitMark, 1);
        });
        stub(lbl::CODE_B6A868, StubReturn::kRtl);
        stub(lbl::CODE_808131, StubReturn::kRtl);
    }
    Entry entry;
};

TEST_F(HeroWalkOffTest, SlowWalkStartGoesRightAndPicksTheAnimationByTheMount) {
    struct Case {
        uint16_t mount;      // $0512 of the hero
        uint16_t animation;  // current animation $16AD
        std::string animate; // the callee that starts the animation
        uint16_t a;          // A it is entered with
    };
    const Case cases[] = {
        {0, 0x0011, "CODE_BFA9B3", 0x0060},
        {0, 0x0060, "CODE_BFA9B3", 0x0060},
        {0x0008, 0x0026, "CODE_BE8092", 0x0026}, // a mount restarts its animation every time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mount " << c.mount << " animation " << c.animation);
        wram_word(wram::HeroInputWords, c.mount);
        wram_word(wram::HeroAnimation, c.animation);
        wram_word(wram::SpritePassFlags, 0x801A);
        wram_word(kAttr, 0x4000); // facing left: not read
        wram_word(kState, 0x0011);
        Outcome o = run_differential(lbl::CODE_BF9B9A, entry);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BF92E5", c.animate}));
        EXPECT_EQ(o.calls[1].a, c.a);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
        EXPECT_EQ(word(o, kSpeedX), 0x0100);
        EXPECT_EQ(word(o, kTargetX), 0x0100);
        EXPECT_EQ(word(o, kState), 0x003D);
        EXPECT_EQ(word(o, wram::HeroAnimation), c.mount ? c.animation : 0x0060);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9B9A, entry);
    }
}

TEST_F(HeroWalkOffTest, NonLocalReturnsSkipTheRestOfTheFrame) {
    // The priority routine unwinds to the pass (drops its return address
    // and returns by RTL): no speeds, no animation, no state. The animation
    // start unwinding out of CODE_BF9BBA skips only the state word.
    wram_word(kState, 0x0011);
    stub(lbl::CODE_BF92E5, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Outcome o = run_differential(lbl::CODE_BF9B9A, entry);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BF92E5"}));
    EXPECT_EQ(word(o, kSpeedX), 0);
    EXPECT_EQ(word(o, kState), 0x0011);
    EXPECT_EQ(o.cpu.s, 0x01FF);

    stub(lbl::CODE_BF92E5, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd(cpu, 0x82); });
    stub(lbl::CODE_BFA9B3, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    o = run_differential(lbl::CODE_BF9B9A, entry);
    EXPECT_EQ(word(o, kSpeedX), 0x0100);
    EXPECT_EQ(word(o, kState), 0x0011);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroWalkOffTest, WalkOffLeavesTheScreenAtAHundredPixelsPastTheCamera) {
    // x - camera after the move of two pixels; $0100-$80FF counts as off
    // the right edge.
    struct Case {
        uint16_t diff;
        bool off;
    };
    const Case cases[] = {{0x00FF, false}, {0x0100, true}, {0x80FF, true}, {0x8100, false}, {0xFFF0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x - camera " << c.diff);
        wram_word(wram::sprite_slots::CameraX, 0x0400);
        wram_word(kX, static_cast<uint16_t>(0x0400 + c.diff - 2));
        wram_word(kY, 0x0100);
        wram_word(kState, 0x003D);
        wram_word(wram::InidispShadow, 0x000F);
        Outcome o = run_differential(lbl::CODE_BF9BCF, entry);
        EXPECT_EQ(word(o, kX), static_cast<uint16_t>(0x0400 + c.diff));
        EXPECT_EQ(word(o, kSpeedX), 0x0200);
        EXPECT_EQ(word(o, kTargetX), 0x0200);
        EXPECT_EQ(word(o, kSpeedY), 0x0020);
        EXPECT_EQ(word(o, kState), c.off ? 0x003E : 0x003D);
        EXPECT_EQ(word(o, wram::InidispShadow), c.off ? 0x820F : 0x000F);
        EXPECT_EQ(call_names(o).size(), c.off ? 3u : 2u);
        if (c.off) expect_every_yield_resumes(lbl::CODE_BF9BCF, entry);
    }
}

TEST_F(HeroWalkOffTest, WaitingStatesStopVerticalMotionAndLeaveOnADarkScreen) {
    struct Case {
        uint8_t shadow;
        bool leaves;
    };
    const Case cases[] = {{0x00, true}, {0x80, true}, {0x10, true}, {0x0F, false}, {0x01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brightness byte " << int{c.shadow});
        wram_byte(wram::InidispShadow, c.shadow);
        wram_word(kX, 0x0104);
        wram_word(kY, 0x0040);
        wram_word(kSpeedX, 0x0200);
        wram_word(kSpeedY, 0xFC00);
        wram_word(kState, 0x003E);
        Outcome o = run_differential(lbl::CODE_BF9C04, entry);
        EXPECT_EQ(word(o, kX), 0x0106); // keeps moving right
        EXPECT_EQ(word(o, kY), 0x0040);
        EXPECT_EQ(word(o, kSpeedX), 0x0200);
        EXPECT_EQ(word(o, kSpeedY), 0);
        EXPECT_EQ(word(o, kExitMark), c.leaves ? 1 : 0);
        expect_every_yield_resumes(lbl::CODE_BF9C04, entry);

        o = run_differential(lbl::CODE_BF9C10, entry);
        EXPECT_EQ(word(o, kX), 0x0100); // bit 2 toggled
        EXPECT_EQ(word(o, kY), 0xFE00);
        EXPECT_EQ(word(o, kSpeedX), 0x0200);
        EXPECT_EQ(word(o, kSpeedY), 0);
        EXPECT_EQ(word(o, kState), 0x003E);
        EXPECT_EQ(word(o, kExitMark), c.leaves ? 1 : 0);
        Entry next = routine_test::continuing(o);
        next.tail_jump = true;
        next.jsl = true;
        Outcome o2 = run_translated(lbl::CODE_BF9C10, next);
        EXPECT_EQ(word(o2, kX), 0x0104); // back after two frames
    }
    expect_every_yield_resumes(lbl::CODE_BF9C10, entry);
}

TEST_F(HeroWalkOffTest, TimedWaitCountsDownToTheTransition) {
    struct Case {
        uint16_t count, after;
        std::vector<std::string> calls;
        bool holds; // x toggled and y pinned
    };
    const Case cases[] = {
        {0x0041, 0x0040, {"CODE_B6A868"}, true},
        {0x0040, 0x003F, {}, true},
        {0x0000, 0xFFFF, {"CODE_808131"}, false},
        {0x8000, 0x7FFF, {}, true},
        {0x8001, 0x8000, {"CODE_808131"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "countdown " << c.count);
        wram_word(kCountdown, c.count);
        wram_word(kX, 0x0104);
        wram_word(kY, 0x0040);
        wram_word(kSpeedX, 0x0180);
        Outcome o = run_differential(lbl::CODE_BF9B72, entry);
        EXPECT_EQ(word(o, kCountdown), c.after);
        EXPECT_EQ(call_names(o), c.calls);
        if (!c.calls.empty() && c.calls[0] == "CODE_B6A868") {
            EXPECT_EQ(o.calls[0].a, 0x0040);
        }
        EXPECT_EQ(word(o, kX), c.holds ? 0x0100 : 0x0104);
        EXPECT_EQ(word(o, kY), c.holds ? 0xFE00 : 0x0040);
        EXPECT_EQ(word(o, kSpeedX), 0x0180);
        expect_every_yield_resumes(lbl::CODE_BF9B72, entry);
    }
}

TEST_F(HeroWalkOffTest, LostLifeWaitAnimatesTheLivesOnFrame32AndEndsOnFrame97) {
    wram_word(kCountdown, 0x0060);
    Outcome o = run_translated(lbl::CODE_BF9B72, entry);
    int lives_frame = 0, transition_frame = 0;
    for (int frame = 1; frame <= 100 && !transition_frame; ++frame) {
        if (frame > 1) {
            Entry next = routine_test::continuing(o);
            next.tail_jump = true;
            next.jsl = true;
            Outcome n = run_translated(lbl::CODE_BF9B72, next);
            o = std::move(n);
        }
        for (const std::string& name : call_names(o)) {
            if (name == "CODE_B6A868") lives_frame = frame;
            if (name == "CODE_808131") transition_frame = frame;
        }
    }
    EXPECT_EQ(lives_frame, 32);
    EXPECT_EQ(transition_frame, 97);
}

TEST_F(HeroWalkOffTest, SlowWalkIntoTheWalkOffEndsInTheLevelExitOnceTheFadeIsDark) {
    // The dispatcher's part: the state word picks the routine of the next
    // frame ($3D the walk off, $3E the wait). The level frame's fade is the
    // test's: one brightness step down every second frame while $051B has
    // bit 7 set, ending with both bytes 0.
    wram_word(wram::sprite_slots::CameraX, 0x0200);
    wram_word(kX, 0x02F0);
    wram_word(kState, 0x0011);
    wram_word(wram::InidispShadow, 0x000F);
    Outcome o = run_differential(lbl::CODE_BF9B9A, entry);
    ASSERT_EQ(word(o, kState), 0x003D);
    int fade_frames = 0, walk_frames = 0;
    bool left = false;
    for (int frame = 0; frame < 80 && !left; ++frame) {
        if (o.wram[0x051B] & 0x80) {
            ++fade_frames;
            if (fade_frames % 2 == 0 && --o.wram[0x051A] == 0) o.wram[0x051B] = 0;
        }
        Entry next = routine_test::continuing(o);
        next.tail_jump = true;
        next.jsl = true;
        const uint16_t state = word(o, kState);
        ASSERT_TRUE(state == 0x003D || state == 0x003E) << state;
        Outcome n = run_translated(state == 0x003D ? lbl::CODE_BF9BCF : lbl::CODE_BF9C04, next);
        o = std::move(n);
        if (state == 0x003D) ++walk_frames;
        left = word(o, kExitMark) == 1;
    }
    EXPECT_TRUE(left);
    EXPECT_EQ(walk_frames, 8); // $02F0 + 2 per frame reaches $0300 in the eighth
    EXPECT_EQ(fade_frames, 30);
    EXPECT_EQ(o.wram[0x051A], 0);
}

} // namespace
