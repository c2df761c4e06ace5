// Deck mode of the tile cache: the tilemap-base check, the estimators on
// small grids, the order of the delta rules, the history shift with its
// revealed row, the history and clear band widths, and the log's limits.
#include "ws_cache_test_support.h"
#include "snes/ppu/ws_cache/ws_layer_cache_internal.h"

namespace {

using namespace ws_test;
using wscache::WsDeckEstimates;
using wscache::WsDeckGrid;

// A grid of 32 rows x 33 columns, all blank until set.
struct TestGrid {
    int16_t entries[32 * 33] = {};
    uint8_t flags[32 * 33] = {};
    void set(int c, int r, int16_t e) {
        entries[r * 33 + c] = e;
        flags[r * 33 + c] = 1;
    }
    WsDeckGrid view(int cols, int rows, int64_t first) const { return WsDeckGrid{entries, flags, cols, rows, first}; }
};

struct WsCacheDeckTest : CacheTest {
    void SetUp() override {
        CacheTest::SetUp();
        tilemaps(0x2000, false);
        ws_set_layer_deck_mode(0, 1);
    }
    // One deck capture of layer 0 at world x 800 (column 100), the tilemap
    // read from column 0 and row 0.
    void capture(int world_y = 0) {
        ws_set_layer_world(0, 800, world_y);
        ws_set_layer_scroll(0, 0, 0);
        ws_ylog(ppu);
    }
    void row_content(int row, int from, int to, uint16_t base) {
        for (int c = from; c < to; ++c) ppu->mem.vram[0x2000 + row * 32 + c] = (uint16_t)(base + c);
    }
};

TEST_F(WsCacheDeckTest, TilemapBaseChangeEmptiesAllButServedBits) {
    capture();
    ws_cache_west_fill(0, 95, 3, 0x0123);
    ASSERT_EQ(lookup(0, 95, 3), 0x0123);
    wscache::WsLayerCache& c = wscache::g_wsc.layer[0];
    uint32_t slot;
    ASSERT_TRUE(wscache::ws_tile_slot(&c, 95, 3, &slot));
    wscache::bit_set(c.served, slot);
    capture();  // same base: kept
    EXPECT_EQ(lookup(0, 95, 3), 0x0123);
    tilemaps(0x2400, false);
    capture();
    EXPECT_EQ(lookup(0, 95, 3), 0xFFFF);
    EXPECT_TRUE(wscache::bit_get(c.served, slot));
    EXPECT_EQ(lookup(0, 100, 0), 0);  // the new capture is stored
}

TEST_F(WsCacheDeckTest, EstimatorsNeedEnoughEvidence) {
    TestGrid p, n;
    for (int i = 0; i < 7; ++i) {
        p.set(i, 3, 0x11);
        n.set(i, 4, 0x11);
    }
    EXPECT_EQ(wscache::ws_deck_estimate_mass(p.view(33, 29, 100), n.view(33, 29, 100)), 0);
    EXPECT_EQ(wscache::ws_deck_estimate_reveal(p.view(33, 29, 100), n.view(33, 29, 100)), 0);
    p.set(7, 3, 0x11);
    n.set(7, 4, 0x11);
    p.set(8, 3, 0x11);
    n.set(8, 4, 0x11);
    // Moved down a row: new row 4 matches previous row 4 - 1.
    EXPECT_EQ(wscache::ws_deck_estimate_mass(p.view(33, 29, 100), n.view(33, 29, 100)), -1);

    // Three shared world columns give no score; four do (with enough samples).
    TestGrid a, b;
    for (int c = 0; c < 33; ++c)
        for (int r = 0; r < 8; ++r) {
            a.set(c, r, (int16_t)(c + r));
            b.set(c, r, (int16_t)(c + r));
        }
    int samples = 0;
    EXPECT_EQ(wscache::ws_deck_match_score(a.view(33, 8, 0), b.view(33, 8, 30), 0, &samples), -1);
    EXPECT_EQ(wscache::ws_deck_match_score(a.view(33, 8, 0), b.view(33, 8, 29), 0, &samples), 4 * 8 * 1 + 0);
    EXPECT_EQ(samples, 32);
    EXPECT_EQ(wscache::ws_deck_match_score(a.view(33, 8, 0), b.view(33, 8, 0), 0, &samples), 33 * 8 * 2);
    int best, id;
    EXPECT_EQ(wscache::ws_deck_estimate_match(a.view(33, 8, 0), b.view(33, 8, 0), &best, &id), 0);
    EXPECT_EQ(best, id);
}

TEST_F(WsCacheDeckTest, DeltaRulesComeInOrder) {
    struct Case {
        const char* name;
        WsDeckEstimates e;
        bool repeat_guard;
        int apply;
    };
    const Case cases[] = {
        {"deck_d before mass", {false, 0, -1, 0, 1, 0, -1, -1}, false, 1},
        {"mass", {false, 3, -1, 1, 0, 0, -1, -1}, false, -1},
        {"reveal before est", {false, -5, 0, 1, 0, 0, -1, -1}, false, 1},
        {"est limited", {false, -5, 0, 0, 0, 0, -1, -1}, false, -1},
        {"guard drops reveal", {false, 0, 0, 1, 0, 0, -1, -1}, true, 0},
        {"guard drops est", {false, 2, 0, 0, 0, 0, -1, -1}, true, 0},
        {"wrap drops all but world_dty", {true, 2, 1, 1, 1, 0, -1, -1}, false, 0},
        {"wrap with world_dty", {true, 2, 1, 1, 1, 3, -1, 40}, false, 1},
        {"world_dty needs a better score", {false, 0, 0, 0, 0, -2, 40, 30}, false, 0},
        {"world_dty with a better score", {false, 0, 0, 0, 0, -2, 30, 40}, false, -1},
        {"guard drops world_dty", {false, 0, 0, 0, 0, -2, -1, 40}, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wscache::ws_deck_choose_delta(c.e, c.repeat_guard, true), c.apply) << c.name;
    EXPECT_EQ(wscache::ws_deck_choose_delta(WsDeckEstimates{true, 0, 0, 0, 0, 3, -1, 40}, false, false), 0);
}

TEST_F(WsCacheDeckTest, MoveUpShiftsHistoryAndFillsTheRevealedRow) {
    row_content(10, 0, 20, 0x0300);  // the dense row
    capture();
    for (int l = 0; l < 29; ++l) ws_cache_west_fill(0, 95, l, (uint16_t)(0x1000 + l));
    for (int c = 0; c < 32; ++c) ppu->mem.vram[0x2000 + 10 * 32 + c] = 0;
    row_content(9, 0, 20, 0x0300);  // the content moved up a row
    ppu->mem.vram[0x2000 + 28 * 32 + 4] = 0x0777;
    capture();
    for (int l = 0; l < 28; ++l) EXPECT_EQ(lookup(0, 95, l), 0x1000 + l + 1) << l;
    // Column 95 is 4 columns left of the capture: the new grid's column 4.
    EXPECT_EQ(lookup(0, 95, 28), 0x0777);
}

TEST_F(WsCacheDeckTest, HistoryKeepsTwelveColumnsAndClearsSixteenBeyond) {
    capture();
    for (int col = 70; col < 100; ++col) ws_cache_west_fill(0, col, 2, (uint16_t)(0x0400 + col));
    capture();
    EXPECT_EQ(lookup(0, 71, 2), 0x0400 + 71);  // 29 left of the capture: beyond the band
    for (int col = 72; col <= 87; ++col) EXPECT_EQ(lookup(0, col, 2), 0xFFFF) << col;
    for (int col = 88; col < 100; ++col) EXPECT_EQ(lookup(0, col, 2), 0x0400 + col) << col;
    ws_set_layer_margin_left(0, 3);
    capture();
    EXPECT_EQ(lookup(0, 97, 2), 0x0400 + 97);
    EXPECT_EQ(lookup(0, 96, 2), 0xFFFF);
}

TEST_F(WsCacheDeckTest, LogStopsAfterTwoHundredLines) {
    env_set("KESTRUN_WS_YLOG", "1");
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 26; ++i) capture();              // nothing moves: the first 16 are logged
    for (int i = 0; i < 300; ++i) capture((i & 1) * 8);  // a row of world move each frame
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (size_t at = err.find("[ws_ylog] "); at != std::string::npos; at = err.find("[ws_ylog] ", at + 1)) ++lines;
    EXPECT_EQ(lines, 200u);
    EXPECT_EQ(err.rfind("[ws_ylog] est=0 mass=0 reveal=0 deck_d=0 world_dty=0 apply=0 ldeck=-1 best=-1 id=-1 wy=0 "
                        "sy=0 wrap=0\n",
                        0),
              0u);
    EXPECT_NE(err.find("world_dty=1 "), std::string::npos);
}

TEST_F(WsCacheDeckTest, WrapIsSeenAcrossATileBoundary) {
    env_set("KESTRUN_WS_YLOG", "1");
    capture();
    ws_set_layer_world(0, 800, 0);
    ws_set_layer_scroll(0, 0, 6);
    ws_ylog(ppu);
    ::testing::internal::CaptureStderr();
    ws_set_layer_world(0, 800, 0);
    ws_set_layer_scroll(0, 0, 1);
    ws_ylog(ppu);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("wrap=1\n"), std::string::npos) << err;
}

} // namespace
