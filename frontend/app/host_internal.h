// State shared by the program's start-up, frame loop and display actions
// (main thread only), and the pure helpers behind them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/box_text.h"
#include "app/frame_timing.h"
#include "input_playback.h"
#include "sram_file.h"
#include "util/runtime_util.h"
#include "wram_dump.h"

struct ScreenFilterBinding;

// The in-game save tracker, the two playback tables (pads of
// KESTRUN_INPUT_PLAY, assist hotkey bits of QVR1_ASSIST_TEST_INPUT) and the
// WRAM dump of this run.
struct HostServices {
    SramTracker sram;
    PlaybackTable pad_table;
    PlaybackTable assist_table;
    WramDumpState wram_dump;
};
extern HostServices g_host_services;

// What host_compose_frame produced for host_present_frame.
struct ComposedFrame {
    const uint32_t* pixels;      // null: nothing to present yet
    const uint32_t* mid_pixels;  // in-between frame, or null
    int width;
    int height;
};
extern ComposedFrame g_composed;

// The cartridge RAM of the running machine (null, 0 before the machine exists).
uint8_t* host_sram(size_t* size);
// sram_save of the running machine's cartridge RAM into the save tracker;
// once a state without a digest has been loaded, the save file it replaces
// is first kept as saves/save.srm.bak (once per run). error_names
// (optional): the places of the names the failure's text gives.
bool host_sram_save(bool force, char* error, size_t capacity, TextNames* error_names = nullptr);
// Reports an in-game save that could not be written (exit code 13 when a box
// is ended by a termination signal). A hidden run (QVR1_SMOKE_TEST_HIDDEN)
// has no box to answer: the message goes to standard error only. True when
// a box was shown. names: the places of the names in error (may be null),
// which the box may cut to fit the screen.
bool host_sram_failure_report(const char* error, const TextNames* names);

// This platform's executable names: the modified edition's sibling, and this
// program's own file name as /proc/self/exe gives it (restarts start it again).
constexpr const char* kSiblingExe = "qvr1_wren_desktop";
// Why the smooth-animation item and the edition item cannot be used here.
constexpr const char* kFramegenUnavailable =
    "Unavailable: the OpenGL presenter does not show in-between frames";
constexpr const char* kEditionUnavailable =
    "Unavailable: needs the Wren Wildwood Run program (qvr1_wren_desktop) in this program's folder";
const char* host_self_exe_name();
// 0 when SDL fell back to a window-less video driver that no one asked for
// by name (no display server could be reached).
int host_display_available();

// Start-up helpers.
int rom_choose_path(int argc, char** argv, std::string* out);
// Enters the user folder; the text for the player when it could not be
// entered (the run then stays in the working directory), else empty.
HostBoxText user_dir_enter();
// The music pack to open at start (caller frees), or null: none with
// QVR1_MSU1_DISABLE, pack_named (QVR1_MSU1_PACK's value) when it is
// non-empty, else the remembered pack.
char* music_pack_startup_path(const char* pack_named);
int window_create();
void pacing_start();
// The start-up route of the script path names (null or empty: none).
int startup_route_run(const char* path, char* error, size_t capacity);
void host_teardown();
// Status text of start-up and the music cue: "... | <haptics text>".
const char* haptics_status_text();
// Build identification: the source revision of this build ("unknown" when
// it was not known at configure time).
const char* host_source_revision();

// Frame loop.
void host_frame_loop_run();
void host_poll_events();
void host_handle_hotkey(SDL_Keycode key, uint16_t modifiers);
void pause_toggle();
// The in-game save done right before another executable starts. A save
// that fails shows its box again (as at the end of a run) and returns false
// with the words for the status line in message.
bool host_final_sram_save(char* message, size_t capacity);

// Pure parts of the display actions.
// Re-centres a picture of old_width columns into new_width columns (224 rows,
// rows packed at the width): the middle columns stay, new margins are black.
void frame_buffer_recentre(uint32_t* pixels, int old_width, int new_width);
// The window title in the normal or the live form (at most 511 characters,
// kWindowTitleCharacters), as valid UTF-8: each byte of the texts that is
// not part of a valid sequence becomes U+FFFD, a control character a sign,
// a letter and the accents after it the character they compose.
// A buffer of kWindowTitleBytes holds the status line's longest drawn form
// whole; a title longer than its characters or the buffer is cut at a whole
// character and marked "...".
// The normal form ends with " | status" when a status is given.
struct TitleInputs {
    int live;
    int mod_build;
    int paused;
    int layer_mask;
    int provenance;
    long host_frame;
    int aspect_index;
    const char* revision;
    const char* status;
};
void window_title_format(const TitleInputs* in, char* out, size_t capacity);
// Makes the C library's character type UTF-8 (LC_CTYPE only), so that a
// window title beyond ASCII reaches both of the window's title properties.
// Once at start, before any thread. False when no UTF-8 locale exists; the
// character type is then "C".
bool title_locale_set_utf8();
// The start-up line (and status news) of an image admitted by its own
// digest: the headless runner is the tool for other images, and it boots
// only those of a board the console model has.
inline constexpr char kOtherImageNotice[] =
    "Not the supported image: it runs with the game's host (qvr1_runner boots other images of 32 KiB or more on "
    "the boards the console model has: LoROM, HiROM, SuperFX, SA-1, CX4 and DSP-1)";
// The status line at start: the standing hint (controls or music), or the
// weightiest news of the start-up in its place, lowest first: the listing
// check's summary, the notice of another image, why a configured music pack
// was closed ("MSU-1 music disabled: ..."), that the cartridge chosen in the
// picker is not remembered, a settings file problem. Null or empty texts are
// absent. The last two come with the places of the names they give (the
// settings file's, the cartridge's path; null: none): where they do not
// fit, those names are cut and marked at their places, the settings file's
// first, never the words (text_cut_places). True when the line is news
// (shown in the normal title for a while), false for the hint alone.
struct StartStatusInputs {
    const char* hint;
    const char* listing_summary;
    const char* other_image;
    const char* music_closed;
    const char* settings_problem;
    const TextNames* settings_problem_names = nullptr;
    const char* not_remembered = nullptr;
    const TextNames* not_remembered_names = nullptr;
};
bool start_status_format(const StartStatusInputs* in, char* out, size_t capacity);
// The largest window scale up to wanted (clamped to 1..4) whose window, of
// the size size_at gives, fits a usable area (1 at least; an unknown area,
// 0 by 0, takes wanted as it is).
using WindowSizeFn = void (*)(int scale, int* width, int* height);
int window_scale_fitting(int wanted, int usable_width, int usable_height, WindowSizeFn size_at);
// Where a window of size w x h at (x, y), with frame borders of the given
// widths around it, keeps inside a usable area: moved left or up to fit,
// then never before the area's top-left corner (position of the client
// area, as SDL gives it).
void window_position_fitting(int* x, int* y, int w, int h, const int borders[4], const SDL_Rect& usable);
// Upscaler of a fullscreen scaling mode (0 smooth, 1 sharp bilinear, 2 pixel sharp).
int scaling_upscaler(int mode);
const char* scaling_mode_name(int mode);
// Display width at scale 1 for a frame width.
int display_width_for(int frame_width, int square_pixels);
