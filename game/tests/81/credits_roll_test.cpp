// The text roll: the idle state, the start request, the end, the rise on
// odd frames, the drop of the top line (with a blank line after it), the
// layout (centring, one character at column $7C, 32 characters at column
// 0, spaces, blank lines, the $00 $00 end, the bottom limit), the OAM
// buffer's end, and the resumes from every yield.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/credits.h"
#include "wram/shared.h"

#include <vector>

namespace {

using namespace credits_test;

constexpr uint32_t kText = 0x81EFDE;

class CreditsRollTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81EEA1, lbl::CODE_81EED0});
        wram_word(wram::OamWritePointer, 0x0200);
    }
    static Entry call() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.x = 6;
        return e;
    }
    // A roll already running at `position` over the text at $EFDE.
    void running(uint16_t position, uint16_t end = 0xF070) {
        wram_word(wram::CaptionLine, 2);
        wram_word(wram::TextRollLine, 0xEFDE);
        wram_word(wram::TextRollPosition, position);
        wram_word(wram::TextRollEnd, end);
        wram_word(wram::CaptionAttribute, 0x3380);
    }
    // The roll's OAM entries from $0200 on: the word at +0 (x, y) and +2.
    static std::vector<std::pair<uint16_t, uint16_t>> entries(const Outcome& o) {
        std::vector<std::pair<uint16_t, uint16_t>> v;
        for (uint16_t a = 0x0200; a < word(o, wram::OamWritePointer); a += 4) v.push_back({word(o, a), word(o, a + 2)});
        return v;
    }
};

TEST_F(CreditsRollTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81EEA1", "CODE_81EED0"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsRollTest, IdleRollDoesNothing) {
    Outcome o = run_differential(lbl::CODE_81EEA1, call());
    EXPECT_EQ(word(o, wram::CaptionLine), 0);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0200);
    EXPECT_EQ(word(o, wram::TextRollLine), 0);
    EXPECT_EQ(o.cpu.db, 0x80);
}

TEST_F(CreditsRollTest, RequestStartsTheRollAndDrawsItsFirstFrame) {
    rom(kText, {0xC1, 0xC2});
    wram_word(wram::CaptionLine, 1);
    for (uint16_t frame : {0, 1}) {
        SCOPED_TRACE(frame);
        wram_word(wram::FrameCounter, frame);
        Outcome o = run_differential(lbl::CODE_81EEA1, call());
        EXPECT_EQ(word(o, wram::CaptionLine), 2);
        EXPECT_EQ(word(o, wram::TextRollLine), 0xEFDE);
        EXPECT_EQ(word(o, wram::TextRollEnd), 0xF070);
        EXPECT_EQ(word(o, wram::CaptionAttribute), 0x3380);
        EXPECT_EQ(word(o, wram::TextRollPosition), frame ? 0xDEFD : 0xDFFD);
        // One character: column $7C, Y = row - 8 ($D8 at the start position).
        using E = std::vector<std::pair<uint16_t, uint16_t>>;
        EXPECT_EQ(entries(o), (frame ? E{{0xD77C, 0x33C1}} : E{{0xD87C, 0x33C1}}));
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CreditsRollTest, LayoutOfTheVisibleLines) {
    // "AB", a blank line, "C", then the end of the shown text; "D" below it.
    rom(kText, {0x41, 0xC2, 0x00, 0xC3, 0x00, 0x00, 0xC4});
    running(0x50FD);
    Outcome o = run_differential(lbl::CODE_81EEA1, call());
    const std::vector<std::pair<uint16_t, uint16_t>> want = {
        {0x4978, 0x33C1}, {0x4980, 0x33C2}, // row $51: two characters from column $78
        {0x797C, 0x33C3},                   // 24 rows down, plus a blank line of 24
    };
    EXPECT_EQ(entries(o), want);
    EXPECT_EQ(word(o, wram::CaptionLine), 2);
    // Lower on the screen the same text meets the bottom limit: from $B8FD
    // on "C" would start at row $E8, which is not drawn.
    running(0xB7FD);
    EXPECT_EQ(entries(run_differential(lbl::CODE_81EEA1, call())).size(), 3u);
    running(0xB8FD);
    EXPECT_EQ(entries(run_differential(lbl::CODE_81EEA1, call())).size(), 2u);
}

TEST_F(CreditsRollTest, WidthsAndSpaces) {
    const struct {
        std::vector<uint8_t> line;
        std::vector<std::pair<uint16_t, uint16_t>> want;
    } cases[] = {
        {{0x41, 0x20, 0xC2}, {{0x7874, 0x33C1}, {0x7884, 0x33C2}}},
        {{0xA0}, {}},
        {{0x41, 0x20, 0xA0}, {{0x7874, 0x33C1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.size());
        rom(kText, c.line);
        rom(kText + c.line.size(), {0x00, 0x00});
        running(0x7FFD);
        EXPECT_EQ(entries(run_differential(lbl::CODE_81EEA1, call())), c.want);
    }
    // 32 characters: the first at column 0, one row lower.
    std::vector<uint8_t> wide(32, 0x41);
    wide.back() = 0xC1;
    rom(kText, wide);
    rom(kText + 32, {0x00, 0x00});
    running(0x7FFD);
    Outcome o = run_differential(lbl::CODE_81EEA1, call());
    const auto got = entries(o);
    ASSERT_EQ(got.size(), 32u);
    EXPECT_EQ(got[0].first, 0x7800);
    EXPECT_EQ(got[31].first, 0x78F8);
}

TEST_F(CreditsRollTest, TopLineIsDroppedWhenItLeaves) {
    const struct {
        std::vector<uint8_t> text;
        uint16_t line, position;
    } cases[] = {
        {{0xC1, 0xC2, 0xC3}, 0xEFDF, 0x17FD},
        {{0xC1, 0x00, 0xC3, 0xC4}, 0xEFE0, 0x2FFD},
    };
    wram_word(wram::FrameCounter, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        rom(kText, c.text);
        running(0x00FD);
        Outcome o = run_differential(lbl::CODE_81EEA1, call());
        EXPECT_EQ(word(o, wram::TextRollLine), c.line);
        EXPECT_EQ(word(o, wram::TextRollPosition), c.position);
        EXPECT_FALSE(entries(o).empty());
    }
    // Even frames do not move the text.
    wram_word(wram::FrameCounter, 2);
    running(0x00FD);
    EXPECT_EQ(word(run_differential(lbl::CODE_81EEA1, call()), wram::TextRollPosition), 0x00FD);
}

TEST_F(CreditsRollTest, RollEndsOneFrameAfterTheLastDrop) {
    rom(kText, {0xC1, 0xC2, 0xC3});
    wram_word(wram::FrameCounter, 1);
    running(0x00FD, 0xEFE0);
    wram_word(wram::TextRollLine, 0xEFDF);
    Outcome o = run_differential(lbl::CODE_81EEA1, call());
    EXPECT_EQ(word(o, wram::TextRollLine), 0xEFE0);
    EXPECT_EQ(word(o, wram::CaptionLine), 2); // still running
    EXPECT_TRUE(entries(o).empty());           // nothing drawn on that frame
    Outcome end = run_differential(lbl::CODE_81EEA1, next_state_run(o, 0));
    EXPECT_EQ(word(end, wram::CaptionLine), 0);
    EXPECT_EQ(word(end, wram::OamWritePointer), 0x0200);
}

TEST_F(CreditsRollTest, EntriesStopAtTheEndOfTheOamBuffer) {
    // Not the console's behaviour (its roll writes on past $03FF): the mends
    // before the entry's stores and the pointer's step, on both sides of the
    // comparison.
    rom(kText, {0x41, 0x42, 0x43, 0xC4, 0x00, 0x00});
    running(0x7FFD);
    wram_word(wram::OamWritePointer, 0x03F8);
    for (int i = 0; i < 16; ++i) wram_word(0x0400 + 2 * i, 0x5555);
    Outcome o = run_differential(lbl::CODE_81EEA1, call());
    EXPECT_EQ(word(o, 0x03F8), 0x7870);
    EXPECT_EQ(word(o, 0x03FC), 0x7878);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(word(o, 0x0400 + 2 * i), 0x5555) << i;
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
    expect_every_yield_resumes(lbl::CODE_81EEA1, call());
}

TEST_F(CreditsRollTest, ResumesFromEveryYield) {
    rom(kText, {0x41, 0xC2, 0x00, 0xC3, 0x00, 0x00});
    running(0x50FD);
    expect_every_yield_resumes(lbl::CODE_81EEA1, call());
}

} // namespace
