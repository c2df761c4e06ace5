// A private X server for tests that need a window system (the Direct3D
// layer presents to X11 windows): starts Xvfb on a display number it
// chooses itself and moves SDL's video onto it once the server accepts
// connections; the test is skipped where Xvfb is missing.
// The test process's DISPLAY is restored afterwards, and the server ends:
// at stop(), or with the test process however that ends (an abort, a
// sanitizer's report, a signal), as the kernel then ends it. start() is
// called from the thread that outlives the session (the test's main
// thread): the kernel ends the server with the thread that started it.
#pragma once

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

class XvfbSession {
public:
    // False (with the reason) when no server could be started.
    bool start(std::string* why) {
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* path = nullptr;
        for (const char* c : candidates)
            if (access(c, X_OK) == 0) path = c;
        if (!path) {
            *why = "Xvfb not installed";
            return false;
        }
        // Xvfb chooses a free display number itself (one whose sockets no
        // other server holds) and names it on fd 3 once it accepts
        // connections; -noreset keeps it from resetting when its last client
        // leaves, while which a client that connects can be refused.
        int names[2];
        if (pipe2(names, O_CLOEXEC) != 0) {
            *why = "no pipe for Xvfb's display number";
            return false;
        }
        char* argv[] = {const_cast<char*>(path), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                        const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x1024x24"),
                        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), const_cast<char*>("-noreset"),
                        nullptr};
        // The child asks for SIGTERM when its parent ends (posix_spawn cannot
        // ask for it) and, should the parent have ended already, ends; it
        // calls only what is safe between fork and exec.
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
            if (names[1] == 3) fcntl(3, F_SETFD, 0); else dup2(names[1], 3);
            // The server holds none of the test's other descriptors (a pipe
            // a reader waits on to end, as a death test's parent does).
            close_range(4, ~0U, 0);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execve(path, argv, environ);
            _exit(127);
        }
        const int rc = pid > 0 ? 0 : -1;
        close(names[1]);
        std::string number;
        if (rc == 0) {
            // The number and its newline, within 10 s; an end of file means
            // the server ended.
            for (;;) {
                pollfd ready = {names[0], POLLIN, 0};
                if (poll(&ready, 1, 10000) <= 0) break;
                char c = 0;
                if (read(names[0], &c, 1) != 1 || c == '\n') break;
                number += c;
            }
        }
        close(names[0]);
        if (rc != 0 || number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            if (rc == 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
            *why = "Xvfb did not start";
            return false;
        }
        pid_ = pid;
        display_ = ":" + number;
        const char* old_display = getenv("DISPLAY");
        const char* old_driver = getenv("SDL_VIDEODRIVER");
        had_display_ = old_display != nullptr;
        had_driver_ = old_driver != nullptr;
        if (old_display) old_display_ = old_display;
        if (old_driver) old_driver_ = old_driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        active_ = true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *why = std::string("SDL video on Xvfb: ") + SDL_GetError();
            stop();
            return false;
        }
        return true;
    }
    void stop() {
        if (!active_) return;
        active_ = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (had_display_) setenv("DISPLAY", old_display_.c_str(), 1); else unsetenv("DISPLAY");
        if (had_driver_) setenv("SDL_VIDEODRIVER", old_driver_.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

    ~XvfbSession() { stop(); }
    const std::string& display() const { return display_; }
    // The server's process while it runs, 0 otherwise.
    pid_t server() const { return pid_; }

private:
    pid_t pid_ = 0;
    bool active_ = false;
    std::string display_;
    bool had_display_ = false, had_driver_ = false;
    std::string old_display_, old_driver_;
};
