// Animation cadence log: the header and frame lines, an empty actors array,
// and the flushes every 256 frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "anim_cadence_log.h"
#include "util/env.h"
#include "tests/support/scratch_folder.h"

namespace {

// Each test writes words into a 128 KB WRAM image, feeds it to the log with a chosen frame number
// and reads the file back without closing the log first. The log's state outlives a test, so both
// SetUp and TearDown reset it.
struct AnimCadenceLogTest : ::testing::Test {
    const ScratchFolder scratch{"anim_cadence_"}; // the log's, of the test's own
    std::string path;
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    void SetUp() override {
        ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
        path = scratch.path + "/cadence.jsonl";
        // The log reads the variable once, so the reset has to come before the first frame is
        // logged or the new path would go unnoticed.
        anim_cadence_log_reset();
        env_set("QVR1_ANIM_CADENCE_LOG", path.c_str());
    }
    void TearDown() override {
        anim_cadence_log_reset();
        env_set("QVR1_ANIM_CADENCE_LOG", nullptr);
    }
    // Stores a word low byte first; a + 1 must stay below 0x20000.
    void put(uint32_t a, uint16_t v) {
        wram[a] = static_cast<uint8_t>(v);
        wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    // Opens the file afresh, so it sees only what the log has flushed. A missing file reads as an
    // empty string.
    std::string on_disk() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(AnimCadenceLogTest, GoldenLines) {
    put(0x088B, 300);
    put(0x0895, 40);
    // Slots are byte offsets into tables of words, 50 being the last: 0x0D11 + 50 = 0x0D43, the
    // word just below the table at 0x0D45.
    for (uint32_t slot : {4u, 50u}) {
        put(0x0D45 + slot, static_cast<uint16_t>(0x100 + slot));
        put(0x0AE5 + slot, 7);
        put(0x0D11 + slot, 3);
        put(0x10D1 + slot, 12);
        put(0x0B19 + slot, static_cast<uint16_t>(1000 + slot));
        put(0x0BC1 + slot, 0xFFFF);
    }
    put(0x0D45 + 0, 9);  // slot 0 is never logged
    anim_cadence_log_frame(wram.data(), 0);
    anim_cadence_log_frame(nullptr, 1);  // nothing without WRAM
    std::vector<uint8_t> empty(0x20000, 0);
    // Frame 256 also flushes, which is what makes its own line visible to on_disk().
    anim_cadence_log_frame(empty.data(), 256);
    EXPECT_EQ("{\"schema\":\"qvr1.anim_cadence.v1\",\"actor_slots\":[2,50,2]}\n"
              "{\"frame\":0,\"cam\":[300,40],\"actors\":[[4,260,7,3,12,1004,65535],[50,306,7,3,12,1050,65535]]}\n"
              "{\"frame\":256,\"cam\":[0,0],\"actors\":[]}\n",
              on_disk());
}

TEST_F(AnimCadenceLogTest, FlushedEvery256Frames) {
    const std::string frame0 = "{\"frame\":0,\"cam\":[0,0],\"actors\":[]}\n";
    anim_cadence_log_frame(wram.data(), 0);
    const std::string header = on_disk();
    ASSERT_NE(std::string::npos, header.find(frame0));
    anim_cadence_log_frame(wram.data(), 1);
    EXPECT_EQ(header, on_disk());  // still buffered
    anim_cadence_log_frame(wram.data(), 256);
    EXPECT_NE(std::string::npos, on_disk().find("\"frame\":256"));
    anim_cadence_log_frame(wram.data(), 257);
    anim_cadence_log_frame(wram.data(), 512);
    EXPECT_NE(std::string::npos, on_disk().find("\"frame\":512"));
}

TEST_F(AnimCadenceLogTest, UnopenableFileDisablesTheLog) {
    env_set("QVR1_ANIM_CADENCE_LOG", "/nonexistent-dir/cadence.jsonl");
    anim_cadence_log_frame(wram.data(), 0);
    // 256 and 512 are flush frames, so a log that opened late would leave text in the file.
    anim_cadence_log_frame(wram.data(), 256);
    env_set("QVR1_ANIM_CADENCE_LOG", path.c_str());
    anim_cadence_log_frame(wram.data(), 512);  // the variable is read once
    EXPECT_EQ("", on_disk());
}

} // namespace
