#include "util/file_sync.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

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

std::string read_all(const std::string& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

// A scratch folder outside the working tree, removed with the fixture.
struct FileWriterTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        ::alarm(30);  // a writer that waits on a pipe fails instead of hanging
        char tmpl[] = "/tmp/qvr1_file_writer_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        ::alarm(0);
        std::string cleanup = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cleanup.c_str()), 0);
    }
    std::string at(const char* name) const { return dir + "/" + name; }
};

// Each failure names its step and the path that failed; nothing is left.
TEST_F(FileWriterTest, EveryFailureNamesItsStepAndPath) {
    ASSERT_EQ(::mkdir(at("folder").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("gone", at("dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    struct Case {
        std::string path;
        FileWriteStep step;
        std::string message;
    };
    const Case cases[] = {
        {at("folder"), FileWriteStep::kRefused, "cannot write " + at("folder") + ": it is a directory"},
        {at("dangling"), FileWriteStep::kFollow,
         "cannot follow the link " + at("dangling") + ": what it names (gone) does not exist"},
        {at("pipe"), FileWriteStep::kOpen, "cannot open " + at("pipe") + ": no program is reading the named pipe"},
        {at("absent/file"), FileWriteStep::kCreateTemp,
         "cannot create the temporary file beside " + at("absent/file") + ": No such file or directory"},
        {"/dev/full", FileWriteStep::kWrite, "cannot write /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FileWriter w;
        bool ok = file_writer_open(&w, c.path.c_str());
        ok = ok && file_writer_write(&w, "bytes", 5);
        ok = file_writer_commit(&w) && ok;
        EXPECT_FALSE(ok);
        EXPECT_EQ(w.step, c.step);
        EXPECT_EQ(w.message, c.message);
        char error[512] = "";
        EXPECT_FALSE(write_file_bytes(c.path.c_str(), "bytes", 5, error, sizeof error));
        EXPECT_EQ(std::string(error), c.message);
    }
    // Only what the test made is there: no temporary file is left.
    int entries = 0;
    const std::string list = "ls -A '" + dir + "' | wc -l";
    FILE* ls = ::popen(list.c_str(), "r");
    ASSERT_NE(ls, nullptr);
    ASSERT_EQ(std::fscanf(ls, "%d", &entries), 1);
    ::pclose(ls);
    EXPECT_EQ(entries, 3);
}

// A replaced file keeps its permissions; a link is written at its target and
// stays, unless it is to be replaced itself.
TEST_F(FileWriterTest, AReplacedFileKeepsItsModeAndALinkItsTarget) {
    ASSERT_TRUE(write_file_bytes(at("private").c_str(), "one", 3, nullptr, 0));
    struct stat st;
    ASSERT_EQ(::stat(at("private").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file";
    ASSERT_EQ(::chmod(at("private").c_str(), 0600), 0);
    ASSERT_TRUE(write_file_bytes(at("private").c_str(), "two", 3, nullptr, 0));
    ASSERT_EQ(::stat(at("private").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(read_all(at("private")), "two");

    ASSERT_EQ(::symlink("private", at("link").c_str()), 0);
    ASSERT_TRUE(write_file_bytes(at("link").c_str(), "three", 5, nullptr, 0));
    ASSERT_EQ(::lstat(at("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read_all(at("private")), "three");
    ASSERT_TRUE(write_file_bytes(at("link").c_str(), "four", 4, nullptr, 0, kFileWriteNoFollow));
    ASSERT_EQ(::lstat(at("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "the link itself was replaced";
    EXPECT_EQ(read_all(at("link")), "four");
    EXPECT_EQ(read_all(at("private")), "three");
}

// A pipe's reader that goes away mid-write fails the write with its reason;
// the program goes on (no signal ends it).
TEST_F(FileWriterTest, AReaderThatGoesAwayFailsTheWriteWithoutEndingTheProgram) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    const int reader = ::open(at("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    FileWriter w;
    ASSERT_TRUE(file_writer_open(&w, at("pipe").c_str())) << w.message;
    EXPECT_TRUE(w.in_place);
    ::close(reader);
    const std::vector<char> bytes(1 << 20, 'x');
    EXPECT_FALSE(file_writer_write(&w, bytes.data(), bytes.size()));
    EXPECT_FALSE(file_writer_commit(&w));
    EXPECT_EQ(w.step, FileWriteStep::kWrite);
    EXPECT_EQ(std::string(w.message), "cannot write " + at("pipe") + ": the program reading the named pipe went away");
    struct stat st;
    ASSERT_EQ(::lstat(at("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The sweep of one file's temporary files: beside it and beside its link's
// target, only those older than the moment given.
TEST_F(FileWriterTest, OneFilesStaleTemporaryFilesGoBesideItAndItsTarget) {
    ASSERT_EQ(::mkdir(at("far").c_str(), 0777), 0);
    for (const char* name : {"far/real.Ab12Cd", "state.Ab12Cd", "state.x.Ab12Cd", "far/real"}) {
        FILE* f = std::fopen(at(name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ASSERT_EQ(::symlink("far/real", at("state").c_str()), 0);
    EXPECT_EQ(remove_stale_temp_files_of(at("state").c_str(), now_ns() - 60000000000LL), 0) << "all are newer";
    EXPECT_EQ(remove_stale_temp_files_of(at("state").c_str(), now_ns() + 1000000000), 2);
    EXPECT_TRUE(exists(at("state.x.Ab12Cd")));
    EXPECT_TRUE(exists(at("far/real")));
    EXPECT_FALSE(exists(at("far/real.Ab12Cd")));
}

} // namespace
