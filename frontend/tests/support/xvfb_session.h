// A private X server for tests that need a window system (the Direct3D
// layer presents to X11 windows): starts Xvfb on a display number it
// chooses itself and moves SDL's video onto it once the server accepts
// connections; the test is skipped where Xvfb is missing.
// The test process's DISPLAY is restored afterwards, and the server ends.
#pragma once

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, names[1], 3);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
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

private:
    pid_t pid_ = 0;
    bool active_ = false;
    std::string display_;
    bool had_display_ = false, had_driver_ = false;
    std::string old_display_, old_driver_;
};
