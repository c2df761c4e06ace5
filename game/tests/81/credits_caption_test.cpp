// The credits screen's set-up and caption: the font upload into VRAM with
// its reserved blocks, the fade step's clamps and colours, the caption
// layouts (measure and draw: centring, spaces, the last byte, x wrapping),
// the hand-over of line $F071 to the text roll, the OAM buffer's end, and
// the resumes from every yield.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/credits.h"
#include "wram/shared.h"

#include "recomp_stack.h"
#include "runtime_state.h"

#include <vector>

namespace {

using namespace credits_test;

constexpr uint32_t kLine = 0x81E200;

class CreditsCaptionTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81D323, lbl::CODE_81D373, lbl::CODE_81D39B, lbl::CODE_81D3B7, lbl::CODE_81D3F4});
        wram_word(wram::OamWritePointer, 0x0200);
    }
    static Entry update() {
        Entry e;
        e.jsl = true;
        e.db = 0x81;
        e.x = 4;
        return e;
    }
    // The caption entries from $0200 on: x, y, tile, attribute.
    static std::vector<std::vector<uint8_t>> entries(const Outcome& o, int n) {
        std::vector<std::vector<uint8_t>> v;
        for (int i = 0; i < n; ++i)
            v.push_back({o.wram[0x200 + 4 * i], o.wram[0x201 + 4 * i], o.wram[0x202 + 4 * i], o.wram[0x203 + 4 * i]});
        return v;
    }
};

TEST_F(CreditsCaptionTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81D323", "CODE_81D373", "CODE_81D39B", "CODE_81D3B7", "CODE_81D3F4"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsCaptionTest, SetUpUploadsTheFontAndSwitchesTheCaptionOff) {
    std::vector<uint8_t> font(1536);
    for (size_t i = 0; i < font.size(); ++i) font[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    rom(0xE9D6DC, font);
    io_init(0x2115, 0x80);
    wram_word(wram::CaptionLine, 0xE200);
    wram_word(wram::CaptionLevel, 31);
    wram_word(wram::CaptionStep, 1);
    wram_word(wram::CaptionColourIndex, 0x00B1);
    wram_word(wram::CaptionAttribute, 0x0007);
    Entry e;
    e.jsl = true;
    e.db = 0x81;
    Outcome o = run_differential(lbl::CODE_81D323, e);
    auto font_word = [&](int i) { return static_cast<uint16_t>(font[2 * i] | font[2 * i + 1] << 8); };
    for (int tile = 0; tile < 96; ++tile) {
        for (int row = 0; row < 8; ++row)
            ASSERT_EQ(o.vram[0x1A00 + 16 * tile + row], font_word(8 * tile + row)) << tile << "/" << row;
        for (int row = 8; row < 16; ++row) ASSERT_EQ(o.vram[0x1A00 + 16 * tile + row], 0) << tile << "/" << row;
    }
    EXPECT_EQ(o.vram[0x1FF7], font_word(767)); // the last font word, $E9:DCDA
    for (uint16_t block : {0x1A89, 0x1A8B, 0x1A8D}) EXPECT_EQ(word(o, block), 0xFFFF);
    EXPECT_EQ(word(o, wram::CaptionLevel), 0);
    EXPECT_EQ(word(o, wram::CaptionStep), 0);
    EXPECT_EQ(word(o, wram::CaptionColourIndex), 0);
    EXPECT_EQ(word(o, wram::CaptionLine), 0xE200); // kept
    EXPECT_EQ(word(o, wram::CaptionAttribute), 0x0007);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.x, 0x0600);
    EXPECT_EQ(o.cpu.y, 0xFFFF);
    EXPECT_EQ(o.cpu.db, 0x81);
}

TEST_F(CreditsCaptionTest, FadeStepClampsAndColours) {
    const struct {
        uint16_t level, step, after, grey, red;
    } cases[] = {
        {30, 5, 31, 0x7FFF, 15}, {2, 0xFFFD, 0, 0, 0}, {0, 0, 0, 0, 0}, {10, 1, 11, 0x2D6B, 5}, {0x3F, 1, 31, 0x7FFF, 15},
    };
    wram_word(wram::CaptionLine, 0); // no line: the step alone
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        wram_word(wram::CaptionLevel, c.level);
        wram_word(wram::CaptionStep, c.step);
        wram_word(wram::CaptionAttribute, 0x3331);
        Outcome o = run_differential(lbl::CODE_81D373, update());
        EXPECT_EQ(word(o, wram::CaptionLevel), c.after);
        EXPECT_EQ(word(o, wram::CaptionColours), c.grey);
        EXPECT_EQ(word(o, wram::CaptionColours + 2), c.red);
        EXPECT_EQ(word(o, wram::CaptionAttribute), 0x3301);
        EXPECT_EQ(word(o, 0x4C), c.after);
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
}

TEST_F(CreditsCaptionTest, CaptionLayouts) {
    const struct {
        std::vector<uint8_t> line;
        std::vector<std::vector<uint8_t>> want;
    } cases[] = {
        {{0x41, 0xC2}, {{0x78, 0xC8, 0xC1, 0x01}, {0x80, 0xC8, 0xC2, 0x01}}},
        {{0xA0}, {{0x7C, 0xC8, 0xA0, 0x01}}},
        {{0x41, 0x20, 0xC2}, {{0x74, 0xC8, 0xC1, 0x01}, {0x84, 0xC8, 0xC2, 0x01}}},
    };
    wram_word(wram::CaptionLine, 0xE200);
    wram_word(wram::CaptionLevel, 31);
    wram_word(wram::CaptionAttribute, 0x0031);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.size());
        rom(kLine, c.line);
        Outcome o = run_differential(lbl::CODE_81D373, update());
        EXPECT_EQ(entries(o, static_cast<int>(c.want.size())), c.want);
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200 + 4 * c.want.size());
        EXPECT_EQ(word(o, 0x7A), 0xE200);
        EXPECT_EQ(word(o, 0x4E), 0x00C8);
        EXPECT_EQ(o.cpu.x, 0x0200 + 4 * c.want.size());
    }
    // 40 cells: the start x is $FFE0 and the x bytes wrap through $00.
    std::vector<uint8_t> wide(40, 0x41);
    wide.back() = 0xC1;
    rom(kLine, wide);
    Outcome o = run_differential(lbl::CODE_81D373, update());
    EXPECT_EQ(o.wram[0x200], 0xE0);
    EXPECT_EQ(o.wram[0x200 + 4 * 4], 0x00); // the fifth entry
    EXPECT_EQ(o.wram[0x200 + 4 * 39], (0xE0 + 8 * 39) & 0xFF);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200 + 4 * 40);
}

TEST_F(CreditsCaptionTest, NothingDrawnWithoutLevelOrLine) {
    rom(kLine, {0x41, 0xC2});
    for (uint16_t level : {0, 31}) {
        SCOPED_TRACE(level);
        wram_word(wram::CaptionLevel, level);
        wram_word(wram::CaptionLine, level ? 0 : 0xE200);
        Outcome o = run_differential(lbl::CODE_81D373, update());
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200);
        EXPECT_EQ(word(o, 0x7A), 0);
    }
}

TEST_F(CreditsCaptionTest, LineF071HandsTheFrameToTheTextRoll) {
    stub(lbl::CODE_81EED0, StubReturn::kRtl);
    wram_word(wram::CaptionLine, 0xF071);
    wram_word(wram::CaptionLevel, 31);
    Outcome o = run_differential(lbl::CODE_81D373, update());
    ASSERT_EQ(call_names(o), std::vector<std::string>{"CODE_81EED0"});
    EXPECT_EQ(o.calls[0].a, 0xF071);
    EXPECT_EQ(o.calls[0].x, 4);
    EXPECT_EQ(o.calls[0].s, 0x01FF - 3); // on the far entry's frame
    EXPECT_EQ(word(o, 0x7A), 0xF071);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200);
    // With level 0 the pointer is not even read.
    wram_word(wram::CaptionLevel, 0);
    EXPECT_TRUE(run_differential(lbl::CODE_81D373, update()).calls.empty());
}

TEST_F(CreditsCaptionTest, DrawStopsAtTheEndOfTheOamBuffer) {
    // Not the console's behaviour (its draw writes on past $03FF): the mend
    // at the loop's head, on both sides of the comparison.
    rom(kLine, {0x41, 0x42, 0x43, 0xC4});
    wram_word(wram::CaptionLine, 0xE200);
    wram_word(wram::CaptionLevel, 31);
    wram_word(wram::OamWritePointer, 0x03F8);
    for (int i = 0; i < 16; ++i) wram_word(0x0400 + 2 * i, 0x5555);
    Outcome o = run_differential(lbl::CODE_81D373, update());
    EXPECT_EQ(o.wram[0x3F8], 0x70); // four cells start at x $70
    EXPECT_EQ(o.wram[0x3FA], 0xC1);
    EXPECT_EQ(o.wram[0x3FC], 0x78);
    EXPECT_EQ(o.wram[0x3FE], 0xC2); // then the line is dropped
    for (int i = 0; i < 16; ++i) EXPECT_EQ(word(o, 0x0400 + 2 * i), 0x5555) << i;
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_81D373, update());
}

TEST_F(CreditsCaptionTest, ResumesFromEveryYield) {
    rom(kLine, {0x41, 0xC2});
    wram_word(wram::CaptionLine, 0xE200);
    wram_word(wram::CaptionLevel, 31);
    expect_every_yield_resumes(lbl::CODE_81D373, update());
}

// A line without an end byte: the measure scans on, pass by pass, until the
// frame watchdog (its clock here jumps 10 s per look) raises the abort.
uint64_t g_fake_ms = 0;
uint64_t fake_clock() { return g_fake_ms += 10000; }

TEST_F(CreditsCaptionTest, LineWithoutAnEndEndsInTheWatchdogAbort) {
    console_init([](ConsoleState*) {
        g_fake_ms = 0;
        g_runtime_frame.frame_counter = 1;
        recomp_set_clock(fake_clock);
        recomp_frame_watchdog_arm();
    });
    wram_word(0x7A, 0x0000);
    Entry e;
    e.db = 0x7F; // 64 KiB of zero bytes
    Outcome o = run_translated(lbl::CODE_81D39B, e);
    recomp_set_clock(nullptr);
    g_runtime_frame.frame_counter = 0;
    EXPECT_GT(o.cpu.y, 1000); // it scanned on
    EXPECT_LT(o.cpu.y, 0x8000); // and the abort ended it
}

} // namespace
