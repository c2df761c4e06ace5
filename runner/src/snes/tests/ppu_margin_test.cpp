// Widescreen margins: the mode-1 scene at frame widths 256, 308 and 342 with
// every margin fill, checked pixel by pixel against the layer's own picture;
// margin shifts, bands, the HUD band, the layer mask and the margin setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "env.h"
#include "ppu.h"
#include "ppu_test_scenes.h"
#include "ppu_test_support.h"

namespace {

// Predicts what each widescreen margin setting should show and compares rendered frames with that
// prediction. The reference for a layer is built from ordinary 256-wide renders at three scroll
// positions, so it needs none of the margin code under test. Every setting is paired with a
// function that maps an output x to an x in that reference. The layer mask is shared by all PPUs,
// so tests set it just before rendering and restore 255 afterwards.
constexpr uint32_t kWholeLine = 17;
constexpr uint32_t kPerPixel = 16;
constexpr uint32_t kSentinel = 0xDEADBEEF;
// Pixels added on each side, so the frame width is 256 + 2 * margin.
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
    // Widens five bits to eight by repeating the top bits, so 0 stays 0, 16 becomes 132 and 31
    // becomes 255.
    auto b = [](int v) { return (uint32_t)((v << 3) | (v >> 2)); };
    // CGRAM holds red in the low bits and the output holds it in the high byte: 0x001F becomes
    // 0xFF0000.
    return (b(c & 31) << 16) | (b((c >> 5) & 31) << 8) | b((c >> 10) & 31);
}

// One layer alone (over the backdrop) at x = -256..511 of every row, from
// three 256-wide renders whose scroll differs by a picture width: what the
// layer's tilemap shows at any x.
struct LayerRef {
    std::vector<uint32_t> px;
    // Column 0 holds x = -256. There is no range check, so x must stay within -256..511.
    uint32_t at(int x, int row) const { return px[(size_t)row * 768 + (size_t)(x + 256)]; }
};

// Leaves the layer mask at 255, so a caller that wants one layer alone must set its own mask after
// this call.
LayerRef layer_ref(void (*build)(PpuState*), int layer, uint32_t flags = kWholeLine) {
    LayerRef ref;
    ref.px.assign(768 * 224, 0);
    ppu_set_layer_mask((uint8_t)(1u << layer));
    for (int k = -1; k <= 1; k++) {
        PpuTestFrame f = ppu_test_frame(flags);
        build(f.ppu);
        // Added after build so that it offsets the scene's own scroll. With k = -1 the render
        // shows x = -256..-1 and lands in columns 0..255.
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
    // Takes x from -cap to 255 + cap and a line counted from 1, one more than the output row.
    int (*source)(int x, int cap, int line);
};

int clamp_picture(int x) { return x < 0 ? 0 : (x > 255 ? 255 : x); }
bool fill_lines(int line) { return line >= 40 && line < 120; }
int wrap_x(int x) { return x < 0 ? x + 256 : (x >= 256 ? x - 256 : x); }
// Squeezes the whole frame onto 256 picture columns. With cap 43, x = -43 gives 0, x = 128 gives
// 128 and x = 298 gives 255; with cap 0 every x maps to itself.
int stretch_x(int x, int cap) { return clamp_picture(((x + cap) * 256) / (2 * cap + 256)); }

template <typename Fn>
void each_layer(uint8_t layers, Fn fn) {
    for (int l = 0; l < 4; l++)
        if ((layers >> l) & 1) fn(l);
}

// The order matters: the whole-scene test pairs these entries with its pinned hashes by index.
const FillMode kFillModes[] = {
    {"tile_cache", [](PpuState*, uint8_t) {}, [](int x, int, int) { return x; }},
    {"wrap", [](PpuState* p, uint8_t m) { ppu_set_mirror_layer_mask(p, m); },
     [](int x, int, int) { return wrap_x(x); }},
    {"reflect", [](PpuState* p, uint8_t m) { ppu_set_reflect_layer_mask(p, m); },
     [](int x, int, int) { return x < 0 ? -x : (x >= 256 ? 510 - x : x); }},
    {"mirror_edge_fill",
     [](PpuState* p, uint8_t m) {
         // The left margin mirrors around x = 16, so -1 shows 32 and -43 shows 74. The right bound
         // of 352 lies beyond the widest frame, and there the edge fill repeats column 255.
         each_layer(m, [p](int l) {
             ppu_set_layer_mirror_range(p, l, 16, 352);
             ppu_set_layer_edge_fill(p, l, true);
         });
     },
     [](int x, int, int) { return x < 0 ? 31 - x : (x >= 256 ? 255 : x); }},
    {"mirror_range",
     [](PpuState* p, uint8_t m) { each_layer(m, [p](int l) { ppu_set_layer_mirror_range(p, l, -10, 280); }); },
     [](int x, int cap, int) {
         // Mirrors around the range ends: -11 shows -10, -43 shows 22, 280 shows 279 and 298 shows
         // 261. Between the ends the layer's own picture continues into the margin.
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

// Renders under whatever layer mask the caller has set. The caller frees the returned frame.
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
            // At margin 0 every source function returns x itself, so this also checks that a fill
            // leaves the normal 256 columns alone.
            for (int m : kMargins) {
                ppu_set_layer_mask((uint8_t)(1u << layer));
                PpuTestFrame f = render_fill(mode, m, (uint8_t)(1u << layer));
                ppu_set_layer_mask(255);
                int bad = 0;
                for (int row = 0; row < 224 && bad < 3; row++) {
                    for (int x = -m; x < 256 + m; x++) {
                        uint32_t want = ref.at(mode.source(x, m, row + 1), row);
                        // Reports at most three pixels per frame; the row loop then stops, so a
                        // broken fill does not flood the log.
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
    // Must list the fills in the order of kFillModes, since only the index links the two and the
    // names are not compared.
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
            // The 308-wide frame is written as an image but has no pinned hash; its pixels are
            // checked layer by layer in the test above.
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
        // The blank marker cannot clash with a real position, as the sources below stay within
        // -63..305.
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
             // Same mapping as the whole-line band, so both renderers are held to one expected
             // picture.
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
        // With a single layer enabled, a blank position falls through to CGRAM entry 0. The
        // conversion holds only for a scene at full brightness.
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

}  // namespace
