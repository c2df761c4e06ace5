// Animation start, tick and script stepping: Anim_Start, Player_SetAnimation,
// Anim_Advance, CODE_BE80D2, CODE_BE811B, the stepper, frame display, the
// per-frame routine runner, the command dispatcher and the restart command.
#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace anim_test;

class AnimEngineTest : public AnimationTest {};

TEST_F(AnimEngineTest, FixturePlacesTheListedBytes) {
    std::vector<const char*> labels(std::begin(kEngineLabels), std::end(kEngineLabels));
    for (const char* l : labels) routine_test::expect_rom_holds_listings({l}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(AnimEngineTest, StartShowsTheFirstFrameAtOnce) {
    slot_word(wram::AnimRoutineBank, 0x00BE); // cleared by the start
    slot_word(wram::AnimRoutineAddress, 0x1234);
    Outcome o = run_differential(lbl::Anim_Start, far_call(0));
    EXPECT_EQ(slot(o, wram::AnimNumber), 0);
    EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
    EXPECT_EQ(slot(o, wram::AnimRoutineBank), 0);
    EXPECT_EQ(slot(o, wram::AnimRoutineAddress), 0x1234);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0011);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0400);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScript0 + 3);
    EXPECT_EQ(o.cpu.db, 0xBE);
    expect_every_yield_resumes(lbl::Anim_Start, far_call(0));
}

TEST_F(AnimEngineTest, PlayerSetAnimationAddsTheSecondHerosOffset) {
    // Animation 5 of the first hero is number 5; the second hero's is $6D.
    rom_word(0xBE8572 + 2 * 5, kScript2);
    rom_word(0xBE8572 + 2 * 0x6D, kScript7);
    for (uint16_t hero : {0, 2}) {
        SCOPED_TRACE(hero);
        wram_word(wram::HeroIndex, hero);
        Outcome o = run_differential(lbl::Player_SetAnimation, far_call(5));
        EXPECT_EQ(word(o, wram::HeroAnimation + hero), 5);
        EXPECT_EQ(word(o, wram::HeroAnimation + (hero ^ 2)), 0);
        EXPECT_EQ(slot(o, wram::AnimNumber), hero ? 0x6D : 5);
        EXPECT_EQ(slot(o, wram::SpriteFrame), hero ? 0x0081 : 0x0031);
        expect_every_yield_resumes(lbl::Player_SetAnimation, far_call(5));
    }
}

// One tick from a given timer and rate at the second entry of script 0.
struct TickCase {
    const char* name;
    uint16_t timer, rate;
    uint16_t script;      // script pointer before the tick
    uint16_t timer_after, frame_after, pointer_after;
};

TEST_F(AnimEngineTest, TickCountsDownAndStepsWhenTheTimerRunsOut) {
    const TickCase cases[] = {
        {"counts $0400", 0x0400, 0x0100, kScript0 + 3, 0x0300, 0x0011, kScript0 + 3},
        {"counts $0200", 0x0200, 0x0100, kScript0 + 3, 0x0100, 0x0011, kScript0 + 3},
        {"fourth tick steps", 0x0100, 0x0100, kScript0 + 3, 0x0200, 0x0012, kScript0 + 6},
        {"overshoot, duration 1 shown", 0x0080, 0x0100, kScript8 + 3, 0x0080, 0x0092, kScript8 + 6},
        {"overshoot, duration 0 skipped", 0x0080, 0x0100, kScript8, 0x0080, 0x0092, kScript8 + 6},
        {"rate 0 freezes", 0x0200, 0x0000, kScript0 + 3, 0x0200, 0x0011, kScript0 + 3},
        {"rate 0 at timer 0 steps", 0x0000, 0x0000, kScript0 + 3, 0x0200, 0x0012, kScript0 + 6},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        slot_word(wram::AnimTimer, c.timer);
        slot_word(wram::AnimRate, c.rate);
        slot_word(wram::AnimScriptPointer, c.script);
        slot_word(wram::SpriteFrame, 0x0011);
        // Per-frame routine: the counter, at every tick, stepping or not.
        slot_word(wram::AnimRoutineBank, 0x00BE);
        slot_word(wram::AnimRoutineAddress, anim_test::kCounterRoutine);
        Outcome o = run_differential(lbl::Anim_Advance, far_call());
        EXPECT_EQ(slot(o, wram::AnimTimer), c.timer_after);
        EXPECT_EQ(slot(o, wram::SpriteFrame), c.frame_after);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), c.pointer_after);
        EXPECT_EQ(word(o, kCounter), 1);
        bool stepped = c.pointer_after != c.script;
        EXPECT_EQ(o.cpu.db, stepped ? 0xBE : 0x80);
        expect_every_yield_resumes(lbl::Anim_Advance, far_call());
    }
}

TEST_F(AnimEngineTest, TickWithoutStepReadsNoTable) {
    slot_word(wram::AnimTimer, 0x0400);
    slot_word(wram::AnimRate, 0x0100);
    Outcome o = run_direct(Anim_Advance_M0X0, lbl::Anim_Advance, far_call());
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.cpu.a, 0);   // the runner's bank word
    EXPECT_EQ(o.cpu.db, 0x80);
}

TEST_F(AnimEngineTest, HeroTickRestoresTheStateWord) {
    slot_word(wram::SpriteState, 0x0003);
    slot_word(wram::AnimTimer, 0x0100);
    slot_word(wram::AnimRate, 0x0100);
    slot_word(wram::AnimNumber, 9);
    slot_word(wram::AnimScriptPointer, kScript9); // installs the routine writing 7, then steps
    Outcome o = run_differential(lbl::CODE_BE80D2, far_call());
    EXPECT_EQ(slot(o, wram::SpriteState), 0x0003);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x00A1);
    EXPECT_EQ(slot(o, wram::AnimRoutineAddress), anim_test::kStateRoutine);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BE80D2, far_call())) stops.push_back(p.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBE80DCu), stops.end());
    expect_every_yield_resumes(lbl::CODE_BE80D2, far_call());
}

TEST_F(AnimEngineTest, WaitEndClearsTheTimerSoTheNextTickSteps) {
    for (uint16_t rate : {0x0001, 0x0100, 0x8000}) {
        SCOPED_TRACE(rate);
        slot_word(wram::AnimTimer, 0x0500);
        slot_word(wram::AnimRate, rate);
        slot_word(wram::AnimScriptPointer, kScript7);
        Entry e = far_call();
        e.x = kSlot;
        Outcome o = run_differential(lbl::CODE_BE811B, e);
        EXPECT_EQ(slot(o, wram::AnimTimer), 0);
        // The next tick steps the entry at the script pointer.
        wram_word(wram::AnimTimer + kSlot, 0);
        Outcome t = run_differential(lbl::Anim_Advance, far_call());
        EXPECT_NE(slot(t, wram::AnimScriptPointer), kScript7); // it stepped
        if (rate != 0x8000) {
            EXPECT_EQ(slot(t, wram::SpriteFrame), 0x0081);
            EXPECT_EQ(slot(t, wram::AnimScriptPointer), kScript7 + 3);
        }
    }
}

// Stepper cases, entered through Anim_Advance from a given timer.
TEST_F(AnimEngineTest, StepperSkipsPassedFramesAndShowsTheFirstDueOne) {
    slot_word(wram::AnimTimer, 0xFF00); // the tick makes it $FE00
    slot_word(wram::AnimRate, 0x0100);
    slot_word(wram::AnimScriptPointer, kScript1);
    Outcome o = run_differential(lbl::Anim_Advance, far_call());
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0000);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0022);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScript1 + 6);
    expect_every_yield_resumes(lbl::Anim_Advance, far_call());
}

TEST_F(AnimEngineTest, CommandBetweenFramesRunsInTheSameStepAndSetsTheRoutine) {
    Outcome o = run_differential(lbl::Anim_Start, far_call(3));
    // The fixture's command saw Y = its own address and X = 2 x ($84 - $80).
    EXPECT_EQ(word(o, kSeenY), kScript3);
    EXPECT_EQ(word(o, kSeenX), 0x0008);
    EXPECT_EQ(slot(o, wram::AnimRoutineBank), 0x00BE);
    EXPECT_EQ(slot(o, wram::AnimRoutineAddress), anim_test::kCounterRoutine);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0041);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScript3 + 8);
    EXPECT_EQ(word(o, kCounter), 1); // right after the frame, in the same tick
    EXPECT_EQ(word(o, wram::RoutinePointer), anim_test::kCounterRoutine);
    expect_every_yield_resumes(lbl::Anim_Start, far_call(3));
}

TEST_F(AnimEngineTest, RunnerWithoutRoutineReturnsAtOnce) {
    wram_word(wram::RoutinePointer, 0x5555);
    wram_word(wram::RoutinePointer + 2, 0x6666);
    Entry e = far_call();
    e.x = kSlot;
    Outcome o = run_differential(lbl::CODE_BE812E, e);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(word(o, wram::RoutinePointer), 0x5555);
    EXPECT_EQ(word(o, wram::RoutinePointer + 2), 0x6666);
}

TEST_F(AnimEngineTest, RestartKeepsTheTimer) {
    slot_word(wram::AnimNumber, 7);
    slot_word(wram::AnimTimer, 0x0080); // the tick makes it $FF80
    slot_word(wram::AnimRate, 0x0100);
    slot_word(wram::AnimScriptPointer, kScript7 + 3); // the restart command
    Outcome o = run_differential(lbl::Anim_Advance, far_call());
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0180);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0081);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScript7 + 3);
    expect_every_yield_resumes(lbl::Anim_Advance, far_call());
}

TEST_F(AnimEngineTest, LongCallGoesOnOrEndsTheStep) {
    // A routine that leaves the script alone: the step goes on to the frame.
    Outcome on = run_differential(lbl::Anim_Start, far_call(4));
    EXPECT_EQ(slot(on, wram::SpriteState), 0x0013);
    EXPECT_EQ(slot(on, wram::SpriteFrame), 0x0051);
    EXPECT_EQ(slot(on, wram::AnimScriptPointer), kScript4 + 7);
    // A routine that starts animation 2: its first frame stays, the old
    // script is not read further.
    slot_word(wram::AnimRoutineBank, 0); // (cleared by the start anyway)
    Outcome end = run_differential(lbl::Anim_Start, far_call(5));
    EXPECT_EQ(slot(end, wram::AnimNumber), 2);
    EXPECT_EQ(slot(end, wram::SpriteFrame), 0x0031);
    EXPECT_EQ(slot(end, wram::AnimScriptPointer), kScript2 + 3);
    EXPECT_EQ(slot(end, wram::AnimTimer), 0x0500);
    EXPECT_EQ(word(end, wram::AnimCallScriptPos), kScript5 + 4);
}

TEST_F(AnimEngineTest, WaitingJumpToRoutineRunsTheCommandAgainNextTick) {
    slot_word(wram::AnimRoutineBank, 0x00BE);
    slot_word(wram::AnimRoutineAddress, anim_test::kCounterRoutine);
    slot_word(wram::AnimTimer, 0x0100);
    slot_word(wram::AnimRate, 0x0100);
    slot_word(wram::AnimScriptPointer, kScript6);
    Outcome wait = run_differential(lbl::Anim_Advance, far_call());
    EXPECT_EQ(slot(wait, wram::AnimScriptPointer), kScript6);
    EXPECT_EQ(slot(wait, wram::AnimTimer), 0);
    EXPECT_EQ(word(wait, kCounter), 1);
    expect_every_yield_resumes(lbl::Anim_Advance, far_call());
    // Once the condition holds, the command goes on to the frame.
    wram_word(kWaitFlag, 1);
    Outcome go = run_differential(lbl::Anim_Advance, far_call());
    EXPECT_EQ(slot(go, wram::SpriteFrame), 0x0071);
    EXPECT_EQ(slot(go, wram::AnimScriptPointer), kScript6 + 6);
}

TEST_F(AnimEngineTest, UnknownCommandWordRunsInTheInterpreter) {
    // $84's table word ($A000) is none of the known handlers: the direct run
    // hands it to the interpreter, which runs the fixture's handler.
    Outcome d = run_direct(Anim_Start_M0X0, lbl::Anim_Start, far_call(3));
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(word(d, kSeenY), kScript3);
    EXPECT_EQ(slot(d, wram::SpriteFrame), 0x0041);
}

TEST_F(AnimEngineTest, ThousandsOfCommandsInOneStepKeepTheNativeStackBounded) {
    // Every command of the step is a tail transfer (stepper, dispatcher,
    // handler, stepper again); the run neither grows the host stack without
    // bound nor loses a command: the first transfer to a handler the
    // dispatcher does not list hands the step to the interpreter, which goes
    // on with the rest of it.
    Outcome d = run_direct(Anim_Start_M0X0, lbl::Anim_Start, far_call(10));
    EXPECT_EQ(slot(d, wram::SpriteFrame), 0x00B1);
    EXPECT_EQ(slot(d, wram::AnimScriptPointer), kScript10 + kLongCommandRun + 3);
    EXPECT_EQ(word(d, kSeenY), kScript10 + kLongCommandRun - 1);
    Outcome o = run_differential(lbl::Anim_Start, far_call(10));
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x00B1);
}

// A sprite animated over twenty frames: Anim_Start, then one Anim_Advance per
// frame at rate $00C0, each run continuing from the previous one's animation
// words, routine pointer and counter. The script installs the per-frame
// routine (a counter) and cycles through 3 x $C1, 2 x $C2, a command, 4 x $C3.
TEST_F(AnimEngineTest, TwentyFramesOfAnimation) {
    const uint16_t kRate = 0x00C0;
    struct Entry_ {
        uint8_t d;
        uint16_t frame;
    };
    const Entry_ script[] = {{3, 0xC1}, {2, 0xC2}, {4, 0xC3}};
    // Reference: timer and frame index after each tick.
    int timer = 0, shown = 0;
    auto step = [&](int from) {
        int i = from;
        for (;;) {
            timer = static_cast<int16_t>(static_cast<uint16_t>(timer + script[i].d * 0x100));
            if (timer >= 0) return i;
            i = (i + 1) % 3;
        }
    };
    shown = step(0);
    Outcome o = run_differential(lbl::Anim_Start, far_call(11));
    EXPECT_EQ(slot(o, wram::SpriteFrame), script[shown].frame);
    EXPECT_EQ(word(o, kCounter), 1);
    auto carry_over = [&](const Outcome& from) {
        for (uint16_t base : {wram::AnimNumber, wram::AnimTimer, wram::AnimScriptPointer, wram::AnimRoutineBank,
                              wram::AnimRoutineAddress, wram::SpriteFrame})
            slot_word(base, slot(from, base));
        slot_word(wram::AnimRate, kRate);
        wram_word(wram::RoutinePointer, word(from, wram::RoutinePointer));
        wram_word(wram::RoutinePointer + 2, word(from, wram::RoutinePointer + 2));
        wram_word(kCounter, word(from, kCounter));
    };
    int steps = 0;
    for (int frame = 1; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        carry_over(o);
        timer = static_cast<int16_t>(static_cast<uint16_t>(timer - kRate));
        if (timer <= 0) {
            shown = step((shown + 1) % 3);
            ++steps;
        }
        o = run_differential(lbl::Anim_Advance, far_call());
        EXPECT_EQ(slot(o, wram::SpriteFrame), script[shown].frame);
        EXPECT_EQ(slot(o, wram::AnimTimer), static_cast<uint16_t>(timer));
        EXPECT_EQ(word(o, kCounter), frame + 1); // the per-frame routine ran every tick
    }
    EXPECT_EQ(steps, 5);
}

TEST_F(AnimEngineTest, FrameOfDurationZeroIsShownAtTimerZero) {
    Outcome o = run_differential(lbl::Anim_Start, far_call(8));
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0091);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScript8 + 3);
    // The next tick at rate $0100 steps.
    for (uint16_t base : {wram::AnimNumber, wram::AnimTimer, wram::AnimRate, wram::AnimScriptPointer})
        slot_word(base, slot(o, base));
    Outcome t = run_differential(lbl::Anim_Advance, far_call());
    EXPECT_EQ(slot(t, wram::SpriteFrame), 0x0092);
    EXPECT_EQ(slot(t, wram::AnimTimer), 0);
}

} // namespace
