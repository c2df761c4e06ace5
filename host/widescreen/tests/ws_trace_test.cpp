// The widescreen trace's line for a frame that fell back at the bounds test
// (no console: the live PPU reads as zeros and the picture hashes are 0),
// byte for byte; the counter deltas; the hash and the blend helpers.
#include "ws_trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "util/env.h"
#include "recomp_cpu.h"
#include "ws_geometry.h"
#include "tests/support/scratch_folder.h"

namespace {

// Gives sixteen lower-case digits with leading zeros, the form of the hashes in the trace line;
// the buffer's 17th byte is the terminator.
std::string hex16(uint64_t v) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", (unsigned long long)v);
    return b;
}

// XOR with a zero byte changes nothing, so n zero bytes leave only n multiplications, wrapping at
// 64 bits. The start value must be the one given to ws_hash_bytes below.
uint64_t fnv_of_zeros(size_t n) {
    uint64_t h = 0x14650FB0739D0383ull;
    for (size_t i = 0; i < n; ++i) h *= 0x100000001B3ull;
    return h;
}

struct WsTraceTest : ::testing::Test {
    // Declared before path, whose initialiser reads it: members are built in declaration order.
    const ScratchFolder scratch{"ws_trace_"}; // the trace's, of the test's own
    std::string path = scratch.path + "/trace.jsonl";
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    void SetUp() override {
        ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
        // The trace keeps its on/off answer until it is reset, so a change of the variable needs a
        // reset with it.
        ws_trace_reset();
        ws_geometry_reset();
        env_set("QVR1_WS_TRACE", path.c_str());
        // The CPU record only borrows the vector's bytes; TearDown clears the pointer before the
        // vector goes.
        g_cpu.wram = wram.data();
    }
    void TearDown() override {
        ws_trace_reset();
        env_set("QVR1_WS_TRACE", nullptr);
        g_cpu.wram = nullptr;
    }
    // Gives the first line without its newline, or an empty string when the file cannot be opened,
    // which then fails the comparison.
    std::string line() {
        std::ifstream in(path);
        std::string s;
        std::getline(in, s);
        return s;
    }
};

TEST_F(WsTraceTest, FallbackAtTheBoundsTestIsOneExactLine) {
    // The high bytes stay 0, so one byte sets each word: mode 2, level 7, entrance 1, camera x 100
    // and upper bound 50. The lower bound stays 0, and a span of 50 is less than the 86 that two
    // margins of 43 need.
    wram[0x0032] = 2;
    wram[0x0030] = 7;
    wram[0x003E] = 1;
    wram[0x088B] = 100;
    wram[0x1B25] = 50;
    ASSERT_EQ(ws_trace_enabled(), 1);
    // Zeroed first, so a field not set below is expected as 0 in the line.
    WsTraceRecord r{};
    r.frame = 12;
    r.terrain_layer = -1;
    r.wide_mask = 1;
    r.edge_mode = 3;
    r.left_width = 43;
    r.right_width = 43;
    r.identity_hash = 0x0123456789ABCDEFull;
    // Printed unsigned, so -1 becomes 4294967295, while terrain_layer keeps its sign.
    r.change_mask = -1;
    r.reset = 1;
    r.identity_reset = 1;
    r.source_reset = 1;
    r.centered_fallback = 1;
    // The first index picks the entry of shadow_delta, the second the place in its list: [0][0] is
    // west_hit of the first, [1][1] west_miss of the second.
    r.counters_before[0][0] = 10;
    r.counters_after[0][0] = 3;   // went down (a cache reset): reports 3
    r.counters_before[1][1] = 5;
    r.counters_after[1][1] = 9;   // 4
    ws_trace_frame(&r);
    const std::string zeros = "{\"west_hit\":0,\"west_miss\":0,\"east_hit\":0,\"east_miss\":0,\"prefill_seed\":0,"
                              "\"prefill_refresh\":0,\"west_fold\":0,\"east_fold\":0,\"west_blank\":0,\"east_blank\":0,"
                              "\"west_continuation\":0,\"east_continuation\":0,\"west_raw\":0,\"east_raw\":0}";
    std::string delta0 = zeros, delta1 = zeros;
    // 12 and 13 are the lengths of the replaced text, with key, quotes, colon and digit; they must
    // change with the search text.
    delta0.replace(delta0.find("\"west_hit\":0"), 12, "\"west_hit\":3");
    delta1.replace(delta1.find("\"west_miss\":0"), 13, "\"west_miss\":4");
    const std::string want =
        "{\"schema\":\"qvr1.ws.frame.v1\",\"frame\":12,"
        "\"scene\":{\"mode\":2,\"level\":7,\"entrance\":1,\"fade\":0},"
        "\"source\":{\"bank\":0,\"metatile_bank\":0,\"map\":0,\"metatiles\":0,\"stream_vram\":0},"
        "\"identity\":{\"hash\":\"0123456789abcdef\",\"change_mask\":4294967295},"
        "\"camera\":{\"x\":100,\"y\":0,\"lower\":0,\"upper\":50,\"presentation_bias\":0,\"edge\":\"glide\","
        "\"left\":43,\"right\":43},"
        "\"prepare_ppu\":{\"bgmode\":0,\"inidisp\":0,\"main\":0,\"sub\":0,\"bgsc\":[0,0,0,0],\"h\":[0,0,0,0],"
        "\"v\":[0,0,0,0]},"
        "\"ppu\":{\"mode\":0,\"bgmode\":0,\"inidisp\":0,\"main\":0,\"sub\":0,\"bgsc\":[0,0,0,0],\"h\":[0,0,0,0],"
        "\"v\":[0,0,0,0],\"wide_mask\":1,\"render_mask\":0,\"repeat_mask\":0,\"terrain_layer\":-1},"
        "\"calibration\":{\"horizontal\":[0,0],\"vertical\":[0,0],\"selected\":0,\"definition_bank\":0,"
        "\"decode_tile_offset\":[0,0],\"grace\":0},"
        "\"decision\":{\"reset\":1,\"cold_start\":0,\"cache_rebase\":0,\"source_reset\":1,\"identity_reset\":1,"
        "\"bounds_ready\":0,\"calibration_accepted\":0,\"grace_accepted\":0,\"stream_revalidated\":0,"
        "\"shadow_commit\":0,\"shadow_frame\":0,\"prefill\":0,\"edge_extension\":0,\"cartridge_stream_ready\":0,"
        "\"centered_fallback\":1,\"debug_forced_fallback\":0},"
        "\"stream_coverage\":{\"mode\":0,\"level\":0,\"entrance\":0,\"last_layer_x\":0,\"last_selected_x\":0,"
        "\"unique\":0,\"required\":0,\"initial_count_calls\":0,\"initial_count_rejected\":0,\"selector_calls\":0,"
        "\"observed_columns\":0,\"context_valid\":0,\"ready\":0},"
        "\"world\":[{\"valid\":0,\"x\":0,\"y\":0,\"shadow_x\":0,\"shadow_y\":0},"
        "{\"valid\":0,\"x\":0,\"y\":0,\"shadow_x\":0,\"shadow_y\":0}],"
        "\"shadow_origin\":[{\"valid\":0,\"x\":0,\"y\":0},{\"valid\":0,\"x\":0,\"y\":0}],"
        "\"margin_tiles\":0,\"boundary_continuation_tiles\":0,\"boundary_adjacency_tiles\":0,\"wall_seam_tiles\":0,"
        "\"presentation_features\":0,"
        "\"shadow_delta\":[" + delta0 + "," + delta1 + "],"
        "\"hash\":{\"left\":\"0000000000000000\",\"center\":\"0000000000000000\",\"right\":\"0000000000000000\","
        "\"bg1_left\":\"0000000000000000\",\"bg1_right\":\"0000000000000000\",\"bg2_left\":\"0000000000000000\","
        "\"bg2_right\":\"0000000000000000\",\"wram\":\"" + hex16(0) + "\",\"vram\":\"" + hex16(fnv_of_zeros(65536)) +
        "\",\"cgram\":\"" + hex16(fnv_of_zeros(512)) + "\",\"ppu_oam\":\"" + hex16(fnv_of_zeros(544)) +
        "\",\"wram_oam\":\"" + hex16(0) + "\"}}";
    // WRAM is not all zero here (the scene words), so its two hashes are the bytes' own.
    std::string got = line();
    // Both hashes use the start value of the zero hashes above. The second covers 544 bytes from
    // 0x200: 512 bytes of OAM and its 32 high bytes.
    const std::string wram_hash = hex16(ws_hash_bytes(wram.data(), wram.size(), 0x14650FB0739D0383ull));
    const std::string oam_hash = hex16(ws_hash_bytes(wram.data() + 0x200, 544, 0x14650FB0739D0383ull));
    std::string expected = want;
    // Replaces the 8 characters up to the opening quote and the 16 zeros; the closing quote stays.
    // The quote after wram keeps the search from matching wram_oam.
    expected.replace(expected.find("\"wram\":\"" + hex16(0)), 8 + 16, "\"wram\":\"" + wram_hash);
    expected.replace(expected.find("\"wram_oam\":\"" + hex16(0)), 12 + 16, "\"wram_oam\":\"" + oam_hash);
    EXPECT_EQ(got, expected);
}

TEST(WsTraceHelpers, DeltasHashesAndBlend) {
    EXPECT_EQ(ws_counter_delta(10, 3), 3u);
    EXPECT_EQ(ws_counter_delta(3, 10), 7u);
    EXPECT_EQ(ws_counter_delta(5, 5), 0u);
    const uint8_t abc[3] = {'a', 'b', 'c'};
    EXPECT_EQ(ws_hash_bytes(abc, 3, 0x14650FB0739D0383ull),
              ws_hash_bytes(abc + 2, 1, ws_hash_bytes(abc, 2, 0x14650FB0739D0383ull)));  // continued
    // Each colour byte is averaged on its own and the top byte is the first pixel's: 0x10 and 0x30
    // give 0x20. Halves round down: 0xFF and 0x20 add up to 287, giving 143, or 0x8F.
    EXPECT_EQ(ws_blend_half(0xFF102030, 0x00305070), 0xFF203850u);
    EXPECT_EQ(ws_blend_half(0x00FFFFFF, 0x00FF2020), 0x00FF8F8Fu);
    EXPECT_EQ(ws_frame_columns_hash(0, 43), 0u);  // no console, no output
}

TEST(WsTraceSwitch, OffUnlessSetAndOneMessageOnFailure) {
    ws_trace_reset();
    env_set("QVR1_WS_TRACE", "0");
    EXPECT_EQ(ws_trace_enabled(), 0);
    ws_trace_reset();
    env_set("QVR1_WS_TRACE", "/nonexistent-folder/trace.jsonl");
    ::testing::internal::CaptureStderr();
    // The failed open is remembered: the second call prints nothing, or the captured text would
    // hold the message twice.
    EXPECT_EQ(ws_trace_enabled(), 0);
    EXPECT_EQ(ws_trace_enabled(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "QVR1_WS_TRACE: could not open /nonexistent-folder/trace.jsonl: No such file or directory\n");
    // No fixture cleans up here and the trace's state outlives the test, so it is reset by hand.
    ws_trace_reset();
    env_set("QVR1_WS_TRACE", nullptr);
}

} // namespace
