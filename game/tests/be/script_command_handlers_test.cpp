// The animation engine's script-flow, per-frame-routine and sound commands
// (CODE_BE817C, CODE_BE8186, CODE_BE8197, CODE_BE81AF, CODE_BE81C0,
// CODE_BE81D1) and the timed frame commands with the mount sprite
// (CODE_BE81E2, CODE_BE821E, CODE_BE826A, CODE_BE82AB). All ten are effect
// bodies: they yield only at their entries; the sound commands push the
// kit's rule return address.
#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace {

using namespace anim_test;
using routine_test::StubCall;

// Command bytes of the fixture's table beyond the engine fixture's $80-$84.
inline constexpr uint8_t kJump = 0x85, kSoundAlt = 0x86, kSound = 0x87, kSoundAlt2 = 0x88;
inline constexpr uint8_t kTimedFrame = 0x89, kTimedFrameWords = 0x8A, kTimedWords = 0x8B, kMountWords = 0x8C;
// Animation numbers 12 and 13 start the scripts at these addresses.
inline constexpr uint16_t kScriptA = 0xC100;
inline constexpr uint16_t kScriptB = 0xC140;
inline constexpr uint16_t kMount = 8;      // slot offset of the mount sprite
inline constexpr uint16_t kCommand = 0xC200; // a command entry run directly
inline constexpr uint16_t kMountWord = 0x13E9; // a mount word the timed commands set

class ScriptCommandHandlerTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        rom_listings({lbl::CODE_BE817C, lbl::CODE_BE8186, lbl::CODE_BE8197, lbl::CODE_BE81AF, lbl::CODE_BE81C0,
                      lbl::CODE_BE81D1, lbl::CODE_BE81E2, lbl::CODE_BE82AB});
        const uint16_t handlers[] = {0x817C, 0x81AF, 0x81C0, 0x81D1, 0x81E2, 0x821E, 0x826A, 0x82AB};
        for (unsigned i = 0; i < 8; ++i) rom_word(0xBE83CD + 2 * (5 + i), handlers[i]);
        rom_word(0xBE8572 + 2 * 12, kScriptA);
        rom_word(0xBE8572 + 2 * 13, kScriptB);
        // The sound entries keep X and Y and leave a different A.
        for (const KitLabel* l : {&lbl::Sound_QueueSFX_Alt_Far, &lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0xBEEF; });
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::HeroInputWords, kMount);
    }

    // Entered as the dispatcher enters a handler: Y = the command byte's
    // address, DB = $BE, in the frame of the engine's caller (a JSL).
    static Entry handler(uint16_t y = kCommand) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.y = y;
        e.a = e.x = 0x0010;
        return e;
    }
    static uint16_t mount(const Outcome& o, uint16_t base) { return word(o, base + kMount); }
};

TEST_F(ScriptCommandHandlerTest, FixturePlacesTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BE817C", "CODE_BE8186", "CODE_BE8197", "CODE_BE81AF",
                                             "CODE_BE81C0", "CODE_BE81D1", "CODE_BE81E2", "CODE_BE82AB"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ScriptCommandHandlerTest, ScriptJumpStepsAtTheTarget) {
    rom(0xBE0000 | kScriptA, {kJump, 0x20, 0xC1, 0x01, 0x99, 0x00});
    rom(0xBE0000 | 0xC120, {0x03, 0x55, 0x00, 0x80});
    Outcome o = run_differential(lbl::Anim_Start, far_call(12));
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0055);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xC123);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0300);
}

TEST_F(ScriptCommandHandlerTest, SoundCommandsPassOnlyTheByteAfterTheCommand) {
    const struct {
        uint8_t command;
        const KitLabel* entry;
    } cases[] = {{kSoundAlt, &lbl::Sound_QueueSFX_Alt_Far},
                 {kSound, &lbl::Sound_QueueSFX_Far},
                 {kSoundAlt2, &lbl::Sound_QueueSFX_Alt2_Far}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->name);
        rom(0xBE0000 | kScriptA, {c.command, 0xFF, 0x12, 0x66, 0x00, 0x80}); // $12: the next entry
        Entry e = far_call(12);
        Outcome o = run_differential(lbl::Anim_Start, e);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, c.entry->addr);
        EXPECT_EQ(o.calls[0].a, 0x00FF);
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(o.calls[0].y, kScriptA);
        // Stepping resumed at the command + 2 whatever A the entry left.
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0066);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScriptA + 5);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ScriptCommandHandlerTest, PerFrameCommandWithBankZeroKeepsTheAddressButSwitchesOff) {
    rom(0xBE0000 | kScriptA, {0x83, 0x34, 0x12, 0x00, 0x01, 0x77, 0x00, 0x80});
    Outcome o = run_differential(lbl::Anim_Start, far_call(12));
    EXPECT_EQ(slot(o, wram::AnimRoutineAddress), 0x1234);
    EXPECT_EQ(slot(o, wram::AnimRoutineBank), 0);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0077);
    EXPECT_EQ(word(o, kCounter), 0); // no per-frame routine ran
}

TEST_F(ScriptCommandHandlerTest, JumpToRoutineRunsTheRoutineInTheInterpreterOnTheCallersFrame) {
    // The routine stores a marker and returns by RTL to the engine's caller.
    rom(0xBEA400, {0xA9, 0x42, 0x00,   // LDA #$0042
                   0x8D, 0x30, 0x1F,   // STA $1F30
                   0x6B});             // RTL
    rom(0xBE0000 | kCommand, {0x82, 0x00, 0xA4});
    wram_word(wram::CurrentSpriteSlot, kSlot);
    Entry e = handler();
    e.tail_jump = true;
    Outcome o = run_differential(lbl::CODE_BE8186, e);
    EXPECT_EQ(word(o, 0x1F30), 0x0042);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand); // stays on the command
    EXPECT_EQ(word(o, wram::RoutinePointer), 0xA400);
    EXPECT_EQ(o.cpu.y, kCommand + 3);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // Directly: the jump at $BE:8194 hands over to the interpreter, whose
    // run of the routine ends with the handler's caller's return.
    Outcome d = run_direct(CODE_BE8186_M0X0, lbl::CODE_BE8186, e);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(word(d, 0x1F30), 0x0042);
    EXPECT_EQ(d.cpu.s, 0x01FF);
}

TEST_F(ScriptCommandHandlerTest, EveryHandlerResumesAtEveryYield) {
    stub(lbl::CODE_BE80F6, StubReturn::kRtl);
    stub(lbl::CODE_BE812E, StubReturn::kRtl);
    rom(0xBEA400, {0x6B});
    const struct {
        const KitLabel* label;
        std::vector<uint8_t> entry;
    } cases[] = {
        {&lbl::CODE_BE817C, {kJump, 0x00, 0xC3}},
        {&lbl::CODE_BE8186, {0x82, 0x00, 0xA4}},
        {&lbl::CODE_BE8197, {0x83, 0x00, 0xA2, 0xBE}},
        {&lbl::CODE_BE81AF, {kSoundAlt, 0x07}},
        {&lbl::CODE_BE81C0, {kSound, 0x07}},
        {&lbl::CODE_BE81D1, {kSoundAlt2, 0x07}},
        {&lbl::CODE_BE81E2, {kTimedFrame, 0x01, 0x11, 0x00, 0x22, 0x00}},
        {&lbl::CODE_BE821E, {kTimedFrameWords, 0x01, 0x11, 0x00, 0x22, 0x00, 0x33, 0x00, 0x44, 0x00}},
        {&lbl::CODE_BE826A, {kTimedWords, 0x01, 0x11, 0x00, 0x33, 0x00, 0x44, 0x00}},
        {&lbl::CODE_BE82AB, {kMountWords, 0x33, 0x00, 0x44, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        rom(0xBE0000 | kCommand, c.entry);
        const auto points = yield_points(*c.label, handler());
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, c.label->addr);
        expect_every_yield_resumes(*c.label, handler());
    }
}

// ---- Timed frames with the mount sprite --------------------------------------

struct TimedCase {
    const char* name;
    const KitLabel* label;
    uint16_t size;
    bool sets_frame_and_rate, sets_words;
};

const TimedCase kTimed[] = {
    {"frame", &lbl::CODE_BE81E2, 6, true, false},
    {"frame and words", &lbl::CODE_BE821E, 10, true, true},
    {"words", &lbl::CODE_BE826A, 8, false, true},
};

std::vector<uint8_t> timed_entry(const TimedCase& c) {
    std::vector<uint8_t> b = {static_cast<uint8_t>(c.size == 6 ? kTimedFrame : c.size == 10 ? kTimedFrameWords
                                                                                            : kTimedWords),
                              0x01, 0x11, 0x00};
    if (c.sets_frame_and_rate) b.insert(b.end(), {0x22, 0x00});
    if (c.sets_words) b.insert(b.end(), {0x33, 0x00, 0x44, 0x00});
    return b;
}

TEST_F(ScriptCommandHandlerTest, TimedFramesSkipOrShowByTheTimerSum) {
    // With stubbed stepper and step end: a timer of $FE00 plus duration 1 is
    // still negative (skipped: Y by the size, the mount untouched); the run
    // continues with the timer at $FF00, where the same entry shows its frame.
    stub(lbl::CODE_BE80F6, StubReturn::kRtl);
    stub(lbl::CODE_BE812E, StubReturn::kRtl);
    for (const TimedCase& c : kTimed) {
        SCOPED_TRACE(c.name);
        rom(0xBE0000 | kCommand, timed_entry(c));
        for (uint16_t base : {wram::SpriteFrame, wram::AnimRate, kMountWord, wram::SpriteWorkWord})
            wram_word(base + kMount, 0x5555);
        slot_word(wram::AnimTimer, 0xFE00);
        slot_word(wram::AnimScriptPointer, 0x1111);
        Outcome skip = c.label == &lbl::CODE_BE81E2 ? run_differential(*c.label, handler())
                                                    : run_translated(*c.label, handler());
        ASSERT_EQ(skip.calls.size(), 1u);
        EXPECT_EQ(skip.calls[0].target, lbl::CODE_BE80F6.addr);
        EXPECT_EQ(skip.calls[0].y, kCommand + c.size);
        EXPECT_EQ(skip.calls[0].x, kSlot);
        EXPECT_EQ(slot(skip, wram::AnimTimer), 0xFF00);
        EXPECT_EQ(slot(skip, wram::AnimScriptPointer), 0x1111);
        for (uint16_t base : {wram::SpriteFrame, wram::AnimRate, kMountWord, wram::SpriteWorkWord})
            EXPECT_EQ(mount(skip, base), 0x5555) << base;

        Entry next = routine_test::continuing(skip);
        next.jsl = true;
        next.y = kCommand;
        next.s = 0x01FF;
        Outcome show = run_translated(*c.label, next);
        ASSERT_EQ(show.calls.size(), 1u);
        EXPECT_EQ(show.calls[0].target, lbl::CODE_BE812E.addr);
        EXPECT_EQ(show.calls[0].y, kCommand); // Y still on the command
        EXPECT_EQ(show.calls[0].x, kSlot);
        EXPECT_EQ(slot(show, wram::AnimTimer), 0);
        EXPECT_EQ(slot(show, wram::SpriteFrame), 0x0011);
        EXPECT_EQ(slot(show, wram::AnimScriptPointer), kCommand + c.size);
        EXPECT_EQ(mount(show, wram::SpriteFrame), c.sets_frame_and_rate ? 0x0022 : 0x5555);
        EXPECT_EQ(mount(show, wram::AnimRate), c.sets_frame_and_rate ? 0 : 0x5555);
        EXPECT_EQ(mount(show, kMountWord), c.sets_words ? 0x0033 : 0x5555);
        EXPECT_EQ(mount(show, wram::SpriteWorkWord), c.sets_words ? 0x0044 : 0x5555);
    }
}

TEST_F(ScriptCommandHandlerTest, TimedFrameInAScriptEndsTheStep) {
    // The real stepper: the shown entry ends the step like a plain frame.
    rom(0xBE0000 | kScriptA, {kTimedFrame, 0x02, 0x11, 0x00, 0x22, 0x00, 0x01, 0x99, 0x00, 0x80});
    Outcome o = run_differential(lbl::Anim_Start, far_call(12));
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0011);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0200);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScriptA + 6);
    EXPECT_EQ(mount(o, wram::SpriteFrame), 0x0022);
    EXPECT_EQ(mount(o, wram::AnimRate), 0);
}

TEST_F(ScriptCommandHandlerTest, SecondHeroTakesItsMountFromTheSecondWord) {
    stub(lbl::CODE_BE812E, StubReturn::kRtl);
    rom(0xBE0000 | kCommand, {kTimedFrame, 0x01, 0x11, 0x00, 0x22, 0x00});
    wram_word(wram::HeroIndex, 2);
    wram_word(wram::HeroInputWords + 2, 10);
    slot_word(wram::AnimTimer, 0xFF00);
    Outcome o = run_differential(lbl::CODE_BE81E2, handler());
    EXPECT_EQ(word(o, wram::SpriteFrame + 10), 0x0022);
    EXPECT_EQ(word(o, wram::SpriteFrame + kMount), 0);
}

TEST_F(ScriptCommandHandlerTest, MountWordZeroWritesOnlyTheOffsetZeroWords) {
    // Slot offset 0 is never a sprite's: the writes stay there.
    stub(lbl::CODE_BE812E, StubReturn::kRtl);
    wram_word(wram::HeroInputWords, 0);
    rom(0xBE0000 | kCommand, {kTimedFrameWords, 0x01, 0x11, 0x00, 0x22, 0x00, 0x33, 0x00, 0x44, 0x00});
    slot_word(wram::AnimTimer, 0xFF00);
    Outcome o = run_translated(lbl::CODE_BE821E, handler());
    EXPECT_EQ(word(o, wram::SpriteFrame), 0x0022);
    EXPECT_EQ(word(o, kMountWord), 0x0033);
    EXPECT_EQ(word(o, wram::SpriteWorkWord), 0x0044);
    EXPECT_EQ(word(o, wram::AnimRate), 0);
    // Every other word of those arrays keeps its value.
    for (uint16_t base : {wram::SpriteFrame, wram::AnimRate, kMountWord, wram::SpriteWorkWord})
        for (uint16_t s = 2; s <= 50; s += 2)
            if (!(base == wram::SpriteFrame && s == kSlot)) {
                EXPECT_EQ(word(o, base + s), 0) << base << " " << s;
            }
}

TEST_F(ScriptCommandHandlerTest, MountWordsCommandTakesNoTime) {
    // $82AB followed by a plain frame entry shows that frame in the same step.
    rom(0xBE0000 | kScriptA, {kMountWords, 0x33, 0x00, 0x44, 0x00, 0x01, 0x88, 0x00, 0x80});
    Outcome o = run_differential(lbl::Anim_Start, far_call(12));
    EXPECT_EQ(mount(o, kMountWord), 0x0033);
    EXPECT_EQ(mount(o, wram::SpriteWorkWord), 0x0044);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0088);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0100);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kScriptA + 8);
}

} // namespace
