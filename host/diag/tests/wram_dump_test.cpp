#include "wram_dump.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "diag_fixture.h"
#include "util/env.h"
#include "tests/support/long_folder.h"
#include "tests/support/working_folder.h"

namespace {

struct WramDumpTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    std::string payload = dir + "/dump.bin";
    WramDumpState state{};
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);

    void set_env(const char* frames, const char* ranges) {
        env_set("QVR1_WRAM_DUMP", frames);
        env_set("QVR1_WRAM_DUMP_PATH", payload.c_str());
        env_set("QVR1_WRAM_DUMP_RANGES", ranges);
    }
    // The stream at slot swapped for a read-only one, so that its next
    // write fails; the real one returned, for the caller to put back.
    FILE* fail_writes(FILE** slot) {
        FILE* real = *slot;
        *slot = std::fopen(diag_write_file(dir + "/ro.txt", "").c_str(), "rb");
        EXPECT_NE(*slot, nullptr);
        return real;
    }
    void TearDown() override {
        wram_dump_close(&state, nullptr, 0);
        env_set("QVR1_WRAM_DUMP", nullptr);
        env_set("QVR1_WRAM_DUMP_PATH", nullptr);
        env_set("QVR1_WRAM_DUMP_RANGES", nullptr);
    }
    std::vector<nlohmann::json> index_lines() {
        std::istringstream in(diag_read_file(payload + ".jsonl"));
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // sha256sum of the payload bytes [offset, offset + length).
    std::string sha256sum_of_slice(uint64_t offset, uint64_t length) {
        std::string bytes = diag_read_file(payload);
        EXPECT_LE(offset + length, bytes.size());
        std::string slice = diag_write_file(dir + "/slice.bin", bytes.substr(offset, length));
        FILE* pipe = popen(("sha256sum '" + slice + "'").c_str(), "r");
        char hex[65] = "";
        if (pipe) {
            if (std::fscanf(pipe, "%64s", hex) != 1) hex[0] = '\0';
            pclose(pipe);
        }
        return hex;
    }
};

TEST(WramDumpParse, FramesAndRanges) {
    uint32_t a = 0, b = 0;
    for (const char* bad : {"0-5", "5-3", "1-1000001", " 1-2", "1-2 ", "1 -2", "+1-2", "1-", "-2", "1-2x"})
        EXPECT_FALSE(wram_dump_parse_frames(bad, &a, &b)) << bad;
    EXPECT_TRUE(wram_dump_parse_frames("7-7", &a, &b));
    EXPECT_EQ(a, 7u);
    EXPECT_EQ(b, 7u);

    WramDumpState s{};
    EXPECT_TRUE(wram_dump_parse_ranges(&s, "0-ff,100-1ff"));
    EXPECT_EQ(s.payload_size, 512u);
    EXPECT_TRUE(wram_dump_parse_ranges(&s, "0-ff,"));
    EXPECT_EQ(s.range_count, 1u);
    EXPECT_TRUE(wram_dump_parse_ranges(&s, nullptr));
    EXPECT_EQ(s.payload_size, 0x20000u);
    for (const char* bad : {"100-1ff,0-ff", "0-ff,ff-1ff", "0-20000", "10-f", "0-ff;", "0-ff,,", "-1-2", "0x"})
        EXPECT_FALSE(wram_dump_parse_ranges(&s, bad)) << bad;
    std::string many;
    for (int i = 0; i < 33; ++i) many += (i ? "," : "") + std::to_string(i * 10) + "-" + std::to_string(i * 10 + 1);
    EXPECT_FALSE(wram_dump_parse_ranges(&s, many.c_str()));
    many = many.substr(0, many.rfind(','));
    EXPECT_TRUE(wram_dump_parse_ranges(&s, many.c_str()));
}

// The payload's name holds at most 767 bytes: one of 767 is opened with its
// index beside it; one of 768 is refused at the start, nothing opened.
TEST_F(WramDumpTest, APayloadNameOfMoreThan767BytesIsRefused) {
    for (const size_t length : {size_t{767}, size_t{768}}) {
        SCOPED_TRACE(length);
        const std::string here = dir + "/" + std::to_string(length);
        ASSERT_EQ(::mkdir(here.c_str(), 0700), 0);
        const std::string folder = long_folder(here, length - 101);
        const std::string name = folder + "/" + std::string(100, 'w');
        ASSERT_EQ(name.size(), length);
        payload = name;
        set_env("1-1", "0-f");
        char error[kProgramsErrorBytes] = "";
        const int opened = wram_dump_open(&state, error, sizeof error);
        EXPECT_EQ(opened, length == 767 ? 1 : -1) << error;
        if (length == 768) {
            EXPECT_STREQ(error, "QVR1_WRAM_DUMP_PATH is required and is too long or empty");
        }
        wram_dump_close(&state, nullptr, 0);
        EXPECT_EQ(::access(name.c_str(), F_OK) == 0, length == 767);
        EXPECT_EQ(::access((name + ".jsonl").c_str(), F_OK) == 0, length == 767);
        std::remove(name.c_str());
        std::remove((name + ".jsonl").c_str());
    }
}

TEST_F(WramDumpTest, OffWhenUnsetAndSetupErrors) {
    char error[kProgramsErrorBytes] = "";
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), 0);
    set_env("5-3", nullptr);
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
    EXPECT_STREQ(error, "QVR1_WRAM_DUMP must be inclusive relative frames first-last");
    set_env("1-3", "0-20000");
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
    EXPECT_STREQ(error, "QVR1_WRAM_DUMP_RANGES must be sorted non-overlapping hex ranges");
    set_env("1-3", nullptr);
    env_set("QVR1_WRAM_DUMP_PATH", "");
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
    EXPECT_STREQ(error, "QVR1_WRAM_DUMP_PATH is required and is too long or empty");
    env_set("QVR1_WRAM_DUMP_PATH", (dir + "/no/such/dir/dump.bin").c_str());
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
    EXPECT_EQ(std::string(error), "unable to allocate/open WRAM dump outputs: cannot open " + dir +
                                      "/no/such/dir/dump.bin: No such file or directory");
    EXPECT_EQ(state.payload_file, nullptr);
    // A pipe that no program reads is refused at once, with its reason.
    ASSERT_EQ(::mkfifo(payload.c_str(), 0666), 0);
    set_env("1-3", nullptr);
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
    EXPECT_EQ(std::string(error), "unable to allocate/open WRAM dump outputs: cannot open " + payload +
                                      ": no program is reading the named pipe");
    EXPECT_EQ(state.payload_file, nullptr);
}

// A payload path written in place (a standard stream's name however it is
// spelled: /proc/self/fd/N of a file of the test's own, a link of the
// user's to /dev/./stderr, one reached through "sub/.." to
// /dev/../dev/stderr, /proc/thread-self/fd/2; a device is decided the same
// way) leaves no folder for the index beside it: the dump is refused at
// set-up, with the index's path and why, and nothing is written.
TEST_F(WramDumpTest, APayloadWrittenInPlaceIsRefusedForItsIndex) {
    const std::string file = diag_write_file(dir + "/stream.txt", "");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::vector<std::string> names = diag_stream_names(dir, fd);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        set_env("1-2", "10-17");
        env_set("QVR1_WRAM_DUMP_PATH", name.c_str());
        char error[kProgramsErrorBytes] = "";
        EXPECT_EQ(wram_dump_open(&state, error, sizeof error), -1);
        EXPECT_EQ(std::string(error), "unable to allocate/open WRAM dump outputs: cannot make the index " + name +
                                          ".jsonl: the payload path " + name +
                                          " is a standard stream's name, written in place, and nothing is made "
                                          "beside it");
        EXPECT_EQ(state.payload_file, nullptr);
        EXPECT_EQ(state.index_file, nullptr);
        wram_dump_close(&state, nullptr, 0);
        state = WramDumpState{};
        // Cut to a small buffer, the folder's name goes: the reason stays.
        char cut[200] = "";
        EXPECT_EQ(wram_dump_open(&state, cut, sizeof cut), -1);
        const std::string reason = " is a standard stream's name, written in place, and nothing is made beside it";
        const std::string said = cut;
        EXPECT_EQ(said.rfind("unable to allocate/open WRAM dump outputs: cannot make the index ", 0), 0u) << said;
        EXPECT_EQ(said.substr(said.size() - std::min(said.size(), reason.size())), reason) << said;
        // The folder and the file's name are each said twice: the words
        // between their places stay whole.
        EXPECT_NE(said.find(".jsonl: the payload path "), std::string::npos) << said;
        state = WramDumpState{};
        EXPECT_NE(::access((name + ".jsonl").c_str(), F_OK), 0);
    }
    ::close(fd);
    EXPECT_EQ(diag_read_file(file), "");
}

// A payload written into a pipe: the records follow one another (a pipe
// cannot seek), and the index gives their offsets as in a file.
TEST_F(WramDumpTest, APipeWithAReaderGetsTheRecords) {
    ASSERT_EQ(::mkfifo(payload.c_str(), 0666), 0);
    const int reader = ::open(payload.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    set_env("1-2", "10-1f");
    char error[256] = "";
    ASSERT_EQ(wram_dump_open(&state, error, sizeof error), 1) << error;
    for (uint32_t f = 1; f <= 2; ++f) {
        wram[0x10] = static_cast<uint8_t>(f);
        EXPECT_TRUE(wram_dump_frame(&state, f, f, wram.data(), error, sizeof error)) << error;
    }
    EXPECT_TRUE(wram_dump_close(&state, error, sizeof error)) << error;
    uint8_t got[64];
    ASSERT_EQ(::read(reader, got, sizeof got), 32);
    ::close(reader);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[16], 2);
    const auto lines = index_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["offset"], 16);
}

TEST_F(WramDumpTest, DefaultRangesIndexDigestsMatchThePayload) {
    set_env("2-3", nullptr);
    char error[128] = "";
    ASSERT_EQ(wram_dump_open(&state, error, sizeof error), 1) << error;
    for (uint32_t frame = 1; frame <= 4; ++frame) {
        wram[0x100] = static_cast<uint8_t>(frame);
        wram[0x1FFFF] = static_cast<uint8_t>(0x80 + frame);
        EXPECT_TRUE(wram_dump_frame(&state, frame, 1000 + frame, wram.data(), error, sizeof error)) << error;
    }
    ASSERT_TRUE(wram_dump_close(&state, error, sizeof error));
    auto lines = index_lines();
    ASSERT_EQ(lines.size(), 3u);
    std::string text = diag_read_file(payload + ".jsonl");
    EXPECT_EQ(text.substr(0, text.find('\n')),
              R"({"schema":"qvr1.wram.dump.v1","type":"manifest","first_frame":2,"last_frame":3,)"
              R"("payload_size":131072,"ranges":[["00000","1ffff"]]})");
    EXPECT_EQ(lines[1]["relative_frame"], 2);
    EXPECT_EQ(lines[1]["emulator_frame"], 1002);
    EXPECT_EQ(lines[2]["offset"], 131072);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["sha256"], sha256sum_of_slice(lines[i]["offset"], lines[i]["length"]));
    EXPECT_EQ(diag_read_file(payload).size(), 2u * 131072u);
}

TEST_F(WramDumpTest, FailedIndexWriteDoesNotShiftLaterRecords) {
    set_env("1-10", "10-1f,100-10f");
    char error[512] = "";
    ASSERT_EQ(wram_dump_open(&state, error, sizeof error), 1) << error;
    wram[0x10] = 1;
    ASSERT_TRUE(wram_dump_frame(&state, 1, 1, wram.data(), error, sizeof error));
    // The index stream fails for frame 2: a read-only stream in its place.
    FILE* real_index = fail_writes(&state.index_file);
    wram[0x10] = 2;
    EXPECT_FALSE(wram_dump_frame(&state, 2, 2, wram.data(), error, sizeof error));
    EXPECT_EQ(std::string(error), "unable to write WRAM dump index: cannot write " + payload + ".jsonl: Bad file descriptor");
    std::fclose(state.index_file);
    state.index_file = real_index;
    wram[0x10] = 3;
    ASSERT_TRUE(wram_dump_frame(&state, 3, 3, wram.data(), error, sizeof error));
    ASSERT_TRUE(wram_dump_close(&state, error, sizeof error));
    auto lines = index_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["relative_frame"], 3);
    EXPECT_EQ(lines[2]["offset"], 32);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["sha256"], sha256sum_of_slice(lines[i]["offset"], lines[i]["length"]));
    std::string bytes = diag_read_file(payload);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[32], 3);
}

// A payload whose name ends in a byte that starts a character, or in one
// UTF-8 never uses, is named as it is when its write fails: nothing of the
// name was cut, so nothing is marked.
TEST_F(WramDumpTest, AFailedWriteNamesThePayloadAsItIs) {
    for (const char* end : {"\xFF", "\xE2\x80", "\xF0"}) {
        payload = dir + "/full-" + end;
        set_env("1-2", "10-1f");
        char error[512] = "";
        ASSERT_EQ(wram_dump_open(&state, error, sizeof error), 1) << error;
        FILE* real_payload = fail_writes(&state.payload_file);
        EXPECT_FALSE(wram_dump_frame(&state, 1, 1, wram.data(), error, sizeof error));
        EXPECT_EQ(std::string(error), "unable to write WRAM dump payload: cannot write " + payload + ": Bad file descriptor");
        std::fclose(state.payload_file);
        state.payload_file = real_payload;
        ASSERT_TRUE(wram_dump_close(&state, error, sizeof error)) << error;
        state = WramDumpState{};
    }
}

// A write that fails later at a relative name says the folder it was
// looked for in, as the set-up's failures do; the status line's places of
// the name and of the folder are where the words put them, so a one-letter
// name is not taken for the "d" of "WRAM dump", and a folder of 200 bytes
// is cut on a status line of 256 before the reason is touched.
TEST_F(WramDumpTest, ALaterFailureAtARelativeNameSaysTheFolder) {
    std::string user = dir + "/u";
    while (user.size() < 200) user += 'u';
    ASSERT_EQ(::mkdir(user.c_str(), 0755), 0);
    const WorkingFolder in(user);
    ASSERT_TRUE(in.entered);
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    payload = "d";
    set_env("1-2", "10-1f");
    char error[512] = "";
    ASSERT_EQ(wram_dump_open(&state, error, sizeof error), 1) << error;
    FILE* real_payload = fail_writes(&state.payload_file);
    TextNames names = {};
    EXPECT_FALSE(wram_dump_frame(&state, 1, 1, wram.data(), error, sizeof error, &names));
    const std::string said = error;
    const std::string head = "unable to write WRAM dump payload: cannot write ";
    EXPECT_EQ(said, head + "d (relative to " + here + "): Bad file descriptor");
    ASSERT_EQ(names.count, 2u);
    EXPECT_EQ(said.substr(names.at[0].start, names.at[0].length), "d");
    EXPECT_EQ(names.at[0].start, head.size());
    EXPECT_EQ(said.substr(names.at[1].start, names.at[1].length), here);
    EXPECT_LT(names.at[1].rank, names.at[0].rank) << "the folder is cut before the file's name";
    const std::string line = "WRAM dump failed: " + said;
    TextNames on_line = {};
    text_names_take(&on_line, &names, std::strlen("WRAM dump failed: "));
    char status[256];
    EXPECT_FALSE(text_cut_places(status, sizeof status, line.c_str(), &on_line));
    const std::string shown = status;
    EXPECT_EQ(shown.rfind("WRAM dump failed: " + head + "d (relative to " + std::string(here, 8), 0), 0u) << shown;
    EXPECT_EQ(shown.substr(shown.size() - std::strlen("...): Bad file descriptor")), "...): Bad file descriptor")
        << shown;
    std::fclose(state.payload_file);
    state.payload_file = real_payload;
    // The index's later failure names its folder too.
    FILE* real_index = fail_writes(&state.index_file);
    EXPECT_FALSE(wram_dump_frame(&state, 2, 2, wram.data(), error, sizeof error));
    EXPECT_EQ(std::string(error), std::string("unable to write WRAM dump index: cannot write d.jsonl (relative to ") +
                                      here + "): Bad file descriptor");
    std::fclose(state.index_file);
    state.index_file = real_index;
    ASSERT_TRUE(wram_dump_close(&state, error, sizeof error)) << error;
}

// Standard error into a file ("2> file") with both outputs on it, the
// payload through a link to the file and the index through a link to
// /dev/stderr: each writes through the stream's descriptor as into a pipe,
// never seeking or cutting, so the line before the run, the records, the
// index lines, the stream's own line and the line after all stay, in order.
TEST_F(WramDumpTest, OnAStandardStreamsFileBothOutputsFollowTheStream) {
    const std::string file = dir + "/stream.txt";
    ASSERT_EQ(::symlink(file.c_str(), payload.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/stderr", (payload + ".jsonl").c_str()), 0);
    set_env("1-2", "10-17");
    char error[256] = "";
    int opened = 0;
    bool written = true, closed = false;
    {
        const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(into, 2);
        ::close(into);
        (void)!::write(2, "before\n", 7);
        opened = wram_dump_open(&state, error, sizeof error);
        for (uint32_t f = 1; opened == 1 && f <= 2; ++f) {
            std::snprintf(reinterpret_cast<char*>(wram.data() + 0x10), 9, "frame %u\n", f);
            written = wram_dump_frame(&state, f, 100 + f, wram.data(), error, sizeof error) && written;
            std::fputs("stream\n", stderr);
        }
        if (opened == 1) closed = wram_dump_close(&state, error, sizeof error);
        (void)!::write(2, "after\n", 6);
        ::dup2(saved, 2);
        ::close(saved);
    }
    ASSERT_EQ(opened, 1) << error;
    EXPECT_TRUE(written) << error;
    EXPECT_TRUE(closed) << error;
    std::istringstream in(diag_read_file(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 9u) << diag_read_file(file);
    // A field of an index line (null when the line is no such record).
    auto field = [](const std::string& line, const char* key) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        return record.is_object() && record.contains(key) ? record[key] : nlohmann::json();
    };
    EXPECT_EQ(lines[0], "before");
    EXPECT_EQ(field(lines[1], "type"), "manifest") << lines[1];
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(lines[2 + 3 * f], "frame " + std::to_string(f + 1));
        EXPECT_EQ(field(lines[3 + 3 * f], "relative_frame"), f + 1) << lines[3 + 3 * f];
        EXPECT_EQ(field(lines[3 + 3 * f], "offset"), 8 * f) << lines[3 + 3 * f];
        EXPECT_EQ(lines[4 + 3 * f], "stream");
    }
    EXPECT_EQ(lines[8], "after");
}

} // namespace
