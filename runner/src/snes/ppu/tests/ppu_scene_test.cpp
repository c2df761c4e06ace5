// Rendered scenes: each is written as a PNG artefact under the build
// directory ("artefacts/<name>.png") and its pixel hash pinned after the
// image was inspected. Register changes between lines stand in for HDMA.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

using LineHook = void (*)(PpuState*, int line);

void render_with(PpuTestFrame* f, LineHook hook) {
    for (int line = 0; line <= 224; line++) {
        if (hook) hook(f->ppu, line);
        ppu_run_line(f->ppu, line);
    }
}

// Solid 4-bit tiles of one colour each: tile 100 + c has colour c everywhere.
void solid_tiles(PpuState* ppu) {
    for (int c = 1; c < 16; c++)
        ppu_test_tile(ppu, (uint16_t)(kSceneBg12Tiles + (100 + c) * 16), 4, [](int, int, int s) { return s; }, c);
}

// Fills a 32 x 32 map with fn(col, row).
void fill_map(PpuState* ppu, uint16_t base, uint16_t (*fn)(int col, int row)) {
    std::vector<uint16_t> map(1024);
    for (int i = 0; i < 1024; i++) map[i] = fn(i & 31, i >> 5);
    ppu_test_vram(ppu, base, map.data(), map.size());
}

// ---------------------------------------------------------------- scenes

void scene_mode1(PpuTestFrame* f) {
    ppu_test_scene_mode1(f->ppu, 1234);
    ppu_test_render(f);
}

void scene_mode1_per_pixel(PpuTestFrame* f) {
    ppu_set_output(f->ppu, f->pixels.data(), (uint32_t)f->width * 4, 16);
    ppu_test_scene_mode1(f->ppu, 1234);
    ppu_test_render(f);
}

// Mode 7 rotated by 30 degrees and scaled; the lower half uses the large
// playfield with tile 0 outside, the upper half wraps. Sprites on top.
void scene_mode7(PpuTestFrame* f) {
    PpuState* ppu = f->ppu;
    ppu_test_scene_mode7_plane(ppu, 77);
    ppu_test_scene_palettes(ppu, 0);
    ppu_test_scene_sprite_tiles(ppu);  // above the mode-7 area
    ppu_test_scene_sprites(ppu, 99, 24);
    ppu_write(ppu, 0x01, 0x02);
    ppu_write(ppu, 0x05, 0x07);
    double a = 30.0 * 3.14159265358979 / 180.0, scale = 1.25;
    int16_t ca = (int16_t)std::lround(std::cos(a) * 256 * scale), sa = (int16_t)std::lround(std::sin(a) * 256 * scale);
    ppu_test_write16(ppu, 0x1B, (uint16_t)ca);
    ppu_test_write16(ppu, 0x1C, (uint16_t)sa);
    ppu_test_write16(ppu, 0x1D, (uint16_t)-sa);
    ppu_test_write16(ppu, 0x1E, (uint16_t)ca);
    ppu_test_write16(ppu, 0x1F, 512);
    ppu_test_write16(ppu, 0x20, 512);
    ppu_test_write16(ppu, 0x0D, (uint16_t)(512 - 128));
    ppu_test_write16(ppu, 0x0E, (uint16_t)(512 - 112));
    ppu_write(ppu, 0x2C, 0x11);
    ppu_write(ppu, 0x00, 0x0F);
    render_with(f, [](PpuState* p, int line) {
        if (line == 1) ppu_write(p, 0x1A, 0x00);
        if (line == 113) {
            ppu_write(p, 0x1A, 0xC0);
            ppu_test_write16(p, 0x0D, 512 + 300);
        }
    });
}

void windows_base(PpuState* ppu) {
    ppu_test_scene_palettes(ppu, 0);
    ppu_test_scene_tiles(ppu);
    solid_tiles(ppu);
    ppu_write(ppu, 0x05, 0x01);
    ppu_write(ppu, 0x07, kSceneBg1Map >> 8);
    ppu_write(ppu, 0x08, kSceneBg2Map >> 8);
    fill_map(ppu, kSceneBg1Map, [](int col, int row) { return (uint16_t)((100 + 4 + ((col + row) & 7)) | (2 << 10)); });
    fill_map(ppu, kSceneBg2Map, [](int col, int row) { return (uint16_t)(((col ^ row) & 1 ? 5 : 0) | (4 << 10)); });
    ppu_write(ppu, 0x26, 40);   // window 1: 40-150
    ppu_write(ppu, 0x27, 150);
    ppu_write(ppu, 0x28, 100);  // window 2: 100-220
    ppu_write(ppu, 0x29, 220);
    ppu_write(ppu, 0x23, 0x0A);  // BG1: both windows enabled
    ppu_write(ppu, 0x2C, 0x03);
    ppu_write(ppu, 0x2E, 0x01);  // BG1 windowed on the main screen
    ppu_write(ppu, 0x00, 0x0F);
}

// Four bands of BG1 cut by two windows, combined by OR, AND, XOR, XNOR; a
// fifth band with window 1 inverted and combined by AND; BG2 shows through.
void scene_windows(PpuTestFrame* f) {
    windows_base(f->ppu);
    render_with(f, [](PpuState* p, int line) {
        if (line >= 1 && (line - 1) % 45 == 0) {
            int band = (line - 1) / 45;
            ppu_write(p, 0x2A, (uint8_t)(band < 4 ? band : 1));
            ppu_write(p, 0x23, band < 4 ? 0x0A : 0x0B);
        }
    });
}

// The colour window (the XOR of both windows) forces black inside, then
// outside, then inside again; sprites are windowed by window 2 except on
// lines 150-187.
void scene_colour_window(PpuTestFrame* f) {
    windows_base(f->ppu);
    PpuState* ppu = f->ppu;
    ppu_test_scene_sprites(ppu, 5, 128);
    ppu_write(ppu, 0x01, 0x02);
    ppu_write(ppu, 0x2E, 0x00);
    ppu_write(ppu, 0x2C, 0x13);
    ppu_write(ppu, 0x25, 0xA8);  // sprites: window 2; colour window: windows 1 and 2
    ppu_write(ppu, 0x2B, 0x08);  // colour window logic XOR
    ppu_write(ppu, 0x2E, 0x10);  // sprites windowed on the main screen
    render_with(f, [](PpuState* p, int line) {
        if (line == 1) ppu_write(p, 0x30, 0x80);    // black inside
        if (line == 75) ppu_write(p, 0x30, 0x40);   // black outside
        if (line == 150) {
            ppu_write(p, 0x30, 0x80);
            ppu_write(p, 0x25, 0xA0);  // sprites no longer windowed
        }
        if (line == 188) ppu_write(p, 0x25, 0xA8);  // and windowed again
    });
}

// BG1 on the main screen over BG2 on the sub screen; bands: add fixed colour,
// subtract fixed colour, add sub screen halved, subtract sub screen, add sub
// screen inside window 1 only.
void scene_colour_math(PpuTestFrame* f) {
    PpuState* ppu = f->ppu;
    ppu_test_scene_mode1(ppu, 4321);
    ppu_write(ppu, 0x2C, 0x11);
    ppu_write(ppu, 0x2D, 0x02);
    ppu_write(ppu, 0x26, 64);
    ppu_write(ppu, 0x27, 191);
    ppu_write(ppu, 0x25, 0x20);  // colour window = window 1
    ppu_write(ppu, 0x32, 0x20 | 10);
    ppu_write(ppu, 0x32, 0x40 | 4);
    ppu_write(ppu, 0x32, 0x80 | 20);
    render_with(f, [](PpuState* p, int line) {
        switch (line) {
        case 1: ppu_write(p, 0x30, 0x00); ppu_write(p, 0x31, 0x21); break;   // add fixed to BG1 and backdrop
        case 45: ppu_write(p, 0x31, 0xA1); break;                            // subtract fixed
        case 90: ppu_write(p, 0x30, 0x02); ppu_write(p, 0x31, 0x71); break;  // add sub screen, halved (with sprites)
        case 135: ppu_write(p, 0x31, 0x81); break;                           // subtract sub screen
        case 180: ppu_write(p, 0x30, 0x12); ppu_write(p, 0x31, 0x01); break; // add sub inside the window only
        default: break;
        }
    });
}

// The mode-1 scene in five brightness bands: 15, 11, 7, 3, 1.
void scene_brightness(PpuTestFrame* f) {
    ppu_test_scene_mode1(f->ppu, 99);
    render_with(f, [](PpuState* p, int line) {
        static const uint8_t kLevels[5] = {15, 11, 7, 3, 1};
        if (line >= 1 && (line - 1) % 45 == 0) ppu_write(p, 0x00, kLevels[(line - 1) / 45]);
    });
}

// Mosaic of size 5 on BG1 and BG2 in the upper half, on BG1 only below.
// Blocks count from the first picture line; the write at line 112 sets the
// count back to line 0.
void scene_mosaic(PpuTestFrame* f) {
    ppu_test_scene_mode1(f->ppu, 555);
    render_with(f, [](PpuState* p, int line) {
        if (line == 0) ppu_write(p, 0x06, 0x43);
        if (line == 112) ppu_write(p, 0x06, 0x41);
    });
}

// Mode 2: BG1 is horizontal bands with gaps, BG2 vertical bars behind it.
// BG3's map gives every column a vertical offset for BG1 (the bands step up
// and down in a wave) and a horizontal one for BG2 (the bars shift sideways).
void scene_offset_per_tile(PpuTestFrame* f) {
    PpuState* ppu = f->ppu;
    ppu_test_scene_palettes(ppu, 0);
    solid_tiles(ppu);
    ppu_write(ppu, 0x05, 0x02);
    ppu_write(ppu, 0x07, kSceneBg1Map >> 8);
    ppu_write(ppu, 0x08, kSceneBg2Map >> 8);
    ppu_write(ppu, 0x09, kSceneBg3Map >> 8);
    fill_map(ppu, kSceneBg1Map, [](int, int row) {
        return (row % 3 == 2) ? (uint16_t)0 : (uint16_t)((100 + 4 + (row & 7)) | (((row >> 1) & 7) << 10));
    });
    fill_map(ppu, kSceneBg2Map, [](int col, int) {
        return (uint16_t)((100 + 8 + (col & 3) * 2) | (((col >> 2) & 7) << 10));
    });
    // Row 0 (read through BG3's vertical scroll of 1 as row y - 1): horizontal
    // entries for BG2; row 1: vertical entries for BG1.
    fill_map(ppu, kSceneBg3Map, [](int col, int row) -> uint16_t {
        static const int kWave[8] = {0, 3, 6, 8, 6, 3, 0, -3};
        if (row == 0) return (uint16_t)(((kWave[col & 7] * 2) & 0x3FF) | 0x4000);
        if (row == 1) return (uint16_t)(((kWave[col & 7] * 2) & 0x3FF) | 0x2000);
        return 0;
    });
    ppu_test_write16(ppu, 0x12, 1);
    ppu_test_write16(ppu, 0x0D, 0);
    ppu_test_write16(ppu, 0x0F, 0);
    ppu_write(ppu, 0x2C, 0x03);
    ppu_write(ppu, 0x00, 0x0F);
    ppu_test_render(f);
}

struct SceneCase {
    const char* name;
    void (*build)(PpuTestFrame* f);
    const char* hash;
};

const SceneCase kScenes[] = {
    {"mode1_three_layers_128_sprites", scene_mode1, "fdb440a827a2b491e9e53c29cb18a82d0f216a086a2cce021596bafe394f091e"},
    {"mode1_per_pixel", scene_mode1_per_pixel, "fdb440a827a2b491e9e53c29cb18a82d0f216a086a2cce021596bafe394f091e"},
    {"mode7_rotation", scene_mode7, "141429ce4409c786ae2195f8bf2ea4b538b30b72effaaa4d8366c9bba75d9e9a"},
    {"windows_logic", scene_windows, "064952f0a777d02c7b83305a8962df60ca2c897cac4c73cc97dc1dd66ebde453"},
    {"colour_window", scene_colour_window, "c65b81c4984ae392f05dae53d07b7466579280ad123301fae384005230addef3"},
    {"colour_math", scene_colour_math, "08d7a127455e82f92a6bb33bcfe8be7c38a62f96dc3d28078690f86c5f9bc486"},
    {"brightness", scene_brightness, "a3605b6e821ff1e57cd76a5df5205cd301fb606fe827e64aa7164e6d971b2787"},
    {"mosaic", scene_mosaic, "52017c6a601bc9dcc93e0af3abdf0b5a6390acf7dea7c141430f4ba2ff276f16"},
    {"offset_per_tile_mode2", scene_offset_per_tile, "ec97792608761e33509635575402a338c40fa95e00e46ca0d927bbfc2da4686c"},
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class PpuScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(PpuScene, RendersPinnedImage) {
    const SceneCase& c = GetParam();
    PpuTestFrame f = ppu_test_frame();
    c.build(&f);
    ASSERT_TRUE(ppu_test_write_png(f, c.name));
    EXPECT_EQ(ppu_test_hash(f), c.hash) << c.name;
    ppu_test_frame_free(&f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PpuScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& i) { return std::string(i.param.name); });

}  // namespace
