// The tile cache as this build carries it: no layer ever holds content, the
// renderer's look-ups hand the live entry back, and the snapshot blob is the
// empty cache's, which a load accepts.
#include "ws_layer_cache.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WsLayerCacheStock, QueriesAndHooksAnswerAsAbsent) {
    // Layers 2 and -1 lie outside the 0 and 1 that ws_screen_to_world_x tells apart, so both of
    // its branches run.
    for (int layer : {0, 1, 2, -1}) {
        ws_set_layer_world(layer, 100, 20);
        ws_set_layer_view(layer, 100, 20);
        ws_set_layer_insets(layer, 8, 16);
        ws_enable_layer_fold(layer);
        ws_set_layer_fill_tile(layer, 0x1234);
        EXPECT_FALSE(ws_layer_cache_present(layer));
        EXPECT_EQ(ws_layer_left_inset(layer), 0);
        EXPECT_EQ(ws_layer_right_bound(layer), 256);
        EXPECT_EQ(ws_layer_world_x(layer), 0);
        EXPECT_EQ(ws_layer_world_y_for_draw(layer, 10), 0);
        EXPECT_EQ(ws_screen_to_world_x(layer, 37, 0x0100), 37);
        uint16_t entry = 0xBEEF;
        EXPECT_EQ(ws_cache_lookup(layer, 3, 4, &entry), 0);
        EXPECT_EQ(ws_cache_lookup_kind(layer, 3, 4, nullptr), 0);
        // Starts non-zero so that the check for 0 proves the call wrote through the pointer; ox
        // and oy below do the same.
        uint32_t frame = 9;
        EXPECT_EQ(ws_cache_write_info(layer, 3, 4, &frame), 0);
        EXPECT_EQ(frame, 0u);
        int64_t ox = 5, oy = 6;
        ws_get_layer_origin(layer, &ox, &oy);
        EXPECT_EQ(ox, 0);
        EXPECT_EQ(oy, 0);
        EXPECT_EQ(ws_cache_oob_read(layer, -20, 100, 8, 37, 0x01F0, 0x1000, 0x2C05), 0x2C05);
        EXPECT_EQ(ws_cache_oob_read_noline(layer, 300, 37, 0, 0x1000, 0x0001), 0x0001);
        EXPECT_EQ(ws_provenance_at(layer, 0, 0), 0);
    }
    // Only the low two bits are kept: 7 becomes 3, which has bit 0 set, while 2 leaves bit 0 clear
    // and turns the boundaries off.
    ws_set_flags(7);
    EXPECT_TRUE(ws_pixel_boundaries_on());
    ws_set_flags(2);
    EXPECT_FALSE(ws_pixel_boundaries_on());
    EXPECT_STREQ(ws_source_name(1), "view_capture");
    EXPECT_STREQ(ws_source_name(6), "backfill");
    EXPECT_STREQ(ws_source_name(0), "none");
    // 200 is past the end of the name table and falls back to the name of tag 0.
    EXPECT_STREQ(ws_source_name(200), "none");
}

TEST(WsLayerCacheStock, EmptyCacheBlobRoundTrips) {
    const uint64_t size = ws_state_size();
    // 320 + 2 * 3184 = 6688 bytes. The check is fatal because the buffer and the offsets below are
    // built from this size.
    ASSERT_EQ(size, 320u + 2u * 3184u);
    // The extra byte holds a pattern that save must leave alone even though it is told the larger
    // capacity.
    std::vector<uint8_t> blob(size + 1, 0xAA);
    EXPECT_FALSE(ws_state_save(nullptr, size));
    EXPECT_FALSE(ws_state_save(blob.data(), size - 1));
    ASSERT_TRUE(ws_state_save(blob.data(), blob.size()));
    EXPECT_EQ(blob[size], 0xAA); // nothing written past the blob
    EXPECT_EQ(std::string(blob.begin(), blob.begin() + 4), "WSSH");
    EXPECT_TRUE(ws_state_load(blob.data(), size));
    EXPECT_FALSE(ws_state_load(blob.data(), size - 1));
    std::vector<uint8_t> bad(blob.begin(), blob.begin() + (long)size);
    // The copy differs from the accepted blob in this byte alone, so the refusal comes from the
    // version check.
    bad[4] = 1; // version 1
    EXPECT_FALSE(ws_state_load(bad.data(), size));
}
