// The start-up clean-up of the user folder: exactly the temporary files of
// the folder's writers go, and only those from before the start.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/user_folder.h"

namespace {

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const std::string folder : {"", "saves/"}) {
        DIR* d = ::opendir((dir + "/" + folder).c_str());
        while (const dirent* e = d ? ::readdir(d) : nullptr)
            if (e->d_name[0] != '.') names.push_back(folder + e->d_name);
        if (d) ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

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

TEST(AppUserFolder, StartUpRemovesTheWritersTemporaryFilesOnly) {
    char tmpl[] = "/tmp/qvr1_user_folder_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/saves").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    const time_t before = now - 3600, after = now + 3600;
    const char* const removed[] = {"windows.ini.Ab12Cd", "quicksave.state.000000", "slot5.state.zZ9yY8",
                                   "mod_registry.ini.QwErTy", "saves/save.srm.a1B2c3"};
    const char* const kept[] = {
        "windows.ini", "quicksave.state", "saves/save.srm", // the files themselves
        "windows.ini.Ab12C", "windows.ini.Ab12Cde", "windows.ini.Ab-2Cd", "windows.ini.bak", // other suffixes
        "notes.txt.Ab12Cd", "slot6.state.Ab12Cd", "saves/other.srm.Ab12Cd",               // other files
        "save.srm.Ab12Cd",                                                                // the save, off its folder
    };
    for (const char* name : removed) make_file(dir + "/" + name, before);
    for (const char* name : kept) make_file(dir + "/" + name, before);
    // A file of a copy started since, and a folder of the pattern.
    make_file(dir + "/slot2.state.N3wOne", after);
    ASSERT_EQ(::mkdir((dir + "/slot3.state.Dir123").c_str(), 0777), 0);

    EXPECT_EQ(user_folder_remove_temp_files(dir.c_str(), static_cast<int64_t>(now) * 1000000000), 5);
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("slot2.state.N3wOne");
    expected.push_back("slot3.state.Dir123");
    expected.push_back("saves");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(dir), expected);
    EXPECT_EQ(user_folder_remove_temp_files(dir.c_str(), static_cast<int64_t>(now) * 1000000000), 0);

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// A settings file that is a symbolic link is written beside its target: the
// writer's temporary files there go too, and nothing else beside it.
TEST(AppUserFolder, TemporaryFilesBesideALinksTargetGo) {
    char tmpl[] = "/tmp/qvr1_user_folder_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/user").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/elsewhere").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    make_file(dir + "/elsewhere/real.ini", now - 3600);
    make_file(dir + "/elsewhere/real.ini.Ab12Cd", now - 3600);
    make_file(dir + "/elsewhere/real.ini.N3wOne", now + 3600);
    make_file(dir + "/elsewhere/windows.ini.Ab12Cd", now - 3600);  // not the target's
    ASSERT_EQ(::symlink("../elsewhere/real.ini", (dir + "/user/windows.ini").c_str()), 0);
    EXPECT_EQ(user_folder_remove_temp_files((dir + "/user").c_str(), static_cast<int64_t>(now) * 1000000000), 1);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/elsewhere")) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"real.ini", "real.ini.N3wOne", "windows.ini.Ab12Cd"}));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// The final snapshot's file (QVR1_SAVESTATE_OUTPUT) may lie anywhere: the
// temporary files of that one name go, beside it and beside a link's target,
// when they are older than the start.
TEST(AppUserFolder, TheFinalSnapshotsTemporaryFilesGo) {
    char tmpl[] = "/tmp/qvr1_user_folder_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/out").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/target").c_str(), 0777), 0);
    const time_t now = std::time(nullptr);
    make_file(dir + "/out/final.state.Ab12Cd", now - 3600);  // a killed final write
    make_file(dir + "/out/final.state.N3wOne", now + 3600);  // a run started since
    make_file(dir + "/out/other.state.Ab12Cd", now - 3600);  // another file's
    make_file(dir + "/target/real.state", now - 3600);
    make_file(dir + "/target/real.state.Qq11Ww", now - 3600);
    ASSERT_EQ(::symlink("../target/real.state", (dir + "/out/link.state").c_str()), 0);
    const int64_t start = static_cast<int64_t>(now) * 1000000000;
    EXPECT_EQ(state_output_remove_temp_files((dir + "/out/final.state").c_str(), start), 1);
    EXPECT_EQ(state_output_remove_temp_files((dir + "/out/link.state").c_str(), start), 1);
    EXPECT_EQ(state_output_remove_temp_files("", start), 0);
    std::vector<std::string> left;
    for (const char* folder : {"/out", "/target"})
        for (const auto& e : std::filesystem::directory_iterator(dir + folder)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"final.state.N3wOne", "link.state", "other.state.Ab12Cd", "real.state"}));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// A user folder that cannot be entered leaves the run in the working
// directory, with a notice naming both folders; one that can is made and
// entered.
TEST(AppUserFolder, EnteringMakesTheFolderOrSaysWhereTheRunStays) {
    char tmpl[] = "/tmp/qvr1_user_folder_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    make_file(dir + "/a-file", std::time(nullptr));

    std::string notice = "stale";
    EXPECT_FALSE(user_folder_enter((dir + "/a-file").c_str(), &notice));
    char now[4096];
    EXPECT_EQ(std::string(::getcwd(now, sizeof now)), here);
    EXPECT_NE(notice.find("The user folder " + dir + "/a-file cannot be used"), std::string::npos) << notice;
    EXPECT_NE(notice.find(here), std::string::npos) << notice;

    EXPECT_TRUE(user_folder_enter((dir + "/new/user").c_str(), &notice));
    EXPECT_TRUE(notice.empty());
    EXPECT_EQ(std::string(::getcwd(now, sizeof now)), dir + "/new/user");
    ASSERT_EQ(::chdir(here.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
