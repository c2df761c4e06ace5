// The copy started for the next run (the other edition, Change ROM's copy):
// it runs in a session of its own, so that the signals and job-control
// stops meant for the terminal's job (the copy that starts it and ends) do
// not reach it; it starts with no signal blocked and an ignored SIGHUP kept;
// and it is given none of the outputs this run opened afresh. Each check of
// the processes runs in a child process of its own, which reports the first
// check that failed by its exit code.
#include "mod_edition.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "diag_fixture.h"
#include "tests/support/child_signals.h"

namespace {

// What a child's exit code means.
const char* const kChildFailures[] = {
    "passed",
    "the copy could not be started",
    "the copy did not start (it wrote nothing)",
    "the copy did not live on after SIGINT to the starting copy's process group",
    "the copy is not the leader of a session of its own",
    "the copy has a controlling terminal",
    "a signal is blocked in the copy",
    "SIGHUP ignored in the starting copy is not ignored in the copy",
    "SIGINT, caught in the starting copy, is ignored in the copy",
    "the copy did not end by the signal sent to it",
    "the copy was stopped writing to the terminal while the starting copy lived",
    "the starting copy did not see Ctrl+C typed in the terminal",
    "the copy did not live on after Ctrl+C and the starting copy's end",
    "no pseudo-terminal",
    "the copy's report could not be read",
    "a copy was ended by a signal sent to the starting copy's process group as it started",
    "a copy did not run to its end",
};

std::string child_result(int code) {
    if (code < 0) return "the child was ended by signal " + std::to_string(-code);
    if (code < static_cast<int>(sizeof kChildFailures / sizeof kChildFailures[0])) return kChildFailures[code];
    return "exit code " + std::to_string(code);
}

// Runs body in a child and returns its exit code (-signal when a signal
// ended it). The child starts with SIGINT, SIGTERM and SIGHUP at their
// default actions and unblocked, whatever the test program was started with
// (nohup, a shell's trap '' INT); a body that wants one ignored or caught
// sets that itself.
template <typename Body>
int in_child(Body body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        child_signals_default();
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -100;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void pause_briefly() {
    const timespec ten_ms = {0, 10 * 1000 * 1000};
    nanosleep(&ten_ms, nullptr);
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Waits (10 s at most) for the file; false when it did not come.
bool wait_for_file(const std::string& path) {
    for (int i = 0; i < 1000; ++i) {
        if (exists(path)) return true;
        pause_briefly();
    }
    return false;
}

volatile sig_atomic_t g_noted = 0;
void note_signal(int) { g_noted = g_noted + 1; }

// Catches the signal with a noting handler, as the program's end does.
void catch_signal(int signal_number) {
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

struct NextCopyTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    void SetUp() override {
        mod_set_self_path((dir + "/standard").c_str());
        // The stand-in of the copy: it writes its first line to standard
        // output, then its process and session ids, its terminal, its
        // blocked and ignored signals (in hexadecimal, from its status) to
        // "report", waits for "go" and writes "alive".
        const std::string script =
            "#!/bin/sh\n"
            "echo 'the copy starts'\n"
            "read -r pid comm state ppid pgrp session tty rest < /proc/self/stat\n"
            "blk=$(sed -n 's/^SigBlk:[[:space:]]*//p' /proc/$$/status)\n"
            "ign=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)\n"
            "echo \"$$ $session $tty $blk $ign\" > '" + dir + "/report.tmp'\n"
            "mv '" + dir + "/report.tmp' '" + dir + "/report'\n"
            "while [ ! -e '" + dir + "/go' ]; do sleep 0.01; done\n"
            "echo alive > '" + dir + "/alive'\n";
        chmod(diag_write_file(dir + "/copy", script).c_str(), 0755);
    }
    void TearDown() override { mod_set_self_path(nullptr); }

    struct Report {
        long pid = 0, session = 0, tty = -1;
        unsigned long long blocked = ~0ull, ignored = 0;
    };
    bool read_report(Report* r) {
        FILE* f = std::fopen((dir + "/report").c_str(), "r");
        if (!f) return false;
        const bool ok = std::fscanf(f, "%ld %ld %ld %llx %llx", &r->pid, &r->session, &r->tty, &r->blocked,
                                    &r->ignored) == 5;
        std::fclose(f);
        return ok;
    }
    void forget_copy() {
        for (const char* name : {"/report", "/go", "/alive"}) std::remove((dir + name).c_str());
    }
};

constexpr unsigned long long signal_bit(int signal_number) { return 1ull << (signal_number - 1); }

// The starting copy is the terminal's job (a process group of its own), with
// SIGHUP ignored as under nohup, SIGINT and SIGTERM caught as at the end of
// a run, and a signal blocked as it starts the copy. A SIGINT to its process
// group (a Ctrl+C) does not reach the copy, which leads a session of its
// own without a terminal, with nothing blocked and SIGHUP still ignored;
// a SIGINT, SIGTERM or SIGHUP sent to the copy itself ends it.
TEST_F(NextCopyTest, StartsInASessionOfItsOwnWithNothingBlockedAndAnIgnoredHangupKept) {
    const int code = in_child([&] {
        // The copy's first line goes nowhere here.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        setpgid(0, 0);
        signal(SIGHUP, SIG_IGN);
        catch_signal(SIGINT);
        catch_signal(SIGTERM);
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGUSR1);
        sigprocmask(SIG_BLOCK, &held, nullptr);
        const pid_t copy = launch_sibling_exe("copy", nullptr);
        sigprocmask(SIG_UNBLOCK, &held, nullptr);
        if (copy <= 0) return 1;
        if (!wait_for_file(dir + "/report")) return 2;
        kill(0, SIGINT);
        diag_write_file(dir + "/go", "");
        int status = 0;
        if (waitpid(copy, &status, 0) != copy || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            !exists(dir + "/alive"))
            return 3;
        Report r;
        if (!read_report(&r)) return 14;
        if (r.pid != copy || r.session != copy) return 4;
        if (r.tty != 0) return 5;
        if (r.blocked != 0) return 6;
        if (!(r.ignored & signal_bit(SIGHUP))) return 7;
        if (r.ignored & signal_bit(SIGINT)) return 8;
        // The copy ends on each of the signals that end a run, SIGHUP
        // caught here as a run that takes it does.
        catch_signal(SIGHUP);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
            forget_copy();
            const pid_t next = launch_sibling_exe("copy", nullptr);
            if (next <= 0) return 1;
            if (!wait_for_file(dir + "/report")) return 2;
            kill(next, sig);
            if (waitpid(next, &status, 0) != next || !WIFSIGNALED(status) || WTERMSIG(status) != sig) return 9;
        }
        return 0;
    });
    EXPECT_EQ(code, 0) << child_result(code);
}

// SIGINT, SIGTERM and SIGHUP sent to the starting copy's process group
// (caught there, as at the end of a run) every 100 microseconds while it
// starts copy after copy: each copy runs to its end, none is ended by what
// came for the group before it had left it.
TEST_F(NextCopyTest, ASignalToTheStartingCopysGroupAsTheCopyStartsDoesNotReachIt) {
    chmod(diag_write_file(dir + "/quick", "#!/bin/sh\nexit 7\n").c_str(), 0755);
    const int code = in_child([&] {
        setpgid(0, 0);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP}) catch_signal(sig);
        const pid_t group = getpid();
        const pid_t sender = fork();
        if (sender == 0) {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != group) _exit(0);
            const timespec gap = {0, 100 * 1000};
            for (;;) {
                for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
                    kill(-group, sig);
                    nanosleep(&gap, nullptr);
                }
            }
        }
        int result = 0;
        for (int i = 0; i < 100 && result == 0; ++i) {
            const pid_t copy = launch_sibling_exe("quick", nullptr);
            if (copy <= 0) {
                result = 1;
                break;
            }
            int status = 0;
            while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
            }
            if (WIFSIGNALED(status)) result = 15;
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 7) result = 16;
        }
        kill(sender, SIGKILL);
        waitpid(sender, nullptr, 0);
        return result;
    });
    EXPECT_EQ(code, 0) << child_result(code);
}

// In a pseudo-terminal set to "tostop", as from an interactive shell: the
// shell (the terminal's session leader) runs the starting copy as its
// foreground job, which starts the copy. The copy writes its first line to
// the terminal while the starting copy lives and is not stopped; a Ctrl+C
// typed then reaches the starting copy (which notes it and ends) and not
// the copy; the shell then ends, which hangs up the terminal's foreground
// job; the copy lives on.
TEST_F(NextCopyTest, LivesThroughCtrlCAndTheTerminalsEndUnderTostop) {
    const int probe = posix_openpt(O_RDWR | O_NOCTTY);
    if (probe < 0) GTEST_SKIP() << "no pseudo-terminal to run in: " << std::strerror(errno);
    close(probe);
    const int code = in_child([&] {
        // The copy is reparented here when the copies before it end.
        prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
        int terminal = -1;
        const pid_t shell = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (shell < 0) return 13;
        if (shell == 0) {
            termios modes {};
            tcgetattr(STDIN_FILENO, &modes);
            modes.c_lflag |= TOSTOP | ISIG;
            tcsetattr(STDIN_FILENO, TCSANOW, &modes);
            const pid_t job = fork();
            if (job == 0) {
                // The starting copy, the foreground job.
                setpgid(0, 0);
                signal(SIGTTOU, SIG_IGN);
                tcsetpgrp(STDIN_FILENO, getpid());
                signal(SIGTTOU, SIG_DFL);
                catch_signal(SIGINT);
                const pid_t copy = launch_sibling_exe("copy", nullptr);
                if (copy <= 0) _exit(1);
                diag_write_file(dir + "/copy.pid", std::to_string(copy));
                for (int i = 0; i < 1000 && !exists(dir + "/report"); ++i) {
                    int status = 0;
                    if (waitpid(copy, &status, WNOHANG | WUNTRACED) == copy && WIFSTOPPED(status)) _exit(10);
                    pause_briefly();
                }
                if (!exists(dir + "/report")) _exit(2);
                diag_write_file(dir + "/typed", "");
                for (int i = 0; i < 1000 && g_noted == 0; ++i) pause_briefly();
                _exit(g_noted ? 0 : 11);
            }
            setpgid(job, job);
            int status = 0;
            if (job < 0 || waitpid(job, &status, 0) != job) _exit(1);
            // The shell's end hangs up the terminal's foreground job.
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
        }
        // The user at the terminal: Ctrl+C once the copy has written (unless
        // the shell has ended before).
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 1000 && !exists(dir + "/typed") && (ended = waitpid(shell, &status, WNOHANG)) == 0; ++i)
            pause_briefly();
        if (ended == 0 && exists(dir + "/typed")) {
            const char ctrl_c = 0x03;
            if (write(terminal, &ctrl_c, 1) != 1) return 13;
        }
        if (ended != shell && waitpid(shell, &status, 0) != shell) return 13;
        const int shell_code = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        if (shell_code != 0) {
            // Whatever is left goes with the test.
            const std::string pid = diag_read_file(dir + "/copy.pid");
            if (!pid.empty()) kill(static_cast<pid_t>(std::atol(pid.c_str())), SIGKILL);
            while (wait(nullptr) > 0) {
            }
            return shell_code;
        }
        diag_write_file(dir + "/go", "");
        const pid_t copy = static_cast<pid_t>(std::atol(diag_read_file(dir + "/copy.pid").c_str()));
        int copy_status = -1;
        while ((ended = wait(&status)) > 0)
            if (ended == copy) copy_status = status;
        close(terminal);
        if (copy_status == -1 || !WIFEXITED(copy_status) || WEXITSTATUS(copy_status) != 0 ||
            !exists(dir + "/alive"))
            return 12;
        return 0;
    });
    EXPECT_EQ(code, 0) << child_result(code);
}

// The copy's environment: none of the variables that name an output this
// run opened afresh, every other one as it was, QVR1_WREN as the switch
// sets it; the ones that named an output, in the list's order, for the
// line that says so.
TEST(NextCopyEnvironment, LeavesOutTheOutputsThisRunOpenedAfresh) {
    std::vector<std::string> given = {
        "HOME=/home/u",
        "QVR1_USER_DIR=/home/u/.local/share/qvr1",
        "QVR1_WREN=10",
        "QVR1_WRAM_HASH_LOG=hash.log",
        "QVR1_INPUT_RECORD=rec.txt",
        "QVR1_OAM_LOG=",
        "QVR1_INPUT_RECORDS=kept",  // another name that begins alike
        "QVR1_MARGIN_PROXY_LOG=margins.jsonl",
        "KESTRUN_TIER2_JOURNAL=journal.jsonl",
        "QVR1_INVARIANT_MONITOR=1",
        "QVR1_WS_LIVE_SCROLL=0",
        "NOEQUALS",
    };
    for (const RunOutputVariable& v : kRunOutputVariables)
        if (v.name != std::string("QVR1_WRAM_HASH_LOG") && v.name != std::string("QVR1_INPUT_RECORD") &&
            v.name != std::string("QVR1_OAM_LOG") && v.name != std::string("QVR1_INVARIANT_MONITOR"))
            given.push_back(std::string(v.name) + "=" + v.name + ".out");
    std::vector<char*> env;
    for (std::string& entry : given) env.push_back(entry.data());
    env.push_back(nullptr);

    std::vector<std::pair<std::string, std::string>> left;
    const std::vector<std::string> built = next_copy_environment(env.data(), "1", &left);
    const std::vector<std::string> kept = {
        "HOME=/home/u",
        "QVR1_USER_DIR=/home/u/.local/share/qvr1",
        "QVR1_OAM_LOG=",  // names no file
        "QVR1_INPUT_RECORDS=kept",
        "QVR1_MARGIN_PROXY_LOG=margins.jsonl",
        "KESTRUN_TIER2_JOURNAL=journal.jsonl",
        "QVR1_INVARIANT_MONITOR=1",  // counts, names no file
        "QVR1_WS_LIVE_SCROLL=0",
        "NOEQUALS",
        "QVR1_WREN=1",
    };
    EXPECT_EQ(built, kept);
    // Every variable of the list that named an output, in the list's order.
    std::vector<std::pair<std::string, std::string>> named;
    for (const RunOutputVariable& v : kRunOutputVariables) {
        const std::string name = v.name;
        if (name == "QVR1_WRAM_HASH_LOG") named.emplace_back(name, "hash.log");
        else if (name == "QVR1_INPUT_RECORD") named.emplace_back(name, "rec.txt");
        else if (name != "QVR1_OAM_LOG" && name != "QVR1_INVARIANT_MONITOR") named.emplace_back(name, name + ".out");
    }
    EXPECT_EQ(left, named);

    // Without a switch, QVR1_WREN stays as given.
    std::string wren = "QVR1_WREN=10";
    char* one[] = {wren.data(), nullptr};
    EXPECT_EQ(next_copy_environment(one, nullptr, &left), std::vector<std::string>{"QVR1_WREN=10"});
    EXPECT_TRUE(left.empty());
}

// A value under which the run opens no file stays and is not named, by
// each variable's own rule; the WRAM dump's two variables are left out
// together, as QVR1_WRAM_DUMP switches the dump on, or reach the copy as
// given.
TEST(NextCopyEnvironment, AValueThatOpensNoFileStays) {
    using Named = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::vector<std::string> given;
        std::vector<std::string> kept;
        Named left;
    };
    const Case cases[] = {
        {{"QVR1_INVARIANT_MONITOR="}, {"QVR1_INVARIANT_MONITOR="}, {}},
        {{"QVR1_INVARIANT_MONITOR=0"}, {"QVR1_INVARIANT_MONITOR=0"}, {}},
        {{"QVR1_INVARIANT_MONITOR=1"}, {"QVR1_INVARIANT_MONITOR=1"}, {}},
        {{"QVR1_INVARIANT_MONITOR=00"}, {}, {{"QVR1_INVARIANT_MONITOR", "00"}}},
        {{"QVR1_INVARIANT_MONITOR=inv.jsonl"}, {}, {{"QVR1_INVARIANT_MONITOR", "inv.jsonl"}}},
        {{"QVR1_WS_TRACE=0"}, {"QVR1_WS_TRACE=0"}, {}},
        {{"QVR1_WS_TRACE=1"}, {}, {{"QVR1_WS_TRACE", "1"}}},  // the trace's own file name
        {{"QVR1_PACING_LOG="}, {"QVR1_PACING_LOG="}, {}},
        {{"QVR1_PACING_LOG=0"}, {}, {{"QVR1_PACING_LOG", "0"}}},  // a file named 0
        {{"QVR1_WRAM_DUMP=1-2", "QVR1_WRAM_DUMP_PATH=d.bin"},
         {},
         {{"QVR1_WRAM_DUMP", "1-2"}, {"QVR1_WRAM_DUMP_PATH", "d.bin"}}},
        {{"QVR1_WRAM_DUMP_PATH=d.bin", "QVR1_WRAM_DUMP=1-2"},
         {},
         {{"QVR1_WRAM_DUMP", "1-2"}, {"QVR1_WRAM_DUMP_PATH", "d.bin"}}},
        {{"QVR1_WRAM_DUMP_PATH=d.bin"}, {"QVR1_WRAM_DUMP_PATH=d.bin"}, {}},
        {{"QVR1_WRAM_DUMP=", "QVR1_WRAM_DUMP_PATH=d.bin"}, {"QVR1_WRAM_DUMP=", "QVR1_WRAM_DUMP_PATH=d.bin"}, {}},
        {{"QVR1_WRAM_DUMP=1-2"}, {}, {{"QVR1_WRAM_DUMP", "1-2"}}},
        // The first entry of a name is the one the run read.
        {{"QVR1_INVARIANT_MONITOR=0", "QVR1_INVARIANT_MONITOR=inv.jsonl"},
         {"QVR1_INVARIANT_MONITOR=0", "QVR1_INVARIANT_MONITOR=inv.jsonl"},
         {}},
        {{"QVR1_WRAM_DUMP=4-5", "QVR1_WRAM_DUMP="}, {}, {{"QVR1_WRAM_DUMP", "4-5"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> given = c.given;
        std::vector<char*> env;
        for (std::string& entry : given) env.push_back(entry.data());
        env.push_back(nullptr);
        Named left;
        std::string shown;
        for (const std::string& entry : c.given) shown += entry + " ";
        EXPECT_EQ(next_copy_environment(env.data(), nullptr, &left), c.kept) << shown;
        EXPECT_EQ(left, c.left) << shown;
    }
}

// The switch starts the other executable with that environment, and says
// once which outputs it left to this run; this process's environment keeps
// them.
TEST_F(NextCopyTest, TheSwitchGivesTheCopyNoneOfThisRunsOutputs) {
    const std::string keys = dir + "/mods.cfg";
    const std::string out = dir + "/env.out";
    chmod(diag_write_file(dir + "/sibling", "#!/bin/sh\nenv > '" + out + ".tmp'\nmv '" + out + ".tmp' '" + out + "'\n")
              .c_str(),
          0755);
    mod_registry_set_file(keys.c_str());
    mod_remember_rom_path("rom.sfc");
    const std::string hash = dir + "/hash.log", record = dir + "/rec.txt";
    setenv("QVR1_WRAM_HASH_LOG", hash.c_str(), 1);
    setenv("QVR1_INPUT_RECORD", record.c_str(), 1);
    const std::string dump = dir + "/dump.bin";
    setenv("QVR1_PACING_LOG", "", 1);
    setenv("QVR1_INVARIANT_MONITOR", "0", 1);
    setenv("QVR1_WRAM_DUMP", "1-2", 1);
    setenv("QVR1_WRAM_DUMP_PATH", dump.c_str(), 1);
    setenv("QVR1_NEXT_COPY_TEST_KEPT", "yes", 1);
    char message[256] = "";
    testing::internal::CaptureStderr();
    const bool started = wren_mod_toggle(true, "sibling", "standard", nullptr, message, sizeof message);
    const std::string said = testing::internal::GetCapturedStderr();
    int status = 0;
    if (started) wait(&status);
    const std::string env = "\n" + diag_read_file(out);
    EXPECT_TRUE(started) << message;
    EXPECT_EQ(said, "[mod] QVR1_INPUT_RECORD (" + record + "), QVR1_WRAM_DUMP (1-2), QVR1_WRAM_DUMP_PATH (" + dump +
                        "), QVR1_WRAM_HASH_LOG (" + hash + ") left to this run: the next copy writes none\n");
    for (const char* gone : {"QVR1_WRAM_HASH_LOG=", "QVR1_INPUT_RECORD=", "QVR1_WRAM_DUMP=", "QVR1_WRAM_DUMP_PATH="})
        EXPECT_EQ(env.find(std::string("\n") + gone), std::string::npos) << gone << " in\n" << env;
    // What opens no file reaches the copy.
    for (const char* kept : {"QVR1_NEXT_COPY_TEST_KEPT=yes", "QVR1_PACING_LOG=", "QVR1_INVARIANT_MONITOR=0"})
        EXPECT_NE(env.find(std::string("\n") + kept + "\n"), std::string::npos) << kept << " not in\n" << env;
    EXPECT_NE(env.find("\nQVR1_WREN=1\n"), std::string::npos) << env;
    EXPECT_STREQ(std::getenv("QVR1_WRAM_HASH_LOG"), hash.c_str());
    EXPECT_EQ(std::getenv("QVR1_WREN"), nullptr) << "the switch's value is the copy's alone";

    // Without an output named, nothing is said; the dump's file without
    // the dump reaches the copy.
    unsetenv("QVR1_WRAM_HASH_LOG");
    unsetenv("QVR1_INPUT_RECORD");
    unsetenv("QVR1_WRAM_DUMP");
    std::remove(out.c_str());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(wren_mod_toggle(true, "sibling", "standard", nullptr, message, sizeof message));
    wait(&status);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string env_again = "\n" + diag_read_file(out);
    EXPECT_NE(env_again.find("\nQVR1_WRAM_DUMP_PATH=" + dump + "\n"), std::string::npos) << env_again;
    unsetenv("QVR1_PACING_LOG");
    unsetenv("QVR1_INVARIANT_MONITOR");
    unsetenv("QVR1_WRAM_DUMP_PATH");
    unsetenv("QVR1_NEXT_COPY_TEST_KEPT");
    mod_registry_set_file(nullptr);
    mod_remember_rom_path(nullptr);
}

}  // namespace
