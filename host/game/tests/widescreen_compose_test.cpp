// End to end through the composer: a horizontal-layout level (column-major
// map, where no wall repair applies) scrolled over 120 frames at 342 pixels.
// Each frame the game's view is streamed into a 64-column tilemap as the
// game would (the visible columns only, the rest stale), the composer decides,
// calibrates and prefills the margins from the level map, and every wide
// frame's margins must equal a reference render of the same view from one
// 64-column tilemap holding the whole wide view.
#include "game_fixture.h"

#include "util/env.h"
#include "frame_compose.h"
#include "host_calls.h"
#include "recomp_cpu.h"
#include "stream_hooks.h"
#include "frame_decision.h"
#include "level_map.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"
#include "test_artefacts.h"

#include <fstream>
#include <string>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Allocations while a test counts them: this test executable's operator new
// and delete, every unaligned form, on malloc and free.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr uint16_t kTilemap = 0x7800;
constexpr int kMargin = 43, kWide = 256 + 2 * kMargin, kBuffer = 448;
constexpr int kFrames = 120;

// Metatile m's tile (tx, ty): characters 1-60, palettes 0-3.
uint16_t meta_entry(int m, int tx, int ty) {
    return (uint16_t)((1 + (m * 16 + ty * 4 + tx) % 60) | ((m & 3) << 10));
}
int level_metatile(int mx, int my) { return (mx * 5 + my * 3) % 64; }
uint16_t level_tile(int x, int y) { return meta_entry(level_metatile(x >> 2, y >> 2), x & 3, y & 3); }

struct WidescreenComposeTest : GameHostTest {
    std::vector<uint8_t> level = std::vector<uint8_t>(4u << 20, 0);

    void SetUp() override {
        GameHostTest::SetUp();
        // A column-major map at $C1:1000 (16 metatiles a column), metatiles at $C1:8000.
        for (int m = 0; m < 64; ++m)
            for (int ty = 0; ty < 4; ++ty)
                for (int tx = 0; tx < 4; ++tx) put(0x18000 + 32 * m + 8 * ty + 2 * tx, meta_entry(m, tx, ty));
        for (int mx = 0; mx < 64; ++mx)
            for (int my = 0; my < 16; ++my) put(0x11000 + 32 * mx + 2 * my, (uint16_t)level_metatile(mx, my));
        boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));  // CLC XCE, WAI BRA
        stream_set_rom(level.data(), level.size());
    }
    void TearDown() override {
        stream_set_rom(nullptr, 0);
        ws_cache_module_reset();
        GameHostTest::TearDown();
    }
    void put(uint32_t offset, uint16_t w) {
        level[offset] = (uint8_t)w;
        level[offset + 1] = (uint8_t)(w >> 8);
    }
    // Characters, colours and registers shared by the game's PPU and the reference.
    static void paint(PpuState* ppu) {
        for (int c = 1; c <= 60; ++c)
            for (int row = 0; row < 8; ++row) {
                ppu->mem.vram[16 * c + row] = (uint16_t)((0x9F >> (row & 3)) * 0x0101 ^ (c * 0x1357));
                ppu->mem.vram[16 * c + 8 + row] = (uint16_t)((c * 0x0F0F) >> (row & 1));
            }
        for (int i = 0; i < 64; ++i) ppu->mem.cgram[i] = (uint16_t)((i * 0x0C63 + (i / 16) * 0x1111) & 0x7FFF);
        ppu->inidisp = 0x0F;
        ppu->bgmode = 1;
        ppu->bgsc[0] = (kTilemap >> 8) | 1;
        ppu->tile_bases = 0;
        ppu->tm = 1;
    }
    static void view(PpuState* ppu, int x, int y) {
        ppu->hofs[0] = (uint16_t)x;
        ppu->vofs[0] = (uint16_t)y;
    }
    static void tile_at(PpuState* ppu, int col, int row, uint16_t e) {
        ppu->mem.vram[ws_tilemap_word_address(kTilemap, (uint32_t)col, (uint32_t)row) & 0x7FFF] = e;
    }
    // The reference frames: each view from one 64-column tilemap holding the
    // whole wide view, rendered without the cache.
    template <typename X>
    static std::vector<std::vector<uint32_t>> references(X x_of, int y) {
        ws_cache_module_reset();
        std::vector<std::vector<uint32_t>> ref(kFrames);
        PpuState* r = ppu_create();
        ppu_reset(r);
        paint(r);
        std::vector<uint32_t> rbuf((size_t)kWide * 224);
        for (int f = 0; f < kFrames; ++f) {
            const int x = x_of(f);
            view(r, x, y);
            for (int col = (x - kMargin) / 8 - 1; col <= (x + 256 + kMargin) / 8 + 1; ++col)
                for (int row = y / 8; row < y / 8 + 30; ++row) tile_at(r, col, row, level_tile(col, row));
            ppu_set_output(r, rbuf.data(), kWide * 4, kPpuOutWholeLine);
            ppu_set_margins(r, kMargin);
            ppu_set_extend_layer_mask(r, 1);
            for (int line = 0; line <= 224; ++line) ppu_run_line(r, line);
            ref[f] = rbuf;
        }
        ppu_free(r);
        return ref;
    }
    // Margin pixels (and every 32nd inside) of a composed frame that differ
    // from the reference.
    static int differences(const std::vector<uint32_t>& fb, const std::vector<uint32_t>& ref, int frame) {
        int bad = 0;
        for (int row = 0; row < 224; ++row)
            for (int sx = -kMargin; sx < 256 + kMargin; ++sx) {
                if (sx >= 0 && sx < 256 && sx % 32 != 0) continue;
                const uint32_t got = fb[(size_t)row * kBuffer + kMargin + sx] & 0xFFFFFF;
                const uint32_t want = ref[(size_t)row * kWide + kMargin + sx] & 0xFFFFFF;
                if (got != want && bad++ < 3) ADD_FAILURE() << "frame " << frame << " x " << sx << " row " << row;
            }
        return bad;
    }
    void level_words(int camera_x, int camera_y) {
        uint8_t* w = runtime_wram();
        auto put16 = [&](uint32_t at, uint16_t v) {
            w[at] = (uint8_t)v;
            w[at + 1] = (uint8_t)(v >> 8);
        };
        w[0x00D5] = 0xC1;
        w[0x00D6] = 0;
        put16(0x00D3, 0x1000);
        put16(0x1B11, 0x8000);
        put16(0x1B13, kTilemap);
        put16(0x1B23, 0);
        put16(0x1B25, 1792);
        put16(0x0032, 2);
        put16(0x0030, 4);
        put16(0x003E, 1);
        put16(0x088B, (uint16_t)camera_x);
        put16(0x0895, (uint16_t)camera_y);
    }
};

TEST_F(WidescreenComposeTest, ScrolledLevelsMarginsMatchTheWholeTilemap) {
    const TestArtefacts artefacts("widescreen_e2e");
    auto x_of = [](int f) { return 600 + 4 * f; };
    const int y = 64;

    const std::vector<std::vector<uint32_t>> ref = references(x_of, y);

    // The game's frames through the composer.
    PpuState* ppu = runtime_console()->ppu;
    paint(ppu);
    for (int i = 0; i < 2048; ++i) ppu->mem.vram[kTilemap + i] = 0x0000;
    ws_set_widescreen(true);
    std::vector<uint32_t> fb((size_t)kBuffer * 224, 0);
    int wide_frames = 0, bad = 0;
    for (int f = 0; f < kFrames; ++f) {
        const int x = x_of(f);
        level_words(x, y);
        view(ppu, x, y);
        for (int col = x / 8; col <= x / 8 + 32; ++col)
            for (int row = y / 8; row < y / 8 + 29; ++row) tile_at(ppu, col, row, level_tile(col, row));
        ws_bind_framebuffer(fb.data(), kBuffer * 4);
        runtime_game_hooks()->post_frame();
        if (!frame_compose_state()->wide) continue;
        ++wide_frames;
        bad += differences(fb, ref[f], f);
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GE(wide_frames, kFrames - 1);  // every frame after the first calibration
    EXPECT_EQ(ws_frame_state()->layout, 1);
    // The last composed frame and its reference.
    artefacts.png("widescreen_e2e_composed", fb.data(), kBuffer, 224);
    artefacts.png("widescreen_e2e_reference", ref[kFrames - 1].data(), kWide, 224);

    // A hundred more composed frames allocate nothing: not the decision, the
    // cache, the prefill nor the render.
    const uint64_t cache_allocations = ws_cache_allocations();
    g_allocations = 0;
    for (int f = kFrames; f < kFrames + 100; ++f) {
        const int x = x_of(f);
        level_words(x, y);
        view(ppu, x, y);
        for (int col = x / 8; col <= x / 8 + 32; ++col)
            for (int row = y / 8; row < y / 8 + 29; ++row) tile_at(ppu, col, row, level_tile(col, row));
        g_counting = true;
        runtime_game_hooks()->post_frame();
        g_counting = false;
        EXPECT_TRUE(frame_compose_state()->wide) << f;
    }
    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(ws_cache_allocations(), cache_allocations);
}

// The same scroll with the game's own streaming widened: the column builder's
// host call moves each column it builds 56 pixels further out, the first
// screen's 46 columns make the stream ready, and the composer then seeds the
// margins from VRAM instead of predicting them.
TEST_F(WidescreenComposeTest, WidenedStreamingFillsTheMarginsFromVram) {
    auto x_of = [](int f) { return 600 + 4 * f; };
    const int y = 64;
    const std::vector<std::vector<uint32_t>> ref = references(x_of, y);

    PpuState* ppu = runtime_console()->ppu;
    paint(ppu);
    for (int i = 0; i < 2048; ++i) ppu->mem.vram[kTilemap + i] = 0x0000;
    ws_set_widescreen(true);
    env_set("QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING", "1");
    stream_hooks_reset();
    const KitHostHookFn select = kit_host_hook_get(host_call::stream_column_select);
    ASSERT_NE(select, nullptr);
    uint8_t* w = runtime_wram();
    auto put16 = [&](uint32_t at, uint16_t v) {
        w[at] = (uint8_t)v;
        w[at + 1] = (uint8_t)(v >> 8);
    };
    // The column builder: the column x it would use, through the host call,
    // then the column at the answer written through the data port.
    auto build_column = [&](int camera) {
        g_cpu.a = (uint16_t)(camera + 256);
        select(&g_cpu);
        const int col = g_cpu.a / 8;
        ppu_write(ppu, 0x15, 0x81);  // VMAIN: +32 words after the high byte (a column)
        const uint32_t top = ws_tilemap_word_address(kTilemap, (uint32_t)col, 0);
        ppu_write(ppu, 0x16, (uint8_t)top);
        ppu_write(ppu, 0x17, (uint8_t)(top >> 8));
        for (int row = 0; row < 32; ++row) {
            const int world_row = y / 8 + ((row - y / 8) & 31);
            const uint16_t e = level_tile(col, world_row);
            ppu_write(ppu, 0x18, (uint8_t)e);
            ppu_write(ppu, 0x19, (uint8_t)(e >> 8));
        }
    };
    // The level entry's first screen: back-step, 46 columns, camera restored.
    const int x0 = x_of(0);
    level_words(x0, y);
    put16(0x1A5E, (uint16_t)x0);
    put16(0x0A75, 8);
    put16(0x1A5B, 1);
    const int back = stream_backstep_distance(&g_cpu, 256);
    const int count = stream_column_count(&g_cpu, 32);
    ASSERT_EQ(back, 368);
    ASSERT_EQ(count, 46);
    for (int i = 0; i < count; ++i) build_column(x0 - back + 8 * i);
    put16(0x1A5B, 0);
    StreamStats st;
    stream_stats_get(&st);
    ASSERT_EQ(st.ready, 1);

    std::vector<uint32_t> fb((size_t)kBuffer * 224, 0);
    int wide_frames = 0, bad = 0;
    for (int f = 0; f < kFrames; ++f) {
        const int x = x_of(f);
        level_words(x, y);
        view(ppu, x, y);
        // A column is built as the camera crosses a tile, from the camera before the move.
        if (f > 0 && x / 8 != x_of(f - 1) / 8) build_column(x_of(f - 1));
        ws_bind_framebuffer(fb.data(), kBuffer * 4);
        runtime_game_hooks()->post_frame();
        if (!frame_compose_state()->wide) continue;
        ++wide_frames;
        bad += differences(fb, ref[f], f);
    }
    env_set("QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING", nullptr);
    stream_stats_get(&st);
    EXPECT_EQ(st.context_valid, 1);
    EXPECT_EQ(bad, 0);
    EXPECT_GE(wide_frames, kFrames - 1);
}

// The trace and the provenance overlay of composed frames: a wide frame's
// line carries the decision and the margin hashes, a narrow one's picture
// hash covers the 256 columns alone; the overlay tints the served margins,
// follows a single-layer mask and tints a mirrored layer throughout.
TEST_F(WidescreenComposeTest, TraceAndOverlayOfComposedFrames) {
    const ScratchFolder scratch("ws_compose_trace_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string path = scratch.path + "/trace.jsonl";
    env_set("QVR1_WS_TRACE", path.c_str());
    ws_trace_reset();
    PpuState* ppu = runtime_console()->ppu;
    paint(ppu);
    const int x = 640, y = 64;
    for (int col = x / 8 - 8; col <= x / 8 + 40; ++col)
        for (int row = y / 8; row < y / 8 + 29; ++row) tile_at(ppu, col, row, level_tile(col, row));
    level_words(x, y);
    view(ppu, x, y);
    std::vector<uint32_t> fb((size_t)kBuffer * 224, 0);
    auto compose = [&]() {
        ws_bind_framebuffer(fb.data(), kBuffer * 4);
        runtime_game_hooks()->post_frame();
        return fb;
    };
    compose();  // narrow: widescreen off
    ws_set_widescreen(true);
    const std::vector<uint32_t> plain = compose();
    ASSERT_TRUE(frame_compose_state()->wide);
    ws_trace_reset();
    env_set("QVR1_WS_TRACE", nullptr);
    std::ifstream in(path);
    std::string narrow, wide;
    std::getline(in, narrow);
    std::getline(in, wide);
    EXPECT_NE(narrow.find("\"hash\":{\"left\":\"0000000000000000\",\"center\":\""), std::string::npos);
    EXPECT_EQ(narrow.find("\"center\":\"0000000000000000\""), std::string::npos);
    EXPECT_NE(narrow.find("\"right\":\"0000000000000000\""), std::string::npos);
    EXPECT_NE(narrow.find("\"centered_fallback\":0"), std::string::npos);  // widescreen was off
    for (const char* part : {"\"calibration_accepted\":1", "\"edge_extension\":1", "\"selected\":1,",
                             "\"render_mask\":1,", "\"terrain_layer\":0}", "\"prefill\":1"})
        EXPECT_NE(wide.find(part), std::string::npos) << part;
    EXPECT_EQ(wide.find("\"bg1_left\":\"0000000000000000\""), std::string::npos);
    EXPECT_NE(wide.find("\"bg2_left\":\"0000000000000000\""), std::string::npos);

    // The overlay: the margins served from decoded predictions take the
    // prediction's tint; the picture inside stays.
    env_set("QVR1_WS_PROVENANCE", "1");
    const std::vector<uint32_t> tinted = compose();
    auto margin_pixels_match = [&](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, uint32_t tint) {
        int bad = 0;
        for (int row = 0; row < 224; row += 7)
            for (int sx = -kMargin; sx < 256 + kMargin; ++sx) {
                const size_t i = (size_t)row * kBuffer + kMargin + sx;
                const bool margin = sx < 0 || sx >= 256;
                const uint32_t want = margin && tint ? ws_blend_half(b[i], tint) : b[i];
                if ((a[i] & 0xFFFFFF) != (want & 0xFFFFFF)) ++bad;
            }
        return bad;
    };
    EXPECT_EQ(margin_pixels_match(tinted, plain, 0x00D8FF), 0);
    // BG2 alone in the layer mask: no cache behind it, no tint.
    ppu_set_layer_mask(0x02);
    env_set("QVR1_WS_PROVENANCE", nullptr);
    const std::vector<uint32_t> bg2_plain = compose();
    env_set("QVR1_WS_PROVENANCE", "1");
    EXPECT_EQ(margin_pixels_match(compose(), bg2_plain, 0), 0);
    // BG3 alone, mirrored into the margins (on the main screen, 32 tiles wide): tinted throughout.
    ppu->tm = 0x05;
    ppu_set_layer_mask(0x04);
    env_set("QVR1_WS_PROVENANCE", nullptr);
    const std::vector<uint32_t> bg3_plain = compose();
    env_set("QVR1_WS_PROVENANCE", "1");
    EXPECT_EQ(margin_pixels_match(compose(), bg3_plain, 0xFF2020), 0);
    ppu_set_layer_mask(0xFF);
    env_set("QVR1_WS_PROVENANCE", nullptr);
    ws_provenance_enable(0);
}

} // namespace
