// Extra layers, overlay rectangles and capture planes on the mode-1 scene at
// 342 pixels: what reaches the host buffers, what leaves the picture, and in
// which order layers sharing one buffer are written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

constexpr uint32_t kWholeLine = 17;
constexpr int kCap = 43;
constexpr int kWidth = 256 + 2 * kCap;

struct PpuOverlayTest : ::testing::Test {
    void SetUp() override { ppu_globals_reset(); }
    void TearDown() override { ppu_globals_reset(); }
};

uint32_t rgb15(uint16_t c) {
    auto b = [](int v) { return (uint32_t)((v << 3) | (v >> 2)); };
    return (b(c & 31) << 16) | (b((c >> 5) & 31) << 8) | b((c >> 10) & 31);
}

void build(PpuState* ppu) {
    ppu_test_scene_mode1(ppu, 1234);
    ppu_set_bg3_extend_line(ppu, 1);
}

PpuTestFrame frame() {
    PpuTestFrame f = ppu_test_frame(kWholeLine, kCap);
    build(f.ppu);
    return f;
}

// What a BG layer of the scene shows at screen x on a line, as an extra-layer
// pixel: found through the per-pixel renderer's tile lookup (tile priority 1
// first), 0 where the layer is transparent.
uint32_t bg_overlay_pixel(const PpuState* ppu, int layer, int x, int line) {
    int X = (x + ppu->hofs[layer]) & 0x3FF, Y = (line + ppu->vofs[layer]) & 0x3FF;
    int v = ppu_bg_pixel(ppu, X, Y, layer, 1);
    if (!v) v = ppu_bg_pixel(ppu, X, Y, layer, 0);
    return v ? 0xFF000000u | rgb15(ppu->mem.cgram[v & 0xFF]) : 0;
}

std::string hash_of(PpuTestFrame& f) { return ppu_test_hash(f); }

TEST_F(PpuOverlayTest, SlotAndRectangleRules) {
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    std::vector<uint32_t> buf(448 * 224);
    struct Len {
        uint32_t length;
        bool ok;
    };
    for (Len c : {Len{1368, true}, Len{1024, true}, Len{1792, true}, Len{1022, false}, Len{1796, false},
                  Len{1795, false}, Len{0, false}, Len{1366, false}}) {
        EXPECT_EQ(ppu_set_extra_layer(ppu, 1, buf.data(), c.length), c.ok) << c.length;
    }
    EXPECT_FALSE(ppu_set_extra_layer(ppu, 5, buf.data(), 1368));
    EXPECT_FALSE(ppu_set_extra_layer(ppu, -1, buf.data(), 1368));
    EXPECT_EQ(ppu->extra_len[1], 1792u);  // refused calls changed nothing

    EXPECT_TRUE(ppu_set_overlay_rect(ppu, 1, -200, 230, 400, 20, 1));
    EXPECT_EQ(ppu->overlay[1].x0, -96);
    EXPECT_EQ(ppu->overlay[1].x1, 200);
    EXPECT_EQ(ppu->overlay[1].y0, 230);
    EXPECT_EQ(ppu->overlay[1].y1, 240);
    EXPECT_EQ(ppu->overlay[1].exclusive, 1);
    EXPECT_TRUE(ppu_overlay_active(ppu, 1, 235));
    EXPECT_FALSE(ppu_overlay_active(ppu, 1, 229));
    EXPECT_FALSE(ppu_set_overlay_rect(ppu, 1, 0, 0, 0, 10, 0));
    EXPECT_FALSE(ppu_set_overlay_rect(ppu, 1, 0, 0, 10, -1, 0));
    EXPECT_FALSE(ppu_set_overlay_rect(ppu, 5, 0, 0, 10, 10, 0));
    EXPECT_FALSE(ppu_set_overlay_rect(ppu, 1, 400, 0, 10, 10, 0));  // empty after clipping
    EXPECT_EQ(ppu->overlay[1].x1, 200);
    EXPECT_FALSE(ppu_overlay_active(ppu, 2, 235));  // no buffer

    EXPECT_FALSE(ppu_set_overlay_tint(ppu, 0, 4));  // rectangle 4 empty
    ASSERT_TRUE(ppu_set_overlay_rect(ppu, 4, 0, 0, 256, 224, 0));
    EXPECT_FALSE(ppu_set_overlay_tint(ppu, 120, 9));
    EXPECT_FALSE(ppu_set_overlay_tint(ppu, 128, 1));
    EXPECT_FALSE(ppu_set_overlay_tint(ppu, 3, 0));
    EXPECT_TRUE(ppu_set_overlay_tint(ppu, 120, 8));
    EXPECT_EQ(ppu->overlay[4].first_sprite, 120);
    EXPECT_EQ(ppu->overlay[4].sprite_count, 8);

    // Reset keeps the buffers, clears the rectangles; a null buffer clears its
    // rectangle; clearing the overlays detaches everything.
    ppu_reset(ppu);
    EXPECT_EQ(ppu->extra_buf[1], buf.data());
    EXPECT_EQ(ppu->overlay[1].x1, 0);
    ASSERT_TRUE(ppu_set_overlay_rect(ppu, 1, 0, 0, 10, 10, 0));
    EXPECT_TRUE(ppu_set_extra_layer(ppu, 1, nullptr, 1368));
    EXPECT_EQ(ppu->extra_len[1], 0u);
    EXPECT_EQ(ppu->overlay[1].x1, 0);
    ASSERT_TRUE(ppu_set_extra_layer(ppu, 3, buf.data(), 1368));
    ASSERT_TRUE(ppu_set_overlay_rect(ppu, 3, 0, 0, 10, 10, 0));
    ppu_clear_overlay_rects(ppu);
    EXPECT_EQ(ppu->extra_buf[3], buf.data());
    EXPECT_FALSE(ppu_overlay_active(ppu, 3, 0));
    ppu_clear_overlays(ppu);
    EXPECT_EQ(ppu->extra_buf[3], nullptr);
    ppu_free(ppu);
}

// BG1-BG3 each in their own 342-pixel slot, then all three sharing one
// frame-wide buffer: the picture is unchanged, each own buffer holds its
// layer (screen x = -43 in column 0), and the shared buffer holds what was
// emitted last on each row, BG3.
TEST_F(PpuOverlayTest, LayersReachTheirBuffersInDrawingOrder) {
    PpuTestFrame plain = frame();
    ppu_test_render(&plain);
    const uint32_t len = kWidth * 4;
    for (bool shared : {false, true}) {
        PpuTestFrame f = frame();
        std::vector<std::vector<uint32_t>> bufs(3, std::vector<uint32_t>((size_t)kWidth * 224, 0x12345678));
        for (int slot = 0; slot < 3; slot++) {
            ASSERT_TRUE(ppu_set_extra_layer(f.ppu, slot, bufs[shared ? 0 : slot].data(), len));
            ASSERT_TRUE(ppu_set_overlay_rect(f.ppu, slot, -kCap, 0, kWidth, 224, 0));
        }
        ppu_test_render(&f);
        EXPECT_EQ(hash_of(f), hash_of(plain));
        int bad = 0;
        for (int slot = shared ? 2 : 0; slot < 3; slot++) {
            const std::vector<uint32_t>& b = bufs[shared ? 0 : slot];
            for (int row = 0; row < 224 && bad < 3; row++) {
                for (int x = -kCap; x < 256 + kCap; x++) {
                    uint32_t want = bg_overlay_pixel(f.ppu, slot, x, row + 1);
                    if (b[(size_t)row * kWidth + (size_t)(x + kCap)] != want && bad++ < 3)
                        ADD_FAILURE() << "slot " << slot << " shared " << shared << " x " << x << " row " << row;
                }
            }
        }
        ppu_test_frame_free(&f);
    }
    ppu_test_frame_free(&plain);
}

// BG2 in an exclusive rectangle: inside it BG2 is gone from the picture and
// present in the slot; outside it the picture is whole and the slot empty.
// A 256-pixel slot (its own margin 0) takes only x = 0-255.
TEST_F(PpuOverlayTest, ExclusiveRectangleLiftsTheLayerOut) {
    PpuTestFrame plain = frame();
    ppu_test_render(&plain);
    ppu_set_layer_mask(0xFD);
    PpuTestFrame without_bg2 = frame();
    ppu_test_render(&without_bg2);
    ppu_set_layer_mask(0xFF);

    PpuTestFrame f = frame();
    std::vector<uint32_t> buf(256 * 224, 0x12345678);
    ASSERT_TRUE(ppu_set_extra_layer(f.ppu, 1, buf.data(), 1024));
    ASSERT_TRUE(ppu_set_overlay_rect(f.ppu, 1, -20, 30, 120, 40, 1));  // x -20..99, rows 30-69
    ppu_test_render(&f);
    int bad = 0;
    for (int row = 0; row < 224 && bad < 3; row++) {
        bool rows_in = row >= 30 && row < 70;
        for (int x = -kCap; x < 256 + kCap; x++) {
            bool in = rows_in && x >= -20 && x < 100;
            uint32_t want = ppu_test_pixel(in ? without_bg2 : plain, x, row);
            if (ppu_test_pixel(f, x, row) != want && bad++ < 3) ADD_FAILURE() << "picture x " << x << " row " << row;
            if (x < 0 || x >= 256) continue;
            uint32_t slot_want = in ? bg_overlay_pixel(f.ppu, 1, x, row + 1) : 0;
            if (buf[(size_t)row * 256 + x] != slot_want && bad++ < 3) ADD_FAILURE() << "slot x " << x << " row " << row;
        }
    }
    // Forced blank still clears the slot's rows.
    ppu_write(f.ppu, 0x00, 0x80);
    ppu_test_render(&f);
    for (uint32_t p : buf) ASSERT_EQ(p, 0u);
    ppu_test_frame_free(&f);
    ppu_test_frame_free(&plain);
    ppu_test_frame_free(&without_bg2);
}

// The mode-7 plane is lifted the same way: exclusive over the whole frame,
// the picture loses BG1 and the slot holds it (opaque where drawn).
TEST_F(PpuOverlayTest, Mode7PlaneGoesToSlotZero) {
    auto build7 = [](PpuState* ppu) {
        ppu_test_scene_mode7_plane(ppu, 5);
        ppu_write(ppu, 0x05, 0x07);
        ppu_test_write16(ppu, 0x1B, 0x0100);
        ppu_test_write16(ppu, 0x1E, 0x0100);
        ppu_write(ppu, 0x2C, 0x01);
        ppu_write(ppu, 0x00, 0x0F);
    };
    PpuTestFrame plain = ppu_test_frame(kWholeLine, kCap);
    build7(plain.ppu);
    ppu_test_render(&plain);
    PpuTestFrame f = ppu_test_frame(kWholeLine, kCap);
    build7(f.ppu);
    std::vector<uint32_t> buf((size_t)kWidth * 224, 0x12345678);
    ASSERT_TRUE(ppu_set_extra_layer(f.ppu, 0, buf.data(), kWidth * 4));
    ASSERT_TRUE(ppu_set_overlay_rect(f.ppu, 0, -kCap, 0, kWidth, 224, 1));
    ppu_test_render(&f);
    const uint32_t backdrop = rgb15(f.ppu->mem.cgram[0]);
    int bad = 0;
    for (int row = 0; row < 224 && bad < 3; row++) {
        for (int x = -kCap; x < 256 + kCap; x++) {
            uint32_t p = buf[(size_t)row * kWidth + (size_t)(x + kCap)];
            uint32_t pic = ppu_test_pixel(plain, x, row);
            bool ok = ppu_test_pixel(f, x, row) == backdrop && (p ? p == (0xFF000000u | pic) : pic == backdrop);
            if (!ok && bad++ < 3) ADD_FAILURE() << "x " << x << " row " << row;
        }
    }
    ppu_test_frame_free(&f);
    ppu_test_frame_free(&plain);
}

// Slot 4 takes the sprites of its range inside its rectangle; with the
// exclusive flag they leave the picture.
TEST_F(PpuOverlayTest, SpriteRangeGoesToSlotFour) {
    auto hide_from = [](PpuState* ppu, int first, int count) {
        for (int s = first; s < first + count; s++) ppu->mem.oam[s * 2] = (uint16_t)((ppu->mem.oam[s * 2] & 0xFF) | (224 << 8));
    };
    PpuTestFrame plain = frame();
    ppu_test_render(&plain);
    PpuTestFrame without = frame();
    hide_from(without.ppu, 16, 16);  // sprites 16-31 moved below the picture
    ppu_test_render(&without);
    ppu_set_layer_mask(0x10);
    PpuTestFrame only = frame();  // sprites 16-31 alone
    hide_from(only.ppu, 0, 16);
    hide_from(only.ppu, 32, 96);
    ppu_test_render(&only);
    ppu_set_layer_mask(0xFF);
    const uint32_t backdrop = rgb15(only.ppu->mem.cgram[0]);

    for (uint32_t flags : {0u, 1u}) {
        PpuTestFrame f = frame();
        std::vector<uint32_t> buf((size_t)kWidth * 224, 0x12345678);
        ASSERT_TRUE(ppu_set_extra_layer(f.ppu, 4, buf.data(), kWidth * 4));
        ASSERT_TRUE(ppu_set_overlay_rect(f.ppu, 4, -kCap, 0, kWidth, 224, flags));
        ASSERT_TRUE(ppu_set_overlay_tint(f.ppu, 16, 16));
        ppu_test_render(&f);
        EXPECT_EQ(hash_of(f), hash_of(flags ? without : plain)) << flags;
        int bad = 0, drawn = 0;
        for (int row = 0; row < 224 && bad < 3; row++) {
            for (int x = -kCap; x < 256 + kCap; x++) {
                uint32_t p = buf[(size_t)row * kWidth + (size_t)(x + kCap)];
                uint32_t alone = ppu_test_pixel(only, x, row);
                bool ok = p ? (p == (0xFF000000u | alone)) : (alone == backdrop);
                drawn += p != 0;
                if (!ok && bad++ < 3) ADD_FAILURE() << "x " << x << " row " << row << " flags " << flags;
            }
        }
        EXPECT_GT(drawn, 1000);
        ppu_test_frame_free(&f);
    }
    ppu_test_frame_free(&plain);
    ppu_test_frame_free(&without);
    ppu_test_frame_free(&only);
}

// Capture planes of BG1 or BG2 in mode 1, and of the same maps in mode 2:
// plane A the palette and colour of each drawn pixel, plane B the palette.
TEST_F(PpuOverlayTest, CapturePlanesHoldPaletteAndColour) {
    PpuState* probe = ppu_create();
    ppu_reset(probe);
    EXPECT_EQ(ppu_capture_plane(probe), nullptr);
    EXPECT_NE(ppu_palette_plane(probe), nullptr);
    ppu_set_capture_layer(probe, 2);
    EXPECT_EQ(probe->capture_selector, 0);
    ppu_free(probe);

    for (int mode : {1, 2}) {
        for (int layer : {0, 1}) {
            PpuTestFrame f = frame();
            PpuState* ppu = f.ppu;
            if (mode == 2) {
                std::vector<uint16_t> empty(1024, 0);  // no offsets from BG3
                ppu_test_vram(ppu, kSceneBg3Map, empty.data(), empty.size());
                ppu_write(ppu, 0x05, 0x02);
            }
            ppu_set_capture_layer(ppu, layer);
            ASSERT_NE(ppu_capture_plane(ppu), nullptr);
            std::memset(ppu->capture_plane_a, 0x77, sizeof ppu->capture_plane_a);
            std::memset(ppu->capture_plane_b, 0x77, sizeof ppu->capture_plane_b);
            ppu_test_render(&f);
            const uint8_t* a = ppu_capture_plane(ppu);
            const uint8_t* b = ppu_palette_plane(ppu);
            int bad = 0;
            for (int row = 0; row < 224 && bad < 3; row++) {
                int line = row + 1;
                for (int x = 0; x < 256; x++) {
                    int X = (x + ppu->hofs[layer]) & 0x1FF, Y = (line + ppu->vofs[layer]) & 0x1FF;
                    uint16_t entry = ppu_tilemap_entry(ppu, layer, X >> 3, Y >> 3);
                    int v = ppu_bg_pixel(ppu, X, Y, layer, (entry >> 13) & 1);
                    int pal = ((entry >> 10) & 7) * 16;
                    if ((a[row * 256 + x] != v || b[row * 256 + x] != pal) && bad++ < 3)
                        ADD_FAILURE() << "mode " << mode << " BG" << layer + 1 << " x " << x << " row " << row;
                }
            }
            ppu_test_frame_free(&f);
        }
    }

    // A windowed-out part and a disabled layer leave zeros.
    PpuTestFrame f = frame();
    PpuState* ppu = f.ppu;
    ppu_set_capture_layer(ppu, 0);
    ppu_write(ppu, 0x26, 0);
    ppu_write(ppu, 0x27, 127);
    ppu_write(ppu, 0x23, 0x02);  // BG1: window 1
    ppu_write(ppu, 0x2E, 0x01);
    ppu_test_render(&f);
    for (int x = 0; x < 128; x++) ASSERT_EQ(ppu->capture_plane_a[10][x] | ppu->capture_plane_b[10][x], 0) << x;
    ppu_write(ppu, 0x2C, 0x16);
    ppu_test_render(&f);
    for (int x = 0; x < 256; x++) ASSERT_EQ(ppu->capture_plane_a[10][x] | ppu->capture_plane_b[10][x], 0) << x;
    ppu_test_frame_free(&f);
}

}  // namespace
