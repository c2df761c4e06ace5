// The Assist page's switch as the app sets it: the controls page's list
// reaches the frame loop's own switch (assist_set_enabled), which stores the
// entry chosen, also where it is the value this start was given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/host_session.h"
#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kAssistPage = 5;
constexpr int kAssistSwitch = 3300;

class AppAssistSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratch_folder_make("app_assist_switch_");
        ASSERT_FALSE(dir_.empty());
        ini_ = dir_ + "/windows.ini";
        saved_ = g_controls;
        // The program's link: the switch is the frame loop's.
        const UiAppLink link = {nullptr, nullptr, nullptr, [](void*, int flag) { assist_set_enabled(flag); },
                                nullptr, nullptr};
        ui_app_set(&link);
    }
    void TearDown() override {
        settings_window_end();
        settings_window_reset_for_test();
        ui_app_set(nullptr);
        settings_file_reset_for_test();
        g_controls = saved_;
        std::remove(ini_.c_str());
        ::rmdir(dir_.c_str());
    }
    // A start with QVR1_ASSIST_TEST_INPUT set: windows.ini holding file_text,
    // the assists on for this run alone, held as the start-up holds them.
    void start(const std::string& file_text) {
        std::ofstream(ini_, std::ios::binary) << file_text;
        settings_file_reset_for_test();
        settings_file_set_path(ini_.c_str());
        controls_load(&g_controls);
        controls_override_hold(offsetof(ControlsConfig, assist_enabled), g_controls.assist_enabled, 1);
        g_controls.assist_enabled = 1;
    }
    // The line of windows.ini that sets key ("" when none does).
    std::string ini_line(const std::string& key) const {
        std::ifstream in(ini_, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "=", 0) == 0) return line;
        return "";
    }
    std::string dir_, ini_;
    ControlsConfig saved_{};
};

// With the assists given for this start and the file's switch off, the
// shown entry "Enabled" chosen is stored, as the other entry is.
TEST_F(AppAssistSwitch, TheEntryChosenIsStoredAlsoTheOneShown) {
    struct Case {
        const char* entry;
        int value;
        const char* stored;
    };
    const Case cases[] = {
        {"Enabled", 1, "assist_enabled0=1"},
        {"Disabled", 0, "assist_enabled0=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        start("[ControlsV1]\nassist_enabled0=0\n");
        settings_window_reset_for_test();
        ASSERT_EQ(settings_window_begin(&g_host_settings, &g_controls, kAssistPage), 1);
        const SettingsControl* control = settings_window_control(kAssistSwitch);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->choices.size(), 2u);
        ASSERT_EQ(control->choices[static_cast<size_t>(c.value)].text, c.entry);
        EXPECT_EQ(settings_window_value(kAssistSwitch), 1) << "the window shows this start's assists";
        settings_window_select(kAssistSwitch, c.value);
        EXPECT_EQ(g_controls.assist_enabled, c.value);
        EXPECT_EQ(ini_line("assist_enabled0"), c.stored) << "windows.ini after \"" << c.entry << "\" was chosen";
        settings_window_end();
    }
}

}  // namespace
