// The timed arc of state $23 (the hero that is not active leaps to the other
// in 32 frames) with its end, and the hidden hero of state $24. The arc's
// words are set up as the set-up routine of the leap leaves them; the state
// changes, the follow-path rebuild, the blink start and the animation start
// are stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Runs the arc frame by frame for a hero in slot 2 and compares the position and hop words with a
// small model of the motion. set_up_arc() lays down the start, displacement, timer and hop. Each
// run moves the hero along a straight line and adds the hop height to Y, until the run that finds
// the timer at 0 ends the arc. The long test feeds each outcome into the next run through
// next_frame(); the others run from freshly seeded memory. The stubs' recorded calls show which
// way the end went.
constexpr uint16_t kSlot = 2;
constexpr uint16_t kX = 0x0B19 + kSlot;
constexpr uint16_t kY = 0x0BC1 + kSlot;
constexpr uint16_t kSubY = 0x0E21 + kSlot;
// The accumulators grow by the displacement each frame, and the position is the start plus 1/32 of
// them, so rounding does not build up over the frames.
constexpr uint16_t kAccX = 0x0E89 + kSlot;
constexpr uint16_t kAccY = 0x0EF1 + kSlot;
constexpr uint16_t kDispX = 0x0F25 + kSlot;
constexpr uint16_t kDispY = 0x0F8D + kSlot;
constexpr uint16_t kState = 0x1029 + kSlot;
constexpr uint16_t kFlag1271 = 0x1271 + kSlot;
constexpr uint16_t kTimer = 0x1375 + kSlot;
// Signed, with 8 fraction bits: the high byte is whole pixels, and the low byte is added to the
// upper half of the sub-pixel word. $0BA0 adds 11 pixels and $A000.
constexpr uint16_t kHopHeight = 0x13E9 + kSlot;
constexpr uint16_t kHopSpeed = 0x145D + kSlot;
constexpr uint16_t kEndX = 0x1491 + kSlot;
constexpr uint16_t kEndY = 0x14C5 + kSlot;
constexpr uint16_t kMountSlot = 0x000A;

// Stores the low byte first, as the CPU does. A stub needs it to write into the memory of the CPU
// that is running, where wram_word() only seeds the fixture.
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroArcTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF93E9, lbl::CODE_BF936E, lbl::CODE_BF9492});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BFA02C, StubReturn::kRts, [](RecompCpu* cpu) {
            wr(cpu, kState, cpu->wram[0x32] == 3 ? 0x36 : 0x02);
        });
        stub(lbl::CODE_BCB872, StubReturn::kRtl);
        stub(lbl::CODE_BFA49A, StubReturn::kRtl);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BF8576, StubReturn::kRtl);
        // The constant bytes of SignExtendPads.
        wram_word(0x20, 0x0000);
        wram_word(0x22, 0xFF00);
        wram_word(0x24, 0x0000);
        wram_word(0x26, 0x0000);
    }
    void set_up_arc(uint16_t x0, uint16_t y0, int16_t dx, int16_t dy) {
        wram_word(kX, x0);
        wram_word(kY, y0);
        wram_word(0x16B9, x0);
        wram_word(0x16BD, y0);
        wram_word(kAccX, 0);
        wram_word(kAccY, 0);
        // The timer and the division by 32 belong together: after $20 frames the accumulator holds
        // 32 times the displacement, which is the full distance.
        wram_word(kTimer, 0x0020);
        wram_word(kDispX, static_cast<uint16_t>(dx));
        wram_word(kDispY, static_cast<uint16_t>(dy));
        // The speed drops by $60 before it is added, so it reaches 0 in frame 16 with the height
        // at its peak of $3300. Sixteen more frames bring the height back to 0, and the arc meets
        // the end point without a jump.
        wram_word(kHopSpeed, 0x0600);
        wram_word(kHopHeight, 0x0600);
        wram_word(kEndX, static_cast<uint16_t>(x0 + dx));
        wram_word(kEndY, static_cast<uint16_t>(y0 + dy));
        wram_word(kState, 0x0023);
        wram_word(kSubY, 0x0000);
    }
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    // The next frame: the state as the previous run left it, entered again
    // by the dispatcher's tail jump.
    static Entry next_frame(const Outcome& previous) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroArcTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF93E9", "CODE_BF936E", "CODE_BF9492"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroArcTest, JoiningLeapOver33FramesEndsOnTheEndPoint) {
    const uint16_t x0 = 0x0200, y0 = 0x0100;
    const int16_t dx = 64, dy = -40;
    set_up_arc(x0, y0, dx, dy);
    wram_word(wram::GameStateFlags, 0x0001);
    wram_word(wram::SpritePassFlags, 9);
    struct Hop {
        int frame;
        uint16_t speed, height;
    };
    // Fixed samples beside the computed model, so that a mistake shared by the model and the
    // routine would still show at the start, the peak and the landing.
    const Hop hops[] = {{1, 0x05A0, 0x0BA0},  {2, 0x0540, 0x10E0},  {15, 0x0060, 0x3300}, {16, 0x0000, 0x3300},
                        {17, 0xFFA0, 0x32A0}, {31, 0xFA60, 0x0600}, {32, 0xFA00, 0x0000}};
    uint32_t sub = 0; // the Y sub-pixel word as the hop additions leave it
    uint16_t height = 0x0600, speed = 0x0600;
    Outcome o = run_differential(lbl::CODE_BF93E9, from_dispatcher());
    for (int k = 1; k <= 32; ++k) {
        SCOPED_TRACE(k);
        // The expected position of frame k.
        speed = static_cast<uint16_t>(speed - 0x60);
        // The speed stops at $FA00. Only negative values are compared, since every positive speed
        // is also below $FA00 as an unsigned number. In this arc the limit is just reached in
        // frame 32.
        if ((speed & 0x8000) && speed < 0xFA00) speed = 0xFA00;
        height = static_cast<uint16_t>(height + speed);
        const int line_x = x0 + ((k * dx) >> 5);
        int line_y = y0 + ((k * dy) >> 5);
        // The sub-pixel sum carries over between frames. Frame 1 adds $A000 without a carry: Y is
        // $0100 - 2 + $0B = $0109. Frame 2 has height $10E0 and adds $E000, which wraps to $8000
        // with a carry: Y is $0100 - 3 + $10 + 1 = $010E.
        sub += static_cast<uint32_t>(height & 0xFF) << 8;
        const int carry = sub > 0xFFFF ? 1 : 0;
        sub &= 0xFFFF;
        line_y += static_cast<int8_t>(height >> 8) + carry;
        EXPECT_EQ(word(o, kX), static_cast<uint16_t>(line_x));
        EXPECT_EQ(word(o, kY), static_cast<uint16_t>(line_y));
        EXPECT_EQ(word(o, kSubY), sub);
        EXPECT_EQ(word(o, kHopSpeed), speed);
        EXPECT_EQ(word(o, kHopHeight), height);
        EXPECT_EQ(word(o, kFlag1271), 0x8000);
        EXPECT_EQ(word(o, kTimer), 32 - k);
        for (const Hop& h : hops) {
            if (h.frame == k) {
                EXPECT_EQ(word(o, kHopSpeed), h.speed);
                EXPECT_EQ(word(o, kHopHeight), h.height);
            }
        }
        if (k == 1) { EXPECT_EQ(word(o, kX), x0 + 2); }
        if (k == 17) { EXPECT_EQ(word(o, kX), x0 + 34); }
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance"}));
        // Only the arc routine runs here, so the test does this step itself; finding $8000 in each
        // frame then proves that the routine sets the bit anew. The edit has to come before
        // next_frame(), which takes its memory from this outcome.
        o.wram[kFlag1271 + 1] &= 0x7F; // the dispatcher clears bit 15 before every state
        // Runs frame k + 1, so o always holds frame k at the top of the loop and frame 33 after
        // it.
        Outcome n = run_differential(lbl::CODE_BF93E9, next_frame(o));
        o = n;
    }
    // Frame 33: the end.
    EXPECT_EQ(word(o, kX), x0 + dx);
    EXPECT_EQ(word(o, kY), static_cast<uint16_t>(y0 + dy));
    EXPECT_EQ(word(o, kTimer), 0xFFFF);
    EXPECT_EQ(word(o, kState), 0x0002);
    EXPECT_EQ(word(o, kAccY), 0);
    EXPECT_EQ(word(o, kAccX), static_cast<uint16_t>(32 * dx)); // left for the next state
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0001);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFA02C", "CODE_BCB872", "Player_SetAnimation"}));
    EXPECT_EQ(o.calls[2].a, 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroArcTest, DisplacementMinusOneRoundsDown) {
    set_up_arc(0x0200, 0x0100, -1, 0);
    Outcome o = run_differential(lbl::CODE_BF93E9, from_dispatcher());
    // -1 / 32 rounds towards minus infinity, so the hero moves a whole pixel in the first frame:
    // $0200 - 1 = $01FF.
    EXPECT_EQ(word(o, kX), 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF93E9, from_dispatcher());
}

TEST_F(HeroArcTest, NegativeHopHeightBorrowsThroughTheSubPixel) {
    // Height $FF80 after the frame, sub-pixel $8000: the sub-pixel wraps to
    // 0 with a carry and the Y position stays.
    set_up_arc(0x0200, 0x0050, 0, 0);
    wram_word(kHopHeight, 0x0000);
    wram_word(kHopSpeed, 0xFFE0); // - $60: $FF80
    wram_word(kSubY, 0x8000);
    Outcome o = run_differential(lbl::CODE_BF93E9, from_dispatcher());
    EXPECT_EQ(word(o, kHopHeight), 0xFF80);
    EXPECT_EQ(word(o, kSubY), 0x0000);
    // The high byte $FF counts as -1 and the carry adds 1. Without the sign extension Y would
    // become $0050 + $FF + 1 = $0150.
    EXPECT_EQ(word(o, kY), 0x0050);
}

TEST_F(HeroArcTest, EndOfTheArcBySceneModeAndTheHandOverBit) {
    struct Case {
        uint16_t scene, flags, selector;
        uint16_t state, animation, flags_after, selector_after;
        Names calls;
    };
    const Names plain{"CODE_BFA02C", "CODE_BCB872", "Player_SetAnimation"};
    const Names hand{"CODE_BFA02C", "CODE_BCB872", "CODE_BFA49A", "Player_SetAnimation"};
    // Bit $0800 of the flags asks for the hand-over. The end then clears it together with bit 0
    // and keeps the rest ($0805 becomes $0004), and the selector changes between 1 and 2 while 0
    // stays 0. The state is $01 and the animation 5 in both scene modes. Without the bit, flags
    // and selector stay as they are.
    const Case cases[] = {
        {2, 0x0001, 1, 0x02, 1, 0x0001, 1, plain},    {3, 0x0001, 1, 0x36, 0x60, 0x0001, 1, plain},
        {2, 0x0801, 1, 0x01, 5, 0x0000, 2, hand},     {3, 0x0805, 2, 0x01, 5, 0x0004, 1, hand},
        {2, 0x0801, 0, 0x01, 5, 0x0000, 0, hand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " flags " << c.flags << " selector " << c.selector);
        set_up_arc(0x0200, 0x0100, 10, 10);
        // These writes must follow set_up_arc(), which sets the timer to $20 and clears the
        // accumulators. Timer 0 makes the first run the end of the arc.
        wram_word(kTimer, 0);
        wram_word(kAccX, 0x1234);
        wram_word(kAccY, 0x2345);
        wram_word(wram::HeroFlags, 0x0003);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::SpritePassFlags, 9);
        Outcome o = run_differential(lbl::CODE_BF93E9, from_dispatcher());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.calls.back().a, c.animation);
        EXPECT_EQ(word(o, kState), c.state);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags_after);
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), c.selector_after);
        EXPECT_EQ(word(o, wram::HeroFlags), 0x0001);
        // The end copies the stored end point and does not work out the line: the accumulator
        // $1234 would give $0200 + $91 = $0291.
        EXPECT_EQ(word(o, kX), 0x020A);
        EXPECT_EQ(word(o, kY), 0x010A);
        EXPECT_EQ(word(o, kAccY), 0);
        // The hand-over clears X accumulator and displacement; the plain end leaves both for the
        // next state. The Y accumulator is cleared either way.
        EXPECT_EQ(word(o, kAccX), c.calls == hand ? 0 : 0x1234);
        EXPECT_EQ(word(o, kDispX), c.calls == hand ? 0 : 10);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0);
        expect_every_yield_resumes(lbl::CODE_BF93E9, from_dispatcher());
    }
}

// The word at HeroInputWords holds the mount's slot offset. With $000A there, the mount's words in
// all three tables go to 0; with 0 they keep their seeds, while the hero's own frame words are
// cleared in both runs.
TEST_F(HeroArcTest, HiddenHeroClearsItsFrameAndFreezesItsMount) {
    for (uint16_t mount : {uint16_t{0}, kMountSlot}) {
        SCOPED_TRACE(mount);
        wram_word(wram::HeroInputWords, mount);
        // Slot offset 0 too: mount word 0 names no mount, so its words stay.
        for (uint16_t slot : {uint16_t{0}, kSlot, kMountSlot}) {
            wram_word(0x0D11 + slot, 0x0040);
            wram_word(0x0AE5 + slot, 0x0041);
            wram_word(0x1139 + slot, 0x0100);
        }
        Outcome o = run_differential(lbl::CODE_BF9492, from_dispatcher());
        EXPECT_EQ(call_names(o), (Names{"CODE_BF8576"}));
        EXPECT_EQ(word(o, 0x0D11 + kSlot), 0);
        EXPECT_EQ(word(o, 0x0AE5 + kSlot), 0);
        EXPECT_EQ(word(o, 0x0D11 + kMountSlot), mount ? 0 : 0x0040);
        EXPECT_EQ(word(o, 0x0AE5 + kMountSlot), mount ? 0 : 0x0041);
        EXPECT_EQ(word(o, 0x1139 + kMountSlot), mount ? 0 : 0x0100);
        EXPECT_EQ(word(o, 0x0D11), 0x0040);
        EXPECT_EQ(word(o, 0x0AE5), 0x0041);
        EXPECT_EQ(word(o, 0x1139), 0x0100);
        expect_every_yield_resumes(lbl::CODE_BF9492, from_dispatcher());
    }
}

} // namespace
