// The far animation entries of bank $BE: start and tick with their own
// stepper (every byte with bit 7 set is a jump), forward and, for a negative
// rate, backward playback; a runaway script ends in the watchdog's abort.
#include "anim_callbacks_fixture.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

#include <algorithm>

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kStart = 0xC500;   // $11, $12, $13 (duration 1 each), jump to the start
constexpr uint16_t kZero = 0xC520;    // $21 for 0, $22 for 1, jump to kZero
constexpr uint16_t kRunaway = 0xC540; // a jump to itself
constexpr uint16_t kAnim = 0x0150, kZeroAnim = 0x0151, kRunawayAnim = 0x0152;

class FarAnimStepperTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        rom(0xBE0000 | (kStart - 3), {0x80, 0x06, 0xC5,  // before the first entry: a jump to the last
                                      0x01, 0x11, 0x00, 0x01, 0x12, 0x00, 0x01, 0x13, 0x00, 0xFF, 0x00, 0xC5});
        rom(0xBE0000 | kZero, {0x00, 0x21, 0x00, 0x01, 0x22, 0x00, 0x80, 0x20, 0xC5});
        rom(0xBE0000 | kRunaway, {0x80, 0x40, 0xC5});
        rom_word(0xBE8572 + 2 * kAnim, kStart);
        rom_word(0xBE8572 + 2 * kZeroAnim, kZero);
        rom_word(0xBE8572 + 2 * kRunawayAnim, kRunaway);
        slot_word(wram::AnimRoutineBank, 0x00BE);
    }
    Outcome start(uint16_t anim) { return run_translated(lbl::CODE_BE83F1, far_call(anim)); }
    // One tick from where `prev` ended, with the rate set first.
    Outcome tick(Outcome& prev, uint16_t rate) {
        prev.wram[wram::AnimRate + kSlot] = static_cast<uint8_t>(rate);
        prev.wram[wram::AnimRate + kSlot + 1] = static_cast<uint8_t>(rate >> 8);
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.db = 0x80;
        return run_translated(lbl::CODE_BE8414, e);
    }
};

TEST_F(FarAnimStepperTest, ForwardsThenBackwardsThroughTheWrapJump) {
    std::vector<Outcome> runs;
    runs.reserve(16);
    runs.push_back(start(kAnim));
    const Outcome& s = runs.back();
    EXPECT_EQ(slot(s, wram::AnimNumber), kAnim);
    EXPECT_EQ(slot(s, wram::AnimRate), 0x0100);
    EXPECT_EQ(slot(s, wram::AnimRoutineBank), 0);
    EXPECT_EQ(slot(s, wram::SpriteFrame), 0x11);
    EXPECT_EQ(slot(s, wram::AnimScriptPointer), kStart + 3);
    EXPECT_EQ(s.cpu.db, 0xBE);
    struct Tick {
        uint16_t rate, frame, pointer, timer;
    };
    const Tick ticks[] = {
        {0x0100, 0x12, kStart + 6, 0x0100},  // the timer reached exactly 0: step
        {0x0100, 0x13, kStart + 9, 0x0100},
        {0x0100, 0x11, kStart + 3, 0x0100},  // through the jump byte $FF
        {0x0080, 0x11, kStart + 3, 0x0080},  // no step: half speed
        {0x0080, 0x12, kStart + 6, 0x0100},
        {0xFF00, 0x13, kStart + 3, 0x0100},  // backwards: the entry after the one shown
        {0xFF00, 0x12, kStart + 0, 0x0100},
        {0xFF00, 0x11, kStart - 3, 0x0100},
        {0xFF00, 0x13, kStart + 3, 0x0100},  // before the first entry: the jump to the last
        {0xFF80, 0x13, kStart + 3, 0x0080},  // no step: half speed backwards
        {0xFE00, 0x11, kStart - 3, 0x0080},  // double speed backwards: $12 skipped
    };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(testing::Message() << std::hex << "rate " << t.rate << " frame " << t.frame);
        runs.push_back(tick(runs.back(), t.rate));
        const Outcome& o = runs.back();
        EXPECT_EQ(slot(o, wram::SpriteFrame), t.frame);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), t.pointer);
        EXPECT_EQ(slot(o, wram::AnimTimer), t.timer);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(FarAnimStepperTest, TimerRules) {
    // Duration 0 at timer 0 is shown, then left at the next tick.
    Outcome z = start(kZeroAnim);
    EXPECT_EQ(slot(z, wram::SpriteFrame), 0x21);
    EXPECT_EQ(slot(z, wram::AnimTimer), 0);
    Outcome z1 = tick(z, 0x0100);
    EXPECT_EQ(slot(z1, wram::SpriteFrame), 0x22);
    // Rate 0 freezes on an entry of non-zero duration.
    Outcome f0 = start(kAnim);
    Outcome f1 = tick(f0, 0);
    Outcome f2 = tick(f1, 0);
    EXPECT_EQ(slot(f2, wram::SpriteFrame), 0x11);
    EXPECT_EQ(slot(f2, wram::AnimTimer), 0x0100);
    EXPECT_EQ(f2.cpu.db, 0x80);  // no step: the caller's data bank
    // Rate $0200: the second entry, then every other one.
    Outcome d0 = start(kAnim);
    Outcome d1 = tick(d0, 0x0200);
    EXPECT_EQ(slot(d1, wram::SpriteFrame), 0x12);
    EXPECT_EQ(d1.cpu.db, 0xBE);
    Outcome d2 = tick(d1, 0x0200);
    EXPECT_EQ(slot(d2, wram::SpriteFrame), 0x11);  // $13 skipped
    Outcome d3 = tick(d2, 0x0200);
    EXPECT_EQ(slot(d3, wram::SpriteFrame), 0x13);  // $12 skipped
}

TEST_F(FarAnimStepperTest, EveryYieldResumes) {
    for (const KitLabel* l : {&lbl::CODE_BE83F1, &lbl::CODE_BE8414}) {
        SCOPED_TRACE(l->name);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(*l, far_call(kAnim))) stops.push_back(p.block);
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.front(), l->addr);
        // The stepper's passes stop at their own blocks, among them the loop head.
        EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBE842Eu), stops.end());
        expect_every_yield_resumes(*l, far_call(kAnim));
    }
}

uint64_t g_fake_ms = 0;
uint64_t fake_clock() { return g_fake_ms += 10000; }

TEST_F(FarAnimStepperTest, SelfJumpEndsInTheWatchdogAbort) {
    console_init([](ConsoleState*) {
        g_fake_ms = 0;
        g_runtime_frame.frame_counter = 1;
        recomp_set_clock(fake_clock);
        recomp_frame_watchdog_arm();
    });
    testing::internal::CaptureStderr();
    Outcome o = run_translated(lbl::CODE_BE83F1, far_call(kRunawayAnim));
    testing::internal::GetCapturedStderr();
    recomp_set_clock(nullptr);
    g_runtime_frame.frame_counter = 0;
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kRunaway);
    EXPECT_EQ(o.cpu.y, kRunaway);  // still on the jump when the abort came
}

} // namespace
