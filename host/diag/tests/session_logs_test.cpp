#include "session_logs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "diag_fixture.h"
#include "file_size_limit.h"
#include "tests/support/long_folder.h"
#include "util/env.h"
#include "input_playback.h"
#include "snes/ppu/ppu.h"

namespace {

using json = nlohmann::ordered_json; // member order is checked

struct SessionLogsTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::unique_ptr<PpuState> ppu = std::make_unique<PpuState>();
    const char* const vars[7] = {"QVR1_WRAM_HASH_LOG",   "QVR1_INPUT_RECORD",
                                 "QVR1_OAM_LOG",         "QVR1_LIFECYCLE_TRACE",
                                 "QVR1_SESSION_DIR",     "QVR1_LIFECYCLE_SAMPLE_EVERY_FRAME",
                                 "QVR1_WRAM_DUMP"};

    void SetUp() override {
        session_logs_bind(wram.data(), ppu.get());
        session_logs_reset();
        for (const char* v : vars) env_set(v, nullptr);
    }
    void TearDown() override {
        session_logs_reset();
        session_logs_bind(nullptr, nullptr);
        for (const char* v : vars) env_set(v, nullptr);
    }
    void put16(uint32_t offset, uint16_t v) {
        wram[offset] = static_cast<uint8_t>(v);
        wram[offset + 1] = static_cast<uint8_t>(v >> 8);
    }
    void slot(int actor_index, uint16_t id, uint16_t source, uint16_t state) {
        put16(0x0D45 + actor_index, id);
        put16(0x15FD + actor_index, source);
        put16(0x1029 + actor_index, state);
    }
    void enter_level() {
        put16(0x3E, 5);
        put16(0x1B23, 0);
        put16(0x1B25, 0x400);
    }
    static std::vector<json> parse_lines(const std::string& text) {
        std::vector<json> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
    static std::vector<std::string> events(const std::vector<json>& records) {
        std::vector<std::string> out;
        for (const json& r : records) out.push_back(r["event"]);
        return out;
    }
};

TEST_F(SessionLogsTest, LifecycleTraceFollowsSlotsAndGameplay) {
    std::string trace = dir + "/trace.jsonl";
    env_set("QVR1_LIFECYCLE_TRACE", trace.c_str());
    enter_level();
    slot(2, 7, 3, 1);
    slot(10, 5, 0xFFFF, 0);
    session_logs_frame(1);
    slot(2, 7, 4, 1);     // source changes: retype
    slot(10, 0, 0, 0);    // freed
    put16(0x10D1 + 4, 9); // animation alone on a free slot: nothing
    wram[0x192B + 3] = 1; // bookmark
    session_logs_frame(2);
    slot(2, 7, 4, 2); // state
    put16(0x15FD + 6, 1); // free slot, source word changes: retype
    session_logs_frame(3);
    for (int f = 4; f <= 65; ++f) session_logs_frame(f);
    put16(0x3E, 230);
    session_logs_frame(66);
    session_logs_frame(67);
    session_logs_close();

    auto records = parse_lines(diag_read_file(trace));
    std::vector<std::string> expected = {
        "gameplay_enter", "actor_alloc", "actor_alloc", "scanner", "section", "keyframe", // frame 1
        "actor_retype", "actor_free", "bookmark",                                       // frame 2
        "actor_state", "actor_retype",                                                  // frame 3
        "keyframe",                                                                     // frame 65
        "gameplay_exit"};
    EXPECT_EQ(events(records), expected);
    EXPECT_EQ(records[0].dump(), R"({"schema":"qvr1.lifecycle.v1","event":"gameplay_enter","frame":1,)"
                                 R"("entrance":5,"bounds":[0,1024]})");
    EXPECT_EQ(records[2]["source"], -1);
    EXPECT_EQ(records[2]["pool_ordinal"], 4);
    EXPECT_EQ(records[5]["actors"].size(), 25u);
    EXPECT_EQ(records[7]["prev_id"], 5);
    EXPECT_EQ(records[7]["prev_source"], -1);
    EXPECT_EQ(records[8]["record"], 3);
    EXPECT_EQ(records[11]["frame"], 65);
}

TEST_F(SessionLogsTest, SamplingSwitch) {
    for (const char* value : {"00", "0"}) {
        session_logs_reset();
        std::string trace = dir + "/sample.jsonl";
        env_set("QVR1_LIFECYCLE_TRACE", trace.c_str());
        env_set("QVR1_LIFECYCLE_SAMPLE_EVERY_FRAME", value);
        enter_level();
        slot(2, 7, 3, 1);
        session_logs_frame(1);
        session_logs_close();
        auto names = events(parse_lines(diag_read_file(trace)));
        bool sampled = std::find(names.begin(), names.end(), "actor_sample") != names.end();
        EXPECT_EQ(sampled, std::string(value) == "00") << value;
    }
}

TEST_F(SessionLogsTest, WriteSetDomainsAndTruncation) {
    EXPECT_EQ(wram_domain_of(0x08AC, 2), 4);
    EXPECT_EQ(wram_domain_of(0x0B1B, 2), 0);
    EXPECT_EQ(wram_domain_of(0x0B1B, 4), 1);
    EXPECT_EQ(wram_domain_of(0x0A7D, 2), 5);
    EXPECT_EQ(wram_domain_of(0x0300, 2), 2);
    EXPECT_EQ(wram_domain_of(0x1A2A, 2), 3);

    std::string trace = dir + "/ws.jsonl";
    env_set("QVR1_LIFECYCLE_TRACE", trace.c_str());
    std::vector<uint8_t> after = wram;
    for (int i = 0; i < 300; ++i) after[0x2000 + i] = 1;
    after[0x0B1B] = 1;
    prefetch_log_write_set(2, 7, 3, wram.data(), after.data(), after.size());
    prefetch_log_event("odd \"name\"\n", 2, 1, 2, 3, 4, 5, 6, 7, true);
    session_logs_close();
    auto records = parse_lines(diag_read_file(trace));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["changed_bytes"], 301);
    EXPECT_EQ(records[0]["changes"].size(), 256u);
    EXPECT_EQ(records[0]["changes"][0]["domain"], "own_actor");
    EXPECT_EQ(records[0]["offsets_truncated"], true);
    EXPECT_EQ(records[0]["domains"].dump(),
              R"({"own_actor":1,"other_actor":0,"oam":0,"bookkeeping":0,"scratch":0,"global":300})");
    EXPECT_EQ(records[1]["event"], "odd \"name\"\n"); // escaped, one line
    EXPECT_EQ(records[1]["pool_ordinal"], 0);
}

// The OAM log's base path written in place (a standard stream's name
// however it is spelled: /proc/self/fd/N of a file of the test's own, a link
// of the user's to /dev/./stderr, one reached through "sub/.." to
// /dev/../dev/stderr, /proc/thread-self/fd/2; a device is decided the same
// way): its two files would be made beside it, so the log stays off and
// says why once; the stream gets nothing and nothing is made beside it.
TEST_F(SessionLogsTest, AnOamLogBaseWrittenInPlaceStaysOff) {
    const std::string file = diag_write_file(dir + "/stream.txt", "");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::vector<std::string> names = diag_stream_names(dir, fd);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        session_logs_reset();
        env_set("QVR1_OAM_LOG", name.c_str());
        testing::internal::CaptureStderr();
        for (int f = 1; f <= 2; ++f) session_logs_frame(f);
        session_logs_close();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[session] QVR1_OAM_LOG is off: " + name + " is a standard stream's name, and the log's two files "
                  "would be made beside it (" + name + ".bin, " + name + ".jsonl)\n");
        for (const char* suffix : {".bin", ".jsonl"})
            EXPECT_NE(::access((name + suffix).c_str(), F_OK), 0) << suffix;
    }
    ::close(fd);
    EXPECT_EQ(diag_read_file(file), "");
}

// The OAM log's two files are named in at most 511 bytes: a base path that
// leaves one of them longer leaves the log off, with the line every log
// that is off gives for each name too long, and neither file is made or
// emptied (a .bin that holds bytes keeps them); one that is on empties it.
TEST_F(SessionLogsTest, AnOamLogNameTooLongSaysItIsOff) {
    const struct {
        size_t base;
        bool on, bin_held;
    } rows[] = {{505, true, true}, {506, false, true}, {507, false, false}, {508, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.base);
        session_logs_reset();
        const std::string top = dir + "/" + std::to_string(row.base);
        ASSERT_EQ(::mkdir(top.c_str(), 0777), 0);
        const std::string base = long_folder(top, row.base - 4) + "/oam";
        ASSERT_EQ(base.size(), row.base);
        if (row.bin_held) {
            FILE* f = std::fopen((base + ".bin").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("kept!\n", f);
            std::fclose(f);
        }
        env_set("QVR1_OAM_LOG", base.c_str());
        testing::internal::CaptureStderr();
        session_logs_frame(1);
        session_logs_close();
        std::string expected;
        for (const char* suffix : {".bin", ".jsonl"}) {
            const bool held = row.bin_held && std::strcmp(suffix, ".bin") == 0;
            EXPECT_EQ(::access((base + suffix).c_str(), F_OK) == 0, row.on || held) << suffix;
            if (base.size() + std::strlen(suffix) > 511)
                expected += "[session] QVR1_OAM_LOG is off: cannot open " + base + suffix +
                            ": the name is longer than 511 bytes\n";
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
        if (row.on) {
            EXPECT_EQ(diag_read_file(base + ".bin").size(), 1092u) << "emptied, then one record";
        } else if (row.bin_held) {
            EXPECT_EQ(diag_read_file(base + ".bin"), "kept!\n");
        }
    }
}

// Where one of the OAM log's files is refused (a folder in its place) the
// log is off with that reason, and the other file is left as it was: one
// holding bytes keeps them, a missing one is not made.
TEST_F(SessionLogsTest, AnOamLogOffForOneFileLeavesTheOther) {
    const struct {
        const char* folder;  // the suffix a folder stands at
        const char* other;
        bool held;           // the other file holds bytes
    } rows[] = {{".jsonl", ".bin", true}, {".jsonl", ".bin", false}, {".bin", ".jsonl", true}};
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.folder) + (row.held ? " held" : " missing"));
        session_logs_reset();
        const std::string base = dir + "/oam" + std::to_string(n++);
        ASSERT_EQ(::mkdir((base + row.folder).c_str(), 0777), 0);
        if (row.held) diag_write_file(base + row.other, "kept!\n");
        env_set("QVR1_OAM_LOG", base.c_str());
        testing::internal::CaptureStderr();
        session_logs_frame(1);
        session_logs_close();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[session] QVR1_OAM_LOG is off: cannot write " + base + row.folder + ": it is a directory\n");
        if (row.held) {
            EXPECT_EQ(diag_read_file(base + row.other), "kept!\n");
        } else {
            EXPECT_NE(::access((base + row.other).c_str(), F_OK), 0);
        }
    }
}

TEST_F(SessionLogsTest, HashOamInputRecordAndCheckpoint) {
    env_set("QVR1_WRAM_HASH_LOG", (dir + "/hash.txt").c_str());
    env_set("QVR1_INPUT_RECORD", (dir + "/input.txt").c_str());
    env_set("QVR1_OAM_LOG", (dir + "/oam").c_str());
    env_set("QVR1_SESSION_DIR", (dir + "/session").c_str());
    ppu->inidisp = 0x8F;
    ppu->mem.oam[0] = 0x1234;
    const uint32_t inputs[] = {0x1F, 0, 0x800, 0xFFFFFF};
    for (int f = 1; f <= 4; ++f) {
        input_record_frame(inputs[f - 1]);
        session_logs_frame(f);
    }
    EXPECT_TRUE(session_checkpoint_write("level_1", 4));
    EXPECT_TRUE(session_checkpoint_write("level_1", 4));  // replaced whole
    EXPECT_FALSE(session_checkpoint_write("../escape", 4));
    session_logs_close();

    std::string hash = diag_read_file(dir + "/hash.txt");
    char first[64];
    std::snprintf(first, sizeof first, "1 %016llx\n",
                  static_cast<unsigned long long>(wram_hash64(wram.data(), wram.size())));
    EXPECT_EQ(hash.substr(0, hash.find('\n') + 1), first);

    std::string bin = diag_read_file(dir + "/oam.bin");
    ASSERT_EQ(bin.size(), 4u * 1092u);
    EXPECT_EQ(static_cast<uint8_t>(bin[1092]), 2);
    EXPECT_EQ(static_cast<uint8_t>(bin[4 + 544]), 0x34);
    auto oam = parse_lines(diag_read_file(dir + "/oam.jsonl"));
    ASSERT_EQ(oam.size(), 4u);
    EXPECT_EQ(oam[0]["schema"], "qvr1.oam.frame.v1");
    EXPECT_EQ(oam[0]["forced_blank"], true);
    EXPECT_EQ(oam[0]["inidisp"], 0x8F);

    PlaybackTable table{};
    char error[128] = "";
    ASSERT_TRUE(playback_load((dir + "/input.txt").c_str(), &table, error, sizeof error)) << error;
    ASSERT_EQ(table.count, 4u);
    for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(playback_mask_at(&table, i), inputs[i]);
    playback_free(&table);

    EXPECT_EQ(diag_read_file(dir + "/session/level_1.wram.bin").size(), 0x20000u);
    // Only the checkpoint and its index: no temporary file stays.
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/session")) entries += e.exists() ? 1 : 0;
    EXPECT_EQ(entries, 2u);
    auto index = parse_lines(diag_read_file(dir + "/session/checkpoints.jsonl"));
    ASSERT_EQ(index.size(), 2u);
    char wram_hex[65];
    sha256_hex_of(wram.data(), wram.size(), wram_hex);
    EXPECT_EQ(index[0]["wram"], wram_hex);
    EXPECT_EQ(index[0]["name"], "level_1");
}

// A kill between a checkpoint's temporary file and its rename leaves that
// file: the process's first checkpoint removes such files of any earlier
// checkpoint, and nothing else in the folder.
TEST_F(SessionLogsTest, FirstCheckpointRemovesStaleTemporaryFiles) {
    const std::string session = dir + "/session";
    env_set("QVR1_SESSION_DIR", session.c_str());
    std::filesystem::create_directory(session);
    const char* const stale[] = {".level_1.wram.bin.qvr1-4242-1.tmp", ".boss.wram.bin.qvr1-4242-2.tmp"};
    const char* const kept[] = {".notes.txt.qvr1-4242-3.tmp", "level_1.wram.bin.Ab3xZ9", "level_1.wram.bin.backup",
                                "level_1.wram.bin"};
    for (const char* name : stale) diag_write_file(session + "/" + name, "torn");
    for (const char* name : kept) diag_write_file(session + "/" + name, "keep");
    std::filesystem::create_directory(session + "/.old.wram.bin.qvr1-1-1.tmp");  // not a regular file

    EXPECT_TRUE(session_checkpoint_write("level_2", 7));
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(session + "/" + name)) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(session + "/" + name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(session + "/.old.wram.bin.qvr1-1-1.tmp"));
    EXPECT_EQ(diag_read_file(session + "/level_2.wram.bin").size(), 0x20000u);

    // Swept once per process: a temporary file made later is left to its writer.
    diag_write_file(session + "/.level_3.wram.bin.qvr1-4242-4.tmp", "busy");
    EXPECT_TRUE(session_checkpoint_write("level_2", 8));
    EXPECT_TRUE(std::filesystem::exists(session + "/.level_3.wram.bin.qvr1-4242-4.tmp"));
}

// On a full disk (a file-size limit makes every write past it stop short)
// a checkpoint fails and leaves the index as it was: none at first, then
// the previous one.
TEST_F(SessionLogsTest, CheckpointOnAFullDiskLeavesTheIndexAsItWas) {
    const std::string session = dir + "/session";
    env_set("QVR1_SESSION_DIR", session.c_str());
    auto full_disk = [](const std::function<bool()>& write) { return with_file_size_limit(4096, write); };
    EXPECT_FALSE(full_disk([] { return session_checkpoint_write("level_1", 3); }));
    EXPECT_FALSE(std::filesystem::exists(session + "/checkpoints.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(session + "/level_1.wram.bin"));

    ASSERT_TRUE(session_checkpoint_write("level_1", 4));
    const std::string index = diag_read_file(session + "/checkpoints.jsonl");
    wram[5] = 1;
    EXPECT_FALSE(full_disk([] { return session_checkpoint_write("level_1", 5); }));
    EXPECT_EQ(diag_read_file(session + "/checkpoints.jsonl"), index);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(session)) entries += e.exists() ? 1 : 0;
    EXPECT_EQ(entries, 2u);
    // The next checkpoint appends to it as before.
    ASSERT_TRUE(session_checkpoint_write("level_1", 6));
    EXPECT_EQ(parse_lines(diag_read_file(session + "/checkpoints.jsonl")).size(), 2u);
}

// Every session log at a device that refuses every write (the OAM log's two
// files and the checkpoint index through links to it): each says once that
// it stopped, with its variable, its path and the reason, and the logs at
// files beside it go on.
TEST_F(SessionLogsTest, EachLogAtAFullDeviceStopsWithOneLine) {
    const std::string session = dir + "/session";
    std::filesystem::create_directory(session);
    for (const char* link : {"/oam.bin", "/oam.jsonl", "/session/checkpoints.jsonl"})
        std::filesystem::create_symlink("/dev/full", dir + link);
    env_set("QVR1_WRAM_HASH_LOG", "/dev/full");
    env_set("QVR1_INPUT_RECORD", "/dev/full");
    env_set("QVR1_OAM_LOG", (dir + "/oam").c_str());
    env_set("QVR1_LIFECYCLE_TRACE", "/dev/full");
    env_set("QVR1_SESSION_DIR", session.c_str());
    testing::internal::CaptureStderr();
    enter_level();
    for (int f = 1; f <= 70; ++f) {
        input_record_frame(static_cast<uint32_t>(f));
        session_logs_frame(f);
    }
    EXPECT_FALSE(session_checkpoint_write("level_1", 70));
    EXPECT_FALSE(session_checkpoint_write("level_2", 71));   // the index stopped
    session_logs_close();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string reason = ": No space left on device\n";
    for (const std::string& line :
         {"[session] QVR1_WRAM_HASH_LOG stopped: cannot write /dev/full" + reason,
          "[session] QVR1_INPUT_RECORD stopped: cannot write /dev/full" + reason,
          "[session] QVR1_OAM_LOG stopped: cannot write " + dir + "/oam.bin" + reason,
          "[session] QVR1_OAM_LOG stopped: cannot write " + dir + "/oam.jsonl" + reason,
          "[session] QVR1_LIFECYCLE_TRACE stopped: cannot write /dev/full" + reason,
          "[session] QVR1_SESSION_DIR stopped: cannot write " + session + "/checkpoints.jsonl" + reason}) {
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << line << "in:\n" << said;
        if (at != std::string::npos) {
            EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "twice: " << line;
        }
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
    EXPECT_FALSE(std::filesystem::exists(session + "/level_2.wram.bin"));
}

} // namespace
