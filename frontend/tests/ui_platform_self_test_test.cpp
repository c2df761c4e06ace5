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

namespace {

TEST(UiPlatformSelfTest, PassesTwiceWithTwoSettingsFiles) {
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    char pattern[] = "/tmp/ui_platform_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::regex file_name(dir + "/settings-\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.ini");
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
        path = settings_file_path();
        EXPECT_TRUE(std::regex_match(path, file_name)) << path;
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(menu_bar_item_count(), 0);   // torn down
    settings_file_set_path(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The overrides take part in the load of its save-and-reload step, which
// then finds another record than it saved.
TEST(UiPlatformSelfTest, AnUpscalerOverrideFailsTheGraphicsRoundTrip) {
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    char pattern[] = "/tmp/ui_platform_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    menu_reset_for_test();
    env_set("QVR1_UPSCALER", "bilinear");
    testing::internal::CaptureStdout();
    EXPECT_EQ(platform_self_test(pattern), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    env_set("QVR1_UPSCALER", nullptr);
    settings_file_set_path(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

}  // namespace
