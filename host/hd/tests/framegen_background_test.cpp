// Background re-composition: the smoothed scroll estimates over the pose
// history, the line check, the resampled layers against PPU renders at the
// new positions, the switch, and the worker (bit-identical to inline work,
// started and stopped repeatedly, joined at exit, its priority and that of
// the band pool it uses).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "thread_nice_fake.h"
#include "thread_priority.h"
#include "util/env.h"
#include "tests/support/scratch_folder.h"
#include "framegen_background.h"
#include "framegen_colour.h"
#include "framegen_colour_scene.h"
#include "hd_band_pool.h"

extern char** environ;

namespace {

constexpr int kW = 342;
constexpr uint32_t kHash = 0x5151;

struct FramegenBackgroundTest : ::testing::Test {
    void SetUp() override {
        ppu_globals_reset();
        framegen_set_capture(false);
        framegen_set_capture(true);
        env_set("QVR1_FRAMEGEN_BG", nullptr);
        env_set("QVR1_FRAMEGEN_BG_SYNC", nullptr);
        env_set("QVR1_BG_MOTION_LOG", nullptr);
        framegen_bg_reset_switches();
    }
    void TearDown() override {
        framegen_set_capture(false);
        env_set("QVR1_FRAMEGEN_BG", nullptr);
        env_set("QVR1_FRAMEGEN_BG_SYNC", nullptr);
        env_set("QVR1_BG_MOTION_LOG", nullptr);
        framegen_bg_reset_switches();
    }

    // Fields the actor capture fills in the real flow.
    static void describe(PoseHistoryEntry* e, int stream_layer) {
        e->width = kW;
        e->margin = 43;
        e->stream_layer = stream_layer;
        e->register_hash = kHash;
    }
    // Opens a synthetic entry: every line eligible, layer scrolls given per
    // layer (the same on every line).
    static PoseHistoryEntry* open_entry(int stream_layer, const int h[3], const int v[3] = nullptr) {
        framegen_begin_frame();
        PoseHistoryEntry* e = framegen_current_entry();
        describe(e, stream_layer);
        std::memset(e->set_a.line_eligible, 1, sizeof e->set_a.line_eligible);
        for (int l = 0; l < 3; ++l)
            for (int y = 0; y < kFramegenRows; ++y) {
                e->set_a.layer_hscroll[l][y] = static_cast<uint16_t>(h[l] & 0x3FF);
                e->set_a.layer_vscroll[l][y] = static_cast<uint16_t>((v ? v[l] : 0) & 0x3FF);
            }
        return e;
    }
    // What the synthesis does once the entry is complete.
    static void finish(PoseHistoryEntry* e) {
        e->actors_ready = 1;
        e->synthesized = 1;
        FramegenHistory* h = framegen_history();
        h->length = std::min(h->length + 1, kFramegenHistory);
    }
    // Sixteen entries 1..16 with layer 1's horizontal scroll value(i).
    template <typename F>
    static void history(int stream_layer, F value) {
        for (int i = 1; i <= 16; ++i) {
            const int h[3] = {7, value(i), 3};
            finish(open_entry(stream_layer, h));
        }
    }
    static float estimate(uint32_t seq, int half, int axis = 0, int layer = 1, int line = 10) {
        const PoseHistoryEntry* e = pose_history_find(seq);
        EXPECT_NE(e, nullptr) << seq;
        if (!e) return -9999.0f;
        return bg_layer_scroll_estimate(e, half == 1 ? pose_history_find(seq - 1) : nullptr, half, axis, layer, line);
    }
};

TEST_F(FramegenBackgroundTest, ScrollDiffIsTenBitSigned) {
    EXPECT_EQ(scroll_diff10(600, 0), -424);
    EXPECT_EQ(scroll_diff10(0, 600), 424);
    EXPECT_EQ(scroll_diff10(5, 1020), 9);
    EXPECT_EQ(scroll_diff10(1020, 5), -9);
    EXPECT_EQ(scroll_diff10(512, 0), -512);
    EXPECT_EQ(scroll_diff10(511, 0), 511);
}

TEST_F(FramegenBackgroundTest, WithoutAStreamLayerNothingIsAveraged) {
    history(-1, [](int i) { return 100 + 3 * i; });
    EXPECT_EQ(estimate(8, 0), 124.0f);
    // The second half steps halfway back towards the entry before.
    EXPECT_EQ(estimate(8, 1), 122.5f);
    EXPECT_EQ(estimate(8, 0, 0, 0), 7.0f);
}

TEST_F(FramegenBackgroundTest, StreamLayerKeepsItsExactPosition) {
    history(1, [](int i) { return 100 + (i * i) % 7; });
    EXPECT_EQ(estimate(8, 0), static_cast<float>(100 + 64 % 7));
    EXPECT_EQ(estimate(8, 1), 100 + 64 % 7 - 0.5f * (64 % 7 - 49 % 7));
}

// A position read modulo the 10-bit scroll range.
float mod1024(float v) { return v < 0.0f ? v + 1024.0f : (v >= 1024.0f ? v - 1024.0f : v); }

TEST_F(FramegenBackgroundTest, ParallaxAtHalfSpeedStepsSteadily) {
    // One pixel every two frames, across the 10-bit wrap: the first half of
    // entry f sits at f / 2 - 0.25, the second half a quarter before it, so
    // the positions advance by a steady quarter pixel per half.
    history(0, [](int i) { return (1018 + i / 2) & 0x3FF; });
    for (uint32_t f = 5; f <= 12; ++f) {
        EXPECT_FLOAT_EQ(mod1024(estimate(f, 0)), 1018.0f + f / 2.0f - 0.25f) << f;
        EXPECT_FLOAT_EQ(mod1024(estimate(f, 1)), 1018.0f + f / 2.0f - 0.5f) << f;
    }
}

TEST_F(FramegenBackgroundTest, AveragingStopsAtAnotherRegisterHashOrAJumpOfNine) {
    // Entries after 8 sit 8 pixels further: a step of 8 still averages.
    history(0, [](int i) { return i > 8 ? 108 : 100; });
    EXPECT_FLOAT_EQ(estimate(8, 0), 100.0f + (3 * 8 + 0.5f * 8) / 8);
    // The vertical axis and the other layers were all still.
    EXPECT_EQ(estimate(8, 0, 1), 0.0f);
    EXPECT_EQ(estimate(8, 0, 0, 2), 3.0f);
    framegen_set_capture(false);
    framegen_set_capture(true);
    history(0, [](int i) { return i > 8 ? 109 : 100; });
    EXPECT_EQ(estimate(8, 0), 100.0f);
    framegen_set_capture(false);
    framegen_set_capture(true);
    history(0, [](int i) { return 100 + (i > 8 ? 4 : 0); });
    EXPECT_FLOAT_EQ(estimate(8, 0), 102.0f - 0.25f);
    pose_history_find(11)->register_hash = kHash + 1;
    EXPECT_EQ(estimate(8, 0), 100.0f);
    pose_history_find(11)->register_hash = kHash;
    pose_history_find(6)->set_a.line_eligible[10] = 0;
    EXPECT_EQ(estimate(8, 0), 100.0f);
    EXPECT_FLOAT_EQ(estimate(8, 0, 0, 1, 11), 102.0f - 0.25f);
    // A window reaching past the newest entry is not averaged.
    EXPECT_EQ(estimate(13, 0), 104.0f);
}

// The PPU scene as a history: entry `shown` captured from the PPU with BG2's
// horizontal scroll at 100, its eight neighbours synthetic with BG2 at
// `neighbour`, BG1 the stream layer. With `set_b` the entry's in-between
// frame is captured too, BG2 a pixel back and a line down.
struct SceneHistory {
    fgscene::Scene scene;
    PoseHistoryEntry* shown = nullptr;
    void build(int neighbour, bool set_b = false) {
        scene.paint(21);
        scene.set_margins(43, 43, 43);
        PpuState* p = scene.ppu;
        p->hofs[0] = 5;
        p->hofs[1] = 100;
        p->hofs[2] = 17;
        p->cgadsub = 0x42;  // BG2 half-adds the fixed colour
        p->window_sel = 0x20u << 16;
        p->window_pos[0] = 70;
        p->window_pos[1] = 160;
        p->cgwsel = 0x10;  // only inside the window
        const int h[3] = {5, neighbour, 17};
        for (int i = 0; i < 4; ++i) FramegenBackgroundTest::finish(FramegenBackgroundTest::open_entry(0, h));
        shown = scene.capture();
        if (set_b) {
            p->hofs[1] = 99;
            p->vofs[1] = 1;
            scene.capture(true, false);
            p->hofs[1] = 100;
            p->vofs[1] = 0;
        }
        FramegenBackgroundTest::describe(shown, 0);
        FramegenBackgroundTest::finish(shown);
        for (int i = 0; i < 4; ++i) FramegenBackgroundTest::finish(FramegenBackgroundTest::open_entry(0, h));
    }
};

TEST_F(FramegenBackgroundTest, AWholePixelMoveReproducesThePpuAtTheNewScroll) {
    SceneHistory sh;
    sh.build(108);  // neighbours 8 further: BG2 moves to 107
    const PoseHistoryEntry* e = sh.shown;
    ASSERT_EQ(bg_layer_scroll_estimate(e, nullptr, 0, 0, 1, 50), 107.0f);
    ASSERT_EQ(bg_layer_scroll_estimate(e, nullptr, 0, 0, 2, 50), 17.0f);
    std::vector<uint32_t> out(e->set_a.image, e->set_a.image + kW * 224);
    framegen_layered_clear(kW);
    bg_layer_resample(e, nullptr, 0, out.data());
    const BgResampleStats* st = bg_layer_resample_stats();
    EXPECT_EQ(st->failed_rows, 0);
    EXPECT_GT(st->pixels, 224 * 100);
    EXPECT_EQ(st->h[1], 107.0f);

    std::vector<uint32_t> reference(kPpuLineWords * 224, 0);
    sh.scene.ppu->hofs[1] = 107;
    sh.scene.render(reference.data());
    int differences = 0, changed = 0;
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < kW - 7; ++x) {
            const int i = y * kW + x;
            if (out[i] != (reference[i] & 0xFFFFFF) && differences++ == 0)
                ADD_FAILURE() << "column " << x << " row " << y << std::hex << ": " << out[i] << " PPU "
                              << reference[i];
            if (out[i] != e->set_a.image[i]) ++changed;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(changed, 224 * 50);
    // The last seven columns have no source: they keep the captured pixels.
    for (int y = 0; y < 224; ++y)
        for (int x = kW - 7; x < kW; ++x) EXPECT_EQ(out[y * kW + x], e->set_a.image[y * kW + x]);
    // Layered colours of re-composed pixels hold the background alone.
    const LayeredPixel* lp = framegen_layered_pixels();
    int valid = 0;
    for (int i = 0; i < kW * 224; ++i) valid += lp[i].valid;
    EXPECT_EQ(valid, st->pixels);
}

TEST_F(FramegenBackgroundTest, AFailedLineIsCountedAndKeepsItsPixels) {
    SceneHistory sh;
    sh.build(108);
    PoseHistoryEntry* e = sh.shown;
    e->set_a.main_plane[50 * kW + 200] ^= 0x0001;
    e->set_a.main_plane[51 * kW + 10] = 0x0500;
    std::vector<uint32_t> out(e->set_a.image, e->set_a.image + kW * 224);
    bg_layer_resample(e, nullptr, 0, out.data());
    EXPECT_EQ(bg_layer_resample_stats()->failed_rows, 2);
    for (int y : {50, 51})
        for (int x = 0; x < kW; ++x) ASSERT_EQ(out[y * kW + x], e->set_a.image[y * kW + x]) << x << "," << y;
    int changed = 0;
    for (int x = 0; x < kW; ++x) changed += out[52 * kW + x] != e->set_a.image[52 * kW + x];
    EXPECT_GT(changed, 0);
}

TEST_F(FramegenBackgroundTest, SwitchOffLeavesTheImageUnchanged) {
    env_set("QVR1_FRAMEGEN_BG", "0");
    framegen_bg_reset_switches();
    SceneHistory sh;
    sh.build(108);
    const PoseHistoryEntry* e = sh.shown;
    std::vector<uint32_t> out(e->set_a.image, e->set_a.image + kW * 224);
    framegen_layered_clear(kW);
    bg_layer_resample_start(e, nullptr, 0, out.data());
    bg_layer_resample_wait();
    EXPECT_TRUE(std::equal(out.begin(), out.end(), e->set_a.image));
    const LayeredPixel* lp = framegen_layered_pixels();
    for (int i = 0; i < kW * 224; ++i) ASSERT_EQ(lp[i].valid, 0);
}

// Runs both halves of a fractional move through start and wait; returns the
// outputs and the layered pixels of each.
struct HalfResult {
    std::vector<uint32_t> out[2];
    std::vector<uint8_t> layered[2];
    int pixels[2];
};

HalfResult run_halves(SceneHistory& sh) {
    HalfResult r;
    PoseHistoryEntry* e = sh.shown;
    const PoseHistoryEntry* before = pose_history_find(e->sequence - 1);
    for (int half = 0; half < 2; ++half) {
        const CaptureSet& s = half ? e->set_b : e->set_a;
        r.out[half].assign(s.image, s.image + kW * 224);
        framegen_layered_clear(kW);
        bg_layer_resample_start(e, before, half, r.out[half].data());
        bg_layer_resample_wait();
        const uint8_t* lp = reinterpret_cast<const uint8_t*>(framegen_layered_pixels());
        r.layered[half].assign(lp, lp + sizeof(LayeredPixel) * kW * 224);
        r.pixels[half] = bg_layer_resample_stats()->pixels;
    }
    return r;
}

TEST_F(FramegenBackgroundTest, WorkerOutputEqualsInlineOutputBitForBit) {
    SceneHistory sh;
    sh.build(103, true);  // BG2 averages to 102.625, with vertical taps in set B
    ASSERT_TRUE(sh.shown->set_b.background_captured);

    const HalfResult worker = run_halves(sh);
    EXPECT_TRUE(framegen_bg_worker_running());
    env_set("QVR1_FRAMEGEN_BG_SYNC", "1");
    framegen_bg_reset_switches();
    const HalfResult inline_run = run_halves(sh);
    EXPECT_FALSE(framegen_bg_worker_running());
    for (int half = 0; half < 2; ++half) {
        EXPECT_GT(worker.pixels[half], 224 * 100) << half;
        EXPECT_EQ(worker.pixels[half], inline_run.pixels[half]);
        EXPECT_TRUE(worker.out[half] == inline_run.out[half]) << half;
        EXPECT_TRUE(worker.layered[half] == inline_run.layered[half]) << half;
    }
    // The fractional move changed pixels in both halves.
    EXPECT_FALSE(std::equal(worker.out[0].begin(), worker.out[0].end(), sh.shown->set_a.image));
    EXPECT_FALSE(std::equal(worker.out[1].begin(), worker.out[1].end(), sh.shown->set_b.image));
}

TEST_F(FramegenBackgroundTest, MotionLogLine) {
    const ScratchFolder scratch("framegen_bg_motion_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string path = scratch.path + "/motion.jsonl";
    env_set("QVR1_BG_MOTION_LOG", path.c_str());
    framegen_bg_reset_switches();
    SceneHistory sh;
    sh.build(108);
    std::vector<uint32_t> out(sh.shown->set_a.image, sh.shown->set_a.image + kW * 224);
    bg_layer_resample_start(sh.shown, nullptr, 0, out.data());
    bg_layer_resample_wait();
    framegen_bg_reset_switches();  // closes the log
    std::ifstream in(path);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const BgResampleStats* st = bg_layer_resample_stats();
    char expected[256];
    std::snprintf(expected, sizeof expected,
                  "{\"source\":5.0,\"pixels\":%d,\"oracle_failed_rows\":0,\"h\":[5.0000,107.0000,17.0000],"
                  "\"v\":[0.0000,0.0000,0.0000],\"ms\":",
                  st->pixels);
    EXPECT_EQ(line.rfind(expected, 0), 0u) << line;
    EXPECT_EQ(line.back(), '}');
    EXPECT_FALSE(std::getline(in, line));
}

TEST_F(FramegenBackgroundTest, WorkerStartsAndStopsRepeatedly) {
    SceneHistory sh;
    sh.build(103);
    std::vector<uint32_t> out(kW * 224);
    for (int round = 0; round < 20; ++round) {
        std::copy(sh.shown->set_a.image, sh.shown->set_a.image + kW * 224, out.begin());
        bg_layer_resample_start(sh.shown, nullptr, 0, out.data());
        EXPECT_TRUE(framegen_bg_worker_running());
        if (round % 2) bg_layer_resample_wait();
        bg_layer_resample_wait();  // a second wait returns at once
        EXPECT_GT(bg_layer_resample_stats()->pixels, 0);
        if (round % 3 == 0) {
            // Stopping with a request in flight waits for it first.
            bg_layer_resample_start(sh.shown, nullptr, 0, out.data());
        }
        framegen_bg_worker_stop();
        EXPECT_FALSE(framegen_bg_worker_running());
        framegen_bg_worker_stop();
    }
    // A history reset (rewind step, state load) waits for the request and
    // keeps the thread; switching capture off stops it.
    bg_layer_resample_start(sh.shown, nullptr, 0, out.data());
    framegen_reset_history();
    EXPECT_TRUE(framegen_bg_worker_running());
    framegen_set_capture(false);
    EXPECT_FALSE(framegen_bg_worker_running());
}

// As in the program, the worker and the band pool its work uses are started
// by a thread that runs raised (the main thread, five steps above the
// base). The worker runs one step above the process's base, not above what
// it inherited; the pool's threads run at the base. The stand-in calls give
// a new thread the value of the thread that started it.
TEST_F(FramegenBackgroundTest, WorkerRunsOneStepAboveTheBaseAndTheBandPoolAtIt) {
    framegen_bg_worker_stop();
    hd_band_pool_stop();
    thread_priority_reset_for_test();
    fake_nice_reset(2, -20);
    const ThreadNiceCalls calls = {fake_nice_get, fake_nice_set};
    thread_priority_set_calls(&calls);
    ASSERT_EQ(thread_priority_record_base(), 0);
    ASSERT_EQ(thread_priority_raise(5), 5);

    SceneHistory sh;
    sh.build(103);
    std::vector<uint32_t> out(sh.shown->set_a.image, sh.shown->set_a.image + kW * 224);
    bg_layer_resample_start(sh.shown, nullptr, 0, out.data());
    bg_layer_resample_wait();
    const int32_t pool_threads = hd_band_pool_workers();
    framegen_bg_worker_stop();
    hd_band_pool_stop();  // every pool thread has run its start

    const std::vector<FakeNiceThread> others = fake_nice_others();
    ASSERT_EQ(static_cast<int32_t>(others.size()), 1 + pool_threads);
    int workers = 0;
    for (const FakeNiceThread& t : others) {
        EXPECT_EQ(t.inherited, -3);
        ASSERT_GT(t.sets, 0);
        if (t.first_set == 1)
            ++workers;
        else
            EXPECT_EQ(t.first_set, 2);
    }
    EXPECT_EQ(workers, 1);
    thread_priority_to_base();
    EXPECT_EQ(fake_nice_starter().nice, 2);
    thread_priority_reset_for_test();
}

// Run by the test below in a child process: leaves the worker running with a
// request in flight and lets the program end.
TEST(FramegenWorkerChild, EndsWithTheWorkerRunning) {
    if (!env_flag("QVR1_FG_WORKER_CHILD")) GTEST_SKIP() << "runs only as the child of WorkerIsJoinedAtExit";
    framegen_set_capture(true);
    static fgscene::Scene scene;
    scene.paint(3);
    scene.set_margins(43, 43, 43);
    PoseHistoryEntry* e = scene.capture();
    e->width = kW;
    e->stream_layer = -1;
    static std::vector<uint32_t> out(kW * 224);
    for (int i = 0; i < 3; ++i) {
        bg_layer_resample_start(e, nullptr, 0, out.data());
        bg_layer_resample_wait();
        framegen_bg_worker_stop();
    }
    bg_layer_resample_start(e, nullptr, 0, out.data());
    EXPECT_TRUE(framegen_bg_worker_running());
}

TEST(FramegenWorker, WorkerIsJoinedAtExit) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    exe[n] = 0;
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    env_text.emplace_back("QVR1_FG_WORKER_CHILD=1");
    std::vector<char*> envp;
    for (std::string& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=FramegenWorkerChild.EndsWithTheWorkerRunning";
    char* argv[] = {exe, filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
