// Hi-res and interlace in modes 5 and 6, on both renderers: the main screen
// shows the odd one of the two background pixels of each x, tiles are 16
// background pixels wide (the entry's tile, then the next one), interlace
// takes background row 2 x line plus the field's half, sprite interlace
// halves the sprite's height and takes every other sprite row. Each scene is
// checked pixel by pixel against these rules and pinned as an image.
#include <gtest/gtest.h>

#include <string>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

constexpr int kHofs = 3, kVofs = 5;
constexpr int kSpriteX = 40, kSpriteY = 60;

uint32_t b15(int v) { return (uint32_t)((v << 3) | (v >> 2)); }
uint16_t cgram_colour(int i) { return (uint16_t)((i * 129) & 0x7FFF); }
uint32_t rgb(int index) {
    uint16_t c = cgram_colour(index);
    return (b15(c & 31) << 16) | (b15((c >> 5) & 31) << 8) | b15((c >> 10) & 31);
}

// BG1: map cell (c, r) holds tile 2c + 64 (r mod 8) with palette (c + r) mod 8;
// tile t's pixel (x, y) has colour 1 + (3t + x + 2y) mod 15.
int tile_colour(int x, int y, int t) { return 1 + (3 * t + x + 2 * y) % 15; }
uint16_t map_entry(int c, int r) { return (uint16_t)(((2 * c + 64 * (r & 7)) & 0x3FF) | (((c + r) & 7) << 10)); }

// CGRAM index of background pixel (X, Y) by the 16-pixel-wide tile rule.
int bg_index(int X, int Y) {
    X &= 0x3FF;
    Y &= 0x3FF;
    uint16_t e = map_entry((X >> 4) & 31, (Y >> 3) & 31);
    int tile = (e & 0x3FF) + ((X >> 3) & 1);
    return ((e >> 10) & 7) * 16 + tile_colour(X & 7, Y & 7, tile);
}

// Sprite tiles $20/$21 (rows 0-7) and $30/$31 (rows 8-15): row y of the
// 16x16 sprite has colour 1 + y up to row 7 and y from row 8 on.
int sprite_colour(int, int y, int seed) { return 1 + y + seed; }

struct HiresScene {
    PpuTestFrame f;
    int mode;
    explicit HiresScene(uint32_t flags, int bg_mode, bool opt) : f(ppu_test_frame(flags)), mode(bg_mode) {
        PpuState* ppu = f.ppu;
        for (int t = 0; t < 512; t++)
            ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + t * 16), 4,
                          [](int x, int y, int s) { return tile_colour(x, y, s); }, t);
        for (int r = 0; r < 32; r++)
            for (int c = 0; c < 32; c++) ppu_test_vram_word(ppu, (uint16_t)(kSceneBg1Map + r * 32 + c), map_entry(c, r));
        for (int t : {0x20, 0x21})
            ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + t * 16), 4, sprite_colour, 0);
        for (int t : {0x30, 0x31})
            ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + t * 16), 4, sprite_colour, 7);
        for (int i = 0; i < 256; i++) ppu_test_cgram(ppu, (uint8_t)i, cgram_colour(i));
        uint16_t low[256] = {};
        uint8_t high[32] = {};
        for (int s = 0; s < 128; s++) low[s * 2] = 240 << 8;
        low[0] = (uint16_t)(kSpriteX | (kSpriteY << 8));
        low[1] = (uint16_t)(0x20 | (2 << 9) | (3 << 12));  // tile $20, palette 2, priority 3
        high[0] = 0x02;                                      // sprite 0 large (16x16)
        ppu_test_oam(ppu, low, high);
        // BG3's map: column 2 gives BG1 a horizontal offset of $40 (mode 6).
        if (opt) {
            ppu_test_vram_word(ppu, (uint16_t)(kSceneBg3Map + 2), 0x2040);
            ppu_write(ppu, 0x09, kSceneBg3Map >> 8);
        }
        ppu_write(ppu, 0x05, (uint8_t)bg_mode);
        ppu_write(ppu, 0x07, kSceneBg1Map >> 8);
        ppu_write(ppu, 0x0B, 0x00);
        ppu_write(ppu, 0x01, 0x02);  // sprites 8/16, names at $4000
        ppu_test_write16(ppu, 0x0D, kHofs);
        ppu_test_write16(ppu, 0x0E, kVofs);
        ppu_write(ppu, 0x2C, 0x11);
        ppu_write(ppu, 0x33, 0x03);  // interlace, sprite interlace
        ppu_write(ppu, 0x00, 0x0F);
    }
    ~HiresScene() { ppu_test_frame_free(&f); }

    // The expected pixel at screen x of output row `row` in the field drawn.
    uint32_t expected(int x, int row, int field) const {
        int line = row + 1;
        int half = field == 0 ? 1 : 0;
        if (x >= kSpriteX && x < kSpriteX + 16 && row >= kSpriteY && row < kSpriteY + 8) {
            int sy = 2 * (row - kSpriteY) + half;
            return rgb(128 + 2 * 16 + (sy < 8 ? 1 + sy : sy));
        }
        int X = 2 * (x + kHofs) + 1;
        int Y = 2 * line + half + kVofs;
        if (mode == 6) {
            int k = (X - (X & 15)) >> 4;  // BG1 horizontal scroll 3: (3 << 1) & $FFF0 is 0
            if (k == 3) X = ((0x40 & 0x3F8) + k * 8) * 2 + (X & 15);
        }
        return rgb(bg_index(X, Y));
    }
};

// Each field's image, pinned (the same from both renderers).
void check_fields(int mode, const char* const pins[2]) {
    for (uint32_t flags : {17u, 16u}) {
        HiresScene s(flags, mode, mode == 6);
        std::string hashes[2];
        for (int frame = 0; frame < 2; frame++) {
            ppu_test_render(&s.f);
            int field = s.f.ppu->field;
            for (int row = 0; row < 224; row++)
                for (int x = 0; x < 256; x++)
                    ASSERT_EQ(ppu_test_pixel(s.f, x, row), s.expected(x, row, field))
                        << "mode " << mode << " flags " << flags << " field " << field << " x " << x << " row " << row;
            hashes[field] = ppu_test_hash(s.f);
            std::string name = "hires_mode" + std::to_string(mode) + "_field" + std::to_string(field);
            if (flags == 17u) ppu_test_write_png(s.f, name.c_str());
        }
        EXPECT_NE(hashes[0], hashes[1]);
        for (int field = 0; field < 2; field++) EXPECT_EQ(hashes[field], pins[field]) << mode << " field " << field;
    }
}

}  // namespace

TEST(PpuHires, Mode5InterlaceTilesAndSpriteInterlaceByField) {
    const char* const pins[2] = {"d1034802ec03e791e05aed619df463988cf42c524163e383054f719351560975",
                                 "d10a1433c56d097503368b57acd7ab5a705a668b207abb6d4925401300de27d2"};
    check_fields(5, pins);
}

TEST(PpuHires, Mode6InterlaceWithOffsetPerTileByField) {
    const char* const pins[2] = {"ca371a15d87d18f47b5533bd118e5485707a97f3c9a9f1087b04dddb235c224d",
                                 "1c003c84edd4bc08d1258d3aee4564a47ba8d3887ca9277171680bfae854abc0"};
    check_fields(6, pins);
}
