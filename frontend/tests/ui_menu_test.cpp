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
// when the keys go to View, also when a window closed over it gives the
// window's enter event and a motion to where it rests (with no relative
// motion, as SDL gives the first after the pointer enters); once it moves,
// it leads again, also when it comes back from outside the window in one
// jump (a motion with no relative motion either).
TEST_F(UiMenuKeys, ThePointerLeadsAgainOnlyOnceItMoves) {
    auto motion_to = [](int x, int y, int xrel, int yrel) {
        SDL_Event motion;
        std::memset(&motion, 0, sizeof motion);
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        motion.motion.xrel = xrel;
        motion.motion.yrel = yrel;
        menu_handle_event(&motion);
    };
    motion_to(32, 12, 3, 0);   // the pointer comes over "Game"
    click_game();
    press(SDLK_DOWN);
    EXPECT_EQ(menu_highlighted_command(), kMenuSettings);
    EXPECT_EQ(menu_keys_lead(), 1);
    press(SDLK_RIGHT);
    draw();
    ASSERT_NE(menu_open_menu_text(), nullptr);
    EXPECT_STREQ(menu_open_menu_text(), "&View");
    EXPECT_EQ(menu_highlighted_command(), kMenuGraphicsSettings);
    SDL_Event enter;
    std::memset(&enter, 0, sizeof enter);
    enter.type = SDL_WINDOWEVENT;
    enter.window.event = SDL_WINDOWEVENT_ENTER;
    menu_handle_event(&enter);
    motion_to(32, 12, 0, 0);
    EXPECT_EQ(menu_keys_lead(), 1) << "a window closed over the resting pointer gave the pointer the lead";
    motion_to(32, -30, 0, -42);   // out of the window
    EXPECT_EQ(menu_keys_lead(), 0);
    press(SDLK_DOWN);
    EXPECT_EQ(menu_keys_lead(), 1);
    motion_to(32, 12, 0, 0);   // back over "Game" in one jump
    EXPECT_EQ(menu_keys_lead(), 0) << "the pointer back in one jump did not take the lead";
    draw();
    draw();
    // The pointer over "Game" of an open bar opens Game again, as hovering does.
    ASSERT_NE(menu_open_menu_text(), nullptr);
    EXPECT_STREQ(menu_open_menu_text(), "&Game");
    press(SDLK_ESCAPE);
    EXPECT_EQ(menu_holds_keyboard(), 0);
}

}  // namespace

namespace {

// The keyboard on the bar itself: Alt with a letter, Alt pressed and let go
// alone, and the bar's own keys, by events as SDL hands them over (the Alt
// key's press carries its own modifier, its release none).
class UiMenuBarKeys : public UiMenuKeys {
protected:
    void SetUp() override {
        saved_ = g_controls;
        UiMenuKeys::SetUp();
    }
    void TearDown() override {
        g_controls = saved_;
        UiMenuKeys::TearDown();
    }
    static int send(SDL_Keycode key, Uint32 type, Uint16 mod) {
        SDL_Event event = ui_test_key_event(key, type);
        event.key.keysym.mod = mod;
        const int taken = menu_handle_event(&event);
        draw();
        return taken;
    }
    static SDL_Event empty_event(Uint32 type) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        return event;
    }
    static Uint16 mod_of(SDL_Keycode alt) { return alt == SDLK_RALT ? KMOD_RALT : KMOD_LALT; }
    // Alt pressed and let go alone.
    static void alt(SDL_Keycode which = SDLK_LALT) {
        send(which, SDL_KEYDOWN, mod_of(which));
        send(which, SDL_KEYUP, 0);
    }
    // Alt held with key pressed and let go; 1 when the key was taken.
    static int alt_with(SDL_Keycode key, SDL_Keycode which = SDLK_LALT) {
        send(which, SDL_KEYDOWN, mod_of(which));
        const int taken = send(key, SDL_KEYDOWN, mod_of(which));
        send(key, SDL_KEYUP, mod_of(which));
        send(which, SDL_KEYUP, 0);
        return taken;
    }
    ControlsConfig saved_{};
};

TEST_F(UiMenuBarKeys, AltAndTheBarsKeysReachEveryMenu) {
    constexpr SDL_Keycode D = SDLK_DOWN, L = SDLK_LEFT, R = SDLK_RIGHT, E = SDLK_ESCAPE, N = SDLK_RETURN;
    auto key = [this](SDL_Keycode k) { return [this, k] { press(k); }; };
    auto seq = [](std::vector<std::function<void()>> steps) {
        return [steps] {
            for (const auto& step : steps) step();
        };
    };
    auto alt_tap = [] { alt(); };
    auto with = [](SDL_Keycode k) { return [k] { alt_with(k); }; };
    // Alt pressed with another key or button, or across a loss of the
    // keyboard, is not alone.
    auto alt_around = [](std::function<void()> between) {
        return [between] {
            send(SDLK_LALT, SDL_KEYDOWN, KMOD_LALT);
            between();
            send(SDLK_LALT, SDL_KEYUP, 0);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> keys;
        int bar;            // the bar's item with the keys, -1 none
        const char* open;   // the menu open after the keys, null none
        int command;        // the command run, 0 none
    };
    const Case cases[] = {
        {"Alt+G opens Game at its first item", seq({with(SDLK_g), key(N)}), -1, nullptr, kMenuSettings},
        {"Alt+V opens View", with(SDLK_v), -1, "&View", 0},
        {"Right Alt as well", [] { alt_with(SDLK_v, SDLK_RALT); }, -1, "&View", 0},
        {"a letter no bar item has does nothing", with(SDLK_z), -1, nullptr, 0},
        {"Alt+M goes to Mods, its menu not opened", with(SDLK_m), 2, nullptr, 0},
        {"Alt+M twice goes on to Music", seq({with(SDLK_m), with(SDLK_m)}), 3, nullptr, 0},
        {"and a third time round to Mods", seq({with(SDLK_m), with(SDLK_m), with(SDLK_m)}), 2, nullptr, 0},
        {"Alt+M twice and Return open Music", seq({with(SDLK_m), with(SDLK_m), key(N), key(N)}), -1, nullptr,
         kMenuMusicPackChoose},
        {"Alt alone gives the bar the keys on Game", alt_tap, 0, nullptr, 0},
        {"Alt alone again takes them away", seq({alt_tap, alt_tap}), -1, nullptr, 0},
        {"Escape on the bar leaves it", seq({alt_tap, key(E)}), -1, nullptr, 0},
        {"Right walks the bar", seq({alt_tap, key(R)}), 1, nullptr, 0},
        {"Left goes round to Music", seq({alt_tap, key(L)}), 3, nullptr, 0},
        {"Alt, Right, Down and Return run View's first item", seq({alt_tap, key(R), key(D), key(N)}), -1,
         nullptr, kMenuGraphicsSettings},
        {"Return opens the menu too", seq({alt_tap, key(R), key(R), key(N), key(N)}), -1, nullptr,
         kMenuModifiedEdition},
        {"a letter on the bar opens its menu", seq({alt_tap, key(SDLK_v)}), -1, "&View", 0},
        {"Escape in a menu the keys opened goes back to the bar", seq({with(SDLK_v), key(E)}), 1, nullptr, 0},
        {"and Escape again leaves it", seq({with(SDLK_v), key(E), key(E)}), -1, nullptr, 0},
        {"Alt alone closes a menu the keys opened", seq({with(SDLK_v), alt_tap}), -1, nullptr, 0},
        {"Alt+Return is no Alt alone", alt_around([] { send(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT); }), -1,
         nullptr, 0},
        {"nor is Alt+F4", alt_around([] { send(SDLK_F4, SDL_KEYDOWN, KMOD_LALT); }), -1, nullptr, 0},
        {"nor Alt with a click", alt_around([] {
             SDL_Event click = empty_event(SDL_MOUSEBUTTONDOWN);
             click.button.button = SDL_BUTTON_LEFT;
             menu_handle_event(&click);
         }), -1, nullptr, 0},
        // SDL makes up the release of a held key just before the loss.
        {"nor an Alt whose release comes as the window loses the keys", alt_around([] {
             SDL_Event lost = empty_event(SDL_WINDOWEVENT);
             lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
             SDL_PushEvent(&lost);
         }), -1, nullptr, 0},
        {"nor one whose loss waits behind 20 other window events", alt_around([] {
             for (int i = 0; i < 20; ++i) {
                 SDL_Event moved = empty_event(SDL_WINDOWEVENT);
                 moved.window.event = SDL_WINDOWEVENT_MOVED;
                 SDL_PushEvent(&moved);
             }
             SDL_Event lost = empty_event(SDL_WINDOWEVENT);
             lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
             SDL_PushEvent(&lost);
         }), -1, nullptr, 0},
        {"nor Ctrl+Alt", [] {
             send(SDLK_LALT, SDL_KEYDOWN, KMOD_LALT | KMOD_LCTRL);
             send(SDLK_LALT, SDL_KEYUP, KMOD_LCTRL);
         }, -1, nullptr, 0},
        {"Ctrl+Alt+G opens nothing", [] { send(SDLK_g, SDL_KEYDOWN, KMOD_LALT | KMOD_LCTRL); }, -1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.keys();
        EXPECT_EQ(menu_bar_keys_index(), c.bar);
        if (c.open) {
            ASSERT_NE(menu_open_menu_text(), nullptr);
            EXPECT_STREQ(menu_open_menu_text(), c.open);
            EXPECT_NE(menu_highlighted_command(), -1) << "a menu the keys opened has its first item highlighted";
        } else {
            EXPECT_EQ(menu_open_menu_text(), nullptr);
        }
        EXPECT_EQ(menu_pending_command(), c.command);
        // The bar with the keys holds the keyboard as an open menu does.
        EXPECT_EQ(menu_holds_keyboard(), c.bar >= 0 || c.open ? 1 : 0);
        // A key of the game while the bar has the keys is the bar's.
        if (c.bar >= 0) {
            EXPECT_EQ(press(SDLK_z), 1);
        }
        menu_run_pending_command();
        ui_test_drain_events();
        for (int i = 0; i < 4 && menu_holds_keyboard(); ++i) press(SDLK_ESCAPE);
        ASSERT_EQ(menu_holds_keyboard(), 0);
        g_ui_fake_commands.clear();
    }
}

// An Alt key bound to a button of the game or to an assist is the game's:
// alone or with a letter it opens nothing, and the other Alt still does.
TEST_F(UiMenuBarKeys, AnAltTheGameHasOpensNothing) {
    struct Case {
        const char* what;
        int32_t* slot;
    };
    const Case cases[] = {
        {"bound to player 1's B", &g_controls.keys[5]},
        {"bound to player 2's Start", &g_controls.keys[12 + 10]},
        {"bound to the rewind assist", &g_controls.assist_keys[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_controls = saved_;
        *c.slot = SDL_SCANCODE_LALT;
        alt();
        EXPECT_EQ(menu_bar_keys_index(), -1);
        EXPECT_EQ(alt_with(SDLK_g), 0) << "Alt+G was taken from the game";
        EXPECT_EQ(menu_open_menu_text(), nullptr);
        EXPECT_EQ(menu_holds_keyboard(), 0);
        alt(SDLK_RALT);
        EXPECT_EQ(menu_bar_keys_index(), 0) << "Right Alt, not bound, did not reach the bar";
        press(SDLK_ESCAPE);
        EXPECT_EQ(menu_holds_keyboard(), 0);
    }
}

// Underlines as drawn: thin rectangles in the text colour (the font's white
// pixel, where glyphs have their own texture corners) in a window's draw list.
int underlines_in(const char* window_name) {
    ImGuiWindow* window = ImGui::FindWindowByName(window_name);
    if (!window) return -1;
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    int vertices = 0;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer)
        vertices += v.col == text && v.uv.x == white.x && v.uv.y == white.y;
    return vertices / 4;
}

// The letters are underlined while the bar or a menu has the keys (or an
// Alt that may give them to the bar is held), and only then.
TEST_F(UiMenuBarKeys, TheLettersAreUnderlinedWhileTheKeysAreOnTheBarOrAMenu) {
    EXPECT_EQ(underlines_in("##MainMenuBar"), 0) << "the game has the keys";
    send(SDLK_LALT, SDL_KEYDOWN, KMOD_LALT);
    EXPECT_EQ(underlines_in("##MainMenuBar"), 4) << "Alt held";
    send(SDLK_LALT, SDL_KEYUP, 0);
    EXPECT_EQ(underlines_in("##MainMenuBar"), 4) << "the bar has the keys";
    press(SDLK_DOWN);
    draw();
    EXPECT_EQ(underlines_in("##MainMenuBar"), 4) << "a menu is open";
    // Game's items with a letter: all but the three with none, and the
    // greyed Test controller rumble, whose line is faded as its text is.
    EXPECT_EQ(underlines_in("##Menu_00"), 7);
    press(SDLK_ESCAPE);
    press(SDLK_ESCAPE);
    ASSERT_EQ(menu_holds_keyboard(), 0);
    draw();
    EXPECT_EQ(underlines_in("##MainMenuBar"), 0) << "the keys went back to the game";
}

}  // namespace

namespace {

// SDL_QUIT events waiting in SDL's queue, taken out.
int quit_requests_taken() {
    SDL_PumpEvents();
    SDL_Event events[8];
    return SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_QUIT, SDL_QUIT);
}

SDL_Event window_event(Uint8 which) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    return event;
}

// An Alt the system reports held as the window gets the keys back (SDL's
// press of it comes after the focus event, its modifier already set) was
// pressed in another window: let go here, it is no Alt alone. An Alt
// pressed afresh afterwards still is, and one let go and pressed again too,
// also when SDL reported no press of the Alt held across, only its release.
TEST_F(UiMenuBarKeys, AnAltPressedInAnotherWindowIsNoAltAloneHere) {
    struct Case {
        const char* what;
        SDL_Keycode alt;
        int taps_after;   // Alt pressed and let go alone after the one held across
        int bar;          // the bar's item with the keys at the end, -1 none
        int reported = 1;   // SDL reports a press of the Alt held across
    };
    const Case cases[] = {
        {"Left Alt held as the keys come back, let go here", SDLK_LALT, 0, -1},
        {"Right Alt the same", SDLK_RALT, 0, -1},
        {"a fresh Alt alone afterwards gives the bar the keys", SDLK_LALT, 1, 0},
        {"and a second takes them away", SDLK_LALT, 2, -1},
        {"Alt held across let go with no press reported, then a fresh Alt alone", SDLK_LALT, 1, 0, 0},
        {"Right Alt the same", SDLK_RALT, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Event lost = window_event(SDL_WINDOWEVENT_FOCUS_LOST);
        menu_handle_event(&lost);
        SDL_SetModState(static_cast<SDL_Keymod>(mod_of(c.alt)));
        SDL_Event gained = window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
        menu_handle_event(&gained);
        draw();
        if (c.reported) send(c.alt, SDL_KEYDOWN, mod_of(c.alt));
        SDL_SetModState(KMOD_NONE);
        send(c.alt, SDL_KEYUP, 0);
        EXPECT_EQ(menu_bar_keys_index(), -1) << "the Alt pressed elsewhere gave the bar the keys";
        EXPECT_EQ(menu_holds_keyboard(), 0);
        EXPECT_EQ(press(SDLK_z), 0) << "z did not reach the game after the Alt held across";
        for (int i = 0; i < c.taps_after; ++i) alt(c.alt);
        EXPECT_EQ(menu_bar_keys_index(), c.bar) << "the bar after " << c.taps_after << " fresh Alt taps";
        while (menu_holds_keyboard()) ASSERT_EQ(press(SDLK_ESCAPE), 1);
    }
    // Without a report at the focus event, the Alt pressed after it is alone.
    SDL_Event gained = window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    menu_handle_event(&gained);
    alt();
    EXPECT_EQ(menu_bar_keys_index(), 0) << "Alt pressed and let go after the window got the keys";
}

// The right Alt of a layout that types characters with it (AltGr), as SDL
// reports it on such layouts: the right Alt's key with the mode key's code
// and modifier. Tapped it opens nothing, and with a letter it types the
// letter's third character and opens no menu.
TEST_F(UiMenuBarKeys, AltGrIsNoAltOfTheBars) {
    auto altgr = [](Uint32 type) {
        SDL_Event event = ui_test_key_event(SDLK_MODE, type);
        event.key.keysym.scancode = SDL_SCANCODE_RALT;
        event.key.keysym.mod = type == SDL_KEYDOWN ? KMOD_MODE : KMOD_NONE;
        const int taken = menu_handle_event(&event);
        draw();
        return taken;
    };
    EXPECT_EQ(altgr(SDL_KEYDOWN), 0);
    EXPECT_EQ(altgr(SDL_KEYUP), 0);
    EXPECT_EQ(menu_bar_keys_index(), -1) << "an AltGr tap gave the bar the keys";
    altgr(SDL_KEYDOWN);
    EXPECT_EQ(send(SDLK_m, SDL_KEYDOWN, KMOD_MODE), 0) << "AltGr+M was taken from the game";
    send(SDLK_m, SDL_KEYUP, KMOD_MODE);
    altgr(SDL_KEYUP);
    EXPECT_EQ(menu_bar_keys_index(), -1);
    EXPECT_EQ(menu_open_menu_text(), nullptr);
    EXPECT_EQ(menu_holds_keyboard(), 0);
}

// Alt+G and the item's letter typed at once (all their events handled
// before the next frame is drawn, as xdotool's burst comes): the letter
// runs its item and the menu does not open after it.
TEST_F(UiMenuBarKeys, AnItemsLetterTypedWithAltGRunsItAndLeavesNoMenuOpen) {
    struct Case {
        const char* what;
        SDL_Keycode letter;
        int command;
    };
    const Case cases[] = {
        {"Quick Save by s", SDLK_s, kMenuQuickSave},
        {"Quit by q", SDLK_q, kMenuQuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const struct {
            SDL_Keycode key;
            Uint32 type;
            Uint16 mod;
        } burst[] = {
            {SDLK_LALT, SDL_KEYDOWN, KMOD_LALT}, {SDLK_g, SDL_KEYDOWN, KMOD_LALT}, {SDLK_g, SDL_KEYUP, KMOD_LALT},
            {SDLK_LALT, SDL_KEYUP, 0},           {c.letter, SDL_KEYDOWN, 0},       {c.letter, SDL_KEYUP, 0},
        };
        for (const auto& k : burst) {
            SDL_Event event = ui_test_key_event(k.key, k.type);
            event.key.keysym.mod = k.mod;
            menu_handle_event(&event);
        }
        EXPECT_EQ(menu_pending_command(), c.command);
        menu_run_pending_command();
        for (int i = 0; i < 3; ++i) draw();
        EXPECT_EQ(menu_open_menu_text(), nullptr) << "the Game menu opened after its item ran";
        EXPECT_EQ(menu_holds_keyboard(), 0);
        EXPECT_EQ(press(SDLK_z), 0) << "the game's key was taken after the item ran";
        while (menu_holds_keyboard()) ASSERT_EQ(press(SDLK_ESCAPE), 1);
        g_ui_fake_commands.clear();
    }
}

// The window's own keys wherever the bar's keys are. Alt+Return is the
// fullscreen key: not taken (the frame loop's hotkey switches), and the bar
// and its menus give the keys back. Alt+F4 is taken and sends the window's
// close request, SDL's quit event, as the close button does.
TEST_F(UiMenuBarKeys, AltReturnAndAltF4AreTheWindowsWhereverTheBarsKeysAre) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the game has the keys", [] {}},
        {"the bar has the keys", [] { alt(); }},
        {"a menu opened by Alt+G", [] { alt_with(SDLK_g); }},
        {"a menu opened by a click", [this] { click_game(); }},
        {"a submenu opened by the keys", [this] {
             alt_with(SDLK_v);
             press(SDLK_u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quit_requests_taken();
        c.open();
        send(SDLK_LALT, SDL_KEYDOWN, KMOD_LALT);
        EXPECT_EQ(send(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT), 0) << "Alt+Return was taken from the window";
        send(SDLK_RETURN, SDL_KEYUP, KMOD_LALT);
        send(SDLK_LALT, SDL_KEYUP, 0);
        draw();
        EXPECT_EQ(menu_holds_keyboard(), 0) << "the bar kept the keys after Alt+Return";
        EXPECT_EQ(menu_pending_command(), 0) << "Alt+Return ran an item";
        EXPECT_EQ(quit_requests_taken(), 0);

        c.open();
        const int held = menu_holds_keyboard();
        send(SDLK_LALT, SDL_KEYDOWN, KMOD_LALT);
        EXPECT_EQ(send(SDLK_F4, SDL_KEYDOWN, KMOD_LALT), 1) << "Alt+F4 went on to the game's hotkeys";
        EXPECT_EQ(quit_requests_taken(), 1) << "Alt+F4 sent no close request";
        SDL_Event repeat = ui_test_key_event(SDLK_F4, SDL_KEYDOWN, 1);
        repeat.key.keysym.mod = KMOD_LALT;
        menu_handle_event(&repeat);
        EXPECT_EQ(quit_requests_taken(), 0) << "an auto-repeat of F4 sent another";
        send(SDLK_F4, SDL_KEYUP, KMOD_LALT);
        send(SDLK_LALT, SDL_KEYUP, 0);
        EXPECT_EQ(menu_holds_keyboard(), held) << "the Alt of Alt+F4 counted as Alt alone";
        EXPECT_EQ(menu_pending_command(), 0);
        for (int i = 0; i < 4 && menu_holds_keyboard(); ++i) press(SDLK_ESCAPE);
        ASSERT_EQ(menu_holds_keyboard(), 0);
        g_ui_fake_commands.clear();
    }
    // F4 alone is no close key.
    EXPECT_EQ(send(SDLK_F4, SDL_KEYDOWN, 0), 0);
    send(SDLK_F4, SDL_KEYUP, 0);
    EXPECT_EQ(quit_requests_taken(), 0);
}

}  // namespace
