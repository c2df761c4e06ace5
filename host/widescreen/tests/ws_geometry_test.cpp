/*
 * Checks the widescreen arithmetic: frame widths and margins, the edge layouts, and the hooks that
 * move x coordinates into the wide picture. The layout tables call ws_edge_layout directly with
 * every input given, while the extents test goes through WRAM by way of g_cpu. The remaining tests
 * use global settings that build on each other: the margin comes first, since the wide scene and
 * the view offset depend on it, and the coordinate hooks need both a margin and a wide scene.
 */
#include "ws_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "util/env.h"
#include "recomp_cpu.h"

namespace {

class WsGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { ws_geometry_reset(); }
    void TearDown() override {
        env_set("QVR1_MARGIN_PROXIES", nullptr);
        ws_geometry_reset();
        // g_cpu outlives the test, while the WRAM it was pointed at is a local vector that is gone
        // by now.
        g_cpu.wram = nullptr;
    }
};

struct LayoutCase {
    int32_t mode, camera, lower, upper, margin;
    WsEdgeLayout want;
};

void expect_layout(const LayoutCase& c) {
    WsEdgeLayout got = ws_edge_layout(c.mode, c.camera, c.lower, c.upper, c.margin);
    // The tables run through one loop, so a failure names the inputs here; the line number alone
    // would not tell which row it was.
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " camera " << c.camera << " bounds " << c.lower
                                    << ".." << c.upper << " margin " << c.margin);
    EXPECT_EQ(got.view_offset, c.want.view_offset);
    EXPECT_EQ(got.left_width, c.want.left_width);
    EXPECT_EQ(got.right_width, c.want.right_width);
    EXPECT_EQ(got.bars, c.want.bars);
    EXPECT_EQ(got.left_clip, c.want.left_clip);
    EXPECT_EQ(got.right_clip, c.want.right_clip);
}

// The ends of the signed 16-bit range stand for no clip on that side.
constexpr int32_t kNoL = -32768, kNoR = 32767;

} // namespace

// The margin is half of what the frame has beyond 256, so 342 gives (342 - 256) / 2 = 43. The odd
// width 309 is refused, as are 255 and 449, just outside the accepted 256 and 448. A width of 256
// is accepted but leaves widescreen off.
TEST_F(WsGeometryTest, FrameWidthsAspectsAndMargins) {
    struct {
        int32_t width;
        bool accepted;
        int32_t margin;
    } cases[] = {{255, false, 0}, {449, false, 0}, {309, false, 0}, {256, true, 0},
                 {308, true, 26}, {342, true, 43}, {448, true, 96}, {300, true, 22}};
    for (const auto& c : cases) {
        ws_geometry_reset();
        EXPECT_EQ(ws_set_frame_width(c.width), c.accepted) << c.width;
        EXPECT_EQ(ws_margin(), c.margin) << c.width;
        EXPECT_EQ(ws_enabled(), c.margin != 0) << c.width;
        EXPECT_EQ(ws_frame_width(), 256 + 2 * c.margin) << c.width;
    }
    // A refused width keeps the margin it had.
    ASSERT_TRUE(ws_set_frame_width(342));
    EXPECT_FALSE(ws_set_frame_width(309));
    EXPECT_EQ(ws_margin(), 43);

    // Indexes 7 and -1 are not refused: the call returns true and falls back to index 0 with no
    // margin.
    struct {
        int32_t index, margin, back;
    } aspects[] = {{0, 0, 0}, {1, 26, 1}, {2, 43, 2}, {7, 0, 0}, {-1, 0, 0}};
    for (const auto& a : aspects) {
        EXPECT_TRUE(ws_set_aspect(a.index));
        EXPECT_EQ(ws_margin(), a.margin);
        EXPECT_EQ(ws_aspect_index(), a.back);
    }
    ws_set_frame_width(300);
    // 300 gives margin 22, which is neither 26 nor 43, so the index reads 3 for a width outside
    // the presets.
    EXPECT_EQ(ws_aspect_index(), 3);
    ws_set_widescreen(true);
    EXPECT_EQ(ws_margin(), 43);
    ws_set_widescreen(false);
    EXPECT_EQ(ws_margin(), 0);
}

TEST_F(WsGeometryTest, MarginChangeDropsSceneAndOffsetSameMarginKeepsThem) {
    ws_set_aspect(2);
    EXPECT_TRUE(ws_set_scene_wide(true));
    ws_set_view_offset(20);
    ws_set_aspect(2); // same margin: nothing is reset
    EXPECT_TRUE(ws_active());
    EXPECT_EQ(ws_view_offset(), 20);
    ws_set_aspect(1);
    EXPECT_FALSE(ws_active());
    EXPECT_EQ(ws_view_offset(), 0);
}

TEST_F(WsGeometryTest, SceneWideViewOffsetAndEdgeModeSettings) {
    EXPECT_EQ(ws_edge_mode(), kWsEdgeGlide); // start-up mode
    EXPECT_FALSE(ws_set_scene_wide(true)); // widescreen off
    ws_set_view_offset(100);
    // The offset is clamped to plus or minus the margin, so with margin 0 it can only be 0.
    EXPECT_EQ(ws_view_offset(), 0);

    ws_set_aspect(2);
    EXPECT_TRUE(ws_set_scene_wide(true));
    ws_set_view_offset(100);
    EXPECT_EQ(ws_view_offset(), 43);
    ws_set_view_offset(-100);
    EXPECT_EQ(ws_view_offset(), -43);
    EXPECT_FALSE(ws_set_scene_wide(false));

    for (uint32_t m : {0u, 1u, 2u, 3u}) {
        ws_set_edge_mode(m);
        EXPECT_EQ(ws_edge_mode(), (int32_t)m);
    }
    ws_set_edge_mode(4);
    EXPECT_EQ(ws_edge_mode(), 3);
    ws_set_edge_mode(0xFFFFFFFFu);
    EXPECT_EQ(ws_edge_mode(), 3);
}

// Shift moves the view just far enough to keep the margin inside the level: 20 pixels from the
// left bound it needs 43 - 20 = 23. Glide starts 8 margins away, 8 * 43 = 344, and gives up an
// eighth of the distance: 43 - 80 / 8 = 33. Bars and reflect leave the view where it is. Bars
// narrows the side to the pixels that exist, and reflect keeps full widths but sets a clip 8
// pixels inside the bound.
TEST_F(WsGeometryTest, EdgeLayoutsMargin43) {
    const LayoutCase cases[] = {
        // Camera at the left bound of a 0..500 level.
        {kWsEdgeShift, 0, 0, 500, 43, {43, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeGlide, 0, 0, 500, 43, {43, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeBars, 0, 0, 500, 43, {0, 0, 43, 1, kNoL, kNoR}},
        {kWsEdgeReflect, 0, 0, 500, 43, {0, 43, 43, 1, 8, kNoR}},
        // Camera at the right bound: upper - camera = 0.
        {kWsEdgeShift, 500, 0, 500, 43, {-43, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeGlide, 500, 0, 500, 43, {-43, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeBars, 500, 0, 500, 43, {0, 43, 0, 1, kNoL, kNoR}},
        // R = 500 + 256 - 500 = 256 < 299: near right, clip 248.
        {kWsEdgeReflect, 500, 0, 500, 43, {0, 43, 43, 1, kNoL, 248}},
        // Mid-level in a long level: nothing happens.
        {kWsEdgeShift, 1000, 0, 4000, 43, {0, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeGlide, 1000, 0, 4000, 43, {0, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeBars, 1000, 0, 4000, 43, {0, 43, 43, 0, kNoL, kNoR}},
        {kWsEdgeReflect, 1000, 0, 4000, 43, {0, 43, 43, 0, kNoL, kNoR}},
        // Glide approach: a = 80 < 344, f = 43 - 10 = 33; limit 43 - 80 = -37.
        {kWsEdgeGlide, 80, 0, 4000, 43, {33, 43, 43, 0, kNoL, kNoR}},
        // Shift at 20 pixels from the bound: offset 23.
        {kWsEdgeShift, 20, 0, 4000, 43, {23, 43, 43, 0, kNoL, kNoR}},
        // Reflect just inside: L = -42 > -43; left clip clamp(-34, -43, 256).
        {kWsEdgeReflect, 42, 0, 4000, 43, {0, 43, 43, 1, -34, kNoR}},
        // Unknown modes behave as reflect.
        {9, 0, 0, 500, 43, {0, 43, 43, 1, 8, kNoR}},
    };
    for (const auto& c : cases) expect_layout(c);
}

// The same rules with the smaller margin, where the glide range is 8 * 26 = 208. In the bars row
// at 3990 only 4000 - 3990 = 10 pixels are left on the right, so that side is 10 wide.
TEST_F(WsGeometryTest, EdgeLayoutsMargin26) {
    const LayoutCase cases[] = {
        {kWsEdgeShift, 0, 0, 500, 26, {26, 26, 26, 0, kNoL, kNoR}},
        {kWsEdgeGlide, 0, 0, 500, 26, {26, 26, 26, 0, kNoL, kNoR}},
        {kWsEdgeBars, 0, 0, 500, 26, {0, 0, 26, 1, kNoL, kNoR}},
        {kWsEdgeReflect, 0, 0, 500, 26, {0, 26, 26, 1, 8, kNoR}},
        // Glide: a = 100 < 208, f = 26 - 12 = 14.
        {kWsEdgeGlide, 100, 0, 4000, 26, {14, 26, 26, 0, kNoL, kNoR}},
        // Glide near the right: b = 40, f = -(26 - 5) = -21; limit 3974 - 3960 = 14 keeps -21.
        {kWsEdgeGlide, 3960, 0, 4000, 26, {-21, 26, 26, 0, kNoL, kNoR}},
        {kWsEdgeBars, 3990, 0, 4000, 26, {0, 26, 10, 1, kNoL, kNoR}},
        // R = 4000 + 256 - 3990 = 266 < 282; right clip 258.
        {kWsEdgeReflect, 3990, 0, 4000, 26, {0, 26, 26, 1, kNoL, 258}},
    };
    for (const auto& c : cases) expect_layout(c);
}

// The bounds must be at least two margins apart: 86 is just enough for 43 and 85 is not. Reversed
// bounds and a margin of 0 fail too. Every mode then gives the plain layout, even with the camera
// on the left bound, where each would otherwise react.
TEST_F(WsGeometryTest, BoundsNarrowerThanTwoMarginsGiveDefaults) {
    EXPECT_TRUE(ws_bounds_allow_margins(0, 86, 43));
    EXPECT_FALSE(ws_bounds_allow_margins(0, 85, 43));
    EXPECT_FALSE(ws_bounds_allow_margins(10, 5, 43));
    EXPECT_FALSE(ws_bounds_allow_margins(0, 500, 0));
    for (int32_t mode = 0; mode < 4; ++mode) {
        expect_layout({mode, 0, 0, 85, 43, {0, 43, 43, 0, kNoL, kNoR}});
        expect_layout({mode, 0, 0, 51, 26, {0, 26, 26, 0, kNoL, kNoR}});
    }
}

TEST_F(WsGeometryTest, EdgeExtentsReadCameraAndBoundsFromWram) {
    std::vector<uint8_t> wram(0x20000, 0);
    g_cpu.wram = wram.data();
    auto put = [&](uint32_t a, uint16_t v) {
        wram[a] = (uint8_t)v;
        wram[a + 1] = (uint8_t)(v >> 8);
    };
    put(kWsWramCameraX, 20);
    put(kWsWramLevelLower, 0);
    put(kWsWramLevelUpper, 4000);
    ws_set_edge_mode(kWsEdgeShift);
    EXPECT_EQ(ws_view_offset_for_edges(), 0); // widescreen off: margin 0
    ws_set_aspect(2);
    // The camera is 20 pixels from the left bound, so shift gives 43 - 20 = 23, as in the layout
    // table.
    EXPECT_EQ(ws_view_offset_for_edges(), 23);
    EXPECT_EQ(ws_edge_extents().left_width, 43);
}

// While the scene is wide, x becomes x + margin - view offset in 16 bits: $FFF0 + 43 is $1001B and
// keeps $001B. The right edge grows by two margins whatever the offset, 320 + 86 = 406.
TEST_F(WsGeometryTest, CoordinateHooks) {
    // Inactive: every hook returns its input.
    EXPECT_EQ(ws_x_to_wide(32), 32);
    EXPECT_EQ(ws_x_right_edge(256), 256);
    EXPECT_EQ(ws_x_rebase(15), 15);
    EXPECT_EQ(ws_obj_size_bit(0x0100), 0x0100);
    ws_set_aspect(2);
    EXPECT_EQ(ws_x_to_wide(32), 32); // enabled, but the scene is not wide

    ws_set_scene_wide(true);
    ws_set_view_offset(43);
    EXPECT_EQ(ws_x_to_wide(0), 0);
    ws_set_view_offset(-43);
    EXPECT_EQ(ws_x_to_wide(0), 86);
    ws_set_view_offset(0);
    EXPECT_EQ(ws_x_to_wide(32), 75);
    EXPECT_EQ(ws_x_to_wide(0xFFF0), 0x001B); // low 16 bits kept
    ws_set_view_offset(43);
    EXPECT_EQ(ws_x_rebase(0), 0);
    ws_set_view_offset(20);
    EXPECT_EQ(ws_x_to_wide(10), 33);
    EXPECT_EQ(ws_x_rebase(0xFFF0), 0x0007);
    EXPECT_EQ(ws_x_right_edge(320), 406);
    // Bit 8 of x is copied up to bit 15, so $0100 becomes $8100, while $00FF has no bit 8 and
    // stays.
    EXPECT_EQ(ws_obj_size_bit(0x0100), 0x8100);
    EXPECT_EQ(ws_obj_size_bit(0x00FF), 0x00FF);

    // Activation window hooks follow the wide picture unless proxies take over.
    EXPECT_EQ(ws_screen_x_adjust(32), ws_x_to_wide(32));
    EXPECT_EQ(ws_screen_x_adjust_right(320), 406);
    env_set("QVR1_MARGIN_PROXIES", "1");
    EXPECT_EQ(ws_screen_x_adjust(32), 32);
    EXPECT_EQ(ws_screen_x_adjust_right(320), 320);
    env_set("QVR1_MARGIN_PROXIES", "yes"); // only exactly "1" switches proxies on
    EXPECT_EQ(ws_screen_x_adjust_right(320), 406);
}
