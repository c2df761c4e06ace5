// Level-stream widening hooks as scenario tables on synthetic WRAM: the
// switch and the excluded scene, the widened back-step and count, column
// selection and the coverage record with its scene binding, the two-pass
// camera shift of the row builders, the clamp rounding and the debug lines.
#include "stream_hooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "recomp_cpu.h"
#include "stream_state.h"
#include "ws_geometry.h"

namespace {

constexpr const char* kWiden = "QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING";

struct StreamHooksTest : ::testing::Test {
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    RecompCpu cpu{};

    void SetUp() override {
        env_set(kWiden, nullptr);
        env_set("QVR1_STREAM_DEBUG", nullptr);
        ws_geometry_reset();
        stream_hooks_reset();
        cpu_state_init(&cpu, wram.data());
        set(0x1B23, 0);       // camera bounds: a level 2048 pixels wide
        set(0x1B25, 0x0800);
        set(0x0032, 2);       // scene mode, level, entrance
        set(0x0030, 5);
        set(0x003E, 1);
    }
    void TearDown() override {
        env_set(kWiden, nullptr);
        env_set("QVR1_STREAM_DEBUG", nullptr);
        ws_geometry_reset();
        stream_hooks_reset();
    }
    void set(uint32_t offset, uint16_t value) {
        wram[offset] = (uint8_t)value;
        wram[offset + 1] = (uint8_t)(value >> 8);
    }
    uint16_t get(uint32_t offset) const { return (uint16_t)(wram[offset] | wram[offset + 1] << 8); }
    void widen() {
        ws_set_widescreen(true);  // margin 43
        env_set(kWiden, "1");
    }
    static StreamStats stats() {
        StreamStats s;
        stream_stats_get(&s);
        return s;
    }
};

TEST_F(StreamHooksTest, StockValuesWhileWideningIsOff) {
    ws_set_widescreen(true);
    for (const char* value : {(const char*)nullptr, "", "0", "0yes"}) {
        env_set(kWiden, value);
        EXPECT_EQ(stream_backstep_distance(&cpu, 256), 256);
        EXPECT_EQ(stream_column_count(&cpu, 32), 32);
        EXPECT_EQ(stream_column_select(&cpu, 0x0400), 0x0400);
    }
    const StreamStats s = stats();
    EXPECT_EQ(s.initial_count_calls, 4u);
    EXPECT_EQ(s.initial_count_rejected, 4u);
    EXPECT_EQ(s.required, 0);
    EXPECT_EQ(s.observed_columns, 0u);
    // Switched on but widescreen off, or a null record: stock too.
    env_set(kWiden, "1");
    ws_set_widescreen(false);
    EXPECT_EQ(stream_backstep_distance(&cpu, 264), 264);
    ws_set_widescreen(true);
    EXPECT_EQ(stream_backstep_distance(nullptr, 264), 264);
    EXPECT_EQ(stream_column_count(nullptr, 33), 33);
}

TEST_F(StreamHooksTest, WidenedValuesAndTheExcludedScene) {
    widen();
    EXPECT_EQ(stream_backstep_distance(&cpu, 256), 368);
    EXPECT_EQ(stream_backstep_distance(&cpu, 264), 376);
    EXPECT_EQ(stream_backstep_distance(&cpu, 100), 100);
    EXPECT_EQ(stream_column_count(&cpu, 33), 47);
    EXPECT_EQ(stats().required, 47);
    EXPECT_EQ(stream_column_count(&cpu, 40), 40);  // no pass
    EXPECT_EQ(stats().required, 47);
    EXPECT_EQ(stream_column_count(&cpu, 32), 46);
    EXPECT_EQ(stats().required, 46);
    set(0x0032, 1);
    set(0x0030, 9);
    set(0x003E, 6);
    EXPECT_FALSE(stream_widening_allowed(&cpu));
    EXPECT_EQ(stream_backstep_distance(&cpu, 256), 256);
    EXPECT_EQ(stream_column_count(&cpu, 32), 32);
}

TEST_F(StreamHooksTest, FirstScreenBuildMakesTheRecordReadyAndBindsTheScene) {
    widen();
    set(0x1A5B, 1);  // first-screen build, streaming right
    set(0x0A75, 8);
    set(0x1A5E, 0x0200);  // camera before the back-step: inside the bounds
    set(0x088B, 0x0200 - 368);
    ASSERT_EQ(stream_column_count(&cpu, 32), 46);
    const uint16_t x0 = 0x0200 - 368;
    for (int i = 0; i < 46; ++i) {
        EXPECT_EQ(stream_column_select(&cpu, (uint16_t)(x0 + 8 * i)), (uint16_t)(x0 + 8 * i + 56));
        EXPECT_EQ(stats().ready, i == 45 ? 1 : 0) << i;
        if (i < 45) {
            EXPECT_FALSE(stream_query_ready(wram.data()));
        }
    }
    StreamStats s = stats();
    EXPECT_EQ(s.unique, 46);
    EXPECT_EQ(s.observed_columns, 46u);
    EXPECT_EQ(s.last_selected_x, (uint16_t)(x0 + 8 * 45 + 56));
    EXPECT_TRUE(stream_query_ready(wram.data()));  // binds the scene
    s = stats();
    EXPECT_EQ(s.context_valid, 1);
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.entrance, 1);
    EXPECT_TRUE(stream_query_ready(wram.data()));
    set(0x003E, 2);  // another entrance
    EXPECT_FALSE(stream_query_ready(wram.data()));
    EXPECT_EQ(stats().entrance, 2);
    EXPECT_EQ(stats().initial_count_calls, 0u);  // the rebind clears the counters too
}

TEST_F(StreamHooksTest, ColumnsCountOnceAndNarrowLevelsStillRecord) {
    widen();
    set(0x1A5B, 1);
    set(0x0A75, 8);
    set(0x1A5E, 0x0200);
    stream_column_count(&cpu, 32);
    stream_column_select(&cpu, 0x0100);
    stream_column_select(&cpu, 0x0300);  // 512 pixels on: the same tilemap column
    EXPECT_EQ(stats().unique, 1);
    EXPECT_EQ(stats().observed_columns, 2u);

    // Bounds closer than two margins: not eligible, no clamp, no camera
    // shift; the pending pass still records.
    set(0x1B25, 80);
    EXPECT_FALSE(stream_scene_eligible(&cpu));
    EXPECT_EQ(stream_clamp_adjust(&cpu, 0), 0);
    EXPECT_EQ(stream_column_select(&cpu, 0x0108), 0x0108 + 56);
    EXPECT_EQ(stats().unique, 2);
    set(0x088B, 0x0100);
    stream_camera_shift_begin(&cpu, 0);
    EXPECT_FALSE(stream_camera_shift_active(&cpu));
    EXPECT_EQ(get(0x088B), 0x0100);
    // A right bound below the left one is not eligible either.
    set(0x1B23, 0x0900);
    set(0x1B25, 0x0800);
    EXPECT_FALSE(stream_scene_eligible(&cpu));
}

TEST_F(StreamHooksTest, LevelViewSetUpAndOrdinaryStreaming) {
    widen();
    set(0x1A5B, 0);  // the level-view set-up
    set(0x0A75, 8);
    set(0x1A5E, 0x0400);
    set(0x088B, 0x0400 - 376);
    stream_column_count(&cpu, 33);
    EXPECT_EQ(stream_column_select(&cpu, 0x0100), 0x0100 + 64);  // pending: the second path's shift
    EXPECT_EQ(stats().observed_columns, 1u);
    // Ready and streaming left during play: shifted back, nothing recorded.
    stream_hooks_reset();
    set(0x0A75, 0xFFF8);
    set(0x088B, 0x0400);
    EXPECT_EQ(stream_column_select(&cpu, 0x0400), 0x0400 - 56);
    EXPECT_EQ(stats().observed_columns, 0u);
    // Near the left bound the column follows the clamped view: x 0 needs
    // the camera at 43, rounded up to 48.
    set(0x0A75, 8);
    set(0x088B, 0);
    EXPECT_EQ(stream_column_select(&cpu, 0x0100), 0x0100 + 48 + 56);
}

TEST_F(StreamHooksTest, ClampRoundsAwayFromZeroToWholeTiles) {
    widen();
    // Margin 43, bounds 0..2048: targets inside [43, 2005].
    struct Case {
        int x, want;
    };
    const Case cases[] = {{30, 16}, {43, 0}, {1000, 0}, {2018, -16}, {2013, -8}, {2005, 0}, {0, 48}};
    for (const Case& c : cases) EXPECT_EQ(stream_clamp_adjust(&cpu, c.x), c.want) << c.x;
}

TEST_F(StreamHooksTest, RowBuildersBuildTwiceWithTheCameraMoved) {
    widen();
    set(0x088B, 0x0500);
    EXPECT_EQ(stream_camera_shift_end(&cpu), 0);  // nothing started
    stream_camera_shift_begin(&cpu, 1);
    EXPECT_TRUE(stream_camera_shift_active(&cpu));
    EXPECT_EQ(get(0x088B), 0x0500 - 56);
    stream_camera_shift_begin(&cpu, 0);  // nested: the camera is not saved again
    EXPECT_EQ(get(0x088B), 0x0500 - 56);
    EXPECT_EQ(stream_camera_shift_end(&cpu), 2);  // the second-layer builder again
    EXPECT_EQ(get(0x088B), 0x0500 + 88);
    EXPECT_TRUE(stream_camera_shift_active(&cpu));
    EXPECT_EQ(stream_camera_shift_end(&cpu), 0);
    EXPECT_EQ(get(0x088B), 0x0500);
    EXPECT_FALSE(stream_camera_shift_active(&cpu));
    EXPECT_FALSE(stream_camera_shift_active(nullptr));
    stream_camera_shift_begin(&cpu, 0);
    EXPECT_EQ(stream_camera_shift_end(&cpu), 1);
    stream_state_reset();  // a cold load drops a shift under way
    EXPECT_FALSE(stream_camera_shift_active(&cpu));
}

TEST_F(StreamHooksTest, CoverageClearKeepsSceneAndCounters) {
    widen();
    set(0x1A5B, 1);
    set(0x0A75, 8);
    stream_column_count(&cpu, 32);
    for (int i = 0; i < 46; ++i) stream_column_select(&cpu, (uint16_t)(8 * i));
    ASSERT_TRUE(stream_query_ready(wram.data()));
    stream_coverage_clear();
    const StreamStats s = stats();
    EXPECT_EQ(s.ready, 0);
    EXPECT_EQ(s.unique, 0);
    EXPECT_EQ(s.required, 0);
    EXPECT_EQ(s.context_valid, 0);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.initial_count_calls, 1u);
    EXPECT_EQ(s.selector_calls, 46u);
    EXPECT_FALSE(stream_query_ready(wram.data()));
}

TEST_F(StreamHooksTest, CoverageTravelsInTheStreamBlock) {
    widen();
    set(0x1A5B, 1);
    set(0x0A75, 8);
    stream_column_count(&cpu, 32);
    for (int i = 0; i < 10; ++i) stream_column_select(&cpu, (uint16_t)(8 * i));
    std::vector<uint8_t> block(stream_state_size());
    ASSERT_TRUE(stream_state_save(block.data(), block.size()));
    const StreamStats before = stats();
    stream_state_reset();
    EXPECT_EQ(stats().unique, 0);
    ASSERT_TRUE(stream_state_load(block.data(), block.size()));
    const StreamStats after = stats();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(block[240 + 16], 10);  // unique at its documented offset
    EXPECT_EQ(block[240 + 17], 46);
}

TEST_F(StreamHooksTest, DebugLinesOnlyForExactlyOne) {
    widen();
    for (const char* value : {"1", "yes", "10"}) {
        stream_hooks_reset();
        env_set("QVR1_STREAM_DEBUG", value);
        set(0x1A5B, 1);
        set(0x0A75, 8);
        ::testing::internal::CaptureStderr();
        stream_backstep_distance(&cpu, 256);
        stream_column_count(&cpu, 32);
        for (int i = 0; i < 46; ++i) stream_column_select(&cpu, (uint16_t)(8 * i));
        stream_query_ready(wram.data());
        stream_query_ready(wram.data());
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (std::string(value) != "1") {
            EXPECT_EQ(err, "") << value;
            continue;
        }
        EXPECT_EQ(err,
                  "stream: backstep native=0100 wide=1 scene_eligible=1\n"
                  "stream: count native=0020 wide=1 scene_eligible=1\n"
                  "stream: begin required=46 mode=0002 level=0005 entrance=0001\n"
                  "stream: complete required=46 selected=01d0\n"
                  "stream: bind-complete mode=0002 level=0005 entrance=0001\n"
                  "stream: query mode=0002/0002 level=0005/0005 entrance=0001/0001 ready=1\n");
    }
}

} // namespace
