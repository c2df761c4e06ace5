// The blink-and-hold states ($53 and $56), their reappearance sound, the
// float-away state and the animation-only state: the state test after the
// input step, the FrameCounter hold (twice with two heroes), the 12-bit blink
// counter and its phase bit, the show with the saved frame and sound $2D,
// the hide, the window test of the float-away state with its gravity
// override, a 32-frame blink, and the yield policy. Every callee but the
// reappearance sound is a recording stub.
#include "hero_effect_state_fixture.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kCounter = sprite_slots::GraceReload; // $14C5: the blink counter
constexpr uint16_t kPose = sprite_slots::Pose;

// Starts from a visible hero in slot 2, in state $53, with an input step that changes nothing and
// the window test answering inside. Tests replace single stubs or words before they run a routine.
class HeroBlinkStatesTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        wram_word(CurrentSpriteSlot, kSlot);
        wram_word(HeroIndex, kSlot - 2);
        wram_word(SpriteState + kSlot, 0x0053);
        wram_word(SpriteCountdown + kSlot, 0x0123); // the saved frame
        wram_word(SpriteFrame + kSlot, 0x0123);
        wram_word(kPose + kSlot, 0x0456);
        wram_word(FrameCounter, 0x0100);
        wram_word(HeroFlags, 0x0100);
        input_sets_state(0);
        callee(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        callee(lbl::CODE_BF8DD8, StubReturn::kRts);
        callee(lbl::CODE_BF8573, StubReturn::kRtl);
        callee(lbl::CODE_BFAA82, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        window(false);
    }
    // Replaces the input stub by one that writes a new state for the slot found at $82. Zero means
    // that the state is left alone, not that state 0 is written. The value is captured by copy
    // because the stub runs after this method has returned.
    void input_sets_state(uint8_t state) {
        callee(lbl::Player_ProcessInput, StubReturn::kRts, [state](RecompCpu* cpu) {
            if (!state) return;
            uint16_t slot = static_cast<uint16_t>(cpu->wram[0x82]);
            cpu->wram[0x1029 + slot] = state;
        });
    }
    // The window test answers in the carry flag: set means outside, clear means inside.
    void window(bool outside) {
        callee(lbl::CODE_BDF7D0, StubReturn::kRtl, [outside](RecompCpu* cpu) { cpu->flag_c = outside ? 1 : 0; });
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

// The counter is raised by one and cut to 12 bits. If the low four bits of the result are not
// zero, nothing is shown or hidden; otherwise bit 4 decides, set for hide and clear for show. So
// $000F gives $0010 and hides, $001F gives $0020 and shows, $0FFF wraps to 0 and shows, and $F00F
// loses its top digit and becomes $0010.
TEST_F(HeroBlinkStatesTest, BlinkStepByCounter) {
    enum Step { kNone, kHide, kShow };
    const struct {
        uint16_t counter, after;
        Step step;
    } cases[] = {
        {0x0000, 0x0001, kNone}, {0x000E, 0x000F, kNone}, {0x000F, 0x0010, kHide}, {0x001F, 0x0020, kShow},
        {0x0FEF, 0x0FF0, kHide}, {0x0FFF, 0x0000, kShow}, {0xF00F, 0x0010, kHide}, {0x0030, 0x0031, kNone},
    };
    for (const KitLabel* l : {&lbl::CODE_BF9F78, &lbl::CODE_BF9FEE}) {
        // Each routine goes on only when the state word holds its own number, so the state has to
        // be switched together with the routine.
        wram_word(SpriteState + kSlot, l == &lbl::CODE_BF9F78 ? 0x0053 : 0x0056);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << l->name << std::hex << " counter " << c.counter);
            wram_word(kCounter + kSlot, c.counter);
            Outcome o = run(*l, state_entry());
            Names calls{"Player_ProcessInput"};
            if (c.step == kShow) calls.push_back("Sound_QueueSFX_Alt2_Far");
            EXPECT_EQ(seen_names(), calls);
            EXPECT_EQ(seen_[0].a, 0x0012);
            if (c.step == kShow) {
                EXPECT_EQ(seen_[1].a, 0x002D);
            }
            EXPECT_EQ(word(o, kCounter + kSlot), c.after);
            // The scratch word keeps the counter as it was before the step, with the top four bits
            // still in place.
            EXPECT_EQ(word(o, ScratchPointer), c.counter);
            // FrameCounter falls by one, from $0100 to $00FF, on each pass, whether or not the
            // hero changes visibility.
            EXPECT_EQ(word(o, FrameCounter), 0x00FF);
            EXPECT_EQ(word(o, SpriteFrame + kSlot), c.step == kHide ? 0 : 0x0123);
            EXPECT_EQ(word(o, kPose + kSlot), c.step == kHide ? 0 : 0x0456);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

// Hiding clears both the frame and the pose, but showing brings back only the frame, from
// SpriteCountdown. The pose stays 0 here. Counter $003F steps to $0040, whose bit 4 is clear,
// hence a show.
TEST_F(HeroBlinkStatesTest, ShowRestoresOnlyTheFrame) {
    wram_word(SpriteFrame + kSlot, 0);
    wram_word(kPose + kSlot, 0);
    wram_word(kCounter + kSlot, 0x003F);
    Outcome o = run(lbl::CODE_BF9F78, state_entry());
    EXPECT_EQ(word(o, SpriteFrame + kSlot), 0x0123);
    EXPECT_EQ(word(o, kPose + kSlot), 0);
}

// The state is compared after the input step, so two situations end the routine early: the input
// step moved the hero to state $11, or the state was the other routine's number from the start.
TEST_F(HeroBlinkStatesTest, AStateChangedByTheInputStepSkipsTheBlink) {
    const struct {
        const KitLabel* routine;
        uint16_t state;
        uint8_t input_state;
    } cases[] = {
        {&lbl::CODE_BF9F78, 0x0053, 0x11}, {&lbl::CODE_BF9FEE, 0x0056, 0x11},
        {&lbl::CODE_BF9F78, 0x0056, 0}, {&lbl::CODE_BF9FEE, 0x0053, 0},
    };
    // The next step from $000F would hide the hero, so a blink that was not skipped would change
    // the counter, the frame and the pose.
    wram_word(kCounter + kSlot, 0x000F);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << " " << c.state);
        wram_word(SpriteState + kSlot, c.state);
        input_sets_state(c.input_state);
        Outcome o = run(*c.routine, state_entry());
        EXPECT_EQ(seen_names(), Names{"Player_ProcessInput"});
        EXPECT_EQ(word(o, FrameCounter), 0x0100);
        EXPECT_EQ(word(o, kCounter + kSlot), 0x000F);
        EXPECT_EQ(word(o, SpriteFrame + kSlot), 0x0123);
        EXPECT_EQ(word(o, kPose + kSlot), 0x0456);
    }
}

// Both heroes lower the one FrameCounter, so it goes 0, $FFFF, $FFFE within a frame, while each
// slot has its own blink counter and ends at 1.
TEST_F(HeroBlinkStatesTest, FrameCounterWrapsAndFallsTwiceWithTwoHeroes) {
    wram_word(FrameCounter, 0);
    Outcome first = run(lbl::CODE_BF9F78, state_entry());
    EXPECT_EQ(word(first, FrameCounter), 0xFFFF);
    // The second hero in the same frame, in state $56.
    first.wram[CurrentSpriteSlot] = 4;
    first.wram[HeroIndex] = 2;
    first.wram[SpriteState + 4] = 0x56;
    // The changes to the outcome's memory have to come before this line, because the second run
    // continues from that memory.
    Entry e = routine_test::continuing(first);
    e.jsl = e.tail_jump = true;
    Outcome second = run(lbl::CODE_BF9FEE, e);
    EXPECT_EQ(word(second, FrameCounter), 0xFFFE);
    EXPECT_EQ(word(second, kCounter + 4), 1);
    EXPECT_EQ(word(second, kCounter + kSlot), 1);
}

TEST_F(HeroBlinkStatesTest, HoldsFrameCounterFor32FramesWhileTheHeroBlinks) {
    wram_word(kCounter + kSlot, 0);
    wram_word(FrameCounter, 0x0050);
    std::vector<Outcome> frames;
    // With room for all 40 outcomes, push_back never reallocates, so references into the vector
    // stay valid during the loop.
    frames.reserve(40);
    frames.push_back(run(lbl::CODE_BF9F78, state_entry()));
    for (int n = 2; n <= 40; ++n) {
        Outcome& prev = frames.back();
        // Raises the low byte only, which is enough: $4F becomes $50 without a carry, and the
        // routine takes it back to $4F.
        prev.wram[FrameCounter]++; // the frame's own advance, made elsewhere
        Entry e = routine_test::continuing(prev);
        e.jsl = e.tail_jump = true;
        frames.push_back(run(lbl::CODE_BF9F78, e));
        const Outcome& o = frames.back();
        SCOPED_TRACE(n);
        EXPECT_EQ(word(o, FrameCounter), 0x004F);
        // After frame n the blink counter equals n, so frames 16 to 31 are hidden and frame 32
        // shows the hero again: 31 / 16 = 1 is odd, 32 / 16 = 2 is even.
        const bool hidden = (n / 16) % 2 == 1;
        EXPECT_EQ(word(o, SpriteFrame + kSlot), hidden ? 0 : 0x0123);
        EXPECT_EQ(seen_.size(), n == 32 ? 2u : 1u); // the sound comes with the show
    }
}

// Uses the second hero to prove the indexing: bit 1 is added to that hero's flags, $0401 to $0403,
// and its gravity word becomes 8.
TEST_F(HeroBlinkStatesTest, FloatAwayInsideTheWindowSetsTheOverrideAndMoves) {
    wram_word(HeroIndex, 2);
    wram_word(CurrentSpriteSlot, 4);
    wram_word(HeroFlags + 2, 0x0401);
    Outcome o = run(lbl::CODE_BF9FBE, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_BDF7D0", "CODE_BF8573", "CODE_BFAA82", "Anim_Advance"}));
    // Each callee must still find the current slot at $82 and the hero index at $84.
    for (const Seen& s : seen_) {
        EXPECT_EQ(s.dp82, 4);
        EXPECT_EQ(s.dp84, 2);
    }
    EXPECT_EQ(word(o, HeroFlags + 2), 0x0403);
    EXPECT_EQ(word(o, HeroGravity + 2), 0x0008);
    EXPECT_EQ(word(o, HeroFlags), 0x0100); // the other hero's word
}

// Outside the window the routine stops after the hide. Flags and gravity keep their values, and
// neither movement nor animation is called.
TEST_F(HeroBlinkStatesTest, FloatAwayOutsideTheWindowHidesAtOnce) {
    window(true);
    wram_word(HeroGravity, 0xFF90);
    Outcome o = run(lbl::CODE_BF9FBE, state_entry());
    EXPECT_EQ(seen_names(), (Names{"CODE_BDF7D0", "CODE_BF8DD8"}));
    EXPECT_EQ(word(o, HeroFlags), 0x0100);
    EXPECT_EQ(word(o, HeroGravity), 0xFF90);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroBlinkStatesTest, AnimationOnlyStateAdvancesTheAnimation) {
    Outcome o = run(lbl::CODE_BF9FE9, state_entry());
    EXPECT_EQ(seen_names(), Names{"Anim_Advance"});
    EXPECT_EQ(word(o, SpriteState + kSlot), 0x0053);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroBlinkStatesTest, YieldOnlyAtTheirEntries) {
    // One counter for each way through the step: $0005 changes nothing, $000F hides and $001F
    // shows. The last value stays in place for the state $56 run below.
    for (uint16_t counter : {0x0005, 0x000F, 0x001F}) {
        wram_word(kCounter + kSlot, counter);
        expect_every_yield_resumes(lbl::CODE_BF9F78, state_entry());
    }
    wram_word(SpriteState + kSlot, 0x0056);
    expect_every_yield_resumes(lbl::CODE_BF9FEE, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9FB6, sub_entry());
    expect_every_yield_resumes(lbl::CODE_BF9FBE, state_entry());
    // The run above left through the inside branch; this one covers the outside branch.
    window(true);
    expect_every_yield_resumes(lbl::CODE_BF9FBE, state_entry());
    expect_every_yield_resumes(lbl::CODE_BF9FE9, state_entry());
}

} // namespace
