// The map screen's frame routine CODE_80E6B1 with its callees stubbed (the
// brightness fade step runs for real in the scenario): the VBlank work and
// the animation frame, the start request, the timer and its skip, the input
// lock, the scripted direction press, the fade-out start, the choice of the
// next screen and the frame tail ending in the wait.
#include "routine_harness.h"
#include "wram/shared.h"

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

constexpr uint16_t kFlags = 0x057D;
constexpr uint16_t kHeld = 0x050E, kNew = 0x0510;
// These two words overlap: the byte at $051B is both the high byte of the brightness word and the
// low byte of the fade control. Full brightness with no fade running is therefore exactly $000F,
// and $010F is level 15 with the control byte at 1.
constexpr uint16_t kBrightness = 0x051A, kFadeControl = 0x051B;
constexpr uint16_t kLeftEntrance = 0x0563;
// Both heroes count as standing when these four speed words are zero. The fade-out by button and
// the exit from the dark screen depend on it.
constexpr uint16_t kSpeeds[] = {0x0E89, 0x0E8B, 0x0EF1, 0x0EF3};
constexpr uint32_t kPaths = 0x7EFBFC;
// Four tables $0100 bytes apart, each indexed by the low byte of the entrance number. For entrance
// 5 the Right byte is at $BC:F750 and the Left byte at $BC:F850.
constexpr uint32_t kRight = 0xBCF74B, kLeft = 0xBCF84B, kUp = 0xBCF94B, kDown = 0xBCFA4B;
// What a stand-in's return costs in master clocks: RTS and RTL, their
// opcode fetch from FastROM, their internal cycles and the stack reads from
// WRAM (8 clocks each).
constexpr uint64_t kRts = 6 + 3 * 6 + 2 * 8, kRtl = 6 + 2 * 6 + 3 * 8;
constexpr uint16_t kA = 0x0080, kSelect = 0x2000, kL = 0x0020, kR = 0x0010, kDirUp = 0x0800;

// The calls that end an ordinary frame, in order, before the wait. Frames that leave the screen or
// serve the start request do not make this whole sequence.
const Names kTail{"CODE_80CF2D", "CODE_80C96F", "CODE_BCF12C", "CODE_B89F08", "CODE_80CC94"};

// Matches address and value together, anywhere in the log, so it says nothing of order or
// repetition. Tests that need those compare a slice of the log or count entries.
bool wrote(const Outcome& o, IoWrite w) { return std::find(o.io.begin(), o.io.end(), w) != o.io.end(); }

// Fixture that lists the frame routine and stubs what it calls, so that a test sets WRAM and table
// bytes, runs one frame and reads the calls, writes and final state. Derived fixtures choose
// through real_fade whether the brightness step is a stub.
class MapScreenFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80E6B1, lbl::CODE_80E90D});
        // $80 is BRA and $FD is -3: counted from $80E910, the address after the branch, it leads
        // back to the wait at $80E90D.
        rom(0x80E90E, {0x80, 0xFD}); // after the wait the console code branches back to it (not listed)
        // The kind of return has to fit the way each routine is called: RTL pulls three bytes and
        // RTS two, so a wrong kind would leave S off and return to a wrong address.
        for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::DMA_UploadToVRAM_Far, &lbl::CODE_BFFA29,
                                  &lbl::CODE_B99049, &lbl::CODE_B89256, &lbl::CODE_BCF12C, &lbl::CODE_B89F08})
            stub(*l, StubReturn::kRtl);
        for (const KitLabel* l : {&lbl::CODE_80CC94, &lbl::CODE_80C1C9, &lbl::CODE_809B8C, &lbl::CODE_80C955,
                                  &lbl::CODE_80CF2D, &lbl::CODE_80C96F, &lbl::CODE_80817B, &lbl::CODE_80806F,
                                  &lbl::CODE_80E1F8, &lbl::CODE_80F423, &lbl::CODE_80EAA6, &lbl::CODE_80EFDC})
            stub(*l, StubReturn::kRts);
        // Stands in for the joypad read. It takes held and press from the fixture when it is
        // called, so a test can change them between frames without installing the stub again.
        stub(lbl::CODE_80C157, StubReturn::kRts, [this](RecompCpu* cpu) {
            kit_wr16(cpu, kHeld, held);
            kit_wr16(cpu, kNew, press);
        });
        // Decided here, once, so a derived fixture must set real_fade before it calls this SetUp.
        if (!real_fade) stub(lbl::CODE_80AF77, StubReturn::kRts);
        wram_word(kBrightness, 0x000F);
        // The NMI code's call sits just above the stack the routine resets, so
        // that the stand-ins of the next screens return to it.
        entry.s = 0x0201;
    }
    // Writes all four bytes for one entrance, so no match from an earlier case is left at that
    // index.
    void direction_tables(uint8_t e, uint8_t right, uint8_t left, uint8_t up, uint8_t down) {
        rom(kRight + e, {right});
        rom(kLeft + e, {left});
        rom(kUp + e, {up});
        rom(kDown + e, {down});
    }
    static bool called(const Outcome& o, const std::string& name) {
        const Names n = call_names(o);
        return std::find(n.begin(), n.end(), name) != n.end();
    }
    // The default held value $0002 lies in the low four bits of the pad word, which stand for no
    // button. It shows whether the routine kept or cleared the word without pressing anything.
    uint16_t press = 0, held = 0x0002;
    bool real_fade = false;
    Entry entry;
};

TEST_F(MapScreenFrameTest, VBlankWorkAndTheAnimationFrame) {
    // Pairs of timer and animation frame. The frame is the timer divided by 8, modulo 16, and
    // counted back from 15 once it reaches 8, so the animation runs 0 to 7 and back to 0 over 128
    // counts. For 72: 72 / 8 = 9, and 15 - 9 = 6.
    const std::pair<uint16_t, uint16_t> cases[] = {{0, 0},  {7, 0},   {8, 1},   {56, 7},  {63, 7},
                                                   {71, 7}, {72, 6},  {79, 6},  {120, 0}, {135, 0}};
    for (auto [counter, t] : cases) {
        SCOPED_TRACE(counter);
        wram_word(wram::FrameCounter, counter);
        Outcome o = run_differential(lbl::CODE_80E6B1, entry);
        EXPECT_TRUE(o.wai_stop);
        // One past the wait instruction at $80E90D, so the frame came to rest in the wait and did
        // not leave by another path.
        EXPECT_EQ(o.stop_pc, 0x80E90Eu);
        Names calls{"NorSpr_ProcessGraphicsDMAQueue", "DMA_UploadToVRAM_Far", "CODE_BFFA29", "CODE_80C157",
                    "CODE_80AF77"};
        calls.insert(calls.end(), kTail.begin(), kTail.end());
        EXPECT_EQ(call_names(o), calls);
        // The source offset moves by one upload size, $0380 bytes, per animation frame: frame 6
        // starts at $1500.
        EXPECT_EQ(o.calls[1].a, t * 0x0380);
        EXPECT_EQ(o.calls[1].x, 0x00C2);
        EXPECT_EQ(o.calls[1].y, 0x0380);
        EXPECT_EQ(word(o, 0x4C), t * 0x0100);
        EXPECT_EQ(word(o, 0x4E), t * 0x0180);
        // Order matters for these six: the OAM address is set to 0 before $420B starts DMA channel
        // 0, then HDMA is turned off, and the VRAM address $0400 is set by its low and high bytes.
        const std::vector<IoWrite> first(o.io.begin(), o.io.begin() + 6);
        EXPECT_EQ(first, (std::vector<IoWrite>{{0x2102, 0}, {0x2103, 0}, {0x420B, 1}, {0x420C, 0}, {0x2116, 0x00},
                                               {0x2117, 0x04}}));
        for (IoWrite w : {IoWrite{0x210D, 0}, {0x210E, 0xFF}, {0x210E, 0}, {0x2100, 0x0F}})
            EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
        // The scroll registers take two writes each, low byte then high byte. Both bytes are zero
        // for $210D, so a simple search could not tell one write from two.
        EXPECT_EQ(std::count(o.io.begin(), o.io.end(), IoWrite{0x210D, 0}), 2);
        EXPECT_EQ(word(o, wram::FrameCounter), counter + 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // Cycles of this frame at counter 0 (no start request, pads cleared below
    // $00C0, lit screen, no press): taken branches at $E6D3, $E717, $E74C,
    // $E75C, $E77C, $E7F8, $E80B and $E828.
    wram_word(wram::FrameCounter, 0);
    // The terms add up to 327 cycles.
    const int cycles = 26 + 26 + 50 + 40 + 10 + 8 + 10 + 10 + 10 + 9 + 2 + 13 + 6 + 22 + 10 + 10 + 10 + 7 + 3 +
                       6 + 6 + 8 + 8 + 6 + 3 + 8;
    Outcome d = run_direct(CODE_80E6B1_M0X0, lbl::CODE_80E6B1, entry);
    EXPECT_EQ(d.result, 0);
    // 327 cycles at 6 clocks make 1962. Five RTL stubs at 42 and five RTS stubs at 40 add 410, for
    // 2372 clocks in all. A change in the path or in the number of stubbed calls shows up here.
    EXPECT_EQ(d.clocks, static_cast<uint64_t>(cycles) * 6 + 5 * kRtl + 5 * kRts);
    expect_every_yield_resumes(lbl::CODE_80E6B1, entry);
}

TEST_F(MapScreenFrameTest, StartRequestRestartsTheSongAndReinstallsTheRoutine) {
    // Bit 7 is the start request. Bits 1, 4 and 6 are set as well, to show that serving the
    // request clears bit 7 and leaves the others: $00D2 becomes $0052.
    wram_word(kFlags, 0x00D2);
    wram_word(wram::FrameCounter, 0x0041);
    Outcome o = run_differential(lbl::CODE_80E6B1, entry);
    EXPECT_EQ(call_names(o), (Names{"NorSpr_ProcessGraphicsDMAQueue", "DMA_UploadToVRAM_Far", "CODE_BFFA29",
                                    "CODE_B99049", "CODE_80CC94", "CODE_80C1C9"}));
    EXPECT_EQ(o.calls[3].a, 0x000C);
    // CODE_80C1C9 receives the low 16 bits of this routine's own address in A.
    EXPECT_EQ(o.calls[5].a, 0xE6B1);
    EXPECT_EQ(word(o, kFlags), 0x0052);
    EXPECT_EQ(word(o, wram::FrameCounter), 0x0041) << "the timer does not advance";
    // $4200 = $01 keeps the automatic joypad read on with the NMI off, and $420D = $01 selects
    // fast ROM access.
    for (IoWrite w : {IoWrite{0x4200, 0x01}, {0x2133, 0x00}, {0x2103, 0x80}, {0x420D, 0x01}})
        EXPECT_TRUE(wrote(o, w)) << std::hex << w.addr;
    Outcome d = run_direct(CODE_80E6B1_M0X0, lbl::CODE_80E6B1, entry);
    // 224 cycles make 1344 clocks; four RTL stubs (168) and two RTS stubs (80) bring the total to
    // 1592.
    EXPECT_EQ(d.clocks, static_cast<uint64_t>(26 + 26 + 3 + 50 + 40 + 10 + 35 + 28 + 6) * 6 + 4 * kRtl + 2 * kRts)
        << "frame 8 of the timer: the EOR block runs";
    EXPECT_EQ(d.cpu.s, 0x0201) << "the stand-in of the screen start returned to the NMI code's call";
}

TEST_F(MapScreenFrameTest, TimerSkipInputLockAndScriptedPress) {
    // One frame's input and its expected result. counter is the timer before the frame counts it,
    // so a case that tests the value 60 starts from 59.
    struct Case {
        const char* name;
        uint16_t flags, counter, press, entrance, ret;
        uint8_t right, left, up, down; // the direction tables' bytes at the entrance
        uint16_t counter_after, new_after, held_after;
    };
    const uint16_t h = 0x0002; // the held word the pad read gives
    // The rules behind the rows: below $00C0 both pad words are cleared, after a button other than
    // Select, L, R or a direction has had its chance to skip to 160, which needs bit 4 and a timer
    // of 60 to 157. Bit 6 clears the pads later too. At exactly $00C0 a table byte equal to the
    // whole return number replaces the new press, even when input is locked, because the lock
    // clears the pads first. An entrance whose low byte is 0 gets no scripted press.
    const Case cases[] = {
        {"$FFFF becomes $0300", 0, 0xFFFF, kA, 5, 7, 0, 0, 0, 0, 0x0300, kA, h},
        {"59 stays", 0x0010, 58, kA, 5, 7, 0, 0, 0, 0, 59, 0, 0},
        {"60 skips", 0x0010, 59, kA, 5, 7, 0, 0, 0, 0, 160, 0, 0},
        {"157 skips", 0x0010, 156, 0x8000, 5, 7, 0, 0, 0, 0, 160, 0, 0},
        {"158 stays", 0x0010, 157, kA, 5, 7, 0, 0, 0, 0, 158, 0, 0},
        {"Select, L, R and Up never skip", 0x0010, 99, kSelect | kL | kR | kDirUp, 5, 7, 0, 0, 0, 0, 100, 0, 0},
        {"bit 4 clear: no skip", 0, 99, kA, 5, 7, 0, 0, 0, 0, 100, 0, 0},
        {"locked above $00C0", 0x0040, 0x01FF, kA, 5, 7, 0, 0, 0, 0, 0x0200, 0, 0},
        {"real pads above $00C0", 0, 0x00C4, kA, 5, 7, 0, 0, 0, 0, 0x00C5, kA, h},
        {"at $00C0 without a match", 0, 0x00BF, kA, 5, 7, 1, 2, 3, 4, 0x00C0, kA, h},
        {"Right", 0, 0x00BF, kA, 5, 7, 7, 0, 0, 0, 0x00C0, 0x0100, h},
        {"Left", 0, 0x00BF, kA, 5, 7, 0, 7, 0, 0, 0x00C0, 0x0200, h},
        {"Up", 0, 0x00BF, kA, 5, 7, 0, 0, 7, 0, 0x00C0, 0x0800, h},
        {"Down", 0, 0x00BF, kA, 5, 7, 0, 0, 0, 7, 0x00C0, 0x0400, h},
        {"Right before Down", 0, 0x00BF, 0, 5, 7, 7, 0, 0, 7, 0x00C0, 0x0100, h},
        {"Left before Up", 0, 0x00BF, 0, 5, 7, 0, 7, 7, 0, 0x00C0, 0x0200, h},
        {"Up before Down", 0, 0x00BF, 0, 5, 7, 0, 0, 7, 7, 0x00C0, 0x0800, h},
        {"return number with a high byte", 0, 0x00BF, 0, 5, 0x0107, 7, 7, 7, 7, 0x00C0, 0, h},
        {"return number 0 matches a 0", 0, 0x00BF, 0, 5, 0, 1, 1, 0, 1, 0x00C0, 0x0800, h},
        {"entrance low byte 0", 0, 0x00BF, 0, 0x0100, 7, 7, 7, 7, 7, 0x00C0, 0, h},
        {"locked at $00C0 with a match", 0x0040, 0x00BF, kA, 5, 7, 0, 0, 0, 7, 0x00C0, 0x0400, 0},
        {"160 is past the window", 0x0050, 0x009F, kA, 5, 7, 7, 0, 0, 0, 160, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kFlags, c.flags);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::ReturnEntranceNumber, c.ret);
        // The tables are indexed by the low byte, so entrance $0100 fills index 0. Its bytes all
        // match the return number, and still no press may follow.
        direction_tables(static_cast<uint8_t>(c.entrance), c.right, c.left, c.up, c.down);
        press = c.press;
        held = h;
        Outcome o = run_differential(lbl::CODE_80E6B1, entry);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(word(o, wram::FrameCounter), c.counter_after);
        EXPECT_EQ(word(o, kNew), c.new_after);
        EXPECT_EQ(word(o, kHeld), c.held_after);
        EXPECT_EQ(word(o, kFlags), c.flags);
    }
    // A frame of the scripted press: a yield at every block resumes.
    wram_word(kFlags, 0);
    wram_word(wram::FrameCounter, 0x00BF);
    wram_word(wram::EntranceNumber, 5);
    wram_word(wram::ReturnEntranceNumber, 7);
    // Only the Down byte matches, so the frame passes the tests for the other directions before it
    // finds its press, and more blocks are covered.
    direction_tables(5, 0, 0, 0, 7);
    expect_every_yield_resumes(lbl::CODE_80E6B1, entry);
}

TEST_F(MapScreenFrameTest, FadeOutByButtonOrTimeOut) {
    // The fade starts when the brightness word is exactly $000F, both heroes stand, and either an
    // unlocked player presses a confirm button or, with input locked, the timer reaches its
    // time-out.
    struct Case {
        const char* name;
        uint16_t flags, counter, press, brightness, speed;
        bool fades;
    };
    const Case cases[] = {
        {"A", 0, 0x0200, kA, 0x000F, 0, true},
        {"B", 0, 0x0200, 0x8000, 0x000F, 0, true},
        {"Select, L, R and a direction", 0, 0x0200, kSelect | kL | kR | kDirUp, 0x000F, 0, false},
        {"a hero moving", 0, 0x0200, kA, 0x000F, 1, false},
        {"not fully lit", 0, 0x0200, kA, 0x000E, 0, false},
        {"fade running", 0, 0x0200, kA, 0x010F, 0, false},
        {"time-out $0180 with bit 4 clear", 0x0040, 0x017F, 0, 0x000F, 0, true},
        {"not $0150 with bit 4 clear", 0x0040, 0x014F, 0, 0x000F, 0, false},
        {"time-out $0150 with bit 4 set", 0x0050, 0x014F, 0, 0x000F, 0, true},
        {"not $0180 with bit 4 set", 0x0050, 0x017F, 0, 0x000F, 0, false},
        {"locked: a press is cleared", 0x0040, 0x0200, kA, 0x000F, 0, false},
        {"unlocked: the time-out plays no part", 0, 0x017F, 0, 0x000F, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kFlags, c.flags);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(kBrightness, c.brightness);
        // A marker in the high byte of the fade control. The start of a fade writes the whole
        // word, $0082, and so wipes it; otherwise it survives.
        wram_byte(0x051C, 0x33);
        for (uint16_t s : kSpeeds) wram_word(s, 0);
        wram_word(kSpeeds[3], c.speed);
        press = c.press;
        Outcome o = run_differential(lbl::CODE_80E6B1, entry);
        EXPECT_TRUE(o.wai_stop) << "the frame tail runs";
        // Without a fade the low byte is still the high byte of the brightness word: $010F gives
        // $3301, and $000F gives $3300.
        EXPECT_EQ(word(o, kFadeControl), c.fades ? 0x0082 : ((c.brightness >> 8) | 0x3300));
    }
}

TEST_F(MapScreenFrameTest, LeavingChoosesTheNextScreen) {
    // next is the last routine called. bit1_kept tells the six entrances that are replaced by
    // another number, and keep bit 1 of the flags, from the rest, which clear it and zero the
    // return number.
    struct Case {
        uint16_t entrance;
        const char* next;
        uint16_t entrance_after, return_after;
        bool bit1_kept;
    };
    // The limits of each range appear on both sides: 229 and 235 against 238, 243 against 244, 249
    // against 250. Entrance $0100 goes with 250 and above, so the whole word is compared, not its
    // low byte.
    const Case cases[] = {
        {236, "CODE_80E1F8", 22, 22, true},     {237, "CODE_80E1F8", 217, 217, true},
        {232, "CODE_80E1F8", 36, 36, true},     {231, "CODE_80E1F8", 64, 64, true},
        {230, "CODE_80E1F8", 48, 48, true},     {233, "CODE_80E1F8", 165, 165, true},
        {234, "CODE_80806F", 1, 0, false},      {250, "CODE_80EFDC", 250, 0, false},
        {0x0100, "CODE_80EFDC", 0x0100, 0, false}, {244, "CODE_80F423", 244, 0, false},
        {249, "CODE_80F423", 249, 0, false},    {238, "CODE_80EAA6", 238, 0, false},
        {243, "CODE_80EAA6", 243, 0, false},    {229, "CODE_80806F", 229, 0, false},
        {235, "CODE_80806F", 235, 0, false},    {0, "CODE_80806F", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(kFlags, 0x0013);
        wram_word(kBrightness, 0);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::ReturnEntranceNumber, 0x0055);
        // Filled with a nonzero value so that the zeros expected after the run prove that the exit
        // cleared these eight bytes.
        for (uint32_t i = 0; i < 8; ++i) wram_byte(kPaths + i, 0xA5);
        for (uint16_t a = 0x0559; a <= 0x0561; a += 2) wram_word(a, 0x1111);
        Outcome o = run_differential(lbl::CODE_80E6B1, entry);
        const Names calls = call_names(o);
        // Stops the test before the index calls.size() - 2 below could wrap around.
        ASSERT_GE(calls.size(), 2u) << "the routine made fewer than two calls";
        EXPECT_EQ(calls.back(), c.next);
        EXPECT_EQ(calls[calls.size() - 2], "CODE_809B8C");
        EXPECT_FALSE(called(o, "CODE_80CF2D")) << "no frame tail";
        EXPECT_EQ(o.calls.back().a, c.entrance_after);
        EXPECT_EQ(word(o, wram::EntranceNumber), c.entrance_after);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), c.return_after);
        // Holds the entrance as it was before any replacement: for 236 this word keeps 236 while
        // EntranceNumber becomes 22.
        EXPECT_EQ(word(o, kLeftEntrance), c.entrance);
        // Bit 4 of the starting $0013 is cleared on both paths and bit 0 stays, so the results
        // differ in bit 1 alone.
        EXPECT_EQ(word(o, kFlags), c.bit1_kept ? 0x0003 : 0x0001);
        for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(o.wram[kPaths - 0x7E0000 + i], 0);
        // The routine set S to $01FF and the last stub's RTS pulled two bytes, so the next screen
        // was entered without a further return address on the stack.
        EXPECT_EQ(o.cpu.s, 0x0201);
    }
    // While input is locked, CODE_80817B chooses after the screen is blanked and the players exchanged.
    wram_word(kFlags, 0x0052);
    wram_word(kBrightness, 0);
    wram_word(wram::EntranceNumber, 236);
    wram_word(wram::ReturnEntranceNumber, 0x0055);
    Outcome o = run_differential(lbl::CODE_80E6B1, entry);
    const Names calls = call_names(o);
    EXPECT_EQ(Names(calls.end() - 4, calls.end()),
              (Names{"CODE_809B8C", "CODE_80C955", "CODE_B89256", "CODE_80817B"}));
    EXPECT_EQ(word(o, kFlags), 0x0002);
    // The locked exit does not replace the entrance: 236 stays, though the unlocked exit turns it
    // into 22.
    EXPECT_EQ(word(o, wram::EntranceNumber), 236);
    EXPECT_EQ(word(o, wram::ReturnEntranceNumber), 0);
    EXPECT_EQ(word(o, kLeftEntrance), 236);
    expect_every_yield_resumes(lbl::CODE_80E6B1, entry);
    // A moving hero keeps the dark screen.
    wram_word(kSpeeds[2], 0xFFFF);
    // The flags and zero brightness are those of the exit just tested. The one nonzero speed word
    // is enough to turn it into an ordinary frame with its tail.
    Outcome m = run_differential(lbl::CODE_80E6B1, entry);
    EXPECT_TRUE(m.wai_stop);
    EXPECT_TRUE(called(m, "CODE_80CF2D"));
    EXPECT_FALSE(called(m, "CODE_809B8C"));
}

// Plays many frames in a row with the real brightness step, where the base fixture's tests look at
// single frames.
class MapScreenScenarioTest : public MapScreenFrameTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which reads it to decide whether to stub CODE_80AF77.
        real_fade = true;
        MapScreenFrameTest::SetUp();
        rom_listing(lbl::CODE_80AF77);
    }
};

TEST_F(MapScreenScenarioTest, FadeInScriptedPressFadeOutAndExit) {
    // As the set-up leaves it with ScreenFlags 0: timer $0080, dark, fading in one step a frame.
    wram_word(kFlags, 0);
    wram_word(wram::FrameCounter, 0x0080);
    // Level 0 in the low byte and 1 in the fade control byte above it. The next line clears the
    // control's other byte.
    wram_word(kBrightness, 0x0100);
    wram_word(kFadeControl + 1, 0);
    wram_word(wram::EntranceNumber, 0x0021);
    wram_word(wram::ReturnEntranceNumber, 0x0009);
    direction_tables(0x21, 0, 0, 9, 0);
    std::vector<Outcome> frames;
    Entry e = entry;
    // Runs one frame from the state the last one left. S is put back to $0201 because the previous
    // frame stopped in the wait with S at $01FF, and the caller's frame must again lie just above
    // the reset stack.
    auto frame = [&]() {
        frames.push_back(run_translated(lbl::CODE_80E6B1, e));
        e = routine_test::continuing(frames.back());
        e.s = 0x0201;
    };
    // 63 frames take the timer from $0080 to $00BF, the last value at which the pads are cleared.
    for (int i = 0; i < 63; ++i) {
        frame();
        ASSERT_TRUE(frames.back().wai_stop);
    }
    EXPECT_EQ(word(frames.back(), kBrightness), 0x000F) << "the fade-in has ended";
    EXPECT_EQ(word(frames.back(), kNew), 0) << "pads cleared below $00C0";
    frame(); // the 64th increment: $00C0
    EXPECT_EQ(word(frames.back(), wram::FrameCounter), 0x00C0);
    EXPECT_EQ(word(frames.back(), kNew), 0x0800) << "the scripted Up";
    // Accepted on this frame because the timer is now past $00C0, the screen is fully lit and no
    // hero moves.
    press = kA;
    frame();
    EXPECT_EQ(word(frames.back(), kFadeControl), 0x0082);
    // A new press lasts one frame, so the stub goes back to reporting none.
    press = 0;
    int n = 0;
    do {
        frame();
        ++n;
    } while (!called(frames.back(), "CODE_80806F") && n < 40);
    // Thirty frames to go from level 15 to the exit, so this fade is slower than the fade-in's one
    // level a frame.
    EXPECT_EQ(n, 30);
    const Outcome& last = frames.back();
    EXPECT_EQ(call_names(last).back(), "CODE_80806F");
    // Entrance $21 is 33, outside the special ranges, so it keeps its number while the return
    // number is zeroed.
    EXPECT_EQ(word(last, wram::EntranceNumber), 0x0021);
    EXPECT_EQ(word(last, wram::ReturnEntranceNumber), 0);
    EXPECT_EQ(word(last, kLeftEntrance), 0x0021);
    EXPECT_EQ(word(last, kFlags), 0);
}

} // namespace
