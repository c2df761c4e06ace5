// The HDMA display handlers (bank $B9): the window table, the BG3 wave table,
// the main-screen and CGRAM splits, the BG2 scroll splits and the BG2 scroll
// tables of bank $7F, each with its channels, its enable word and the
// entrance's colour math.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/level_frame.h"
#include "wram/raster_effects.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

constexpr uint16_t kEntrance = 3;
// Four bytes per entrance, so entrance 3 has its record at $B9D7AE + 12 = $B9D7BA. SetUp plants
// the record there, and handler_entry passes the same entrance doubled, as 6 in A and X.
constexpr uint32_t kColourMath = 0xB9D7AE + 4 * kEntrance;
constexpr uint32_t kWave = 0x808BA8;

// Takes a bus address in bank $7E or $7F, or a plain offset into work RAM: $7F0200 becomes $10200,
// while $0687 is used as it is. The range at to at + n has to lie inside the outcome's RAM image.
std::vector<uint8_t> bytes(const Outcome& o, uint32_t at, size_t n) {
    if (at >= 0x7E0000) at -= 0x7E0000;
    return std::vector<uint8_t>(o.wram.begin() + at, o.wram.begin() + at + n);
}

// The colour math of the fixture's entrance: CGADSUB $44, colour $0421.
const std::vector<IoWrite> kColourMathWrites = {{0x2131, 0x44}, {0x2132, 0x21}, {0x2132, 0x41}, {0x2132, 0x81}};

// Appends the colour math's four writes behind the given ones, which also pins the order: a
// display handler programs its channels first and calls CODE_B9AD17 last. The list is taken by
// value, so the caller's copy stays as it was.
std::vector<IoWrite> then_colour_math(std::vector<IoWrite> io) {
    io.insert(io.end(), kColourMathWrites.begin(), kColourMathWrites.end());
    return io;
}

class HdmaDisplayTest : public routine_test::RoutineTest {
protected:
    // CODE_B9AD17 is loaded with the handlers because each of them calls it before returning. The
    // two bank $80 routines are stubs that leave DB at $80, the value the wave table test expects
    // on exit.
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_80AA42, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0x80; });
        stub(lbl::CODE_80A992, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0x80; });
        wram_word(wram::EntranceNumber, kEntrance);
        // The CGADSUB byte, then the colour as a little-endian word at the next two bytes, $0421.
        // Its three 5-bit parts are 1 each, and COLDATA takes them one at a time with a select
        // bit: $20 + 1, $40 + 1 and $80 + 1, as kColourMathWrites lists.
        rom(kColourMath, {0x44, 0x21, 0x04, 0x00});
        rom_listings({lbl::CODE_B9887B, lbl::CODE_B98AD4, lbl::CODE_B98AE2, lbl::CODE_B98AF4, lbl::CODE_B98D2A,
                      lbl::CODE_B98D9A, lbl::CODE_B98E9C, lbl::CODE_B98EAA, lbl::CODE_B98EB6, lbl::CODE_B98F29,
                      lbl::CODE_B9AD17});
    }
    // The state in which the level load's dispatcher reaches a handler: a JSL frame on the stack,
    // then a jump, with twice the entrance in A and X. Y holds a marker that some tests look for
    // afterwards, to show that the handler preserves it.
    static Entry handler_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0xB9;
        e.a = e.x = 2 * kEntrance;
        e.y = 0x1357;
        return e;
    }
    // Stops at the given yield points (indices into the walk; the last one
    // if past its end) resume and end as the uninterrupted run; returns the
    // stop addresses.
    std::vector<uint32_t> stops_at(const KitLabel& l, const Entry& e, std::vector<size_t> at) {
        auto points = yield_points(l, e);
        std::vector<uint64_t> deadlines;
        // An index past the end falls back to the last yield point, so 100000 means the final stop
        // whatever the walk's length. This relies on the walk having at least one point.
        for (size_t i : at) deadlines.push_back(points[std::min(i, points.size() - 1)].deadline);
        return expect_yields_resume_at(l, e, deadlines);
    }
};

// The names repeat SetUp's rom_listings list as strings; a routine added to one list belongs in
// the other too.
TEST_F(HdmaDisplayTest, FixtureKeepsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_B9887B", "CODE_B98AD4", "CODE_B98AE2", "CODE_B98AF4", "CODE_B98D2A",
                                             "CODE_B98D9A", "CODE_B98E9C", "CODE_B98EAA", "CODE_B98EB6", "CODE_B98F29",
                                             "CODE_B9AD17"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HdmaDisplayTest, TheWindowHandlerBuildsAnEmptyWindowOnEveryLine) {
    // The table is 224 entries of three bytes, 672 in all, followed by a two-byte end word. The
    // marker sits at offset 674, the first byte that must survive.
    wram_byte(wram::WedgeWindowTable + 3 * 224 + 2, 0x99); // after the end word: kept
    wram_byte(0x0698, 0x66);   // after the small table: kept
    // The high byte has one HDMA enable bit per channel: $0E is channels 1, 2 and 3. The expected
    // $0401 shows that the handler replaces this byte as a whole and keeps the low byte.
    wram_word(wram::DmaEnableShadow, 0x0E01);
    Outcome o = run_differential(lbl::CODE_B9887B, handler_entry());

    std::vector<uint8_t> window;
    // One line each, with left edge $FF and right edge $FE. A window whose left edge lies beyond
    // its right edge covers no pixel.
    for (int k = 0; k < 224; ++k) window.insert(window.end(), {0x01, 0xFF, 0xFE});
    window.insert(window.end(), {0x00, 0x00, 0x99});
    EXPECT_EQ(bytes(o, wram::WedgeWindowTable, window.size()), window);
    // Three entries of a line count and four data bytes, for 127, 32 and 1 lines, then an end
    // word: 17 bytes from $0687 to $0697. The eighteenth is the marker at $0698.
    EXPECT_EQ(bytes(o, wram::LoadHdmaTables, 18),
              (std::vector<uint8_t>{0x7F, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0x01, 0, 0, 0xF0, 0xFF, 0, 0, 0x66}));
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0401) << "channel 2 on, channel 4 programmed but off";
    // Channel 2 writes the register pair $2126/$2127 (the window 1 edges) from $7F1C28. Channel 4
    // writes $2108 from $B98901, the byte right behind the handler's RTL at $B98900.
    EXPECT_EQ(o.io, then_colour_math({{0x4320, 0x01}, {0x4321, 0x26}, {0x4322, 0x28}, {0x4323, 0x1C}, {0x4324, 0x7F},
                                      {0x4327, 0x00}, {0x4340, 0x00}, {0x4341, 0x08}, {0x4342, 0x01}, {0x4343, 0x89},
                                      {0x4344, 0xB9}, {0x4347, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.y, 0x1357);

    // The walk: the dispatcher's jump, the entry, 224 loop passes, the table
    // end, the colour math's entry, the return.
    EXPECT_EQ(stops_at(lbl::CODE_B9887B, handler_entry(), {1, 2, 3, 100, 225, 226, 227, 228}),
              (std::vector<uint32_t>{0xB9887B, 0xB988AB, 0xB988AB, 0xB988AB, 0xB988AB, 0xB988C2, 0xB9AD17, 0xB98900}));
}

// The BG3 offset of entry k as the wave table gives it: the wave byte read at
// the index 0, 8, ..., 56, 63, 55, ..., 7 of the entry's half period,
// magnitude floor(9w / 512), negative in the second half of each period.
uint16_t wave_offset(const std::vector<uint8_t>& wave, int k) {
    static const int index[16] = {0, 8, 16, 24, 32, 40, 48, 56, 63, 55, 47, 39, 31, 23, 15, 7};
    // Integer division rounds down: 9 * 56 = 504 gives 0, 9 * 57 = 513 gives 1, and 9 * 255 = 2295
    // gives 4, the largest magnitude possible.
    const int m = 9 * wave[index[k % 16]] / 512;
    // The sign flips every 16 entries, so a full period is 32. A magnitude of 4 becomes $FFFC in
    // the second half, and 0 stays $0000.
    return static_cast<uint16_t>((k % 32) >= 16 ? -m : m);
}

TEST_F(HdmaDisplayTest, TheWaveTableFollowsTheWaveBytes) {
    struct Case {
        const char* what;
        uint8_t first; // the wave byte of entry 0
    };
    for (Case c : {Case{"a first byte below 57 gives 0", 56}, Case{"57 gives 1", 57}, Case{"255 gives 4", 255}}) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> wave(65);
        for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<uint8_t>(i * 37 + 11);
        wave[0] = c.first;
        // Byte 8 serves entry 1 and, 16 entries later in the negative half, entry 17, which is
        // checked below.
        wave[8] = 0; // a zero in the negative half is stored as 0
        rom(kWave, wave);
        wram_byte(wram::WedgeWindowTable + 3 * 288, 0xA5); // after entry 287: kept
        // Both fade words start nonzero so that the zeros expected after the run can only come
        // from the routine.
        wram_word(wram::FadeState, 0x00FF);
        wram_word(wram::FadeRequestedLevel, 0x00FF);
        // The wave set-up is a near subroutine that ends in RTS, so it does not get the JSL frame
        // of handler_entry().
        Entry e;
        e.db = 0xB9;
        Outcome o = run_differential(lbl::CODE_B98AF4, e);
        for (int k = 0; k < 288; ++k) {
            const uint16_t v = wave_offset(wave, k);
            ASSERT_EQ(bytes(o, wram::WedgeWindowTable + 3u * k, 3), (std::vector<uint8_t>{0x01, static_cast<uint8_t>(v),
                                                                            static_cast<uint8_t>(v >> 8)}))
                << "entry " << k;
        }
        const uint32_t first = wram::WedgeWindowTable + 1; // entry 0's offset word
        EXPECT_EQ(word(o, first), c.first == 255 ? 4 : c.first == 57 ? 1 : 0);
        EXPECT_EQ(word(o, first + 3 * 16), static_cast<uint16_t>(-word(o, first)));
        EXPECT_EQ(word(o, first + 3 * 17), 0x0000) << "the negation of 0";
        EXPECT_EQ(bytes(o, wram::WedgeWindowTable + 3 * 32, 3), bytes(o, wram::WedgeWindowTable, 3));
        const uint16_t last = wave_offset(wave, 287);
        EXPECT_EQ(bytes(o, wram::WedgeWindowTable + 3 * 287, 4),
                  (std::vector<uint8_t>{0x01, static_cast<uint8_t>(last), static_cast<uint8_t>(last >> 8), 0xA5}))
            << "entry 287 is the last one written";
        // $0360 is 864, or 3 * 288: the byte offset just behind the last entry.
        EXPECT_EQ(word(o, wram::ScratchWords), 0x0360);
        EXPECT_EQ(word(o, wram::FadeState), 0);
        EXPECT_EQ(word(o, wram::FadeRequestedLevel), 0);
        // Channel 2 writes $2112, the BG3 vertical scroll, twice per entry, low byte first. No
        // colour math follows here, since that call belongs to the two handlers.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4320, 0x02}, {0x4321, 0x12}, {0x4322, 0x28}, {0x4323, 0x1C},
                                              {0x4324, 0x7F}, {0x4327, 0x00}}));
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_80AA42"}));
        EXPECT_EQ(o.cpu.db, 0x80);
    }
    // A yield at each kind of loop block (8B23 in a pass of the falling
    // half, 8B49 in a negative one) resumes there.
    std::vector<uint32_t> stops = stops_at(lbl::CODE_B98AF4, Entry{}, {0, 1, 2, 3, 4, 40, 41, 42, 43, 70, 71, 72, 73,
                                                                       100000});
    // Only the presence of each block among the stops is required, not its position, because the
    // path through a pass depends on the entry's half period and sign.
    for (uint32_t block : {0xB98AF4u, 0xB98B18u, 0xB98B23u, 0xB98B26u, 0xB98B49u, 0xB98B51u, 0xB98B74u})
        EXPECT_NE(std::find(stops.begin(), stops.end(), block), stops.end()) << std::hex << block;
}

TEST_F(HdmaDisplayTest, TheWavePairLeavesHdmaOffAndTheFadePrepared) {
    struct Case {
        const KitLabel* handler;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{&lbl::CODE_B98AD4, {"CODE_80AA42"}}, {&lbl::CODE_B98AE2, {"CODE_80AA42", "CODE_80A992"}}};
    wram_word(wram::DmaEnableShadow, 0x0401);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->name);
        Outcome o = run_differential(*c.handler, handler_entry());
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0001) << "channel 2 programmed, HDMA off";
        EXPECT_EQ(o.io, then_colour_math({{0x4320, 0x02}, {0x4321, 0x12}, {0x4322, 0x28}, {0x4323, 0x1C},
                                          {0x4324, 0x7F}, {0x4327, 0x00}}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
        const std::vector<uint32_t> stops = stops_at(*c.handler, handler_entry(), {0, 1, 2, 500, 100000});
        // The index 100000 was clamped to the last yield point, which must be the handler's own
        // return: $B98AD4 + $0D = $B98AE1 or $B98AE2 + $11 = $B98AF3.
        EXPECT_EQ(stops.back(), c.handler->addr + (c.handler == &lbl::CODE_B98AD4 ? 0x0D : 0x11)) << "its own RTL";
    }
}

TEST_F(HdmaDisplayTest, TheWavePairsCallsPushTheirBlocksReturnAddresses) {
    // With the wave set-up as a stub the walk is short: every block resumes,
    // and each call finds the address of the block after it (minus 1) on top.
    std::vector<uint32_t> returns;
    // Makes a stub hook that records the return address on the stack. S points at the free byte
    // below it, so the low byte is at S + 1, the high byte at S + 2 and, for a JSL only, the bank
    // at S + 3.
    auto top = [&returns](bool jsl) {
        return [&returns, jsl](RecompCpu* cpu) {
            const uint16_t s = cpu->s;
            uint32_t r = cpu->wram[s + 1] | cpu->wram[s + 2] << 8;
            if (jsl) r |= static_cast<uint32_t>(cpu->wram[s + 3]) << 16;
            returns.push_back(r);
        };
    };
    stub(lbl::CODE_B98AF4, StubReturn::kRts, top(false));
    stub(lbl::CODE_80A992, StubReturn::kRtl, top(true));
    stub(lbl::CODE_B9AD17, StubReturn::kRtl, top(true));
    struct Case {
        const KitLabel* handler;
        std::vector<uint32_t> returns;
    };
    // A call pushes the address of its own last byte. The three-byte JSR at $B98AD4 leaves $8AD6,
    // and the four-byte JSL at $B98AE5 leaves $B98AE8.
    const Case cases[] = {{&lbl::CODE_B98AD4, {0x8AD6, 0xB98AE0}}, {&lbl::CODE_B98AE2, {0x8AE4, 0xB98AE8, 0xB98AF2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler->name);
        // The hooks append on every run, including those of expect_every_yield_resumes below. The
        // list is therefore emptied first and compared straight after the single run.
        returns.clear();
        run_translated(*c.handler, handler_entry());
        EXPECT_EQ(returns, c.returns);
        expect_every_yield_resumes(*c.handler, handler_entry());
    }
}

TEST_F(HdmaDisplayTest, TheMainScreenSplitTableAndRasterAnchor) {
    // Fills from $0687 with $BEEF, low byte first. The table takes six bytes, so the seventh must
    // still read $EF.
    for (uint16_t a = wram::LoadHdmaTables; a < 0x068E; a += 2) wram_word(a, 0xBEEF);
    wram_word(wram::RasterAnchorX, 0x1234);
    wram_word(wram::DmaEnableShadow, 0x0801);
    Outcome o = run_differential(lbl::CODE_B98D2A, handler_entry());
    // 112 lines of $17, then $15, then the end. HDMA leaves the register alone after the end
    // marker, so $15 holds for the rest of the screen: bit 1, BG2, is off the main screen from
    // there on.
    EXPECT_EQ(bytes(o, wram::LoadHdmaTables, 7), (std::vector<uint8_t>{0x70, 0x17, 0x01, 0x15, 0x00, 0x00, 0xEF}));
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0201);
    EXPECT_EQ(word(o, wram::RasterAnchorX), 0xFE00);
    EXPECT_EQ(o.io, then_colour_math({{0x4310, 0x00}, {0x4311, 0x2C}, {0x4312, 0x87}, {0x4313, 0x06}, {0x4314, 0x00},
                                      {0x4317, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B98D2A, handler_entry());
}

TEST_F(HdmaDisplayTest, TheCgramSplitPointsChannelThreeAtTheImage) {
    wram_word(wram::LoadHdmaTables, 0xBEEF);
    wram_word(wram::FlashRequestedPosition, 0x0020);
    wram_word(wram::DmaEnableShadow, 0x0601);
    Outcome o = run_differential(lbl::CODE_B98D9A, handler_entry());
    EXPECT_EQ(word(o, wram::FlashRequestedPosition), 0x0001);
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0801);
    EXPECT_EQ(word(o, wram::LoadHdmaTables), 0xBEEF) << "no table of its own";
    // Mode 3 from register $2121 writes the CGRAM address twice and then the colour data twice, so
    // each table entry sets one colour. The source is $B9C823 in ROM.
    EXPECT_EQ(o.io, then_colour_math({{0x4330, 0x03}, {0x4331, 0x21}, {0x4332, 0x23}, {0x4333, 0xC8}, {0x4334, 0xB9},
                                      {0x4335, 0x00}, {0x4337, 0x00}, {0x4338, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B98D9A, handler_entry());
}

TEST_F(HdmaDisplayTest, TheTwoScrollSplitsDifferOnlyInTheirVerticalScroll) {
    struct Case {
        const KitLabel* routine;
        std::vector<IoWrite> bg2vofs;
    };
    // BG2VOFS takes its low byte first, so the pairs are $00EC and $FFFF (-1). CODE_B98EB6 is the
    // end both handlers share; entered directly, it sets no vertical scroll.
    const Case cases[] = {{&lbl::CODE_B98E9C, {{0x2110, 0xEC}, {0x2110, 0x00}}},
                          {&lbl::CODE_B98EAA, {{0x2110, 0xFF}, {0x2110, 0xFF}}},
                          {&lbl::CODE_B98EB6, {}}};
    for (uint16_t a = wram::LoadHdmaTables; a < 0x0690; a += 2) wram_word(a, 0xBEEF);
    wram_word(wram::DmaEnableShadow, 0x6401);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine->name);
        Outcome o = run_differential(*c.routine, handler_entry());
        // Two entries of a count and a zero scroll word, then an end word: eight bytes, with the
        // fill's $EF untouched behind them.
        EXPECT_EQ(bytes(o, wram::LoadHdmaTables, 9), (std::vector<uint8_t>{0x7F, 0, 0, 0x01, 0, 0, 0, 0, 0xEF}));
        EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0201);
        std::vector<IoWrite> io = c.bg2vofs;
        io.insert(io.end(), {{0x4310, 0x02}, {0x4311, 0x0F}, {0x4312, 0x87}, {0x4313, 0x06}, {0x4314, 0x00},
                             {0x4317, 0x00}});
        EXPECT_EQ(o.io, then_colour_math(io));
        EXPECT_EQ(o.cpu.s, 0x01FF) << "CODE_B98EB6's RTL returns for the handler";
        expect_every_yield_resumes(*c.routine, handler_entry());
    }
}

TEST_F(HdmaDisplayTest, TheBg2ScrollTablesOfBankSevenF) {
    // Seeds the third byte of each entry, the scroll's high byte. The expected table has these
    // values again, so the handler may write only the line count and the low byte.
    for (uint32_t k = 0; k < 128; ++k) wram_byte(0x7F0202 + 3 * k, static_cast<uint8_t>(0x40 + k));
    wram_byte(0x7F0382, 0x77);
    wram_byte(0x7F0433, 0x5A); // no end marker is written here: it keeps what it held
    wram_word(wram::DmaEnableShadow, 0x0801);
    Outcome o = run_differential(lbl::CODE_B98F29, handler_entry());

    std::vector<uint8_t> first;
    for (uint32_t k = 0; k < 128; ++k) first.insert(first.end(), {0x01, 0x00, static_cast<uint8_t>(0x40 + k)});
    first.insert(first.end(), {0x00, 0x00, 0x77});
    EXPECT_EQ(bytes(o, 0x7F0200, first.size()), first);
    std::vector<uint8_t> second = {0x60, 0x00, 0x00};
    // After 96 lines at scroll 0, eight pairs alternate between 0 and 1 every four lines, for 64
    // more. That makes 3 + 8 * 6 = 51 bytes, so the marker at $7F0433 comes next.
    for (int i = 0; i < 8; ++i) second.insert(second.end(), {0x04, 0x00, 0x00, 0x04, 0x01, 0x00});
    second.push_back(0x5A);
    EXPECT_EQ(bytes(o, 0x7F0400, second.size()), second);
    EXPECT_EQ(word(o, wram::DmaEnableShadow), 0x0601);
    EXPECT_EQ(o.io, then_colour_math({{0x4310, 0x02}, {0x4311, 0x0F}, {0x4312, 0x00}, {0x4313, 0x02}, {0x4314, 0x7F},
                                      {0x4317, 0x00}, {0x4320, 0x02}, {0x4321, 0x10}, {0x4322, 0x00}, {0x4323, 0x04},
                                      {0x4324, 0x7F}, {0x4327, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.y, 0x1357);

    // The walk: the jump, the entry, 128 passes, the second table's start, 8
    // passes, the channels, the colour math's entry, the return.
    EXPECT_EQ(stops_at(lbl::CODE_B98F29, handler_entry(), {1, 2, 60, 129, 130, 131, 135, 138, 139, 140, 141}),
              (std::vector<uint32_t>{0xB98F29, 0xB98F2C, 0xB98F2C, 0xB98F2C, 0xB98F3B, 0xB98F56, 0xB98F56, 0xB98F56,
                                     0xB98F7D, 0xB9AD17, 0xB98FB3}));
}

} // namespace
