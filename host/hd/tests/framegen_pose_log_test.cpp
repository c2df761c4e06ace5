// The pose log (QVR1_POSE_LOG: one line per captured actor and per blended
// actor of a half) and the QVR1_POSE_DEBUG line of the first mismatch. Both
// switches are read once per process, so the work runs in a fresh child.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "util/env.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_history.h"
#include "framegen_synthesis.h"
#include "snes/ppu/ppu.h"
#include "tests/support/scratch_folder.h"

namespace {

// The pose log's path, in a folder of the test's own. The death test's child
// runs the test's body again in a program of its own: the folder is made
// once, by the test, and the child finds the path in the environment it
// inherits.
struct PoseLogFile {
    static constexpr const char* kVariable = "FRAMEGEN_POSE_LOG_TEST_PATH";
    std::unique_ptr<ScratchFolder> made;
    std::string path;
    PoseLogFile() {
        if (const char* given = std::getenv(kVariable)) {
            path = given;
            return;
        }
        made = std::make_unique<ScratchFolder>("framegen_pose_log_");
        if (made->path.empty()) return;
        path = made->path + "/pose.jsonl";
        ::setenv(kVariable, path.c_str(), 1);
    }
    ~PoseLogFile() {
        if (made) ::unsetenv(kVariable);
    }
};
constexpr int kWidth = 256;
constexpr int kPixels = kWidth * kFramegenRows;

// One 16 x 16 sprite of colour 1 captured into a fresh entry.
void capture_one_sprite(PpuState* ppu, std::vector<uint8_t>& wram) {
    ppu->margin_capacity = 0;
    for (int i = 0; i < 32768; ++i) ppu->mem.vram[i] = (i & 8) ? 0 : 0x00FF;
    uint8_t* oam = reinterpret_cast<uint8_t*>(ppu->mem.oam);
    for (int i = 0; i < 128; ++i) oam[4 * i + 1] = 240;
    oam[0] = 40;
    oam[1] = 30;
    oam[3] = 0x30;
    ppu->mem.oam_high[0] = 2;
    framegen_begin_frame();
    framegen_store_frame_record(ppu, wram.data(), 1, kWidth, 0);
}

// A history whose actor changes pose at sequence 7, shown at 5; the shown
// entry's image differs from its planes at (7, 123) when `mismatch`.
void pose_change_history(bool mismatch) {
    std::vector<uint32_t> black(kPixels, 0), first(kPixels), second(kPixels);
    for (int seq = 1; seq <= 9; ++seq) {
        framegen_begin_frame();
        PoseHistoryEntry& e = *framegen_current_entry();
        e.width = kWidth;
        e.margin = 0;
        e.stream_layer = -1;
        std::memset(e.actors, 0, sizeof e.actors);
        for (CaptureSet* set : {&e.set_a, &e.set_b}) {
            set->background_captured = 1;
            for (int i = 0; i < kPixels; ++i) set->main_plane[i] = set->sub_plane[i] = set->sprite_plane[i] = 0x0500;
            for (LineRecord& r : set->lines) {
                r = LineRecord{};
                r.tm = 0x11;
                r.brightness = 15;
                r.right_bound = kWidth;
                r.sprite_eligible = 1;
            }
        }
        PoseActor& a = e.actors[2];
        a.id = 0x3001;
        a.source = 9;
        a.centre_x = a.centre_y = 100;
        a.hash = seq < 7 ? 1 : 2;
        a.mask[48][48] = 0xE681;
        a.x0 = a.y0 = 48;
        a.x1 = a.y1 = 49;
        e.actors_ready = 1;
        if (mismatch && seq == 5) black[123 * kWidth + 7] = 0x000042;
        framegen_synthesize(black.data(), black.data(), true, first.data(), second.data(), nullptr);
        black[123 * kWidth + 7] = 0;
    }
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FramegenPoseLogDeathTest, CaptureAndBlendLines) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const PoseLogFile log;
    ASSERT_FALSE(log.path.empty()) << "no folder of the test's own under " << scratch_base();
    EXPECT_EXIT(
        {
            env_set("QVR1_POSE_LOG", log.path.c_str());
            framegen_set_capture(true);
            PpuState* ppu = ppu_create();
            std::vector<uint8_t> wram(0x20000, 0);
            capture_one_sprite(ppu, wram);
            ppu_free(ppu);
            framegen_reset_history();
            pose_change_history(false);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::vector<std::string> lines = read_lines(log.path);
    ASSERT_GE(lines.size(), 3u);
    // The captured sprite: centre (48, 38), drawn over mask columns and rows
    // 40..55; the first actor of the process has source 1.
    EXPECT_EQ(
        "{\"capture\":1,\"actor\":0,\"id\":12289,\"source\":1,\"hash\":" +
            std::to_string([] {
                // FNV-1a over the mask: 256 codes 0xE681 at rows and columns 40..55.
                uint32_t h = 0x811C9DC5u;
                for (int r = 0; r < 96; ++r)
                    for (int c = 0; c < 96; ++c) h = (h ^ ((r >= 40 && r < 56 && c >= 40 && c < 56) ? 0xE681u : 0u)) * 16777619u;
                return h;
            }()) +
            ",\"x\":48,\"y\":38,\"bounds\":[40,40,56,56]}",
        lines[0]);
    // The last host frame shows sequence 5: both halves blend slot 2.
    EXPECT_EQ("{\"display\":5,\"half\":0,\"actor\":2,\"start\":3,\"end\":7,\"alpha\":0.5000}", lines[lines.size() - 2]);
    EXPECT_EQ("{\"display\":6,\"half\":1,\"actor\":2,\"start\":3,\"end\":7,\"alpha\":0.6250}", lines.back());
}

TEST(FramegenPoseLogDeathTest, DebugLineOfTheFirstMismatch) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            env_set("QVR1_POSE_DEBUG", "1");
            framegen_set_capture(true);
            pose_change_history(true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "pose mismatch seq=5 xy=7,123 obj=0500 bg=0500,0500 actual=000042 got=000000 cg=0000 fixed=0000 "
        "select=00 math=00 main=11 sub=00");
}

} // namespace
