// The water-line raster effect's VBlank side: the table placement relative
// to the water line (CODE_80B3D7) and the two set-ups that set the fixed
// colour and the layers (CODE_80B375, CODE_80B38B, which runs on into the
// placement). Expectations follow the routines' steps: d = $01F8 - s with
// s = RasterAnchorY + camera y, n = min(-d, 192), p the frame parity.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// The dump starts at $7E0000 and runs on through bank $7F, so $7F0200 is index $10200.
uint8_t at(const Outcome& o, uint32_t addr24) { return o.wram[addr24 - 0x7E0000]; }
// A 16-bit store shows up as two byte writes, low byte first, to neighbouring registers: $0203 to
// $4312 gives $03 at $4312 and $02 at $4313. It does not fit $2112, which takes both bytes at one
// address.
void add_word(std::vector<IoWrite>& io, uint16_t reg, uint16_t v) {
    io.push_back({reg, static_cast<uint8_t>(v & 0xFF)});
    io.push_back({static_cast<uint16_t>(reg + 1), static_cast<uint8_t>(v >> 8)});
}

// What the placement writes, from its steps.
struct Placement {
    std::vector<IoWrite> io;
    bool tables_written = false;
    uint8_t channel1_count = 0, colour_count = 0;
    bool dp4c_written = false;
    uint16_t dp4c = 0, dp4e = 0, a = 0;
    uint64_t cycles = 0;
};

// A model of the routine for comparison. Example with s = $0200 on an even frame: d = $FFF8, n =
// 8, so channel 1 starts at $0200 + 24 = $0218, channel 2 at $2000 + 40 = $2028 and channel 3 at
// $2402 + 40 = $242A.
Placement expected_placement(uint16_t anchor_y, uint16_t camera_y, uint16_t frame) {
    Placement e;
    const uint16_t d = static_cast<uint16_t>(0x01F8 - anchor_y - camera_y);
    const unsigned p = frame & 1;
    // The path hangs on bit 15 of the wrapped difference, not on comparing s with $01F8. For s =
    // $81F8, d is $8000 and counts as negative; for s = $81F9 it is $7FFF and takes the other
    // path.
    if (d & 0x8000) {
        const unsigned neg = static_cast<uint16_t>(-d);
        // The skip stops at 192 lines, so a water line far above cannot push the starts further
        // into the tables.
        const unsigned n = neg < 0xC0 ? neg : 0xC0;
        const uint16_t a1t1 = static_cast<uint16_t>((p ? 0x0500 : 0x0200) + 3 * n);
        // Odd frames start channels 2 and 3 two entries, or 10 bytes, further on. The largest m is
        // therefore 194, and the value left in $4C is m, not n.
        const unsigned m = n + 2 * p;
        add_word(e.io, 0x4312, a1t1);
        add_word(e.io, 0x4322, static_cast<uint16_t>(0x2000 + 5 * m));
        add_word(e.io, 0x4332, static_cast<uint16_t>(0x2402 + 5 * m));
        e.dp4c_written = true;
        e.dp4c = static_cast<uint16_t>(m);
        e.dp4e = a1t1;
        // The two-way terms are the clamp and the frame parity. An even, unclamped frame comes to
        // 159 cycles, which is 954 clocks at 6 per cycle.
        e.cycles = 18 + 10 + (neg < 0xC0 ? 1 : 3) + 30 + (p ? 13 : 1) + 57 + 3 + 39;
    } else {
        add_word(e.io, 0x4312, p ? 0x0500 : 0x0200);
        // On an even frame of this path channels 2 and 3 get no new start address and keep what
        // they had.
        if (p) {
            add_word(e.io, 0x4322, 0x2000);
            add_word(e.io, 0x4332, 0x2402);
        }
        e.tables_written = true;
        // Both counts are cut to a byte: d = $01F8 gives $F9 and d = 255 gives 0. On odd frames
        // the colour count is two higher, so d = 254 gives 1 there.
        e.channel1_count = static_cast<uint8_t>(d + 1);
        e.colour_count = static_cast<uint8_t>(p ? d + 3 : d + 1);
        // On this path $4E keeps the full 16-bit d, on the other one the start address of channel
        // 1.
        e.dp4e = d;
        e.cycles = 18 + 1 + 13 + (p ? 6 : 1 + 3) + 41 + (p ? 38 : 1) + 3 + 39;
    }
    const uint16_t v = static_cast<uint16_t>(camera_y + anchor_y + 0x14);
    // The scroll register is written twice, low byte then high byte, and A ends with its bytes
    // swapped. For s = $01F9, v is $020D, the writes are $0D and $02, and A is $0D02.
    e.io.push_back({0x2112, static_cast<uint8_t>(v & 0xFF)});
    e.io.push_back({0x2112, static_cast<uint8_t>(v >> 8)});
    e.a = static_cast<uint16_t>(v << 8 | v >> 8);
    return e;
}

class WaterSurfaceTablesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80B3D7);
        // The set-up's tables: first line counts 1, and scratch words that
        // must be written before they are read.
        for (uint32_t t : {0x7F0200u, 0x7F0500u, 0x7E2000u, 0x7E2402u}) wram_byte(t, 0x01);
        wram_word(0x4C, 0xBEEF);
        wram_word(0x4E, 0xCAFE);
    }
    // Sets all three inputs of the placement; to be called before the run, as the routine reads
    // them from work RAM.
    void place(uint16_t anchor_y, uint16_t camera_y, uint16_t frame) {
        wram_word(wram::RasterAnchorY, anchor_y);
        wram_word(wram::CameraY, camera_y);
        wram_word(wram::FrameCounter, frame);
    }
    // Both channel 1 tables get the same count whatever the parity, and so do both colour tables.
    // Where the path writes no counts, the 1 from SetUp must still stand, and $4C must keep its
    // $BEEF unless the path writes it.
    void check(const Outcome& o, const Placement& e) {
        EXPECT_EQ(o.io, e.io);
        const uint8_t c1 = e.tables_written ? e.channel1_count : 0x01;
        const uint8_t cc = e.tables_written ? e.colour_count : 0x01;
        EXPECT_EQ(at(o, 0x7F0200), c1);
        EXPECT_EQ(at(o, 0x7F0500), c1);
        EXPECT_EQ(at(o, 0x7E2000), cc);
        EXPECT_EQ(at(o, 0x7E2402), cc);
        EXPECT_EQ(word(o, 0x4C), e.dp4c_written ? e.dp4c : 0xBEEF);
        EXPECT_EQ(word(o, 0x4E), e.dp4e);
        EXPECT_EQ(o.cpu.a, e.a);
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
    }
};

// The cases sit on both sides of each edge: the sign of d at $01F8/$01F9 and $81F8/$81F9, the
// clamp at 191/192 lines, and the count byte at d = 127/128 and 254/255.
TEST_F(WaterSurfaceTablesTest, PlacesTheTablesForEveryWaterLine) {
    // s = anchor y + camera y. The anchor and the camera share s in
    // different ways so that both reads count.
    struct Case {
        const char* what;
        uint16_t anchor_y, camera_y;
    } cases[] = {
        {"s $01F8: d = 0", 0x0100, 0x00F8},
        {"s $01F9: d = -1", 0x01F9, 0x0000},
        {"s $0200: n = 8", 0x0080, 0x0180},
        {"s $02B7: n = 191", 0x02B7, 0x0000},
        {"s $02B8: n = 192", 0x0000, 0x02B8},
        {"s $4000: clamped", 0x2000, 0x2000},
        {"s $81F8: the last clamped", 0x81F8, 0x0000},
        {"s $81F9: bit 15 of d clear", 0x8000, 0x01F9},
        {"s $FFFF", 0xFFFF, 0x0000},
        {"s $0179: d = 127", 0x0079, 0x0100},
        {"s $0178: d = 128", 0x0078, 0x0100},
        {"s $00FA: d = 254", 0x00FA, 0x0000},
        {"s $00F9: d = 255", 0x0000, 0x00F9},
        {"s 0: d = $01F8", 0x0000, 0x0000},
        {"camera y $0100, anchor $0080", 0x0080, 0x0100},
    };
    // The frames $FFFE and $FFFF must act like 0 and 1, since only bit 0 of the frame counter
    // counts.
    for (const Case& c : cases)
        for (uint16_t frame : {0x0000, 0x0001, 0xFFFE, 0xFFFF}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(frame);
            place(c.anchor_y, c.camera_y, frame);
            Outcome o = run_differential(lbl::CODE_80B3D7, Entry{});
            const Placement e = expected_placement(c.anchor_y, c.camera_y, frame);
            check(o, e);
            EXPECT_EQ(run_direct(CODE_80B3D7_M0X0, lbl::CODE_80B3D7, Entry{}).clocks, 6 * e.cycles);
        }
}

// The numbers here are written out instead of taken from expected_placement, so a mistake shared
// by the model and the routine would still show.
TEST_F(WaterSurfaceTablesTest, DocumentedValues) {
    // d = -1: A1T1 $0203 / $0503, A1T2 $2005 / $200F, A1T3 $2407 / $2411.
    place(0x01F9, 0, 0);
    Outcome o = run_differential(lbl::CODE_80B3D7, Entry{});
    std::vector<IoWrite> io;
    add_word(io, 0x4312, 0x0203);
    add_word(io, 0x4322, 0x2005);
    add_word(io, 0x4332, 0x2407);
    io.push_back({0x2112, 0x0D});
    io.push_back({0x2112, 0x02});
    EXPECT_EQ(o.io, io);
    place(0x01F9, 0, 1);
    o = run_differential(lbl::CODE_80B3D7, Entry{});
    // With d negative the writes come in a fixed order: indexes 0 and 1 hold the start of channel
    // 1, 2 and 3 that of channel 2, 4 and 5 that of channel 3, and the scroll bytes follow.
    EXPECT_EQ(o.io[0].value | o.io[1].value << 8, 0x0503);
    EXPECT_EQ(o.io[2].value | o.io[3].value << 8, 0x200F);
    EXPECT_EQ(o.io[4].value | o.io[5].value << 8, 0x2411);
    // m = n + 2 = 3 on an odd frame with n = 1.
    EXPECT_EQ(word(o, 0x4C), 3);
    // n = 192: odd frames end at $0740, $23CA, $27CC.
    place(0x81F8, 0, 1);
    o = run_differential(lbl::CODE_80B3D7, Entry{});
    EXPECT_EQ(o.io[0].value | o.io[1].value << 8, 0x0740);
    EXPECT_EQ(o.io[2].value | o.io[3].value << 8, 0x23CA);
    EXPECT_EQ(o.io[4].value | o.io[5].value << 8, 0x27CC);
    // Camera y $0100 and anchor $0080: BG3VOFS $94 then $01, A = $9401.
    place(0x0080, 0x0100, 0);
    o = run_differential(lbl::CODE_80B3D7, Entry{});
    EXPECT_EQ(o.io.back(), (IoWrite{0x2112, 0x01}));
    // Taken from the end, because an even frame with d from 0 up has only four writes and the
    // scroll pair is not at index 6.
    EXPECT_EQ(o.io[o.io.size() - 2], (IoWrite{0x2112, 0x94}));
    EXPECT_EQ(o.cpu.a, 0x9401);
    EXPECT_EQ(at(o, 0x7F0200), 0x79) << "d = $78";
    // Anchor 0 and camera 0: the count $F9 and v = $0014.
    place(0, 0, 0);
    o = run_differential(lbl::CODE_80B3D7, Entry{});
    EXPECT_EQ(at(o, 0x7E2402), 0xF9);
    EXPECT_EQ(o.cpu.a, 0x1400);
}

// Two frames in a row are needed, as the start addresses live on in the DMA registers and not in
// work RAM.
TEST_F(WaterSurfaceTablesTest, AnEvenFrameBelowTheTopKeepsTheColourStartsOfTheFrameBefore) {
    // An odd frame with n = 5 sets A1T2 $2023 and A1T3 $2425; the even frame
    // after it with d >= 0 leaves them.
    place(0x01FD, 0, 1);
    Outcome first = run_differential(lbl::CODE_80B3D7, Entry{});
    ASSERT_EQ(first.io[2].value | first.io[3].value << 8, 0x2023);
    ASSERT_EQ(first.io[4].value | first.io[5].value << 8, 0x2425);
    // The second frame's inputs are patched into the first outcome before it is carried on. Work
    // RAM is little endian, so the two anchor bytes make $0100, which gives d = $F8. The frame
    // counter was 1, so its low byte is enough.
    first.wram[wram::FrameCounter] = 2;
    first.wram[wram::RasterAnchorY] = 0x00;
    first.wram[wram::RasterAnchorY + 1] = 0x01;
    Entry next = routine_test::continuing(first);
    Outcome second = run_translated(lbl::CODE_80B3D7, next);
    // A register counts as untouched only if neither of its two bytes is written.
    for (const IoWrite& w : second.io) EXPECT_TRUE(w.addr != 0x4322 && w.addr != 0x4323 && w.addr != 0x4332 &&
                                                   w.addr != 0x4333);
    // Still the odd frame's values, with m = 5 + 2 = 7 and 7 * 5 = 35 = $23. Channel 1, in
    // contrast, moves from $050F to $0200.
    EXPECT_EQ(console->dma->channels[2].a1_address, 0x2023);
    EXPECT_EQ(console->dma->channels[3].a1_address, 0x2425);
    EXPECT_EQ(console->dma->channels[1].a1_address, 0x0200);
}

TEST_F(WaterSurfaceTablesTest, YieldsAtEveryBlockOfEachPath) {
    // Above the top (odd and even, clamped and not) and below it (even: the
    // 8-bit copy of $80:B478; odd: the 16-bit copy).
    struct Case {
        uint16_t anchor_y, frame;
    } cases[] = {{0x0200, 0}, {0x0200, 1}, {0x4000, 0}, {0x0100, 0}, {0x0100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor_y);
        SCOPED_TRACE(c.frame);
        place(c.anchor_y, 0, c.frame);
        expect_every_yield_resumes(lbl::CODE_80B3D7, Entry{});
    }
    // The 8-bit copy resumes in the interpreter with M = 1: the stop lies at
    // $80:B478 between the table writes and the BG3VOFS writes.
    place(0x0100, 0, 0);
    // Guards the check above: if no yield fell on this block, the resume with M = 1 would never
    // have been tried and the test would pass without it.
    bool saw = false;
    for (const auto& point : yield_points(lbl::CODE_80B3D7, Entry{}))
        if (point.block == 0x80B478) saw = true;
    EXPECT_TRUE(saw);
    Entry slow;
    slow.fastrom = false;
    place(0x0100, 0, 0);
    // Bank $80 at the slow rate costs 8 clocks per cycle, so the 120 cycles of this path make 960.
    EXPECT_EQ(run_direct(CODE_80B3D7_M0X0, lbl::CODE_80B3D7, slow).clocks, 8 * expected_placement(0x0100, 0, 0).cycles);
}

// All three listings are needed because CODE_80B38B does not return by itself but runs on into
// CODE_80B3D7. The anchor y of $0100 with camera y 0 gives d = $F8, so these tests meet only the
// placement's path that writes the counts.
class WaterRasterSetupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80B375, lbl::CODE_80B38B, lbl::CODE_80B3D7});
        for (uint32_t t : {0x7F0200u, 0x7F0500u, 0x7E2000u, 0x7E2402u}) wram_byte(t, 0x01);
        wram_word(wram::RasterAnchorY, 0x0100);
    }
};

// $FDFF has every bit set but bit 9 and must give the same colour as 0, so no other flag may
// matter. In the fixed colour register the top three bits select the colour planes and the low
// five the intensity: $FE is 30 on all three, $E4 is 4.
TEST_F(WaterRasterSetupTest, FixedColourFollowsBitNine) {
    struct Case {
        uint16_t flags;
        uint8_t coldata;
        uint64_t cycles;
    } cases[] = {{0x0000, 0xFE, 13 + 1 + 16}, {0xFDFF, 0xFE, 13 + 1 + 16}, {0x0200, 0xE4, 13 + 3 + 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        wram_word(wram::GameStateFlags, c.flags);
        Entry entry;
        entry.x = 0x1234;
        Outcome o = run_differential(lbl::CODE_80B375, entry);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2132, c.coldata}}));
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
        expect_every_yield_resumes(lbl::CODE_80B375, entry);
        for (bool fast : {true, false}) {
            entry.fastrom = fast;
            EXPECT_EQ(run_direct(CODE_80B375_M0X0, lbl::CODE_80B375, entry).clocks, c.cycles * (fast ? 6 : 8));
        }
    }
}

// Inside means that anchor x minus camera x, taken as a signed 16-bit value, lies from -64 to 319.
// The subtraction wraps: camera $FFE0 and anchor $0010 are $30 apart and inside. The anchor $FE00
// is no special case either, and falls inside once the camera reaches $FCC1, where the difference
// is 319.
TEST_F(WaterRasterSetupTest, TheAnchorWindowSwitchesTheWaterLine) {
    struct Case {
        const char* what;
        uint16_t anchor_x, camera_x, flags, frame;
        bool inside;
    } cases[] = {
        {"screen x -64", 0x00C0, 0x0100, 0x0000, 0, true},
        {"screen x 319", 0x023F, 0x0100, 0x0200, 1, true},
        {"screen x 320", 0x0240, 0x0100, 0x0000, 0, false},
        {"screen x -65", 0x00BF, 0x0100, 0x0200, 1, false},
        {"no anchor, camera 0", 0xFE00, 0x0000, 0x0000, 0, false},
        {"no anchor, camera $FCC0", 0xFE00, 0xFCC0, 0x0000, 0, false},
        {"no anchor, camera $FCC1", 0xFE00, 0xFCC1, 0x0000, 0, true},
        {"no anchor, camera $FE40", 0xFE00, 0xFE40, 0x0000, 1, true},
        {"camera $FFE0, anchor $0010", 0x0010, 0xFFE0, 0x0000, 1, true},
        {"flags $FDFF inside", 0x0100, 0x0100, 0xFDFF, 0xFFFF, true},
        {"flags $0200 outside", 0x0400, 0x0100, 0x0200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::RasterAnchorX, c.anchor_x);
        wram_word(wram::CameraX, c.camera_x);
        wram_word(wram::GameStateFlags, c.flags);
        wram_word(wram::FrameCounter, c.frame);
        Outcome o = run_differential(lbl::CODE_80B38B, Entry{});
        const bool bit9 = (c.flags & 0x0200) != 0;
        // The same flag as in CODE_80B375 but another pair of intensities, 3 with the bit set and
        // 9 without. It is written before the window is tested, so it appears in both outcomes.
        std::vector<IoWrite> want = {{0x2132, static_cast<uint8_t>(bit9 ? 0xE3 : 0xE9)}};
        uint64_t cycles = 13 + (bit9 ? 3 : 1) + 31;
        // Outside, the main screen gets BG1, BG2 and sprites and the sub screen nothing, even with
        // bit 9 set, and no DMA register or scroll is touched.
        if (!c.inside) {
            add_word(want, 0x212C, 0x0013);
            cycles += 14;
        } else {
            // The set-up picks the table of the opposite parity from the placement's: an even
            // frame writes $0500 here and $0200 a little later. Both writes are expected in the
            // log, and the later one stands.
            add_word(want, 0x4312, (c.frame & 1) ? 0x0200 : 0x0500);
            // With bit 9 set the high byte 4 puts BG3 on the sub screen through $212D.
            add_word(want, 0x212C, bit9 ? 0x0413 : 0x0013);
            const Placement p = expected_placement(0x0100, 0, c.frame);
            // The placement's writes must come last, since the set-up runs into it after its own
            // stores.
            want.insert(want.end(), p.io.begin(), p.io.end());
            // An even frame inside the window with bit 9 clear adds up to 85 cycles of set-up and
            // 120 of placement: 205 cycles, or 1230 clocks.
            cycles += 1 + 12 + ((c.frame & 1) ? 1 : 3) + 18 + (bit9 ? 3 : 1) + 5 + p.cycles;
        }
        EXPECT_EQ(o.io, want);
        EXPECT_EQ(o.cpu.s, 0x01FF) << "the placement's RTS returns to the set-up's caller";
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_FALSE(o.cpu.flag_x);
        expect_every_yield_resumes(lbl::CODE_80B38B, Entry{});
        EXPECT_EQ(run_direct(CODE_80B38B_M0X0, lbl::CODE_80B38B, Entry{}).clocks, 6 * cycles);
    }
}

} // namespace
