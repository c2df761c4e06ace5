// The start-up clean-up of the user folder: exactly the temporary files of
// the folder's writers go, and only those from before the start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/user_folder.h"
#include "settings/run_folder.h"
#include "util/env.h"
#include "tests/support/long_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

// Makes a file whose last change was at the given time (seconds since the
// epoch).
void make_file(const std::string& path, time_t changed) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fputs("x", f);
    std::fclose(f);
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

// A temporary file as a writer killed half way leaves it for the file at
// path (folder and name), changed at the given time.
std::string make_temp_file(const std::string& folder, const char* name, time_t changed, int number = 1) {
    const std::string path = folder + "/." + name + ".qvr1-4242-" + std::to_string(number) + ".tmp";
    make_file(path, changed);
    return path;
}

TEST(AppUserFolder, StartUpRemovesTheWritersTemporaryFilesOnly) {
    const std::string tmpl = scratch_folder_make("qvr1_user_folder_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/saves").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    const time_t before = now - 3600, after = now + 3600;
    std::vector<std::string> removed;
    for (const char* name : {"windows.ini", "quicksave.state", "slot5.state", "mod_registry.ini"})
        removed.push_back(make_temp_file(dir, name, before));
    removed.push_back(make_temp_file(dir + "/saves", "save.srm", before));
    removed.push_back(make_temp_file(dir + "/saves", "save.srm.bak", before, 2));
    // The user's own files, whatever their names, stay.
    const char* const kept[] = {
        "windows.ini", "quicksave.state", "saves/save.srm", "saves/save.srm.bak",  // the files themselves
        "saves/save.srm.backup", "saves/save.srm.before", "quicksave.state.backup", "windows.ini.backup",
        "slot2.state.abc123", "x.tmp", "saves/save.srm.1", "saves/save.srm.1234.tmp", "windows.ini.Ab12Cd",
        "saves/x.tmp", "notes.txt",
    };
    for (const char* name : kept) make_file(dir + "/" + name, before);
    // Temporary files of other files, of the save off its folder, of a
    // copy started since, and a folder of the pattern.
    const std::vector<std::string> others = {make_temp_file(dir, "notes.txt", before),
                                             make_temp_file(dir, "slot6.state", before),
                                             make_temp_file(dir + "/saves", "other.srm", before),
                                             make_temp_file(dir, "save.srm", before),
                                             make_temp_file(dir, "slot2.state", after)};
    ASSERT_EQ(::mkdir((dir + "/.slot3.state.qvr1-1-1.tmp").c_str(), 0777), 0);

    EXPECT_EQ(user_folder_remove_temp_files(dir.c_str(), static_cast<int64_t>(now) * 1000000000),
              static_cast<int>(removed.size()));
    for (const std::string& path : removed) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
    for (const std::string& path : others) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/.slot3.state.qvr1-1-1.tmp"));
    EXPECT_EQ(user_folder_remove_temp_files(dir.c_str(), static_cast<int64_t>(now) * 1000000000), 0);

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// A settings file that is a symbolic link is written beside its target: the
// writer's temporary files there go too, and nothing else beside it.
TEST(AppUserFolder, TemporaryFilesBesideALinksTargetGo) {
    const std::string tmpl = scratch_folder_make("qvr1_user_folder_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/user").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/elsewhere").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    make_file(dir + "/elsewhere/real.ini", now - 3600);
    make_file(dir + "/elsewhere/real.ini.backup", now - 3600);
    make_temp_file(dir + "/elsewhere", "real.ini", now - 3600);
    make_temp_file(dir + "/elsewhere", "real.ini", now + 3600, 2);
    make_temp_file(dir + "/elsewhere", "windows.ini", now - 3600);  // not the target's
    ASSERT_EQ(::symlink("../elsewhere/real.ini", (dir + "/user/windows.ini").c_str()), 0);
    EXPECT_EQ(user_folder_remove_temp_files((dir + "/user").c_str(), static_cast<int64_t>(now) * 1000000000), 1);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/elsewhere")) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".real.ini.qvr1-4242-2.tmp", ".windows.ini.qvr1-4242-1.tmp", "real.ini",
                                              "real.ini.backup"}));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Makes the file `name` of the folder open as folder, changed at the given
// time: by its name there, whatever the folder's full name.
void make_file_at(int folder, const std::string& name, time_t changed) {
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    ASSERT_EQ(::utimensat(folder, name.c_str(), times, 0), 0) << name;
}

// A user folder of 4,089 and of 4,090 bytes (saves/ then 4,095 and 4,096):
// every leftover goes, in the folder, in saves/ and beside saves/save.srm's
// target (a link to a short name), each reached from its folder; the files
// themselves stay.
TEST(AppUserFolder, ALongUserFoldersLeftoversGo) {
    const std::string tmpl = scratch_folder_make("qvr1_user_folder_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    // Leftovers last changed in 2001, before a start in 2017.
    const time_t changed = 1000000000;
    const int64_t start_ns = int64_t{1500000000} * 1000000000;
    for (const size_t length : {size_t{4089}, size_t{4090}}) {
        SCOPED_TRACE("a user folder of " + std::to_string(length) + " bytes");
        const std::string top = dir + "/" + std::to_string(length);
        ASSERT_EQ(::mkdir(top.c_str(), 0777), 0);
        const std::string user = long_folder(top, length, 'u');
        ASSERT_EQ(user.size(), length);
        ASSERT_EQ(::mkdir((top + "/sync").c_str(), 0777), 0);
        make_file(top + "/sync/save.srm", changed);
        const std::string beside = make_temp_file(top + "/sync", "save.srm", changed);
        const int folder = ::open(user.c_str(), O_PATH | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::mkdirat(folder, "saves", 0777), 0);
        ASSERT_EQ(::symlinkat((top + "/sync/save.srm").c_str(), folder, "saves/save.srm"), 0);
        const std::vector<std::string> left = {".windows.ini.qvr1-4242-1.tmp", ".slot4.state.qvr1-4242-1.tmp",
                                               "saves/.save.srm.qvr1-99999-1.tmp",
                                               "saves/.save.srm.bak.qvr1-4242-2.tmp"};
        for (const std::string& name : left) make_file_at(folder, name, changed);
        for (const char* name : {"windows.ini", "saves/save.srm.bak"}) make_file_at(folder, name, changed);
        EXPECT_EQ(user_folder_remove_temp_files(user.c_str(), start_ns),
                  static_cast<int>(left.size()) + 1);
        struct stat st;
        for (const std::string& name : left)
            EXPECT_NE(::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW), 0) << name;
        EXPECT_FALSE(std::filesystem::exists(beside)) << beside;
        for (const char* name : {"windows.ini", "saves/save.srm.bak", "saves/save.srm"})
            EXPECT_EQ(::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW), 0) << name;
        EXPECT_TRUE(std::filesystem::exists(top + "/sync/save.srm"));
        ::close(folder);
    }
    // Names past what one call takes: rm walks the tree from inside.
    EXPECT_EQ(std::system(("rm -rf -- '" + dir + "'").c_str()), 0);
}

// The final snapshot's file (QVR1_SAVESTATE_OUTPUT) may lie anywhere: the
// temporary files of that one name go, beside it and beside a link's target,
// when they are older than the start; the user's files beside it stay.
TEST(AppUserFolder, TheFinalSnapshotsTemporaryFilesGo) {
    const std::string tmpl = scratch_folder_make("qvr1_user_folder_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/out").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/target").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    make_temp_file(dir + "/out", "final.state", now - 3600);     // a killed final write
    make_temp_file(dir + "/out", "final.state", now + 3600, 2);  // a run started since
    make_temp_file(dir + "/out", "other.state", now - 3600);     // another file's
    make_file(dir + "/out/final.state.backup", now - 3600);      // the user's
    make_file(dir + "/target/real.state", now - 3600);
    make_temp_file(dir + "/target", "real.state", now - 3600);
    ASSERT_EQ(::symlink("../target/real.state", (dir + "/out/link.state").c_str()), 0);
    const int64_t start = static_cast<int64_t>(now) * 1000000000;
    EXPECT_EQ(state_output_remove_temp_files((dir + "/out/final.state").c_str(), start), 1);
    EXPECT_EQ(state_output_remove_temp_files((dir + "/out/link.state").c_str(), start), 1);
    EXPECT_EQ(state_output_remove_temp_files((dir + "/out/final.state.backup").c_str(), start), 0);
    EXPECT_EQ(state_output_remove_temp_files("", start), 0);
    std::vector<std::string> left;
    for (const char* folder : {"/out", "/target"})
        for (const auto& e : std::filesystem::directory_iterator(dir + folder)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".final.state.qvr1-4242-2.tmp", ".other.state.qvr1-4242-1.tmp",
                                              "final.state.backup", "link.state", "real.state"}));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// A user folder that cannot be used leaves the run in the working
// directory, with a notice naming both folders and why; one that can is
// made and entered.
TEST(AppUserFolder, EnteringMakesTheFolderOrSaysWhereTheRunStays) {
    const std::string tmpl = scratch_folder_make("qvr1_user_folder_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = tmpl;
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    const std::string kept = env_value("QVR1_USER_DIR") ? env_value("QVR1_USER_DIR") : "";
    make_file(dir + "/a-file", std::time(nullptr));

    env_set("QVR1_USER_DIR", (dir + "/a-file").c_str());
    run_folder_reset_for_test();
    HostBoxText notice = {"stale", "stale", {{0, 5, 0, true}}};
    EXPECT_FALSE(user_folder_enter(&notice));
    char now[4096];
    EXPECT_EQ(std::string(::getcwd(now, sizeof now)), here);
    EXPECT_NE(notice.line.find("The user folder " + dir + "/a-file cannot be used: it is not a folder. "),
              std::string::npos)
        << notice.line;
    EXPECT_NE(notice.line.find("read from and written to " + here + " for this run"), std::string::npos)
        << notice.line;

    env_set("QVR1_USER_DIR", (dir + "/new/user").c_str());
    run_folder_reset_for_test();
    EXPECT_TRUE(user_folder_enter(&notice));
    EXPECT_TRUE(notice.line.empty() && notice.shown.empty() && notice.names.empty());
    EXPECT_EQ(std::string(::getcwd(now, sizeof now)), dir + "/new/user");
    ASSERT_EQ(::chdir(here.c_str()), 0);
    env_set("QVR1_USER_DIR", kept.empty() ? nullptr : kept.c_str());
    run_folder_reset_for_test();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

