// The last stretch of a run's end. SDL turns SIGTERM and SIGINT into a quit
// request while it runs, and SDL_Quit puts them back to their default action
// (and SIGHUP, taken as SIGTERM, with them): a second Ctrl+C or a service
// manager's repeated SIGTERM would then end the process in the middle of the
// end's last writes (the last attempt at the settings windows.ini refused,
// the edition registry, the start of the copy Game > Change ROM... chose).
// From just before SDL quits until the process exits, these three signals
// only note that they came. They are neither blocked nor ignored: a copy
// started from here (posix_spawn) begins with their default actions and an
// empty mask, as this one did, so SDL and the hang-up rule take them there
// again. A signal ignored when the end begins (SIGHUP under nohup) stays
// ignored.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <SDL.h>

#include "app/host_session.h"

namespace {

// The line a noted signal writes, with write(2): the one way a handler may
// safely say it.
void say_noted(int signal_number) {
    static const char kTerm[] = "QVR1Recomp: SIGTERM while the run is ending: noted, the end goes on as it began\n";
    static const char kInt[] = "QVR1Recomp: SIGINT while the run is ending: noted, the end goes on as it began\n";
    static const char kHup[] = "QVR1Recomp: SIGHUP while the run is ending: noted, the end goes on as it began\n";
    const char* text = kHup;
    size_t size = sizeof kHup - 1;
    if (signal_number == SIGTERM) {
        text = kTerm;
        size = sizeof kTerm - 1;
    } else if (signal_number == SIGINT) {
        text = kInt;
        size = sizeof kInt - 1;
    }
    const ssize_t written = ::write(STDERR_FILENO, text, size);
    (void)written;
}

volatile sig_atomic_t s_noted = 0;

void note_signal(int signal_number) {
    const int saved_errno = errno;
    s_noted = s_noted + 1;
    say_noted(signal_number);
    errno = saved_errno;
}

}  // namespace

void host_end_signals_hold() {
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    // A write in progress when the signal comes goes on rather than failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        if (sigaction(signal_number, nullptr, &now) != 0) continue;
        if (!(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN) continue;
        sigaction(signal_number, &action, nullptr);
    }
}

int host_end_signals_noted() { return static_cast<int>(s_noted); }

void host_end_quit_sdl() {
    host_end_signals_hold();
    SDL_Quit();
}
