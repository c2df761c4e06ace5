// The pacing log: ring ordering and overflow, the status file, JSON text,
// and the header and record lines written through pacing_init and
// present_submit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "app/frame_timing.h"
#include "pacing_test_support.h"
#include "tests/support/long_folder.h"
#include "tests/support/scratch_folder.h"
#include "present/pacing_log.h"

namespace {

// A name in the folder of the test program's own under TMPDIR, made at the
// first call and removed with all it holds when the program ends (each test
// runs as a program of its own under CTest); "" when it cannot be made.
std::string temp_path(const char* name) {
    // Being static, the folder is made once and later calls share it, so tests that run in one
    // program must pick different names.
    static const ScratchFolder folder("pacing_");
    // EXPECT, because the ASSERT macros return void and can't be used in a function that returns a
    // string. The caller goes on with "" and fails at its own check.
    EXPECT_FALSE(folder.path.empty()) << "no folder of the test's own under " << scratch_base();
    return folder.path.empty() ? std::string() : folder.path + "/" + name;
}

// A log file of a test and its status file beside it, removed when the test ends.
struct TempLog {
    explicit TempLog(const char* name) : path(temp_path(name)) {}
    ~TempLog() {
        // The results are ignored: in some tests one of the two files was never made, and that is
        // no error here.
        std::remove(path.c_str());
        std::remove((path + ".status.json").c_str());
    }
    const std::string path;
};

// Lines come back without their '\n', and the newline that ends the last record adds no empty
// line. A file that can't be opened gives an empty list, so .at(0) on the result throws and fails
// the test.
std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// ordered_json keeps the keys as they stand in the text, where nlohmann::json would sort them.
// Comparing this list therefore checks the order of the fields as well as their names.
std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(PacingLogRing, LinesReachTheFileInOrder) {
    const TempLog log("order.log");
    const std::string& path = log.path;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    PacingLogRing* ring = pacing_log_open(file, path.c_str());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(std::string(ring->status_path), path + ".status.json");
    // More lines than slots, produced while the writer keeps up.
    const int count = 3 * static_cast<int>(kPacingLogSlots) / 2;
    // Counts the lines the ring accepted, which is what the file must hold at the end; it can be
    // below count when the writer falls behind.
    int produced = 0;
    for (int i = 0; i < count; ++i) {
        // The dropped counter is compared around each print to learn whether that line was taken.
        // After a drop the loop waits until fewer than kPacingLogSlots lines are pending, so that
        // the next line finds a free slot. The indices are unsigned, so their difference stays
        // right when they wrap.
        const uint32_t before = ring->dropped;
        pacing_log_printf(ring, "%d\n", i);
        if (ring->dropped == before) ++produced;
        else
            while (ring->write_index - std::atomic_ref<uint32_t>(ring->read_index).load() >= kPacingLogSlots)
                std::this_thread::yield();
    }
    // Copied before the close, after which the test no longer touches the ring.
    const uint32_t dropped = ring->dropped;
    testing::internal::CaptureStderr();
    pacing_log_close(ring);
    const std::string err = testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = read_lines(path);
    ASSERT_EQ(static_cast<int>(lines.size()), produced);
    // Starts below the first number, 0. Strict growth allows the gaps that drops leave but catches
    // a line that is repeated or out of order.
    int previous = -1;
    for (const std::string& line : lines) {
        const int value = std::stoi(line);
        EXPECT_GT(value, previous);
        previous = value;
    }
    const auto status = nlohmann::ordered_json::parse(read_lines(path + ".status.json").at(0));
    EXPECT_EQ(status["schema"], "qvr1.pacing-log-status.v1");
    EXPECT_EQ(status["records"], produced);
    EXPECT_EQ(status["dropped"], dropped);
    EXPECT_EQ(status["io_errors"], 0);
    // Drops depend on how fast the writer ran, so either outcome is accepted as long as the
    // closing message appears exactly when something was lost.
    EXPECT_EQ(err.empty(), dropped == 0);
}

TEST(PacingLogRing, StalledWriterDropsTheSurplusAndSaysSo) {
    const TempLog log("overflow.log");
    const std::string& path = log.path;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    PacingLogRing* ring = pacing_log_open(file, path.c_str());
    ASSERT_NE(ring, nullptr);
    // With the writer held no slot is freed, which makes the number of drops exact instead of a
    // matter of timing.
    pacing_log_hold_writer(ring, 1);
    // The first kPacingLogSlots numbers fill the ring and the last five find it full.
    for (uint32_t i = 0; i < kPacingLogSlots + 5; ++i) pacing_log_printf(ring, "{\"n\":%u}\n", i);
    EXPECT_EQ(ring->dropped, 5u);
    // A line that needs the whole slot or more is dropped too.
    const std::string long_text(kPacingLogLineBytes, 'x');
    pacing_log_printf(ring, "%s", long_text.c_str());
    EXPECT_EQ(ring->dropped, 6u);

    testing::internal::CaptureStderr();
    pacing_log_close(ring);  // drains what was produced, though held
    const std::string err = testing::internal::GetCapturedStderr();
    // Here status=1 goes with a status file that was written; the test of over-long names expects
    // status=0 where there is none.
    EXPECT_EQ(err, "[pacing] incomplete diagnostic log: dropped=6 errors=0 status=1\n");

    const std::vector<std::string> lines = read_lines(path);
    // A full ring keeps what it already has and refuses what comes later, so the file runs from 0
    // to kPacingLogSlots - 1 without a gap.
    ASSERT_EQ(lines.size(), kPacingLogSlots);
    EXPECT_EQ(lines.front(), "{\"n\":0}");
    EXPECT_EQ(lines.back(), "{\"n\":" + std::to_string(kPacingLogSlots - 1) + "}");
    const auto status = nlohmann::ordered_json::parse(read_lines(path + ".status.json").at(0));
    EXPECT_EQ(status["records"], kPacingLogSlots);
    EXPECT_EQ(status["dropped"], 6);
}

// The status file's name holds at most 1,199 bytes: a log whose status name
// does not fit gets none, never one under a cut name, and the start says
// why before the end says the log is incomplete.
TEST(PacingLogRing, MissingStatusFileIsReported) {
    const std::string top = temp_path("long");
    ASSERT_EQ(::mkdir(top.c_str(), 0700), 0) << top << ": " << std::strerror(errno);
    // ".status.json" adds 12 bytes: 1187 + 12 = 1199 is the longest name that fits and 1188 + 12 =
    // 1200 the first that does not. At 1200 the log's own name is already over the limit.
    for (const size_t length : {size_t{1187}, size_t{1188}, size_t{1200}}) {
        SCOPED_TRACE(length);
        const std::string here = top + "/" + std::to_string(length);
        ASSERT_EQ(::mkdir(here.c_str(), 0700), 0);
        // The 101 bytes left out are the slash and the 100 letters of the file name: for 1187 the
        // folder takes 1086, and 1086 + 1 + 100 = 1187. The length has to come from nested
        // folders, since a single name on Linux file systems is usually limited to 255 bytes.
        const std::string folder = long_folder(here, length - 101);
        const std::string path = folder + "/" + std::string(100, 'p');
        ASSERT_EQ(path.size(), length);
        const bool fits = length + std::strlen(".status.json") <= 1199;
        // The log's lines go to an unnamed file. The path serves only to derive the status file's
        // name, so no log ever appears in the long folder.
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        testing::internal::CaptureStderr();
        PacingLogRing* ring = pacing_log_open(file, path.c_str());
        const std::string opened = testing::internal::GetCapturedStderr();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->status_path, fits ? path + ".status.json" : "");
        EXPECT_EQ(opened, fits ? "" : "[pacing] no status file: " + path +
                                          ".status.json is too long (more than 1,199 bytes)\n");
        testing::internal::CaptureStderr();
        pacing_log_close(ring);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fits ? "" : "[pacing] incomplete diagnostic log: dropped=0 errors=0 status=0\n");
        EXPECT_EQ(::access((path + ".status.json").c_str(), F_OK) == 0, fits);
        std::remove((path + ".status.json").c_str());
        // Cuts the last part off the name at each turn and removes that folder, from the deepest
        // up to just below top. rmdir takes only empty folders, so the status file has to be gone
        // first.
        for (std::string at = folder; at.size() > top.size(); at = at.substr(0, at.rfind('/'))) ::rmdir(at.c_str());
    }
    ::rmdir(top.c_str());
}

// A log written in place (a standard stream's name however it is spelled:
// /proc/self/fd/N of a file of the test's own, a link of the user's to
// /dev/./stderr, one reached through "sub/.." to /dev/../dev/stderr,
// /proc/thread-self/fd/2; a device is decided the same way) makes no status
// file beside it and says so at open; its closing line speaks only of drops
// and errors, and only when there are some.
TEST(PacingLogRing, ALogWrittenInPlaceHasNoStatusFile) {
    const std::string sub = temp_path("sub");
    const std::string to_stderr = temp_path("to_stderr"), up_to_stderr = temp_path("up_to_stderr");
    ASSERT_EQ(::mkdir(sub.c_str(), 0700), 0);
    ASSERT_EQ(::symlink("/dev/./stderr", to_stderr.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/../dev/stderr", up_to_stderr.c_str()), 0);
    // The folder sub must exist for "sub/.." to resolve, though nothing is put in it.
    const std::string up_name = sub + "/../" + up_to_stderr.substr(up_to_stderr.rfind('/') + 1);
    for (const char* spelling : {"descriptor", "link", "up", "thread"}) {
        // With 0 surplus lines the ring is exactly full and nothing is lost, so the close must be
        // silent; with 3 the closing line must name them.
        for (const uint32_t surplus : {0u, 3u}) {
            SCOPED_TRACE(std::string(spelling) + " " + std::to_string(surplus));
            const TempLog log("in_place.log");
            // The ring writes to this stream whatever name it is given, so the lines can be
            // counted in log.path even when the name leads to stderr.
            FILE* file = std::fopen(log.path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            // The first letter of the spelling picks the name. The descriptor's number is known
            // only once the file is open.
            const std::string name = spelling[0] == 'd'   ? "/proc/self/fd/" + std::to_string(fileno(file))
                                     : spelling[0] == 'l' ? to_stderr
                                     : spelling[0] == 'u' ? up_name
                                                          : "/proc/thread-self/fd/2";
            testing::internal::CaptureStderr();
            PacingLogRing* ring = pacing_log_open(file, name.c_str());
            const std::string opened = testing::internal::GetCapturedStderr();
            ASSERT_NE(ring, nullptr);
            EXPECT_STREQ(ring->status_path, "");
            EXPECT_EQ(opened, "[pacing] no status file for QVR1_PACING_LOG: " + name +
                                  " is a standard stream's name, written in place, and nothing is made beside it\n");
            pacing_log_hold_writer(ring, 1);
            for (uint32_t i = 0; i < kPacingLogSlots + surplus; ++i) pacing_log_printf(ring, "%u\n", i);
            testing::internal::CaptureStderr();
            pacing_log_close(ring);
            // Unlike the line for an ordinary log, this one has no status= part, as no status file
            // was due.
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      surplus ? "[pacing] incomplete diagnostic log: dropped=" + std::to_string(surplus) +
                                    " errors=0\n"
                              : "");
            EXPECT_EQ(read_lines(log.path).size(), kPacingLogSlots);
            EXPECT_NE(::access((log.path + ".status.json").c_str(), F_OK), 0);
            EXPECT_NE(::access((name + ".status.json").c_str(), F_OK), 0);
            // Leaves nothing behind for the next round should the check above have failed.
            std::remove((name + ".status.json").c_str());
        }
    }
    // Removes the link itself, not what it points to.
    std::remove(to_stderr.c_str());
    std::remove(up_to_stderr.c_str());
    ::rmdir(sub.c_str());
}

TEST(PacingLogJson, EscapesEveryStringItWrites) {
    const struct {
        const char* in;
        long max;
        size_t capacity;
        const char* out;
    } cases[] = {
        {"plain", -1, 64, "plain"},
        {"a\"b\\c", -1, 64, "a\\\"b\\\\c"},
        {"line\nbreak\ttab\r", -1, 64, "line\\nbreak\\ttab\\r"},
        {"\x01\x1f\x7f", -1, 64, "\\u0001\\u001f\\u007f"},
        {"abcdef", 3, 64, "abc"},            // source characters, not output bytes
        {"ab\"cd", -1, 4, "ab"},             // never half an escape
        {"", -1, 1, ""},
        {nullptr, -1, 8, ""},
        {"caf\xc3\xa9", -1, 64, "caf\xc3\xa9"},  // UTF-8 passes through
    };
    // A max of -1 sets no limit on the source. The capacity counts the closing zero byte: with 4
    // bytes, "ab" leaves room for one more character, but the escaped quote needs two, so the
    // output ends before it.
    for (const auto& c : cases) {
        char out[64];
        const size_t n = pacing_json_escape(c.in, c.max, out, c.capacity);
        EXPECT_STREQ(out, c.out) << (c.in ? c.in : "(null)");
        EXPECT_EQ(n, std::strlen(c.out));
        // Whatever is written parses back as a JSON string.
        const auto parsed = nlohmann::json::parse("\"" + std::string(out) + "\"", nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << out;
    }
}

class PacingLogFile : public PacingFixture {};

// Both lists hold the fields in the order they are written, so a field that is added, renamed or
// moved in the log must be changed here in the same place.
const std::vector<std::string> kHeaderKeys = {
    "schema", "host", "refresh_hz", "display_hz", "clock_source", "pacing", "presenter", "presenter_error",
    "thread_priority", "submit_lead_ms", "present_divisor", "framegen", "framegen_extra_refresh",
    "framegen_half_period_ms", "test_stall_frame", "test_stall_ms", "log_mode", "log_capacity",
    "max_frame_latency", "pid", "main_tid", "qpc_frequency"};

const std::vector<std::string> kRecordKeys = {
    "frame", "work_ms", "wait_ms", "late_ms", "present_interval_ms", "submit_interval_ms", "submit_error_ms",
    "present_ms", "setup_ms", "emulation_ms", "render_ms", "diagnostics_ms", "audio_ms", "audio_queued_frames",
    "audio_starvations", "audio_drops", "audio_ring_frames", "audio_internal_underflows", "framegen", "interp_ms",
    "interp_valid", "interp_reject", "sprites_exact", "sprites_actor", "sprites_nearest", "sprites_unmatched",
    "actors_tracked", "poses_changed", "sprites_tween", "tween_rects", "tween_cells", "tween_moved",
    "tween_pixels", "pose_actors", "pose_pixels", "pose_mismatch", "pose_source_frame", "max_scroll_step",
    "mid_presented", "mid_skips", "mid_submit_error_ms", "mid_present_ms", "mid_after_frame", "real_to_mid_ms",
    "mid_to_real_ms", "wait_timeout", "present_count", "stat_valid", "stat_present_count",
    "stat_present_refresh", "stat_sync_refresh", "stat_sync_qpc_ms", "stat_disjoint", "stat_lag_presents",
    "pump_ms", "stats_ms", "gap_ms", "wake_interval_ms", "interp_steps", "tier_hits", "interp_bank",
    "interp_bank_steps", "overruns", "submit_qpc_ms", "present_end_qpc_ms", "wait_start_qpc_ms", "wake_qpc_ms",
    "loop_start_qpc_ms", "previous_log_ms", "log_dropped"};

TEST_F(PacingLogFile, HeaderFirstThenOneRecordPerPacedPresent) {
    const TempLog log("run.log");
    const std::string& path = log.path;
    // Both variables have to be set before pacing_init, which opens the log and chooses the rate.
    env_set("QVR1_PACING_LOG", path.c_str());
    // A fixed rate makes the clock source "override" and the mode "timer" whatever the display
    // reports, and keeps each wait to about 4.2 ms.
    env_set("QVR1_PRESENT_HZ", "240");
    pacing_init();
    ASSERT_NE(g_pacing.log, nullptr);

    FrameTimingRecord timing{};
    timing.setup = 1.5;
    // A negative count and, below, one beyond 32 bits show that neither the sign nor the upper
    // half is lost on the way to the text.
    timing.audio_queued_frames = -3;
    timing.audio_starvations = 4;
    timing.audio_internal_underflows = 1ull << 40;
    const uint32_t pixel = 0;
    for (unsigned long frame = 1; frame <= 3; ++frame)
        present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 1, frame, frame == 2 ? nullptr : &timing);
    present_submit(&pixel, nullptr, 1, 1, 1, nullptr, 0, 4, &timing);  // unpaced: no record
    testing::internal::CaptureStderr();
    pacing_shutdown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const std::vector<std::string> lines = read_lines(path);
    // The header and the three paced frames; the unpaced fourth present adds nothing.
    ASSERT_EQ(lines.size(), 4u);
    const auto header = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(keys_of(header), kHeaderKeys);
    EXPECT_EQ(header["schema"], "qvr1.pacing.v5");
    EXPECT_EQ(header["host"], "sdl");
    EXPECT_DOUBLE_EQ(header["refresh_hz"].get<double>(), 240.0);
    EXPECT_EQ(header["clock_source"], "override");
    EXPECT_EQ(header["pacing"], "timer");
    EXPECT_EQ(header["thread_priority"], "above-normal");
    EXPECT_EQ(header["log_mode"], "async");
    EXPECT_EQ(header["log_capacity"], 8192);
    EXPECT_EQ(header["pid"], getpid());

    for (int i = 1; i <= 3; ++i) {
        const auto record = nlohmann::ordered_json::parse(lines[i]);
        EXPECT_EQ(keys_of(record), kRecordKeys);
        EXPECT_EQ(record["frame"], i);
        EXPECT_EQ(record["interp_reject"], "");
        EXPECT_EQ(record["log_dropped"], 0);
        if (i == 2) {  // no timing record: all zero
            EXPECT_EQ(record["setup_ms"], 0.0);
            EXPECT_EQ(record["audio_starvations"], 0);
        } else {
            EXPECT_EQ(record["setup_ms"], 1.5);
            EXPECT_EQ(record["audio_queued_frames"], -3);
            EXPECT_EQ(record["audio_starvations"], 4);
            EXPECT_EQ(record["audio_internal_underflows"], 1ull << 40);
        }
        // An interval needs an earlier present to count from, so the first record holds 0 and the
        // later ones a positive time.
        if (i == 1) {
            EXPECT_EQ(record["present_interval_ms"], 0.0);
            EXPECT_EQ(record["submit_interval_ms"], 0.0);
        } else {
            EXPECT_GT(record["present_interval_ms"].get<double>(), 0.0);
            EXPECT_GT(record["submit_interval_ms"].get<double>(), 0.0);
        }
    }
    const auto status = nlohmann::ordered_json::parse(read_lines(path + ".status.json").at(0));
    // The status file counts the header as a record too: 1 + 3 = 4.
    EXPECT_EQ(status["records"], 4);
}

TEST_F(PacingLogFile, UnopenableLogRunsWithoutLogOrMessage) {
    // Opening a file for writing makes no folders, so a path through a missing one can't be
    // opened.
    env_set("QVR1_PACING_LOG", (temp_path("missing_dir") + "/sub/run.log").c_str());
    testing::internal::CaptureStderr();
    pacing_init();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_pacing.log, nullptr);
    EXPECT_EQ(g_pacing.initialised, 1);
    EXPECT_EQ(err.find("[pacing]"), std::string::npos);
    // rfind with position 0 matches only at the very start, so this line must come first while
    // more may follow it. With a display rate of 0 there is no divisor, and the timer runs at the
    // console's own rate.
    EXPECT_EQ(err.rfind("[windows-present] presenter=none pacing=timer display=0.000 Hz divisor=0 refresh=60.0988 Hz "
                        "framegen=off\n",
                        0),
              0u);
}

}  // namespace
