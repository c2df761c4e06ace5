#include <gtest/gtest.h>

#include "tests/support/long_folder.h"
#include <gtest/gtest-spi.h>

#include <dirent.h>
#include <grp.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "util/digest.h"
#include "util/env.h"
#include "util/runtime_util.h"
#include "rom_identity.h"
#include "settings/run_folder.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "tests/support/scratch_folder.h"

namespace {

const char* const kVariables[] = {
    "QVR1_USER_DIR", "QVR1_DISPLAY", "QVR1_CRT_PRESET", "QVR1_UPSCALER", "QVR1_SCREEN", "QVR1_RECONSTRUCT_MODE",
    "QVR1_RECONSTRUCT_STRENGTH", "QVR1_RECONSTRUCT_SOFTNESS", "QVR1_RECONSTRUCT_SHADING", "QVR1_ALLOW_ROM_SHA256",
    "QVR1_SMOKE_TEST_HIDDEN",
};

struct SettingsFileTest : ::testing::Test {
    std::string dir;
    std::string ini;

    void SetUp() override {
        const std::string tmpl = scratch_folder_make("qvr1_settings_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        ini = dir + "/windows.ini";
        for (const char* name : kVariables) env_set(name, nullptr);
        env_set("QVR1_USER_DIR", dir.c_str());
        settings_file_reset_for_test();
    }
    void TearDown() override {
        for (const char* name : kVariables) env_set(name, nullptr);
        settings_file_reset_for_test();
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void write(const std::string& path, const std::string& bytes) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) {
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }
    void write_ini(const std::string& text) { write(ini, text); }
    // The test's folder by its full name as the system resolves it.
    std::string real_dir() const {
        char real[4096];
        return ::realpath(dir.c_str(), real) ? real : "";
    }
    std::string read(const std::string& path) {
        std::string out;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return "<missing>";
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
        return out;
    }
    // The names in the folder, the writer's hidden temporary files among
    // them.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (dirent* e = d ? readdir(d) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
        if (d) closedir(d);
        return names;
    }
    static std::string take(char* text) {
        std::string s = text ? text : "<null>";
        std::free(text);
        return s;
    }
};

TEST_F(SettingsFileTest, PathComesFromTheUserDirectoryAndIsCached) {
    EXPECT_EQ(std::string(settings_file_path()), ini);
    env_set("QVR1_USER_DIR", "/elsewhere");
    EXPECT_EQ(std::string(settings_file_path()), ini) << "computed once";
    settings_file_set_path("/x/own.ini");
    EXPECT_STREQ(settings_file_path(), "/x/own.ini");
    settings_file_set_path(nullptr);
    EXPECT_EQ(std::string(settings_file_path()), ini) << "the run's folder, resolved once";
}

// Keeps the variables that name the user folder as they were before a test
// that changes them.
struct FolderVariablesKept {
    static constexpr const char* kNames[] = {"QVR1_USER_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<std::string, bool>> saved;
    FolderVariablesKept() {
        for (const char* v : kNames) {
            const char* value = std::getenv(v);
            saved.emplace_back(value ? value : "", value != nullptr);
        }
    }
    ~FolderVariablesKept() {
        for (size_t i = 0; i < saved.size(); ++i)
            env_set(kNames[i], saved[i].second ? saved[i].first.c_str() : nullptr);
    }
};

// The run's folder as a user may name it: each spelling of the user folder
// (relative to the start folder, through a link, through XDG_DATA_HOME or
// HOME) is resolved once to its full name, and windows.ini keeps that name
// after the program has entered the folder; a user folder that cannot be
// used, or none at all, leaves the files in the start folder.
TEST_F(SettingsFileTest, TheRunsFolderIsResolvedOnceToItsFullName) {
    const FolderVariablesKept kept;
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    char real[4096];
    ASSERT_NE(::realpath(dir.c_str(), real), nullptr);
    const std::string start = real;
    ASSERT_EQ(::mkdir((start + "/u").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("u", (start + "/link").c_str()), 0);
    // ".." after a link names the parent of the link's target, as the
    // system counts it.
    ASSERT_EQ(::mkdir((start + "/other").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((start + "/other/deep").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("other/deep", (start + "/lk").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (start + "/dangling").c_str()), 0);
    ASSERT_EQ(::symlink("loop2", (start + "/loop").c_str()), 0);
    ASSERT_EQ(::symlink("loop", (start + "/loop2").c_str()), 0);
    write(start + "/ufile", "x");
    struct Case {
        const char* user_dir;  // null: unset
        const char* xdg;
        const char* home;
        std::string expect;    // the folder's full name below the start folder ("" the start folder)
        std::string refused;   // the reason's start when the user folder is not used
    };
    const std::string not_a_folder = start + "/ufile is not a folder";
    const std::string full_through_link = start + "/lk/../deep";
    const Case cases[] = {
        {"u", nullptr, "/nonexistent", "/u", ""},
        {"./u/", nullptr, "/nonexistent", "/u", ""},
        {"u/../u", nullptr, "/nonexistent", "/u", ""},
        {"link", nullptr, "/nonexistent", "/u", ""},
        {"lk/../u2", nullptr, "/nonexistent", "/other/u2", ""},
        {full_through_link.c_str(), nullptr, "/nonexistent", "/other/deep", ""},
        {"new/deep", nullptr, "/nonexistent", "/new/deep", ""},
        {"", "xdg", "/nonexistent", "/xdg/Larkspur/QVR1Recomp", ""},
        {nullptr, "lk/../xdg3", "/nonexistent", "/other/xdg3/Larkspur/QVR1Recomp", ""},
        {nullptr, "xdg2", "/nonexistent", "/xdg2/Larkspur/QVR1Recomp", ""},
        {nullptr, nullptr, "h", "/h/.local/share/Larkspur/QVR1Recomp", ""},
        {"ufile", nullptr, "/nonexistent", "", "it is not a folder"},
        {"ufile/sub", nullptr, "/nonexistent", "", not_a_folder},
        {nullptr, "ufile", "/nonexistent", "", not_a_folder},
        {"dangling", nullptr, "/nonexistent", "",
         "it is a symbolic link to nothing: what it names (nowhere) does not exist"},
        // A name the system cannot follow is not read by its text.
        {"loop/../u", nullptr, "/nonexistent", "", "it cannot be looked up: Too many levels of symbolic links"},
        {nullptr, nullptr, "loop/..", "", "it cannot be looked up: Too many levels of symbolic links"},
        {nullptr, nullptr, nullptr, "", ""},
        {nullptr, nullptr, "", "", ""},
        {nullptr, "", "", "", ""},
        {"", "", "h2", "/h2/.local/share/Larkspur/QVR1Recomp", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("QVR1_USER_DIR=") + (c.user_dir ? c.user_dir : "(unset)") +
                     " XDG_DATA_HOME=" + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        ASSERT_EQ(::chdir(start.c_str()), 0);
        env_set("QVR1_USER_DIR", c.user_dir);
        env_set("XDG_DATA_HOME", c.xdg);
        env_set("HOME", c.home);
        settings_file_reset_for_test();
        const RunFolder& run = run_folder();
        const std::string expect = start + c.expect;
        EXPECT_EQ(run.start, start);
        EXPECT_EQ(run.dir, expect);
        EXPECT_EQ(run.user, !c.expect.empty());
        EXPECT_EQ(run.refused.rfind(c.refused, 0), 0u) << run.refused;
        if (c.refused.empty()) {
            EXPECT_EQ(run.refused, "");
        }
        const auto given = [](const char* v) { return v && v[0]; };
        EXPECT_EQ(run.user_named.empty(), !given(c.user_dir) && !given(c.xdg) && !given(c.home));
        // Entered, the folder's files keep their names.
        ASSERT_EQ(::chdir(run.dir.c_str()), 0);
        EXPECT_EQ(std::string(settings_file_path()), expect + "/windows.ini");
        EXPECT_EQ(run_folder_file("mod_registry.ini"), expect + "/mod_registry.ini");
    }
    // A user folder refused later (its lock cannot be taken) gives way to
    // the start folder, with the reason.
    ASSERT_EQ(::chdir(start.c_str()), 0);
    env_set("QVR1_USER_DIR", "u");
    settings_file_reset_for_test();
    ASSERT_TRUE(run_folder().user);
    run_folder_refuse("no lock");
    EXPECT_FALSE(run_folder().user);
    EXPECT_EQ(run_folder().dir, start);
    EXPECT_EQ(run_folder().user_full, start + "/u");
    EXPECT_EQ(run_folder().refused, "no lock");
    // Refused so, a user folder this run made goes, with the folders made
    // on the way to it.
    env_set("QVR1_USER_DIR", "made/u");
    settings_file_reset_for_test();
    ASSERT_TRUE(run_folder().user);
    run_folder_refuse("no lock");
    EXPECT_NE(::access((start + "/made").c_str(), F_OK), 0) << "the folders made for it are gone";
    ASSERT_EQ(::chdir(cwd), 0);
}

// The failures of checks run as a user whom a folder's mode stops: the
// test's own user, or, as root, "nobody" in a child process.
std::string failures_as_unprivileged(const std::function<void()>& checks) {
    if (geteuid() != 0) {
        checks();
        return "";
    }
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "no child";
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        const gid_t nobody = 65534;
        if (setgroups(1, &nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) {
            out = std::string("cannot become uid 65534: ") + std::strerror(errno) + "\n";
        } else {
            testing::TestPartResultArray results;
            {
                testing::ScopedFakeTestPartResultReporter reporter(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                checks();
            }
            for (int i = 0; i < results.size(); ++i)
                if (results.GetTestPartResult(i).failed())
                    out += std::string(results.GetTestPartResult(i).message()) + "\n";
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "child status " + std::to_string(status) + "\n";
    return report;
}

// A user folder named through a link into a folder the user may not enter
// is refused with the system's reason, not read by its text (which would
// name another folder); a HOME in a folder the user may search but not
// list is used.
TEST_F(SettingsFileTest, AUserFolderThroughAFolderTheUserMayNotEnterIsRefused) {
    if (geteuid() == 0 && !scratch_open_to_others(dir))
        GTEST_SKIP() << "the temporary folder " << scratch_base()
                     << " is closed to other users, as whom this case runs its checks (it runs as root)";
    const FolderVariablesKept kept;
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string start = real_dir();
    ASSERT_FALSE(start.empty());
    ASSERT_EQ(::mkdir((start + "/locked").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((start + "/locked/deep").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("locked/deep", (start + "/lk").c_str()), 0);
    ASSERT_EQ(::mkdir((start + "/open").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((start + "/open/home").c_str(), 0755), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown((start + "/open/home").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(start.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((start + "/locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((start + "/open").c_str(), 0311), 0);  // may be searched, not listed
    const std::string failures = failures_as_unprivileged([&] {
        ASSERT_EQ(::chdir(start.c_str()), 0);
        env_set("XDG_DATA_HOME", nullptr);
        env_set("HOME", "/nonexistent");
        env_set("QVR1_USER_DIR", "lk/../u");
        settings_file_reset_for_test();
        EXPECT_FALSE(run_folder().user);
        EXPECT_EQ(run_folder().refused, "it cannot be looked up: Permission denied");
        EXPECT_EQ(run_folder().user_full, start + "/lk/../u");
        EXPECT_EQ(run_folder().dir, start);
        EXPECT_NE(::access((start + "/u").c_str(), F_OK), 0) << "the folder its text names is not made";
        env_set("QVR1_USER_DIR", nullptr);
        env_set("HOME", "open/home");
        settings_file_reset_for_test();
        EXPECT_TRUE(run_folder().user) << run_folder().refused;
        EXPECT_EQ(run_folder().dir, start + "/open/home/.local/share/Larkspur/QVR1Recomp");
    });
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_EQ(::chmod((start + "/locked").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((start + "/open").c_str(), 0755), 0);
    EXPECT_EQ(failures, "") << (geteuid() == 0 ? "as uid 65534" : "");
    settings_file_reset_for_test();
}

// A user folder that cannot be made leaves none of the folders this run
// made on the way to it; a folder that was there stays.
TEST_F(SettingsFileTest, ARefusedUserFolderLeavesNothingThisRunMade) {
    const FolderVariablesKept kept;
    ASSERT_EQ(::mkdir((dir + "/there").c_str(), 0755), 0);
    for (const char* above : {"", "/there"}) {
        SCOPED_TRACE(above);
        const std::string first = dir + above + "/new1";
        env_set("QVR1_USER_DIR", (first + "/new2/" + std::string(300, 'n') + "/u").c_str());
        settings_file_reset_for_test();
        EXPECT_FALSE(run_folder().user);
        EXPECT_EQ(run_folder().refused, "it cannot be made: File name too long");
        EXPECT_NE(::access(first.c_str(), F_OK), 0) << first << " is left";
    }
    EXPECT_EQ(::access((dir + "/there").c_str(), F_OK), 0);
}

// The folders made to hold the user folder are the user's alone (0700, as
// SDL makes its preference path), under HOME, under XDG_DATA_HOME and as the
// missing parts of QVR1_USER_DIR; a folder that exists keeps its mode.
TEST_F(SettingsFileTest, TheFoldersMadeForTheUserFolderAreTheUsersAlone) {
    const FolderVariablesKept kept;
    const mode_t old_mask = ::umask(022);
    ASSERT_EQ(::mkdir((dir + "/open").c_str(), 0755), 0);
    struct Case {
        const char* user_dir;  // below dir; null: unset
        const char* xdg;       // below dir; null: unset
        std::vector<std::string> made;  // below dir
    };
    const Case cases[] = {
        {nullptr, nullptr, {"/home/.local", "/home/.local/share", "/home/.local/share/Larkspur",
                            "/home/.local/share/Larkspur/QVR1Recomp"}},
        {nullptr, "/xdg", {"/xdg", "/xdg/Larkspur", "/xdg/Larkspur/QVR1Recomp"}},
        {"/open/a/b", nullptr, {"/open/a", "/open/a/b"}},
    };
    ASSERT_EQ(::mkdir((dir + "/home").c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made.back());
        env_set("QVR1_USER_DIR", c.user_dir ? (dir + c.user_dir).c_str() : nullptr);
        env_set("XDG_DATA_HOME", c.xdg ? (dir + c.xdg).c_str() : nullptr);
        env_set("HOME", (dir + "/home").c_str());
        settings_file_reset_for_test();
        ASSERT_TRUE(run_folder().user) << run_folder().refused;
        for (const std::string& made : c.made) {
            struct stat st{};
            ASSERT_EQ(::stat((dir + made).c_str(), &st), 0) << made;
            EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
        }
    }
    for (const char* existing : {"/open", "/home"}) {
        struct stat st{};
        ASSERT_EQ(::stat((dir + existing).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0755u) << existing;
    }
    ::umask(old_mask);
    settings_file_reset_for_test();
}

TEST_F(SettingsFileTest, FreshDirectoryGivesTheDefaults) {
    EXPECT_EQ(host_pref_haptics(), 1);
    EXPECT_EQ(host_pref_framegen(), 0);
    EXPECT_EQ(host_pref_square_pixels(), 0);
    EXPECT_EQ(host_pref_scaling(), 1);
    EXPECT_EQ(graphics_pref_edge(), 3);
    EXPECT_EQ(ini_read_path("QVR1"), nullptr);
    EXPECT_EQ(music_pack_path_get(), nullptr);

    HostSettings s, d;
    std::memset(&s, 0x55, sizeof s);
    settings_load(&s);
    settings_defaults(&d);
    EXPECT_EQ(std::memcmp(&s, &d, sizeof s), 0);
    EXPECT_EQ(s.crt.scanlines, 55);

    ControlsConfig c;
    std::memset(&c, 0x55, sizeof c);
    controls_load(&c);
    EXPECT_EQ(c.source[0], 3);
    EXPECT_EQ(c.source[1], 0);
    EXPECT_EQ(c.deadzone[1], 25);
    const int32_t keys[12] = {82, 81, 80, 79, 22, 29, 4, 27, 20, 26, 40, 229};
    const int32_t pads[12] = {12, 13, 14, 15, 2, 1, 4, 3, 10, 11, 7, 5};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(c.keys[i], keys[i]);
        EXPECT_EQ(c.keys[12 + i], 0);
        EXPECT_EQ(c.pads[i], pads[i]);
        EXPECT_EQ(c.pads[12 + i], pads[i]);
    }
    EXPECT_EQ(c.assist_keys[0], 42);
    EXPECT_EQ(c.assist_keys[1], 43);
    EXPECT_EQ(c.assist_pads[0], 109);
    EXPECT_EQ(c.assist_pads[1], 111);
    EXPECT_EQ(c.assist_enabled, 0);
    EXPECT_EQ(std::memcmp(&c, &g_controls, sizeof c), 0) << "the process record starts at the defaults";
    EXPECT_EQ(read(ini), "<missing>") << "reading creates nothing";
}

TEST_F(SettingsFileTest, HostSettingsAndControlsRoundTrip) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 20; ++round) {
        HostSettings s;
        for (int row = 0; row < kGraphicsFieldCount; ++row) {
            const GraphicsField& f = kGraphicsFieldTable[row];
            settings_field_set(&s, row, std::uniform_int_distribution<int32_t>(f.minimum, f.maximum)(rng));
        }
        settings_save(&s);
        HostSettings back;
        settings_load(&back);
        ASSERT_EQ(std::memcmp(&s, &back, sizeof s), 0) << "round " << round;

        ControlsConfig c;
        int32_t* e = reinterpret_cast<int32_t*>(&c);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
        auto pad = [&] { return pick(0, 1) ? pick(0, 15) : pick(100, 111); };
        for (int i = 0; i < 2; ++i) e[i] = pick(0, 3);
        for (int i = 2; i < 4; ++i) e[i] = pick(0, 100);
        for (int i = 0; i < 24; ++i) c.keys[i] = pick(0, 511), c.pads[i] = pad();
        for (int i = 0; i < 4; ++i) c.assist_keys[i] = pick(0, 511), c.assist_pads[i] = pad();
        c.assist_enabled = pick(0, 1);
        controls_save(&c);
        ControlsConfig cb;
        controls_load(&cb);
        ASSERT_EQ(std::memcmp(&c, &cb, sizeof c), 0) << "round " << round;
    }
    const std::string text = read(ini);
    EXPECT_NE(text.find("[GraphicsV1]\ndisplay="), std::string::npos);
    EXPECT_NE(text.find("crt.mask_strength="), std::string::npos);
    EXPECT_NE(text.find("[ControlsV1]\nsource0="), std::string::npos);
    EXPECT_NE(text.find("\nassist_enabled0="), std::string::npos);
    EXPECT_EQ(entries(), std::vector<std::string>{"windows.ini"}) << "no temporary file is left behind";
}

TEST_F(SettingsFileTest, LoadedGraphicsValuesAreClamped) {
    write_ini("[GraphicsV1]\nfullscreen=-1\nvolume=250\nwindow_scale=0\ncrt.mask=9\naudio_enabled=-4\n");
    HostSettings s;
    settings_load(&s);
    EXPECT_EQ(s.fullscreen, 1);
    EXPECT_EQ(s.volume, 100);
    EXPECT_EQ(s.window_scale, 1);
    EXPECT_EQ(s.crt.mask, 3);
    EXPECT_EQ(s.audio_enabled, 1);
    EXPECT_EQ(s.edge, 3);
}

// The run's record: what the environment gave this start is used and never
// saved, until the run sets the field itself; any other record is saved as
// it is.
TEST_F(SettingsFileTest, ValuesGivenForOneStartAreTheRunsAndTheFileKeepsTheUsersOwn) {
    write_ini("[GraphicsV1]\nscreen=3\nupscaler=1\nfullscreen=0\nreconstruct_mode=1\n");
    env_set("QVR1_SCREEN", "crt");
    env_set("QVR1_UPSCALER", "nearest");
    env_set("QVR1_CRT_PRESET", "soft");
    env_set("QVR1_RECONSTRUCT_MODE", "9");
    env_set("QVR1_DISPLAY", "2");  // not a display mode: ignored, the file's value is the run's
    HostSettings run;
    settings_load_run(&run);
    EXPECT_EQ(run.screen, 1);
    EXPECT_EQ(run.upscaler, 0);
    EXPECT_EQ(run.crt.preset, 2);
    EXPECT_EQ(run.crt.scanlines, 35);
    EXPECT_EQ(run.reconstruct_mode, 4);
    // As the start-up does for QVR1_START_FULLSCREEN, and a setting of this
    // run beside them.
    settings_override_hold(offsetof(HostSettings, fullscreen), 0, 1);
    run.fullscreen = 1;
    run.display = 1;
    run.edge = 1;
    auto stored = [&] {
        HostSettings file;
        settings_load(&file);
        return file;
    };
    for (const char* name : kVariables)
        if (std::strcmp(name, "QVR1_USER_DIR") != 0) env_set(name, nullptr);  // reads from here on see the file
    settings_save(&run);
    HostSettings file = stored();
    EXPECT_EQ(file.screen, 3);
    EXPECT_EQ(file.upscaler, 1);
    EXPECT_EQ(file.fullscreen, 0);
    EXPECT_EQ(file.reconstruct_mode, 1);
    EXPECT_EQ(file.crt.preset, 0);
    EXPECT_EQ(file.crt.scanlines, 55);
    EXPECT_EQ(file.crt.curvature, 50);
    EXPECT_EQ(file.display, 1);
    EXPECT_EQ(file.edge, 1);
    EXPECT_EQ(run.screen, 1) << "the run keeps using what it was given";

    // Set in the run: another value, or a command choosing the one it has;
    // from then on saved as any field, also back to the start's value.
    run.screen = 0;
    EXPECT_TRUE(settings_field_chosen(offsetof(HostSettings, upscaler))) << "a value given for this start";
    EXPECT_FALSE(settings_field_chosen(offsetof(HostSettings, upscaler))) << "chosen already";
    EXPECT_FALSE(settings_field_chosen(offsetof(HostSettings, volume))) << "never given for this start";
    run.fullscreen = 0;
    settings_save(&run);
    file = stored();
    EXPECT_EQ(file.screen, 0);
    EXPECT_EQ(file.upscaler, 0);
    EXPECT_EQ(file.fullscreen, 0);
    EXPECT_EQ(file.crt.preset, 0) << "a field the run did not set stays the file's";
    run.screen = 1;
    run.fullscreen = 1;
    settings_save(&run);
    file = stored();
    EXPECT_EQ(file.screen, 1);
    EXPECT_EQ(file.fullscreen, 1);
    EXPECT_EQ(file.crt.scanlines, 55);

    // A record the program fills itself is written whole, held fields and all.
    HostSettings other = run;
    settings_save(&other);
    file = stored();
    EXPECT_EQ(file.crt.preset, 2);
    EXPECT_EQ(file.crt.scanlines, 35);
    EXPECT_EQ(file.reconstruct_mode, 4);
}

// The assists switched on for one start (QVR1_ASSIST_TEST_INPUT) are held
// as the picture's values are: saves of the run's controls keep the file's
// switch until the run sets it, also to the value it has; any other
// controls record is written as it is.
TEST_F(SettingsFileTest, AssistsGivenForOneStartStayOutOfTheFileUntilSet) {
    const ControlsConfig before = g_controls;
    const size_t assist = offsetof(ControlsConfig, assist_enabled);
    auto stored = [&] {
        ControlsConfig file;
        controls_load(&file);
        return file;
    };
    struct Case {
        const char* name;
        int file_value;
        bool chosen;      // the switch set to the value it has (Enabled)
        int sets[2];      // then these values saved in turn (-1: none)
        int stored_after;
    };
    const Case cases[] = {
        {"kept while only other fields change", 0, false, {-1, -1}, 0},
        {"the shown value chosen is stored", 0, true, {-1, -1}, 1},
        {"another value set is stored", 1, false, {0, -1}, 0},
        {"set off and on again: the run's own", 0, false, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_file_reset_for_test();
        write_ini(std::string("[ControlsV1]\nsource0=3\nassist_enabled0=") + (c.file_value ? "1" : "0") + "\n");
        controls_load(&g_controls);
        controls_override_hold(assist, g_controls.assist_enabled, 1);
        g_controls.assist_enabled = 1;
        g_controls.source[0] = 1;   // Input source (Player 1) > Keyboard
        controls_save(&g_controls);
        const ControlsConfig file = stored();
        EXPECT_EQ(file.source[0], 1);
        EXPECT_EQ(file.assist_enabled, c.file_value) << "the start's assists were written as the user's";
        EXPECT_EQ(g_controls.assist_enabled, 1) << "the run keeps what it was given";
        if (c.chosen) {
            EXPECT_TRUE(controls_field_chosen(assist));
            EXPECT_FALSE(controls_field_chosen(assist)) << "chosen already";
        }
        for (int value : c.sets) {
            if (value < 0) continue;
            g_controls.assist_enabled = value;
            controls_save(&g_controls);
        }
        controls_save(&g_controls);
        EXPECT_EQ(stored().assist_enabled, c.stored_after);
    }
    EXPECT_FALSE(controls_field_chosen(offsetof(ControlsConfig, keys))) << "never given for this start";
    EXPECT_FALSE(controls_field_chosen(sizeof(ControlsConfig))) << "no field";
    // Another record, with the hold on, is written whole.
    settings_file_reset_for_test();
    controls_override_hold(assist, 0, 1);
    ControlsConfig other = g_controls;
    other.assist_enabled = 1;
    controls_save(&other);
    EXPECT_EQ(stored().assist_enabled, 1);
    g_controls = before;
}

TEST_F(SettingsFileTest, OutOfRangeControlsAreIgnoredElementByElement) {
    struct Case {
        const char* line;
        size_t element;  // index of the int32 in the record
        int32_t expected;
    };
    const Case cases[] = {
        {"pads3=112", 28 + 3, 15},       {"pads3=100", 28 + 3, 100},     {"pads3=16", 28 + 3, 15},
        {"pads3=111", 28 + 3, 111},      {"pads3=-1", 28 + 3, 15},       {"assist_enabled0=2", 60, 0},
        {"assist_enabled0=1", 60, 1},    {"deadzone1=101", 3, 25},       {"deadzone1=0", 3, 0},
        {"keys5=511", 4 + 5, 511},       {"keys5=512", 4 + 5, 29},       {"source1=4", 1, 0},
        {"source1=2", 1, 2},             {"assist_pads1=99", 56 + 1, 111}, {"keys23=7", 4 + 23, 7},
        {"pads3=99999999999", 28 + 3, 15},
    };
    for (const Case& c : cases) {
        write_ini(std::string("[ControlsV1]\n") + c.line + "\n");
        ControlsConfig config;
        controls_load(&config);
        EXPECT_EQ(reinterpret_cast<const int32_t*>(&config)[c.element], c.expected) << c.line;
    }
}

TEST_F(SettingsFileTest, ReadsTheProfileTextFormat) {
    write_ini("\xEF\xBB\xBF; written by hand\r\n"
              "junk before any section=9\r\n"
              "[ host ]\r\n"
              "  HAPTICS = 0  \r\n"
              "Scaling=  '2'\r\n"
              "FrameGen\r\n"
              "SquarePixels=\r\n"
              "[GraphicsV1]\r\n"
              "volume=+12abc\r\n"
              "volume=99\r\n"
              "strength=abc\r\n"
              "shading=-7\r\n"
              "softness=99999999999\r\n"
              "[Host]\r\n"
              "FrameGen=1\r\n"
              "[Paths]\r\n"
              "QVR1=\"  /roms/a b.sfc \"\r\n"
              "MSU1=/music/pack");
    EXPECT_EQ(host_pref_haptics(), 0) << "names match in any letter case, blanks trimmed";
    EXPECT_EQ(host_pref_scaling(), 2) << "quotes are removed";
    EXPECT_EQ(host_pref_framegen(), 0) << "only the first section of a name counts";
    EXPECT_EQ(host_pref_square_pixels(), 0) << "an empty value reads as the default";
    EXPECT_EQ(ini_read_int("Host", "SquarePixels", 7), 7);
    EXPECT_EQ(ini_read_int("GraphicsV1", "volume", 5), 12) << "the first line of a key counts";
    EXPECT_EQ(ini_read_int("GraphicsV1", "strength", 5), 0);
    EXPECT_EQ(ini_read_int("GraphicsV1", "shading", 5), -7);
    EXPECT_EQ(ini_read_int("GraphicsV1", "softness", 5), 2147483647);
    EXPECT_EQ(ini_read_int("GraphicsV1", "junk before any section", 5), 5);
    EXPECT_EQ(ini_read_int("Missing", "volume", 5), 5);
    EXPECT_EQ(take(ini_read_path("QVR1")), "  /roms/a b.sfc ");
    EXPECT_EQ(take(music_pack_path_get()), "/music/pack");
}

TEST_F(SettingsFileTest, WritesEditTheFileInPlace) {
    write_ini("; my settings\r\n[Host]\r\nHaptics=1\r\nOther=keep me\r\n\r\n[Paths]\r\nMSU1=/music\r\n");
    host_pref_haptics_set(5);
    host_pref_scaling_set(2);
    ini_write_path("QVR1", "/roms/game.sfc");
    ini_write_int("GraphicsV1", "edge", 1);
    EXPECT_EQ(read(ini),
              "; my settings\r\n[Host]\r\nHaptics=1\r\nOther=keep me\r\nScaling=2\r\n\r\n"
              "[Paths]\r\nMSU1=/music\r\nQVR1=/roms/game.sfc\r\n\r\n[GraphicsV1]\r\nedge=1\r\n");
    host_pref_haptics_set(0);
    music_pack_path_clear();
    EXPECT_EQ(read(ini),
              "; my settings\r\n[Host]\r\nHaptics=0\r\nOther=keep me\r\nScaling=2\r\n\r\n"
              "[Paths]\r\nQVR1=/roms/game.sfc\r\n\r\n[GraphicsV1]\r\nedge=1\r\n");
    EXPECT_EQ(graphics_pref_edge(), 1);
    EXPECT_EQ(host_pref_haptics(), 0);

    // Deleting a key removes every line of it, so no older duplicate returns.
    write_ini("[Paths]\nQVR1=/a.sfc\nMSU1=/m\nQVR1=/b.sfc\n");
    ini_write_path("QVR1", nullptr);
    EXPECT_EQ(ini_read_path("QVR1"), nullptr);
    EXPECT_EQ(read(ini), "[Paths]\nMSU1=/m\n");

    // A last line without its newline gets one before a key is added.
    write_ini("[Host]\nHaptics=0");
    host_pref_framegen_set(1);
    EXPECT_EQ(read(ini), "[Host]\nHaptics=0\nFrameGen=1\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"windows.ini"});
}

TEST_F(SettingsFileTest, PathValuesRoundTripWholeOrRefused) {
    const std::string values[] = {"/r/with space/x.sfc", " lead and trail ", "\"quoted\"", "'q'",
                                  "/r/\xC3\xA9t\xC3\xA9/\xF0\x9F\x8E\xAE.sfc", "a=b;c#d[e]"};
    for (const std::string& v : values) {
        ini_write_path("QVR1", v.c_str());
        EXPECT_EQ(take(ini_read_path("QVR1")), v);
    }
    // A value that would break the line structure is not written.
    ini_write_path("QVR1", "/evil\n[GraphicsV1]\nvolume=0");
    EXPECT_EQ(take(ini_read_path("QVR1")), values[5]);
    EXPECT_EQ(ini_read_int("GraphicsV1", "volume", 9), 9);

    ini_write_path("QVR1", "");
    EXPECT_EQ(ini_read_path("QVR1"), nullptr);
    ini_write_path("QVR1", nullptr);
    EXPECT_EQ(read(ini).find("QVR1"), std::string::npos);

    // 4,095 UTF-16 units at most (a 4-byte character counts two): a longer
    // path is refused whole, the file keeping what it held, never cut into
    // another file's name; one written longer by hand reads whole, for its
    // opener to refuse.
    std::string longest(4091, 'p');
    longest += "\xF0\x9F\x8E\xAE\xF0\x9F\x8E\xAE";
    ini_write_path("QVR1", longest.c_str());
    EXPECT_EQ(take(ini_read_path("QVR1")), longest);
    const std::string longer = longest + "p";
    char why[256] = "";
    EXPECT_EQ(ini_write_path("QVR1", longer.c_str(), why, sizeof why), IniWrite::kRefused);
    EXPECT_STREQ(why, "settings not saved: windows.ini cannot hold a path of more than 4,095 characters");
    EXPECT_EQ(take(ini_read_path("QVR1")), longest);
    write_ini("[Paths]\nQVR1=" + longer + "\n");
    EXPECT_EQ(take(ini_read_path("QVR1")), longer);
}

TEST_F(SettingsFileTest, OversizedFileReadsAsDefaultsAndIsNotReplaced) {
    std::string big = "[Host]\nHaptics=0\n";
    big.append(2u << 20, '#');
    write_ini(big);
    EXPECT_EQ(host_pref_haptics(), 1);
    host_pref_haptics_set(0);
    EXPECT_EQ(read(ini).size(), big.size());
}

// The bytes at each place a notice gives a name.
std::vector<std::string> named_in(const char* text, const TextNames* names) {
    std::vector<std::string> named;
    for (uint32_t i = 0; names && i < names->count; ++i)
        named.push_back(std::string(text).substr(names->at[i].start, names->at[i].length));
    return named;
}
std::vector<std::string> g_notices;
std::vector<std::vector<std::string>> g_notice_names;
void capture_notice(const char* text, const TextNames* names) {
    g_notices.push_back(text);
    g_notice_names.push_back(named_in(text, names));
}
const std::string kKept = "; kept for this run and saved with the next change that can be";

TEST_F(SettingsFileTest, SaveThatWouldOutgrowTheCapIsRefusedAndEverySettingKept) {
    // A generated file just under the 1 MiB read cap: every graphics key but
    // the last at a value of its own, every control, then a long comment.
    HostSettings wanted;
    settings_defaults(&wanted);
    std::string text = "[GraphicsV1]\n";
    for (int row = 0; row + 1 < kGraphicsFieldCount; ++row) {
        const GraphicsField& f = kGraphicsFieldTable[row];
        const int v = f.maximum > f.minimum ? f.minimum + 1 : f.minimum;
        settings_field_set(&wanted, row, v);
        text += std::string(f.key) + "=" + std::to_string(v) + "\n";
    }
    text += "[ControlsV1]\nkeys3=77\n; ";
    const size_t cap = size_t{1} << 20;
    text.append(cap - 4 - text.size(), 'c');
    text += "\n";
    write_ini(text);
    ASSERT_LT(text.size(), cap);
    EXPECT_TRUE(settings_file_check(nullptr, 0));

    g_notices.clear();
    settings_set_notice(capture_notice);
    HostSettings loaded;
    settings_load(&loaded);
    EXPECT_EQ(std::memcmp(&loaded, &wanted, sizeof loaded), 0);
    // Saving adds the missing key with a long comment behind: past the cap.
    HostSettings edited = loaded;
    settings_field_set(&edited, kGraphicsFieldCount - 1, kGraphicsFieldTable[kGraphicsFieldCount - 1].maximum);
    ini_write_path("QVR1", std::string(64, 'r').c_str());
    settings_save(&edited);
    EXPECT_EQ(read(ini), text) << "the file is kept byte for byte";
    ASSERT_EQ(g_notices.size(), 2u);
    EXPECT_NE(g_notices[0].find("settings not saved"), std::string::npos) << g_notices[0];
    HostSettings again;
    settings_load(&again);
    EXPECT_EQ(std::memcmp(&again, &wanted, sizeof again), 0);
    ControlsConfig c;
    controls_load(&c);
    EXPECT_EQ(c.keys[3], 77);
    // An edit that does not grow the file still goes through.
    ini_write_int("ControlsV1", "keys3", 78);
    EXPECT_EQ(g_notices.size(), 2u);
    text.replace(text.find("keys3=77"), 8, "keys3=78");
    EXPECT_EQ(read(ini), text);
    EXPECT_EQ(entries(), std::vector<std::string>{"windows.ini"}) << "no temporary file is left";
}

// A save that cannot be written (here the folder is gone, as a folder that
// takes no new file) is reported for the status line; a file that cannot be
// read is never replaced and is reported too.
TEST_F(SettingsFileTest, SaveThatCannotBeWrittenIsReported) {
    g_notices.clear();
    settings_set_notice(capture_notice);
    settings_file_set_path((dir + "/gone/windows.ini").c_str());
    g_notice_names.clear();
    host_pref_haptics_set(0);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0], "settings not saved: cannot create the temporary file beside " + dir +
                                "/gone/windows.ini: No such file or directory" + kKept);
    settings_file_set_path(ini.c_str());
    ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
    host_pref_haptics_set(0);
    ASSERT_EQ(g_notices.size(), 2u);
    EXPECT_EQ(g_notices[1], "settings not saved: " + ini + " is a directory" + kKept);
    // Each names the file's folder where its words put it, the file's own
    // name left to the words.
    ASSERT_EQ(g_notice_names.size(), 2u);
    EXPECT_EQ(g_notice_names[0], std::vector<std::string>{dir + "/gone"});
    EXPECT_EQ(g_notice_names[1], std::vector<std::string>{dir});
    EXPECT_EQ(entries(), std::vector<std::string>{"windows.ini"});
}

std::string stderr_of(const std::function<void()>& fn);

// windows.ini is named whole or not at all. In a user folder where it would
// pass 4,095 characters the start says the name is too long, the settings
// read as defaults and a save is refused with the same words: nothing is
// read or written under a cut name (a folder "windows.in" there, which the
// cut would name, is never named). One of 4,095 bytes is read.
TEST_F(SettingsFileTest, AWindowsIniNameTooLongIsRefusedWholeNeverCut) {
    const std::string too_long = " cannot be used: the name is too long (more than 4,095 characters)";
    for (const size_t length : {size_t{4095}, size_t{4096}}) {
        SCOPED_TRACE(length);
        const std::string top = real_dir() + "/" + std::to_string(length);
        ASSERT_EQ(mkdir(top.c_str(), 0755), 0);
        const std::string user = long_folder(top, length - std::strlen("/windows.ini"), 'u');
        const std::string path = user + "/windows.ini";
        ASSERT_EQ(path.size(), length);
        ASSERT_EQ(mkdir((user + "/windows.in").c_str(), 0755), 0);
        const bool used = length == 4095;
        if (used) write(path, "[Host]\nHaptics=0\n");
        env_set("QVR1_USER_DIR", user.c_str());
        settings_file_reset_for_test();
        g_notices.clear();
        settings_set_notice(capture_notice);
        EXPECT_EQ(settings_file_path(), path) << "the name is kept whole";
        char message[4400] = "";
        EXPECT_EQ(settings_file_check(message, sizeof message), used) << message;
        EXPECT_EQ(host_pref_haptics(), used ? 0 : 1);
        if (used) continue;
        EXPECT_EQ(std::string(message),
                  "settings file " + path + too_long + ": defaults are in use and settings are not saved");
        const std::string err = stderr_of([] { host_pref_haptics_set(0); });
        const std::string refused = "settings not saved: " + path + too_long + "; kept for this run only";
        EXPECT_EQ(err, refused + "\n");
        ASSERT_EQ(g_notices.size(), 1u);
        EXPECT_EQ(g_notices[0], refused);
        EXPECT_EQ(host_pref_haptics(), 0) << "the run keeps the change";
        EXPECT_EQ(stderr_of([] { settings_save_pending(); }),
                  "settings not saved: " + path + too_long + "; the changes kept for this run are lost\n");
        struct stat st{};
        EXPECT_EQ(lstat((user + "/windows.in").c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        std::vector<std::string> left;
        DIR* d = opendir(user.c_str());
        while (dirent* e = d ? readdir(d) : nullptr)
            if (e->d_name[0] != '.' || (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0))
                left.push_back(e->d_name);
        if (d) closedir(d);
        EXPECT_EQ(left, std::vector<std::string>{"windows.in"}) << "nothing is written beside it";
    }
}

// The start's line, a change's and the end's for a windows.ini at ini that
// does not open, each naming it with the system's reason; the settings read
// as defaults and the run keeps the change.
void check_unopenable_settings(const std::string& ini, const std::string& reason) {
    settings_file_reset_for_test();
    g_notices.clear();
    settings_set_notice(capture_notice);
    const std::string words = ini + " cannot be opened: " + reason;
    char message[4400] = "";
    EXPECT_FALSE(settings_file_check(message, sizeof message));
    EXPECT_EQ(std::string(message), "settings file " + words + ": defaults are in use and settings are not saved");
    EXPECT_EQ(host_pref_haptics(), 1) << "the default";
    const std::string refused = "settings not saved: " + words + kKept;
    EXPECT_EQ(stderr_of([] { host_pref_haptics_set(0); }), refused + "\n");
    EXPECT_EQ(g_notices, std::vector<std::string>{refused});
    EXPECT_EQ(host_pref_haptics(), 0) << "the run keeps the change";
    EXPECT_EQ(stderr_of([] { settings_save_pending(); }),
              "settings not saved: " + words + "; the changes kept for this run are lost\n");
}

// windows.ini that the system cannot follow for its links: a link to
// itself, a loop of two, a chain of 41 links to a file that is there.
TEST_F(SettingsFileTest, AWindowsIniPastTheSystemsLinksSaysWhy) {
    write(dir + "/real.ini", "[Host]\nHaptics=0\n");
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
    } rows[] = {
        {"a link to itself", {{"windows.ini", "windows.ini"}}},
        {"a loop of two", {{"windows.ini", "a.ini"}, {"a.ini", "windows.ini"}}},
        {"a chain of 41 links", [] {
             std::vector<std::pair<std::string, std::string>> chain{{"windows.ini", "l1"}};
             for (int i = 1; i <= 40; ++i)
                 chain.emplace_back("l" + std::to_string(i), i < 40 ? "l" + std::to_string(i + 1) : "real.ini");
             return chain;
         }()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const auto& [link, held] : row.links) ASSERT_EQ(symlink(held.c_str(), (dir + "/" + link).c_str()), 0);
        check_unopenable_settings(ini, std::strerror(ELOOP));
        for (const auto& [link, held] : row.links) ASSERT_EQ(unlink((dir + "/" + link).c_str()), 0);
    }
    EXPECT_EQ(read(dir + "/real.ini"), "[Host]\nHaptics=0\n");
}

// windows.ini that the user may not read (mode 000) or that is a link into a
// folder the user may not search: the same lines with "Permission denied".
// Root reads and searches anything: as root the checks run as uid 65534.
TEST_F(SettingsFileTest, AWindowsIniTheUserMayNotReadSaysWhy) {
    if (geteuid() == 0 && !scratch_open_to_others(dir))
        GTEST_SKIP() << "the temporary folder " << scratch_base()
                     << " is closed to other users, as whom this case runs its checks (it runs as root)";
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/locked").c_str(), 0700), 0);
    write(dir + "/locked/windows.ini", "[Host]\nHaptics=0\n");
    const struct {
        const char* what;
        std::function<void()> make, undo;
    } rows[] = {
        {"mode 000",
         [&] {
             write_ini("[Host]\nHaptics=0\n");
             ASSERT_EQ(chmod(ini.c_str(), 0), 0);
         },
         [&] { ASSERT_EQ(unlink(ini.c_str()), 0); }},
        {"a link into a folder that may not be searched",
         [&] {
             ASSERT_EQ(symlink("locked/windows.ini", ini.c_str()), 0);
             ASSERT_EQ(chmod((dir + "/locked").c_str(), 0), 0);
         },
         [&] {
             ASSERT_EQ(unlink(ini.c_str()), 0);
             ASSERT_EQ(chmod((dir + "/locked").c_str(), 0700), 0);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.make();
        EXPECT_EQ(failures_as_unprivileged([&] { check_unopenable_settings(ini, std::strerror(EACCES)); }), "")
            << (geteuid() == 0 ? "as uid 65534" : "");
        row.undo();
    }
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
}

// A refused save is on standard error as well as at the sink. Within one
// change (a command that saves several times) the refusals are held and
// said once each when the outermost change ends, after what the command
// said itself; outside a change at once.
std::vector<std::string> g_said;
std::vector<std::vector<std::string>> g_said_names;
void capture_said(const char* text, const TextNames* names) {
    g_said.push_back(text);
    g_said_names.push_back(named_in(text, names));
}

TEST_F(SettingsFileTest, RefusalsOfOneChangeAreSaidOnceAtItsEndOnStderrAndAtTheSink) {
    ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
    settings_set_notice(capture_said);
    const std::string refused = "settings not saved: " + ini + " is a directory" + kKept;
    g_said.clear();
    g_said_names.clear();
    testing::internal::CaptureStderr();
    settings_change_begin();
    host_pref_haptics_set(0);
    settings_change_begin();  // a change inside a change (the settings window applying an aspect)
    ini_write_int("GraphicsV1", "edge", 1);
    EXPECT_TRUE(settings_change_end()) << "the inner change saw the refusal";
    HostSettings record;
    settings_defaults(&record);
    settings_save(&record);
    EXPECT_FALSE(music_pack_path_clear());
    g_said.push_back("the command's own words");
    EXPECT_TRUE(settings_change_end());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), refused + "\n");
    EXPECT_EQ(g_said, (std::vector<std::string>{"the command's own words", refused}));
    // The held refusal keeps the place of its folder's name.
    ASSERT_EQ(g_said_names.size(), 1u);
    EXPECT_EQ(g_said_names[0], std::vector<std::string>{dir});

    // A change whose saves go through says nothing and is not refused.
    rmdir(ini.c_str());
    g_said.clear();
    testing::internal::CaptureStderr();
    settings_change_begin();
    host_pref_haptics_set(1);
    EXPECT_FALSE(settings_change_end());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(g_said.empty());

    // Outside a change: at once, each time.
    ASSERT_EQ(unlink(ini.c_str()), 0);
    ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
    testing::internal::CaptureStderr();
    host_pref_haptics_set(0);
    host_pref_haptics_set(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), refused + "\n" + refused + "\n");
    EXPECT_EQ(g_said, (std::vector<std::string>{refused, refused}));
    EXPECT_FALSE(settings_change_end()) << "an end without a change is nothing";

    // Saves refused with other words in one change: the first is said, once.
    g_said.clear();
    testing::internal::CaptureStderr();
    settings_change_begin();
    host_pref_haptics_set(1);
    settings_file_set_path((dir + "/gone/windows.ini").c_str());
    host_pref_haptics_set(0);
    EXPECT_TRUE(settings_change_end());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), refused + "\n");
    EXPECT_EQ(g_said, std::vector<std::string>{refused});
}

// A change refused because windows.ini could not be read or written, of any
// kind (a graphics setting, a Host switch, a Paths key, a binding), stays
// pending: the run reads it, and the next write that succeeds stores every
// one with its own. A change refused because the file would grow past its
// cap is not kept; the pending ones still go. The end of the run makes a
// last attempt and says what became of them, once.
TEST_F(SettingsFileTest, RefusedChangesOfEveryKindArePendingAndTheNextWriteThatCanStoresThem) {
    const std::string comment = "; " + std::string((size_t{1} << 20) - 3000, 'c') + "\n";
    const std::string original = "[Host]\nHaptics=1\n[Paths]\nMSU1=/music/pack\n" + comment;
    write_ini(original);
    g_notices.clear();
    settings_set_notice(capture_notice);
    const std::string aside = dir + "/windows.ini.aside";
    ASSERT_EQ(rename(ini.c_str(), aside.c_str()), 0);
    ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
    HostSettings record;
    settings_defaults(&record);
    record.volume = 7;
    settings_save(&record);
    host_pref_square_pixels_set(1);
    EXPECT_FALSE(music_pack_path_clear());
    ControlsConfig controls;
    controls_defaults(&controls);
    controls.keys[5] = 44;
    controls_save(&controls);
    ASSERT_EQ(g_notices.size(), 4u);
    for (const std::string& said : g_notices) EXPECT_EQ(said, "settings not saved: " + ini + " is a directory" + kKept);
    EXPECT_TRUE(settings_changes_pending());
    // The run reads what it holds.
    HostSettings read_back;
    settings_load(&read_back);
    EXPECT_EQ(read_back.volume, 7);
    EXPECT_EQ(host_pref_square_pixels(), 1);
    EXPECT_EQ(music_pack_path_get(), nullptr);
    ControlsConfig loaded;
    controls_load(&loaded);
    EXPECT_EQ(loaded.keys[5], 44);

    // The file given back: a change that would grow it past the cap is
    // refused for itself, and the pending ones are written all the same.
    ASSERT_EQ(rmdir(ini.c_str()), 0);
    ASSERT_EQ(rename(aside.c_str(), ini.c_str()), 0);
    g_notices.clear();
    char why[4400] = "";
    EXPECT_EQ(ini_write_path("QVR1", std::string(4000, 'q').c_str(), why, sizeof why), IniWrite::kRefused);
    EXPECT_EQ(std::string(why), "settings not saved: " + ini +
                                    " would grow past 1024 KiB; this change is dropped, and the changes kept for "
                                    "this run are saved");
    EXPECT_FALSE(settings_changes_pending());
    // With nothing pending, the file is kept as it is, and the words say so.
    const std::string written = read(ini);
    EXPECT_EQ(ini_write_path("QVR1", std::string(4000, 'q').c_str(), why, sizeof why), IniWrite::kRefused);
    EXPECT_EQ(std::string(why), "settings not saved: " + ini + " would grow past 1024 KiB; the file is kept as it is");
    EXPECT_EQ(read(ini), written);
    settings_file_reset_for_test();  // from here on what the file holds
    HostSettings stored;
    settings_load(&stored);
    EXPECT_EQ(stored.volume, 7);
    EXPECT_EQ(host_pref_square_pixels(), 1);
    EXPECT_EQ(music_pack_path_get(), nullptr);
    controls_load(&loaded);
    EXPECT_EQ(loaded.keys[5], 44);
    EXPECT_EQ(ini_read_path("QVR1"), nullptr) << "the change refused for itself is not kept";
    host_pref_haptics_set(0);
    EXPECT_EQ(ini_read_path("QVR1"), nullptr);
    EXPECT_EQ(read(ini).find("QVR1"), std::string::npos);
    EXPECT_EQ(entries(), std::vector<std::string>{"windows.ini"});

    // The end of the run: pending changes written once the file can take
    // them, or said lost, once; nothing pending says nothing.
    settings_set_notice(capture_notice);
    ASSERT_EQ(unlink(ini.c_str()), 0);
    ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
    host_pref_framegen_set(1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings_save_pending());
    EXPECT_TRUE(settings_save_pending());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "settings not saved: " + ini + " is a directory; the changes kept for this run are lost\n");
    host_pref_framegen_set(1);
    ASSERT_EQ(rmdir(ini.c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(settings_save_pending());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "settings saved: " + ini + " holds the changes kept for this run\n");
    EXPECT_EQ(read(ini), "[Host]\nFrameGen=1\n");
}

// A save the program makes for its own reasons (the fullscreen switch at
// start) is no change of the user's: written as any save of the record
// when the file takes it, held fields as the file has them; refused, it is
// neither said nor kept, so the end of the run says nothing of it. A
// change of the user's refused before it stays pending as it was.
TEST_F(SettingsFileTest, AWriteOfTheProgramsOwnIsNoChangeOfTheUsers) {
    write_ini("[GraphicsV1]\nfullscreen=0\n");
    HostSettings run;
    settings_load_run(&run);
    settings_override_hold(offsetof(HostSettings, fullscreen), 0, 1);
    run.fullscreen = 1;
    g_notices.clear();
    settings_set_notice(capture_notice);
    const std::string aside = dir + "/windows.ini.aside";
    struct Case {
        const char* what;
        bool user_change_first;  // a refused change of the user's is pending before
    };
    for (const Case& c : {Case{"nothing pending", false}, Case{"a change of the user's pending", true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(rename(ini.c_str(), aside.c_str()), 0);
        ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
        if (c.user_change_first) host_pref_haptics_set(0);
        const size_t said_before = g_notices.size();
        testing::internal::CaptureStderr();
        settings_change_begin();
        settings_save_own(&run);
        EXPECT_FALSE(settings_change_end()) << "no change of the user's was refused";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(g_notices.size(), said_before);
        EXPECT_EQ(settings_changes_pending(), c.user_change_first);
        HostSettings read_back;
        settings_load(&read_back);
        EXPECT_EQ(read_back.volume, 100) << "nothing of the refused write is read back";
        ASSERT_EQ(rmdir(ini.c_str()), 0);
        ASSERT_EQ(rename(aside.c_str(), ini.c_str()), 0);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(settings_save_pending());
        const std::string end = testing::internal::GetCapturedStderr();
        if (c.user_change_first)
            EXPECT_EQ(end, "settings saved: " + ini + " holds the changes kept for this run\n");
        else
            EXPECT_EQ(end, "") << "nothing is said lost";
    }
    // The file takes it: every row, the held fullscreen as the file has it.
    write_ini("[GraphicsV1]\nfullscreen=0\n");
    settings_save_own(&run);
    const std::string text = read(ini);
    EXPECT_NE(text.find("fullscreen=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("volume=100\n"), std::string::npos) << text;
    EXPECT_NE(text.find("crt.curvature=50\n"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, FileOverTheCapIsReportedAtStartUp) {
    std::string big = "[Host]\nHaptics=0\n";
    big.append(1u << 20, '#');
    write_ini(big);
    char message[4400] = "";
    EXPECT_FALSE(settings_file_check(message, sizeof message));
    EXPECT_NE(std::string(message).find("is larger than 1024 KiB"), std::string::npos) << message;
    write_ini("[Host]\nHaptics=0\n");
    EXPECT_TRUE(settings_file_check(message, sizeof message));
}

TEST_F(SettingsFileTest, PathThatIsNotAFileReadsAsDefaultsWithoutBlocking) {
    ::alarm(30);  // a blocking open of the FIFO would end the test here
    struct Kind {
        const char* name;
        const char* words;
    };
    const Kind kinds[] = {{"directory", "is a directory"}, {"fifo", "is a named pipe"}, {"device", "is a device"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        std::string cmd = "rm -rf '" + ini + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        if (std::strcmp(k.name, "directory") == 0) {
            ASSERT_EQ(mkdir(ini.c_str(), 0777), 0);
        } else if (std::strcmp(k.name, "fifo") == 0) {
            ASSERT_EQ(mkfifo(ini.c_str(), 0666), 0);
        } else {
            ASSERT_EQ(symlink("/dev/zero", ini.c_str()), 0);
        }
        settings_file_reset_for_test();  // nothing pending from the kind before
        HostSettings loaded, defaults;
        settings_load(&loaded);
        settings_defaults(&defaults);
        EXPECT_EQ(std::memcmp(&loaded, &defaults, sizeof loaded), 0);
        EXPECT_EQ(host_pref_haptics(), 1);
        host_pref_haptics_set(0);  // refused: nothing replaces the path; the run holds it
        EXPECT_EQ(host_pref_haptics(), 0);
        char message[4400] = "";
        EXPECT_FALSE(settings_file_check(message, sizeof message));
        EXPECT_NE(std::string(message).find(k.words), std::string::npos) << message;
        struct stat st;
        ASSERT_EQ(lstat(ini.c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
    }
    ::alarm(0);
}

TEST_F(SettingsFileTest, ReplacementKeepsTheFileModeAndFollowsLinks) {
    const std::string real = dir + "/real.ini";
    write(real, "[Host]\nHaptics=0\n");
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    ASSERT_EQ(symlink(real.c_str(), ini.c_str()), 0);
    host_pref_scaling_set(0);
    struct stat st;
    ASSERT_EQ(lstat(ini.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read(real), "[Host]\nHaptics=0\nScaling=0\n");

    // A directory that does not exist: the write fails, the run holds the
    // change and nothing else is touched.
    settings_file_set_path((dir + "/none/windows.ini").c_str());
    host_pref_scaling_set(2);
    EXPECT_EQ(host_pref_scaling(), 2);
    EXPECT_TRUE(settings_changes_pending());
    EXPECT_EQ(read(real), "[Host]\nHaptics=0\nScaling=0\n");
}

// ---- choosing the ROM ------------------------------------------------------

struct DialogScript {
    std::vector<std::string> answers;  // "" cancels
    size_t calls = 0;
    std::string title;
    std::string filter;
};
DialogScript g_script;

char* scripted_dialog(const char* title, const char* filter) {
    g_script.title = title;
    g_script.filter.assign(filter, filter + 35);
    const size_t i = g_script.calls++;
    if (i >= g_script.answers.size() || g_script.answers[i].empty()) return nullptr;
    return strdup(g_script.answers[i].c_str());
}

std::string digest_hex(const std::vector<uint8_t>& bytes) {
    uint8_t d[32];
    char h[65];
    sha256(bytes.data(), bytes.size(), d);
    sha256_hex(d, h);
    return h;
}

struct SettingsRomPathTest : SettingsFileTest {
    std::string good, bad;
    void SetUp() override {
        SettingsFileTest::SetUp();
        std::vector<uint8_t> image(kRomSupportedLength);
        for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + (i >> 10));
        good = dir + "/good.sfc";
        bad = dir + "/bad.sfc";
        write(good, std::string(image.begin(), image.end()));
        write(bad, "not a cartridge");
        env_set("QVR1_ALLOW_ROM_SHA256", digest_hex(image).c_str());
        g_script = DialogScript{};
        settings_set_file_dialog(scripted_dialog);
    }
};

TEST_F(SettingsRomPathTest, NoDialogInstalledMeansCancelled) {
    settings_set_file_dialog(nullptr);
    EXPECT_EQ(open_file_dialog("t", "a\0b\0"), nullptr);
    EXPECT_EQ(rom_path_choose_dialog(), nullptr);
    EXPECT_EQ(rom_path_remembered(), nullptr);
}

// A cartridge's name is used whole, from the picker and from the file: one
// of 4,100 bytes whose first 4,095 name a good cartridge is refused (the
// system cannot open it), never cut into that other file's name.
TEST_F(SettingsRomPathTest, ACartridgeNameIsUsedWholeNeverCut) {
    const std::string folder = long_folder(real_dir(), 4095 - 101, 'c');
    const std::string cut = folder + "/" + std::string(100, 'g');
    ASSERT_EQ(cut.size(), 4095u);
    write(cut, read(good));
    const std::string whole = cut + ".more";
    g_script.answers = {whole};
    std::string chosen;
    const std::string err = stderr_of([&] { chosen = take(rom_path_choose_dialog()); });
    EXPECT_EQ(chosen, "<null>") << "refused, then the picker was cancelled";
    EXPECT_NE(err.find("Unsupported ROM: unable to open ROM"), std::string::npos) << err;
    EXPECT_EQ(g_script.calls, 2u);

    write_ini("[Paths]\nQVR1=" + whole + "\n");
    env_set("QVR1_SMOKE_TEST_HIDDEN", "1");
    char* remembered = reinterpret_cast<char*>(1);
    const std::string said = stderr_of([&] { remembered = rom_path_remembered(); });
    EXPECT_EQ(remembered, nullptr);
    EXPECT_EQ(said.rfind("QVR1Recomp: the remembered cartridge " + whole + " was refused and forgotten: ", 0), 0u)
        << said;
}

TEST_F(SettingsRomPathTest, ChoosingRetriesRejectedFilesUntilOneVerifies) {
    g_script.answers = {bad, dir + "/missing.sfc", good};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(take(rom_path_choose_dialog()), good);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_script.calls, 3u);
    EXPECT_EQ(g_script.title, "Choose your QVR1 USA v1.0 ROM");
    EXPECT_EQ(g_script.filter, std::string("SNES ROM\0*.sfc;*.smc\0All files\0*.*\0", 35));
    EXPECT_NE(err.find("Unsupported ROM: unsupported ROM (size=15 sha256="), std::string::npos);
    EXPECT_NE(err.find("Unsupported ROM: unable to open ROM"), std::string::npos);
    // Each refusal ends with what the program admits.
    EXPECT_NE(err.find("QVR1Recomp runs the game's own cartridge image: 4194304 bytes"), std::string::npos);
    EXPECT_EQ(take(ini_read_path("QVR1")), good);

    // Remembered and still valid: no dialog.
    g_script = DialogScript{};
    EXPECT_EQ(take(rom_path_remembered()), good);
    EXPECT_EQ(g_script.calls, 0u);

    // Cancelling ends the loop and remembers nothing new.
    g_script.answers = {bad, ""};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(rom_path_choose_dialog(), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_script.calls, 2u);
    EXPECT_EQ(take(ini_read_path("QVR1")), good);
}

TEST_F(SettingsRomPathTest, RememberedPathThatNoLongerVerifiesIsForgotten) {
    ini_write_path("QVR1", good.c_str());
    write(good, "replaced by something else");
    g_script.answers = {""};
    EXPECT_EQ(rom_path_remembered(), nullptr);
    EXPECT_EQ(g_script.calls, 1u) << "the dialog is shown";
    EXPECT_EQ(ini_read_path("QVR1"), nullptr);
    EXPECT_EQ(read(ini).find("QVR1="), std::string::npos);
}

// A hidden run has nobody to answer the picker: a remembered cartridge that
// no longer verifies is forgotten with a line that names it and the check's
// reason, and no picker opens. One that verifies is still used.
TEST_F(SettingsRomPathTest, AHiddenRunOpensNoPickerAndSaysWhyTheRememberedCartridgeWasRefused) {
    env_set("QVR1_SMOKE_TEST_HIDDEN", "1");
    const std::string changed = dir + "/changed.sfc", pipe = dir + "/pipe.sfc";
    write(changed, "replaced by something else");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir + "/gone.sfc", "unable to open ROM: no such file"},
        {changed, "unsupported ROM (size=26 sha256="},
        {pipe, "unable to open ROM: the path is a named pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ini_write_path("QVR1", c.path.c_str());
        g_script = DialogScript{};
        g_script.answers = {good};
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(rom_path_remembered(), nullptr);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_script.calls, 0u) << "no picker in a hidden run";
        EXPECT_EQ(ini_read_path("QVR1"), nullptr);
        EXPECT_NE(err.find("QVR1Recomp: the remembered cartridge " + c.path + " was refused and forgotten: " +
                           c.reason),
                  std::string::npos)
            << err;
    }
    // Nothing remembered: no picker and nothing to say here.
    g_script = DialogScript{};
    g_script.answers = {good};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(rom_path_remembered(), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_script.calls, 0u);
    // Remembered and still valid.
    ini_write_path("QVR1", good.c_str());
    EXPECT_EQ(take(rom_path_remembered()), good);
    EXPECT_EQ(g_script.calls, 0u);
}

// What fn writes on standard error, through a pipe of its own (a child that
// has given up root may not write the capture file of the test's folder).
std::string stderr_of(const std::function<void()>& fn) {
    int fds[2];
    if (::pipe(fds) != 0) return "<no pipe>";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(fds[1], 2);
    ::close(fds[1]);
    fn();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    // The loader's one warning of the process about an image admitted by
    // its digest comes with whichever check runs first.
    const std::string pinned = "warning: loading an explicitly hash-pinned modified QVR1 ROM; generated code "
                               "compatibility is the caller's responsibility\n";
    if (const size_t at = out.find(pinned); at != std::string::npos) out.erase(at, pinned.size());
    return out;
}

// A chosen cartridge whose path the file cannot hold (a line break) runs all
// the same, and the program says that it is not remembered: on standard
// error, and on the status line (kept for the first status line when the
// picker ran before the status line existed).
TEST_F(SettingsRomPathTest, AChosenPathThatCannotBeRememberedIsSaidOnStderrAndTheStatusLine) {
    std::vector<uint8_t> image(kRomSupportedLength);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + (i >> 10));
    const std::string nl = dir + "/nl\nname.sfc", cr = dir + "/cr\rname.sfc";
    write(nl, read(good));
    write(cr, read(good));
    ini_write_path("QVR1", good.c_str());
    const std::string why = " is not remembered for the next start: settings not saved: windows.ini cannot hold a "
                            "path with a line break (CR or LF)";
    g_script.answers = {nl};
    std::string chosen;
    const std::string err = stderr_of([&] { chosen = take(rom_path_choose_dialog()); });
    EXPECT_EQ(chosen, nl) << "the cartridge runs";
    EXPECT_EQ(err, "the cartridge " + nl + why + "\n");
    EXPECT_EQ(std::string(settings_start_notice()), "the cartridge " + nl + why);
    EXPECT_EQ(take(ini_read_path("QVR1")), good) << "the file keeps what it held";

    // In the running game the status line says it too.
    g_notices.clear();
    settings_set_notice(capture_notice);
    g_script = DialogScript{};
    g_script.answers = {cr};
    const std::string again = stderr_of([&] { chosen = take(rom_path_choose_dialog()); });
    EXPECT_EQ(chosen, cr);
    EXPECT_EQ(again, "the cartridge " + cr + why + "\n");
    EXPECT_EQ(g_notices, std::vector<std::string>{"the cartridge " + cr + why});
    // One that can be remembered says nothing.
    g_notices.clear();
    g_script = DialogScript{};
    g_script.answers = {good};
    EXPECT_EQ(stderr_of([&] { chosen = take(rom_path_choose_dialog()); }), "");
    EXPECT_TRUE(g_notices.empty());
}

// Whether line, from at, holds name whole or cut by the naming rule: a head
// of it and the mark, then its own file's name (from its last '/') or
// nothing; at moves past it.
bool name_at(const std::string& line, size_t* at, const std::string& name) {
    if (line.compare(*at, name.size(), name) == 0) return *at += name.size(), true;
    const size_t slash = name.rfind('/');
    for (const std::string& end : {slash == std::string::npos ? std::string() : name.substr(slash), std::string()})
        for (size_t kept = name.size(); kept-- > 0;) {
            const std::string cut = name.substr(0, kept) + "..." + end;
            if (line.compare(*at, cut.size(), cut) == 0) return *at += cut.size(), true;
        }
    return false;
}

TextNames g_notice_places;
void capture_places(const char* text, const TextNames* names) {
    g_notices.push_back(text);
    g_notice_places = names ? *names : TextNames{};
}

// The cartridge chosen while windows.ini is a link to a missing file, in a
// user folder of 58 bytes, the cartridge's path 50 bytes (or longer, under
// a long temporary folder): the status line
// (256 bytes) cuts what the link names first, then the user folder, then
// the cartridge, and keeps every word, "does not exist" among them, for a
// target of 60 bytes and of 202.
TEST_F(SettingsRomPathTest, ACartridgeNotRememberedThroughADanglingLinkIsNamedWithTheReason) {
    // Longer under a temporary folder whose name leaves no room for them.
    const size_t user_bytes = std::max<size_t>(58, dir.size() + 8);
    const size_t cartridge_bytes = std::max<size_t>(50, dir.size() + 13);
    std::string user = dir + "/user-";
    while (user.size() < user_bytes) user += 'u';
    std::string cartridge = dir + "/c-";
    while (cartridge.size() < cartridge_bytes - std::strlen("/game.sfc")) cartridge += 'c';
    ASSERT_EQ(mkdir(user.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(cartridge.c_str(), 0755), 0);
    cartridge += "/game.sfc";
    ASSERT_EQ(cartridge.size(), cartridge_bytes);
    write(cartridge, read(good));
    env_set("QVR1_USER_DIR", user.c_str());
    for (size_t length : {60, 202}) {
        SCOPED_TRACE("a target of " + std::to_string(length) + " bytes");
        std::string folder = "/media/me/SyncDrive/Settings/";
        while (folder.size() < length - std::strlen("/windows.ini")) folder += 'L';
        const std::string target = folder + "/windows.ini";
        ASSERT_EQ(target.size(), length);
        std::remove((user + "/windows.ini").c_str());
        ASSERT_EQ(symlink(target.c_str(), (user + "/windows.ini").c_str()), 0);
        settings_file_reset_for_test();
        settings_set_file_dialog(scripted_dialog);
        settings_set_notice(capture_places);
        g_notices.clear();
        g_script = DialogScript{};
        g_script.answers = {cartridge};
        std::string chosen;
        stderr_of([&] { chosen = take(rom_path_choose_dialog()); });
        EXPECT_EQ(chosen, cartridge);
        ASSERT_EQ(g_notices.size(), 1u);
        char status[256];
        text_cut_places(status, sizeof status, g_notices[0].c_str(), &g_notice_places);
        const std::string line = status;
        size_t at = 0;
        auto words = [&](const std::string& w) { return line.compare(at, w.size(), w) == 0 && (at += w.size(), true); };
        const bool framed = words("the cartridge ") && name_at(line, &at, cartridge) &&
                            words(" is not yet remembered: settings not saved: cannot follow the link ") &&
                            name_at(line, &at, user) && words("/windows.ini: what it names (") &&
                            name_at(line, &at, folder) &&
                            words("/windows.ini) does not exist; kept for this run and saved with the next change "
                                  "that can be") &&
                            at == line.size();
        EXPECT_TRUE(framed) << line;
        EXPECT_NE(line.find("/game.sfc is not yet"), std::string::npos) << "the cartridge is named: " << line;
    }
}

// The same at the system's lengths: a user folder of 3,000 bytes whose
// windows.ini is a link to a missing name of 1,500 bytes, and one of 4,000
// bytes whose windows.ini is a link to a link to a missing name of 4,095:
// standard error has the line whole, the status line its every word, each
// cut marked.
TEST_F(SettingsRomPathTest, ACartridgeNotRememberedSaysWhyWholeAtTheSystemsLengths) {
    const struct {
        size_t user, target;
        bool chain;
    } rows[] = {{3000, 1500, false}, {4000, 4095, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user);
        const std::string top = dir + "/" + std::to_string(row.user);
        ASSERT_EQ(mkdir(top.c_str(), 0755), 0);
        const std::string user = long_folder(top, row.user, 'u');
        ASSERT_EQ(user.size(), row.user);
        const std::string cartridge = user + "/game.sfc";
        write(cartridge, read(good));
        env_set("QVR1_USER_DIR", user.c_str());
        const std::string target = long_name("/media/me/SyncDrive/Settings/", row.target, "windows.ini");
        ASSERT_EQ(target.size(), row.target);
        const std::string ini = user + "/windows.ini", mid = user + "/mid.ini";
        ASSERT_EQ(symlink((row.chain ? mid : target).c_str(), ini.c_str()), 0);
        if (row.chain) {
            ASSERT_EQ(symlink(target.c_str(), mid.c_str()), 0);
        }
        const std::string why = row.chain ? "what it names (" + mid + ") leads to " + target + ", which does not exist"
                                          : "what it names (" + target + ") does not exist";
        const std::string kept = "; kept for this run and saved with the next change that can be";
        settings_file_reset_for_test();
        settings_set_file_dialog(scripted_dialog);
        settings_set_notice(capture_places);
        g_notices.clear();
        g_script = DialogScript{};
        g_script.answers = {cartridge};
        std::string chosen;
        const std::string err = stderr_of([&] { chosen = take(rom_path_choose_dialog()); });
        EXPECT_EQ(chosen, cartridge);
        EXPECT_EQ(err, "the cartridge " + cartridge +
                           " is not yet remembered: settings not saved: cannot follow the link " + ini + ": " + why +
                           kept + "\n");
        ASSERT_EQ(g_notices.size(), 1u);
        char status[256];
        EXPECT_FALSE(text_cut_places(status, sizeof status, g_notices[0].c_str(), &g_notice_places));
        const std::string line = status;
        EXPECT_EQ(line.rfind("the cartridge ", 0), 0u) << line;
        for (const char* words : {".../game.sfc is not yet remembered: settings not saved: cannot follow the link ",
                                  ".../windows.ini: what it names ("})
            EXPECT_NE(line.find(words), std::string::npos) << line;
        const std::string tail = std::string(row.chain ? ", which does not exist" : ") does not exist") + kept;
        ASSERT_GE(line.size(), tail.size()) << line;
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    }
}

// The checks of a windows.ini this user may read but not write: a hidden
// run's refused cartridge is said to
// stay remembered, and why, never "forgotten"; a chosen one is said not to
// be remembered.
void check_unwritable_settings(const std::string& dir, const std::string& good) {
    const std::string ini = dir + "/windows.ini", gone = dir + "/gone.sfc";
    const std::string refused = "settings not saved: cannot write " + ini +
                                ": Permission denied (the file is not writable by this user); kept for this run and "
                                "saved with the next change that can be";
    env_set("QVR1_SMOKE_TEST_HIDDEN", "1");
    char* result = reinterpret_cast<char*>(1);
    const std::string err = stderr_of([&] { result = rom_path_remembered(); });
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(err, "QVR1Recomp: the remembered cartridge " + gone +
                       " was refused (unable to open ROM: no such file) and is not yet forgotten: " + refused + "\n");
    // The file still holds it; the run does not.
    char* still = ini_read_path("QVR1");
    EXPECT_EQ(still, nullptr);
    std::free(still);
    std::string held;
    if (FILE* f = std::fopen(ini.c_str(), "rb")) {
        char buffer[4096];
        held.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
        std::fclose(f);
    }
    EXPECT_NE(held.find("QVR1=" + gone + "\n"), std::string::npos) << held;
    env_set("QVR1_SMOKE_TEST_HIDDEN", nullptr);
    g_script = DialogScript{};
    g_script.answers = {good};
    const std::string chosen_err = stderr_of([&] { result = rom_path_choose_dialog(); });
    EXPECT_EQ(std::string(result ? result : "<none>"), good);
    std::free(result);
    EXPECT_EQ(chosen_err, "the cartridge " + good + " is not yet remembered: " + refused + "\n");
}

TEST_F(SettingsRomPathTest, AHiddenRunSaysForgottenOnlyOnceTheFileNoLongerHoldsThePath) {
    if (geteuid() == 0 && !scratch_open_to_others(dir))
        GTEST_SKIP() << "the temporary folder " << scratch_base()
                     << " is closed to other users, as whom this case runs its checks (it runs as root)";
    ini_write_path("QVR1", (dir + "/gone.sfc").c_str());
    // As root, whom a folder's mode does not stop, the checks run as
    // "nobody" in a child process, with the test's folder opened for reading.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(ini.c_str(), 0444), 0);
    } else {
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    }
    EXPECT_EQ(failures_as_unprivileged([&] { check_unwritable_settings(dir, good); }), "") << "as uid 65534";
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
}

} // namespace
