// A box over the game window fits the window, however long the paths it
// names: a missing state of a path of thousands of bytes shows its reason
// and its OK button inside a 1280 x 800 window, the path cut by the naming
// rule ("...", the file's own name kept); a relative name in a working
// folder of 3,000 bytes keeps its own name, the folder cut; a short path is
// shown whole; a message whose words alone are too long scrolls, its OK
// still inside, and a name in it is shown whole (no cut would make it fit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>
#include <sys/stat.h>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/host_session.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr char kTitle[] = "QVR1Recomp";

// What a frame of the box showed, and the steps that close it by a click
// on OK.
struct Seen {
    int frames = 0;
    bool box = false;
    ImRect rect;              // the box
    ImRect ok;                // its OK button, as the pointer found it
    bool ok_hovered = false;  // the pointer over OK finds OK
    bool scrolls = false;     // the text sits in a child that scrolls
    std::string text;         // the glyphs drawn, in reading order, no spaces
};
Seen g_seen;

// The visible ASCII glyphs a window and its children drew, row by row and
// left to right, with nothing between rows (a word wrapped onto the next
// row reads on).
std::string drawn_text(ImGuiWindow* box) {
    ImFont* font = GImGui->IO.Fonts->Fonts[0];
    std::vector<std::pair<std::pair<float, float>, char>> glyphs;
    for (ImGuiWindow* w : GImGui->Windows) {
        if (w != box && w->ParentWindow != box) continue;
        for (const ImDrawVert& v : w->DrawList->VtxBuffer)
            for (const ImFontGlyph& g : font->Glyphs)
                if (g.Visible && g.Codepoint > ' ' && g.Codepoint < 0x7F && v.uv.x == g.U0 && v.uv.y == g.V0) {
                    // The row by the top of its line (the glyph's own offset taken off).
                    const float line = v.pos.y - g.Y0 * GImGui->FontSize / font->FontSize;
                    glyphs.push_back({{std::round(line), v.pos.x}, static_cast<char>(g.Codepoint)});
                    break;
                }
    }
    std::sort(glyphs.begin(), glyphs.end());
    std::string out;
    for (const auto& g : glyphs) out += g.second;
    return out;
}

void show_frame(void*) {
    ui_host_draw_overlay(kWidth, kHeight);
    const int frame = ++g_seen.frames;
    ImGuiWindow* box = ImGui::FindWindowByName(kTitle);
    const float s = ui_host_scale();
    const float width = 110.0f * s;
    const ImVec2 ok = box ? ImVec2(box->DC.CursorStartPos.x + width * 0.5f,
                                   box->DC.CursorMaxPos.y - ImGui::GetFrameHeight() * 0.5f)
                          : ImVec2(0, 0);
    if (frame == 4 && box && box->Active) {
        g_seen.box = true;
        g_seen.rect = box->Rect();
        g_seen.text = drawn_text(box);
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->ParentWindow == box && w->ScrollMax.y > 0.0f) g_seen.scrolls = true;
        ui_host_set_pointer(1, ok.x, ok.y, 0);
    }
    if (frame == 5) {
        g_seen.ok_hovered = box && GImGui->HoveredId == ImHashStr("OK", 0, box->ID);
        g_seen.ok = ImRect(ok.x - width * 0.5f, ok.y - ImGui::GetFrameHeight() * 0.5f, ok.x + width * 0.5f,
                           ok.y + ImGui::GetFrameHeight() * 0.5f);
        ui_host_set_pointer(1, ok.x, ok.y, 1);
    }
    if (frame == 6) ui_host_set_pointer(1, ok.x, ok.y, 0);
    if (frame == 200) {
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

// A path of `bytes` bytes: folders of ten characters down to "in.state".
std::string long_path(size_t bytes) {
    std::string path;
    for (int i = 0; path.size() + 11 + 9 <= bytes; ++i) {
        char part[16];
        std::snprintf(part, sizeof part, "/folder%03d", i % 1000);
        path += part;
    }
    path += std::string(bytes - path.size() - 9, 'x');
    return path + "/in.state";
}

class UiBoxFit : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test_dialog_window("box fit test", kWidth, kHeight, show_frame, &window_, &context_);
        host_error_box_set_drawer(ui_error_box);
    }
    void TearDown() override {
        host_error_box_set_drawer(nullptr);
        ui_host_set_pointer(0, 0, 0, 0);
        ui_test_dialog_window_close(window_, context_);
        host_session_reset();
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(UiBoxFit, ABoxFitsTheWindowWithItsReasonAndOK) {
    struct Case {
        const char* what;
        HostBoxText box;
        std::vector<std::string> shown;   // drawn (without spaces), in this order
        bool cut;                         // a name is cut ("..." drawn)
        bool scrolls;
    };
    const std::string shortest = long_path(40);
    const std::string message(6000, 'w');
    // A state named by a relative name in a working folder of 3,000 bytes:
    // the folder is cut before the file's own name.
    char start[4096];
    ASSERT_NE(::getcwd(start, sizeof start), nullptr);
    char tmpl[] = "/tmp/qvr1_box_fit_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    std::string deep = tmpl;
    while (deep.size() < 3000) {
        deep += "/" + std::string(std::min<size_t>(200, 3000 - deep.size()), 'u');
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep;
    }
    ASSERT_EQ(::chdir(deep.c_str()), 0);
    const HostBoxText relative = host_box_state_input("in.state", "does not exist");
    ASSERT_EQ(::chdir(start), 0);
    std::filesystem::remove_all(tmpl);
    const Case cases[] = {
        {"a missing state, a relative name in a folder of 3,000 bytes", relative,
         {"Statefilein.state(relativeto/tmp/qvr1_box_fit_", "...)doesnotexist."}, true, false},
        {"a missing state, a path of 4,025 bytes", host_box_state_input(long_path(4025).c_str(), "does not exist"),
         {"UnabletoloadQVR1_SAVESTATE_INPUT.Statefile/folder000", "/in.statedoesnotexist."}, true, false},
        {"a missing state, a path of 3,033 bytes", host_box_state_input(long_path(3033).c_str(), "does not exist"),
         {"Statefile/folder000", "/in.statedoesnotexist."}, true, false},
        {"a missing state, a short path", host_box_state_input(shortest.c_str(), "does not exist"),
         {"Statefile" + shortest + "doesnotexist."}, false, false},
        // Two names: the first is cut first; the second, the variable's
        // own path, stays whole where cutting the first is enough.
        {"a named input, its path long", host_box_named_input("cannot open the file", "QVR1_STARTUP_SCRIPT",
                                                              long_path(4025).c_str()),
         {"cannotopenthefile", "QVR1_STARTUP_SCRIPT=/folder000", "/in.state"}, true, false},
        {"a reader's message of 6,000 bytes", host_box_message(message.c_str()), {"wwwwwwww"}, false, true},
        // Words too long for the screen whatever is cut: the names whole,
        // and the text scrolls.
        {"a state of a 300-byte path, a reason of 6,000 bytes",
         host_box_state_input(long_path(300).c_str(), message.c_str()), {long_path(300), "wwwwwwww"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seen = Seen();
        testing::internal::CaptureStderr();
        host_error_box_text(kTitle, &c.box, 20);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(g_seen.box) << "no box was drawn";
        EXPECT_LT(g_seen.frames, 200) << "a click on OK did not close the box";
        const ImRect screen(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight));
        EXPECT_TRUE(screen.Contains(g_seen.rect)) << "the box " << g_seen.rect.Min.x << "," << g_seen.rect.Min.y
                                                  << " to " << g_seen.rect.Max.x << "," << g_seen.rect.Max.y
                                                  << " is not inside the window";
        EXPECT_TRUE(g_seen.rect.Contains(g_seen.ok)) << "OK is not inside the box";
        EXPECT_TRUE(g_seen.ok_hovered) << "OK is not where the box's last row is";
        size_t at = 0;
        for (const std::string& part : c.shown) {
            const size_t found = g_seen.text.find(part, at);
            EXPECT_NE(found, std::string::npos) << "\"" << part << "\" not drawn in order in: " << g_seen.text;
            if (found != std::string::npos) at = found + part.size();
        }
        EXPECT_EQ(g_seen.text.find("...") != std::string::npos, c.cut) << g_seen.text;
        EXPECT_EQ(g_seen.scrolls, c.scrolls);
        ui_test_drain_events();
    }
}

}  // namespace
