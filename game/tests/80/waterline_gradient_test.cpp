// The water-line colour gradient of a level's VBlank: the colour fill of
// CGRAM 0-15, the colour set chosen by bit 9 of GameStateFlags, the anchor
// window, the channel starts and first line counts of the six tables, and
// BG3's vertical scroll. Expectations follow the routine's steps.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Predicts the register writes, table bytes and direct-page words of HDMA_SetupWaterlineGradient
// and compares them with a real run of the routine. expected_gradient models one call from the
// anchor, the camera, the flags and the frame; run_case places the same inputs in WRAM, runs the
// routine and checks the outcome against that model. SetUp has to run first, because its sentinel
// values show which words a path leaves alone. The last two tests bypass the model: one compares
// literal start addresses, the other checks resuming after yields.
constexpr uint32_t kTables[6] = {0x7F0200, 0x7F0500, 0x7E2000, 0x7E2402, 0x7E2808, 0x7E2C0A};

void add_word(std::vector<IoWrite>& io, uint16_t reg, uint16_t v) {
    io.push_back({reg, static_cast<uint8_t>(v & 0xFF)});
    io.push_back({static_cast<uint16_t>(reg + 1), static_cast<uint8_t>(v >> 8)});
}

// The expected effects of one call. counts and dp4c tell run_case whether the table bytes and the
// word at $4C were written at all; where they stay false it expects the sentinels from SetUp.
struct Gradient {
    std::vector<IoWrite> io;
    bool counts = false;
    uint8_t channel1 = 0, colour = 0;
    bool dp4c = false;
    uint16_t dp4c_value = 0, dp4e = 0, a = 0;
};

// Records the writes in the routine's own order, because run_case compares the whole I/O list
// element by element. Sums are cast back to 16 bits so that they wrap as the CPU's do. inside_out
// is reported separately, since a dp4e of 0 is also a real result (d = 0).
Gradient expected_gradient(uint16_t anchor_x, uint16_t camera_x, uint16_t anchor_y, uint16_t camera_y, uint16_t flags,
                           uint16_t frame, bool* inside_out) {
    Gradient e;
    const bool set1 = flags & 0x0200;
    const uint16_t y = set1 ? 0x0002 : 0x0060, x = set1 ? 0x0808 : 0;
    e.io.push_back({0x2121, 0x00});
    e.io.push_back({0x2122, static_cast<uint8_t>(y)});
    // CGRAM takes a colour as a low byte, then a high byte. The first low byte goes out before the
    // loop and the last high byte after it, so these 15 turns complete 16 colours in 32 data
    // writes.
    for (int i = 0; i < 15; ++i) {
        e.io.push_back({0x2122, static_cast<uint8_t>(y >> 8)});
        e.io.push_back({0x2122, static_cast<uint8_t>(y)});
    }
    e.io.push_back({0x2122, static_cast<uint8_t>(y >> 8)});
    // The subtraction wraps, so one unsigned comparison tests both edges of the window, -64 to
    // 319. Anchor $00BF with camera $0100 gives $FFFF and fails; anchor $023F gives $017F and
    // passes.
    const bool inside = static_cast<uint16_t>(anchor_x - camera_x + 0x40) < 0x0180;
    *inside_out = inside;
    if (!inside) {
        add_word(e.io, 0x212C, 0x1300);
        e.a = 0x1300;
        return e;
    }
    add_word(e.io, 0x212C, 0x1304);
    const uint16_t d = static_cast<uint16_t>(0x01F8 - anchor_y - camera_y);
    const unsigned p = frame & 1;
    if (d & 0x8000) {
        // n is the distance past $01F8, capped at 192. Each step skips 3 bytes in channel 1's
        // table and 5 in the colour tables, where an odd frame skips two steps more. n = 8 on an
        // odd frame gives dp4e = $0318, a channel 1 start of $0518 and dp4c = 50.
        const unsigned neg = static_cast<uint16_t>(-d), n = neg < 0xC0 ? neg : 0xC0;
        e.dp4e = static_cast<uint16_t>(3 * n + (p ? 0x0300 : 0));
        add_word(e.io, 0x4312, static_cast<uint16_t>(e.dp4e + 0x0200));
        e.dp4c = true;
        e.dp4c_value = static_cast<uint16_t>(5 * (n + 2 * p));
        add_word(e.io, 0x4322, static_cast<uint16_t>(0x2000 + x + e.dp4c_value));
        add_word(e.io, 0x4332, static_cast<uint16_t>(0x2402 + x + e.dp4c_value));
    } else {
        e.dp4e = d;
        add_word(e.io, 0x4312, p ? 0x0500 : 0x0200);
        e.counts = true;
        // The first line count is cut to a byte. d = 254 gives $FF for channel 1, but on an odd
        // frame the colour count is 257, stored as 1.
        e.channel1 = static_cast<uint8_t>(d + 1);
        e.colour = static_cast<uint8_t>(p ? d + 3 : d + 1);
        // On even frames this branch writes no start address for channels 2 and 3, and the
        // comparison of the full I/O list would catch an extra write.
        if (p) {
            add_word(e.io, 0x4322, static_cast<uint16_t>(0x2000 + x));
            add_word(e.io, 0x4332, static_cast<uint16_t>(0x2402 + x));
        }
    }
    const uint16_t v = static_cast<uint16_t>(camera_y + anchor_y + 0x14);
    e.io.push_back({0x2112, static_cast<uint8_t>(v)});
    e.io.push_back({0x2112, static_cast<uint8_t>(v >> 8)});
    // The accumulator ends with the bytes of the scroll word swapped: v = $0114 gives $1401.
    e.a = static_cast<uint16_t>(v << 8 | v >> 8);
    return e;
}

class WaterlineGradientTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::HDMA_SetupWaterlineGradient);
        for (uint32_t t : kTables) wram_byte(t, 0x01);
        wram_word(0x4C, 0xBEEF);
        wram_word(0x4E, 0xCAFE);
        console_init([](ConsoleState* c) {
            // Every CGRAM word starts with a value of its own, so word 16 still holding $7010
            // proves that the fill stopped after colour 15.
            for (int j = 0; j < 256; ++j) c->ppu->mem.cgram[j] = static_cast<uint16_t>(0x7000 + j);
        });
    }
    void run_case(uint16_t anchor_x, uint16_t camera_x, uint16_t anchor_y, uint16_t camera_y, uint16_t flags,
                  uint16_t frame) {
        wram_word(wram::RasterAnchorX, anchor_x);
        wram_word(wram::CameraX, camera_x);
        wram_word(wram::RasterAnchorY, anchor_y);
        wram_word(wram::CameraY, camera_y);
        wram_word(wram::GameStateFlags, flags);
        wram_word(wram::FrameCounter, frame);
        bool inside = false;
        const Gradient e = expected_gradient(anchor_x, camera_x, anchor_y, camera_y, flags, frame, &inside);
        Entry entry;
        entry.db = 0x80;
        Outcome o = run_differential(lbl::HDMA_SetupWaterlineGradient, entry);
        EXPECT_EQ(o.io, e.io);
        const uint16_t colour = (flags & 0x0200) ? 0x0002 : 0x0060;
        for (int j = 0; j < 16; ++j) EXPECT_EQ(console->ppu->mem.cgram[j], colour) << j;
        EXPECT_EQ(console->ppu->mem.cgram[16], 0x7010);
        // The tables are bus addresses, while the outcome's WRAM is indexed from $7E:0000, so
        // $7F0200 becomes $10200. The first two tables hold channel 1's count, the other four the
        // colour count.
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(o.wram[kTables[t] - 0x7E0000], e.counts ? (t < 2 ? e.channel1 : e.colour) : 0x01) << t;
        EXPECT_EQ(o.wram[0x4C] | o.wram[0x4D] << 8, e.dp4c ? e.dp4c_value : 0xBEEF);
        EXPECT_EQ(o.wram[0x4E] | o.wram[0x4F] << 8, inside ? e.dp4e : 0xCAFE);
        EXPECT_EQ(o.cpu.a, e.a);
        EXPECT_EQ(o.cpu.x, (flags & 0x0200) ? 0x0808 : 0);
        EXPECT_EQ(o.cpu.y, colour);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
    }
};

// The rows sit on either side of each window edge. Anchor $FE00 shows that the test is purely
// arithmetic: camera $FCC1 puts it at 319, inside. Flags $FDFF set every bit except bit 9, so they
// still select colour 0060.
TEST_F(WaterlineGradientTest, TheAnchorWindowAndTheColourSet) {
    struct Case {
        const char* what;
        uint16_t anchor_x, camera_x, flags;
    } cases[] = {
        {"-64", 0x00C0, 0x0100, 0x0000},  {"319", 0x023F, 0x0100, 0x0200}, {"-65", 0x00BF, 0x0100, 0x0000},
        {"320", 0x0240, 0x0100, 0x0200},  {"no anchor, camera $FCC0", 0xFE00, 0xFCC0, 0x0000},
        {"no anchor, camera $FCC1", 0xFE00, 0xFCC1, 0xFDFF},
    };
    for (const Case& c : cases)
        for (uint16_t frame : {0, 1}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(frame);
            run_case(c.anchor_x, c.camera_x, 0x0100, 0x0000, c.flags, frame);
        }
}

TEST_F(WaterlineGradientTest, PlacesTheTablesForEveryWaterLine) {
    // s = anchor y + camera y: d = 0, -1, n = 8, 191, 192, the clamp, the
    // bit-15 split, d = 127, 128, 254, 255 and $01F8.
    const uint16_t sums[] = {0x01F8, 0x01F9, 0x0200, 0x02B7, 0x02B8, 0x4000, 0x81F8,
                             0x81F9, 0x0179, 0x0178, 0x00FA, 0x00F9, 0x0000};
    for (uint16_t s : sums)
        for (uint16_t flags : {0x0000, 0x0200})
            for (uint16_t frame : {0, 1}) {
                SCOPED_TRACE(s);
                SCOPED_TRACE(flags);
                SCOPED_TRACE(frame);
                // The camera takes a fixed $0040 of the sum, so both terms of d are exercised; the
                // x pair, 128 apart, stays inside the window.
                run_case(0x0180, 0x0100, static_cast<uint16_t>(s - 0x0040), 0x0040, flags, frame);
            }
}

TEST_F(WaterlineGradientTest, DocumentedStarts) {
    // d = -1 with set 1: A1T1 $0203 / $0503, A1T2 $2005 + X / $200F + X.
    wram_word(wram::RasterAnchorX, 0x0100);
    wram_word(wram::CameraX, 0x0100);
    wram_word(wram::RasterAnchorY, 0x01F9);
    wram_word(wram::GameStateFlags, 0x0200);
    Outcome o = run_differential(lbl::HDMA_SetupWaterlineGradient, Entry{});
    // Finds the first write to a register and joins it with the write right after it as the high
    // byte. -1 cannot equal a 16-bit word, so a missing write fails the comparison. The capture is
    // by reference, so the lambda reads the new outcome each time o is reassigned.
    auto word_written = [&o](uint16_t reg) {
        for (size_t i = 0; i + 1 < o.io.size(); ++i)
            if (o.io[i].addr == reg) return o.io[i].value | o.io[i + 1].value << 8;
        return -1;
    };
    EXPECT_EQ(word_written(0x4312), 0x0203);
    EXPECT_EQ(word_written(0x4322), 0x2005 + 0x0808);
    EXPECT_EQ(word_written(0x4332), 0x2407 + 0x0808);
    wram_word(wram::FrameCounter, 1);
    o = run_differential(lbl::HDMA_SetupWaterlineGradient, Entry{});
    EXPECT_EQ(word_written(0x4312), 0x0503);
    EXPECT_EQ(word_written(0x4322), 0x200F + 0x0808);
    EXPECT_EQ(word_written(0x4332), 0x2411 + 0x0808);
    // n = 192, odd frame: $0740, $23CA + X, $27CC + X.
    wram_word(wram::RasterAnchorY, 0x4000);
    o = run_differential(lbl::HDMA_SetupWaterlineGradient, Entry{});
    EXPECT_EQ(word_written(0x4312), 0x0740);
    EXPECT_EQ(word_written(0x4322), 0x23CA + 0x0808);
    EXPECT_EQ(word_written(0x4332), 0x27CC + 0x0808);
}

TEST_F(WaterlineGradientTest, YieldsAtEveryBlockOfEachPath) {
    wram_word(wram::RasterAnchorX, 0x0100);
    wram_word(wram::CameraX, 0x0100);
    struct Case {
        // In order: above the split on an even and an odd frame, the clamp at 192, below the split
        // on both parities, and an anchor 768 pixels from the camera for the early exit.
        uint16_t anchor_y, flags, frame, anchor_x;
    } cases[] = {{0x0200, 0x0000, 0, 0x0100}, {0x0200, 0x0200, 1, 0x0100}, {0x4000, 0, 0, 0x0100},
                 {0x0100, 0x0200, 0, 0x0100}, {0x0100, 0, 1, 0x0100},      {0x0100, 0, 0, 0x0400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor_y);
        SCOPED_TRACE(c.frame);
        wram_word(wram::RasterAnchorX, c.anchor_x);
        wram_word(wram::RasterAnchorY, c.anchor_y);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::FrameCounter, c.frame);
        expect_every_yield_resumes(lbl::HDMA_SetupWaterlineGradient, Entry{});
    }
}

} // namespace
