// Error message boxes: the message reaches stderr before the box opens. The
// box is drawn by the UI where it can be: its loop keeps handling events,
// so a termination signal (which SDL turns into a quit request) closes it
// and the caller ends the run as the failure says. Where only the system's
// box can be shown, a termination signal ends the process at once with the
// failure's exit code instead of being held back by the box. The hang-up
// signal, where the run takes it, is a termination signal as SIGTERM is
// (it sends SIGTERM), so both ways hold for it too. A hidden run
// (QVR1_SMOKE_TEST_HIDDEN) shows no box at all: nobody is there to answer
// it, so the line on stderr is the whole report and the caller goes on at
// once (it ends the run with the failure's code, or the run continues).
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/host_session.h"
#include "input/input_latch.h"
#include "util/env.h"

namespace {

volatile sig_atomic_t s_box_exit_code = 0;
HostBoxFn s_drawer = nullptr;

void box_signal_exit(int) { _exit(static_cast<int>(s_box_exit_code)); }

// SIGHUP becomes SIGTERM while SIGTERM has a handler (SDL's quit request,
// or the system box's exit above); otherwise SIGHUP's own default action.
void hangup_as_terminate(int) {
    struct sigaction term;
    if (sigaction(SIGTERM, nullptr, &term) == 0 && !(term.sa_flags & SA_SIGINFO) && term.sa_handler != SIG_DFL &&
        term.sa_handler != SIG_IGN) {
        kill(getpid(), SIGTERM);
        return;
    }
    signal(SIGHUP, SIG_DFL);
    raise(SIGHUP);
}

// The box with the places of the names in its text (count of them).
void error_box_show(const char* title, const char* line, const char* text, const BoxName* names, size_t count,
                    int exit_code) {
    // The message is on stderr before the box can block anything.
    std::fprintf(stderr, "%s: %s\n", title, line);
    std::fflush(stderr);
    if (env_flag("QVR1_SMOKE_TEST_HIDDEN")) return;
    if (s_drawer && s_drawer(title, text, names, count)) return;
    s_box_exit_code = exit_code;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = box_signal_exit;
    sigemptyset(&action.sa_mask);
    struct sigaction old_term, old_int;
    sigaction(SIGTERM, &action, &old_term);
    sigaction(SIGINT, &action, &old_int);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, g_host.window);
    // As after a box of the UI: what is held as it closes stays away from
    // the game until everything is up (the system's box is a window of its
    // own: the keys held there are forgotten as it goes).
    input_hold_until_released(1);
    sigaction(SIGTERM, &old_term, nullptr);
    sigaction(SIGINT, &old_int, nullptr);
}

} // namespace

bool host_hangup_take() {
    struct sigaction start;
    if (sigaction(SIGHUP, nullptr, &start) != 0) return false;
    // Ignored when the program started (nohup): the run goes on when its
    // terminal closes.
    if ((start.sa_flags & SA_SIGINFO) || start.sa_handler != SIG_DFL) return false;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = hangup_as_terminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGHUP, &action, nullptr) == 0;
}

void host_error_box_code(const char* title, const char* text, int exit_code) {
    host_error_box_shown(title, text, text, exit_code);
}

void host_error_box_text(const char* title, const HostBoxText* box, int exit_code) {
    error_box_show(title, box->line.c_str(), box->shown.c_str(), box->names.data(), box->names.size(), exit_code);
}

void host_error_box_shown(const char* title, const char* line, const char* text, int exit_code) {
    error_box_show(title, line, text, nullptr, 0, exit_code);
}

void host_error_box(const char* title, const char* text) { host_error_box_code(title, text, 0); }

void host_error_box_set_drawer(HostBoxFn fn) { s_drawer = fn; }
