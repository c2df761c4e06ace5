// The question box and the file picker by mouse and by key, run through
// their own modal loops over the game window as the program runs them: the
// music question opened from the settings window's "Mods / Music" page is
// answered by a click on each of its buttons and by key, a click on the
// settings window behind it leaves the box in front, and the cartridge
// picker's file-type list opens, stays open and takes a choice by click, and
// a typed name is opened by Return. A key held since before a window opened
// (the one that ran the menu item, or answered the box, that opened it) and
// its auto-repeats reach nothing in it, and a held Return presses a button
// once.
#include <gtest/gtest.h>

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ui/ui_draw.h"
#include "ui/ui_app.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1760, kHeight = 1520;
constexpr char kMusicTitle[] = "Choose MSU-1 music pack";
constexpr char kMusicText[] = "Choose an extracted folder?\n\nYes: folder\nNo: .msu1 or .zip archive";
constexpr char kRomTitle[] = "Choose your QVR1 USA v1.0 ROM";
const char kRomFilter[] = "SNES ROM\0*.sfc;*.smc\0All files\0*.*\0";
constexpr char kMusicFolderTitle[] = "Choose extracted MSU-1 folder containing track-N.pcm";
constexpr char kMusicArchiveTitle[] = "Choose MSU-1 archive";
const char kMusicArchiveFilter[] = "MSU-1 pack\0*.msu1;*.zip\0";
constexpr int kFrameLimit = 400;   // a dialog not answered by then is quit
// A held key as the tests hold it: two auto-repeats queued with its press
// (as they are after the program stalled, each with the press's SDL time),
// then from kRepeatAfterMs on (a short repeat delay) one every
// kRepeatEveryMs, and it is let go after kHoldMs.
constexpr Uint32 kRepeatAfterMs = 40;
constexpr Uint32 kRepeatEveryMs = 30;
constexpr Uint32 kHoldMs = 700;

// The frames the modal loops draw, and what the test does after each one:
// a queue of steps, the first of which runs after every frame until it
// reports that it is done.
struct Driver {
    std::deque<std::function<bool()>> steps;
    int frames = 0;
    int quit_pushed = 0;
    int question_answer = -1;
    std::vector<std::string> failures;
    // The commands as the program runs them: the music command goes on from
    // its question to the picker the answer names, Change ROM opens the
    // cartridge picker, the settings items open the settings window on
    // their page over these records. What a picker chose ("(nothing)" for
    // none) and every command run.
    int music_picker = 0;
    HostSettings* settings = nullptr;
    ControlsConfig* controls = nullptr;
    std::string chosen;
    std::vector<int> commands;
};
Driver g_driver;

void draw() { ui_host_draw_overlay(kWidth, kHeight); }

void show_frame(void*) {
    draw();
    ++g_driver.frames;
    if (!g_driver.steps.empty() && g_driver.steps.front()()) g_driver.steps.pop_front();
    if (g_driver.frames > kFrameLimit && !g_driver.quit_pushed) {
        // Not answered: the quit request ends the dialog as cancelled.
        g_driver.quit_pushed = 1;
        g_driver.failures.push_back("the dialog was still open after its script");
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void chosen_set(char* path) {
    g_driver.chosen = path ? path : "(nothing)";
    std::free(path);
}

// The commands as the frame loop runs them.
void command(void*, int number) {
    g_driver.commands.push_back(number);
    switch (number) {
    case kMenuMusicPackChoose:
        g_driver.question_answer = ui_question_box(kMusicTitle, kMusicText);
        if (!g_driver.music_picker) break;
        if (g_driver.question_answer == kQuestionYes) chosen_set(picker_choose_folder(kMusicFolderTitle));
        if (g_driver.question_answer == kQuestionNo) chosen_set(picker_open_file(kMusicArchiveTitle, kMusicArchiveFilter));
        break;
    case kMenuChangeRom: chosen_set(picker_open_file(kRomTitle, kRomFilter)); break;
    case kMenuGraphicsSettings:
    case kMenuControls:
        if (g_driver.settings)
            settings_window_run(nullptr, g_driver.settings, g_driver.controls, number == kMenuControls ? 4 : 1);
        break;
    default: break;
    }
}

const char* status_text(void*) { return ""; }

ImGuiWindow* window_named(const char* name) { return ImGui::FindWindowByName(name); }

ImGuiID item_id(ImGuiWindow* window, const char* label) { return ImHashStr(label, 0, window->ID); }

// Steps of one click at the point a locator gives (computed after the frame
// before the click): move there and check that the expected item is under
// the pointer, press, release.
void add_click(std::function<bool(float*, float*, ImGuiID*)> locate, const std::string& what) {
    auto point = std::make_shared<ImVec2>();
    auto expect = std::make_shared<ImGuiID>(0);
    g_driver.steps.push_back([=] {
        float x = 0, y = 0;
        ImGuiID id = 0;
        if (!locate(&x, &y, &id)) return false;   // not drawn yet: try after the next frame
        *point = ImVec2(x, y);
        *expect = id;
        ui_host_set_pointer(1, x, y, 0);
        return true;
    });
    g_driver.steps.push_back([=] {
        if (*expect && GImGui->HoveredId != *expect) g_driver.failures.push_back(what + ": not under the pointer");
        ui_host_set_pointer(1, point->x, point->y, 1);
        return true;
    });
    g_driver.steps.push_back([=] {
        ui_host_set_pointer(1, point->x, point->y, 0);
        return true;
    });
}

void add_wait(int frames) {
    auto left = std::make_shared<int>(frames);
    g_driver.steps.push_back([=] { return --*left <= 0; });
}

// A key event as X gives it: the window system's event first.
void push(SDL_Event event) { ui_test_push_as_x(event); }

void add_key(SDL_Keycode key) {
    g_driver.steps.push_back([=] {
        push(ui_test_key_event(key, SDL_KEYDOWN));
        push(ui_test_key_event(key, SDL_KEYUP));   // released before the next frame
        return true;
    });
}

// A key held for kHoldMs, pressed first when press is set (else it is down
// already), then let go; a character key's press and each of its repeats
// type its text.
void add_hold(SDL_Keycode key, const char* text, bool press) {
    auto start = std::make_shared<Uint32>(0);
    auto repeated = std::make_shared<Uint32>(0);
    g_driver.steps.push_back([=] {
        const Uint32 now = SDL_GetTicks();
        if (!*start) {
            *start = now ? now : 1;
            *repeated = *start + kRepeatAfterMs - kRepeatEveryMs;
            if (press) push(ui_test_key_event(key, SDL_KEYDOWN));
            if (press && text) push(ui_test_text_event(text));
            for (int stalled = 0; press && stalled < 2; ++stalled) {
                push(ui_test_key_event(key, SDL_KEYDOWN, 1));
                if (text) push(ui_test_text_event(text));
            }
            return false;
        }
        if (now - *start >= kHoldMs) {
            push(ui_test_key_event(key, SDL_KEYUP));
            return true;
        }
        // (Signed: the first repeat's time is still ahead until kRepeatAfterMs.)
        if (static_cast<Sint32>(now - *repeated) >= static_cast<Sint32>(kRepeatEveryMs)) {
            *repeated = now;
            push(ui_test_key_event(key, SDL_KEYDOWN, 1));
            if (text) push(ui_test_text_event(text));
        }
        return false;
    });
}

// A key held with `count` auto-repeats, one after each frame (the first two
// queued with the press, as after a stall), then let go.
void add_repeats(SDL_Keycode key, int count) {
    g_driver.steps.push_back([=] {
        push(ui_test_key_event(key, SDL_KEYDOWN));
        for (int i = 0; i < 2 && i < count; ++i) push(ui_test_key_event(key, SDL_KEYDOWN, 1));
        return true;
    });
    auto left = std::make_shared<int>(count - 2);
    g_driver.steps.push_back([=] {
        if (*left > 0) {
            --*left;
            push(ui_test_key_event(key, SDL_KEYDOWN, 1));
            return false;
        }
        push(ui_test_key_event(key, SDL_KEYUP));
        return true;
    });
}

// A name typed (a press of a key that types it all) and Return pressed.
void add_typed_name_and_return(const std::string& name) {
    add_wait(2);
    g_driver.steps.push_back([=] {
        push(ui_test_key_event(SDLK_a, SDL_KEYDOWN));
        push(ui_test_text_event(name.c_str()));
        push(ui_test_key_event(SDLK_a, SDL_KEYUP));
        return true;
    });
    add_wait(1);
    add_key(SDLK_RETURN);
}

// Button i of the row of buttons that ends a dialog (each width_units wide).
std::function<bool(float*, float*, ImGuiID*)> box_button(const char* title, const char* label, int i,
                                                         float width_units = 110.0f) {
    return [=](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* box = window_named(title);
        if (!box || !box->Active) return false;
        const float s = ui_host_scale();
        const float width = width_units * s;
        *x = box->DC.CursorStartPos.x + i * (width + GImGui->Style.ItemSpacing.x) + width * 0.5f;
        *y = box->DC.CursorMaxPos.y - ImGui::GetFrameHeight() * 0.5f;
        *id = item_id(box, label);
        return true;
    };
}

class UiDialogMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test_menu_window("dialog mouse test", kWidth, kHeight, &window_, &context_);
        if (HasFatalFailure() || IsSkipped()) return;
        settings_window_reset_for_test();
        picker_reset_for_test();
        settings_defaults(&settings_);
        controls_defaults(&controls_);
        const UiAppLink link = {nullptr, command, nullptr, nullptr, show_frame, status_text};
        ui_app_set(&link);
        ui_host_force_dialogs_for_test(1);
        g_driver = Driver();
        draw();
        ASSERT_EQ(ui_host_can_show_dialog(), 1);
    }
    void TearDown() override {
        ui_fake_app_install();
        ui_host_force_dialogs_for_test(0);
        ui_host_set_frame_seconds_for_test(0);
        ui_host_set_pointer(0, 0, 0, 0);
        settings_window_end();
        settings_window_reset_for_test();
        picker_reset_for_test();
        ui_test_menu_window_close(window_, context_);
        g_driver = Driver();
        std::error_code ec;
        for (const fs::path& folder : folders_) fs::remove_all(folder, ec);
    }

    // A new folder of the test's own (by its canonical name), removed at the end.
    fs::path new_folder() {
        const std::string made = scratch_folder_make("ui_dialog_mouse_");
        if (made.empty()) return fs::path();
        folders_.push_back(fs::canonical(made));
        return folders_.back();
    }
    std::vector<fs::path> folders_;

    // Opens the settings window on the music page and clicks its "Choose
    // MSU-1 music folder or archive" button; the question box runs its loop
    // with the steps queued so far, and its answer is returned.
    int music_question_from_settings() {
        settings_window_end();
        EXPECT_EQ(settings_window_begin(&settings_, &controls_, 6), 1);
        draw();
        draw();
        const SettingsControl* button = settings_window_control(3402);
        EXPECT_NE(button, nullptr);
        if (!button) return -1;
        ImGuiWindow* page = window_named("QVR1Recomp - Settings");
        EXPECT_NE(page, nullptr);
        if (!page) return -1;
        const float s = ui_host_scale();
        const float x = page->DC.CursorStartPos.x + (button->x + 20) * s;
        const float y = page->DC.CursorStartPos.y + (button->y + button->h / 2) * s;
        ui_host_set_pointer(1, x, y, 0);
        draw();
        ui_host_set_pointer(1, x, y, 1);
        draw();
        ui_host_set_pointer(1, x, y, 0);
        draw();
        EXPECT_EQ(settings_window_has_pending(), 1);
        g_driver.question_answer = -1;
        settings_window_run_pending();   // after the frame, as the window's loop does
        EXPECT_EQ(settings_window_is_open(), 1);
        return g_driver.question_answer;
    }

    HostSettings settings_;
    ControlsConfig controls_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(UiDialogMouse, QuestionOverTheSettingsWindowTakesEveryButtonByClick) {
    struct Case {
        const char* label;
        int index;
        int answer;
    };
    const Case cases[] = {{"Yes", 0, kQuestionYes}, {"No", 1, kQuestionNo}, {"Cancel", 2, kQuestionCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_driver = Driver();
        add_wait(2);
        add_click(box_button(kMusicTitle, c.label, c.index), c.label);
        testing::internal::CaptureStderr();
        EXPECT_EQ(music_question_from_settings(), c.answer);
        // The question and the answer on standard error, as every box's text.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string(kMusicTitle) + ": " + kMusicText + "\n" + kMusicTitle + ": answered " +
                            c.label + "\n"),
                  std::string::npos)
            << said;
        EXPECT_TRUE(g_driver.failures.empty()) << g_driver.failures.front();
        EXPECT_EQ(g_driver.quit_pushed, 0);
        ui_test_drain_events();
    }
}

// A click on the settings window behind the box neither raises it over the
// box nor reaches its buttons; the box then still takes its own click.
TEST_F(UiDialogMouse, SettingsWindowBehindTheQuestionTakesNoClick) {
    add_wait(2);
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* page = window_named("QVR1Recomp - Settings");
            if (!page) return false;
            *x = page->DC.CursorStartPos.x + 40.0f;   // the "Game" tab
            *y = page->DC.CursorStartPos.y + 20.0f * ui_host_scale();
            *id = 0;
            return true;
        },
        "the Game tab");
    g_driver.steps.push_back([] {
        ImGuiWindow* box = window_named(kMusicTitle);
        if (!box || GImGui->NavWindow != box) g_driver.failures.push_back("the box lost the focus");
        if (GImGui->Windows.back() != box) g_driver.failures.push_back("the settings window came to the front");
        return true;
    });
    add_click(box_button(kMusicTitle, "No", 1), "No");
    EXPECT_EQ(music_question_from_settings(), kQuestionNo);
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_EQ(settings_window_has_pending(), 0) << "the click behind the box reached the settings window";
    EXPECT_EQ(settings_window_page(), 6);
}

// By key, with each key pressed and released between two frames: Return
// answers the focused button (Yes at first), Tab and the arrows move the
// focus, Escape cancels.
TEST_F(UiDialogMouse, QuestionOverTheSettingsWindowByKey) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        int answer;
    };
    const Case cases[] = {
        {{SDLK_RETURN}, kQuestionYes},
        {{SDLK_TAB, SDLK_RETURN}, kQuestionNo},
        {{SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_SPACE}, kQuestionCancel},
        {{SDLK_TAB, SDLK_LEFT, SDLK_KP_ENTER}, kQuestionYes},
        {{SDLK_ESCAPE}, kQuestionCancel},
    };
    for (const Case& c : cases) {
        g_driver = Driver();
        add_wait(2);
        for (SDL_Keycode k : c.keys) add_key(k);
        EXPECT_EQ(music_question_from_settings(), c.answer) << "keys " << c.keys.size();
        EXPECT_EQ(g_driver.quit_pushed, 0);
        ui_test_drain_events();
    }
}

// The cartridge picker's file-type list: a click opens it, it stays open
// over later frames, and a click on "All files" lists the files of every
// type, one of which is then chosen by click and opened.
TEST_F(UiDialogMouse, PickerFileTypeListByClick) {
    const std::string pattern = scratch_folder_make("ui_dialog_mouse_");
    ASSERT_FALSE(pattern.empty());
    const fs::path root = fs::canonical(pattern);
    fs::create_directory(root / "A_dir");
    for (const char* name : {"readme.txt", "z.sfc"}) std::ofstream(root / name) << "x";
    picker_start_in_folder_of(kRomTitle, (root / "z.sfc").string().c_str());

    auto list_open = std::make_shared<int>(0);
    add_wait(2);
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* picker = window_named(kRomTitle);
            if (!picker || !picker->Active) return false;
            // The drop-down ends the name field's row, above the buttons.
            const float frame = ImGui::GetFrameHeight();
            *x = picker->InnerRect.Max.x - GImGui->Style.WindowPadding.x - 30.0f;
            *y = picker->DC.CursorMaxPos.y - frame - GImGui->Style.ItemSpacing.y - frame * 0.5f;
            *id = item_id(picker, "##filter");
            return true;
        },
        "the file-type drop-down");
    add_wait(3);
    g_driver.steps.push_back([=] {
        ImGuiWindow* list = window_named("##Combo_00");
        *list_open = list && list->Active && GImGui->OpenPopupStack.Size > 0;
        return true;
    });
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* list = window_named("##Combo_00");
            if (!list || !list->Active) return false;
            const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
            *x = list->InnerRect.Min.x + 20.0f;
            *y = list->DC.CursorStartPos.y + line + GImGui->FontSize * 0.5f;   // the second choice
            *id = 0;
            return true;
        },
        "All files");
    add_wait(2);
    // The entries now: [A_dir], readme.txt, z.sfc; a click on readme.txt
    // puts it in the name field, and Open opens it.
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* picker = window_named(kRomTitle);
            if (!picker) return false;
            for (ImGuiWindow* w : GImGui->Windows) {
                if (w->ParentWindow != picker || !(w->Flags & ImGuiWindowFlags_ChildWindow)) continue;
                const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
                *x = w->DC.CursorStartPos.x + 30.0f;
                *y = w->DC.CursorStartPos.y + 1 * line + GImGui->FontSize * 0.5f;
                *id = 0;
                return true;
            }
            return false;
        },
        "readme.txt");
    add_click(box_button(kRomTitle, "Open", 0, 140.0f), "Open");
    char* chosen = picker_open_file(kRomTitle, kRomFilter);
    EXPECT_EQ(*list_open, 1) << "the file-type list did not stay open";
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), (root / "readme.txt").string());
    std::free(chosen);
    ui_test_drain_events();
    std::error_code ec;
    fs::remove_all(root, ec);
}

// A name typed into the picker's field and Return pressed and released
// between two frames (as a quick key press or a slow frame gives it): the
// typed file is opened.
TEST_F(UiDialogMouse, PickerOpensATypedNameByReturnBetweenTwoFrames) {
    const std::string pattern = scratch_folder_make("ui_dialog_mouse_");
    ASSERT_FALSE(pattern.empty());
    const fs::path root = fs::canonical(pattern);
    for (const char* name : {"a.sfc", "typed.sfc"}) std::ofstream(root / name) << "x";
    picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
    add_wait(2);
    g_driver.steps.push_back([] {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", "typed.sfc");
        SDL_PushEvent(&e);
        return true;
    });
    add_wait(1);
    add_key(SDLK_RETURN);
    char* chosen = picker_open_file(kRomTitle, kRomFilter);
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_EQ(chosen ? std::string(chosen) : std::string("(nothing)"), (root / "typed.sfc").string());
    std::free(chosen);
    ui_test_drain_events();
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The picker's list, where its rows are (row 0 at the top of the list, as
// scrolled now).
ImGuiWindow* entries_of_picker(const char* title) {
    ImGuiWindow* picker = window_named(title);
    if (!picker || !picker->Active) return nullptr;
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->ParentWindow == picker && (w->Flags & ImGuiWindowFlags_ChildWindow)) return w;
    return nullptr;
}

// The distance from one row of the list to the next: whole pixels.
float list_line() { return std::ceil(GImGui->FontSize + GImGui->Style.ItemSpacing.y); }

// No click makes a double click with the one before (the cases follow each
// other faster than ImGui's time for one), until the test ends.
struct NoDoubleClicks {
    NoDoubleClicks() { GImGui->IO.MouseDoubleClickTime = 0.0f; }
    ~NoDoubleClicks() { GImGui->IO.MouseDoubleClickTime = 0.30f; }
};

std::function<bool(float*, float*, ImGuiID*)> list_row_at(int row) {
    return [=](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!list) return false;
        *x = list->DC.CursorStartPos.x + 30.0f;
        *y = list->DC.CursorStartPos.y + row * list_line() + GImGui->FontSize * 0.5f;
        *id = 0;
        return true;
    };
}

// The picker's list by keys once a click on a row gave it the keyboard:
// Return opens the chosen file or enters the chosen folder, the arrows,
// Home and End move the choice (and the name field with it), and a click
// into the name field gives the keys back to the field, whose Return takes
// what it holds.
TEST_F(UiDialogMouse, PickerListByKeysAfterAClick) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    fs::create_directory(root / "d1");
    // Listed: [d1], a0.sfc, b0.sfc, c0.sfc; "a0.sfcx" is not (the filter),
    // but opens when named.
    for (const char* name : {"a0.sfc", "b0.sfc", "c0.sfc", "a0.sfcx", "d1/in.sfc", "d1/out.sfc"})
        std::ofstream(root / name) << "x";
    struct Case {
        const char* what;
        int row;                          // clicked
        std::vector<SDL_Keycode> keys;    // then these, each pressed and let go
        bool field_first;                 // the name field clicked before the keys
        const char* opens;                // relative to the folder; null: nothing chosen
    };
    const Case cases[] = {
        {"a file, Return", 1, {SDLK_RETURN}, false, "a0.sfc"},
        {"a file, keypad Enter", 2, {SDLK_KP_ENTER}, false, "b0.sfc"},
        {"a folder, Return, Down, Return", 0, {SDLK_RETURN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, false, "d1/out.sfc"},
        {"Down, Down, Up, Return", 1, {SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_RETURN}, false, "b0.sfc"},
        {"Up past the top, Down, Return", 1, {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_DOWN, SDLK_RETURN}, false, "a0.sfc"},
        {"End, Down past the end, Return", 1, {SDLK_END, SDLK_DOWN, SDLK_RETURN}, false, "c0.sfc"},
        {"Home (a folder: the field keeps its name), Open", 2, {SDLK_HOME}, false, "b0.sfc"},
        {"the field clicked: End, x, Return", 1, {SDLK_END, SDLK_x, SDLK_RETURN}, true, "a0.sfcx"},
        {"Tab round to the field (the file type, Open, Cancel, Up between): End, x, Return", 1,
         {SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_TAB, SDLK_END, SDLK_x, SDLK_RETURN}, false, "a0.sfcx"},
    };
    const NoDoubleClicks single;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        picker_start_in_folder_of(kRomTitle, (root / "a0.sfc").string().c_str());
        add_wait(3);
        add_click(list_row_at(c.row), "the row clicked");
        add_wait(2);
        if (c.field_first) {
            add_click(
                [](float* x, float* y, ImGuiID* id) {
                    ImGuiWindow* list = entries_of_picker(kRomTitle);
                    if (!list) return false;
                    *x = list->Pos.x + 60.0f;
                    *y = list->Pos.y + list->Size.y + GImGui->Style.ItemSpacing.y + ImGui::GetFrameHeight() * 0.5f;
                    *id = ImHashStr("File name", 0, window_named(kRomTitle)->ID);
                    return true;
                },
                "the name field");
            add_wait(2);
        }
        for (SDL_Keycode key : c.keys) {
            if (key == SDLK_x) {
                g_driver.steps.push_back([] {
                    push(ui_test_key_event(SDLK_x, SDL_KEYDOWN));
                    push(ui_test_text_event("x"));
                    push(ui_test_key_event(SDLK_x, SDL_KEYUP));
                    return true;
                });
            } else {
                add_key(key);
            }
            add_wait(2);
        }
        if (c.keys.back() != SDLK_RETURN && c.keys.back() != SDLK_KP_ENTER)
            add_click(box_button(kRomTitle, "Open", 0, 140.0f), "Open");
        chosen_set(picker_open_file(kRomTitle, kRomFilter));
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        EXPECT_EQ(g_driver.chosen, c.opens ? (root / c.opens).string() : std::string("(nothing)"));
        ui_test_drain_events();
    }
}

// The band the list draws behind its chosen row (the highlight's quads in
// its draw list, as they are drawn before the list's clipping) from top to
// bottom; 0 when it draws none. The pointer is off the list: no row is lit.
bool chosen_band(ImGuiWindow* list, float* top, float* bottom) {
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Header);
    bool found = false;
    for (const ImDrawVert& v : list->DrawList->VtxBuffer) {
        if (v.col != colour) continue;
        *top = found ? std::min(*top, v.pos.y) : v.pos.y;
        *bottom = found ? std::max(*bottom, v.pos.y) : v.pos.y;
        found = true;
    }
    return found;
}

// In a folder of 60 files and one of 500, at a scale whose font is a whole
// number of pixels high (1.5) and at one whose font is not (0.92, 14.67
// pixels: the rows of a scrolled list then stood a pixel further apart
// above the screen's top edge than below it), the choice moved by keys is
// drawn wholly inside the list's view: End, End and Page Up twice, a held
// Down (each of the keyboard's repeats a row) and Home and Page Down four
// times; Return opens the chosen row.
TEST_F(UiDialogMouse, PickerListScrollsToTheChoiceMovedByKeys) {
    auto file_name = [](int i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d.sfc", i);
        return std::string(name);
    };
    struct Folder {
        int files;
        fs::path root;
    };
    Folder folders[] = {{60, {}}, {500, {}}};
    for (Folder& f : folders) {
        f.root = new_folder();
        ASSERT_FALSE(f.root.empty());
        for (int i = 0; i < f.files; ++i) std::ofstream(f.root / file_name(i)) << "x";
    }
    struct Seen {
        bool drawn = false;
        float band_top = 0, band_bottom = 0, view_top = 0, view_bottom = 0, scroll = 0;
    };
    struct Case {
        const char* what;
        std::function<void(int files)> keys;
        // The rows Return may open (first and last): a page moves the
        // choice more than a row.
        std::function<std::pair<int, int>(int files)> opens;
    };
    constexpr int kRepeats = 42;
    const Case cases[] = {
        {"End", [](int) { add_key(SDLK_END); }, [](int files) { return std::make_pair(files - 1, files - 1); }},
        {"End, Page Up, Page Up",
         [](int) {
             add_key(SDLK_END);
             add_wait(2);
             add_key(SDLK_PAGEUP);
             add_wait(2);
             add_key(SDLK_PAGEUP);
         },
         [](int files) { return std::make_pair(1, files - 4); }},
        {"Down held", [](int) { add_repeats(SDLK_DOWN, kRepeats); },
         [](int) { return std::make_pair(1 + kRepeats, 1 + kRepeats); }},
        {"Home, Page Down x4",
         [](int) {
             add_key(SDLK_HOME);
             for (int i = 0; i < 4; ++i) {
                 add_wait(2);
                 add_key(SDLK_PAGEDOWN);
             }
         },
         [](int files) { return std::make_pair(8, files - 1); }},
    };
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{kWidth, kHeight}, {1197, 697}};
    const NoDoubleClicks single;
    for (const Size& size : sizes) {
        SDL_SetWindowSize(window_, size.width, size.height);
        for (const Folder& folder : folders) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(folder.files) + " files, window " +
                             std::to_string(size.width) + "x" + std::to_string(size.height));
                g_driver = Driver();
                picker_start_in_folder_of(kRomTitle, (folder.root / file_name(0)).string().c_str());
                auto seen = std::make_shared<Seen>();
                add_wait(3);
                add_click(list_row_at(0), "the first row");
                // The pointer off the list: only the chosen row has the band.
                g_driver.steps.push_back([] {
                    ui_host_set_pointer(1, 2.0f, 40.0f, 0);
                    return true;
                });
                add_wait(2);
                c.keys(folder.files);
                add_wait(3);
                g_driver.steps.push_back([=] {
                    ImGuiWindow* list = entries_of_picker(kRomTitle);
                    if (!list) return false;
                    seen->drawn = chosen_band(list, &seen->band_top, &seen->band_bottom);
                    seen->view_top = list->InnerClipRect.Min.y;
                    seen->view_bottom = list->InnerClipRect.Max.y;
                    seen->scroll = list->Scroll.y;
                    return true;
                });
                add_key(SDLK_RETURN);
                chosen_set(picker_open_file(kRomTitle, kRomFilter));
                for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
                const std::string prefix = folder.root.string() + "/f";
                ASSERT_EQ(g_driver.chosen.rfind(prefix, 0), 0u) << "opened: " << g_driver.chosen;
                const int row = std::atoi(g_driver.chosen.c_str() + prefix.size());
                const std::pair<int, int> opens = c.opens(folder.files);
                EXPECT_GE(row, opens.first);
                EXPECT_LE(row, opens.second);
                EXPECT_GT(seen->scroll, 0.0f) << "the list did not scroll";
                EXPECT_TRUE(seen->drawn) << "the list draws no band: the chosen row " << row << " is out of view";
                if (seen->drawn) {
                    EXPECT_GE(seen->band_top, seen->view_top)
                        << "the chosen row " << row << " is cut at the list's top";
                    EXPECT_LE(seen->band_bottom, seen->view_bottom)
                        << "the chosen row " << row << " is cut at the list's bottom";
                }
                ui_test_drain_events();
            }
        }
    }
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// The chosen row's band and the list's view as the picker's list drew
// them, after which key.
struct ListSeen {
    std::string after;
    bool drawn = false;
    float band_top = 0, band_bottom = 0, view_top = 0, view_bottom = 0;
};
using ListLooks = std::shared_ptr<std::vector<ListSeen>>;

void add_list_look(ListLooks looks, const std::string& after) {
    g_driver.steps.push_back([=] {
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!list) return false;
        ListSeen seen;
        seen.after = after;
        seen.drawn = chosen_band(list, &seen.band_top, &seen.band_bottom);
        seen.view_top = list->InnerClipRect.Min.y;
        seen.view_bottom = list->InnerClipRect.Max.y;
        looks->push_back(seen);
        return true;
    });
}

// A key, then (two frames later, once the list has scrolled) a look.
void add_key_and_look(SDL_Keycode key, ListLooks looks, const std::string& after) {
    add_key(key);
    add_wait(2);
    add_list_look(looks, after);
}

// With the chosen row moved onto the list's lower or upper edge, and with
// the list made lower under it, the row's band is drawn wholly inside the
// list's view at every height: the cartridge picker over a game window 399
// pixels wide (its rows 18 pixels apart, the list's height in every place
// between two rows as the window's height goes from 246 to 462) and in the
// start-up picker's own 820 x 600 (rows 19 pixels apart). The keys come by
// Tab from the name field; the band is looked at after each key: Page Down
// from the top, Up from the end onto the top row and past it, End in a
// folder of 4 files, and the window made 37 pixels lower with the choice at
// the lower edge.
TEST_F(UiDialogMouse, PickerListKeepsTheChosenRowWhollyInViewAtEveryHeight) {
    const fs::path f60 = new_folder(), f4 = new_folder();
    ASSERT_FALSE(f60.empty());
    ASSERT_FALSE(f4.empty());
    for (int i = 0; i < 60; ++i) std::ofstream(f60 / ("f" + std::to_string(100 + i) + ".sfc")) << "x";
    for (int i = 0; i < 4; ++i) std::ofstream(f4 / ("f" + std::to_string(100 + i) + ".sfc")) << "x";
    SDL_Window* const window = window_;
    struct Size {
        int width, height;
    };
    struct Case {
        const char* what;
        const fs::path* folder;
        std::function<void(ListLooks, Size)> keys;
    };
    const Case cases[] = {
        {"Home, Page Down x3", &f60,
         [](ListLooks looks, Size) {
             add_key(SDLK_HOME);
             add_wait(2);
             for (int i = 1; i <= 3; ++i) add_key_and_look(SDLK_PAGEDOWN, looks, "Page Down " + std::to_string(i));
         }},
        {"End, Up x26", &f60,
         [](ListLooks looks, Size) {
             add_key(SDLK_END);
             add_wait(2);
             for (int i = 1; i <= 26; ++i) add_key_and_look(SDLK_UP, looks, "Up " + std::to_string(i));
         }},
        {"End among 4 files", &f4, [](ListLooks looks, Size) { add_key_and_look(SDLK_END, looks, "End"); }},
        {"Home, Page Down, the window 37 pixels lower", &f60,
         [window](ListLooks looks, Size size) {
             add_key(SDLK_HOME);
             add_wait(2);
             add_key(SDLK_PAGEDOWN);
             add_wait(2);
             g_driver.steps.push_back([=] {
                 SDL_SetWindowSize(window, size.width, size.height - 37);
                 return true;
             });
             add_wait(3);
             add_list_look(looks, "the window made lower");
         }},
    };
    // (And in windows too low for the whole picker, where it shows the list
    // of a whole row at least.)
    const Size sizes[] = {{399, 130}, {399, 160}, {399, 200}, {399, 246}, {399, 247}, {399, 283},
                          {399, 337}, {399, 409}, {399, 455}, {399, 462}, {820, 600}};
    const NoDoubleClicks single;
    for (const Size& size : sizes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", window " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            SDL_SetWindowSize(window_, size.width, size.height);
            g_driver = Driver();
            picker_start_in_folder_of(kRomTitle, (*c.folder / "x").string().c_str());
            ListLooks looks = std::make_shared<std::vector<ListSeen>>();
            add_wait(3);
            add_key(SDLK_TAB);
            add_wait(2);
            c.keys(looks, size);
            add_key(SDLK_ESCAPE);
            chosen_set(picker_open_file(kRomTitle, kRomFilter));
            for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
            EXPECT_FALSE(looks->empty()) << "the list was never looked at";
            for (const ListSeen& seen : *looks) {
                EXPECT_TRUE(seen.drawn) << "after " << seen.after << " the chosen row is out of view";
                if (!seen.drawn) continue;
                // The list's background between the band and its frame
                // (the view's first and last rows lie along the frame).
                EXPECT_GT(seen.band_top, seen.view_top) << "after " << seen.after << " the chosen row's band (from "
                                                        << seen.band_top << ") is cut at the list's top ("
                                                        << seen.view_top << ")";
                EXPECT_LT(seen.band_bottom, seen.view_bottom)
                    << "after " << seen.after << " the chosen row's band (to " << seen.band_bottom
                    << ") is cut at the list's bottom (" << seen.view_bottom << ")";
            }
            ui_test_drain_events();
        }
    }
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// The bands the list drew in a colour (the quads of its rows' highlight, four
// vertices each), each as its top and bottom, one for each place.
std::vector<std::pair<float, float>> bands_of(ImGuiWindow* list, ImU32 colour) {
    std::vector<std::pair<float, float>> bands;
    std::vector<float> ys;
    for (const ImDrawVert& v : list->DrawList->VtxBuffer) {
        if (v.col != colour) continue;
        ys.push_back(v.pos.y);
        if (ys.size() < 4) continue;
        const std::pair<float, float> band(*std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end()));
        if (std::find(bands.begin(), bands.end(), band) == bands.end()) bands.push_back(band);
        ys.clear();
    }
    return bands;
}

// The pointer moved to (x, y), as the window's motion event gives it: with
// a relative motion of xrel, none as SDL gives the first motion after the
// pointer entered the window.
void move_pointer(float x, float y, int xrel = 2) {
    ui_host_set_pointer(1, x, y, 0);
    SDL_Event motion;
    std::memset(&motion, 0, sizeof motion);
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<Sint32>(x);
    motion.motion.y = static_cast<Sint32>(y);
    motion.motion.xrel = xrel;
    SDL_PushEvent(&motion);
}

// The wheel turned a notch down, then three frames.
void add_wheel_down() {
    g_driver.steps.push_back([] {
        SDL_Event wheel;
        std::memset(&wheel, 0, sizeof wheel);
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        SDL_PushEvent(&wheel);
        return true;
    });
    add_wait(3);
}

// Whether a motion moved the pointer is told by its place (its window and
// position) against the motion the UI was fed before it, not by its
// relative motion: SDL gives the first motion after the pointer enters a
// window none, whether the pointer jumped back in or a window over it
// closed at rest. Each motion keeps its own answer, asked as often as
// may be; the window's enter event and the wheel are no motion.
TEST(UiPointerMoved, AMotionMovesThePointerWhenItsPlaceDiffers) {
    ui_host_shutdown();   // no motion known
    auto event_of = [](Uint32 type, Uint32 window, int x, int y, int xrel) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        if (type == SDL_WINDOWEVENT) event.window.event = SDL_WINDOWEVENT_ENTER;
        event.motion.windowID = window;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = xrel;
        return event;
    };
    const struct {
        const char* what;
        Uint32 type, window;
        int x, y, xrel;
        int moved;
    } rows[] = {
        {"the first motion fed", SDL_MOUSEMOTION, 1, 40, 30, 0, 1},
        {"a motion out of the window", SDL_MOUSEMOTION, 1, -20, 30, -60, 1},
        {"back in one jump, no relative motion", SDL_MOUSEMOTION, 1, 200, 80, 0, 1},
        {"the window's enter event as a window over the pointer closes", SDL_WINDOWEVENT, 1, 0, 0, 0, 0},
        {"its motion to where the pointer rests, no relative motion", SDL_MOUSEMOTION, 1, 200, 80, 0, 0},
        {"the wheel", SDL_MOUSEWHEEL, 1, 0, 0, 0, 0},
        {"the same position in another window", SDL_MOUSEMOTION, 2, 200, 80, 0, 1},
        {"a motion of a pixel", SDL_MOUSEMOTION, 2, 201, 80, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const SDL_Event event = event_of(row.type, row.window, row.x, row.y, row.xrel);
        EXPECT_EQ(ui_host_feed_event(&event), 1);
        EXPECT_EQ(ui_host_pointer_moved(&event), row.moved);
        EXPECT_EQ(ui_host_pointer_moved(&event), row.moved) << "asked again";
    }
    // A motion the UI was not fed moved the pointer when it is elsewhere
    // than the last place.
    const SDL_Event here = event_of(SDL_MOUSEMOTION, 2, 201, 80, 0);
    const SDL_Event there = event_of(SDL_MOUSEMOTION, 2, 5, 80, 0);
    EXPECT_EQ(ui_host_pointer_moved(&here), 0);
    EXPECT_EQ(ui_host_pointer_moved(&there), 1);
    ui_host_shutdown();
}

// The keys' row stands apart from the pointer's. With the pointer resting
// over a row of 60, Tab and End: the chosen row is the only band the list
// draws in the chosen colour, and the row under the pointer is drawn as any
// other; once the pointer moves the row under it is lit, in a colour unlike
// the chosen one; a key gives the lead back to the keys; the chosen row
// under the pointer keeps its colour; the pointer moved out of the window,
// a key, and the pointer back over a row in one jump (no relative motion)
// lights that row; a key, then the window's enter event and a motion with
// no relative motion to where the pointer rests (a window closed over it)
// lights none; the wheel gives the lead to the
// pointer and scrolls the list. The menus' highlight stays what it was.
TEST_F(UiDialogMouse, PickerListLightsTheKeysRowApartFromThePointersRow) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (int i = 0; i < 60; ++i) std::ofstream(root / ("f" + std::to_string(100 + i) + ".sfc")) << "x";
    const ImU32 chosen = ImGui::GetColorU32(ImGuiCol_Header);
    struct Look {
        std::string after;
        std::vector<std::pair<float, float>> chosen, lit, others;
        float scroll = 0;
    };
    auto looks = std::make_shared<std::vector<Look>>();
    auto look = [looks, chosen](const std::string& after) {
        g_driver.steps.push_back([=] {
            ImGuiWindow* list = entries_of_picker(kRomTitle);
            if (!list) return false;
            Look seen;
            seen.after = after;
            seen.chosen = bands_of(list, chosen);
            seen.scroll = list->Scroll.y;
            // Every other colour of a band as high as a row: a lit row.
            std::vector<ImU32> colours;
            for (const ImDrawVert& v : list->DrawList->VtxBuffer)
                if (v.col != chosen && std::find(colours.begin(), colours.end(), v.col) == colours.end())
                    colours.push_back(v.col);
            for (ImU32 c : colours)
                for (const auto& band : bands_of(list, c))
                    if (std::fabs(band.second - band.first - list_line()) < 1.0f) seen.lit.push_back(band);
            looks->push_back(seen);
            return true;
        });
    };
    // The pointer over the list's view row `row` (0 the top one in view):
    // resting there (no event), moved there, back there in one jump from
    // outside the window (a motion with no relative motion), or resting
    // there as a window over it closes (the window's enter event and such a
    // motion to where it was).
    enum class Over { kRest, kMove, kJump, kUncovered };
    auto over_row = [](int row, Over how) {
        g_driver.steps.push_back([=] {
            ImGuiWindow* list = entries_of_picker(kRomTitle);
            if (!list) return false;
            const float x = list->InnerRect.Min.x + 30.0f;
            const float y = list->InnerRect.Min.y + list->WindowPadding.y + (row + 0.5f) * list_line();
            if (how == Over::kUncovered) {
                SDL_Event enter;
                std::memset(&enter, 0, sizeof enter);
                enter.type = SDL_WINDOWEVENT;
                enter.window.event = SDL_WINDOWEVENT_ENTER;
                SDL_PushEvent(&enter);
            }
            if (how == Over::kRest) ui_host_set_pointer(1, x, y, 0);
            else move_pointer(x, y, how == Over::kMove ? 2 : 0);
            return true;
        });
        add_wait(3);
    };
    const NoDoubleClicks single;
    picker_start_in_folder_of(kRomTitle, (root / "x").string().c_str());
    add_wait(3);
    over_row(5, Over::kRest);
    add_key(SDLK_TAB);
    add_wait(2);
    add_key(SDLK_END);
    add_wait(3);
    look("Tab and End with the pointer resting over a row");
    over_row(3, Over::kMove);
    look("the pointer moved");
    add_key(SDLK_HOME);
    add_wait(3);
    over_row(0, Over::kMove);
    look("Home, the pointer moved onto the chosen row");
    for (int i = 0; i < 8; ++i) {
        add_key(SDLK_DOWN);
        add_wait(1);
    }
    add_wait(2);
    look("Down x8 with the pointer resting over the first row");
    g_driver.steps.push_back([] {
        move_pointer(-60.0f, -60.0f, -90);   // out of the window
        return true;
    });
    add_wait(2);
    add_key(SDLK_UP);
    add_wait(2);
    over_row(2, Over::kJump);
    look("the pointer out of the window, Up, and back over a row in one jump");
    add_key(SDLK_DOWN);
    add_wait(2);
    over_row(2, Over::kUncovered);
    look("Down, and a window closed over the pointer resting over a row");
    add_wheel_down();
    look("the wheel turned");
    add_key(SDLK_RETURN);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_EQ(g_driver.chosen, (root / "f108.sfc").string());
    ASSERT_EQ(looks->size(), 7u);
    const struct {
        size_t lit;   // rows lit in another colour
    } expect[] = {{0}, {1}, {0}, {0}, {1}, {0}, {1}};
    for (size_t i = 0; i < looks->size(); ++i) {
        const Look& seen = (*looks)[i];
        SCOPED_TRACE(seen.after);
        EXPECT_EQ(seen.chosen.size(), 1u) << "bands in the chosen row's colour (the chosen row alone is)";
        EXPECT_EQ(seen.lit.size(), expect[i].lit) << "rows lit in another colour";
    }
    EXPECT_GT((*looks)[6].scroll, (*looks)[5].scroll) << "the wheel did not scroll the list";
    const ImVec4 menus = ImGui::GetStyleColorVec4(ImGuiCol_HeaderHovered);
    EXPECT_EQ(ImGui::GetColorU32(menus), ImGui::GetColorU32(ImVec4(65 / 255.0f, 65 / 255.0f, 80 / 255.0f, 1.0f)))
        << "the menus' highlight changed";
    ui_host_set_pointer(0, 0, 0, 0);
}

// In a game window too low for the whole picker, the list of a whole row
// is brought into view as Tab gives it the keys, and the wheel over the
// picker beside the list then scrolls the picker to the controls below it
// (the list keeping the keys), where it stays.
TEST_F(UiDialogMouse, ALowPickerScrollsByTheWheelWhileTheListHasTheKeys) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (int i = 0; i < 60; ++i) std::ofstream(root / ("f" + std::to_string(100 + i) + ".sfc")) << "x";
    SDL_SetWindowSize(window_, 399, 130);
    auto scrolls = std::make_shared<std::vector<float>>();
    auto note_scroll = [scrolls] {
        g_driver.steps.push_back([scrolls] {
            ImGuiWindow* picker = window_named(kRomTitle);
            if (!picker || !picker->Active) return false;
            scrolls->push_back(picker->Scroll.y);
            return true;
        });
    };
    picker_start_in_folder_of(kRomTitle, (root / "x").string().c_str());
    add_wait(3);
    add_key(SDLK_TAB);
    add_wait(3);
    note_scroll();
    g_driver.steps.push_back([] {
        ImGuiWindow* picker = window_named(kRomTitle);
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!picker || !list) return false;
        // Inside the picker, left of the list's frame.
        move_pointer(picker->Pos.x + 2.0f, list->Pos.y + list->Size.y * 0.5f);
        return true;
    });
    add_wait(2);
    add_wheel_down();
    note_scroll();
    add_wait(3);
    note_scroll();
    add_key(SDLK_ESCAPE);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ASSERT_EQ(scrolls->size(), 3u);
    EXPECT_GT((*scrolls)[1], (*scrolls)[0]) << "the wheel did not scroll the picker";
    EXPECT_EQ((*scrolls)[2], (*scrolls)[1]) << "the picker went back from where the wheel scrolled it";
    ui_host_set_pointer(0, 0, 0, 0);
    SDL_SetWindowSize(window_, kWidth, kHeight);
}

// A folder entered by keys from the end of a long list is shown from its
// top: Down then chooses its first row.
TEST_F(UiDialogMouse, PickerListShowsAFolderEnteredFromItsTop) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    constexpr int kFolders = 60;
    for (int i = 0; i < kFolders; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "d%02d", i);
        fs::create_directory(root / name);
    }
    for (int i = 0; i < kFolders; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.sfc", i);
        std::ofstream(root / "d59" / name) << "x";
    }
    const NoDoubleClicks single;
    picker_start_in_folder_of(kRomTitle, (root / "x.sfc").string().c_str());
    auto scrolled = std::make_shared<float>(-1.0f);
    auto entered = std::make_shared<float>(-1.0f);
    add_wait(3);
    add_click(list_row_at(0), "the first row");
    add_wait(2);
    add_key(SDLK_END);
    add_wait(3);
    g_driver.steps.push_back([=] {
        if (ImGuiWindow* list = entries_of_picker(kRomTitle)) *scrolled = list->Scroll.y;
        return true;
    });
    add_key(SDLK_RETURN);   // into d59
    add_wait(3);
    g_driver.steps.push_back([=] {
        if (ImGuiWindow* list = entries_of_picker(kRomTitle)) *entered = list->Scroll.y;
        return true;
    });
    add_key(SDLK_DOWN);
    add_wait(2);
    add_key(SDLK_RETURN);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_GT(*scrolled, 0.0f) << "End did not scroll the list";
    EXPECT_EQ(*entered, 0.0f) << "the folder entered is not shown from its top";
    EXPECT_EQ(g_driver.chosen, (root / "d59" / "f00.sfc").string());
    ui_test_drain_events();
}

// A key of a picker test: pressed (with its modifiers) and let go, the text
// it types between (null: none).
struct PickerKey {
    SDL_Keycode key;
    const char* text;
    Uint16 mod;
};
void push_picker_key(const PickerKey& k) {
    SDL_Event down = ui_test_key_event(k.key, SDL_KEYDOWN);
    down.key.keysym.mod = k.mod;
    push(down);
    if (k.text) push(ui_test_text_event(k.text));
    SDL_Event up = ui_test_key_event(k.key, SDL_KEYUP);
    up.key.keysym.mod = k.mod;
    push(up);
}

// Every picker by the keys of the standard open dialog, from its opening
// with the keys in the name field and no click: Tab and Shift+Tab move the
// keys through every control in turn (the name field, the list, the file
// type, Open, Cancel, Up), Return or Space pressing a focused button and Up
// and Down changing the file type; in the list a typed character chooses the next
// name starting with it (upper and lower case alike, Latin-1's too, from the
// top again after the last) and types nothing into the field, and BackSpace
// goes up a folder; Shift+Tab back to the field selects its text; in the field
// BackSpace edits the name. Keys pressed a frame apart, and all at once
// before a frame.
TEST_F(UiDialogMouse, PickerTakesTheStandardOpenDialogsKeys) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    fs::create_directory(root / "d1");
    // Listed: [d1], a0.sfc, B1.sfc, b2.sfc, c0.sfc, \u00e9a.sfc; "a0.sfcx" and
    // "c0.sfcx" are not (the filter), but open when named.
    for (const char* name : {"a0.sfc", "B1.sfc", "b2.sfc", "c0.sfc", "\xc3\xa9" "a.sfc", "a0.sfcx", "c0.sfcx",
                             "d1/in.sfc"})
        std::ofstream(root / name) << "x";
    const PickerKey tab = {SDLK_TAB, nullptr, 0}, back_tab = {SDLK_TAB, nullptr, KMOD_LSHIFT};
    const PickerKey down = {SDLK_DOWN, nullptr, 0}, end = {SDLK_END, nullptr, 0}, up = {SDLK_UP, nullptr, 0};
    const PickerKey space = {SDLK_SPACE, " ", 0};
    const PickerKey ret = {SDLK_RETURN, nullptr, 0}, backspace = {SDLK_BACKSPACE, nullptr, 0};
    const PickerKey b = {SDLK_b, "b", 0}, c = {SDLK_c, "c", 0}, z = {SDLK_z, "z", 0}, x = {SDLK_x, "x", 0};
    const PickerKey e_acute = {SDLK_e, "\xc3\x89", KMOD_LSHIFT};   // U+00C9
    const PickerKey name_x = {SDLK_a, "a0.sfcx", 0}, name_xx = {SDLK_a, "a0.sfcxx", 0};
    struct Case {
        const char* what;
        std::vector<PickerKey> keys;
        bool at_once;        // every key queued before the next frame
        const char* start;   // the folder the picker opens in, under root ("": root)
        bool folders;        // the folder picker
        const char* opens;   // under root ("": root); null: nothing
    };
    const Case cases[] = {
        {"Tab, Down, Down, Return", {tab, down, down, ret}, false, "", false, "a0.sfc"},
        {"Shift+Tab round to the list (Up, Cancel, Open, the file type between), End, Return",
         {back_tab, back_tab, back_tab, back_tab, back_tab, end, ret}, false, "", false, "\xc3\xa9" "a.sfc"},
        {"Tab, b, Return", {tab, b, ret}, false, "", false, "B1.sfc"},
        {"Tab, b, b, Return", {tab, b, b, ret}, false, "", false, "b2.sfc"},
        {"Tab, b, b, b (from the top again), Return", {tab, b, b, b, ret}, false, "", false, "B1.sfc"},
        {"Tab, Shift+\u00e9, Return", {tab, e_acute, ret}, false, "", false, "\xc3\xa9" "a.sfc"},
        {"Tab, Down, Down, z (no such name), Return", {tab, down, down, z, ret}, false, "", false, "a0.sfc"},
        {"Tab, c, Shift+Tab, End, x, Return", {tab, c, back_tab, end, x, ret}, false, "", false, "c0.sfcx"},
        {"Tab, Shift+Tab, a typed name, Return", {tab, back_tab, name_x, ret}, false, "", false, "a0.sfcx"},
        {"Tab, b, Shift+Tab, a typed name (in place of B1.sfc), Return", {tab, b, back_tab, name_x, ret}, false, "",
         false, "a0.sfcx"},
        {"in d1: Tab, BackSpace, Down, Down, Return", {tab, backspace, down, down, ret}, false, "d1", false, "a0.sfc"},
        {"in the field: a name, BackSpace, Return", {name_xx, backspace, ret}, false, "", false, "a0.sfcx"},
        {"at once: Tab, b, b, Return", {tab, b, b, ret}, true, "", false, "b2.sfc"},
        {"at once: Tab, c, Shift+Tab, End, x, Return", {tab, c, back_tab, end, x, ret}, true, "", false, "c0.sfcx"},
        {"at once: in d1: Tab, BackSpace, End, Return", {tab, backspace, end, ret}, true, "d1", false,
         "\xc3\xa9" "a.sfc"},
        {"the folder picker: Tab, End, Tab (Choose folder), Return", {tab, end, tab, ret}, false, "", true, "d1"},
        // Every control by Tab and Shift+Tab, a button pressed by Return
        // or Space, the file type changed by Up and Down.
        {"a typed name, Tab x3 (Open), Return", {name_x, tab, tab, tab, ret}, false, "", false, "a0.sfcx"},
        {"a typed name, Tab x3 (Open), Space", {name_x, tab, tab, tab, space}, false, "", false, "a0.sfcx"},
        {"a typed name, Tab x4 (Cancel), Space", {name_x, tab, tab, tab, tab, space}, false, "", false, nullptr},
        {"a typed name, Shift+Tab x2 (Cancel), Return", {name_x, back_tab, back_tab, ret}, false, "", false,
         nullptr},
        {"in d1: Tab x5 (Up), Return, Tab (the field), a typed name, Return",
         {tab, tab, tab, tab, tab, ret, tab, name_x, ret}, false, "d1", false, "a0.sfcx"},
        {"in d1: Shift+Tab (Up), Space, Shift+Tab x4 (the list), End, Return",
         {back_tab, space, back_tab, back_tab, back_tab, back_tab, end, ret}, false, "d1", false,
         "\xc3\xa9" "a.sfc"},
        {"Tab x2 (the file type), Down (All files), Shift+Tab, End, Up, Return",
         {tab, tab, down, back_tab, end, up, ret}, false, "", false, "c0.sfcx"},
        {"Tab x2 (the file type), Down, Up (the cartridges again), Shift+Tab, End, Up, Return",
         {tab, tab, down, up, back_tab, end, up, ret}, false, "", false, "c0.sfc"},
        {"at once: a typed name, Tab x3 (Open), Space", {name_x, tab, tab, tab, space}, true, "", false, "a0.sfcx"},
        {"the folder picker in d1: Tab x2 (Choose folder), Space", {tab, tab, space}, false, "d1", true, "d1"},
        {"the folder picker in d1: Tab x3 (Cancel), Return", {tab, tab, tab, ret}, false, "d1", true, nullptr},
        {"the folder picker in d1: Tab, BackSpace, Return (the folder shown)", {tab, backspace, ret}, false, "d1",
         true, ""},
    };
    const NoDoubleClicks single;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_driver = Driver();
        const char* title = k.folders ? kMusicFolderTitle : kRomTitle;
        picker_start_in_folder_of(title, (root / k.start / "x").string().c_str());
        add_wait(3);
        if (k.at_once) {
            const std::vector<PickerKey> keys = k.keys;
            g_driver.steps.push_back([keys] {
                for (const PickerKey& key : keys) push_picker_key(key);
                return true;
            });
        } else {
            for (const PickerKey& key : k.keys) {
                const PickerKey one = key;
                g_driver.steps.push_back([one] {
                    push_picker_key(one);
                    return true;
                });
                add_wait(2);
            }
        }
        chosen_set(k.folders ? picker_choose_folder(title) : picker_open_file(title, kRomFilter));
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        const std::string opens = !k.opens ? "(nothing)" : k.opens[0] ? (root / k.opens).string() : root.string();
        EXPECT_EQ(g_driver.chosen, opens);
        ui_test_drain_events();
    }
}

// What the cartridge picker opened in `root` by Tab (the list takes the
// keys), the keys and Return, each two frames after the one before.
std::string opened_by_letters(const fs::path& root, const std::vector<PickerKey>& typed) {
    g_driver = Driver();
    picker_start_in_folder_of(kRomTitle, (root / "x").string().c_str());
    add_wait(3);
    std::vector<PickerKey> keys = {{SDLK_TAB, nullptr, 0}};
    keys.insert(keys.end(), typed.begin(), typed.end());
    keys.push_back({SDLK_RETURN, nullptr, 0});
    for (const PickerKey& key : keys) {
        g_driver.steps.push_back([key] {
            push_picker_key(key);
            return true;
        });
        add_wait(2);
    }
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ui_test_drain_events();
    return g_driver.chosen;
}

// A character's key: its code point as the key (as SDL gives a key of a
// layout beyond ASCII), its text typed.
PickerKey typed(SDL_Keycode key, const char* text, Uint16 mod = 0) { return PickerKey{key, text, mod}; }

// Typed characters and the name in `root` they lead Return to open.
struct LetterCase {
    const char* what;
    std::vector<PickerKey> keys;
    const char* opens;
};
void expect_opened_by_letters(const fs::path& root, const std::vector<LetterCase>& cases) {
    for (const LetterCase& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(opened_by_letters(root, k.keys), (root / k.opens).string());
    }
}

// In the list a typed character chooses the next name starting with it,
// upper and lower case alike in every script the list draws (Latin
// Extended, Greek, Cyrillic as Latin-1 and ASCII), whatever the test's own
// locale; a character above U+FFFF chooses only a name that starts with that
// character, never another such one or a byte that is not UTF-8, and a text
// of several characters chooses by each. Listed: 1up, zz, \u00c9clair,
// \u00dcber, \u0141\u00f3d\u017a, \u0142\u0105ka, \u03a9mega, \u03c9x,
// \u0416\u0430\u0440, \u0436\u0443\u043a, U+1F600 a, U+1F601 b, then the
// two that are not UTF-8.
TEST_F(UiDialogMouse, ATypedCharacterChoosesByItsLetterInEveryScript) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!utf8) GTEST_SKIP() << "no C.UTF-8 locale here: the list folds A-Z and Latin-1 alone";
    freelocale(utf8);
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    const char* const zz = "zz.sfc";
    const char* const lodz = "\xc5\x81\xc3\xb3" "d\xc5\xba.sfc";
    const char* const laka = "\xc5\x82\xc4\x85ka.sfc";
    const char* const omega = "\xce\xa9mega.sfc";
    const char* const omega_x = "\xcf\x89x.sfc";
    const char* const zhar = "\xd0\x96\xd0\xb0\xd1\x80.sfc";
    const char* const zhuk = "\xd0\xb6\xd1\x83\xd0\xba.sfc";
    const char* const uber = "\xc3\x9c" "ber.sfc";
    const char* const eclair = "\xc3\x89" "clair.sfc";
    const char* const one_up = "1up.sfc";
    const char* const grin_a = "\xf0\x9f\x98\x80" "a.sfc";   // U+1F600
    const char* const beam_b = "\xf0\x9f\x98\x81" "b.sfc";   // U+1F601
    for (const char* name : {zz, lodz, laka, omega, omega_x, zhar, zhuk, uber, eclair, one_up, grin_a, beam_b,
                             "\xff" "x.sfc", "\xf0\x9f\x98" "x.sfc"})
        std::ofstream(root / name) << "x";
    const PickerKey zhe = typed(0x436, "\xd0\xb6"), zhe_capital = typed(0x436, "\xd0\x96", KMOD_LSHIFT);
    const PickerKey small_omega = typed(0x3c9, "\xcf\x89"), small_l = typed(0x142, "\xc5\x82");
    const PickerKey capital_l = typed(0x142, "\xc5\x81", KMOD_LSHIFT);
    const PickerKey z = typed(SDLK_z, "z"), u_umlaut = typed(0xfc, "\xc3\xbc"), e_acute = typed(0xe9, "\xc3\xa9");
    const PickerKey digit = typed(SDLK_1, "1");
    const PickerKey grin = typed(0, "\xf0\x9f\x98\x80"), beam = typed(0, "\xf0\x9f\x98\x81");
    const PickerKey tears = typed(0, "\xf0\x9f\x98\x82");   // U+1F602: no name starts with it
    const PickerKey zhe_twice = typed(0, "\xd0\xb6\xd0\xb6"), grin_beam = typed(0, "\xf0\x9f\x98\x80\xf0\x9f\x98\x81");
    expect_opened_by_letters(root, {
        {"\u0436", {zhe}, zhar},
        {"\u0436 \u0436", {zhe, zhe}, zhuk},
        {"\u0436 \u0436 \u0436 (from the top again)", {zhe, zhe, zhe}, zhar},
        {"\u0416", {zhe_capital}, zhar},
        {"\u03c9", {small_omega}, omega},
        {"\u03c9 \u03c9", {small_omega, small_omega}, omega_x},
        {"\u0142", {small_l}, lodz},
        {"\u0141 \u0141", {capital_l, capital_l}, laka},
        {"z", {z}, zz},
        {"\u00fc", {u_umlaut}, uber},
        {"\u00e9", {e_acute}, eclair},
        {"1", {digit}, one_up},
        {"U+1F601", {beam}, beam_b},
        {"U+1F600 U+1F600 (its own name again)", {grin, grin}, grin_a},
        {"1, U+1F602 (no such name)", {digit, tears}, one_up},
        {"\u0436\u0436 in one text", {zhe_twice}, zhuk},
        {"U+1F600 U+1F601 in one text", {grin_beam}, beam_b},
    });
}

// In the list the names compare in their NFKC_Casefold form: a typed
// letter chooses the next name whose folded form starts with the letter's
// whole folded form, at a boundary between two characters as drawn. Listed:
// etude, e + U+0331 x, ssa, \u00dfb, sz, zz, then "e" + U+0301 + "cole"
// (written decomposed) beside \u00e9cran and \u00c9lan, then \u03a3x.
TEST_F(UiDialogMouse, ATypedLetterChoosesByTheNamesFoldedForm) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    const char* const ecole_nfd = "e\xcc\x81" "cole.sfc";
    const char* const ecran = "\xc3\xa9" "cran.sfc";
    const char* const elan = "\xc3\x89" "lan.sfc";
    const char* const e_macron_below = "e\xcc\xb1" "x.sfc";
    const char* const sharp_s = "\xc3\x9f" "b.sfc";
    const char* const sigma = "\xce\xa3" "x.sfc";
    for (const char* name : {ecole_nfd, ecran, elan, "etude.sfc", e_macron_below, "ssa.sfc", sharp_s, "sz.sfc",
                             sigma, "zz.sfc"})
        std::ofstream(root / name) << "x";
    const PickerKey e_acute = typed(0xe9, "\xc3\xa9"), e_acute_capital = typed(0xe9, "\xc3\x89", KMOD_LSHIFT);
    const PickerKey e = typed(SDLK_e, "e"), s = typed(SDLK_s, "s"), eszett = typed(0xdf, "\xc3\x9f");
    const PickerKey final_sigma = typed(0x3c2, "\xcf\x82"), small_sigma = typed(0x3c3, "\xcf\x83");
    expect_opened_by_letters(root, {
        {"\u00e9: the decomposed \u00e9cole", {e_acute}, ecole_nfd},
        {"\u00e9 \u00e9", {e_acute, e_acute}, ecran},
        {"\u00e9 \u00e9 \u00e9", {e_acute, e_acute, e_acute}, elan},
        {"\u00e9 x4 (from the top again)", {e_acute, e_acute, e_acute, e_acute}, ecole_nfd},
        {"\u00c9", {e_acute_capital}, ecole_nfd},
        {"e e: no name of \u00e9 or of e with a mark below", {e, e}, "etude.sfc"},
        {"\u03c2 (final sigma)", {final_sigma}, sigma},
        {"\u03c3", {small_sigma}, sigma},
        {"\u00df: ss", {eszett}, "ssa.sfc"},
        {"\u00df \u00df", {eszett, eszett}, sharp_s},
        {"\u00df x3 (from the top again, not sz)", {eszett, eszett, eszett}, "ssa.sfc"},
        {"s x3", {s, s, s}, "sz.sfc"},
    });
}

// Whether the window drew a line of the text's colour through both
// corners a and b (within two pixels: its edge's width): the frame around a focused
// control, or the list's border while it has the keys.
bool framed(ImGuiWindow* window, ImVec2 a, ImVec2 b) {
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
    bool at_a = false, at_b = false;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer) {
        if (v.col != colour) continue;
        at_a = at_a || (std::fabs(v.pos.x - a.x) <= 2.0f && std::fabs(v.pos.y - a.y) <= 2.0f);
        at_b = at_b || (std::fabs(v.pos.x - b.x) <= 2.0f && std::fabs(v.pos.y - b.y) <= 2.0f);
    }
    return at_a && at_b;
}

// The cartridge picker shows which control has the keys as Tab and
// Shift+Tab go round: the list's frame drawn light, a frame inside the
// file-type choice, Open, Cancel or Up, none while the name field has them.
TEST_F(UiDialogMouse, PickerFramesTheControlTabGivesTheKeys) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    std::ofstream(root / "a0.sfc") << "x";
    // What is framed: each control's frame by its corners, as the picker
    // lays them out (the buttons' row last, the field's row above it).
    auto shown = std::make_shared<std::vector<std::string>>();
    auto look = [shown] {
        ImGuiWindow* picker = window_named(kRomTitle);
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!picker || !list) return false;
        const ImGuiStyle& style = GImGui->Style;
        const float s = ui_host_scale(), h = ImGui::GetFrameHeight(), in = 3.5f;
        const ImVec2 start = picker->DC.CursorStartPos;
        const float bottom = picker->DC.CursorMaxPos.y, row = bottom - h - style.ItemSpacing.y - h;
        const float up_w = ImGui::CalcTextSize("Up").x + 2.0f * style.FramePadding.x, button = 140.0f * s;
        const float right = picker->WorkRect.Max.x - 1.0f;
        // All in the picker's draw list: the list's border too (ImGui
        // draws a child's border in its parent's).
        struct Control {
            const char* name;
            ImVec2 a, b;
        } controls[] = {
            {"the list", ImVec2(list->Pos.x + 0.5f, list->Pos.y + 0.5f),
             ImVec2(list->Pos.x + list->Size.x - 0.5f, list->Pos.y + list->Size.y - 0.5f)},
            {"the file type", ImVec2(right - in, row + in), ImVec2(right - in, row + h - in)},
            {"Open", ImVec2(start.x + in, bottom - h + in), ImVec2(start.x + button - in, bottom - in)},
            {"Cancel", ImVec2(start.x + button + style.ItemSpacing.x + in, bottom - h + in),
             ImVec2(start.x + 2.0f * button + style.ItemSpacing.x - in, bottom - in)},
            {"Up", ImVec2(start.x + in, start.y + in), ImVec2(start.x + up_w - in, start.y + h - in)},
        };
        std::string seen;
        for (const Control& c : controls)
            if (framed(picker, c.a, c.b)) seen += std::string(seen.empty() ? "" : ", ") + c.name;
        shown->push_back(seen.empty() ? "nothing" : seen);
        return true;
    };
    const PickerKey tab = {SDLK_TAB, nullptr, 0}, back_tab = {SDLK_TAB, nullptr, KMOD_LSHIFT};
    picker_start_in_folder_of(kRomTitle, (root / "x").string().c_str());
    add_wait(3);
    g_driver.steps.push_back(look);
    for (const PickerKey& key : {tab, tab, tab, tab, tab, tab, back_tab, back_tab, back_tab}) {
        g_driver.steps.push_back([key] {
            push_picker_key(key);
            return true;
        });
        add_wait(2);
        g_driver.steps.push_back(look);
    }
    add_key(SDLK_ESCAPE);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    const std::vector<std::string> expected = {
        "nothing",                                                            // the name field
        "the list", "the file type", "Open", "Cancel", "Up", "nothing",      // Tab round
        "Up", "Cancel", "Open",                                               // Shift+Tab back
    };
    EXPECT_EQ(*shown, expected);
}

// Whether the window's draw list holds a quad of the character's glyph (its
// top-left corner at the glyph's first texture coordinates).
bool draws_glyph(ImGuiWindow* window, unsigned code_point) {
    ImFont* font = GImGui->IO.Fonts->Fonts[0];
    const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(code_point));
    if (!window || !glyph) return false;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer)
        if (v.uv.x == glyph->U0 && v.uv.y == glyph->V0) return true;
    return false;
}

// The text of each of the first `rows` rows of a picker's list as its draw
// list holds it: every glyph quad (known by its top-left corner's texture
// coordinates), row by row, left to right. Names of ASCII without spaces
// read back as they are; U+FFFD reads as '?'.
std::vector<std::string> drawn_rows(ImGuiWindow* list, int rows) {
    ImFont* font = GImGui->IO.Fonts->Fonts[0];
    std::vector<std::vector<std::pair<float, char>>> found(static_cast<size_t>(rows));
    const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
    for (const ImDrawVert& v : list->DrawList->VtxBuffer) {
        const int row = static_cast<int>(std::floor((v.pos.y - list->DC.CursorStartPos.y) / line));
        if (row < 0 || row >= rows) continue;
        for (const ImFontGlyph& g : font->Glyphs) {
            const bool ascii = g.Codepoint > ' ' && g.Codepoint < 0x7F;
            if (g.Visible && (ascii || g.Codepoint == 0xFFFD) && v.uv.x == g.U0 && v.uv.y == g.V0) {
                found[static_cast<size_t>(row)].push_back({v.pos.x, ascii ? static_cast<char>(g.Codepoint) : '?'});
                break;
            }
        }
    }
    std::vector<std::string> out;
    for (auto& glyphs : found) {
        std::sort(glyphs.begin(), glyphs.end());
        std::string text;
        for (const auto& [x, c] : glyphs) text += c;
        out.push_back(text);
    }
    return out;
}

// Names holding "##" and "###", which ImGui reads in a widget's label as
// the end of the text shown and the start of an ID, are listed whole, two
// names alike before "##" stay apart, and a click on one opens that file.
TEST_F(UiDialogMouse, NamesWithHashMarksAreListedWholeAndOpenByClick) {
    const std::string pattern = scratch_folder_make("ui_dialog_mouse_");
    ASSERT_FALSE(pattern.empty());
    const fs::path root = fs::canonical(pattern);
    fs::create_directory(root / "d##x");
    const std::vector<std::string> files = {"a##b.sfc", "x##1.sfc", "x##2.sfc", "y###z.sfc", "y###zz.sfc"};
    for (const std::string& name : files) std::ofstream(root / name) << "x";
    picker_start_in_folder_of(kRomTitle, (root / "a##b.sfc").string().c_str());
    const std::vector<std::string> listed = {"[d##x]", "a##b.sfc", "x##1.sfc", "x##2.sfc", "y###z.sfc", "y###zz.sfc"};

    auto seen = std::make_shared<std::vector<std::string>>();
    add_wait(2);
    g_driver.steps.push_back([=] {
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!list) return false;
        *seen = drawn_rows(list, static_cast<int>(listed.size()));
        return true;
    });
    // The fourth row, "x##2.sfc", then Open.
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* list = entries_of_picker(kRomTitle);
            if (!list) return false;
            const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
            *x = list->DC.CursorStartPos.x + 30.0f;
            *y = list->DC.CursorStartPos.y + 3 * line + GImGui->FontSize * 0.5f;
            *id = 0;
            return true;
        },
        "x##2.sfc");
    add_click(box_button(kRomTitle, "Open", 0, 140.0f), "Open");
    char* chosen = picker_open_file(kRomTitle, kRomFilter);
    EXPECT_EQ(*seen, listed) << "the list's rows as drawn";
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_EQ(chosen ? std::string(chosen) : std::string("(nothing)"), (root / "x##2.sfc").string());
    std::free(chosen);
    ui_test_drain_events();
    std::error_code ec;
    fs::remove_all(root, ec);
}

// Whether the picker's folder line has room for `folder` whole beside its
// Up button: a folder under a long temporary folder may be wider, and the
// end of the line, where the case's own sign stands, is then not drawn.
bool folder_line_fits(ImGuiWindow* picker, std::string folder) {
    for (char& c : folder)
        if (c == '\n' || c == '\r') c = '?';
    const ImGuiStyle& style = GImGui->Style;
    const float up = ImGui::CalcTextSize("Up").x + style.FramePadding.x * 2 + style.ItemSpacing.x;
    return picker && ImGui::CalcTextSize(folder.c_str()).x + up < picker->ContentRegionRect.GetWidth();
}

// A name with a line feed or a carriage return is one row, the control
// character a sign within it (not "nl" above a row "name.sfc" that looks
// like another file, not "crname.sfc"), in a folder whose own name holds one
// as well; a line separator (U+2028) and a right-to-left override (U+202E)
// are signs too, so neither name looks like "bx.sfc" beside it, nor is read
// backwards; a double click on the row opens that file.
TEST_F(UiDialogMouse, NamesWithControlCharactersAreOneRowEachAndOpenByDoubleClick) {
    ImFont* font = GImGui->IO.Fonts->Fonts[0];
    if (!font->FindGlyphNoFallback(0xFFFD)) GTEST_SKIP() << "the UI's font has no U+FFFD: " << font->GetDebugName();
    const std::string pattern = scratch_folder_make("ui_dialog_mouse_");
    ASSERT_FALSE(pattern.empty());
    const fs::path root = fs::path(fs::canonical(pattern)) / "in\nfolder";
    fs::create_directory(root);
    const std::vector<std::string> files = {"after.sfc", "b\xE2\x80\xA8x.sfc", "b\xE2\x80\xAEx.sfc", "bx.sfc",
                                            "cr\rname.sfc", "nl\nname.sfc", "zz.sfc"};
    for (const std::string& name : files) std::ofstream(root / name) << "x";
    picker_start_in_folder_of(kRomTitle, (root / "after.sfc").string().c_str());
    const std::vector<std::string> listed = {"after.sfc", "bx.sfc", "b?x.sfc", "b?x.sfc",
                                             "cr?name.sfc", "nl?name.sfc", "zz.sfc"};

    auto seen = std::make_shared<std::vector<std::string>>();
    auto folder_line = std::make_shared<int>(0);
    auto line_fits = std::make_shared<bool>(true);
    add_wait(2);
    g_driver.steps.push_back([=] {
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!list) return false;
        *seen = drawn_rows(list, static_cast<int>(listed.size()));
        *folder_line = draws_glyph(window_named(kRomTitle), 0xFFFD);
        *line_fits = folder_line_fits(window_named(kRomTitle), root.string());
        return true;
    });
    g_driver.steps.push_back([] {
        GImGui->IO.MouseDoubleClickTime = 2.0f;
        return true;
    });
    const auto sixth_row = [](float* x, float* y, ImGuiID* id) {
        ImGuiWindow* list = entries_of_picker(kRomTitle);
        if (!list) return false;
        const float line = GImGui->FontSize + GImGui->Style.ItemSpacing.y;
        *x = list->DC.CursorStartPos.x + 30.0f;
        *y = list->DC.CursorStartPos.y + 5 * line + GImGui->FontSize * 0.5f;
        *id = 0;
        return true;
    };
    add_click(sixth_row, "nl?name.sfc");
    add_click(sixth_row, "nl?name.sfc, again");
    char* chosen = picker_open_file(kRomTitle, kRomFilter);
    GImGui->IO.MouseDoubleClickTime = 0.30f;
    EXPECT_EQ(*seen, listed) << "the list's rows as drawn";
    if (*line_fits)
        EXPECT_EQ(*folder_line, 1) << "the folder line has no sign for its line feed";
    else
        std::printf("folder line not checked: %zu bytes of folder name are wider than the picker's line\n",
                    root.string().size());
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    EXPECT_EQ(chosen ? std::string(chosen) : std::string("(nothing)"), (root / "nl\nname.sfc").string());
    std::free(chosen);
    ui_test_drain_events();
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
}

// A name with a character above U+FFFF (an emoji) is drawn with the box in
// the folder line, the list and a box's text, never as U+FFFD (the sign of
// bytes that are not UTF-8); chosen by mouse, it opens by its own name.
TEST_F(UiDialogMouse, ANameWithAnEmojiShowsTheBoxAndOpensByClick) {
    ImFont* font = GImGui->IO.Fonts->Fonts[0];
    if (!font->FindGlyphNoFallback(kUiMissingGlyphChar) || !font->FindGlyphNoFallback(0xFFFD))
        GTEST_SKIP() << "the UI's font has no box or no U+FFFD: " << font->GetDebugName();
    const std::string pattern = scratch_folder_make("ui_dialog_mouse_");
    ASSERT_FALSE(pattern.empty());
    const fs::path root = fs::path(fs::canonical(pattern)) / "saves\xF0\x9F\x93\x81";   // U+1F4C1
    fs::create_directory(root);
    const std::string name = "game\xF0\x9F\x8E\xAE.sfc";                                   // U+1F3AE
    std::ofstream(root / name) << "x";
    picker_start_in_folder_of(kRomTitle, (root / name).string().c_str());

    auto seen = std::make_shared<std::vector<std::string>>();
    add_wait(2);
    g_driver.steps.push_back([=] {
        ImGuiWindow* picker = window_named(kRomTitle);
        if (!picker || !picker->Active) return false;
        ImGuiWindow* list = nullptr;
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->ParentWindow == picker && (w->Flags & ImGuiWindowFlags_ChildWindow)) list = w;
        if (!draws_glyph(picker, kUiMissingGlyphChar) && folder_line_fits(picker, root.string()))
            seen->push_back("the folder line has no box");
        if (draws_glyph(picker, 0xFFFD)) seen->push_back("the folder line has U+FFFD");
        if (!draws_glyph(list, kUiMissingGlyphChar)) seen->push_back("the list has no box");
        if (draws_glyph(list, 0xFFFD)) seen->push_back("the list has U+FFFD");
        return true;
    });
    add_click(
        [](float* x, float* y, ImGuiID* id) {
            ImGuiWindow* picker = window_named(kRomTitle);
            if (!picker) return false;
            for (ImGuiWindow* w : GImGui->Windows) {
                if (w->ParentWindow != picker || !(w->Flags & ImGuiWindowFlags_ChildWindow)) continue;
                *x = w->DC.CursorStartPos.x + 30.0f;
                *y = w->DC.CursorStartPos.y + GImGui->FontSize * 0.5f;   // the only entry
                *id = 0;
                return true;
            }
            return false;
        },
        "the name with the emoji");
    add_wait(1);
    g_driver.steps.push_back([=] {
        // The name field holds the name now, drawn as the list draws it.
        ImGuiWindow* picker = window_named(kRomTitle);
        if (draws_glyph(picker, 0xFFFD)) seen->push_back("the name field has U+FFFD");
        return true;
    });
    add_click(box_button(kRomTitle, "Open", 0, 140.0f), "Open");
    char* chosen = picker_open_file(kRomTitle, kRomFilter);
    for (const std::string& f : *seen) ADD_FAILURE() << f;
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen), (root / name).string());
    std::free(chosen);

    // A box's text: the emoji as the box, the byte $FF as U+FFFD.
    g_driver = Driver();
    seen->clear();
    constexpr char kBoxTitle[] = "Cannot open";
    add_wait(2);
    g_driver.steps.push_back([=] {
        ImGuiWindow* box = window_named(kBoxTitle);
        if (!box || !box->Active) return false;
        if (!draws_glyph(box, kUiMissingGlyphChar)) seen->push_back("the box's text has no box");
        if (!draws_glyph(box, 0xFFFD)) seen->push_back("the box's text has no U+FFFD for the byte $FF");
        return true;
    });
    add_click(box_button(kBoxTitle, "OK", 0), "OK");
    // A box that is shown is on standard error too, its bytes as given.
    testing::internal::CaptureStderr();
    ui_info_box(kBoxTitle, "game\xF0\x9F\x8E\xAE.sfc and bad\xFF.sfc cannot be opened.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(kBoxTitle) + ": game\xF0\x9F\x8E\xAE.sfc and bad\xFF.sfc cannot be opened.\n");
    for (const std::string& f : *seen) ADD_FAILURE() << f;
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ui_test_drain_events();
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
}

// The key that runs a menu item is handed to the UI as the event poll hands
// it over, and the item's command then runs (menu_run_pending_command),
// with the key still down: a frame drawn in between or not.
struct HeldItemKey {
    SDL_Keycode key;
    int frame_between;
};

void run_item_by_held_key(const HeldItemKey& k, void (*draw_frame)()) {
    SDL_Event down = ui_test_key_event(k.key, SDL_KEYDOWN);
    EXPECT_EQ(menu_handle_event(ui_test_take_as_x(&down)), 1) << "the menu did not take " << SDL_GetKeyName(k.key);
    if (k.frame_between) draw_frame();
    menu_run_pending_command();
}

// Game > Change ROM... run by a held Return (after Down x3, or after r,
// which it shares with Controller rumble), tried again and again: the
// picker's name field takes the name typed once the key is let go, and
// Return opens it (neither the held Return nor its repeats accept an empty
// name).
TEST_F(UiDialogMouse, ChangeRomByAHeldKeyOpensAPickerWhoseFieldTakesATypedName) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (const char* name : {"a.sfc", "typed.sfc"}) std::ofstream(root / name) << "x";
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;   // before the one that runs the item
        HeldItemKey run;
    };
    const Case cases[] = {
        {"Down x3, Return", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, {SDLK_RETURN, 0}},
        {"Down x3, Return, a frame drawn before the picker", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}, {SDLK_RETURN, 1}},
        {"r, Return", {SDLK_r}, {SDLK_RETURN, 0}},
    };
    for (const Case& c : cases) {
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(testing::Message() << c.what << ", try " << attempt);
            g_driver = Driver();
            picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
            ui_test_click_game(draw);
            ASSERT_EQ(menu_holds_keyboard(), 1) << "the click did not open the Game menu";
            for (SDL_Keycode key : c.keys) ui_test_menu_press(key, draw);
            add_hold(c.run.key, nullptr, false);
            add_typed_name_and_return("typed.sfc");
            run_item_by_held_key(c.run, draw);
            EXPECT_EQ(g_driver.commands, std::vector<int>{kMenuChangeRom});
            for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
            EXPECT_EQ(g_driver.chosen, (root / "typed.sfc").string());
            ui_test_drain_events();
        }
    }
}

// Return held on the music pack's question (Yes, or No after Tab) answers
// it once; in the folder or archive picker the answer opens, the held Return
// and its repeats choose nothing, and the name typed after it is chosen.
TEST_F(UiDialogMouse, AReturnHeldOnTheMusicQuestionChoosesNothingInThePickerItOpens) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    fs::create_directory(root / "pack");
    std::ofstream(root / "pack.zip") << "x";
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"Yes: the folder picker", {}, kMusicFolderTitle, "pack"},
        {"No: the archive picker", {SDLK_TAB}, kMusicArchiveTitle, "pack.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        g_driver.music_picker = 1;
        picker_start_in_folder_of(c.title, (root / "pack.zip").string().c_str());
        add_wait(2);
        for (SDL_Keycode key : c.keys) add_key(key);
        add_hold(SDLK_RETURN, nullptr, true);
        add_typed_name_and_return(c.name);
        command(nullptr, kMenuMusicPackChoose);
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        EXPECT_EQ(g_driver.chosen, (root / c.name).string());
        ui_test_drain_events();
    }
}

// View > Graphics Settings... and Game > Controls and Assist... run by a held
// Return open the settings window on the page they name, and the repeats
// click nothing there; Escape pressed afterwards closes it.
TEST_F(UiDialogMouse, SettingsItemsRunByAHeldReturnOpenTheirPage) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        int command;
        int page;
    };
    const Case cases[] = {
        {"View > Graphics Settings...", {SDLK_RIGHT}, kMenuGraphicsSettings, 1},
        {"Game > Controls and Assist...", {SDLK_DOWN, SDLK_DOWN}, kMenuControls, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        g_driver.settings = &settings_;
        g_driver.controls = &controls_;
        ui_test_click_game(draw);
        for (SDL_Keycode key : c.keys) ui_test_menu_press(key, draw);
        auto page = std::make_shared<int>(-1);
        add_hold(SDLK_RETURN, nullptr, false);
        add_wait(2);
        g_driver.steps.push_back([=] {
            *page = settings_window_is_open() ? settings_window_page() : -2;
            return true;
        });
        add_key(SDLK_ESCAPE);
        run_item_by_held_key({SDLK_RETURN, 0}, draw);
        EXPECT_EQ(g_driver.commands, std::vector<int>{c.command});
        EXPECT_EQ(*page, c.page) << "the page shown once Return was let go (-1: the window had closed)";
        EXPECT_EQ(settings_window_is_open(), 0);
        EXPECT_EQ(g_driver.quit_pushed, 0);
        settings_window_end();
        ui_test_drain_events();
    }
}

// In the settings window: Escape that opened it (held on the running game)
// does not close it while held, and closes it once pressed again; Return
// held on the Quick Save button saves once.
TEST_F(UiDialogMouse, TheSettingsWindowActsOnceOnAHeldKey) {
    g_driver.settings = &settings_;
    g_driver.controls = &controls_;
    SDL_Event escape = ui_test_key_event(SDLK_ESCAPE, SDL_KEYDOWN);
    menu_handle_event(ui_test_take_as_x(&escape));   // the event poll, before the window opens
    auto open = std::make_shared<int>(0);
    add_hold(SDLK_ESCAPE, nullptr, false);
    add_wait(2);
    g_driver.steps.push_back([=] {
        *open = settings_window_is_open();
        return true;
    });
    add_key(SDLK_ESCAPE);
    settings_window_run(nullptr, &settings_, &controls_, 0);
    EXPECT_EQ(*open, 1) << "the window closed while the Escape that opened it was held";
    EXPECT_TRUE(g_driver.steps.empty());
    EXPECT_EQ(g_driver.quit_pushed, 0);
    settings_window_end();
    ui_test_drain_events();

    g_driver = Driver();
    add_wait(2);
    g_driver.steps.push_back([] {
        settings_window_focus_set(1200);   // "Quick Save (selected slot)"
        return true;
    });
    add_hold(SDLK_RETURN, nullptr, true);
    add_wait(2);
    add_key(SDLK_ESCAPE);
    settings_window_run(nullptr, &settings_, &controls_, 0);
    EXPECT_EQ(std::count(g_driver.commands.begin(), g_driver.commands.end(), int(kMenuQuickSave)), 1);
    EXPECT_EQ(g_driver.quit_pushed, 0);
    settings_window_end();
    ui_test_drain_events();
}

// A change of focus while `key` is held, as SDL and X report it: as the
// window loses the keys SDL lets go of the key with no X release of it; as
// it gets them back X sends the key map (the key in it when held_away),
// and SDL reports the server's next press of the key as a press (not a
// repeat), then its repeats.
void add_focus_change(SDL_Keycode key, bool held_away) {
    g_driver.steps.push_back([=] {
        SDL_Event lost = ui_test_key_event(key, SDL_KEYUP);
        SDL_PushEvent(&lost);
        std::memset(&lost, 0, sizeof lost);
        lost.type = SDL_WINDOWEVENT;
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        return true;
    });
    add_wait(2);
    g_driver.steps.push_back([=] {
        SDL_Event gained;
        std::memset(&gained, 0, sizeof gained);
        gained.type = SDL_WINDOWEVENT;
        gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&gained);
        const unsigned code = SDL_GetScancodeFromKey(key) & 0xFF;   // the tests' X code (ui_test_push_x_key)
        if (!key_retype_push_x_key_map_for_test(&code, held_away ? 1 : 0, 1))
            ADD_FAILURE() << "SDL did not queue the key map: " << SDL_GetError();
        return true;
    });
    add_wait(2);
    g_driver.steps.push_back([=] {
        push(ui_test_key_event(key, SDL_KEYDOWN));
        push(ui_test_key_event(key, SDL_KEYDOWN, 1));
        return true;
    });
    add_wait(2);
}

// A key held across a change of focus acts nowhere until let go: Return
// held on the settings window's Quick Save saves once, and the Escape that
// opened the window (held on the running game) leaves it open. Let go while
// the window was away and pressed again after, Return saves again.
TEST_F(UiDialogMouse, AKeyHeldAcrossAChangeOfFocusActsOnce) {
    struct Case {
        const char* what;
        bool held_away;   // Return still down as the window gets the keys back
        long saves;
    };
    const Case cases[] = {
        {"Return held across the change", true, 1},
        {"Return let go while away and pressed again", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        key_retype_reset_for_test();
        g_driver.settings = &settings_;
        g_driver.controls = &controls_;
        add_wait(2);
        g_driver.steps.push_back([] {
            settings_window_focus_set(1200);   // "Quick Save (selected slot)"
            push(ui_test_key_event(SDLK_RETURN, SDL_KEYDOWN));
            push(ui_test_key_event(SDLK_RETURN, SDL_KEYDOWN, 1));
            return true;
        });
        add_wait(2);
        add_focus_change(SDLK_RETURN, c.held_away);
        g_driver.steps.push_back([] {
            push(ui_test_key_event(SDLK_RETURN, SDL_KEYUP));
            return true;
        });
        add_wait(2);
        add_key(SDLK_ESCAPE);
        settings_window_run(nullptr, &settings_, &controls_, 0);
        EXPECT_TRUE(g_driver.steps.empty()) << "the window closed before its script ended";
        EXPECT_EQ(std::count(g_driver.commands.begin(), g_driver.commands.end(), int(kMenuQuickSave)), c.saves);
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        settings_window_end();
        ui_test_drain_events();
    }

    g_driver = Driver();
    key_retype_reset_for_test();
    g_driver.settings = &settings_;
    g_driver.controls = &controls_;
    SDL_Event escape = ui_test_key_event(SDLK_ESCAPE, SDL_KEYDOWN);
    menu_handle_event(ui_test_take_as_x(&escape));   // the event poll, before the window opens
    auto open = std::make_shared<int>(0);
    add_wait(2);
    add_focus_change(SDLK_ESCAPE, true);
    g_driver.steps.push_back([=] {
        *open = settings_window_is_open();
        push(ui_test_key_event(SDLK_ESCAPE, SDL_KEYUP));
        return true;
    });
    add_wait(2);
    add_key(SDLK_ESCAPE);
    settings_window_run(nullptr, &settings_, &controls_, 0);
    EXPECT_EQ(*open, 1) << "the window closed on the Escape that opened it, held across a change of focus";
    EXPECT_TRUE(g_driver.steps.empty());
    settings_window_end();
    ui_test_drain_events();
}

// Escape pressed on the music question over the settings window, or on the
// archive picker its No opens, closes that box or picker only: held, its
// auto-repeats reach nothing in the settings window, which gets the keys
// back; tapped, likewise. Escape pressed afterwards closes the window.
TEST_F(UiDialogMouse, AnEscapeOnABoxOverTheSettingsWindowClosesOnlyTheBox) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;   // in the question, before Escape
        int held;
        int answer;
    };
    const Case cases[] = {
        {"the question, Escape held", {}, 1, kQuestionCancel},
        {"the question, Escape tapped", {}, 0, kQuestionCancel},
        {"the archive picker, Escape held", {SDLK_TAB, SDLK_RETURN}, 1, kQuestionNo},
        {"the archive picker, Escape tapped", {SDLK_TAB, SDLK_RETURN}, 0, kQuestionNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        g_driver.music_picker = 1;
        auto open = std::make_shared<int>(-1);
        add_wait(2);
        g_driver.steps.push_back([] {
            settings_window_focus_set(3402);   // "Choose MSU-1 music folder or archive"
            return true;
        });
        add_key(SDLK_RETURN);
        add_wait(2);
        for (SDL_Keycode key : c.keys) add_key(key);
        add_wait(2);
        if (c.held) add_hold(SDLK_ESCAPE, nullptr, true);
        else add_key(SDLK_ESCAPE);
        add_wait(3);
        g_driver.steps.push_back([=] {
            *open = settings_window_is_open() && !pickers_active();
            return true;
        });
        add_key(SDLK_ESCAPE);
        settings_window_run(nullptr, &settings_, &controls_, 6);
        EXPECT_EQ(*open, 1) << "the settings window was not open, alone, after the Escape (-1: it had closed)";
        EXPECT_TRUE(g_driver.steps.empty()) << "the window closed before its script ended";
        EXPECT_EQ(g_driver.commands, std::vector<int>{kMenuMusicPackChoose});
        EXPECT_EQ(g_driver.question_answer, c.answer);
        if (c.answer == kQuestionNo) {
            EXPECT_EQ(g_driver.chosen, "(nothing)");
        }
        EXPECT_EQ(g_driver.quit_pushed, 0);
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        settings_window_end();
        ui_test_drain_events();
    }
}

// The event poll as the frame loop runs it: an item chosen by an event runs
// before the next event is taken.
void poll_events_as_the_frame_loop() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        key_retype_take(&event);
        menu_handle_event(&event);
        menu_run_pending_command();
    }
}

// A key typed as SDL hands it over: its press, its text, its release.
void push_typed(SDL_Keycode key, const char* text) {
    push(ui_test_key_event(key, SDL_KEYDOWN));
    if (text) push(ui_test_text_event(text));
    push(ui_test_key_event(key, SDL_KEYUP));
}

// Keys typed right after the one that opens a window, all queued before the
// window draws its first frame (as on a busy machine), reach it in order:
// Game > r, Return (let go after a) then "bcxy" and BackSpace typed twice at
// no delay fill the cartridge picker's name field with "abc", which Return
// opens; Music's first item by a held Return, a
// Tab rolled in before Return is let go, and Space answer its question No,
// and the archive picker that opens takes the name typed right after
// (the Space types nothing there) and Return.
TEST_F(UiDialogMouse, KeysTypedAsAWindowOpensReachItInOrder) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (const char* name : {"a.sfc", "abc", "pack.zip"}) std::ofstream(root / name) << "x";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(testing::Message() << "try " << attempt);
        g_driver = Driver();
        picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
        ui_test_click_game(draw);
        ASSERT_EQ(menu_holds_keyboard(), 1) << "the click did not open the Game menu";
        push_typed(SDLK_r, "r");
        push(ui_test_key_event(SDLK_RETURN, SDL_KEYDOWN));
        push(ui_test_key_event(SDLK_a, SDL_KEYDOWN));
        push(ui_test_text_event("a"));
        push(ui_test_key_event(SDLK_RETURN, SDL_KEYUP));
        push(ui_test_key_event(SDLK_a, SDL_KEYUP));
        push_typed(SDLK_b, "b");
        push_typed(SDLK_c, "c");
        push_typed(SDLK_x, "x");
        push_typed(SDLK_y, "y");
        // BackSpace typed twice at no delay: SDL reports the second press
        // as an auto-repeat, X's release of the key before it.
        push(ui_test_key_event(SDLK_BACKSPACE, SDL_KEYDOWN));
        ui_test_push_x_key(SDLK_BACKSPACE, false);
        push(ui_test_key_event(SDLK_BACKSPACE, SDL_KEYDOWN, 1));
        push(ui_test_key_event(SDLK_BACKSPACE, SDL_KEYUP));
        push_typed(SDLK_RETURN, nullptr);
        poll_events_as_the_frame_loop();
        EXPECT_EQ(g_driver.commands, std::vector<int>{kMenuChangeRom});
        EXPECT_EQ(g_driver.chosen, (root / "abc").string()) << "the name field did not hold \"abc\"";
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        ui_test_drain_events();

        g_driver = Driver();
        g_driver.music_picker = 1;
        picker_start_in_folder_of(kMusicArchiveTitle, (root / "a.sfc").string().c_str());
        ui_test_click_game(draw);
        ui_test_menu_press(SDLK_LEFT, draw);   // Music, its first item highlighted
        ASSERT_STREQ(menu_open_menu_text(), "&Music");
        push(ui_test_key_event(SDLK_RETURN, SDL_KEYDOWN));
        push_typed(SDLK_TAB, nullptr);
        push(ui_test_key_event(SDLK_RETURN, SDL_KEYUP));
        push_typed(SDLK_SPACE, " ");
        push_typed(SDLK_p, "pack.zip");
        push_typed(SDLK_RETURN, nullptr);
        poll_events_as_the_frame_loop();
        EXPECT_EQ(g_driver.commands, std::vector<int>{kMenuMusicPackChoose});
        EXPECT_EQ(g_driver.question_answer, kQuestionNo) << "the rolled Tab did not move the box to No";
        EXPECT_EQ(g_driver.chosen, (root / "pack.zip").string());
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        ui_test_drain_events();
    }
}

// A key whose release never reached the UI (the events of a closing window
// are flushed) is still withheld as held when a window opens, and counts as
// let go at its next press: Escape pressed anew cancels the picker.
TEST_F(UiDialogMouse, AKeyWhoseReleaseWasLostActsWhenPressedAgain) {
    SDL_Event escape = ui_test_key_event(SDLK_ESCAPE, SDL_KEYDOWN);
    menu_handle_event(ui_test_take_as_x(&escape));
    add_wait(2);
    add_key(SDLK_ESCAPE);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    EXPECT_EQ(g_driver.chosen, "(nothing)");
    EXPECT_TRUE(g_driver.steps.empty());
    EXPECT_EQ(g_driver.quit_pushed, 0) << "Escape pressed again did not cancel the picker";
    ui_test_drain_events();
}

// A key held in the picker for one frame per character of `frames`: pressed
// first (unless it is down since before the picker opened), then in each
// frame as many auto-repeats as a digit says (each as X gives it, an X
// press before it; two at once as after a stall), or the letter typed, and
// let go after the last frame.
void add_counted_hold(SDL_Keycode key, bool press, const std::string& frames) {
    if (press) g_driver.steps.push_back([=] {
        push(ui_test_key_event(key, SDL_KEYDOWN));
        return true;
    });
    for (const char c : frames) {
        g_driver.steps.push_back([=] {
            if (c >= 'a' && c <= 'z') push_typed(static_cast<SDL_Keycode>(c), std::string(1, c).c_str());
            for (int i = 0; c >= '1' && c <= '9' && i < c - '0'; ++i) push(ui_test_key_event(key, SDL_KEYDOWN, 1));
            return true;
        });
    }
    g_driver.steps.push_back([=] {
        push(ui_test_key_event(key, SDL_KEYUP));
        return true;
    });
}

// The editing keys held in the name field repeat as the keyboard repeats
// them, however long they are held and however ImGui's clock runs (a frame
// is 1/30 s of it): BackSpace held with no auto-repeat deletes one
// character, and each auto-repeat SDL reports deletes one more (two queued
// at once after a stall too); Left moves the cursor as far; a held Return
// accepts once, its repeats not again (a name typed meanwhile is opened by
// the next press); the repeats of a key held since before the picker
// opened delete nothing.
TEST_F(UiDialogMouse, EditingKeysHeldInTheNameFieldRepeatAsTheKeyboardDoes) {
    struct Case {
        const char* what;
        const char* typed;    // before the key is held
        SDL_Keycode key;
        bool held_before;     // down since before the picker opened
        const char* frames;   // of the hold (add_counted_hold)
        const char* after;    // typed once it is let go, then Return
        const char* opens;
    };
    const std::string still(40, '0');
    const Case cases[] = {
        {"BackSpace, no repeat", "abcdefgh", SDLK_BACKSPACE, false, still.c_str(), "", "abcdefg"},
        {"BackSpace, 4 repeats", "abcdefgh", SDLK_BACKSPACE, false, "0000010000200000100000000000", "", "abc"},
        {"Left, 3 repeats", "abcdefgh", SDLK_LEFT, false, "0000010000200000000000000", "x", "abcdxefgh"},
        {"Return, 3 repeats", "ab", SDLK_RETURN, false, "00c000001110000000000", "d", "abcd"},
        {"BackSpace held before", "abcdefgh", SDLK_BACKSPACE, true, "0001000200000100000", "", "abcdefgh"},
    };
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (const char* name : {"abcdefg", "abc", "abcdxefgh", "abcd", "abcdefgh"}) std::ofstream(root / name) << "x";
    ui_host_set_frame_seconds_for_test(1.0f / 30.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
        if (c.held_before) {
            SDL_Event down = ui_test_key_event(c.key, SDL_KEYDOWN);
            menu_handle_event(ui_test_take_as_x(&down));
        }
        // Text typed by one press of its first letter.
        auto add_typed = [](const std::string& text) {
            if (!text.empty()) g_driver.steps.push_back([=] {
                push_typed(static_cast<SDL_Keycode>(text[0]), text.c_str());
                return true;
            });
            add_wait(2);
        };
        add_wait(3);
        add_typed(c.typed);
        add_counted_hold(c.key, !c.held_before, c.frames);
        add_wait(2);
        add_typed(c.after);
        add_key(SDLK_RETURN);
        chosen_set(picker_open_file(kRomTitle, kRomFilter));
        EXPECT_EQ(g_driver.chosen, (root / c.opens).string())
            << "the name field did not hold \"" << c.opens << "\" after the hold";
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        ui_test_drain_events();
        draw();   // ImGui lets go of a field a case left active (a picker quit): the next case starts anew
    }
}

// Each auto-repeat of an editing key that reaches the UI is a press of it
// in a frame of its own, however many come before a frame: the frame that
// sees the key's first press, and one a frame after it (a repeat before
// the key's release too); Return's repeats are no presses. The rows: the
// events handed to the UI ("d" the press, "r" a repeat, "u" the release,
// "|" a frame), and whether each frame read the key as just pressed.
TEST_F(UiDialogMouse, EachRepeatOfAnEditingKeyIsAPressInAFrameOfItsOwn) {
    struct Row {
        SDL_Keycode key;
        const char* events;
        const char* pressed;   // a frame each: '1' pressed in it, '0' not
    };
    const Row rows[] = {
        {SDLK_BACKSPACE, "drr||||", "1110"},
        {SDLK_LEFT, "d|r|rr|||", "11110"},
        {SDLK_BACKSPACE, "d|ru||", "110"},
        {SDLK_RETURN, "drr|||", "100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(row.key) << " " << row.events);
        const int scancode = SDL_GetScancodeFromKey(row.key);
        std::string pressed;
        for (const char* e = row.events; *e; ++e) {
            if (*e == '|') {
                draw();
                pressed += ImGui::GetIO().KeysDownDuration[scancode] == 0.0f ? '1' : '0';
                continue;
            }
            SDL_Event event = ui_test_key_event(row.key, *e == 'u' ? SDL_KEYUP : SDL_KEYDOWN, *e == 'r');
            EXPECT_EQ(ui_host_feed_event(ui_test_take_as_x(&event)), 1);
        }
        EXPECT_EQ(pressed, row.pressed);
        SDL_Event up = ui_test_key_event(row.key, SDL_KEYUP);
        ui_host_feed_event(ui_test_take_as_x(&up));
        draw();
        draw();
    }
}

// Keys pressed and let go between two frames, however many (40 here, each
// a key of its own): in the frame after them ImGui has each one down, and in
// the next each one up, whether each is let go before the next is pressed
// or all are pressed before any is let go.
TEST_F(UiDialogMouse, EveryKeyPressedAndLetGoBeforeAFrameIsDownInItAndUpInTheNext) {
    std::vector<SDL_Keycode> keys;
    for (SDL_Keycode key = SDLK_a; key <= SDLK_z; ++key) keys.push_back(key);
    for (SDL_Keycode key = SDLK_0; key <= SDLK_9; ++key) keys.push_back(key);
    for (SDL_Keycode key : {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4}) keys.push_back(key);
    ASSERT_EQ(keys.size(), 40u);
    for (const bool in_turn : {true, false}) {
        SCOPED_TRACE(in_turn ? "each let go before the next is pressed" : "all pressed, then all let go");
        auto feed = [](SDL_Keycode key, Uint32 type) {
            SDL_Event event = ui_test_key_event(key, type);
            EXPECT_EQ(ui_host_feed_event(&event), 1) << SDL_GetKeyName(key);
        };
        for (SDL_Keycode key : keys) {
            feed(key, SDL_KEYDOWN);
            if (in_turn) feed(key, SDL_KEYUP);
        }
        if (!in_turn)
            for (SDL_Keycode key : keys) feed(key, SDL_KEYUP);
        // KeysDownDuration: 0 for a key down since this frame began, below 0
        // for one up.
        std::string not_down, not_up;
        draw();
        for (SDL_Keycode key : keys)
            if (ImGui::GetIO().KeysDownDuration[SDL_GetScancodeFromKey(key)] != 0.0f)
                not_down += std::string(" ") + SDL_GetKeyName(key);
        draw();
        for (SDL_Keycode key : keys)
            if (ImGui::GetIO().KeysDownDuration[SDL_GetScancodeFromKey(key)] >= 0.0f)
                not_up += std::string(" ") + SDL_GetKeyName(key);
        EXPECT_EQ(not_down, "") << "keys ImGui never saw down in the frame after their press and release";
        EXPECT_EQ(not_up, "") << "keys still down in ImGui a frame after that";
    }
}

}  // namespace

namespace {

// Alt+F4 as SDL hands it over: Alt's press, F4's press and release with Alt
// held, Alt's release.
void add_alt_f4() {
    g_driver.steps.push_back([] {
        for (SDL_Keycode key : {SDLK_LALT, SDLK_F4}) {
            SDL_Event down = ui_test_key_event(key, SDL_KEYDOWN);
            down.key.keysym.mod = KMOD_LALT;
            push(down);
        }
        SDL_Event up = ui_test_key_event(SDLK_F4, SDL_KEYUP);
        up.key.keysym.mod = KMOD_LALT;
        push(up);
        push(ui_test_key_event(SDLK_LALT, SDL_KEYUP));
        return true;
    });
}

// Alt+F4 in a window drawn in the game window is that window's close
// request, as its close button gives it: the settings window, a picker, the
// boxes, a box over the settings window all close, and one quit request is
// left for the frame loop, handed on by each loop that closed.
TEST_F(UiDialogMouse, AltF4InAnyWindowOfTheGameWindowAsksTheProgramToQuit) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"the settings window", [this] {
             add_wait(2);
             add_alt_f4();
             EXPECT_EQ(settings_window_run(nullptr, &settings_, &controls_, 0), 0);
         }},
        {"the cartridge picker", [] {
             add_wait(2);
             add_alt_f4();
             chosen_set(picker_open_file(kRomTitle, kRomFilter));
             EXPECT_EQ(g_driver.chosen, "(nothing)");
         }},
        {"a question box", [] {
             add_wait(2);
             add_alt_f4();
             EXPECT_EQ(ui_question_box(kMusicTitle, kMusicText), kQuestionCancel);
         }},
        {"an information box", [] {
             add_wait(2);
             add_alt_f4();
             ui_info_box("Controller rumble", "Connect a game controller with rumble support.");
         }},
        {"the music question over the settings window", [this] {
             add_wait(2);
             g_driver.steps.push_back([] {
                 settings_window_focus_set(3402);   // "Choose MSU-1 music folder or archive"
                 return true;
             });
             add_key(SDLK_RETURN);
             add_wait(2);
             add_alt_f4();
             settings_window_run(nullptr, &settings_, &controls_, 6);
             EXPECT_EQ(g_driver.commands, std::vector<int>{kMenuMusicPackChoose});
             EXPECT_EQ(g_driver.question_answer, kQuestionCancel);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_driver = Driver();
        ui_test_drain_events();
        c.run();
        EXPECT_EQ(settings_window_is_open(), 0);
        EXPECT_EQ(pickers_active(), 0);
        EXPECT_TRUE(g_driver.steps.empty()) << "the window closed before Alt+F4";
        EXPECT_EQ(g_driver.quit_pushed, 0) << "Alt+F4 did not close the window";
        SDL_PumpEvents();
        SDL_Event quits[4];
        EXPECT_EQ(SDL_PeepEvents(quits, 4, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1)
            << "not one quit request left for the frame loop";
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        settings_window_end();
        ui_test_drain_events();
    }
}

}  // namespace

namespace {

// Keys that come together, before a frame is drawn (as on a busy machine),
// in a picker whose name field got the keyboard back after Return on a name
// that is not there: BackSpace and a letter both reach the field.
TEST_F(UiDialogMouse, KeysThatComeTogetherAfterReturnReachTheNameField) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    std::ofstream(root / "abc") << "x";
    picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
    add_wait(3);
    g_driver.steps.push_back([] {
        push_typed(SDLK_a, "a");
        push_typed(SDLK_b, "b");
        push_typed(SDLK_x, "x");
        push_typed(SDLK_RETURN, nullptr);   // "abx" is not there: the field keeps the keys
        return true;
    });
    add_wait(6);
    g_driver.steps.push_back([] {
        push_typed(SDLK_BACKSPACE, nullptr);
        push_typed(SDLK_c, "c");
        return true;
    });
    add_wait(2);
    add_key(SDLK_RETURN);
    chosen_set(picker_open_file(kRomTitle, kRomFilter));
    EXPECT_EQ(g_driver.chosen, (root / "abc").string()) << "BackSpace and c did not both reach the name field";
    for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
    ui_test_drain_events();
}

// Keys that come in one burst, all queued before the name field's next
// frame (xdotool key --delay 0, a remote desktop's keys, an input method's
// text), reach the field in their order: a key pressed again after its
// release (also when SDL reports the press as a repeat),
// BackSpace or an arrow among letters, text that comes without a
// press of its own after BackSpace, two arrows or BackSpace rolled over
// (the second pressed before the first is let go), also from a video
// driver that gives no window-system events. A Tab gives what follows it
// to the control it moved the keys to (among a0.sfc, b0.sfc and cc.sfc,
// "ab", Tab and x open "ab", "ab", Tab and c the list's cc.sfc), and a
// chord acts with its own modifiers, whatever follows it (Ctrl+A, Shift+Home
// and Shift+End select what q then replaces; Ctrl+Home after "ab" moves
// before it).
TEST_F(UiDialogMouse, KeysOfOneBurstReachTheNameFieldInOrder) {
    // A burst as events: a letter is typed (press, text, release), "^x"
    // pressed alone, "_x" let go, "*x" let go and pressed again as SDL
    // reports a press that follows its release at once under X (an
    // auto-repeat, the release dropped: X's own release comes before it),
    // "+x" pressed and let go typing nothing (a letter with Ctrl), "~text"
    // text without a press; "<" Left, "#" BackSpace, ">" Tab, "[" Home,
    // "]" End, "%" Ctrl, "!" Shift. Each key event carries the modifiers
    // down as it comes, as SDL gives them; SDL's own state of them stays
    // none, as after a chord that is let go.
    struct Burst {
        std::vector<std::string> events;
        const char* opens;
        bool x_events = true;   // queued as SDL queues them under X (else as another driver does)
    };
    const Burst bursts[] = {
        {{"x", "y", "#", "#", "a", "b", "c"}, "abc"},
        {{"a", "b", "c", "<", "<", "x"}, "axbc"},
        {{"x", "y", "z", "#", "#", "#", "a", "b", "c"}, "abc"},
        {{"a", "b", "c", "d", "e", "f", "Q", "Q", "Q", "#", "#", "#"}, "abcdef"},
        {{"a", "b", "x", "^#", "_#", "~c"}, "abc"},
        {{"a", "b", "c", "^<", "^#", "_<", "_#"}, "ac"},
        {{"a", "b", "c", "^<", "^#", "_<", "_#"}, "ac", false},
        {{"a", "b", "c", "^#", "*#", "_#"}, "a"},
        {{"a", "b", ">", "x"}, "ab"},
        {{"a", "b", ">", "c"}, "cc.sfc"},
        {{"a", "b", ">", "x"}, "ab", false},
        {{"a", "b", ">", "^!", ">", "_!", "c"}, "c"},
        {{"z", "z", "z", "^%", "+a", "_%", "q"}, "q"},
        {{"z", "z", "z", "^!", "[", "_!", "q"}, "q"},
        {{"z", "z", "z", "[", "^!", "]", "_!", "q"}, "q"},
        {{"a", "b", "^%", "[", "_%", "c"}, "cab"},
        {{"a", "b", "^%", "[", "_%", "c"}, "cab", false},
    };
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (const Burst& burst : bursts) std::ofstream(root / burst.opens) << "x";
    for (const char* listed : {"a0.sfc", "b0.sfc", "abx"}) std::ofstream(root / listed) << "x";
    auto key_of = [](char c) -> SDL_Keycode {
        switch (c) {
        case '<': return SDLK_LEFT;
        case '#': return SDLK_BACKSPACE;
        case '>': return SDLK_TAB;
        case '[': return SDLK_HOME;
        case ']': return SDLK_END;
        case '%': return SDLK_LCTRL;
        case '!': return SDLK_LSHIFT;
        default: return c >= 'A' && c <= 'Z' ? SDLK_q : static_cast<SDL_Keycode>(c);
        }
    };
    auto types_text = [](char c) { return std::strchr("<#>[]%!", c) == nullptr; };
    for (const Burst& burst : bursts) {
        std::string shown;
        for (const std::string& e : burst.events) shown += e + " ";
        SCOPED_TRACE("burst " + shown + (burst.x_events ? "" : "(no window-system events)"));
        g_driver = Driver();
        key_retype_reset_for_test();
        picker_start_in_folder_of(kRomTitle, (root / "a.sfc").string().c_str());
        add_wait(3);
        const std::vector<std::string> events = burst.events;
        const bool x_events = burst.x_events;
        g_driver.steps.push_back([=] {
            Uint16 mods = 0;   // the modifiers down, as SDL keeps them
            auto push = [x_events, &mods](SDL_Event event) {
                if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                    Uint16 bit = 0;
                    if (event.key.keysym.sym == SDLK_LCTRL) bit = KMOD_LCTRL;
                    if (event.key.keysym.sym == SDLK_LSHIFT) bit = KMOD_LSHIFT;
                    mods = static_cast<Uint16>(event.type == SDL_KEYDOWN ? mods | bit : mods & ~bit);
                    event.key.keysym.mod = mods;
                }
                if (x_events) ui_test_push_as_x(event);
                else SDL_PushEvent(&event);
            };
            for (const std::string& e : events) {
                const char c = e.size() > 1 ? e[1] : e[0];
                if (e[0] == '^') push(ui_test_key_event(key_of(c), SDL_KEYDOWN));
                else if (e[0] == '_') push(ui_test_key_event(key_of(c), SDL_KEYUP));
                else if (e[0] == '*') {
                    ui_test_push_x_key(key_of(c), false);
                    push(ui_test_key_event(key_of(c), SDL_KEYDOWN, 1));
                }
                else if (e[0] == '~') push(ui_test_text_event(e.c_str() + 1));
                else {
                    const bool plus = e[0] == '+';
                    push(ui_test_key_event(key_of(c), SDL_KEYDOWN));
                    if (!plus && types_text(c)) push(ui_test_text_event(e.c_str()));
                    push(ui_test_key_event(key_of(c), SDL_KEYUP));
                }
            }
            return true;
        });
        add_wait(12);
        add_key(SDLK_RETURN);
        chosen_set(picker_open_file(kRomTitle, kRomFilter));
        EXPECT_EQ(g_driver.chosen, (root / burst.opens).string())
            << "the name field did not hold \"" << burst.opens << "\" after the burst";
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        ui_test_drain_events();
    }
}

// Keys of one burst past the 16th, all queued before the picker's next
// frame (after a stall, on a loaded machine), each act in their order in the
// control that has the keys as it comes, however many there are. In a
// folder of aa.sfc .. zz.sfc: 19 letters, Tab, c and Return open cc.sfc
// (the letters in the name field, c in the list, which the Tab gave the
// keys); Tab, 17 letters and Return open qq.sfc (each letter the next name
// starting with it); so do a text of 31 characters at once (an input
// method's), Tab, c and Return, and a to z twice, Tab, c and Return (the
// second a waiting for a frame of its own: cc.sfc).
TEST_F(UiDialogMouse, KeysPastTheSixteenthOfABurstActInTheirOrder) {
    const fs::path root = new_folder();
    ASSERT_FALSE(root.empty());
    for (char c = 'a'; c <= 'z'; ++c) std::ofstream(root / (std::string(2, c) + ".sfc")) << "x";
    static char texts[26][2];
    auto letters = [](char from, char to) {
        std::vector<PickerKey> keys;
        for (char c = from; c <= to; ++c) {
            texts[c - 'a'][0] = c;
            keys.push_back({static_cast<SDL_Keycode>(c), texts[c - 'a'], 0});
        }
        return keys;
    };
    auto joined = [](std::vector<std::vector<PickerKey>> parts) {
        std::vector<PickerKey> keys;
        for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
        return keys;
    };
    const std::vector<PickerKey> tab = {{SDLK_TAB, nullptr, 0}}, ret = {{SDLK_RETURN, nullptr, 0}};
    const std::vector<PickerKey> c = letters('c', 'c');
    const std::vector<PickerKey> text = {{SDLK_a, "abcdefghijklmnopqrstuvwxyzabcde", 0}};
    struct Case {
        const char* what;
        std::vector<PickerKey> keys;
        const char* opens;
    };
    const Case cases[] = {
        {"19 letters, Tab, c, Return", joined({letters('a', 's'), tab, c, ret}), "cc.sfc"},
        {"Tab, 17 letters, Return", joined({tab, letters('a', 'q'), ret}), "qq.sfc"},
        {"a text of 31 characters, Tab, c, Return", joined({text, tab, c, ret}), "cc.sfc"},
        {"a to z twice, Tab, c, Return", joined({letters('a', 'z'), letters('a', 'z'), tab, c, ret}), "cc.sfc"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_driver = Driver();
        key_retype_reset_for_test();
        picker_start_in_folder_of(kRomTitle, (root / "x").string().c_str());
        add_wait(3);
        const std::vector<PickerKey> keys = k.keys;
        g_driver.steps.push_back([keys] {
            for (const PickerKey& key : keys) push_picker_key(key);
            return true;
        });
        chosen_set(picker_open_file(kRomTitle, kRomFilter));
        for (const std::string& f : g_driver.failures) ADD_FAILURE() << f;
        EXPECT_EQ(g_driver.chosen, (root / k.opens).string()) << "the burst did not open " << k.opens;
        ui_test_drain_events();
    }
}

}  // namespace
