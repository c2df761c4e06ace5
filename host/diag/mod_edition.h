// The modified edition switch and launcher, and the IPS applier of its
// patch. When the user has switched the modified edition on (the value "Wren"
// in the per-user key file, or QVR1_WREN=1 for one start), this executable
// starts its sibling executable with the same ROM and arguments and ends.
// Processes are started with posix_spawn and an argument vector, never
// through a shell.
//
// The key file is a small "name=value" text file beside the settings file;
// the front end names it with mod_registry_set_file. Without one, reads give
// the default and writes do nothing.
//
// The modified image's patch and digest are data of the modified edition
// that this program does not carry: building the modified image fails with
// the documented messages where they would be needed.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

constexpr size_t kModImageBytes = 0x600000;
constexpr size_t kModArgLineBytes = 8192;

#include <string>
#include <utility>
#include <vector>

#include "util/file_sync.h"
#include "util/runtime_util.h"

// The key file holds two short values; a larger file, or anything but a
// regular file, reads as no values and is never rewritten.
constexpr size_t kModKeyFileMaxBytes = 16384;

void mod_registry_set_file(const char* path);
uint32_t mod_registry_get_dword(const char* name, uint32_t fallback);
// Writes show nothing; they return whether the key file now holds the change.
bool mod_registry_set_dword(const char* name, uint32_t value);
// With a text: stores it; without one: deletes the value.
bool mod_registry_set_text(const char* name, const char* text);
// The non-empty lines of a key file's bytes, each cut at its first
// carriage return or zero byte.
std::vector<std::string> mod_key_lines_parse(const char* text, size_t length);

bool mod_enabled_in_registry();
// Room for the reason of a refused write of the key file whole: the
// writer's words, whatever paths they name.
constexpr size_t kModRefusalBytes = sizeof(FileWriter::message);
// Writes the switch; false when the key file does not hold it now, with the
// reason in why (capacity bytes, optional; kModRefusalBytes hold it whole)
// and the place of the key file's name in it in why_names (optional).
bool mod_set_registry(bool on, char* why = nullptr, size_t capacity = 0, TextNames* why_names = nullptr);
// The switch as this run keeps it: the key file's, unless the start-up check
// found no sibling to start and switched the edition off for this run (the
// key file may have kept it on).
bool mod_enabled_this_run();
bool mod_is_mod_build();
// Remembers the cartridge's path for the other edition's start: whole, or
// (false) not at all when it is longer than 4,095 bytes, so that no other
// file is named; null or empty forgets it.
bool mod_remember_rom_path(const char* path);
const char* mod_remembered_rom_path();

// The start-up check: 1 when the sibling was started (the caller then ends
// with exit code 0); 0 otherwise, with a message for the user when the
// sibling could not be started: that the edition is switched off, or, when
// the key file could not be changed, that it is off for this run only and
// why. The message is given once per key file; a later check of the same
// start leaves it empty.
int wren_mod_relaunch_check(int argc, const char* const* argv, const char* sibling, char* message,
                            size_t capacity);

// What the front end does on the way to the other executable (each may be
// null).
struct ModLaunchSteps {
    // Before anything is switched: the front end's shutdown work that must
    // finish first (the final in-game save), so the new process reads a
    // complete save file. False stops the switch; its reason goes to the
    // message buffer (capacity bytes).
    bool (*before_launch)(char* message, size_t capacity);
    // The switch, which the key file did not hold, could not be written to
    // it: the text ("settings not saved: ...") is given before the other
    // executable starts, which then has the switch for its start alone.
    void (*not_kept)(const char* text, const TextNames* names);
};

// Switches edition by starting the other executable. True when it started:
// the caller then ends with exit code 0 at once. False leaves the key file
// and QVR1_WREN as they were, with the message.
bool wren_mod_toggle(bool on, const char* sibling, const char* self, const ModLaunchSteps* steps, char* message,
                     size_t capacity);

// Starts the named executable from this executable's folder with the
// arguments (null-terminated vector, not including the program name) and
// the environment (null-terminated "NAME=value" vector; null: this
// process's); the new process id, or 0. The new process is the leader of a
// session of its own, with no controlling terminal: a Ctrl+C, a hang-up or
// a job-control stop meant for the terminal's job (this copy, which ends
// right after) never reaches it, not even while it is being made. It starts
// with no signal blocked, and a signal this copy ignores (SIGHUP under
// nohup) stays ignored there.
pid_t launch_sibling_exe(const char* name, const char* const* args, char* const* env = nullptr);

// A variable naming an output that a run opens afresh (emptied when it
// exists): the copy started for the next run is given none of those that
// named one, so what this run wrote stays; a value under which the run
// opens no file of it stays in the copy's environment. `opens_nothing`:
// whether a value is such a one (null: the empty value alone). `goes_with`:
// the variable whose value decides for this one too, or null; a copy given
// one of the two without the other would fail at its start.
struct RunOutputVariable {
    const char* name;
    bool (*opens_nothing)(const char* value);
    const char* goes_with;
};
// The invariant monitor's values that open no file: off, and "1", which
// counts without records.
bool invariant_monitor_opens_nothing(const char* value);
// The widescreen trace's values that open no file: off.
bool ws_trace_opens_nothing(const char* value);
// Every such output: the session logs, the WRAM dump, the pacing log, the
// blank-scan and invariant records, the assist log, the widescreen, HD and
// frame-generation traces and the KESTRUN_ traces that start afresh. The
// logs that append (the tier-two journal, QVR1_MARGIN_PROXY_LOG,
// KESTRUN_AUDIO_STATS and the KESTRUN_ memory traces) are given on.
inline constexpr RunOutputVariable kRunOutputVariables[] = {
    {"KESTRUN_DSPOUT", nullptr, nullptr},
    {"KESTRUN_WLOG", nullptr, nullptr},
    {"KESTRUN_WLOG_ADDR", nullptr, nullptr},
    {"KESTRUN_WS_CACHE_LOG", nullptr, nullptr},
    {"KESTRUN_WS_RETRODICT", nullptr, nullptr},
    {"QVR1_ANIM_CADENCE_LOG", nullptr, nullptr},
    {"QVR1_ASSIST_TEST_LOG", nullptr, nullptr},
    {"QVR1_BG_MOTION_LOG", nullptr, nullptr},
    {"QVR1_BLANK_SCAN", nullptr, nullptr},
    {"QVR1_HD_COVERAGE_TRACE", nullptr, nullptr},
    {"QVR1_HD_SCENE_AUDIT", nullptr, nullptr},
    {"QVR1_HD_SCENE_TRACE", nullptr, nullptr},
    {"QVR1_HD_TRACE", nullptr, nullptr},
    {"QVR1_INPUT_RECORD", nullptr, nullptr},
    {"QVR1_INVARIANT_MONITOR", invariant_monitor_opens_nothing, nullptr},
    {"QVR1_LIFECYCLE_TRACE", nullptr, nullptr},
    {"QVR1_OAM_LOG", nullptr, nullptr},
    {"QVR1_PACING_LOG", nullptr, nullptr},
    {"QVR1_POSE_LOG", nullptr, nullptr},
    {"QVR1_WRAM_DUMP", nullptr, nullptr},
    // The dump's file, written only while QVR1_WRAM_DUMP switches it on.
    {"QVR1_WRAM_DUMP_PATH", nullptr, "QVR1_WRAM_DUMP"},
    {"QVR1_WRAM_HASH_LOG", nullptr, nullptr},
    {"QVR1_WS_TRACE", ws_trace_opens_nothing, nullptr},
};

// The environment of the copy started for the next run, from env (a
// null-terminated "NAME=value" vector): every entry but the variables of
// kRunOutputVariables that named an output, with QVR1_WREN given the value
// wren (when not null) in place of the one env has. left, when given,
// receives the name and value of each variable left out, in the list's
// order.
std::vector<std::string> next_copy_environment(char* const* env, const char* wren,
                                               std::vector<std::pair<std::string, std::string>>* left = nullptr);
// Whether launch_sibling_exe could start the named executable: a plain name
// of an executable file in this executable's folder.
bool mod_sibling_present(const char* name);

// The argument line of the Windows form: the ROM (given, or the first
// argument after the program name) in double quotes, then each further
// argument in double quotes, cut at the capacity.
void build_quoted_args(char* out, size_t capacity, int argc, const char* const* argv, const char* rom);
// The same items as an argument vector (at most 64 items); returns the count.
int build_arg_vector(const char** out, int out_capacity, int argc, const char* const* argv, const char* rom);

// Applies an IPS patch with bounds checks.
bool ips_apply_embedded(const uint8_t* patch, size_t patch_length, uint8_t* image, size_t image_length,
                        char* message, size_t capacity);
uint8_t* mod_rom_synthesize(const char* path, size_t* out_length, char* message, size_t capacity);
bool mod_rom_identity_ok(const uint8_t* image, size_t length);

// Where this executable lies (tests point it at a folder of fake siblings);
// null restores /proc/self/exe.
void mod_set_self_path(const char* path);
