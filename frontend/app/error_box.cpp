// Error message boxes: the message reaches stderr before the box opens, and
// a termination signal while the box is up ends the process with the exit
// code of the failure being reported instead of being held back by the box.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/host_session.h"

namespace {

volatile sig_atomic_t s_box_exit_code = 0;

void box_signal_exit(int) { _exit(static_cast<int>(s_box_exit_code)); }

} // namespace

void host_error_box_code(const char* title, const char* text, int exit_code) {
    // The message is on stderr before the box can block anything.
    std::fprintf(stderr, "%s: %s\n", title, text);
    std::fflush(stderr);
    s_box_exit_code = exit_code;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = box_signal_exit;
    sigemptyset(&action.sa_mask);
    struct sigaction old_term, old_int;
    sigaction(SIGTERM, &action, &old_term);
    sigaction(SIGINT, &action, &old_int);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, g_host.window);
    sigaction(SIGTERM, &old_term, nullptr);
    sigaction(SIGINT, &old_int, nullptr);
}

void host_error_box(const char* title, const char* text) { host_error_box_code(title, text, 0); }
