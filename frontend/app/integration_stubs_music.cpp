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

// Music packs: none open.
Msu1Pack* msu1_pack_open(const char*, char* message, size_t capacity) {
    SDL_snprintf(message, capacity, "music packs are not available in this build");
    return nullptr;
}
void msu1_pack_cue(Msu1Pack*, uint16_t, uint16_t) {}
unsigned msu1_pack_current_track(const Msu1Pack*) { return 0; }
void msu1_pack_reset_cue(Msu1Pack*) {}
void msu1_pack_close(Msu1Pack*) {}
int msu1_rom_mute(uint8_t*, size_t, char*, size_t) { return 0; }
char* music_pack_choose() { return nullptr; }

void msu1_pack_mix(Msu1Pack*, int16_t*, int, int, int) {}
