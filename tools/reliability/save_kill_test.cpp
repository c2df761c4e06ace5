// Kills the save driver with SIGKILL at random moments, 200 times, and checks
// after each kill that every file it writes holds one complete generation:
// the last one it reported, the one it was writing, or (when it reported
// none) what the file held before; then that the program's start-up clean-up
// removes every temporary file the kills left in the user folder.
#include "app/user_folder.h"
#include "util/file_sync.h"
#include "runtime.h"
#include "savestate.h"
#include "settings/settings_file.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "synthetic_machine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

bool read_file(const std::string& path, std::vector<uint8_t>* out) {
    out->clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out->insert(out->end(), chunk, chunk + n);
    std::fclose(f);
    return true;
}

// Generation held by an SRAM file: 0 for no file, -1 for anything but one
// whole generation.
int64_t sram_generation(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file(path, &bytes)) return 0;
    if (bytes.size() != 2048) return -1;
    return synthetic_sram_generation_of(bytes.data(), bytes.size());
}

// Generation held by a state file: the WRAM marker of an image that
// validates and loads; 0 for no file, -1 for a refused image.
int64_t state_generation(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file(path, &bytes)) return 0;
    if (!savestate_validate(bytes.data(), bytes.size(), nullptr)) return -1;
    if (!savestate_read_mem(bytes.data(), bytes.size())) return -1;
    const uint8_t* m = runtime_wram() + kSyntheticWramMarker;
    const int64_t gen = static_cast<int64_t>(m[0] | m[1] << 8 | m[2] << 16) | static_cast<int64_t>(m[3]) << 24;
    // The SRAM inside the state is the same generation's.
    const ConsoleState* con = runtime_console();
    if (synthetic_sram_generation_of(con->cart->sram, con->cart->sram_size) != gen) return -1;
    return gen;
}

// Generation held by the settings file: 0 for no file, -1 for a file
// without exactly one whole generation key.
int64_t settings_generation(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file(path, &bytes)) return 0;
    settings_file_set_path(path.c_str());
    const int gen = ini_read_int("KillTest", "generation", -1);
    return gen > 0 ? gen : -1;
}

struct DriverRun {
    int64_t last_reported = -1;
    int generations = 0;  // "gen" lines reported
    bool ready = false;
};

// A started driver: its process, the write end of its input and the read
// end of its output.
struct Driver {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    std::string text;
    bool drain() {
        char buffer[4096];
        const ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        return n > 0;
    }
};

// Starts the driver on dir from generation first; it prints "ready" and
// waits for go().
Driver spawn_driver(const std::string& dir, uint32_t first) {
    Driver d;
    int in[2], out[2];
    if (::pipe(in) != 0) return d;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return d;
    }
    d.pid = ::fork();
    if (d.pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, 2);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        const std::string gen = std::to_string(first);
        ::execl(QVR1_SAVE_KILL_DRIVER, QVR1_SAVE_KILL_DRIVER, dir.c_str(), gen.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    d.in = in[1];
    d.out = out[0];
    return d;
}

// Waits until the driver has printed "ready" (false when it ended first).
bool wait_ready(Driver* d) {
    while (d->text.find("ready\n") == std::string::npos)
        if (!d->drain()) return false;
    return true;
}

// Lets a ready driver start writing.
void go(Driver* d) {
    if (d->in >= 0 && ::write(d->in, "go\n", 3) != 3) {
        // A driver that ended is seen as not ready when it is killed.
    }
}

// Kills the driver and collects what it reported.
DriverRun kill_driver(Driver* d) {
    DriverRun run;
    run.ready = d->text.find("ready\n") != std::string::npos;
    ::kill(d->pid, SIGKILL);
    int status = 0;
    ::waitpid(d->pid, &status, 0);
    while (d->drain()) {
    }
    ::close(d->out);
    ::close(d->in);
    for (size_t at = d->text.find("gen "); at != std::string::npos; at = d->text.find("gen ", at + 4))
        ++run.generations;
    const size_t at = d->text.rfind("gen ");
    if (at != std::string::npos) run.last_reported = std::strtoll(d->text.c_str() + at + 4, nullptr, 10);
    return run;
}

// Random kill moments over a window that follows the time a generation
// takes on this machine (at least 20 ms, else `generations` generations), so
// that under load too most kills come after some completed saves.
struct KillWindow {
    double generations;
    double generation_us = 0;  // mean time of one generation so far
    int timed = 0;
    double window_us() const { return std::max(20000.0, generations * generation_us); }
    // A driver killed elapsed_us after it started writing had reported
    // that many generations. Until one has, a generation takes at least
    // as long as the longest run without one.
    void add(double elapsed_us, int reported) {
        if (reported > 0)
            generation_us += (elapsed_us / reported - generation_us) / ++timed;
        else if (timed == 0)
            generation_us = std::max(generation_us, elapsed_us);
    }
};

double micros_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Starts the driver, lets it write once ready, kills it after delay_us and
// collects what it reported.
DriverRun run_and_kill(const std::string& dir, uint32_t first, double delay_us, KillWindow* window) {
    Driver d = spawn_driver(dir, first);
    if (d.pid < 0) return DriverRun{};
    if (wait_ready(&d)) go(&d);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int64_t>(delay_us)));
    const double elapsed = micros_since(start);
    const DriverRun run = kill_driver(&d);
    window->add(elapsed, run.generations);
    return run;
}

// The files the driver writes and the temporary names their writers use.
struct Written {
    const char* folder;  // in the driver's folder; "" for the folder itself
    const char* name;
};
constexpr Written kWritten[] = {
    {"saves", "save.srm"}, {"rt", "save.srm"}, {"", "quicksave.state"}, {"", "windows.ini"}};

// Temporary files in the driver's folders: those of the user folder's files
// (the first count) and those of the runtime's writer in rt/ (the second).
std::pair<int, int> temp_files_left(const std::string& dir) {
    std::pair<int, int> found{0, 0};
    for (const char* folder : {"", "saves", "rt"}) {
        const std::string path = folder[0] ? dir + "/" + folder : dir;
        DIR* d = ::opendir(path.c_str());
        while (const dirent* e = d ? ::readdir(d) : nullptr) {
            const bool rt = std::strcmp(folder, "rt") == 0;
            bool temp = rt && is_temp_file_of(e->d_name, "save.srm.bak");
            for (const Written& w : kWritten)
                temp = temp || (std::strcmp(w.folder, folder) == 0 && is_temp_file_of(e->d_name, w.name));
            if (temp) ++(rt ? found.second : found.first);
        }
        if (d) ::closedir(d);
    }
    return found;
}

int64_t now_ns() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int64_t generation_of(const std::string& dir, const Written& w) {
    const std::string path = dir + "/" + (w.folder[0] ? std::string(w.folder) + "/" : "") + w.name;
    if (std::strcmp(w.name, "quicksave.state") == 0) return state_generation(path);
    if (std::strcmp(w.name, "windows.ini") == 0) return settings_generation(path);
    return sram_generation(path);
}

} // namespace

TEST(SaveKill, EveryFileIsAWholeOldOrNewGenerationAfter200Kills) {
    const std::string dir = synthetic_temp_dir("qvr1_save_kill_");
    ASSERT_FALSE(dir.empty()) << "no temporary folder could be made";
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));

    const unsigned seed = std::random_device{}();
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    KillWindow window{3};

    constexpr int kFiles = sizeof kWritten / sizeof *kWritten;
    int64_t held[kFiles] = {}; // generation on disk; 0: no file yet
    int passed = 0, with_writes = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int64_t newest = 0;
        for (int64_t h : held) newest = std::max(newest, h);
        const uint32_t first = static_cast<uint32_t>(newest + 1);
        const DriverRun run = run_and_kill(dir, first, unit(random) * window.window_us(), &window);
        ASSERT_TRUE(run.ready) << "the driver did not start";
        if (run.last_reported >= 0) ++with_writes;
        bool good = true;
        for (int f = 0; f < kFiles; ++f) {
            const int64_t gen = generation_of(dir, kWritten[f]);
            // Reported L: L or the L + 1 in progress. None reported: what
            // was there before, or the first generation in progress.
            const bool whole = run.last_reported >= 0
                                   ? gen == run.last_reported || gen == run.last_reported + 1
                                   : gen == held[f] || gen == first;
            EXPECT_TRUE(whole) << kWritten[f].folder << "/" << kWritten[f].name << " holds generation " << gen
                               << " (last reported " << run.last_reported << ", before " << held[f] << ")";
            good = good && whole;
            held[f] = gen;
        }
        if (!good) break;
        ++passed;
    }
    std::printf("%d/200 kills left whole files (%d after at least one completed save; %.1f ms a generation)\n",
                passed, with_writes, window.generation_us / 1000);
    EXPECT_EQ(passed, 200);
    // Some runs got as far as a completed save, so both cases were checked.
    EXPECT_GT(with_writes, 0);

    // The next start of the program removes what the kills left of the user
    // folder's files and nothing else.
    const std::pair<int, int> left = temp_files_left(dir);
    const int removed = user_folder_remove_temp_files(dir.c_str(), now_ns());
    const std::pair<int, int> after = temp_files_left(dir);
    std::printf("temporary files left after 200 kills: %d of the user folder's files (%d after the start-up "
                "clean-up), %d of the runtime's writer\n",
                left.first, after.first, left.second);
    EXPECT_EQ(removed, left.first);
    EXPECT_EQ(after.first, 0);
    EXPECT_EQ(after.second, left.second) << "files of other writers are left alone";
    for (int f = 0; f < kFiles; ++f) EXPECT_EQ(generation_of(dir, kWritten[f]), held[f]) << kWritten[f].name;
    runtime_shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Two copies of the writers on one folder (the program started twice on one
// user folder, without the lock), started together and each killed at a
// random moment of its own: every file is always one whole generation of one
// of them, never a mix or a torn file, and a file once written never goes
// missing. The kill window is six generations long, so that under load
// too both writers complete saves in most rounds.
TEST(SaveKill, TwoWritersOnOneFolderNeverLeaveATornFile) {
    const std::string dir = synthetic_temp_dir("qvr1_save_kill2_");
    ASSERT_FALSE(dir.empty()) << "no temporary folder could be made";
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));

    const unsigned seed = std::random_device{}();
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    KillWindow window{6};

    constexpr int kFiles = sizeof kWritten / sizeof *kWritten;
    bool written[kFiles] = {};
    int passed = 0, both_wrote = 0;
    // The two writers count in ranges of their own.
    uint32_t next[2] = {1, 0x40000000};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Driver d[2] = {spawn_driver(dir, next[0]), spawn_driver(dir, next[1])};
        ASSERT_TRUE(d[0].pid > 0 && d[1].pid > 0);
        const bool ready = wait_ready(&d[0]) & wait_ready(&d[1]);
        go(&d[0]);
        go(&d[1]);
        const auto start = std::chrono::steady_clock::now();
        const double at[2] = {unit(random) * window.window_us(), unit(random) * window.window_us()};
        DriverRun run[2];
        const int order[2] = {at[0] <= at[1] ? 0 : 1, at[0] <= at[1] ? 1 : 0};
        double elapsed[2] = {};
        for (int k : order) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int64_t>(at[k])));
            elapsed[k] = micros_since(start);
            run[k] = kill_driver(&d[k]);
        }
        ASSERT_TRUE(ready && run[0].ready && run[1].ready) << "a driver did not start";
        if (run[0].last_reported >= 0 && run[1].last_reported >= 0) ++both_wrote;
        for (int k = 0; k < 2; ++k) {
            if (run[k].last_reported >= 0) next[k] = static_cast<uint32_t>(run[k].last_reported) + 2;
            window.add(elapsed[k], run[k].generations);
        }
        bool good = true;
        for (int f = 0; f < kFiles; ++f) {
            const int64_t gen = generation_of(dir, kWritten[f]);
            const bool whole = gen > 0 || (gen == 0 && !written[f]);
            EXPECT_TRUE(whole) << kWritten[f].folder << "/" << kWritten[f].name << " holds generation " << gen;
            good = good && whole;
            written[f] = written[f] || gen > 0;
        }
        if (!good) break;
        ++passed;
    }
    std::printf("%d/200 rounds of two writers left whole files; both wrote in %d rounds (%.1f ms a generation)\n",
                passed, both_wrote, window.generation_us / 1000);
    EXPECT_EQ(passed, 200);
    EXPECT_GE(both_wrote, 60);
    runtime_shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
