// Settings window: pages, the CRT preset rules, binding lists, controller
// navigation and the modal loop's ways out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "util/env.h"

#include <algorithm>
#include "ui_test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr uint32_t kUp = 0x1, kDown = 0x2, kLeft = 0x4, kRight = 0x8, kStart = 0x10, kBack = 0x20,
                   kLeftShoulder = 0x100, kRightShoulder = 0x200, kA = 0x1000, kB = 0x2000, kGuide = 0x10000;

class UiSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        settings_window_reset_for_test();
        settings_defaults(&settings_);
        controls_defaults(&controls_);
    }
    void TearDown() override {
        settings_window_end();
        settings_window_reset_for_test();
    }
    // One navigation tick with these buttons held, after a tick with none.
    void press(uint32_t buttons) {
        settings_window_nav(0, 1);
        settings_window_nav(buttons, 1);
    }
    HostSettings settings_;
    ControlsConfig controls_;
};

TEST_F(UiSettingsWindow, ShouldersWalkThePagesAndWrap) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 0), 1);
    press(kLeftShoulder);
    EXPECT_EQ(settings_window_page(), 7);   // Game -> Credits
    press(kRightShoulder);
    EXPECT_EQ(settings_window_page(), 0);
    press(kRightShoulder);
    EXPECT_EQ(settings_window_page(), 1);
    EXPECT_EQ(settings_window_focus_id(), 1000);   // first tab stop after a page change
    // A held shoulder does not repeat.
    settings_window_nav(kRightShoulder, 1);
    settings_window_nav(kRightShoulder, 1);
    EXPECT_EQ(settings_window_page(), 1);
    // Without the input focus nothing happens.
    settings_window_nav(0, 0);
    settings_window_nav(kRightShoulder, 0);
    EXPECT_EQ(settings_window_page(), 1);
}

TEST_F(UiSettingsWindow, TabButtonsAndFieldRowsFollowTheTable) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 2), 1);
    const SettingsControl* preset = settings_window_control(2007);
    ASSERT_NE(preset, nullptr);
    ASSERT_EQ(preset->choices.size(), 4u);
    EXPECT_EQ(preset->choices[3].text, "Custom");
    EXPECT_EQ(preset->x, 280);
    EXPECT_EQ(preset->y, 65);
    const SettingsControl* curvature = settings_window_control(2014);
    ASSERT_NE(curvature, nullptr);
    EXPECT_EQ(curvature->y, 65 + 48 * 7);
    EXPECT_EQ(curvature->choices.size(), 101u);
    EXPECT_EQ(settings_window_value(2014), 50);
    EXPECT_EQ(settings_window_control(2000), nullptr);   // a page-1 row
    settings_window_click(1003);
    EXPECT_EQ(settings_window_page(), 3);
    ASSERT_NE(settings_window_control(2015), nullptr);
    EXPECT_EQ(settings_window_control(2015)->choices.front().value, 1);   // window scale starts at 1
    settings_window_click(1001);
    EXPECT_EQ(settings_window_value(2003), 3);   // reconstruction default
}

// In a window narrower than the row of tabs (the 1x window is 256 units
// wide) the tabs wrap into rows that fit, and the page moves below them.
TEST_F(UiSettingsWindow, TabsWrapToTheWindowWidth) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 2), 1);
    const std::vector<SettingsControl>& list = settings_window_controls();
    const struct {
        int width, rows;
    } kCases[] = {{860, 1}, {600, 2}, {256, 4}, {120, 8}, {60, 8}};
    for (const auto& [width, rows] : kCases) {
        SCOPED_TRACE(width);
        int tabs_bottom = 0, rows_seen = 0, last_y = -1;
        for (int i = 0; i < kSettingsPageCount; ++i) {
            const SettingsControl* tab = settings_window_control(1000 + i);
            ASSERT_NE(tab, nullptr);
            int x = 0, y = 0;
            settings_window_place(*tab, width, &x, &y);
            if (width >= 2 * 12 + tab->w) {
                EXPECT_LE(x + tab->w, width) << tab->text;
            }
            if (y != last_y) ++rows_seen, last_y = y;
            tabs_bottom = std::max(tabs_bottom, y + tab->h);
        }
        EXPECT_EQ(rows_seen, rows);
        EXPECT_EQ(settings_window_page_height(width), 740 + 40 * (rows - 1));
        for (const SettingsControl& c : list) {
            if (c.id >= 1000 && c.id < 1000 + kSettingsPageCount) continue;
            int x = 0, y = 0;
            settings_window_place(c, width, &x, &y);
            EXPECT_EQ(x, c.x);
            EXPECT_GT(y, tabs_bottom) << c.text << " " << c.id;
            if (width == 860) {
                EXPECT_EQ(y, c.y);
            }
        }
    }
}

// In a narrow window the status line takes the room of the text drawn:
// a lead byte followed by ASCII ("\xF0ab") is drawn as U+FFFD, three bytes,
// and the ASCII after it (ImGui's own decoder would take all three bytes as
// one character), so such a status wraps into more lines than its own bytes
// would, and the row of buttons below it starts below those lines.
TEST_F(UiSettingsWindow, NarrowStatusLineIsAsHighAsItsDrawnText) {
    // Eight units a byte, twenty a line, wrapped to the width given.
    const SettingsMeasureFn measure = [](const char* text, int wrap, int* w, int* h) {
        const int width = 8 * static_cast<int>(std::strlen(text));
        *w = wrap > 0 ? std::min(width, wrap) : width;
        *h = 20 * (wrap > 0 ? std::max(1, (width + wrap - 1) / wrap) : 1);
    };
    std::string status_text;
    for (int i = 0; i < 30; ++i) status_text += "\xF0" "ab";
    char saved[sizeof g_host.status_text];
    std::memcpy(saved, g_host.status_text, sizeof saved);
    std::snprintf(g_host.status_text, sizeof g_host.status_text, "%s", status_text.c_str());
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 0), 1);
    std::vector<SettingsPlaced> placed;
    settings_window_layout(400, measure, &placed);
    std::memcpy(g_host.status_text, saved, sizeof saved);
    const std::vector<SettingsControl>& list = settings_window_controls();
    int status = -1, save = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].kind == kSettingsStatus) status = static_cast<int>(i);
        if (list[i].id == 1200) save = static_cast<int>(i);
    }
    ASSERT_GE(status, 0);
    ASSERT_GE(save, 0);
    const SettingsPlaced& line = placed[static_cast<size_t>(status)];
    // 30 times U+FFFD "ab": 150 bytes, 1200 units, four lines in the 376
    // units there are (its own 90 bytes would take two).
    constexpr int kDrawnHeight = 80;
    EXPECT_EQ(line.w, 376);
    EXPECT_EQ(line.h, kDrawnHeight);
    EXPECT_GE(placed[static_cast<size_t>(save)].y, line.y + kDrawnHeight) << "Quick Save is drawn over the status line";
}

TEST_F(UiSettingsWindow, PresetAndCustomRules) {
    crt_preset_apply(&settings_.crt, 1);   // studio monitor
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 2), 1);
    settings_window_select(2008, 70);   // scanlines
    EXPECT_EQ(settings_window_edited()->crt.scanlines, 70);
    EXPECT_EQ(settings_window_edited()->crt.preset, 3);
    settings_window_build_page();
    EXPECT_EQ(settings_window_value(2007), 3);

    settings_window_select(2007, 2);   // "Soft" fills the block and rebuilds the page
    const CrtSettings& crt = settings_window_edited()->crt;
    const int expected[8] = {2, 35, 50, 2, 20, 60, 40, 67};
    const int got[8] = {crt.preset, crt.scanlines, crt.sharpness, crt.mask,
                        crt.mask_strength, crt.glow, crt.halation, crt.curvature};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_EQ(settings_window_value(2008), 35);
    EXPECT_EQ(settings_window_value(2014), 67);

    settings_window_select(2007, 3);   // "Custom" changes nothing else
    EXPECT_EQ(settings_window_edited()->crt.scanlines, 35);
    EXPECT_EQ(settings_window_edited()->crt.preset, 3);
}

TEST_F(UiSettingsWindow, BindingListsLeaveOutReservedKeys) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 4), 1);
    const SettingsControl* keys = settings_window_control(3100);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->choices.front().text, "Unbound");
    EXPECT_EQ(keys->choices.front().value, 0);
    bool has_a = false;
    for (const SettingsChoice& c : keys->choices) {
        EXPECT_NE(c.value, 41);
        EXPECT_FALSE(c.value >= 58 && c.value <= 69) << c.value;
        EXPECT_NE(c.value, 227);
        EXPECT_NE(c.value, 231);
        EXPECT_FALSE(c.text.empty());
        has_a = has_a || (c.value == SDL_SCANCODE_A && c.text == "A");
    }
    EXPECT_TRUE(has_a);
    EXPECT_EQ(settings_window_value(3100), 82);   // Up arrow of player 1

    const SettingsControl* pads = settings_window_control(3200);
    ASSERT_NE(pads, nullptr);
    ASSERT_EQ(pads->choices.size(), 1u + 15u + 12u);
    EXPECT_EQ(pads->choices[1].value, 1);
    EXPECT_EQ(pads->choices[15].value, 15);
    EXPECT_EQ(pads->choices[16].value, 100);
    EXPECT_EQ(pads->choices[16].text.back(), '-');
    EXPECT_EQ(pads->choices[27].value, 111);
    EXPECT_EQ(pads->choices[27].text.back(), '+');
}

TEST_F(UiSettingsWindow, ControlsPageEditsTheChosenPlayer) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 4), 1);
    settings_window_select(3000, 1);   // player 2
    EXPECT_EQ(settings_window_player(), 1);
    EXPECT_EQ(settings_window_value(3100), 0);
    settings_window_select(3100, SDL_SCANCODE_I);
    settings_window_select(3201, 101);
    settings_window_select(3001, 2);
    settings_window_select(3002, 40);
    EXPECT_EQ(controls_.keys[12], SDL_SCANCODE_I);
    EXPECT_EQ(controls_.pads[13], 101);
    EXPECT_EQ(controls_.source[1], 2);
    EXPECT_EQ(controls_.deadzone[1], 40);
    EXPECT_EQ(controls_.keys[0], 82);   // player 1 untouched
    settings_window_click(1005);
    settings_window_select(3311, SDL_SCANCODE_F);
    settings_window_select(3320, 110);
    EXPECT_EQ(controls_.assist_keys[1], SDL_SCANCODE_F);
    EXPECT_EQ(controls_.assist_pads[0], 110);
}

TEST_F(UiSettingsWindow, DpadMovesFocusAndChangesCombos) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 1), 1);
    EXPECT_EQ(settings_window_focus_id(), 1000);
    press(kUp);   // wraps to the last tab stop
    EXPECT_EQ(settings_window_focus_id(), 2006);
    press(kDown);
    EXPECT_EQ(settings_window_focus_id(), 1000);
    // Ten stops down: eight tabs, two bottom buttons, then the first row.
    for (int i = 0; i < 10; ++i) press(kDown);
    EXPECT_EQ(settings_window_focus_id(), 2000);
    press(kRight);
    EXPECT_EQ(settings_window_edited()->display, 1);
    press(kRight);   // no item past the last
    EXPECT_EQ(settings_window_edited()->display, 1);
    press(kLeft);
    EXPECT_EQ(settings_window_edited()->display, 0);
    // A on a tab button switches pages.
    settings_window_focus_set(1004);
    press(kA);
    EXPECT_EQ(settings_window_page(), 4);
}

TEST_F(UiSettingsWindow, ControllerWaysOut) {
    struct Case {
        uint32_t first, second;
        int closes;
    };
    const Case cases[] = {
        {0, kB, 1}, {0, kGuide, 1}, {kStart, kStart | kBack, 1}, {kBack, kBack | kStart, 1},
        {kStart, kStart, 0}, {kStart | kBack, kStart | kBack, 0},   // nothing newly pressed
    };
    for (const Case& c : cases) {
        settings_window_reset_for_test();
        ASSERT_EQ(settings_window_begin(&settings_, &controls_, 0), 1);
        settings_window_nav(c.first, 0);   // the state when the window opened
        settings_window_nav(c.second, 1);
        EXPECT_EQ(settings_window_is_open(), !c.closes) << c.first << " " << c.second;
        EXPECT_EQ(settings_window_end(), c.closes);
    }
}

TEST_F(UiSettingsWindow, BottomButtonsSetTheResult) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 0), 1);
    settings_window_click(1100);
    EXPECT_EQ(settings_window_is_open(), 0);
    EXPECT_EQ(settings_window_end(), 1);
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 6), 1);
    settings_window_click(1101);
    EXPECT_EQ(settings_window_end(), 0);
}

// The window on the run's record, as the app opens it: every choice is
// applied to the run's record and saved as the frame loop does.
class UiSettingsWindowRun : public UiSettingsWindow {
protected:
    static constexpr const char* kHeld[] = {"QVR1_DISPLAY", "QVR1_CRT_PRESET", "QVR1_UPSCALER", "QVR1_SCREEN",
                                            "QVR1_RECONSTRUCT_MODE"};
    void SetUp() override {
        UiSettingsWindow::SetUp();
        dir_ = scratch_folder_make("ui_settings_run_");
        ASSERT_FALSE(dir_.empty());
        ini_ = dir_ + "/windows.ini";
        settings_file_reset_for_test();
        settings_file_set_path(ini_.c_str());
        for (const char* name : kHeld) env_set(name, nullptr);
        s_run = &run_;
        const UiAppLink link = {nullptr, nullptr, apply, nullptr, nullptr, nullptr};
        ui_app_set(&link);
    }
    void TearDown() override {
        UiSettingsWindow::TearDown();
        ui_fake_app_install();
        for (const char* name : kHeld) env_set(name, nullptr);
        settings_file_reset_for_test();
        s_run = nullptr;
        std::remove(ini_.c_str());
        ::rmdir(dir_.c_str());
    }
    static void apply(void*, HostSettings* edited) {
        *s_run = *edited;
        settings_save(s_run);
    }
    // The start: windows.ini holding file_text, the variable set.
    void start(const std::string& file_text, const char* variable, const char* value) {
        std::ofstream(ini_, std::ios::binary) << file_text;
        if (variable) env_set(variable, value);
        settings_load_run(&run_);
        for (const char* name : kHeld) env_set(name, nullptr);   // reads from here on see the file
    }
    std::string ini_text() const {
        std::ifstream in(ini_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return "\n" + text.str();
    }
    bool ini_has(const std::string& line) const { return ini_text().find("\n" + line + "\n") != std::string::npos; }
    static int row_of(size_t field) { return settings_field_row(field); }
    static inline HostSettings* s_run = nullptr;
    HostSettings run_{};
    std::string dir_, ini_;
};

// An entry chosen in a list, the one shown among them, is the user's
// setting, stored as the same choice in a menu is; a CRT preset stores its
// values with it, also those it shares with the preset the start was given.
TEST_F(UiSettingsWindowRun, ChoiceOfAFieldHeldForThisStartIsStored) {
    const size_t crt = offsetof(HostSettings, crt);
    struct Case {
        const char* file;
        const char* variable;
        const char* value;
        size_t field;
        int chosen;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"[GraphicsV1]\nscreen=0\n", "QVR1_SCREEN", "crt", offsetof(HostSettings, screen), 1, {"screen=1"}},
        {"[GraphicsV1]\ndisplay=0\n", "QVR1_DISPLAY", "crt", offsetof(HostSettings, display), 1, {"display=1"}},
        {"[GraphicsV1]\nupscaler=0\n", "QVR1_UPSCALER", "bilinear", offsetof(HostSettings, upscaler), 1,
         {"upscaler=1"}},
        {"[GraphicsV1]\nreconstruct_mode=1\n", "QVR1_RECONSTRUCT_MODE", "4",
         offsetof(HostSettings, reconstruct_mode), 4, {"reconstruct_mode=4"}},
        {"[GraphicsV1]\ncrt.preset=0\n", "QVR1_CRT_PRESET", "soft", crt + offsetof(CrtSettings, preset), 2,
         {"crt.preset=2", "crt.scanlines=35", "crt.mask=2", "crt.curvature=67"}},
        // Studio monitor and Living room share the fine grille (mask 1).
        {"[GraphicsV1]\ncrt.preset=3\ncrt.mask=3\n", "QVR1_CRT_PRESET", "studio", crt + offsetof(CrtSettings, preset),
         0, {"crt.preset=0", "crt.mask=1", "crt.scanlines=55", "crt.curvature=50"}},
        // Without a variable the entry shown writes what the file holds.
        {"[GraphicsV1]\nupscaler=0\n", nullptr, nullptr, offsetof(HostSettings, upscaler), 0, {"upscaler=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "no variable") + " " + c.stored.front());
        settings_window_reset_for_test();
        settings_file_reset_for_test();
        settings_file_set_path(ini_.c_str());
        start(c.file, c.variable, c.value);
        const int row = row_of(c.field);
        ASSERT_GE(row, 0);
        ASSERT_EQ(settings_window_begin(&run_, &controls_, kGraphicsFieldTable[row].page), 1);
        settings_window_select(2000 + row, c.chosen);
        for (const std::string& line : c.stored) EXPECT_TRUE(ini_has(line)) << line << " in" << ini_text();
        settings_window_end();
    }
}

// The aspect, the level edge and fullscreen the start was given (held by
// the start-up) are stored when chosen in the window too; Left and Right
// move to another entry and back, a change as any.
TEST_F(UiSettingsWindowRun, ShownEntryOfTheStartsAspectAndKeysBackToItAreStored) {
    start("[GraphicsV1]\naspect=1\nedge=3\nfullscreen=0\n", nullptr, nullptr);
    settings_override_hold(offsetof(HostSettings, aspect), 1, 2);
    settings_override_hold(offsetof(HostSettings, edge), 3, 1);
    settings_override_hold(offsetof(HostSettings, fullscreen), 0, 1);
    run_.aspect = 2;
    run_.edge = 1;
    run_.fullscreen = 1;
    ASSERT_EQ(settings_window_begin(&run_, &controls_, 3), 1);
    settings_window_select(2000 + row_of(offsetof(HostSettings, aspect)), 2);
    EXPECT_TRUE(ini_has("aspect=2")) << ini_text();
    EXPECT_TRUE(ini_has("edge=3")) << "a held field not chosen stays the file's" << ini_text();
    EXPECT_TRUE(ini_has("fullscreen=0")) << ini_text();
    settings_window_focus_set(2000 + row_of(offsetof(HostSettings, edge)));
    settings_window_key(SDLK_RIGHT, 0);
    EXPECT_TRUE(ini_has("edge=2")) << ini_text();
    settings_window_key(SDLK_LEFT, 0);
    EXPECT_TRUE(ini_has("edge=1")) << ini_text();
    settings_window_focus_set(2000 + row_of(offsetof(HostSettings, fullscreen)));
    settings_window_key(SDLK_RIGHT, 0);   // no entry past Fullscreen: nothing chosen
    EXPECT_TRUE(ini_has("fullscreen=0")) << ini_text();
    settings_window_select(2000 + row_of(offsetof(HostSettings, fullscreen)), 1);
    EXPECT_TRUE(ini_has("fullscreen=1")) << ini_text();
}

class UiSettingsWindowLoop : public UiSettingsWindow {
protected:
    void SetUp() override {
        UiSettingsWindow::SetUp();
        ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
        ui_test_drain_events();
    }
    void TearDown() override {
        ui_test_drain_events();
        UiSettingsWindow::TearDown();
    }
};

TEST_F(UiSettingsWindowLoop, EscapeClosesWithResultZero) {
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    EXPECT_EQ(settings_window_run(nullptr, &settings_, &controls_, 0), 0);
    EXPECT_EQ(settings_window_is_open(), 0);
}

TEST_F(UiSettingsWindowLoop, KeyboardNavigationThenEscape) {
    // Shift+Tab from the first stop wraps to the last one of the Game page
    // ("Quit to desktop"); Return presses it, which closes the window.
    SDL_Event events[3];
    std::memset(events, 0, sizeof events);
    events[0].type = SDL_KEYDOWN;
    events[0].key.keysym.sym = SDLK_TAB;
    events[0].key.keysym.mod = KMOD_LSHIFT;
    events[1].type = SDL_KEYDOWN;
    events[1].key.keysym.sym = SDLK_LEFT;   // nothing on a button
    events[2].type = SDL_KEYDOWN;
    events[2].key.keysym.sym = SDLK_RETURN;
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(settings_window_run(nullptr, &settings_, &controls_, 0), 0);
    EXPECT_EQ(settings_window_is_open(), 0);
}

TEST_F(UiSettingsWindowLoop, QuitRequestEndsTheWindowAndStaysQueued) {
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(settings_window_run(nullptr, &settings_, &controls_, 3), 0);
    SDL_Event seen;
    bool quit_seen = false;
    while (SDL_PollEvent(&seen)) quit_seen = quit_seen || seen.type == SDL_QUIT;
    EXPECT_TRUE(quit_seen);
}

TEST_F(UiSettingsWindowLoop, OpeningWhileOpenReturnsAtOnce) {
    ASSERT_EQ(settings_window_begin(&settings_, &controls_, 2), 1);
    EXPECT_EQ(settings_window_run(nullptr, &settings_, &controls_, 0), 0);
    EXPECT_EQ(settings_window_is_open(), 1);
    EXPECT_EQ(settings_window_page(), 2);
}

}  // namespace
