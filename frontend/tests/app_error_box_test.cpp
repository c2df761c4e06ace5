// Error boxes: the line on stderr always, the box only where somebody can
// answer it. A hidden run shows none, neither the interface's box nor the
// system's, so a failure at start ends the run at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/host_session.h"
#include "app/user_folder.h"
#include "settings/run_folder.h"
#include "input_playback.h"
#include "input_script.h"
#include "portable_state.h"
#include "savestate.h"
#include "util/env.h"
#include "wram_dump.h"
#include "tests/support/long_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

std::vector<std::string> g_drawn;

int recording_drawer(const char* title, const char* text, const BoxName*, size_t) {
    g_drawn.push_back(std::string(title) + "|" + text);
    return 1;  // shown: the system's box is not tried
}

struct ErrorBoxTest : ::testing::Test {
    void SetUp() override {
        g_drawn.clear();
        host_error_box_set_drawer(recording_drawer);
    }
    void TearDown() override {
        host_error_box_set_drawer(nullptr);
        env_set("QVR1_SMOKE_TEST_HIDDEN", nullptr);
        env_cache_reset();
    }
};

}  // namespace

TEST_F(ErrorBoxTest, HiddenRunWritesTheLineAndShowsNoBox) {
    struct Case {
        const char* hidden;  // QVR1_SMOKE_TEST_HIDDEN, null for unset
        bool box;
    };
    const Case cases[] = {{"1", false}, {"yes", false}, {nullptr, true}, {"0", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden ? c.hidden : "(unset)");
        g_drawn.clear();
        env_set("QVR1_SMOKE_TEST_HIDDEN", c.hidden);
        env_cache_reset();
        ::testing::internal::CaptureStderr();
        host_error_box_code("Unsupported QVR1 ROM", "unsupported ROM (size=21)", 2);
        host_error_box("Music pack", "the archive holds no track");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "Unsupported QVR1 ROM: unsupported ROM (size=21)\nMusic pack: the archive holds no track\n");
        if (c.box)
            EXPECT_EQ(g_drawn, (std::vector<std::string>{"Unsupported QVR1 ROM|unsupported ROM (size=21)",
                                                         "Music pack|the archive holds no track"}));
        else
            EXPECT_TRUE(g_drawn.empty()) << g_drawn.front();
    }
}

// A box that quotes a user's name: the line on stderr keeps the name's bytes,
// the box shows each of its control characters (and each maximal subpart of
// bytes that are not UTF-8) as one U+FFFD, so the name stays one run of
// characters between the box's own paragraphs.
TEST_F(ErrorBoxTest, AQuotedNameKeepsItsBytesOnStderrAndIsOneRunInTheBox) {
    const std::string r = "\xEF\xBF\xBD";
    const char* path = "/roms/nl\nname\r\xE2\x82.sfc";
    EXPECT_EQ(host_shown_name(path), "/roms/nl" + r + "name" + r + r + ".sfc");
    EXPECT_EQ(host_shown_name("/roms/\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAE.sfc"), "/roms/\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAE.sfc");
    // A line separator and a right-to-left override are signs too: the
    // name is not drawn as /roms/bx.sfc, nor its end turned round.
    EXPECT_EQ(host_shown_name("/roms/b\xE2\x80\xA8x.sfc"), "/roms/b" + r + "x.sfc");
    EXPECT_EQ(host_shown_name("/roms/b\xE2\x80\xAEx.sfc"), "/roms/b" + r + "x.sfc");
    // A name written decomposed is drawn composed where the box holds it;
    // its line keeps the bytes.
    HostBoxText decomposed = host_box_own("Cannot open ");
    host_box_add_name(&decomposed, "/roms/E\xCC\x81" "cole.sfc");
    EXPECT_EQ(decomposed.line, "Cannot open /roms/E\xCC\x81" "cole.sfc");
    EXPECT_EQ(decomposed.shown, "Cannot open /roms/\xC3\x89" "cole.sfc");
    ASSERT_EQ(decomposed.names.size(), 1u);
    EXPECT_EQ(decomposed.shown.substr(decomposed.names[0].start, decomposed.names[0].length), "/roms/\xC3\x89" "cole.sfc");
    const std::string line = std::string("unable to open ROM: no such file\n\n") + path;
    const std::string shown = "unable to open ROM: no such file\n\n" + host_shown_name(path);
    ::testing::internal::CaptureStderr();
    host_error_box_shown("Unsupported QVR1 ROM", line.c_str(), shown.c_str(), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Unsupported QVR1 ROM: " + line + "\n");
    EXPECT_EQ(g_drawn, std::vector<std::string>{"Unsupported QVR1 ROM|" + shown});
}

// A message that gives the places of its names (a save that could not be
// written): the line keeps its bytes, the box shows the words as a quoted
// message and each place as a name of its rank, where the shown text holds
// it; a place over one before it, or past the end, is none.
TEST(BoxText, AMessageWithPlacesGivesTheBoxItsNames) {
    const std::string r = "\xEF\xBF\xBD";
    const std::string message = "Cannot write s\n.srm (relative to /home/\x01me) (cannot write x\ty: Full).";
    TextNames names = {};
    text_names_add(&names, 13, 6, 6, true);    // s\n.srm
    text_names_add(&names, 33, 9, 4);          // /home/\x01me
    text_names_add(&names, 13, 3, 0);          // over the first: none
    text_names_add(&names, 58, 3, 0, true);    // x\ty
    text_names_add(&names, 500, 3, 0);         // past the end: none
    const HostBoxText box = host_box_named_message(message.c_str(), &names);
    EXPECT_EQ(box.line, message);
    EXPECT_EQ(box.shown, "Cannot write s" + r + ".srm (relative to /home/" + r + "me) (cannot write x" + r +
                             "y: Full).");
    const struct {
        std::string shown;
        int rank;
        bool keep_file;
    } expected[] = {{"s" + r + ".srm", 6, true}, {"/home/" + r + "me", 4, false}, {"x" + r + "y", 0, true}};
    ASSERT_EQ(box.names.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(box.shown.substr(box.names[k].start, box.names[k].length), expected[k].shown) << k;
        EXPECT_EQ(box.names[k].rank, expected[k].rank) << k;
        EXPECT_EQ(box.names[k].keep_file, expected[k].keep_file) << k;
    }
    EXPECT_TRUE(host_box_named_message(message.c_str(), nullptr).names.empty());
}

namespace {

size_t rows_of(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

// The "WRAM dump setup failed" box as start-up builds it, for a dump of
// frames 16-18 to path (and of the ranges given, when not null).
HostBoxText wram_dump_box(const std::string& path, const char* ranges = nullptr) {
    env_set("QVR1_WRAM_DUMP", "10-12");
    env_set("QVR1_WRAM_DUMP_RANGES", ranges);
    env_set("QVR1_WRAM_DUMP_PATH", path.c_str());
    env_cache_reset();
    WramDumpState state{};
    char error[kHostBoxTextBytes] = "";
    TextNames names = {};
    EXPECT_EQ(wram_dump_open(&state, error, sizeof error, &names), -1);
    wram_dump_close(&state, nullptr, 0);
    for (const char* v : {"QVR1_WRAM_DUMP", "QVR1_WRAM_DUMP_RANGES", "QVR1_WRAM_DUMP_PATH"}) env_set(v, nullptr);
    env_cache_reset();
    return host_box_named_message(error, &names);
}

}  // namespace

// Each start-up box and notice that quotes a path from a variable or the
// file system, its text built as start-up builds it from what the reader
// says of that path: the path with a line feed (or another character that
// would break or hide in its row) gives the box as many rows as the same
// path with an "x" there, while the line on standard error keeps the path's
// bytes and the box's own paragraphs keep their breaks.
TEST_F(ErrorBoxTest, EveryBoxQuotingAPathHasTheRowsOfItsParagraphs) {
    const ScratchFolder scratch("qvr1_box_text_");
    ASSERT_FALSE(scratch.path.empty());
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    struct Box {
        const char* what;
        size_t rows;         // the box's own paragraphs
        const char* beyond;  // after the name that varies (a file in the folder it names)
        std::function<HostBoxText(const std::string& path)> text;
    };
    const auto playback = [](const char* variable) {
        return [variable](const std::string& path) {
            PlaybackTable table{};
            char error[kHostBoxTextBytes] = "";
            EXPECT_FALSE(playback_load(path.c_str(), &table, error, sizeof error));
            playback_free(&table);
            return host_box_named_input(error, variable, path.c_str());
        };
    };
    const Box boxes[] = {
        {"KESTRUN_INPUT_PLAY", 3, "", playback("KESTRUN_INPUT_PLAY")},
        {"QVR1_ASSIST_TEST_INPUT", 3, "", playback("QVR1_ASSIST_TEST_INPUT")},
        {"QVR1_STARTUP_SCRIPT", 3, "",
         [](const std::string& path) {
             char error[kHostBoxTextBytes] = "";
             EXPECT_FALSE(input_script_load(path.c_str(), error, sizeof error));
             input_script_clear();
             return host_box_named_input(error, "QVR1_STARTUP_SCRIPT", path.c_str());
         }},
        {"QVR1_GLASSVAULT_STATE", 3, "",
         [](const std::string& path) {
             char error[kHostBoxTextBytes] = "";
             EXPECT_FALSE(portable_state_import(path.c_str(), error, sizeof error));
             return host_box_named_input(error, "QVR1_GLASSVAULT_STATE", path.c_str());
         }},
        {"QVR1_SAVESTATE_INPUT", 1, "",
         [](const std::string& path) {
             char reason[kHostBoxTextBytes] = "";
             EXPECT_FALSE(savestate_read_file_reason(path.c_str(), reason, sizeof reason));
             return host_box_state_input(path.c_str(), reason);
         }},
        // In a folder that is not there; the path stands inside the
        // writer's message alone.
        {"WRAM dump setup failed", 1, "/dump.bin",
         [](const std::string& path) { return wram_dump_box(path, "0-f"); }},
        // QVR1_USER_DIR naming a regular file: the notice quotes it and the
        // folder the run stays in.
        {"the user folder's notice", 1, "",
         [&here](const std::string& path) {
             std::FILE* f = std::fopen(path.c_str(), "wb");
             EXPECT_NE(f, nullptr) << path;
             if (f) std::fclose(f);
             HostBoxText notice;
             const std::string kept = env_value("QVR1_USER_DIR") ? env_value("QVR1_USER_DIR") : "";
             env_set("QVR1_USER_DIR", path.c_str());
             run_folder_reset_for_test();
             EXPECT_FALSE(user_folder_enter(&notice));
             env_set("QVR1_USER_DIR", kept.empty() ? nullptr : kept.c_str());
             run_folder_reset_for_test();
             char now[4096];
             EXPECT_EQ(std::string(::getcwd(now, sizeof now) ? now : ""), here) << "the run left its folder";
             return notice;
         }},
    };
    // What stands in the path where the "x" stood.
    const char* const inserts[] = {"\n", "\r\n", "\n\n", "\x1B", "\xE2\x80\xA8" /* U+2028 */, "\xE2\x80\xAE" /* U+202E */};
    int n = 0;
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.what);
        // Each path in a folder of its own: a regular file there for the notice.
        const std::string folder = scratch.path + "/" + std::to_string(n++);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        const std::string plain_path = folder + "/axb" + box.beyond;
        const HostBoxText plain = box.text(plain_path);
        EXPECT_EQ(rows_of(plain.shown), box.rows) << plain.shown;
        EXPECT_NE(plain.line.find(plain_path), std::string::npos) << plain.line;
        EXPECT_EQ(plain.shown, plain.line);
        for (const char* insert : inserts) {
            SCOPED_TRACE(::testing::PrintToString(std::string(insert)));
            const std::string path = folder + "/a" + insert + "b" + box.beyond;
            const HostBoxText text = box.text(path);
            EXPECT_EQ(rows_of(text.shown), box.rows) << text.shown;
            EXPECT_NE(text.shown.find(host_shown_name(path.c_str())), std::string::npos) << text.shown;
            EXPECT_NE(text.line.find(path), std::string::npos) << "standard error's line keeps the bytes: " << text.line;
        }
    }
}

// The boxes that name files the user gave, built as start-up builds them:
// each name (a path, the folder a relative name was looked for in, what a
// link names) is a name of the box, which it may cut, what a link names
// below the link; the reason stays in the words, never cut. Names of 730
// to 1,500 bytes.
TEST_F(ErrorBoxTest, TheStartUpBoxesGiveTheirNamesAsPlaces) {
    const ScratchFolder scratch("qvr1_box_text_");
    ASSERT_FALSE(scratch.path.empty());
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    // The missing dump's path is 740 bytes whatever the scratch folder's
    // name: the dump takes a path of fewer than its 768 bytes.
    constexpr size_t kMissingBytes = 740;
    static_assert(kMissingBytes < sizeof(WramDumpState{}.payload_path));
    const std::string tail = "/missing/dump.bin";
    if (scratch.path.size() + 2 + 2 + tail.size() > kMissingBytes)
        GTEST_SKIP() << "the scratch folder's name (" << scratch.path.size()
                     << " bytes) leaves no room for a dump path of " << kMissingBytes << " bytes under it";
    // A folder of `bytes` bytes under scratch/NAME.
    const auto folder_of = [&](const char* name, size_t bytes) {
        const std::string top = scratch.path + "/" + name;
        return ::mkdir(top.c_str(), 0755) == 0 ? long_folder(top, bytes) : std::string();
    };
    const std::string missing = folder_of("w", kMissingBytes - tail.size()) + tail;
    ASSERT_EQ(missing.size(), kMissingBytes) << missing;
    const std::string relative_in = folder_of("r", 1500);
    ASSERT_EQ(relative_in.size(), 1500u) << relative_in;
    const std::string user_link = folder_of("u", 0) + "/user";
    const std::string gone = "/media/me/" + std::string(1490, 'S');
    ASSERT_EQ(::symlink(gone.c_str(), user_link.c_str()), 0);
    struct Case {
        const char* what;
        std::function<HostBoxText()> box;
        std::vector<std::pair<int, std::string>> names;  // each name's rank and text, in the text's order
        const char* reason;                              // in the words
    };
    const Case cases[] = {
        {"WRAM dump setup failed: a missing path", [&] { return wram_dump_box(missing); }, {{0, missing}},
         "No such file or directory"},
        {"WRAM dump setup failed: a relative name in a folder of 1,500 bytes",
         [&] {
             EXPECT_EQ(::chdir(relative_in.c_str()), 0);
             const HostBoxText box = wram_dump_box("nodir/d");
             EXPECT_EQ(::chdir(here.c_str()), 0);
             return box;
         },
         {{0, "nodir/d"}, {-2, relative_in}}, "No such file or directory"},
        {"the user folder's notice: a link to a missing target of 1,500 bytes",
         [&] {
             HostBoxText notice;
             const std::string kept = env_value("QVR1_USER_DIR") ? env_value("QVR1_USER_DIR") : "";
             env_set("QVR1_USER_DIR", user_link.c_str());
             run_folder_reset_for_test();
             EXPECT_FALSE(user_folder_enter(&notice));
             env_set("QVR1_USER_DIR", kept.empty() ? nullptr : kept.c_str());
             run_folder_reset_for_test();
             return notice;
         },
         {{0, user_link}, {-1, gone}, {6, here}}, "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HostBoxText box = c.box();
        std::vector<std::pair<int, std::string>> names;
        for (const BoxName& name : box.names) names.emplace_back(name.rank, box.shown.substr(name.start, name.length));
        EXPECT_EQ(names, c.names) << box.line;
        // The reason is in the words, after the names that may be cut.
        const size_t reason = box.shown.find(c.reason);
        ASSERT_NE(reason, std::string::npos) << box.shown;
        for (const BoxName& name : box.names)
            EXPECT_FALSE(reason >= name.start && reason < name.start + name.length) << "the reason is inside a name";
        EXPECT_EQ(box.shown, box.line);
    }
}

// The box shows its own text, standard error the line.
TEST_F(ErrorBoxTest, ABoxTextIsShownAndItsLineWritten) {
    HostBoxText box = host_box_own("Cannot open ");
    host_box_add_name(&box, "a\nb");
    host_box_add_text(&box, ".\n\nTry again.");
    ::testing::internal::CaptureStderr();
    host_error_box_text("QVR1Recomp", &box, 20);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "QVR1Recomp: Cannot open a\nb.\n\nTry again.\n");
    EXPECT_EQ(g_drawn, std::vector<std::string>{"QVR1Recomp|Cannot open a\xEF\xBF\xBD" "b.\n\nTry again."});
}

// A box closes, whichever showed it: the game then gets no key or button
// until every one is released. Here the interface cannot show it, so the
// system's is tried (it cannot open without a display either).
TEST_F(ErrorBoxTest, EveryBoxThatClosesHoldsTheGamesInput) {
    host_session_reset();
    host_error_box_set_drawer([](const char*, const char*, const BoxName*, size_t) { return 0; });
    ::testing::internal::CaptureStderr();
    host_error_box("QVR1Recomp", "Something failed.");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_host.input_latch, 1) << "the system's box left the game's input free";
    host_session_reset();
}

namespace {

volatile sig_atomic_t g_terminations = 0;
void count_termination(int) { g_terminations = g_terminations + 1; }

// The dispositions of SIGHUP and SIGTERM set for a test and put back after it.
struct SignalDispositions {
    struct sigaction hangup{}, terminate{};
    SignalDispositions() {
        sigaction(SIGHUP, nullptr, &hangup);
        sigaction(SIGTERM, nullptr, &terminate);
    }
    ~SignalDispositions() {
        sigaction(SIGHUP, &hangup, nullptr);
        sigaction(SIGTERM, &terminate, nullptr);
    }
    static void set(int signal_number, void (*handler)(int)) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, nullptr);
    }
};

}  // namespace

// SIGHUP ends a run as SIGTERM does (SDL's handler of SIGTERM, here a
// counting stand-in, gets it), except where SIGHUP was ignored when the
// program started (a run under nohup goes on).
TEST(HangupSignal, IsATerminationWhereNotIgnoredAtStart) {
    SignalDispositions kept;
    SignalDispositions::set(SIGTERM, count_termination);
    SignalDispositions::set(SIGHUP, SIG_IGN);
    g_terminations = 0;
    EXPECT_FALSE(host_hangup_take());
    raise(SIGHUP);
    EXPECT_EQ(g_terminations, 0) << "an ignored hang-up stays ignored";
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);

    SignalDispositions::set(SIGHUP, SIG_DFL);
    EXPECT_TRUE(host_hangup_take());
    for (int i = 1; i <= 2; ++i) {
        raise(SIGHUP);
        EXPECT_EQ(g_terminations, i) << "hang-up " << i << " did not reach SIGTERM's handler";
    }
}

// Where SIGTERM has no handler (SDL not started yet, or gone), SIGHUP acts
// as it would have: the process ends by it.
TEST(HangupSignal, WithoutATerminationHandlerItEndsTheProcessAsItWould) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SignalDispositions::set(SIGTERM, SIG_DFL);
        SignalDispositions::set(SIGHUP, SIG_DFL);
        if (!host_hangup_take()) _exit(10);
        raise(SIGHUP);
        _exit(11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}
