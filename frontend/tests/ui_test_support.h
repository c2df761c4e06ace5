// Shared set-up of the UI tests: SDL video on a headless driver.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "input/key_retype.h"
#include "ui/menu.h"
#include "ui/picker_model.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"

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

// What ui_test_gl_window made: the window with its context current, no
// window at all (a failure), or a window without an OpenGL 3.3 core context
// (the driver has none: the test skips; the window is made all the same).
enum UiTestGlWindow { kUiTestGlReady, kUiTestGlNoWindow, kUiTestGlNoContext };

// A window of width x height (SDL_WINDOW_OPENGL and `flags`) with an OpenGL
// 3.3 core context made current, for the tests that draw the UI as the
// program does. SDL_GetError says why when it is not ready.
inline UiTestGlWindow ui_test_gl_window(const char* title, int width, int height, Uint32 flags, SDL_Window** window,
                                        SDL_GLContext* context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    *context = nullptr;
    *window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | flags);
    if (!*window) return kUiTestGlNoWindow;
    *context = SDL_GL_CreateContext(*window);
    if (!*context) return kUiTestGlNoContext;
    SDL_GL_MakeCurrent(*window, *context);
    return kUiTestGlReady;
}

inline void ui_test_drain_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

// The set-up of a fixture that draws the UI with the menu bar (skipped under
// the sanitizers, QVR1_TESTS_SKIP_OPENGL): SDL video, a
// hidden window of width x height with its OpenGL 3.3 core context (the
// test skips without one), no events pending, and the bar made anew. A
// failure or a skip shows in the test: the fixture returns when
// HasFatalFailure() or IsSkipped().
inline void ui_test_menu_window(const char* title, int width, int height, SDL_Window** window,
                                SDL_GLContext* context) {
#ifdef QVR1_TESTS_SKIP_OPENGL
    GTEST_SKIP() << "the OpenGL driver's own allocations read as leaks under the sanitizers";
#endif
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    const UiTestGlWindow made = ui_test_gl_window(title, width, height, SDL_WINDOW_HIDDEN, window, context);
    ASSERT_NE(made, kUiTestGlNoWindow) << SDL_GetError();
    if (made == kUiTestGlNoContext) GTEST_SKIP() << "no OpenGL 3.3 core context: " << SDL_GetError();
    ui_test_drain_events();
    key_retype_start();
    key_retype_reset_for_test();
    menu_reset_for_test();
    menu_platform_init(*window);
    menu_bar_create();
}

// Its tear-down: the bar (when the window was made), the context, the
// window, and the events they left.
inline void ui_test_menu_window_close(SDL_Window* window, SDL_GLContext context) {
    if (window) {
        menu_platform_shutdown();
        menu_reset_for_test();
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    ui_test_drain_events();
}

inline const char* ui_test_no_status(void*) { return ""; }

// The set-up of a fixture whose boxes and pickers run their modal loops
// over that window as the program runs them: ui_test_menu_window, the
// settings window and the pickers anew, each frame of a modal loop drawn
// by show_frame (the app's hook), dialogs shown on the headless driver, and
// one frame drawn. As there, the fixture returns when HasFatalFailure() or
// IsSkipped().
inline void ui_test_dialog_window(const char* title, int width, int height, void (*show_frame)(void*),
                                  SDL_Window** window, SDL_GLContext* context) {
    ui_test_menu_window(title, width, height, window, context);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
    settings_window_reset_for_test();
    picker_reset_for_test();
    const UiAppLink link = {nullptr, nullptr, nullptr, nullptr, show_frame, ui_test_no_status};
    ui_app_set(&link);
    ui_host_force_dialogs_for_test(1);
    ui_host_draw_overlay(width, height);
    ASSERT_EQ(ui_host_can_show_dialog(), 1);
}

// Its tear-down: the app's stand-in again, no dialogs on the headless
// driver, the settings window and the pickers reset, then the window's.
inline void ui_test_dialog_window_close(SDL_Window* window, SDL_GLContext context) {
    ui_fake_app_install();
    ui_host_force_dialogs_for_test(0);
    settings_window_end();
    settings_window_reset_for_test();
    picker_reset_for_test();
    ui_test_menu_window_close(window, context);
}

// A key's event as SDL hands it over: a press (an auto-repeat of a held key
// when repeat is set) or a release (type SDL_KEYUP).
inline SDL_Event ui_test_key_event(SDL_Keycode key, Uint32 type, int repeat = 0) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = static_cast<Uint8>(repeat);
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

// What X makes of a key's press or release, as SDL passes it on before the
// key events it makes of it (input/key_retype.h), the key's scancode
// standing in for its X code. The fixtures ask SDL for these events.
inline void ui_test_push_x_key(SDL_Keycode key, bool press) {
    ASSERT_TRUE(key_retype_push_x_key_for_test(SDL_GetScancodeFromKey(key) & 0xFF, press ? 1 : 0))
        << "SDL did not queue the window system's event: " << SDL_GetError();
}

// A key event as SDL queues it under X: the window system's event first.
inline void ui_test_push_as_x(SDL_Event event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        ui_test_push_x_key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
    SDL_PushEvent(&event);
}

// A key event as the event poll takes it under X, for a test that hands it
// to the UI itself: the window system's event before it noted, then the
// event (the queue holds no other window-system event).
inline SDL_Event* ui_test_take_as_x(SDL_Event* event) {
    ui_test_push_x_key(event->key.keysym.sym, event->type == SDL_KEYDOWN);
    SDL_Event x;
    if (SDL_PeepEvents(&x, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0) key_retype_take(&x);
    key_retype_take(event);
    return event;
}

// The text a key press types, as SDL hands it over after the press.
inline SDL_Event ui_test_text_event(const char* text) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    return event;
}

// One click on "Game" at the left of the bar, with the frames `draw` draws
// between its steps; the pointer stays there.
inline void ui_test_click_game(const std::function<void()>& draw) {
    const float y = menu_bar_height() * 0.5f;
    ui_host_set_pointer(1, 20.0f, y, 0);
    draw();
    ui_host_set_pointer(1, 20.0f, y, 1);
    draw();
    ui_host_set_pointer(1, 20.0f, y, 0);
    draw();
    draw();
}

// Key down and key up of key, each handed to the UI as the event poll hands
// it over and followed by a frame; 1 when the UI took the key down (the key
// up of a key that closed a menu comes after it closed).
inline int ui_test_menu_press(SDL_Keycode key, const std::function<void()>& draw) {
    SDL_Event event = ui_test_key_event(key, SDL_KEYDOWN);
    const int down = menu_handle_event(ui_test_take_as_x(&event));
    draw();
    event = ui_test_key_event(key, SDL_KEYUP);
    menu_handle_event(ui_test_take_as_x(&event));
    draw();
    return down;
}
