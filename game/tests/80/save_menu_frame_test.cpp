// The save-slot menu's frame routine CODE_80F894 with its callees stubbed,
// the translated and the interpreted run compared: the VBlank work, the
// frame counter, the idle timer, the music test, the three button sequences,
// the cursor, the choices (and the mended erase with the cursor on entry 4,
// on both sides), the fade and the exits.
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Drives one frame of the save-slot menu at a time and checks it through three traces: the WRAM
// words below, the log of I/O writes, and the calls that reached a stub with their registers.
// SaveMenuFrameTest stubs the callees and sets the state by hand, so a case isolates one branch of
// the frame. The scenario test keeps those stubs but carries memory from frame to frame and
// scripts the pads. The road test loads much of the real code and goes from the menu's set-up to
// the exit into a slot. In both, a frame must be continued from the previous outcome with S put
// back to $0300.
constexpr uint16_t kMenuCursor = 0x0581;
constexpr uint16_t kEraseMode = 0x6C, kRedrawRequest = 0x6E, kSongNumber = 0x7A;
// Progress is a byte offset into a sequence's table, two per step: 10 is the last step of the
// six-step first sequence, 14 the last of the eight-step ones. The addresses run opposite to the
// numbering.
constexpr uint16_t kProgress3 = 0x70, kProgress2 = 0x72, kProgress1 = 0x74;
constexpr uint16_t kIdleTimer = 0x056D;
constexpr uint16_t kButtonCodeFlags = 0x056B;
constexpr uint16_t kEventFlags = 0x057D;
constexpr uint16_t kPad1New = 0x0504;
// The low byte is the brightness, the high byte at $051B the fade: $02xx fades in, $82xx fades
// out, $000F takes input, and $0000 is an ended fade-out that leads to an exit.
constexpr uint16_t kBrightness = 0x051A;
constexpr uint16_t kSaveSignatureIndex = 0x0567;

constexpr uint16_t kUp = 0x0800, kDown = 0x0400, kLeft = 0x0200, kA = 0x0080, kSelect = 0x2000;

// Looks for an exact address and value anywhere in the run's log. It says nothing about order or
// about how often the write happened.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

class SaveMenuFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // These are called long and must return with RTL; the second group below is called near
        // and returns with RTS. The wrong kind would pull the wrong number of bytes and unbalance
        // the stack.
        for (const KitLabel* l : {&lbl::Palette_DMAUploadFromBankB9, &lbl::CODE_B99049, &lbl::CODE_B99036,
                                  &lbl::CODE_B89651, &lbl::CODE_B894B5, &lbl::Sound_QueueSFX_Far,
                                  &lbl::Sound_QueueSFX_Alt2_Far, &lbl::DMA_UploadToVRAM_Far})
            stub(*l, StubReturn::kRtl);
        // The check answers in the carry. The stub reads record_ok when it is called, so a case
        // can change the answer after SetUp.
        stub(lbl::CODE_B8946F, StubReturn::kRtl, [this](RecompCpu* cpu) { kit_sec_or_clc(cpu, record_ok); });
        for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C955, &lbl::CODE_80CC94,
                                  &lbl::CODE_80C1E4, &lbl::CODE_80C1C9, &lbl::CODE_80C9B4, &lbl::CODE_80E1F8,
                                  &lbl::CODE_80DF7E})
            stub(*l, StubReturn::kRts);
        rom(0x80FBBC, {0xCB, 0x80, 0xFD}); // the wait and a branch back to it (not listed)
        // The button sequences: the first of 6 steps, the second and the third of 8.
        const uint16_t first[] = {kUp, kUp, kDown, kDown, kLeft, 0x0100};
        const uint16_t second[] = {0x0080, 0x0040, 0x0080, 0x0040, kUp, kDown, kUp, kDown};
        const uint16_t third[] = {0x0010, 0x0020, 0x0010, 0x0020, kUp, kUp, 0x8000, 0x8000};
        for (int i = 0; i < 6; ++i) rom_word(0x80F888 + 2 * i, first[i]);
        for (int i = 0; i < 8; ++i) rom_word(0x80F878 + 2 * i, second[i]);
        for (int i = 0; i < 8; ++i) rom_word(0x80F85E + 2 * i, third[i]);
        // Defaults for a frame that takes input: full brightness, and a counter well past the
        // first 63 frames, in which the controlling pad is dropped. Bit 2 of $0100 is clear, which
        // is the blink's visible half.
        wram_word(kBrightness, 0x000F);
        wram_word(wram::FrameCounter, 0x0100);
        // The frame of the NMI code lies just above the reset stack, so that the
        // exits' stand-ins return to it.
        entry.s = 0x0300;
    }
    static void kit_sec_or_clc(RecompCpu* cpu, bool c) {
        if (c)
            kit_sec(cpu);
        else
            kit_clc(cpu);
    }
    // The palette uploads of a run: (source, first colour, length in units of 8 bytes).
    static std::vector<std::vector<uint16_t>> palettes(const Outcome& o) {
        std::vector<std::vector<uint16_t>> p;
        // The registers are put in the order of the cases: A the source, Y the first colour, X the
        // length.
        for (const auto& c : o.calls)
            if (c.target == lbl::Palette_DMAUploadFromBankB9.addr) p.push_back({c.a, c.y, c.x});
        return p;
    }
    // The memory set with wram_word stays as it was after a run, so a case has to overwrite the
    // words an earlier case changed but need not restore what the routine itself wrote.
    Outcome frame() { return run_differential(lbl::CODE_80F894, entry); }
    bool record_ok = true;
    Entry entry;
};

TEST_F(SaveMenuFrameTest, VBlankWorkByCursorEraseModeAndRedraw) {
    using P = std::vector<std::vector<uint16_t>>;
    struct Case {
        uint16_t cursor, erase, counter, redraw;
        P uploads;
    };
    // This upload fills colours $30 to $7F: $14 units of 8 bytes are 160 bytes, or 80 colours. The
    // cursor's and erase mode's uploads replace parts of that range, so they have to come after
    // it.
    const std::vector<uint16_t> base{0xD5C3, 0x0030, 0x0014};
    // Slots 0 to 2 have 16 colours each from $30 + $10 * cursor, entries 3 and 4 eight each at $60
    // and $68. The blink writes to entry 3's colours. Counter $0103 still blinks although the
    // frame leaves it at $0104, so the bit is tested before the increment. A request of 5 shows
    // that a value other than 1 also redraws.
    const Case cases[] = {
        {0, 0, 0x0100, 0, {base, {0xD643, 0x0030, 4}}},
        {1, 0, 0x0100, 0, {base, {0xD643, 0x0040, 4}}},
        {2, 0, 0x0100, 0, {base, {0xD643, 0x0050, 4}}},
        {3, 0, 0x0100, 0, {base, {0xD663, 0x0060, 2}}},
        {4, 0, 0x0100, 0, {base, {0xD663, 0x0068, 2}}},
        // Erase mode: its palette every frame, the blink while bit 2 of the counter is clear.
        {3, 1, 0x0100, 0, {base, {0xD663, 0x0060, 2}, {0xD603, 0x0070, 4}, {0xD673, 0x0060, 2}}},
        {3, 1, 0x0104, 0, {base, {0xD663, 0x0060, 2}, {0xD603, 0x0070, 4}}},
        {1, 1, 0x0103, 1, {base, {0xD643, 0x0040, 4}, {0xD603, 0x0070, 4}, {0xD673, 0x0060, 2}}},
        {2, 0, 0x0100, 5, {base, {0xD643, 0x0050, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor << " " << c.erase << " " << c.counter << " " << c.redraw);
        wram_word(kMenuCursor, c.cursor);
        wram_word(kEraseMode, c.erase);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(kRedrawRequest, c.redraw);
        Outcome o = frame();
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(palettes(o), c.uploads);
        EXPECT_TRUE(wrote(o, {0x2102, 0x00}) && wrote(o, {0x2103, 0x00})) << "OAM address 0";
        EXPECT_TRUE(wrote(o, {0x210E, 0xFF}));
        EXPECT_TRUE(wrote(o, {0x2100, 0x0F})) << "brightness from the shadow";
        EXPECT_EQ(word(o, wram::FrameCounter), c.counter + 1);
        EXPECT_EQ(word(o, kRedrawRequest), 0);
        const bool redraw = c.redraw != 0;
        // A slot's band is 160 VRAM words, hence 320 source bytes, which is the $0140 in the DMA
        // size. For cursor 2 the offset is 320: VRAM $7620 and source $C647.
        const uint16_t rows = static_cast<uint16_t>(160 * c.cursor);
        // The palette and VRAM upload routines are stubs here, so a DMA start in the log comes
        // from the frame routine's own redraw.
        EXPECT_EQ(wrote(o, {0x420B, 0x01}), redraw);
        if (redraw) {
            EXPECT_EQ(word(o, 0x4C), rows);
            for (IoWrite w : {IoWrite{0x2116, static_cast<uint8_t>(0x74E0 + rows)},
                              {0x2117, static_cast<uint8_t>((0x74E0 + rows) >> 8)},
                              {0x4302, static_cast<uint8_t>(0xC3C7 + 2 * rows)},
                              {0x4303, static_cast<uint8_t>((0xC3C7 + 2 * rows) >> 8)}, {0x4305, 0x40},
                              {0x4306, 0x01}, {0x4300, 0x01}, {0x4301, 0x18}, {0x4304, 0xF1}})
                EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        }
    }
}

TEST_F(SaveMenuFrameTest, FrameCounterIdleTimerAndTheWaitOutsideTheScheduler) {
    struct Case {
        uint16_t counter, timer, press, events;
        uint16_t counter_after, timer_after;
    };
    // The timer is incremented before the press is looked at: $04AE becomes 1199 and is reset,
    // $04AF becomes 1200 and stays. The counter goes from $FFFF to $0080, above the range in which
    // the controlling pad is dropped, so a wrap does not bring that hold-off back.
    const Case cases[] = {
        {0xFFFF, 0x0010, 0, 0, 0x0080, 0x0011},      // the counter skips 0
        {0x0100, 0x04AE, kDown, 0, 0x0101, 0x0000}, // a press below 1200 resets
        {0x0100, 0x04AF, kDown, 0, 0x0101, 0x04B0}, // not once it reaches 1200
        {0x0100, 0xFFFF, 0, 0, 0x0101, 0x0000},      // wraps
        {0x0100, 0x0123, 0, 0x0020, 0x0101, 0x0123}, // the second form: no timer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.counter << " " << c.timer);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(kIdleTimer, c.timer);
        wram_word(kPad1New, c.press);
        wram_word(kEventFlags, c.events);
        wram_word(kMenuCursor, 2); // Down stays on the slots
        wram_word(kButtonCodeFlags, 0x0008); // no time-out
        // Called directly because the return value of the wait outside the scheduler is part of
        // what is checked.
        Outcome o = run_direct(CODE_80F894_M0X0, lbl::CODE_80F894, entry);
        EXPECT_EQ(o.result, 0) << "the wait returns 0 outside the scheduler";
        EXPECT_EQ(word(o, wram::FrameCounter), c.counter_after);
        EXPECT_EQ(word(o, kIdleTimer), c.timer_after);
        // Entry was with S = $0300, so this value shows the routine's own reset.
        EXPECT_EQ(o.cpu.s, 0x02FE) << "the stack reset";
    }
}

TEST_F(SaveMenuFrameTest, MusicTestPlaysTheSongAndRestartsTheScreenLoop) {
    for (uint16_t song : {0, 26}) {
        SCOPED_TRACE(song);
        wram_word(kButtonCodeFlags, 0x0008);
        // Both buttons are new in the same frame: progress staying 0 proves that the music test
        // leaves before the sequences are tested.
        wram_word(kPad1New, kSelect | kUp); // Up would advance the first sequence
        wram_word(kSongNumber, song);
        Outcome o = frame();
        // CODE_80AF77, the fade step, is missing from the list, because this path restarts the
        // screen loop before reaching it.
        EXPECT_EQ(call_names(o), (Names{"Palette_DMAUploadFromBankB9", "Palette_DMAUploadFromBankB9", "CODE_80C157",
                                        "CODE_80C955", "CODE_B99049", "CODE_80CC94", "CODE_80C1C9"}));
        EXPECT_EQ(o.calls[4].a, song);
        EXPECT_EQ(o.calls[6].a, 0xF894) << "the same screen loop again";
        // The song is played first and the number moved on afterwards, so 26 is still played
        // before it wraps to 0.
        EXPECT_EQ(word(o, kSongNumber), song == 26 ? 0 : song + 1);
        EXPECT_EQ(word(o, kProgress1), 0);
        EXPECT_TRUE(wrote(o, {0x2103, 0x80}) && wrote(o, {0x420D, 0x01}));
    }
    // Without bit 3 Select is no music test.
    wram_word(kButtonCodeFlags, 0x0000);
    Names n = call_names(frame());
    EXPECT_EQ(std::count(n.begin(), n.end(), "CODE_B99049"), 0);
}

TEST_F(SaveMenuFrameTest, ButtonSequencesAdvanceRestartAndComplete) {
    struct Case {
        const char* name;
        uint16_t flags, press, p1, p2, p3;
        uint16_t p1_after, p2_after, p3_after, flags_after, erase_after;
        bool sounds;
    };
    // A wrong press sets the progress to 0 and is then tried as the first step: Up at offset 4,
    // where Down is expected, ends at 2. One expected button among several is enough, so $0090
    // holds the first step of both the second and the third sequence. Completing sets the
    // sequence's flag, returns its progress to 0 and plays both sounds; a sequence whose flag is
    // set keeps its offset, here 10.
    const Case cases[] = {
        {"first steps on", 0, kUp, 0, 0, 0, 2, 0, 0, 0, 0, false},
        {"Up advances all three in one frame", 0, kUp, 2, 8, 8, 4, 10, 10, 0, 0, false},
        {"a wrong press restarts", 0, 0x0100, 4, 2, 2, 0, 0, 0, 0, 0, false},
        {"a wrong press that starts anew", 0, kUp, 4, 2, 2, 2, 0, 0, 0, 0, false},
        {"a wrong press that starts the second and third anew", 0, 0x0090, 0, 2, 2, 0, 2, 2, 0, 0, false},
        {"first completes", 0, 0x0100, 10, 0, 0, 0, 0, 0, 0x0004, 0, true},
        {"third completes: erase mode", 0, 0x8000, 0, 0, 14, 0, 0, 0, 0x0001, 1, true},
        {"an entered sequence is not tested", 0x0004, 0x0100, 10, 0, 0, 10, 0, 0, 0x0004, 0, false},
        {"no press: progress kept", 0, 0, 4, 2, 2, 4, 2, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kButtonCodeFlags, c.flags);
        wram_word(kPad1New, c.press);
        wram_word(kProgress1, c.p1);
        wram_word(kProgress2, c.p2);
        wram_word(kProgress3, c.p3);
        wram_word(kMenuCursor, 0);
        wram_word(kBrightness, 0x0200); // fading in: no cursor or choice
        Outcome o = frame();
        EXPECT_EQ(word(o, kProgress1), c.p1_after);
        EXPECT_EQ(word(o, kProgress2), c.p2_after);
        EXPECT_EQ(word(o, kProgress3), c.p3_after);
        EXPECT_EQ(word(o, kButtonCodeFlags), c.flags_after);
        EXPECT_EQ(word(o, kEraseMode), c.erase_after);
        Names n = call_names(o);
        // One sound goes through each of the two queue routines, so a completed sequence must show
        // exactly one call to both.
        EXPECT_EQ(std::count(n.begin(), n.end(), "Sound_QueueSFX_Far"), c.sounds ? 1 : 0);
        EXPECT_EQ(std::count(n.begin(), n.end(), "Sound_QueueSFX_Alt2_Far"), c.sounds ? 1 : 0);
        for (const auto& call : o.calls) {
            if (call.target == lbl::Sound_QueueSFX_Far.addr) { EXPECT_EQ(call.a, 0x000A); }
            if (call.target == lbl::Sound_QueueSFX_Alt2_Far.addr) { EXPECT_EQ(call.a, 0x000B); }
        }
    }
}

TEST_F(SaveMenuFrameTest, CursorMovesAndHoldOff) {
    struct Case {
        uint16_t cursor, pad, pad1, counter, brightness, events;
        uint16_t after;
    };
    // Up is read from the controlling pad and Down from pad 1. Up from either entry 3 or 4 lands
    // on slot 2, and Down stops at 3. Left takes 4 to 3 even during the fade and in the second
    // form, where the other moves are refused. The hold-off compares the incremented counter with
    // $40: $003E becomes $3F and drops the pad, $003F becomes $40 and lets it through.
    const Case cases[] = {
        {1, kUp, 0, 0x0100, 0x000F, 0, 0},     {2, kUp, 0, 0x0100, 0x000F, 0, 1},
        {3, kUp, 0, 0x0100, 0x000F, 0, 2},     {4, kUp, 0, 0x0100, 0x000F, 0, 2},
        {0, kUp, 0, 0x0100, 0x000F, 0, 0},     {0, 0, kDown, 0x0100, 0x000F, 0, 1},
        {2, 0, kDown, 0x0100, 0x000F, 0, 3},   {3, 0, kDown, 0x0100, 0x000F, 0, 3},
        {4, 0, kDown, 0x0100, 0x000F, 0, 4},   {1, kUp, kDown, 0x0100, 0x000F, 0, 1}, // Up, then Down
        {4, kLeft, 0, 0x0100, 0x0200, 0x0020, 3},                                    // Left always
        {2, kLeft, 0, 0x0100, 0x000F, 0, 2},
        {2, kUp, 0, 0x003E, 0x000F, 0, 2},     // first 63 frames: the controlling pad dropped
        {2, kUp, 0, 0x003F, 0x000F, 0, 1},
        {1, 0, kDown, 0x0010, 0x000F, 0, 2},   // but Down on pad 1 is taken
        {2, kUp, 0, 0x0100, 0x0200, 0, 2},     // not at full brightness
        {2, kUp, kDown, 0x0100, 0x000F, 0x0020, 2}, // not in the second form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor << " " << std::hex << c.pad << " " << c.pad1 << " " << c.counter);
        wram_word(kMenuCursor, c.cursor);
        wram_word(wram::ControllingPadNew, c.pad);
        wram_word(kPad1New, c.pad1);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(kBrightness, c.brightness);
        wram_word(kEventFlags, c.events);
        wram_word(kButtonCodeFlags, 0x000D); // no sequences, no time-out
        Outcome o = frame();
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(word(o, kMenuCursor), c.after);
        // The dropped press is cleared in memory, so code later in the frame, such as the choice,
        // does not see it either.
        if (c.counter + 1 < 0x0040) { EXPECT_EQ(word(o, wram::ControllingPadNew), 0); }
    }
}

TEST_F(SaveMenuFrameTest, ChoicesSwitchEraseModeEraseOrFadeOut) {
    struct Case {
        const char* name;
        uint16_t cursor, erase, timer, code_flags;
        uint16_t erase_after, redraw_after;
        bool erases, fades;
    };
    // Flags $0005 leave bit 3 clear, so the time-out can act; $000D blocks it. At 1200 the
    // time-out wins over the button: erase mode stays 1 and a fade starts, where the same press
    // with bit 3 set erases the slot. An erase ends erase mode and requests a redraw, and entry 4
    // does both without the erase call.
    const Case cases[] = {
        {"entry 3 switches erase mode on", 3, 0, 0, 0x0005, 1, 0, false, false},
        {"and off", 3, 1, 0, 0x0005, 0, 0, false, false},
        {"a slot without erase mode fades out", 1, 0, 0, 0x0005, 0, 0, false, true},
        {"entry 4 fades out", 4, 0, 0, 0x0005, 0, 0, false, true},
        {"a slot in erase mode is erased", 1, 1, 0, 0x0005, 0, 1, true, false},
        {"entry 4 in erase mode erases nothing (mend)", 4, 1, 0, 0x0005, 0, 1, false, false},
        {"the time-out at exactly 1200", 1, 1, 0x04B0, 0x0005, 1, 0, false, true},
        {"no time-out with bit 3", 1, 1, 0x04B0, 0x000D, 0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kMenuCursor, c.cursor);
        wram_word(kEraseMode, c.erase);
        wram_word(kIdleTimer, c.timer);
        wram_word(kButtonCodeFlags, c.code_flags);
        wram_word(kEventFlags, 0x0020); // no timer count, no cursor move
        wram_word(wram::ControllingPadNew, kA);
        // A value a fade-out must overwrite with 0, so that a frame without a fade can be told
        // apart by the 7 that remains.
        wram_word(0x051C, 0x0007);
        Outcome o = frame();
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(word(o, kEraseMode), c.erase_after);
        EXPECT_EQ(word(o, kRedrawRequest), c.redraw_after);
        std::vector<routine_test::StubCall> erases;
        for (const auto& call : o.calls)
            if (call.target == lbl::CODE_B89651.addr) erases.push_back(call);
        // Asserted, since the next line reads the first element.
        ASSERT_EQ(erases.size(), c.erases ? 1u : 0u);
        if (c.erases) { EXPECT_EQ(erases[0].a, c.cursor); }
        // The high byte of the brightness word: $82 starts the fade-out, while the low byte stays
        // at the current brightness.
        EXPECT_EQ(o.wram[0x051B], c.fades ? 0x82 : 0x00);
        EXPECT_EQ(o.wram[0x051C], c.fades ? 0x00 : 0x07);
    }
}

TEST_F(SaveMenuFrameTest, ExitsOnceTheFadeOutHasEnded) {
    const Names head{"Palette_DMAUploadFromBankB9", "Palette_DMAUploadFromBankB9", "CODE_80C157", "CODE_80AF77"};
    struct Case {
        const char* name;
        uint16_t timer, cursor, events, signature;
        bool record;
        Names tail;
        uint16_t events_after, signature_after;
    };
    // The cases fix the order of the tests: the timer beats entry 4, entry 4 beats bit 5 of
    // EventFlags, and bit 5 beats the record check. The second form clears bit 5 and keeps the
    // rest, $0121 to $0101. Entry 4 changes signature 4 to 1 and leaves 2 alone.
    const Case cases[] = {
        {"time-out", 0x04B0, 4, 0x0020, 4, true, {"CODE_80C955", "CODE_B99036", "CODE_80C9B4"}, 0x0020, 4},
        {"entry 4", 0x0000, 4, 0x0020, 4, true,
         {"CODE_80C955", "DMA_UploadToVRAM_Far", "CODE_80C1E4", "DMA_UploadToVRAM_Far",
          "Palette_DMAUploadFromBankB9", "CODE_80CC94", "CODE_80C1C9"}, 0x0020, 1},
        {"entry 4 keeps another signature", 0x0000, 4, 0, 2, true,
         {"CODE_80C955", "DMA_UploadToVRAM_Far", "CODE_80C1E4", "DMA_UploadToVRAM_Far",
          "Palette_DMAUploadFromBankB9", "CODE_80CC94", "CODE_80C1C9"}, 0, 2},
        {"second form", 0x0000, 1, 0x0121, 4, true, {"CODE_80E1F8"}, 0x0101, 4},
        {"record fails", 0x0000, 1, 0, 4, false, {"CODE_B8946F", "CODE_80DF7E"}, 0, 4},
        {"record passes", 0x0000, 2, 0, 4, true, {"CODE_B8946F", "CODE_B894B5", "CODE_80E1F8"}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kIdleTimer, c.timer);
        wram_word(kMenuCursor, c.cursor);
        wram_word(kEventFlags, c.events);
        wram_word(kSaveSignatureIndex, c.signature);
        wram_word(kBrightness, 0x0000);
        // Bit 3 is set, yet the time-out case still takes its exit: the bit keeps the timer from
        // starting a fade, not from choosing the exit after one.
        wram_word(kButtonCodeFlags, 0x000D);
        record_ok = c.record;
        Outcome o = frame();
        // The head has four calls, so a tail begins at index 4 of the log; the fixed indexes below
        // depend on that.
        Names want = head;
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(call_names(o), want);
        EXPECT_EQ(word(o, kEventFlags), c.events_after);
        EXPECT_EQ(word(o, kSaveSignatureIndex), c.signature_after);
        const auto& last = o.calls.back();
        // A prefix match, so both entry 4 cases get these checks.
        if (std::string(c.name).rfind("entry 4", 0) == 0) {
            EXPECT_EQ(last.a, 0xFC2B);
            // The next screen starts with a fade-in and a fresh frame counter.
            EXPECT_EQ(word(o, kBrightness), 0x0200);
            EXPECT_EQ(word(o, wram::FrameCounter), 0);
            EXPECT_EQ(o.calls[o.calls.size() - 3].a, 0xD643);
            EXPECT_EQ(o.calls[o.calls.size() - 3].y, 0x0020);
        }
        if (std::string(c.name) == "time-out") { EXPECT_EQ(o.calls[5].a, 0x0009) << "song 9"; }
        if (std::string(c.name) == "record passes") {
            EXPECT_EQ(o.calls[4].a, 2);
            EXPECT_EQ(o.calls[5].a, 2);
            // $8F in $2100 is forced blank, and $01 in $4200 turns the NMI off with the automatic
            // pad read left on.
            EXPECT_TRUE(wrote(o, {0x2100, 0x8F}) && wrote(o, {0x4200, 0x01}));
        }
        if (std::string(c.name) == "record fails") {
            EXPECT_FALSE(wrote(o, {0x2100, 0x8F})) << "no display-off writes";
        }
    }
}

// Stopped at any block head and continued in the interpreter, a frame ends
// as the uninterrupted one: the mended erase with its redraw request, and
// exit 2 with its uploads.
TEST_F(SaveMenuFrameTest, EveryYieldResumes) {
    wram_word(kMenuCursor, 4);
    wram_word(kEraseMode, 1);
    wram_word(kRedrawRequest, 1);
    wram_word(kButtonCodeFlags, 0x000D);
    wram_word(wram::ControllingPadNew, kA);
    expect_every_yield_resumes(lbl::CODE_80F894, entry);
    // The cursor is still on entry 4, so an ended fade-out now leads to exit 2; signature 4 makes
    // it pass through the change to 1 as well.
    wram_word(kEraseMode, 0);
    wram_word(kBrightness, 0x0000);
    wram_word(kSaveSignatureIndex, 4);
    expect_every_yield_resumes(lbl::CODE_80F894, entry);
}

// Over frames: the third sequence switches erase mode on, a choice of slot 1
// erases it, the next frame redraws its rows; then erase mode with the cursor
// on entry 4 erases nothing (the mend).
class SaveMenuScenarioTest : public SaveMenuFrameTest {
protected:
    void SetUp() override {
        SaveMenuFrameTest::SetUp();
        // Replaces the plain stub of the base SetUp. Each pad read takes the next script entry, so
        // a run that executed the frame twice would use up two; at() throws if more frames run
        // than were scripted.
        stub(lbl::CODE_80C157, StubReturn::kRts, [this](RecompCpu* cpu) {
            const auto [pad1, pad] = script.at(frame_no++);
            kit_wr16(cpu, kPad1New, pad1);
            kit_wr16(cpu, wram::ControllingPadNew, pad);
        });
    }
    std::vector<std::pair<uint16_t, uint16_t>> script; // per frame: pad 1's and the controlling pad's presses
    size_t frame_no = 0;
};

TEST_F(SaveMenuScenarioTest, TheThirdSequenceThenAnEraseAndItsRedraw) {
    // Eight presses of the third sequence, then one entry for each later step: the choice of slot
    // 1, an idle frame for the redraw, Left, and the choice on entry 4.
    script = {{0x0010, 0}, {0x0020, 0}, {0x0010, 0}, {0x0020, 0}, {kUp, 0}, {kUp, 0}, {0x8000, 0}, {0x8000, 0},
              {0, kA}, {0, 0}, {0, kLeft}, {0, kA}};
    wram_word(kMenuCursor, 1);
    wram_word(kButtonCodeFlags, 0x000C); // the first two sequences entered earlier
    Outcome o = run_translated(lbl::CODE_80F894, entry); // the script feeds one run per frame
    for (int f = 1; f < 8; ++f) {
        // The memory of the last frame goes on into the next one. S is set again because the
        // routine leaves its own reset value behind.
        Entry next = routine_test::continuing(o);
        next.s = 0x0300;
        o = run_translated(lbl::CODE_80F894, next);
        ASSERT_TRUE(o.wai_stop) << f;
    }
    EXPECT_EQ(word(o, kEraseMode), 1);
    EXPECT_EQ(word(o, kButtonCodeFlags), 0x000D);
    EXPECT_EQ(word(o, kMenuCursor), 1) << "the sequence's Up presses on pad 1 move no cursor";
    auto step = [&]() {
        Entry next = routine_test::continuing(o);
        next.s = 0x0300;
        o = run_translated(lbl::CODE_80F894, next);
    };
    // The loop above has used script entries 0 to 7, so this step reads the ninth.
    step(); // A on slot 1
    Names n = call_names(o);
    ASSERT_EQ(std::count(n.begin(), n.end(), "CODE_B89651"), 1);
    for (const auto& c : o.calls)
        if (c.target == lbl::CODE_B89651.addr) { EXPECT_EQ(c.a, 1); }
    EXPECT_EQ(word(o, kEraseMode), 0);
    EXPECT_EQ(word(o, kRedrawRequest), 1);
    EXPECT_EQ(o.wram[0x051B], 0x00) << "the screen stays";
    step(); // the redraw
    EXPECT_TRUE(wrote(o, {0x420B, 0x01}));
    EXPECT_TRUE(wrote(o, {0x2116, 0x80}) && wrote(o, {0x2117, 0x75})) << "VRAM $7580: slot 1's band";
    EXPECT_EQ(word(o, kRedrawRequest), 0);
    // Erase mode again, the cursor on entry 4.
    o.wram[kEraseMode] = 1;
    // Changes made to the outcome reach the next step through continuing(o). A byte is enough,
    // since the high byte of the word is already 0.
    o.wram[kMenuCursor] = 4;
    step(); // Left: 4 -> 3
    EXPECT_EQ(word(o, kMenuCursor), 3);
    // The Left step moved the cursor away; erase mode is still 1 from above.
    o.wram[kMenuCursor] = 4;
    step(); // A on entry 4 in erase mode
    n = call_names(o);
    EXPECT_EQ(std::count(n.begin(), n.end(), "CODE_B89651"), 0) << "the mend: no erase for entry 4";
    EXPECT_EQ(word(o, kEraseMode), 0);
    EXPECT_EQ(word(o, kRedrawRequest), 1);
}

// From the menu's set-up through the fade-in, two Down presses and A on the
// third slot, the fade-out and exit 4 with the record check passing.
class SaveMenuRoadTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // These routines run as real code, so the brightness really fades and the uploads write
        // their registers instead of appearing as stub calls.
        rom_listings({lbl::CODE_80F70E, lbl::CODE_80C955, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::DMA_UploadToVRAM_Far, lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261,
                      lbl::CODE_80AF77});
        stub(lbl::CODE_80FCBD, StubReturn::kRts);
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        stub(lbl::CODE_B8946F, StubReturn::kRtl, [](RecompCpu* cpu) { kit_sec(cpu); });
        stub(lbl::CODE_B894B5, StubReturn::kRtl);
        stub(lbl::CODE_80E1F8, StubReturn::kRts);
        // The frame counter at $28 acts as the script. The presses lie past the 63-frame hold-off,
        // without which A on the controlling pad would be dropped, and the two Downs come before A
        // so that the cursor has reached slot 2.
        stub(lbl::CODE_80C157, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t fc = kit_rd16(cpu, 0x000028);
            kit_wr16(cpu, kPad1New, fc == 0x50 || fc == 0x54 ? kDown : 0);
            kit_wr16(cpu, wram::ControllingPadNew, fc == 0x58 ? kA : 0);
        });
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        rom(0x80FBBC, {0xCB, 0x80, 0xFD});
        io_init(0x2115, 0x80);
        console_init([](ConsoleState* c) { c->nmi_flag = 0; });
        wram_word(kButtonCodeFlags, 0x000D); // the sequences entered earlier
    }
};

TEST_F(SaveMenuRoadTest, FadeInTwoDownsAndAIntoTheLoadedSlot) {
    Entry entry;
    entry.tail_jump = true;
    Outcome o = run_translated(lbl::CODE_80F70E, entry);
    // The set-up does not return but ends in the wait of the screen start, with the frame
    // routine's address left in $1C for the loop below to stand in for the NMI.
    ASSERT_TRUE(o.wai_stop);
    ASSERT_EQ(word(o, 0x1C), 0xF894);
    int full_at = -1, fade_out_at = -1;
    bool left = false;
    // The limit ends the test if the exit is not reached; the last press falls on counter $58,
    // which leaves ample frames for the fade-out.
    for (int f = 0; f < 200 && !left; ++f) {
        Entry next = routine_test::continuing(o);
        next.s = 0x0300;
        next.m8 = next.x8 = false; // as the NMI code enters the frame routine
        o = run_translated(lbl::CODE_80F894, next);
        // Both marks keep the first frame that matches, so their order shows that the fade-in was
        // complete before the fade-out began.
        if (full_at < 0 && word(o, kBrightness) == 0x000F) full_at = f;
        if (fade_out_at < 0 && (o.wram[0x051B] & 0x80)) fade_out_at = f;
        Names n = call_names(o);
        left = std::find(n.begin(), n.end(), "CODE_80E1F8") != n.end();
        // The exit frame is left out: it returns through the stub of the next screen instead of
        // stopping at the wait.
        if (!left) { ASSERT_TRUE(o.wai_stop) << f; }
    }
    ASSERT_TRUE(left) << "exit 4 reached";
    EXPECT_GE(full_at, 0) << "the fade-in reached $000F";
    EXPECT_GT(fade_out_at, full_at);
    EXPECT_EQ(word(o, kMenuCursor), 2);
    EXPECT_EQ(call_names(o).back(), "CODE_80E1F8");
    const auto& calls = o.calls;
    ASSERT_GE(calls.size(), 3u);
    // Counted from the end, because the calls before the exit are of no interest here: record
    // check, state load, next screen.
    EXPECT_EQ(calls[calls.size() - 3].a, 2) << "the record check of slot 2";
    EXPECT_EQ(calls[calls.size() - 2].a, 2) << "its game state taken over";
    EXPECT_TRUE(wrote(o, {0x2100, 0x8F}) && wrote(o, {0x420C, 0x00}));
}

} // namespace
