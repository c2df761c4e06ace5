// TEMPORARY stand-ins for the functions of the other front-end areas
// (settings, input, audio, rewind, frame statistics, presenter, pacing,
// frame generation, music packs, menus and settings window), so that the
// program links and runs before those areas are merged. Each does the least
// that keeps the program going: no picture is drawn, no sound is queued,
// nothing is saved. Delete this file when the real areas are merged.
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
ScreenFilterBinding g_screen_filter_binding;
// Reads no file: each call clears the whole record and fills in the same four values, so a field
// not named here is zero after loading.
void settings_load(HostSettings* record) {
    std::memset(record, 0, sizeof *record);
    record->window_scale = 2;
    record->edge = 3;
    record->audio_enabled = 1;
    record->volume = 100;
}
void settings_save(const HostSettings*) {}
void settings_clamp(HostSettings*) {}
// Accepts any kind and stores it; the other fields of the binding keep what they held.
bool screen_filter_bind(ScreenFilterBinding* binding, int kind) {
    binding->kind = kind;
    return true;
}
// Returns null and leaves the output buffer unwritten, so the result must be checked before it is
// used as a picture.
const uint32_t* screen_filter_run(const ScreenFilterBinding*, const uint32_t*, uint32_t*, size_t) { return nullptr; }
void controls_load(ControlsConfig* config) { std::memset(config, 0, sizeof *config); }
void controls_save(const ControlsConfig*) {}
// The preference getters return constants and the setters drop their argument, so a value set here
// is not seen by the next get.
int host_pref_haptics() { return 1; }
void host_pref_haptics_set(int) {}
int host_pref_framegen() { return 0; }
void host_pref_framegen_set(int) {}
int host_pref_square_pixels() { return 0; }
void host_pref_square_pixels_set(int) {}
int host_pref_scaling() { return 1; }
void host_pref_scaling_set(int) {}
// Agrees with the edge value that settings_load puts in the record; change both together.
int graphics_pref_edge() { return 3; }
void graphics_pref_edge_set(int) {}
char* music_pack_path_get() { return nullptr; }
void music_pack_path_clear() {}
char* rom_path_choose_dialog() { return nullptr; }
char* rom_path_remembered() { return nullptr; }

// Input and rumble.
ControlsConfig g_controls;
uint32_t host_read_input() { return 0; }
void controllers_open_new() {}
void controller_close_removed(SDL_JoystickID) {}
SDL_GameController* controller_slot(int) { return nullptr; }
void controllers_close_all() {}
int haptics_start() { return 1; }
void haptics_stop() {}
void rumble_stop() {}
void rumble_pulse() {}
int haptics_output_test() { return 0; }
// Zeroes the probe so that it holds defined bytes, though stomp_probe_after reads neither it nor
// the memory passed in.
void stomp_probe_before(StompProbe* probe, const uint8_t*) { std::memset(probe, 0, sizeof *probe); }
bool stomp_probe_after(const StompProbe*, const uint8_t*) { return false; }

// Audio.
int host_audio_open() { return 0; }
void host_audio_close() {}
void host_audio_reset() {}
void host_audio_pump() {}
void host_audio_pause(int) {}

// Rewind and quick saves.
void rewind_record() {}
void rewind_step() {}
void rewind_ring_free() {}
// Stays at zero because rewind_record stores nothing.
size_t rewind_ring_count() { return 0; }
unsigned long rewind_steps_taken() { return 0; }
void after_state_jump() {}
void recorder_reanchor_report() {}
void quick_save() {}
void quick_load() {}
void repro_export() {}

// Frame statistics.
FrameClock g_frame_clock;
PacingStallTest g_pacing_stall;
FrameTimingRecord g_frame_timing;
// Raw performance counter units, not seconds: divide a difference by host_clock_ticks. At
// 10,000,000 ticks a second, a difference of 160,000 is 0.016 s.
double host_clock_now() { return static_cast<double>(SDL_GetPerformanceCounter()); }
double host_clock_ticks() { return static_cast<double>(SDL_GetPerformanceFrequency()); }
void frame_clock_init(FrameClock* clock) { std::memset(clock, 0, sizeof *clock); }
// Only counts the call; the time passed in is ignored, so no deadline moves.
void frame_clock_reanchor(FrameClock* clock, double) { clock->reanchors++; }
void frame_clock_note_work(FrameClock*, double) {}
void frame_work_report(const FrameClock*, const FrameWorkBreakdown*, double) {}
void frame_clock_summary(const FrameClock*) {}
// Presents at once on the calling thread. paced_submit is 1 just while host_present_frame runs,
// which lets code below it tell this path from a direct call. It ends at 0 whatever it was before.
void frame_timing_submit(const FrameWorkBreakdown*, double) {
    g_host.paced_submit = 1;
    host_present_frame();
    g_host.paced_submit = 0;
}
void pacing_test_stall_init(PacingStallTest* record) { std::memset(record, 0, sizeof *record); }
void pacing_test_stall_frame(PacingStallTest*, long) {}

// Presenter and pacing: an OpenGL context on the window, nothing drawn.
std::mutex present_lock;
namespace {
// The context is owned here and deleted by presenter_shutdown; the window is borrowed and never
// destroyed here.
SDL_GLContext g_stub_context;
SDL_Window* g_stub_window;
} // namespace
// The window must have been created for OpenGL. On success SDL also makes the new context current
// on this thread, which the later swap relies on. Call presenter_shutdown before selecting again,
// because the stored context handle is overwritten.
bool presenter_select(SDL_Window* window, char* error, size_t capacity) {
    g_stub_context = SDL_GL_CreateContext(window);
    if (!g_stub_context) {
        // Copies SDL's message at once, as a later SDL call may replace it; the copy is cut to fit
        // capacity. g_stub_window is not set on this path.
        SDL_snprintf(error, capacity, "%s", SDL_GetError());
        return false;
    }
    g_stub_window = window;
    return true;
}
// Run this before the window is destroyed. Clearing both pointers makes a second call do nothing
// and stops present_submit from swapping a window that is gone.
void presenter_shutdown() {
    if (g_stub_context) SDL_GL_DeleteContext(g_stub_context);
    g_stub_context = nullptr;
    g_stub_window = nullptr;
}
void presenter_set_minimized(int) {}
void pacing_init() {}
void pacing_shutdown() {}
int pacing_waits_at_submit() { return 0; }
void pacing_wait(int) {}
// Same counter units as host_clock_now, so the two can be subtracted from each other.
double pacing_mark_loop_start() { return host_clock_now(); }
void pacing_resync() {}
// A fixed rate, whatever display the window is on.
double pacing_refresh_hz() { return 60.0; }
void present_submit(const void*, const void*, int, int, int, const HostSettings*, int, unsigned long,
                    const FrameTimingRecord*) {
    // The pictures passed in are not read; the swap just presents the back buffer. Without a
    // selected window the call does nothing.
    if (g_stub_window) SDL_GL_SwapWindow(g_stub_window);
}
int graphics_self_test_gl() { return 0; }
int graphics_self_test_d3d11() { return 10; }

// Frame generation: off.
void framegen_set_enabled(int) {}
int framegen_enabled() { return 0; }
int framegen_pairs_available() { return 0; }
void framegen_reset() {}
void framegen_prepare_frames(const uint32_t*, int, int, int) {}
// Hands back the caller's own pointer, not a copy, so the result lives only as long as that
// buffer.
const uint32_t* framegen_real_frame(const uint32_t* picture) { return picture; }
// Null matches framegen_pairs_available returning 0: there is no in-between picture to show.
const uint32_t* framegen_mid_frame() { return nullptr; }

// Music packs: none open.
Msu1Pack* msu1_pack_open(const char*, char* message, size_t capacity) {
    // Every open fails with this reason, cut to capacity if the buffer is short. The path is not
    // looked at.
    SDL_snprintf(message, capacity, "music packs are not available in this build");
    return nullptr;
}
// The pack functions ignore their pointer, so the null that msu1_pack_open returns can be passed
// to them.
void msu1_pack_cue(Msu1Pack*, uint16_t, uint16_t) {}
unsigned msu1_pack_current_track(const Msu1Pack*) { return 0; }
void msu1_pack_reset_cue(Msu1Pack*) {}
void msu1_pack_close(Msu1Pack*) {}
// Leaves the ROM image and the message buffer untouched, so a caller must not print the message
// without having set it first.
int msu1_rom_mute(uint8_t*, size_t, char*, size_t) { return 0; }
char* music_pack_choose() { return nullptr; }

// Menus and the settings window: nothing shown.
void menu_platform_init(SDL_Window*) {}
void menu_platform_shutdown() {}
void menu_bar_create() {}
void menu_bar_show(int) {}
void menu_run_pending_command() {}
// Returns 0 for every event, without looking at it.
int menu_handle_event(const SDL_Event*) { return 0; }
void menu_sync_rumble(int) {}
void menu_sync_pixels(int, int) {}
void menu_sync_picture(int, int, int) {}
void menu_sync_session(int, int, int, int, int, int, int, int) {}
// Returns at once without waiting for input, and both records keep the caller's values.
int settings_window_run(void*, HostSettings*, ControlsConfig*, int) { return 0; }
int settings_window_is_open() { return 0; }
int platform_self_test(const char*) { return 0; }
