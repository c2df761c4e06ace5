/*
 * Drives the blank-margin scan and the invariant monitor with hand-made pictures and hand-written
 * WRAM, then checks the running counts and the JSON lines they write. The fixture binds its own
 * WRAM and PPU state to the session, and environment variables, set ahead of the frames, switch
 * the output on and name its path. A test typically feeds numbered frames, reads the counts,
 * resets, and only then parses the file. Counts have to be read before the reset, which sets them
 * back to zero. The last test decodes a sprite table without the fixture.
 */
#include "frame_invariants.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "diag_fixture.h"
#include "util/env.h"
#include "snes/ppu/ppu.h"
#include "session_logs.h"

namespace {

using Json = nlohmann::ordered_json;

// A line that is not valid JSON, an empty one included, makes Json::parse throw and so fails the
// test. The ordered JSON type keeps keys in file order, which lets a test compare a whole dump()
// with literal text.
std::vector<Json> parse_lines(const std::string& text) {
    std::vector<Json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

// A 342 x 224 frame: varied picture, margins of 43 columns.
struct Frame {
    static constexpr int kWidth = 342, kHeight = 224, kMargin = 43;
    std::vector<uint32_t> px = std::vector<uint32_t>(kWidth * kHeight);
    Frame() {
        // Neighbouring pixels differ in both directions, so no run of rows or columns is flat
        // until fill() makes one.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) px[y * kWidth + x] = static_cast<uint32_t>(x * 7919 + y * 104729);
    }
    // Paints one column from row y0 up to but not including y1, so 32, 48 covers 16 rows. Nothing
    // is clipped: the arguments must lie within the frame.
    void fill(int x, int y0, int y1, uint32_t colour) {
        for (int y = y0; y < y1; ++y) px[y * kWidth + x] = colour;
    }
};

// Owns the memory that the session is given as raw pointers, so both buffers must live until
// TearDown() unbinds them. Clearing the variables before and after a test keeps settings of the
// calling shell or an earlier test out of it.
struct InvariantTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::unique_ptr<PpuState> ppu = std::make_unique<PpuState>();
    void SetUp() override {
        for (const char* v : {"QVR1_BLANK_SCAN", "QVR1_AUTO_EXPORT", "QVR1_INVARIANT_MONITOR"}) env_set(v, nullptr);
        session_logs_bind(wram.data(), ppu.get());
        frame_invariants_reset();
    }
    void TearDown() override {
        frame_invariants_reset();
        session_logs_bind(nullptr, nullptr);
        for (const char* v : {"QVR1_BLANK_SCAN", "QVR1_AUTO_EXPORT", "QVR1_INVARIANT_MONITOR"}) env_set(v, nullptr);
    }
    // Stores the low byte first, as the 65816 does: 0x400 becomes the bytes 00 04.
    void put16(uint32_t offset, uint16_t v) {
        wram[offset] = static_cast<uint8_t>(v);
        wram[offset + 1] = static_cast<uint8_t>(v >> 8);
    }
    // One monitored frame with the PPU's table following the WRAM shadow.
    void run(int f) {
        // Packs byte pairs into 16-bit words, low byte first, so 0x200 and 0x201 become word 0.
        // These 512 bytes are 128 entries of four bytes; the 32 bytes at 0x400 add two bits per
        // entry. A test that needs the two tables to differ must call invariant_monitor_frame()
        // directly.
        for (int i = 0; i < 256; ++i) ppu->mem.oam[i] = static_cast<uint16_t>(wram[0x200 + 2 * i] | (wram[0x201 + 2 * i] << 8));
        std::memcpy(ppu->mem.oam_high, &wram[0x400], 32);
        invariant_monitor_frame(f);
    }
    // Gives a quiet baseline: a window from 0 to 320 and all 128 sprites at y = 240. Call it
    // before placing sprites, since it overwrites the y byte of every entry.
    std::string monitor_on() {
        std::string path = dir + "/inv.jsonl";
        env_set("QVR1_INVARIANT_MONITOR", path.c_str());
        put16(0x1B25, 0x400); // active
        put16(0xEF, 0);
        put16(0xF1, 320);
        for (int e = 0; e < 128; ++e) wram[0x200 + 4 * e + 1] = 240; // every sprite off screen
        return path;
    }
};

TEST_F(InvariantTest, BlankScanFullAndBandResults) {
    std::string out = dir + "/blank.jsonl";
    env_set("QVR1_BLANK_SCAN", out.c_str());
    Frame full;
    // Flattens both margins, 43 columns a side, which makes the 86 suspect columns of the first
    // record.
    for (int x = 0; x < Frame::kMargin; ++x) {
        full.fill(x, 0, 224, 0xFF000000);
        full.fill(Frame::kWidth - 1 - x, 0, 224, 0xFF000000);
    }
    blank_scan_frame(1, full.px.data(), Frame::kWidth, 224, false);
    EXPECT_EQ(blank_scan_count(), 0u); // full flat margins outside extended gameplay
    blank_scan_frame(2, full.px.data(), Frame::kWidth, 224, true);
    blank_scan_frame(3, full.px.data(), Frame::kWidth, 224, true); // counted, not written
    EXPECT_EQ(blank_scan_count(), 2u);

    Frame band7, band10;
    // Both bands start at column 42, next to the picture, and grow outwards over rows 32 to 47.
    // Ten columns are a hit and seven are not, so the smallest width that counts is 8, 9 or 10.
    for (int x = 0; x < 10; ++x) band10.fill(Frame::kMargin - 1 - x, 32, 48, 0x00123456);
    for (int x = 0; x < 7; ++x) band7.fill(Frame::kMargin - 1 - x, 32, 48, 0x00123456);
    blank_scan_frame(70, band7.px.data(), Frame::kWidth, 224, true);
    EXPECT_EQ(blank_scan_count(), 2u);
    blank_scan_frame(71, band10.px.data(), Frame::kWidth, 224, true);
    EXPECT_EQ(blank_scan_count(), 3u);

    // An edge column 70 % one colour switches the search off on its side.
    Frame edge = band10;
    // 157 of 224 rows is 70.1 %, while 156 would be 69.6 %. The ten-column band is still in the
    // picture, so it is this column that keeps the count at 3.
    edge.fill(Frame::kMargin, 0, 157, 0x00777777);
    blank_scan_frame(200, edge.px.data(), Frame::kWidth, 224, true);
    EXPECT_EQ(blank_scan_count(), 3u);

    frame_invariants_reset();
    auto records = parse_lines(diag_read_file(out));
    ASSERT_EQ(records.size(), 2u);
    // first_x is 42, the margin column beside the picture, and not 0, the lowest flat column.
    EXPECT_EQ(records[0].dump(), R"({"schema":"qvr1.blank-scan.v3","frame":2,"kind":"full_flat_gameplay",)"
                                 R"("extended_gameplay":true,"suspect_columns":86,"first_x":42,"y0":0,"y1":224,)"
                                 R"("color":"ff000000","width":342})");
    EXPECT_EQ(records[1]["kind"], "partial_height_flat");
    EXPECT_EQ(records[1]["y0"], 32);
    EXPECT_EQ(records[1]["y1"], 48);
    EXPECT_EQ(records[1]["suspect_columns"], 10);
}

TEST_F(InvariantTest, AutoExportSwitch) {
    Frame full;
    // The right margin keeps its varied picture: one flat margin is enough for a hit.
    for (int x = 0; x < Frame::kMargin; ++x) full.fill(x, 0, 224, 0);
    for (const char* value : {"Off", "yes"}) {
        frame_invariants_reset();
        env_set("QVR1_AUTO_EXPORT", value);
        blank_scan_frame(1, full.px.data(), Frame::kWidth, 224, true);
        EXPECT_EQ(blank_scan_count(), std::string(value) == "yes" ? 1u : 0u) << value;
    }
}

TEST_F(InvariantTest, ActorWithoutSpriteScannerAndBookmarkScenarios) {
    std::string path = monitor_on();
    // An actor standing on screen with a sprite near it.
    put16(0x0D45 + 2, 9);
    // Each + 2 selects the second word of a 16-bit table, so these writes describe one actor at
    // index 1. Its two values of 100 match the x and y bytes given to sprite 0 below.
    put16(0x15FD + 2, 12);
    put16(0x0B19 + 2, 100);
    put16(0x0BC1 + 2, 100);
    wram[0x200] = 100;
    wram[0x201] = 100;
    int f = 1;
    for (; f <= 31; ++f) run(f);
    wram[0x201] = 240; // sprite gone
    // Frames 32 to 36 run without the sprite, and the five together give one report.
    for (int i = 0; i < 5; ++i) run(f++);
    EXPECT_EQ(invariant_class_count(kInvNoOam), 1u);

    // Scanner window 320 -> 300 reports once; back and away again reports again.
    put16(0xF1, 300);
    // The word at 0xEF stays 0, so the value at 0xF1 is the width itself. The second frame at 300
    // adds nothing; the return to 320 is what lets the next change count.
    run(f++);
    run(f++);
    put16(0xF1, 320);
    run(f++);
    put16(0xF1, 300);
    run(f++);
    EXPECT_EQ(invariant_class_count(kInvScannerWindow), 2u);

    // A bookmark of a placement no actor came from: reported 8 frames later.
    wram[0x192B + 40] = 1;
    int changed = f;
    // The change is first seen on frame 41, so the report falls on frame 49; running on to frame
    // 52 shows that it is not repeated.
    for (int i = 0; i < 12; ++i) run(f++);
    EXPECT_EQ(invariant_class_count(kInvBookmark), 1u);

    frame_invariants_reset();
    auto records = parse_lines(diag_read_file(path));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["class"], "actor_visible_but_no_oam");
    EXPECT_EQ(records[0]["established_frames"], 30); // frame 1 records the actor, 2..31 see it
    EXPECT_EQ(records[0]["rel_x"], 100);
    EXPECT_EQ(records[1]["class"], "scanner_window_unexpected");
    EXPECT_EQ(records[1]["width"], 300);
    EXPECT_EQ(records[1]["expected"], 320);
    EXPECT_EQ(records[3]["class"], "bookmark_advanced_without_actor");
    EXPECT_EQ(records[3]["record"], 40);
    EXPECT_EQ(records[3]["frame"], changed + 8);
    char summary[160];
    invariant_summary(summary, sizeof summary);
    EXPECT_STREQ(summary, "no-oam:0 stall:0 xhigh:0 sim-out:0 book:0 raw:0 stale:0 cache:0 scan:0");
}

TEST_F(InvariantTest, SpriteTableFaults) {
    std::string path = monitor_on();
    // Entry 1 at x = 256 + 10 (high bit set) loses its high bit.
    wram[0x200 + 4] = 10;
    wram[0x200 + 5] = 50;
    // A byte of the high table serves four entries with two bits each. Entry 1 owns bits 2 and 3
    // of byte 0, and 0x04 is bit 8 of its x.
    wram[0x200 + 512] = 0x04;
    std::memset(ppu->mem.oam, 0xAA, sizeof ppu->mem.oam); // PPU table follows nothing
    invariant_monitor_frame(1);
    wram[0x200 + 512] = 0;
    // The low byte moves just from 10 to 12, but without the high bit the sprite jumps from 266 to
    // 12.
    wram[0x200 + 4] = 12;
    // Not run(), which would copy the shadow to the PPU table and end the mismatch. The stall is
    // reported on frame 4, and frame 5 adds no second record.
    invariant_monitor_frame(2);
    invariant_monitor_frame(3);
    invariant_monitor_frame(4);
    invariant_monitor_frame(5);
    frame_invariants_reset();
    auto records = parse_lines(diag_read_file(path));
    ASSERT_EQ(records.size(), 2u);
    // Compares the start of the line only, up to the snes_frame value, which the test leaves open.
    EXPECT_EQ(records[0].dump().find(R"({"schema":"qvr1.invariant.v1","frame":2,"snes_frame":)"), 0u);
    EXPECT_EQ(records[0]["class"], "oam_xhigh_lost");
    EXPECT_EQ(records[0]["prev_x"], 266);
    EXPECT_EQ(records[0]["x"], 12);
    EXPECT_EQ(records[1]["class"], "ppu_oam_stalled");
    EXPECT_EQ(records[1]["frame"], 4);
}

// At a device that refuses every write, the records stop at the first
// failed one with a line that says so, and the counting goes on.
TEST_F(InvariantTest, RecordsAtAFullDeviceStopWithOneLineAndTheCountingGoesOn) {
    testing::internal::CaptureStderr();
    // On Linux this device can be opened, but writes to it fail with ENOSPC, the source of the
    // error text expected below.
    env_set("QVR1_BLANK_SCAN", "/dev/full");
    Frame full;
    for (int x = 0; x < Frame::kMargin; ++x) {
        full.fill(x, 0, 224, 0xFF000000);
        full.fill(Frame::kWidth - 1 - x, 0, 224, 0xFF000000);
    }
    blank_scan_frame(1, full.px.data(), Frame::kWidth, 224, true);
    blank_scan_frame(2, full.px.data(), Frame::kWidth, 224, true);
    EXPECT_EQ(blank_scan_count(), 2u);

    monitor_on();
    // Replaces the path that monitor_on() has just set, before the loop runs the first monitored
    // frame.
    env_set("QVR1_INVARIANT_MONITOR", "/dev/full");
    wram[0x200 + 4] = 10;
    wram[0x200 + 5] = 50;
    wram[0x200 + 512] = 0x04;
    std::memset(ppu->mem.oam, 0xAA, sizeof ppu->mem.oam);
    for (int f = 1; f <= 5; ++f) {
        if (f == 2) wram[0x200 + 512] = 0, wram[0x200 + 4] = 12;
        invariant_monitor_frame(f);
    }
    EXPECT_EQ(invariant_class_count(kInvXHighLost), 1u);
    EXPECT_EQ(invariant_class_count(kInvStall), 1u);
    // Resetting before the capture is read makes the exact match cover anything the reset prints
    // too.
    frame_invariants_reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[invariants] QVR1_BLANK_SCAN stopped: cannot write /dev/full: No space left on device\n"
              "[invariants] QVR1_INVARIANT_MONITOR stopped: cannot write /dev/full: No space left on device\n");
}

TEST(OamDecode, NineBitX) {
    uint8_t table[544] = {};
    // Entry 5 starts at byte 4 * 5 = 20. Its extra bits are in high-table byte 5 / 4 = 1, from bit
    // 2 * (5 % 4) = 2.
    table[4 * 5] = 0xF0;
    table[4 * 5 + 1] = 7;
    table[512 + 1] = 0x01 << 2; // entry 5: bit 2 of byte 1
    OamEntryView v[128];
    oam_decode(table, v);
    // Low byte 0xF0 with bit 8 set is 0x1F0 = 496; as a signed nine-bit number that is -16, left
    // of the screen edge.
    EXPECT_EQ(v[5].x, 0x1F0 - 512);
    EXPECT_EQ(v[5].y, 7);
    EXPECT_EQ(v[5].x_high, 1);
    // 0xFFFE counts as -2, so the step across the wrap is 5 - (-2) = 7 and not -65529.
    EXPECT_EQ(wrap_delta16(5, 0xFFFE), 7);
}

} // namespace
