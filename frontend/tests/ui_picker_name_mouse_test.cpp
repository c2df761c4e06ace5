// The pickers by a real mouse on a private X server: Xvfb, the X11 video
// driver and xdotool's pointer, over a game window as Game > Change ROM...
// and the music pack's folder picker show them. A name chosen in the list
// is opened by its own bytes after a click into the name field, and reaches
// windows.ini as it is; an edit in the field is what is opened. Skipped
// where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/host_session.h"
#include "rom_identity.h"
#include "settings/settings_file.h"
#include "support/xvfb_session.h"
#include "ui/menu.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"
#include "util/digest.h"
#include "util/env.h"
#include "tests/support/scratch_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1100, kHeight = 900;
constexpr char kMusicFolderTitle[] = "Choose extracted MSU-1 folder containing track-N.pcm";
constexpr int kFrameLimit = 500;   // a dialog not answered by then is quit

// The steps the test takes after each frame the modal loops draw: the first
// runs after every frame until it reports that it is done.
struct Driver {
    std::deque<std::function<bool()>> steps;
    int frames = 0;
    std::vector<std::string> failures;
    SDL_Window* window = nullptr;
    // Held on the X server: the dialog may end before it is let go.
    std::string key_down;
    int button_down = 0;
};
Driver g_driver;

void show_frame(void*) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(g_driver.window, &w, &h);
    ui_host_draw_overlay(w, h);
    SDL_GL_SwapWindow(g_driver.window);
    ++g_driver.frames;
    if (!g_driver.steps.empty() && g_driver.steps.front()()) g_driver.steps.pop_front();
    if (g_driver.frames > kFrameLimit && g_driver.frames % 50 == 1) {
        // Not answered: a quit request ends the dialog (and any box after
        // it) as cancelled.
        if (g_driver.frames < kFrameLimit + 50) g_driver.failures.push_back("the dialog was still open after its script");
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

const char* status_text(void*) { return ""; }

// Runs xdotool with these arguments; false when it did not end with 0.
bool xdotool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("xdotool"));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool xdotool_found() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/xdotool").c_str(), X_OK) == 0) return true;
    return false;
}

unsigned long x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<unsigned long>(info.info.x11.window);
}

ImGuiWindow* window_named(const char* name) { return ImGui::FindWindowByName(name); }

ImGuiWindow* entries_of(ImGuiWindow* picker) {
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->ParentWindow == picker && (w->Flags & ImGuiWindowFlags_ChildWindow)) return w;
    return nullptr;
}

using Locator = std::function<bool(float*, float*, ImGuiID*)>;

// One click by the X server's pointer at the point a locator gives (after
// the frame before): the pointer moves there, the expected item must be
// under it, the button goes down, ImGui sees it down, the button goes up and
// ImGui sees it up. count 2 is a double click.
void add_click(Locator locate, const std::string& what, int count = 1) {
    auto point = std::make_shared<ImVec2>();
    auto expect = std::make_shared<ImGuiID>(0);
    g_driver.steps.push_back([=] {
        float x = 0, y = 0;
        ImGuiID id = 0;
        if (!locate(&x, &y, &id)) return false;   // not drawn yet: try after the next frame
        *point = ImVec2(float(int(x)), float(int(y)));
        *expect = id;
        const std::string xid = std::to_string(x11_window(g_driver.window));
        if (!xdotool({"mousemove", "--sync", "--window", xid, std::to_string(int(x)), std::to_string(int(y))}))
            g_driver.failures.push_back(what + ": xdotool could not move the pointer");
        return true;
    });
    auto waited = std::make_shared<int>(0);
    for (int i = 0; i < count; ++i) {
        g_driver.steps.push_back([=] {
            if (!xdotool({"mousedown", "1"})) g_driver.failures.push_back(what + ": xdotool could not press");
            g_driver.button_down = 1;
            return true;
        });
        g_driver.steps.push_back([=] {
            if (!GImGui->IO.MouseDown[0] && ++*waited < 60) return false;
            // The pointer's position reaches ImGui with the press (SDL reads
            // the server's pointer again on a button): the item under it
            // is the one that takes the press.
            const ImVec2 at = GImGui->IO.MousePos;
            if (i == 0 && (at.x != point->x || at.y != point->y))
                g_driver.failures.push_back(what + ": the pointer is not where it was moved");
            if (i == 0 && *expect && GImGui->HoveredId != *expect) g_driver.failures.push_back(what + ": not under the pointer");
            if (!xdotool({"mouseup", "1"})) g_driver.failures.push_back(what + ": xdotool could not release");
            g_driver.button_down = 0;
            *waited = 0;
            return true;
        });
        g_driver.steps.push_back([=] {
            if (GImGui->IO.MouseDown[0] && ++*waited < 60) return false;
            *waited = 0;
            return true;
        });
    }
}

void add_wait(int frames) {
    auto left = std::make_shared<int>(frames);
    g_driver.steps.push_back([=] { return --*left <= 0; });
}

// After a dialog: a key or the button that ended it is let go, and ImGui
// is handed every event still on its way (a release it missed would leave
// the key down in the next dialog, where it repeats).
void settle() {
    if (!g_driver.key_down.empty()) xdotool({"keyup", g_driver.key_down});
    if (g_driver.button_down) xdotool({"mouseup", "1"});
    g_driver.key_down.clear();
    g_driver.button_down = 0;
    SDL_Event event;
    while (SDL_WaitEventTimeout(&event, 100)) ui_host_feed_event(&event);
}

bool any_key_down() {
    for (bool down : GImGui->IO.KeysDown)
        if (down) return true;
    return false;
}

// Keys by their X names, each let go once ImGui has seen it down (ImGui
// misses a key pressed and released between two of its frames).
void add_keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        auto frames = std::make_shared<int>(0);
        g_driver.steps.push_back([=] {
            if (*frames == 0) {
                if (!xdotool({"keydown", key})) g_driver.failures.push_back("xdotool could not press " + key);
                g_driver.key_down = key;
            }
            if (++*frames < 2 || (!any_key_down() && *frames < 60)) return false;
            if (!xdotool({"keyup", key})) g_driver.failures.push_back("xdotool could not release " + key);
            g_driver.key_down.clear();
            *frames = 0;
            return true;
        });
        g_driver.steps.push_back([=] { return !any_key_down() || ++*frames >= 60; });
    }
}

// Row `row` of the picker's list.
Locator list_row(const char* title, int row) {
    return [=](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* picker = window_named(title);
        ImGuiWindow* list = picker && picker->Active ? entries_of(picker) : nullptr;
        if (!list) return false;
        const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
        *x = list->DC.CursorStartPos.x + 40.0f;
        *y = list->DC.CursorStartPos.y + row * line + GImGui->FontSize * 0.5f;
        *id = 0;
        return true;
    };
}

// The name field: the row under the list, its left end.
Locator name_field(const char* title, const char* label) {
    return [=](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* picker = window_named(title);
        ImGuiWindow* list = picker && picker->Active ? entries_of(picker) : nullptr;
        if (!list) return false;
        *x = list->Pos.x + 60.0f;
        *y = list->Pos.y + list->Size.y + GImGui->Style.ItemSpacing.y + ImGui::GetFrameHeight() * 0.5f;
        *id = ImHashStr(label, 0, picker->ID);
        return true;
    };
}

// The first of the buttons that end the picker ("Open", "Choose folder").
Locator first_button(const char* title, const char* label) {
    return [=](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* picker = window_named(title);
        if (!picker || !picker->Active) return false;
        *x = picker->DC.CursorStartPos.x + 70.0f * ui_host_scale();
        *y = picker->DC.CursorMaxPos.y - ImGui::GetFrameHeight() * 0.5f;
        *id = ImHashStr(label, 0, picker->ID);
        return true;
    };
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class UiPickerNameMouse : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#ifdef QVR1_TESTS_SKIP_OPENGL
        // Every case skips there (see SetUp); no server is started for them.
        return;
#endif
        std::string why;
        if (!xdotool_found()) {
            skip_ = "xdotool not installed";
            return;
        }
        xvfb_ = new XvfbSession;
        if (!xvfb_->start(&why)) {
            skip_ = why;
            delete xvfb_;
            xvfb_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    void SetUp() override {
#ifdef QVR1_TESTS_SKIP_OPENGL
        GTEST_SKIP() << "the OpenGL driver's own allocations read as leaks under the sanitizers";
#endif
        if (!xvfb_) GTEST_SKIP() << skip_;
        const std::string pattern = scratch_folder_make("ui_picker_name_");
        ASSERT_FALSE(pattern.empty());
        root_ = fs::canonical(pattern);
        const UiTestGlWindow made = ui_test_gl_window("picker name test", kWidth, kHeight, 0, &window_, &context_);
        ASSERT_NE(made, kUiTestGlNoWindow) << SDL_GetError();
        if (made == kUiTestGlNoContext) GTEST_SKIP() << "no OpenGL 3.3 core context on Xvfb: " << SDL_GetError();
        ASSERT_NE(x11_window(window_), 0u) << SDL_GetError();
        ui_test_drain_events();
        // windows.ini of the test's own; the cartridge picker as the menu
        // installs it, the UI's error box for a refused image.
        settings_file_reset_for_test();
        settings_file_set_path((root_ / "windows.ini").c_str());
        menu_reset_for_test();
        menu_platform_init(window_);
        menu_bar_create();
        settings_window_reset_for_test();
        picker_reset_for_test();
        host_error_box_set_drawer(ui_error_box);
        const UiAppLink link = {nullptr, nullptr, nullptr, nullptr, show_frame, status_text};
        ui_app_set(&link);
        g_driver = Driver();
        g_driver.window = window_;
        show_frame(nullptr);
        ASSERT_EQ(ui_host_can_show_dialog(), 1);
        // A cartridge image of the supported size, admitted by its digest.
        image_.resize(kRomSupportedLength);
        for (size_t i = 0; i < image_.size(); ++i) image_[i] = static_cast<char>(i * 7 + (i >> 12));
        uint8_t digest[32];
        char hex[65];
        sha256(image_.data(), image_.size(), digest);
        sha256_hex(digest, hex);
        env_set("QVR1_ALLOW_ROM_SHA256", hex);
    }
    void TearDown() override {
        env_set("QVR1_ALLOW_ROM_SHA256", nullptr);
        host_error_box_set_drawer(nullptr);
        ui_fake_app_install();
        settings_window_end();
        settings_window_reset_for_test();
        picker_reset_for_test();
        if (window_) {
            menu_platform_shutdown();
            menu_reset_for_test();
        }
        settings_file_reset_for_test();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        ui_test_drain_events();
        g_driver = Driver();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    void write_image(const fs::path& path) { std::ofstream(path, std::ios::binary) << image_; }

    static XvfbSession* xvfb_;
    static std::string skip_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    fs::path root_;
    std::string image_;
};
XvfbSession* UiPickerNameMouse::xvfb_ = nullptr;
std::string UiPickerNameMouse::skip_;

// Each name is clicked in the list, then the name field is clicked once
// (nothing typed), then the picker is ended by Open, Return or a double
// click on the name: the file opens, or the folder is chosen, by the name's
// own bytes, and windows.ini holds them. An edit in the field makes its
// text the name. A click on the list's first row gives the list the keys:
// Return opens the row chosen, Down first chooses the next.
TEST_F(UiPickerNameMouse, AListedNameSurvivesAClickIntoTheNameField) {
    enum End { kButton, kKeys, kDoubleClick, kListKeys };
    struct Case {
        const char* what;
        const char* listed;              // the entry clicked
        int folder;                      // the folder picker (the music pack's)
        End end;
        std::vector<std::string> keys;   // typed into the field (kKeys)
        const char* opened;              // what is opened, when not the name listed
    };
    const std::vector<std::string> return_key = {"Return"};
    const Case cases[] = {
        {"an emoji (U+1F3AE), Open", "game\xF0\x9F\x8E\xAE.sfc", 0, kButton, {}, nullptr},
        {"an emoji (U+1F3AE), Return", "game\xF0\x9F\x8E\xAE.sfc", 0, kKeys, return_key, nullptr},
        {"a byte that is not UTF-8, Open", "game\xFF.sfc", 0, kButton, {}, nullptr},
        {"a byte that is not UTF-8, Return", "game\xFF.sfc", 0, kKeys, return_key, nullptr},
        {"a byte that is not UTF-8, double click", "game\xFF.sfc", 0, kDoubleClick, {}, nullptr},
        // ImGui would read "##" in a label as the end of the text shown and
        // "###" as the start of an ID.
        {"hash marks, double click", "y###z##1.sfc", 0, kDoubleClick, {}, nullptr},
        {"a folder with hash marks, Choose folder", "pack##2", 1, kButton, {}, nullptr},
        {"a folder with an emoji (U+1F3B5), Choose folder", "\xF0\x9F\x8E\xB5 pack", 1, kButton, {}, nullptr},
        {"a folder with an emoji (U+1F3B5), Return", "\xF0\x9F\x8E\xB5 pack", 1, kKeys, return_key, nullptr},
        // The emoji's box and ".sfc" are taken out and ".sfc" typed again:
        // the field then names the other file.
        {"an edit", "game\xF0\x9F\x8E\xAE.sfc", 0, kKeys,
         {"End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "period", "s", "f", "c", "Return"},
         "game.sfc"},
        {"a click on the list, Return", "game\xFF.sfc", 0, kListKeys, return_key, "game.sfc"},
        {"a click on the list, Down, Return", "game\xFF.sfc", 0, kListKeys, {"Down", "Return"}, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = root_ / ("case" + std::to_string(n++));
        fs::create_directory(dir);
        if (c.folder) {
            fs::create_directory(dir / c.listed);
        } else {
            write_image(dir / c.listed);
            write_image(dir / "game.sfc");
        }
        const char* title = c.folder ? kMusicFolderTitle : kRomDialogTitle;
        picker_start_in_folder_of(title, (dir / "x").c_str());
        // Folders first, then files by name: "game.sfc" comes before the
        // names whose fifth byte is above 0x7F.
        const int row = c.folder ? 0 : 1;
        g_driver = Driver();
        g_driver.window = window_;
        add_wait(3);
        if (c.end == kListKeys) {
            add_click(list_row(title, 0), "the list's first row");
            add_wait(2);
            add_keys(c.keys);
        } else {
            add_click(list_row(title, row), "the listed name");
            add_wait(2);
            add_click(name_field(title, c.folder ? "Folder" : "File name"), "the name field");
            add_wait(2);
        }
        if (c.end == kButton) add_click(first_button(title, c.folder ? "Choose folder" : "Open"), "the first button");
        if (c.end == kKeys) add_keys(c.keys);
        if (c.end == kDoubleClick) {
            // ImGui's time for a double click, long enough for a loaded machine.
            g_driver.steps.push_back([] {
                GImGui->IO.MouseDoubleClickTime = 2.0f;
                return true;
            });
            add_click(list_row(title, row), "the listed name, twice", 2);
        }
        const std::string expected = (dir / (c.opened ? c.opened : c.listed)).string();
        char* chosen = nullptr;
        if (c.folder) {
            // The music pack's chooser keeps the folder as it is chosen.
            chosen = picker_choose_folder(title);
            if (chosen) ini_write_path("MSU1", chosen);
        } else {
            chosen = rom_path_choose_dialog();   // Game > Change ROM...
        }
        settle();
        GImGui->IO.MouseDoubleClickTime = 0.30f;
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        const std::string got = chosen ? chosen : "";
        std::free(chosen);
        EXPECT_EQ(got, expected) << "nothing chosen means the picker said no (\"File not found\", \"Not a folder\")";
        const std::string line = std::string(c.folder ? "MSU1=" : "QVR1=") + expected + "\n";
        EXPECT_NE(read_file(root_ / "windows.ini").find(line), std::string::npos)
            << "windows.ini does not hold the path's bytes:\n" << read_file(root_ / "windows.ini");
    }
}

}  // namespace
