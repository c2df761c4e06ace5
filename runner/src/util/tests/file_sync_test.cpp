#include "util/file_sync.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Only a writer's temporary files go: "<name>.XXXXXX" of a name with one of
// the endings, regular files, older than the sweep's moment.
TEST(StaleTempFiles, ByEndingRemovesOnlyOldTemporaryFilesOfMatchingNames) {
    char tmpl[] = "/tmp/qvr1_file_sync_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"scene_0001.json.Ab3dE9", true},   // a killed export's temporary file
        {"scene_0001.pam.000000", true},    // the other ending
        {"scene_0001.json", false},         // the export itself
        {"scene_0001.jsonx.Ab3dE9", false}, // another ending
        {"scene_0001.json.Ab3dE", false},   // five characters, not six
        {"scene_0001.json.Ab3-E9", false},  // not letters and digits
    };
    for (const Case& c : cases) {
        FILE* f = std::fopen((dir + "/" + c.name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ASSERT_EQ(::mkdir((dir + "/dir.json.Ab3dE9").c_str(), 0700), 0); // a folder stays
    const int64_t sweep = now_ns() + 1000000000;                     // every file above is older
    static const char* const kEndings[] = {".pam", ".json"};
    const int removed = remove_stale_temp_files_ending(dir.c_str(), kEndings, 2, sweep);

    FILE* fresh = std::fopen((dir + "/late.json.Zz9Zz9").c_str(), "w"); // a writer running now
    ASSERT_NE(fresh, nullptr);
    std::fclose(fresh);
    EXPECT_EQ(remove_stale_temp_files_ending(dir.c_str(), kEndings, 2, now_ns() - 60000000000LL), 0);
    EXPECT_TRUE(exists(dir + "/late.json.Zz9Zz9"));

    int expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(exists(dir + "/" + c.name), !c.removed) << c.name;
        expected += c.removed;
    }
    EXPECT_TRUE(exists(dir + "/dir.json.Ab3dE9"));
    EXPECT_EQ(removed, expected);

    std::string cleanup = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
}

} // namespace
