// The frame decision on a synthetic level: a row-major level map and its
// metatiles in a 4 MiB image, a VRAM tilemap generated from them at the
// view's scroll, and the level's WRAM words. Calibration, the fallback
// reasons, the first frame of a scene, the grace frames, a ready stream
// without a calibration, and the margin tiles the prefill puts in the cache.
#include "frame_decision.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/env.h"
#include "util/le_bytes.h"
#include "level_map.h"
#include "recomp_cpu.h"
#include "runtime_state.h"
#include "snes/ppu/ppu.h"
#include "stream_hooks.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"

namespace {

constexpr uint16_t kTilemap = 0x7800;  // BG1, 64 x 32
constexpr int kScrollX = 640, kScrollY = 32;

// Metatile m's tile (tx, ty): characters 1-1000, a palette bit now and then.
uint16_t meta_entry(int m, int tx, int ty) {
    // Character 0 is never produced, and the largest, 1000, fits the ten character bits. Metatile
    // 5 at (2, 1) gives 1 + 80 + 4 + 2 = 87 with palette 1, entry 0x0457. The palette bits tell
    // apart metatiles whose characters repeat: 0 and 125 share characters but have palettes 0 and
    // 1.
    const int ch = 1 + (m * 16 + ty * 4 + tx) % 1000;
    return (uint16_t)(ch | ((m & 3) << 10));
}
// Neighbours differ by 7 across and 3 down, so a shifted map does not pass for the right one. The
// result stays within the 256 defined metatiles.
int level_metatile(int mx, int my) { return (mx * 7 + my * 3) % 256; }

// Fixture that builds one consistent scene: ROM map, WRAM words, PPU registers and VRAM all
// describe the same level at the same scroll. A test then spoils one of them and watches the
// decision change.
struct LevelTest : ::testing::Test {
    std::vector<uint8_t> rom = std::vector<uint8_t>(4u << 20, 0);
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    PpuState* ppu = nullptr;
    WsTraceRecord trace{};

    void SetUp() override {
        ws_geometry_reset();
        ws_frame_decision_reset();
        ws_cache_module_reset();
        stream_hooks_reset();
        // Metatile definitions at $81:8000 (file $18000), the map at $C1:1000.
        for (int m = 0; m < 256; ++m)
            for (int ty = 0; ty < 4; ++ty)
                for (int tx = 0; tx < 4; ++tx) put(0x18000 + 32 * m + 8 * ty + 2 * tx, meta_entry(m, tx, ty));
        // Rows are 128 bytes, 64 words, apart. The map fills $11000-$11FFF and stays clear of the
        // definitions at $18000.
        for (int my = 0; my < 32; ++my)
            for (int mx = 0; mx < 64; ++mx) put(0x11000 + 128 * my + 2 * mx, (uint16_t)level_metatile(mx, my));
        stream_set_rom(rom.data(), rom.size());
        g_cpu.wram = wram.data();
        // These words give the map address, the definitions address without its bank, the tilemap
        // and the camera bounds. Bank $81 and layout 2 are written nowhere in WRAM; the decision
        // has to find them.
        set8(0x00D5, 0xC1);
        set16(0x00D3, 0x1000);
        set16(0x1B11, 0x8000);
        set16(0x1B13, kTilemap);
        set16(0x1B23, 0);
        // The map is 64 metatiles of 32 pixels, 2048 in all; less one 256-pixel screen, the camera
        // can go to 1792.
        set16(0x1B25, 1792);
        set16(0x0032, 2);
        set16(0x0030, 7);
        set16(0x003E, 1);
        set16(0x088B, kScrollX);
        set16(0x0895, kScrollY);
        ppu = ppu_create();
        ppu_reset(ppu);
        ppu->bgmode = 1;
        ppu->bgsc[0] = (kTilemap >> 8) | 1;
        ppu->tm = 1;
        ppu->hofs[0] = kScrollX;
        ppu->vofs[0] = kScrollY;
        // Needs the ROM bound and the PPU created, since it decodes map tiles and writes them to
        // VRAM.
        fill_tilemap(kScrollX, kScrollY);
        ws_set_widescreen(true);
    }
    void TearDown() override {
        ppu_free(ppu);
        // The WRAM vector dies with the fixture, so the global cpu must not keep pointing at it.
        g_cpu.wram = nullptr;
        stream_set_rom(nullptr, 0);
        ws_cache_module_reset();
        ws_frame_decision_reset();
        ws_geometry_reset();
        stream_hooks_reset();
        env_set("QVR1_WS_FORCE_FALLBACK_FRAME", nullptr);
    }
    void put(uint32_t offset, uint16_t w) { put_u16(rom.data() + offset, w); }
    void set8(uint32_t offset, uint8_t v) { wram[offset] = v; }
    void set16(uint32_t offset, uint16_t v) { put_u16(wram.data() + offset, v); }

    static uint16_t level_tile(int64_t x, int64_t y) {
        // Stays 0xFFFF if the reader refuses; the metatiles here hold no such entry, their highest
        // possible value being 0x0FE8.
        uint16_t e = 0xFFFF;
        stream_map_tile_at(2, 0xC1, 0x81, 0x1000, 0x8000, (uint32_t)x, (uint32_t)y, &e);
        return e;
    }
    // The visible tilemap, as the game streams it: 33 columns by 29 rows.
    void fill_tilemap(int sx, int sy) {
        // At scroll 640, 32 this covers columns 80-112 and rows 4-32. The margins are left out, so
        // their tiles can only come from the level map.
        for (int col = sx / 8; col <= sx / 8 + 32; ++col)
            for (int row = sy / 8; row < sy / 8 + 29; ++row)
                ppu->mem.vram[ws_tilemap_word_address(kTilemap, (uint32_t)col, (uint32_t)row) & 0x7FFF] =
                    level_tile(col, row);
    }
    void scramble_tilemap() {
        // Character 1023 lies outside the 1-1000 that the metatiles use, so no entry can match the
        // map. The 2048 words are the whole 64 x 32 tilemap and end exactly at the end of VRAM.
        for (int i = 0; i < 2048; ++i) ppu->mem.vram[kTilemap + i] = 0x03FF;
    }
    uint8_t decide(uint8_t stream_ready = 0, uint8_t* request = nullptr) {
        // A fresh record for each call, so a test never reads a flag left by the frame before.
        trace = WsTraceRecord{};
        uint8_t rebased = 0;
        return ws_render_margins_on(ppu, 1, 0, stream_ready, request, &rebased, &trace);
    }
};

TEST_F(LevelTest, CalibrationIsAcceptedAndTheMarginsHoldTheDecodedMap) {
    ASSERT_EQ(decide(), 1);
    EXPECT_EQ(trace.change_mask, -1);
    EXPECT_EQ(trace.source_reset, 1);
    EXPECT_EQ(trace.identity_reset, 1);
    EXPECT_EQ(trace.calibration_accepted, 1);
    EXPECT_EQ(trace.cold_start, 1);
    EXPECT_EQ(trace.prefill, 1);
    EXPECT_EQ(trace.selected_layout, 2);
    EXPECT_EQ(trace.definitions_bank, 0x81);
    EXPECT_EQ(trace.tile_offset_x, 0);
    EXPECT_EQ(trace.tile_offset_y, 0);
    // Every sample agrees, as expected when VRAM was generated from the map itself.
    EXPECT_EQ(trace.vertical_score, 224);
    EXPECT_EQ(trace.vertical_samples, 224);
    EXPECT_EQ(trace.margin_tiles, 7);
    const WsFrameState& s = *ws_frame_state();
    EXPECT_EQ(s.origin_x[0], 0u);
    EXPECT_EQ(s.origin_y[0], 0u);
    EXPECT_EQ(s.grace, 2);
    // West tiles 73-79 and east tiles 112-118, rows 3-33: the decoded map.
    int checked = 0;
    // Margins of 43 pixels reach from pixel 597, in tile 74, to pixel 938, in tile 117; a span of
    // 7 holds one tile more on either side. Six columns by seven rows give the 42 checks.
    for (int tx : {73, 76, 79, 112, 115, 118})
        for (int ty = 3; ty <= 33; ty += 5) {
            uint16_t e = 0;
            ASSERT_EQ(ws_cache_lookup(0, tx, ty, &e), 1) << tx << "," << ty;
            EXPECT_EQ(e, level_tile(tx, ty)) << tx << "," << ty;
            EXPECT_EQ(ws_cache_lookup_kind(0, tx, ty, nullptr), 1);
            ++checked;
        }
    EXPECT_EQ(checked, 42);
    uint16_t e = 0;
    EXPECT_EQ(ws_cache_lookup(0, 72, 10, &e), 0);  // beyond the margin
    // The second frame of the same scene: no reset, no cold start.
    ASSERT_EQ(decide(), 1);
    EXPECT_EQ(trace.change_mask, 0);
    EXPECT_EQ(trace.cold_start, 0);
}

TEST_F(LevelTest, FallbackReasons) {
    set16(0x1B25, 85);  // less than two margins of 43
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(trace.bounds_ready, 0);
    // Exactly two margins is enough; the limit is inclusive.
    set16(0x1B25, 86);
    EXPECT_EQ(decide(), 1);

    // Dropping the accepted decision matters: its grace frames would carry the next failing frame
    // and hide the reason under test.
    ws_frame_decision_reset();
    set16(0x1B13, 0x4000);  // the stream writes no wide layer's tilemap
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(trace.terrain_layer, -1);
    set16(0x1B13, kTilemap);

    ws_frame_decision_reset();
    ppu->bgmode = 0x11;  // BG1 of 16 x 16 tiles
    EXPECT_EQ(decide(), 0);
    ppu->bgmode = 1;

    ws_frame_decision_reset();
    scramble_tilemap();
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(trace.calibration_accepted, 0);

    struct Case {
        int32_t score, samples;
        int64_t dx, dy;
        bool accepted;
    };
    // At least 64 samples are needed, so a perfect 63 of 63 fails. At 64 samples, 45 matches (70.3
    // percent) pass and 44 (68.75 percent) do not. The offset cases mark 127 and -128 as the last
    // accepted values.
    const Case cases[] = {{63, 63, 0, 0, false},  {45, 64, 0, 0, true},   {44, 64, 0, 0, false},
                          {224, 224, 127, -128, true}, {224, 224, 128, 0, false}, {224, 224, 0, -129, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ws_calibration_accepted(c.score, c.samples, c.dx, c.dy), c.accepted) << c.score << "/" << c.samples;
}

// An accepted calibration sets grace to 2. Each frame that fails to calibrate spends one, 2 to 1
// to 0, and the third such frame falls back.
TEST_F(LevelTest, GraceCarriesTwoFramesThenFallsBack) {
    ASSERT_EQ(decide(), 1);
    scramble_tilemap();
    EXPECT_EQ(decide(), 1);
    EXPECT_EQ(trace.grace_accepted, 1);
    EXPECT_EQ(ws_frame_state()->grace, 1);
    EXPECT_EQ(decide(), 1);
    EXPECT_EQ(ws_frame_state()->grace, 0);
    EXPECT_EQ(decide(), 0);
    // A ready stream keeps the stored calibration with no grace.
    fill_tilemap(kScrollX, kScrollY);
    ASSERT_EQ(decide(), 1);
    scramble_tilemap();
    uint8_t request = 9;
    // A ready stream stands in for the failed calibration, and leaves grace at 0 instead of the 2
    // a new calibration would give.
    EXPECT_EQ(decide(1, &request), 1);
    EXPECT_EQ(trace.stream_revalidated, 1);
    EXPECT_EQ(ws_frame_state()->grace, 0);
    EXPECT_EQ(request, 0);
}

TEST_F(LevelTest, ReadyStreamWithoutACalibrationAsksForTheSceneFlag) {
    scramble_tilemap();
    uint8_t request = 0;
    EXPECT_EQ(decide(1, &request), 0);
    EXPECT_EQ(request, 1);
    // Readiness was only an argument here. The coverage record, cleared in the setup, must not
    // have become ready or bound through it.
    StreamStats st;
    stream_stats_get(&st);
    EXPECT_EQ(st.ready, 0);
    EXPECT_EQ(st.context_valid, 0);
}

TEST_F(LevelTest, MarginSpanOfEachWidth) {
    for (auto [aspect, span] : {std::pair<int, uint32_t>{2, 7}, {1, 5}}) {
        // Both resets are needed so that the second width starts cold and does not reuse tiles or
        // calibration from the first.
        ws_frame_decision_reset();
        ws_cache_module_reset();
        ws_set_aspect(aspect);
        ASSERT_EQ(decide(), 1);
        std::vector<uint8_t> blob(ws_state_size());
        ASSERT_TRUE(ws_state_save(blob.data(), blob.size()));
        EXPECT_EQ(get_u32(blob.data() + kWsStateHeaderBytes + 52), span);  // margin_left of BG1
        EXPECT_EQ(get_u32(blob.data() + kWsStateHeaderBytes + 56), span);
    }
}

TEST(FrameDecisionParse, ForcedFallbackFrameMustParseWhole) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // The prefix picks the base, so 017 is octal 15. Leading blanks, trailing letters and a bare
    // 0x are refused rather than read in part.
    const Case cases[] = {{"0x1F", true, 31}, {"017", true, 15}, {"42", true, 42}, {"-3", true, -3},
                          {"12abc", false, 0}, {"", false, 0},    {" 5", false, 0}, {"0x", false, 0}};
    for (const Case& c : cases) {
        int64_t v = 0;
        EXPECT_EQ(ws_parse_frame_number(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    env_set("QVR1_WS_FORCE_FALLBACK_FRAME", "0x10");
    g_runtime_frame.frame_counter = 16;
    EXPECT_EQ(ws_force_fallback_now(), 1);
    g_runtime_frame.frame_counter = 17;
    EXPECT_EQ(ws_force_fallback_now(), 0);
    // The number is signed and wider than the counter, so -1 must not match the counter's
    // 0xFFFFFFFF.
    env_set("QVR1_WS_FORCE_FALLBACK_FRAME", "-1");
    g_runtime_frame.frame_counter = 0xFFFFFFFF;
    EXPECT_EQ(ws_force_fallback_now(), 0);
    // No fixture cleans up after this test, so it restores the variable and the counter itself.
    env_set("QVR1_WS_FORCE_FALLBACK_FRAME", nullptr);
    g_runtime_frame.frame_counter = 0;
}

} // namespace
