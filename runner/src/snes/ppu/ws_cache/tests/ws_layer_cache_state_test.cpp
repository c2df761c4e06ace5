// The tile cache's "WSSH" blob: round trips of the empty and of a populated
// cache, the capacity check, and every malformed blob refused with the cache
// left byte for byte as it was.
#include "ws_cache_test_support.h"
#include "snes/ppu/ws_cache/ws_layer_cache_internal.h"

namespace {

using namespace ws_test;

struct WsCacheStateTest : CacheTest {
    // Both layers with captured, guessed, decoded and served tiles, stamps,
    // statistics and a deck grid on layer 1.
    void populate() {
        for (int i = 0; i < 0x800; ++i) ppu->mem.vram[0x2000 + i] = (uint16_t)(0x100 + i);
        tilemaps(0x2000, true, 0x3000, false);
        ws_set_layer_protect_frames(0, 1);
        g_runtime_frame.frame_counter = 77;
        frame(0, 5000 * 8, 100);
        ws_cache_note_vram_write(0x2003, 0x0ABC);  // world tile (4995, 32), stamped
        // ws_ylog drops a layer that was not requested since the last capture, so layer 0 asks
        // again here to stay active through the second ws_ylog below.
        ws_set_layer_world(0, 5000 * 8, 100);
        ws_cache_prefill(0, 4990, 13, 0x0777);
        ws_cache_decode_force(0, 4991, 13, 0x0778);
        ws_set_flags(1);
        // World x 40000 - 80 = 39920 is tile 4990, and pixel row 108 is row 13. Serving the guess
        // sets its served bit, which the round trip checks.
        ws_cache_oob_read(0, -80, 0, 8, 108, 0, 0x2000, 0);  // serves the guess at tile (4990, 13)
        ws_set_layer_deck_mode(1, 1);
        ws_set_layer_repeat_guard(1, 1);
        ws_set_layer_margin_left(1, 5);
        ws_set_layer_world(1, 64, 0);
        ws_ylog(ppu);
    }
};

TEST_F(WsCacheStateTest, EmptyCacheRoundTrips) {
    const uint64_t allocations = ws_cache_allocations();
    ASSERT_EQ(ws_state_size(), 6688u);
    // One byte more than the blob needs: the byte at 6688 must keep its 0xAA, which shows that a
    // save stays within the state size even when the capacity is larger.
    std::vector<uint8_t> b(6689, 0xAA);
    EXPECT_FALSE(ws_state_save(nullptr, 6688));
    EXPECT_FALSE(ws_state_save(b.data(), 6687));
    for (size_t i = 0; i < 6687; ++i) ASSERT_EQ(b[i], 0xAA);  // nothing written
    ASSERT_TRUE(ws_state_save(b.data(), b.size()));
    EXPECT_EQ(b[6688], 0xAA);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "WSSH");
    EXPECT_EQ(get_u32(b.data() + 4), 2u);
    EXPECT_EQ(get_u32(b.data() + 8), 6688u);
    EXPECT_EQ(get_u32(b.data() + 12), 2u);
    // The length is given as 6688, not b.size(), because a load refuses a blob with a trailing
    // byte.
    EXPECT_TRUE(ws_state_load(b.data(), 6688));
    EXPECT_EQ(ws_cache_allocations(), allocations);  // an empty blob creates no arrays
}

TEST_F(WsCacheStateTest, PopulatedCacheRoundTripsWithItsBitsAndStamps) {
    populate();
    const std::vector<uint8_t> saved = blob();
    ASSERT_GT(saved.size(), 6688u);
    ASSERT_GT(stat(0, kWestHit), 0u);
    uint8_t stats0[152];
    ws_get_layer_state(0, stats0);

    // Emptying the module first means that what is compared below must come from the blob and not
    // from what populate() left behind.
    ws_cache_module_reset();
    ASSERT_TRUE(ws_state_load(saved.data(), saved.size()));
    EXPECT_EQ(blob(), saved);
    uint8_t stats1[152];
    ws_get_layer_state(0, stats1);
    EXPECT_EQ(std::memcmp(stats0, stats1, 152), 0);
    EXPECT_EQ(lookup(0, 4995, 32), 0x0ABC);
    EXPECT_EQ(ws_cache_lookup_kind(0, 4990, 13, nullptr), 2);
    EXPECT_EQ(ws_cache_lookup_kind(0, 4991, 13, nullptr), 1);
    const wscache::WsLayerCache& c = wscache::g_wsc.layer[0];
    uint32_t slot;
    ASSERT_TRUE(wscache::ws_tile_slot(&c, 4990, 13, &slot));
    EXPECT_TRUE(wscache::bit_get(c.served, slot));
    ASSERT_TRUE(wscache::ws_tile_slot(&c, 4991, 13, &slot));
    EXPECT_TRUE(wscache::bit_get(c.decoded, slot));
    ASSERT_TRUE(wscache::ws_tile_slot(&c, 4995, 32, &slot));
    // 77 is the frame counter at the upload. The protection window compares this stamp with the
    // current frame, so losing it would let a decoded tile overwrite a fresh upload.
    EXPECT_EQ(c.stamps[slot], 77);
    // Not in the blob: the view (the world position the layer was loaded
    // at, row 100 here, not the reset's 0) and the insets.
    EXPECT_EQ(c.view_x, (int32_t)c.world_x);
    EXPECT_EQ(c.world_y, 100u);
    EXPECT_EQ(c.view_y, c.world_y);
    EXPECT_EQ(ws_layer_left_inset(0), 0);
    EXPECT_EQ(wscache::g_wsc.layer[1].deck_valid, 1);
}

TEST_F(WsCacheStateTest, DeckOfThirtyThreeColumnsLoadsBackWithThirtyTwo) {
    wscache::WsLayerCache& c = wscache::g_wsc.layer[1];
    c.deck_cols = 33;
    c.deck_rows = 2;
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 33; ++col) {
            // No entry is 0, so a 0 after the load means the column was dropped: row 0 holds 1 to
            // 33, row 1 holds 101 to 133.
            c.deck_entries[r * 33 + col] = (int16_t)(r * 100 + col + 1);
            c.deck_flags[r * 33 + col] = 1;
        }
    const std::vector<uint8_t> saved = blob();
    ASSERT_TRUE(ws_state_load(saved.data(), saved.size()));
    EXPECT_EQ(c.deck_cols, 32);
    EXPECT_EQ(c.deck_entries[31], 32);
    EXPECT_EQ(c.deck_entries[32], 0);
    EXPECT_EQ(c.deck_flags[33 + 32], 0);
    // Rows in memory stay 33 entries apart although 32 columns are loaded: index 38 is row 1,
    // column 5, holding 100 + 5 + 1.
    EXPECT_EQ(c.deck_entries[33 + 5], 106);
}

TEST_F(WsCacheStateTest, MalformedBlobsAreRefusedWholeAndChangeNothing) {
    populate();
    const std::vector<uint8_t> good = blob();
    // A record is a fixed part followed by the layer's stored entries, so the place of layer 1's
    // record depends on how many entries layer 0 holds and has to be looked up.
    const size_t rec0 = record_at(good, 0), rec1 = record_at(good, 1);
    const size_t entries0 = rec0 + kWsStateLayerBytes;
    struct Case {
        const char* name;
        size_t offset;  // 32-bit field to change
        uint64_t value;
        int width;  // 4, 8 or 1 bytes
    };
    // Several values sit just past a limit: the window has 4096 x 512 = 2,097,152 slots, numbered
    // from 0, so that number is the first bad slot and one more is the first bad entry count. Row
    // 40 and column 2960 are origins off the grid of 32 rows and 64 columns.
    const Case cases[] = {
        {"version 1", 4, 1, 4},
        {"version 3", 4, 3, 4},
        {"layer count 1", 12, 1, 4},
        {"size field", 8, good.size() - 8, 4},
        {"magic", 0, 0x48535358, 4},
        {"slot 2,097,152", entries0, 2097152, 4},
        {"flag byte 8", entries0 + 6, 8, 1},
        {"tile shift 5", rec0 + 12, 5, 4},
        {"origin shift 5", rec1 + 88, 5, 4},
        {"deck rows 33", rec1 + 96, 33, 4},
        {"deck columns -1", rec1 + 92, 0xFFFFFFFF, 4},
        {"entry count beyond the buffer", rec1, 3, 4},
        {"entry count beyond the window", rec0, 2097153, 4},
        {"flags bit 12", rec0 + 4, 1u << 12, 4},
        {"margin 34", rec1 + 52, 34, 4},
        {"right margin 34", rec1 + 56, 34, 4},
        {"protect 251", rec0 + 60, 251, 4},
        {"origin -32", rec0 + 72, (uint64_t)-32, 8},
        {"origin 2^40", rec0 + 72, uint64_t(1) << 40, 8},
        {"origin 40", rec0 + 80, 40, 8},
        {"origin x 48", rec0 + 72, 2944 + 16, 8},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.width == 4) put_u32(bad.data() + c.offset, (uint32_t)c.value);
        else if (c.width == 8) put_u64(bad.data() + c.offset, c.value);
        else bad[c.offset] = (uint8_t)c.value;
        EXPECT_FALSE(ws_state_load(bad.data(), bad.size())) << c.name;
        // A fault in layer 1's record must also leave layer 0 as it was, so a load has to check
        // the whole blob before it changes any state.
        EXPECT_EQ(blob(), good) << c.name;
    }
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // The size field is raised to match, so the refusal comes from the extra byte itself and not
    // from a wrong length.
    put_u32(longer.data() + 8, (uint32_t)longer.size());
    EXPECT_FALSE(ws_state_load(longer.data(), longer.size()));  // one byte appended
    EXPECT_FALSE(ws_state_load(good.data(), good.size() - 1));
    EXPECT_FALSE(ws_state_load(good.data(), 100));
    EXPECT_FALSE(ws_state_load(nullptr, good.size()));
    EXPECT_EQ(blob(), good);
    // The legal extremes load.
    std::vector<uint8_t> edge = good;
    put_u32(edge.data() + rec1 + 52, 33);
    put_u32(edge.data() + rec0 + 60, 250);
    put_u64(edge.data() + rec1 + 72, uint64_t(1) << 29);
    EXPECT_TRUE(ws_state_load(edge.data(), edge.size()));
}

} // namespace
