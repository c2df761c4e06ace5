// Window title, status line and the display actions (aspect, fullscreen,
// fullscreen scaling, level edge) with their name tables.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/host_internal.h"
#include "app/host_session.h"
#include "app/rewind.h"
#include "util/env.h"
#include "frame_compose.h"
#include "hd_pass.h"
#include "mod_edition.h"
#include "present/framegen.h"
#include "present/presenter.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "snes/ppu/ppu.h"
#include "ui/menu.h"
#include "ws_geometry.h"

int display_width_1x() { return display_width_for(g_host.frame_width, g_host.square_pixels); }

void window_size_for_scale(int scale, int* width, int* height) {
    *width = display_width_1x() * scale;
    // The menu bar sits above the picture; its height follows the window's
    // size, so the sum settles after a step or two.
    int h = kFrameHeight * scale;
    for (int step = 0; step < 4; ++step) {
        const int next = kFrameHeight * scale + menu_bar_window_units(*width, h);
        if (next == h) break;
        h = next;
    }
    *height = h;
}

int window_fitting_scale(SDL_Window* window, int wanted) {
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    return window_scale_fitting(wanted, usable.w, usable.h, window_size_for_scale);
}

void window_apply_size() {
    if (!g_host.window) return;
    int w = 0, h = 0;
    window_size_for_scale(window_fitting_scale(g_host.window, g_host_settings.window_scale), &w, &h);
    SDL_SetWindowSize(g_host.window, w, h);
    // A window that grows keeps inside the display's usable area: without a
    // window manager to move it, it would otherwise reach past the screen's
    // edge. Moved left or up to fit, never before the area's top-left.
    const int display = SDL_GetWindowDisplayIndex(g_host.window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int borders[4] = {0, 0, 0, 0};   // top, left, bottom, right
    if (SDL_GetWindowBordersSize(g_host.window, &borders[0], &borders[1], &borders[2], &borders[3]) != 0)
        borders[0] = borders[1] = borders[2] = borders[3] = 0;
    SDL_GetWindowSize(g_host.window, &w, &h);
    int x = 0, y = 0;
    SDL_GetWindowPosition(g_host.window, &x, &y);
    int nx = x, ny = y;
    window_position_fitting(&nx, &ny, w, h, borders, usable);
    if (nx != x || ny != y) SDL_SetWindowPosition(g_host.window, nx, ny);
}

void window_title_update() {
    if (!g_host.window) return;
    TitleInputs in{};
    in.live = env_flag("QVR1_LIVE_TITLE");
    in.mod_build = mod_is_mod_build();
    in.paused = g_host.paused;
    in.layer_mask = ppu_layer_mask();
    in.provenance = ws_provenance_on();
    in.host_frame = static_cast<long>(g_host.host_frame);
    in.aspect_index = ws_aspect_index();
    in.revision = host_source_revision();
    // The normal form carries the status only while it is news.
    in.status = in.live || SDL_GetTicks64() < g_host.status_news_until_ms ? g_host.status_text : nullptr;
    char title[kWindowTitleBytes];
    window_title_format(&in, title, sizeof title);
    if (std::strcmp(title, g_host.title_shown) == 0) return;
    std::snprintf(g_host.title_shown, sizeof g_host.title_shown, "%s", title);
    SDL_SetWindowTitle(g_host.window, title);
}

void host_ui_refresh() {
    menu_sync_rumble(g_host.haptics_enabled);
    menu_sync_pixels(framegen_enabled(), g_host.square_pixels);
    menu_sync_hd_textures(hd_sprites_enabled());
    // Items that cannot work here are greyed with the reason as their tooltip.
    menu_set_unavailable(kMenuFrameGeneration,
                         presenter_is_d3d11() || framegen_enabled() || framegen_forced() ? nullptr
                                                                                          : kFramegenUnavailable);
    // Switching the edition off needs nothing; switching it on starts its program.
    const bool edition_usable = mod_is_mod_build() || mod_enabled_in_registry() || mod_sibling_present(kSiblingExe);
    menu_set_unavailable(kMenuModifiedEdition, edition_usable ? nullptr : kEditionUnavailable);
    window_title_update();
    menu_sync_session(g_host.paused, g_host.fullscreen, ws_aspect_index(), ws_edge_mode(), ppu_layer_mask(),
                      ws_provenance_on(), g_host.music_pack != nullptr,
                      mod_is_mod_build() || mod_enabled_in_registry());
    menu_sync_picture(g_host_settings.display, g_host_settings.upscaler, g_host_settings.screen);
}

void aspect_set(int index) {
    if (index == ws_aspect_index()) {
        // The aspect this start was given (QVR1_ASPECT, QVR1_WIDESCREEN),
        // chosen: the user's setting from now on, stored; nothing else
        // changes.
        if (settings_field_chosen(offsetof(HostSettings, aspect))) {
            settings_change_begin();
            settings_save(&g_host_settings);
            settings_change_end();
        }
        return;
    }
    settings_change_begin();
    rewind_ring_free();
    const int old_width = g_host.frame_width;
    ws_set_aspect(index);
    const int new_width = ws_frame_width();
    frame_buffer_recentre(g_frame_buffer, old_width, new_width);
    g_host.frame_width = new_width;
    g_host_settings.aspect = index;
    settings_field_chosen(offsetof(HostSettings, aspect));
    settings_save(&g_host_settings);
    ws_bind_framebuffer(g_frame_buffer, static_cast<uint32_t>(new_width) * 4);
    framegen_reset();
    if (!g_host.fullscreen) window_apply_size();
    host_status("aspect changed to %s (%dx%d)", aspect_name(index), new_width, kFrameHeight);
    g_host.resync_request = 1;
    host_show_frame();
    host_ui_refresh();
    settings_change_end();
}

namespace {

// users_change: a command's switch, saved as any change; else the program's
// own at start, whose save is no change of the user's (settings_save_own).
void fullscreen_switch(int flag, bool users_change) {
    settings_change_begin();
    const int former = g_host.fullscreen;
    g_host.fullscreen = flag ? 1 : 0;
    if (g_host.fullscreen) menu_bar_show(0);
    if (g_host.window &&
        SDL_SetWindowFullscreen(g_host.window, g_host.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        g_host.fullscreen = former;
        host_status("fullscreen change failed: %.170s", SDL_GetError());
    }
    menu_bar_show(!g_host.fullscreen);
    g_host_settings.fullscreen = g_host.fullscreen;
    if (users_change)
        settings_save(&g_host_settings);
    else
        settings_save_own(&g_host_settings);
    if (!g_host.fullscreen) window_apply_size();
    g_host.resync_request = 1;
    host_ui_refresh();
    settings_change_end();
}

} // namespace

void fullscreen_set(int flag) { fullscreen_switch(flag, true); }

void fullscreen_set_at_start() { fullscreen_switch(1, false); }

void fullscreen_scaling_set(int mode) {
    if (mode < 0 || mode > 2) mode = 1;
    settings_change_begin();
    g_host.scaling_mode = mode;
    g_host_settings.upscaler = scaling_upscaler(mode);
    settings_field_chosen(offsetof(HostSettings, upscaler));
    settings_save(&g_host_settings);
    host_pref_scaling_set(mode);
    host_status("fullscreen scaling: %s", scaling_mode_name(mode));
    g_host.resync_request = 1;
    host_show_frame();
    host_ui_refresh();
    settings_change_end();
}

void edge_mode_set(int mode) {
    if (mode < 0 || mode > 3) mode = 3;
    settings_change_begin();
    ws_set_edge_mode(static_cast<uint32_t>(mode));
    // One write: the edge row goes with the whole record, so the file holds
    // the change, or nothing of it, as the words say.
    g_host_settings.edge = mode;
    settings_field_chosen(offsetof(HostSettings, edge));
    settings_save(&g_host_settings);
    host_status("level edge: %s", edge_mode_name(mode));
    host_ui_refresh();
    settings_change_end();
}
