// The credits objects' script interpreter and its commands: the starts (on
// the current and on the spawned slot), the tick's timing (duration 0,
// replacement after d ticks, overshoot carried, skipped frames, rate 0),
// the per-frame routine, restart, goto, jump to routine, long call with
// its return into cartridge code, the sound commands, the counted loop
// (counts 1 and 0), an unknown command word, and the bounded native depth
// of a script that never shows a frame.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include "recomp_stack.h"

namespace {

using namespace credits_test;

constexpr uint32_t kScript = 0x81E000;
constexpr uint16_t kLoopCounter = 0x14F9;

class CreditsScriptTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81D8BA, lbl::CODE_81D8CB, lbl::CODE_81D8E4, lbl::CODE_81D8F9, lbl::CODE_81D931,
                      lbl::CODE_81D941, lbl::CODE_81D94F, lbl::CODE_81D95A, lbl::CODE_81D977, lbl::CODE_81D981,
                      lbl::CODE_81D992, lbl::CODE_81D9A3, lbl::CODE_81D9B4, lbl::CODE_81D9C5, lbl::CODE_81D9D5});
        // The command table: $80 restart, $81 long call, $82 goto, $83 jump
        // to routine, $84-$86 sounds, $87 set counter, $88 loop, $89 a word
        // that names no handler.
        const uint16_t handlers[] = {0xD94F, 0xD95A, 0xD977, 0xD981, 0xD992, 0xD9A3, 0xD9B4, 0xD9C5, 0xD9D5, 0xF300};
        for (int i = 0; i < 10; ++i) rom_word(0x81D9E6 + 2 * i, handlers[i]);
        for (const KitLabel* l : {&lbl::Sound_QueueSFX_Alt_Far, &lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far})
            stub(*l, StubReturn::kRtl);
    }
    void script(uint32_t at, std::initializer_list<uint8_t> bytes) { rom(at, bytes); }
    static Entry start(uint16_t address) {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        e.a = address;
        e.y = 0x7777;
        return e;
    }
    static Entry tick_after(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.db = 0x7E;
        return e;
    }
};

TEST_F(CreditsScriptTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81D8BA", "CODE_81D8CB", "CODE_81D8E4", "CODE_81D8F9", "CODE_81D931",
                                             "CODE_81D941", "CODE_81D94F", "CODE_81D95A", "CODE_81D977", "CODE_81D981",
                                             "CODE_81D992", "CODE_81D9A3", "CODE_81D9B4", "CODE_81D9C5", "CODE_81D9D5"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsScriptTest, StartShowsTheFirstFrame) {
    script(kScript, {0x00, 0x42, 0x00, 0x03, 0x43, 0x00}); // duration 0 frame $42, duration 3 frame $43
    slot_word(wram::AnimRoutineBank, 0x0081);
    slot_word(wram::AnimTimer, 0x1234);
    Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0042);
    EXPECT_EQ(slot(o, wram::AnimNumber), 0xE000);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xE003);
    EXPECT_EQ(slot(o, wram::AnimTimer), 0);
    EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
    EXPECT_EQ(slot(o, wram::AnimRoutineBank), 0);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, 0xE003);
    EXPECT_EQ(o.cpu.db, 0x81);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // Duration 0: the next tick steps again and shows frame $43 for 3 ticks.
    Outcome t = run_differential(lbl::CODE_81D8E4, tick_after(o));
    EXPECT_EQ(slot(t, wram::SpriteFrame), 0x0043);
    EXPECT_EQ(slot(t, wram::AnimTimer), 0x0200); // -$100 + 3 x $100
    EXPECT_EQ(slot(t, wram::AnimScriptPointer), 0xE006);
}

TEST_F(CreditsScriptTest, FrameIsReplacedAtTheTickThatReachesZero) {
    script(kScript, {0x03, 0x01, 0x00, 0x02, 0x02, 0x00});
    Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(slot(o, wram::AnimTimer), 0x0300);
    for (int tick = 1; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        Entry e = tick_after(o);
        o = run_differential(lbl::CODE_81D8E4, e);
        EXPECT_EQ(slot(o, wram::SpriteFrame), tick < 3 ? 0x0001 : 0x0002);
        EXPECT_EQ(o.cpu.db, tick < 3 ? 0x7E : 0x81); // a tick without a step keeps the caller's DB
    }
}

TEST_F(CreditsScriptTest, TimingOfTheTick) {
    const struct {
        const char* what;
        uint16_t timer, rate;
        std::vector<uint8_t> entries;
        uint16_t frame, timer_after, pointer;
    } cases[] = {
        {"positive: no step", 0x0200, 0x0100, {0x01, 0x09, 0x00}, 0x0055, 0x0100, 0xE000},
        {"exactly zero steps", 0x0100, 0x0100, {0x01, 0x09, 0x00}, 0x0009, 0x0100, 0xE003},
        {"overshoot carried", 0x0040, 0x0140, {0x02, 0x09, 0x00}, 0x0009, 0x0100, 0xE003},
        {"frames skipped", 0x0000, 0x0400, {0x01, 0x07, 0x00, 0x01, 0x08, 0x00, 0x05, 0x09, 0x00}, 0x0009, 0x0300,
         0xE009},
        {"rate 0 at a positive timer", 0x0100, 0x0000, {0x01, 0x09, 0x00}, 0x0055, 0x0100, 0xE000},
        {"rate 0 at zero steps", 0x0000, 0x0000, {0x00, 0x09, 0x00}, 0x0009, 0x0000, 0xE003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rom(kScript, c.entries);
        slot_word(wram::SpriteFrame, 0x0055);
        slot_word(wram::AnimTimer, c.timer);
        slot_word(wram::AnimRate, c.rate);
        slot_word(wram::AnimScriptPointer, 0xE000);
        Entry e = start(0);
        Outcome o = run_differential(lbl::CODE_81D8E4, e);
        EXPECT_EQ(slot(o, wram::SpriteFrame), c.frame);
        EXPECT_EQ(slot(o, wram::AnimTimer), c.timer_after);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), c.pointer);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CreditsScriptTest, PerFrameRoutineRunsAfterEveryTick) {
    rom(0x81F200, {0xEE, 0x00, 0x02, 0x6B}); // INC $0200; RTL
    script(kScript, {0x01, 0x09, 0x00});
    slot_word(wram::AnimRoutineBank, 0x0081);
    slot_word(wram::AnimRoutineAddress, 0xF200);
    slot_word(wram::AnimScriptPointer, 0xE000);
    for (uint16_t timer : {0x0200, 0x0100}) { // a tick without a step, a tick that shows a frame
        SCOPED_TRACE(timer);
        slot_word(wram::AnimTimer, timer);
        Outcome o = run_differential(lbl::CODE_81D8E4, start(0));
        EXPECT_EQ(word(o, 0x0200), 1);
        EXPECT_EQ(word(o, wram::RoutinePointer), 0xF200);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CreditsScriptTest, RestartGotoAndJump) {
    // $E000: frame 1; restart. $E010: goto $E020. $E020: frame 7.
    script(kScript, {0x01, 0x01, 0x00, 0x80});
    script(0x81E010, {0x82, 0x20, 0xE0});
    script(0x81E020, {0x01, 0x07, 0x00});
    Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
    Outcome r = run_differential(lbl::CODE_81D8E4, tick_after(o));
    EXPECT_EQ(slot(r, wram::SpriteFrame), 0x0001); // restarted in the same tick
    EXPECT_EQ(slot(r, wram::AnimScriptPointer), 0xE003);
    Outcome g = run_differential(lbl::CODE_81D8CB, start(0xE010));
    EXPECT_EQ(slot(g, wram::SpriteFrame), 0x0007);
    EXPECT_EQ(slot(g, wram::AnimScriptPointer), 0xE023);
    EXPECT_EQ(slot(g, wram::AnimNumber), 0xE010);

    // Jump to a routine that stops the step: the script parks on the command.
    rom(0x81F000, {0xEE, 0x00, 0x02, 0x6B}); // INC $0200; RTL
    script(0x81E030, {0x83, 0x00, 0xF0, 0x01, 0x05, 0x00});
    Outcome j = run_differential(lbl::CODE_81D8CB, start(0xE030));
    EXPECT_EQ(word(j, 0x0200), 1);
    EXPECT_EQ(slot(j, wram::AnimScriptPointer), 0xE030);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // A routine that goes on with the script: Y = the address after the command.
    rom(0x81F000, {0xEE, 0x00, 0x02, 0x4C, 0xF9, 0xD8}); // INC $0200; JMP $D8F9
    Outcome k = run_differential(lbl::CODE_81D8CB, start(0xE030));
    EXPECT_EQ(slot(k, wram::SpriteFrame), 0x0005);
    EXPECT_EQ(slot(k, wram::AnimScriptPointer), 0xE036);
    EXPECT_EQ(k.cpu.s, 0x01FF);
}

TEST_F(CreditsScriptTest, LongCallReturnsIntoCartridgeCode) {
    // The routine records DP $8A and the script pointer; the cartridge code at
    // $81:D911 (a stand-in) goes on stepping from DP $8A.
    rom(0x81F100, {0xA5, 0x8A, 0x8D, 0x00, 0x02, 0x6B});             // LDA $8A; STA $0200; RTL
    rom(0x81D911, {0xA6, 0x82, 0xA4, 0x8A, 0x4C, 0xF9, 0xD8});        // LDX $82; LDY $8A; JMP $D8F9
    script(kScript, {0x81, 0x00, 0xF1, 0x81, 0x01, 0x06, 0x00});
    Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(word(o, 0x0200), 0xE004);
    EXPECT_EQ(word(o, 0x8A), 0xE004);
    EXPECT_EQ(word(o, wram::RoutinePointer), 0xF100);
    EXPECT_EQ(o.wram[wram::RoutinePointer + 2], 0x81);
    EXPECT_EQ(o.wram[wram::RoutinePointer + 3], 0x01); // the next entry's first byte
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0006);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xE007);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CreditsScriptTest, SoundCommandsGoOnInTheSameStep) {
    const struct {
        uint8_t command;
        const char* entry;
    } cases[] = {{0x84, "Sound_QueueSFX_Alt_Far"}, {0x85, "Sound_QueueSFX_Far"}, {0x86, "Sound_QueueSFX_Alt2_Far"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        script(kScript, {c.command, 0x00, 0x01, 0x06, 0x00});
        Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
        ASSERT_EQ(call_names(o), std::vector<std::string>{c.entry});
        EXPECT_EQ(o.calls[0].a, 0x0000); // effect 0 is sent like any other
        EXPECT_EQ(o.calls[0].db, 0x81);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0006);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xE005);
    }
}

TEST_F(CreditsScriptTest, CountedLoop) {
    // set counter n; $E002: sound $12; loop to $E002; frame 6.
    for (uint8_t n : {1, 3}) {
        SCOPED_TRACE(n);
        script(kScript, {0x87, n, 0x85, 0x12, 0x88, 0x02, 0xE0, 0x01, 0x06, 0x00});
        Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
        EXPECT_EQ(o.calls.size(), n);
        EXPECT_EQ(slot(o, kLoopCounter), 0);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0006);
    }
    // A loop without its counter set uses the word the slot holds.
    script(kScript, {0x85, 0x12, 0x88, 0x00, 0xE0, 0x01, 0x06, 0x00});
    slot_word(kLoopCounter, 2);
    EXPECT_EQ(run_differential(lbl::CODE_81D8CB, start(0xE000)).calls.size(), 2u);
}

TEST_F(CreditsScriptTest, CountZeroRunsTheLoop65536Times) {
    script(kScript, {0x87, 0x00, 0x85, 0x12, 0x88, 0x02, 0xE0, 0x01, 0x06, 0x00});
    clock_cap(2000ull * 357368);
    step_cap(10'000'000); // past the native depth cap the interpreter runs the rest: some 2 million steps
    Outcome o = run_translated(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(o.calls.size(), 65536u);
    EXPECT_EQ(slot(o, kLoopCounter), 0);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0006);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CreditsScriptTest, UnknownCommandWordRunsInTheInterpreter) {
    rom(0x81F300, {0xEE, 0x00, 0x02, 0x6B}); // INC $0200; RTL
    script(kScript, {0x89, 0x01, 0x06, 0x00});
    Outcome o = run_differential(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(word(o, 0x0200), 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CreditsScriptTest, StartOnTheSpawnedSlot) {
    script(kScript, {0x01, 0x09, 0x00});
    wram_word(wram::SpawnedSpriteSlot, 0x0006);
    Outcome o = run_differential(lbl::CODE_81D8BA, start(0xE000));
    EXPECT_EQ(slot(o, wram::SpriteFrame, 0x0006), 0x0009);
    EXPECT_EQ(slot(o, wram::AnimNumber, 0x0006), 0xE000);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
    EXPECT_EQ(o.cpu.x, 0x0006);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CreditsScriptTest, ResumesFromEveryYield) {
    script(kScript, {0x85, 0x12, 0x01, 0x06, 0x00});
    for (const KitLabel* l : {&lbl::CODE_81D8CB, &lbl::CODE_81D8BA}) {
        SCOPED_TRACE(l->name);
        wram_word(wram::SpawnedSpriteSlot, kSlot);
        expect_every_yield_resumes(*l, start(0xE000));
    }
}

// A script that shows no frame never ends its step: the stepper and the
// goto command jump to each other without a native call, the loop yields at
// the frame deadline, and the interpreter's step cap ends the resumed run
// inside the loop (the caller's long return address still on the stack):
// no crash, no native frame left, the script left where it was.
TEST_F(CreditsScriptTest, SelfGotoEndsWithoutACrash) {
    script(kScript, {0x82, 0x00, 0xE0});
    Outcome o = run_translated(lbl::CODE_81D8CB, start(0xE000));
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xE000);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0);
    EXPECT_EQ(o.cpu.s, 0x01FC);
    EXPECT_EQ(recomp_stack_depth(), 0);
}

} // namespace
