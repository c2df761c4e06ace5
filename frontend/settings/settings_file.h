// windows.ini in the user directory: GraphicsV1, ControlsV1, Host and Paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "input/controls_config.h"
#include "settings/host_settings.h"
#include "util/file_sync.h"
#include "util/runtime_util.h"

const char* settings_file_path();
// Replaces the cached path (platform self-test); null goes back to the
// run's folder's windows.ini (settings/run_folder.h).
void settings_file_set_path(const char* path);
// Forgets the cached path, the run's folder, the installed file dialog and
// notice sink. For tests.
void settings_file_reset_for_test();
// Where a refused save is reported (a text for the status line); it goes to
// stderr as well, sink or not, and one said before a sink is installed is
// kept for the first status line (settings_start_notice). A change refused
// because windows.ini cannot be read or written ("settings not saved:
// reason; kept for this run and saved with the next change that can be")
// stays pending: reads see it, and the next write of the file that succeeds
// stores every pending change with its own. A change refused for itself (a
// file that would grow past the read cap, a path with a line break) is not
// kept, and the file stays as it is.
// names: the places of the names the text gives (null or none: no name),
// for a line that cuts names to fit: the folders of the files the settings
// file's words name (each file's own name stays whole) have rank
// kFileNameRank; a caller's further name (the cartridge a notice is about)
// a higher one.
constexpr int kFileNameRank = 0;
using SettingsNoticeFn = void (*)(const char* text, const TextNames* names);
void settings_set_notice(SettingsNoticeFn fn);
// One change of remembered settings as a command makes it (a menu item, a
// hotkey, an edit in the settings window), which may save several times:
// while a change is open the first refusal of its saves is held and said
// (as any refused save is) when the outermost change ends, after the
// command has said what it did, once whatever the other saves said. So a change that could not be kept never
// ends with words that say it was done and kept. Outside a change a refusal
// is said at once. settings_change_end returns whether a save of the change
// was refused.
void settings_change_begin();
bool settings_change_end();
// Says a refusal as the file's own are said: at once, or at the end of the
// open change (a caller's words of a refusal it was handed, "" says nothing).
void settings_notice_refusal(const char* text, const TextNames* names = nullptr);
// Whether changes refused this run are pending (not yet in windows.ini).
bool settings_changes_pending();
// The last attempt at the end of a run: writes the pending changes, if any,
// and says on standard error that the file now holds them, or, refused
// again, once why and that they are lost. True when nothing is left pending
// unsaved.
bool settings_save_pending();
// Start-up check of the settings file: false with a message when a file is
// there but cannot be used (larger than the read cap, a directory, FIFO or
// device), so every setting reads as its default and saves are refused.
// names (optional): the place of the file's name in the message.
bool settings_file_check(char* message, size_t capacity, TextNames* names = nullptr);
int ini_read_int(const char* section, const char* key, int fallback);
void ini_write_int(const char* section, const char* key, int value);
char* ini_read_path(const char* key);                 // caller frees; null when absent/empty
// What became of a write: in the file; pending (the file could not be read
// or written: the run holds the change and a later write stores it); or
// refused for itself and dropped (a path with a line break, which no line
// of the file can hold; a file that would grow past its cap).
enum class IniWrite { kSaved, kPending, kRefused };
// Writes a Paths key (null text deletes it). When it is not saved, the
// refusal's words go to why (capacity bytes) for the caller to say (the
// places of the names in them to why_names, optional); without why it is
// reported as any refused save is.
// kIniRefusalBytes of why hold any refusal's words whole (a smaller why
// gets them cut at their names, the words whole, and no places).
constexpr size_t kIniRefusalBytes = sizeof(FileWriter::message) + 1024;
IniWrite ini_write_path(const char* key, const char* text, char* why = nullptr, size_t capacity = 0,
                        TextNames* why_names = nullptr);
// A notice the user must see whatever shows it: on standard error and on
// the status line (the installed sink); said before a sink is installed, it
// is kept for the status line at start (settings_start_notice, "" when none,
// with the places of its names, settings_start_notice_names).
void settings_notice_all(const char* text, const TextNames* names = nullptr);
const char* settings_start_notice();
const TextNames* settings_start_notice_names();
void settings_load(HostSettings* record);
void settings_save(const HostSettings* record);
// A save of the record that the program makes for its own reasons, no
// change of the user's (the fullscreen switch at start writes the rows the
// file lacks): written as settings_save writes it when the file takes it; a
// refusal is neither said nor kept for this run, so nothing of it is said
// lost at the end.
void settings_save_own(const HostSettings* record);
// The run's own record, loaded at start as settings_load loads any, and
// every field that an environment override set (QVR1_DISPLAY, QVR1_SCREEN,
// ...) kept for this start: see settings_override_hold.
void settings_load_run(HostSettings* record);
// A field of the run's record (its byte offset in HostSettings) that holds
// a value given for this start alone (run_value, from the environment):
// every save of that record writes file_value for it, the value windows.ini
// held (or the default), so the user's own setting stays for later starts.
// Once the run sets the field itself, to another value (seen by the next
// save) or by a command that chooses it (settings_field_chosen), it is
// saved as any field. Saves of any other record are written as they are.
void settings_override_hold(size_t field, int32_t file_value, int32_t run_value);
// A command chose the field's value (also the value it already has): from
// now on it is saved as any field. True when the field held a value given
// for this start until now (a save then stores what the run has).
bool settings_field_chosen(size_t field);
// The same for a value of the run's controls (g_controls; the field is its
// byte offset in ControlsConfig): QVR1_ASSIST_TEST_INPUT's assists are this
// start's, and every controls_save of g_controls writes file_value for
// assist_enabled until the run sets it (another value, or the switch
// chosen: controls_field_chosen). Saves of any other record are written as
// they are.
void controls_override_hold(size_t field, int32_t file_value, int32_t run_value);
bool controls_field_chosen(size_t field);
void controls_defaults(ControlsConfig* config);
void controls_transfer(ControlsConfig* config, int save);
void controls_load(ControlsConfig* config);
void controls_save(const ControlsConfig* config);
int host_pref_haptics();
void host_pref_haptics_set(int on);
int host_pref_framegen();
void host_pref_framegen_set(int on);
int host_pref_square_pixels();
void host_pref_square_pixels_set(int on);
int host_pref_scaling();
void host_pref_scaling_set(int mode);
int graphics_pref_edge();
char* music_pack_path_get();   // caller frees
// False when windows.ini does not hold the change now (said as any refused
// save is).
bool music_pack_path_clear();
// File picker (our own dialog; "cancelled", i.e. null, when nothing can be
// shown). Caller frees. The dialog itself is installed by the UI
// (ui/pickers.h); until one is installed every call reports cancelled.
using FileDialogFn = char* (*)(const char* title, const char* filter);
void settings_set_file_dialog(FileDialogFn fn);
char* open_file_dialog(const char* title, const char* filter);
// The picker until a chosen image verifies (null when cancelled); the
// chosen path is remembered, and one that is not (yet) is said on standard
// error and on the status line (settings_notice_all).
char* rom_path_choose_dialog();
// The title of the cartridge picker (each picker remembers its own folder).
extern const char kRomDialogTitle[];
// What the program admits (size, digest, the switch for another image), as
// the paragraph a box that refuses an image ends with.
std::string rom_expected_text();
// The remembered cartridge while it still verifies (caller frees); one that
// no longer does is forgotten, and the picker is shown. A hidden run
// (QVR1_SMOKE_TEST_HIDDEN) shows no picker: it names the refused cartridge
// and the check's reason on standard error (and, when the settings file
// cannot be changed, that it is not yet forgotten and why) and returns
// null.
char* rom_path_remembered();
