// The tile cache's fill paths: the per-frame capture, the upload mirror with
// its stamps, decoded predictions and their protection window, guesses,
// retrodiction and its log, deck-mode west fills, and no allocation over
// many frames of capture, serving and mirroring.
#include "ws_cache_test_support.h"

namespace {

using namespace ws_test;

struct WsCacheFillTest : CacheTest {};

TEST_F(WsCacheFillTest, CaptureReadsTheScreenWidthOfColumns) {
    struct Case {
        int view_x;
        int min_columns;
        bool wide;
        uint64_t columns;
    };
    const Case cases[] = {{8, 0, false, 32}, {9, 0, true, 33}, {9, 0, false, 32}, {8, 40, false, 32}, {8, 40, true, 33},
                          {8, 20, false, 32}};
    for (const Case& c : cases) {
        ws_cache_module_reset();
        tilemaps(0x1000, c.wide);
        ws_set_layer_world(0, c.view_x, 0);
        ws_set_layer_min_columns(0, c.min_columns);
        ws_ylog(ppu);
        EXPECT_EQ(tiles(), c.columns * 29) << c.view_x << " " << c.min_columns;
    }
    ws_cache_module_reset();
    tilemaps(0x1000, false, 0x7C00, false, true);
    frame(0, 16, 0);
    EXPECT_EQ(tiles(), 16u * 16u);  // 16-pixel tiles: 16 columns, 16 rows
}

TEST_F(WsCacheFillTest, CaptureMapsTilemapToWorldTiles) {
    // A 64-column map at $1800: entry (column c, row r) = $1000 + r * 64 + c.
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r)
            ppu->mem.vram[0x1800 + (c > 31 ? 0x400 : 0) + r * 32 + (c & 31)] = (uint16_t)(0x1000 + r * 64 + c);
    tilemaps(0x1800, true);
    ws_set_layer_world(0, 800, 240);  // world tile (100, 30)
    ws_set_layer_scroll(0, 50 * 8, 30 * 8);  // tilemap column 50, row 30
    ws_ylog(ppu);
    EXPECT_EQ(lookup(0, 100, 30), 0x1000 + 30 * 64 + 50);
    EXPECT_EQ(lookup(0, 113, 30), 0x1000 + 30 * 64 + 63);
    EXPECT_EQ(lookup(0, 114, 30), 0x1000 + 30 * 64 + 0);  // column wraps at 64
    EXPECT_EQ(lookup(0, 100, 32), 0x1000 + 0 * 64 + 50);  // row wraps at 32
    EXPECT_EQ(lookup(0, 131, 58), 0x1000 + 26 * 64 + 17);
    EXPECT_EQ(lookup(0, 132, 30), 0xFFFF);
    EXPECT_EQ(lookup(0, 100, 59), 0xFFFF);
}

TEST_F(WsCacheFillTest, UploadMirrorFindsTheWorldTile) {
    struct Case {
        bool wide;
        int prev_x, view_x, view_y;
        uint16_t offset;  // word offset in the tilemap
        int64_t col, row;
    };
    const Case cases[] = {
        {true, 0, 320, 0, 0x005, 69, 0},      // page 1, left block, moving right
        {true, 400, 320, 0, 0x005, 5, 0},     // the same moving left
        {true, 0, 320, 0, 0x405, 37, 0},      // right block, page parity matches
        {false, 0, 800, 0, 0x007, 103, 0},    // 32 columns, page 3
        {false, 0, 800, 320, 0x067, 103, 67}, // row 3 with the view's top row 40
    };
    for (const Case& c : cases) {
        ws_cache_module_reset();
        tilemaps(0x2000, c.wide);
        ws_set_layer_world(0, c.prev_x, c.view_y);
        ws_set_layer_world(0, c.view_x, c.view_y);
        ws_ylog(ppu);
        ws_cache_note_vram_write(0x2000 + c.offset, 0x4321);
        EXPECT_EQ(lookup(0, (int)c.col, (int)c.row), 0x4321) << c.offset << " " << c.col;
    }
    // Outside the tilemap, or on an inactive layer: ignored.
    const uint64_t before = tiles();
    ws_cache_note_vram_write(0x2000 + 0x400, 0x1111);  // past a 32-column map
    ws_cache_note_vram_write(0x1FFF, 0x1111);
    EXPECT_EQ(tiles(), before);
    ws_ylog(ppu);  // not requested again: inactive
    ws_cache_note_vram_write(0x2000 + 0x010, 0x2222);  // would be world tile (112, 64)
    EXPECT_NE(lookup(0, 112, 64), 0x2222);
}

TEST_F(WsCacheFillTest, VramPortWritesReachTheMirror) {
    tilemaps(0x2000, false);
    frame(0, 0, 0);
    ppu_write(ppu, 0x15, 0x80);  // VMAIN: increment after the high byte
    ppu_write(ppu, 0x16, 0x21);  // word address $2021: column 1, row 1
    ppu_write(ppu, 0x17, 0x20);
    ppu_write(ppu, 0x18, 0x34);
    EXPECT_EQ(lookup(0, 1, 1), 0x0034);  // after the low byte, the whole word
    ppu_write(ppu, 0x19, 0x12);
    EXPECT_EQ(lookup(0, 1, 1), 0x1234);
}

TEST_F(WsCacheFillTest, DecodedPredictionsRespectTheProtectionWindow) {
    tilemaps(0x2000, false);
    ws_set_layer_protect_frames(0, 1);
    struct Case {
        uint32_t upload_frame, decode_frame;
        bool stored;
    };
    const Case cases[] = {{10, 10, false}, {10, 11, false}, {10, 12, true}, {255, 0, false}, {256, 256, true}};
    for (const Case& c : cases) {
        g_runtime_frame.frame_counter = c.upload_frame;
        frame(0, 0, 0);
        ws_cache_note_vram_write(0x2000 + 2 * 32 + 3, 0x0AAA);  // tile (3, 2)
        g_runtime_frame.frame_counter = c.decode_frame;
        ws_set_layer_world(0, 0, 0);
        ws_cache_decode_force(0, 3, 2, 0x0BBB);
        EXPECT_EQ(lookup(0, 3, 2), c.stored ? 0x0BBB : 0x0AAA) << c.upload_frame << " " << c.decode_frame;
    }
    // A decoded tile is a prediction; outside deck mode only.
    EXPECT_EQ(ws_cache_lookup_kind(0, 3, 2, nullptr), 1);
    ws_set_layer_deck_mode(0, 1);
    ws_cache_decode_force(0, 3, 2, 0x0CCC);
    EXPECT_EQ(lookup(0, 3, 2), 0x0BBB);
}

TEST_F(WsCacheFillTest, GuessesNeverReplaceTruth) {
    tilemaps(0x2000, false);
    ws_set_layer_world(0, 0, 0);
    ws_cache_prefill(0, 100, 5, 0x0010);  // before the capture: requested is enough
    EXPECT_EQ(stat(0, kPrefillSeed), 1u);
    EXPECT_EQ(ws_cache_lookup_kind(0, 100, 5, nullptr), 2);
    ws_cache_prefill(0, 100, 5, 0x0010);  // equal guess: left alone
    ws_cache_prefill(0, 100, 5, 0x0011);  // different guess: refreshed
    EXPECT_EQ(stat(0, kPrefillRefresh), 1u);
    EXPECT_EQ(lookup(0, 100, 5), 0x0011);
    ws_ylog(ppu);
    ws_cache_prefill(0, 3, 5, 0x0099);  // over a captured entry
    EXPECT_EQ(lookup(0, 3, 5), 0);
    EXPECT_EQ(stat(0, kPrefillSeed), 1u);
    EXPECT_EQ(stat(0, kPrefillRefresh), 1u);
    ws_cache_forget(0, 3, 5);
    EXPECT_EQ(lookup(0, 3, 5), 0xFFFF);
}

TEST_F(WsCacheFillTest, RetrodictionComparesEachServedPredictionOnce) {
    const std::string log = temp_path("ws_retro");
    env_set("KESTRUN_WS_RETRODICT", log.c_str());
    tilemaps(0x2000, false);
    ppu->mem.vram[0x2000 + 0] = 0x0055;  // tilemap (0, 0) shows at world (32, 0) after the move below
    ws_set_layer_world(0, 0, 0);
    ws_cache_decode_force(0, 32, 0, 0x0044);
    ws_cache_prefill(0, 33, 0, 0x0000);
    ws_ylog(ppu);
    ws_set_flags(1);
    // Screen x 256 and 264 are world tiles 32 and 33: both served.
    EXPECT_EQ(ws_cache_oob_read(0, 256, 0, 8, 0, 0, 0x2000, 0x0EEE), 0x0044);
    EXPECT_EQ(ws_cache_oob_read(0, 264, 0, 8, 0, 0, 0x2001, 0x0EEE), 0x0000);
    g_runtime_frame.frame_counter = 3;
    ws_set_layer_world(0, 256, 0);  // the truth of columns 32 and 33 arrives with the capture
    ws_ylog(ppu);
    EXPECT_EQ(stat(0, kRetrodictChecks), 2u);
    EXPECT_EQ(stat(0, kRetrodictMismatches), 1u);
    ws_set_layer_world(0, 256, 0);
    ws_ylog(ppu);
    EXPECT_EQ(stat(0, kRetrodictChecks), 2u);
    const std::vector<std::string> lines = read_lines(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "{\"frame\":3,\"layer\":0,\"tile_x\":32,\"tile_y\":0,\"served\":68,\"actual\":85,"
                        "\"world_x\":256,\"world_y\":0}");
    std::remove(log.c_str());
}

TEST_F(WsCacheFillTest, WestFillsOnlyInDeckModeLeftOfTheView) {
    tilemaps(0x2000, false);
    ws_set_layer_world(0, 800, 0);  // world tile 100
    ws_cache_west_fill(0, 50, 3, 0x0101);
    EXPECT_EQ(lookup(0, 50, 3), 0xFFFF);  // not deck mode
    ws_set_layer_deck_mode(0, 1);
    ws_cache_prefill(0, 0, 0, 1);  // refused in deck mode; nothing places the window
    ws_ylog(ppu);
    ws_set_layer_world(0, 800, 0);
    ws_cache_west_fill(0, 50, 3, 0x0101);
    ws_cache_west_fill(0, 100, 3, 0x0102);  // not left of the view
    ws_cache_west_fill(0, 50, 29, 0x0103);  // below the screen's rows
    ws_cache_west_fill_missing(0, 50, 3, 0x0104);
    ws_cache_west_fill_missing(0, 51, 3, 0x0105);
    EXPECT_EQ(lookup(0, 50, 3), 0x0101);
    EXPECT_EQ(lookup(0, 100, 3), 0);  // captured, untouched
    EXPECT_EQ(lookup(0, 50, 29), 0xFFFF);
    EXPECT_EQ(lookup(0, 51, 3), 0x0105);
}

TEST_F(WsCacheFillTest, NoAllocationOverAHundredFrames) {
    tilemaps(0x1000, true, 0x1800, false);
    frame(0, 0, 0);
    frame(1, 0, 0);
    const uint64_t allocations = ws_cache_allocations();
    ws_set_flags(3);
    ws_provenance_enable(1);
    for (int f = 0; f < 100; ++f) {
        g_runtime_frame.frame_counter = (uint32_t)(10 + f);
        ws_provenance_clear();
        ws_set_layer_world(0, f * 3, f);
        ws_set_layer_world(1, f * 7, 0);
        ws_set_layer_insets(0, 8, 8);
        ws_set_layer_fill_tile(1, 0x20);
        ws_ylog(ppu);
        for (int i = 0; i < 64; ++i) ws_cache_note_vram_write((uint32_t)(0x1000 + f * 17 + i), (uint16_t)i);
        for (int line = 0; line < 224; line += 7)
            for (int x = -96; x < 352; x += 8) {
                ws_cache_oob_read(0, x, line, 8, (unsigned)line, (uint16_t)(f * 3), 0x1000, 0);
                ws_cache_oob_read(1, x, line, 8, (unsigned)line, (uint16_t)(f * 7), 0x1800, 0);
            }
        ws_cache_decode_force(0, f * 3 / 8 + 40, 3, 7);
    }
    EXPECT_EQ(ws_cache_allocations(), allocations);
    EXPECT_GT(stat(0, kWestHit) + stat(0, kEastHit), 0u);
    EXPECT_GT(stat(1, kEastBlank) + stat(1, kWestBlank), 0u);
}

} // namespace
