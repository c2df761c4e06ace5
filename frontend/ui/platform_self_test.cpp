// Platform self-test (--platform-test DIR): the save-and-reload of every
// graphics field and of the controls, the menu bar and its check marks, the
// host preferences, and the detaching and re-attaching of the bar around
// fullscreen, all without a game. Exit code 0 or the first failed step.
#include "ui/platform_self_test.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "input/controls_config.h"
#include "present/closed_windows.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"

namespace {

// A random (version 4) GUID as registry text: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
bool guid_text(char* out, size_t capacity) {
    unsigned char b[16];
    try {
        std::random_device device;
        for (int i = 0; i < 16; i += 4) {
            const unsigned int v = device();
            std::memcpy(b + i, &v, 4);
        }
    } catch (...) {
        return false;
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    const int n = std::snprintf(out, capacity,
                                "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                                b[12], b[13], b[14], b[15]);
    return n > 0 && static_cast<size_t>(n) < capacity;
}

int exactly_one_checked(const int* commands, int count, int wanted) {
    for (int i = 0; i < count; ++i) {
        if (menu_item_checked(commands[i]) != (i == wanted ? 1 : 0)) return 0;
    }
    return 1;
}

}  // namespace

int platform_self_test(const char* dir) {
    // 1. A fresh GUID names this run's settings file.
    char guid[64];
    if (!guid_text(guid, sizeof guid)) return 1;
    // 2. The settings file of this run.
    char path[4096];
    const int length = std::snprintf(path, sizeof path, "%s/settings-%s.ini", dir ? dir : "", guid);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return 2;
    settings_file_set_path(path);
    // 3. Every graphics field at its minimum, middle and maximum.
    for (int pass = 0; pass < 3; ++pass) {
        HostSettings saved;
        settings_defaults(&saved);
        for (int row = 0; row < kGraphicsFieldCount; ++row) {
            const GraphicsField& f = kGraphicsFieldTable[row];
            const int32_t value = pass == 0 ? f.minimum : pass == 1 ? (f.minimum + f.maximum) / 2 : f.maximum;
            settings_field_set(&saved, row, value);
        }
        settings_save(&saved);
        HostSettings loaded;
        std::memset(&loaded, 0xA5, sizeof loaded);
        settings_load(&loaded);
        // A write the file refused reads back as the run holds it: pending
        // changes are a failure of the file.
        if (std::memcmp(&saved, &loaded, sizeof saved) != 0 || settings_changes_pending()) return 3;
    }
    // 4. Controls.
    ControlsConfig controls;
    controls_defaults(&controls);
    controls.source[1] = 2;
    controls.deadzone[1] = 73;
    controls.keys[23] = 44;
    controls.pads[12] = 101;
    controls.assist_enabled = 1;
    controls.assist_keys[2] = 14;
    controls_save(&controls);
    ControlsConfig reloaded;
    std::memset(&reloaded, 0x5A, sizeof reloaded);
    controls_load(&reloaded);
    if (std::memcmp(&controls, &reloaded, sizeof controls) != 0 || settings_changes_pending()) return 4;
    // 5. A hidden window for the menus.
    SDL_Window* window = SDL_CreateWindow("Synthetic menu test", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
    if (!window) return 5;
    // 6. The bar and its four menus.
    menu_platform_init(window);
    menu_bar_create();
    if (menu_bar_item_count() != 4) return 6;
    // 7, 8. Rumble preference and marks.
    if (host_pref_haptics() != 1) return 15;
    for (int k = 0; k < 2; ++k) {
        host_pref_haptics_set(k);
        if (host_pref_haptics() != k || settings_changes_pending()) return 16;
        menu_sync_rumble(k);
        if (menu_item_checked(kMenuRumble) != k) return 17;
        if (menu_item_enabled(kMenuRumbleTest) != k) return 18;
    }
    // 9. Upscaler and phosphor-colour marks.
    static const int kUpscalerCommands[4] = {kMenuUpscalerNearest, kMenuUpscalerBilinear, kMenuUpscalerReconstruct,
                                              kMenuUpscalerSharpBilinear};
    static const int kColourCommands[4] = {kMenuColorsRaw, kMenuColorsCrt, kMenuColorsComposite, kMenuColorsTrinitron};
    for (int l = 0; l < 4; ++l) {
        menu_sync_picture(l % 2, l, l);
        if (!exactly_one_checked(kUpscalerCommands, 4, l)) return 7;
        if (menu_item_checked(kMenuColorsRaw + l) != 1 || !exactly_one_checked(kColourCommands, 4, l)) return 8;
    }
    // 10. Aspect and modified-edition marks.
    static const int kAspectCommands[3] = {kMenuAspectNative, kMenuAspect16x10, kMenuAspect16x9};
    for (int m = 0; m < 3; ++m) {
        menu_sync_session(0, 0, m, 3, 255, 0, 0, m & 1);
        if (!exactly_one_checked(kAspectCommands, 3, m)) return 9;
        if (menu_item_checked(kMenuModifiedEdition) != (m & 1)) return 14;
    }
    // 11. Frame generation and pixel aspect marks.
    for (int f = 0; f < 2; ++f) {
        for (int q = 0; q < 2; ++q) {
            menu_sync_pixels(f, q);
            if (menu_item_checked(kMenuFrameGeneration) != f) return 19;
            if (menu_item_checked(kMenuPixelsSquare) != q) return 20;
            if (menu_item_checked(kMenuPixelsAuthentic) != !q) return 21;
        }
    }
    // 12. Frame generation and square pixel preferences.
    for (int v = 0; v < 2; ++v) {
        host_pref_framegen_set(v);
        if (host_pref_framegen() != v || settings_changes_pending()) return 22;
        host_pref_square_pixels_set(v);
        if (host_pref_square_pixels() != v || settings_changes_pending()) return 23;
    }
    // 13. Detaching the bar.
    if (!menu_bar_shown()) return 10;
    const int bar = menu_window_menu();
    menu_bar_show(0);
    if (menu_window_menu() != 0) return 11;
    // 14. Marks set while detached survive; the same bar comes back.
    menu_sync_session(0, 1, 2, 3, 255, 0, 0, 0);
    menu_bar_show(1);
    if (menu_window_menu() != bar || bar == 0) return 12;
    if (menu_item_checked(kMenuFullscreen) != 1 || menu_item_checked(kMenuAspect16x9) != 1) return 13;
    // 15. Tear-down.
    menu_platform_shutdown();
    closed_window_destroy(window);
    std::printf("WINDOWS_PLATFORM_PASS: 23 graphics fields at min/mid/max, controls roundtrip, four dark "
                "menus, scaler/color/aspect/frame-generation/pixel-aspect checkmarks, host preference "
                "roundtrips, fullscreen menu bar detach/restore\n");
    std::fflush(stdout);
    return 0;
}
