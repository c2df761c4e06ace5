#include "util/file_sync.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/long_folder.h"
#include "util/output_file.h"
#include "util/runtime_util.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/socket_file.h"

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
        const std::string tmpl = scratch_folder_make("qvr1_file_writer_");
        ASSERT_FALSE(tmpl.empty());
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

// A failure said for the file meant: a step on the temporary file (here a
// write past a file-size limit) names the file, not the temporary one; any
// other step is said as the writer says it.
TEST_F(FileWriterTest, AFailureIsSaidForTheFileMeant) {
    FileWriter limited;
    EXPECT_FALSE(with_file_size_limit(2, [&] {
        return file_writer_write_whole(&limited, at("limited").c_str(), "bytes", 5);
    }));
    EXPECT_EQ(limited.step, FileWriteStep::kWrite);
    EXPECT_NE(std::string(limited.message).find(".tmp"), std::string::npos) << limited.message;
    FileWriter refused;
    ASSERT_EQ(::mkdir(at("folder").c_str(), 0777), 0);
    EXPECT_FALSE(file_writer_write_whole(&refused, at("folder").c_str(), "bytes", 5));
    const struct {
        const FileWriter* w;
        std::string path;
        std::string said;
    } cases[] = {
        {&limited, at("limited"), "cannot write " + at("limited") + ": File too large"},
        {&refused, at("folder"), "cannot write " + at("folder") + ": it is a directory"},
    };
    for (const auto& c : cases) {
        char said[512] = "";
        file_writer_failure_words(c.w, c.path.c_str(), said, sizeof said);
        EXPECT_EQ(std::string(said), c.said);
    }
}

// A replaced file keeps its permissions; a link is written at its target and
// stays, unless it is to be replaced itself.
TEST_F(FileWriterTest, AReplacedFileKeepsItsModeAndALinkItsTarget) {
    ASSERT_TRUE(write_file_bytes(at("private").c_str(), "one", 3, nullptr, 0));
    struct stat st;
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

// Makes a file with the given bytes, last changed an hour ago (older than
// any sweep's start below).
void make_old_file(const std::string& path, const std::string& bytes = "user's") {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
}

void make_old(const std::string& path) {
    const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW);
}

// A writer in another process: opens path and writes half of bytes, sends
// its temporary file's name, then on a byte from the test writes the rest
// and commits. Its exit status is 0 when the commit succeeded.
struct ChildWriter {
    pid_t pid = -1;
    int go = -1;
    std::string temp;

    ChildWriter(const std::string& path, const std::string& bytes) {
        int to[2], from[2];
        if (::pipe(to) != 0 || ::pipe(from) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(to[1]);
            ::close(from[0]);
            FileWriter w;
            bool ok = file_writer_open(&w, path.c_str()) && file_writer_write(&w, bytes.data(), bytes.size() / 2);
            const std::string name = ok ? std::string(w.temp) + "\n" : std::string("\n");
            if (!fd_write_all(from[1], name.data(), name.size())) ::_exit(3);
            char byte;
            if (::read(to[0], &byte, 1) != 1) ::_exit(4);
            ok = ok && file_writer_write(&w, bytes.data() + bytes.size() / 2, bytes.size() - bytes.size() / 2);
            ok = file_writer_commit(&w) && ok;
            ::_exit(ok ? 0 : 1);
        }
        ::close(to[0]);
        ::close(from[1]);
        go = to[1];
        char c;
        while (::read(from[0], &c, 1) == 1 && c != '\n') temp += c;
        ::close(from[0]);
    }
    // Lets it finish; its exit status.
    int finish() {
        if (::write(go, "g", 1) != 1) return -1;
        ::close(go);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(go);
    }
};

// The sweeps remove the temporary files of writers that were killed, and
// nothing else: the user's own files of any name stay, so does a folder
// named like a temporary file, and so does the temporary file of a writer
// of another process that still runs, whose write then succeeds.
TEST_F(FileWriterTest, SweepsRemoveOnlyTheTemporaryFilesOfKilledWriters) {
    ASSERT_EQ(::mkdir(at("saves").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(at("out").c_str(), 0777), 0);
    const char* const users[] = {
        "saves/save.srm",        "saves/save.srm.backup", "saves/save.srm.before", "saves/save.srm.bak",
        "saves/save.srm.1",      "saves/x.tmp",           "quicksave.state",       "quicksave.state.backup",
        "windows.ini.backup",    "slot2.state.abc123",    "x.tmp",                 "out/final.state",
        "out/final.state.backup", "scene_0001.json",      "scene_0001.json.backup", "saves/save.srm.1234.tmp",
    };
    for (const char* name : users) make_old_file(at(name));
    ASSERT_EQ(::mkdir(at("saves/.save.srm.qvr1-1-1.tmp").c_str(), 0777), 0);  // a folder of the pattern
    // Writers killed half way, each leaving its temporary file.
    const std::string payload(100000, 'k');
    std::vector<std::string> killed;
    for (const char* name : {"saves/save.srm", "saves/save.srm.bak", "quicksave.state", "out/final.state",
                             "scene_0001.json", "slot2.state"}) {
        ChildWriter child(at(name), payload);
        ASSERT_FALSE(child.temp.empty()) << name;
        child.kill();
        make_old(child.temp);
        killed.push_back(child.temp);
    }
    // A writer of another process that is still writing, its file made to
    // look as old as the others: only its lock keeps it.
    const std::string bytes(200000, 'w');
    ChildWriter live(at("windows.ini"), bytes);
    ASSERT_FALSE(live.temp.empty());
    make_old(live.temp);

    const int64_t start = now_ns();
    static const char* const kUserFiles[] = {"windows.ini", "quicksave.state", "slot2.state", "x"};
    static const char* const kSaves[] = {"save.srm", "save.srm.bak"};
    static const char* const kEndings[] = {".json", ".tmp", ".backup"};
    int removed = 0;
    for (int round = 0; round < 2; ++round) {  // a second sweep finds nothing more
        removed += remove_stale_temp_files(dir.c_str(), kUserFiles, 4, start);
        removed += remove_stale_temp_files(at("saves").c_str(), kSaves, 2, start);
        removed += remove_stale_temp_files_ending(dir.c_str(), kEndings, 3, start);
        removed += remove_stale_temp_files_ending(at("saves").c_str(), kEndings, 3, start);
        removed += remove_stale_temp_files_of(at("out/final.state").c_str(), start);
    }
    EXPECT_EQ(removed, static_cast<int>(killed.size()));
    for (const char* name : users) EXPECT_EQ(read_all(at(name)), "user's") << name;
    EXPECT_TRUE(exists(at("saves/.save.srm.qvr1-1-1.tmp")));
    for (const std::string& temp : killed) EXPECT_FALSE(exists(temp)) << temp;
    EXPECT_TRUE(exists(live.temp)) << "a running writer's file stays";
    EXPECT_EQ(live.finish(), 0) << "and its write succeeds";
    EXPECT_EQ(read_all(at("windows.ini")), bytes);
    EXPECT_FALSE(exists(live.temp));

    // An unlocked file changed since the start may be a writer's that has
    // only just made it: it stays.
    ChildWriter fresh(at("quicksave.state"), payload);
    fresh.kill();
    EXPECT_EQ(remove_stale_temp_files(dir.c_str(), kUserFiles, 4, now_ns() - 60000000000LL), 0);
    EXPECT_TRUE(exists(fresh.temp));
}

// Temporary names: marked, this process's, unique per write, and within a
// directory entry's 255 bytes for a target name that fits in one (the part
// of the name they repeat is shortened, keeping its ending).
TEST_F(FileWriterTest, ALongNameIsWrittenAndItsTemporaryNameFits) {
    const std::string base = std::string(248, 'n') + ".out";  // 252 bytes
    ASSERT_TRUE(write_file_bytes(at(base.c_str()).c_str(), "long", 4, nullptr, 0));
    EXPECT_EQ(read_all(at(base.c_str())), "long");
    FileWriter a, b;
    ASSERT_TRUE(file_writer_open(&a, at(base.c_str()).c_str())) << a.message;
    ASSERT_TRUE(file_writer_open(&b, at(base.c_str()).c_str())) << b.message;
    const std::string name = std::strrchr(a.temp, '/') + 1;
    EXPECT_LE(name.size(), 255u);
    EXPECT_NE(std::string(a.temp), std::string(b.temp));
    EXPECT_TRUE(is_temp_file_of(name.c_str(), base.c_str()));
    EXPECT_FALSE(is_temp_file_of(name.c_str(), "other.out"));
    const std::string pid = "-" + std::to_string(::getpid()) + "-";
    EXPECT_NE(name.find(".qvr1" + pid), std::string::npos) << name;
    file_writer_discard(&b);
    // Left behind by a kill: found by its target and by its ending.
    const std::string leftover = a.temp;
    file_writer_discard(&a);
    make_old_file(leftover);
    static const char* const kOut[] = {".out"};
    EXPECT_EQ(remove_stale_temp_files_ending(dir.c_str(), kOut, 1, now_ns()), 1);
    make_old_file(leftover);
    EXPECT_EQ(remove_stale_temp_files_of(at(base.c_str()).c_str(), now_ns()), 1);
    EXPECT_EQ(read_all(at(base.c_str())), "long");

    char tmp_name[] = "shortname";
    EXPECT_TRUE(is_temp_file_of((".shortname.qvr1-" + std::to_string(::getpid()) + "-7.tmp").c_str(), tmp_name));
    for (const char* other : {"shortname.qvr1-1-7.tmp", ".shortname.qvr1-1-7", ".shortname.qvr1-x-7.tmp",
                              ".shortname.qvr1--7.tmp", ".shortname.Ab12Cd", "shortname.Ab12Cd",
                              ".shortname.qvr1-1-7.tmpx", ".other.qvr1-1-7.tmp"})
        EXPECT_FALSE(is_temp_file_of(other, tmp_name)) << other;
}

// What a link leads to is decided by what opens: standard output into a
// pipe, and a pipe reached through its /proc/self/fd link, get every byte.
TEST_F(FileWriterTest, StandardOutputIntoAPipeAndAPipesProcLinkGetEveryByte) {
    std::string bytes(3 << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    for (const bool through_stdout : {true, false}) {
        SCOPED_TRACE(through_stdout ? "/dev/stdout" : "/proc/self/fd/N");
        int p[2];
        ASSERT_EQ(::pipe(p), 0);
        std::string got;
        std::thread reader([&] {
            char chunk[65536];
            ssize_t n;
            while ((n = ::read(p[0], chunk, sizeof chunk)) > 0) got.append(chunk, static_cast<size_t>(n));
        });
        std::string path = "/proc/self/fd/" + std::to_string(p[1]);
        int saved = -1;
        if (through_stdout) {
            std::fflush(stdout);
            saved = ::dup(1);
            ::dup2(p[1], 1);
            ::close(p[1]);
            path = "/dev/stdout";
        }
        char error[512] = "";
        const bool ok = write_file_bytes(path.c_str(), bytes.data(), bytes.size(), error, sizeof error);
        if (through_stdout) {
            ::dup2(saved, 1);  // the pipe's last write end goes
            ::close(saved);
        } else {
            ::close(p[1]);
        }
        reader.join();
        ::close(p[0]);
        EXPECT_TRUE(ok) << error;
        EXPECT_EQ(got.size(), bytes.size());
        EXPECT_TRUE(got == bytes);
    }
}

mode_t mode_of(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A new file gets 0666 less the umask; a replaced file keeps its mode; a
// new copy gets the mode of the file it copies, an old one keeps its own.
TEST_F(FileWriterTest, ModesFollowTheUmaskTheReplacedFileAndTheCopiedFile) {
    for (const mode_t mask : {022, 027, 077, 0}) {
        const mode_t before = ::umask(mask);
        const std::string path = at(("new" + std::to_string(mask)).c_str());
        const bool ok = write_file_bytes(path.c_str(), "x", 1, nullptr, 0);
        ::umask(before);
        ASSERT_TRUE(ok);
        EXPECT_EQ(mode_of(path), 0666 & ~mask) << "umask " << std::oct << mask;
    }
    make_old_file(at("save.srm"));
    ASSERT_EQ(::chmod(at("save.srm").c_str(), 0600), 0);
    ASSERT_TRUE(keep_file_copy(at("save.srm").c_str(), at("save.srm.bak").c_str()));
    EXPECT_EQ(mode_of(at("save.srm.bak")), 0600u) << "a new copy";
    ASSERT_EQ(::chmod(at("save.srm.bak").c_str(), 0640), 0);
    ASSERT_TRUE(keep_file_copy(at("save.srm").c_str(), at("save.srm.bak").c_str()));
    EXPECT_EQ(mode_of(at("save.srm.bak")), 0640u) << "an old copy keeps its own";
    ASSERT_TRUE(write_file_bytes(at("save.srm").c_str(), "2", 1, nullptr, 0));
    EXPECT_EQ(mode_of(at("save.srm")), 0600u);
}

// Run by root, a replaced file keeps its owner and group, and a new copy
// takes those of the file it copies; a new file is root's, as a stream
// opened for writing would make it.
TEST_F(FileWriterTest, ARootRunKeepsTheOwnerOfWhatItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    make_old_file(at("quicksave.state"));
    ASSERT_EQ(::chown(at("quicksave.state").c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(at("quicksave.state").c_str(), 0640), 0);
    ASSERT_TRUE(write_file_bytes(at("quicksave.state").c_str(), "new", 3, nullptr, 0));
    ASSERT_TRUE(keep_file_copy(at("quicksave.state").c_str(), at("quicksave.state.bak").c_str()));
    ASSERT_TRUE(write_file_bytes(at("fresh").c_str(), "new", 3, nullptr, 0));
    struct Want {
        const char* name;
        uid_t uid;
        gid_t gid;
    };
    for (const Want& want : {Want{"quicksave.state", 4321, 4322}, Want{"quicksave.state.bak", 4321, 4322},
                             Want{"fresh", 0, ::getegid()}}) {
        struct stat st;
        ASSERT_EQ(::stat(at(want.name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, want.uid) << want.name;
        EXPECT_EQ(st.st_gid, want.gid) << want.name;
    }
    EXPECT_EQ(mode_of(at("quicksave.state")), 0640u);
    EXPECT_EQ(read_all(at("quicksave.state")), "new");
}

// A read-only file of the user who runs the program is refused with the
// reason, directly and through a link, and stays as it was. Root writes it,
// as opening it for writing would let root; the refusal is then tried as an
// ordinary user in a child process.
bool read_only_is_refused(const std::string& dir) {
    const std::string file = dir + "/kept.state", link = dir + "/link.state";
    for (const std::string& path : {file, link}) {
        FileWriter w;
        bool ok = file_writer_open(&w, path.c_str());
        ok = ok && file_writer_write(&w, "new", 3);
        ok = file_writer_commit(&w) && ok;
        const std::string want = "cannot write " + path + ": Permission denied (the file is not writable by this user)";
        if (ok || w.step != FileWriteStep::kOpen || want != w.message) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), w.message);
            return false;
        }
    }
    return true;
}

TEST_F(FileWriterTest, AReadOnlyFileIsRefusedForItsOwnerAndStaysAsItWas) {
    make_old_file(at("kept.state"), "kept");
    ASSERT_EQ(::chmod(at("kept.state").c_str(), 0444), 0);
    ASSERT_EQ(::symlink("kept.state", at("link.state").c_str()), 0);
    if (::geteuid() == 0) {
        if (!scratch_open_to_others(dir))
            GTEST_SKIP() << "the temporary folder " << scratch_base()
                         << " is closed to other users, as whom this case writes (it runs as root)";
        constexpr uid_t kUser = 65534;
        ASSERT_EQ(::chown(dir.c_str(), kUser, kUser), 0);
        ASSERT_EQ(::lchown(at("kept.state").c_str(), kUser, kUser), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
            ::_exit(read_only_is_refused(dir) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    } else {
        EXPECT_TRUE(read_only_is_refused(dir));
    }
    EXPECT_EQ(read_all(at("kept.state")), "kept");
    EXPECT_EQ(mode_of(at("kept.state")), 0444u);
    int entries = 0;
    for (DIR* d = ::opendir(dir.c_str()); d; d = (::closedir(d), nullptr))
        while (const dirent* e = ::readdir(d)) entries += e->d_name[0] != '.';
    EXPECT_EQ(entries, 2) << "no temporary file is left";
    if (::geteuid() == 0) {
        EXPECT_TRUE(write_file_bytes(at("kept.state").c_str(), "root", 4, nullptr, 0)) << "as a stream would";
        EXPECT_EQ(read_all(at("kept.state")), "root");
    }
}

// A copy is kept only in a regular file or where nothing is: a device, a
// pipe (with a reader or not), a folder, a socket or a dangling link in the
// backup's place is refused with its kind and stays as it was.
TEST_F(FileWriterTest, ACopyIsKeptOnlyInARegularFile) {
    make_old_file(at("save.srm"), "old save");
    ASSERT_EQ(::symlink("/dev/null", at("null").c_str()), 0);
    ASSERT_EQ(::symlink(at("null").c_str(), at("to_null").c_str()), 0);
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo(at("read_fifo").c_str(), 0666), 0);
    ASSERT_EQ(::mkdir(at("folder").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("gone", at("dangling").c_str()), 0);
    ASSERT_TRUE(socket_file_make(at("sock")));
    const int reader = ::open(at("read_fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const struct {
        const char* name;
        const char* words;
    } cases[] = {
        {"null", "it is a character device"},  {"to_null", "it is a character device"},
        {"fifo", "it is a named pipe"},        {"read_fifo", "it is a named pipe"},
        {"folder", "it is a directory"},        {"sock", "it is a socket"},
        {"dangling", "what it names (gone) does not exist"},
    };
    for (const auto& c : cases) {
        struct stat before, after;
        ASSERT_EQ(::lstat(at(c.name).c_str(), &before), 0);
        char error[512] = "";
        EXPECT_FALSE(keep_file_copy(at("save.srm").c_str(), at(c.name).c_str(), error, sizeof error)) << c.name;
        EXPECT_NE(std::string(error).find(c.words), std::string::npos) << c.name << ": " << error;
        ASSERT_EQ(::lstat(at(c.name).c_str(), &after), 0);
        EXPECT_EQ(before.st_mode, after.st_mode) << c.name;
        EXPECT_EQ(before.st_ino, after.st_ino) << c.name;
    }
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the pipe's reader got nothing";
    ::close(reader);
    EXPECT_EQ(read_all(at("save.srm")), "old save");
}
// A link to a dangling link names the link's own target and where the chain
// ends, each a place (cut before the link), a relative target taken from the
// folder of the link it was read from; one link, a chain that cannot be read
// to its end (past the system's 40 links) and a link that cannot be read keep
// words of their own; a loop is the system's.
TEST_F(FileWriterTest, ALinkToADanglingLinkNamesItsTargetAndWhereTheChainEnds) {
    ASSERT_EQ(::symlink("gone", at("one").c_str()), 0);
    ASSERT_EQ(::symlink(at("mid-out.state").c_str(), at("out.state").c_str()), 0);
    ASSERT_EQ(::symlink("/media/me/SyncDrive/out.state", at("mid-out.state").c_str()), 0);
    ASSERT_EQ(::mkdir(at("a").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(at("a/b").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("b/l2", at("a/l1").c_str()), 0);
    ASSERT_EQ(::symlink("gone", at("a/b/l2").c_str()), 0);
    ASSERT_EQ(::symlink("m1", at("three").c_str()), 0);
    ASSERT_EQ(::symlink("m2", at("m1").c_str()), 0);
    ASSERT_EQ(::symlink("gone3", at("m2").c_str()), 0);
    // Chains of 40 links (as many as the system follows) and of 41.
    for (int links : {40, 41}) {
        const std::string stem = "c" + std::to_string(links) + "-";
        for (int i = 0; i < links; ++i) {
            const std::string next = i + 1 < links ? stem + std::to_string(i + 1) : "gone" + std::to_string(links);
            ASSERT_EQ(::symlink(next.c_str(), at((stem + std::to_string(i)).c_str()).c_str()), 0);
        }
    }
    ASSERT_EQ(::symlink("loop2", at("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", at("loop2").c_str()), 0);
    const std::string loop_words = ": " + std::string(std::strerror(ELOOP));
    const struct {
        const char* link;
        std::string reason;  // after "cannot follow the link <link>: "; or the whole message
        std::vector<std::string> named;  // what the places of rank -1 hold
    } cases[] = {
        {"one", "what it names (gone) does not exist", {"gone"}},
        {"out.state",
         "what it names (" + at("mid-out.state") + ") leads to /media/me/SyncDrive/out.state, which does not exist",
         {at("mid-out.state"), "/media/me/SyncDrive/out.state"}},
        {"a/l1", "what it names (b/l2) leads to " + at("a/b/gone") + ", which does not exist",
         {"b/l2", at("a/b/gone")}},
        {"three", "what it names (m1) leads to " + at("gone3") + ", which does not exist", {"m1", at("gone3")}},
        {"c40-0", "what it names (c40-1) leads to " + at("gone40") + ", which does not exist",
         {"c40-1", at("gone40")}},
        {"c41-0", "cannot follow the link " + at("c41-0") + loop_words, {}},
        {"loop1", "cannot follow the link " + at("loop1") + loop_words, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        FileWriter w;
        EXPECT_FALSE(file_writer_write_whole(&w, at(c.link).c_str(), "x", 1));
        const std::string head = "cannot follow the link " + at(c.link) + ": ";
        const std::string message = w.message;
        if (c.named.empty()) {
            EXPECT_EQ(message, c.reason);
            continue;
        }
        EXPECT_EQ(message, head + c.reason);
        std::vector<std::string> named;
        for (uint32_t i = 0; i < w.message_names.count; ++i) {
            const TextName& name = w.message_names.at[i];
            ASSERT_LE(name.start + name.length, message.size());
            if (name.rank == 0) {
                EXPECT_EQ(message.substr(name.start, name.length), at(c.link));
            }
            if (name.rank == text_rank_target(0)) named.push_back(message.substr(name.start, name.length));
        }
        EXPECT_EQ(named, c.named);
    }
    // Past the system's links the chain is not read to its end: the system's
    // reason; a name that is no link cannot be read as one.
    const struct {
        const char* link;
        std::string words;
    } direct[] = {
        {"c41-0", std::strerror(ELOOP)},
        {"absent", "what it names does not exist (the link cannot be read: No such file or directory)"},
    };
    for (const auto& c : direct) {
        std::string text;
        TextNames names = {};
        dangling_link_words(&text, &names, at(c.link).c_str(), 3);
        EXPECT_EQ(text, c.words) << c.link;
    }
    // A line too short for the chain cuts what the link names (the longer
    // name), keeping its file's own name where it fits, and every word
    // whole; the chain's end is shown whole, or cut with the mark where it
    // lost something too.
    FileWriter w;
    EXPECT_FALSE(file_writer_write_whole(&w, at("out.state").c_str(), "x", 1));
    // 160 bytes where the folder's name is 28 bytes long (a scratch folder
    // in /tmp), and as much longer as the two names are in a longer one.
    std::vector<char> line(160 + 2 * (dir.size() > 28 ? dir.size() - 28 : 0));
    EXPECT_FALSE(text_cut_places(line.data(), line.size(), w.message, &w.message_names));
    const std::string shown = line.data();
    EXPECT_EQ(shown.rfind("cannot follow the link ", 0), 0u) << shown;
    EXPECT_NE(shown.find("/out.state: what it names ("), std::string::npos) << shown;
    const size_t names_at = shown.find(": what it names ("), leads_at = shown.find(") leads to ");
    ASSERT_TRUE(names_at != std::string::npos && leads_at != std::string::npos && names_at < leads_at) << shown;
    EXPECT_NE(shown.substr(names_at, leads_at - names_at).find("..."), std::string::npos)
        << "what the link names is cut: " << shown;
    const std::string whole_end = "/media/me/SyncDrive/out.state, which does not exist";
    const std::string end = shown.substr(leads_at + std::strlen(") leads to "));
    const std::string cut_tail = ".../out.state, which does not exist";
    const size_t head = end.size() >= cut_tail.size() ? end.size() - cut_tail.size() : 0;
    const bool end_cut = end.size() >= cut_tail.size() && end.compare(head, cut_tail.size(), cut_tail) == 0 &&
                         whole_end.compare(0, head, end, 0, head) == 0;
    EXPECT_TRUE(end == whole_end || end_cut) << "the chain's end whole, or cut with its mark: " << shown;
}

// The entries of folder other than "." and "..", sorted.
std::vector<std::string> entries_of(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch folder under the test's own TMPDIR and its name as the system
// resolves it (TMPDIR may pass through links), removed with the fixture.
struct ChainTest : ::testing::Test {
    std::string dir, real;
    void SetUp() override {
        dir = scratch_folder_make("qvr1_chain_");
        ASSERT_FALSE(dir.empty()) << "no folder of the test's own under " << scratch_base();
        char* resolved = ::realpath(dir.c_str(), nullptr);
        ASSERT_NE(resolved, nullptr) << dir;
        real = resolved;
        std::free(resolved);
    }
    void TearDown() override {
        if (dir.empty()) return;
        EXPECT_EQ(std::system(("chmod -R u+rwx '" + dir + "'; rm -rf '" + dir + "'").c_str()), 0);
    }
    // The words for the link at `link` and what the places of the link's
    // target rank hold.
    static std::string words(const std::string& link, std::vector<std::string>* named) {
        std::string text;
        TextNames names = {};
        dangling_link_words(&text, &names, link.c_str(), 0);
        for (uint32_t i = 0; i < names.count; ++i) {
            const TextName& name = names.at[i];
            if (name.start + name.length <= text.size() && name.rank == text_rank_target(0))
                named->push_back(text.substr(name.start, name.length));
        }
        return text;
    }
};

// A chain is followed a name at a time from the folder each name is in, so
// no length of the chain's joined text matters, and its end is named as the
// system resolves it: a 1,153-byte relative name two links from a link in
// a 3,000-byte folder (given whole and relatively), 18 and 20 relative
// links between two 250-byte folders, a folder link on the way replaced by
// where it leads, ".." taking off a folder, a missing folder on the way
// (the rest as the link holds it), a folder that may be searched but not
// read, a link named through a folder link.
TEST_F(ChainTest, AChainsEndIsNamedAsTheSystemResolvesIt) {
    const std::string user = long_folder(dir, dir.size() + 3000, 'u');
    ASSERT_EQ(user.size(), dir.size() + 3000);
    const std::string user_real = real + user.substr(dir.size());
    const std::string far = long_name("", 1153, "end.state");
    ASSERT_EQ(far.size(), 1153u);
    ASSERT_EQ(::symlink("mid.state", (user + "/out.state").c_str()), 0);
    ASSERT_EQ(::symlink(far.c_str(), (user + "/mid.state").c_str()), 0);
    const std::string far_end = user_real + "/" + far;

    const std::string a(250, 'a'), b(250, 'b');
    ASSERT_EQ(::mkdir((dir + "/" + a).c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/" + b).c_str(), 0777), 0);
    for (int links : {18, 20}) {
        const std::string stem = "r" + std::to_string(links) + "-";
        for (int i = 1; i <= links; ++i) {
            const std::string& in = i % 2 ? a : b;
            const std::string& other = i % 2 ? b : a;
            const std::string next =
                "../" + other + "/" + (i < links ? stem + std::to_string(i + 1) : std::string("gone/end.x"));
            ASSERT_EQ(::symlink(next.c_str(), (dir + "/" + in + "/" + stem + std::to_string(i)).c_str()), 0);
        }
    }
    // saved -> step -> shelf/deep/../gone/save.srm, shelf a link to a real
    // folder elsewhere; closed may be searched, not read.
    ASSERT_EQ(::mkdir((dir + "/elsewhere").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/elsewhere/deep").c_str(), 0777), 0);
    ASSERT_EQ(::symlink((dir + "/elsewhere").c_str(), (dir + "/shelf").c_str()), 0);
    ASSERT_EQ(::symlink("step", (dir + "/saved").c_str()), 0);
    ASSERT_EQ(::symlink("shelf/deep/../gone/save.srm", (dir + "/step").c_str()), 0);
    // A link given by a name through a folder link: fwd -> again -> gone/x.
    ASSERT_EQ(::symlink("deep/../again", (dir + "/elsewhere/fwd").c_str()), 0);
    ASSERT_EQ(::symlink("gone/x", (dir + "/elsewhere/again").c_str()), 0);
    // hop -> via/x/end, via a link to a missing folder: the rest of hop's
    // text follows where via leads.
    ASSERT_EQ(::symlink("via/x/end", (dir + "/hop").c_str()), 0);
    ASSERT_EQ(::symlink("nothere", (dir + "/via").c_str()), 0);
    ASSERT_EQ(::mkdir((dir + "/closed").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("closed/inner", (dir + "/through").c_str()), 0);
    ASSERT_EQ(::symlink("../nothing", (dir + "/closed/inner").c_str()), 0);
    ASSERT_EQ(::chmod((dir + "/closed").c_str(), 0311), 0);

    const struct {
        std::string what, link, held, end;
    } rows[] = {
        {"a 3,000-byte folder", user + "/out.state", "mid.state", far_end},
        {"18 relative links", dir + "/" + a + "/r18-1", "../" + b + "/r18-2", real + "/" + a + "/gone/end.x"},
        {"20 relative links", dir + "/" + a + "/r20-1", "../" + b + "/r20-2", real + "/" + a + "/gone/end.x"},
        {"a folder link and ..", dir + "/saved", "step", real + "/elsewhere/gone/save.srm"},
        {"a folder searched, not read", dir + "/through", "closed/inner", real + "/nothing"},
        {"a link named through a folder link", dir + "/shelf/fwd", "deep/../again", real + "/elsewhere/gone/x"},
        {"a folder on the way a link to nothing", dir + "/hop", "via/x/end", real + "/nothere/x/end"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> named;
        EXPECT_EQ(words(row.link, &named), "what it names (" + row.held + ") leads to " + row.end +
                                               ", which does not exist");
        EXPECT_EQ(named, (std::vector<std::string>{row.held, row.end}));
        // The writer says it whole, its message the same words.
        FileWriter w;
        EXPECT_FALSE(file_writer_write_whole(&w, row.link.c_str(), "x", 1));
        EXPECT_EQ(std::string(w.message), "cannot follow the link " + row.link + ": what it names (" + row.held +
                                              ") leads to " + row.end + ", which does not exist");
    }
    // The same chain given relatively, from the 3,000-byte folder.
    char start[4096];
    ASSERT_NE(::getcwd(start, sizeof start), nullptr);
    ASSERT_EQ(::chdir(user.c_str()), 0);
    std::vector<std::string> named;
    const std::string relative = words("out.state", &named);
    ASSERT_EQ(::chdir(start), 0);
    EXPECT_EQ(relative, "what it names (mid.state) leads to " + far_end + ", which does not exist");
}

// A chain's end longer than a writer's message holds with the rest (five
// links, each 16 folders of 250 bytes further down): the words name it
// whole; the writer's message and the output's message and reason keep
// every word, the end cut at its place, what the link holds whole.
TEST_F(ChainTest, AnEndLongerThanTheMessageIsCutAtItsPlace) {
    const std::string d(250, 'd');
    std::string down = d;
    for (int i = 1; i < 16; ++i) down += "/" + d;
    char start[4096];
    ASSERT_NE(::getcwd(start, sizeof start), nullptr);
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    bool made = true;
    for (int k = 0; k < 5 && made; ++k) {
        const std::string next = down + "/" + (k < 4 ? "l" + std::to_string(k + 1) : std::string("gone"));
        made = ::symlink(next.c_str(), ("l" + std::to_string(k)).c_str()) == 0;
        for (int i = 0; i < 16 && made; ++i) made = ::mkdir(d.c_str(), 0777) == 0 && ::chdir(d.c_str()) == 0;
    }
    ASSERT_EQ(::chdir(start), 0);
    ASSERT_TRUE(made);
    std::string end = real;
    for (int i = 0; i < 5 * 16; ++i) end += "/" + d;
    end += "/gone";
    const std::string link = dir + "/l0", tail = ", which does not exist";
    std::vector<std::string> named;
    EXPECT_EQ(words(link, &named), "what it names (" + down + "/l1) leads to " + end + tail);
    FileWriter w;
    EXPECT_FALSE(file_writer_write_whole(&w, link.c_str(), "x", 1));
    OutputFile out;
    EXPECT_FALSE(output_file_open(&out, link.c_str(), OutputFileMode::kTruncate));
    const std::string head = "cannot follow the link " + link + ": what it names (";
    for (const std::string& said : {std::string(w.message), std::string(out.message), std::string(out.reason)}) {
        SCOPED_TRACE(said.substr(0, 60));
        EXPECT_TRUE(said.rfind(head, 0) == 0 || said.rfind("what it names (", 0) == 0) << said.substr(0, 200);
        // What the link holds fits whole; the end is cut, its file's own
        // name kept.
        EXPECT_NE(said.find("(" + down + "/l1) leads to " + real), std::string::npos) << said.substr(0, 200);
        const std::string cut_end = ".../gone" + tail;
        ASSERT_GE(said.size(), cut_end.size());
        EXPECT_EQ(said.substr(said.size() - cut_end.size()), cut_end);
    }
    EXPECT_EQ(w.message_names.count, 0u);
}

// A folder on the way that may not be searched ends the walk with that
// reason, the folder named.
TEST_F(ChainTest, AFolderThatMayNotBeSearchedEndsTheWalk) {
    ASSERT_EQ(::mkdir((dir + "/shut").c_str(), 0777), 0);
    ASSERT_EQ(::symlink("shut/inner", (dir + "/link").c_str()), 0);
    ASSERT_EQ(::symlink("gone", (dir + "/shut/inner").c_str()), 0);
    ASSERT_EQ(::chmod((dir + "/shut").c_str(), 0600), 0);
    struct stat st;
    if (::lstat((dir + "/shut/inner").c_str(), &st) == 0)
        GTEST_SKIP() << "this user searches a folder of mode 0600 (" << dir << "/shut): no folder is shut to it";
    std::vector<std::string> named;
    const std::string words_said = "what it names (shut/inner) cannot be followed: the folder " + real +
                                   "/shut on its way may not be searched (" + std::strerror(EACCES) + ")";
    EXPECT_EQ(words(dir + "/link", &named), words_said);
    EXPECT_EQ(named, (std::vector<std::string>{"shut/inner", real + "/shut"}));
    // Said of the name it stands at, by the reason the system gave.
    ASSERT_NE(::stat((dir + "/link").c_str(), &st), 0);
    ASSERT_EQ(errno, EACCES);
    std::string text = "it is ";
    TextNames names = {};
    unfollowed_link_words(&text, &names, (dir + "/link").c_str(), EACCES);
    EXPECT_EQ(text, "it is a symbolic link: " + words_said);
    ASSERT_EQ(names.count, 2u);
    EXPECT_EQ(text.substr(names.at[1].start, names.at[1].length), real + "/shut");
}

// A link the system cannot follow for its links (a loop of one, of two, a
// chain of 41 links to a file that is there, or to none) is said in the
// system's words after the words that name it, and of the name it stands
// at as a link that cannot be followed; one of 40 links leads to its end;
// a link to nothing is said so.
TEST_F(ChainTest, ALoopOrAChainPastTheSystemsLinksIsSaidInTheSystemsWords) {
    ASSERT_EQ(::symlink("self", (dir + "/self").c_str()), 0);
    ASSERT_EQ(::symlink("two-b", (dir + "/two-a").c_str()), 0);
    ASSERT_EQ(::symlink("two-a", (dir + "/two-b").c_str()), 0);
    ASSERT_EQ(::symlink("gone", (dir + "/dangling").c_str()), 0);
    std::FILE* f = std::fopen((dir + "/file").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    for (const char* end : {"file", "none"})
        for (int links : {40, 41}) {
            const std::string stem = std::string(end) + std::to_string(links) + "-";
            for (int i = 0; i < links; ++i) {
                const std::string next = i + 1 < links ? stem + std::to_string(i + 1) : std::string(end);
                ASSERT_EQ(::symlink(next.c_str(), (dir + "/" + stem + std::to_string(i)).c_str()), 0);
            }
        }
    const std::string loop = std::strerror(ELOOP);
    const struct {
        const char* link;
        std::string words;   // dangling_link_words'
        std::string stands;  // unfollowed_link_words' after "it is "
    } rows[] = {
        {"self", loop, "a symbolic link that cannot be followed: " + loop},
        {"two-a", loop, "a symbolic link that cannot be followed: " + loop},
        {"file41-0", loop, "a symbolic link that cannot be followed: " + loop},
        {"none41-0", loop, "a symbolic link that cannot be followed: " + loop},
        {"none40-0", "what it names (none40-1) leads to " + real + "/none, which does not exist",
         "a symbolic link to nothing: what it names (none40-1) leads to " + real + "/none, which does not exist"},
        {"dangling", "what it names (gone) does not exist", "a symbolic link to nothing: what it names (gone) does not exist"},
    };
    struct stat st;
    EXPECT_EQ(::stat((dir + "/file40-0").c_str(), &st), 0) << "40 links are followed";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        const std::string link = dir + "/" + row.link;
        // The reason as the system gives it when following the link.
        ASSERT_NE(::stat(link.c_str(), &st), 0);
        const int error = errno;
        std::string text;
        TextNames names = {};
        dangling_link_words(&text, &names, link.c_str(), 0, error);
        EXPECT_EQ(text, row.words);
        std::string stands = "it is ";
        TextNames stands_names = {};
        unfollowed_link_words(&stands, &stands_names, link.c_str(), error);
        EXPECT_EQ(stands, "it is " + row.stands);
        // The same places, after the words before them.
        ASSERT_EQ(stands_names.count, names.count);
        for (uint32_t i = 0; i < names.count; ++i)
            EXPECT_EQ(stands.substr(stands_names.at[i].start, stands_names.at[i].length),
                      text.substr(names.at[i].start, names.at[i].length));
        // A writer's words for it: the link, then the system's reason.
        if (row.words == loop) {
            OutputFile out;
            EXPECT_FALSE(output_file_open(&out, link.c_str(), OutputFileMode::kTruncate));
            EXPECT_EQ(std::string(out.message), "cannot follow the link " + link + ": " + loop);
        }
    }
}

// Drops the powers by which root passes over a file's or folder's mode
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) from this process's effective
// set; false with errno where it cannot.
bool drop_mode_overrides() {
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &head, data) != 0) return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[power / 32].effective &= ~(1u << (power % 32));
    return ::syscall(SYS_capset, &head, data) == 0;
}

// What body says ("" where all its checks held), run where a folder's mode
// binds the test: in this process for an ordinary user; as root, in a child
// process without the powers that pass over modes, so the folders keep
// their owner, root, and the case runs whatever the temporary folder's mode.
std::string bound_by_modes(const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    int fds[2];
    if (::pipe(fds) != 0) return std::string("no pipe: ") + std::strerror(errno);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::string("no child: ") + std::strerror(errno);
    }
    if (pid == 0) {
        ::close(fds[0]);
        const std::string said =
            drop_mode_overrides() ? body() : std::string("cannot drop the mode overrides: ") + std::strerror(errno);
        ::_exit(fd_write_all(fds[1], said.data(), said.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string said;
    char bytes[4096];
    for (ssize_t n; (n = ::read(fds[0], bytes, sizeof bytes)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        said.append(bytes, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the child's status " + std::to_string(status) + ")";
    return said;
}

// "" where the text is as wanted, else both.
std::string differs(const std::string& what, const std::string& got, const std::string& want) {
    return got == want ? "" : what + ":\n  got  " + got + "\n  want " + want + "\n";
}

// A link through a folder that may not be searched, to a file that is there
// and to a name that is not, and one that only passes through it and comes
// back up by "..", is refused with the folder named and why, and the files
// stay as they were.
TEST_F(ChainTest, AWriteThroughAFolderThatMayNotBeSearchedSaysSo) {
    ASSERT_EQ(::mkdir((dir + "/shut").c_str(), 0700), 0);
    const struct {
        const char* name;
        const char* held;
    } links[] = {{"to-file", "shut/kept"}, {"to-nothing", "shut/gone"}, {"out-and-back", "shut/../outside"}};
    for (const auto& l : links) ASSERT_EQ(::symlink(l.held, (dir + "/" + l.name).c_str()), 0);
    for (const char* file : {"/shut/kept", "/outside"}) {
        const int kept = ::open((dir + file).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(kept, 0);
        ASSERT_TRUE(fd_write_all(kept, "kept", 4));
        ::close(kept);
    }
    ASSERT_EQ(::chmod((dir + "/shut").c_str(), 0600), 0);
    const std::string said = bound_by_modes([this, &links] {
        std::string wrong;
        for (const auto& l : links) {
            const std::string name = l.name, link = dir + "/" + name, held = l.held;
            FileWriter w;
            const bool written = file_writer_write_whole(&w, link.c_str(), "x", 1);
            wrong += differs(name + ": written, step, errno",
                             std::to_string(written) + " " + std::to_string(static_cast<int>(w.step)) + " " +
                                 std::to_string(w.error_number),
                             "0 " + std::to_string(static_cast<int>(FileWriteStep::kFollow)) + " " +
                                 std::to_string(EACCES));
            wrong += differs(name + ": the message", w.message,
                             "cannot follow the link " + link + ": what it names (" + held +
                                 ") cannot be followed: the folder " + real + "/shut on its way may not be searched (" +
                                 std::strerror(EACCES) + ")");
        }
        return wrong;
    });
    ASSERT_EQ(::chmod((dir + "/shut").c_str(), 0700), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(read_all(dir + "/shut/kept"), "kept");
    EXPECT_EQ(read_all(dir + "/outside"), "kept");
    EXPECT_EQ(entries_of(dir + "/shut"), (std::vector<std::string>{"kept"}));
}

// A link is followed a link at a time from the folder each is in, as the
// system follows it: written at the end it reaches (40 links, as many as
// the system follows; a relative target with ".."; a chain that crosses
// folders, an absolute link among them), every link kept, the end named
// by its resolved name and the leftovers beside it swept; refused, the link
// named and why, where it reaches no file (a loop of one and of two, 41
// links, a missing name), the file at the end as it was.
TEST_F(ChainTest, ALinkIsWrittenWhereItsWalkEndsOrRefusedWithWhy) {
    const auto make = [](const std::string& path, const char* bytes) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fputs(bytes, f);
        std::fclose(f);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    };
    for (const char* folder : {"/a", "/a/b", "/c", "/x", "/y", "/z"}) ASSERT_EQ(::mkdir((dir + folder).c_str(), 0777), 0);
    for (const char* file : {"/c/file", "/c/file2", "/end40", "/end41"}) make(dir + file, "old");
    ASSERT_EQ(::symlink("self", (dir + "/self").c_str()), 0);
    ASSERT_EQ(::symlink("two-b", (dir + "/two-a").c_str()), 0);
    ASSERT_EQ(::symlink("two-a", (dir + "/two-b").c_str()), 0);
    ASSERT_EQ(::symlink("nothing", (dir + "/lost").c_str()), 0);
    for (int links : {40, 41}) {
        const std::string stem = dir + "/k" + std::to_string(links) + "-";
        for (int i = 0; i < links; ++i) {
            const std::string next = i + 1 < links ? "k" + std::to_string(links) + "-" + std::to_string(i + 1)
                                                   : "end" + std::to_string(links);
            ASSERT_EQ(::symlink(next.c_str(), (stem + std::to_string(i)).c_str()), 0);
        }
    }
    ASSERT_EQ(::symlink("../../c/file", (dir + "/a/b/up").c_str()), 0);
    ASSERT_EQ(::symlink("../y/l2", (dir + "/x/l1").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "/z/l3").c_str(), (dir + "/y/l2").c_str()), 0);
    ASSERT_EQ(::symlink("../c/./file2", (dir + "/z/l3").c_str()), 0);

    const std::string loop = std::strerror(ELOOP);
    const struct {
        const char* link;
        const char* end;      // the file written, or "" for a refusal
        std::string refusal;  // after "cannot follow the link <link>: "
        int error;
    } cases[] = {
        {"/k40-0", "/end40", "", 0},
        {"/a/b/up", "/c/file", "", 0},
        {"/x/l1", "/c/file2", "", 0},
        {"/self", "", loop, ELOOP},
        {"/two-a", "", loop, ELOOP},
        {"/k41-0", "", loop, ELOOP},
        {"/lost", "", "what it names (nothing) does not exist", ENOENT},
    };
    // A leftover last changed in 2001, before a sweep's start in 2017.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    const int64_t start_ns = int64_t{1500000000} * 1000000000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = dir + c.link;
        FileWriter w;
        const bool written = file_writer_write_whole(&w, link.c_str(), "new", 3);
        struct stat st;
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (!c.end[0]) {
            EXPECT_FALSE(written);
            EXPECT_EQ(w.step, FileWriteStep::kFollow);
            EXPECT_EQ(w.error_number, c.error);
            EXPECT_EQ(std::string(w.message), "cannot follow the link " + link + ": " + c.refusal);
            continue;
        }
        ASSERT_TRUE(written) << w.message;
        const std::string end = dir + c.end;
        EXPECT_EQ(std::string(w.target), real + c.end);
        EXPECT_EQ(read_all(end), "new");
        ASSERT_EQ(::stat(end.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        // A leftover of a killed write beside the end goes with the link's
        // sweep; the end stays.
        const std::string folder = end.substr(0, end.rfind('/')), name = end.substr(end.rfind('/') + 1);
        const std::string left = folder + "/." + name + ".qvr1-4242-1.tmp";
        make(left, "cut");
        ASSERT_EQ(::utimensat(AT_FDCWD, left.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
        EXPECT_EQ(remove_stale_temp_files_of(link.c_str(), start_ns), 1);
        EXPECT_FALSE(exists(left));
        EXPECT_EQ(read_all(end), "new");
    }
    EXPECT_EQ(read_all(dir + "/end41"), "old");
    // No temporary file is left.
    for (const char* folder : {"", "/c"})
        for (const std::string& name : entries_of(dir + folder))
            EXPECT_EQ(name.find(".qvr1-"), std::string::npos) << folder << "/" << name;
}

// From a working folder whose name getcwd cannot tell (its full name past
// the system's 4,095 bytes, a folder above it searched but not read), a
// relative link is followed all the same: written at its end, named from
// the working folder ("./../sib/file", ".." kept where the folder's name
// is not known); a chain that leads nowhere is said as the one link is,
// its end having no name to give.
TEST_F(ChainTest, FromAWorkingFolderOfUnknownNameALinkIsFollowedAndItsEndNotNamed) {
    // 18 folders of 250 bytes down, each made from the one before; there
    // out.state -> mid -> gone, up -> ../sib/file.
    const std::string d(250, 'd');
    const int start = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(start, 0);
    bool made = ::chdir(dir.c_str()) == 0;
    for (int i = 0; i < 18 && made; ++i) made = ::mkdir(d.c_str(), 0700) == 0 && ::chdir(d.c_str()) == 0;
    made = made && ::mkdir("../sib", 0700) == 0 && ::symlink("mid", "out.state") == 0 &&
           ::symlink("gone", "mid") == 0 && ::symlink("../sib/file", "up") == 0;
    if (std::FILE* f = made ? std::fopen("../sib/file", "wb") : nullptr) {
        made = std::fputs("old", f) >= 0;
        made = std::fclose(f) == 0 && made;
    } else {
        made = false;
    }
    // The third folder down may be searched, not read.
    const std::string third = dir + "/" + d + "/" + d + "/" + d;
    made = made && ::chmod(third.c_str(), 0311) == 0;
    const std::string setup = made ? "" : std::string("cannot make the folders, links and file: ") + std::strerror(errno);
    const auto body = [] {
        if (char* here = ::getcwd(nullptr, 0)) {
            std::free(here);
            return std::string("skip: getcwd tells this folder's name");
        }
        std::vector<std::string> named;
        std::string wrong = differs("the words", words("out.state", &named), "what it names (mid) does not exist");
        FileWriter w;
        file_writer_write_whole(&w, "out.state", "x", 1);
        wrong += differs("the refusal", w.message, "cannot follow the link out.state: what it names (mid) does not exist");
        w = FileWriter{};
        const bool written = file_writer_write_whole(&w, "up", "new", 3);
        wrong += differs("through up", std::to_string(written) + " " + w.target + " " + w.message, "1 ./../sib/file ");
        wrong += differs("what sib/file holds", read_all("../sib/file"), "new");
        return wrong;
    };
    const std::string said = made ? bound_by_modes(body) : setup;
    ::chmod(third.c_str(), 0700);
    ASSERT_EQ(::fchdir(start), 0);
    ::close(start);
    if (said.rfind("skip: ", 0) == 0) GTEST_SKIP() << said.substr(6);
    EXPECT_EQ(said, "");
}

// A link that changes while its words are made (rewritten over and over
// between two chains) is said as one of them, or as the one link is where
// it changed between its reading and its walk, never as what one chain
// holds leading to the other's end.
TEST_F(ChainTest, ALinkThatChangesWhileFollowedIsNeverSaidAsTwoChains) {
    for (const char* chain : {"a", "b"}) {
        const std::string c = chain;
        ASSERT_EQ(::symlink((c + "2").c_str(), (dir + "/" + c + "1").c_str()), 0);
        ASSERT_EQ(::symlink(("gone-" + c).c_str(), (dir + "/" + c + "2").c_str()), 0);
    }
    const std::string link = dir + "/flip", next = dir + "/flip.next";
    ASSERT_EQ(::symlink("a1", link.c_str()), 0);
    const auto told = [this](const char* chain) {
        const std::string c = chain;
        return "what it names (" + c + "1) leads to " + real + "/gone-" + c + ", which does not exist";
    };
    const std::string untold[] = {"what it names (a1) does not exist", "what it names (b1) does not exist"};
    std::atomic<bool> done{false};
    std::atomic<int> flips{0};
    std::thread flipper([&] {
        for (int i = 0; !done; ++i) {
            ::unlink(next.c_str());
            if (::symlink(i % 2 ? "a1" : "b1", next.c_str()) == 0 && ::rename(next.c_str(), link.c_str()) == 0) ++flips;
        }
    });
    // Until the check has been met (the link changed between its reading
    // and its walk), or a number of tries past which it never was.
    int met = 0, tries = 0;
    std::string mixed;
    for (; met == 0 && mixed.empty() && tries < 100000; ++tries) {
        std::vector<std::string> named;
        const std::string said = words(link, &named);
        if (said == untold[0] || said == untold[1])
            ++met;
        else if (said != told("a") && said != told("b"))
            mixed = said;
    }
    done = true;
    flipper.join();
    ::unlink(next.c_str());
    EXPECT_EQ(mixed, "") << "after " << tries << " tries";
    if (mixed.empty() && met == 0)
        GTEST_SKIP() << "the link never changed between its reading and its walk in " << tries << " tries ("
                     << flips << " changes)";
}

// The writer's words reach the caller whole for names of any length the
// system takes (a link of 4,095 bytes to a link of 4,095 bytes to a missing
// name of 1 to 4,095 bytes), their places with them, so that a line too
// short for them cuts them at their names, never in the words.
TEST_F(FileWriterTest, TheWritersWordsAreWholeAtTheSystemsLengths) {
    const std::string folder = long_folder(dir, 4095 - std::strlen("/out"));
    ASSERT_EQ(folder.size(), 4091u);
    const std::string link = folder + "/out", mid = folder + "/mid";
    ASSERT_EQ(::symlink(mid.c_str(), link.c_str()), 0);
    for (const size_t length : {size_t{1}, size_t{1000}, size_t{1500}, size_t{4095}}) {
        SCOPED_TRACE(length);
        const std::string target = length == 1 ? "x" : long_name("/media/me/SyncDrive/", length, "out.state");
        ASSERT_EQ(target.size(), length);
        ::unlink(mid.c_str());
        ASSERT_EQ(::symlink(target.c_str(), mid.c_str()), 0);
        const std::string end = length == 1 ? folder + "/x" : target;
        const std::string whole =
            "cannot follow the link " + link + ": what it names (" + mid + ") leads to " + end + ", which does not exist";
        FileWriter w;
        EXPECT_FALSE(file_writer_write_whole(&w, link.c_str(), "x", 1));
        EXPECT_EQ(std::string(w.message), whole);
        std::vector<char> said(sizeof w.message);
        TextNames names = {};
        file_writer_failure_words(&w, link.c_str(), said.data(), said.size(), &names, 3);
        EXPECT_EQ(std::string(said.data()), whole);
        EXPECT_EQ(names.count, 3u);
        std::vector<char> error(sizeof w.message);
        EXPECT_FALSE(write_file_bytes(link.c_str(), "x", 1, error.data(), error.size()));
        EXPECT_EQ(std::string(error.data()), whole);
        char small[300];
        EXPECT_FALSE(text_cut_places(small, sizeof small, said.data(), &names));
        const std::string cut = small;
        EXPECT_EQ(cut.rfind("cannot follow the link ", 0), 0u) << cut;
        // What the link names and the chain's end are cut first (to their
        // marks here), then the link's folder, its own name kept.
        EXPECT_NE(cut.find(".../out: what it names (...) leads to ..., which"), std::string::npos) << cut;
        const std::string tail = ", which does not exist";
        ASSERT_GE(cut.size(), tail.size()) << cut;
        EXPECT_EQ(cut.substr(cut.size() - tail.size()), tail) << cut;
    }
}

// A scratch folder of the test's own under TMPDIR (/tmp when unset), removed
// with the test.
struct ScratchFolder {
    std::string path;
    ScratchFolder() : path(scratch_folder_make("qvr1_long_write_")) {}
    ~ScratchFolder() {
        if (path.empty()) return;
        // Names longer than one call takes: rm walks the tree from inside.
        char* const argv[] = {const_cast<char*>("rm"), const_cast<char*>("-rf"), const_cast<char*>("--"),
                              path.data(), nullptr};
        pid_t pid = -1;
        int status = -1;
        const bool ran = ::posix_spawnp(&pid, "rm", nullptr, nullptr, argv, environ) == 0 &&
                         ::waitpid(pid, &status, 0) == pid;
        EXPECT_TRUE(ran && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not remove " << path;
    }
};

// Every name the system takes is written, whole, however near the full
// name comes to the system's 4,095 bytes (the temporary file's own full
// name is then longer): made, replaced, abandoned, failing on a full disk
// and left by a kill, its temporary file is made, renamed and removed in
// the target's folder and swept from there, and its lines name it whole.
// A name of a folder entry longer than the system takes is refused whole.
TEST(LongNameWriterTest, EveryNameTheSystemTakesIsWrittenAndItsLeftoverSwept) {
    ::alarm(60);
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path.empty()) << "no scratch folder under TMPDIR";
    const struct {
        size_t length;     // of the target's full name
        std::string name;  // its own name in its folder
    } cases[] = {
        {4078, "out.png"},
        {4080, "out.png"},
        {4095, "out.png"},
        {4095, std::string(251, 'n') + ".out"},  // the longest entry: the temporary name's stem cut to fit
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string top = scratch.path + "/" + std::to_string(index++);
        ASSERT_EQ(::mkdir(top.c_str(), 0777), 0);
        const std::string folder = long_folder(top, c.length - 1 - c.name.size());
        ASSERT_FALSE(folder.empty()) << c.length;
        const std::string target = folder + "/" + c.name;
        ASSERT_EQ(target.size(), c.length);
        SCOPED_TRACE(std::to_string(c.length) + " bytes, a name of " + std::to_string(c.name.size()));
        const std::vector<std::string> only = {c.name};

        char error[sizeof(FileWriter::message)] = "";
        ASSERT_TRUE(write_file_bytes(target.c_str(), "first", 5, error, sizeof error)) << error;
        ASSERT_TRUE(write_file_bytes(target.c_str(), "second", 6, error, sizeof error)) << error;
        EXPECT_EQ(read_all(target), "second");
        EXPECT_EQ(entries_of(folder), only);

        // Abandoned: its temporary file, named whole, goes.
        FileWriter w;
        ASSERT_TRUE(file_writer_open(&w, target.c_str())) << w.message;
        ASSERT_TRUE(file_writer_write(&w, "third", 5));
        const std::string temp = w.temp;
        EXPECT_EQ(temp.rfind(folder + "/.", 0), 0u) << temp;
        EXPECT_EQ(temp.substr(folder.size() + 1), std::string(w.temp_name));
        EXPECT_LE(std::strlen(w.temp_name), 255u);
        EXPECT_TRUE(is_temp_file_of(w.temp_name, c.name.c_str()));
        EXPECT_EQ(entries_of(folder), (std::vector<std::string>{std::string(w.temp_name), c.name}));
        file_writer_discard(&w);
        EXPECT_EQ(w.folder, -1);
        EXPECT_EQ(entries_of(folder), only);
        EXPECT_EQ(read_all(target), "second");

        // A write past a file-size limit (as on a full disk) names the
        // temporary file whole, is said for the file meant, and leaves it.
        FileWriter limited;
        EXPECT_FALSE(with_file_size_limit(2, [&] {
            return file_writer_write_whole(&limited, target.c_str(), "bytes", 5);
        }));
        EXPECT_EQ(limited.step, FileWriteStep::kWrite);
        const std::string message = limited.message;
        const std::string reason = ".tmp: File too large";
        EXPECT_EQ(message.rfind("cannot write " + folder + "/." + c.name.substr(0, 8), 0), 0u) << message;
        ASSERT_GT(message.size(), reason.size());
        EXPECT_EQ(message.substr(message.size() - reason.size()), reason);
        std::vector<char> said(sizeof limited.message);
        file_writer_failure_words(&limited, target.c_str(), said.data(), said.size());
        EXPECT_EQ(std::string(said.data()), "cannot write " + target + ": File too large");
        EXPECT_EQ(entries_of(folder), only);
        EXPECT_EQ(read_all(target), "second");

        // Left by a writer killed half way: the sweep of the target takes it
        // from its folder, and nothing else.
        ChildWriter child(target, std::string(100000, 'k'));
        ASSERT_FALSE(child.temp.empty());
        child.kill();
        const std::string left = child.temp.substr(folder.size() + 1);
        EXPECT_EQ(entries_of(folder), (std::vector<std::string>{left, c.name}));
        const int in = ::open(folder.c_str(), O_PATH | O_DIRECTORY);
        ASSERT_GE(in, 0);
        const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        EXPECT_EQ(::utimensat(in, left.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
        ::close(in);
        EXPECT_EQ(remove_stale_temp_files_of(target.c_str(), now_ns()), 1);
        EXPECT_EQ(entries_of(folder), only);
        EXPECT_EQ(read_all(target), "second");

        // Through a short link: written at its target, the link kept.
        const std::string link = top + "/link";
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        ASSERT_TRUE(write_file_bytes(link.c_str(), "linked", 6, error, sizeof error)) << error;
        EXPECT_EQ(read_all(target), "linked");
        struct stat st;
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(entries_of(folder), only);
    }

    // One entry longer than the system takes: refused whole, nothing made.
    const std::string entry = std::string(252, 'n') + ".out";
    const std::string refused = scratch.path + "/" + entry;
    FileWriter w;
    EXPECT_FALSE(file_writer_write_whole(&w, refused.c_str(), "x", 1));
    EXPECT_EQ(w.step, FileWriteStep::kOpen);
    EXPECT_EQ(std::string(w.message), "cannot write " + refused + ": File name too long");

    // Through a link whose target's full name is 4,095 and 4,096 bytes (a
    // relative name of 1,200 bytes from a folder of near 2,900): reached a
    // folder at a time, written, its leftover swept; lines name it by its
    // resolved name, whole where it fits, else cut at its middle, its own
    // name kept.
    char* resolved = ::realpath(scratch.path.c_str(), nullptr);
    ASSERT_NE(resolved, nullptr);
    const std::string real_scratch = resolved;
    std::free(resolved);
    for (const size_t total : {size_t{4095}, size_t{4096}}) {
        SCOPED_TRACE("a target of " + std::to_string(total) + " bytes");
        const std::string far = scratch.path + "/far" + std::to_string(total);
        ASSERT_EQ(::mkdir(far.c_str(), 0777), 0);
        const size_t held_length = 1200;
        const std::string near = long_folder(far, total - 1 - held_length - (real_scratch.size() - scratch.path.size()));
        ASSERT_FALSE(near.empty());
        const std::string real_near = real_scratch + near.substr(scratch.path.size());
        int at = ::open(near.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(at, 0);
        std::string held;
        while (held.size() < held_length - 1) {  // folders of up to 200 letters, then "t"
            const std::string part(std::min<size_t>(200, held_length - 1 - held.size() - 1), 'r');
            held += part + "/";
            ASSERT_EQ(::mkdirat(at, part.c_str(), 0777), 0);
            const int next = ::openat(at, part.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(at);
            at = next;
            ASSERT_GE(at, 0);
        }
        held += "t";
        ASSERT_EQ(held.size(), held_length);
        const std::string target = real_near + "/" + held;
        ASSERT_EQ(target.size(), total);
        const int file = ::openat(at, "t", O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(file, 0);
        ASSERT_TRUE(fd_write_all(file, "kept", 4));
        ::close(file);
        const std::string link = near + "/out";
        ASSERT_EQ(::symlink(held.c_str(), link.c_str()), 0);

        FileWriter w;
        ASSERT_TRUE(file_writer_open(&w, link.c_str())) << w.message;
        const std::string named = w.target;
        ASSERT_TRUE(file_writer_write(&w, "x", 1));
        ASSERT_TRUE(file_writer_commit(&w)) << w.message;
        EXPECT_EQ(read_all(link), "x");
        struct stat st;
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (total <= 4095) {
            EXPECT_EQ(named, target);
        } else {
            const size_t mark = named.find("...");
            ASSERT_NE(mark, std::string::npos) << named.substr(0, 100);
            EXPECT_LE(named.size(), 4095u);
            EXPECT_EQ(target.compare(0, mark, named, 0, mark), 0) << named.substr(0, 100);
            EXPECT_EQ(named.substr(named.size() - 2), "/t");
        }
        const std::string left = ".t.qvr1-4242-1.tmp";
        const int leftover = ::openat(at, left.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        ASSERT_GE(leftover, 0);
        ::close(leftover);
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(at, left.c_str(), old, 0), 0);
        EXPECT_EQ(remove_stale_temp_files_of(link.c_str(), int64_t{1500000000} * 1000000000), 1);
        EXPECT_NE(::fstatat(at, left.c_str(), &st, AT_SYMLINK_NOFOLLOW), 0);
        // A folder this user may not write: the line names the target as
        // the writer holds it.
        ASSERT_EQ(::fchmod(at, 0555), 0);
        const std::string said = bound_by_modes([&] {
            FileWriter denied;
            const bool written = file_writer_write_whole(&denied, link.c_str(), "y", 1);
            return differs("written, step", std::to_string(written) + " " + std::to_string(static_cast<int>(denied.step)),
                           "0 " + std::to_string(static_cast<int>(FileWriteStep::kCreateTemp))) +
                   differs("the message", denied.message,
                           "cannot create the temporary file beside " + named + ": " + std::strerror(EACCES));
        });
        ASSERT_EQ(::fchmod(at, 0777), 0);
        EXPECT_EQ(said, "");
        EXPECT_EQ(read_all(link), "x");
        ::close(at);
    }
    EXPECT_EQ(entries_of(scratch.path), (std::vector<std::string>{"0", "1", "2", "3", "far4095", "far4096"}));
    ::alarm(0);
}

} // namespace
