// The end of a run: from its start SIGTERM, SIGINT and SIGHUP note that
// they came, so the end's last writes and the copy it starts are never cut
// short; until SDL quits, SDL still makes a quit request of them (a box of
// the end closes on it), after, the note is all; a signal ignored stays
// ignored, and a copy started there gets the default actions back. Each check runs in a child process of its own,
// which reports the first check that failed by its exit code.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/host_session.h"
#include "tests/support/child_signals.h"

extern char** environ;

namespace {

// What the child's exit code means.
const char* const kChildFailures[] = {
    "passed",
    "SDL did not start",
    "a signal during the end did not reach the noting handler",
    "the handler does not restart an interrupted call (SA_RESTART)",
    "an ignored SIGHUP was taken",
    "the copy started during the end did not die by SIGTERM (its default action)",
    "the copy started during the end did not keep SIGHUP ignored",
    "the copy could not be started",
    "a signal was blocked for the copy",
    "the line written for a SIGHUP during the end does not name SIGHUP",
    "the child could not read its own standard error",
    "a signal before SDL quits did not write its one line",
    "a signal before SDL quits did not reach SDL as a quit request",
    "a signal after the first one before SDL quits was not noted (SDL's handler took its place)",
};

// A shell started as the end starts the next copy (posix_spawn, which
// leaves the default actions alone); its exit status.
int spawn_shell(const char* script) {
    const char* argv[] = {"/bin/sh", "-c", script, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return status;
}

// Runs body in a child and returns its exit code (-signal when a signal
// ended it). The child starts as a run does from an interactive shell:
// SIGINT, SIGTERM and SIGHUP at their default actions and unblocked, whatever
// the test program was started with (nohup, a shell's trap '' INT); a body
// that wants one ignored sets that itself.
int in_child(int (*body)()) {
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

std::string child_result(int code) {
    if (code < 0) return "the child was ended by signal " + std::to_string(-code);
    if (code < static_cast<int>(sizeof kChildFailures / sizeof kChildFailures[0])) return kChildFailures[code];
    return "exit code " + std::to_string(code);
}

// SDL as the program runs it (its handlers on SIGTERM and SIGINT), SIGHUP
// ignored as under nohup; then the end: SDL quits, and every signal that
// comes after is noted.
int end_after_sdl_with_hangup_ignored() {
    signal(SIGHUP, SIG_IGN);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    host_end_quit_sdl();
    const int before = host_end_signals_noted();
    raise(SIGTERM);
    raise(SIGINT);
    raise(SIGTERM);
    if (host_end_signals_noted() != before + 3) return 2;
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (!(now.sa_flags & SA_RESTART)) return 3;
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler != SIG_IGN) return 4;
    // The copy started now: SIGTERM ends it, SIGHUP stays ignored there.
    const int copy = spawn_shell("kill -TERM $$; exit 9");
    if (copy == -1) return 7;
    if (!WIFSIGNALED(copy) || WTERMSIG(copy) != SIGTERM) return 5;
    const int hangup = spawn_shell("kill -HUP $$; exit 9");
    if (!WIFEXITED(hangup) || WEXITSTATUS(hangup) != 9) return 6;
    return 0;
}

// Raises the signal and gives what its handling wrote on standard error;
// false when that cannot be caught.
bool stderr_of_raise(int signal_number, std::string* said) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    const int saved = dup(STDERR_FILENO);
    if (saved < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
        close(ends[0]);
        close(ends[1]);
        if (saved >= 0) close(saved);
        return false;
    }
    raise(signal_number);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(ends[1]);
    char chunk[256];
    for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;) said->append(chunk, static_cast<size_t>(n));
    close(ends[0]);
    return true;
}

// A taken SIGHUP (not ignored at start) is noted as itself, not as the
// SIGTERM the hang-up rule turns it into while the run goes on, and the end
// goes on; the copy gets its default action and nothing blocked.
int end_with_hangup_taken() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    host_hangup_take();
    host_end_quit_sdl();
    const int before = host_end_signals_noted();
    std::string said;
    if (!stderr_of_raise(SIGHUP, &said)) return 10;
    if (host_end_signals_noted() != before + 1) return 2;
    if (said != "QVR1Recomp: SIGHUP while the run is ending: noted, the end goes on as it began\n") {
        std::fprintf(stderr, "the end wrote for a SIGHUP: %s", said.c_str());
        return 9;
    }
    const int copy = spawn_shell("kill -HUP $$; exit 9");
    if (copy == -1) return 7;
    if (!WIFSIGNALED(copy) || WTERMSIG(copy) != SIGHUP) return 5;
    // The copy's mask: no signal blocked (SigBlk of its status is all zero).
    const int mask = spawn_shell("grep -q '^SigBlk:[[:space:]]*0*$' /proc/self/status");
    if (!WIFEXITED(mask) || WEXITSTATUS(mask) != 0) return 8;
    return 0;
}

// Whether SDL has a quit request waiting; it is taken.
bool quit_requested() {
    SDL_PumpEvents();
    const bool requested = SDL_HasEvent(SDL_QUIT);
    SDL_FlushEvent(SDL_QUIT);
    return requested;
}

// The end begins while SDL runs (its handlers, the hang-up rule taken):
// each signal, one after the other, writes its own line and reaches SDL as
// a quit request (a taken SIGHUP as the SIGTERM the hang-up rule makes of
// it, with no line of its own); once SDL quits they are noted all the same.
int end_before_sdl_quits() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    host_hangup_take();
    host_end_signals_hold();
    const struct {
        int signal_number;
        const char* name;
    } signals[] = {{SIGTERM, "SIGTERM"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"},
                   {SIGTERM, "SIGTERM"}};
    for (const auto& sent : signals) {
        const int before = host_end_signals_noted();
        std::string said;
        if (!stderr_of_raise(sent.signal_number, &said)) return 10;
        if (host_end_signals_noted() != before + 1) return before == 0 ? 2 : 13;
        if (said != std::string("QVR1Recomp: ") + sent.name +
                        " while the run is ending: noted, the end goes on as it began\n") {
            std::fprintf(stderr, "the end wrote for a %s: %s", sent.name, said.c_str());
            return 11;
        }
        if (!quit_requested()) return 12;
    }
    host_end_quit_sdl();
    const int before = host_end_signals_noted();
    raise(SIGINT);
    raise(SIGHUP);
    if (host_end_signals_noted() != before + 2) return 2;
    return 0;
}

}  // namespace

TEST(RunEndSignals, FromTheEndsStartEachSignalIsNotedAndSdlStillGetsItUntilItQuits) {
    const int code = in_child(end_before_sdl_quits);
    EXPECT_EQ(code, 0) << child_result(code);
}

TEST(RunEndSignals, SignalsAfterSdlQuitsAreNotedAndAnIgnoredOneStaysIgnored) {
    const int code = in_child(end_after_sdl_with_hangup_ignored);
    EXPECT_EQ(code, 0) << child_result(code);
}

TEST(RunEndSignals, ATakenHangupIsNotedAndTheCopyStartedGetsTheDefaults) {
    const int code = in_child(end_with_hangup_taken);
    EXPECT_EQ(code, 0) << child_result(code);
}
