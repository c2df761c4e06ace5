// The intro screen's frame routine CODE_80CCB6. The cross-fade runs on the
// console model's multiplier. Every run enters with S = $0201, so that the
// routine's S = $01FF keeps the caller's return for the stubs of the exits.
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// WRAM words, set before a run and read back from its outcome. The progress word is a byte offset
// into the code table at $80:F86E, so it moves by 2 for each button: 4 means that two of the five
// are matched.
constexpr uint16_t kPressed = 0x0504, kExitFlags = 0x0569, kCodeFlags = 0x056B, kCodeProgress = 0x057D;
constexpr uint16_t kB = 0x8000, kY = 0x4000, kStart = 0x1000, kUp = 0x0800, kDown = 0x0400, kA = 0x0080, kX = 0x0040;

// Palette source byte for component c of colour i. Component 1 also has bits 5-7 set, which the
// routine has to mask off: component(1, 1) is 18 | $E0 = $F2 and must count as 18. Without those
// bits a missing AND #$1F would go unnoticed.
uint8_t component(int i, int c) { return static_cast<uint8_t>((i * 7 + c * 11) % 32 | (c == 1 ? 0xE0 : 0)); }

// Supplies the routine's cartridge tables and replaces the routines it calls. CODE_80AF77 is
// listed and not stubbed, so the changes to the brightness word that the tests see come from its
// real code.
class IntroFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80CCB6, lbl::CODE_80AF77});
        rom(0x80CF2B, {0x80, 0xFD}); // the idle loop after the wait: BRA $CF2A
        std::vector<uint8_t> palette;
        for (int i = 0; i < 160; ++i)
            for (int c = 0; c < 3; ++c) palette.push_back(component(i, c));
        // Colours 0 and 16 lie on either side of the point where the cross-fade changes its
        // factor. At the largest component value each shows plainly which factor it was given.
        palette[0] = palette[1] = palette[2] = 0xFF;   // colour 0: all components 31
        palette[48] = palette[49] = palette[50] = 31;  // colour 16 too
        rom(0xB9B5A3, palette);
        // Thirty rising bytes form fifteen little-endian colours, from $4140 to $5D5C, so a
        // shifted or short copy shows at its first or last word.
        std::vector<uint8_t> sprite_colours;
        for (int i = 0; i < 30; ++i) sprite_colours.push_back(static_cast<uint8_t>(0x40 + i));
        rom(0xBC8F44, sprite_colours);
        for (int k = 0; k < 5; ++k) rom_word(0x80F86E + 2 * k, kCode[k]);
        // The stub stands in for the joypad read and stores press_ when it is called. A test
        // therefore sets press_ before a run; a value put straight into $0504 would be overwritten
        // here.
        stub(lbl::CODE_80C157, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->wram[kPressed] = static_cast<uint8_t>(press_);
            cpu->wram[kPressed + 1] = static_cast<uint8_t>(press_ >> 8);
        });
        stub(lbl::NorSpr_ProcessGraphicsDMAQueue, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
        stub(lbl::CODE_80C955, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_80CF2D, &lbl::CODE_80C96F, &lbl::CODE_80CC94, &lbl::CODE_80806F,
                                  &lbl::CODE_80F351, &lbl::CODE_80D4C5, &lbl::CODE_80F70E})
            stub(*l, StubReturn::kRts);
        // Full brightness with no fade running is the default. Tests about fades or exits replace
        // this word before their runs.
        wram_word(wram::InidispShadow, 0x000F);
    }
    static Entry entry() {
        Entry e;
        e.s = 0x0201;
        e.db = 0x80;
        return e;
    }
    // counter is the value before the routine increments it. Steps that read the count afterwards
    // see counter + 1, so frame(0x0307) tests what happens at $0308.
    Outcome frame(uint16_t counter) {
        wram_word(wram::FrameCounter, counter);
        return run_differential(lbl::CODE_80CCB6, entry());
    }
    // Keeps the order of the write log, also across different registers, so callers can check
    // sequences such as BG2VOFS before BG1VOFS.
    static std::vector<IoWrite> writes_to(const Outcome& o, std::initializer_list<uint16_t> regs) {
        std::vector<IoWrite> r;
        for (const IoWrite& w : o.io)
            for (uint16_t a : regs)
                if (w.addr == a) r.push_back(w);
        return r;
    }
    static constexpr uint16_t kCode[5] = {kB, kA, kUp, kDown, kX};
    uint16_t press_ = 0;
};

// Covers both sides of each threshold in the work that uses the count before its increment. $0688
// is that count divided by 4: $0003 gives 0, $0007 gives 1 and $0630 gives $18C.
TEST_F(IntroFrameTest, VerticalBlankWorkByFrame) {
    struct Case {
        uint16_t counter;
        // Low bytes of the last scroll writes. From $0600 on, odd counts add 2: 15 becomes 17, and
        // 255 wraps to 1 while the high byte written stays 0.
        uint8_t bg2, bg1;      // BG2VOFS, BG1VOFS
        uint16_t enable;       // MDMAEN/HDMAEN
        // Rises by 2 a frame from $0620: $062F gives 15 * 2 = 30, and $0630 would give 32 but is
        // held at 31.
        int grey;              // -1: no white-out
        uint16_t hscroll;      // $0688
        bool sprite_colours;
    };
    const Case cases[] = {
        {0x0003, 15, 255, 0x0C01, -1, 0, false},     {0x0007, 15, 255, 0x0C01, -1, 1, false},
        {0x03FF, 15, 255, 0x0C01, -1, 0xFF, false},  {0x0400, 15, 255, 0x0C01, -1, 0x100, true},
        {0x0401, 15, 255, 0x0C01, -1, 0x100, false}, {0x0600, 15, 255, 0x0C01, -1, 0x180, false},
        {0x0601, 17, 1, 0x0C01, -1, 0x180, false},   {0x0620, 15, 255, 0x0401, 0, 0x188, false},
        {0x062F, 17, 1, 0x0401, 30, 0x18B, false},   {0x0630, 15, 255, 0x0401, 31, 0x18C, false},
        {0x0900, 15, 255, 0x0401, 31, 0x240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FrameCounter " << std::hex << c.counter);
        // A marker in colour 0. The white-out starts with grey 0 at $0620, which could not be told
        // from a buffer left at zero without it.
        wram_word(0x7F0000, 0x1234);
        Outcome o = frame(c.counter);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::FrameCounter), c.counter + 1);
        // These registers take a low and then a high byte, so one setting of both is four writes.
        // From $0600 the shake sets them a second time, giving eight, and the last four are the
        // ones that hold.
        std::vector<IoWrite> scroll = writes_to(o, {0x2110, 0x210E});
        ASSERT_GE(scroll.size(), 4u);
        const std::vector<IoWrite> last(scroll.end() - 4, scroll.end());
        EXPECT_EQ(last, (std::vector<IoWrite>{{0x2110, c.bg2}, {0x2110, 0}, {0x210E, c.bg1}, {0x210E, 0}}));
        EXPECT_EQ(scroll.size(), c.counter >= 0x0600 ? 8u : 4u);
        EXPECT_EQ(writes_to(o, {0x420C}), (std::vector<IoWrite>{{0x420C, static_cast<uint8_t>(c.enable >> 8)}}));
        std::vector<IoWrite> dma = writes_to(o, {0x420B});
        ASSERT_EQ(dma.size(), c.sprite_colours ? 3u : 2u);
        EXPECT_EQ(dma.back(), (IoWrite{0x420B, 0x01}));
        EXPECT_EQ(word(o, 0x0688), c.hscroll);
        if (c.grey < 0) {
            EXPECT_TRUE(writes_to(o, {0x212C, 0x2130}).empty());
        } else {
            // Multiplying by $0421 copies the grey into all three 5-bit fields: 30 gives $7BDE and
            // 31 gives $7FFF.
            EXPECT_EQ(word(o, 0x7F0000), c.grey * 0x0421);
            // The main screen is emptied and BG1, BG2 and the sprites move to the sub screen,
            // which is added to the backdrop. Raising colour 0 then whitens the whole picture.
            EXPECT_EQ(writes_to(o, {0x212C, 0x212D, 0x2130, 0x2131}),
                      (std::vector<IoWrite>{{0x212C, 0x00}, {0x212D, 0x13}, {0x2130, 0x02}, {0x2131, 0x20}}));
        }
        EXPECT_EQ(writes_to(o, {0x2121}).size(), c.sprite_colours ? 2u : 1u);
        if (c.sprite_colours) {
            EXPECT_EQ(word(o, 0x7F0140), 0x4140);
            EXPECT_EQ(word(o, 0x7F015C), 0x5D5C);
            // The same fifteen words must also reach CGRAM, at colours 177 to 191, through the
            // additional DMA counted above.
            EXPECT_EQ(console->ppu->mem.cgram[177], 0x4140);
            EXPECT_EQ(console->ppu->mem.cgram[191] & 0x7FFF, 0x5D5C);
        }
        EXPECT_EQ(writes_to(o, {0x2100}), (std::vector<IoWrite>{{0x2100, 0x0F}}));
    }
    wram_word(wram::FrameCounter, 0x0400);
    expect_every_yield_resumes(lbl::CODE_80CCB6, entry());
}

TEST_F(IntroFrameTest, CrossFadeScalesThePaletteOnTheMultiplier) {
    auto colour = [](const Outcome& o, int i) { return word(o, 0x7F0000 + 2 * i); };
    // Expected colour: each component times f, divided by 256 and rounded down, then packed with
    // component 0 in the low bits. A component of 18 at f = $7F gives 2286 / 256 = 8.
    auto scaled = [](int i, int f) {
        uint16_t c = 0;
        for (int k = 0; k < 3; ++k) {
            const int v = (i == 0 || i == 16 ? 31 : component(i, k) & 0x1F) * f / 256;
            c = static_cast<uint16_t>(c | (v > 31 ? 31 : v) << (5 * k));
        }
        return c;
    };
    struct Case {
        uint16_t counter;  // before the increment
        int f;
    };
    // Within the cross-fade f falls by 4 a frame from 255: count $03C0 is 32 frames in, so 255 -
    // 128 = $7F. Colours 0-15 use f and the rest 255 - f, so one group darkens as the other
    // brightens.
    for (const Case& c : {Case{0x0000, 0xFB}, Case{0x039F, 0xFF}, Case{0x03BF, 0x7F}, Case{0x03DE, 0x03}}) {
        SCOPED_TRACE(testing::Message() << "FrameCounter " << std::hex << c.counter);
        // No scaled component exceeds 30, so a colour that the routine failed to write stays $7FFF
        // and cannot match.
        for (int i = 0; i < 160; ++i) wram_word(0x7F0000 + 2 * i, 0x7FFF);
        Outcome o = frame(c.counter);
        EXPECT_EQ(o.cpu.db, 0x80) << "the data bank is back";
        for (int i = 0; i < 160; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(colour(o, i), scaled(i, i < 16 ? c.f : 255 - c.f));
        }
        if (c.f == 0xFF) {
            EXPECT_EQ(colour(o, 0), 30 * 0x0421) << "31 at 255/256 is 30";
        }
        if (c.f == 0xFB) {
            EXPECT_EQ(colour(o, 16), 0) << "frame 1: colours 16-159 black";
        }
        if (c.f == 0x03) {
            EXPECT_EQ(colour(o, 16), 30 * 0x0421) << "the factor switches at colour 16";
        }
    }
    // Outside its frames the buffer is left alone.
    wram_word(0x7F0002, 0x5555);
    Outcome outside = frame(0x03E0);
    EXPECT_EQ(colour(outside, 1), 0x5555);
}

// The neighbouring counts $0306 and $0308 show that $0D49 is written on one exact frame and not
// from a threshold on.
TEST_F(IntroFrameTest, FiguresEnterAfterTheIncrement) {
    for (uint16_t counter : {0x0306, 0x0307, 0x0308, 0x032F}) {
        SCOPED_TRACE(counter);
        Outcome o = frame(counter);
        EXPECT_EQ(word(o, 0x0D49), counter == 0x0307 ? 6 : 0);
        EXPECT_EQ(word(o, 0x0D4B), counter == 0x032F ? 0x0A : 0);
    }
}

// A press is tested as a mask against the expected button, so A with Y passes the step for A. A
// wrong press is then compared with the first button: B at offset 6 leads to 2 and not 0. With
// non-zero code flags even the right button changes nothing.
TEST_F(IntroFrameTest, ButtonCodeMatching) {
    struct Case {
        const char* name;
        uint16_t flags, progress, press;
        uint16_t progress_after;
    };
    const Case cases[] = {
        {"first step", 0, 0, kB, 2},
        {"any button of the mask", 0, 2, kA | kY, 4},
        {"no press", 0, 4, 0, 4},
        {"mismatch restarts", 0, 4, kY, 0},
        {"mismatch that is step 0", 0, 6, kB, 2},
        {"another screen's code", 1, 2, kA, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kCodeFlags, c.flags);
        wram_word(kCodeProgress, c.progress);
        press_ = c.press;
        Outcome o = frame(0x0100);
        EXPECT_EQ(word(o, kCodeProgress), c.progress_after);
        EXPECT_TRUE(o.wai_stop);
    }
}

// The last button arrives after the fade-out has begun, and the code must still win: the calls end
// in CODE_80806F, without the CODE_80CC94 that closes a waiting frame.
TEST_F(IntroFrameTest, CompletedCodeLeavesForEntranceThirtyFour) {
    wram_word(kCodeProgress, 8);
    wram_word(kExitFlags, 2);
    wram_word(wram::InidispShadow, 0x8206); // during a fade-out
    press_ = kX;
    // Both caps leave roughly twice what the delay needs, about 1.3 million steps and 19.7 million
    // master clocks. With too low a cap the run would end inside the loop.
    step_cap(3'000'000);           // the delay writes nothing for 1.3 million steps
    clock_cap(40'000'000);
    Outcome o = frame(0x0640);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"NorSpr_ProcessGraphicsDMAQueue", "CODE_80C157",
                                                       "Sound_QueueSFX_Alt_Far", "CODE_BFFB3A", "CODE_80C955",
                                                       "CODE_80806F"}));
    // Stops the test here if calls are missing, since the next lines index into the list.
    ASSERT_EQ(o.calls.size(), 6u);
    EXPECT_EQ(o.calls[2].a, 0x000A);
    EXPECT_EQ(o.calls[3].a, 0x000B);
    for (uint16_t a : {uint16_t{wram::EntranceNumber}, uint16_t{wram::ReturnEntranceNumber}, uint16_t{0x2E},
                       uint16_t{0x0565}}) {
        EXPECT_EQ(word(o, a), 0x34);
    }
    EXPECT_EQ(word(o, 0x056F), 1);
    EXPECT_EQ(word(o, kCodeFlags), 0);
    EXPECT_EQ(word(o, kCodeProgress), 0);
    EXPECT_EQ(word(o, kExitFlags), 2) << "bit 1 stays set";

    // The delay: ten rounds of 65,536 DEC A/BNE (5 cycles, the last 4) with
    // the loop's set-up, about 3.3 million cycles at 6 master clocks each.
    Entry direct = entry();
    const auto r = run_direct(CODE_80CCB6_M0X0, lbl::CODE_80CCB6, direct);
    // DEC A and an untaken BNE take 4 cycles, and each of the 65,535 taken branches adds one. With
    // 3 before and 5 after the inner loop a round is 327,687 cycles; the final 1 comes off because
    // the last outer branch is not taken.
    const long long delay = 10LL * (3 + 65536 * 4 + 65535 + 2 + 3) - 1;
    EXPECT_GT(r.clocks, delay * 6);
    // The 2000 spare cycles cover the rest of the routine, so a delay one round too long or too
    // short fails.
    EXPECT_LT(r.clocks, (delay + 2000) * 6);
}

// The fade-out is armed by writing $82 to $051B, either at count $0630 or by Start at full
// brightness, which also sets bit 1 of $0569. Once the brightness word is 0 those bits choose the
// exit: bit 0 clear gives CODE_80F351 even with bit 1 set, 1 gives CODE_80D4C5 and 3 gives
// CODE_80F70E.
TEST_F(IntroFrameTest, FadeOutStartAndExits) {
    struct Case {
        const char* name;
        uint16_t counter, inidisp, press, exits;
        uint16_t fade, exits_after;
        const char* exit; // nullptr: the frame ends in the wait
    };
    const Case cases[] = {
        {"frame $0630", 0x062F, 0x000F, 0, 0, 0x82, 0, nullptr},
        {"frame $0630 ignores Start", 0x062F, 0x000F, kStart, 0, 0x82, 0, nullptr},
        {"Start at full brightness", 0x0100, 0x000F, kStart, 1, 0x82, 3, nullptr},
        {"Start with other buttons", 0x0100, 0x000F, kStart | kY, 1, 0x82, 3, nullptr},
        {"Start during the fade-in", 0x0010, 0x0307, kStart, 0, 0x03, 0, nullptr},
        {"dark, bit 0 clear", 0x064D, 0x0000, 0, 2, 0, 2, "CODE_80F351"},
        {"dark, the intro ran out", 0x064D, 0x0000, 0, 1, 0, 1, "CODE_80D4C5"},
        {"dark after Start", 0x064D, 0x0000, 0, 3, 0, 3, "CODE_80F70E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::InidispShadow, c.inidisp);
        wram_word(kExitFlags, c.exits);
        // Progress and $0523 hold markers that only the exit to CODE_80F70E may reset, to 0 and
        // $00FF.
        wram_word(kCodeProgress, 4);
        wram_word(0x0523, 0x0007);
        wram_word(kCodeFlags, 1);
        press_ = c.press;
        Outcome o = frame(c.counter);
        EXPECT_EQ(o.wram[0x051B], c.fade);
        EXPECT_EQ(word(o, kExitFlags), c.exits_after);
        const auto names = call_names(o);
        if (!c.exit) {
            EXPECT_TRUE(o.wai_stop);
            EXPECT_EQ(names.back(), "CODE_80CC94");
            continue;
        }
        EXPECT_EQ(names.back(), c.exit);
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("CODE_80CF2D")), 0);
        const bool menu = std::string(c.exit) == "CODE_80F70E";
        EXPECT_EQ(word(o, kCodeProgress), menu ? 0 : 4);
        EXPECT_EQ(word(o, 0x0523), menu ? 0x00FF : 0x0007);
    }
    // The count is still $064D from the last case, so this checks resuming on the path that leaves
    // the screen.
    wram_word(wram::InidispShadow, 0);
    wram_word(kExitFlags, 3);
    expect_every_yield_resumes(lbl::CODE_80CCB6, entry());
}

TEST_F(IntroFrameTest, TheIntroFromItsSetUpToItsExit) {
    // Frame by frame as the NMI runs it, from FrameCounter 0 with the fade-in
    // armed ($051A = 0, $051B = 3) to the exit chosen by $0569.
    wram_word(wram::FrameCounter, 0);
    wram_word(wram::InidispShadow, 0x0300);
    wram_word(kExitFlags, 1);
    Outcome o = run_translated(lbl::CODE_80CCB6, entry());
    int frames = 1;
    int boom = 0, hero = 0, shake = 0, fade_out = 0;
    auto waiting = [](const std::vector<std::string>& names) { return !names.empty() && names.back() == "CODE_80CC94"; };
    // The upper bound ends the loop if the exit is never taken; the frame count checked below then
    // fails.
    while (waiting(call_names(o)) && frames < 0x0700) {
        Entry next = routine_test::continuing(o);
        // Carries the machine state into the next frame. S has to be raised again because the
        // routine left it at $01FF, and the exit stubs need the caller's return above it.
        next.s = 0x0201;
        Outcome n = run_translated(lbl::CODE_80CCB6, next);
        o = std::move(n);
        ++frames;
        if (!boom && word(o, 0x0D49) == 6) boom = frames;
        if (!hero && word(o, 0x0D4B) == 0x0A) hero = frames;
        // Recognises the first shaken frame by its second pair of BG2VOFS writes: index 2 is the
        // low byte, 17, and the last write is the high byte, 0.
        if (!shake && !writes_to(o, {0x2110}).empty() && writes_to(o, {0x2110}).back().value == 0 &&
            writes_to(o, {0x2110}).size() == 4 && writes_to(o, {0x2110})[2].value == 17)
            shake = frames;
        if (!fade_out && o.wram[0x051B] == 0x82) fade_out = frames;
    }
    // Frame n enters with a count of n - 1, so steps that read the count after the increment
    // happen on the frame of the same number, while vertical-blank work comes one frame later.
    EXPECT_EQ(boom, 0x0308);
    EXPECT_EQ(hero, 0x0330);
    EXPECT_EQ(shake, 0x0602) << "FrameCounter $0601 in its vertical-blank work";
    EXPECT_EQ(fade_out, 0x0630);
    // The exit comes 30 frames after the fade-out was armed at $0630.
    EXPECT_EQ(frames, 0x064E);
    EXPECT_EQ(call_names(o).back(), "CODE_80D4C5");
}

TEST_F(IntroFrameTest, TheButtonCodeEnteredMidWay) {
    // From the set-up state; the five steps are pressed from frame $0100 on,
    // one frame apart, with a frame without a press between two of them.
    step_cap(3'000'000);
    clock_cap(40'000'000);
    wram_word(wram::FrameCounter, 0);
    wram_word(wram::InidispShadow, 0x0300);
    wram_word(kExitFlags, 1);
    const std::vector<uint16_t> presses = {kB, kA, 0, kUp, kDown, kX};
    Outcome o = run_translated(lbl::CODE_80CCB6, entry());
    int frames = 1;
    size_t step = 0;
    while (call_names(o).back() == "CODE_80CC94" && frames < 0x0120) {
        // Sets the press for frame number frames + 1, so the first button falls on frame $0100.
        // The index advances only when an entry is used, and presses return to 0 after the list
        // ends.
        press_ = frames >= 0x00FF && step < presses.size() ? presses[step++] : 0;
        Entry next = routine_test::continuing(o);
        next.s = 0x0201;
        Outcome n = run_translated(lbl::CODE_80CCB6, next);
        o = std::move(n);
        ++frames;
    }
    // Six entries from frame $0100 put the last button on $0105. The empty third entry must keep
    // the progress, or the code would not complete.
    EXPECT_EQ(frames, 0x0105);
    EXPECT_EQ(call_names(o).back(), "CODE_80806F");
    EXPECT_EQ(word(o, wram::EntranceNumber), 0x34);
    EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0x34);
    EXPECT_EQ(word(o, 0x056F), 1);
    EXPECT_EQ(word(o, kCodeFlags), 0);
}

} // namespace
