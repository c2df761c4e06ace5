// The margin prefill on synthetic maps and characters: the blank tile left
// of the map, wall continuation beside a wall at the view's edge (never
// inside the edge's own metatile column, never on a horizontal level), the
// pair table's ties, and the wall seams of the one level-data source they
// apply to.
#include "margin_prefill.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/env.h"
#include "util/le_bytes.h"
#include "level_map.h"
#include "snes/ppu/ppu.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"

namespace {

struct PrefillTest : ::testing::Test {
    std::vector<uint8_t> rom = std::vector<uint8_t>(4u << 20, 0);
    PpuState* ppu = nullptr;
    WsTraceRecord trace{};

    void SetUp() override {
        ws_cache_module_reset();
        env_set("QVR1_WS_WALL_SEAMS", nullptr);
        env_set("QVR1_WS_WALL_ADJACENCY", nullptr);
        ppu = ppu_create();
        ppu_reset(ppu);
        // Character 0 and characters $20-$3F have pixels; 1-$1F are blank.
        for (int w = 0; w < 16; ++w) ppu->mem.vram[w] = 0x0101;
        for (int c = 0x20; c < 0x40; ++c) ppu->mem.vram[16 * c + 3] = 0x8000;
        // Metatile 1 empty (characters 1-16), 2 filled ($20-$2F), at $C2:0000.
        for (int k = 0; k < 16; ++k) {
            put(0xC2, (uint16_t)(32 * 1 + 2 * k), (uint16_t)(1 + k));
            put(0xC2, (uint16_t)(32 * 2 + 2 * k), (uint16_t)(0x20 + k));
        }
        // A vertical-layout map at $C1:1000: a wall in metatile columns 20-23.
        for (int my = 0; my < 32; ++my)
            for (int mx = 0; mx < 64; ++mx)
                put(0xC1, (uint16_t)(0x1000 + 128 * my + 2 * mx), (mx >= 20 && mx < 24) ? 2 : 1);
        stream_set_rom(rom.data(), rom.size());
    }
    void TearDown() override {
        ppu_free(ppu);
        stream_set_rom(nullptr, 0);
        ws_cache_module_reset();
        env_set("QVR1_WS_WALL_SEAMS", nullptr);
    }
    void put(uint8_t bank, uint16_t address, uint16_t w) {
        put_u16(rom.data() + (size_t)(bank - 0xC0) * 65536 + address, w);
    }
    // The view at (x, y) with the map at its calibrated offsets.
    WsPrefillInput input(int64_t x, int64_t y, int32_t layout = 2) const {
        WsPrefillInput in{};
        in.ppu = ppu;
        in.terrain_layer = 0;
        in.world_x = in.scroll_x = x;
        in.world_y = in.scroll_y = y;
        in.margin = 43;
        in.layout = layout;
        in.defs_bank = 0xC2;
        in.map_bank = 0xC1;
        in.map_address = 0x1000;
        in.defs_address = 0;
        in.lower = 0;
        in.upper = 1792;
        return in;
    }
    void run(const WsPrefillInput& in) {
        ws_set_layer_world(0, (int)in.world_x, (int)in.world_y);
        trace = WsTraceRecord{};
        ws_margin_prefill(in, &trace);
    }
    static uint16_t cached(int tx, int ty) {
        uint16_t e = 0;
        return ws_cache_lookup(0, tx, ty, &e) ? e : 0xFFFF;
    }
};

TEST_F(PrefillTest, TilesLeftOfTheMapTakeTheBlankTile) {
    WsPrefillInput in = input(648, 32);
    in.dx = -100;
    run(in);
    EXPECT_EQ(cached(79, 10), 1);  // map x -21: the first blank character
    EXPECT_EQ(cached(113, 10), 1 + (10 & 3) * 4 + (13 & 3));  // map x 13: decoded
    EXPECT_EQ(trace.margin_tiles, 7);
}

TEST_F(PrefillTest, WallContinuesBesideTheEdgeButNotInsideItsMetatile) {
    run(input(648, 32));  // first visible column 81, in the wall's metatile column 20
    // Margin columns 74-79 lie in empty metatile columns 18 and 19: the wall
    // of column 20 continues there.
    EXPECT_EQ(trace.continuation_tiles, 6 * 31);
    for (int tx : {74, 77, 79})
        for (int ty : {3, 10, 33}) EXPECT_EQ(cached(tx, ty), 0x20 + (ty & 3) * 4 + (tx & 3)) << tx << "," << ty;
    EXPECT_EQ(cached(80, 10), 0x20 + 2 * 4 + 0);  // column 80: the wall itself, decoded as it is
    // East: column 112 is the edge (metatile 28, empty); nothing to continue.
    EXPECT_EQ(cached(116, 10), 1 + 2 * 4 + 0);

    ws_cache_module_reset();
    run(input(648, 32, 1));  // a horizontal-layout level: no repair
    EXPECT_EQ(trace.continuation_tiles, 0);
}

TEST_F(PrefillTest, PairTableStepsFollowTheCommonestNeighbour) {
    WsPairTable t{};
    t.pairs[0] = {0x0010, 0x0011, 3};
    t.pairs[1] = {0x0010, 0x0012, 2};
    t.pairs[2] = {0x0011, 0x0013, 2};
    t.pairs[3] = {0x0011, 0x0014, 2};
    t.count = 4;
    uint16_t out = 0;
    EXPECT_FALSE(ws_pair_table_step(&t, 0x0010, true, &out));  // not built
    t.built = 1;
    ASSERT_TRUE(ws_pair_table_step(&t, 0x3810, true, &out));    // bits 11-13 ignored
    EXPECT_EQ(out, 0x0011);
    EXPECT_FALSE(ws_pair_table_step(&t, 0x0011, true, &out));   // a tie between $13 and $14
    ASSERT_TRUE(ws_pair_table_step(&t, 0x0012, false, &out));   // west of $12
    EXPECT_EQ(out, 0x0010);
    EXPECT_FALSE(ws_pair_table_follow(&t, 0x0010, true, 2, &out));  // the second step ties
    ASSERT_TRUE(ws_pair_table_follow(&t, 0x0010, true, 1, &out));
    EXPECT_FALSE(ws_pair_table_follow(&t, 0x0010, true, 0, &out));
    EXPECT_FALSE(ws_pair_table_follow(&t, 0x0010, true, 65, &out));
}

struct SeamTest : PrefillTest {
    // The level-data source of the seams: map at $E9:0000, definitions at
    // $D0:0000 (a pattern), and the check and source entries in place.
    void SetUp() override {
        PrefillTest::SetUp();
        for (uint32_t a = 0; a < 0x10000; a += 2) put(0xD0, (uint16_t)a, (uint16_t)(0x0100 + (a / 2 & 0xFF)));
        const uint16_t left[12][2] = {{0x40CB, 0x4040}, {0x4001, 0x00CA}, {0x40CB, 0x408C}, {0x4008, 0x4040},
                                      {0x0100, 0x00CA}, {0x0109, 0x408C}, {0x0112, 0x4040}, {0x010A, 0x00CA},
                                      {0x00FE, 0x408C}, {0x0034, 0x4040}, {0x010A, 0x00CA}, {0x00FE, 0x408C}};
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 2; ++c) map(28 + c, 316 + r, left[r][c]);
        const uint16_t right[12][3] = {
            {0x0007, 0x0000, 0x0000}, {0x4001, 0x0000, 0x0000}, {0x40CB, 0x0000, 0x0000}, {0x4008, 0x0000, 0x0000},
            {0x40CB, 0x4040, 0x0001}, {0x4001, 0x00CA, 0x00CB}, {0x40CB, 0x408C, 0x0008}, {0x4008, 0x4040, 0x0001},
            {0x0100, 0x00CA, 0x00CB}, {0x0109, 0x408C, 0x0008}, {0x0112, 0x4040, 0x0001}, {0x010A, 0x00CA, 0x00CB}};
        // Rows 316-323 of columns 28 and 29 are shared with the left check and agree with it.
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 3; ++c) map(28 + c, 312 + r, right[r][c]);
        struct Src {
            int col, row;
            uint16_t e[3];
        };
        const Src sources[] = {{50, 307, {0x4001, 0x0040, 0x4040}}, {50, 308, {0x40CB, 0x40CA, 0x00CA}},
                               {50, 306, {0x4008, 0x008C, 0x408C}}, {50, 310, {0x0100, 0x0040, 0x4040}},
                               {50, 311, {0x0109, 0x010A, 0x410A}}, {32, 300, {0x0112, 0x00FE, 0x40D9}}};
        for (const Src& s : sources)
            for (int c = 0; c < 3; ++c) map(s.col + c, s.row, s.e[c]);
        probe.map_bank = 0xE9;
        probe.defs_bank = 0xD0;
        probe.vram = ppu->mem.vram;
    }
    void map(int col, int row, uint16_t e) { put(0xE9, (uint16_t)(128 * row + 2 * col), e); }
    WsMapProbe probe{};
};

TEST_F(SeamTest, CheckTablesMustMatchTheMap) {
    EXPECT_TRUE(ws_seam_check_left(&probe));
    EXPECT_TRUE(ws_seam_check_right(&probe));
    map(29, 327, 0x408D);
    EXPECT_FALSE(ws_seam_check_left(&probe));
    EXPECT_TRUE(ws_seam_check_right(&probe));
    map(52, 311, 0x0000);
    EXPECT_FALSE(ws_seam_check_right(&probe));

    int64_t row = -1, col = -1;
    ASSERT_TRUE(ws_seam_source_left(28, 320, 29, &row));
    EXPECT_EQ(row, 326);  // 325 + (320 - 316) mod 3
    EXPECT_FALSE(ws_seam_source_left(28, 323, 29, &row));
    EXPECT_FALSE(ws_seam_source_left(27, 320, 29, &row));
    ASSERT_TRUE(ws_seam_source_right(30, 322, 28, &col, &row));
    EXPECT_EQ(col, 34);
    EXPECT_EQ(row, 300);
    EXPECT_FALSE(ws_seam_source_right(31, 322, 28, &col, &row));
}

TEST_F(SeamTest, LeftSeamRepairsTheMarginFromItsSourceRows) {
    WsPrefillInput in = input(928, 1265 * 8);  // first visible column 116: metatile column 29
    in.map_bank = 0xE9;
    in.map_address = 0;
    in.defs_bank = 0xD0;
    in.defs_address = 0;
    env_set("QVR1_WS_WALL_SEAMS", "1");
    run(in);
    EXPECT_GT(trace.wall_seam_tiles, 0);
    // Tile (113, 1270): metatile column 28, row 317; its source is row 326.
    uint16_t source = 0, want = 0;
    ASSERT_TRUE(stream_map_word_at(0xE9, 0, 28, 326, &source));
    ASSERT_TRUE(stream_metatile_tile(0xD0, 0, source, 113 & 3, 1270 & 3, &want));
    EXPECT_EQ(cached(113, 1270), want);

    // Another definitions bank: not the seams' source.
    ws_cache_module_reset();
    in.defs_bank = 0xD1;
    run(in);
    EXPECT_EQ(trace.wall_seam_tiles, 0);
    env_set("QVR1_WS_WALL_SEAMS", nullptr);
    ws_cache_module_reset();
    in.defs_bank = 0xD0;
    run(in);
    EXPECT_EQ(trace.wall_seam_tiles, 0);
}

} // namespace
