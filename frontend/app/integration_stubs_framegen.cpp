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

// Frame generation: off.
void framegen_set_enabled(int) {}
int framegen_enabled() { return 0; }
int framegen_pairs_available() { return 0; }
void framegen_reset() {}
void framegen_prepare_frames(const uint32_t*, int, int, int) {}
const uint32_t* framegen_real_frame(const uint32_t* picture) { return picture; }
const uint32_t* framegen_mid_frame() { return nullptr; }

