// The raster-effect screen's frame routine CODE_80DAE5, with its callees
// stubbed. The two stretches of the routine whose bytes are not known get
// bytes of the test's own in the fixture (a jump over the first, the second
// INIDISP store and the return to 16-bit A for the second), so that the
// interpreter runs the same steps for the differential run and the yields.
#include "routine_harness.h"
#include "screen_initialiser_gaps.h"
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

constexpr uint16_t kNewPress = 0x0504;
constexpr uint16_t kRiseCountdown = 0x0076;
constexpr uint16_t kSecondRiseCountdown = 0x0078;

void put16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class RasterFrameTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80DAE5});
        rom(0x80DB01, {0x4C, 0x0B, 0xDB});                                     // JMP $DB0B
        rom(0x80DB0B, {0xA9, 0x0F, 0x8D, 0x00, 0x21, 0xC2, 0x20, 0x4C, 0x18, 0xDB}); // LDA #$0F; STA $2100; REP #$20; JMP $DB18
        stub(lbl::CODE_80C157, StubReturn::kRts, [this](RecompCpu* cpu) { put16(cpu, kNewPress, press); });
        stub(lbl::CODE_80DB85, StubReturn::kRts);
        stub(lbl::CODE_80DC94, StubReturn::kRts);
        stub(lbl::CODE_80DD04, StubReturn::kRts);
        stub(lbl::CODE_80C955, StubReturn::kRts);
        stub(lbl::CODE_B99036, StubReturn::kRtl);
        if (!real_initialiser) stub(lbl::CODE_80C9B4, StubReturn::kRts);
        stub(lbl::CODE_80F70E, StubReturn::kRts);
        wram_word(wram::InidispShadow, 0x0005);
        // The caller's frame lies just above the reset stack, so that the
        // exits' stand-ins return to it.
        entry.s = 0x0300;
        step_cap(1000000); // the button exit's delay loop
        entry.tail_jump = true;
    }
    uint16_t press = 0;
    bool real_initialiser = false;
    Entry entry;
};

class RasterTimeOutTest : public RasterFrameTest {
protected:
    void SetUp() override {
        real_initialiser = true;
        RasterFrameTest::SetUp();
        rom_listings({lbl::CODE_80C9B4, lbl::CODE_80C1C9, lbl::CODE_80C1E4, lbl::CODE_80A1F4,
                      lbl::DMA_UploadToVRAM_Far, lbl::Palette_DMAUploadFromBankB9, lbl::CODE_B88261});
        stub(lbl::CODE_80CC94, StubReturn::kRts);
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        for (const auto& [at, bytes] : screen_initialiser_gaps::chunks()) rom(at, bytes);
        io_init(0x2115, 0x80);
    }
};

// The last call of a showing times out into the shared initialiser, which
// runs for real and ends at the screen starter's wait.
TEST_F(RasterTimeOutTest, TheLastFrameEndsInTheSharedInitialiser) {
    wram_word(wram::FrameCounter, 0x059F);
    press = 0x0080;
    Outcome o = run_translated(lbl::CODE_80DAE5, entry);
    EXPECT_TRUE(o.wai_stop);
    EXPECT_EQ(call_names(o), (Names{"CODE_80C157", "CODE_80DC94", "CODE_80DD04", "CODE_80C955", "CODE_B99036",
                                    "CODE_80C955", "CODE_80CC94"}));
    EXPECT_EQ(o.calls[4].a, 0x0009) << "song 9";
    EXPECT_EQ(word(o, 0x001C), 0xCCB6) << "the next screen's frame routine";
    EXPECT_EQ(word(o, wram::FrameCounter), 0);
    EXPECT_EQ(word(o, 0x051A), 0x0300);
}

TEST_F(RasterFrameTest, OneFrameByCounter) {
    struct Case {
        uint16_t counter, press;
        uint8_t hdmaen;
        uint16_t counter_after, rise, second_rise;
        Names calls;
    };
    const Names effects{"CODE_80C157", "CODE_80DC94", "CODE_80DD04"};
    const Names stretch{"CODE_80C157", "CODE_80DB85", "CODE_80DC94", "CODE_80DD04"};
    const Names time_out{"CODE_80C157", "CODE_80DC94", "CODE_80DD04", "CODE_80C955", "CODE_B99036", "CODE_80C9B4"};
    const Names leave{"CODE_80C157", "CODE_80DC94", "CODE_80DD04", "CODE_80C955", "CODE_80F70E"};
    const Case cases[] = {
        {0x0000, 0, 0x0A, 0x0001, 0x0180, 0, effects},       // the first rising band starts
        {0x01C0, 0, 0x0A, 0x01C1, 0, 0x0180, effects},       // the second starts
        {0x0400, 0, 0x0A, 0x0401, 0, 0x0180, effects},       // and again
        {0x037E, 0, 0x0A, 0x037F, 0, 0, effects},
        {0x037F, 0, 0x0A, 0x0380, 0, 0, stretch},            // first of the 64 stretch frames
        {0x03BE, 0, 0x0A, 0x03BF, 0, 0, stretch},            // last of them
        {0x03BF, 0, 0x0A, 0x03C0, 0, 0, effects},
        {0x057F, 0, 0x0A, 0x0580, 0, 0, effects},
        {0x0580, 0, 0x02, 0x0581, 0, 0, effects},            // brightness channel off
        {0x059F, 0, 0x02, 0x05A0, 0, 0, time_out},           // the 1,440th call
        {0x059F, 0x8000, 0x02, 0x05A0, 0, 0, time_out},      // a press in that call does not count
        {0x05BF, 0, 0x02, 0x0000, 0, 0, effects},            // the counter wraps to 0
        {0x0010, 0x2F30, 0x0A, 0x0011, 0, 0, effects},       // Select, the directions, L and R
        {0x0010, 0x8000, 0x0A, 0x0011, 0, 0, leave},         // B
        {0x0010, 0x4000, 0x0A, 0x0011, 0, 0, leave},         // Y
        {0x0010, 0x1000, 0x0A, 0x0011, 0, 0, leave},         // Start
        {0x0010, 0x0080, 0x0A, 0x0011, 0, 0, leave},         // A
        {0x0010, 0x0040, 0x0A, 0x0011, 0, 0, leave},         // X
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.counter << " " << c.press);
        wram_word(wram::FrameCounter, c.counter);
        wram_word(kRiseCountdown, 0);
        wram_word(kSecondRiseCountdown, 0);
        wram_word(0x0523, 0x0009);
        press = c.press;
        Outcome o = run_differential(lbl::CODE_80DAE5, entry);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::FrameCounter), c.counter_after);
        EXPECT_EQ(word(o, kRiseCountdown), c.rise);
        EXPECT_EQ(word(o, kSecondRiseCountdown), c.second_rise);
        ASSERT_GE(o.io.size(), 4u);
        EXPECT_EQ(o.io[0], (IoWrite{0x420B, 0x00}));
        EXPECT_EQ(o.io[1], (IoWrite{0x420C, c.hdmaen}));
        EXPECT_EQ(o.io[2], (IoWrite{0x2100, 0x05}));
        EXPECT_EQ(o.io[3], (IoWrite{0x2100, 0x0F}));
        EXPECT_EQ(word(o, 0x0523), c.calls == leave ? 0x00FF : 0x0009);
        if (c.calls == time_out) {
            EXPECT_EQ(o.calls[4].a, 0x0009) << "song 9";
        }
        if (c.calls == effects || c.calls == stretch) {
            EXPECT_EQ(o.cpu.s, 0x02FE);
        }
    }
}

TEST_F(RasterFrameTest, WaitReturnsZeroOutsideTheSchedulerAndYieldsResume) {
    wram_word(wram::FrameCounter, 0x037F);
    EXPECT_EQ(run_direct(CODE_80DAE5_M0X0, lbl::CODE_80DAE5, entry).result, 0);
    expect_every_yield_resumes(lbl::CODE_80DAE5, entry);
}

TEST_F(RasterFrameTest, ButtonExitDelaysWithTheDisplayOff) {
    wram_word(wram::FrameCounter, 0x0010);
    const uint64_t stay = run_translated(lbl::CODE_80DAE5, entry).clocks;
    press = 0x1000;
    const uint64_t leave = run_translated(lbl::CODE_80DAE5, entry).clocks;
    // The 65,536 rounds of DEX/BNE take 327,679 cycles; the rest of the exit
    // path (the call, two short blocks, the jump) is a few dozen more.
    EXPECT_GE(leave - stay, 327679u * 6);
    EXPECT_LE(leave - stay, (327679u + 120) * 6);
    // A yield inside the delay resumes the loop in the interpreter.
    // The first stop in the loop, then deadlines further into it (one
    // round is 5 cycles).
    uint64_t first = 0;
    for (uint64_t deadline = 1; first == 0;) {
        Outcome o = run_translated(lbl::CODE_80DAE5, entry, deadline);
        ASSERT_FALSE(o.wai_stop);
        if (o.stop_pc == 0x80DB69) first = deadline;
        deadline = o.cpu.master_clock + 1;
    }
    const std::vector<uint64_t> deadlines{first, first + 30000 * 5 * 6, first + 65000 * 5 * 6};
    auto stops = expect_yields_resume_at(lbl::CODE_80DAE5, entry, deadlines);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x80DB69u), 3);
}

} // namespace
