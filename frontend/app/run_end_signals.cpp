// The end of a run, from the moment it begins until the process exits: a
// second Ctrl+C or a service manager's repeated SIGTERM must not end the
// process in the middle of the end's last writes (the final in-game save,
// the last attempt at the settings windows.ini refused, the edition
// registry, the start of the copy Game > Change ROM... chose). SDL turns
// SIGTERM and SIGINT into a quit request while it runs, and SDL_Quit puts
// them back to their default action (and SIGHUP, taken as SIGTERM, with
// them). So from the end's start these three signals note that they came;
// while SDL still runs the note is followed by what SDL does with the
// signal (SIGHUP as the SIGTERM the hang-up rule makes of it), so a box the
// end shows still closes on it, and once SDL quits the note is all. They
// are neither blocked nor ignored: a copy started from here (posix_spawn)
// begins with their default actions and an empty mask, as this one did, so
// SDL and the hang-up rule take them there again. A signal ignored when the
// end begins (SIGHUP under nohup) stays ignored.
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

using Handler = void (*)(int);
// What each signal is passed on to after its note while SDL runs (null:
// nothing), and as which signal: the handler it had when the end began,
// SIGTERM's for a taken SIGHUP.
struct PassOn {
    int signal_number;
    Handler handler;
    int as;
};
PassOn s_pass_on[] = {{SIGTERM, nullptr, SIGTERM}, {SIGINT, nullptr, SIGINT}, {SIGHUP, nullptr, SIGTERM}};
volatile sig_atomic_t s_passing = 0;
struct sigaction s_noting {};

void note_signal(int signal_number) {
    const int saved_errno = errno;
    s_noted = s_noted + 1;
    say_noted(signal_number);
    if (s_passing) {
        for (const PassOn& pass : s_pass_on) {
            if (pass.signal_number != signal_number || !pass.handler) continue;
            pass.handler(pass.as);
            // SDL's handler sets itself again; the note stays first. The
            // three signals are blocked while this runs, so none of them
            // meets SDL's alone meanwhile.
            sigaction(pass.as, &s_noting, nullptr);
        }
    }
    errno = saved_errno;
}

bool is_function(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

}  // namespace

void host_end_signals_hold() {
    // Made once: the handler sets it again.
    if (s_noting.sa_handler != note_signal) {
        sigemptyset(&s_noting.sa_mask);
        for (const PassOn& pass : s_pass_on) sigaddset(&s_noting.sa_mask, pass.signal_number);
        // A write in progress when the signal comes goes on rather than
        // failing with EINTR.
        s_noting.sa_flags = SA_RESTART;
        s_noting.sa_handler = note_signal;
    }
    Handler had[3] = {};
    bool set[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        struct sigaction now {};
        if (sigaction(s_pass_on[i].signal_number, nullptr, &now) != 0) continue;
        if (!(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN) continue;
        // Held already: what it passes on stays.
        if (!(now.sa_flags & SA_SIGINFO) && now.sa_handler == note_signal) continue;
        had[i] = is_function(now) ? now.sa_handler : nullptr;
        set[i] = true;
    }
    // A taken SIGHUP (the hang-up rule's handler) sends SIGTERM: it is
    // passed on as that, to what SIGTERM is passed on to.
    if (had[2]) had[2] = set[0] ? had[0] : s_pass_on[0].handler;
    for (size_t i = 0; i < 3; ++i) {
        if (!set[i]) continue;
        s_pass_on[i].handler = had[i];
        sigaction(s_pass_on[i].signal_number, &s_noting, nullptr);
        if (had[i]) s_passing = 1;
    }
}

int host_end_signals_noted() { return static_cast<int>(s_noted); }

void host_end_quit_sdl() {
    host_end_signals_hold();
    // Nothing reads SDL's quit request once it has quit.
    s_passing = 0;
    SDL_Quit();
}
