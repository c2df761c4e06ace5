// Screen filter: names, selection, the tables of the three display kinds on an
// image that holds every console colour once, and large pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/digest.h"
#include "util/env.h"
#include "present/screen_filter.h"

namespace {

// Filter choice lives in global state, so it is reset on both sides of a test and no selection
// carries over. The variable is cleared too, because EnvironmentSelection ends with it set to
// "trinitron".
struct ScreenFilterTest : ::testing::Test {
    void SetUp() override { screen_filter_globals_reset(); }
    void TearDown() override {
        screen_filter_globals_reset();
        env_set("KESTRUN_SCREEN", nullptr);
    }
};

// Every 15-bit colour once, expanded to 8 bits per channel the way the PPU
// does, with a varying alpha byte.
std::vector<uint32_t> all_colours() {
    std::vector<uint32_t> img(32768);
    for (uint32_t i = 0; i < 32768; i++) {
        uint32_t r = i & 31, g = (i >> 5) & 31, b = (i >> 10) & 31;
        // Copies the top three bits into the bottom so the full range is reached: 31 becomes 248 |
        // 7 = 255, 16 becomes 128 | 4 = 132, and 0 stays 0.
        auto x8 = [](uint32_t v) { return (v << 3) | (v >> 2); };
        // Red sits in the low five bits of the index but in bits 16 to 23 of the pixel, so index
        // 31 is pure red. As 37 is odd, the alpha byte takes 256 different values in each run of
        // 256 pixels.
        img[i] = ((i * 37u & 0xFF) << 24) | (x8(r) << 16) | (x8(g) << 8) | x8(b);
    }
    return img;
}

// Digests the pixels as they lie in memory, alpha included, so a change to the alpha pattern in
// all_colours() changes the pinned hashes as well. The 65 characters are 64 hex digits and the
// terminator.
std::string hash(const std::vector<uint32_t>& px) {
    uint8_t d[32];
    char hex[65];
    sha256(px.data(), px.size() * 4, d);
    sha256_hex(d, hex);
    return hex;
}

uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

TEST_F(ScreenFilterTest, NamesAndParsing) {
    // 7 is no valid kind, so finding it intact after the three refusals shows that a failed parse
    // leaves the output alone. Case and trailing spaces count.
    int kind = 7;
    EXPECT_EQ(screen_filter_parse("CRT", &kind), 0);
    EXPECT_EQ(screen_filter_parse("", &kind), 0);
    EXPECT_EQ(screen_filter_parse("crt ", &kind), 0);
    EXPECT_EQ(kind, 7);
    const char* names[4] = {"raw", "crt", "composite", "trinitron"};
    const char* shown[4] = {"Raw", "CRT", "Composite", "Trinitron"};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(screen_filter_parse(names[k], &kind), 1);
        EXPECT_EQ(kind, k);
        EXPECT_STREQ(screen_filter_name(k), shown[k]);
    }
    EXPECT_STREQ(screen_filter_name(4), "Raw");
    EXPECT_STREQ(screen_filter_name(-1), "Raw");
    ScreenProfile p;
    // Raw has no profile, and 4 is one past the last kind. The call for kind 3 is an ASSERT
    // because p is read straight after it.
    EXPECT_EQ(screen_profile_get(0, &p), 0);
    EXPECT_EQ(screen_profile_get(4, &p), 0);
    ASSERT_EQ(screen_profile_get(3, &p), 1);
    EXPECT_DOUBLE_EQ(p.green_x, 0.28);
    EXPECT_DOUBLE_EQ(p.gamma, 2.35);
}

TEST_F(ScreenFilterTest, SelectionAndRawCopies) {
    EXPECT_EQ(screen_filter_active(), 0);
    EXPECT_EQ(screen_filter_select(4), -1);
    EXPECT_EQ(screen_filter_select(-1), -1);
    std::vector<uint32_t> src = all_colours(), dst(src.size(), 0);
    screen_filter_apply(src.data(), dst.data(), src.size());
    EXPECT_EQ(dst, src);  // raw copies exactly
    // Source and destination may be the same buffer, for raw here and for a display kind in
    // LargePicturesFilterInPlaceAndApart.
    std::vector<uint32_t> same = src;
    screen_filter_apply(same.data(), same.data(), same.size());
    EXPECT_EQ(same, src);
    // The result tells three cases apart: 1 for a display kind, 0 for raw, -1 for a number out of
    // range.
    EXPECT_EQ(screen_filter_select(1), 1);
    EXPECT_EQ(screen_filter_active(), 1);
    EXPECT_EQ(screen_filter_select(0), 0);
    EXPECT_EQ(screen_filter_active(), 0);
    EXPECT_EQ(screen_filter_select(2), 1);
    EXPECT_EQ(screen_filter_select(9), -1);  // any selection clears the flag first
    EXPECT_EQ(screen_filter_active(), 0);
}

// Black is lifted to the profile's black level and white lowered by its gain
// (both worked out by hand); the whole table is pinned by the image's hash.
struct KindCase {
    int kind;
    uint32_t black, white;
    const char* hash;
};

TEST_F(ScreenFilterTest, EachKindGivesPinnedColours) {
    const KindCase cases[] = {
        {1, rgb(13, 13, 13), rgb(246, 246, 246), "7b544f14efb0e277598a234e8a1a74b3af648ba91d98be668e0f98df562aa128"},
        {2, rgb(29, 29, 29), rgb(244, 244, 244), "ced5cc8d9df122e7d970afffc2bf93053e8e3c8a9a791d82032a00584eeee475"},
        {3, rgb(7, 7, 7), rgb(249, 249, 249), "8ec5eadfeb15711756fb7cf07ebe4484cf7a6bf32541a69c9feb1e6a96686f5b"},
    };
    std::vector<uint32_t> src = all_colours();
    for (const KindCase& c : cases) {
        ASSERT_EQ(screen_filter_select(c.kind), 1);
        std::vector<uint32_t> dst(src.size());
        screen_filter_apply(src.data(), dst.data(), src.size());
        EXPECT_EQ(dst[0] & 0xFFFFFF, c.black) << c.kind;
        // Index 32767 has all fifteen bits set, which is white; index 0 is black. The mask drops
        // alpha, which rgb() leaves at zero.
        EXPECT_EQ(dst[32767] & 0xFFFFFF, c.white) << c.kind;
        EXPECT_EQ(hash(dst), c.hash) << c.kind;
        // ASSERT stops at the first bad pixel instead of printing up to 32768 failures.
        for (size_t i = 0; i < src.size(); i++) ASSERT_EQ(dst[i] >> 24, src[i] >> 24) << "alpha kept at " << i;
        if (c.kind != 1) continue;
        // Primaries and a dark orange, worked out apart from this code.
        EXPECT_EQ(dst[31] & 0xFFFFFF, rgb(239, 39, 13));
        EXPECT_EQ(dst[31 << 5] & 0xFFFFFF, rgb(63, 242, 13));
        EXPECT_EQ(dst[31 << 10] & 0xFFFFFF, rgb(31, 38, 246));
        // Channels 16, 8 and 4 expand to 132, 66 and 33 before filtering.
        EXPECT_EQ(dst[16 | (8 << 5) | (4 << 10)] & 0xFFFFFF, rgb(118, 58, 26));
    }
}

TEST_F(ScreenFilterTest, LowBitsIgnoredAndReselectionRebuildsTheSameTable) {
    std::vector<uint32_t> src = all_colours(), a(src.size()), b(src.size()), noisy = src;
    // Sets only some of the low three bits of each colour channel, never alpha. The top five bits
    // still name the same 15-bit colour, so the output must match exactly.
    for (size_t i = 0; i < noisy.size(); i++) noisy[i] |= 0x00070707u & (uint32_t)(i * 2654435761u);
    ASSERT_EQ(screen_filter_select(1), 1);
    screen_filter_apply(src.data(), a.data(), src.size());
    screen_filter_apply(noisy.data(), b.data(), noisy.size());
    EXPECT_EQ(a, b);
    // Going through raw makes the second selection of kind 1 start afresh; b is then overwritten
    // and compared with the first result.
    ASSERT_EQ(screen_filter_select(0), 0);
    ASSERT_EQ(screen_filter_select(1), 1);
    screen_filter_apply(src.data(), b.data(), src.size());
    EXPECT_EQ(a, b);
}

TEST_F(ScreenFilterTest, LargePicturesFilterInPlaceAndApart) {
    const int w = 1368, h = 896;
    std::vector<uint32_t> colours = all_colours();
    std::vector<uint32_t> big((size_t)w * h);
    // 7919 is odd, so each run of 32768 pixels holds every colour once in scattered order. The
    // 1,225,728 pixels make 37 full runs and part of another.
    for (size_t i = 0; i < big.size(); i++) big[i] = colours[(i * 7919u) & 32767];
    ASSERT_EQ(screen_filter_select(3), 1);
    std::vector<uint32_t> ref(colours.size()), out(big.size());
    screen_filter_apply(colours.data(), ref.data(), colours.size());
    screen_filter_apply(big.data(), out.data(), big.size());
    // Must come after the call into out, since it overwrites the source picture.
    screen_filter_apply(big.data(), big.data(), big.size());
    EXPECT_EQ(out, big);
    // Each pixel must equal the small reference image's result for its colour, so neither position
    // nor picture size may affect the output.
    for (size_t i = 0; i < out.size(); i++) ASSERT_EQ(out[i], ref[(i * 7919u) & 32767]) << i;
}

TEST_F(ScreenFilterTest, EnvironmentSelection) {
    struct Case {
        const char* value;
        int result;
        int active;
    };
    // An unknown name, including one in the wrong case, gives the same result as an unset
    // variable: 0, with the filter off.
    const Case cases[] = {{nullptr, 0, 0}, {"", 0, 0}, {"raw", 0, 0}, {"CRT", 0, 0},
                          {"sepia", 0, 0}, {"crt", 1, 1}, {"trinitron", 1, 1}};
    for (const Case& c : cases) {
        screen_filter_globals_reset();
        env_set("KESTRUN_SCREEN", c.value);
        EXPECT_EQ(screen_filter_init_from_env(), c.result) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(screen_filter_active(), c.active) << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
