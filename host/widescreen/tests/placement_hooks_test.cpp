/*
 * Checks the sprite high-bit merges, the fixed-scene detectors, the edge mode names and the wide
 * spawn fix-up against hand-built inputs. The wide switches are global state in ws_geometry, so
 * both fixtures reset them before and after each test. The scene checks pass a raw pointer to a
 * zeroed WRAM buffer, while the fix-up tests hand over a RecompCpu bound to the fixture's buffer
 * and read the outcome back from its registers and from WRAM.
 */
#include "placement_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "util/env.h"
#include "recomp_cpu.h"
#include "ws_geometry.h"

namespace {

class PlacementHooksTest : public ::testing::Test {
protected:
    void SetUp() override { ws_geometry_reset(); }
    void TearDown() override { ws_geometry_reset(); }
    // Widescreen has to come first: while the margin is 0, ws_set_scene_wide(true) is turned down
    // and the view stays narrow.
    static void wide(bool on) {
        ws_set_widescreen(on);
        ws_set_scene_wide(on);
    }
};

TEST_F(PlacementHooksTest, OamHighMergeFollowsTheWideView) {
    // In the narrow view x plays no part: merge2 is a plain OR, $00F0 | $0003 = $00F3, and merge
    // hands back its first argument.
    wide(false);
    EXPECT_EQ(0x0002, ws_oam_high_merge(0x0002, 0x0100));
    EXPECT_EQ(3, ws_oam_high_merge2(3, 2, 0));
    EXPECT_EQ(3, ws_oam_high_merge2(3, 2, 256));
    EXPECT_EQ(0x00F3, ws_oam_high_merge2(0x00F0, 0x0003, 0));

    // The x bit sits one below the size bit, so the size mask also tells which sprite is meant.
    // For $8000 with x $01F0, bit 8 of x is set, $8000 >> 1 is $4000, and the result is $C000.
    wide(true);
    EXPECT_EQ(0x0003, ws_oam_high_merge(0x0002, 0x0100));
    EXPECT_EQ(0x0002, ws_oam_high_merge(0x0002, 0x00FF));
    EXPECT_EQ(0x8000, ws_oam_high_merge(0x8000, 0x0000));
    EXPECT_EQ(0xC000, ws_oam_high_merge(0x8000, 0x01F0));
    EXPECT_EQ(2, ws_oam_high_merge2(3, 2, 0));   // the sprite's x bit is cleared
    EXPECT_EQ(3, ws_oam_high_merge2(3, 2, 256)); // and set again right of x 255
    EXPECT_EQ(0x00B0, ws_oam_high_merge2(0x00F0, 0x0080, 0x0000)); // only this sprite's x bit cleared
    EXPECT_EQ(0x0001, ws_oam_high_merge2(0x0001, 0x0000, 0x0000)); // no size bit, nothing changes
}

struct SceneWords {
    uint16_t entrance, level, mode;
    uint8_t map_bank;
    uint16_t map, metatiles, lower, upper;
};

// Writes every field on each call, so one buffer can be refilled with another scene without
// leftovers. Words go in low byte first, with the map bank at $D5 directly after the map word at
// $D3.
void fill(std::vector<uint8_t>& wram, const SceneWords& s) {
    auto put = [&](uint16_t at, uint16_t v) {
        wram[at] = (uint8_t)v;
        wram[at + 1] = (uint8_t)(v >> 8);
    };
    put(0x003E, s.entrance);
    put(0x0030, s.level);
    put(0x0032, s.mode);
    wram[0x00D5] = s.map_bank;
    put(0x00D3, s.map);
    put(0x1B11, s.metatiles);
    put(0x1B23, s.lower);
    put(0x1B25, s.upper);
}

TEST_F(PlacementHooksTest, FixedScenesNeedEveryCondition) {
    const SceneWords hoard = {71, 45, 1, 218, 0, 0xBF00, 0xB000, 0xB000};
    const SceneWords treehouse = {92, 64, 13, 227, 0, 0x0200, 0, 0};
    std::vector<uint8_t> wram(0x20000, 0);
    fill(wram, hoard);
    EXPECT_EQ(1, hd_is_fixed_scene_hoard(wram.data()));
    EXPECT_EQ(0, hd_is_fixed_scene_treehouse(wram.data()));
    fill(wram, treehouse);
    EXPECT_EQ(0, hd_is_fixed_scene_hoard(wram.data()));
    EXPECT_EQ(1, hd_is_fixed_scene_treehouse(wram.data()));
    EXPECT_EQ(0, hd_is_fixed_scene_hoard(nullptr));
    EXPECT_EQ(0, hd_is_fixed_scene_treehouse(nullptr));

    // Each of the eight conditions alone spoils the match.
    for (int field = 0; field < 8; ++field) {
        for (const SceneWords* base : {&hoard, &treehouse}) {
            SceneWords s = *base;
            switch (field) {
            case 0: s.entrance += 1; break;
            case 1: s.level += 1; break;
            case 2: s.mode += 1; break;
            case 3: s.map_bank += 1; break;
            case 4: s.map += 1; break;
            case 5: s.metatiles += 1; break;
            case 6: s.lower += 1; break;
            case 7: s.upper += 1; break;
            }
            fill(wram, s);
            // A spoiled scene must not match the other detector either, so both results are added
            // and have to come to 0.
            EXPECT_EQ(0, hd_is_fixed_scene_hoard(wram.data()) + hd_is_fixed_scene_treehouse(wram.data()))
                << "field " << field;
        }
    }
}

TEST_F(PlacementHooksTest, EdgeModeNames) {
    EXPECT_STREQ("reflect", ws_edge_mode_name(0));
    EXPECT_STREQ("bars", ws_edge_mode_name(1));
    EXPECT_STREQ("shift", ws_edge_mode_name(2));
    EXPECT_STREQ("glide", ws_edge_mode_name(3));
    EXPECT_STREQ("unknown", ws_edge_mode_name(4));
    EXPECT_STREQ("unknown", ws_edge_mode_name(-1));
}


// The wide placement fix-up on synthetic WRAM (data bank $7E): an entry at
// $3000 whose run of further entries starts at $3108.
struct WideSpawnFixupTest : ::testing::Test {
    // The cpu record works on this vector's storage, so tests must edit it in place; a resize
    // could move the bytes and leave the record with a dangling pointer.
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    RecompCpu cpu{};
    void SetUp() override {
        ws_geometry_reset();
        env_set("QVR1_MARGIN_PROXIES", nullptr);
        cpu_state_init(&cpu, wram.data());
        cpu.db = 0x7E;
        cpu.d = 0x0100;
        cpu.s = 0x01F0;
        cpu.y = 0x3000;
        put(0x0100 + 0xA4, 5);        // cursor
        wram[0x192B + 5] = 1;         // its placement flag
        // The pointer at +6 lies one 8-byte entry before the run: $3100 + 8 = $3108.
        put(0x3000 + 6, 0x3100);      // the run starts at $3108
        put(0x3108, 1);
        put(0x3108 + 2, 400);         // x of the run's first entry
        put(0x3110, 1);
        put(0x3110 + 2, 430);         // the run's last entry: right of the window's left edge, 500 - 75
        // With margin 43 the right limit is 500 + 288 + 43 = 831, which the first x of 400 is
        // within.
        put(0x088B, 500);             // camera x
        ws_set_widescreen(true);
        ws_set_scene_wide(true);
    }
    void TearDown() override { ws_geometry_reset(); }
    void put(uint32_t at, uint16_t v) {
        wram[at] = (uint8_t)v;
        wram[at + 1] = (uint8_t)(v >> 8);
    }
    uint16_t get(uint32_t at) const { return (uint16_t)(wram[at] | wram[at + 1] << 8); }
};

TEST_F(WideSpawnFixupTest, ARunReachingIntoTheWindowIsTakenOver) {
    ASSERT_TRUE(stream_wide_spawn_fixup(&cpu));
    EXPECT_EQ(get(0x0100 + 0x76), 0x3000);
    EXPECT_EQ(get(0x0100 + 0x78), 0x3108);
    EXPECT_EQ(cpu.y, 0x3108);
    EXPECT_EQ(cpu.s, 0x01EE);
    EXPECT_EQ(wram[0x01F0], 0x00);  // the cursor's high byte at S
    EXPECT_EQ(wram[0x01EF], 0x05);  // its low byte below
    // Y moved on by $108 bytes, which at 8 bytes an entry is 33 entries, so the cursor goes from 5
    // to 38.
    EXPECT_EQ(get(0x0100 + 0xA4), 5 + (0x108 >> 3));
}

TEST_F(WideSpawnFixupTest, RefusalsChangeNothing) {
    const RecompCpu cpu_before = cpu;
    auto refused = [&](const char* what) {
        // Copied inside the call, after the caller has set up its one refusal reason, so that edit
        // does not count as a change.
        const std::vector<uint8_t> before = wram;
        EXPECT_FALSE(stream_wide_spawn_fixup(&cpu)) << what;
        EXPECT_TRUE(wram == before) << what;
        EXPECT_EQ(cpu.s, cpu_before.s) << what;
        EXPECT_EQ(cpu.y, cpu_before.y) << what;
    };
    ws_set_scene_wide(false);
    refused("not wide");
    ws_set_scene_wide(true);
    env_set("QVR1_MARGIN_PROXIES", "1");
    refused("proxies on");
    env_set("QVR1_MARGIN_PROXIES", nullptr);
    EXPECT_FALSE(stream_wide_spawn_fixup(nullptr));
    wram[0x192B + 5] = 0;
    refused("flag clear");
    wram[0x192B + 5] = 1;
}

// A run whose first entry is followed by 255 linked entries is walked to its
// end; 256 or more are refused without a write.
TEST_F(WideSpawnFixupTest, TheRunWalkStopsAt256LinkedEntries) {
    const struct { int linked; bool taken; } cases[] = {{255, true}, {256, false}, {257, false}};
    for (const auto& c : cases) {
        // SetUp rewrites only its own words, so the last case's run and pushed cursor are cleared
        // first. The zeros also end the new run after its last entry.
        std::fill(wram.begin(), wram.end(), 0);
        SetUp();
        put(0x3000 + 6, 0x4000);
        for (int i = 0; i <= c.linked; ++i) put(0x4008 + 8 * (uint32_t)i, 1);
        put(0x4008 + 2, 400);                            // the run's first x, inside the window
        put(0x4008 + 8 * (uint32_t)c.linked + 2, 430);   // its last x, right of the left edge
        const std::vector<uint8_t> before = wram;
        const RecompCpu cpu_before = cpu;
        EXPECT_EQ(stream_wide_spawn_fixup(&cpu), c.taken) << c.linked;
        if (c.taken) {
            EXPECT_EQ(cpu.y, 0x4008) << c.linked;
        } else {
            EXPECT_TRUE(wram == before) << c.linked;
            EXPECT_EQ(cpu.s, cpu_before.s) << c.linked;
            EXPECT_EQ(cpu.y, cpu_before.y) << c.linked;
        }
    }
}

TEST_F(WideSpawnFixupTest, TheLeftEdgeWrapsNearZero) {
    put(0x088B, 16);  // 16 - (32 + 43) wraps to $FFC5
    put(0x3108 + 2, 300);  // within 16 + 288 + 43
    put(0x3110 + 2, 0xFF00);
    EXPECT_TRUE(stream_wide_spawn_fixup(&cpu));  // $FFC5 >= $FF00
    // The successful call moved Y, S and the cursor; SetUp puts them back for the second case.
    SetUp();
    put(0x088B, 16);
    put(0x3108 + 2, 300);
    // The two last x values stand on either side of the wrapped edge: $FF00 below $FFC5 is taken,
    // $FFF0 above it is refused.
    put(0x3110 + 2, 0xFFF0);
    EXPECT_FALSE(stream_wide_spawn_fixup(&cpu));
}

} // namespace
