// TEMPORARY stand-ins for the functions of the other front-end areas
// (settings, input, audio, rewind, frame statistics, presenter, pacing,
// frame generation, music packs, menus and settings window), so that the
// program links and runs before those areas are merged. Each does the least
// that keeps the program going: no picture is drawn, no sound is queued,
// nothing is saved. Delete this file when the real area is merged.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "app/frame_stats.h"
#include "app/host_session.h"
#include "app/rewind.h"
#include "audio/host_audio.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "input/input.h"
#include "input/stomp.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/platform_self_test.h"
#include "ui/settings_window.h"

// Settings.
HostSettings g_host_settings;
ControlsConfig g_controls;
ScreenFilterBinding g_screen_filter_binding;
void settings_load(HostSettings* record) {
    std::memset(record, 0, sizeof *record);
    record->window_scale = 2;
    record->edge = 3;
    record->audio_enabled = 1;
    record->volume = 100;
}
void settings_save(const HostSettings*) {}
void settings_clamp(HostSettings*) {}
bool screen_filter_bind(ScreenFilterBinding* binding, int kind) {
    binding->kind = kind;
    return true;
}
const uint32_t* screen_filter_run(const ScreenFilterBinding*, const uint32_t*, uint32_t*, size_t) { return nullptr; }
void controls_load(ControlsConfig* config) { std::memset(config, 0, sizeof *config); }
void controls_save(const ControlsConfig*) {}
int host_pref_haptics() { return 1; }
void host_pref_haptics_set(int) {}
int host_pref_framegen() { return 0; }
void host_pref_framegen_set(int) {}
int host_pref_square_pixels() { return 0; }
void host_pref_square_pixels_set(int) {}
int host_pref_scaling() { return 1; }
void host_pref_scaling_set(int) {}
int graphics_pref_edge() { return 3; }
void graphics_pref_edge_set(int) {}
char* music_pack_path_get() { return nullptr; }
void music_pack_path_clear() {}
char* rom_path_choose_dialog() { return nullptr; }
char* rom_path_remembered() { return nullptr; }

char* open_file_dialog(const char*, const char*) { return nullptr; }
void ini_write_path(const char*, const char*) {}
