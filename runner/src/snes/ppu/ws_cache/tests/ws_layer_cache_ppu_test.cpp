// The tile cache with the PPU: a mode-1 level wider than its 32-column
// tilemap, rendered 342 pixels wide by the whole-line renderer with the cache
// present. Both margins must show exactly the tiles the cache holds: the
// frame equals, pixel for pixel, a reference render of the same level from a
// 64-column tilemap without a cache. VRAM uploads through the data port reach
// the cache by the mirror.
#include "snes/ppu/tests/ppu_test_scenes.h"
#include "snes/ppu/tests/ppu_test_support.h"
#include "ws_cache_test_support.h"

namespace {

using namespace ws_test;

constexpr int kMargin = 43;  // 342 pixels
constexpr int kWorldX = 1000, kWorldY = 16;  // screen x -43 is world x 957: a part tile
constexpr uint16_t kMap = 0x6000;

// The level: one entry per world tile (tiles 1-63 of the scene's set, a
// palette and sometimes a horizontal flip).
uint16_t level(int tx, int ty) {
    const int tile = 1 + (tx * 7 + ty * 3) % 63;
    uint16_t e = (uint16_t)(tile | (((tx / 3 + ty) % 8) << 10));
    if ((tx + ty) % 5 == 0) e |= 0x4000;
    return e;
}

void common_setup(PpuState* ppu) {
    ppu_test_scene_palettes(ppu, 77);
    ppu_test_scene_tiles(ppu);
    ppu_write(ppu, 0x05, 0x01);  // mode 1, 8-pixel tiles
    ppu_write(ppu, 0x0B, 0x00);  // BG1 tiles at 0
    ppu_write(ppu, 0x2C, 0x01);  // BG1 alone on the main screen
    ppu_write(ppu, 0x00, 0x0F);
    ppu_test_write16(ppu, 0x0D, (uint16_t)kWorldX);  // BG1HOFS
    ppu_test_write16(ppu, 0x0E, (uint16_t)kWorldY);  // BG1VOFS
}

struct WsCachePpuTest : CacheTest {};

TEST_F(WsCachePpuTest, MarginsShowTheCachedLevel) {
    const int c0 = kWorldX >> 3;
    // Reference: a 64-column map holding every world column the wide frame shows.
    PpuTestFrame ref = ppu_test_frame(17, kMargin);
    common_setup(ref.ppu);
    ppu_write(ref.ppu, 0x07, (kMap >> 8) | 1);
    for (int tx = c0 - 8; tx < c0 + 40; ++tx)
        for (int ty = 0; ty < 32; ++ty)
            ppu_test_vram_word(ref.ppu, (uint16_t)(kMap + ((tx & 63) > 31 ? 0x400 : 0) + ty * 32 + (tx & 31)),
                               level(tx, ty));
    ppu_test_render(&ref);

    // The game's view: a 32-column map with the 32 columns from the view's
    // left edge; the cache captures them and holds the rest of the level
    // around them as decoded predictions.
    PpuTestFrame f = ppu_test_frame(17, kMargin);
    common_setup(f.ppu);
    ppu_write(f.ppu, 0x07, kMap >> 8);
    for (int tx = c0; tx < c0 + 32; ++tx)
        for (int ty = 0; ty < 32; ++ty)
            ppu_test_vram_word(f.ppu, (uint16_t)(kMap + ty * 32 + (tx & 31)), level(tx, ty));
    // Without the cache the margins show the tilemap's wrap.
    ppu_test_render(&f);
    EXPECT_NE(ppu_test_hash(f), ppu_test_hash(ref));

    ws_set_flags(1);
    ws_set_layer_world(0, kWorldX, kWorldY);
    ws_ylog(f.ppu);
    for (int tx = c0 - 8; tx < c0 + 40; ++tx)
        for (int ty = 0; ty < 32; ++ty)
            if (tx < c0 || tx > c0 + 31) ws_cache_decode_force(0, tx, ty, level(tx, ty));
    ASSERT_TRUE(ws_layer_cache_present(0));
    ppu_test_render(&f);
    ppu_test_write_png(ref, "ws_cache_reference_342");
    ppu_test_write_png(f, "ws_cache_served_342");
    int bad = 0;
    for (int row = 0; row < 224; ++row)
        for (int x = -kMargin; x < 256 + kMargin; ++x)
            if (ppu_test_pixel(f, x, row) != ppu_test_pixel(ref, x, row) && bad++ < 5)
                ADD_FAILURE() << "x " << x << " row " << row;
    EXPECT_EQ(bad, 0);
    EXPECT_GT(stat(0, kWestHit), 0u);
    EXPECT_GT(stat(0, kEastHit), 0u);
    EXPECT_EQ(stat(0, kWestMiss) + stat(0, kEastMiss), 0u);

    // An upload through the data port reaches the cache (the view's page,
    // world columns 96-127, holds tilemap column 30 as world column 126).
    ppu_test_vram_word(f.ppu, (uint16_t)(kMap + 5 * 32 + ((c0 + 1) & 31)), 0x0021);
    EXPECT_EQ(lookup(0, c0 + 1, 5), 0x0021);

    ppu_test_frame_free(&f);
    ppu_test_frame_free(&ref);
}

} // namespace
