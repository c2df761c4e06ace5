// The tilemap column builders of both map layouts and their tail: a column of
// 32 tilemap words built from the fixture's map and metatile set, compared
// with the interpreter on the same bytes, with a model of the layouts, and
// with the blocks' cycle counts.
#include "tilemap_fixture.h"

#include "host_calls.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// The map addresses are split in use: the low word goes into the level map pointer, the high byte
// into the map bank byte. $C4:8000 is thus pointer $8000 in bank $C4.
constexpr uint32_t kMapA = 0xC48000;   // column-ordered map, its metatile set at $C4:C000
constexpr uint32_t kMapB = 0xC50000;   // row-ordered map
constexpr uint8_t kSetBankB = 0xC6;    // the row-ordered map's metatile set at $C6:C000

int g_select_calls = 0;
uint16_t g_select_shift = 0;
// With the shift at 0 the hook leaves A as it came, so counting its calls is its only effect.
void counting_select(RecompCpu* cpu) {
    ++g_select_calls;
    cpu->a = static_cast<uint16_t>(cpu->a + g_select_shift);
}

// The cases fill this struct by position, so the order of its fields matters. Only bit 15 of dir
// counts in the model: set, the left edge at cam_x is built; clear, the right edge at cam_x +
// $0100. section is a byte offset, 0 or $C0, to one of two column buffers from $092D. The default
// for streamed matches only a camera x of $FFF8 or above, so the other cases do build.
struct Build {
    bool type_b = false;
    uint16_t cam_x = 0, cam_y = 0, dir = 0, section = 0, streamed = 0xFFF8;
    uint16_t set = 0xC000;             // [$1B11]
};

// Nine metatiles of four rows give 36 scratch words. The ninth is needed because the 32 copied
// words may start up to three rows into the first metatile: 3 + 31 = 34 is the highest index read.
struct Expected {
    std::array<uint16_t, 36> scratch{};
    std::array<uint16_t, 32> buffer{};
    uint64_t cycles = 0;
    uint16_t map_pointer = 0;          // dp $4C after the nine passes
};

class ColumnBuildersTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"Level_BuildTilemapColumn_TypeA", "Level_BuildTilemapColumn_TypeB", "CODE_818810"});
        // Map entries: metatile numbers 0-63 with every flip, bit 11 now and
        // then and noise in bits 12-13.
        for (uint32_t i = 0; i < 0x10000; i += 2) {
            // 7 is odd, so 64 entries in a row meet each metatile number once, while the flip bits
            // below go round their four combinations every four entries.
            uint16_t e = static_cast<uint16_t>((i / 2 * 7) & 63);
            e |= static_cast<uint16_t>(((i / 2) % 4) << 14);
            if ((i / 2) % 5 == 0) e |= 0x0800;
            if ((i / 2) % 3 == 0) e |= 0x3000;
            rom_word(0xC40000 | i, e);
            // Down a column of the row-ordered map i grows by $80, which leaves the metatile
            // number and the two flip bits as they were. The XOR with the row number modulo 4
            // makes them change: the first entries of rows 0-3 get flips 0, $4000, $8000 and
            // $C000.
            rom_word(0xC50000 | i, static_cast<uint16_t>(e ^ (i / 0x80 % 4) << 14)); // flips change by map row
        }
        // Metatile sets: word (n, r, c) = n << 4 | r << 2 | c, some with
        // their own flip and priority bits (the column-ordered map's set
        // from $C4:C000, the other's filling its banks).
        for (uint32_t bank : {0xC40000u, 0xC60000u, 0xC70000u}) {
            // This has to run after the map loop, since the set at $C4:C000 replaces map entries
            // written there. Bank $C7 is filled because a set at $C6:FFF0 is read on into it.
            for (uint32_t off = bank == 0xC40000u ? 0xC000 : 0; off < 0x10000; off += 2) {
                uint32_t n = off / 32 & 63, r = off / 8 & 3, c = off / 2 & 3;
                uint16_t w = static_cast<uint16_t>(n << 4 | r << 2 | c | (bank >> 8 & 0x0C00));
                // Words that already hold a flip bit tell an XOR of the entry's flips from an OR:
                // $4000 flipped horizontally must come out clear.
                if ((n + r + c) % 5 == 0) w |= 0x4000;
                if ((n + r) % 7 == 0) w |= 0xA000;
                rom_word(bank | off, w);
            }
        }
        host_hook(host_call::stream_column_select, counting_select);
        // The counter and the shift are globals and would otherwise carry over from one test to
        // the next.
        g_select_calls = 0;
        g_select_shift = 0;
    }

    // Writes the work RAM a build starts from and returns its registers. The $EEEE fill covers
    // both column buffers, $092D-$0A2C, and ends just below the scratch words at $0A2D. X, Y and
    // DB get marker values, so a test can see whether a path left them alone.
    Entry arrange(const Build& b) {
        wram_word(wram::CameraX, b.cam_x);
        wram_word(wram::CameraY, b.cam_y);
        wram_word(wram::StreamDirectionX, b.dir);
        wram_word(wram::TilemapStreamState, b.section);
        wram_word(wram::StreamedColumnX, b.streamed);
        wram_word(wram::MetatileSetAddress, b.set);
        wram_word(wram::LevelMapPointers, static_cast<uint16_t>(b.type_b ? kMapB : kMapA));
        wram_byte(wram::LevelMapBank, static_cast<uint8_t>((b.type_b ? kMapB : kMapA) >> 16));
        wram_byte(wram::LevelMapBank + 1, b.type_b ? kSetBankB : 0x80);
        // Stale words the build must replace.
        for (uint16_t i = 0; i < 0x100; i += 2) wram_word(0x092D + i, 0xEEEE);
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        return e;
    }

    uint16_t rom_word_at(uint32_t a24) {
        // The second byte's address carries into the bank, so a word at $C4:FFFF would take its
        // high byte from $C5:0000.
        return static_cast<uint16_t>(rom_byte(a24) | rom_byte((a24 + 1) & 0xFFFFFF) << 8);
    }

    // The layouts and the blocks' cycles, as the builders are described.
    Expected model(const Build& b) {
        // Works from the Build and the ROM alone, reading no work RAM, so its result does not
        // depend on a run of the builder.
        Expected ex;
        const uint32_t map_bank = (b.type_b ? kMapB : kMapA) & 0xFF0000;
        // The column-ordered layout finds its metatiles in the map's own bank; only the
        // row-ordered one has a separate set bank.
        const uint32_t set_bank = b.type_b ? uint32_t(kSetBankB) << 16 : map_bank;
        const bool left = b.dir & 0x8000;
        const uint16_t x = left ? b.cam_x : static_cast<uint16_t>(b.cam_x + 0x100);
        const uint16_t d3 = static_cast<uint16_t>(b.type_b ? kMapB : kMapA);
        // Column-ordered, a map column is 16 entries or $20 bytes, so x AND $FFE0 is already its
        // byte offset: x $0230 at camera y 0 gives $8220. Row-ordered, a map row is 64 entries or
        // $80 bytes: x $07F0 and y $0098 give $7E + $0200 = $027E.
        uint16_t ptr = b.type_b ? static_cast<uint16_t>(((x & 0xFFE0) >> 4) + d3 + ((b.cam_y & 0xFFE0) << 2))
                                : static_cast<uint16_t>((x & 0xFFE0) + d3 + ((b.cam_y & 0x01E0) >> 4));
        // The tile column within the metatile, and the set's base for it and for its mirror image.
        // x $0230 gives c = 2, so plain entries read from byte 4 of each row and horizontally
        // flipped ones from byte 2.
        const uint16_t c = x >> 3 & 3;
        const uint16_t b4e = static_cast<uint16_t>(b.set + 2 * c), b50 = static_cast<uint16_t>(b.set + 2 * (3 - c));
        ex.cycles = 16 + 7 + (left ? 8 : 11) + (b.type_b ? 90 : 95);
        for (int k = 0; k < 9; ++k) {
            const uint16_t e = rom_word_at(map_bank | ptr);
            // The shift in 16 bits drops bits 11-15 and leaves the metatile number times 32; bit
            // 11 comes back as one byte. Entry $0801 gives $0020 + 1.
            const uint16_t y = static_cast<uint16_t>((e << 5) + ((e & 0x4000) ? b50 : b4e) + (e >> 11 & 1));
            static const uint16_t down[4] = {0, 8, 16, 24}, up[4] = {24, 16, 8, 0};
            const uint16_t* rows = (e & 0x8000) ? up : down;
            for (int i = 0; i < 4; ++i) {
                // The offset y wraps at 16 bits, but adding the row carries into the next bank:
                // from $C4:FFF0 the row at 16 is read from $C5:0000.
                ex.scratch[4 * k + i] = rom_word_at((set_bank + y + rows[i]) & 0xFFFFFF) ^ (e & 0xC000);
                // The extra cycle goes by the low 16 bits of the address. With y = $FFF0 the rows
                // at 0 and 8 cost one more, while those at 16 and 24 land on $0000 and $0008 and
                // do not.
                if (static_cast<uint16_t>(y + rows[i]) >= 0x100) ex.cycles += 1;
            }
            ex.cycles += (b.type_b ? 20 + 9 : 8 + 5) + ((e & 0x8000) ? 1 : 0) + ((e & 0x4000) ? 1 : 0);
            ex.cycles += (e & 0xC000) ? 66 : 51;
            // The added cycle is the taken branch back to the loop's head, absent after the ninth
            // pass.
            ex.cycles += (b.type_b ? 32 : 33) + (k < 8 ? 1 : 0);
            // One map row down. Neither layout wraps within its column or row: after row 15 the
            // column-ordered pointer goes on to row 0 of the next column.
            ptr = static_cast<uint16_t>(ptr + (b.type_b ? 0x80 : 2));
        }
        ex.map_pointer = ptr;
        ex.cycles += 7 + 33 + 32 * 38 + 31 + 6;
        // The buffer is a ring of 32 rows indexed by screen row. Camera y $0098 gives t = 19 and s
        // = 3: scratch word 3 goes to row 19, word 15 to row 31 and word 16 to row 0.
        const int t = b.cam_y >> 3 & 31, s = t & 3;
        for (int j = 0; j < 32; ++j) ex.buffer[(t + j) & 31] = ex.scratch[s + j];
        return ex;
    }

    const KitLabel& label(const Build& b) {
        return b.type_b ? lbl::Level_BuildTilemapColumn_TypeB : lbl::Level_BuildTilemapColumn_TypeA;
    }

    // Runs one build twice, first against the interpreter and the model, then directly for its
    // clocks at six per cycle. The hook count is checked between the two runs and cleared at the
    // end, so that the next case in a loop starts from 0.
    void expect_build(const Build& b) {
        Entry e = arrange(b);
        const Expected ex = model(b);
        Outcome o = run_differential(label(b), e);
        for (int i = 0; i < 36; ++i) EXPECT_EQ(word(o, 0x0A2D + 2 * i), ex.scratch[i]) << "scratch word " << i;
        for (int r = 0; r < 32; ++r) EXPECT_EQ(word(o, 0x092D + b.section + 2 * r), ex.buffer[r]) << "row " << r;
        // The other section's column buffer is untouched.
        EXPECT_EQ(word(o, 0x092D + (b.section ^ 0xC0)), 0xEEEE);
        EXPECT_EQ(word(o, wram::ScratchPointer), ex.map_pointer);
        EXPECT_EQ(o.cpu.db, b.type_b ? 0x81 : 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(g_select_calls, 1); // once per build (the interpreted run has no host hook)
        Outcome d = run_direct(b.type_b ? Level_BuildTilemapColumn_TypeB_M0X0 : Level_BuildTilemapColumn_TypeA_M0X0,
                               label(b), e);
        EXPECT_EQ(d.clocks, ex.cycles * 6);
        g_select_calls = 0;
    }
};

TEST_F(ColumnBuildersTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"Level_BuildTilemapColumn_TypeA", "Level_BuildTilemapColumn_TypeB",
                                             "CODE_818810"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Camera x $0123 AND $FFF8 is $0120, the column already streamed. The compare uses the camera x
// itself, without the $0100 of the right edge, and leaves its operand in A with Z and C set. The
// $4C4C marker and the stale buffer word show that the build never began.
TEST_F(ColumnBuildersTest, ReturnsAtOnceInTheStreamedColumn) {
    for (bool type_b : {false, true}) {
        SCOPED_TRACE(type_b ? "row-ordered" : "column-ordered");
        Build b;
        b.type_b = type_b;
        b.cam_x = 0x0123;
        b.streamed = 0x0120;
        Entry e = arrange(b);
        wram_word(wram::ScratchPointer, 0x4C4C);
        Outcome o = run_differential(label(b), e);
        EXPECT_EQ(o.cpu.a, 0x0120);
        EXPECT_TRUE(o.cpu.flag_z);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.x, 0x2222);
        EXPECT_EQ(o.cpu.y, 0x3333);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(word(o, wram::ScratchPointer), 0x4C4C);
        EXPECT_EQ(word(o, 0x092D), 0xEEEE);
        EXPECT_EQ(g_select_calls, 0);
        Outcome d = run_direct(type_b ? Level_BuildTilemapColumn_TypeB_M0X0 : Level_BuildTilemapColumn_TypeA_M0X0,
                               label(b), e);
        EXPECT_EQ(d.clocks, (15 + 6) * 6u);
    }
}

TEST_F(ColumnBuildersTest, BuildsTheColumnOfTheCameraEdge) {
    struct Case {
        const char* what;
        Build b;
    };
    // The cases that move the metatile set have to spell out the streamed column as well, since
    // the set is the last field. Row-ordered from $0700, the right edge is $0800, whose offset $80
    // is exactly one map row.
    const Case cases[] = {
        {"right, camera y 0", {false, 0x0130, 0x0000, 0x0000, 0x00}},
        {"left, camera y 8", {false, 0x0130, 0x0008, 0x8000, 0x00}},
        {"right, camera y 24, section $C0", {false, 0x0468, 0x0018, 0x0001, 0xC0}},
        {"right from $FEF8: map column 2047", {false, 0xFEF8, 0x0040, 0x0000, 0x00}},
        {"right from $FF08 wraps to 8", {false, 0xFF08, 0x0000, 0x0000, 0x00}},
        {"metatile row 15 runs into the next map column", {false, 0x0200, 0x01F0, 0x0000, 0x00}},
        {"metatile set at $FFF0: reads wrap into the next bank", {false, 0x0000, 0x0000, 0x8000, 0x00, 0xFFF8, 0xFFF0}},
        {"row-ordered, right, camera y 0", {true, 0x0130, 0x0000, 0x0000, 0x00}},
        {"row-ordered, left, camera y 24", {true, 0x07F0, 0x0098, 0x8000, 0xC0}},
        {"row-ordered, column 64 runs into the next map row", {true, 0x0700, 0x0008, 0x0000, 0x00}},
        {"row-ordered, metatile set at $FFF0", {true, 0x0000, 0x0110, 0x8000, 0x00, 0xFFF8, 0xFFF0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_build(c.b);
    }
}

TEST_F(ColumnBuildersTest, MapEntryBitsAndFlips) {
    // One map column of chosen entries, camera y 0: scratch words 4k..4k+3
    // are metatile k's tile column 2 (x = $0150 + $0100 & $1F >> 3 = 2).
    const uint16_t entries[9] = {0x0000, 0x0801, 0x3002, 0x4003, 0x8004, 0xC005, 0x4806, 0x0007, 0x0008};
    // The right edge is $0150 + $0100 = $0250, in the map column at $0240. These nine entries
    // replace the pattern from SetUp. The first six are checked by value below, the last three
    // only through the comparison with the interpreter.
    for (int k = 0; k < 9; ++k) rom_word(kMapA + (0x0240 & 0xFFE0) + 2 * k, entries[k]);
    Build b;
    b.cam_x = 0x0150;
    Entry e = arrange(b);
    Outcome o = run_differential(lbl::Level_BuildTilemapColumn_TypeA, e);
    auto set_word = [this](uint32_t off) { return rom_word_at(0xC40000 | (0xC000 + off)); };
    // Entry 0: tile column 2 of metatile 0, unchanged.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A2D + 2 * r), set_word(4 + 8 * r));
    // Bit 11: one byte higher.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A35 + 2 * r), set_word(32 + 4 + 8 * r + 1));
    // Bits 12-13 change nothing.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A3D + 2 * r), set_word(64 + 4 + 8 * r));
    // Horizontal flip: the mirrored tile column 1, XOR $4000.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A45 + 2 * r), set_word(96 + 2 + 8 * r) ^ 0x4000);
    // Vertical flip: rows reversed, XOR $8000.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A4D + 2 * r), set_word(128 + 4 + 8 * (3 - r)) ^ 0x8000);
    // Both: mirrored column, rows reversed, XOR $C000.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(word(o, 0x0A55 + 2 * r), set_word(160 + 2 + 8 * (3 - r)) ^ 0xC000);
}

TEST_F(ColumnBuildersTest, EveryYieldResumes) {
    for (bool type_b : {false, true}) {
        SCOPED_TRACE(type_b ? "row-ordered" : "column-ordered");
        Build b;
        b.type_b = type_b;
        b.cam_x = 0x0130;
        b.cam_y = 0x0018;
        Entry e = arrange(b);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(label(b), e)) stops.push_back(p.block);
        const uint32_t loop = type_b ? 0x818E4E : 0x81875A, store = type_b ? 0x818E76 : 0x81877D;
        // Nine passes, one per metatile, and 32 for the copied rows.
        EXPECT_EQ(std::count(stops.begin(), stops.end(), loop), 9);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), store), 9);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x818826u), 32);
        const uint32_t flips[] = {type_b ? 0x818E5Cu : 0x818763u, type_b ? 0x818E8Fu : 0x818792u,
                                  type_b ? 0x818EBDu : 0x8187BFu, type_b ? 0x818EE5u : 0x8187E7u};
        // The flip blocks need only be met once. Nine entries down either map go through all four
        // flip combinations, so each is reached.
        for (uint32_t f : flips) EXPECT_NE(std::find(stops.begin(), stops.end(), f), stops.end()) << std::hex << f;
        expect_every_yield_resumes(label(b), e);
    }
}

} // namespace
