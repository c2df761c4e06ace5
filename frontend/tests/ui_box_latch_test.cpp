// Every box, picker and window of the UI that closes sets the one input
// latch, however it was opened (from a menu, by a hotkey, by the frame loop
// itself): what is held as it closes, and a key held since before it
// opened, reaches the game only once every key and button is up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024;
int g_frames = 0;
SDL_Keycode g_closing_key = SDLK_ESCAPE;

// Each frame of a modal loop: the key that closes it, once, on the second.
void show_frame(void*) {
    ui_host_draw_overlay(kWidth, kHeight);
    if (++g_frames == 2) {
        SDL_Event down = ui_test_key_event(g_closing_key, SDL_KEYDOWN);
        SDL_PushEvent(&down);
    }
    if (g_frames == 200) {
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

class UiBoxLatch : public ::testing::Test {
protected:
    void SetUp() override { ui_test_dialog_window("box latch test", kWidth, kHeight, show_frame, &window_, &context_); }
    void TearDown() override {
        ui_test_dialog_window_close(window_, context_);
        host_session_reset();
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace

TEST_F(UiBoxLatch, EveryBoxPickerAndWindowSetsTheLatchAsItCloses) {
    HostSettings settings;
    ControlsConfig controls;
    settings_defaults(&settings);
    controls_defaults(&controls);
    const char kFilter[] = "SNES ROM\0*.sfc\0";
    struct Case {
        const char* what;
        SDL_Keycode key;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"information box by Return", SDLK_RETURN, [] { ui_info_box("Controller rumble", "Connect one."); }},
        {"error box by Return", SDLK_RETURN, [] { ui_error_box("Unable to write in-game saves", "Disk full."); }},
        {"question box by Escape", SDLK_ESCAPE, [] { ui_question_box("Choose", "Folder?"); }},
        {"file picker by Escape", SDLK_ESCAPE, [&] { std::free(picker_open_file("Choose a file", kFilter)); }},
        {"folder picker by Escape", SDLK_ESCAPE, [] { std::free(picker_choose_folder("Choose a folder")); }},
        {"settings window by Escape", SDLK_ESCAPE,
         [&] { settings_window_run(nullptr, &settings, &controls, 0); }},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_host.input_latch = 0;
        g_frames = 0;
        g_closing_key = c.key;
        c.run();
        EXPECT_LT(g_frames, 200) << "the key did not close it";
        EXPECT_EQ(g_host.input_latch, 1) << "the game's input is free after it closed";
        ui_test_drain_events();
    }
    testing::internal::GetCapturedStderr();
}
