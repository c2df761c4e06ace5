// Shared set-up of the UI tests: SDL video on a headless driver.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <vector>

// The commands the UI sent to the frame loop's stand-in, in order, each with
// whether it came while the UI was drawn.
struct UiFakeCommand {
    int command;
    int while_drawing;
};
extern std::vector<UiFakeCommand> g_ui_fake_commands;
// Installs the app's stand-in again (after a test that installed its own).
void ui_fake_app_install();

inline bool ui_test_sdl_video() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    unsetenv("DISPLAY");
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

inline void ui_test_drain_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}
