// HD scene diagnostics: the coverage, audit and scene trace lines, the debug
// line limit, the one-time scene export, and the snapshot size and material
// accessors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hd_diag.h"
#include "hd_pack.h"
#include "hd_pass.h"
#include "hd_scene.h"
#include "hd_test_pack.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

// Runs short frames with a diagnostic option set and compares the files, stderr text or snapshot
// words that come out. The PPU's line renderer is never called, so the frame buffer keeps the
// colours a test puts there, and the number of pixels that differ from the empty scene is known
// beforehand. Options go in through reset_pass, which therefore comes before the first run_frame
// and also restarts the frame numbers at 1. Trace files go to a temporary directory and are read
// back whole.
std::string text_of(const std::string& path) {
    const Bytes b = read_file(path);
    return std::string(b.begin(), b.end());
}

class HdDiagTest : public ::testing::Test {
protected:
    void SetUp() override {
        ppu = ppu_create();
        wram.assign(0x20000, 0);
        wram[0x003E] = 22;
        wram[0x088B] = 0x34, wram[0x088C] = 0x12; // camera x 0x1234
        wram[0x0895] = 0x10;                      // camera y 16
        frame.assign(256 * 224, 0xFF00FF00u);    // nothing the empty scene reproduces
        ppu_set_output(ppu, frame.data(), 256 * 4, kPpuOutWholeLine);
        ppu->bgmode = 1;
        ppu->inidisp = 15;
        ppu->tm = 0x11;
    }
    void TearDown() override {
        ppu_free(ppu);
        reset_pass();
    }
    // The same call order as a real frame, but without ppu_run_line. The registers are taken as
    // the test set them, and frame is compared, not drawn.
    void run_frame() {
        hd_sprite_capture(ppu, wram.data(), 0);
        for (int line = 0; line <= 224; ++line) hd_sprite_render_line(ppu, line);
        hd_frame_end(ppu);
    }
    TempDir dir;
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram;
    std::vector<uint32_t> frame;
};

TEST_F(HdDiagTest, CoverageLines) {
    const std::string path = dir.path + "/coverage.jsonl";
    reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_COVERAGE_TRACE", path.c_str()}});
    // Bit 7 is forced blank, which makes the frame unsupported. 0x8F appears as 143 in the trace
    // line.
    ppu->inidisp = 0x0F | 0x80;
    ppu->cgwsel = 0x30, ppu->cgadsub = 0x21, ppu->mosaic = 0x10;
    run_frame();
    ppu->inidisp = 15, ppu->cgwsel = 0, ppu->cgadsub = 0, ppu->mosaic = 0;
    run_frame();
    // The rejected frame gets the short line with the registers. The next one is frame 2 but
    // hd_frame 1, as that number counts supported frames. All 256 * 224 = 57344 pixels differ.
    EXPECT_EQ("{\"frame\":1,\"supported\":false,\"entrance\":22,\"camera\":[4660,16],\"reason\":\"scene_guard\","
              "\"eligible_scene\":true,\"bgmode\":1,\"inidisp\":143,\"mosaic\":16,\"window_main\":0,\"cgwsel\":48,"
              "\"cgadsub\":33}\n"
              "{\"frame\":2,\"hd_frame\":1,\"supported\":true,\"entrance\":22,\"camera\":[4660,16],"
              "\"fixed_plate\":\"none\",\"native_mismatch_pixels\":57344,\"source_samples\":[0,0,0,0],"
              "\"missing_samples\":[0,0,0,0],\"visible_pixels\":[0,0,0,0],\"visible_missing\":[0,0,0,0],"
              "\"center_alias_hits\":0,\"object_silhouette_hits\":0}\n",
              text_of(path));
}

TEST_F(HdDiagTest, AuditLinesAndAtMostEightDebugLines) {
    const std::string path = dir.path + "/audit.jsonl";
    // The audit runs without QVR1_HD_SCENE, and a debug value of 0 still gives debug lines.
    reset_pass({{"QVR1_HD_SCENE_AUDIT", path.c_str()}, {"QVR1_HD_SCENE_DEBUG", "0"}});
    // One matching pixel makes the count 57343 and lets the debug lines go from x=0 straight to
    // x=2.
    frame[1] = 0xFF000000u; // the empty scene reproduces the black backdrop here
    ::testing::internal::CaptureStderr();
    run_frame();
    run_frame();
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (char c : err) lines += c == '\n';
    // Eight lines for each of two frames: the limit starts afresh with a new frame.
    EXPECT_EQ(16u, lines);
    EXPECT_EQ(0u, err.find("hd-audit frame=1 x=0 y=0 native=00ff00 decoded=000000 z=0000\n"
                           "hd-audit frame=1 x=2 y=0 native=00ff00"));
    EXPECT_EQ("{\"frame\":1,\"mismatch_pixels\":57343}\n{\"frame\":2,\"mismatch_pixels\":57343}\n", text_of(path));
}

TEST_F(HdDiagTest, SceneTraceLine) {
    const std::string path = dir.path + "/trace.jsonl";
    reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_SCENE_TRACE", path.c_str()}});
    frame.assign(frame.size(), 0xFF000000u); // reproduced everywhere
    // The box is smallest x, smallest y, largest x, largest y over both pixels, (17, 40) and (5,
    // 200), so neither of them is a corner given by the trace: it reads [5,40,17,200].
    frame[40 * 256 + 17] = 0xFF0000FFu;
    frame[200 * 256 + 5] = 0xFF0000FFu;
    run_frame();
    int32_t scale = 0;
    // The trace line is written for a rendered output. The second call gets the same frame and
    // must add nothing.
    hd_output_frame(frame.data(), 256, 224, &scale);
    hd_output_frame(frame.data(), 256, 224, &scale); // not rendered again: no second line
    const std::string t = text_of(path);
    // The compared text stops before the number of cache entries, which is left open. The tail is
    // checked separately.
    EXPECT_EQ(0u, t.find("{\"frame\":1,\"fixed_plate\":\"none\",\"mismatch_pixels\":2,\"mismatch_bbox\":[5,40,17,200],"
                         "\"material_hits\":0,\"material_misses\":0,\"objects\":0,\"cache_entries\":"))
        << t;
    EXPECT_NE(std::string::npos, t.find("\"resident_materials\":0,\"resident_bytes\":0,\"material_file_reads\":0}\n"));
    EXPECT_EQ(1, (int)std::count(t.begin(), t.end(), '\n'));
}

TEST_F(HdDiagTest, SceneExportIsWrittenOnceOnTheFirstSceneFrame) {
    reset_pass({{"QVR1_HD_SCENE_EXPORT", dir.path.c_str()}});
    // Brightness 0 makes the frame unsupported, so the one export is not used up on it.
    ppu->inidisp = 0;
    run_frame(); // unsupported: nothing yet
    EXPECT_FALSE(file_exists(dir.path + "/scene.json"));
    ppu->inidisp = 15;
    ppu->bgsc[0] = 0x10, ppu->bgsc[1] = 0x14, ppu->bgsc[2] = 0x18, ppu->tile_bases = 0x0322;
    ppu->ts = 2, ppu->cgadsub = 1;
    run_frame();
    // The registers in decimal: 0x10, 0x14 and 0x18 are 16, 20 and 24, 0x0322 is 802 and TM 0x11
    // is 17.
    EXPECT_EQ("{\"bgsc\":[16,20,24],\"bgTileAdr\":802,\"main\":17,\"sub\":2,\"cgadsub\":1,\"cgwsel\":0,\"objects\":0}\n",
              text_of(dir.path + "/scene.json"));
    EXPECT_EQ(65536u, read_file(dir.path + "/source-vram.bin").size());
    EXPECT_EQ(512u, read_file(dir.path + "/source-cgram.bin").size());
    EXPECT_EQ(131072u, read_file(dir.path + "/source-wram.bin").size());
    // With the file gone, a second export on the next supported frame would bring it back.
    std::remove((dir.path + "/scene.json").c_str());
    run_frame();
    EXPECT_FALSE(file_exists(dir.path + "/scene.json"));
}

TEST_F(HdDiagTest, SnapshotSizeAndMaterialAccessors) {
    // Materials of 8 x 4 native pixels, read back below as 32 x 16 texels.
    write_pack(dir.path, sorted_keys(2), 8, 4);
    reset_pass({{"QVR1_HD_SCENE", "1"},
                {"QVR1_HD_SPRITES", "1"},
                {"QVR1_HD_SCENE_PRELOAD", "1"},
                {"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
    EXPECT_EQ(0u, hd_scene_snapshot_size(frame.data(), 256, 224)); // no scene frame yet
    ::testing::internal::CaptureStderr();
    run_frame();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(2u, hd_scene_material_count());
    EXPECT_EQ(4u + 5282732u, hd_scene_snapshot_size(frame.data(), 256, 224));
    std::vector<uint32_t> other = frame;
    // One changed pixel, or a height one line short, gives size 0: the snapshot belongs to the
    // exact frame last ended.
    other[9] ^= 1;
    EXPECT_EQ(0u, hd_scene_snapshot_size(other.data(), 256, 224));
    EXPECT_EQ(0u, hd_scene_snapshot_size(frame.data(), 256, 223));
    int32_t w = 0, h = 0;
    EXPECT_NE(nullptr, hd_scene_material_pixels(1, &w, &h));
    EXPECT_EQ(32, w);
    EXPECT_EQ(16, h);
    EXPECT_EQ(nullptr, hd_scene_material_pixels(2, &w, &h));
    EXPECT_EQ(hd_pack()->resident_bytes, hd_scene_material_bytes());

    const size_t size = 4u + 5282732u;
    // The size is a multiple of 4, so it divides into whole words. The pattern shows which words
    // the fill leaves untouched.
    std::vector<uint32_t> snap(size / 4, 0xCCCCCCCCu);
    // One byte too few is refused, as is a null buffer.
    EXPECT_FALSE(hd_scene_snapshot_fill(snap.data(), size - 1));
    EXPECT_FALSE(hd_scene_snapshot_fill(nullptr, size));
    ASSERT_TRUE(hd_scene_snapshot_fill(snap.data(), size));
    EXPECT_EQ(256u, snap[0]);
    EXPECT_EQ(0u, snap[1]);
    EXPECT_EQ(1u, snap[2]);
    EXPECT_EQ(0u, snap[3]);
    EXPECT_EQ(256u, snap[4]);
    EXPECT_EQ(1u, snap[778]); // layer 0, cell 0 has an entry
    EXPECT_EQ(0x11u, snap[1183658]); // TM of line 1
    // Frame rows are packed 256 to a row, so the last pixel is at offset 256 * 224 - 1 and the
    // word after it keeps the pattern.
    EXPECT_EQ(frame[0], snap[1242794]);
    EXPECT_EQ(frame[256 * 224 - 1], snap[1242794 + 256 * 224 - 1]);
    EXPECT_EQ(0xCCCCCCCCu, snap[1242794 + 256 * 224]); // columns past the frame width are left alone
    EXPECT_EQ(15u, snap[1320682]);
}

} // namespace
