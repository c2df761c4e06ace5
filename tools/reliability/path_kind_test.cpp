// Every reader of a path the user names, given a directory, a named pipe or a
// device instead of a file: each refuses it with a message naming the kind,
// and none of them blocks (a pipe without a writer would stall a blocking
// open or read; the alarm turns a stall into a failure). And every writer
// (state file, quick slot, in-game save with its backup, the runtime's save,
// settings) given each kind of path: a file, nothing, a link, a dangling
// link, a device, a pipe with and without a reader, a directory, a socket:
// written through or refused with its reason, never replaced.
#include "input_playback.h"
#include "input_script.h"
#include "util/launcher.h"
#include "rom_identity.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "savestate.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "settings/settings_file.h"
#include "sram_file.h"
#include "synthetic_machine.h"
#include "util/file_sync.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include "tests/support/socket_file.h"

namespace {

struct Kind {
    const char* name;
    const char* words;  // what the message says
};
constexpr Kind kKinds[] = {
    {"directory", "is a directory"},
    {"fifo", "is a named pipe"},
    {"device", "is a device"},
};

// Makes path the given kind: a folder, a FIFO, or a link to /dev/zero (a
// device that would hand out bytes for ever).
void make_kind(const std::string& path, const std::string& kind) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    if (kind == "directory") {
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
    }
    if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    }
    if (kind == "device") {
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    }
}

// A reader: tries path, returns whether it accepted it and what it said.
struct Reader {
    const char* name;
    std::function<bool(const std::string& path, std::string* said)> read;
};

struct PathKinds : ::testing::Test {
    std::string dir, old_cwd;
    void SetUp() override {
        ::alarm(60);
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        old_cwd = cwd;
        dir = synthetic_temp_dir("qvr1_path_kinds_");
        ASSERT_FALSE(dir.empty()) << "no temporary folder could be made";
        ASSERT_EQ(::chdir(dir.c_str()), 0);
    }
    void TearDown() override {
        ::alarm(0);
        ASSERT_EQ(::chdir(old_cwd.c_str()), 0);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

TEST_F(PathKinds, EveryReaderRefusesWhatIsNotARegularFile) {
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));
    ConsoleState* con = runtime_console();
    const std::vector<uint8_t> sram_before(con->cart->sram, con->cart->sram + con->cart->sram_size);
    ::mkdir("saves", 0777);
    ::mkdir("rt", 0777);
    saves_set_dir("rt");

    const Reader readers[] = {
        {"cartridge (verified loader)",
         [](const std::string& p, std::string* said) {
             char err[192] = "";
             size_t length = 0;
             uint8_t* image = rom_load_verified(p.c_str(), &length, err, sizeof err);
             std::free(image);
             *said = err;
             return image != nullptr;
         }},
        {"cartridge (launcher)",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStderr();
             RomFileBuffer rom{};
             const bool ok = rom_file_read(p.c_str(), &rom);
             rom_file_free(&rom);
             *said = testing::internal::GetCapturedStderr();
             return ok;
         }},
        {"cartridge (runner)",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStderr();
             size_t n = 0;
             uint8_t* bytes = read_whole_file(p.c_str(), &n);
             std::free(bytes);
             *said = testing::internal::GetCapturedStderr();
             return bytes != nullptr;
         }},
        {"SRAM (game host)",
         [&](const std::string&, std::string* said) {
             SramTracker t;
             char err[256] = "";
             const bool ok = sram_load(&t, con->cart->sram, con->cart->sram_size, err, sizeof err);
             *said = err;
             return ok;
         }},
        {"SRAM (runtime)",
         [&](const std::string&, std::string* said) {
             testing::internal::CaptureStderr();
             runtime_sram_load();
             *said = testing::internal::GetCapturedStderr();
             return std::memcmp(con->cart->sram, sram_before.data(), sram_before.size()) != 0;
         }},
        {"state file",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStdout();
             const bool ok = savestate_read_file(p.c_str());
             *said = testing::internal::GetCapturedStdout();
             return ok;
         }},
        {"input playback",
         [](const std::string& p, std::string* said) {
             PlaybackTable table{};
             char err[256] = "";
             const bool ok = playback_load(p.c_str(), &table, err, sizeof err);
             playback_free(&table);
             *said = err;
             return ok;
         }},
        {"input script",
         [](const std::string& p, std::string* said) {
             char err[256] = "";
             const bool ok = input_script_load(p.c_str(), err, sizeof err);
             input_script_clear();
             *said = err;
             return ok;
         }},
    };
    // Readers with a fixed file name read it where the game keeps it.
    auto path_of = [](const std::string& reader) -> std::string {
        if (reader == "SRAM (game host)") return "saves/save.srm";
        if (reader == "SRAM (runtime)") return "rt/save.srm";
        return "subject";
    };
    for (const Reader& r : readers) {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(r.name) + " on a " + k.name);
            const std::string path = path_of(r.name);
            make_kind(path, k.name);
            std::string said;
            EXPECT_FALSE(r.read(path, &said));
            EXPECT_NE(said.find(k.words), std::string::npos) << "message: " << said;
        }
    }
    runtime_shutdown();
}

TEST_F(PathKinds, TheCartridgeSizeIsCheckedBeforeReading) {
    // A sparse file far larger than any image: refused from its size alone.
    const std::string path = dir + "/huge.sfc";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(::truncate(path.c_str(), off_t{3} << 30), 0);
    char err[192] = "";
    size_t length = 0;
    EXPECT_EQ(rom_load_verified(path.c_str(), &length, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "unsupported ROM (size=3221225472, larger than any supported image)");
    RomFileBuffer rom{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rom_file_read(path.c_str(), &rom));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is too large"), std::string::npos);
}

// ---- writers --------------------------------------------------------------

// The kinds a writer's path can be.
enum class PathKind {
    kRegular, kNone, kLink, kDangling, kDevice, kFifoRead, kFifoAlone, kProcPipe, kDirectory, kSocket
};

struct WriteKind {
    PathKind kind;
    const char* name;
    bool written;       // the bytes go through (false: refused)
    const char* words;  // what a refusal says
};
constexpr WriteKind kWriteKinds[] = {
    {PathKind::kRegular, "regular file", true, ""},
    {PathKind::kNone, "nothing", true, ""},
    {PathKind::kLink, "symbolic link", true, ""},
    {PathKind::kDangling, "dangling link", false, "does not exist"},
    {PathKind::kDevice, "character device", true, ""},
    {PathKind::kFifoRead, "named pipe with a reader", true, ""},
    {PathKind::kFifoAlone, "named pipe without a reader", false, "no program is reading the named pipe"},
    // As QVR1_SAVESTATE_OUTPUT=/dev/stdout into a pipe, or >(...), give it.
    {PathKind::kProcPipe, "link to a pipe's /proc/self/fd entry", true, ""},
    {PathKind::kDirectory, "directory", false, "is a directory"},
    {PathKind::kSocket, "socket", false, "is a socket"},
};

bool g_device_made = false;  // mknod worked here (else links to /dev/null stand in)

// Makes path the kind (a link's target is elsewhere/<base>, with old bytes).
void make_write_kind(const std::string& path, PathKind kind, const std::string& target) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::remove_all(target, ignored);
    switch (kind) {
    case PathKind::kRegular:
    case PathKind::kLink: {
        const std::string file = kind == PathKind::kLink ? target : path;
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr) << file;
        std::fputs("old bytes", f);
        std::fclose(f);
        if (kind == PathKind::kLink) {
            ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        }
        break;
    }
    case PathKind::kNone:
    case PathKind::kProcPipe: break;  // made by the test, with its pipe
    case PathKind::kDangling: ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0); break;
    case PathKind::kDevice:
        // A null device of the test's own where it may make one (the folder
        // may forbid opening it); a link to the system's otherwise.
        if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                g_device_made = true;
                break;
            }
            ::unlink(path.c_str());
        }
        ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
        break;
    case PathKind::kFifoRead:
    case PathKind::kFifoAlone: ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); break;
    case PathKind::kDirectory: ASSERT_EQ(::mkdir(path.c_str(), 0777), 0); break;
    case PathKind::kSocket: {
        ASSERT_TRUE(socket_file_make(path)) << path;
        break;
    }
    }
}

// The type of what path names itself, and its link's text.
std::string kind_of(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return "none";
    if (S_ISLNK(st.st_mode)) {
        char text[4096];
        const ssize_t n = ::readlink(path.c_str(), text, sizeof text - 1);
        return "link to " + std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
    }
    return S_ISREG(st.st_mode) ? "regular" : S_ISCHR(st.st_mode) ? "device" : S_ISFIFO(st.st_mode) ? "fifo"
           : S_ISDIR(st.st_mode) ? "directory" : S_ISSOCK(st.st_mode) ? "socket" : "other";
}

std::vector<uint8_t> file_bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

// Temporary files of a writer for base left in the folders.
int temp_files_in(const std::vector<std::string>& folders, const std::string& base) {
    int n = 0;
    for (const std::string& folder : folders) {
        DIR* d = ::opendir(folder.c_str());
        while (const dirent* e = d ? ::readdir(d) : nullptr) n += is_temp_file_of(e->d_name, base.c_str());
        if (d) ::closedir(d);
    }
    return n;
}

// Reads a named pipe while a writer runs: opened at once (so a writer that
// opens without waiting finds a reader), then read until the writer closes
// its end, or until stop() when no writer comes.
struct PipeReader {
    int fd = -1;
    std::atomic<bool> stopping{false};
    std::vector<uint8_t> got;
    std::thread thread;
    explicit PipeReader(const std::string& path) : PipeReader(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {}
    // Reads the read end of a pipe (the reader owns it).
    explicit PipeReader(int read_end) {
        fd = read_end;
        if (fd < 0) return;
        thread = std::thread([this] {
            uint8_t chunk[65536];
            for (;;) {
                pollfd p{fd, POLLIN, 0};
                const int ready = ::poll(&p, 1, 20);
                if (ready > 0) {
                    const ssize_t n = ::read(fd, chunk, sizeof chunk);
                    if (n > 0) {
                        got.insert(got.end(), chunk, chunk + n);
                        continue;
                    }
                    if (n == 0 && (p.revents & POLLHUP)) return;  // the writer closed its end
                }
                if (stopping) return;
            }
        });
    }
    std::vector<uint8_t> stop() {
        stopping = true;
        if (thread.joinable()) thread.join();
        if (fd >= 0) ::close(fd);
        fd = -1;
        return got;
    }
    ~PipeReader() { stop(); }
};

std::vector<std::string> g_notices;
void capture_notice(const char* text, const TextNames*) { g_notices.push_back(text); }

// A writer of the program: writes its path, says what it said; its bytes
// (written through) must pass good().
struct Writer {
    const char* name;
    std::string path;
    std::function<bool(std::string* said)> write;
    std::function<bool(const std::vector<uint8_t>& bytes)> good;
    bool reads_first;  // edits the file: a device or a pipe is refused when read
};

TEST_F(PathKinds, EveryWriterWritesThroughOrRefusesEachKindNeverReplacingIt) {
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));
    ConsoleState* con = runtime_console();
    for (const char* folder : {"saves", "rt", "out", "elsewhere"}) ASSERT_EQ(::mkdir(folder, 0777), 0);
    saves_set_dir("rt");
    settings_file_set_path("windows.ini");
    settings_set_notice(capture_notice);
    SramTracker tracker{};
    int generation = 0;
    auto state_good = [](const std::vector<uint8_t>& b) { return savestate_validate(b.data(), b.size(), nullptr); };
    auto sram_good = [con](const std::vector<uint8_t>& b) {
        return b.size() == con->cart->sram_size && std::memcmp(b.data(), con->cart->sram, b.size()) == 0;
    };
    auto state_writer = [](const std::string& path) {
        return [path](std::string* said) {
            char reason[1024] = "";
            testing::internal::CaptureStdout();
            const bool ok = savestate_write_file_reason(path.c_str(), reason, sizeof reason);
            testing::internal::GetCapturedStdout();
            *said = reason;
            return ok;
        };
    };
    const Writer writers[] = {
        {"state file", "out/final.state", state_writer("out/final.state"), state_good, false},
        {"quick slot", "quicksave.state", state_writer("quicksave.state"), state_good, false},
        {"in-game save", "saves/save.srm",
         [&](std::string* said) {
             // A change to save, with its backup asked for (a state without
             // its digest was loaded).
             std::memset(&tracker, 0, sizeof tracker);
             tracker.valid = 1;
             synthetic_sram_generation(static_cast<uint32_t>(++generation), con->cart->sram, con->cart->sram_size);
             sram_keep_backup_once(&tracker);
             char error[256] = "";
             testing::internal::CaptureStderr();
             const bool ok = sram_save(&tracker, con->cart->sram, con->cart->sram_size, true, error, sizeof error);
             testing::internal::GetCapturedStderr();
             *said = error;
             return ok;
         },
         sram_good, false},
        {"runtime save", "rt/save.srm",
         [&](std::string* said) {
             synthetic_sram_generation(static_cast<uint32_t>(++generation), con->cart->sram, con->cart->sram_size);
             testing::internal::CaptureStderr();
             runtime_sram_save();
             *said = testing::internal::GetCapturedStderr();
             return said->find("Unable to write") == std::string::npos;
         },
         sram_good, false},
        {"settings", "windows.ini",
         [&](std::string* said) {
             g_notices.clear();
             ini_write_int("KindTest", "generation", ++generation);
             *said = g_notices.empty() ? "" : g_notices[0];
             return g_notices.empty();
         },
         [&](const std::vector<uint8_t>& b) {
             const std::string text(b.begin(), b.end());
             return text.find("generation=" + std::to_string(generation)) != std::string::npos;
         },
         true},
    };
    for (const Writer& w : writers) {
        const std::string base = w.path.substr(w.path.rfind('/') + 1);
        const std::string folder = w.path.find('/') == std::string::npos ? "." : w.path.substr(0, w.path.rfind('/'));
        const std::string target = dir + "/elsewhere/" + base;
        for (const WriteKind& k : kWriteKinds) {
            SCOPED_TRACE(std::string(w.name) + " on a " + k.name);
            make_write_kind(w.path, k.kind, target);
            if (std::string(w.name) == "in-game save") std::filesystem::remove("saves/save.srm.bak");
            std::unique_ptr<PipeReader> reader;
            if (k.kind == PathKind::kFifoRead) reader = std::make_unique<PipeReader>(w.path);
            int pipe_ends[2] = {-1, -1};
            if (k.kind == PathKind::kProcPipe) {
                ASSERT_EQ(::pipe(pipe_ends), 0);
                ASSERT_EQ(::symlink(("/proc/self/fd/" + std::to_string(pipe_ends[1])).c_str(), w.path.c_str()), 0);
                reader = std::make_unique<PipeReader>(pipe_ends[0]);
            }
            const std::string before = kind_of(w.path);
            std::string said;
            const bool ok = w.write(&said);
            if (pipe_ends[1] >= 0) ::close(pipe_ends[1]);  // the reader sees the end
            const std::vector<uint8_t> piped = reader ? reader->stop() : std::vector<uint8_t>{};
            // A file that is edited is read first: a device or a pipe is
            // refused there with its kind.
            const bool read_refuses =
                w.reads_first && (k.kind == PathKind::kDevice || k.kind == PathKind::kFifoRead ||
                                  k.kind == PathKind::kFifoAlone || k.kind == PathKind::kProcPipe ||
                                  k.kind == PathKind::kSocket);
            const bool written = k.written && !read_refuses;
            EXPECT_EQ(ok, written) << "said: " << said;
            EXPECT_EQ(kind_of(w.path), k.kind == PathKind::kNone ? "regular" : before)
                << "what the path is stays as it was";
            if (written) {
                EXPECT_TRUE(said.empty()) << said;
            } else {
                const char* words = k.words;
                if (read_refuses)
                    words = k.kind == PathKind::kDevice ? "is a device"
                            : k.kind == PathKind::kSocket ? "is not a regular file"
                                                          : "is a named pipe";
                EXPECT_NE(said.find(words), std::string::npos) << "said: " << said;
            }
            switch (k.kind) {
            case PathKind::kRegular:
            case PathKind::kNone: EXPECT_TRUE(w.good(file_bytes(w.path))); break;
            case PathKind::kLink: EXPECT_TRUE(w.good(file_bytes(target))) << "the link's target has the bytes"; break;
            case PathKind::kDangling: EXPECT_EQ(kind_of(target), "none"); break;
            case PathKind::kFifoRead:
            case PathKind::kProcPipe:
                if (written) {
                    EXPECT_TRUE(w.good(piped)) << "the reader got " << piped.size() << " bytes";
                } else {
                    EXPECT_TRUE(piped.empty());
                }
                break;
            default: break;
            }
            EXPECT_EQ(temp_files_in({folder, dir + "/elsewhere"}, base), 0);
            if (k.kind == PathKind::kLink) {
                EXPECT_EQ(kind_of(target), "regular");
            }
        }
    }
    std::printf("device nodes: %s\n", g_device_made ? "made with mknod" : "links to /dev/null");
    settings_set_notice(nullptr);
    runtime_shutdown();
}

// The in-game save's backup keeps the bytes the save file named: a link
// elsewhere is followed, a link to the save's own file is replaced by a copy
// (followed, it would change with the save). A backup is kept only in a
// regular file: a device, a pipe, a socket, a dangling link or a folder
// refuses it and with it the save, which stays as it was.
TEST_F(PathKinds, TheSavesBackupKeepsTheOldBytesOfWhatTheSaveNames) {
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));
    ConsoleState* con = runtime_console();
    ASSERT_EQ(::mkdir("saves", 0777), 0);
    ASSERT_EQ(::mkdir("synced", 0777), 0);
    const std::string real = dir + "/synced/save.srm";
    struct Case {
        const char* name;
        bool save_is_link;
        const char* backup_link;  // where a backup that is a link points; null: the kind below
        PathKind backup_kind;
        bool saved;
        const char* backup_after;  // "copy" (a regular file of the old bytes), "target", or as it was
    };
    const Case cases[] = {
        {"no backup yet", false, nullptr, PathKind::kNone, true, "copy"},
        {"an old backup", false, nullptr, PathKind::kRegular, true, "copy"},
        {"a linked save", true, nullptr, PathKind::kNone, true, "copy"},
        {"a backup linked to the save's target", true, "synced/save.srm", PathKind::kLink, true, "copy"},
        {"a backup linked to the save itself", false, "save.srm", PathKind::kLink, true, "copy"},
        {"a backup linked elsewhere", false, "synced/old.bak", PathKind::kLink, true, "target"},
        {"a device as the backup", false, nullptr, PathKind::kDevice, false, "device"},
        {"a named pipe as the backup", false, nullptr, PathKind::kFifoAlone, false, "fifo"},
        {"a socket as the backup", false, nullptr, PathKind::kSocket, false, "socket"},
        {"a dangling link as the backup", false, nullptr, PathKind::kDangling, false, "dangling"},
        {"a folder as the backup", false, nullptr, PathKind::kDirectory, false, "directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        for (const char* p : {"saves/save.srm", "saves/save.srm.bak", "synced/save.srm", "synced/old.bak"})
            std::filesystem::remove_all(p, ignored);
        // The save holds generation 1.
        synthetic_sram_generation(1, con->cart->sram, con->cart->sram_size);
        const std::vector<uint8_t> old(con->cart->sram, con->cart->sram + con->cart->sram_size);
        const std::string save_file = c.save_is_link ? real : "saves/save.srm";
        FILE* f = std::fopen(save_file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(old.data(), 1, old.size(), f);
        std::fclose(f);
        if (c.save_is_link) {
            ASSERT_EQ(::symlink(real.c_str(), "saves/save.srm"), 0);
        }
        if (c.backup_link) {
            const std::string to = std::string(c.backup_link) == "save.srm" ? "save.srm" : dir + "/" + c.backup_link;
            if (std::string(c.backup_link) == "synced/old.bak") {
                FILE* b = std::fopen("synced/old.bak", "wb");
                ASSERT_NE(b, nullptr);
                std::fclose(b);
            }
            ASSERT_EQ(::symlink(to.c_str(), "saves/save.srm.bak"), 0);
        } else if (c.backup_kind != PathKind::kNone) {
            make_write_kind("saves/save.srm.bak", c.backup_kind, dir + "/synced/unused");
        }
        const std::string backup_before = kind_of("saves/save.srm.bak");

        SramTracker tracker{};
        tracker.valid = 1;
        std::memcpy(tracker.last_saved, old.data(), old.size());
        sram_keep_backup_once(&tracker);
        synthetic_sram_generation(2, con->cart->sram, con->cart->sram_size);
        char error[512] = "";
        testing::internal::CaptureStderr();
        EXPECT_EQ(sram_save(&tracker, con->cart->sram, con->cart->sram_size, true, error, sizeof error), c.saved)
            << error;
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logged.find("[sram] kept the previous") != std::string::npos, c.saved) << logged;
        const std::vector<uint8_t> now(con->cart->sram, con->cart->sram + con->cart->sram_size);
        EXPECT_EQ(file_bytes("saves/save.srm"), c.saved ? now : old);
        if (c.save_is_link) {
            EXPECT_EQ(kind_of("saves/save.srm"), "link to " + real);
        }
        const std::string after = c.backup_after;
        if (after == "copy") {
            EXPECT_EQ(kind_of("saves/save.srm.bak"), "regular");
            EXPECT_EQ(file_bytes("saves/save.srm.bak"), old) << "the backup holds the old bytes";
        } else if (after == "target") {
            EXPECT_EQ(kind_of("saves/save.srm.bak"), backup_before) << "the link stays";
            EXPECT_EQ(file_bytes("synced/old.bak"), old);
        } else {
            EXPECT_EQ(kind_of("saves/save.srm.bak"), backup_before);
        }
        if (!c.saved) {
            EXPECT_NE(std::string(error).find("Cannot keep saves/save.srm as saves/save.srm.bak"), std::string::npos)
                << error;
            const std::string words = after == "device"     ? "it is a character device"
                                      : after == "fifo"     ? "it is a named pipe"
                                      : after == "socket"   ? "it is a socket"
                                      : after == "dangling" ? "does not exist"
                                                            : "it is a directory";
            EXPECT_NE(std::string(error).find(words), std::string::npos) << error;
        }
        EXPECT_EQ(temp_files_in({"saves", "synced"}, "save.srm") + temp_files_in({"saves", "synced"}, "save.srm.bak"),
                  0);
    }
    runtime_shutdown();
}

} // namespace
