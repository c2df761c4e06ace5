// The snowflake spawner (CODE_B6998A) and the snowflake (CODE_B69A04 with
// its sway step CODE_B69B10): the spawner's delay, ticks, counts and the
// fields of its flakes; the flake's phase, sway, tile groups, window edges
// and wraps; the effect form's single yield point.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using Names = std::vector<std::string>;

// New flakes appear at y = kYRef - kCamY = 0x0100, and the literal x edges further down, such as
// 0x03E0 and 0x0520, are offsets from kCamX. A change to one of these values means working those
// numbers out again.
constexpr uint16_t kCamX = 0x0400, kCamY = 0x0100, kYRef = 0x0200;

// Stores the low byte first, as the 65816 does. The stubs need it because they run in the middle
// of a routine and must write to the memory of the running cpu.
void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// Fixes the camera and replaces the random routine with two chosen words, so that the drawn
// positions and speeds become exact numbers in both derived fixtures.
class SnowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The two words are handed out in turn: the first draw gets randoms_[0], the second
        // randoms_[1], a third randoms_[0] again. The draw count lives in the fixture, not in the
        // emulated memory.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = randoms_[draws_++ % 2]; });
        wram_word(sprite_slots::CameraX, kCamX);
        wram_word(sprite_slots::CameraY, kCamY);
        wram_word(sprite_slots::YReference, kYRef);
    }
    Entry entry(uint16_t slot, uint16_t type) {
        // Building an entry restarts the draws at randoms_[0]. An entry made by continuing() does
        // not pass through here and goes on from the current count.
        draws_ = 0;
        wram_word(CurrentSpriteSlot, slot);
        Entry e;
        e.jsl = true;
        e.x = 4 * type;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    uint16_t randoms_[2] = {0, 0};
    int draws_ = 0;
};

// ---- Spawner ------------------------------------------------------------------

constexpr uint16_t kSpawner = 0x0040;

// With the spawn itself stubbed, whatever the checks find in the flake's slot beyond the stub's
// own three writes was put there by the spawner.
class SnowSpawnerTest : public SnowTest {
protected:
    void SetUp() override {
        SnowTest::SetUp();
        stub(lbl::CODE_BDF488, StubReturn::kRtl);
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = 0;
            // A flake_slot_ of 0 plays the part of a full sprite table: carry set and no slot
            // written.
            if (flake_slot_ == 0) {
                cpu->flag_c = 1;
                return;
            }
            set_wram16(cpu, SpawnedSpriteSlot, flake_slot_);
            set_wram16(cpu, SpriteFrame + flake_slot_, 0x0040); // as its script leaves them
            // 0x7777 is a marker that the spawner has to overwrite; if it skipped the speed, the
            // checks would show this value.
            set_wram16(cpu, SpriteYSpeed + flake_slot_, 0x7777);
            // Returns with db changed from the 0x80 that entry() sets, so the spawner's work after
            // the call is tested under the changed value.
            cpu->db = 0xB5;
            cpu->flag_c = 0;
        });
    }
    // Runs one turn from the fixture's memory, not from an earlier Outcome, which is why the
    // delay, count and frame counter are all set anew.
    Outcome frame(uint16_t delay, uint16_t count, uint16_t frame_counter) {
        wram_word(TypeParam13E9 + kSpawner, delay);
        wram_word(TypeParam1375 + kSpawner, count);
        wram_word(FrameCounter, frame_counter);
        return run_translated(lbl::CODE_B6998A, entry(kSpawner, 0x36));
    }
    uint16_t flake_slot_ = 30;
};

// The delay is looked at before the tick: with delay 3, frame 0x0040 is a tick, yet only the delay
// drops, to 2, and the count stays 5. With delay 0, frame 0x0041 does nothing, while 0x0080 spawns
// a flake, draws twice and takes the count from 5 to 4.
TEST_F(SnowSpawnerTest, DelayAndTickFrames) {
    Outcome d = frame(3, 5, 0x0040);
    EXPECT_EQ(word(d, TypeParam13E9 + kSpawner), 2);
    EXPECT_EQ(word(d, TypeParam1375 + kSpawner), 5);
    EXPECT_EQ(call_names(d), Names{});
    Outcome off = frame(0, 5, 0x0041);
    EXPECT_EQ(call_names(off), Names{});
    Outcome tick = frame(0, 5, 0x0080);
    EXPECT_EQ(call_names(tick), (Names{"CODE_B5801C", "CODE_BFFA4D", "CODE_BFFA4D"}));
    ASSERT_GE(tick.calls.size(), 1u);
    EXPECT_EQ(tick.calls[0].y, 0x8CAB);
    EXPECT_EQ(word(tick, TypeParam1375 + kSpawner), 4);
}

// The vertical speed is slot * 16 + 0xFA80: slot 30 gives 0x01E0 + 0xFA80 = 0xFC60. The last
// flake, whose count drops to 0, gets 0xFE00 added and frame 0x0048: slot 40 gives 0xFD00 + 0xFE00
// = 0xFB00 in 16 bits.
TEST_F(SnowSpawnerTest, FlakeFieldsBySlotAndCount) {
    const struct {
        uint16_t slot, count;
        uint16_t y_speed, frame;
    } cases[] = {{30, 5, 0xFC60, 0x0040}, {50, 5, 0xFDA0, 0x0040}, {40, 1, 0xFB00, 0x0048}, {30, 2, 0xFC60, 0x0040}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        flake_slot_ = c.slot;
        // The high byte 0xAB must not show in the result: x is the camera plus a low byte, 0x0400
        // + 0xFF = 0x04FF.
        randoms_[0] = 0xABFF;
        randoms_[1] = 0xFFFF;
        Outcome o = frame(0, c.count, 0x0000);
        // The flake receives the count after the decrement, so 0 marks the last one. CODE_B69A04
        // reads the same field to choose tiles and wrap values.
        EXPECT_EQ(word(o, TypeParam1375 + c.slot), c.count - 1);
        EXPECT_EQ(word(o, SpriteYSpeed + c.slot), c.y_speed);
        EXPECT_EQ(word(o, SpriteFrame + c.slot), c.frame);
        EXPECT_EQ(word(o, SpriteYPos + c.slot), kYRef - kCamY);
        EXPECT_EQ(word(o, SpriteXPos + c.slot), kCamX + 0xFF);
        EXPECT_EQ(word(o, SpriteXSpeed + c.slot), 0xFDFF);
    }
}

TEST_F(SnowSpawnerTest, CountsEndAndLostFlakes) {
    // Count 0: the first tick frees the spawner without a flake.
    Outcome zero = frame(0, 0, 0);
    EXPECT_EQ(call_names(zero), (Names{"CODE_BDF488"}));
    EXPECT_EQ(word(zero, TypeParam1375 + kSpawner), 0xFFFF);
    // $8000 keeps spawning, $8001 ends at once.
    EXPECT_EQ(call_names(frame(0, 0x8000, 0))[0], "CODE_B5801C");
    // The sign is judged after the decrement: 0x8000 becomes 0x7FFF and goes on, 0x8001 becomes
    // 0x8000 and ends, just as 0 becomes 0xFFFF and ends.
    EXPECT_EQ(call_names(frame(0, 0x8001, 0)), (Names{"CODE_BDF488"}));
    // No free slot: the count is spent, nothing else happens.
    flake_slot_ = 0;
    Outcome lost = frame(0, 3, 0);
    EXPECT_EQ(call_names(lost), (Names{"CODE_B5801C"}));
    EXPECT_EQ(word(lost, TypeParam1375 + kSpawner), 2);
}

// Plays three ticks in a row on carried-over memory: count 2 to 1 with an ordinary flake, 1 to 0
// with the last flake, then a tick that spawns nothing and frees the spawner.
TEST_F(SnowSpawnerTest, CountTwoGivesTwoFlakesThenEnds) {
    Outcome a = frame(0, 2, 0);
    EXPECT_EQ(word(a, TypeParam1375 + 30), 1);
    EXPECT_EQ(word(a, SpriteFrame + 30), 0x0040);
    flake_slot_ = 32;
    // Writes only the low byte; the high byte is already 0 from the first run. The new value must
    // be a multiple of 0x40, or the turn would pass without a spawn.
    a.wram[FrameCounter] = 0x40;
    Entry e = routine_test::continuing(a);
    e.jsl = true;
    Outcome b = run_translated(lbl::CODE_B6998A, e);
    EXPECT_EQ(word(b, TypeParam1375 + 32), 0);
    EXPECT_EQ(word(b, SpriteFrame + 32), 0x0048);
    EXPECT_EQ(word(b, SpriteYSpeed + 32), static_cast<uint16_t>(32 * 16 + 0xFA80 + 0xFE00));
    b.wram[FrameCounter] = 0x80;
    Entry e2 = routine_test::continuing(b);
    e2.jsl = true;
    Outcome c = run_translated(lbl::CODE_B6998A, e2);
    EXPECT_EQ(call_names(c), (Names{"CODE_BDF488"}));
}

// Both random words are 0 here, so a resumed run sees the same draws however many were taken
// before it.
TEST_F(SnowSpawnerTest, ResumesFromEveryBlock) {
    wram_word(TypeParam1375 + kSpawner, 3);
    const auto points = yield_points(lbl::CODE_B6998A, entry(kSpawner, 0x36));
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB6998Au);
    expect_every_yield_resumes(lbl::CODE_B6998A, entry(kSpawner, 0x36));
}

// ---- Snowflake ----------------------------------------------------------------

constexpr uint16_t kFlake = 0x0028;

// The velocity stub moves nothing, so a changed position can come only from the sway or from a
// wrap.
class SnowflakeTest : public SnowTest {
protected:
    void SetUp() override {
        SnowTest::SetUp();
        stub(lbl::CODE_BDF44B, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        // Records the phase passed in and returns the chosen sway, with the negative and zero
        // flags set to match it, as a load of that value would leave them.
        stub(lbl::CODE_BCBCD0, StubReturn::kRtl, [this](RecompCpu* cpu) {
            phase_ = static_cast<uint16_t>(cpu->a);
            cpu->x = static_cast<uint16_t>(2 * (cpu->a & 0xFF));
            cpu->a = sway_;
            cpu->flag_n = (sway_ & 0x8000) != 0;
            cpu->flag_z = sway_ == 0;
        });
        // The sign-extension pads as the start-up code leaves them.
        wram_word(SignExtendPads, 0x0000);
        wram_word(SignExtendPads + 2, 0xFF00);
        wram_word(SignExtendPads + 4, 0x0000);
        wram_word(SignExtendPads + 6, 0x0000);
        // Starts well inside the window, so that a test meets an edge only when it places the
        // flake there itself.
        place(kCamX + 0x80, 0x0080);
        wram_word(TypeParam1375 + kFlake, 1);
        wram_word(SpriteAttributes + kFlake, 0x2840);
    }
    void place(uint16_t x, uint16_t y) {
        wram_word(SpriteXPos + kFlake, x);
        wram_word(SpriteYPos + kFlake, y);
    }
    Outcome frame() { return run_translated(lbl::CODE_B69A04, entry(kFlake, 0x3E)); }
    uint16_t sway_ = 0, phase_ = 0;
};

// The sway is added in 1/256 pixels to the position and its fraction. 0x0180 is 1.5 pixels: 0x0480
// and a half becomes 0x0482 with fraction 0. 0xFF80 is minus a half: 0x0480 and a quarter becomes
// 0x047F with fraction 0xC000, so the borrow must reach the whole pixels.
TEST_F(SnowflakeTest, PhaseAndSway) {
    wram_word(FrameCounter, 0x0021);
    const struct {
        uint16_t sway, fraction, x, fraction_after, x_after;
    } cases[] = {{0x0180, 0x8000, 0x0480, 0x0000, 0x0482}, {0xFF80, 0x4000, 0x0480, 0xC000, 0x047F},
                 {0x0000, 0x1234, 0x0480, 0x1234, 0x0480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sway);
        sway_ = c.sway;
        wram_word(SpriteXFraction + kFlake, c.fraction);
        place(c.x, 0x0080);
        Outcome o = frame();
        EXPECT_EQ(phase_, 0x0030);
        EXPECT_EQ(word(o, SpriteXFraction + kFlake), c.fraction_after);
        EXPECT_EQ(word(o, SpriteXPos + kFlake), c.x_after);
        EXPECT_EQ(call_names(o), (Names{"CODE_BCBCD0", "Sprite_ApplyVelocity_Map"}));
    }
}

// For a nonzero count the low five bits become a group chosen by count mod 4 (0x00, 0x04, 0x10,
// 0x18) plus a step that cycles 0 to 3: count 2 takes 0x2843 to 0x2850. Count 0 replaces only the
// low four bits, with 8 plus a step that advances by 2 modulo 8: 0x284E becomes 0x2848. Higher
// bits stay.
TEST_F(SnowflakeTest, TileGroupsAndTileSteps) {
    const struct {
        uint16_t count, attr, after;
    } cases[] = {{1, 0x2840, 0x2845}, {2, 0x2843, 0x2850}, {3, 0x2840, 0x2859}, {4, 0x2843, 0x2840},
                 {5, 0x285F, 0x2844}, {2, 0x2840, 0x2851}, {0, 0x2840, 0x284A}, {0, 0x284E, 0x2848},
                 {0, 0xFFF1, 0xFFFB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(TypeParam1375 + kFlake, c.count);
        wram_word(SpriteAttributes + kFlake, c.attr);
        EXPECT_EQ(word(frame(), SpriteAttributes + kFlake), c.after);
    }
}

// Relative to the camera, x may run from -0x1F to 0x120. Beyond that the flake is removed or, in
// states 5 and 0x000D, moved by 0x140 to the other side: 0x03E0 becomes 0x0520. The bottom is y
// below 0 as a signed word; there is no limit upwards.
TEST_F(SnowflakeTest, WindowEdgesAndWraps) {
    const struct {
        const char* what;
        uint16_t fade, x, y;
        bool removed;
        uint16_t x_after, y_after;
    } cases[] = {
        {"left edge out", 0, 0x03E0, 0x0080, true, 0x03E0, 0x0080},
        {"left edge in", 0, 0x03E1, 0x0080, false, 0x03E1, 0x0080},
        {"right edge in", 0, 0x0520, 0x0080, false, 0x0520, 0x0080},
        {"right edge out", 0, 0x0521, 0x0080, true, 0x0521, 0x0080},
        {"bottom edge in", 0, 0x0480, 0x0000, false, 0x0480, 0x0000},
        {"bottom out", 0, 0x0480, 0xFFFF, true, 0x0480, 0xFFFF},
        {"far above the top", 0, 0x0480, 0x0200, false, 0x0480, 0x0200},
        {"left wraps in state 5", 0x0005, 0x03E0, 0x0080, false, 0x0520, 0x0080},
        {"right wraps in $000D", 0x000D, 0x0521, 0x0080, false, 0x03E1, 0x0080},
        {"state 4 removes", 0x0004, 0x0521, 0x0080, true, 0x0521, 0x0080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(FadeRequestedLevel, c.fade);
        place(c.x, c.y);
        Outcome o = frame();
        ASSERT_FALSE(o.calls.empty());
        // Removal shows as a last call to CODE_BDF44B, and a removed flake keeps its position.
        EXPECT_EQ(o.calls.back().target == lbl::CODE_BDF44B.addr, c.removed);
        EXPECT_EQ(word(o, SpriteXPos + kFlake), c.x_after);
        EXPECT_EQ(word(o, SpriteYPos + kFlake), c.y_after);
    }
}

// A flake that leaves at the bottom gets a new x and x speed from two draws. Its y goes up by
// 0x120, or by 0x220 for count 0: 0xFFFF becomes 0x011F or 0x021F.
TEST_F(SnowflakeTest, WrapFromTheBottom) {
    wram_word(FadeRequestedLevel, 0x0005);
    randoms_[0] = 0x12FE;
    randoms_[1] = 0xFFFF;
    for (uint16_t count : {3, 0}) {
        SCOPED_TRACE(count);
        wram_word(TypeParam1375 + kFlake, count);
        wram_word(SpriteYSpeed + kFlake, 0xFC60);
        place(0x03E0, 0xFFFF); // out to the left and at the bottom: both handled
        Outcome o = frame();
        EXPECT_EQ(call_names(o), (Names{"CODE_BCBCD0", "Sprite_ApplyVelocity_Map", "CODE_BFFA4D", "CODE_BFFA4D"}));
        // The drawn x, the camera plus the low byte of 0x12FE, replaces the position, so no 0x140
        // from the side wrap is left in it.
        EXPECT_EQ(word(o, SpriteXPos + kFlake), kCamX + 0xFE);
        EXPECT_EQ(word(o, SpriteYPos + kFlake), count ? 0x011F : 0x021F);
        EXPECT_EQ(word(o, SpriteXSpeed + kFlake), count ? 0xFCFF : 0xFAFF);
        // An ordinary flake keeps its speed. Count 0 gets 0xFB00, the same value the spawner gives
        // a last flake in slot 40, which is kFlake.
        EXPECT_EQ(word(o, SpriteYSpeed + kFlake), count ? 0xFC60 : 0xFB00);
    }
}

// State 5 with the flake below the bottom leads the run through the wrap and its two draws, rather
// than through the removal.
TEST_F(SnowflakeTest, ResumesFromEveryBlock) {
    wram_word(FadeRequestedLevel, 0x0005);
    place(0x0480, 0xFFFF);
    const auto points = yield_points(lbl::CODE_B69A04, entry(kFlake, 0x3E));
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB69A04u);
    expect_every_yield_resumes(lbl::CODE_B69A04, entry(kFlake, 0x3E));
}

} // namespace
