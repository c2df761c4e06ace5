// Kills the save driver with SIGKILL at random moments, 200 times, and checks
// after each kill that every file it writes holds one complete generation:
// the last one it reported, the one it was writing, or (when it reported
// none) what the file held before.
#include "runtime.h"
#include "savestate.h"
#include "snes/cart.h"
#include "snes/console.h"
#include "synthetic_machine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct DriverRun {
    int64_t last_reported = -1;
    bool ready = false;
};

// A started driver: its process and the read end of its output.
struct Driver {
    pid_t pid = -1;
    int out = -1;
    std::string text;
    bool drain() {
        char buffer[4096];
        const ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        return n > 0;
    }
};

// Starts the driver on dir from generation first and waits for "ready".
Driver start_driver(const std::string& dir, uint32_t first) {
    Driver d;
    int out[2];
    if (::pipe(out) != 0) return d;
    d.pid = ::fork();
    if (d.pid == 0) {
        ::dup2(out[1], 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, 2);
        ::close(out[0]);
        ::close(out[1]);
        const std::string gen = std::to_string(first);
        ::execl(QVR1_SAVE_KILL_DRIVER, QVR1_SAVE_KILL_DRIVER, dir.c_str(), gen.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    d.out = out[0];
    while (d.text.find("ready\n") == std::string::npos && d.drain()) {
    }
    return d;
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
    const size_t at = d->text.rfind("gen ");
    if (at != std::string::npos) run.last_reported = std::strtoll(d->text.c_str() + at + 4, nullptr, 10);
    return run;
}

// Starts the driver, waits for "ready", kills it after delay_us and collects
// what it reported.
DriverRun run_and_kill(const std::string& dir, uint32_t first, int delay_us) {
    Driver d = start_driver(dir, first);
    if (d.pid < 0) return DriverRun{};
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    return kill_driver(&d);
}

} // namespace

TEST(SaveKill, EveryFileIsAWholeOldOrNewGenerationAfter200Kills) {
    char dir_template[] = "/tmp/qvr1_save_kill_XXXXXX";
    ASSERT_NE(::mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));

    const unsigned seed = std::random_device{}();
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 20000);

    const std::string files[3] = {dir + "/saves/save.srm", dir + "/rt/save.srm", dir + "/state.sav"};
    int64_t held[3] = {0, 0, 0}; // generation on disk; 0: no file yet
    int passed = 0, with_writes = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int64_t newest = 0;
        for (int64_t h : held) newest = std::max(newest, h);
        const uint32_t first = static_cast<uint32_t>(newest + 1);
        const DriverRun run = run_and_kill(dir, first, delay(random));
        ASSERT_TRUE(run.ready) << "the driver did not start";
        if (run.last_reported >= 0) ++with_writes;
        bool good = true;
        for (int f = 0; f < 3; ++f) {
            const int64_t gen = f < 2 ? sram_generation(files[f]) : state_generation(files[f]);
            // Reported L: L or the L + 1 in progress. None reported: what
            // was there before, or the first generation in progress.
            const bool whole = run.last_reported >= 0
                                   ? gen == run.last_reported || gen == run.last_reported + 1
                                   : gen == held[f] || gen == first;
            EXPECT_TRUE(whole) << files[f] << " holds generation " << gen << " (last reported "
                               << run.last_reported << ", before " << held[f] << ")";
            good = good && whole;
            held[f] = gen;
        }
        if (!good) break;
        ++passed;
    }
    std::printf("%d/200 kills left whole files (%d after at least one completed save)\n", passed, with_writes);
    EXPECT_EQ(passed, 200);
    // Some runs got as far as a completed save, so both cases were checked.
    EXPECT_GT(with_writes, 0);
    runtime_shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Two copies of the writers on one folder (the program started twice on one
// user folder, without the lock), killed at random moments: every file is
// always one whole generation of one of them, never a mix or a torn file,
// and a file once written never goes missing.
TEST(SaveKill, TwoWritersOnOneFolderNeverLeaveATornFile) {
    char dir_template[] = "/tmp/qvr1_save_kill2_XXXXXX";
    ASSERT_NE(::mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));

    const unsigned seed = std::random_device{}();
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 20000);

    const std::string files[3] = {dir + "/saves/save.srm", dir + "/rt/save.srm", dir + "/state.sav"};
    bool written[3] = {false, false, false};
    int passed = 0, with_writes = 0;
    // The two writers count in ranges of their own.
    uint32_t next[2] = {1, 0x40000000};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Driver a = start_driver(dir, next[0]);
        Driver b = start_driver(dir, next[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        const DriverRun ra = kill_driver(&a);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random) / 4));
        const DriverRun rb = kill_driver(&b);
        ASSERT_TRUE(ra.ready && rb.ready) << "a driver did not start";
        if (ra.last_reported >= 0 && rb.last_reported >= 0) ++with_writes;
        if (ra.last_reported >= 0) next[0] = static_cast<uint32_t>(ra.last_reported) + 2;
        if (rb.last_reported >= 0) next[1] = static_cast<uint32_t>(rb.last_reported) + 2;
        bool good = true;
        for (int f = 0; f < 3; ++f) {
            const int64_t gen = f < 2 ? sram_generation(files[f]) : state_generation(files[f]);
            const bool whole = gen > 0 || (gen == 0 && !written[f]);
            EXPECT_TRUE(whole) << files[f] << " holds generation " << gen;
            good = good && whole;
            written[f] = written[f] || gen > 0;
        }
        if (!good) break;
        ++passed;
    }
    std::printf("%d/200 rounds of two writers left whole files (%d with saves by both)\n", passed, with_writes);
    EXPECT_EQ(passed, 200);
    EXPECT_GT(with_writes, 0);
    runtime_shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
