// Background layer decoding (colour image, index plane and depth codes, the
// tilemap quadrants, flips, BG3's two bits per pixel, margin tiles from the
// widescreen tile cache) and the tile atlas (cells, context, rebuild on
// change, the atlas export).
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_layer.h"
#include "hd_pack.h"
#include "hd_scene.h"
#include "hd_test_pack.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

using namespace hdtest;

namespace {

// These are VRAM word addresses. SetUp stores a map as address >> 8 (0x1000 becomes 0x10), whose
// low two bits hold the map size, so a map must start on a multiple of 0x400. BG3's map lies where
// BG1's second screen would be, so a test that widens BG1 writes over it.
constexpr uint32_t kBg1Map = 0x1000, kBg1Chars = 0x2000, kBg3Map = 0x1400, kBg3Chars = 0x3000;

// Colour index of the test pattern (tile n), row k, column l.
int pattern(int n, int k, int l) { return (k * 3 + l + n) % 16; }

// Encodes one tile in the console's planar form: word k holds planes 0 and 1 of row k, and word k
// + 8 holds planes 2 and 3 when bits is 4. Row 0 of tile 1 has the indices 1 to 8, which gives w0
// = 0x66AA and w1 = 0x011E. With bits 2 the pattern is cut to its low two bits, as expect_tile
// also does.
void put_tile(PpuState* ppu, uint32_t chars, int tile, int bits) {
    for (int k = 0; k < 8; ++k) {
        uint16_t w0 = 0, w1 = 0;
        for (int l = 0; l < 8; ++l) {
            const int ci = pattern(tile, k, l) & ((1 << bits) - 1);
            // The leftmost pixel sits in the highest bit of each plane byte.
            const int b = 7 - l;
            w0 |= (uint16_t)(((ci & 1) << b) | (((ci >> 1) & 1) << (b + 8)));
            w1 |= (uint16_t)((((ci >> 2) & 1) << b) | (((ci >> 3) & 1) << (b + 8)));
        }
        const uint32_t words = bits == 4 ? 16 : 8;
        ppu->mem.vram[(chars + tile * words + k) & 0x7FFF] = w0;
        if (bits == 4) ppu->mem.vram[(chars + tile * words + k + 8) & 0x7FFF] = w1;
    }
}

// 1237 is odd, so the 256 palette entries all differ modulo 0x8000, and a decoder that picks the
// wrong palette entry meets a different colour value.
uint16_t colour_of(int i) { return (uint16_t)((i * 1237 + 5) & 0x7FFF); }

// Sets up a mode 1 screen with 4-bit tiles for BG1 and 2-bit tiles for BG3, whose pixels follow
// from pattern() and whose colours follow from colour_of(). Tests write tilemap entries, call
// hd_layer_build and compare the result through expect_tile, which computes the same two
// functions.
class HdLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_pass();
        ppu = ppu_create();
        ppu->bgmode = 1;
        ppu->bgsc[0] = kBg1Map >> 8;
        ppu->bgsc[2] = kBg3Map >> 8;
        // One four-bit field per layer, in units of 0x1000 words: BG1 in bits 0 to 3, BG3 in bits
        // 8 to 11, which gives 0x0302 here. BG2's field stays 0 until a test sets it.
        ppu->tile_bases = (uint16_t)((kBg1Chars >> 12) | ((kBg3Chars >> 12) << 8));
        for (int i = 0; i < 256; ++i) ppu->mem.cgram[i] = colour_of(i);
        // Tile 0 is left unwritten, so a zero tilemap entry stands for an empty tile.
        for (int t = 1; t <= 3; ++t) {
            put_tile(ppu, kBg1Chars, t, 4);
            put_tile(ppu, kBg3Chars, t, 2);
        }
        hd_scene()->frame_width = 256;
    }
    void TearDown() override {
        ppu_free(ppu);
        // Tiles seeded into the widescreen cache would otherwise still be there for the next test.
        ws_cache_module_reset();
        reset_pass();
    }
    // Expects the 8 x 8 tile at pixel (x0, y0) of the layer image to show tile
    // `tile` with the palette base, flips and upper index byte given.
    void expect_tile(int layer, int x0, int y0, int tile, int palette_base, bool h, bool v, uint8_t upper, int bits) {
        const HdLayerImage* img = hd_layer(layer);
        for (int k = 0; k < 8; ++k)
            for (int l = 0; l < 8; ++l) {
                // A flip reads the pattern from the opposite end of the tile: with h set, column 0
                // shows source column 7.
                const int ci = pattern(tile, v ? 7 - k : k, h ? 7 - l : l) & ((1 << bits) - 1);
                const size_t at = (size_t)(y0 + k) * img->width + x0 + l;
                // Colour index 0 is transparent and gives a pixel of 0, whatever the palette holds
                // there. The index plane still carries the palette base and the upper byte for
                // such a pixel.
                const uint32_t colour = ci ? hd_color_from_bgr555(colour_of(palette_base + ci)) : 0;
                ASSERT_EQ(colour, img->color[at]) << layer << " at " << x0 + l << "," << y0 + k;
                ASSERT_EQ((uint16_t)(upper << 8 | (palette_base + ci)), img->index[at])
                    << layer << " at " << x0 + l << "," << y0 + k;
            }
    }
    PpuState* ppu = nullptr;
};

TEST_F(HdLayerTest, DecodesFlipsPalettesAndDepths) {
    for (int f = 0; f < 4; ++f) {
        const bool h = f & 1, v = f & 2;
        // Tilemap entry: tile number in bits 0 to 9, palette in bits 10 to 12, priority in bit 13,
        // horizontal flip in bit 14 and vertical flip in bit 15. For f = 3 the entry is 0xE801.
        ppu->mem.vram[kBg1Map + f] = (uint16_t)(1 | 2 << 10 | 0x2000 | h << 14 | v << 15);
        ppu->mem.vram[kBg3Map + f] = (uint16_t)(2 | 3 << 10 | h << 14 | v << 15);
    }
    ppu->mem.vram[kBg3Map + 32] = (uint16_t)(3 | 1 << 10 | 0x2000); // row 1, priority
    ppu->mem.vram[kBg1Map + 33] = (uint16_t)(3 | 5 << 10);          // priority 0
    // Layer arguments count from zero: 0 is BG1 and 2 is BG3.
    hd_layer_build(ppu, 0);
    hd_layer_build(ppu, 2);
    for (int f = 0; f < 4; ++f) {
        // A 4-bit palette spans 16 colours, so palette 2 starts at 32. On BG3 a palette spans 4,
        // so palette 3 starts at 12.
        expect_tile(0, 8 * f, 0, 1, 32, f & 1, f & 2, 0xC0, 4);
        expect_tile(2, 8 * f, 0, 2, 12, f & 1, f & 2, 0x12, 2);
    }
    // Map entry 33 is row 1, column 1, hence pixel (8, 8), and palette 5 starts at 80.
    expect_tile(0, 8, 8, 3, 80, false, false, 0x80, 4);
    expect_tile(2, 0, 8, 3, 4, false, false, 0x32, 2);
    // Bit 3 of the mode byte lifts BG3's priority tiles in front of the other layers: their code
    // goes from 0x32 to 0xF2. Compared as numbers, the codes in this test follow the mode 1 order
    // from front to back: F2, C0, B1, 80, 71, 32, 12.
    ppu->bgmode = 0x09; // BG3 priority
    hd_layer_build(ppu, 2);
    expect_tile(2, 0, 8, 3, 4, false, false, 0xF2, 2);

    // BG2: same tiles through its own registers, depths 0xB1 / 0x71.
    ppu->bgsc[1] = kBg1Map >> 8;
    ppu->tile_bases |= (uint16_t)((kBg1Chars >> 12) << 4);
    hd_layer_build(ppu, 1);
    expect_tile(1, 0, 0, 1, 32, false, false, 0xB1, 4);
    expect_tile(1, 8, 8, 3, 80, false, false, 0x71, 4);
}

// Places a single tile in the last screen of each map size and checks where it lands in the image,
// as well as which 32 x 32 cells exist.
TEST_F(HdLayerTest, TilemapQuadrantsAndCells) {
    const struct {
        uint8_t size_bits;
        int width, height, tx, ty;
        // A map is made of screens of 32 x 32 entries, 1024 words each. In a wide map the second
        // screen lies to the right, in a tall one below, so both use offset 1024. With four
        // screens the lower pair starts at 2048, so column 33, row 32 is 2048 + 1024 + 1.
        uint32_t map_offset;
        int cells_x, cells_y;
    } cases[] = {
        {0, 256, 256, 1, 1, 33, 8, 8},
        {1, 512, 256, 32, 0, 1024, 16, 8},
        {2, 256, 512, 0, 32, 1024, 8, 16},
        {3, 512, 512, 33, 32, 2048 + 1024 + 1, 16, 16},
    };
    for (const auto& c : cases) {
        // The frame width has to be set again after each reset_pass, as in SetUp.
        reset_pass();
        hd_scene()->frame_width = 256;
        // Clears all four possible screens, 4096 words from 0x1000 to 0x1FFF. It ends just below
        // the BG1 tiles at 0x2000, which must survive.
        std::memset(ppu->mem.vram + kBg1Map, 0, 4096 * 2);
        ppu->bgsc[0] = (uint8_t)((kBg1Map >> 8) | c.size_bits);
        ppu->mem.vram[kBg1Map + c.map_offset] = 1 | 0x2000;
        hd_layer_build(ppu, 0);
        const HdLayerImage* img = hd_layer(0);
        ASSERT_EQ(c.width, img->width);
        ASSERT_EQ(c.height, img->height);
        expect_tile(0, 8 * c.tx, 8 * c.ty, 1, 0, false, false, 0xC0, 4);
        // The cell table has a fixed row stride of kHdLayerCells whatever the layer's size, and
        // slots outside the layer must stay null. A 256-pixel side has 256 / 32 = 8 cells.
        for (int m = 0; m < kHdLayerCells; ++m)
            for (int n = 0; n < kHdLayerCells; ++n)
                EXPECT_EQ(m < c.cells_y && n < c.cells_x, img->primary[m * kHdLayerCells + n] != nullptr)
                    << c.width << "x" << c.height << " cell " << n << "," << m;
    }
}

// A cell's key covers the cell and an 8-pixel border around it. Cell 0 is the telling case, since
// its border on the left and at the top comes from the opposite edges of the layer.
TEST_F(HdLayerTest, CellContextWrapsAroundTheLayer) {
    // Tiles repeat every 3 entries and palettes every 7, so the map repeats every 21. That does
    // not divide 32, so neighbouring rows differ and a context taken from the wrong place changes
    // the key.
    for (int i = 0; i < 32 * 32; ++i) ppu->mem.vram[kBg1Map + i] = (uint16_t)((1 + i % 3) | (i % 7) << 10);
    hd_layer_build(ppu, 0);
    const HdLayerImage* img = hd_layer(0);
    // 48 is the 32-pixel cell plus 8 pixels on each side. Adding 248 modulo 256 steps back by 8: r
    // = 0 reads row 248, r = 8 reads row 0 and r = 47 reads row 39.
    std::vector<uint32_t> context(48 * 48);
    for (int r = 0; r < 48; ++r)
        for (int c = 0; c < 48; ++c) context[r * 48 + c] = img->color[((r + 248) % 256) * 256 + (c + 248) % 256];
    char key[65];
    hd_key_of(context.data(), context.size() * 4, key);
    ASSERT_NE(nullptr, img->primary[0]);
    EXPECT_STREQ(key, img->primary[0]->key);
}

TEST_F(HdLayerTest, MarginTilesComeFromTheCacheOnlyWhenWide) {
    ppu->bgsc[0] = (kBg1Map >> 8) | 1; // 512 x 256
    // Fills both screens with tile 1 at priority 0, so a seeded tile 2 or 3 in the image can have
    // come from the cache alone.
    for (int i = 0; i < 2048; ++i) ppu->mem.vram[kBg1Map + i] = 1;
    // World x 1000 is at screen x 0. World tile 121 therefore starts at 968 - 1000 = -32, and tile
    // 162 at 1296 - 1000 = 296.
    ws_set_layer_world(0, 1000, 0);
    ws_set_layer_insets(0, 0, 0);
    ws_ylog(ppu);
    ASSERT_TRUE(ws_layer_cache_present(0));
    // Tile column 60 sits at screen x -32 (world tile 121), column 37 at 296
    // (world tile 162); both lie beyond the console's 256 columns.
    ws_cache_seed(0, 121, 0, 2);
    ws_cache_seed(0, 162, 0, 3);
    // A width of 342 shows 43 extra pixels on each side, x -43 to 298, so both seeded columns are
    // at least partly in view. The narrow pass comes second to prove that the cached tiles give
    // way to the tilemap again although VRAM has not changed.
    for (int width : {342, 256}) {
        hd_scene()->frame_width = width;
        hd_layer_build(ppu, 0);
        const bool wide = width == 342;
        expect_tile(0, 8 * 60, 0, wide ? 2 : 1, 0, false, false, 0x80, 4);
        expect_tile(0, 8 * 37, 0, wide ? 3 : 1, 0, false, false, 0x80, 4);
        expect_tile(0, 8 * 10, 0, 1, 0, false, false, 0x80, 4);
        expect_tile(0, 8 * 60, 8, 1, 0, false, false, 0x80, 4); // row 1 was not seeded
    }
}

// Counts the exports of layer 0 in the folder. A folder that cannot be opened counts as 0.
size_t atlas_files(const std::string& folder) {
    size_t n = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strncmp(e->d_name, "atlas-0-", 8) == 0) ++n;
        closedir(d);
    }
    return n;
}

// Counts rebuilds and exported files side by side: an unchanged second build must add to neither,
// and a palette change must add one to both.
TEST_F(HdLayerTest, AtlasIsRebuiltAndExportedOnlyOnChange) {
    TempDir dir;
    reset_pass({{"QVR1_HD_SCENE_EXPORT", dir.path.c_str()}});
    hd_scene()->frame_width = 256;
    ppu->mem.vram[kBg1Map] = 1;
    hd_layer_build(ppu, 0);
    EXPECT_EQ(1u, hd_layer_rebuilds());
    hd_layer_build(ppu, 0);
    EXPECT_EQ(1u, hd_layer_rebuilds());
    EXPECT_EQ(1u, atlas_files(dir.path));
    char hex[65];
    uint8_t digest[32];
    // The export's file name carries the SHA-256 of the colour image, so a changed image gets a
    // file of its own beside the first.
    hd_sha256(hd_layer(0)->color, 256 * 256 * 4, digest);
    for (int i = 0; i < 32; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    const Bytes pam = read_file(dir.path + "/atlas-0-" + hex + ".pam");
    // 24 is the length of the three header lines: 3 + 10 + 11 characters.
    EXPECT_EQ(std::string("P7\nWIDTH 256\nHEIGHT 256\n"), std::string(pam.begin(), pam.begin() + 24));

    // Flips the five red bits. Tile 1 uses index 5 at row 0, column 4, so the image changes
    // although the tilemap and tile data stay the same.
    ppu->mem.cgram[5] ^= 0x1F; // a colour of tile 1
    hd_layer_build(ppu, 0);
    EXPECT_EQ(2u, hd_layer_rebuilds());
    EXPECT_EQ(2u, atlas_files(dir.path));
}


// Matches a transparent BG2 cell against a connected world, first in full and then in its upper
// half, and checks which texture source fills the blocks that do not match.
TEST_F(HdLayerTest, ConnectedMaskAndCanonicalSecondary) {
    TempDir dir;
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
    // The canonical key of a transparent cell, and a key for the world cell.
    std::vector<uint8_t> key_data(8 + 4096, 0);
    std::memcpy(key_data.data(), "QVCWv002", 8);
    const std::string canon = key_of(key_data.data(), key_data.size());
    std::vector<std::string> keys = {canon, key_n(7)};
    // The preload list must be in ascending order, and how the hash compares with key_n(7) is not
    // known beforehand.
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i)
        write_file(dir.path + "/" + keys[i] + ".qvhd", texture_bytes(128, 128, 0x100u * (uint32_t)(i + 1)));
    write_file(dir.path + "/preload.txt", preload_text(keys));
    ASSERT_TRUE(hd_preload_load());
    // The mask has one bit for each 8 x 8 block, four to a row. With the cell opaque from row 16
    // (pixel 16 * 32 = 512), the upper two block rows match and set bits 0 to 7, which is 0x00FF.
    for (uint16_t mask : {0xFFFF, 0x00FF}) {
        // World layer 1 (BG2) holds one cell: transparent (every block
        // matches the decoded transparent cell) or opaque below row 16.
        std::vector<uint32_t> pixels(1024, 0);
        if (mask == 0x00FF)
            for (int i = 512; i < 1024; ++i) pixels[i] = 0xFF123456u;
        const uint32_t cols[3] = {1, 1, 1}, rows[3] = {1, 1, 1};
        // One cell for each of the three world layers. The middle one belongs to layer 1, the
        // layer under test.
        const std::vector<WorldCell> cells = {{key_n(7), {}}, {key_n(7), pixels}, {key_n(7), {}}};
        const Bytes world = world_bytes(cols, rows, std::vector<uint32_t>(256, 0xFF000000u), cells);
        // The second pass parses into the same world object, so the world of the first pass is
        // released beforehand.
        hd_world_free(hd_world_main());
        ASSERT_TRUE(hd_world_parse(world.data(), world.size(), hd_world_main()));
        HdWorldFrame* wf = hd_world_frame();
        wf->current = hd_world_main();
        wf->active = true;
        wf->frame_width = 256;
        HdSceneFrame* f = hd_scene();
        f->frame_width = 256;
        f->connected_active = true;
        f->canonical_palette = hd_world_main()->palette;
        // The layer's own pixels are the same in both passes. Clearing its stored hash makes the
        // second build match again, against the new world.
        std::memset(hd_layer(1)->hash, 0, 32);
        ppu->bgsc[1] = 0x08; // an empty tilemap: every pixel transparent
        hd_layer_build(ppu, 1);
        const HdLayerImage* img = hd_layer(1);
        EXPECT_EQ(mask, img->block_mask[0]);
        EXPECT_EQ(1, img->connected[0]);
        EXPECT_EQ(&hd_world_main()->layers[1].cells[0], img->primary[0]);
        if (mask == 0xFFFF) {
            // When all 16 blocks match, nothing is left for a second source to fill.
            EXPECT_EQ(nullptr, img->secondary[0]);
        } else {
            // With a partial match the world cell stays primary, and the canonical texture serves
            // the blocks whose mask bit is clear.
            ASSERT_NE(nullptr, img->secondary[0]);
            EXPECT_STREQ(canon.c_str(), img->secondary[0]->key);
            EXPECT_NE(nullptr, img->secondary[0]->hd_pixels);
        }
        // A cell the world does not cover takes the canonical entry whole.
        EXPECT_EQ(0xFFFF, img->block_mask[1]);
        ASSERT_NE(nullptr, img->primary[1]);
        EXPECT_STREQ(canon.c_str(), img->primary[1]->key);
    }
}

} // namespace
