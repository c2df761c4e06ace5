// Sees every window a program maps on the X display, however briefly.
//
//   app_window_watch watch LIMIT_MS STOP LOG -- PROGRAM [ARG...]
//     Listens for map events on the root window from before the program
//     starts until after it ends (a window mapped and gone between two looks
//     is still seen), runs the program with its standard output and standard
//     error in LOG, and waits until it ends or LIMIT_MS pass (or, with STOP
//     1, until a window with a name was mapped); a program still running
//     then is killed. Prints "ended: CODE after MS ms" or "running after MS
//     ms", then "window: NAME" for each window mapped (sorted, once a name;
//     "(no name)" for one that had none, or was gone before it was asked),
//     then LOG. Exit code 0, or 2 when the display cannot be opened or the
//     program cannot be started.
//
//   app_window_watch stand-in DELAY_MS MS
//     A program that, DELAY_MS after its start, maps a window named
//     "stand-in" for MS milliseconds and ends: what a check of the first
//     kind must see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

int64_t now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A window gone before it is asked about is no error of the watch.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The window's name: _NET_WM_NAME (UTF-8) when set, else WM_NAME; empty
// when it has none or is gone.
std::string window_name(Display* display, Window window) {
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == utf8 && format == 8)
        name.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(display, window, &plain) && plain) name = plain;
        if (plain) XFree(plain);
    }
    return name;
}

void sleep_ms(int ms) {
    const timespec pause = {ms / 1000, static_cast<long>(ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
}

int stand_in(int delay_ms, int ms) {
    sleep_ms(delay_ms);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "app_window_watch: cannot open the display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 64, 48, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "stand-in");
    XMapWindow(display, window);
    XSync(display, False);
    sleep_ms(ms);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}

struct Seen {
    Window window;
    std::string name;
};

// Takes every event in the queue; a map of a new window is kept with its
// name as it is now.
void take_events(Display* display, std::vector<Seen>* seen) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const Window window = event.xmap.window;
        bool known = false;
        for (const Seen& s : *seen) known = known || s.window == window;
        if (!known) seen->push_back({window, window_name(display, window)});
    }
}

int watch(int64_t limit_ms, bool stop, const char* log, char** program) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "app_window_watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    // Listening from here on: every window the program maps is a child of
    // the root window when it is mapped (no window manager reparents it).
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const int out = ::open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        std::fprintf(stderr, "app_window_watch: cannot write %s: %s\n", log, std::strerror(errno));
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, out, 2);
    const int64_t start = now_ms();
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, program[0], &actions, nullptr, program, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out);
    if (spawned != 0) {
        std::fprintf(stderr, "app_window_watch: cannot start %s: %s\n", program[0], std::strerror(spawned));
        return 2;
    }

    std::vector<Seen> seen;
    int status = 0;
    bool ended = false;
    for (;;) {
        take_events(display, &seen);
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        if (stop) {
            bool named = false;
            for (Seen& s : seen) {
                if (s.name.empty()) s.name = window_name(display, s.window);
                named = named || !s.name.empty();
            }
            if (named) break;
        }
        if (now_ms() - start >= limit_ms) break;
        pollfd p = {ConnectionNumber(display), POLLIN, 0};
        ::poll(&p, 1, 5);
    }
    const int64_t elapsed = now_ms() - start;
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    // What the server did for the program before it ended reaches this
    // connection by a round trip made a moment after the end.
    sleep_ms(200);
    XSync(display, False);
    take_events(display, &seen);
    XCloseDisplay(display);

    if (ended)
        std::printf("ended: %d after %lld ms\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                    static_cast<long long>(elapsed));
    else
        std::printf("running after %lld ms\n", static_cast<long long>(elapsed));
    std::set<std::string> names;
    for (const Seen& s : seen) names.insert(s.name.empty() ? "(no name)" : s.name);
    for (const std::string& name : names) std::printf("window: %s\n", name.c_str());
    if (FILE* f = std::fopen(log, "rb")) {
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) std::fwrite(chunk, 1, n, stdout);
        std::fclose(f);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "stand-in") == 0) return stand_in(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc >= 7 && std::strcmp(argv[1], "watch") == 0 && std::strcmp(argv[5], "--") == 0)
        return watch(std::atoll(argv[2]), std::strcmp(argv[3], "1") == 0, argv[4], argv + 6);
    std::fprintf(stderr,
                 "usage: %s watch LIMIT_MS STOP LOG -- PROGRAM [ARG...]\n"
                 "       %s stand-in DELAY_MS MS\n",
                 argv[0], argv[0]);
    return 2;
}
