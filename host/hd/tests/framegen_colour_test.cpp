// Colour model of the captured planes against the PPU renderer: every pixel
// of a captured frame, recomputed from its main, sub and sprite codes, must
// give the colour the PPU drew, over a table of window, region, colour-math,
// palette, brightness and margin settings. Then the model's own edge cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framegen_colour.h"
#include "framegen_colour_scene.h"

namespace {

struct Case {
    const char* name;
    uint8_t cgwsel, cgadsub, tm, ts;
    uint8_t wobjsel;  // colour-window nibble in bits 4-7
    uint8_t wobjlog;  // colour-window logic in bits 2-3
    uint8_t wh[4];
    uint8_t brightness;
    uint16_t fixed;
    int capacity = 43, left = 43, right = 43;
};

std::vector<Case> cases() {
    std::vector<Case> v;
    // Both windows with each logic and every inversion: clip to black inside,
    // add the fixed colour inside.
    static const char* kLogic[4] = {"or", "and", "xor", "xnor"};
    static std::string names[16];
    for (int logic = 0; logic < 4; ++logic)
        for (int inv = 0; inv < 4; ++inv) {
            names[logic * 4 + inv] = std::string("windows ") + kLogic[logic] + " inv" + std::to_string(inv);
            v.push_back({names[logic * 4 + inv].c_str(), 0x90, 0x3F, 0x17, 0x00,
                         static_cast<uint8_t>(0xA0 | (inv & 1) << 4 | (inv >> 1) << 6),
                         static_cast<uint8_t>(logic << 2), {40, 150, 100, 220}, 15, 0x2D6B});
        }
    v.push_back({"window 1 alone", 0x50, 0x3F, 0x17, 0x00, 0x20, 0x00, {30, 90, 100, 220}, 15, 0x2D6B});
    v.push_back({"window 2 alone inverted", 0x50, 0x3F, 0x17, 0x00, 0xC0, 0x0C, {30, 90, 100, 220}, 15, 0x2D6B});
    v.push_back({"no window enabled", 0x60, 0x3F, 0x17, 0x00, 0x00, 0x00, {30, 90, 100, 220}, 15, 0x2D6B});
    v.push_back({"empty window", 0x60, 0x3F, 0x17, 0x00, 0x20, 0x00, {90, 30, 100, 220}, 15, 0x2D6B});
    // Clip and prevent regions 0-3 with window 1.
    static std::string region_names[16];
    for (int clip = 0; clip < 4; ++clip)
        for (int prevent = 0; prevent < 4; ++prevent) {
            region_names[clip * 4 + prevent] = "clip " + std::to_string(clip) + " math " + std::to_string(prevent);
            v.push_back({region_names[clip * 4 + prevent].c_str(), static_cast<uint8_t>(clip << 6 | prevent << 4),
                         0x3F, 0x17, 0x00, 0x20, 0x00, {60, 180, 0, 0}, 15, 0x1CE7});
        }
    // Add, subtract and halve with the fixed colour and with the sub screen.
    v.push_back({"add fixed", 0x00, 0x3F, 0x17, 0x00, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"subtract fixed", 0x00, 0xBF, 0x17, 0x00, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"half add fixed", 0x00, 0x7F, 0x17, 0x00, 0, 0, {}, 15, 0x7FFF});
    v.push_back({"half subtract fixed", 0x00, 0xFF, 0x17, 0x00, 0, 0, {}, 15, 0x4210});
    v.push_back({"add sub BG3 (transparent sub pixels)", 0x02, 0x3F, 0x13, 0x04, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"half add sub BG3", 0x02, 0x7F, 0x13, 0x04, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"half subtract sub BG2 and sprites", 0x02, 0xFF, 0x15, 0x12, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"add sub equal to main", 0x02, 0x33, 0x17, 0x17, 0, 0, {}, 15, 0x0000});
    v.push_back({"sub screen empty", 0x02, 0x7F, 0x17, 0x00, 0, 0, {}, 15, 0x2D6B});
    v.push_back({"sub math inside window only", 0x12, 0x7F, 0x13, 0x14, 0x20, 0, {50, 200, 0, 0}, 15, 0x2D6B});
    // Sprite palettes 0-3 never take part; 4-7 do when bit 4 is set.
    v.push_back({"sprites add fixed", 0x00, 0x10, 0x17, 0x00, 0, 0, {}, 15, 0x3DEF});
    v.push_back({"sprites half add sub", 0x02, 0x50, 0x17, 0x03, 0, 0, {}, 15, 0x3DEF});
    v.push_back({"sprites hidden from the main screen", 0x00, 0x3F, 0x07, 0x00, 0, 0, {}, 15, 0x3DEF});
    // Brightness.
    v.push_back({"brightness 0", 0x00, 0x3F, 0x17, 0x00, 0, 0, {}, 0, 0x2D6B});
    v.push_back({"brightness 7", 0x02, 0x7F, 0x13, 0x04, 0, 0, {}, 7, 0x2D6B});
    v.push_back({"brightness 15", 0x00, 0xBF, 0x17, 0x00, 0, 0, {}, 15, 0x2D6B});
    // WH0 = 0 and WH1 = 255 reach over the margins.
    v.push_back({"full window clips the margins", 0x80, 0x00, 0x17, 0x00, 0x20, 0, {0, 255, 0, 0}, 15, 0});
    v.push_back({"full window math in the margins", 0x10, 0x3F, 0x17, 0x00, 0x20, 0, {0, 255, 0, 0}, 15, 0x2D6B});
    v.push_back({"full window inverted", 0x90, 0x3F, 0x17, 0x00, 0x30, 0, {0, 255, 0, 0}, 15, 0x2D6B});
    v.push_back({"window from 0 into the left margin", 0x90, 0x3F, 0x17, 0x00, 0x20, 0, {0, 20, 0, 0}, 15, 0x2D6B});
    v.push_back({"window to 255 into the right margin", 0x90, 0x3F, 0x17, 0x00, 0x20, 0, {230, 255, 0, 0}, 15,
                 0x2D6B});
    // Margin shapes: uneven widths inside the capacity, and no margins.
    Case uneven = {"uneven margins", 0x90, 0x3F, 0x17, 0x00, 0x20, 0, {0, 255, 0, 0}, 15, 0x2D6B};
    uneven.left = 40;
    uneven.right = 17;
    v.push_back(uneven);
    Case narrow = {"no margins", 0x90, 0x7F, 0x13, 0x00, 0xA0, 0x04, {0, 100, 80, 255}, 15, 0x2D6B};
    narrow.capacity = narrow.left = narrow.right = 0;
    v.push_back(narrow);
    return v;
}

struct FramegenColourTest : ::testing::Test {
    void SetUp() override {
        ppu_globals_reset();
        framegen_set_capture(false);
        framegen_set_capture(true);
    }
    void TearDown() override { framegen_set_capture(false); }
};

TEST_F(FramegenColourTest, ModelEqualsThePpuOverTheRegisterTable) {
    fgscene::Scene scene;
    int seed = 1;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        scene.paint(static_cast<uint32_t>(seed++));
        scene.set_margins(c.capacity, c.left, c.right);
        PpuState* p = scene.ppu;
        p->cgwsel = c.cgwsel;
        p->cgadsub = c.cgadsub;
        p->tm = c.tm;
        p->ts = c.ts;
        p->window_sel = static_cast<uint32_t>(c.wobjsel) << 16;
        p->window_logic = static_cast<uint16_t>(c.wobjlog << 8);
        for (int i = 0; i < 4; ++i) p->window_pos[i] = c.wh[i];
        p->inidisp = c.brightness;
        p->fixed_colour = c.fixed;
        const PoseHistoryEntry* e = scene.capture();
        const int w = scene.width;
        int mismatches = 0;
        for (int y = 0; y < 224; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t sprite = e->set_a.sprite_plane[y * w + x];
                const uint32_t got = set_pixel_colour(&e->set_a, w, x, y, sprite);
                const uint32_t want = scene.image[y * w + x] & 0xFFFFFF;
                if (got != want && mismatches++ == 0)
                    ADD_FAILURE() << "first at column " << x << " row " << y << ": model " << std::hex << got
                                  << " PPU " << want << " main " << e->set_a.main_plane[y * w + x] << " sub "
                                  << e->set_a.sub_plane[y * w + x] << " sprite " << sprite;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

// Every colour the model can produce also appears in its own table: the
// scene must really exercise windows, math and sprites, or the cross-check
// above proves little.
TEST_F(FramegenColourTest, TheSceneCoversTheCodesThatMatter) {
    fgscene::Scene scene;
    scene.paint(7);
    scene.set_margins(43, 43, 43);
    scene.ppu->ts = 0x04;
    const PoseHistoryEntry* e = scene.capture();
    int layers[8] = {}, sprites_on_top = 0, transparent_sub = 0, margin_sprites = 0;
    for (int i = 0; i < 342 * 224; ++i) {
        ++layers[(e->set_a.main_plane[i] >> 8) & 7];
        const uint16_t s = e->set_a.sprite_plane[i];
        if ((s & 0xFF) && s > e->set_a.main_plane[i]) {
            ++sprites_on_top;
            if (i % 342 < 43 || i % 342 >= 299) ++margin_sprites;
        }
        if (!(e->set_a.sub_plane[i] & 0xFF)) ++transparent_sub;
    }
    EXPECT_GT(layers[0], 1000);
    EXPECT_GT(layers[1], 1000);
    EXPECT_GT(layers[2], 100);
    EXPECT_GT(layers[5], 10);
    EXPECT_GT(sprites_on_top, 1000);
    EXPECT_GT(margin_sprites, 50);
    EXPECT_GT(transparent_sub, 1000);
}

LineRecord plain_record() {
    LineRecord r{};
    for (int i = 0; i < 256; ++i) r.cgram[i] = static_cast<uint16_t>(i * 0x0421 & 0x7FFF);
    r.cgram[1] = 0x7FFF;
    r.cgram[2] = 0x0842;  // 2, 2, 2
    r.cgram[3] = 0x1CE7;  // 7, 7, 7
    r.brightness = 15;
    r.left_bound = 0;
    r.right_bound = 342;
    return r;
}

TEST(FramegenColourModel, WindowEdgesAndLogic) {
    LineRecord r = plain_record();
    r.window_select = 0x20u << 16;
    r.wh[0] = 0;
    r.wh[1] = 255;
    for (int x = -43; x < 299; ++x) EXPECT_TRUE(row_colour_window(&r, x, 43)) << x;
    EXPECT_FALSE(row_colour_window(&r, -44, 43));
    EXPECT_FALSE(row_colour_window(&r, 299, 43));
    r.wh[0] = 10;
    r.wh[1] = 20;
    EXPECT_FALSE(row_colour_window(&r, 9, 43));
    EXPECT_TRUE(row_colour_window(&r, 10, 43));
    EXPECT_TRUE(row_colour_window(&r, 20, 43));
    EXPECT_FALSE(row_colour_window(&r, 21, 43));
    // Window 2 [15, 30]; both enabled, each logic at x = 12 (1 only), 17 (both), 25 (2 only), 40 (neither).
    r.wh[2] = 15;
    r.wh[3] = 30;
    r.window_select = 0xA0u << 16;
    const bool expected[4][4] = {{true, true, true, false},
                                 {false, true, false, false},
                                 {true, false, true, false},
                                 {false, true, false, true}};
    const int xs[4] = {12, 17, 25, 40};
    for (int logic = 0; logic < 4; ++logic) {
        r.window_logic = static_cast<uint16_t>(logic << 10);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row_colour_window(&r, xs[i], 43), expected[logic][i]) << logic << i;
    }
    r.window_select = 0x00;
    EXPECT_FALSE(row_colour_window(&r, 17, 43));
    for (int region = 0; region < 4; ++region) {
        EXPECT_EQ(row_region_test(region, true), region == 0 || region == 1);
        EXPECT_EQ(row_region_test(region, false), region == 0 || region == 2);
    }
}

TEST(FramegenColourModel, MathClampsHalvingAndBrightness) {
    LineRecord r = plain_record();
    const uint16_t bg1 = 0x8001;  // BG1, white
    const uint16_t backdrop = 0x0500;
    // No window is enabled, so no pixel is inside: clip region 1 (keep inside
    // only) blacks every pixel, region 2 keeps every pixel.
    r.cgwsel = 0x40;
    EXPECT_EQ(row_pixel_colour(&r, false, bg1, backdrop), 0u);
    r.cgwsel = 0x80;
    EXPECT_EQ(row_pixel_colour(&r, false, bg1, backdrop), 0xFFFFFFu);
    // Math region 1 allows none; region 2 allows it everywhere.
    r.cgadsub = 0x01;
    r.fixed_colour = 0x0842;
    r.cgwsel = 0x10;
    EXPECT_EQ(row_pixel_colour(&r, false, 0x8003, backdrop), 0x393939u);
    r.cgwsel = 0x20;
    EXPECT_EQ(row_pixel_colour(&r, false, 0x8003, backdrop), 0x4A4A4Au);  // 7 + 2 = 9
    // Subtraction below zero gives 0 before halving.
    r.cgwsel = 0x00;
    r.cgadsub = 0xC1;
    r.fixed_colour = 0x1CE7;
    EXPECT_EQ(row_pixel_colour(&r, false, 0x8002, backdrop), 0u);
    // 31 + 31 halved is 31.
    r.cgadsub = 0x41;
    r.fixed_colour = 0x7FFF;
    EXPECT_EQ(row_pixel_colour(&r, false, bg1, backdrop), 0xFFFFFFu);
    // A transparent sub pixel adds the fixed colour without halving.
    r.cgwsel = 0x02;
    r.fixed_colour = 0x0842;
    EXPECT_EQ(row_pixel_colour(&r, false, 0x8003, backdrop), 0x4A4A4Au);
    EXPECT_EQ(row_pixel_colour(&r, false, 0x8003, 0x8102), 0x212121u);  // (7 + 2) / 2 = 4
    // Layer 6 (sprite palettes 0-3) never takes part; layer 4 does.
    r.cgadsub = 0x7F;
    EXPECT_EQ(row_pixel_colour(&r, false, 0x6603, 0x8102), 0x393939u);
    EXPECT_EQ(row_pixel_colour(&r, false, 0x6403, 0x8102), 0x212121u);
    // Brightness 0 is black, 15 with channel 31 is 255, 7 scales down.
    r.cgadsub = 0;
    r.brightness = 0;
    EXPECT_EQ(row_pixel_colour(&r, false, bg1, backdrop), 0u);
    r.brightness = 7;
    EXPECT_EQ(row_pixel_colour(&r, false, bg1, backdrop), 0x777777u);
    EXPECT_EQ(rgb_pack(-3.0f, 127.49f, 300.0f), 0x007FFFu);
    EXPECT_EQ(rgb_pack(0.5f, 254.5f, 1.49f), 0x01FF01u);
}

TEST(FramegenColourModel, SpriteCodeAndDrawnBounds) {
    static CaptureSet set;
    const int w = 342;
    LineRecord& r = set.lines[5];
    r = plain_record();
    r.left_bound = 10;
    r.right_bound = 300;
    r.tm = 0x13;
    set.main_plane[5 * w + 50] = 0x8002;  // BG1 low priority, rank 8
    // A rank-10 sprite goes over it; a rank-6 one does not.
    EXPECT_EQ(set_pixel_colour(&set, w, 50, 5, 0xA401), 0xFFFFFFu);
    EXPECT_EQ(set_pixel_colour(&set, w, 50, 5, 0x6401), 0x101010u);
    r.tm = 0x03;  // sprites off the main screen
    EXPECT_EQ(set_pixel_colour(&set, w, 50, 5, 0xA401), 0x101010u);
    set.main_plane[5 * w + 9] = 0x8001;
    set.main_plane[5 * w + 300] = 0x8001;
    EXPECT_EQ(set_pixel_colour(&set, w, 9, 5, 0), 0u);
    EXPECT_EQ(set_pixel_colour(&set, w, 300, 5, 0), 0u);
    set.main_plane[5 * w + 299] = 0x8001;
    EXPECT_EQ(set_pixel_colour(&set, w, 299, 5, 0), 0xFFFFFFu);
}

} // namespace
