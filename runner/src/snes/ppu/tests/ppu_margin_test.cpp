// Widescreen margins: the mode-1 scene at frame widths 256, 308 and 342 with
// every margin fill, checked pixel by pixel against the layer's own picture;
// margin shifts, bands, the HUD band, the layer mask and the margin setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/env.h"
#include "snes/ppu/ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

constexpr uint32_t kWholeLine = 17;
constexpr uint32_t kPerPixel = 16;
constexpr uint32_t kSentinel = 0xDEADBEEF;
constexpr int kMargins[3] = {0, 26, 43};  // frame widths 256, 308, 342

struct PpuMarginTest : ::testing::Test {
    void SetUp() override { ppu_globals_reset(); }
    void TearDown() override {
        env_set("KESTRUN_LAYER_MASK", nullptr);
        env_set("KESTRUN_WS_EXTRA", nullptr);
        ppu_globals_reset();
    }
};

void scene(PpuState* ppu) { ppu_test_scene_mode1(ppu, 1234); }

// Output pixel of a CGRAM colour at brightness 15.
uint32_t rgb15(uint16_t c) {
    auto b = [](int v) { return (uint32_t)((v << 3) | (v >> 2)); };
    return (b(c & 31) << 16) | (b((c >> 5) & 31) << 8) | b((c >> 10) & 31);
}

// One layer alone (over the backdrop) at x = -256..511 of every row, from
// three 256-wide renders whose scroll differs by a picture width: what the
// layer's tilemap shows at any x.
struct LayerRef {
    std::vector<uint32_t> px;
    uint32_t at(int x, int row) const { return px[(size_t)row * 768 + (size_t)(x + 256)]; }
};

LayerRef layer_ref(void (*build)(PpuState*), int layer, uint32_t flags = kWholeLine) {
    LayerRef ref;
    ref.px.assign(768 * 224, 0);
    ppu_set_layer_mask((uint8_t)(1u << layer));
    for (int k = -1; k <= 1; k++) {
        PpuTestFrame f = ppu_test_frame(flags);
        build(f.ppu);
        f.ppu->hofs[layer] = (uint16_t)(f.ppu->hofs[layer] + 256 * k);
        ppu_test_render(&f);
        for (int row = 0; row < 224; row++)
            for (int x = 0; x < 256; x++)
                ref.px[(size_t)row * 768 + (size_t)(x + 256 * (k + 1))] = f.pixels[(size_t)row * 256 + x];
        ppu_test_frame_free(&f);
    }
    ppu_set_layer_mask(255);
    return ref;
}

// A margin fill: how it is set for a set of layers, and which x of a layer's
// own picture it shows at x on a line (capacity = left = right = cap).
struct FillMode {
    const char* name;
    void (*apply)(PpuState* ppu, uint8_t layers);
    int (*source)(int x, int cap, int line);
};

int clamp_picture(int x) { return x < 0 ? 0 : (x > 255 ? 255 : x); }
bool fill_lines(int line) { return line >= 40 && line < 120; }
int wrap_x(int x) { return x < 0 ? x + 256 : (x >= 256 ? x - 256 : x); }
int stretch_x(int x, int cap) { return clamp_picture(((x + cap) * 256) / (2 * cap + 256)); }

template <typename Fn>
void each_layer(uint8_t layers, Fn fn) {
    for (int l = 0; l < 4; l++)
        if ((layers >> l) & 1) fn(l);
}

const FillMode kFillModes[] = {
    {"tile_cache", [](PpuState*, uint8_t) {}, [](int x, int, int) { return x; }},
    {"wrap", [](PpuState* p, uint8_t m) { ppu_set_mirror_layer_mask(p, m); },
     [](int x, int, int) { return wrap_x(x); }},
    {"reflect", [](PpuState* p, uint8_t m) { ppu_set_reflect_layer_mask(p, m); },
     [](int x, int, int) { return x < 0 ? -x : (x >= 256 ? 510 - x : x); }},
    {"mirror_edge_fill",
     [](PpuState* p, uint8_t m) {
         each_layer(m, [p](int l) {
             ppu_set_layer_mirror_range(p, l, 16, 352);
             ppu_set_layer_edge_fill(p, l, true);
         });
     },
     [](int x, int, int) { return x < 0 ? 31 - x : (x >= 256 ? 255 : x); }},
    {"mirror_range",
     [](PpuState* p, uint8_t m) { each_layer(m, [p](int l) { ppu_set_layer_mirror_range(p, l, -10, 280); }); },
     [](int x, int cap, int) {
         int m = x < -10 ? -21 - x : (x >= 280 ? 559 - x : x);
         return m >= -cap && m < 256 + cap ? m : x;
     }},
    {"wrap_lines",
     [](PpuState* p, uint8_t m) { each_layer(m, [p](int l) { ppu_set_layer_wrap_lines(p, l, 40, 120); }); },
     [](int x, int, int line) { return fill_lines(line) ? wrap_x(x) : x; }},
    {"stretch_lines",
     [](PpuState* p, uint8_t m) { each_layer(m, [p](int l) { ppu_set_layer_stretch_lines(p, l, 40, 120); }); },
     [](int x, int cap, int line) { return fill_lines(line) ? stretch_x(x, cap) : x; }},
};

PpuTestFrame render_fill(const FillMode& mode, int margin, uint8_t fill_layers) {
    PpuTestFrame f = ppu_test_frame(kWholeLine, margin);
    scene(f.ppu);
    ppu_set_bg3_extend_line(f.ppu, 1);
    mode.apply(f.ppu, fill_layers);
    ppu_test_render(&f);
    return f;
}

TEST_F(PpuMarginTest, EveryFillShowsWhatItsModePrescribesAtEachWidth) {
    for (int layer = 0; layer < 3; layer++) {
        LayerRef ref = layer_ref(scene, layer);
        for (const FillMode& mode : kFillModes) {
            for (int m : kMargins) {
                ppu_set_layer_mask((uint8_t)(1u << layer));
                PpuTestFrame f = render_fill(mode, m, (uint8_t)(1u << layer));
                ppu_set_layer_mask(255);
                int bad = 0;
                for (int row = 0; row < 224 && bad < 3; row++) {
                    for (int x = -m; x < 256 + m; x++) {
                        uint32_t want = ref.at(mode.source(x, m, row + 1), row);
                        if (ppu_test_pixel(f, x, row) != want && bad++ < 3)
                            ADD_FAILURE() << mode.name << " BG" << layer + 1 << " margin " << m << " x " << x
                                          << " row " << row;
                    }
                }
                ppu_test_frame_free(&f);
            }
        }
    }
}

// The whole scene with each fill on BG1-BG3: at 256 pixels the pinned
// picture of the plain scene, wider as pinned after viewing the images.
TEST_F(PpuMarginTest, WholeSceneWithEachFill) {
    const char* kPlain = "fdb440a827a2b491e9e53c29cb18a82d0f216a086a2cce021596bafe394f091e";
    struct Pin {
        const char* name;
        const char* hash342;
    };
    const Pin pins[] = {
        {"tile_cache", "9c7de93c7bca54e797422909b7d95aad32274cec4137264be8f8d03ecf956bfe"},
        {"wrap", "0a154cee5f9cf7b12c8660dddbaf0f4ec5b21e8cd7c6c111175542fbdf585d55"},
        {"reflect", "826be689b2b80a713eac83a396f2c6af0f8ead95ba37540de99b2f97bc91dce9"},
        {"mirror_edge_fill", "974ab0630e011d8c7695d548ae5024e16069c686b973ac418ccf717b1ad96095"},
        {"mirror_range", "17b066db2bce0ac1075cf190e4955b05b69d69cd0d40876791d2f30a96f5a741"},
        {"wrap_lines", "a03dac7bd1d781e58a1298c24e83e3dbcc7e6a59d441e2b8056be2d0870f1b8c"},
        {"stretch_lines", "4a41bf0b72b95d3d37650b3c5f2f1378847f685cebf73e18390a6929c3c04e13"},
    };
    for (size_t i = 0; i < std::size(kFillModes); i++) {
        const FillMode& mode = kFillModes[i];
        for (int m : kMargins) {
            PpuTestFrame f = render_fill(mode, m, 0x07);
            std::string name = std::string("margins_") + mode.name + "_" + std::to_string(256 + 2 * m);
            ASSERT_TRUE(ppu_test_write_png(f, name.c_str()));
            if (m == 0) {
                EXPECT_EQ(ppu_test_hash(f), kPlain) << name;
            } else if (m == 43) {
                EXPECT_EQ(ppu_test_hash(f), pins[i].hash342) << name;
            }
            ppu_test_frame_free(&f);
        }
    }
}

// Margin shifts, bands and the BG3 split read the layer's picture at shifted
// positions; both renderers where the per-pixel one knows the shape.
TEST_F(PpuMarginTest, ShiftsBandsAndHudSplit) {
    const int cap = 43;
    LayerRef bg1 = layer_ref(scene, 0);
    LayerRef bg3 = layer_ref(scene, 2);

    struct Case {
        const char* what;
        int layer;
        uint32_t flags;
        void (*apply)(PpuState*);
        int (*source)(int x, int line);  // -1000: blank (backdrop)
    };
    const Case cases[] = {
        {"margin shift", 0, kWholeLine, [](PpuState* p) { ppu_set_layer_margin_shift(p, 0, 20, 7); },
         [](int x, int) { return x < 0 ? x - 20 : (x >= 256 ? x + 7 : x); }},
        {"band", 0, kWholeLine, [](PpuState* p) { ppu_set_layer_band(p, 1, 0, 20, 60, 64, 192); },
         [](int x, int line) {
             if (line < 20 || line >= 60) return x;
             if (x < 64 - 43) return x + 43;
             if (x < 64 || (x >= 192 && x < 192 + 43)) return -1000;
             return x < 192 ? x : x - 43;
         }},
        {"band per pixel", 0, kPerPixel, [](PpuState* p) { ppu_set_layer_band0(p, 0, 20, 60, 64, 192); },
         [](int x, int line) {
             if (line < 20 || line >= 60) return x;
             if (x < 64 - 43) return x + 43;
             if (x < 64 || (x >= 192 && x < 192 + 43)) return -1000;
             return x < 192 ? x : x - 43;
         }},
        {"BG3 split", 2, kWholeLine, [](PpuState* p) { ppu_set_hud_band(p, 40, 48, 200); },
         [](int x, int line) {
             if (line >= 40) return x;
             if (x < 48 - 43) return x + 43;
             if (x < 48 || (x >= 200 && x < 243)) return -1000;
             return x < 200 ? x : x - 43;
         }},
    };
    for (const Case& c : cases) {
        const LayerRef& ref = c.layer == 2 ? bg3 : bg1;
        ppu_set_layer_mask((uint8_t)(1u << c.layer));
        PpuTestFrame f = ppu_test_frame(c.flags, cap);
        scene(f.ppu);
        ppu_set_bg3_extend_line(f.ppu, 1);
        c.apply(f.ppu);
        ppu_test_render(&f);
        ppu_set_layer_mask(255);
        uint32_t backdrop_px = rgb15(f.ppu->mem.cgram[0]);
        int bad = 0;
        for (int row = 0; row < 224 && bad < 3; row++) {
            for (int x = -cap; x < 256 + cap; x++) {
                int s = c.source(x, row + 1);
                uint32_t want = s == -1000 ? backdrop_px : ref.at(s, row);
                if (ppu_test_pixel(f, x, row) != want && bad++ < 3)
                    ADD_FAILURE() << c.what << " x " << x << " row " << row;
            }
        }
        ppu_test_frame_free(&f);
    }
}

// HUD band with the stretch: capacity 43, margin widths 20. On HUD lines
// BG3 (split at the anchors) shows out to the capacity and everything else
// beyond the widths is black; other lines leave those columns to the host.
TEST_F(PpuMarginTest, HudStretchShowsBg3AndHudSpritesBeyondTheWidths) {
    const int cap = 43, w = 20;
    LayerRef bg3 = layer_ref(scene, 2);
    ppu_set_layer_mask(0x04);
    PpuTestFrame f = ppu_test_frame(kWholeLine, cap);
    scene(f.ppu);
    ppu_set_margin_widths(f.ppu, w, w, 0);
    ppu_set_hud_band(f.ppu, 40, 48, 200);
    ppu_set_hud_stretch(f.ppu, true);
    ppu_test_render(&f);
    ppu_set_layer_mask(255);
    const uint32_t backdrop = rgb15(f.ppu->mem.cgram[0]);
    int bad = 0;
    for (int row = 0; row < 224 && bad < 3; row++) {
        bool hud = row + 1 < 40;
        for (int x = -cap; x < 256 + cap; x++) {
            bool outside = x < -w || x >= 256 + w;
            uint32_t want;
            if (!hud) {
                want = outside ? kSentinel : (x < 0 || x >= 256 ? backdrop : bg3.at(x, row));
            } else {
                int s = x < 48 - cap ? x + cap : (x < 48 || (x >= 200 && x < 200 + cap)) ? -1000 : (x < 200 ? x : x - cap);
                want = s == -1000 ? backdrop : bg3.at(s, row);
                if (outside && want == backdrop) want = 0;
            }
            if (ppu_test_pixel(f, x, row) != want && bad++ < 3) ADD_FAILURE() << "x " << x << " row " << row;
        }
    }
    ppu_test_frame_free(&f);

    // A HUD sprite left of the left anchor moves out by the capacity with
    // the stretch, by the left width without it.
    for (bool stretch : {true, false}) {
        PpuTestFrame g = ppu_test_frame(kWholeLine, cap);
        PpuState* ppu = g.ppu;
        scene(ppu);
        ppu_set_margin_widths(ppu, w, w, 0);
        ppu_set_hud_band(ppu, 40, 48, 200);
        ppu_set_hud_stretch(ppu, stretch);
        ppu_set_hud_sprite_range(ppu, 0, 1);
        ppu->mem.oam[0] = (uint16_t)(10 | (5 << 8));
        ppu->mem.oam[1] = (uint16_t)(2 | (6 << 9) | (3 << 12));  // disc tile, palette 6, priority 3
        ppu->mem.oam_high[0] &= (uint8_t)~3;
        int moved = 10 - (stretch ? cap : w);
        EXPECT_EQ(ppu_sprite_screen_x(ppu, 0, 5, 10), moved);
        ppu_test_render(&g);
        // Pixel (4, 4) of the disc has colour 2.
        EXPECT_EQ(ppu_test_pixel(g, moved + 4, 9), rgb15(ppu->mem.cgram[128 + 6 * 16 + 2])) << stretch;
        ppu_test_frame_free(&g);
    }
}

// The global layer mask hides exactly the layers its clear bits name: the
// picture equals the one with those layers taken off the main and sub
// screens, in both renderers and with margins.
TEST_F(PpuMarginTest, LayerMaskHidesExactlyItsLayers) {
    auto build = [](PpuState* ppu) {
        scene(ppu);
        ppu_set_bg3_extend_line(ppu, 1);
        ppu_write(ppu, 0x2D, 0x16);  // sub screen: BG2, BG3, sprites
        ppu_write(ppu, 0x30, 0x02);  // add the sub screen
        ppu_write(ppu, 0x31, 0x43);  // to BG1 and BG2, halved
    };
    auto render = [&](uint32_t flags, int margin, uint8_t mask, uint8_t designation_mask) {
        ppu_set_layer_mask(mask);
        PpuTestFrame f = ppu_test_frame(flags, margin);
        build(f.ppu);
        ppu_write(f.ppu, 0x2C, (uint8_t)(f.ppu->tm & designation_mask));
        ppu_write(f.ppu, 0x2D, (uint8_t)(f.ppu->ts & designation_mask));
        ppu_test_render(&f);
        std::string h = ppu_test_hash(f);
        ppu_test_frame_free(&f);
        ppu_set_layer_mask(255);
        return h;
    };
    for (uint32_t flags : {kWholeLine, kPerPixel}) {
        for (int margin : {0, 43}) {
            std::string all = render(flags, margin, 255, 0xFF);
            for (uint8_t hidden : {0x01, 0x02, 0x04, 0x10, 0x13}) {
                std::string masked = render(flags, margin, (uint8_t)~hidden, 0xFF);
                EXPECT_EQ(masked, render(flags, margin, 255, (uint8_t)~hidden)) << (int)hidden << " " << flags;
                EXPECT_NE(masked, all) << (int)hidden;
            }
        }
    }
    // From the environment, on the first output binding of the program.
    env_set("KESTRUN_LAYER_MASK", "0x11");
    ppu_globals_reset();
    PpuTestFrame f = ppu_test_frame(kWholeLine, 43);
    build(f.ppu);
    ppu_test_render(&f);
    EXPECT_EQ(ppu_layer_mask(), 0x11);
    std::string from_env = ppu_test_hash(f);
    ppu_test_frame_free(&f);
    ppu_set_layer_mask(255);
    EXPECT_EQ(from_env, render(kWholeLine, 43, 255, 0x11));
}

TEST_F(PpuMarginTest, SpriteLimitsWidenWithTheMargins) {
    struct Case {
        uint32_t flags;
        int margin, sprites;
        bool range_over;
    };
    // Widening (43 + 7 + 43) >> 3 = 11: 43 sprites per line; 7 with margins of 26.
    const Case cases[] = {{kWholeLine, 43, 43, false}, {kWholeLine, 43, 44, true}, {1, 43, 33, true},
                          {kWholeLine, 0, 33, true},   {kWholeLine, 26, 39, false}, {kWholeLine, 26, 40, true}};
    for (const Case& c : cases) {
        PpuTestFrame f = ppu_test_frame(c.flags, c.margin);
        PpuState* ppu = f.ppu;
        scene(ppu);
        ppu_write(ppu, 0x2C, 0x10);
        for (int s = 0; s < 128; s++) {
            bool on = s < c.sprites;
            int x = -c.margin + s * 7;
            ppu->mem.oam[s * 2] = (uint16_t)((x & 0xFF) | ((on ? 50 : 240) << 8));
            ppu->mem.oam[s * 2 + 1] = (uint16_t)(5 | (3 << 12));
            int bits = (x >> 8) & 1;
            uint8_t& hi = ppu->mem.oam_high[s >> 2];
            hi = (uint8_t)((hi & ~(3 << ((s & 3) * 2))) | (bits << ((s & 3) * 2)));
        }
        ppu_run_line(ppu, 0);
        ppu_run_line(ppu, 51);
        EXPECT_EQ((ppu_read(ppu, 0x3E) & 0x40) != 0, c.range_over) << c.margin << " " << c.sprites;
        EXPECT_EQ(ppu_read(ppu, 0x3E) & 0x80, 0) << c.margin << " " << c.sprites;
        ppu_test_frame_free(&f);
    }
}

// The time-over flag counts the 8-pixel sprite tiles on a line, whether or
// not sprites are shown on a screen: 64x64 sprites are 8 tiles each, more
// than 34 tiles set it.
TEST_F(PpuMarginTest, TimeOverCountsTilesWithSpritesOnEitherScreenOrNeither) {
    const struct {
        uint8_t tm, ts;
        int sprites;
        bool time_over;
    } cases[] = {{0x10, 0x00, 4, false}, {0x10, 0x00, 5, true}, {0x00, 0x10, 5, true},
                 {0x01, 0x00, 4, false}, {0x01, 0x00, 5, true}, {0x00, 0x00, 5, true}};
    for (const auto& c : cases) {
        PpuTestFrame f = ppu_test_frame(kWholeLine, 0);
        PpuState* ppu = f.ppu;
        scene(ppu);
        ppu_write(ppu, 0x2C, c.tm);
        ppu_write(ppu, 0x2D, c.ts);
        ppu_write(ppu, 0x01, 0xA0);  // 32x32 and 64x64 sprites
        for (int s = 0; s < 128; s++) {
            bool on = s < c.sprites;
            ppu->mem.oam[s * 2] = (uint16_t)((s * 40) & 0xFF) | (uint16_t)((on ? 20 : 240) << 8);
            ppu->mem.oam[s * 2 + 1] = (uint16_t)(5 | (3 << 12));
            uint8_t& hi = ppu->mem.oam_high[s >> 2];
            hi = (uint8_t)((hi & ~(3 << ((s & 3) * 2))) | (2 << ((s & 3) * 2)));   // large
        }
        ppu_run_line(ppu, 0);
        ppu_run_line(ppu, 51);
        EXPECT_EQ((ppu_read(ppu, 0x3E) & 0x80) != 0, c.time_over) << (int)c.tm << " " << c.sprites;
        EXPECT_EQ(ppu_read(ppu, 0x3E) & 0x40, 0);
        ppu_test_frame_free(&f);
    }
}

TEST_F(PpuMarginTest, MarginControlSetters) {
    PpuState* ppu = ppu_create();
    ppu_reset(ppu);
    ppu_set_margins(ppu, 43);

    ppu_set_layer_mirror_range(ppu, 1, -200, 400);
    EXPECT_EQ(ppu->mirror_range_on, 0x02);
    EXPECT_EQ(ppu->mirror_x0[1], -96);
    EXPECT_EQ(ppu->mirror_x1[1], 352);
    ppu_set_layer_mirror_range(ppu, 1, 100, 50);  // x1 < x0 switches it off
    EXPECT_EQ(ppu->mirror_range_on, 0);
    ppu_set_layer_mirror_range(ppu, 4, 0, 10);
    ppu_set_layer_edge_fill(ppu, 2, true);
    ppu_set_layer_edge_fill(ppu, 4, true);
    EXPECT_EQ(ppu->edge_fill_mask, 0x04);
    ppu_set_layer_edge_fill(ppu, 2, false);
    EXPECT_EQ(ppu->edge_fill_mask, 0);

    ppu_set_layer_band(ppu, 1, 2, 10, 20, 30, 40);
    EXPECT_EQ(ppu->bands[1][2].x_end, 40);
    ppu_set_layer_band(ppu, 1, 2, 10, 20, 0, 40);  // x start 0: cleared
    EXPECT_EQ(ppu->bands[1][2].line_start + ppu->bands[1][2].x_end, 0);
    ppu_set_layer_band0(ppu, 3, 20, 20, 30, 40);  // empty line range: cleared
    EXPECT_EQ(ppu->bands[0][3].x_start, 0);
    ppu_set_layer_band(ppu, 2, 0, 10, 20, 30, 40);  // no band 2
    ppu_set_layer_margin_shift(ppu, 3, 5, 6);
    ppu_set_layer_margin_exclusion(ppu, 0, 7, 8);
    EXPECT_EQ(ppu->margin_shift[3][1], 6);
    EXPECT_EQ(ppu->margin_exclusion[0][0], 7);
    ppu_set_window_widening(ppu, 0xFF, 0xFF);
    EXPECT_EQ(ppu->widen_mask, 0x3F);
    EXPECT_EQ(ppu->widen_flags, 3);
    ppu_set_no_extend_mask(ppu, 1);
    ppu_set_reflect_layer_mask(ppu, 2);
    ppu_set_mirror_layer_mask(ppu, 4);
    EXPECT_EQ(ppu->wrap_mask, 4);

    // Window widening: window 1 = [40, 100] on BG2 grows by the widths.
    ppu_set_no_extend_mask(ppu, 0);
    ppu_set_reflect_layer_mask(ppu, 0);
    ppu_set_mirror_layer_mask(ppu, 0);
    ppu->window_pos[0] = 40;
    ppu->window_pos[1] = 100;
    ppu->window_sel = 0x2 << 4;
    PpuSpans spans;
    ppu_layer_window_spans(&spans, ppu, 1, 10);
    ASSERT_EQ(spans.count, 3);
    EXPECT_EQ(spans.edge[1], -3);
    EXPECT_EQ(spans.edge[2], 144);
    EXPECT_EQ(spans.inside, 0x02);

    // HUD band: invalid anchors give no lines; the stretch bit survives.
    ppu_set_hud_stretch(ppu, true);
    ppu_set_hud_band(ppu, 0x85, 40, 200);
    EXPECT_EQ(ppu->hud_lines, 0x85);
    EXPECT_EQ(ppu->hud_sprite_lines, 5);
    ppu_set_hud_band(ppu, 30, 0, 200);
    EXPECT_EQ(ppu->hud_lines, 0x80);
    ppu_set_hud_band(ppu, 30, 40, 40);
    EXPECT_EQ(ppu->hud_sprite_lines, 0);
    ppu_set_hud_sprite_band(ppu, 0x90, 10, 20);
    EXPECT_EQ(ppu->hud_sprite_lines, 0x90);
    EXPECT_EQ(ppu->hud_lines, 0x80);
    ppu_set_hud_stretch(ppu, false);
    EXPECT_EQ(ppu->hud_lines, 0);
    ppu_set_hud_sprite_range(ppu, 120, 20);
    EXPECT_EQ(ppu->hud_sprite_count[0], 8);
    ppu_set_hud_sprite_range2(ppu, 128, 1);
    EXPECT_EQ(ppu->hud_sprite_count[1], 0);
    ppu_set_hud_sprite_range2(ppu, 3, 4);
    EXPECT_EQ(ppu->hud_sprite_first[1], 3);
    ppu_set_hud_sprite_count(ppu, 10);
    EXPECT_EQ(ppu->hud_sprite_first[0], 0);
    EXPECT_EQ(ppu->hud_sprite_count[0], 10);
    ppu_set_hud_sprite_range(ppu, 5, 0);
    EXPECT_EQ(ppu->hud_sprite_count[0], 0);

    // Sprite keep: a sprite at 280 stays in the right margin unless the keep
    // flag is set and its bit is clear.
    ppu->mem.oam[2 * 9] = 280 & 0xFF;
    ppu->mem.oam_high[2] = 1 << 2;  // sprite 9: X bit 8
    EXPECT_EQ(ppu_sprite_x(ppu, 18), 280);
    uint8_t keep[16] = {};
    ppu_set_sprite_keep_mask(ppu, keep);
    EXPECT_EQ(ppu_sprite_x(ppu, 18), 280 - 512);
    keep[1] = 1 << 1;
    ppu_set_sprite_keep_mask(ppu, keep);
    EXPECT_EQ(ppu_sprite_x(ppu, 18), 280);
    ppu_set_sprite_keep_mask(ppu, keep);
    ppu_set_sprite_keep_mask(ppu, nullptr);
    EXPECT_EQ(ppu->sprite_keep, 0);

    // Setting the margins clears the per-layer fill controls only.
    ppu_set_layer_mirror_range(ppu, 0, 0, 10);
    ppu_set_layer_wrap_lines(ppu, 1, 5, 9);
    ppu_set_layer_stretch_lines(ppu, 1, 5, 9);
    ppu_set_layer_no_margin_lines(ppu, 1, 5, 9);
    ppu_set_hud_band(ppu, 20, 40, 200);
    ppu_set_margins(ppu, 26);
    EXPECT_EQ(ppu->mirror_range_on, 0);
    EXPECT_EQ(ppu->wrap_lines[1][1] + ppu->stretch_lines[1][1] + ppu->no_margin_lines[1][1], 0);
    EXPECT_EQ(ppu->widen_mask, 0);
    EXPECT_EQ(ppu->hud_lines, 20);
    ppu_free(ppu);
}

TEST_F(PpuMarginTest, ExtraWidthReadOnceFromTheEnvironment) {
    struct Case {
        const char* value;
        int width;
    };
    const Case cases[] = {{nullptr, -1}, {"", -1}, {"12", 12}, {"200", 96}};
    for (const Case& c : cases) {
        ppu_globals_reset();
        env_set("KESTRUN_WS_EXTRA", c.value);
        EXPECT_EQ(ppu_ws_extra_width(), c.width);
        env_set("KESTRUN_WS_EXTRA", "5");
        EXPECT_EQ(ppu_ws_extra_width(), c.width);
    }
}

}  // namespace
