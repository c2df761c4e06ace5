#include "ppu_test_scenes.h"

#include <vector>

#include "ppu_test_support.h"

int ppu_test_pattern(int x, int y, int kind) {
    switch (kind & 7) {
    case 0: return ((x ^ y) & 4) ? 1 + ((x + y) & 7) : 0;                 // checker with ramp
    case 1: return ((x + y) & 7) < 3 ? 9 + (y & 3) : 0;                   // diagonal stripes
    case 2: { int dx = 2 * x - 7, dy = 2 * y - 7; int d = dx * dx + dy * dy;
              return d < 50 ? 1 + d / 5 : 0; }                             // disc
    case 3: return (y & 1) ? 0 : 4 + (x >> 1);                            // horizontal lines
    case 4: return (x == 0 || y == 0 || x == 7 || y == 7) ? 15 : 0;       // border
    case 5: return 1 + ((x + 2 * y) % 15);                                // solid gradient
    case 6: return ((x & 3) == 1 && (y & 3) == 1) ? 12 : 0;               // dots
    default: return (x >= 2 && x <= 5 && y >= 2 && y <= 5) ? 0 : 3 + x;   // frame with hole
    }
}

namespace {

int pattern_2bpp(int x, int y, int seed) { return ppu_test_pattern(x, y, seed) & 3; }
int pattern_4bpp(int x, int y, int seed) {
    int c = ppu_test_pattern(x, y, seed & 7);
    return c ? 1 + ((c + (seed >> 3)) % 15) : 0;
}
int pattern_sprite(int x, int y, int seed) {
    int c = ppu_test_pattern(x, y, seed & 7);
    if (!c) return 0;
    return 1 + ((c + seed / 8) % 15);
}

}  // namespace

void ppu_test_scene_palettes(PpuState* ppu, uint32_t seed) {
    // Distinct hues, each palette a ramp from dark to bright.
    static const int kHue[8][3] = {{31, 6, 6}, {6, 28, 8}, {8, 12, 31}, {30, 28, 4},
                                   {4, 28, 30}, {28, 6, 30}, {31, 18, 2}, {24, 24, 24}};
    for (int p = 0; p < 16; p++) {
        const int* h = kHue[(p + seed) & 7];
        for (int i = 0; i < 16; i++) {
            int k = 6 + i * 25 / 15;
            int r = h[0] * k / 31, g = h[1] * k / 31, b = h[2] * k / 31;
            if (p >= 8) r = 31 - r / 2, g = 31 - g / 2, b = 31 - b / 2;
            ppu_test_cgram(ppu, (uint8_t)(p * 16 + i), (uint16_t)(r | (g << 5) | (b << 10)));
        }
    }
    ppu_test_cgram(ppu, 0, (uint16_t)(3 | (5 << 5) | (10 << 10)));  // backdrop: dark blue
}

void ppu_test_scene_tiles(PpuState* ppu) {
    for (int t = 0; t < 64; t++) ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + t * 16), 4, pattern_4bpp, t);
    for (int t = 0; t < 64; t++) ppu_test_tile(ppu, (uint16_t)(kSceneBg3Tiles + t * 8), 2, pattern_2bpp, t);
    ppu_test_scene_sprite_tiles(ppu);
}

void ppu_test_scene_sprite_tiles(PpuState* ppu) {
    for (int t = 0; t < 512; t++) ppu_test_tile(ppu, (uint16_t)(kSceneSpriteTiles + t * 16), 4, pattern_sprite, t);
}

void ppu_test_scene_sprites(PpuState* ppu, uint32_t seed, int count) {
    PpuTestRng rng{seed};
    uint16_t low[256];
    uint8_t high[32] = {};
    for (int s = 0; s < 128; s++) {
        int x = (s % 16) * 18 - 12 + (int)rng.below(9);  // the first column crosses the left edge
        int y = (s / 16) * 28 + (int)rng.below(12);
        if (s >= count) y = 240;
        low[s * 2] = (uint16_t)((x & 0xFF) | (y << 8));
        // Tiles of kinds 2 (disc) and 7 (frame), so a sprite reads as one object.
        int kind = (s & 1) ? 2 : 7;
        uint16_t attr = (uint16_t)(kind + 8 * rng.below(60));
        if (rng.below(4) == 0) attr |= 0x100;
        attr |= (uint16_t)(rng.below(8) << 9) | (uint16_t)((s & 3) << 12);
        if (rng.below(4) == 0) attr |= 0x4000;
        if (rng.below(4) == 0) attr |= 0x8000;
        low[s * 2 + 1] = attr;
        int bits = ((x >> 8) & 1) | (rng.below(3) == 0 ? 2 : 0);
        high[s >> 2] |= (uint8_t)(bits << ((s & 3) * 2));
    }
    ppu_test_oam(ppu, low, high);
}

void ppu_test_scene_mode1(PpuState* ppu, uint32_t seed) {
    PpuTestRng rng{seed};
    ppu_test_scene_palettes(ppu, 0);
    ppu_test_scene_tiles(ppu);
    ppu_write(ppu, 0x05, 0x01);                     // mode 1
    ppu_write(ppu, 0x07, (kSceneBg1Map >> 8) | 1);  // 64 wide
    ppu_write(ppu, 0x08, kSceneBg2Map >> 8);
    ppu_write(ppu, 0x09, kSceneBg3Map >> 8);
    ppu_write(ppu, 0x0B, 0x00);
    ppu_write(ppu, 0x0C, 0x02);
    ppu_write(ppu, 0x01, 0x02);  // 8/16 sprites, names at $4000, second table at +$1000

    // BG1: blocks of 2 x 2 tiles, one pattern and palette per block; every
    // third block in front (tile priority 1).
    std::vector<uint16_t> map(2048);
    for (int i = 0; i < 2048; i++) {
        int col = i & 31, row = (i >> 5) & 31, scr = i >> 10;
        int bx = (col + scr * 32) >> 1, by = row >> 1;
        int kind = ((bx + by) & 3) == 0 ? 5 : (bx * 3 + by) % 8;
        uint16_t e = (uint16_t)((kind + 8 * ((bx + by * 5) % 8)) | (((bx + 2 * by) % 8) << 10));
        if ((bx + by) % 3 == 0) e |= 0x2000;
        if (bx % 5 == 0) e |= 0x4000;
        map[i] = e;
    }
    ppu_test_vram(ppu, kSceneBg1Map, map.data(), 2048);
    // BG2: diagonal bands of discs; the gaps show BG3 and the backdrop.
    for (int i = 0; i < 1024; i++) {
        int col = i & 31, row = i >> 5;
        uint16_t e = ((col + row) % 6 < 2) ? (uint16_t)(2 | (((col / 6) % 4 + 2) << 10)) : 0;
        if (e && row < 16) e |= 0x2000;
        map[i] = e;
    }
    ppu_test_vram(ppu, kSceneBg2Map, map.data(), 1024);
    // BG3: a framed box at the top left and a dotted band below it.
    for (int i = 0; i < 1024; i++) {
        int col = i & 31, row = i >> 5;
        uint16_t e = 0;
        if (col >= 1 && col <= 12 && row >= 1 && row <= 4) e = (uint16_t)((row == 1 || row == 4 || col == 1 || col == 12) ? 4 : 6) | 0x2000 | (1 << 10);
        else if (row >= 20 && row <= 21) e = (uint16_t)(6 | (3 << 10));
        map[i] = e;
    }
    ppu_test_vram(ppu, kSceneBg3Map, map.data(), 1024);
    ppu_test_scene_sprites(ppu, seed + 7, 128);
    ppu_test_write16(ppu, 0x0D, (uint16_t)rng.below(1024));
    ppu_test_write16(ppu, 0x0E, (uint16_t)rng.below(1024));
    ppu_test_write16(ppu, 0x0F, (uint16_t)rng.below(1024));
    ppu_test_write16(ppu, 0x10, (uint16_t)rng.below(1024));
    ppu_write(ppu, 0x2C, 0x17);
    ppu_write(ppu, 0x00, 0x0F);
}

void ppu_test_scene_mode7_plane(PpuState* ppu, uint32_t seed) {
    PpuTestRng rng{seed};
    // Map in the low bytes of words 0-16383, pixels of tiles in the high bytes.
    std::vector<uint16_t> vram(32768 / 2, 0);
    for (int t = 0; t < 256; t++) {
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 8; x++) {
                int c = ppu_test_pattern(x, y, t & 7);
                int colour = c ? ((t * 16 + c) & 0xFF) : 0;
                if (t == 0) colour = ((x ^ y) & 1) ? 0x21 : 0;
                vram[t * 64 + y * 8 + x] = (uint16_t)(colour << 8);
            }
        }
    }
    for (int r = 0; r < 128; r++) {
        for (int c = 0; c < 128; c++) {
            // 32-pixel squares of patterned tiles on a finely chequered ground,
            // a frame of tile 255 around the plane and a marker near its origin.
            int tile = ((r / 4 + c / 4) & 1) ? 1 + (r / 4 * 3 + c / 4) % 30 : 0;
            if (r == 0 || c == 0 || r == 127 || c == 127) tile = 255;
            if (r >= 2 && r < 6 && c >= 2 && c < 6) tile = 200 + (int)rng.below(8);
            vram[r * 128 + c] = (uint16_t)((vram[r * 128 + c] & 0xFF00) | tile);
        }
    }
    ppu_write(ppu, 0x15, 0x80);
    ppu_write(ppu, 0x16, 0);
    ppu_write(ppu, 0x17, 0);
    for (uint16_t w : vram) {
        ppu_write(ppu, 0x18, (uint8_t)w);
        ppu_write(ppu, 0x19, (uint8_t)(w >> 8));
    }
    for (int i = 0; i < 256; i++) {
        int r = (i * 3) & 31, g = (i >> 3) & 31, b = 31 - ((i * 5) & 31);
        ppu_test_cgram(ppu, (uint8_t)i, (uint16_t)(r | (g << 5) | (b << 10)));
    }
}
