// Menu bar model: the tree, check marks from the sync calls, greying, the
// single pending command, mnemonics and showing/hiding the bar.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "input/controls_config.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/settings_window.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace {

class UiMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
        window_ = SDL_CreateWindow("menu test", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        menu_reset_for_test();
        menu_platform_init(window_);
        menu_bar_create();
    }
    void TearDown() override {
        menu_platform_shutdown();
        menu_reset_for_test();
        if (window_) SDL_DestroyWindow(window_);
    }
    SDL_Window* window_ = nullptr;
};

TEST_F(UiMenu, BarHasFourMenusWithTheCommandTexts) {
    EXPECT_EQ(menu_bar_item_count(), 4);
    struct Case {
        int command;
        const char* text;
    };
    const Case cases[] = {
        {30, "&Pause / Settings\tEsc"}, {2, "&Controls and Assist..."}, {43, "Change &ROM..."},
        {5, "Quick &Save\tF11"},         {1, "&Quit\tAlt+F4"},           {29, "&Graphics Settings..."},
        {40, "Smooth &animation / frame generation\tF10"},               {41, "SNES 7:6 (authentic CRT)"},
        {18, "16:9 (342x224)"},          {14, "Sharp Bilinear"},         {37, "Trinitron"},
        {28, "Glide"},                   {23, "Sprites"},                {24, "Provenance\tF1"},
        {8, "&Wren Wildwood Run"},       {10, "Choose &MSU-1 music pack..."},
        {11, "&Disable replacement music"}, {9, "Upscaled &HD textures"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(menu_item_text(c.command), nullptr) << c.command;
        EXPECT_STREQ(menu_item_text(c.command), c.text) << c.command;
    }
    // Every command 1..43 has exactly one item.
    for (int command = 1; command <= 43; ++command) {
        EXPECT_NE(menu_item_text(command), nullptr) << command;
    }
}

TEST_F(UiMenu, SyncCallsSetTheCheckMarks) {
    menu_sync_picture(1, 3, 2);
    EXPECT_EQ(menu_item_checked(33), 1);
    EXPECT_EQ(menu_item_checked(32), 0);
    const int upscalers[4] = {15, 13, 31, 14};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menu_item_checked(upscalers[i]), i == 3 ? 1 : 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menu_item_checked(34 + i), i == 2 ? 1 : 0);

    menu_sync_session(1, 1, 1, 2, 4, 1, 1, 1);
    for (int command : {3, 12, 10, 24, 8, 17, 27, 22}) EXPECT_EQ(menu_item_checked(command), 1) << command;
    for (int command : {16, 18, 25, 26, 28, 19, 20, 21, 23}) EXPECT_EQ(menu_item_checked(command), 0) << command;
    menu_sync_session(0, 0, 0, 0, 7, 0, 0, 0);   // a mask with no item of its own
    for (int command : {3, 12, 10, 24, 8, 19, 20, 21, 22, 23}) EXPECT_EQ(menu_item_checked(command), 0) << command;
    EXPECT_EQ(menu_item_checked(16), 1);
    EXPECT_EQ(menu_item_checked(25), 1);

    menu_sync_pixels(1, 0);
    EXPECT_EQ(menu_item_checked(40), 1);
    EXPECT_EQ(menu_item_checked(41), 1);
    EXPECT_EQ(menu_item_checked(42), 0);

    EXPECT_EQ(menu_item_checked(kMenuHdTextures), 0);
    menu_sync_hd_textures(1);
    EXPECT_EQ(menu_item_checked(kMenuHdTextures), 1);
    menu_sync_hd_textures(0);
    EXPECT_EQ(menu_item_checked(kMenuHdTextures), 0);
}

TEST_F(UiMenu, TestRumbleIsGreyedWhileRumbleIsOff) {
    EXPECT_EQ(menu_item_enabled(39), 0);
    menu_sync_rumble(1);
    EXPECT_EQ(menu_item_checked(38), 1);
    EXPECT_EQ(menu_item_enabled(39), 1);
    menu_sync_rumble(0);
    EXPECT_EQ(menu_item_checked(38), 0);
    EXPECT_EQ(menu_item_enabled(39), 0);
}

TEST_F(UiMenu, UnavailableItemsAreGreyedWithTheirReason) {
    EXPECT_EQ(menu_item_enabled(kMenuModifiedEdition), 1);
    EXPECT_STREQ(menu_item_reason(kMenuModifiedEdition), "");
    menu_set_unavailable(kMenuModifiedEdition, "Unavailable: needs its program");
    EXPECT_EQ(menu_item_enabled(kMenuModifiedEdition), 0);
    EXPECT_STREQ(menu_item_reason(kMenuModifiedEdition), "Unavailable: needs its program");
    menu_set_unavailable(kMenuModifiedEdition, nullptr);
    EXPECT_EQ(menu_item_enabled(kMenuModifiedEdition), 1);
    EXPECT_STREQ(menu_item_reason(kMenuModifiedEdition), "");
    EXPECT_EQ(menu_item_reason(9999), nullptr);
}

TEST_F(UiMenu, OnlyTheNewestChoiceWaits) {
    menu_queue_command(5);
    menu_queue_command(9);
    EXPECT_EQ(menu_pending_command(), 9);
    menu_run_pending_command();
    EXPECT_EQ(menu_pending_command(), 0);
}

TEST_F(UiMenu, MnemonicsIgnoreCase) {
    EXPECT_EQ(menu_mnemonic_command(0, 'q'), 1);
    EXPECT_EQ(menu_mnemonic_command(0, 'Q'), 1);
    EXPECT_EQ(menu_mnemonic_command(0, 's'), 5);
    EXPECT_EQ(menu_mnemonic_command(0, 'r'), 0);    // Change &ROM and Controller &rumble share it
    EXPECT_EQ(menu_mnemonic_command(0, 't'), 39);
    EXPECT_EQ(menu_mnemonic_command(1, 'f'), 12);
    EXPECT_EQ(menu_mnemonic_command(1, 'a'), 0);    // Smooth &animation and the &Aspect ratio submenu
    EXPECT_EQ(menu_mnemonic_command(1, 'u'), 0);    // opens a submenu
    EXPECT_EQ(menu_mnemonic_command(3, 'm'), 10);
    EXPECT_EQ(menu_mnemonic_command(0, 'z'), 0);
}

TEST_F(UiMenu, HidingAndShowingKeepsTheSameBarAndItsMarks) {
    const int bar = menu_window_menu();
    ASSERT_NE(bar, 0);
    EXPECT_EQ(menu_bar_shown(), 1);
    menu_bar_show(0);
    EXPECT_EQ(menu_window_menu(), 0);
    EXPECT_EQ(menu_bar_shown(), 0);
    menu_sync_session(0, 1, 2, 3, 255, 0, 0, 0);
    menu_bar_show(1);
    EXPECT_EQ(menu_window_menu(), bar);
    EXPECT_EQ(menu_item_checked(12), 1);
    EXPECT_EQ(menu_item_checked(18), 1);
}

TEST(UiMenuWithoutBar, SyncCallsDoNothing) {
    menu_reset_for_test();
    menu_sync_rumble(1);
    menu_check_item(38, 1);
    menu_bar_show(1);
    EXPECT_EQ(menu_item_checked(38), -1);
    EXPECT_EQ(menu_bar_item_count(), 0);
    EXPECT_EQ(menu_bar_shown(), 0);
}

TEST_F(UiMenu, EventsReachTheUiWithoutBeingTakenWhenNoMenuIsOpen) {
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    EXPECT_EQ(menu_handle_event(&key), 0);   // the frame loop's hotkeys still see Escape
}

}  // namespace

// The rows the picture leaves free for the bar, known before the bar is
// drawn, are the rows the drawn bar takes, in the window sizes of the 1x and
// 3x scales and in a large fullscreen-sized window.
TEST(UiMenuBarHeight, ReserveMatchesTheDrawnBar) {
#ifdef QVR1_TESTS_SKIP_OPENGL
    GTEST_SKIP() << "the OpenGL driver's own allocations read as leaks under the sanitizers";
#endif
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    const int sizes[][2] = {{299, 246}, {399, 246}, {1197, 697}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;
        const UiTestGlWindow made =
            ui_test_gl_window("bar test", size[0], size[1], SDL_WINDOW_HIDDEN, &window, &context);
        ASSERT_NE(made, kUiTestGlNoWindow) << SDL_GetError();
        if (made == kUiTestGlNoContext) {
            SDL_DestroyWindow(window);
            GTEST_SKIP() << "no OpenGL 3.3 core context: " << SDL_GetError();
        }
        menu_reset_for_test();
        menu_platform_init(window);
        menu_bar_create();
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        const int reserve = menu_bar_reserve(w, h);
        for (int frame = 0; frame < 2; ++frame) ui_host_draw_overlay(w, h);
        EXPECT_GT(reserve, 0);
        EXPECT_EQ(menu_bar_height(), reserve);
        EXPECT_EQ(menu_bar_window_units(size[0], size[1]), reserve);
        // The settings window stays inside the window, below the bar; where
        // its page is larger it scrolls.
        HostSettings settings;
        settings_defaults(&settings);
        ControlsConfig controls;
        controls_defaults(&controls);
        // Every page fits the window's width: no horizontal scrolling, no
        // control past the right edge. The Game page is short enough to fit
        // without a vertical scroll bar from the 3x window on.
        for (int p = 0; p < kSettingsPageCount; ++p) {
            SCOPED_TRACE(testing::Message() << "page " << p);
            settings_window_end();
            settings_window_begin(&settings, &controls, p);
            for (int frame = 0; frame < 2; ++frame) ui_host_draw_overlay(w, h);
            ImGuiWindow* page = ImGui::FindWindowByName("QVR1Recomp - Settings");
            ASSERT_NE(page, nullptr);
            EXPECT_GE(page->Pos.x, 0.0f);
            EXPECT_GE(page->Pos.y, static_cast<float>(reserve));
            EXPECT_LE(page->Pos.x + page->Size.x, static_cast<float>(size[0]));
            EXPECT_LE(page->Pos.y + page->Size.y, static_cast<float>(size[1]));
            EXPECT_EQ(page->ScrollMax.x, 0.0f);
            // The pages without a long list fit the 3x window whole.
            if (p != 4 && p != 5 && p != 7 && size[1] >= 697) {
                EXPECT_EQ(page->ScrollMax.y, 0.0f);
                EXPECT_FALSE(page->ScrollbarY);
            }
            EXPECT_LE(page->ContentSize.x, page->Size.x + 0.5f);
            const int width_units = static_cast<int>(page->Size.x / ui_host_scale());
            std::vector<SettingsPlaced> placed;
            settings_window_layout(width_units, nullptr, &placed);
            for (const SettingsPlaced& at : placed) EXPECT_LE(at.x + at.w, width_units);
        }
        settings_window_end();
        menu_bar_show(0);
        EXPECT_EQ(menu_bar_reserve(w, h), 0);
        menu_platform_shutdown();
        menu_reset_for_test();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
}

namespace {

// The bar's menus by key, drawn as the program draws them: a click on
// "Game" opens it, then each key reaches the UI as the event poll hands it
// over, with a frame drawn after it.
class UiMenuKeys : public ::testing::Test {
protected:
    static constexpr int kWidth = 880, kHeight = 760;   // the UI at scale 1
    void SetUp() override {
        ui_test_menu_window("menu keys test", kWidth, kHeight, &window_, &context_);
        if (HasFatalFailure() || IsSkipped()) return;
        draw();
    }
    void TearDown() override {
        ui_host_set_pointer(0, 0, 0, 0);
        ui_test_menu_window_close(window_, context_);
    }
    static void draw() { ui_host_draw_overlay(kWidth, kHeight); }
    void click_game() { ui_test_click_game(draw); }
    int press(SDL_Keycode key) { return ui_test_menu_press(key, draw); }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(UiMenuKeys, KeysMoveTheHighlightAndRunItsItem) {
    constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT, E = SDLK_ESCAPE,
                          N = SDLK_RETURN;
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        int command;   // the command run, 0 none
        int open;      // a menu is still open after the keys
    };
    const Case cases[] = {
        {"Down then Return runs the first item", {D, N}, kMenuSettings, 0},
        {"Down twice then Return, the second", {D, D, N}, kMenuControls, 0},
        {"Up starts from the last item", {U, N}, kMenuQuit, 0},
        {"Up from the first item goes round to the last", {D, U, N}, kMenuQuit, 0},
        {"Down from the last item goes round to the first", {U, D, N}, kMenuSettings, 0},
        {"Return without a highlight runs nothing", {N}, 0, 1},
        {"a greyed item is highlighted but not run", {D, D, D, D, D, N}, 0, 1},
        {"Right opens View at its first item", {R, N}, kMenuGraphicsSettings, 0},
        {"Right, Down and Return in View", {R, D, N}, kMenuFullscreen, 0},
        {"Left goes round to Music", {L, N}, kMenuMusicPackChoose, 0},
        {"Right four times comes back to Game", {R, R, R, R, D, N}, kMenuControls, 0},
        {"Right on a submenu opens it at its first item", {R, D, D, D, D, R, N}, kMenuPixelsAuthentic, 0},
        {"Return on a submenu opens it", {R, D, D, D, D, N, D, N}, kMenuPixelsSquare, 0},
        {"Left goes back from a submenu to its item", {R, D, D, D, D, R, L, U, N}, kMenuHdTextures, 0},
        {"Escape goes back from a submenu", {R, D, D, D, D, R, E, D, R, N}, kMenuAspectNative, 0},
        {"Right in a submenu goes on to the next menu", {R, D, D, D, D, R, R, N}, kMenuModifiedEdition, 0},
        {"Escape closes the menu", {D, E}, 0, 0},
        {"the mnemonic runs its item", {SDLK_q}, kMenuQuit, 0},
        {"the mnemonic of a submenu opens it", {R, SDLK_u, D, N}, kMenuUpscalerBilinear, 0},
        // A letter that several items share moves the highlight from one to
        // the next, round the menu, and Return runs the highlighted one.
        {"a shared letter highlights the first that has it", {SDLK_r}, 0, 1},
        {"a shared letter and Return", {SDLK_r, N}, kMenuChangeRom, 0},
        {"the shared letter again, the next", {SDLK_r, SDLK_r, N}, kMenuRumble, 0},
        {"and again, round to the first", {SDLK_r, SDLK_r, SDLK_r, N}, kMenuChangeRom, 0},
        {"from a highlight between them, the next after it", {D, D, D, D, D, SDLK_r, N}, kMenuChangeRom, 0},
        {"from the first of them, the second", {D, D, D, SDLK_r, N}, kMenuRumble, 0},
        {"in View, a shared letter of an item and a submenu", {R, SDLK_a, N}, kMenuFrameGeneration, 0},
        {"the submenu's turn opens it by Return", {R, SDLK_a, SDLK_a, N, D, N}, kMenuAspect16x10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click_game();
        ASSERT_EQ(menu_holds_keyboard(), 1) << "the click did not open a menu";
        ASSERT_NE(menu_open_menu_text(), nullptr);
        ASSERT_STREQ(menu_open_menu_text(), "&Game");
        EXPECT_EQ(menu_highlighted_command(), -1) << "a menu opened by a click has no highlight";
        for (SDL_Keycode key : c.keys) EXPECT_EQ(press(key), 1) << "the key " << SDL_GetKeyName(key) << " was not taken";
        EXPECT_EQ(menu_pending_command(), c.command);
        EXPECT_EQ(menu_holds_keyboard(), c.open);
        menu_run_pending_command();
        if (menu_holds_keyboard()) press(SDLK_ESCAPE);
        while (menu_holds_keyboard()) ASSERT_EQ(press(SDLK_ESCAPE), 1);
        EXPECT_EQ(menu_holds_keyboard(), 0);
        g_ui_fake_commands.clear();
    }
}

// A key held since before a menu opened (the game had it) acts nowhere in
// the menu, its auto-repeats included, until it is released; then a fresh
// press acts. A letter's repeats and their text run nothing either.
TEST_F(UiMenuKeys, AKeyHeldAsAMenuOpensActsThereOnlyOncePressedAgain) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        const char* text;
    };
    const Case cases[] = {
        {"Right", SDLK_RIGHT, nullptr},
        {"Down", SDLK_DOWN, nullptr},
        {"q (Quit's letter)", SDLK_q, "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Event down = ui_test_key_event(c.key, SDL_KEYDOWN);
        EXPECT_EQ(menu_handle_event(&down), 0) << "with no menu open the key is the game's";
        click_game();
        ASSERT_EQ(menu_holds_keyboard(), 1) << "the click did not open the Game menu";
        for (int i = 0; i < 5; ++i) {
            SDL_Event repeat = ui_test_key_event(c.key, SDL_KEYDOWN, 1);
            EXPECT_EQ(menu_handle_event(&repeat), 1) << "the open menu let a repeat through";
            if (c.text) {
                SDL_Event text = ui_test_text_event(c.text);
                menu_handle_event(&text);
            }
            draw();
        }
        ASSERT_NE(menu_open_menu_text(), nullptr);
        EXPECT_STREQ(menu_open_menu_text(), "&Game") << "the repeats walked the menus";
        EXPECT_EQ(menu_highlighted_command(), -1) << "the repeats moved the highlight";
        EXPECT_EQ(menu_pending_command(), 0) << "the repeats ran an item";
        SDL_Event up = ui_test_key_event(c.key, SDL_KEYUP);
        EXPECT_EQ(menu_handle_event(&up), 1);
        draw();
        press(c.key);
        if (c.key == SDLK_RIGHT) {
            ASSERT_NE(menu_open_menu_text(), nullptr);
            EXPECT_STREQ(menu_open_menu_text(), "&View") << "a fresh Right did not go on to View";
        } else if (c.key == SDLK_DOWN) {
            EXPECT_EQ(menu_highlighted_command(), kMenuSettings) << "a fresh Down did not highlight the first item";
        } else {
            EXPECT_EQ(menu_pending_command(), kMenuQuit) << "a fresh q did not run Quit";
        }
        menu_run_pending_command();
        while (menu_holds_keyboard()) ASSERT_EQ(press(SDLK_ESCAPE), 1);
        g_ui_fake_commands.clear();
    }
}

// Down in a menu opened by a click highlights its first item, and a pointer
// that rests over "Game" neither takes the highlight back nor reopens Game
// when the keys go to View; once it moves, it leads again.
TEST_F(UiMenuKeys, ThePointerLeadsAgainOnlyOnceItMoves) {
    click_game();
    press(SDLK_DOWN);
    EXPECT_EQ(menu_highlighted_command(), kMenuSettings);
    EXPECT_EQ(menu_keys_lead(), 1);
    press(SDLK_RIGHT);
    draw();
    ASSERT_NE(menu_open_menu_text(), nullptr);
    EXPECT_STREQ(menu_open_menu_text(), "&View");
    EXPECT_EQ(menu_highlighted_command(), kMenuGraphicsSettings);
    SDL_Event motion;
    std::memset(&motion, 0, sizeof motion);
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 3;
    menu_handle_event(&motion);
    EXPECT_EQ(menu_keys_lead(), 0);
    draw();
    draw();
    // The pointer over "Game" of an open bar opens Game again, as hovering does.
    ASSERT_NE(menu_open_menu_text(), nullptr);
    EXPECT_STREQ(menu_open_menu_text(), "&Game");
    press(SDLK_ESCAPE);
    EXPECT_EQ(menu_holds_keyboard(), 0);
}

}  // namespace
