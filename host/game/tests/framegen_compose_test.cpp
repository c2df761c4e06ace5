// Frame generation end to end through the composer: a scrolling mode-1
// sequence on the game host's small image, with the tween driver in each of
// its modes, and the driver's choices of OAM, box position and statistics.
#include "game_fixture.h"

#include "util/env.h"
#include "frame_compose.h"
#include "framegen_synthesis_scene.h"
#include "hd.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

// The counting allocator of this test executable (widescreen_compose_test.cpp).
extern std::atomic<bool> g_counting;
extern std::atomic<long> g_allocations;

namespace {

constexpr int kWidth = 342;
constexpr int kMargin = 43;
constexpr int kRows = 224;
constexpr uint32_t kPitch = kWidth * 4;

// BG1: columns of colours 1-15 that change every pixel, eight rows of tiles
// high; a 16 x 16 sprite of colour 1 at sprite palette 0.
void paint(PpuState* p) {
    p->inidisp = 0x0F;
    p->bgmode = 1;
    p->bgsc[0] = 0x00;
    p->tile_bases = 0x0001;  // BG1 characters at word $1000
    p->obsel = 0x02 | (0 << 5);  // sprites at word $4000, 8 / 16
    p->tm = 0x11;
    for (int t = 0; t < 4; ++t)
        for (int r = 0; r < 8; ++r) {
            uint8_t planes[4] = {};
            for (int c = 0; c < 8; ++c) {
                const int v = (t * 8 + c) % 15 + 1;
                for (int b = 0; b < 4; ++b)
                    if ((v >> b) & 1) planes[b] = static_cast<uint8_t>(planes[b] | (0x80 >> c));
            }
            p->mem.vram[0x1000 + 16 * (t + 1) + r] = static_cast<uint16_t>(planes[0] | planes[1] << 8);
            p->mem.vram[0x1000 + 16 * (t + 1) + 8 + r] = static_cast<uint16_t>(planes[2] | planes[3] << 8);
        }
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) p->mem.vram[row * 32 + col] = static_cast<uint16_t>(1 + col % 4);
    // Sprite tiles 0, 1, 16, 17: all colour 1 (plane 0 set).
    for (int t : {0, 1, 16, 17})
        for (int r = 0; r < 8; ++r) p->mem.vram[0x4000 + 16 * t + r] = 0x00FF;
    for (int i = 0; i < 256; ++i) p->mem.cgram[i] = static_cast<uint16_t>((i * 0x0C63 + i * 7) & 0x7FFF);
    p->mem.cgram[128 + 1] = 0x7FFF;  // the sprite is white
    uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
    for (int i = 0; i < 128; ++i) oam[4 * i + 1] = 240;
    std::memset(p->mem.oam_high, 0, sizeof p->mem.oam_high);
}

void put_sprite(PpuState* p, int i, int x, int y, bool large) {
    uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
    oam[4 * i] = static_cast<uint8_t>(x);
    oam[4 * i + 1] = static_cast<uint8_t>(y);
    oam[4 * i + 2] = 0;
    oam[4 * i + 3] = 0x30;
    const int shift = (i & 3) * 2;
    uint8_t& high = p->mem.oam_high[i >> 2];
    high = static_cast<uint8_t>((high & ~(3 << shift)) | (((x >> 8) & 1) | (large ? 2 : 0)) << shift);
}

// An uncompressed PNG (stored deflate blocks) of a 0x00RRGGBB frame.
void write_png(const std::string& name, const std::vector<uint32_t>& px, int w, int h) {
    framegen_scene::write_png(std::string(QVR1_BINARY_DIR) + "/artefacts", name, px, w, h);
}

struct FramegenComposeTest : GameHostTest {
    std::vector<uint32_t> fb = std::vector<uint32_t>(kWidth * kRows, 0);
    std::vector<uint32_t> tween = std::vector<uint32_t>(kWidth * kRows, 0);
    FramegenStats stats{};
    void SetUp() override {
        GameHostTest::SetUp();
        boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));  // CLC XCE, WAI BRA
        ws_set_widescreen(true);  // uncalibrated: the centred picture at 342
        ASSERT_EQ(kWidth, ws_frame_width());
        ws_bind_framebuffer(fb.data(), kPitch);
        framegen_set_capture(true);
        paint(ppu());
    }
    void TearDown() override {
        framegen_set_capture(false);
        env_set("QVR1_FRAMEGEN_TWEEN", nullptr);
        GameHostTest::TearDown();
    }
    static PpuState* ppu() { return runtime_console()->ppu; }
    void mode(const char* value) {
        env_set("QVR1_FRAMEGEN_TWEEN", value);
        frame_compose_reset();
        ws_bind_framebuffer(fb.data(), kPitch);
    }
    // One emulated frame and its composition; then the tween driver.
    int step() {
        runtime_run_frame(0);
        ws_compose_frame();
        std::fill(tween.begin(), tween.end(), 0x00FF00FFu);
        return framegen_render_tween(tween.data(), kPitch, &stats);
    }
    uint32_t at(const std::vector<uint32_t>& v, int x, int y) const { return v[y * kWidth + kMargin + x] & 0xFFFFFF; }
};

TEST_F(FramegenComposeTest, TheTweenModeIsTheFirstCharacter) {
    struct Case {
        const char* value;
        int32_t mode;
    };
    const Case cases[] = {{"2", 2}, {"1", 1}, {"yes", 1}, {"0", 0}, {"", 0}, {nullptr, 0}, {"20", 2}, {"01", 0}};
    for (const Case& c : cases) EXPECT_EQ(c.mode, framegen_tween_mode(c.value)) << (c.value ? c.value : "null");
    mode("yes");
    step();
    EXPECT_EQ(1, frame_compose_state()->tween_mode);
}

TEST_F(FramegenComposeTest, ScrollingSequenceInEachMode) {
    for (const char* m : {"0", "1", "2"}) {
        SCOPED_TRACE(m);
        mode(m);
        framegen_reset_history();
        std::vector<uint32_t> previous;
        for (int f = 0; f < 8; ++f) {
            ppu()->hofs[0] = static_cast<uint16_t>(2 * f);
            put_sprite(ppu(), 0, 60 + 4 * f, 100, true);
            const int made = step();
            if (f == 0) {
                EXPECT_EQ(0, made);
                EXPECT_STREQ("no history", stats.interp_reject);
                previous = fb;
                continue;
            }
            ASSERT_EQ(1, made) << f << " " << (stats.interp_reject ? stats.interp_reject : "");
            EXPECT_EQ(nullptr, stats.interp_reject);
            EXPECT_EQ(2u, stats.max_scroll_step);
            // The background half-way: one pixel behind the new frame, one
            // ahead of the one before, away from the sprite.
            int checked = 0;
            for (int y = 0; y < 90; y += 7)
                for (int x = 1; x < 255; ++x) {
                    ASSERT_EQ(at(fb, x - 1, y), at(tween, x, y)) << f << " " << x << "," << y;
                    ASSERT_EQ(at(previous, x + 1, y), at(tween, x, y)) << f << " " << x << "," << y;
                    ++checked;
                }
            EXPECT_GT(checked, 3000);
            // The centred picture's margins stay blank.
            EXPECT_EQ(0u, tween[50 * kWidth + 5]);
            // The sprite, found unchanged at its previous place plus the
            // scroll... or moved with nothing to follow: it sits half-way.
            EXPECT_EQ(0xFFFFFFu & 0xF8F8F8u, at(tween, 60 + 4 * f - 2 + 1, 105) & 0xF8F8F8u) << f;
            previous = fb;
            if (f == 7) write_png(std::string("framegen_tween_mode") + m, tween, kWidth, kRows);
        }
        write_png(std::string("framegen_frame_mode") + m, fb, kWidth, kRows);
    }
}

TEST_F(FramegenComposeTest, ForcedBlankIsTheRejection) {
    step();
    step();
    ppu()->inidisp = 0x80;
    EXPECT_EQ(0, step());
    EXPECT_STREQ("forced blank", stats.interp_reject);
    ppu()->inidisp = 0x0F;
    EXPECT_EQ(0, step());  // the frame before was still blanked
    EXPECT_EQ(1, step());
}

TEST_F(FramegenComposeTest, BoxBlendUsesThePreviousOam) {
    mode("2");
    step();
    put_sprite(ppu(), 5, 120, 60, true);  // a sprite with nothing to follow
    ASSERT_EQ(1, step());
    EXPECT_EQ(1u, stats.sprites_unmatched);
    ASSERT_GE(stats.tween_rects, 1u);
    // The second render has the frame before's sprites: in the box the new
    // sprite is half blended with the background behind it.
    const uint32_t got = at(tween, 121, 61);
    EXPECT_NE(0xFFFFFFu, got);
    EXPECT_NE(at(fb, 121, 61), got);
}

TEST_F(FramegenComposeTest, InterpolationBoxesSitAtTheirWideColumns) {
    mode("1");
    step();
    put_sprite(ppu(), 5, 0, 60, false);  // new sprite at screen x 0: wide column 43
    ASSERT_EQ(1, step());
    ASSERT_EQ(1u, stats.tween_rects);
    // Grown by 12: columns 31..62, rows 48..79: 9 x 8 cells (at column 0
    // it would be 5 x 8).
    EXPECT_EQ(72u, stats.tween_cells);
}

TEST_F(FramegenComposeTest, WithoutASecondRenderNoBoxesAreReported) {
    for (const char* m : {"0", "1"}) {
        mode(m);
        framegen_reset_history();
        step();
        put_sprite(ppu(), 5, 120, 60, false);
        ASSERT_EQ(1, step());
        EXPECT_EQ(1u, stats.sprites_tween);
        EXPECT_EQ(m[0] == '0' ? 0u : 1u, stats.tween_rects) << m;
        put_sprite(ppu(), 5, 0, 240, false);
    }
}

TEST_F(FramegenComposeTest, NoAllocationPerFrameOnceSwitchedOn) {
    std::vector<uint32_t> first(kWidth * kRows), second(kWidth * kRows);
    for (const char* m : {"1", "2"}) {
        mode(m);
        step();
        step();
        // The first synthesis creates the background worker (once per run).
        framegen_render_pair(fb.data(), first.data(), second.data(), true, &stats);
        g_allocations = 0;
        g_counting = true;
        for (int f = 0; f < 4; ++f) {
            ppu()->hofs[0] = static_cast<uint16_t>(3 * f);
            put_sprite(ppu(), 9, 40 + 5 * f, 90, false);
            put_sprite(ppu(), 10 + f, 200, 30, false);
            step();
            framegen_render_pair(fb.data(), first.data(), second.data(), true, &stats);
        }
        g_counting = false;
        EXPECT_EQ(0, g_allocations.load()) << m;
    }
}

} // namespace
