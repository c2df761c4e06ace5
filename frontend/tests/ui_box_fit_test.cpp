// A box over the game window fits the window, however long the paths it
// names: a missing state of a path of thousands of bytes shows its reason
// and its OK button inside a 1280 x 800 window, the path cut by the naming
// rule ("...", the file's own name kept); a relative name in a working
// folder of 3,000 bytes keeps its own name, the folder cut; a short path is
// shown whole; a message whose words alone are too long scrolls, its OK
// still inside, and a name in it is shown whole (no cut would make it fit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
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
#include "sram_file.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"
#include "tests/support/scratch_folder.h"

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

// The name of a folder of 3,000 bytes under `top`: folders of 200 "u"s
// (the last one shorter).
std::string long_folder_name(const std::string& top) {
    std::string deep = top;
    while (deep.size() < 3000) deep += "/" + std::string(std::min<size_t>(200, 3000 - deep.size()), 'u');
    return deep;
}

// Runs inside with a working folder of 3,000 bytes under `top`, a new
// folder of the test's own (made here and removed again, the working
// folder taken back); false when the folders cannot be made or inside
// fails. The folder's name decides where a box naming it wraps, and so how
// far the folder is cut.
bool in_long_folder(const std::string& top, const std::function<bool()>& inside) {
    char start[4096];
    if (!::getcwd(start, sizeof start)) return false;
    const std::string deep = long_folder_name(top);
    const std::string first = deep.substr(0, deep.find('/', top.size() + 1));  // the folder made in top
    std::string part = top;
    bool made = true;
    while (made && part.size() < deep.size()) {
        part = deep.substr(0, deep.find('/', part.size() + 1));
        made = ::mkdir(part.c_str(), 0755) == 0;
    }
    made = made && ::chdir(deep.c_str()) == 0 && inside();
    const bool back = ::chdir(start) == 0;
    std::error_code ec;
    std::filesystem::remove_all(first, ec);
    return made && back;
}

// What a box of a state file named relatively, "in.state" in a working
// folder of 3,000 bytes under `top`, says.
bool relative_state_box(const std::string& top, HostBoxText* box) {
    return in_long_folder(top, [box] {
        *box = host_box_state_input("in.state", "does not exist");
        return true;
    });
}

// That box as a working folder named `folder` gives it, without the
// folder: the text and the places of its names as the box of a relative
// name has them (the name, then the folder it was looked for in, which is
// cut before it).
HostBoxText relative_state_box_in(const std::string& folder) {
    HostBoxText box = host_box_own("Unable to load QVR1_SAVESTATE_INPUT. State file ");
    std::string text = "in.state";
    TextNames names = {};
    text_names_add(&names, 0, text.size(), 0, true);
    text += " (relative to ";
    text_names_add(&names, text.size(), folder.size(), text_rank_folder(0));
    text += folder + ")";
    host_box_add_named(&box, text.c_str(), &names, 0);
    host_box_add_text(&box, " ");
    host_box_add_message(&box, "does not exist");
    host_box_add_text(&box, ".");
    return box;
}

// Whether two boxes hold the same text and names.
void expect_same_box(const HostBoxText& got, const HostBoxText& want) {
    EXPECT_EQ(got.line, want.line);
    EXPECT_EQ(got.shown, want.shown);
    ASSERT_EQ(got.names.size(), want.names.size());
    for (size_t k = 0; k < got.names.size(); ++k) {
        EXPECT_EQ(got.names[k].start, want.names[k].start) << k;
        EXPECT_EQ(got.names[k].length, want.names[k].length) << k;
        EXPECT_EQ(got.names[k].rank, want.names[k].rank) << k;
        EXPECT_EQ(got.names[k].keep_file, want.names[k].keep_file) << k;
    }
}

// The failed in-game save's box there, saves/save.srm a link to a missing
// file elsewhere, as the frame loop builds it from the save's words and
// places.
bool relative_save_box(const std::string& top, HostBoxText* box) {
    return in_long_folder(top, [box] {
        if (::mkdir("saves", 0755) != 0 ||
            ::symlink("/media/me/SyncDrive/Saves/QVR1Recomp/save.srm", "saves/save.srm") != 0)
            return false;
        SramTracker tracker{};
        uint8_t sram[kSramFileBytes] = {};
        char said[kSramErrorTextBytes] = "";
        TextNames said_names = {};
        if (!sram_load(&tracker, sram, sizeof sram, said, sizeof said)) return false;
        sram[0] = 1;
        testing::internal::CaptureStderr();
        const bool saved = sram_save(&tracker, sram, sizeof sram, true, said, sizeof said, &said_names);
        testing::internal::GetCapturedStderr();
        if (saved) return false;
        *box = host_box_named_message(said, &said_names);
        return true;
    });
}

// A box as a test expects it drawn in a window of width x height: the
// glyphs drawn (without spaces) hold each of `shown` in this order, a name
// is cut ("..." drawn) or not, the text scrolls or not.
struct Expected {
    std::vector<std::string> shown;
    bool cut;
    bool scrolls;
};

// Shows the box in the fixture's window at width x height and checks what
// it drew: inside the window, its OK inside it and under the pointer where
// the box's last row is, a click on OK closing it, the text as expected.
void check_box(const HostBoxText& box, int width, int height, const Expected& want) {
    g_seen = Seen();
    testing::internal::CaptureStderr();
    host_error_box_text(kTitle, &box, 20);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(g_seen.box) << "no box was drawn";
    EXPECT_LT(g_seen.frames, 200) << "a click on OK did not close the box";
    const ImRect screen(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    EXPECT_TRUE(screen.Contains(g_seen.rect)) << "the box " << g_seen.rect.Min.x << "," << g_seen.rect.Min.y
                                              << " to " << g_seen.rect.Max.x << "," << g_seen.rect.Max.y
                                              << " is not inside the window";
    EXPECT_TRUE(g_seen.rect.Contains(g_seen.ok))
        << "OK (" << g_seen.ok.Min.y << " to " << g_seen.ok.Max.y << ") is not inside the box ("
        << g_seen.rect.Min.x << "," << g_seen.rect.Min.y << " to " << g_seen.rect.Max.x << ","
        << g_seen.rect.Max.y << ")";
    EXPECT_TRUE(g_seen.ok_hovered) << "OK is not where the box's last row is";
    size_t at = 0;
    for (const std::string& part : want.shown) {
        const size_t found = g_seen.text.find(part, at);
        EXPECT_NE(found, std::string::npos) << "\"" << part << "\" not drawn in order in: " << g_seen.text;
        if (found != std::string::npos) at = found + part.size();
    }
    EXPECT_EQ(g_seen.text.find("...") != std::string::npos, want.cut) << g_seen.text;
    EXPECT_EQ(g_seen.scrolls, want.scrolls);
    ui_test_drain_events();
}

TEST_F(UiBoxFit, ABoxFitsTheWindowWithItsReasonAndOK) {
    struct Case {
        const char* what;
        HostBoxText box;
        Expected want;
    };
    const std::string shortest = long_path(40);
    const std::string message(6000, 'w');
    // A state named by a relative name in a working folder of 3,000 bytes:
    // the folder is cut before the file's own name. Its folder's name is
    // new at each run.
    const ScratchFolder scratch("qvr1_box_fit_");
    ASSERT_FALSE(scratch.path.empty());
    HostBoxText relative, save;
    ASSERT_TRUE(relative_state_box(scratch.path, &relative)) << scratch.path;
    ASSERT_TRUE(relative_save_box(scratch.path, &save)) << scratch.path;
    // The folder's head as the box draws it before the cut (the scratch
    // folder's name may be long: its first letters).
    char real[PATH_MAX];
    ASSERT_NE(::realpath(scratch.path.c_str(), real), nullptr);
    const std::string head = std::string(real).substr(0, 12);
    const Case cases[] = {
        {"a missing state, a relative name in a folder of 3,000 bytes", relative,
         {{"Statefilein.state(relativeto" + head, "...)doesnotexist."}, true, false}},
        // The in-game save there to a dangling link: the folder is cut
        // first, the link and what it names stay.
        {"a save to a dangling link, a relative name in a folder of 3,000 bytes", save,
         {{"Cannotwritesaves/save.srm(relativeto" + head,
           "...)(cannotfollowthelinksaves/save.srm:whatitnames(/media/me/SyncDrive/Saves/QVR1Recomp/save.srm)does"
           "notexist).Thegameisnotsaveduntilitnamesafile."},
          true, false}},
        {"a missing state, a path of 4,025 bytes", host_box_state_input(long_path(4025).c_str(), "does not exist"),
         {{"UnabletoloadQVR1_SAVESTATE_INPUT.Statefile/folder000", "/in.statedoesnotexist."}, true, false}},
        {"a missing state, a path of 3,033 bytes", host_box_state_input(long_path(3033).c_str(), "does not exist"),
         {{"Statefile/folder000", "/in.statedoesnotexist."}, true, false}},
        {"a missing state, a short path", host_box_state_input(shortest.c_str(), "does not exist"),
         {{"Statefile" + shortest + "doesnotexist."}, false, false}},
        // Two names: the first is cut first; the second, the variable's
        // own path, stays whole where cutting the first is enough.
        {"a named input, its path long", host_box_named_input("cannot open the file", "QVR1_STARTUP_SCRIPT",
                                                              long_path(4025).c_str()),
         {{"cannotopenthefile", "QVR1_STARTUP_SCRIPT=/folder000", "/in.state"}, true, false}},
        {"a reader's message of 6,000 bytes", host_box_message(message.c_str()), {{"wwwwwwww"}, false, true}},
        // Words too long for the screen whatever is cut: the names whole,
        // and the text scrolls.
        {"a state of a 300-byte path, a reason of 6,000 bytes",
         host_box_state_input(long_path(300).c_str(), message.c_str()), {{long_path(300), "wwwwwwww"}, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        check_box(c.box, kWidth, kHeight, c.want);
    }
}

// The box of a relative state name in folders whose names once made the
// box one line short of what it drew, its OK then half below its edge
// (the first three in the 1280 x 800 window, at a scale of 1.0526, the
// next two at 1600 x 900: the box's width of 520 units was no whole number
// of pixels, and ImGui draws the box a whole number wide), and in two that
// did not, at window sizes whose scale makes the box's width a fraction
// (1280 x 800, 1000 x 700, 1600 x 900) or a whole number (1520 x 760), and
// in a window narrower than the box's 520 units (the box as wide as the
// window less its margin). The boxes are those of working folders of
// these names in /tmp, built from the folder's name (no folder is made
// there): the box of a working folder of the test's own is first shown to
// be the box so built from its name.
TEST_F(UiBoxFit, TheBoxOfARelativeNameFitsAtEveryScale) {
    {
        const ScratchFolder scratch("qvr1_box_fit_");
        ASSERT_FALSE(scratch.path.empty());
        HostBoxText box;
        std::string folder;
        ASSERT_TRUE(in_long_folder(scratch.path, [&] {
            char cwd[4096];
            if (!::getcwd(cwd, sizeof cwd)) return false;
            folder = cwd;
            box = host_box_state_input("in.state", "does not exist");
            return true;
        })) << scratch.path;
        SCOPED_TRACE("the box of a relative name in " + folder);
        expect_same_box(box, relative_state_box_in(folder));
    }
    const char* const folders[] = {"qvr1_box_fit_wVirUV", "qvr1_box_fit_47nzLh", "qvr1_box_fit_xZmbeN",
                                   "qvr1_box_fit_Cmbcjk", "qvr1_box_fit_wdlFaQ", "qvr1_box_fit_0M6Lb6",
                                   "qvr1_box_fit_aaaaaa"};
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{kWidth, kHeight}, {1000, 700}, {1600, 900}, {1520, 760}, {460, 700}};
    for (const Size& size : sizes) {
        SDL_SetWindowSize(window_, size.width, size.height);
        for (const char* folder : folders) {
            SCOPED_TRACE(std::string(folder) + " in a window of " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            const std::string top = std::string("/tmp/") + folder;
            const HostBoxText box = relative_state_box_in(long_folder_name(top));
            check_box(box, size.width, size.height,
                      {{"Statefilein.state(relativeto" + top, "...)doesnotexist."}, true, false});
        }
    }
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// The failed in-game save's box in a working folder of `deep` bytes (made
// under `top`, a folder of the test's own), saves/save.srm a link to
// mid.srm, a link to the missing 4,000-byte `end`.
bool chain_save_box(const std::string& top, size_t deep, const std::string& end, HostBoxText* box) {
    char start[4096];
    if (!::getcwd(start, sizeof start)) return false;
    std::string folder = top;
    bool made = true;
    while (made && folder.size() < deep) {
        folder += "/" + std::string(std::min<size_t>(200, deep - folder.size() - 1), 'u');
        made = ::mkdir(folder.c_str(), 0755) == 0;
    }
    made = made && ::chdir(folder.c_str()) == 0 && ::mkdir("saves", 0755) == 0 &&
           ::symlink("mid.srm", "saves/save.srm") == 0 && ::symlink(end.c_str(), "saves/mid.srm") == 0;
    if (made) {
        SramTracker tracker{};
        uint8_t sram[kSramFileBytes] = {};
        char said[kSramErrorTextBytes] = "";
        TextNames said_names = {};
        made = sram_load(&tracker, sram, sizeof sram, said, sizeof said);
        sram[0] = 1;
        testing::internal::CaptureStderr();
        made = made && !sram_save(&tracker, sram, sizeof sram, true, said, sizeof said, &said_names);
        testing::internal::GetCapturedStderr();
        if (made) *box = host_box_named_message(said, &said_names);
    }
    const bool back = ::chdir(start) == 0;
    return made && back;
}

// Where a link's short target and its chain's long end are cut as one
// name, the target that fits whole is drawn whole, without a mark; the
// end is cut (640 x 480 and 1280 x 800, working folders of about 200 and
// 3,000 bytes).
TEST_F(UiBoxFit, AChainsShortTargetIsDrawnWholeBesideItsCutEnd) {
    const std::string top = scratch_folder_make("qvr1_box_chain_");
    ASSERT_FALSE(top.empty()) << "no folder of the test's own under " << scratch_base();
    std::string end = "/media/me/SyncDrive/";
    while (end.size() + 201 + 8 < 4000) end += std::string(200, 'S') + "/";
    end += std::string(4000 - 8 - end.size(), 'S') + "save.srm";
    ASSERT_EQ(end.size(), 4000u);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{640, 480}, Size{kWidth, kHeight}}) {
        SDL_SetWindowSize(window_, size.width, size.height);
        for (const size_t deep : {top.size() + 200, size_t{3000}}) {
            SCOPED_TRACE("a working folder of " + std::to_string(deep) + " bytes in a window of " +
                         std::to_string(size.width) + "x" + std::to_string(size.height));
            const std::string work = top + "/" + std::to_string(size.width) + "-" + std::to_string(deep);
            ASSERT_EQ(::mkdir(work.c_str(), 0755), 0);
            HostBoxText box;
            ASSERT_TRUE(chain_save_box(work, deep, end, &box)) << work;
            check_box(box, size.width, size.height,
                      {{"Cannotwritesaves/save.srm", "whatitnames(mid.srm)leadsto/media/me/SyncDrive/SSS",
                        "...", "whichdoesnotexist"},
                       true, false});
            EXPECT_EQ(g_seen.text.find("mid.srm..."), std::string::npos) << g_seen.text;
        }
    }
    SDL_SetWindowSize(window_, kWidth, kHeight);
    std::error_code ec;
    std::filesystem::remove_all(top, ec);
    EXPECT_FALSE(ec) << top << ": " << ec.message();
}

}  // namespace
