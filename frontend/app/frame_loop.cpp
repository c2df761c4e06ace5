// The host frame loop: pacing, events, hotkeys, input, game frames with
// their per-frame services, composition and presentation; the numbered
// commands, applying edited settings and the settings window.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame_stats.h"
#include "app/host_internal.h"
#include "app/host_session.h"
#include "app/rewind.h"
#include "audio/host_audio.h"
#include "bus.h"
#include "util/env.h"
#include "util/path_text.h"
#include "flight_recorder.h"
#include "frame_compose.h"
#include "frame_invariants.h"
#include "game_hooks.h"
#include "hd_pass.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "input/input.h"
#include "input/input_latch.h"
#include "input/key_retype.h"
#include "input/stomp.h"
#include "util/le_bytes.h"
#include "mod_edition.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "runtime.h"
#include "runtime_state.h"
#include "session_logs.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "snes/ppu/ppu.h"
#include "ui/menu.h"
#include "ui/pickers.h"
#include "ui/settings_window.h"
#include "ws_geometry.h"

ComposedFrame g_composed;

namespace {

constexpr int kHotkeyRewind = 1;
constexpr int kHotkeyFastForward = 2;
constexpr int kHotkeyQuickSave = 4;
constexpr int kHotkeyQuickLoad = 8;
constexpr int kSettingsPageGame = 0;
constexpr int kSettingsPageGraphics = 1;
constexpr int kSettingsPageControls = 4;

// Screen-filter outputs of the real and the in-between frame; they grow to
// the largest composed frame once and are reused.
std::vector<uint32_t> g_filter_buffer;
std::vector<uint32_t> g_filter_mid_buffer;

const uint32_t* filter_frame(const uint32_t* frame, size_t pixels, std::vector<uint32_t>* buffer) {
    if (buffer->size() < pixels) buffer->resize(pixels);
    const uint32_t* out = screen_filter_run(&g_screen_filter_binding, frame, buffer->data(), pixels);
    return out ? out : frame;
}

void clear_hotkeys() {
    g_host.hotkeys = 0;
    g_host.previous_hotkeys = 0;
}

// The other edition started: this process ends at once.
[[noreturn]] void end_for_other_edition() {
    host_teardown();
    std::exit(0);
}

// Reports a stopped game once and ends the loop; false while it runs.
bool game_stopped() {
    if (!g_bus.off_rails && game_is_running() != 0) return false;
    char text[160];
    if (g_bus.off_rails)
        std::snprintf(text, sizeof text, "Runtime failure (off-rails execution).");
    else
        std::snprintf(text, sizeof text, "Execution stopped at $%06x.", static_cast<unsigned>(game_resume_pc()));
    host_error_box("QVR1Recomp stopped", text);
    g_host.running = 0;
    return true;
}

// The switch to the other edition: the final in-game save first (a failed
// one keeps this copy running), a switch the key file cannot keep said
// before the other edition starts, and why a switch did not happen on the
// status line and standard error.
void edition_switch(bool on) {
    static const ModLaunchSteps kSteps = {host_final_sram_save,
                                          [](const char* text, const TextNames* names) {
                                              settings_notice_all(text, names);
                                          }};
    char message[sizeof g_host.status_text] = "";
    if (wren_mod_toggle(on, kSiblingExe, host_self_exe_name(), &kSteps, message, sizeof message))
        end_for_other_edition();
    if (!message[0]) return;
    std::fprintf(stderr, "wren mod: %s\n", message);
    host_status("%s", message);
}

void modified_edition_command() {
    if (mod_is_mod_build()) {
        edition_switch(false);
    } else if (mod_enabled_in_registry()) {
        // Only a switch that reached the key file stays off.
        char why[kModRefusalBytes] = "";
        TextNames why_names = {};
        if (mod_set_registry(false, why, sizeof why, &why_names)) {
            host_status("Wren Wildwood Run will stay off from now on");
        } else {
            // Whole on standard error; the status line cuts the key file's name.
            const std::string head = "settings not saved: ";
            const std::string text = head + why + "; Wren Wildwood Run stays on";
            TextNames names = {};
            text_names_take(&names, &why_names, head.size(), std::strlen(why));
            settings_notice_all(text.c_str(), &names);
        }
    } else {
        edition_switch(true);
    }
}

void haptics_toggle_command() {
    settings_change_begin();
    g_host.haptics_enabled = !g_host.haptics_enabled;
    if (g_host.haptics_enabled && !haptics_start()) {
        g_host.haptics_enabled = 0;
        host_error_box("Controller rumble", SDL_GetError());
    }
    if (!g_host.haptics_enabled) rumble_stop();
    host_pref_haptics_set(g_host.haptics_enabled);
    host_status("controller stomp haptics %s", g_host.haptics_enabled ? "on" : "off");
    settings_change_end();
}

void rumble_test_command() {
    if (!g_host.haptics_enabled) return;
    SDL_GameController* pad = controller_slot(0);
    if (!pad || !SDL_GameControllerHasRumble(pad)) {
        // The box inside the window, as every other message: the system's
        // box needs a window manager to show at all.
        ui_info_box("Controller rumble", "Connect a game controller with rumble support to test enemy-stomp feedback.");
        return;
    }
    rumble_pulse();
}

void framegen_toggle_command() {
    // Only a presenter that shows in-between frames gains from the display
    // buffer; elsewhere it would only add latency (a forced run still tests it).
    if (!framegen_enabled() && !presenter_is_d3d11() && !framegen_forced()) {
        host_status("smooth animation unavailable: the OpenGL presenter does not show in-between frames");
        g_host.resync_request = 1;
        return;
    }
    settings_change_begin();
    framegen_set_enabled(!framegen_enabled());
    host_pref_framegen_set(framegen_enabled());
    host_status("smooth animation %s%s", framegen_enabled() ? "on (67 ms display buffer)" : "off",
                framegen_enabled() && framegen_pairs_available() == 1 ? ", 120 Hz motion pairs" : "");
    g_host.resync_request = 1;
    settings_change_end();
}

void square_pixels_command(int square) {
    settings_change_begin();
    g_host.square_pixels = square;
    host_pref_square_pixels_set(square);
    if (!g_host.fullscreen) window_apply_size();
    host_status("%s pixels", square ? "square" : "SNES 7:6");
    host_show_frame();
    host_ui_refresh();
    settings_change_end();
}

// The run's record with the aspect, level edge and fullscreen the run has,
// for the settings window to show and edit.
void settings_record_live() {
    g_host_settings.aspect = ws_aspect_index();
    g_host_settings.edge = ws_edge_mode();
    g_host_settings.fullscreen = g_host.fullscreen;
}

void picture_command(int command) {
    HostSettings edit = g_host_settings;
    // The item chosen is the user's setting, also where it names the value
    // the environment gave this start.
    size_t chosen = offsetof(HostSettings, upscaler);
    if (command == kMenuUpscalerReconstruct) edit.upscaler = 2;
    if (command == kMenuDisplayFlat || command == kMenuDisplayCrt) {
        edit.display = command - kMenuDisplayFlat;
        chosen = offsetof(HostSettings, display);
    }
    if (command >= kMenuColorsRaw && command <= kMenuColorsTrinitron) {
        edit.screen = command - kMenuColorsRaw;
        chosen = offsetof(HostSettings, screen);
    }
    settings_field_chosen(chosen);
    settings_apply(&edit);
}

} // namespace

void pause_toggle() {
    g_host.paused = !g_host.paused;
    if (g_host.paused) {
        rumble_stop();
        host_audio_pause(1);
    } else {
        host_audio_reset();
    }
    g_host.step_request = 0;
    g_host.resync_request = 1;
}

void host_handle_hotkey(SDL_Keycode key, uint16_t modifiers) {
    const bool gui = (modifiers & KMOD_GUI) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    if (gui && key == SDLK_q) {
        // Alt+F4, the Quit item's own keys, never come here: the UI sends
        // the window's close request for them wherever the keys are
        // (menu_handle_event, ui_host_close_key).
        host_menu_command(kMenuQuit);
        return;
    } else if (alt && key == SDLK_RETURN) {
        // The Return of Alt+Return is the switch's alone: the game gets it
        // again once it has been let go.
        input_withhold_key(SDL_GetScancodeFromKey(key));
        fullscreen_set(!g_host.fullscreen);
    } else if (key == SDLK_ESCAPE) {
        if (g_host.fullscreen)
            fullscreen_set(0);
        else
            settings_window_open(kSettingsPageGame);
    } else if (key == SDLK_F1) {
        ws_set_provenance(!ws_provenance_on());
    } else if (key == SDLK_F2) {
        ppu_set_layer_mask(255);
    } else if (!alt && (key == SDLK_F3 || key == SDLK_F4 || key == SDLK_F5 || key == SDLK_F6)) {
        // With Alt these are no layer keys: Alt+F4 is Quit's, and the others
        // are left alone beside it.
        static const uint8_t kMasks[4] = {1, 2, 4, 16};
        ppu_set_layer_mask(kMasks[key - SDLK_F3]);
    } else if (key == SDLK_F7) {
        pause_toggle();
    } else if (key == SDLK_F8) {
        if (g_host.paused) g_host.step_request = 1;
    } else if (key == SDLK_F10) {
        host_menu_command(kMenuFrameGeneration);
        return;
    } else if (key == SDLK_F9) {
        repro_export();
    } else if (key == SDLK_F11 || (gui && key == SDLK_s)) {
        quick_save();
    } else if (key == SDLK_F12 || (gui && key == SDLK_l)) {
        quick_load();
    }
    host_ui_refresh();
}

void host_poll_events() {
    menu_run_pending_command();
    // The input latch lifts at any point of the events' order at which
    // nothing is held: before the first event, and after each.
    input_latch_settle_now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A key typed again at once is a press here too (a hotkey, the bar).
        key_retype_take(&event);
        // A key held across a change of focus (its presses come as
        // auto-repeats) reaches the game, as a hotkey's key, once let go.
        if (event.type == SDL_KEYDOWN && key_retype_held_across_focus(event.key.keysym.scancode))
            input_withhold_key(event.key.keysym.scancode);
        const int consumed = menu_handle_event(&event);
        // What an open menu takes stays away from the game once it closes,
        // paused or not: a paused game reads no input that would note it.
        input_latch_for_menu();
        switch (event.type) {
        case SDL_QUIT:
            g_host.running = 0;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                presenter_set_minimized(1);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                presenter_set_minimized(0);
                break;
            default:
                break;
            }
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
                g_host.resync_request = 1;
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
            // Keys the menus or the settings UI took, and auto-repeats, are no hotkeys.
            if (!consumed && !event.key.repeat) host_handle_hotkey(event.key.keysym.sym, event.key.keysym.mod);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            controllers_open_new();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controller_close_removed(event.cdevice.which);
            break;
        default:
            break;
        }
        // An item the event chose runs before the next event is taken: the
        // window it opens gets every key typed after the one that chose it.
        menu_run_pending_command();
        input_note_event(&event);
    }
}

void host_menu_command(int command) {
    switch (command) {
    case kMenuQuit: g_host.running = 0; break;
    case kMenuControls: settings_window_open(kSettingsPageControls); return;
    case kMenuPauseToggle: pause_toggle(); break;
    case kMenuStepFrame:
        if (g_host.paused) g_host.step_request = 1;
        break;
    case kMenuQuickSave: quick_save(); return;
    case kMenuQuickLoad: quick_load(); return;
    case kMenuReproExport: repro_export(); return;
    case kMenuModifiedEdition: modified_edition_command(); break;
    case kMenuMusicPackChoose:
        // A pack is installed once windows.ini holds it or will (a refusal
        // of the file is kept for the next save that can be).
        settings_change_begin();
        if (char* folder = music_pack_choose()) {
            // The next start takes QVR1_MSU1_PACK first, as this one did.
            const char* pack_named = env_value("QVR1_MSU1_PACK");
            TextNames names = {};
            const std::string text = music_pack_installed_text(env_flag("QVR1_MSU1_DISABLE"), pack_named, &names);
            host_status_places(text.c_str(), &names);
            std::free(folder);
        }
        settings_change_end();
        break;
    case kMenuMusicPackDisable:
        settings_change_begin();
        music_pack_path_clear();
        {
            // The next start takes QVR1_MSU1_PACK first, as for Choose.
            const char* pack_named = env_value("QVR1_MSU1_PACK");
            TextNames names = {};
            const std::string text = music_pack_disabled_text(env_flag("QVR1_MSU1_DISABLE"), pack_named, &names);
            host_status_places(text.c_str(), &names);
        }
        settings_change_end();
        break;
    case kMenuFullscreen: fullscreen_set(!g_host.fullscreen); return;
    case kMenuUpscalerBilinear:
    case kMenuUpscalerSharpBilinear:
    case kMenuUpscalerNearest: fullscreen_scaling_set(command - kMenuUpscalerBilinear); return;
    case kMenuAspectNative:
    case kMenuAspect16x10:
    case kMenuAspect16x9: aspect_set(command - kMenuAspectNative); return;
    case kMenuLayersAll: ppu_set_layer_mask(255); break;
    case kMenuLayerBg1: ppu_set_layer_mask(1); break;
    case kMenuLayerBg2: ppu_set_layer_mask(2); break;
    case kMenuLayerBg3: ppu_set_layer_mask(4); break;
    case kMenuLayerSprites: ppu_set_layer_mask(16); break;
    case kMenuProvenance: ws_set_provenance(!ws_provenance_on()); break;
    case kMenuEdgeReflect:
    case kMenuEdgeBlackBars:
    case kMenuEdgeShift:
    case kMenuEdgeGlide: edge_mode_set(command - kMenuEdgeReflect); return;
    case kMenuGraphicsSettings: settings_window_open(kSettingsPageGraphics); return;
    case kMenuSettings: settings_window_open(kSettingsPageGame); return;
    case kMenuUpscalerReconstruct:
    case kMenuDisplayFlat:
    case kMenuDisplayCrt:
    case kMenuColorsRaw:
    case kMenuColorsCrt:
    case kMenuColorsComposite:
    case kMenuColorsTrinitron: picture_command(command); return;
    case kMenuRumble: haptics_toggle_command(); break;
    case kMenuRumbleTest: rumble_test_command(); break;
    case kMenuFrameGeneration: framegen_toggle_command(); break;
    case kMenuHdTextures:
        hd_sprites_toggle();
        host_status("Upscaled HD textures %s — Canopy Romp only", hd_sprites_enabled() ? "ON" : "OFF");
        if (g_host.paused) host_show_frame();
        break;
    case kMenuPixelsAuthentic:
    case kMenuPixelsSquare: square_pixels_command(command - kMenuPixelsAuthentic); return;
    case kMenuChangeRom:
        if (char* path = rom_path_choose_dialog()) {
            // Whole or not at all (the picker opened it, so it fits).
            if (name_copy_whole(g_host.change_rom_path, sizeof g_host.change_rom_path, path))
                g_host.running = 0;
            else
                host_status("Change ROM: the cartridge's name is longer than %zu bytes; the cartridge is not changed",
                            sizeof g_host.change_rom_path - 1);
            std::free(path);
        }
        return;
    default: return;
    }
    host_ui_refresh();
}

void settings_apply(HostSettings* edited) {
    // One change: the refusals of its saves are said once, at its end.
    settings_change_begin();
    HostSettings record;
    std::memcpy(&record, edited, sizeof record);
    settings_clamp(&record);
    if (record.screen != g_host_settings.screen && !screen_filter_bind(&g_screen_filter_binding, record.screen))
        record.screen = g_host_settings.screen;
    const bool scale_changed = record.window_scale != g_host_settings.window_scale;
    const bool audio_changed = record.audio_enabled != g_host_settings.audio_enabled;
    g_host_settings = record;
    if (ws_aspect_index() != record.aspect) aspect_set(record.aspect);
    if (ws_edge_mode() != record.edge) edge_mode_set(record.edge);
    if (record.fullscreen != g_host.fullscreen) fullscreen_set(record.fullscreen);
    if (scale_changed && !g_host.fullscreen) window_apply_size();
    g_host_settings.aspect = ws_aspect_index();
    g_host_settings.fullscreen = g_host.fullscreen;
    if (audio_changed) host_audio_reset();
    settings_save(&g_host_settings);
    std::memcpy(edited, &g_host_settings, sizeof *edited);
    host_show_frame();
    host_ui_refresh();
    settings_change_end();
}

// Every way into the window (Escape, Pause / Settings, Graphics Settings...,
// Controls and Assist...) opens and closes it by these steps: on the run's
// own record (the file holds neither the values given for this start nor
// the changes it refused), and Resume Game resumes the game, where the
// other ways out leave the pause as it was.
void settings_window_open(int page) {
    if (settings_window_is_open() || !g_host.window) return;
    const int was_paused = g_host.paused;
    g_host.paused = 1;
    g_host.step_request = 0;
    rumble_stop();
    host_audio_pause(1);
    settings_record_live();
    host_show_frame();
    host_ui_refresh();
    const int result = settings_window_run(g_host.window, &g_host_settings, &g_controls, page);
    g_host.paused = result ? 0 : was_paused;
    if (!g_controls.assist_enabled) rewind_ring_free();
    host_audio_reset();
    clear_hotkeys();
    // The window set the input latch as it closed (as every box does).
    g_host.resync_request = 1;
    // The key that closed the window must not act again; the keys pressed
    // once it was let go are fresh presses and stay queued.
    input_drop_closing_keys();
    host_show_frame();
    host_ui_refresh();
}

void assist_set_enabled(int flag) {
    settings_change_begin();
    g_controls.assist_enabled = flag;
    // The switch set is the user's, also to the value this start was given.
    controls_field_chosen(offsetof(ControlsConfig, assist_enabled));
    controls_save(&g_controls);
    if (!flag) rewind_ring_free();
    clear_hotkeys();
    settings_change_end();
}

void music_cue_update() {
    Msu1Pack* pack = g_host.music_pack;
    const uint8_t* wram = runtime_wram();
    if (!pack || !wram) return;
    const unsigned before = msu1_pack_current_track(pack);
    const GameMusicCue request = game_music_cue(wram);
    const uint16_t cue = request.cue;
    msu1_pack_cue(pack, cue, request.play);
    const unsigned after = msu1_pack_current_track(pack);
    if (after == before) return;
    if (after) {
        std::fprintf(stderr, "msu1: playing track %u (QVR music $%02x)\n", after, cue);
        host_status("MSU-1 track %u | %s", after, haptics_status_text());
    } else {
        std::fprintf(stderr, "msu1: stopped\n");
        host_status("MSU-1 waiting for music cue | %s", haptics_status_text());
    }
}

void host_compose_frame() {
    const int width = g_host.frame_width;
    int32_t scale = 1;
    const uint32_t* frame = hd_output_frame(g_frame_buffer, width, kFrameHeight, &scale);
    if (!frame) {
        frame = g_frame_buffer;
        scale = 1;
    }
    if (scale < 1) scale = 1;
    const int out_width = width * scale;
    const int out_height = kFrameHeight * scale;
    const size_t pixels = static_cast<size_t>(out_width) * out_height;
    // The generated first half holds one console-size frame: it stands in
    // for the frame only at scale 1, as the in-between frame does.
    const uint32_t* real = scale == 1 ? framegen_real_frame(frame) : frame;
    if (!real) real = frame;
    g_composed.pixels = filter_frame(real, pixels, &g_filter_buffer);
    g_composed.width = out_width;
    g_composed.height = out_height;
    g_composed.mid_pixels = nullptr;
    const uint32_t* mid = framegen_mid_frame();
    if (mid && scale == 1) g_composed.mid_pixels = filter_frame(mid, pixels, &g_filter_mid_buffer);
}

void host_present_frame() {
    if (!g_composed.pixels) return;
    const int scale = g_host.frame_width > 0 ? g_composed.width / g_host.frame_width : 1;
    present_submit(g_composed.pixels, g_composed.mid_pixels, g_composed.width, g_composed.height,
                   display_width_1x() * scale, &g_host_settings, g_host.paced_submit, g_host.host_frame,
                   &g_frame_timing);
}

void host_show_frame() {
    host_compose_frame();
    host_present_frame();
}

namespace {

// One game frame with its per-frame services; false when the game stopped.
bool run_game_frame(uint32_t input, FrameWorkBreakdown* breakdown, double* mark) {
    rewind_record();
    const uint32_t pads = g_host_services.pad_table.count
                              ? playback_mask_at(&g_host_services.pad_table, g_host.host_frame)
                              : input;
    input_record_frame(pads);
    double now = host_clock_now();
    breakdown->input = now - *mark;
    *mark = now;

    StompProbe probe{};
    uint8_t* wram = runtime_wram();
    stomp_probe_before(&probe, wram);
    runtime_run_frame(pads);
    if (stomp_probe_after(&probe, wram)) rumble_pulse();
    music_cue_update();
    now = host_clock_now();
    breakdown->emulation += now - *mark;
    *mark = now;

    if (game_stopped()) return false;

    // A failed in-game save is reported once. With a window the game pauses
    // under the box; a hidden run has no box to answer and goes on to its
    // frame count, and the forced save at its end decides the exit code.
    char error[kHostBoxTextBytes];
    error[0] = '\0';
    TextNames save_names = {};
    if (!host_sram_save(false, error, sizeof error, &save_names) &&
        !g_host.sram_error_shown) {
        g_host.sram_error_shown = 1;
        if (host_sram_failure_report(error, &save_names)) g_host.paused = 1;
    }
    host_render_frame();
    now = host_clock_now();
    breakdown->picture += now - *mark;
    *mark = now;

    g_host.host_frame += 1;
    const int32_t frame = static_cast<int32_t>(g_host.host_frame);
    blank_scan_frame(frame, g_frame_buffer, g_host.frame_width, kFrameHeight, ws_active());
    invariant_monitor_frame(frame);
    error[0] = '\0';
    // A dump that cannot be written pauses a game with a window. A hidden
    // run has no window to go on from there: it says why and ends, with
    // its own exit code. Standard error keeps the whole message; the status
    // line cuts the dump's path to fit, never the reason.
    WramDumpState* dump = &g_host_services.wram_dump;
    TextNames error_names = {};
    if (!wram_dump_frame(dump, g_host.host_frame, runtime_frame_counter(), wram, error, sizeof error,
                         &error_names)) {
        host_status_failure("WRAM dump failed: ", error, &error_names);
        if (env_flag("QVR1_SMOKE_TEST_HIDDEN")) {
            g_host.wram_dump_failed = 1;
            g_host.running = 0;
        } else {
            g_host.paused = 1;
        }
    }
    session_logs_frame(frame);
    flight_recorder_note_input(frame, pads);
    now = host_clock_now();
    breakdown->diagnostics += now - *mark;
    *mark = now;

    host_audio_pump();
    now = host_clock_now();
    breakdown->audio += now - *mark;
    *mark = now;
    return true;
}

unsigned long pause_after_frame() {
    const char* text = env_value("QVR1_PAUSE_AFTER_FRAME");
    if (!text || !text[0]) return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return end && *end == '\0' ? value : 0;
}

} // namespace

void host_frame_loop_run() {
    while (g_host.running) {
        // Paused and idle: present the still picture at the display's pace.
        if (g_host.paused && !g_host.step_request) {
            host_poll_events();
            if (!g_host.running) break;
            if (g_host.paused && !g_host.step_request) {
                g_host.resync_request = 1;
                pacing_resync();
                pacing_wait(1);
                window_title_update();
                host_show_frame();
                continue;
            }
        }
        const bool stepping = g_host.paused && g_host.step_request;
        if (stepping && g_host.resync_request) {
            frame_clock_reanchor(&g_frame_clock, host_clock_now());
            g_host.resync_request = 0;
        }
        if (g_host.resync_request) {
            pacing_resync();
            g_host.resync_request = 0;
        }
        if (!stepping && pacing_waits_at_submit() != 1) pacing_wait(0);
        pacing_mark_loop_start();
        const double work_start = host_clock_now();
        FrameWorkBreakdown breakdown{};
        double mark = work_start;

        host_poll_events();
        double now = host_clock_now();
        breakdown.events = now - mark;
        mark = now;
        if (!g_host.running) break;
        if (g_host.paused && !g_host.step_request) {
            g_host.resync_request = 1;
            continue;
        }
        if (!stepping && g_host.resync_request) {
            frame_clock_reanchor(&g_frame_clock, host_clock_now());
            g_host.resync_request = 0;
        }

        const uint32_t input = host_read_input();
        if (g_host_services.assist_table.count)
            g_host.hotkeys = static_cast<int>(playback_mask_at(&g_host_services.assist_table, g_host.input_frame));
        g_host.input_frame += 1;
        const int pressed = g_host.hotkeys & ~g_host.previous_hotkeys;
        g_host.previous_hotkeys = g_host.hotkeys;
        if (pressed & kHotkeyQuickSave) quick_save();
        if (pressed & kHotkeyQuickLoad) quick_load();

        const int rewind_held = (g_host.hotkeys & kHotkeyRewind) != 0;
        const int fast_forward = !stepping && (g_host.hotkeys & kHotkeyFastForward) && !rewind_held;
        if (fast_forward != g_host.fast_forward) {
            g_host.fast_forward = fast_forward;
            host_status("%s", fast_forward ? "fast-forward" : "normal speed");
            host_audio_reset();
        }
        if (!stepping && rewind_held) {
            if (!g_host.rewinding) after_state_jump();
            g_host.rewinding = 1;
            rewind_step();
            framegen_reset();
            g_host.paced_submit = 1;
            host_show_frame();
            g_host.paced_submit = 0;
            if (g_host.assist_log)
                std::fprintf(g_host.assist_log, "%ld rewind host=%ld guest=%u pops=%lu history=%zu\n",
                             static_cast<long>(g_host.input_frame), static_cast<long>(g_host.host_frame),
                             runtime_frame_counter(), rewind_steps_taken(), rewind_ring_count());
            continue;
        }
        if (g_host.rewinding) {
            g_host.rewinding = 0;
            after_state_jump();
            recorder_reanchor_report();
        }

        const int frames = g_host.fast_forward ? 3 : 1;
        for (int i = 0; i < frames; ++i)
            if (!run_game_frame(input, &breakdown, &mark)) break;
        if (!g_host.running) break;
        if (g_host.assist_log)
            std::fprintf(g_host.assist_log, "%ld forward host=%ld guest=%u fast=%d history=%zu\n",
                         static_cast<long>(g_host.input_frame), static_cast<long>(g_host.host_frame),
                         runtime_frame_counter(), g_host.fast_forward, rewind_ring_count());

        // The live title changes every second; the normal one when its
        // marks or the status news change (nothing is set when it is the same).
        if (!env_flag("QVR1_LIVE_TITLE") || g_host.host_frame % 60 == 0) {
            mark = host_clock_now();
            window_title_update();
            breakdown.title = host_clock_now() - mark;
        }
        mark = host_clock_now();
        const bool allowed = !stepping && !g_host.fast_forward && !g_host.rewinding && ppu_layer_mask() == 255 &&
                             !ws_provenance_on();
        framegen_prepare_frames(g_frame_buffer, g_host.frame_width, kFrameHeight, allowed);
        now = host_clock_now();
        const double framegen_ticks = now - mark;
        mark = now;
        host_compose_frame();
        now = host_clock_now();
        breakdown.picture += now - mark;

        const double work = now - work_start;
        frame_clock_note_work(&g_frame_clock, work);
        frame_work_report(&g_frame_clock, &breakdown, work);
        pacing_test_stall_frame(&g_pacing_stall, static_cast<long>(g_host.host_frame));
        frame_timing_submit(&breakdown, framegen_ticks);

        if (stepping || g_host.paused) g_host.resync_request = 1;
        const unsigned long pause_at = pause_after_frame();
        if (pause_at && pause_at == g_host.host_frame) {
            g_host.paused = 1;
            g_host.step_request = 0;
            playback_free(&g_host_services.pad_table);
            playback_free(&g_host_services.assist_table);
            clear_hotkeys();
            rumble_stop();
            host_audio_reset();
            host_ui_refresh();
        }
        if (g_host.smoke_test_frames > 0 && g_host.host_frame >= static_cast<uint32_t>(g_host.smoke_test_frames)) {
            host_status("smoke test complete at frame %ld", static_cast<long>(g_host.host_frame));
            std::fprintf(stderr, "[smoke] complete host_frame=%ld\n", static_cast<long>(g_host.host_frame));
            host_ui_refresh();
            g_host.running = 0;
        }
        g_host.step_request = 0;
    }
}
