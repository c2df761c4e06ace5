// The settings window by mouse and by key, drawn as the program draws it:
// every button and every drop-down of every page is clicked with a synthetic
// mouse, and what the click does (a page change, closing, a command, a new
// value) happens after the frame, never while the UI draws inside the
// present. Drop-down lists stay open until a choice is clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/settings_window.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace {

constexpr int kWidth = 1760, kHeight = 1520;   // the whole page fits at 1.5x

class UiSettingsMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test_menu_window("settings mouse test", kWidth, kHeight, &window_, &context_);
        if (HasFatalFailure() || IsSkipped()) return;
        settings_window_reset_for_test();
        settings_defaults(&settings_);
        controls_defaults(&controls_);
        g_ui_fake_commands.clear();
    }
    void TearDown() override {
        ui_host_set_pointer(0, 0, 0, 0);
        settings_window_end();
        settings_window_reset_for_test();
        ui_test_menu_window_close(window_, context_);
        g_ui_fake_commands.clear();
    }

    void draw() { ui_host_draw_overlay(kWidth, kHeight); }

    void open(int page) {
        settings_window_end();
        ASSERT_EQ(settings_window_begin(&settings_, &controls_, page), 1);
        draw();
        draw();
    }

    // One click of the left button at (x, y) of the window: move there, press,
    // release, one frame each (the offscreen driver has no mouse of its own).
    void click_at(float x, float y) {
        ui_host_set_pointer(1, x, y, 0);
        draw();
        ui_host_set_pointer(1, x, y, 1);
        draw();
        ui_host_set_pointer(1, x, y, 0);
        draw();
    }

    // The middle of control c's top row as drawn now.
    bool control_point(const SettingsControl& c, float* x, float* y) {
        ImGuiWindow* page = ImGui::FindWindowByName("QVR1Recomp - Settings");
        if (!page) return false;
        const float s = ui_host_scale();
        int cx = 0, cy = 0;
        settings_window_place(c, static_cast<int>((page->Size.x - ImGui::GetStyle().ScrollbarSize) / s), &cx,
                              &cy);
        const float row = c.kind == kSettingsCombo ? ImGui::GetFrameHeight() : c.h * s;
        *x = page->DC.CursorStartPos.x + cx * s + 12.0f;
        *y = page->DC.CursorStartPos.y + cy * s + row * 0.5f;
        return true;
    }

    HostSettings settings_;
    ControlsConfig controls_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

std::vector<SettingsControl> page_controls(int kind) {
    std::vector<SettingsControl> out;
    for (const SettingsControl& c : settings_window_controls()) {
        if (c.kind == kind && c.id) out.push_back(c);
    }
    return out;
}

TEST_F(UiSettingsMouse, EveryButtonActsAfterItsFrame) {
    struct Expect {
        int id;
        int command;   // 0: none
    };
    const Expect commands[] = {{1200, 5}, {1201, 6}, {1202, 1}, {3402, 10}, {3403, 11}};
    for (int page = 0; page < kSettingsPageCount; ++page) {
        open(page);
        const std::vector<SettingsControl> buttons = page_controls(kSettingsButton);
        ASSERT_FALSE(buttons.empty());
        for (const SettingsControl& b : buttons) {
            SCOPED_TRACE(testing::Message() << "page " << page << " button " << b.id << " " << b.text);
            open(page);
            g_ui_fake_commands.clear();
            float x = 0, y = 0;
            ASSERT_TRUE(control_point(b, &x, &y));
            click_at(x, y);
            ASSERT_EQ(settings_window_has_pending(), 1) << "the click was not seen";
            EXPECT_TRUE(g_ui_fake_commands.empty()) << "a command ran inside the draw";
            EXPECT_EQ(settings_window_page(), page);
            EXPECT_EQ(settings_window_is_open(), 1);
            settings_window_run_pending();
            EXPECT_EQ(settings_window_has_pending(), 0);
            int want_command = 0;
            for (const Expect& e : commands) {
                if (e.id == b.id) want_command = e.command;
            }
            if (b.id >= 1000 && b.id < 1000 + kSettingsPageCount) {
                EXPECT_EQ(settings_window_page(), b.id - 1000);
            } else if (b.id == 1100 || b.id == 1101 || b.id == 1202) {
                EXPECT_EQ(settings_window_is_open(), 0);
                EXPECT_EQ(settings_window_result(), b.id == 1100 ? 1 : 0);
            }
            if (want_command) {
                ASSERT_EQ(g_ui_fake_commands.size(), 1u);
                EXPECT_EQ(g_ui_fake_commands[0].command, want_command);
                EXPECT_EQ(g_ui_fake_commands[0].while_drawing, 0);
            } else {
                EXPECT_TRUE(g_ui_fake_commands.empty());
            }
        }
    }
}

TEST_F(UiSettingsMouse, EveryDropDownOpensAndTakesAValue) {
    int combos_seen = 0;
    for (int page = 0; page < kSettingsPageCount; ++page) {
        open(page);
        const std::vector<SettingsControl> combos = page_controls(kSettingsCombo);
        for (const SettingsControl& listed : combos) {
            SCOPED_TRACE(testing::Message() << "page " << page << " drop-down " << listed.id);
            open(page);
            const SettingsControl* c = settings_window_control(listed.id);
            ASSERT_NE(c, nullptr);
            float x = 0, y = 0;
            ASSERT_TRUE(control_point(*c, &x, &y));
            click_at(x, y);
            // The list is open, and stays open over later frames.
            draw();
            draw();
            ImGuiWindow* list = ImGui::FindWindowByName("##Combo_00");
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->Active) << "the drop-down's list closed";
            ASSERT_GT(GImGui->OpenPopupStack.Size, 0);
            EXPECT_EQ(settings_window_has_pending(), 0);
            // Click the first choice shown that is not the current one.
            const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
            int pick = -1;
            float pick_y = 0;
            for (int i = 0; i < static_cast<int>(c->choices.size()); ++i) {
                const float iy = list->DC.CursorStartPos.y + i * line + GImGui->FontSize * 0.5f;
                if (i == c->selected || iy < list->InnerRect.Min.y + 2 || iy > list->InnerRect.Max.y - 2) continue;
                pick = i;
                pick_y = iy;
                break;
            }
            ASSERT_GE(pick, 0);
            const int want = c->choices[pick].value;
            click_at(list->InnerRect.Min.x + 20.0f, pick_y);
            ASSERT_EQ(settings_window_has_pending(), 1);
            settings_window_run_pending();
            EXPECT_EQ(settings_window_value(listed.id), want);
            EXPECT_TRUE(g_ui_fake_commands.empty());
            ++combos_seen;
        }
    }
    EXPECT_GT(combos_seen, 0);
}

// A page taller than a small window scrolls to its end and no further: at
// the end its bottom buttons sit just above the window's lower edge, where a
// click reaches them.
TEST_F(UiSettingsMouse, AScrolledPageEndsAtItsLastControl) {
    SDL_SetWindowSize(window_, 400, 246);
    open(0);
    ImGuiWindow* page = ImGui::FindWindowByName("QVR1Recomp - Settings");
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->ScrollMax.y, 0.0f) << "the page fits; the test needs one that scrolls";
    page->Scroll.y = page->ScrollMax.y;
    draw();
    draw();
    ASSERT_FLOAT_EQ(page->Scroll.y, page->ScrollMax.y);
    const int id = 1100;
    const ImGuiID resume = ImHashStr("Resume Game", 0, ImHashData(&id, sizeof id, page->ID));
    // The button's bottom edge lies the page's bottom margin (24 units) above
    // the window's; look for it from the edge upward.
    const float s = ui_host_scale();
    float found = -1.0f;
    for (float y = page->InnerRect.Max.y - 1.0f; y > page->InnerRect.Max.y - 40.0f * s; y -= 2.0f) {
        ui_host_set_pointer(1, page->InnerRect.Min.x + 30.0f, y, 0);
        draw();
        if (GImGui->HoveredId == resume) {
            found = y;
            break;
        }
    }
    ASSERT_GE(found, 0.0f) << "the bottom buttons are not at the scrolled page's end";
    click_at(page->InnerRect.Min.x + 30.0f, found - 4.0f);
    ASSERT_EQ(settings_window_has_pending(), 1);
    settings_window_run_pending();
    EXPECT_EQ(settings_window_is_open(), 0);
    EXPECT_EQ(settings_window_result(), 1);
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// The window is placed when it opens and keeps its place from page to page
// (pages of a narrow window differ in height), so the tab row stays under
// the pointer.
TEST_F(UiSettingsMouse, KeepsItsPlaceFromPageToPage) {
    SDL_SetWindowSize(window_, 500, 700);
    open(0);
    ImGuiWindow* page = ImGui::FindWindowByName("QVR1Recomp - Settings");
    ASSERT_NE(page, nullptr);
    const ImVec2 first = page->Pos;
    float lowest = page->Size.y, highest = page->Size.y;
    for (int i = 1; i < kSettingsPageCount; ++i) {
        settings_window_click(1000 + i);
        draw();
        draw();
        EXPECT_EQ(page->Pos.x, first.x) << "page " << i;
        EXPECT_EQ(page->Pos.y, first.y) << "page " << i;
        lowest = std::min(lowest, page->Size.y);
        highest = std::max(highest, page->Size.y);
    }
    EXPECT_LT(lowest, highest) << "the pages should differ in height here";
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// The same controls by key: Return on a button and the arrows on a
// drop-down act at once (keys are handled before the frame is drawn).
TEST_F(UiSettingsMouse, EveryControlByKey) {
    for (int page = 0; page < kSettingsPageCount; ++page) {
        open(page);
        std::vector<SettingsControl> controls = page_controls(kSettingsButton);
        for (const SettingsControl& c : page_controls(kSettingsCombo)) controls.push_back(c);
        for (const SettingsControl& listed : controls) {
            SCOPED_TRACE(testing::Message() << "page " << page << " control " << listed.id);
            open(page);
            g_ui_fake_commands.clear();
            settings_window_focus_set(listed.id);
            ASSERT_EQ(settings_window_focus_id(), listed.id);
            if (listed.kind == kSettingsButton) {
                settings_window_key(SDLK_RETURN, 0);
                const bool closes = listed.id == 1100 || listed.id == 1101 || listed.id == 1202;
                EXPECT_EQ(settings_window_is_open(), closes ? 0 : 1);
            } else {
                const SettingsControl* c = settings_window_control(listed.id);
                ASSERT_NE(c, nullptr);
                const int before = settings_window_value(listed.id);
                const bool last = c->selected + 1 >= static_cast<int>(c->choices.size());
                settings_window_key(last ? SDLK_LEFT : SDLK_RIGHT, 0);
                EXPECT_NE(settings_window_value(listed.id), before);
            }
            for (const UiFakeCommand& cmd : g_ui_fake_commands) EXPECT_EQ(cmd.while_drawing, 0);
            draw();
        }
    }
}

}  // namespace
