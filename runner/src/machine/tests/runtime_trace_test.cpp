/*
 * Checks the runtime's debug output: the WRAM change trace, the BMP frame files with their header
 * and CRC helper, and the JSON and binary frame dumps. The runtime tests share one pattern: make a
 * scratch folder, choose the output through env_set, drive the runtime by hand, then read back the
 * files it wrote. Settings and the frame counter are shared state, so the order of env_set, start
 * and frame calls matters. The files are removed before their folder because rmdir takes only
 * empty directories.
 */
#include "runtime_fixture.h"

#include "util/env.h"
#include "runtime_state.h"
#include "trace.h"
#include "tests/support/long_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/support/scratch_folder.h"

namespace {

std::string temp_dir() {
    return scratch_folder_make("qvr1_trace_");
}

// Returns an empty string when the file can't be opened, so a missing output shows up as a failed
// comparison. Binary mode and append with a length keep zero bytes, which the size checks on BMP
// and WRAM files need.
std::string slurp(const std::string& path) {
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

} // namespace

using TraceTest = RuntimeTest;

TEST_F(TraceTest, WramTraceWritesChangesOfTheFirst8KiB) {
    const std::string dir = temp_dir();
    const std::string file = dir + "/wram.jsonl";
    env_set("KESTRUN_WRAM_TRACE_FILE", file.c_str());
    boot({0x80, 0xFE});
    uint8_t* wram = runtime_wram();
    wram[0x0005] = 0x11;
    trace_wram_frame(); // first dump: every byte
    wram[0x0005] = 0x22;
    wram[0x1FFF] = 0x33;
    wram[0x2000] = 0x44; // outside the traced range
    wram[0x0100] = 0x55;
    wram[0x0100] = 0x00; // changed and changed back: no line
    // Changes are judged between two trace calls, not per write: 0x0005 goes from 0x11 at the
    // first call to 0x22 at this one.
    trace_wram_frame();
    trace_reset();
    const std::string text = slurp(file);
    EXPECT_NE(text.find("{\"f\":1,\"adr\":\"0x00005\",\"old\":\"0x00\",\"val\":\"0x11\"}\n"), std::string::npos);
    // The first dump lists a byte even when old and new are both 0x00, here the last address of
    // the range.
    EXPECT_NE(text.find("{\"f\":1,\"adr\":\"0x01fff\",\"old\":\"0x00\",\"val\":\"0x00\"}\n"), std::string::npos);
    const size_t second = text.find("{\"f\":2,");
    ASSERT_NE(second, std::string::npos);
    // Comparing the whole rest of the text also proves that no line follows for 0x2000 or 0x0100,
    // and that addresses come in ascending order.
    EXPECT_EQ(text.substr(second), "{\"f\":2,\"adr\":\"0x00005\",\"old\":\"0x11\",\"val\":\"0x22\"}\n"
                                   "{\"f\":2,\"adr\":\"0x01fff\",\"old\":\"0x00\",\"val\":\"0x33\"}\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8192 + 2);
    std::remove(file.c_str());
    rmdir(dir.c_str());
}

TEST(Bmp, HeaderBytes) {
    uint8_t h[kBmpHeaderBytes];
    bmp_header(h, 256, 224);
    // Multi-byte fields are little-endian. The file size is 54 + 256 * 224 * 4 = 229430 =
    // 0x00038036, and the height is stored as -224 (0xFFFFFF20), which marks rows running top to
    // bottom. Elements without an initializer are zero, so memcmp checks those as well.
    const uint8_t want[kBmpHeaderBytes] = {
        'B', 'M', 0x36, 0x80, 0x03, 0x00, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 0x00, 0x01, 0, 0,
        0x20, 0xFF, 0xFF, 0xFF, 1, 0, 32, 0, 0, 0, 0, 0, 0x00, 0x80, 0x03, 0x00};
    EXPECT_EQ(std::memcmp(h, want, sizeof want), 0);
    for (size_t i = sizeof want; i < kBmpHeaderBytes; ++i) EXPECT_EQ(h[i], 0) << i;
    EXPECT_EQ(crc32_compute("123456789", 9), 0xCBF43926u); // the standard CRC-32
}

TEST_F(TraceTest, FrameBmpDirectoryCatchesUpByTheStep) {
    const std::string dir = temp_dir();
    env_set("KESTRUN_FRAME_BMP_DIR", dir.c_str());
    env_set("KESTRUN_FRAME_BMP_START", "10");
    env_set("KESTRUN_FRAME_BMP_STEP", "5");
    std::vector<uint32_t> pixels(4 * 2, 0x00112233);
    std::vector<uint8_t> dest(4 * 4 * 2);
    g_runtime_frame.frame_counter = 9;
    // Frame 9 lies before the start of 10, so no file appears, yet the pixels must still reach
    // dest. The pitch of 16 is 4 pixels of 4 bytes, and the low byte of 0x00112233 comes first in
    // memory.
    frame_present_and_dump(dest.data(), 16, pixels.data(), 4, 2);
    EXPECT_FALSE(exists(dir + "/frame_000010.bmp"));
    EXPECT_EQ(dest[0], 0x33);
    g_runtime_frame.frame_counter = 30;
    // The counter jumps from 9 to 30, and this one call must write every frame due by then: 10,
    // 15, 20, 25 and 30.
    frame_present_and_dump(dest.data(), 16, pixels.data(), 4, 2);
    for (int f = 10; f <= 30; f += 5) {
        char name[64];
        std::snprintf(name, sizeof name, "/frame_%06d.bmp", f);
        EXPECT_TRUE(exists(dir + name)) << f;
        // 54 header bytes plus 4 * 2 pixels of 4 bytes.
        EXPECT_EQ(slurp(dir + name).size(), 54u + 32u);
        std::remove((dir + name).c_str());
    }
    EXPECT_FALSE(exists(dir + "/frame_000035.bmp"));
    // The next test expects frame 0 without setting a start, so a start of 10 left in place would
    // break it.
    env_set("KESTRUN_FRAME_BMP_DIR", nullptr);
    env_set("KESTRUN_FRAME_BMP_START", nullptr);
    env_set("KESTRUN_FRAME_BMP_STEP", nullptr);
    rmdir(dir.c_str());
}

TEST_F(TraceTest, FrameBmpStepBelowOneIs60AndDumpRangesHold) {
    const std::string dir = temp_dir();
    env_set("KESTRUN_FRAME_BMP_DIR", dir.c_str());
    env_set("KESTRUN_FRAME_BMP_STEP", "-3");
    std::vector<uint32_t> pixels(4, 0);
    g_runtime_frame.frame_counter = 60;
    // With the step taken as 60 and no start set, frames 0 and 60 are due at counter 60. A null
    // dest doesn't keep the files from being written.
    frame_present_and_dump(nullptr, 0, pixels.data(), 2, 2);
    EXPECT_TRUE(exists(dir + "/frame_000000.bmp"));
    EXPECT_TRUE(exists(dir + "/frame_000060.bmp"));
    EXPECT_FALSE(exists(dir + "/frame_000001.bmp"));
    std::remove((dir + "/frame_000000.bmp").c_str());
    std::remove((dir + "/frame_000060.bmp").c_str());
    env_set("KESTRUN_FRAME_BMP_DIR", nullptr);
    env_set("KESTRUN_FRAME_BMP_STEP", nullptr);

    // A frame dump with START 100 and END 99 writes nothing; 100..100 one frame.
    boot({0x80, 0xFE});
    env_set("KESTRUN_FRAMEDUMP_START", "100");
    env_set("KESTRUN_FRAMEDUMP_END", "99");
    // Capturing stderr keeps what framedump_start prints out of the test output; the text itself
    // isn't checked here.
    testing::internal::CaptureStderr();
    framedump_start(dir.c_str());
    testing::internal::GetCapturedStderr();
    framedump_frame_callback(99, runtime_wram());
    framedump_frame_callback(100, runtime_wram());
    EXPECT_FALSE(exists(dir + "/frame_000100.json"));
    // 0x64 is 100, so the end may be given in hexadecimal. The range includes both ends, and
    // framedump_start is called again for the new end to count.
    env_set("KESTRUN_FRAMEDUMP_END", "0x64");
    testing::internal::CaptureStderr();
    framedump_start(dir.c_str());
    testing::internal::GetCapturedStderr();
    framedump_frame_callback(100, runtime_wram());
    const std::string json = slurp(dir + "/frame_000100.json");
    char want[128];
    // The CRC is computed from live WRAM after the dump, which works because nothing runs between
    // the callback and this line.
    std::snprintf(want, sizeof want, "{\n  \"frame\": 100,\n  \"wram_size\": 131072,\n  \"crc32_wram\": \"0x%08X\"\n}\n",
                  crc32_compute(runtime_wram(), 131072));
    EXPECT_EQ(json, want);
    EXPECT_EQ(slurp(dir + "/frame_000100_wram.bin").size(), 131072u);
    std::remove((dir + "/frame_000100.json").c_str());
    std::remove((dir + "/frame_000100_wram.bin").c_str());
    env_set("KESTRUN_FRAMEDUMP_START", nullptr);
    env_set("KESTRUN_FRAMEDUMP_END", nullptr);
    rmdir(dir.c_str());
}

// Folders are named whole: a BMP folder of 1,100 bytes gets its frames in
// it (not under a cut name), and a frame-dump folder past 511 characters
// is refused with a line, nothing dumped.
TEST_F(TraceTest, FrameFoldersAreNamedWhole) {
    const std::string top = scratch_folder_make("qvr1_trace_long_");
    // Stops the test at once, so that no long path is built or removed on top of an empty name.
    ASSERT_FALSE(top.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string bmp_dir = long_folder(top, 1100);
    ASSERT_EQ(bmp_dir.size(), 1100u);
    env_set("KESTRUN_FRAME_BMP_DIR", bmp_dir.c_str());
    std::vector<uint32_t> pixels(4, 0);
    g_runtime_frame.frame_counter = 0;
    frame_present_and_dump(nullptr, 0, pixels.data(), 2, 2);
    env_set("KESTRUN_FRAME_BMP_DIR", nullptr);
    EXPECT_TRUE(exists(bmp_dir + "/frame_000000.bmp"));
    std::remove((bmp_dir + "/frame_000000.bmp").c_str());

    // 512 characters is one past the limit, the shortest name that must be refused. The message
    // has to repeat it uncut.
    const std::string dump_dir = bmp_dir.substr(0, 512);
    testing::internal::CaptureStderr();
    framedump_start(dump_dir.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "framedump: no frames are dumped: the folder's name is too long (more than 511 characters): " +
                  dump_dir + "\n");
    // Removes the nested folders from the deepest up, cutting one path component per turn, and
    // stops when only top is left.
    for (std::string at = bmp_dir; at.size() > top.size(); at = at.substr(0, at.rfind('/'))) rmdir(at.c_str());
    rmdir(top.c_str());
}
