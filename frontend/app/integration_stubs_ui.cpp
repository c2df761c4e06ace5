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

// Menus and the settings window: nothing shown.
void menu_platform_init(SDL_Window*) {}
void menu_platform_shutdown() {}
void menu_bar_create() {}
void menu_bar_show(int) {}
void menu_run_pending_command() {}
int menu_handle_event(const SDL_Event*) { return 0; }
void menu_sync_rumble(int) {}
void menu_sync_pixels(int, int) {}
void menu_sync_picture(int, int, int) {}
void menu_sync_session(int, int, int, int, int, int, int, int) {}
int settings_window_run(void*, HostSettings*, ControlsConfig*, int) { return 0; }
int settings_window_is_open() { return 0; }
int platform_self_test(const char*) { return 0; }
#include "ui/pickers.h"
int ui_question_box(const char*, const char*) { return kQuestionCancel; }
void ui_info_box(const char*, const char*) {}
char* picker_choose_folder(const char*) { return nullptr; }
char* picker_open_file(const char*, const char*) { return nullptr; }
