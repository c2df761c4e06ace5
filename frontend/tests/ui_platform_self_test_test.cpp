// Platform self-test on a temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "settings/settings_file.h"
#include "util/env.h"
#include "ui/menu.h"
#include "ui/platform_self_test.h"
#include "ui_test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

// Both runs share one directory, and each must return 0, print exactly the pass line and leave the
// settings path on a file of its own.
TEST(UiPlatformSelfTest, PassesTwiceWithTwoSettingsFiles) {
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    const std::string pattern = scratch_folder_make("ui_platform_");
    ASSERT_FALSE(pattern.empty());
    const std::string dir = pattern;
    const std::regex file_name("settings-\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.ini");
    std::string paths[2];
    for (std::string& path : paths) {
        menu_reset_for_test();
        testing::internal::CaptureStdout();
        const int code = platform_self_test(dir.c_str());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(out,
                  "WINDOWS_PLATFORM_PASS: 23 graphics fields at min/mid/max, controls roundtrip, four dark menus, "
                  "scaler/color/aspect/frame-generation/pixel-aspect checkmarks, host preference roundtrips, "
                  "fullscreen menu bar detach/restore\n");
        // The loop variable is a reference, so this fills the array compared after the loop.
        path = settings_file_path();
        // The prefix test must come first: substr throws when the path is shorter than its start
        // offset. regex_match takes the whole remainder, so a file in a subfolder or with a longer
        // suffix fails.
        EXPECT_TRUE(path.rfind(dir + "/", 0) == 0 && std::regex_match(path.substr(dir.size() + 1), file_name))
            << path;
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(menu_bar_item_count(), 0);   // torn down
    // The settings path outlives the run, so it is reset before the directory it points into is
    // removed.
    settings_file_set_path(nullptr);
    // With an error_code, a failed removal does not throw and fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The overrides take part in the load of its save-and-reload step, which
// then finds another record than it saved.
TEST(UiPlatformSelfTest, AnUpscalerOverrideFailsTheGraphicsRoundTrip) {
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    const std::string pattern = scratch_folder_make("ui_platform_");
    ASSERT_FALSE(pattern.empty());
    menu_reset_for_test();
    // The environment belongs to the whole process, so the override is cleared below, before later
    // tests run.
    env_set("QVR1_UPSCALER", "bilinear");
    testing::internal::CaptureStdout();
    // EXPECT rather than ASSERT, so that a wrong code still reaches the cleanup.
    EXPECT_EQ(platform_self_test(pattern.c_str()), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    env_set("QVR1_UPSCALER", nullptr);
    settings_file_set_path(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

}  // namespace
