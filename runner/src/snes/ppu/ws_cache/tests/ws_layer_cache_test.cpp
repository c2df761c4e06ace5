// The tile cache's record, window and serving: setters and queries, layers
// other than 0 and 1, window placement and rebasing, the event log, the reset,
// and the serving path with its fold, fallbacks and provenance.
#include "ws_cache_test_support.h"
#include "snes/ppu/ws_cache/ws_layer_cache_internal.h"

namespace {

using namespace ws_test;

struct WsCacheRecordTest : CacheTest {};

TEST_F(WsCacheRecordTest, SettersClampAndOtherLayersChangeNothing) {
    ws_set_layer_world(0, 100, 20);
    // The insets clamp to 0..255, and the right bound is 256 minus the right inset: -5 becomes 0
    // and gives 256, while 16 gives 240.
    ws_set_layer_insets(0, 300, -5);
    EXPECT_EQ(ws_layer_left_inset(0), 255);
    EXPECT_EQ(ws_layer_right_bound(0), 256);
    ws_set_layer_insets(0, 8, 16);
    EXPECT_EQ(ws_layer_left_inset(0), 8);
    EXPECT_EQ(ws_layer_right_bound(0), 240);

    ws_set_layer_margin_left(0, 40);
    ws_set_layer_margin_right(0, -3);
    ws_set_layer_protect_frames(0, 251);
    EXPECT_EQ(field(0, kRecMarginLeft), 33u);
    EXPECT_EQ(field(0, kRecMarginRight), 0u);
    EXPECT_EQ(field(0, kRecProtect), 250u);

    struct FillCase {
        int entry;
        uint32_t stored;
    };
    // The field holds the entry plus one, so that 0 can mean no fill tile: 0xFFFF is stored as
    // 0x10000, while -1 and 0x10000 lie outside 16 bits and store 0.
    for (FillCase fc : {FillCase{0xFFFF, 0x10000}, FillCase{0, 1}, FillCase{0x10000, 0}, FillCase{-1, 0}}) {
        // A valid fill goes in first, so a value out of range has to clear it; merely ignoring the
        // call would leave 0x1235 in the field.
        ws_set_layer_fill_tile(0, 0x1234);
        ws_set_layer_fill_tile(0, fc.entry);
        EXPECT_EQ(field(0, kRecFillTile), fc.stored) << fc.entry;
    }

    const std::vector<uint8_t> before = blob();
    for (int layer : {-1, 2}) {
        ws_set_layer_world(layer, 100, 20);
        ws_set_layer_view(layer, 100, 20);
        ws_set_layer_insets(layer, 8, 16);
        ws_enable_layer_fold(layer);
        ws_set_layer_fill_tile(layer, 0x1234);
        ws_set_layer_margin_left(layer, 5);
        ws_set_layer_deck_mode(layer, 1);
        ws_cache_prefill(layer, 3, 4, 0x55);
        EXPECT_FALSE(ws_layer_cache_present(layer));
        EXPECT_EQ(ws_layer_left_inset(layer), 0);
        EXPECT_EQ(ws_layer_right_bound(layer), 256);
        EXPECT_EQ(ws_layer_world_x(layer), 0);
        EXPECT_EQ(ws_layer_world_y_for_draw(layer, 10), 0);
        EXPECT_EQ(ws_screen_to_world_x(layer, 37, 0x0100), 37);
        uint16_t entry = 0xBEEF;
        EXPECT_EQ(ws_cache_lookup(layer, 3, 4, &entry), 0);
        EXPECT_EQ(ws_cache_lookup_kind(layer, 3, 4, nullptr), 0);
        // The 9 here, like the 5, 6 and 0xAA below, is a marker: these queries must write zeros
        // for an unknown layer and not leave the caller's old values in place.
        uint32_t frame = 9;
        EXPECT_EQ(ws_cache_write_info(layer, 3, 4, &frame), 0);
        EXPECT_EQ(frame, 0u);
        int64_t ox = 5, oy = 6;
        ws_get_layer_origin(layer, &ox, &oy);
        EXPECT_EQ(ox, 0);
        EXPECT_EQ(oy, 0);
        uint8_t state[152];
        std::memset(state, 0xAA, sizeof state);
        ws_get_layer_state(layer, state);
        for (uint8_t b : state) EXPECT_EQ(b, 0);
        // The last argument is the entry the caller already has from the tilemap; without a cached
        // layer it comes back unchanged.
        EXPECT_EQ(ws_cache_oob_read(layer, -20, 100, 8, 37, 0x01F0, 0x1000, 0x2C05), 0x2C05);
        EXPECT_EQ(ws_provenance_at(layer, 0, 0), 0);
    }
    EXPECT_EQ(blob(), before);

    // 7 sets bits 0 to 2 and 2 sets bit 1 alone, so the pixel boundary switch is not bit 1. Bit 1
    // turns on the live scroll in the world mapping.
    ws_set_flags(7);
    EXPECT_TRUE(ws_pixel_boundaries_on());
    ws_set_flags(2);
    EXPECT_FALSE(ws_pixel_boundaries_on());
    EXPECT_STREQ(ws_source_name(1), "view_capture");
    EXPECT_STREQ(ws_source_name(4), "prefill_guess");
    EXPECT_STREQ(ws_source_name(6), "backfill");
    EXPECT_STREQ(ws_source_name(0), "none");
    EXPECT_STREQ(ws_source_name(200), "none");
}

// The upload mirror uses the direction to choose which page of the world a tilemap column belongs
// to, so a frame without horizontal movement must keep the last one.
TEST_F(WsCacheRecordTest, DirectionFollowsTheLastChangeOfWorldX) {
    ws_set_layer_world(0, 100, 0);
    EXPECT_EQ((int32_t)field(0, kRecDirection), 1);
    ws_set_layer_world(0, 100, 50);
    EXPECT_EQ((int32_t)field(0, kRecDirection), 1);  // same x: unchanged
    ws_set_layer_world(0, 60, 0);
    EXPECT_EQ((int32_t)field(0, kRecDirection), -1);
    ws_set_layer_world(0, 60, 0);
    EXPECT_EQ((int32_t)field(0, kRecDirection), -1);
    ws_set_layer_world(0, 61, 0);
    EXPECT_EQ((int32_t)field(0, kRecDirection), 1);
}

TEST_F(WsCacheRecordTest, WorldMappingWithAndWithoutLiveScroll) {
    ws_set_layer_world(1, 1000, 0);
    ws_set_layer_view(1, 1010, 0);
    ws_set_layer_scroll(1, 0x0120, 0);
    // Bit 1 of the flags is not set yet, so the live scroll argument has no effect: 1000 + 5.
    EXPECT_EQ(ws_screen_to_world_x(1, 5, 0x0130), 1005);
    ws_set_flags(2);
    // c = (0x130 - 0x120 - 1000 + 1010) & 0x3FF = 26.
    EXPECT_EQ(ws_screen_to_world_x(1, 5, 0x0130), 1031);
    // c = (0x0000 - 0x120 + 10) & 0x3FF = 0x2EA = 746, beyond 511: 746 - 1024.
    EXPECT_EQ(ws_screen_to_world_x(1, 5, 0x0000), 1005 + 746 - 1024);
}

TEST_F(WsCacheRecordTest, FirstPlacementAndItsEvent) {
    const std::string log = temp_path("ws_cache_log");
    env_set("KESTRUN_WS_CACHE_LOG", log.c_str());
    int64_t ox = -1, oy = -1;
    ws_set_layer_world(0, 1000, 100);  // tile 125, row 12
    // The window is placed when the first tile is stored. 125 - 2048 is negative, so the origin
    // stops at 0, and a placement at (0, 0) writes no event.
    ws_cache_prefill(0, 125, 12, 0x1111);
    ws_get_layer_origin(0, &ox, &oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
    EXPECT_TRUE(read_lines(log).empty());

    ws_cache_module_reset();
    env_set("KESTRUN_WS_CACHE_LOG", log.c_str());
    ws_set_layer_world(0, 5000 * 8, 100);
    ws_cache_prefill(0, 5000, 12, 0x1111);
    ws_get_layer_origin(0, &ox, &oy);
    EXPECT_EQ(ox, 2944);  // 5000 - 2048 = 2952, down to a multiple of 64
    // Rows work the same way with half of 512 and steps of 32: 12 - 256 is negative and stops at
    // 0.
    EXPECT_EQ(oy, 0);
    const std::vector<std::string> lines = read_lines(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "{\"frame\":1,\"layer\":0,\"event\":\"origin_init\",\"tile_x\":2944,\"tile_y\":0,"
                        "\"origin_tx\":2944,\"origin_ty\":0,\"world_x\":40000,\"world_y\":100,\"tile_shift\":3}");
    std::remove(log.c_str());
}

TEST_F(WsCacheRecordTest, WindowMovesOnlyNearItsEdges) {
    struct Case {
        int64_t dx, dy;
        bool moves;
    };
    // Origin (2944, 736) from tile (5000, 1000); distances from it.
    const Case cases[] = {{512, 300, false},  {511, 300, true},  {3584, 300, false}, {3585, 300, true},
                          {2000, 64, false},  {2000, 63, true},  {2000, 448, false}, {2000, 449, true}};
    // The view may come within 512 columns or 64 rows of an edge before the window moves, limits
    // included: 512 and 4096 - 512 = 3584 stay, 64 and 512 - 64 = 448 stay, and one tile further
    // moves it.
    for (const Case& c : cases) {
        ws_cache_module_reset();
        ws_set_layer_world(0, 5000 * 8, 1000 * 8);
        ws_cache_prefill(0, 5000, 1000, 1);
        int64_t ox, oy;
        ws_get_layer_origin(0, &ox, &oy);
        ASSERT_EQ(ox, 2944);
        // 1000 - 256 = 744, down to a multiple of 32.
        ASSERT_EQ(oy, 736);
        ws_set_layer_world(0, (int)((2944 + c.dx) * 8), (int)((736 + c.dy) * 8));
        ws_cache_prefill(0, 5000, 1000, 1);
        int64_t nx, ny;
        ws_get_layer_origin(0, &nx, &ny);
        EXPECT_EQ(nx != 2944 || ny != 736, c.moves) << c.dx << "," << c.dy;
        // The first placement is not counted as a rebase, so one move gives a count of 1.
        EXPECT_EQ(stat(0, kRebases), c.moves ? 1u : 0u);
    }
}

TEST_F(WsCacheRecordTest, TileSizeChangeClearsAndPlacesAfresh) {
    const std::string log = temp_path("ws_cache_size");
    env_set("KESTRUN_WS_CACHE_LOG", log.c_str());
    tilemaps(0x1000, false);
    frame(0, 64, 64);
    EXPECT_NE(lookup(0, 8, 8), 0xFFFF);  // captured
    tilemaps(0x1000, false, 0x7C00, false, true);
    ws_set_layer_world(0, 64, 64);
    // Tile coordinates depend on the tile size: tile 8 starts at pixel 64 with 8-pixel tiles but
    // at pixel 128 with 16-pixel ones, so entries kept across the change would show at the wrong
    // place.
    ws_ylog(ppu);  // 16-pixel tiles now
    EXPECT_EQ(tiles(), 16u * 16u);  // only this capture's 16 x 16 tiles
    EXPECT_EQ(stat(0, kRebases), 0u);
    // The window lands at (0, 0) both times, and such a placement is not logged.
    EXPECT_TRUE(read_lines(log).empty());
    std::remove(log.c_str());
}

TEST_F(WsCacheRecordTest, RebaseKeepsWorldPositionsOrClearsWhenFar) {
    ws_set_layer_world(0, 5000 * 8, 1000 * 8);
    ws_cache_prefill(0, 5000, 1000, 0x0AAA);
    ws_cache_prefill(0, 2944, 736, 0x0BBB);  // the window's first column: leaves it by +64
    // The window's last column and row, 7039 and 1247. They stay inside after the shift by 64
    // columns, but not after the shift 32 rows up, when the last row is 704 + 511 = 1215.
    ws_cache_prefill(0, 2944 + 4095, 736 + 511, 0x0CCC);
    wscache::WsLayerCache* c = &wscache::g_wsc.layer[0];
    // Calling the rebase directly sets the shift by hand, whatever the view's distance from the
    // edges.
    wscache::ws_origin_rebase(c, 2944 + 64, 736);
    EXPECT_EQ(lookup(0, 5000, 1000), 0x0AAA);
    EXPECT_EQ(ws_cache_lookup_kind(0, 5000, 1000, nullptr), 2);  // still a guess
    EXPECT_EQ(lookup(0, 2944, 736), 0xFFFF);                     // outside now
    EXPECT_EQ(lookup(0, 2944 + 4095, 736 + 511), 0x0CCC);
    EXPECT_EQ(tiles(), 2u);
    wscache::ws_origin_rebase(c, 2944, 736 - 32);  // one step up: rows move down
    EXPECT_EQ(lookup(0, 5000, 1000), 0x0AAA);
    EXPECT_EQ(tiles(), 1u);  // the bottom row left the window, the left column came back empty

    // A shift by the window's full width of 4096 columns or height of 512 rows leaves no overlap,
    // so nothing can be kept.
    for (auto far : {std::pair<int64_t, int64_t>{4096, 0}, {0, 512}, {-4096, 0}}) {
        ws_cache_prefill(0, 5000, 1000, 0x0AAA);
        ASSERT_GE(tiles(), 1u);
        int64_t ox, oy;
        ws_get_layer_origin(0, &ox, &oy);
        wscache::ws_origin_rebase(c, ox + far.first, oy + far.second);
        EXPECT_EQ(tiles(), 0u);
        // Going back to the old origin puts tile (5000, 1000) inside the window again for the next
        // pass, which has to store it anew.
        wscache::ws_origin_rebase(c, ox, oy);
    }
}

TEST_F(WsCacheRecordTest, EventLogHoldsSixtyFourLinesAFrame) {
    const std::string log = temp_path("ws_cache_events");
    env_set("KESTRUN_WS_CACHE_LOG", log.c_str());
    ws_set_layer_world(0, 0, 0);
    g_runtime_frame.frame_counter = 7;
    // The window covers columns 0 to 4095, so these 70 stores are refused; 64 of them are logged
    // and six are counted without a line.
    for (int i = 0; i < 70; ++i) ws_cache_prefill(0, 100000 + i, 0, 1);  // outside the window
    g_runtime_frame.frame_counter = 8;
    // A new frame counter value opens a new allowance of 64 lines, so this refusal becomes the
    // 65th line of the file.
    ws_cache_prefill(0, -5, 3, 1);
    const std::vector<std::string> lines = read_lines(log);
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[0], "{\"frame\":7,\"layer\":0,\"event\":\"oob_write\",\"tile_x\":100000,\"tile_y\":0,"
                        "\"origin_tx\":0,\"origin_ty\":0,\"world_x\":0,\"world_y\":0,\"tile_shift\":3}");
    EXPECT_NE(lines[63].find("\"tile_x\":100063"), std::string::npos);
    EXPECT_NE(lines[64].find("{\"frame\":8,"), std::string::npos);
    EXPECT_NE(lines[64].find("\"tile_x\":-5,"), std::string::npos);
    EXPECT_EQ(stat(0, kOobWrites), 71u);
    EXPECT_EQ(stat(0, kPrefillSeed), 71u);  // counted although refused
    std::remove(log.c_str());
}

TEST_F(WsCacheRecordTest, ResetHidesEntriesAndKeepsStatistics) {
    ws_set_layer_world(0, 800, 80);
    ws_cache_prefill(0, 100, 10, 0x1234);
    ws_cache_prefill(0, 101, 10, 0x1235);
    ASSERT_EQ(lookup(0, 100, 10), 0x1234);
    ws_reset();
    EXPECT_EQ(lookup(0, 100, 10), 0xFFFF);
    // The slot is the column plus 4096 times the row, both counted from the origin, here (0, 0).
    // The reset leaves the array's contents alone, so code that reads entries directly has to test
    // validity first.
    EXPECT_EQ(wscache::g_wsc.layer[0].entries[100 + 10 * 4096], 0x1234);  // still in memory, not valid
    EXPECT_EQ(ws_layer_world_x(0), 800);
    ws_set_layer_world(0, 800, 80);
    ws_cache_prefill(0, 100, 10, 0x1234);
    // Two seeds before the reset and one after: the equal value left in memory must not pass for a
    // guess that is already there.
    EXPECT_EQ(stat(0, kPrefillSeed), 3u);
}

TEST_F(WsCacheRecordTest, WriteTraceRecordsFrameAndSource) {
    env_set("KESTRUN_WS_WRITE_TRACE", "1");
    tilemaps(0x1000, false);
    g_runtime_frame.frame_counter = 42;
    frame(0, 0, 0);
    uint32_t f = 0;
    // The numbers are those ws_source_name takes.
    EXPECT_EQ(ws_cache_write_info(0, 3, 4, &f), 1);  // view_capture
    EXPECT_EQ(f, 42u);
    // Columns 40, 41 and 50 lie right of the captured ones, so what is recorded for them comes
    // from the calls below and not from the capture.
    ws_cache_decode_force(0, 40, 4, 0x0077);
    EXPECT_EQ(ws_cache_write_info(0, 40, 4, &f), 3);
    ws_cache_prefill(0, 41, 4, 0x0077);
    EXPECT_EQ(ws_cache_write_info(0, 41, 4, &f), 4);
    EXPECT_EQ(ws_cache_write_info(0, 50, 4, &f), 0);  // never written
    EXPECT_EQ(f, 0u);
}

// ---- Serving ----

struct WsCacheServeTest : CacheTest {
    // Layer 0 active at world (800, 400), 8-pixel tiles, a 32-column map at
    // $1000, with tile (90, 50) cached; then the layer's screen-x 0 is world
    // x 800, tile 100.
    void SetUp() override {
        CacheTest::SetUp();
        tilemaps(0x1000, false);
        ws_set_layer_world(0, 800, 400);
        // Ten columns left of the view, so the capture of tiles 100 to 131 does not replace this
        // guess.
        ws_cache_prefill(0, 90, 50, 0x0999);
        ws_set_layer_world(0, 800, 400);
        ws_ylog(ppu);
        ws_set_layer_insets(0, 8, 0);
    }
    // A fetch at screen x with the tilemap pixel row of line 0.
    static uint16_t fetch(int x, int width = 8, int line = 0) {
        // 0x0EEE plays the tilemap's own entry. The fixture stores it nowhere, so getting it back
        // means the cache supplied nothing.
        return ws_cache_oob_read(0, x, line, width, 400 + (unsigned)line, 800, 0x1000, 0x0EEE);
    }
};

TEST_F(WsCacheServeTest, ValidWindowTestComesFirst) {
    ws_set_flags(1);
    EXPECT_EQ(fetch(8), 0x0EEE);  // inside [8, 256)
    EXPECT_EQ(stat(0, kEastHit) + stat(0, kEastMiss), 0u);
    // Screen x 0 is left of the inset of 8 and so outside the valid window, yet it counts as east:
    // the west counters are for negative x.
    EXPECT_EQ(fetch(0), ws_test::CacheTest::lookup(0, 100, 50));  // captured entry served
    EXPECT_EQ(stat(0, kEastHit), 1u);
    // With flags 0 a fetch is measured as a whole 8-pixel tile whatever its width. With flags 1
    // the width passed in counts, so 250 + 3 = 253 stays inside.
    ws_set_flags(0);
    ws_set_layer_insets(0, 0, 0);
    EXPECT_EQ(fetch(248, 3), 0x0EEE);  // whole tile 248..255 fits
    EXPECT_EQ(fetch(250, 3), lookup(0, 131, 50));  // 250 + 8 > 256: served
    ws_set_flags(1);
    EXPECT_EQ(fetch(250, 3), 0x0EEE);  // span of 3 fits
}

TEST_F(WsCacheServeTest, GuessHitIsMarkedAndComparedOnce) {
    ws_set_flags(1);
    ws_provenance_enable(1);
    // World x 720 = tile 90: screen x -80.
    EXPECT_EQ(fetch(-80), 0x0999);
    EXPECT_EQ(stat(0, kWestHit), 1u);
    // Provenance has its own codes, apart from those of ws_source_name: 2 is a cached prediction,
    // 1 a cached true tile.
    EXPECT_EQ(ws_provenance_at(0, -80, 0), 2);
    EXPECT_EQ(ws_provenance_at(0, -73, 0), 2);
    EXPECT_EQ(ws_provenance_at(0, -72, 0), 0);
    ws_set_layer_world(0, 800, 400);
    ws_ylog(ppu);
    // The guess was served as 0x0999, so this gives one check and one mismatch. The comparison
    // uses up the served mark, and the second seed below is not checked.
    ws_cache_seed(0, 90, 50, 0x0998);  // the truth arrives
    EXPECT_EQ(stat(0, kRetrodictChecks), 1u);
    EXPECT_EQ(stat(0, kRetrodictMismatches), 1u);
    ws_cache_seed(0, 90, 50, 0x0998);
    EXPECT_EQ(stat(0, kRetrodictChecks), 1u);
    EXPECT_EQ(fetch(-80), 0x0998);
    EXPECT_EQ(ws_provenance_at(0, -80, 0), 1);
}

TEST_F(WsCacheServeTest, MissFallsBackToBlankContinuationAndRaw) {
    ws_set_flags(1);
    ws_provenance_enable(1);
    // World x 760 is tile 95. The fetch counts twice, once as a miss and once under the fallback
    // that answered it, here raw.
    EXPECT_EQ(fetch(-40), 0x0EEE);  // tile 95 not cached, no fill: raw
    EXPECT_EQ(stat(0, kWestMiss), 1u);
    EXPECT_EQ(stat(0, kWestRaw), 1u);
    EXPECT_EQ(ws_provenance_at(0, -40, 0), 6);
    ws_set_layer_fill_tile(0, 0x0123);
    EXPECT_EQ(fetch(-40), 0x0123);
    EXPECT_EQ(stat(0, kWestBlank), 1u);
    EXPECT_EQ(ws_provenance_at(0, -40, 0), 4);
    ws_set_layer_fill_tile(0, -1);
    ws_set_layer_continuation(0, 1);
    EXPECT_EQ(fetch(-40), 0x0EEE);  // a 32-column map: no continuation
    EXPECT_EQ(stat(0, kWestRaw), 2u);
    // Outside the window: world x 800 + 4096 * 8 is past its right edge.
    EXPECT_EQ(fetch(4096 * 8), 0x0EEE);
    EXPECT_EQ(stat(0, kOobReads), 1u);
    EXPECT_EQ(ws_provenance_at(0, 4096 * 8, 0), 0);  // beyond the buffer
    // World x 1100 is tile 137, right of the last captured column 131.
    EXPECT_EQ(fetch(300), 0x0EEE);  // inside the window, not cached
    EXPECT_EQ(stat(0, kEastRaw), 2u);
    EXPECT_EQ(ws_provenance_at(0, 300, 0), 6);
}

TEST_F(WsCacheServeTest, ProvenanceClipsAndFollowsTheSwitch) {
    ws_set_flags(1);
    ws_set_layer_fill_tile(0, 5);
    ws_provenance_enable(1);
    fetch(-100);
    // The fetch covers -100 to -93, but the buffer starts at x -96, so four pixels are recorded.
    EXPECT_EQ(ws_provenance_at(0, -96, 0), 4);
    EXPECT_EQ(ws_provenance_at(0, -93, 0), 4);
    EXPECT_EQ(ws_provenance_at(0, -92, 0), 0);
    EXPECT_EQ(ws_provenance_at(0, -97, 0), 0);
    fetch(345, 8, 239);
    // The buffer's last cell: the span 345 to 352 is cut at 351, and 239 is the last line.
    EXPECT_EQ(ws_provenance_at(0, 351, 239), 4);
    fetch(345, 8, 240);  // no such line
    // Clearing leaves recording on, so the next fetch is recorded again; switching off both clears
    // and stops it.
    ws_provenance_clear();
    EXPECT_EQ(ws_provenance_at(0, -96, 0), 0);
    fetch(-100);
    ws_provenance_enable(0);
    ws_provenance_enable(1);
    EXPECT_EQ(ws_provenance_at(0, -96, 0), 0);  // switching off cleared it
    ws_provenance_enable(0);
    fetch(-100);
    for (int x : {-96, -50, 0, 300}) EXPECT_EQ(ws_provenance_at(0, x, 0), 0);
}

struct WsCacheFoldTest : CacheTest {
    // Layer 0 at world (0, 0) with folding: row 4 of a 64-column map at $2000
    // repeats every 8 columns, row 5 has no period.
    void SetUp() override {
        CacheTest::SetUp();
        for (int col = 0; col < 64; ++col) {
            // A 64-column map is two blocks of 32 x 32 words, so columns 32 to 63 lie 0x400 words
            // further on.
            const int block = col > 31 ? 0x400 : 0;
            ppu->mem.vram[0x2000 + block + 4 * 32 + (col & 31)] = (uint16_t)(0x100 + col % 8);
            ppu->mem.vram[0x2000 + block + 5 * 32 + (col & 31)] = (uint16_t)(0x200 + col);
        }
        tilemaps(0x2000, true);
        ws_set_layer_world(0, 0, 0);
        ws_enable_layer_fold(0);
        ws_ylog(ppu);
        ws_set_flags(1);
        ws_provenance_enable(1);
    }
};

TEST_F(WsCacheFoldTest, PeriodicRowFoldsOthersFallBack) {
    ASSERT_TRUE(ws_layer_cache_present(0));
    const uint16_t scroll = 20 * 8;  // start column 20
    // World tile 37 was not captured. Column 1 is 45 columns on from column
    // 20: folds to 20 + 45 mod 8 = 25.
    EXPECT_EQ(ws_cache_oob_read(0, 300, 0, 8, 0, scroll, 0x2000 + 4 * 32 + 1, 0x0EEE), 0x100 + 25 % 8);
    // The cache is asked before the fold is tried, so the same fetch counts as a miss and as a
    // fold.
    EXPECT_EQ(stat(0, kEastMiss), 1u);
    EXPECT_EQ(stat(0, kEastFold), 1u);
    EXPECT_EQ(ws_provenance_at(0, 300, 0), 3);
    // World x -8 skips the cache. Column 30 lies within the 32 columns from
    // the scroll start: genuine.
    EXPECT_EQ(ws_cache_oob_read(0, -8, 0, 8, 0, scroll, 0x2000 + 4 * 32 + 30, 0x0EEE), 0x0EEE);
    EXPECT_EQ(stat(0, kWestFold) + stat(0, kWestRaw), 0u);
    // Row 5 has no period: raw.
    EXPECT_EQ(ws_cache_oob_read(0, -8, 0, 8, 0, scroll, 0x2000 + 5 * 32 + 1, 0x0EEE), 0x0EEE);
    EXPECT_EQ(stat(0, kWestRaw), 1u);
    // A negative world x has no tile to look up, so the fetches at -8 are neither hits nor misses.
    EXPECT_EQ(stat(0, kWestMiss) + stat(0, kWestHit), 0u);
    // An inactive layer is never served.
    ws_ylog(ppu);
    EXPECT_FALSE(ws_layer_cache_present(0));
    // The same arguments folded to 0x101 above. Without a new request the layer dropped out at
    // ws_ylog, and the raw entry comes back.
    EXPECT_EQ(ws_cache_oob_read(0, 300, 0, 8, 0, scroll, 0x2000 + 4 * 32 + 1, 0x0EEE), 0x0EEE);
}

} // namespace
