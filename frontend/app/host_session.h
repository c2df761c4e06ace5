// The front end's process-wide record and the entry points of the program's
// main thread: start-up, the host frame loop, commands and display actions.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/box_text.h"
#include "util/runtime_util.h"

struct Msu1Pack;  // an open MSU-1 music pack (music/msu1_pack.h)

// Widest picture: 342 x 224 pixels of 4 bytes; rows are packed at frame_width.
constexpr int kFrameMaxWidth = 342;
constexpr int kFrameHeight = 224;

// The window title holds at most kWindowTitleCharacters characters, each of
// up to 4 bytes: room for the status line's longest drawn form (255 bytes,
// each drawn as up to 3) with the live form's words.
constexpr size_t kWindowTitleCharacters = 511;
constexpr size_t kWindowTitleBytes = kWindowTitleCharacters * 4 + 1;

struct HostSession {
    int running;
    int paused;
    int step_request;
    int fast_forward;
    int rewinding;
    int hotkeys;           // 1 rewind, 2 fast-forward, 4 quick save, 8 quick load
    int previous_hotkeys;
    uint32_t input_frame;
    uint32_t host_frame;
    int resync_request;
    int input_latch;
    int input_latch_quiet_frames;   // frames with nothing held the latch still waits (keys forgotten)
    // Keys a hotkey took (Alt+Return's Return): no game key until released.
    uint8_t input_keys_withheld[SDL_NUM_SCANCODES];
    int paced_submit;
    int sram_error_shown;
    int wram_dump_failed;  // a hidden run ended on a WRAM dump it could not write
    char status_text[256];
    char change_rom_path[4096];
    SDL_Window* window;
    int fullscreen;
    int scaling_mode;      // 0 smooth, 1 sharp bilinear, 2 pixel sharp
    int square_pixels;
    int haptics_enabled;
    int frame_width;       // 256, 308 or 342
    Msu1Pack* music_pack;
    int smoke_test_frames;
    uint8_t* rom_image;
    size_t rom_size;
    FILE* assist_log;
    uint64_t status_news_until_ms; // SDL ticks until which the status is news (shown in the title)
    char title_shown[kWindowTitleBytes];   // the window title as last set
};

// How long a new status stays in the normal window title.
constexpr uint64_t kStatusNewsMs = 4000;

extern HostSession g_host;
// The frame buffer (kFrameMaxWidth * kFrameHeight pixels), pitch frame_width * 4.
extern uint32_t g_frame_buffer[kFrameMaxWidth * kFrameHeight];

// Puts g_host back to its initial values (running 1, status "ready",
// haptics on, frame width 256, everything else zero).
void host_session_reset();

// Program entry once the process has started; returns the exit code.
int host_main(int argc, char** argv);

// Window width at scale 1: frame_width with square pixels, else
// (frame_width * 7 + 3) / 6.
int display_width_1x();
// The window's size at a picture scale: the picture plus the menu bar above it.
void window_size_for_scale(int scale, int* width, int* height);
// The largest scale up to wanted (clamped to 1..4) whose window fits the
// usable area of the window's display (1 at least).
int window_fitting_scale(SDL_Window* window, int wanted);
void window_apply_size();
// Room for the text of any box or failure message: four paths of the
// longest length (4096 bytes each: a file, what its link names, where the
// link's chain ends and the folder a relative name was looked for in) and
// the sentences around them.
constexpr size_t kHostBoxTextBytes = 4 * 4096 + 1024;
// Error message box (parentless before the window exists), preceded by
// "%s: %s\n" on stderr. SIGTERM, SIGINT and a SIGHUP taken close the box:
// the UI's box leaves the quit request queued and returns, the system's box
// ends the process at once with exit_code (the code the failure ends the run with;
// 0 for boxes after which the run goes on). A hidden run
// (QVR1_SMOKE_TEST_HIDDEN) writes the line and shows no box.
void host_error_box(const char* title, const char* text);
void host_error_box_code(const char* title, const char* text, int exit_code);
// The same with the box's own text: a box that quotes a user's name keeps
// the name's bytes in the line on stderr and shows it in the box as one run
// of characters (host_shown_name), while the box keeps its paragraphs.
void host_error_box_shown(const char* title, const char* line, const char* shown, int exit_code);
// The same for a text built in both forms (app/box_text.h): every box whose
// text quotes a name, a path or a reader's message is shown through it.
void host_error_box_text(const char* title, const HostBoxText* box, int exit_code);
// What draws the box in the UI: 1 when it was shown, 0 when it cannot be
// (the system's box is used then). Null: always the system's box.
// names: where the text holds names the box may shorten (count of them).
using HostBoxFn = int (*)(const char* title, const char* text, const BoxName* names, size_t count);
void host_error_box_set_drawer(HostBoxFn fn);
// The hang-up signal (the terminal the run was started from closed) ends a
// run as SIGTERM does: SIGHUP sends SIGTERM, which SDL turns into a quit
// request (the end of the run with its final saves) and which ends the
// system's box with its exit code; where SIGTERM has no handler, SIGHUP
// acts as it would have. Taken only where SIGHUP is not ignored when this
// is called (at start, after SDL_Init: a run under nohup goes on). True
// when taken.
bool host_hangup_take();
// The end of a run holds the signals with host_end_signals_hold as it
// begins and quits SDL through host_end_quit_sdl: from then until the
// process exits, SIGTERM, SIGINT and SIGHUP note that they came (a line on
// stderr), so a second signal changes nothing of the end: its last writes
// and the copy it starts. Until SDL quits (it gives SIGTERM and SIGINT back
// their default action) SDL still gets them after the note, as a quit
// request that closes a box the end shows; after, the note is all. Neither
// blocked nor ignored, so a copy started then begins with their default
// actions; one ignored (SIGHUP under nohup) stays so. host_end_signals_noted
// counts the signals noted.
void host_end_signals_hold();
int host_end_signals_noted();
void host_end_quit_sdl();

// Frame loop (runs until running is cleared) and its event handling.
void host_frame_loop_run();
void host_poll_events();
void host_handle_hotkey(SDL_Keycode key, uint16_t modifiers);
// Tear-down of everything start-up opened, in a fixed order; quits SDL.
void host_teardown();

// Frame loop: composition and presentation. host_render_frame draws the
// machine's picture into g_frame_buffer through the game's hooks table
// (post_frame); host_compose_frame turns it into the picture to present.
void host_render_frame();
void host_compose_frame();
void host_present_frame();
void host_show_frame();

// Numbered commands 1..43 of the menu bar, settings window and hotkeys.
void host_menu_command(int command);
// Applies an edited settings record and writes the applied record back.
void settings_apply(struct HostSettings* edited);
void settings_window_open(int page);
void assist_set_enabled(int flag);
void music_cue_update();

// Window title, status line and display actions.
void host_ui_refresh();
void window_title_update();
void aspect_set(int index);
void fullscreen_set(int flag);
// Fullscreen at start (QVR1_START_FULLSCREEN or the stored setting): the
// switch as fullscreen_set makes it, and its save the program's own, no
// change of the user's (a refusal is neither said nor kept).
void fullscreen_set_at_start();
void fullscreen_scaling_set(int mode);
void edge_mode_set(int mode);
int edge_mode_parse(const char* text, int* mode_out);
const char* edge_mode_name(int mode);
const char* layer_mask_name(int mask);
const char* aspect_name(int index);
// Sets status_text (printf format, cut at 255 characters); it is news for
// kStatusNewsMs from now.
void host_status(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Sets status_text to text as host_status does; where text does not fit, the
// names at their places (a folder the text names its files by, a path) are
// cut and marked "...", the lowest rank first, so that the words around
// them, the reason among them, stay whole (text_cut_places; names may be
// null). host_status_parts: the text its parts make, the names where the
// parts put them.
void host_status_places(const char* text, const TextNames* names);
void host_status_parts(const TextPart* parts, size_t count);
// A failure said on standard error, whole, and on the status line: head,
// then text, whose names (names, may be null) are cut at their places.
void host_status_failure(const char* head, const char* text, const TextNames* names);
