#include "flight_recorder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "diag_fixture.h"
#include "file_size_limit.h"
#include "util/digest.h"
#include "util/env.h"
#include "session_logs.h"

namespace {

// A stand-in snapshot: 40 bytes naming how many snapshots were taken.
uint32_t g_snapshots;
size_t fake_snapshot(uint8_t* buffer, size_t capacity) {
    if (!buffer) return 40;
    if (capacity < 40) return 0;
    std::memset(buffer, 0, 40);
    ++g_snapshots;
    std::memcpy(buffer, &g_snapshots, sizeof g_snapshots);
    return 40;
}

struct FlightRecorderTest : ::testing::Test {
    std::string root = diag_temp_dir() + "/fr";
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    void SetUp() override {
        flight_recorder_free();
        flight_recorder_set_snapshot_writer(fake_snapshot);
        session_logs_bind(wram.data(), nullptr);
        env_set("QVR1_FLIGHT_RECORDER", "1");
        env_set("QVR1_FLIGHT_RECORDER_DIR", root.c_str());
    }
    void TearDown() override {
        flight_recorder_free();
        flight_recorder_set_snapshot_writer(nullptr);
        session_logs_bind(nullptr, nullptr);
        env_set("QVR1_FLIGHT_RECORDER", nullptr);
        env_set("QVR1_FLIGHT_RECORDER_DIR", nullptr);
    }
    void play(int32_t from, int32_t to) {
        for (int32_t f = from; f <= to; ++f) flight_recorder_note_input(f, static_cast<uint32_t>(f) | 0xF000000u);
    }
    std::string export_at(int32_t frame, std::string* error = nullptr) {
        char path[4096] = "", message[kProgramsErrorBytes] = "";  // the sizes the program passes
        bool ok = flight_recorder_export(frame, path, sizeof path, message, sizeof message);
        if (error) *error = message;
        return ok ? path : "";
    }
    static size_t lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(FlightRecorderTest, BundleManifestDigestsMatchTheFiles) {
    char error[256] = "";
    flight_recorder_set_build("test \"build\"");
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    play(1, 1000);
    std::string folder = export_at(1000);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.rfind(root + "/capture-f00001000-", 0), 0u);
    auto manifest = nlohmann::ordered_json::parse(diag_read_file(folder + "/manifest.json"));
    EXPECT_EQ(manifest["schema"], "qvr1.flight-recorder.v1");
    EXPECT_EQ(manifest["build"], "test \"build\"");
    EXPECT_EQ(manifest["anchor_frame"], 0);
    EXPECT_EQ(manifest["replay_frames"], 1000);
    ASSERT_EQ(manifest["files"].size(), 8u);
    for (auto it = manifest["files"].begin(); it != manifest["files"].end(); ++it) {
        std::string bytes = diag_read_file(folder + "/" + it.key());
        uint8_t digest[32];
        char hex[65];
        sha256(bytes.data(), bytes.size(), digest);
        sha256_hex(digest, hex);
        EXPECT_EQ(it.value(), hex) << it.key();
    }
    std::string inputs = diag_read_file(folder + "/inputs.txt");
    EXPECT_EQ(lines(inputs), 1000u);
    EXPECT_EQ(inputs.substr(0, 7), "000001\n");
    EXPECT_EQ(diag_read_file(folder + "/final.wram.bin").size(), 0x20000u);
    auto regs = nlohmann::ordered_json::parse(diag_read_file(folder + "/final.ppu-regs.json"));
    EXPECT_EQ(regs["schema"], "qvr1.ppu-regs.v1");
    std::string text = diag_read_file(folder + "/manifest.json");
    EXPECT_EQ(text.substr(0, 40), "{\n  \"schema\": \"qvr1.flight-recorder.v1\",");
}

TEST_F(FlightRecorderTest, AnchorChoiceAndReanchor) {
    char error[256] = "";
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    play(1, 5000);
    const FlightAnchor* anchor = flight_recorder_find_anchor(5000);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->frame, 1500);
    std::string folder = export_at(5000);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(lines(diag_read_file(folder + "/inputs.txt")), 3500u);

    ASSERT_TRUE(flight_recorder_reanchor(5100, error, sizeof error));
    EXPECT_EQ(flight_recorder_find_anchor(5100)->frame, 5100);
    folder = export_at(5100);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(diag_read_file(folder + "/inputs.txt"), "");
    play(5101, 5150);
    folder = export_at(5150);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(lines(diag_read_file(folder + "/inputs.txt")), 50u);

    // A frame missing from the ring fails the export rather than writing a
    // bundle that would not replay.
    flight_recorder_note_input(5152, 1);
    std::string message;
    EXPECT_TRUE(export_at(5152, &message).empty());
    EXPECT_EQ(message, "rolling input history has a gap");
}

size_t entries_in(const std::string& dir) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.exists() ? 1 : 0;
    return n;
}

// Bundles are written into a ".partial" folder renamed once whole: a failed
// export leaves nothing, and the start removes the partial folders that
// exports of processes no longer running left behind.
TEST_F(FlightRecorderTest, PartialBundlesNeverStay) {
    std::filesystem::create_directories(root);
    const std::string dead = root + "/capture-f00000007-20260101-000000-p99999999.partial";
    const std::string live = root + "/capture-f00000007-20260101-000000-p" + std::to_string(getppid()) + ".partial";
    const std::string other = root + "/notes.partial";
    for (const std::string& d : {dead, live, other}) {
        std::filesystem::create_directories(d);
        diag_write_file(d + "/anchor.snapshot", "x");
    }
    char error[256] = "";
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));

    play(1, 20);
    const std::string folder = export_at(20);
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::exists(folder + "/manifest.json"));
    EXPECT_FALSE(std::filesystem::exists(folder + ".partial"));
    const size_t entries = entries_in(root);
    flight_recorder_note_input(22, 1);  // a gap: the export fails
    std::string message;
    EXPECT_TRUE(export_at(22, &message).empty());
    EXPECT_EQ(message, "rolling input history has a gap");
    EXPECT_EQ(entries_in(root), entries);
}

// A bundle folder that cannot be made is named with the reason; a message
// cut to its buffer keeps the reason whole and cuts the folder's name.
TEST_F(FlightRecorderTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    const std::string parent = diag_temp_dir();
    const std::string file_root = parent + "/" + std::string(200, 'r');
    diag_write_file(file_root, "a file where the root folder should be");
    env_set("QVR1_FLIGHT_RECORDER_DIR", file_root.c_str());
    char error[256] = "";
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    play(1, 20);
    char path[1024] = "", message[1024] = "";
    ASSERT_FALSE(flight_recorder_export(20, path, sizeof path, message, sizeof message));
    const std::string head = "unable to create repro bundle directory " + file_root + "/capture-f00000020-";
    const std::string said = message;
    EXPECT_EQ(said.substr(0, head.size()), head) << said;
    const std::string tail = ": Not a directory";
    ASSERT_GT(said.size(), tail.size());
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
    char short_message[120] = "";
    ASSERT_FALSE(flight_recorder_export(20, path, sizeof path, short_message, sizeof short_message));
    const std::string cut = short_message;
    EXPECT_EQ(cut.rfind("unable to create repro bundle directory " + parent.substr(0, 8), 0), 0u) << cut;
    EXPECT_EQ(cut.substr(cut.size() - tail.size()), tail) << "the reason stays whole: " << cut;
    EXPECT_NE(cut.find("..."), std::string::npos) << cut;
}

// Whether text begins with head and ends with tail; otherwise what it is.
std::string framed(const std::string& text, const std::string& head, const std::string& tail) {
    const bool ok = text.size() >= head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
                    text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    return ok ? "" : "'" + text + "' is not '" + head + "...'" + tail + "'\n";
}

// The recorder's folder in a folder the user may not write: F9 names that
// folder and the reason (the start could not make it either), and makes it
// once the folder can be written. As root, whom a folder's mode does not
// stop, the export runs as uid 65534 in a child process, in a folder of
// that user's, named from the test's folder.
TEST_F(FlightRecorderTest, ARecorderFolderThatCannotBeMadeIsNamedWithTheReason) {
    const std::string base = diag_temp_dir();
    ASSERT_EQ(::mkdir((base + "/locked").c_str(), 0555), 0);
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(base.c_str()), 0);
    env_set("QVR1_FLIGHT_RECORDER_DIR", "locked/fr");
    auto check = [&] {
        std::string report;
        char error[256] = "";
        if (flight_recorder_init(error, sizeof error) != 1) return std::string("set-up failed: ") + error + "\n";
        play(1, 20);
        std::string message;
        if (!export_at(20, &message).empty()) return std::string("the export went through\n");
        report += framed(message, "unable to create the flight recorder folder locked/fr (relative to " + base + ")",
                         ": Permission denied");
        if (::chmod("locked", 0755) != 0) return report + "cannot open the folder\n";
        const std::string folder = export_at(20, &message);
        if (folder.rfind("locked/fr/capture-f00000020-", 0) != 0) report += "no bundle once it could be made: " + message;
        return report;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(check(), "");
        ASSERT_EQ(::chdir(cwd), 0);
        return;
    }
    constexpr uid_t kUser = 65534;
    ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
    ASSERT_EQ(::chown("locked", kUser, kUser), 0);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        const std::string report = ::setgid(kUser) != 0 || ::setuid(kUser) != 0
                                       ? std::string("cannot become uid 65534: ") + std::strerror(errno)
                                       : check();
        const ssize_t written = ::write(fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    ASSERT_EQ(::chdir(cwd), 0);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(report, "") << "as uid 65534";
}

// On a full disk (files limited below the WRAM image's 128 KiB) the export
// names the file that could not be written and why, leaves no partial
// folder, and the next export with room goes through.
TEST_F(FlightRecorderTest, AFullDiskNamesTheFileAndTheReason) {
    char error[256] = "";
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    play(1, 20);
    const size_t entries = entries_in(root);
    std::string message;
    EXPECT_FALSE(with_file_size_limit(65536, [&] { return !export_at(20, &message).empty(); }));
    const std::string head = "unable to write repro bundle file " + root + "/capture-f00000020-";
    EXPECT_EQ(framed(message, head, ".partial/final.wram.bin: File too large"), "");
    EXPECT_EQ(entries_in(root), entries) << "no partial folder is left";
    EXPECT_FALSE(export_at(20).empty());
}

// An allocator that refuses one size (the input text's buffer of the export
// at frame 20 is 20 * 8 + 1 bytes, the stand-in snapshot 40).
size_t g_refused_size;
void* refusing_alloc(size_t size) { return size == g_refused_size ? nullptr : std::malloc(size); }

// A buffer the export cannot have fails it with its message, leaves no
// folder behind and keeps the recorder going: the next export works.
TEST_F(FlightRecorderTest, AFailedAllocationFailsOnlyThatExport) {
    char error[256] = "";
    ASSERT_EQ(flight_recorder_init(error, sizeof error), 1) << error;
    play(1, 20);
    const struct {
        size_t refused;
        const char* message;
    } cases[] = {{20 * 8 + 1, "out of memory exporting input history"},
                 {40, "unable to capture final native snapshot"}};
    for (const auto& c : cases) {
        g_refused_size = c.refused;
        flight_recorder_set_allocator(refusing_alloc);
        const size_t entries = entries_in(root);
        std::string message;
        EXPECT_TRUE(export_at(20, &message).empty());
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(entries_in(root), entries);
        flight_recorder_set_allocator(nullptr);
    }
    const std::string folder = export_at(20);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(lines(diag_read_file(folder + "/inputs.txt")), 20u);
}

TEST_F(FlightRecorderTest, SwitchAndSetupErrors) {
    char error[256] = "";
    for (const char* off : {"0", ""}) {
        flight_recorder_free();
        env_set("QVR1_FLIGHT_RECORDER", off);
        EXPECT_EQ(flight_recorder_init(error, sizeof error), 0);
        std::string message;
        EXPECT_TRUE(export_at(10, &message).empty());
        EXPECT_EQ(message, "flight recorder is disabled (set QVR1_FLIGHT_RECORDER=1)");
    }
    flight_recorder_free();
    env_set("QVR1_FLIGHT_RECORDER", "1");
    std::string long_root(768, 'r');
    env_set("QVR1_FLIGHT_RECORDER_DIR", long_root.c_str());
    EXPECT_EQ(flight_recorder_init(error, sizeof error), -1);
    EXPECT_STREQ(error, "flight-recorder root path is too long");
}

} // namespace
