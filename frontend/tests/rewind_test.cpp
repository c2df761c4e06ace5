// Rewind ring, rewind records and steps, and the quick save and load slots,
// the last two against a machine booted from a small synthetic cartridge.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/host_session.h"
#include "app/rewind.h"
#include "game_fixture.h"
#include "snes/apu/apu_sync.h"
#include "audio/host_audio.h"
#include "audio_fakes.h"
#include "util/env.h"
#include "flight_recorder.h"
#include "frame_compose.h"
#include "frame_decision.h"
#include "game_hooks.h"
#include "input/controls_config.h"
#include "input/stomp.h"
#include "input_playback.h"
#include "interp/interp65816.h"
#include "interp/interp_hooks.h"
#include "util/le_bytes.h"
#include "runtime.h"
#include "settings/host_settings.h"
#include "snapshot_hooks.h"
#include "ws_geometry.h"
#include "tests/support/scratch_folder.h"

namespace {

// ---- the ring alone ------------------------------------------------------------

std::vector<uint8_t> record_of(uint8_t value, size_t size) { return std::vector<uint8_t>(size, value); }

TEST(RewindRing, CreateRefusesEmptyAndOverflowingSizes) {
    RewindRing ring;
    EXPECT_EQ(rewind_ring_create(&ring, 0, 10), 0);
    EXPECT_EQ(rewind_ring_create(&ring, 10, 0), 0);
    EXPECT_EQ(rewind_ring_create(&ring, UINT64_MAX / 2, 3), 0);
    EXPECT_EQ(ring.slots, nullptr);
    EXPECT_EQ(rewind_ring_create(&ring, uint64_t{1} << 32, uint64_t{1} << 32), 0);   // 2^64: does not fit
    ASSERT_EQ(rewind_ring_create(&ring, 16, 4), 1);
    EXPECT_EQ(ring.count, 0u);
    EXPECT_EQ(ring.head, 0u);
    std::vector<uint8_t> out(16);
    EXPECT_EQ(rewind_ring_pop(&ring, out.data()), 0);   // empty
    EXPECT_EQ(rewind_ring_push(&ring, nullptr), 0);
    rewind_ring_destroy(&ring);
    EXPECT_EQ(ring.slots, nullptr);
    EXPECT_EQ(ring.capacity, 0u);
    std::vector<uint8_t> in = record_of(1, 16);
    EXPECT_EQ(rewind_ring_push(&ring, in.data()), 0);   // no slots
}

TEST(RewindRing, WrapOverwritesTheOldestAndPopsNewestFirst) {
    RewindRing ring;
    ASSERT_EQ(rewind_ring_create(&ring, 8, 3), 1);
    for (uint8_t v = 1; v <= 5; ++v) {
        std::vector<uint8_t> r = record_of(v, 8);
        ASSERT_EQ(rewind_ring_push(&ring, r.data()), 1);
    }
    EXPECT_EQ(ring.count, 3u);
    std::vector<uint8_t> out(8);
    for (uint8_t want : {5, 4, 3}) {
        ASSERT_EQ(rewind_ring_pop(&ring, out.data()), 1);
        EXPECT_EQ(out, record_of(want, 8));
    }
    EXPECT_EQ(rewind_ring_pop(&ring, out.data()), 0);
    // Pushing after popping continues from the popped position.
    std::vector<uint8_t> r = record_of(9, 8);
    rewind_ring_push(&ring, r.data());
    ASSERT_EQ(rewind_ring_pop(&ring, out.data()), 1);
    EXPECT_EQ(out, record_of(9, 8));
    rewind_ring_destroy(&ring);
}

TEST(RewindRing, RecordLayoutSizing) {
    struct Case {
        size_t snapshot, space;
    } spaces[] = {
        {1, 524288},           {400000, 524288},        {524288, 524288},     {524289, 1048576},
        {1048577, 2097152},    {134217728, 134217728},  {134217729, 0},
    };
    for (const Case& c : spaces) EXPECT_EQ(rewind_snapshot_space(c.snapshot), c.space) << c.snapshot;
    EXPECT_EQ(kRewindRecordOverhead, 306440u);
    EXPECT_EQ(rewind_capacity_for(524288 + 306440), 161u);   // 8.05 seconds at 20 records a second
    EXPECT_EQ(rewind_capacity_for(1048576 + 306440), 99u);
    EXPECT_EQ(rewind_capacity_for(134217728 + 306440), 0u);
    EXPECT_EQ(rewind_capacity_for(1000), 300u);
}

// ---- against a machine ---------------------------------------------------------

// 32 KiB LoROM: a main loop counting in $0010 with NMI on; the NMI routine
// counts frames in $0012.
std::vector<uint8_t> counting_image() {
    const std::vector<uint8_t> reset = {
        0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x01, 0x9A,   // CLC XCE REP #$30 LDX #$01FF TXS
        0xE2, 0x20, 0xA9, 0x80, 0x8D, 0x00, 0x42,         // SEP #$20 LDA #$80 STA $4200
        0xC2, 0x20, 0xE6, 0x10, 0x80, 0xFC,               // REP #$20; INC $10; BRA
    };
    const std::vector<uint8_t> nmi = {0xE6, 0x12, 0x40};  // INC $12; RTI
    return game_test_image({{0x8000, reset}, {0xA968, nmi}});
}

std::string make_temp_dir() {
    return scratch_folder_make("qvr1_rewind_");
}

struct RewindMachineTest : ::testing::Test {
    std::vector<uint8_t> image;
    std::string old_cwd;
    std::string dir;
    StompProbe probe{};
    PlaybackTable pads{};

    void SetUp() override {
        env_set("KESTRUN_TIER2_DIR", QVR1_BINARY_DIR "/tier2");
        audio_fakes_reset();
        host_session_reset();
        rewind_reset_for_test();
        host_audio_reset_for_test();
        g_controls = ControlsConfig{};
        g_host_settings = HostSettings{};
        g_controls.assist_enabled = 1;
        image = counting_image();
        runtime_set_game_hooks(game_hooks_get());
        ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
        ws_bind_framebuffer(g_frame_buffer, 256 * 4);

        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old_cwd = cwd;
        dir = make_temp_dir();
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(chdir(dir.c_str()), 0);

        // The frame loop's stomp probe and pad table.
        probe = StompProbe{1, 2, 3, 4, 5};
        char error[64];
        ASSERT_TRUE(playback_append(&pads, 0x80, 10, error, sizeof error, 0));
        rewind_bind_frame_state(&probe, &pads);
    }

    void TearDown() override {
        rewind_reset_for_test();
        playback_free(&pads);
        flight_recorder_free();
        flight_recorder_set_snapshot_writer(nullptr);
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        runtime_shutdown();
        runtime_set_game_hooks(nullptr);
        game_hooks_reset();
        snapshot_hooks_reset();
        frame_compose_reset();
        ws_frame_decision_reset();
        ws_geometry_reset();
        interp_hooks_reset();
        interp_set_pea_c2ae_clears_y(false);
        apu_sync_reset();
        env_cache_reset();
    }

    uint8_t frames_counted() { return runtime_wram()[0x12]; }

    // One game frame as the loop runs it: record, run, a picture, count.
    void game_frame() {
        rewind_record();
        runtime_run_frame(0);
        g_frame_buffer[0] = 0xA000u + g_host.host_frame;
        g_frame_buffer[kFrameMaxWidth * kFrameHeight - 1] = frames_counted();
        ++g_host.host_frame;
    }

    void expect_state_jump_services(int times) {
        EXPECT_EQ(g_fakes.framegen_resets, times);
        EXPECT_EQ(g_fakes.cue_updates, times);
        EXPECT_EQ(g_fakes.rumble_stops, times);
        EXPECT_EQ(probe.valid, 0);
        EXPECT_EQ(probe.slot, 0);
        EXPECT_EQ(pads.count, 0u);
        EXPECT_EQ(pads.masks, nullptr);
        EXPECT_EQ(g_host.resync_request, 1);
    }
};

TEST_F(RewindMachineTest, RecordsEveryThirdFrameAndStepsBackNewestFirst) {
    testing::internal::CaptureStderr();
    std::vector<uint8_t> counted_at_record;
    std::vector<uint32_t> picture_at_record;
    for (int i = 0; i < 10; ++i) {
        if (g_host.host_frame % 3 == 0) {
            counted_at_record.push_back(frames_counted());
            picture_at_record.push_back(g_frame_buffer[0]);
        }
        game_frame();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rewind_ring_count(), 4u);   // frames 0, 3, 6, 9

    // One sizing line, from the first record.
    const size_t space = rewind_space();
    ASSERT_GE(space, kRewindSpaceMin);
    char line[160];
    const size_t record = space + kRewindRecordOverhead;
    const size_t capacity = rewind_capacity_for(record);
    std::snprintf(line, sizeof line, "record=%zu capacity=%zu seconds=%.2f\n", record, capacity, capacity / 20.0);
    EXPECT_EQ(err.rfind("[rewind] state=", 0), 0u) << err;
    EXPECT_NE(err.find(line), std::string::npos) << err;
    EXPECT_EQ(err.find("[rewind]", 1), std::string::npos) << err;

    for (int k = 3; k >= 0; --k) {
        rewind_step();
        EXPECT_EQ(frames_counted(), counted_at_record[k]) << k;
        EXPECT_EQ(g_frame_buffer[0], picture_at_record[k]) << k;
    }
    EXPECT_EQ(rewind_steps_taken(), 4u);
    expect_state_jump_services(4);

    // Past the oldest record: the last restored state and picture stay.
    g_frame_buffer[0] = 0x1234;
    rewind_step();
    EXPECT_EQ(rewind_steps_taken(), 4u);
    EXPECT_EQ(frames_counted(), counted_at_record[0]);
    EXPECT_EQ(g_frame_buffer[0], 0x1234u);
    // Running on from there retraces the recorded timeline.
    for (int i = 0; i < 3; ++i) game_frame();
    EXPECT_EQ(frames_counted(), counted_at_record[1]);
    EXPECT_GT(counted_at_record[3], counted_at_record[1]);
}

TEST_F(RewindMachineTest, AssistsOffRecordNothing) {
    g_controls.assist_enabled = 0;
    for (int i = 0; i < 7; ++i) game_frame();
    EXPECT_EQ(rewind_ring_count(), 0u);
    EXPECT_EQ(rewind_space(), 0u);
    const uint8_t now = frames_counted();
    rewind_step();
    EXPECT_EQ(frames_counted(), now);
    EXPECT_EQ(rewind_steps_taken(), 0u);
    EXPECT_EQ(g_fakes.framegen_resets, 0);
}

TEST_F(RewindMachineTest, ACorruptRecordPausesAndClearsTheHistory) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 4; ++i) game_frame();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rewind_ring_count(), 2u);
    // The newest record claims a snapshot longer than its space.
    const RewindRing* ring = rewind_ring();
    uint8_t* newest = ring->slots + ((ring->head + ring->capacity - 1) % ring->capacity) * ring->record_size;
    put_u64(newest, rewind_space() + 1);
    rewind_step();
    EXPECT_EQ(g_host.paused, 1);
    EXPECT_STREQ(g_host.status_text, "rewind load failed; paused");
    EXPECT_EQ(rewind_ring_count(), 0u);
    EXPECT_EQ(rewind_space(), 0u);
    EXPECT_EQ(rewind_steps_taken(), 0u);

    // A snapshot the runtime refuses fails the same way.
    g_host.paused = 0;
    host_status("ready");
    for (int i = 0; i < 3; ++i) game_frame();
    ASSERT_EQ(rewind_ring_count(), 1u);
    newest = ring->slots + ((ring->head + ring->capacity - 1) % ring->capacity) * ring->record_size;
    std::memset(newest + 8, 0xEE, 16);   // magic and version
    rewind_step();
    EXPECT_EQ(g_host.paused, 1);
    EXPECT_STREQ(g_host.status_text, "rewind load failed; paused");
}

TEST_F(RewindMachineTest, QuickSaveThenQuickLoadRestoresTheMachine) {
    for (int i = 0; i < 5; ++i) game_frame();
    const uint8_t saved_count = frames_counted();
    const size_t history = rewind_ring_count();
    ASSERT_GT(history, 0u);

    quick_save();
    EXPECT_STREQ(g_host.status_text, "saved quicksave.state");
    EXPECT_EQ(g_host.resync_request, 1);
    EXPECT_EQ(g_fakes.ui_refreshes, 1);
    EXPECT_EQ(access("quicksave.state", F_OK), 0);
    EXPECT_EQ(rewind_ring_count(), history);   // a save keeps the history

    for (int i = 0; i < 4; ++i) game_frame();
    ASSERT_NE(frames_counted(), saved_count);
    g_host.resync_request = 0;
    quick_load();
    EXPECT_EQ(frames_counted(), saved_count);
    EXPECT_STREQ(g_host.status_text, "loaded quicksave.state");
    EXPECT_EQ(rewind_ring_count(), 0u);   // a load clears it
    EXPECT_EQ(rewind_space(), 0u);
    EXPECT_EQ(g_fakes.show_frames, 1);
    EXPECT_EQ(g_fakes.ui_refreshes, 2);
    expect_state_jump_services(1);
}

TEST_F(RewindMachineTest, SlotsFailuresAndTheRecorder) {
    // state_slot picks the file; 2 is "slot3.state".
    const char* names[] = {"quicksave.state", "slot2.state", "slot3.state", "slot4.state", "slot5.state"};
    for (int slot = 0; slot < 5; ++slot) {
        g_host_settings.state_slot = slot;
        EXPECT_STREQ(quick_slot_file(), names[slot]);
    }
    g_host_settings.state_slot = 2;
    quick_save();
    EXPECT_STREQ(g_host.status_text, "saved slot3.state");
    EXPECT_EQ(access("slot3.state", F_OK), 0);

    // A missing file and an unwritable name report failure in the status line.
    g_host_settings.state_slot = 3;
    g_host.resync_request = 0;
    quick_load();
    EXPECT_STREQ(g_host.status_text, "quick load FAILED");
    EXPECT_EQ(g_host.resync_request, 1);
    EXPECT_EQ(g_fakes.show_frames, 0);
    EXPECT_EQ(g_fakes.framegen_resets, 0);
    ASSERT_EQ(mkdir("slot4.state", 0777), 0);
    testing::internal::CaptureStdout();
    quick_save();
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(g_host.status_text, "quick save FAILED");

    // Without the flight recorder a repro export fails with its reason.
    repro_export();
    EXPECT_STREQ(g_host.status_text, "repro failed: flight recorder is disabled (set QVR1_FLIGHT_RECORDER=1)");

    // With it, a load re-anchors it; a re-anchor that fails is reported.
    env_set("QVR1_FLIGHT_RECORDER", "1");
    env_set("QVR1_FLIGHT_RECORDER_DIR", (dir + "/recorder").c_str());
    char error[256];
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    g_host_settings.state_slot = 2;
    quick_load();
    EXPECT_STREQ(g_host.status_text, "loaded slot3.state");
    testing::internal::CaptureStderr();
    repro_export();
    const std::string said = testing::internal::GetCapturedStderr();
    // Standard error names the bundle whole; the status line too where it
    // has room, else the recorder's folder cut before the bundle's own name.
    const std::string head = "repro: " + dir + "/recorder";
    const size_t at = said.find(head + "/");
    ASSERT_NE(at, std::string::npos) << said;
    const std::string line = said.substr(at, said.find('\n', at) - at);
    const std::string status = g_host.status_text;
    if (line.size() < sizeof g_host.status_text) {
        EXPECT_EQ(status, line);
    } else {
        const std::string bundle = line.substr(head.size());  // "/<the bundle's own name>"
        EXPECT_EQ(status.rfind("repro: ", 0), 0u) << status;
        EXPECT_NE(status.find("..."), std::string::npos) << status;
        EXPECT_TRUE(status.size() >= bundle.size() && status.compare(status.size() - bundle.size(), bundle.size(), bundle) == 0)
            << status << " does not end with " << bundle;
    }
    flight_recorder_set_snapshot_writer([](uint8_t*, size_t) -> size_t { return 0; });
    quick_load();
    EXPECT_STREQ(g_host.status_text, "loaded; recorder reanchor failed: unable to size native snapshot");
    testing::internal::CaptureStderr();
    recorder_reanchor_report();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "recorder reanchor failed: unable to size native snapshot\n");
    env_set("QVR1_FLIGHT_RECORDER", nullptr);
    env_set("QVR1_FLIGHT_RECORDER_DIR", nullptr);
}

// F9 failing at a long relative recorder folder, in a long working folder:
// standard error has the whole message; the status line cuts the working
// folder first, then the recorder's, and keeps "relative to" and the reason,
// so it never names a folder that is not there.
TEST_F(RewindMachineTest, AReproFailureAtARelativeFolderSaysWhereItWasLookedFor) {
    std::string user = dir + "/f1-a-";
    while (user.size() < 120) user += 'U';
    ASSERT_EQ(mkdir(user.c_str(), 0777), 0);
    ASSERT_EQ(chdir(user.c_str()), 0);
    FILE* p = std::fopen("p", "wb");  // no folder can be made under a file
    ASSERT_NE(p, nullptr);
    std::fclose(p);
    const std::string recorder = "p/rec-" + std::string(106, 'L');
    env_set("QVR1_FLIGHT_RECORDER", "1");
    env_set("QVR1_FLIGHT_RECORDER_DIR", recorder.c_str());
    char error[256];
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    testing::internal::CaptureStderr();
    repro_export();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string head = "repro failed: unable to create the flight recorder folder ";
    EXPECT_EQ(said, head + recorder + " (relative to " + user + "): Not a directory\n");
    const std::string line = g_host.status_text;
    // The words whole, each name whole or a head of it and the mark.
    auto named = [&](size_t* at, const std::string& name) {
        if (line.compare(*at, name.size(), name) == 0) return *at += name.size(), true;
        for (size_t kept = name.size(); kept-- > 0;)
            if (line.compare(*at, kept + 3, name.substr(0, kept) + "...") == 0) return *at += kept + 3, true;
        return false;
    };
    size_t at = 0;
    const bool framed = line.compare(0, head.size(), head) == 0 && (at = head.size(), named(&at, recorder)) &&
                        line.compare(at, 14, " (relative to ") == 0 && (at += 14, named(&at, user)) &&
                        line.substr(at) == "): Not a directory";
    EXPECT_TRUE(framed) << line;
    EXPECT_NE(line.find("..."), std::string::npos) << "the line has room for every name: " << line;
    ASSERT_EQ(chdir(dir.c_str()), 0);
    env_set("QVR1_FLIGHT_RECORDER", nullptr);
    env_set("QVR1_FLIGHT_RECORDER_DIR", nullptr);
}

} // namespace
