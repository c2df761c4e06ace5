// A private X server for tests that need a window system (the Direct3D
// layer presents to X11 windows): starts Xvfb on a free display number and
// moves SDL's video onto it; the test is skipped where Xvfb is missing.
// The test process's DISPLAY is restored afterwards, and the server ends.
#pragma once

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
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
        for (int attempt = 0; attempt < 20 && pid_ <= 0; ++attempt) {
            const int number = 120 + int((getpid() + attempt * 7) % 700);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (access(lock.c_str(), F_OK) == 0) continue;
            display_ = ":" + std::to_string(number);
            char* argv[] = {const_cast<char*>(path), const_cast<char*>(display_.c_str()),
                            const_cast<char*>("-screen"), const_cast<char*>("0"),
                            const_cast<char*>("1280x1024x24"), const_cast<char*>("-nolisten"),
                            const_cast<char*>("tcp"), nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
            pid_t pid = 0;
            const int rc = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
            posix_spawn_file_actions_destroy(&actions);
            if (rc != 0) continue;
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            bool up = false;
            for (int i = 0; i < 100 && !up; ++i) {
                struct stat st;
                up = stat(socket.c_str(), &st) == 0;
                int status = 0;
                if (!up && waitpid(pid, &status, WNOHANG) == pid) break;  // it ended (display taken)
                if (!up) usleep(50000);
            }
            if (up) {
                pid_ = pid;
            } else {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        if (pid_ <= 0) {
            *why = "Xvfb did not start";
            return false;
        }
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
