// The boss's out-and-back dash (CODE_B6EF25 with its set-up, outward run,
// return, rest, braking step, move-and-test and return step), its
// rise-and-exit sub-machine with the animation-only state (CODE_B6F02C to
// CODE_B6F0A3), and the flying vulture (CODE_B686CD to CODE_B68705). All in
// effect form with reconstructed listings; the set-up's multiplication runs
// on the real console multiplier, the arena clamp CODE_B6E15F runs for
// real, and the velocity step (8.8 speeds into the fraction and position
// words), the animation engine, the contact tests, the generic state
// routines, the removal services, the screen shake and the sound entry are
// stubs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Slot numbers are byte offsets, not addresses: a sprite's field is its table's base plus the
// slot, so kX + kBoss is $0B29. They are even because each table holds one 16-bit word per sprite.
// kLowBound and kHighBound are used alone, without a slot.
constexpr uint16_t kBoss = 0x0010, kPartner = 0x0020, kBird = 0x000C;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kType = 0x0D45, kXFrac = 0x0DB9;
constexpr uint16_t kPartnerSlot = 0x0DED, kYFrac = 0x0E21, kXSpeed = 0x0E89, kYSpeed = 0x0EF1;
// kStartSpeed has two uses below: the dash set-up stores the signed launch speed in it, while
// sub-state 0 of the rise counts it down. A test that goes from one machine to the other must
// write it again.
constexpr uint16_t kStep = 0x0F8D, kTargetX = 0x0FC1, kAnim = 0x10D1, kStartSpeed = 0x13E9, kAccel = 0x145D;
constexpr uint16_t kBrakeX = 0x1491, kFrames = 0x14C5, kTurn = 0x14F9, kSub = 0x152D, kState = 0x1029;
constexpr uint16_t kCount1375 = 0x1375, kClass = 0x11A1, kEvent = 0x1595, kDrawBase = 0x0B8D;
constexpr uint16_t kLowBound = 0x1B23, kHighBound = 0x1B25;

// Both helpers take a 16-bit offset and add bank $7E, so stubs can use the same table constants as
// the tests, which read results through word().
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

// Position and fraction are joined into one value with eight fraction bits, the speed is added,
// and the sum is split again. With x $0100, fraction $8000 and speed $0180, $010080 + $0180 =
// $010200, which leaves x $0102 and fraction 0.
void apply_velocity(RecompCpu* cpu) {
    const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
    auto axis = [&](uint16_t pos, uint16_t frac, uint16_t speed) {
        const uint32_t p = (uint32_t{rd(cpu, pos + s)} << 8) | (rd(cpu, frac + s) >> 8);
        // The speed must be sign-extended before the unsigned addition: $FF00 is -256, one pixel
        // back. Added as plain $FF00 it would move the sprite 255 pixels forward.
        const uint32_t n = p + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(rd(cpu, speed + s))));
        wr(cpu, pos + s, static_cast<uint16_t>(n >> 8));
        // Just the high byte of the fraction word takes part in the motion; the low byte is
        // written back unchanged. The dash cases put values below 256 in this word before the
        // set-up, so those do not act as a fraction here.
        wr(cpu, frac + s, static_cast<uint16_t>(((n & 0xFF) << 8) | (rd(cpu, frac + s) & 0xFF)));
    };
    axis(kX, kXFrac, kXSpeed);
    axis(kY, kYFrac, kYSpeed);
    // X is left holding the slot, as the tests of the braking and return steps expect of the
    // routines they call.
    cpu->x = s;
}

// Shared fixture for the dash and the rise, and the base of the vulture's. It fills the two jump
// tables, replaces the engine calls and gives the boss a partner slot, from which the dash takes
// its speed and the rise its target height and acceleration.
class BossIvTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6EF25, lbl::CODE_B6EF35, lbl::CODE_B6EFA2, lbl::CODE_B6EFC4, lbl::CODE_B6EFEB,
                      lbl::CODE_B6EFEC, lbl::CODE_B6F006, lbl::CODE_B6F012, lbl::CODE_B6E15F, lbl::CODE_B6F02C,
                      lbl::CODE_B6F034, lbl::CODE_B6F044, lbl::CODE_B6F054, lbl::CODE_B6F06C, lbl::CODE_B6F0A3});
        const KitLabel* dash[] = {&lbl::CODE_B6EF35, &lbl::CODE_B6EFA2, &lbl::CODE_B6EFC4, &lbl::CODE_B6EFEB};
        const KitLabel* rise[] = {&lbl::CODE_B6F044, &lbl::CODE_B6F054, &lbl::CODE_B6F06C, &lbl::CODE_B6F0A3};
        // Each table holds the low 16 bits of four routine addresses, and the order fixes the
        // meaning of kSub: 0 set-up, 1 outward, 2 return, 3 rest. In the second table it is 0
        // first countdown, 1 second countdown, 2 rise, 3 exit.
        for (int i = 0; i < 4; ++i) rom_word(0xB6EF2D + 2u * i, static_cast<uint16_t>(dash[i]->addr));
        for (int i = 0; i < 4; ++i) rom_word(0xB6F03C + 2u * i, static_cast<uint16_t>(rise[i]->addr));
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, apply_velocity);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        // The accumulator is stored as the sprite's animation, so a test can tell which one was
        // started from the kAnim word as well as from the recorded call.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, kAnim + rd(cpu, wram::CurrentSpriteSlot), cpu->a); });
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl);
        stub(lbl::CODE_B6DA26, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::CODE_BE96FA, StubReturn::kRtl);
        // Clearing the type word makes a removal visible in memory. Loops and checks below take
        // type 0 as the sign that the sprite is gone.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, kType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kType + kBoss, 0x0070);
        wram_word(kPartnerSlot + kBoss, kPartner);
        wram_word(kLowBound, 0x0000);
        wram_word(kHighBound, 0x0200);
        wram_word(kAnim + kBoss, 0x01C0);
    }
    static Entry state_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.dead_stack = true;
        e.y = kBoss;
        return e;
    }
    // Carries the memory of the previous outcome into the next frame but sets the stack pointer
    // and Y afresh, so every frame enters the routine under the same conditions. Pass the slot
    // when the sprite is not the boss.
    static Entry next(const Outcome& o, uint16_t slot = kBoss) {
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = e.dead_stack = true;
        e.s = 0x01FF;
        e.y = slot;
        return e;
    }
    // Entry for the steps called from within a state, the braking step and the return step. Unlike
    // state_entry() it sets neither the long-call nor the tail-jump flag, and it passes the slot
    // in both X and Y.
    static Entry call() {
        Entry e;
        e.dead_stack = true;
        e.x = kBoss;
        e.y = kBoss;
        return e;
    }
    // The speed goes into the partner's slot, the rest into the boss's. w is extra reach: the
    // set-up moves the braking point that many pixels further along the dash. kSub is zeroed so
    // that the dispatcher starts at the set-up.
    void dash(uint16_t speed, uint16_t attr, uint16_t w, uint16_t x0) {
        wram_word(kXSpeed + kPartner, speed);
        wram_word(kAttr + kBoss, attr);
        wram_word(kXFrac + kBoss, w);
        wram_word(kX + kBoss, x0);
        wram_word(kSub + kBoss, 0);
    }
    struct Dash {
        int outward = 0, back = 0;
        uint16_t turn_x = 0, top_count = 0;
        Outcome last;
    };
    // Runs the dispatcher frame after frame from the set-up to the rest.
    Dash run_dash() {
        // The first call is the set-up and is not counted. outward and back count the calls made
        // while kSub was 1 and 2, including the call that changes it. The limit of 300 ends a run
        // whose sub-state never advances, and the callers' counts then fail.
        Dash d;
        Outcome o = run_differential(lbl::CODE_B6EF25, state_entry());
        EXPECT_EQ(word(o, kSub + kBoss), 1);
        for (int f = 0; f < 300 && word(o, kSub + kBoss) == 1; ++f) {
            const Outcome prev = o;
            o = run_differential(lbl::CODE_B6EF25, next(prev));
            ++d.outward;
        }
        // Read just after kSub has left 1, so this is the furthest x of the dash, and kFrames
        // still holds the outward frame count before the return runs it down.
        d.turn_x = word(o, kX + kBoss);
        d.top_count = word(o, kFrames + kBoss);
        for (int f = 0; f < 300 && word(o, kSub + kBoss) == 2; ++f) {
            const Outcome prev = o;
            o = run_differential(lbl::CODE_B6EF25, next(prev));
            ++d.back;
        }
        d.last = o;
        return d;
    }
};

// The factors are speed / 16 and speed / 32 + 1, and the product divided by 32 is the braking
// distance. For $0200 that is 32 * 17 = 544, giving 17 pixels: the sum of 2, 1.875 and so on down
// to 0.125, a speed that loses 1/8 pixel each frame.
TEST_F(BossIvTest, SetUpMultipliesOnTheConsole) {
    struct Case {
        uint16_t speed, attr, w, x0;
        uint8_t a, b;
        uint16_t brake_x, accel, x_speed;
    } const cases[] = {
        {0x0200, 0x0000, 0, 0x0111, 0x20, 0x11, 0x0111 - 17, 0xFFE0, 0x0200},
        {0x0300, 0x0000, 40, 0x0101, 0x30, 0x19, 0x0101 + 40 - 37, 0xFFE0, 0x0300},
        {0x0600, 0x4000, 200, 0x0180, 0x60, 0x31, 0x0180 - 200 + 147, 0x0020, 0xFA00},
        {0x0800, 0x0000, 0, 0x0100, 0x80, 0x41, 0x0100 - 4, 0xFFE0, 0x0800},
        {0x0000, 0x0000, 0, 0x0100, 0x00, 0x01, 0x0100, 0xFFE0, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        dash(c.speed, c.attr, c.w, c.x0);
        // Non-zero filler in both words, so the zeros expected after the run prove that the set-up
        // clears them itself.
        wram_word(kFrames + kBoss, 0x5555);
        wram_word(kTurn + kBoss, 0x5555);
        Outcome o = run_differential(lbl::CODE_B6EF35, state_entry());
        // The order matters on the console: writing $4203 starts the multiplication, so the factor
        // in $4202 has to be there first.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4202, c.a}, {0x4203, c.b}}));
        EXPECT_EQ(word(o, kBrakeX + kBoss), static_cast<uint16_t>(c.brake_x));
        EXPECT_EQ(word(o, kAccel + kBoss), c.accel);
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.x_speed);
        EXPECT_EQ(word(o, kStartSpeed + kBoss), c.x_speed);
        EXPECT_EQ(word(o, kTargetX + kBoss), c.x0);
        EXPECT_EQ(word(o, kFrames + kBoss), 0);
        EXPECT_EQ(word(o, kTurn + kBoss), 0);
        EXPECT_EQ(word(o, kSub + kBoss), 1);
        EXPECT_EQ(word(o, kX + kBoss), c.x0); // no move in the set-up frame
        EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
    }
}

// With no reach the braking point is $0100, already behind the start at $0111, so braking begins
// on the first outward frame. It comes before the move: the 16 frames travel 1.875, 1.75 and so on
// down to 0, which is 15 pixels, and the return covers them in 15 frames.
TEST_F(BossIvTest, FullDashOutAndBack) {
    dash(0x0200, 0x0000, 0, 0x0111);
    Dash d = run_dash();
    EXPECT_EQ(d.outward, 16);
    EXPECT_EQ(d.turn_x, 0x0111 + 15);
    EXPECT_EQ(d.top_count, 16);
    EXPECT_EQ(d.back, 15);
    EXPECT_EQ(word(d.last, kX + kBoss), 0x0111);
    EXPECT_EQ(word(d.last, kFrames + kBoss), 0);
    EXPECT_EQ(word(d.last, kTurn + kBoss), 0xFFFF);
    EXPECT_EQ(word(d.last, kSub + kBoss), 3);
    EXPECT_EQ(call_names(d.last), (Names{"Sprite_ApplyVelocity_Map", "Anim_Start"}));
    // The check has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(d.last.calls.empty());
    EXPECT_EQ(d.last.calls.back().a, 0x01C0); // the animation playing, restarted
    // The rest changes nothing, frame after frame.
    Outcome r = run_differential(lbl::CODE_B6EF25, next(d.last));
    EXPECT_EQ(call_names(r), Names{});
    EXPECT_EQ(word(r, kX + kBoss), 0x0111);
}

TEST_F(BossIvTest, DashWithReachFlipAndZeroSpeed) {
    // The braking point is 40 - 17 = 23 pixels out. At 2 pixels a frame the boss is past it after
    // 12 frames, at 24, and then needs 16 braking frames that add 15 pixels. That gives 28 frames
    // and a turn at 39.
    dash(0x0200, 0x0000, 40, 0x0101);
    Dash d = run_dash();
    EXPECT_EQ(d.outward, 28);
    EXPECT_EQ(d.turn_x, 0x0101 + 39);
    EXPECT_EQ(d.back, 27);
    EXPECT_EQ(word(d.last, kX + kBoss), 0x0101);
    // Flip set: toward lower x, the mirror of the first dash.
    dash(0x0200, 0x4000, 0, 0x0111);
    d = run_dash();
    EXPECT_LT(d.turn_x, 0x0111);
    EXPECT_EQ(word(d.last, kX + kBoss), 0x0111);
    EXPECT_EQ(word(d.last, kSub + kBoss), 3);
    // Partner speed 0 with the flip bit clear: one frame per sub-state, no move.
    dash(0x0000, 0x0000, 0, 0x0100);
    d = run_dash();
    EXPECT_EQ(d.outward, 1);
    EXPECT_EQ(d.back, 1);
    EXPECT_EQ(word(d.last, kX + kBoss), 0x0100);
}

// The comparison differs by direction. With the flip bit clear the speed changes once x is greater
// than the braking point; with it set, x equal to the point or below it is enough. In the rows
// where bit 1 of the braking point is set, one more is added: $0200 + $FFE0 + 1 = $01E1.
TEST_F(BossIvTest, BrakingStepChangesAndComparison) {
    struct Case {
        const char* what;
        uint16_t attr, brake_x, x, accel;
        uint16_t after;
    } const cases[] = {
        {"flip clear, beyond", 0x0000, 0x0100, 0x0101, 0xFFE0, 0x01E0},
        {"flip clear, bit 1 set", 0x0000, 0x0102, 0x0103, 0xFFE0, 0x01E1},
        {"flip clear, equal: no change", 0x0000, 0x0100, 0x0100, 0xFFE0, 0x0200},
        {"flip set, equal", 0x4000, 0x0100, 0x0100, 0x0020, 0x0220},
        {"flip set, bit 1 set", 0x4000, 0x0102, 0x0101, 0x0020, 0x0221},
        {"flip set, beyond: no change", 0x4000, 0x0100, 0x0101, 0x0020, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kBrakeX + kBoss, c.brake_x);
        wram_word(kX + kBoss, c.x);
        wram_word(kAccel + kBoss, c.accel);
        wram_word(kXSpeed + kBoss, 0x0200);
        Outcome o = run_differential(lbl::CODE_B6EFEC, call());
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.after);
        // X and Y must both come back as the slot.
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, kBoss);
    }
}

// The carry reports arrival. In the rows the clamp does not touch, it is set when the moved x is
// at or below the target, and x is then put exactly on it: $0101 - 2 = $00FF becomes $0100.
// Without that snap the boss would not end on its starting x.
TEST_F(BossIvTest, ReturnStepAndArenaClamp) {
    struct Case {
        const char* what;
        uint16_t x, target, speed;
        bool carry;
        uint16_t x_after;
    } const cases[] = {
        {"reaches", 0x0102, 0x0100, 0xFE00, true, 0x0100},
        {"passes", 0x0101, 0x0100, 0xFE00, true, 0x0100},
        {"short", 0x0110, 0x0100, 0xFE00, false, 0x010E},
        {"on it, moving right", 0x0100, 0x0100, 0x0200, false, 0x0102},
        {"on it, still", 0x0100, 0x0100, 0x0000, true, 0x0100},
        // Right of the arena with the start on its left: clamped to $02FF, at or above it.
        {"clamped right", 0x0380, 0x0100, 0xFE00, true, 0x0100},
        // Left of the arena with the start on its right: clamped to $0010, the return goes on.
        {"clamped left", 0x0008, 0x0100, 0x0200, false, 0x0010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raised from the fixture's 0 so that the left clamp can act: 8 + 2 = $000A is below
        // $0010. On the right the limit comes out as the high bound plus $FF, $0200 + $FF = $02FF.
        wram_word(kLowBound, 0x0010);
        wram_word(kX + kBoss, c.x);
        wram_word(kTargetX + kBoss, c.target);
        wram_word(kXSpeed + kBoss, c.speed);
        Outcome o = run_differential(lbl::CODE_B6F006, call());
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_EQ(word(o, kX + kBoss), c.x_after);
        EXPECT_EQ(o.cpu.x, kBoss);
    }
}

// The two countdowns end differently. The first moves on when the decremented word is zero, so 1
// takes one frame and 0 wraps and keeps going. The second moves on when the result is negative, so
// 0 takes one frame, 2 takes three, and $8000 becomes $7FFF and carries on.
TEST_F(BossIvTest, RiseAndExitCountdowns) {
    struct Case {
        const KitLabel* state;
        uint16_t field, count;
        int frames;        // frames until the sub-state moves on (0: not within 3)
    } const cases[] = {
        {&lbl::CODE_B6F044, kStartSpeed, 1, 1}, {&lbl::CODE_B6F044, kStartSpeed, 0, 0},
        {&lbl::CODE_B6F054, kCount1375, 0, 1},  {&lbl::CODE_B6F054, kCount1375, 2, 3},
        {&lbl::CODE_B6F054, kCount1375, 0x8000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(kSub + kBoss, c.state == &lbl::CODE_B6F044 ? 0 : 1);
        wram_word(c.field + kBoss, c.count);
        Outcome o = run_differential(lbl::CODE_B6F034, state_entry());
        int f = 1;
        // The first call has already been made, so f starts at 1 and at most three calls are run.
        // Both wrap checks below rely on exactly three decrements: 0 to $FFFD and $8000 to $7FFD.
        while (word(o, kSub + kBoss) == (c.state == &lbl::CODE_B6F044 ? 0 : 1) && f < 3) {
            const Outcome prev = o;
            o = run_differential(lbl::CODE_B6F034, next(prev));
            ++f;
        }
        const bool moved = word(o, kSub + kBoss) != (c.state == &lbl::CODE_B6F044 ? 0 : 1);
        EXPECT_EQ(moved ? f : 0, c.frames);
        if (c.state == &lbl::CODE_B6F054 && moved) {
            EXPECT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far", "CODE_BFC6EE", "Anim_Advance"}));
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 4);
        }
        if (c.count == 0 && c.state == &lbl::CODE_B6F044) {
            EXPECT_EQ(word(o, c.field + kBoss), 0xFFFD); // wrapped, three frames on
        }
        if (c.count == 0x8000) {
            EXPECT_EQ(word(o, c.field + kBoss), 0x7FFD);
        }
    }
}

// The partner's step is added to the speed before the move, as the level row shows: $0100 + $FF00
// is 0, so the boss stays at $0100 and arrives. Arrival means y at or above the partner's; y is
// then set to the partner's and the speed to $0600.
TEST_F(BossIvTest, RiseToThePartnerAndExit) {
    wram_word(kY + kPartner, 0x0100);
    wram_word(kStep + kPartner, 0xFF00); // each frame one pixel a frame more upward
    struct Case {
        const char* what;
        uint16_t y, speed;
        bool arrives;
    } const cases[] = {{"below", 0x0140, 0x0000, false}, {"one frame from it", 0x0101, 0x0000, true},
                       {"already above", 0x00F0, 0x0000, true}, {"level", 0x0100, 0x0100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kSub + kBoss, 2);
        wram_word(kY + kBoss, c.y);
        wram_word(kYSpeed + kBoss, c.speed);
        Outcome o = run_differential(lbl::CODE_B6F06C, state_entry());
        EXPECT_EQ(word(o, kSub + kBoss), c.arrives ? 3 : 2);
        if (c.arrives) {
            EXPECT_EQ(word(o, kY + kBoss), 0x0100);
            EXPECT_EQ(word(o, kYSpeed + kBoss), 0x0600);
            EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "CODE_BE96FA", "Sound_QueueSFX_Far",
                                            "CODE_BFC6EE"}));
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[1].a, 0x0800);
            EXPECT_EQ(o.calls[2].a, 0x001E);
        } else {
            EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "CODE_BFC6EE"}));
        }
    }
    // The boss is removed when y + $40, cut to 16 bits, is below the partner's y of $0100 as an
    // unsigned number. $00C0 gives $0100 and stays, $00BF gives $00FF and goes, and $FFD0 wraps to
    // $0010 and goes too.
    struct Exit {
        const char* what;
        uint16_t y;
        bool removed;
    } const exits[] = {{"64 above", 0x00C0, false}, {"65 above", 0x00BF, true}, {"wrapped sum", 0xFFD0, true},
                       {"wrapped sum not below", 0xFF81, false}}; // $FF81 + $40 = $FFC1
    // With step and speed both 0 the boss does not move, so the y set in each row is the y that
    // the exit test sees.
    wram_word(kStep + kPartner, 0x0000);
    for (const Exit& c : exits) {
        SCOPED_TRACE(c.what);
        wram_word(kSub + kBoss, 3);
        wram_word(kY + kBoss, c.y);
        wram_word(kYSpeed + kBoss, 0x0000);
        Outcome o = run_differential(lbl::CODE_B6F0A3, state_entry());
        EXPECT_EQ(word(o, kType + kBoss), c.removed ? 0 : 0x0070);
        ASSERT_FALSE(o.calls.empty());
        // A normal frame ends with CODE_BFC6EE and a removal frame with Sprite_Despawn, so the
        // last call tells which path was taken.
        EXPECT_EQ(call_names(o).back(), c.removed ? "Sprite_Despawn" : "CODE_BFC6EE");
        EXPECT_EQ(word(o, kSub + kBoss), 3);
    }
}

// Runs all four sub-states through the dispatcher on one carried memory image. By the countdown
// rules above, 2 in the first word and 1 in the second last two calls each.
TEST_F(BossIvTest, RiseAndExitFromCountdownToExit) {
    wram_word(kY + kPartner, 0x0100);
    wram_word(kStep + kPartner, 0xFF00);
    wram_word(kSub + kBoss, 0);
    wram_word(kStartSpeed + kBoss, 2);
    wram_word(kCount1375 + kBoss, 1);
    wram_word(kY + kBoss, 0x0104);
    wram_word(kYSpeed + kBoss, 0x0000);
    Outcome o = run_differential(lbl::CODE_B6F034, state_entry());
    int shakes = 0, sounds = 0, f = 1;
    for (; f < 200 && word(o, kType + kBoss) != 0; ++f) {
        // Calls are tallied before the next frame replaces the outcome, so those of the removal
        // frame itself are not counted. The shake and both sounds must therefore come earlier.
        for (const auto& c : o.calls) {
            if (c.target == lbl::CODE_BE96FA.addr) ++shakes;
            if (c.target == lbl::Sound_QueueSFX_Far.addr) ++sounds;
        }
        const Outcome prev = o;
        o = run_differential(lbl::CODE_B6F034, next(prev));
    }
    EXPECT_EQ(word(o, kType + kBoss), 0);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(sounds, 2); // sound 4 at the end of the stand, $1E at the arrival
    EXPECT_EQ(word(o, kSub + kBoss), 3);
    // Separates a real removal from a loop that ran into its limit.
    EXPECT_LT(f, 200);
}

TEST_F(BossIvTest, AnimationOnlyStateAndYieldPolicy) {
    Outcome o = run_differential(lbl::CODE_B6F02C, state_entry());
    EXPECT_EQ(call_names(o), (Names{"Anim_Advance", "CODE_B6DA26"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].x, kBoss);
    // Every block is a stop, the translated callee's too.
    dash(0x0200, 0x0000, 0, 0x0111);
    // Puts the boss in the return, at $0111 with the target at $0100, before the return state is
    // entered directly.
    wram_word(kSub + kBoss, 2);
    wram_word(kTargetX + kBoss, 0x0100);
    const auto points = yield_points(lbl::CODE_B6EFC4, state_entry());
    ASSERT_GT(points.size(), 2u); // the dispatcher stand-in's jump, the label, then every block
    EXPECT_EQ(points[1].block, 0xB6EFC4u);
    expect_every_yield_resumes(lbl::CODE_B6EFC4, state_entry());
}

// ---- Flying vulture ------------------------------------------------------------------------

class VultureTest : public BossIvTest {
protected:
    void SetUp() override {
        BossIvTest::SetUp();
        rom_listings({lbl::CODE_B686CD, lbl::CODE_B686DC, lbl::CODE_B686F5, lbl::CODE_B68705});
        rom_word(0xB686D8, 0x86DC);
        rom_word(0xB686DA, 0x86F5);
        // The generic state routines: the flight drifts right, routine 100 falls by the speeds.
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            if (cpu->a == 100) {
                apply_velocity(cpu);
            } else {
                wr(cpu, kX + s, static_cast<uint16_t>(rd(cpu, kX + s) + 1));
            }
        });
        stub(lbl::CODE_BFC703, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        // The standard window: removed once y is past $0100.
        stub(lbl::CODE_BDF421, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            if (rd(cpu, kY + s) >= 0x0100) wr(cpu, kType + s, 0);
        });
        wram_word(wram::CurrentSpriteSlot, kBird);
        wram_word(kType + kBird, 0x004F);
        // The flight passes this word on as its routine number, and the event test looks for 7 in
        // the recorded call.
        wram_word(kSub + kBird, 7);
        wram_word(kClass + kBird, 3);
        wram_word(kY + kBird, 0x0080);
        wram_word(kX + kBird, 0x0100);
    }
    static Entry bird(const Outcome* prev = nullptr) {
        Entry e = prev ? routine_test::continuing(*prev) : Entry{};
        e.jsl = true;
        e.dead_stack = true;
        e.s = 0x01FF;
        return e;
    }
};

// Any non-zero event word counts, whichever bit is set. The generic routine and the animation run
// first, then the event is cleared and the bird switched to the fall: class 0, downward speed
// $0600 and a new animation. The two calls that end a normal flight frame are skipped.
TEST_F(VultureTest, AnyEventIsTheDefeat) {
    for (uint16_t ev : {uint16_t{1}, uint16_t{4}, uint16_t{0x20}, uint16_t{0x8000}}) {
        SCOPED_TRACE(ev);
        wram_word(kEvent + kBird, ev);
        Outcome o = run_differential(lbl::CODE_B686CD, bird());
        EXPECT_EQ(word(o, kEvent + kBird), 0);
        EXPECT_EQ(word(o, kState + kBird), 1);
        EXPECT_EQ(word(o, kClass + kBird), 0);
        EXPECT_EQ(word(o, kYSpeed + kBird), 0x0600);
        EXPECT_EQ(word(o, kDrawBase + kBird), 0x00F4);
        EXPECT_EQ(word(o, kAnim + kBird), 0x00FD);
        EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "Anim_Start",
                                        "Sound_QueueSFX_Far"}));
        ASSERT_GE(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[0].a, 7);
        EXPECT_EQ(o.calls[3].a, 0x0067);
    }
    wram_word(kEvent + kBird, 0);
    Outcome o = run_differential(lbl::CODE_B686CD, bird());
    EXPECT_EQ(word(o, kState + kBird), 0);
    EXPECT_EQ(word(o, kClass + kBird), 3);
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC703", "CODE_BDF4EE"}));
}

TEST_F(VultureTest, FliesIsHitFallsAndIsRemoved) {
    Outcome o = run_differential(lbl::CODE_B686CD, bird());
    EXPECT_EQ(word(o, kX + kBird), 0x0101);
    Outcome prev = o;
    // The outcome's memory is an array of bytes, so this sets the low byte of the event word; the
    // high byte is already 0.
    prev.wram[kEvent + kBird] = 0x20; // a thrown object hits it
    o = run_differential(lbl::CODE_B686CD, bird(&prev));
    EXPECT_EQ(word(o, kState + kBird), 1);
    EXPECT_EQ(word(o, kX + kBird), 0x0102); // it moved before the hit was handled
    int f = 0;
    while (word(o, kType + kBird) != 0 && f < 100) {
        prev = o;
        // The event is planted again before each falling frame and must still read 4 afterwards,
        // which shows that the fall neither handles nor clears it.
        prev.wram[kEvent + kBird] = 4; // later events change nothing
        o = run_differential(lbl::CODE_B686CD, bird(&prev));
        ++f;
        if (word(o, kType + kBird) != 0) {
            EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 100);
            EXPECT_EQ(word(o, kEvent + kBird), 4);
        }
    }
    EXPECT_EQ(word(o, kType + kBird), 0);
    // The drop is 128 pixels: 21 frames cover 126, so the 22nd is the first to reach $0100.
    EXPECT_EQ(f, 22); // $0080 to $0100 at 6 pixels a frame
}

} // namespace
