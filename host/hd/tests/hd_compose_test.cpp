// The pixel compositor: its native mode against the PPU's own whole-line
// render on a table of mode-1 frames, and the HD rules (texels, depth order,
// transparent native pixels, plates, mirrored margins, hidden objects, the
// colour-math clamp, brightness).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_compose.h"
#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pack.h"
#include "hd_pass.h"
#include "hd_scene.h"
#include "hd_test_pack.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

// Checks composed pixels in two ways. The first fixture fills a PPU with seeded random tiles,
// colours and sprites, runs a frame through capture, line rendering and frame end, and compares
// hd_scene_compose_pixel with the picture the PPU wrote. The second runs no PPU: it writes the
// scene frame, layers, objects and plates by hand and asks for single pixels through px. Both work
// on the shared state behind hd_scene, hd_layer, hd_objects and hd_pack, so reset_pass runs before
// and after a test.
struct Rng {
    uint32_t s;
    uint32_t next() {
        // Xorshift step. The state must start non-zero, because shifts and XORs of 0 give 0 again.
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// Stores a word low byte first: put16(w, 0x1B11, 0xBF00) writes 0x00 at 0x1B11 and 0xBF at 0x1B12.
// Both addresses must lie inside wram.
void put16(std::vector<uint8_t>& wram, uint32_t at, uint16_t v) {
    wram[at] = (uint8_t)v;
    wram[at + 1] = (uint8_t)(v >> 8);
}

class HdComposeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SPRITES", "1"}});
        ppu = ppu_create();
        wram.assign(0x20000, 0);
        put16(wram, 0x003E, 22);
        frame.assign(256 * 224, 0);
        ppu_set_output(ppu, frame.data(), 256 * 4, kPpuOutWholeLine);
        // The fixed seed gives every table case the same tiles, palette and sprites, so cases
        // differ just by what their lambda sets.
        Rng rng{12345};
        for (auto& w : ppu->mem.vram) w = (uint16_t)rng.next();
        for (auto& c : ppu->mem.cgram) c = (uint16_t)(rng.next() & 0x7FFF);
        ppu->bgmode = 1;
        ppu->inidisp = 15;
        // Tilemap words start at the register value << 8: 0x1000, 0x1400 and 0x1800, the three
        // areas filled below. They must agree, or the layers would show the raw random words as
        // tilemap entries.
        ppu->bgsc[0] = 0x10;
        ppu->bgsc[1] = 0x14;
        ppu->bgsc[2] = 0x18;
        ppu->tile_bases = 0x0322;
        ppu->obsel = 2; // sprite characters at 0x4000, sizes 8 / 16
        ppu->tm = 0x17;
        // BG2 starts at map column 200, so from screen x 56 on it wraps round its 256-pixel map.
        ppu->hofs[0] = 13, ppu->vofs[0] = 5, ppu->hofs[1] = 200, ppu->vofs[1] = 77, ppu->hofs[2] = 3;
        // Tilemaps: tiles 0-63 with every palette, priority and flip.
        for (uint32_t m : {0x1000u, 0x1400u, 0x1800u})
            for (uint32_t i = 0; i < 1024; ++i) ppu->mem.vram[m + i] = (uint16_t)((rng.next() & 0xFC3F));
        // Low byte x 0, high byte y 240: parks all sprites below the 224 visible lines before
        // twelve are placed.
        for (int s = 0; s < 128; ++s) ppu->mem.oam[s * 2] = 0xF000;
        std::memset(ppu->mem.oam_high, 0, sizeof ppu->mem.oam_high);
        // A few sprites of every priority, small and large, palettes 0-7.
        for (int s = 0; s < 12; ++s) {
            // The limits keep a 16-pixel sprite on screen: x is at most 239 and y at most 199.
            const int x = (int)(rng.next() % 240), y = (int)(rng.next() % 200);
            ppu->mem.oam[s * 2] = (uint16_t)(x | y << 8);
            ppu->mem.oam[s * 2 + 1] = (uint16_t)((rng.next() % 64) | (s % 8) << 9 | (s % 4) << 12);
            // The high table has two bits a sprite, x bit 8 and then size. Sprite 6 is in byte 1
            // at shift 4, so 2 << 4 = 0x20 makes it large and leaves its x below 256.
            if (s % 3 == 0) ppu->mem.oam_high[s >> 2] |= (uint8_t)(2 << ((s & 3) * 2));
        }
    }
    void TearDown() override {
        ppu_free(ppu);
        reset_pass();
    }
    void run_frame() {
        hd_sprite_capture(ppu, wram.data(), 0);
        for (int line = 0; line <= 224; ++line) {
            ppu_run_line(ppu, line);
            hd_sprite_render_line(ppu, line);
        }
        hd_frame_end(ppu);
    }
    // Composes the whole picture in native mode (fifth argument 0), which needs no hit or miss
    // counters. The first three differences are reported with their place, the rest just counted.
    int native_mismatches() {
        int bad = 0;
        for (int y = 0; y < 224; ++y)
            for (int x = 0; x < 256; ++x) {
                const uint32_t r = hd_scene_compose_pixel(x, y, 0, 0, 0, nullptr, nullptr);
                // The mask drops the top byte, so a difference in alpha alone is no mismatch.
                if (((r ^ frame[y * 256 + x]) & 0xFFFFFF) != 0) {
                    if (bad < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << " compose " << std::hex << r << " ppu "
                                      << frame[y * 256 + x];
                    ++bad;
                }
            }
        return bad;
    }
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram;
    std::vector<uint32_t> frame;
};

TEST_F(HdComposeTest, NativeModeEqualsThePpuRender) {
    const struct {
        const char* name;
        std::function<void(PpuState*, std::vector<uint8_t>&)> set;
    } cases[] = {
        {"plain", [](PpuState*, std::vector<uint8_t>&) {}},
        {"add fixed colour", [](PpuState* p, std::vector<uint8_t>&) { p->cgadsub = 0x13, p->fixed_colour = 0x1234; }},
        {"sub fixed colour", [](PpuState* p, std::vector<uint8_t>&) { p->cgadsub = 0x97, p->fixed_colour = 0x2529; }},
        {"half add", [](PpuState* p, std::vector<uint8_t>&) { p->cgadsub = 0x57, p->fixed_colour = 0x7FFF; }},
        {"half sub", [](PpuState* p, std::vector<uint8_t>&) { p->cgadsub = 0xD7, p->fixed_colour = 0x4210; }},
        {"object math, exempt palettes", [](PpuState* p, std::vector<uint8_t>&) { p->cgadsub = 0x10, p->fixed_colour = 0x03E0; }},
        {"BG3 priority", [](PpuState* p, std::vector<uint8_t>&) { p->bgmode = 0x09; }},
        {"brightness 7", [](PpuState* p, std::vector<uint8_t>&) { p->inidisp = 7; }},
        {"brightness 7 with math", [](PpuState* p, std::vector<uint8_t>&) { p->inidisp = 7, p->cgadsub = 0x03, p->fixed_colour = 0x0C63; }},
        {"cave, colour window blocks math",
         [](PpuState* p, std::vector<uint8_t>& w) {
             put16(w, 0x003E, 6), put16(w, 0x0030, 9), put16(w, 0x0032, 1);
             w[0x00D5] = 0xDA;
             put16(w, 0x1B11, 0xBF00), put16(w, 0x1B23, 0x6900), put16(w, 0x1B25, 0x6C00);
             // CGWSEL 0x10 allows math just inside the colour window. Window 1 runs from 200 to
             // 100, left past right, so it is empty and the fixed colour must show nowhere.
             p->cgwsel = 0x10, p->cgadsub = 0x13, p->fixed_colour = 0x1111;
             p->window_sel = 0x20u << 16, p->window_pos[0] = 200, p->window_pos[1] = 100;
         }},
    };
    for (const auto& c : cases) {
        // Ends the state the framework's SetUp made, or that of the previous case, before building
        // a new one. The last SetUp is matched by the framework's own TearDown, so no PPU is left
        // unfreed.
        TearDown();
        SetUp();
        c.set(ppu, wram);
        run_frame();
        ASSERT_TRUE(hd_scene()->captured) << c.name;
        EXPECT_EQ(0, native_mismatches()) << c.name;
    }
}


// Hand-built scene state for the HD rules: a 256-wide frame, brightness 15,
// every line with BG1 and BG2 on and no colour math.
class HdComposeRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_pass({{"QVR1_HD_SCENE", "1"}});
        f = hd_scene();
        f->frame_width = 256;
        f->brightness = 15;
        for (auto& l : f->lines) {
            l.tm = 0x13;
            l.backdrop = 0xFF000000u;
            // The line palette equals the colours layer_pixel stores, so texels keep their own
            // colours until a test edits cgram.
            for (int i = 0; i < 256; ++i) l.cgram[i] = colour(i);
        }
        for (auto& g : f->gradient) g = 0xFF000000u;
        for (int j = 0; j < 3; ++j) {
            hd_layer(j)->width = 256;
            hd_layer(j)->height = 256;
        }
        hd_pixels.assign(128 * 128, 0);
        // 7919 is odd, so the low 24 bits differ for all 16384 texels and a wrong texel position
        // shows. Products beyond 24 bits run into the alpha byte, which is 0xFF anyway.
        for (size_t i = 0; i < hd_pixels.size(); ++i) hd_pixels[i] = 0xFF000000u | (uint32_t)(i * 7919);
        native_pixels.assign(32 * 32, 0xFF101010u);
        entry = HdCacheEntry{};
        entry.native_width = 32, entry.native_height = 32;
        entry.native_pixels = native_pixels.data();
        entry.hd_pixels = hd_pixels.data();
    }
    void TearDown() override { reset_pass(); }
    // 331 is odd, so the 256 indexes give 256 different 15-bit values.
    static uint32_t colour(int i) { return hd_color_from_bgr555((uint16_t)(i * 331 & 0x7FFF)); }
    // Sets layer pixel (x, y) to CGRAM index cg at the depth given.
    void layer_pixel(int j, int x, int y, int cg, int depth) {
        hd_layer(j)->color[y * 256 + x] = colour(cg);
        // Depth in the top four bits, then layer, then CGRAM index: depth 7, layer 1, index 10 is
        // 0x710A.
        hd_layer(j)->index[y * 256 + x] = (uint16_t)(depth << 12 | j << 8 | cg);
        // A pixel needs a cell entry to be drawn at all, so its 32 x 32 cell gets the empty one.
        // Tests that want another entry must set it after this call.
        hd_layer(j)->primary[(y / 32) * kHdLayerCells + x / 32] = &plain;
    }
    // Appends to the shared list. The count is already raised when the fifth field is set, so that
    // field is the object's own index, and index 0 is the front-most.
    HdSceneObject& add_object(int x, int y, int w, int h, HdCacheEntry* e, int depth) {
        HdObjectList* list = hd_objects();
        HdSceneObject& o = list->objects[list->count++];
        o = HdSceneObject{x, y, w, h, (int32_t)list->count - 1, depth, 0, e};
        return o;
    }
    uint32_t px(int x, int y, int sx = 0, int sy = 0, int hd = 1) {
        return hd_scene_compose_pixel(x, y, sx, sy, hd, &hits, &misses);
    }
    HdSceneFrame* f = nullptr;
    HdCacheEntry entry{}, plain{};
    std::vector<uint32_t> hd_pixels, native_pixels;
    uint32_t hits = 0, misses = 0;
};

TEST_F(HdComposeRulesTest, FourTimesMaterialShowsItsTexels) {
    // Layer pixel (5, 1) is drawn at screen (5, 0): py = y + 1.
    layer_pixel(0, 5, 1, 9, 8);
    // Pixel (5, 1) is in cell 0. In the 128-wide texture its 4 x 4 block starts at column 20, row
    // 4.
    hd_layer(0)->primary[0] = &entry;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) EXPECT_EQ(hd_pixels[(4 + sy) * 128 + 20 + sx], px(5, 0, sx, sy));
    // Sixteen samples of one native pixel count as one hit.
    EXPECT_EQ(1u, hits);
    EXPECT_EQ(colour(9), px(5, 0, 0, 0, 0)); // native mode: the layer colour

    // A palette change since capture carries over to the texels.
    for (auto& l : f->lines) l.cgram[9] = colour(9) + 0x00000010u;
    // Texel 532 is 532 * 7919 = 0x4048AC, so blue 0xAC becomes 0xBC and the other channels stay.
    const uint32_t t = hd_pixels[4 * 128 + 20];
    const uint32_t blue = std::min<uint32_t>((t & 0xFF) + 0x10, 255);
    EXPECT_EQ((t & 0xFFFFFF00u) | blue, px(5, 0));
}

TEST_F(HdComposeRulesTest, DepthOrderAndEqualDepths) {
    layer_pixel(0, 5, 1, 9, 8);
    layer_pixel(1, 5, 1, 10, 8);
    EXPECT_EQ(colour(10), px(5, 0, 0, 0, 0)); // equal depth: BG2 after BG1
    layer_pixel(1, 5, 1, 10, 7);
    EXPECT_EQ(colour(9), px(5, 0, 0, 0, 0));
    // An object of depth 8 composes after both layers of depth 8.
    layer_pixel(1, 5, 1, 10, 8);
    std::fill(native_pixels.begin(), native_pixels.end(), 0xFF00FF00u);
    add_object(0, 0, 32, 32, &entry, 8);
    EXPECT_EQ(0xFF00FF00u, px(5, 0, 0, 0, 0));
    hd_objects()->objects[0].depth = 6;
    EXPECT_EQ(colour(10), px(5, 0, 0, 0, 0));
}

TEST_F(HdComposeRulesTest, TransparentNativePixelUnderAnOpaqueTexel) {
    hd_layer(0)->primary[0] = &entry; // pixel (5, 1) stays transparent natively
    // Depth 8, BG1, index 0: the pixel has a place in the depth order but no colour of its own.
    hd_layer(0)->index[1 * 256 + 5] = 0x8000;
    EXPECT_EQ(hd_pixels[4 * 128 + 20], px(5, 0)); // drawn, and not re-tinted
    EXPECT_EQ(0xFF000000u, px(5, 0, 0, 0, 0));
}

TEST_F(HdComposeRulesTest, CellWithoutEntryContributesNothing) {
    layer_pixel(1, 5, 1, 10, 7);
    layer_pixel(0, 5, 1, 9, 8);
    hd_layer(0)->primary[0] = nullptr;
    EXPECT_EQ(colour(10), px(5, 0, 0, 0, 0));
}

TEST_F(HdComposeRulesTest, HoardPlateOverlayHiddenObjectAndMirroredMargins) {
    f->fixed_plate_kind = 1;
    f->mirror_margins = true;
    // The margins are (342 - 256) / 2 = 43 wide, so screen x 100 is layer column 57.
    f->frame_width = 342;
    hd_pack()->plate_hoard = static_cast<uint32_t*>(std::calloc(kHdPlateBytes, 1));
    uint32_t* plate = hd_pack()->plate_hoard;
    plate[(4 * 100) * kHdMaxWidth + 4 * 100] = 0xFF123456u;
    layer_pixel(0, (100 - 43) & 255, 101, 9, 8);
    EXPECT_EQ(0xFF123456u, px(100, 100)); // the plate covers the layers
    // Objects: one below line 64 under the overlay one; both over the plate.
    std::vector<uint32_t> a(10 * 10, 0xFF0000FFu), b(10 * 10, 0xFF00FF00u);
    HdCacheEntry ea{}, eb{};
    ea.native_width = eb.native_width = 10, ea.native_height = eb.native_height = 10;
    ea.native_pixels = a.data(), eb.native_pixels = b.data();
    add_object(100, 95, 10, 10, &eb, 14);  // rank 0, front-most
    add_object(100, 60, 10, 50, nullptr, 2);
    hd_objects()->objects[1].entry = &ea;
    hd_objects()->objects[1].height = 10; // 60..69: the overlay rule (y < 64)
    EXPECT_EQ(0xFF00FF00u, px(100, 100)); // over the plate
    hd_objects()->objects[0].y = 64;
    EXPECT_EQ(0xFF0000FFu, px(100, 65)); // the overlay wins over the front-most
    // Native mode has no overlay rule, so object 0 wins again.
    EXPECT_EQ(0xFF00FF00u, px(100, 65, 0, 0, 0));

    // The 53 x 60 object at y >= 128 in the left half is not drawn at HD.
    hd_objects()->count = 0;
    std::vector<uint32_t> big(53 * 60, 0xFFFF0000u);
    HdCacheEntry eh{};
    eh.native_width = 53, eh.native_height = 60, eh.native_pixels = big.data();
    add_object(60, 128, 53, 60, &eh, 14);
    EXPECT_EQ(0xFFFF0000u, px(70, 130, 0, 0, 0));
    EXPECT_NE(0xFFFF0000u, px(70, 130));
    // 171 is half of 342, the first column of the right half, where the same object is drawn.
    hd_objects()->objects[0].x = 171;
    EXPECT_EQ(0xFFFF0000u, px(175, 130));

    int32_t x, sx;
    // Input x and sx, then expected x and sx. On the left, texel t goes to 407 - t: (42, 1) is 169
    // and gives 238, which is (59, 2). Past 298 the column stays at 298 and sx is kept.
    const int32_t cases[][4] = {{42, 1, 59, 2}, {0, 0, 101, 3}, {43, 2, 43, 2}, {298, 1, 298, 1}, {299, 0, 298, 0}, {341, 3, 298, 3}};
    for (const auto& c : cases) {
        hd_mirror_margin(c[0], c[1], &x, &sx);
        EXPECT_EQ(c[2], x) << c[0];
        EXPECT_EQ(c[3], sx) << c[0];
    }
}

TEST_F(HdComposeRulesTest, TreehousePlateIsTheBase) {
    f->fixed_plate_kind = 2;
    hd_pack()->plate_treehouse = static_cast<uint32_t*>(std::calloc(kHdPlateBytes, 1));
    uint32_t* plate = hd_pack()->plate_treehouse;
    // 172 texels, or 43 native pixels: a 256-wide frame sits in the middle of the 342-wide plate.
    const int shift = 2 * (342 - 256);
    plate[(4 * 10 + 1) * kHdMaxWidth + 4 * 20 + 2 + shift] = 0xFFABCDEFu;
    // This copy is indexed by screen row, without the one-line shift of the layers. It shows where
    // the plate texel is 0, and everywhere in native mode.
    f->native[10 * 256 + 20] = 0xFF010203u;
    f->native[10 * 256 + 21] = 0xFF040506u;
    layer_pixel(0, 20, 11, 9, 8); // layers are not composed
    EXPECT_EQ(0xFFABCDEFu, px(20, 10, 2, 1));
    EXPECT_EQ(0xFF010203u, px(20, 10, 0, 0));
    EXPECT_EQ(0xFF040506u, px(21, 10, 0, 0, 0));
    // Objects go over the plate without colour math.
    for (auto& l : f->lines) l.color_math = 0x10, l.coldata = 0x7FFF;
    std::vector<uint32_t> o(4, 0xFF202020u);
    HdCacheEntry eo{};
    // With no hd_pixels, the HD sample (2, 1) takes the native pixel.
    eo.native_width = 2, eo.native_height = 2, eo.native_pixels = o.data();
    add_object(20, 10, 2, 2, &eo, 10);
    EXPECT_EQ(0xFF202020u, px(20, 10, 2, 1));
}

TEST_F(HdComposeRulesTest, ColourMathBrightnessAndAlpha) {
    f->lines[3].color_math = 0xC1; // subtract, half, BG1
    f->lines[3].coldata = 31;      // red 31
    const uint32_t N = 0xFF403020u, C = 0xFF543020u; // red 0x40 -> e 8 < 31
    // Red: v = 0, detail (0x54 - 0x40) / 2 = 10. Green: (6 - 0) / 2 = 3 -> 0x18.
    // Blue: 4 / 2 = 2 -> 0x10.
    EXPECT_EQ(0xFF0A1810u, hd_apply_color_math(C, N, 0, 3));
    EXPECT_EQ(C, hd_apply_color_math(C, N, 1, 3)); // BG2 not selected
    // Bit 6 of 0xC1 is the half flag and must not count as selecting layer 6.
    EXPECT_EQ(C, hd_apply_color_math(C, N, 6, 3));
    f->lines[3].color_math = 0x01; // add
    // Green and blue add 0 but are rebuilt from five bits: 6 gives 0x31 and 4 gives 0x21.
    EXPECT_EQ(0xFFFF3121u, hd_apply_color_math(C, N, 0, 3)); // red 8 + 31 capped at 31

    EXPECT_EQ(0x80FFFFFFu, hd_apply_brightness(0x80FFFFFFu));
    f->brightness = 7;
    EXPECT_EQ(0x80777777u, hd_apply_brightness(0x80FFFFFFu));
    // Integer division rounds down: 7 * 0x40 / 15 is 29. Alpha is not scaled.
    EXPECT_EQ((uint32_t)(0xFF000000u | (7 * 0x40 / 15) << 16 | (7 * 0x30 / 15) << 8 | 7 * 0x20 / 15),
              hd_apply_brightness(N));

    EXPECT_EQ(0xFF112233u, hd_argb_over(0xFF112233u, 0xFF445566u));
    EXPECT_EQ(0xFF445566u, hd_argb_over(0x00112233u, 0xFF445566u));
    EXPECT_EQ(0x80112233u, hd_argb_over(0x80112233u, 0x00445566u));
    // Alpha 0x80 leaves 128 of the red and 127 of the blue.
    EXPECT_EQ(0xFF80007Fu, hd_argb_over(0x80FF0000u, 0xFF0000FFu));
}

} // namespace
