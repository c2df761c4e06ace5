// A box by keys and in a narrow window, run through its own modal loop over
// the game window as the program runs it: a box whose text scrolls reads to
// its end and back by Down, Page Down, End, Ctrl+End, Up, Page Up, Home and
// Ctrl+Home, and Return still closes it; a box whose text fits takes the
// same keys without effect, and Return and Space still press its focused
// button; a box over a window narrower than its least width keeps inside
// the window, its text wrapped there and its buttons in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/host_session.h"
#include "ui/pickers.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr char kTitle[] = "QVR1Recomp";
constexpr char kQuestionTitle[] = "Choose MSU-1 music pack";
constexpr int kFrameLimit = 300;   // a box not closed by then is quit

// The frames the box's loop draws, and after each the first of the steps
// (each runs until it reports that it is done); what the box showed.
struct Driver {
    std::deque<std::function<bool()>> steps;
    int frames = 0;
    int quit_pushed = 0;
    std::vector<float> scrolls;   // the text's scroll after each step that reads it
    float scroll_max = 0;
    float line = 0;
    bool box = false;
    ImRect rect;                  // the box, as drawn
    float content_right = 0;      // the right and bottom edges of what it drew (its text, its buttons)
    float content_bottom = 0;
};
Driver g_driver;

ImGuiWindow* box_window(const char* title) {
    ImGuiWindow* box = ImGui::FindWindowByName(title);
    return box && box->Active ? box : nullptr;
}

ImGuiWindow* text_room(ImGuiWindow* box) {
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->ParentWindow == box && (w->Flags & ImGuiWindowFlags_ChildWindow) && w->Active) return w;
    return nullptr;
}

void show_frame(void*) {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    ui_host_draw_overlay(w, h);
    ++g_driver.frames;
    if (!g_driver.steps.empty() && g_driver.steps.front()()) g_driver.steps.pop_front();
    if (g_driver.frames > kFrameLimit && !g_driver.quit_pushed) {
        g_driver.quit_pushed = 1;
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void add_wait(int frames) {
    auto left = std::make_shared<int>(frames);
    g_driver.steps.push_back([=] { return --*left <= 0; });
}

// A key pressed and let go before the next frame (with its modifiers).
void add_key(SDL_Keycode key, Uint16 mod = 0) {
    g_driver.steps.push_back([=] {
        SDL_Event down = ui_test_key_event(key, SDL_KEYDOWN);
        down.key.keysym.mod = mod;
        ui_test_push_as_x(down);
        SDL_Event up = ui_test_key_event(key, SDL_KEYUP);
        up.key.keysym.mod = mod;
        ui_test_push_as_x(up);
        return true;
    });
    add_wait(2);
}

// The text's scroll as drawn now (-1: the text does not scroll).
void add_read(const char* title) {
    g_driver.steps.push_back([=] {
        ImGuiWindow* box = box_window(title);
        if (!box) return false;
        ImGuiWindow* room = text_room(box);
        g_driver.scrolls.push_back(room ? room->Scroll.y : -1.0f);
        if (room) g_driver.scroll_max = room->ScrollMax.y;
        g_driver.line = ImGui::GetTextLineHeight();
        return true;
    });
}

class UiBoxKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test_dialog_window("box keys test", kWidth, kHeight, show_frame, &window_, &context_);
        host_error_box_set_drawer(ui_error_box);
        g_driver = Driver();
    }
    void TearDown() override {
        host_error_box_set_drawer(nullptr);
        ui_test_dialog_window_close(window_, context_);
        host_session_reset();
        g_driver = Driver();
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// A message of a few thousand bytes in a 640 x 480 window scrolls: each key
// moves its text as a reader expects, from the top to the end and back.
TEST_F(UiBoxKeys, AScrollingBoxReadsToItsEndByKeys) {
    std::string message;
    for (int i = 0; message.size() < 3000; ++i) message += "word" + std::to_string(i) + " ";
    const HostBoxText text = host_box_message(message.c_str());
    enum Expect { kTop, kOneLineDown, kFurther, kEnd, kBackALine, kBack };
    struct Step {
        SDL_Keycode key;
        Uint16 mod;
        Expect expect;
    };
    const std::vector<Step> steps = {
        {SDLK_DOWN, 0, kOneLineDown},        {SDLK_PAGEDOWN, 0, kFurther},
        {SDLK_END, 0, kEnd},                 {SDLK_DOWN, 0, kEnd},
        {SDLK_PAGEDOWN, 0, kEnd},            {SDLK_UP, 0, kBackALine},
        {SDLK_PAGEUP, 0, kBack},             {SDLK_HOME, 0, kTop},
        {SDLK_UP, 0, kTop},                  {SDLK_END, KMOD_LCTRL, kEnd},
        {SDLK_HOME, KMOD_LCTRL, kTop},       {SDLK_PAGEUP, 0, kTop},
    };
    add_wait(2);
    add_read(kTitle);
    for (const Step& s : steps) {
        add_key(s.key, s.mod);
        add_read(kTitle);
    }
    add_key(SDLK_RETURN);
    testing::internal::CaptureStderr();
    host_error_box_text(kTitle, &text, 20);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_driver.quit_pushed, 0) << "Return did not close the box";
    ASSERT_EQ(g_driver.scrolls.size(), steps.size() + 1);
    ASSERT_GT(g_driver.scroll_max, 10.0f * g_driver.line) << "the text does not scroll by ten lines";
    EXPECT_EQ(g_driver.scrolls[0], 0.0f) << "the box opened scrolled";
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i + 1));
        const float before = g_driver.scrolls[i], after = g_driver.scrolls[i + 1];
        switch (steps[i].expect) {
        case kTop: EXPECT_EQ(after, 0.0f); break;
        case kOneLineDown: EXPECT_NEAR(after, before + g_driver.line, 1.0f); break;
        case kFurther: EXPECT_GT(after, before + 2.0f * g_driver.line); break;
        case kEnd: EXPECT_EQ(after, g_driver.scroll_max); break;
        case kBackALine: EXPECT_NEAR(after, before - g_driver.line, 1.0f); break;
        case kBack: EXPECT_LT(after, before - 2.0f * g_driver.line); break;
        }
    }
    ui_test_drain_events();
}

// A box whose text fits takes the scroll keys without effect: its button
// keeps the focus, and Return or Space presses it (the question's Yes
// first; Tab, Right and Left still move the focus).
TEST_F(UiBoxKeys, ABoxThatFitsTakesTheScrollKeysWithoutEffect) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        int answer;
    };
    const std::vector<SDL_Keycode> scroll = {SDLK_DOWN, SDLK_PAGEDOWN, SDLK_END, SDLK_UP, SDLK_PAGEUP, SDLK_HOME};
    const Case cases[] = {
        {"scroll keys, Return", {SDLK_RETURN}, kQuestionYes},
        {"scroll keys, Space", {SDLK_SPACE}, kQuestionYes},
        {"scroll keys, Tab, Return", {SDLK_TAB, SDLK_RETURN}, kQuestionNo},
        {"scroll keys, Right, Right, Left, Space", {SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT, SDLK_SPACE}, kQuestionNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        add_wait(2);
        for (SDL_Keycode k : scroll) add_key(k);
        add_read(kQuestionTitle);
        for (SDL_Keycode k : c.keys) add_key(k);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ui_question_box(kQuestionTitle, "Choose an extracted folder?"), c.answer);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_driver.quit_pushed, 0) << "the box was still open after its keys";
        ASSERT_EQ(g_driver.scrolls.size(), 1u);
        EXPECT_EQ(g_driver.scrolls[0], -1.0f) << "a text that fits scrolls";
        ui_test_drain_events();
    }
}

// Over a window narrower than the box's least width the box keeps inside
// the window (its 10 units of margin), its text wrapped at its own width
// and its buttons inside it; in a wide window it is 520 units wide.
TEST_F(UiBoxKeys, ABoxOverANarrowWindowKeepsInsideIt) {
    struct Case {
        int width, height;
        bool question;
    };
    const Case cases[] = {{150, 400, false}, {180, 400, true}, {219, 300, false}, {640, 480, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.question ? " question" : ""));
        SDL_SetWindowSize(window_, c.width, c.height);
        g_driver = Driver();
        const char* title = c.question ? kQuestionTitle : kTitle;
        add_wait(3);
        g_driver.steps.push_back([=] {
            ImGuiWindow* box = box_window(title);
            if (!box) return false;
            g_driver.box = true;
            g_driver.rect = box->Rect();
            for (ImGuiWindow* w : GImGui->Windows)
                if (w == box || w->ParentWindow == box)
                    g_driver.content_right = std::max(g_driver.content_right, w->DC.CursorMaxPos.x);
            g_driver.content_bottom = box->DC.CursorMaxPos.y;
            return true;
        });
        add_key(SDLK_RETURN);
        testing::internal::CaptureStderr();
        if (c.question) {
            EXPECT_EQ(ui_question_box(title, "Choose an extracted folder? Yes: folder. No: .msu1 or .zip archive."),
                      kQuestionYes);
        } else {
            ui_info_box(title, "The user folder cannot be used: it is a file. Start the program in a folder you "
                               "may write, or name one in the environment, and its saves and states go there.");
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_driver.quit_pushed, 0) << "Return did not close the box";
        ASSERT_TRUE(g_driver.box) << "no box was drawn";
        EXPECT_GE(g_driver.rect.Min.x, 0.0f);
        EXPECT_LE(g_driver.rect.Max.x, static_cast<float>(c.width))
            << "the box runs off the window's right edge: " << g_driver.rect.Min.x << " to " << g_driver.rect.Max.x;
        const float s = ui_host_scale_for(static_cast<float>(c.width), static_cast<float>(c.height));
        EXPECT_NEAR(g_driver.rect.GetWidth(), std::min(520.0f * s, c.width - 20.0f), 1.0f);
        EXPECT_LE(g_driver.content_right, g_driver.rect.Max.x)
            << "the box's text or its buttons run off it: to " << g_driver.content_right;
        EXPECT_LE(g_driver.content_bottom, g_driver.rect.Max.y)
            << "the box's text, wrapped, is taller than the box made room for: to " << g_driver.content_bottom;
        ui_test_drain_events();
    }
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

}  // namespace
