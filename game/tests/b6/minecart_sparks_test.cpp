// The minecart's sparks: the landing and rolling trigger, the second-spark
// countdown, the spawn and the placement by pose index and half selector,
// and the sparks' body. Each case on the listed bytes in the interpreter
// against the translation, with the forced-yield walks.
#include "routine_harness.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;
using Names = std::vector<std::string>;

// Checks how the cart makes sparks and how a spark then behaves. The trigger spawns the first
// spark with half selector 0 and loads the countdown at $145D; the countdown routine later spawns
// a second with selector $11. A new spark stores the cart's slot in FirstLink and its selector in
// SecondRider, which the placement and the spark's body read back from the spark's own slot.
// Random draws, sounds, spawning, animation and removal are stubs, so the cases steer them and
// count their calls.
constexpr uint16_t kCart = 0x0012, kSpark = 0x001E;

class MinecartSparksTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6A523, lbl::CODE_B6A56A, lbl::CODE_B6A58D, lbl::CODE_B6A59E, lbl::CODE_B6A647,
                      lbl::CODE_B6A0BE});
        // Reads random_ at the time of the call, so a case can change it without installing the
        // stub again.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = random_; });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        // The spawn reports through two channels: the slot in SpawnedSpriteSlot and the carry,
        // clear on success. The slot alone is no proof, since fails_ leaves it filled with carry
        // set. Success also switches the data bank to $B5, so code that runs after the spawn
        // cannot count on the bank it started with.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->wram[SpawnedSpriteSlot] = static_cast<uint8_t>(spawned_);
            cpu->flag_c = spawned_ && !fails_ ? 0 : 1;
            if (!cpu->flag_c) cpu->db = 0xB5;
        });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        // Models the removal by clearing the current sprite's type, which lets the body test tell
        // a vanished spark from a kept one.
        stub(lbl::CODE_BDF500, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->wram[SpriteType + cpu->wram[CurrentSpriteSlot]] = 0;
        });
        // Offsets: x entry i = i - 8, y entry i = 2 x i (as signed bytes).
        for (int i = 0; i < 34; ++i) {
            // Entry 0 is -8 in x and 0 in y, entry 33 is +25 and +66. The x table crosses zero, so
            // both signs are exercised.
            rom(0xB6A603 + i, {static_cast<uint8_t>(i - 8)});
            rom(0xB6A625 + i, {static_cast<uint8_t>(2 * i)});
        }
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(SpriteXPos + kCart, 0x0400);
        wram_word(SpriteYPos + kCart, 0x0200);
        wram_word(TrackWord + kCart, 8);
        wram_word(sprite_slots::GraceReload + kCart, 60);
        wram_word(sprite_slots::GraceCounter + kCart, 60);
    }
    // A comes first here, as it is the trigger's input. X starts as no valid slot and the bank as
    // $80, so the routines have to set up what they need.
    static Entry near(uint16_t a = 0, uint16_t x = 0x7777, uint16_t y = 0) {
        Entry e;
        e.a = a;
        e.x = x;
        e.y = y;
        e.db = 0x80;
        return e;
    }
    static int count(const Outcome& o, const char* name) {
        int n = 0;
        for (const std::string& s : call_names(o)) n += s == name;
        return n;
    }
    uint16_t random_ = 0;
    uint16_t spawned_ = kSpark;
    bool fails_ = false; // the spawn fails with spawned_ left in dp $86
};

TEST_F(MinecartSparksTest, Trigger) {
    // An input of 0 means rolling, where a random word decides and $F800 is the lowest tested
    // value that fires; a non-zero input is a touch-down and fires without a draw. A cart off the
    // ground does neither. A negative RiddenCart word silences the touch-down sound but not the
    // spark.
    const struct {
        const char* what;
        uint16_t gap, input, random, ridden, pose_offset;
        bool fires;
        const char* sound;
        uint16_t countdown;
    } cases[] = {
        {"off the ground", 3, 0xFFFF, 0xFFFF, 0, 0, false, nullptr, 0x0009},
        {"rolling, $F7FF", 0, 0, 0xF7FF, 0, 0, false, nullptr, 0x0009},
        {"rolling, $F800", 0, 0, 0xF800, 0, 0, true, "Sound_QueueSFX_Far", 5},
        {"touch-down", 0, 0xFFFF, 0, 0x0012, 0, true, "Sound_QueueSFX_Alt2_Far", 5},
        {"touch-down, ridden word negative", 0, 0xFFFF, 0, 0xFF12, 0, true, nullptr, 5},
        {"touch-down after a jump", 0, 0x0004, 0, 0, 2, true, "Sound_QueueSFX_Alt2_Far", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        random_ = c.random;
        wram_word(SpriteSurfaceDistance + kCart, c.gap);
        wram_word(RiddenCart, c.ridden);
        wram_word(0x1341 + kCart, c.pose_offset);
        // A marker that matches neither loaded value, 5 or 15, so a case that does not fire must
        // still show 9.
        wram_word(0x145D + kCart, 9);
        Outcome o = run_differential(lbl::CODE_B6A523, near(c.input));
        // Carry clear on return tells the caller that a spark was fired.
        EXPECT_EQ(o.cpu.flag_c == 0, c.fires);
        EXPECT_EQ(word(o, 0x145D + kCart), c.countdown);
        // The random routine runs only for a rolling cart on the ground, so a touch-down or a cart
        // in the air uses up no random number.
        EXPECT_EQ(count(o, "CODE_BFFA4D"), c.input == 0 && c.gap == 0 ? 1 : 0);
        EXPECT_EQ(count(o, "CODE_B5802F"), c.fires ? 1 : 0);
        if (c.fires) {
            EXPECT_EQ(word(o, FirstLink + kSpark), kCart);
            EXPECT_EQ(word(o, SecondRider + kSpark), 0);   // half selector 0
        }
        if (c.sound) {
            EXPECT_EQ(count(o, c.sound), 1);
            // When rolling, the random draw is call 0 and the sound call 1; on touch-down the
            // sound is call 0. The assertion stops the test before the index below could run past
            // the end of the list.
            ASSERT_GE(o.calls.size(), c.input == 0 ? 2u : 1u);
            EXPECT_EQ(o.calls[c.input == 0 ? 1 : 0].a, c.input == 0 ? 0x0059 : 0x0002);
        } else {
            EXPECT_EQ(count(o, "Sound_QueueSFX_Far") + count(o, "Sound_QueueSFX_Alt2_Far"), 0);
        }
        if (c.gap) {
            EXPECT_EQ(o.cpu.y, c.gap);
        }
        EXPECT_EQ(o.cpu.x, kCart);
        expect_every_yield_resumes(lbl::CODE_B6A523, near(c.input));
    }
}

TEST_F(MinecartSparksTest, SecondSparkCountdown) {
    // A spawn happens on the step from 1 to 0. A countdown already at 0 stays there and does not
    // wrap to $FFFF, and a reload word of 61 holds the countdown at 1.
    const struct {
        uint16_t reload, countdown, after;
        bool spawns;
    } cases[] = {{61, 1, 1, false}, {60, 0, 0, false}, {60, 1, 0, true}, {60, 2, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reload * 16 + c.countdown);
        wram_word(sprite_slots::GraceReload + kCart, c.reload);
        wram_word(0x145D + kCart, c.countdown);
        wram_word(0x1341 + kCart, 2);
        Outcome o = run_differential(lbl::CODE_B6A56A, near());
        EXPECT_EQ(word(o, 0x145D + kCart), c.after);
        // The spawn also clears the cart's pose offset at $1341; the other cases leave it at 2.
        EXPECT_EQ(word(o, 0x1341 + kCart), c.spawns ? 0 : 2);
        EXPECT_EQ(count(o, "CODE_B5802F"), c.spawns ? 1 : 0);
        if (c.spawns) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].y, 0xC619);
            EXPECT_EQ(word(o, SecondRider + kSpark), 0x0011);
            // The bank set by the spawn is still in place on return, so the caller gets $B5 and
            // not the $80 it entered with.
            EXPECT_EQ(o.cpu.db, 0xB5);
        }
        EXPECT_EQ(o.cpu.x, kCart);
        expect_every_yield_resumes(lbl::CODE_B6A56A, near());
    }
}

TEST_F(MinecartSparksTest, PlacementByPoseHalfAndDirection) {
    // The index is tilt minus offset, held at 0 when negative, plus 17 for one half. A negative
    // speed swaps the halves and sets the flip: selector 0 then adds 17 and $11 adds nothing.
    // Speed 0 counts as moving right.
    const struct {
        uint16_t speed, half, tilt, offset;
        int index;
        uint16_t flip;
    } cases[] = {{0x0100, 0, 8, 0, 8, 0},          {0x0000, 0, 8, 0, 8, 0},
                 {0xFF00, 0, 8, 0, 8 + 17, 0x4000}, {0xFF00, 0x11, 8, 0, 8, 0x4000},
                 {0x0100, 0x11, 3, 0, 20, 0},      {0x0100, 0, 1, 2, 0, 0},
                 {0x0100, 0, 0x8000, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index * 0x10000 + c.speed);
        wram_word(SpriteXSpeed + kCart, c.speed);
        wram_word(SecondRider + kSpark, c.half);
        wram_word(TrackWord + kCart, c.tilt);
        wram_word(0x1341 + kCart, c.offset);
        wram_word(SpriteAttributes + kSpark, 0xF123);
        Outcome o = run_differential(lbl::CODE_B6A59E, near(0, kCart, kSpark));
        // At index 25 the offsets are +17 and +50, so the spark lands at $0400 + 17 - 4 = $040D
        // and $0200 + 50 + 6 = $0238.
        const int16_t dx = static_cast<int8_t>(c.index - 8), dy = static_cast<int8_t>(2 * c.index);
        EXPECT_EQ(word(o, SpriteXPos + kSpark), static_cast<uint16_t>(0x0400 + dx - 4));
        EXPECT_EQ(word(o, SpriteYPos + kSpark), static_cast<uint16_t>(0x0200 + dy + 6));
        // These two words take the cart's bare position, without the table offsets or the fixed -4
        // and +6.
        EXPECT_EQ(word(o, 0x0FC1 + kSpark), 0x0400);
        EXPECT_EQ(word(o, 0x0FF5 + kSpark), 0x0200);
        // $F123 loses its two top bits to become $3123, then bit 14 is set again if the cart moves
        // left. An old flip therefore never survives a change of direction.
        EXPECT_EQ(word(o, SpriteAttributes + kSpark), 0x3123 | c.flip);
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(dx));
        EXPECT_EQ(o.cpu.x, kCart);
        EXPECT_EQ(o.cpu.y, kSpark);
    }
    expect_every_yield_resumes(lbl::CODE_B6A59E, near(0, kCart, kSpark));
}

// A failed spawn (no free slot: dp $86 = 0; no VRAM block: dp $86 a slot
// still free) writes no link and no placement, and the countdown's caller
// goes on as after a success.
TEST_F(MinecartSparksTest, AFailedSpawnWritesNothing) {
    for (uint16_t left : {uint16_t{0}, kSpark}) {
        SCOPED_TRACE(left);
        spawned_ = left;
        fails_ = true;
        wram_word(0x145D + kCart, 1);
        // A non-zero pose offset, because it must be cleared even when the spawn fails.
        wram_word(0x1341 + kCart, 3);
        Outcome o = run_differential(lbl::CODE_B6A56A, near());
        EXPECT_EQ(word(o, FirstLink + left), 0);
        EXPECT_EQ(word(o, SecondRider + left), 0);
        EXPECT_EQ(word(o, SpriteXPos + left), 0);
        EXPECT_EQ(word(o, 0x1341 + kCart), 0);
        EXPECT_EQ(o.cpu.x, kCart);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(MinecartSparksTest, BodyFollowsTheCartOrVanishes) {
    // The spark is now the current sprite; the cart is reached through the link in FirstLink.
    wram_word(CurrentSpriteSlot, kSpark);
    wram_word(FirstLink + kSpark, kCart);
    wram_word(SpriteType + kSpark, 0x0052);
    Entry e = near();
    // This routine is entered by a long call, unlike the others in the test, so its return takes
    // three bytes off the stack.
    e.jsl = true;
    Outcome on = run_differential(lbl::CODE_B6A647, e);
    EXPECT_EQ(call_names(on), (Names{"Anim_Advance", "CODE_BDF4EE"}));
    // With speed 0, half 0 and tilt 8 the index is 8, whose x offset is 0; the fixed -4 remains
    // and gives $03FC.
    EXPECT_EQ(word(on, SpriteXPos + kSpark), static_cast<uint16_t>(0x0400 + 0 - 4));
    EXPECT_EQ(word(on, SpriteType + kSpark), 0x0052);
    expect_every_yield_resumes(lbl::CODE_B6A647, e);
    // Lifting the cart off its surface is enough to end the spark, which is removed without being
    // animated or placed again.
    wram_word(SpriteSurfaceDistance + kCart, 2);
    Outcome off = run_differential(lbl::CODE_B6A647, e);
    EXPECT_EQ(call_names(off), Names{"CODE_BDF500"});
    EXPECT_EQ(word(off, SpriteType + kSpark), 0);
    EXPECT_EQ(word(off, SpriteXPos + kSpark), 0);   // not placed
    EXPECT_EQ(off.cpu.s, 0x01FF);
}

} // namespace
