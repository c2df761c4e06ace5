/*
 * Pins the byte layout of the saved stream block and the rules for loading it. Each test sets the
 * geometry state, saves a block through the fixture, edits bytes at fixed offsets and loads it
 * again, then reads the effect back through ws_active and ws_view_offset. The proxy block is
 * embedded at byte 292, after its size word at 288, and is also saved and loaded by itself.
 */
#include "stream_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "margin_proxy.h"
#include "ws_geometry.h"

namespace {

// Reads the block's 32-bit fields low byte first, whatever the byte order of the host.
uint32_t get32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

class StreamStateTest : public ::testing::Test {
protected:
    void SetUp() override { ws_geometry_reset(); }
    void TearDown() override { ws_geometry_reset(); }

    static std::vector<uint8_t> saved() {
        // The buffer starts as $CC, so a byte that the save leaves unwritten shows up in the test
        // that expects zeros.
        std::vector<uint8_t> block(stream_state_size(), 0xCC);
        EXPECT_TRUE(stream_state_save(block.data(), block.size()));
        return block;
    }
};

TEST_F(StreamStateTest, SaveWritesTheBlockLayout) {
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    ws_set_view_offset(-17);
    ASSERT_EQ(2344u, stream_state_size());
    const std::vector<uint8_t> b = saved();
    EXPECT_EQ(0, std::memcmp(b.data(), "ZVS1", 4));
    EXPECT_EQ(2u, get32(&b[4]));
    EXPECT_EQ(2344u, get32(&b[8]));
    EXPECT_EQ(1, b[12]);
    // A negative offset is stored in two's complement: -17 becomes $FFFFFFEF.
    EXPECT_EQ((uint32_t)-17, get32(&b[16]));
    EXPECT_EQ(920u, get32(&b[288]));
    EXPECT_EQ(0, std::memcmp(&b[292], "MPX1", 4));
    EXPECT_EQ(1u, get32(&b[296]));
    EXPECT_EQ(920u, get32(&b[300]));
    EXPECT_EQ(8u, get32(&b[304]));
    // Everything else is zero: flags, actor table, context, coverage, proxy
    // scene and records, and the tail.
    for (size_t i = 0; i < b.size(); ++i) {
        const bool header = i < 12 || i == 12 || (i >= 16 && i < 20) || (i >= 288 && i < 308);
        if (!header) {
            ASSERT_EQ(0, b[i]) << "byte " << i;
        }
    }
}

TEST_F(StreamStateTest, SaveRefusesShortOrMissingBuffers) {
    std::vector<uint8_t> b(2343, 0x5A);
    EXPECT_FALSE(stream_state_save(b.data(), b.size()));
    EXPECT_EQ(std::vector<uint8_t>(2343, 0x5A), b);
    EXPECT_FALSE(stream_state_save(nullptr, 2344));
    std::vector<uint8_t> p(919, 0x5A);
    EXPECT_FALSE(margin_proxy_block_save(p.data(), p.size()));
    EXPECT_FALSE(margin_proxy_block_save(nullptr, 920));
}

TEST_F(StreamStateTest, LoadRestoresSceneWideAndViewOffsetWithinTheCurrentMargin) {
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    std::vector<uint8_t> b = saved();
    // 60 is more than the margin of 43, so the load has to clamp it instead of restoring it as
    // stored.
    put32(&b[16], 60);

    ws_set_scene_wide(false);
    ASSERT_TRUE(stream_state_load(b.data(), b.size()));
    EXPECT_TRUE(ws_active());
    EXPECT_EQ(43, ws_view_offset());

    put32(&b[16], (uint32_t)-60);
    // The new aspect lowers the margin to 26 and drops the wide scene, so the load has to bring
    // the scene back and clamp -60 to -26.
    ws_set_aspect(1);
    ASSERT_TRUE(stream_state_load(b.data(), b.size()));
    EXPECT_EQ(-26, ws_view_offset());

    // With margin 0 the block is still accepted, but the scene cannot go wide and the offset
    // clamps to 0.
    ws_set_widescreen(false);
    ASSERT_TRUE(stream_state_load(b.data(), b.size()));
    EXPECT_FALSE(ws_active());
    EXPECT_EQ(0, ws_view_offset());
}

TEST_F(StreamStateTest, VersionOneBlockIsAccepted) {
    ws_set_widescreen(true);
    std::vector<uint8_t> b = saved();
    // Version 1 ends where the proxy size word would start, and its size field must say 288 to
    // match.
    b.resize(288);
    put32(&b[4], 1);
    put32(&b[8], 288);
    b[12] = 1;
    put32(&b[16], 5);
    ASSERT_TRUE(stream_state_load(b.data(), b.size()));
    EXPECT_TRUE(ws_active());
    EXPECT_EQ(5, ws_view_offset());
}

TEST_F(StreamStateTest, MalformedBlocksChangeNothing) {
    ws_set_widescreen(true);
    const std::vector<uint8_t> good = saved();
    struct Case {
        const char* what;
        size_t length;
        size_t at; // byte to overwrite (SIZE_MAX: none)
        uint8_t value;
    };
    // Most rows change one byte of a good block. 2344 is $0928, so $27 at byte 8 makes the size
    // 2343; 920 is $0398, so $97 at byte 288 makes it 919.
    const Case cases[] = {
        {"short by one", 2343, SIZE_MAX, 0},
        {"long by one", 2345, SIZE_MAX, 0},
        {"magic", 2344, 0, 'X'},
        {"version", 2344, 4, 1},
        {"size field", 2344, 8, 0x27},
        {"proxy size 919", 2344, 288, 0x97},
        {"unique above 64", 2344, 256, 65},
        {"required above 64", 2344, 257, 65},
        {"proxy magic", 2344, 292, 'm'},
        {"proxy version", 2344, 296, 2},
        {"proxy kinds", 2344, 304, 7},
        {"proxy valid word 2", 2344, 314, 2},
        {"version-2 header on a 288-byte block", 288, SIZE_MAX, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = good;
        b.resize(c.length, 0);
        if (c.at != SIZE_MAX) b[c.at] = c.value;
        // The block asks for a wide scene and offset 9 while the live state is narrow at -4, so a
        // load that applied fields before finishing its checks would be caught.
        b[12] = 1;
        put32(&b[16], 9);
        ws_set_scene_wide(false);
        ws_set_view_offset(-4);
        EXPECT_FALSE(stream_state_load(b.data(), b.size())) << c.what;
        EXPECT_FALSE(ws_active()) << c.what;
        EXPECT_EQ(-4, ws_view_offset()) << c.what;
    }
    EXPECT_FALSE(stream_state_load(nullptr, 2344));
}

TEST_F(StreamStateTest, ProxyBlockRoundTrip) {
    ASSERT_EQ(920u, margin_proxy_block_size());
    std::vector<uint8_t> p(920, 0xCC);
    ASSERT_TRUE(margin_proxy_block_save(p.data(), p.size()));
    EXPECT_TRUE(margin_proxy_block_load(p.data(), p.size()));
    // The same word is byte 314 of the whole block, 292 + 22, where the value 2 is refused.
    p[22] = 1; // proxy scene valid
    EXPECT_TRUE(margin_proxy_block_load(p.data(), p.size()));
    EXPECT_FALSE(margin_proxy_block_load(p.data(), 919));
    EXPECT_FALSE(margin_proxy_block_load(nullptr, 920));
}

} // namespace
