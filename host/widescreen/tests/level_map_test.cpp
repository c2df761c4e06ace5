#include "level_map.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelMapTest, MainMaskNeedsModeOneAScreenAndAWideTilemap) {
    struct Case {
        uint8_t mode, bg1sc, bg2sc, main_screen, sub_screen, want;
    };
    const Case cases[] = {
        {1, 0x21, 0x29, 0x03, 0x00, 3},
        {0x09, 0x21, 0x29, 0x03, 0x00, 3}, // BG3 priority bit does not matter
        {0, 0x21, 0x29, 0x03, 0x00, 0},    // other modes never widen
        {2, 0x21, 0x29, 0x03, 0x00, 0},
        {1, 0x20, 0x29, 0x03, 0x00, 2},    // BG1 only 32 tiles wide
        {1, 0x21, 0x29, 0x00, 0x02, 2},    // BG2 on the sub screen only
        {1, 0x21, 0x29, 0x00, 0x00, 0},
        {1, 0x21, 0x29, 0x1C, 0x00, 0},    // BG3, BG4 and sprites do not count
        {1, 0x23, 0x2B, 0x11, 0x12, 3},
    };
    for (const Case& c : cases) {
        const uint8_t bgsc[4] = {c.bg1sc, c.bg2sc, 0x31, 0x39};
        EXPECT_EQ(c.want, ws_layer_main_mask(c.mode, bgsc, c.main_screen, c.sub_screen))
            << "mode " << int(c.mode) << " bgsc " << int(c.bg1sc) << "/" << int(c.bg2sc) << " tm "
            << int(c.main_screen) << " ts " << int(c.sub_screen);
    }
    EXPECT_EQ(0, ws_layer_main_mask(1, nullptr, 3, 3));
}

TEST(LevelMapTest, LayerForTilemapMatchesTheBaseAmongTheMaskBits) {
    const uint8_t bgsc[4] = {0x21, 0x29, 0x31, 0x00};
    EXPECT_EQ(0, ws_layer_for_tilemap(3, bgsc, 0x2000));
    EXPECT_EQ(0, ws_layer_for_tilemap(3, bgsc, 0x23FF)); // low bits of the address are ignored
    EXPECT_EQ(1, ws_layer_for_tilemap(3, bgsc, 0x2812));
    EXPECT_EQ(-1, ws_layer_for_tilemap(1, bgsc, 0x2812)); // BG2 not in the mask
    EXPECT_EQ(-1, ws_layer_for_tilemap(3, bgsc, 0x3000)); // BG3 is never a candidate
    EXPECT_EQ(-1, ws_layer_for_tilemap(3, nullptr, 0x2000));
    const uint8_t shared[4] = {0x25, 0x27, 0, 0}; // both at $2400: BG1 wins
    EXPECT_EQ(0, ws_layer_for_tilemap(3, shared, 0x2400));
    EXPECT_EQ(1, ws_layer_for_tilemap(2, shared, 0x2400));
}

} // namespace
