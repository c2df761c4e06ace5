// The hero states for timed flight, the walk-off during a fade-out and the
// slow falls: the camera offset, the flight's event check, follow-path
// index, collision flags and countdown (0, 5, $8000), the walk-off's Y speed,
// kept state word and exit at brightness 0, the slow sinking's hand-on to
// CODE_BF8658 with the state's entry frame, the lowered speed limit of the
// fall, and the yield policy. Callees are recording stubs, but the animation
// tick with the state word kept (CODE_BE80D2) and an interpreted stand-in of
// the exit check.
#include "hero_effect_state_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

// The first hero: slot 2, and therefore hero index 0.
constexpr uint16_t kSlot = 2;
constexpr uint16_t kCameraOffset = 0x1A69;

// Gives the words these states write seeds that differ from the expected results, so a skipped
// write shows up as a leftover seed. Tests override single words before a run.
class HeroFlightFallStatesTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        // These listings run as real code. CODE_BE80D2 has to be real because the walk-off test
        // checks that it puts the state word back after the stubbed Anim_Advance has changed it.
        rom_listings({lbl::CODE_BE80D2, lbl::CODE_BF9DB8});
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(HeroIndex, kSlot - 2);
        wram_word(SpriteState + kSlot, 0x0030);
        wram_word(SpriteWorkWord + kSlot, 0x0005);
        wram_word(SpriteCollisionFlags + kSlot, 0x1001);
        wram_word(SpriteYSpeed + kSlot, 0x0123);
        wram_word(FollowPathWriteIndex, 0x0020);
        wram_word(FollowPathReadIndex, 0x0002);
        wram_word(kCameraOffset, 0x0044);
        wram_word(GameStateFlags, 0x0081);
        wram_word(InidispShadow, 0x000F);
        // The return kind must match how the routine is called: RTS pops two bytes and RTL three.
        // A mismatch would unbalance the stack, which the tests check against $01FF.
        callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        // The stub overwrites the low byte of the hero's state with $0C, turning $0030 into $000C.
        // A caller that keeps the state has to undo this, and one that sets a new state has to do
        // so after the tick.
        callee(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->wram[0x1029 + kSlot] = 0x0C; });
        callee(lbl::CODE_BF8576, StubReturn::kRtl);
        callee(lbl::Level_HandleExit, StubReturn::kRtl);
        callee(lbl::CODE_BF8658, StubReturn::kRtl);
        callee(lbl::CODE_BF865B, StubReturn::kRtl);
        events(false);
    }
    // Carry set means the event was handled and the state must stop there. Two check routines are
    // stubbed because timed flight calls the first and slow sinking the second. The lambdas copy
    // the argument, so changing the answer takes another call of this method.
    void events(bool handled) {
        callee(lbl::Player_HandleHitEvents, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled; });
        callee(lbl::CODE_BFA38F, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled; });
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroFlightFallStatesTest, IdleStateHoldsTheCameraOffset) {
    Outcome o = run(lbl::CODE_BF9DB1, state_entry());
    EXPECT_TRUE(seen_.empty());
    // The $0030 is the offset the state writes over the seeded $0044; that the hero's state number
    // is also $0030 is a coincidence of the seeds.
    EXPECT_EQ(word(o, kCameraOffset), 0x0030);
    EXPECT_EQ(word(o, SpriteState + kSlot), 0x0030);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroFlightFallStatesTest, TimedFlight) {
    // The flight ends when the count is 0 on entry, and the decrement then leaves $FFFF. The sign
    // plays no part: $8000 counts down to $7FFF and the flight goes on. The read index trails the
    // write index by 2 within a ring of $40, so write index 0 gives $003E.
    const struct {
        uint16_t count, after, write, read;
        bool expires;
    } cases[] = {
        {0x0000, 0xFFFF, 0x0020, 0x001E, true},
        {0x0005, 0x0004, 0x0000, 0x003E, false},
        {0x8000, 0x7FFF, 0x0041, 0x003F, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(SpriteWorkWord + kSlot, c.count);
        wram_word(FollowPathWriteIndex, c.write);
        Outcome o = run(lbl::CODE_BF9DB8, state_entry());
        EXPECT_EQ(seen_names(), (Names{"Player_HandleHitEvents", "Sprite_ApplyVelocity", "Anim_Advance"}));
        EXPECT_EQ(word(o, FollowPathReadIndex), c.read);
        EXPECT_EQ(word(o, SpriteCollisionFlags + kSlot), 0);
        EXPECT_EQ(word(o, kCameraOffset), 0);
        EXPECT_EQ(word(o, SpriteWorkWord + kSlot), c.after);
        // While the count runs, the $0C from the animation stub stays. On expiry $0028 stands
        // instead, so the new state is written after the tick.
        EXPECT_EQ(word(o, SpriteState + kSlot), c.expires ? 0x0028 : 0x000C);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroFlightFallStatesTest, TimedFlightDoesNothingElseAfterAHandledEvent) {
    events(true);
    // A count of 0 would end the flight if the event check did not come first, so the unchanged
    // count and state prove the early return.
    wram_word(SpriteWorkWord + kSlot, 0);
    Outcome o = run(lbl::CODE_BF9DB8, state_entry());
    EXPECT_EQ(seen_names(), Names{"Player_HandleHitEvents"});
    EXPECT_EQ(word(o, SpriteWorkWord + kSlot), 0);
    EXPECT_EQ(word(o, FollowPathReadIndex), 0x0002);
    EXPECT_EQ(word(o, SpriteCollisionFlags + kSlot), 0x1001);
    EXPECT_EQ(word(o, kCameraOffset), 0x0044);
    EXPECT_EQ(word(o, SpriteState + kSlot), 0x0030);
}

TEST_F(HeroFlightFallStatesTest, WalkOffKeepsTheStateAndLeavesAtBrightnessZero) {
    // Brightness is the low four bits of this register and bit 7 is forced blank. $0080 leaves at
    // brightness 0, while $008F has the same bit 7 and stays, so the exit depends on the low bits.
    for (uint16_t inidisp : {0x0080, 0x008F, 0x0001}) {
        SCOPED_TRACE(inidisp);
        wram_word(InidispShadow, inidisp);
        Outcome o = run(lbl::CODE_BF9DE6, state_entry());
        const bool exits = inidisp == 0x0080;
        EXPECT_EQ(seen_names(), exits ? (Names{"CODE_BF8576", "Anim_Advance", "Level_HandleExit"})
                                      : (Names{"CODE_BF8576", "Anim_Advance"}));
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), 0);
        // The animation stub wrote $0C, so finding $0030 again shows that the state word was saved
        // around the tick and restored.
        EXPECT_EQ(word(o, SpriteState + kSlot), 0x0030);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (exits) {
            // The long call that entered the state pushed three bytes, $01FF - 3 = $01FC. The exit
            // routine starts at that same depth, so its RTL returns straight to the state's
            // caller.
            EXPECT_EQ(o.calls.back().s, 0x01FC); // the state's own frame
        }
    }
}

TEST_F(HeroFlightFallStatesTest, SlowSinkingHandsItsFrameOnAfterTheEventCheck) {
    Outcome o = run(lbl::CODE_BF9E00, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_BFA38F", "CODE_BF8658"}));
    EXPECT_EQ(seen_[1].dp82, kSlot);
    EXPECT_EQ(o.calls[1].s, 0x01FC); // entered on the frame the state was entered with
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The sinking itself is the work of the stubbed CODE_BF8658, so the speed stays at its seed
    // here.
    EXPECT_EQ(word(o, SpriteYSpeed + kSlot), 0x0123);

    // With the event handled there is no hand-on, and the state has to return by itself; the stack
    // still ends at $01FF.
    events(true);
    Outcome handled = run(lbl::CODE_BF9E00, state_entry());
    EXPECT_EQ(seen_names(), Names{"CODE_BFA38F"});
    EXPECT_EQ(handled.cpu.s, 0x01FF);
}

TEST_F(HeroFlightFallStatesTest, FallWithALoweredSpeedLimit) {
    // Each frame takes $0070 off the speed and stops at $FA00: $0100 becomes $0090, while $FA50
    // would reach $F9E0 and is held at $FA00. $FA70 lands exactly on the limit and $FA71 ends one
    // above it.
    const struct {
        uint16_t speed, after;
    } cases[] = {{0x0100, 0x0090}, {0x0000, 0xFF90}, {0xFA50, 0xFA00}, {0xFA00, 0xFA00},
                 {0xFA70, 0xFA00}, {0xFA71, 0xFA01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(SpriteYSpeed + kSlot, c.speed);
        Outcome o = run(lbl::CODE_BF9E09, state_entry());
        EXPECT_EQ(seen_names(), Names{"CODE_BF865B"});
        // CODE_BF865B takes over the state's own return address, so control does not come back
        // here and the speed and flag writes must come before the jump.
        EXPECT_EQ(o.calls[0].s, 0x01FC);
        EXPECT_EQ(word(o, SpriteYSpeed + kSlot), c.after);
        // The seed $0081 gains bit 1 and keeps its other bits.
        EXPECT_EQ(word(o, GameStateFlags), 0x0083);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroFlightFallStatesTest, ResumeFromEveryYield) {
    expect_every_yield_resumes(lbl::CODE_BF9DB1, state_entry());
    // A count of 0 puts the expiry branch into the resumed path.
    wram_word(SpriteWorkWord + kSlot, 0);
    run_differential(lbl::CODE_BF9DB8, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9DB8, state_entry());
    wram_word(InidispShadow, 0x0080);
    expect_every_yield_resumes(lbl::CODE_BF9DE6, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9E00, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9E09, state_entry());
    // Handled events come last because they cut both states short; the longer paths have to be
    // resumed before this switch.
    events(true);
    expect_every_yield_resumes(lbl::CODE_BF9DB8, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9E00, state_entry());
}

} // namespace
