// The hero's blink timers: the start (CODE_BFA49A), the per-frame step of
// both countdowns (CODE_BFA44A) and the drawing-pass word (CODE_BFA441).
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kSlot = 4; // the second hero
constexpr uint16_t kIndex = 2;
// The class and frame words are indexed by the sprite slot, 4 here, while the counts and the saved
// frame are indexed by the hero index, 2. Using the second hero makes a mix-up of the two visible.
constexpr uint16_t kClass = 0x11A1 + kSlot;
constexpr uint16_t kFrame = 0x0D11 + kSlot;
constexpr uint16_t kBlink = wram::HeroBlinkCount + kIndex;
constexpr uint16_t kClassCount = wram::HeroTimer + kIndex;
constexpr uint16_t kSaved = wram::HeroSavedFrame + kIndex;

class BlinkTimerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA441, lbl::CODE_BFA44A, lbl::CODE_BFA49A});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kIndex);
        wram_word(kClass, 0x0055);
        wram_word(kFrame, 0x0033);
        wram_word(kSaved, 0x0022);
        // X and Y start with unrelated values, so the later checks on them show that the routines
        // load the slot and the index themselves.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    Entry entry;
};

// A start does not look at countdowns already running: both go back to full length and the current
// frame is saved again.
TEST_F(BlinkTimerTest, StartSetsBothCountdownsAndSavesTheFrameEvenDuringABlink) {
    entry.jsl = true;
    for (uint16_t running : {0, 17}) {
        SCOPED_TRACE(testing::Message() << "blink running " << running);
        wram_word(kBlink, running);
        wram_word(kClassCount, running);
        Outcome o = run_differential(lbl::CODE_BFA49A, entry);
        EXPECT_EQ(word(o, kClass), 0x00C0);
        EXPECT_EQ(word(o, kSaved), 0x0033);
        EXPECT_EQ(word(o, kBlink), 96);
        // The class countdown outlasts the blink by 16 steps.
        EXPECT_EQ(word(o, kClassCount), 112);
        EXPECT_EQ(word(o, wram::HeroBlinkCount), 0); // the first hero's words stay
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kIndex);
        expect_every_yield_resumes(lbl::CODE_BFA49A, entry);
    }
}

// A blink count of 0 does nothing. The step from 1 to 0 puts the saved frame back without saving
// the current one, so $0033 turns into $0022. On other steps a nonzero frame is saved first, then
// bit 1 of FrameCounter decides: set shows the saved frame (2, 3, 6), clear writes frame 0 (0, 1).
// Frame 0 is not saved, as it would destroy the frame to return to.
TEST_F(BlinkTimerTest, StepRunsBothCountdowns) {
    struct Case {
        const char* what;
        uint16_t class_count, blink, frame, counter;
        uint16_t class_count_after, class_after, blink_after, frame_after, saved_after;
    };
    const Case cases[] = {
        {"idle", 0, 0, 0x0033, 0, 0, 0x0055, 0, 0x0033, 0x0022},
        {"class count 1 ends", 1, 0, 0x0033, 0, 0, 0x00C1, 0, 0x0033, 0x0022},
        {"class count 16 holds $C0", 16, 0, 0x0033, 0, 15, 0x00C0, 0, 0x0033, 0x0022},
        {"blink 1 restores the saved frame", 0, 1, 0x0000, 0, 0, 0x0055, 0, 0x0022, 0x0022},
        {"blink 1 with the frame shown", 0, 1, 0x0033, 2, 0, 0x0055, 0, 0x0022, 0x0022},
        {"new frame saved, hidden", 0, 5, 0x0033, 0, 0, 0x0055, 4, 0x0000, 0x0033},
        {"new frame saved, shown", 0, 5, 0x0033, 6, 0, 0x0055, 4, 0x0033, 0x0033},
        {"frame 0 never saved", 0, 5, 0x0000, 2, 0, 0x0055, 4, 0x0022, 0x0022},
        {"saved frame hidden", 0, 5, 0x0022, 1, 0, 0x0055, 4, 0x0000, 0x0022},
        {"both run", 20, 40, 0x0022, 3, 19, 0x00C0, 39, 0x0022, 0x0022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The class and saved-frame words are not written again here: a run does not change the
        // memory set up for the next one, so they start each case at $0055 and $0022.
        wram_word(kClassCount, c.class_count);
        wram_word(kBlink, c.blink);
        wram_word(kFrame, c.frame);
        wram_word(wram::FrameCounter, c.counter);
        Outcome o = run_differential(lbl::CODE_BFA44A, entry);
        EXPECT_EQ(word(o, kClassCount), c.class_count_after);
        EXPECT_EQ(word(o, kClass), c.class_after);
        EXPECT_EQ(word(o, kBlink), c.blink_after);
        EXPECT_EQ(word(o, kFrame), c.frame_after);
        EXPECT_EQ(word(o, kSaved), c.saved_after);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, kIndex);
        expect_every_yield_resumes(lbl::CODE_BFA44A, entry);
    }
}

// Counts 16 down to 2 write $C0, which makes 15 steps. The step that takes the count from 1 to 0
// writes $C1, and the seventeenth finds 0 and leaves the class alone.
TEST_F(BlinkTimerTest, ClassCountRaisedTo16HoldsC0For15StepsThenC1) {
    wram_word(kClass, 0);
    wram_word(kClassCount, 16);
    Outcome o = run_differential(lbl::CODE_BFA44A, entry);
    EXPECT_EQ(word(o, kClass), 0x00C0);
    for (int step = 2; step <= 17; ++step) {
        o.wram[kClass] = 0x55; // shows a step that writes nothing
        o.wram[kClass + 1] = 0;
        // Continues from the previous step's memory, including the marker just written, so the
        // countdown runs on over the whole loop.
        Outcome next = run_translated(lbl::CODE_BFA44A, routine_test::continuing(o));
        const uint16_t expected = step < 16 ? 0x00C0 : step == 16 ? 0x00C1 : 0x0055;
        EXPECT_EQ(word(next, kClass), expected) << "step " << step;
        o = std::move(next);
    }
    EXPECT_EQ(word(o, kClassCount), 0);
}

TEST_F(BlinkTimerTest, DrawingPassWordE4) {
    Outcome o = run_differential(lbl::CODE_BFA441, entry);
    EXPECT_EQ(word(o, 0x0B8D + kSlot), 0x00E4);
    EXPECT_EQ(o.cpu.x, kSlot);
    expect_every_yield_resumes(lbl::CODE_BFA441, entry);
}

} // namespace
