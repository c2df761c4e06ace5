/*
 * Writes small playback files, loads them into mask tables and checks the expansion, the exact
 * error texts and the size cap. A data line holds a hex mask and an optional decimal repeat count,
 * and the table gets one mask per repeat. After a successful load the caller releases the table
 * with playback_free(); a failed load leaves it empty.
 */
#include "input_playback.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "diag_fixture.h"

namespace {

struct Loaded {
    bool ok;
    PlaybackTable table;
    std::string error;
};

Loaded load_text(const std::string& text) {
    std::string path = diag_write_file(diag_temp_dir() + "/play.txt", text);
    Loaded result{};
    char error[256] = "";
    result.ok = playback_load(path.c_str(), &result.table, error, sizeof error);
    result.error = error;
    return result;
}

TEST(InputPlayback, ReadsMasksRepeatsAndComments) {
    Loaded r = load_text("# header\n0\n80\n1F*3\n  1F * 2  \n100 2\n0x10\n\n; note\n2A ; trailing\n0000001\n");
    ASSERT_TRUE(r.ok) << r.error;
    // Eight data lines give twelve masks: the two 1F lines make 3 + 2 and the 100 line makes 2.
    // The seven-digit 0000001 passes although 1000000 is refused, so leading zeros do not count
    // towards the six digits.
    const uint32_t expected[] = {0, 0x80, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x100, 0x100, 0x10, 0x2A, 1};
    ASSERT_EQ(r.table.count, std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(playback_mask_at(&r.table, i), expected[i]) << i;
    // An index past the end, or a null table, reads as no buttons instead of failing.
    EXPECT_EQ(playback_mask_at(&r.table, r.table.count), 0u);
    EXPECT_EQ(playback_mask_at(nullptr, 0), 0u);
    playback_free(&r.table);
    EXPECT_EQ(r.table.count, 0u);
    EXPECT_EQ(r.table.masks, nullptr);
}

TEST(InputPlayback, CommentsOnlyGivesAnEmptyTable) {
    Loaded r = load_text("# nothing\n\n   ; here\n");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.table.count, 0u);
}

TEST(InputPlayback, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1F*0\n", "line 1: repeat count must be 1..1000000"},
        {"1F*1000001\n", "line 1: repeat count must be 1..1000000"},
        {"1F*\n", "line 1: expected optional decimal repeat count"},
        {"1F 3 x\n", "line 1: expected optional decimal repeat count"},
        {"1F -3\n", "line 1: expected optional decimal repeat count"},
        {"1F 99999999999999999999999\n", "line 1: expected optional decimal repeat count"},
        {"1000000\n", "line 1: expected 1-6 digit hex input mask"},
        {"# c\n\n; c\nG0\n", "line 4: expected 1-6 digit hex input mask"},
        {"-1\n", "line 1: expected 1-6 digit hex input mask"},
        {"+1\n", "line 1: expected 1-6 digit hex input mask"},
    };
    for (const Case& c : cases) {
        Loaded r = load_text(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.table.count, 0u);
        EXPECT_EQ(r.table.masks, nullptr);
    }
}

TEST(InputPlayback, LongLinesAreReadInPieces) {
    // 300 characters: the first 255 are one line, the rest a second line.
    std::string text = "1" + std::string(254, ' ') + "2" + std::string(44, ' ') + "\n";
    Loaded r = load_text(text);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.table.count, 2u);
    // This check tells the two readings apart. Taken as one line, the text would be mask 1
    // repeated twice, which also gives a count of 2, but with 1 at index 1.
    EXPECT_EQ(playback_mask_at(&r.table, 1), 2u);
    playback_free(&r.table);
}

TEST(InputPlayback, OpenAndPathErrors) {
    PlaybackTable table{};
    char error[128];
    EXPECT_FALSE(playback_load("", &table, error, sizeof error));
    EXPECT_STREQ(error, "missing playback path");
    EXPECT_FALSE(playback_load((diag_temp_dir() + "/absent").c_str(), &table, error, sizeof error));
    EXPECT_EQ(std::string(error), std::string("unable to open playback file: ") + std::strerror(ENOENT));
}

// Files over the cap are refused before they are read; the rest of a file
// of the cap's size (a sparse run of NUL bytes here) is read as it stands.
TEST(InputPlayback, FilesOverTheSizeCapAreRefusedUnread) {
    const std::string path = diag_write_file(diag_temp_dir() + "/big.txt", "1F*2\n");
    // The sizes only grow, so truncate() keeps the text at the front and pads with NUL bytes. 3
    // GiB is beyond a signed 32-bit integer, so a size held in one would not compare correctly.
    for (uint64_t size : {kPlaybackMaxFileBytes, kPlaybackMaxFileBytes + 1, uint64_t{3} << 30}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
        PlaybackTable table{};
        char error[128] = "";
        const bool ok = playback_load(path.c_str(), &table, error, sizeof error);
        if (size == kPlaybackMaxFileBytes) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(table.count, 2u);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_STREQ(error, "playback file is larger than 64 MiB");
            EXPECT_EQ(table.count, 0u);
        }
        playback_free(&table);
    }
}
} // namespace
