#include "util/output_file.h"

#include "util/file_sync.h"
#include "util/runtime_util.h"
#include "tests/support/long_folder.h"
#include "tests/support/working_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>
#include "tests/support/scratch_folder.h"
#include "tests/support/socket_file.h"

namespace {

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

void write_text(const std::string& path, const char* text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(text, f);
    std::fclose(f);
}

struct OutputFileTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        const std::string tmpl = scratch_folder_make("qvr1_output_file_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
    }
    void TearDown() override {
        const std::string cleanup = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cleanup.c_str()), 0);
    }
    std::string at(const char* name) const { return dir + "/" + name; }
};

// Every kind of path, opened as a truncating and as an appending output:
// what the stream writes into, or the refusal with its words. Opening never
// waits (a pipe without a reader would stall a blocking open for good).
TEST_F(OutputFileTest, EveryKindOfPathIsWrittenOrRefusedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        OutputFileMode mode;
        const char* refusal;  // message (after the path) of a refused path; null when written
        OutputFileKind kind;
        const char* file;     // what a written regular file then holds (at the link's target for a link)
        const char* read_at;  // where to read it, when not the path itself
    };
    auto old_text = [](const std::string& p) { write_text(p, "old\n"); };
    const std::string target = at("target.txt");
    const Case cases[] = {
        {"new", [](const std::string&) {}, OutputFileMode::kTruncate, nullptr, OutputFileKind::kRegular, "line\n",
         nullptr},
        {"new_append", [](const std::string&) {}, OutputFileMode::kAppend, nullptr, OutputFileKind::kRegular,
         "line\n", nullptr},
        {"existing", old_text, OutputFileMode::kTruncate, nullptr, OutputFileKind::kRegular, "line\n", nullptr},
        {"existing_append", old_text, OutputFileMode::kAppend, nullptr, OutputFileKind::kRegular, "old\nline\n",
         nullptr},
        {"link_to_file",
         [&](const std::string& p) {
             write_text(target, "old\n");
             ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0);
         },
         OutputFileMode::kAppend, nullptr, OutputFileKind::kRegular, "old\nline\n", "target.txt"},
        {"dangling_link", [&](const std::string& p) { ASSERT_EQ(::symlink(at("gone.txt").c_str(), p.c_str()), 0); },
         OutputFileMode::kTruncate, "cannot follow the link %s: what it names (%s/gone.txt) does not exist",
         OutputFileKind::kNone, nullptr, nullptr},
        {"folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0777), 0); }, OutputFileMode::kAppend,
         "cannot write %s: it is a directory", OutputFileKind::kNone, nullptr, nullptr},
        {"link_to_folder", [&](const std::string& p) { ASSERT_EQ(::symlink(dir.c_str(), p.c_str()), 0); },
         OutputFileMode::kTruncate, "cannot write %s: it is a directory", OutputFileKind::kNone, nullptr, nullptr},
        {"socket",
         [](const std::string& p) {
             ASSERT_TRUE(socket_file_make(p));
         },
         OutputFileMode::kAppend, "cannot write %s: it is a socket", OutputFileKind::kNone, nullptr, nullptr},
        {"pipe_without_reader", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         OutputFileMode::kTruncate, "cannot open %s: no program is reading the named pipe", OutputFileKind::kNone,
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = at(c.name);
        c.make(path);
        OutputFile out;
        auto open = std::async(std::launch::async, [&] { return output_file_open(&out, path.c_str(), c.mode); });
        if (open.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // A stalled open of a pipe is let go by a reader, and fails.
            const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
            open.wait();
            if (reader >= 0) ::close(reader);
            if (out.stream) std::fclose(out.stream);
            ADD_FAILURE() << "the open waited";
            continue;
        }
        const bool opened = open.get();
        if (c.refusal) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(out.stream, nullptr);
            EXPECT_TRUE(out.refused);
            char expected[1024];
            std::snprintf(expected, sizeof expected, c.refusal, path.c_str(), dir.c_str());
            EXPECT_STREQ(out.message, expected);
            continue;
        }
        ASSERT_TRUE(opened) << out.message;
        EXPECT_EQ(out.kind, c.kind);
        std::fputs("line\n", out.stream);
        EXPECT_EQ(std::fclose(out.stream), 0);
        EXPECT_EQ(read_all(c.read_at ? at(c.read_at) : path), c.file);
    }
    // The link stayed a link; nothing was made through the dangling one.
    struct stat st;
    EXPECT_TRUE(::lstat(at("link_to_file").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    EXPECT_NE(::lstat(at("gone.txt").c_str(), &st), 0);
    EXPECT_TRUE(::lstat(at("pipe_without_reader").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// The names in a refusal are places of their own, as the writers put them:
// the path, what a link that leads nowhere names (cut before the path) and,
// for a relative name, the folder it was looked for in (cut first); the
// words around them, the reason among them, none. So a line that names a
// long target still says that it does not exist.
TEST_F(OutputFileTest, TheNamesOfAFailureAreEachAPlace) {
    const WorkingFolder in(dir);
    ASSERT_TRUE(in.entered);
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    std::string target = "/media/me/SyncDrive/";
    while (target.size() < 202 - std::strlen("/windows.ini")) target += 'S';
    target += "/windows.ini";
    ASSERT_EQ(::symlink(target.c_str(), "windows.ini"), 0);
    ASSERT_EQ(::mkdir("folder", 0777), 0);
    struct Named {
        std::string text;
        int rank;
    };
    struct Case {
        const char* what;
        std::string message;
        TextNames names;
        std::vector<Named> named;  // in the order of the places
    };
    std::vector<Case> cases;
    auto output = [&](const char* what, const char* path) {
        OutputFile out;
        EXPECT_FALSE(output_file_open(&out, path, OutputFileMode::kTruncate));
        cases.push_back({what, out.message, out.message_names, {}});
    };
    auto writer = [&](const char* what, const char* path, int rank) {
        FileWriter w;
        EXPECT_FALSE(file_writer_write_whole(&w, path, "x", 1));
        char said[sizeof w.message];
        TextNames names = {};
        file_writer_failure_words(&w, path, said, sizeof said, &names, rank);
        cases.push_back({what, said, names, {}});
    };
    output("output, a relative link", "windows.ini");
    cases.back().named = {{"windows.ini", 0}, {here, -2}, {target, -1}};
    output("output, a relative folder", "folder");
    cases.back().named = {{"folder", 0}, {here, -2}};
    writer("writer, a link", (std::string(here) + "/windows.ini").c_str(), 3);
    cases.back().named = {{std::string(here) + "/windows.ini", 3}, {target, 2}};
    writer("writer, a folder", "folder", 3);
    cases.back().named = {{"folder", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + (": " + c.message));
        ASSERT_EQ(c.names.count, c.named.size());
        for (size_t k = 0; k < c.named.size(); ++k) {
            const TextName& at = c.names.at[k];
            ASSERT_LE(at.start + at.length, c.message.size());
            EXPECT_EQ(c.message.substr(at.start, at.length), c.named[k].text);
            EXPECT_EQ(at.rank, c.named[k].rank);
        }
    }
    // A line of 128 bytes: the folder cut to the mark, then the target (its
    // own file name kept), the link's name and every word whole.
    char line[128];
    EXPECT_FALSE(text_cut_places(line, sizeof line, cases[0].message.c_str(), &cases[0].names));
    const std::string shown = line;
    EXPECT_EQ(shown.rfind("cannot follow the link windows.ini (relative to ...): what it names (/media/", 0), 0u)
        << shown;
    const std::string end = ".../windows.ini) does not exist";
    ASSERT_GE(shown.size(), end.size()) << shown;
    EXPECT_EQ(shown.substr(shown.size() - end.size()), end) << shown;
}

// A refusal's reason and message reach the line whole for names of any
// length the system takes: relative names in working folders of up to 4,000
// bytes, links to missing names of 1 to 4,095 bytes, directly and through a
// link in the folder; the log's line on standard error too.
TEST_F(OutputFileTest, EveryReasonIsWholeAtTheSystemsLengths) {
    const struct {
        size_t folder;
        size_t target;
    } rows[] = {{0, 1}, {60, 1000}, {1500, 1000}, {2400, 1500}, {4000, 4095}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.folder) + " " + std::to_string(row.target));
        const std::string base = dir + "/" + std::to_string(row.folder);
        ASSERT_EQ(::mkdir(base.c_str(), 0777), 0);
        const std::string here = long_folder(base, row.folder, 'U');
        ASSERT_FALSE(here.empty());
        const WorkingFolder in(here);
        ASSERT_TRUE(in.entered);
        const std::string target = row.target == 1 ? "x" : long_name("/media/me/SyncDrive/", row.target, "rec.txt");
        ASSERT_EQ(target.size(), row.target);
        ASSERT_EQ(::mkdir("rec.txt", 0777), 0);
        ASSERT_EQ(::symlink(target.c_str(), "link"), 0);
        ASSERT_EQ(::symlink((here + "/mid").c_str(), "chain"), 0);
        ASSERT_EQ(::symlink(target.c_str(), "mid"), 0);
        const std::string note = " (relative to " + here + "): ";
        const struct {
            const char* path;
            std::string message;
        } cases[] = {
            {"nodir/d", "cannot open nodir/d" + note + "No such file or directory"},
            {"rec.txt", "cannot write rec.txt" + note + "it is a directory"},
            {"link", "cannot follow the link link" + note + "what it names (" + target + ") does not exist"},
            {"chain", "cannot follow the link chain" + note + "what it names (" + here + "/mid) leads to " +
                          (row.target == 1 ? here + "/x" : target) + ", which does not exist"},
        };
        for (const auto& c : cases) {
            OutputFile out;
            EXPECT_FALSE(output_file_open(&out, c.path, OutputFileMode::kTruncate));
            EXPECT_EQ(std::string(out.message), c.message) << c.path;
            const size_t reason = c.message.find(note) + note.size();
            EXPECT_EQ(std::string(out.reason), c.message.substr(reason)) << c.path;
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(output_log_open("session", "QVR1_INPUT_RECORD", "chain", OutputFileMode::kTruncate), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[session] QVR1_INPUT_RECORD is off: " + cases[3].message + "\n");
    }
}

TEST_F(OutputFileTest, ANewFileGetsWhatTheUmaskLeaves) {
    const mode_t old = ::umask(027);
    OutputFile out;
    const bool opened = output_file_open(&out, at("log").c_str(), OutputFileMode::kTruncate);
    ::umask(old);
    ASSERT_TRUE(opened) << out.message;
    std::fclose(out.stream);
    struct stat st;
    ASSERT_EQ(::stat(at("log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(OutputFileTest, ADeviceIsWrittenInPlace) {
    OutputFile out;
    ASSERT_TRUE(output_file_open(&out, "/dev/null", OutputFileMode::kTruncate)) << out.message;
    EXPECT_EQ(out.kind, OutputFileKind::kDevice);
    EXPECT_GT(std::fputs("line\n", out.stream), 0);
    EXPECT_EQ(std::fclose(out.stream), 0);
    struct stat st;
    EXPECT_TRUE(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));
}

// A pipe with a reader gets the lines; a reader that goes away fails the
// stream's writes with EPIPE, and the program goes on (no SIGPIPE ends it).
TEST_F(OutputFileTest, APipeWithAReaderGetsTheLinesAndOneThatGoesAwayFailsTheWrite) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    const int reader = ::open(at("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    OutputFile out;
    ASSERT_TRUE(output_file_open(&out, at("pipe").c_str(), OutputFileMode::kAppend)) << out.message;
    EXPECT_EQ(out.kind, OutputFileKind::kPipe);
    std::fputs("line\n", out.stream);
    ASSERT_EQ(std::fflush(out.stream), 0);
    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got - 1), 5);
    EXPECT_STREQ(got, "line\n");

    ::close(reader);
    std::fputs("lost\n", out.stream);
    errno = 0;
    EXPECT_NE(std::fflush(out.stream), 0);
    EXPECT_EQ(errno, EPIPE);
    EXPECT_TRUE(std::ferror(out.stream));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    std::fclose(out.stream);
}

// What /dev/stdout names when the output goes into a pipe: a link whose
// name ("pipe:[N]") is no file, to a pipe that is written in place.
TEST_F(OutputFileTest, AProcessLinkToAPipeIsWrittenInPlace) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string path = "/proc/self/fd/" + std::to_string(ends[1]);
    OutputFile out;
    ASSERT_TRUE(output_file_open(&out, path.c_str(), OutputFileMode::kTruncate)) << out.message;
    EXPECT_EQ(out.kind, OutputFileKind::kPipe);
    std::fputs("line\n", out.stream);
    EXPECT_EQ(std::fclose(out.stream), 0);
    ::close(ends[1]);
    char got[16] = {};
    EXPECT_EQ(::read(ends[0], got, sizeof got - 1), 5);
    EXPECT_STREQ(got, "line\n");
    ::close(ends[0]);
}

TEST_F(OutputFileTest, ALogNamedByAVariableSaysWhyItIsOffOnlyForARefusal) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(output_log_open("session", "QVR1_INPUT_RECORD", at("pipe").c_str(), OutputFileMode::kTruncate),
              nullptr);
    EXPECT_EQ(output_log_open("session", "QVR1_INPUT_RECORD", at("absent/log").c_str(), OutputFileMode::kTruncate),
              nullptr);
    EXPECT_EQ(output_log_open("session", "QVR1_INPUT_RECORD", "", OutputFileMode::kTruncate), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[session] QVR1_INPUT_RECORD is off: cannot open " + at("pipe") +
                       ": no program is reading the named pipe\n");
}

// A log stops at its first failed write, flush or close, whatever the path
// is: one line names the variable, the path and the reason; every later
// write fails at once without reaching the path (the program goes on, no
// SIGPIPE ends it); a path that takes the lines gets them all.
TEST_F(OutputFileTest, ALogStopsAtItsFirstFailedWriteWithOneLine) {
    struct Case {
        const char* name;
        std::function<std::string(int* reader)> make;  // the path; a pipe's reader in *reader
        OutputFileMode mode;
        bool gone;            // the reader goes away after the first line
        const char* reason;   // the stop line's reason; null when every line is written
        const char* file;     // what a regular file then holds
    };
    int write_end = -1;  // the test's own end of the anonymous pipe
    const Case cases[] = {
        {"full_device", [](int*) { return std::string("/dev/full"); }, OutputFileMode::kTruncate, false,
         "No space left on device", nullptr},
        {"full_device_append", [](int*) { return std::string("/dev/full"); }, OutputFileMode::kAppend, false,
         "No space left on device", nullptr},
        {"pipe_reader_gone",
         [&](int* reader) {
             const std::string p = at("pipe");
             EXPECT_EQ(::mkfifo(p.c_str(), 0666), 0);
             *reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
             return p;
         },
         OutputFileMode::kAppend, true, "the program reading the named pipe went away", nullptr},
        {"anonymous_pipe_reader_gone",
         [&](int* reader) {
             int ends[2];
             EXPECT_EQ(::pipe(ends), 0);
             *reader = ends[0];
             write_end = ends[1];  // the log opens one of its own
             return "/proc/self/fd/" + std::to_string(ends[1]);
         },
         OutputFileMode::kTruncate, true, "the program reading the named pipe went away", nullptr},
        {"regular_file", [&](int*) { return at("log.txt"); }, OutputFileMode::kTruncate, false, nullptr,
         "first\nsecond\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reader = -1;
        const std::string path = c.make(&reader);
        testing::internal::CaptureStderr();
        FILE* log = output_log_open("session", "QVR1_INPUT_RECORD", path.c_str(), c.mode);
        ASSERT_NE(log, nullptr);
        std::fputs("first\n", log);
        std::fflush(log);
        if (c.gone) {
            char got[16] = {};
            EXPECT_EQ(::read(reader, got, sizeof got - 1), 6);
            ::close(reader);
            reader = -1;
        }
        std::fputs("second\n", log);
        const int flushed = std::fflush(log);
        const int error = errno;
        // Later lines fail at once, without a second line on stderr.
        std::fputs("third\n", log);
        const int flushed_again = std::fflush(log);
        const int closed = std::fclose(log);
        const std::string said = testing::internal::GetCapturedStderr();
        sigset_t pending;
        sigpending(&pending);
        EXPECT_FALSE(sigismember(&pending, SIGPIPE));
        if (reader >= 0) ::close(reader);
        if (write_end >= 0) ::close(write_end);
        write_end = -1;
        if (!c.reason) {
            EXPECT_EQ(flushed, 0);
            EXPECT_EQ(closed, 0);
            EXPECT_EQ(said, "");
            std::string expected = c.file;
            expected += "third\n";
            EXPECT_EQ(read_all(path), expected);
            continue;
        }
        EXPECT_NE(flushed, 0);
        EXPECT_NE(flushed_again, 0);
        EXPECT_EQ(error, c.gone ? EPIPE : ENOSPC);
        EXPECT_NE(closed, 0);
        EXPECT_EQ(said, "[session] QVR1_INPUT_RECORD stopped: cannot write " + path + ": " + c.reason + "\n");
    }
}

// Standard output or standard error into a file, as "> file" (emptied, the
// descriptor at its own offset) or ">> file" (appending) make it: while it
// is there, what the descriptor writes is the file. run() runs with it
// there and puts the descriptor back; the file's text is checked after, so
// that a failure's message reaches the real stream.
struct StandardStreamInto {
    int fd;
    int saved = -1;
    StandardStreamInto(int standard, const std::string& path, bool append) : fd(standard) {
        const int into = ::open(path.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666);
        std::fflush(standard == 1 ? stdout : stderr);
        saved = ::dup(fd);
        if (into >= 0) {
            ::dup2(into, fd);
            ::close(into);
        }
    }
    ~StandardStreamInto() {
        std::fflush(fd == 1 ? stdout : stderr);
        ::dup2(saved, fd);
        ::close(saved);
    }
    FILE* stream() const { return fd == 1 ? stdout : stderr; }
    // A line straight on the descriptor, as a shell's echo before or after
    // the program (a failure shows in the file's text).
    void echo(const char* line) const { (void)!::write(fd, line, std::strlen(line)); }
};

// An output whose path names the file a standard descriptor writes (by
// /dev/stdout or /dev/stderr, /dev/fd/N, /proc/self/fd/N, a link to one, the
// file's own name or another name of it) writes through that descriptor,
// into "> file" and ">> file" alike: nothing of the file is emptied or
// overwritten, and the output's lines come whole and in order between the
// stream's own (a stdio stream that still holds lines, a line of the output
// written in two pieces around one of the stream's). A file that no standard
// descriptor writes is emptied as ever.
TEST_F(OutputFileTest, AStandardStreamsFileIsWrittenThroughItsDescriptor) {
    enum Name { kDev, kDevFd, kProcFd, kFile, kLink, kOtherName };
    struct Case {
        int fd;
        bool append;  // ">>" into a file that holds a line already
        Name name;
        bool log;     // output_log_open, else output_file_open
        OutputFileMode mode;
    };
    const std::string link = at("link");
    const std::string other_name = at("other_name");  // a hard link to the file
    const Case cases[] = {
        {1, false, kDev, true, OutputFileMode::kTruncate},     {2, false, kDev, true, OutputFileMode::kTruncate},
        {1, true, kDev, true, OutputFileMode::kAppend},        {2, true, kDev, false, OutputFileMode::kTruncate},
        {1, false, kDevFd, false, OutputFileMode::kTruncate},  {2, true, kDevFd, true, OutputFileMode::kTruncate},
        {2, false, kProcFd, true, OutputFileMode::kAppend},    {1, true, kProcFd, false, OutputFileMode::kAppend},
        {1, false, kFile, true, OutputFileMode::kTruncate},    {2, true, kFile, false, OutputFileMode::kTruncate},
        {2, false, kLink, true, OutputFileMode::kTruncate},    {1, true, kOtherName, true, OutputFileMode::kTruncate},
    };
    for (const Case& c : cases) {
        const std::string number = std::to_string(c.fd);
        const std::string path = c.name == kDev      ? (c.fd == 1 ? "/dev/stdout" : "/dev/stderr")
                                 : c.name == kDevFd  ? "/dev/fd/" + number
                                 : c.name == kProcFd ? "/proc/self/fd/" + number
                                 : c.name == kFile   ? at("stream.txt")
                                 : c.name == kLink   ? link
                                                     : other_name;
        SCOPED_TRACE(path + (c.fd == 1 ? " with standard output" : " with standard error") +
                     (c.append ? " >> file" : " > file") + (c.log ? ", a log" : ", an output"));
        const std::string file = at("stream.txt");
        write_text(file, "old\n");
        ::unlink(link.c_str());
        ::unlink(other_name.c_str());
        ASSERT_EQ(::symlink(c.fd == 1 ? "/dev/stdout" : "/dev/stderr", link.c_str()), 0);
        ASSERT_EQ(::link(file.c_str(), other_name.c_str()), 0);
        OutputFile out;
        bool opened = false;
        int closed = -1;
        {
            const StandardStreamInto into(c.fd, file, c.append);
            into.echo("before\n");
            FILE* log = nullptr;
            if (c.log) {
                log = output_log_open("session", "QVR1_INPUT_RECORD", path.c_str(), c.mode);
                opened = log != nullptr;
            } else {
                opened = output_file_open(&out, path.c_str(), c.mode);
                log = out.stream;
            }
            if (opened) {
                std::fputs("stream 1\n", into.stream());
                std::fputs("log 1\n", log);
                std::fputs("stream 2\n", into.stream());
                std::fputs("log 2\n", log);
                std::fputs("log ", log);
                std::fputs("stream 3\n", into.stream());
                std::fputs("3\n", log);
                std::fputs("stream 4\n", into.stream());
                std::fputs("log 4\n", log);
                closed = std::fclose(log);
                std::fputs("stream 5\n", into.stream());
                std::fflush(into.stream());
            }
            into.echo("after\n");
        }
        ASSERT_TRUE(opened) << out.message;
        EXPECT_EQ(closed, 0);
        if (!c.log) {
            EXPECT_EQ(out.kind, OutputFileKind::kRegular);
            EXPECT_EQ(out.standard_stream, c.fd);
        }
        EXPECT_EQ(read_all(file), std::string(c.append ? "old\n" : "") +
                                      "before\nstream 1\nlog 1\nstream 2\nlog 2\nstream 3\nlog 3\nstream 4\nlog 4\n"
                                      "stream 5\nafter\n");
    }

    // Another file, with the stream in a file: emptied and written at its
    // own offset, as ever.
    const std::string file = at("stream.txt");
    const std::string other = at("other.txt");
    write_text(other, "old\n");
    OutputFile out;
    bool opened = false;
    {
        const StandardStreamInto into(2, file, false);
        into.echo("before\n");
        opened = output_file_open(&out, other.c_str(), OutputFileMode::kTruncate);
        if (opened) {
            std::fputs("line\n", out.stream);
            std::fclose(out.stream);
        }
    }
    ASSERT_TRUE(opened) << out.message;
    EXPECT_EQ(out.standard_stream, 0);
    EXPECT_EQ(read_all(other), "line\n");
    EXPECT_EQ(read_all(file), "before\n");

    // A device keeps no offset: /dev/stdout at /dev/null is opened by its
    // name, as a device anywhere.
    {
        const StandardStreamInto into(1, "/dev/null", false);
        opened = output_file_open(&out, "/dev/stdout", OutputFileMode::kTruncate);
        if (opened) std::fclose(out.stream);
    }
    ASSERT_TRUE(opened) << out.message;
    EXPECT_EQ(out.kind, OutputFileKind::kDevice);
    EXPECT_EQ(out.standard_stream, 0);
}

// A standard stream into a pipe: /dev/stderr is written through the
// descriptor as well, in order with the stream's lines, and a reader that
// goes away stops the log with its line (no signal ends the program).
TEST_F(OutputFileTest, AStandardStreamsPipeIsWrittenThroughItsDescriptor) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::fflush(stdout);
    const int saved = ::dup(1);
    ::dup2(ends[1], 1);
    ::close(ends[1]);
    OutputFile out;
    const bool opened = output_file_open(&out, "/dev/stdout", OutputFileMode::kTruncate);
    if (opened) {
        std::fputs("stream 1\n", stdout);
        std::fputs("log ", out.stream);
        std::fputs("stream 2\n", stdout);
        std::fputs("1\n", out.stream);
        std::fflush(out.stream);
    }
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    char got[64] = {};
    const ssize_t n = opened ? ::read(ends[0], got, sizeof got - 1) : 0;
    ::close(ends[0]);
    ASSERT_TRUE(opened) << out.message;
    EXPECT_EQ(out.kind, OutputFileKind::kPipe);
    EXPECT_EQ(out.standard_stream, 1);
    EXPECT_EQ(n, 24);
    EXPECT_STREQ(got, "stream 1\nstream 2\nlog 1\n");
    // The reader is gone: the line's write fails with EPIPE (at its newline,
    // the stream being line-buffered), no signal pending.
    errno = 0;
    EXPECT_TRUE(std::fputs("lost\n", out.stream) == EOF || std::fflush(out.stream) != 0);
    EXPECT_EQ(errno, EPIPE);
    EXPECT_TRUE(std::ferror(out.stream));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    std::fclose(out.stream);
}

// The outputs that are no such stream say it in the same words.
// Where an output is written in place, nothing is made beside it: a name
// that leads to a standard stream's name, through `.`, `..`, doubled
// slashes and symbolic links (a user's own among them), whatever the stream
// writes (here standard error goes into a regular file, as by `2> err`), or
// to a character device (also through a link). A regular file, also the one
// standard error writes named by its own path, a named pipe, through a link
// or not, and a name not there yet are not. The decision makes no file and
// ends on a looping link.
TEST_F(OutputFileTest, AStreamsNameOrADeviceIsWrittenInPlace) {
    write_text(at("plain"), "x");
    write_text(at("err"), "");
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(at("sub").c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string target;
    } links[] = {
        {"null-link", "/dev/null"},
        {"plain-link", at("plain")},
        {"err-link", "err"},
        {"fifo-link", "fifo"},
        {"to-stderr", "/dev/stderr"},
        {"to-dot-stderr", "/dev/./stderr"},
        {"to-thread-fd", "/proc/thread-self/fd/2"},
        {"via-link", "to-stderr"},
        {"up-link", "sub/../via-link"},
        {"dev-link", "/dev/"},
        {"proc-fd-link", "/proc/self/fd"},
        {"loop", "loop"},
    };
    for (const auto& l : links) ASSERT_EQ(::symlink(l.target.c_str(), at(l.name).c_str()), 0) << l.name;
    const int fd = ::open(at("plain").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd);
    const std::string pid = std::to_string(::getpid());
    const std::string tid = std::to_string(static_cast<long>(::syscall(SYS_gettid)));
    // The way from the working folder up to the root, for a relative name.
    std::string up;
    if (char* cwd = ::getcwd(nullptr, 0)) {
        for (const char* c = cwd; *c; ++c)
            if (*c == '/' && c[1]) up += "../";
        std::free(cwd);
    }
    ASSERT_FALSE(up.empty());
    const char* const stream = "is a standard stream's name";
    const char* const device = "is a character device";
    const struct {
        std::string path;
        const char* why;  // null: not in place
    } cases[] = {
        {"/dev/stdout", stream},
        {"/dev/stderr", stream},
        {"/dev/stdin", stream},
        {"//dev//stderr", stream},
        {"/dev/./stderr", stream},
        {"/dev/../dev/stderr", stream},
        {"/./dev/sub/../stderr", nullptr},  // /dev/sub is not there
        {up + "dev/./stderr", stream},
        {"/dev/fd/2", stream},
        {"/dev/fd/./2", stream},
        {"/dev/fd/" + std::to_string(fd), stream},
        {by_descriptor, stream},
        {"/proc/self/fd/../fd/2", stream},
        {"/proc/thread-self/fd/2", stream},
        {"/proc/" + pid + "/fd/2", stream},
        {"/proc/" + pid + "/task/" + tid + "/fd/2", stream},
        {"/proc/self/task/" + tid + "/fd/2", stream},
        {at("to-stderr"), stream},
        {at("to-dot-stderr"), stream},
        {at("to-thread-fd"), stream},
        {at("via-link"), stream},
        {at("sub/../up-link"), stream},
        {at("dev-link") + "/stderr", stream},
        {at("proc-fd-link") + "/2", stream},
        {"/dev/null", device},
        {at("null-link"), device},
        {at("plain"), nullptr},
        {at("plain-link"), nullptr},
        {at("err"), nullptr},
        {at("err-link"), nullptr},
        {at("fifo"), nullptr},
        {at("fifo-link"), nullptr},
        {at("absent"), nullptr},
        {at("loop"), nullptr},
        {"/dev/stderr/", nullptr},
        {"/dev/fd/", nullptr},
        {"/dev/fd/2x", nullptr},
        {"/proc/self/fdinfo/2", nullptr},
        {"", nullptr},
    };
    {
        // Standard error into the file err for the table (restored however
        // the table ends).
        struct Redirected {
            int saved = ::dup(2);
            explicit Redirected(const std::string& path) {
                const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
                if (file >= 0) ::dup2(file, 2), ::close(file);
            }
            ~Redirected() {
                ::dup2(saved, 2);
                ::close(saved);
            }
        } redirected(at("err"));
        struct stat on_stderr, err;
        ASSERT_EQ(::fstat(2, &on_stderr), 0);
        ASSERT_EQ(::stat(at("err").c_str(), &err), 0);
        ASSERT_EQ(on_stderr.st_ino, err.st_ino);
        for (const auto& c : cases) {
            const char* why = "unset";
            EXPECT_EQ(output_path_in_place(c.path.c_str(), &why), c.why != nullptr) << c.path;
            EXPECT_STREQ(why, c.why ? c.why : "") << c.path;
        }
    }
    EXPECT_FALSE(output_path_in_place(nullptr));
    ::close(fd);
    EXPECT_FALSE(::access(at("absent").c_str(), F_OK) == 0);
    EXPECT_EQ(read_all(at("err")), "");
}

TEST(OutputLogStop, TheLineNamesTheVariableThePathAndTheReason) {
    testing::internal::CaptureStderr();
    output_log_report_stop("session", "QVR1_SESSION_DIR", "session/checkpoints.jsonl", ENOSPC);
    output_log_report_stop("tier2", "KESTRUN_TIER2_JOURNAL", "j.jsonl", EPIPE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[session] QVR1_SESSION_DIR stopped: cannot write session/checkpoints.jsonl: No space left on device\n"
              "[tier2] KESTRUN_TIER2_JOURNAL stopped: cannot write j.jsonl: the program reading the named pipe went "
              "away\n");
}

} // namespace
