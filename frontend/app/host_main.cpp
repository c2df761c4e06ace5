// Program entry: start-up in a fixed order, each failure with its own exit
// code; the end of the run (final saves, tear-down, optional restart on a
// newly chosen image).
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/folder_lock.h"
#include "app/frame_stats.h"
#include "app/host_internal.h"
#include "app/host_session.h"
#include "app/rewind.h"
#include "app/user_folder.h"
#include "audio/host_audio.h"
#include "bus.h"
#include "cart_listing_check.h"
#include "util/digest.h"
#include "util/env.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "util/write_signals.h"
#include "flight_recorder.h"
#include "frame_compose.h"
#include "framegen_background.h"
#include "game_hooks.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "input/input.h"
#include "input/key_retype.h"
#include "input_script.h"
#include "level_map.h"
#include "mod_edition.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "portable_state.h"
#include "prefetch_guard.h"
#include "present/closed_windows.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "present/presenter.h"
#include "rom_identity.h"
#include "runtime.h"
#include "savestate.h"
#include "session_logs.h"
#include "diag/tier2_journal.h"
#include "settings/host_settings.h"
#include "settings/run_folder.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "snes/system/console.h"
#include "snes/msu1/msu1.h"
#include "thread_priority.h"
#include "ui/menu.h"
#include "ui/pickers.h"
#include "ui/platform_self_test.h"
#include "ui/ui_app.h"
#include "ws_geometry.h"

// The graphics self-tests of the presenter area.
int graphics_self_test_gl();
int graphics_self_test_d3d11();

#ifndef QVR1_SOURCE_REVISION
#define QVR1_SOURCE_REVISION "unknown"
#endif

namespace {

constexpr const char* kBuildVersion = "windows-0.0.17";
constexpr long kStartupRouteFrameLimit = 30000;
// Start-up failure: another running copy holds the user folder.
constexpr int kExitUserDirInUse = 5;
// End of a run: QVR1_SAVESTATE_OUTPUT was asked for and could not be written.
constexpr int kExitFinalSnapshotFailed = 22;
// End of a hidden run: a WRAM dump could not be written (a run with a window pauses).
constexpr int kExitWramDumpFailed = 23;

// The advisory lock on the user folder: one running copy per folder, so two
// copies never write one folder's saves and settings in turn. The
// descriptor is not inherited by started programs; the lock goes with it
// when this process ends or releases it.
int g_user_dir_lock = -1;

// Host frame rate measured by pacing, used by the audio pump.
double g_host_refresh_hz = 60.0;

void print_wren_message(const char* message) {
    if (message[0]) std::fprintf(stderr, "wren mod: %s\n", message);
}

// Takes the lock on the folder this run keeps its files in (settings/
// run_folder.h: the user folder, or the folder the program was started in
// when there is none or it cannot be used), by its full name, before any
// file there is read or written. A copy started by the copy that holds the
// lock (the other edition, or this one on a new image) waits for it to end
// (app/folder_lock.h). The holder's process id is passed down in the
// environment for that.
constexpr const char* kLockHolderVariable = "QVR1_LOCK_HOLDER_PID";

enum class FolderLock { kTaken, kHeld, kCannot };

// kCannot with the system's reason when no lock can be taken on the folder
// (one the user may enter and write but not read cannot be opened to lock).
FolderLock folder_lock(const std::string& folder, std::string* reason) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::strerror(errno);
        return FolderLock::kCannot;
    }
    const FolderLockWait wait = {folder_lock_holder(std::getenv(kLockHolderVariable)), kFolderLockStepMs,
                                 kFolderLockSayAfterMs};
    const FolderLockTry taken = folder_lock_wait(fd, folder.c_str(), wait);
    if (taken != FolderLockTry::kTaken) {
        if (taken == FolderLockTry::kFailed) *reason = std::strerror(errno);
        ::close(fd);
        return taken == FolderLockTry::kHeld ? FolderLock::kHeld : FolderLock::kCannot;
    }
    g_user_dir_lock = fd;
    char pid[24];
    std::snprintf(pid, sizeof pid, "%ld", static_cast<long>(::getpid()));
    ::setenv(kLockHolderVariable, pid, 1);
    return FolderLock::kTaken;
}

// The run's folder locked: a user folder that cannot be locked is refused
// as one that cannot be used, and the start folder is locked instead.
FolderLock run_folder_lock(std::string* reason) {
    FolderLock lock = folder_lock(run_folder().dir, reason);
    if (lock == FolderLock::kCannot && run_folder().user) {
        const std::string why = "no lock keeps a second running copy of QVR1Recomp from it: it cannot be read (" +
                                *reason + ")";
        run_folder_refuse(why.c_str());
        lock = folder_lock(run_folder().dir, reason);
    }
    return lock;
}

// The run's folder named as what it is, for the boxes that name it first.
void add_run_folder_name(HostBoxText* box) {
    const RunFolder& run = run_folder();
    if (run.user) {
        host_box_add_text(box, "The user folder ");
        host_box_add_name(box, run.dir.c_str());
        return;
    }
    host_box_add_text(box, "The folder ");
    host_box_add_name(box, run.start.c_str());
    if (run.user_named.empty()) {
        host_box_add_text(box, " (the one QVR1Recomp was started in, used as there is no user folder: none of "
                               "QVR1_USER_DIR, XDG_DATA_HOME and HOME is set)");
        return;
    }
    host_box_add_text(box, " (the one QVR1Recomp was started in, used because the user folder ");
    host_box_add_name(box, run.user_full.c_str());
    host_box_add_text(box, " cannot be used: ");
    // Its names ranked from the user folder's, so what a link names is cut
    // before the folder.
    const int user_rank = box->names.empty() ? 0 : box->names.back().rank;
    host_box_add_named(box, run.refused.c_str(), &run.refused_names, user_rank);
    host_box_add_text(box, ")");
}

// Every file of the run named from its folder's full name, and the copies
// this one starts (the other edition, Change ROM) given that folder by its
// full name, so they resolve it as this one did whatever folder they start
// in.
void name_run_files() {
    const RunFolder& run = run_folder();
    mod_registry_set_file(run_folder_file("mod_registry.ini").c_str());
    settings_file_set_path(nullptr);
    if (!run.user_full.empty()) env_set("QVR1_USER_DIR", run.user ? run.dir.c_str() : run.user_full.c_str());
}

// A name read from the start folder, made whole once, as the system
// resolves it from there: the copies this one starts inherit it by that
// full name, since they may start in another folder (the Mods menu's in
// the user folder). A full name means the same in every folder and stays
// as the user gave it; so does an unset or empty one. Returns the text as
// given.
std::string name_from_start_folder(const char* variable) {
    const char* value = env_value(variable);
    const std::string given = value ? value : "";
    if (!given.empty() && given[0] != '/')
        env_set(variable, path_made_whole(given.c_str(), run_folder().start.c_str()).c_str());
    return given;
}

void user_dir_unlock() {
    if (g_user_dir_lock < 0) return;
    ::close(g_user_dir_lock);
    g_user_dir_lock = -1;
}


// Refused saves of the settings file (on standard error already) show on the
// status line and in the title at once, also while the settings window is
// open. Where the line is too short, the file names the notice gives are
// cut, then its further name (a cartridge's path), not the reason.
void settings_notice_status(const char* text, const TextNames* names) {
    host_status_places(text, names);
    window_title_update();
}

// Said at the end of a run, when there is no status line any more.
void change_rom_not_kept(const char* text, const TextNames*) { std::fprintf(stderr, "change rom: %s\n", text); }

// Every end of a run before the window exists: SDL quit and the last
// attempt at the changes windows.ini refused, said before the process ends
// (a copy it started may be waiting for the folder).
int end_before_window(int code) {
    host_end_quit_sdl();
    settings_save_pending();
    return code;
}

// Start-up failure before the window: box, image freed (when it was
// loaded), and the end above. The box's text names what came from outside
// (app/box_text.h).
int fail_before_window(const char* title, const HostBoxText* text, int code) {
    host_error_box_text(title, text, code);
    std::free(g_host.rom_image);
    g_host.rom_image = nullptr;
    return end_before_window(code);
}

int fail_after_window(const char* title, const HostBoxText* text, int code) {
    host_error_box_text(title, text, code);
    host_teardown();
    return code;
}

// A variable's text, read once ("" when unset).
std::string env_text(const char* name) {
    const char* value = env_value(name);
    return value ? value : "";
}

// Whole positive decimal number, or 0.
long positive_decimal(const char* text) {
    if (!text || !text[0]) return 0;
    long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return 0;
        if (value > (LONG_MAX - 9) / 10) return 0;
        value = value * 10 + (*p - '0');
    }
    return value;
}

} // namespace

HostServices g_host_services;

const char* host_source_revision() { return QVR1_SOURCE_REVISION; }

const char* haptics_status_text() {
    return g_host.haptics_enabled ? "controller stomp haptics on" : "haptics off";
}

uint8_t* host_sram(size_t* size) {
    ConsoleState* con = runtime_console();
    if (!con || !con->cart) {
        *size = 0;
        return nullptr;
    }
    *size = con->cart->sram_size;
    return con->cart->sram;
}

int host_display_available() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return 0;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return 1;
    const char* asked = env_value("SDL_VIDEODRIVER");
    return asked && asked[0];
}

const char* host_self_exe_name() {
    static std::string name;
    if (!name.empty()) return name.c_str();
    // The last part of the whole name: one of a name cut short would be
    // another file's.
    const std::string path = program_file_path();
    const size_t slash = path.rfind('/');
    name = slash != std::string::npos && slash + 1 < path.size() ? path.substr(slash + 1) : "qvr1recomp";
    return name.c_str();
}

int rom_choose_path(int argc, char** argv, std::string* out) {
    out->clear();
    const char* text = argc >= 2 ? argv[1] : env_value("QVR1_ROM");
    char* remembered = nullptr;
    if (!text || !text[0]) {
        remembered = rom_path_remembered();
        text = remembered;
    }
    if (!text || !text[0]) {
        std::free(remembered);
        return 0;
    }
    // The full name where the system takes it; else the name as given,
    // whole: one too long for the system is refused by the opener with its
    // reason, never cut into another file's name.
    const std::string full = path_made_whole(text);
    *out = !full.empty() && full.size() < PATH_MAX ? full : text;
    std::free(remembered);
    return 1;
}

// Enters the user folder; when it cannot be used the run stays in the
// folder it was started in, and the returned text (empty otherwise) tells
// the player so in a box at start. Without a user folder at all the run
// stays there too, and the tier-two defaults are left unset.
HostBoxText user_dir_enter() {
    const RunFolder& run = run_folder();
    HostBoxText notice;
    const bool was_user = run.user;
    if (!user_folder_enter(&notice))
        std::fprintf(stderr, "warning: could not use app data directory: %s\n", run.user_full.c_str());
    // Entering failed after the files were named: they follow the folder.
    if (was_user && !run.user) name_run_files();
    if (run.user_named.empty()) return notice;
    tier2_apply_run_defaults();
    return notice;
}

// The music pack to open at start, or null: pack_named is QVR1_MSU1_PACK's
// value (null when unset).
char* music_pack_startup_path(const char* pack_named) {
    if (env_flag("QVR1_MSU1_DISABLE")) return nullptr;
    if (pack_named && pack_named[0]) return strdup(pack_named);
    return music_pack_path_get();
}

int window_create() {
    // The menu bar does not exist yet: window_apply_size adds it once it does.
    int width = 0, height = 0;
    window_size_for_scale(window_fitting_scale(nullptr, g_host_settings.window_scale), &width, &height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (env_flag("QVR1_SMOKE_TEST_HIDDEN")) flags |= SDL_WINDOW_HIDDEN;
    g_host.window = SDL_CreateWindow("QVR1Recomp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     flags);
    if (!g_host.window) return 0;
    menu_platform_init(g_host.window);
    char error[kHostBoxTextBytes] = "";
    if (!presenter_select(g_host.window, error, sizeof error)) {
        SDL_SetError("%s", error[0] ? error : "no presenter available");
        return 0;
    }
    return 1;
}

void pacing_start() {
    // In-between frames need a presenter that shows them (see the F10 command).
    framegen_set_enabled(host_pref_framegen() && presenter_is_d3d11());
    pacing_init();
    g_host_refresh_hz = pacing_refresh_hz();
}

int startup_route_run(const char* path, char* error, size_t capacity) {
    if (!path || !path[0]) return 1;
    if (!input_script_load(path, error, capacity)) return 0;
    g_host.frame_width = ws_frame_width();
    ws_bind_framebuffer(g_frame_buffer, static_cast<uint32_t>(g_host.frame_width) * 4);
    long count = 0;
    int ok = 1;
    while (!input_script_done()) {
        ScriptRequests requests{};
        bool failed = false;
        const uint32_t mask = input_script_next(runtime_wram(), &requests, &failed);
        if (failed) {
            std::snprintf(error, capacity, "%s", input_script_error());
            ok = 0;
            break;
        }
        if (requests.checkpoint || requests.state_save || requests.state_load) {
            std::snprintf(error, capacity, "startup routes may contain only input and wait operations");
            ok = 0;
            break;
        }
        if (!requests.input) continue;
        if (count >= kStartupRouteFrameLimit) {
            std::snprintf(error, capacity, "startup route exceeded its %ld-frame safety limit",
                          kStartupRouteFrameLimit);
            ok = 0;
            break;
        }
        ++count;
        runtime_run_frame(mask);
        if (!g_bus.off_rails && game_is_running() == 1) {
            host_render_frame();
            continue;
        }
        std::snprintf(error, capacity, "startup route stopped at frame %ld (resume=$%06x)", count,
                      static_cast<unsigned>(game_resume_pc()));
        ok = 0;
        break;
    }
    input_script_clear();
    if (ok) std::fprintf(stderr, "startup: completed %s in %ld frames\n", path, count);
    return ok;
}

void host_teardown() {
    // The end of the run (the edition switch's, a failure's after the
    // window): a further signal is noted from here on.
    host_end_signals_hold();
    menu_platform_shutdown();
    presenter_shutdown();
    pacing_shutdown();
    framegen_bg_worker_stop();
    char error[kHostBoxTextBytes] = "";
    if (!wram_dump_close(&g_host_services.wram_dump, error, sizeof error))
        std::fprintf(stderr, "wram_dump: %s\n", error);
    session_logs_close();
    flight_recorder_free();
    playback_free(&g_host_services.pad_table);
    playback_free(&g_host_services.assist_table);
    if (g_host.assist_log) {
        std::fclose(g_host.assist_log);
        g_host.assist_log = nullptr;
    }
    rewind_ring_free();
    haptics_stop();
    controllers_close_all();
    if (g_host.music_pack) {
        msu1_pack_close(g_host.music_pack);
        g_host.music_pack = nullptr;
    }
    host_audio_close();
    if (g_host.window) {
        closed_window_destroy(g_host.window);
        g_host.window = nullptr;
    }
    std::free(g_host.rom_image);
    g_host.rom_image = nullptr;
    g_host.rom_size = 0;
    host_end_quit_sdl();
    // Changes windows.ini refused during the run: a last attempt.
    settings_save_pending();
    // Everything is written: a copy started next (a restart on a new image)
    // may take the folder.
    user_dir_unlock();
}

// The boxes' buffers hold every failure text of the in-game save whole.
static_assert(kHostBoxTextBytes >= kSramErrorTextBytes, "a save failure's box text would be cut");

bool host_sram_save(bool force, char* error, size_t capacity, TextNames* error_names) {
    size_t size = 0;
    uint8_t* sram = host_sram(&size);
    if (savestate_unchecked_loads() > 0) sram_keep_backup_once(&g_host_services.sram);
    return sram_save(&g_host_services.sram, sram, size, force, error, capacity, error_names);
}

bool host_sram_failure_report(const char* error, const TextNames* names) {
    // A hidden run's box is its line on standard error alone.
    const HostBoxText box = host_box_named_message(error, names);
    host_error_box_text("Unable to write in-game saves", &box, 13);
    return !env_flag("QVR1_SMOKE_TEST_HIDDEN");
}

bool host_final_sram_save(char* message, size_t capacity) {
    size_t size = 0;
    uint8_t* sram = host_sram(&size);
    if (!sram || g_bus.off_rails || game_is_running() == 0) return true;
    char error[kHostBoxTextBytes] = "";
    TextNames names = {};
    if (host_sram_save(true, error, sizeof error, &names)) return true;
    // As at the end of a run: the box again; the cartridge RAM stays in this
    // copy, which goes on running.
    host_sram_failure_report(error, &names);
    if (message && capacity)
        std::snprintf(message, capacity,
                      "the other edition was not started: the in-game save could not be written, so this copy "
                      "keeps running");
    return false;
}

namespace {

// The UI's way into the app: its commands in, the status line out.
void ui_link_command(void*, int command) { host_menu_command(command); }
void ui_link_apply_settings(void*, HostSettings* edited) { settings_apply(edited); }
void ui_link_set_assist(void*, int flag) { assist_set_enabled(flag); }
void ui_link_show_frame(void*) { host_show_frame(); }
const char* ui_link_status_text(void*) { return g_host.status_text; }
constexpr UiAppLink kUiLink = {nullptr, ui_link_command, ui_link_apply_settings, ui_link_set_assist,
                               ui_link_show_frame, ui_link_status_text};

}  // namespace

int host_main(int argc, char** argv) {
    // A reader of standard output or standard error that goes away (a pipe
    // into `head`, a pager that quits) and a file-size limit fail the writes
    // (EPIPE, EFBIG) instead of ending the run: a save, a state or a log
    // says so as on a full disk, a line to a stream is lost, and the run
    // goes on to its end and its own exit code. The programs this one starts
    // (the modified edition, a restart on a new image) begin with the
    // signals' defaults.
    write_signals_setup();
    // Every line reaches its stream when it is written, to a terminal, a file
    // or a pipe alike, so a run that is killed keeps what it said: standard
    // output line by line, standard error at once.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    // When this run began: leftovers of earlier runs are older.
    timespec started{};
    clock_gettime(CLOCK_REALTIME, &started);
    // Thread priorities count from the value the process starts with, taken
    // here before any thread is started or raised.
    thread_priority_record_base();
    title_locale_set_utf8();
    // 1-2: SDL owns no entry point here; the modified edition may take over.
    SDL_SetMainReady();
    host_session_reset();
    ui_app_set(&kUiLink);
    // The self-tests (recognised first) use no file of the user folder: it
    // is neither resolved, made, locked nor read for them, and they run
    // whether another copy holds it or not.
    const bool self_test =
        argc >= 2 && (std::strcmp(argv[1], "--graphics-test") == 0 || std::strcmp(argv[1], "--haptics-test") == 0 ||
                      (argc == 3 && std::strcmp(argv[1], "--platform-test") == 0));
    // One running copy per user folder, held from before the first file
    // there is read (the edition switch's key file, windows.ini): a copy
    // that meets another's lock reads and writes nothing there, says so
    // below and ends.
    std::string lock_reason;
    const FolderLock folder_lock_state = self_test ? FolderLock::kTaken : run_folder_lock(&lock_reason);
    const bool folder_held = folder_lock_state != FolderLock::kTaken;
    if (!folder_held && !self_test) name_run_files();
    // The names read from the start folder, each made whole once. The
    // cartridge argument reaches the copies by its full name too.
    std::string pack_given, rom_given, pack_named;
    std::string cartridge_argument;
    if (!self_test) {
        // QVR1_MSU1_PACK is opened by its full name, which the copies this
        // one starts are given too.
        pack_given = name_from_start_folder("QVR1_MSU1_PACK");
        pack_named = env_text("QVR1_MSU1_PACK");
        const std::string rom_variable = name_from_start_folder("QVR1_ROM");
        rom_given = argc >= 2 ? argv[1] : rom_variable;
        for (const char* variable : {"QVR1_WREN_ROM", "XDG_DATA_HOME", "HOME"}) name_from_start_folder(variable);
        if (argc >= 2) cartridge_argument = path_made_whole(argv[1], run_folder().start.c_str());
    }
    // The final state's file: named once, written relative to the user
    // folder at the end.
    const std::string state_output = env_text("QVR1_SAVESTATE_OUTPUT");
    // The start-up check may name the key file and why it was not changed
    // (the key file writer's words whole).
    char message[kModRefusalBytes + 512] = "";
    if (!folder_held && !self_test) {
        std::vector<const char*> check_argv(argv, argv + argc);
        if (argc >= 2) check_argv[1] = cartridge_argument.c_str();
        if (wren_mod_relaunch_check(argc, check_argv.data(), kSiblingExe, message, sizeof message)) return 0;
        print_wren_message(message);
    }

    // 3-5: SDL with an OpenGL 3.3 core context.
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    SDL_SetHint("SDL_VIDEO_MAC_FULLSCREEN_SPACES", "0");
    // An X error about a window the program has closed is no reason to end
    // the run (present/closed_windows.h): the handler is in place before
    // SDL's video starts, so SDL's own handler passes errors on to it.
    closed_windows_guard_x_errors();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL initialization failed: %s\n", SDL_GetError());
        return 3;
    }
    // SDL turns SIGTERM and SIGINT into a quit request; SIGHUP (the
    // terminal closed) ends the run the same way.
    host_hangup_take();
    // The window system's events tell a key typed again from a held one.
    key_retype_start();
    // SDL falls back to its window-less drivers when no display server can
    // be reached; only a run that asked for one of them by name may use it.
    if (!host_display_available()) {
        std::fprintf(stderr,
                     "QVR1Recomp: no display available (neither DISPLAY nor WAYLAND_DISPLAY reaches a display "
                     "server)\n");
        host_end_quit_sdl();
        return 3;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);

    // 6: self-tests (recognised above, before the user folder).
    if (argc >= 2 && std::strcmp(argv[1], "--graphics-test") == 0) {
        int result = graphics_self_test_gl();
        if (result == 0) {
            const int d3d = graphics_self_test_d3d11();
            if (d3d != 0) result = d3d + 100;
        }
        host_end_quit_sdl();
        return result;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--haptics-test") == 0) {
        const int result = haptics_output_test();
        host_end_quit_sdl();
        return result;
    }
    if (argc == 3 && std::strcmp(argv[1], "--platform-test") == 0) {
        // The test writes its settings files into the folder; without one it
        // would fail at its first save (step 3) with nothing to say why.
        struct stat folder{};
        if (::stat(argv[2], &folder) != 0 || !S_ISDIR(folder.st_mode)) {
            std::fprintf(stderr,
                         "QVR1Recomp: --platform-test: %s is not an existing folder (the test writes its settings "
                         "files there)\n",
                         argv[2]);
            host_end_quit_sdl();
            return 3;
        }
        const int result = platform_self_test(argv[2]);
        if (result != 0) std::fprintf(stderr, "QVR1Recomp: platform self-test failed at step %d\n", result);
        host_end_quit_sdl();
        return result;
    }

    // 7-9: the image. The open dialog works before the game window exists
    // (in a window of its own), so it is installed now.
    settings_set_file_dialog(picker_open_file);
    host_error_box_set_drawer(ui_error_box);
    if (folder_held) {
        // The folder by its full name and as what it is: the holder may
        // have named it otherwise (a link, a relative path).
        HostBoxText box;
        add_run_folder_name(&box);
        if (folder_lock_state == FolderLock::kHeld) {
            host_box_add_text(&box, " is in use by another running copy of QVR1Recomp. Close it and start again.");
        } else {
            host_box_add_text(&box, " cannot be locked against a second running copy of QVR1Recomp: ");
            host_box_add_message(&box, lock_reason.c_str());
            host_box_add_text(&box, ". Start QVR1Recomp in a folder you may read, or name one in QVR1_USER_DIR.");
        }
        return fail_before_window("QVR1Recomp", &box, kExitUserDirInUse);
    }
    std::string rom_choice;
    if (!rom_choose_path(argc, argv, &rom_choice)) {
        // A hidden run opens no picker: it ends as a cancelled choice does,
        // saying how to name the image.
        if (env_flag("QVR1_SMOKE_TEST_HIDDEN"))
            std::fprintf(stderr,
                         "QVR1Recomp: no cartridge image was given: name it as the program's argument or in "
                         "QVR1_ROM (a hidden run opens no picker)\n");
        return end_before_window(0);
    }
    const char* const rom_path = rom_choice.c_str();
    mod_remember_rom_path(rom_path);
    // Change ROM opens its picker beside the running cartridge.
    picker_start_in_folder_of(kRomDialogTitle, rom_path);
    message[0] = '\0';
    const char* const no_args[] = {argv[0], nullptr};
    if (wren_mod_relaunch_check(1, no_args, kSiblingExe, message, sizeof message)) {
        // The other edition waits for this copy's lock: the last attempt at
        // the changes this run kept (the cartridge chosen in the picker
        // among them) is made and said first.
        return end_before_window(0);
    }
    print_wren_message(message);
    char error[kHostBoxTextBytes] = "";
    size_t rom_size = 0;
    g_host.rom_image = rom_load_verified(rom_path, &rom_size, error, sizeof error);
    if (!g_host.rom_image) {
        // The check's message, the path (one run of characters in the box,
        // its bytes on stderr) and what the program admits. An option the
        // program does not know is taken for an image's path; the box then
        // also says where the options are listed.
        HostBoxText box = host_box_own(error);
        host_box_add_text(&box, "\n\n");
        // A relative name as it was given, with the folder it was looked for
        // in (the start folder: the program has not left it yet).
        const bool relative = !rom_given.empty() && rom_given[0] != '/';
        host_box_add_path(&box, relative ? rom_given.c_str() : rom_path);
        host_box_add_text(&box, "\n\n");
        host_box_add_text(&box, rom_expected_text().c_str());
        if (rom_given[0] == '-')
            host_box_add_text(&box, "\n\nThe program's one argument is a cartridge image: README.md and "
                                    "scripts/run.sh --help list what else it takes.");
        return fail_before_window("Unsupported QVR1 ROM", &box, 2);
    }
    g_host.rom_size = rom_size;
    // An image admitted by its own digest runs as the game does: its code
    // on the game's host and picture composition; the headless runner boots
    // other images, on the boards the console model has, with a host of its
    // own.
    bool other_image = false;
    {
        uint8_t digest[32];
        sha256(g_host.rom_image, rom_size, digest);
        other_image = std::memcmp(digest, rom_supported_digest(), 32) != 0;
    }

    // 10: replacement music. A pack closed here says why on the status line
    // at start too: the picker that installed it judged only the folder.
    char music_closed[192] = "";
    if (char* pack_path = music_pack_startup_path(pack_named.c_str())) {
        error[0] = '\0';
        g_host.music_pack = msu1_pack_open(pack_path, error, 192);
        if (g_host.music_pack && msu1_rom_mute(g_host.rom_image, rom_size, error, 192)) {
            std::fprintf(stderr, "msu1: replacement music active from %s\n", pack_path);
        } else {
            std::fprintf(stderr, "warning: MSU-1 music disabled: %s\n", error);
            // A pack that did not open: which folder, and where it was named
            // (the message has no room for a whole path).
            if (!g_host.music_pack) {
                if (pack_named.empty())
                    std::fprintf(stderr, "warning: MSU-1 pack folder (the settings file): %s\n", pack_path);
                else
                    std::fprintf(stderr, "warning: MSU-1 pack folder (QVR1_MSU1_PACK): %s%s\n", pack_given.c_str(),
                                 pack_given[0] == '/' ? "" : (" (relative to " + run_folder().start + ")").c_str());
            }
            std::snprintf(music_closed, sizeof music_closed, "%.191s", error[0] ? error : "the pack could not be opened");
            if (g_host.music_pack) msu1_pack_close(g_host.music_pack);
            g_host.music_pack = nullptr;
        }
        std::free(pack_path);
    }

    // 11-14: user directory (its lock is held since the start), settings,
    // aspect and level edge.
    const HostBoxText user_dir_notice = user_dir_enter();
    if (!user_dir_notice.line.empty()) host_error_box_text("QVR1Recomp", &user_dir_notice, 0);
    settings_set_notice(settings_notice_status);
    // Folders of music-pack imports that were killed half way.
    const std::string& run_dir = run_folder().dir;
    const int64_t started_ns = static_cast<int64_t>(started.tv_sec) * 1000000000 + started.tv_nsec;
    if (const int stale = music_pack_remove_stale_imports(run_dir.c_str(), started_ns))
        std::fprintf(stderr, "music packs: removed %d unfinished import folder(s)\n", stale);
    // Temporary files of writers killed before their rename.
    if (const int stale = user_folder_remove_temp_files(run_dir.c_str(), started_ns))
        std::fprintf(stderr, "user folder: removed %d temporary file(s) left by unfinished saves\n", stale);
    // And those of the final snapshot's file, which may lie anywhere.
    if (const char* output = state_output.c_str(); output[0])
        if (const int stale = state_output_remove_temp_files(output, started_ns))
            std::fprintf(stderr, "QVR1_SAVESTATE_OUTPUT: removed %d temporary file(s) of %s left by unfinished saves\n",
                         stale, output);
    char settings_problem[4400] = "";
    TextNames settings_problem_names = {};
    if (!settings_file_check(settings_problem, sizeof settings_problem, &settings_problem_names))
        std::fprintf(stderr, "warning: %s\n", settings_problem);
    // The picture overrides, the aspect and the level edge given in the
    // environment are this start's: saves keep the file's values for them.
    settings_load_run(&g_host_settings);
    screen_filter_bind(&g_screen_filter_binding, g_host_settings.screen);
    const int32_t file_aspect = g_host_settings.aspect;
    const char* aspect = env_value("QVR1_ASPECT");
    bool aspect_given = true;
    if (aspect && std::strcmp(aspect, "16:10") == 0)
        ws_set_aspect(1);
    else if (aspect && std::strcmp(aspect, "4:3") == 0)
        ws_set_aspect(0);
    else if (aspect && std::strcmp(aspect, "16:9") == 0)
        ws_set_aspect(2);
    else if (env_present("QVR1_WIDESCREEN")) {
        const char* wide = env_value("QVR1_WIDESCREEN");  // set but empty also switches it on
        ws_set_widescreen(!(wide && wide[0] == '0'));
    }
    else {
        ws_set_aspect(g_host_settings.aspect);
        aspect_given = false;
    }
    if (aspect_given) settings_override_hold(offsetof(HostSettings, aspect), file_aspect, ws_aspect_index());
    g_host_settings.aspect = ws_aspect_index();
    ws_set_edge_mode(static_cast<uint32_t>(graphics_pref_edge()));
    int edge = 0;
    const char* edge_text = env_value("QVR1_WIDESCREEN_EDGE");
    if (edge_text && edge_text[0] && edge_mode_parse(edge_text, &edge)) {
        ws_set_edge_mode(static_cast<uint32_t>(edge));
        settings_override_hold(offsetof(HostSettings, edge), g_host_settings.edge, edge);
        g_host_settings.edge = edge;
    }

    // 15-16: the machine.
    stream_set_rom(g_host.rom_image, rom_size);
    // The prefetch guard's lines go to the session's lifecycle trace.
    static const PrefetchLogSink kPrefetchLogSink = {prefetch_log_context_reset, prefetch_log_event,
                                                     prefetch_log_write_set};
    prefetch_set_log_sink(&kPrefetchLogSink);
    runtime_set_game_hooks(game_hooks_get());
    msu1_set_rom_path(rom_path);
    if (!recomp_runtime_init(g_host.rom_image, static_cast<uint32_t>(rom_size))) {
        const HostBoxText box = host_box_own("The runtime rejected the verified ROM.");
        return fail_before_window("QVR1Recomp", &box, 4);
    }
    // The translation against this cartridge: a routine whose listed bytes
    // differ runs in the interpreter (one log line each).
    const size_t interpreted_routines = listing_check_at_load(runtime_console()->cart);

    // 17-20: saves, states and the start-up route.
    {
        size_t sram_size = 0;
        uint8_t* sram = host_sram(&sram_size);
        error[0] = '\0';
        if (sram_size == 0) {
            // An image without battery RAM has nothing to keep: it runs
            // without in-game saves (the tracker stays unloaded, so nothing
            // is ever written).
            std::fprintf(stderr, "[sram] this cartridge has no battery RAM: no in-game saves are kept\n");
        } else if (sram_size != kSramFileBytes) {
            std::snprintf(error, sizeof error,
                          "This cartridge has %zu bytes of battery RAM; the save file saves/save.srm holds the "
                          "game's %zu bytes. Nothing was read or written.",
                          sram_size, kSramFileBytes);
            const HostBoxText box = host_box_own(error);
            return fail_before_window("Unable to load in-game saves", &box, 13);
        } else if (!sram_load(&g_host_services.sram, sram, sram_size, error, sizeof error)) {
            const HostBoxText box = host_box_message(error);
            return fail_before_window("Unable to load in-game saves", &box, 13);
        }
    }
    const char* state_input = env_value("QVR1_SAVESTATE_INPUT");
    const bool have_state_input = state_input && state_input[0];
    if (have_state_input) {
        char reason[kHostBoxTextBytes];
        if (!savestate_read_file_reason(state_input, reason, sizeof reason)) {
            // The box says why the named state was not loaded.
            const HostBoxText box = host_box_state_input(state_input, reason);
            return fail_before_window("QVR1Recomp", &box, 20);
        }
    }
    const char* bundle = env_value("QVR1_GLASSVAULT_STATE");
    if (bundle && bundle[0]) {
        if (have_state_input) {
            const HostBoxText box =
                host_box_own("QVR1_GLASSVAULT_STATE and QVR1_SAVESTATE_INPUT cannot be used together.");
            return fail_before_window("QVR1Recomp", &box, 20);
        }
        error[0] = '\0';
        if (!portable_state_import(bundle, error, sizeof error)) {
            const HostBoxText box = host_box_named_input(error, "QVR1_GLASSVAULT_STATE", bundle);
            return fail_before_window("QVR1Recomp", &box, 20);
        }
    }
    error[0] = '\0';
    const char* route = env_value("QVR1_STARTUP_SCRIPT");
    if (!startup_route_run(route, error, sizeof error)) {
        const HostBoxText box = host_box_named_input(error, "QVR1_STARTUP_SCRIPT", route);
        return fail_before_window("QVR1Recomp Playtest", &box, 21);
    }

    // 21-25: switches, rumble, music cue, smoke test, frame buffer.
    g_host.paused = env_flag("QVR1_START_PAUSED");
    g_host.scaling_mode = host_pref_scaling();
    g_host.haptics_enabled = host_pref_haptics();
    g_host.square_pixels = host_pref_square_pixels() || env_flag("QVR1_SQUARE_PIXELS");
    if (env_present("QVR1_HAPTICS")) g_host.haptics_enabled = env_flag("QVR1_HAPTICS");
    if (g_host.haptics_enabled && !haptics_start()) {
        std::fprintf(stderr, "warning: haptic worker unavailable: %s\n", SDL_GetError());
        g_host.haptics_enabled = 0;
    }
    if (g_host.music_pack) msu1_pack_reset_cue(g_host.music_pack);
    music_cue_update();
    g_host.smoke_test_frames = static_cast<int>(positive_decimal(env_value("QVR1_SMOKE_TEST_FRAMES")) > INT_MAX
                                                    ? INT_MAX
                                                    : positive_decimal(env_value("QVR1_SMOKE_TEST_FRAMES")));
    g_host.frame_width = ws_frame_width();
    ws_bind_framebuffer(g_frame_buffer, static_cast<uint32_t>(g_host.frame_width) * 4);
    if (g_host.paused) host_render_frame();

    // 26-31: window and services.
    if (!window_create()) {
        const HostBoxText box = host_box_message(SDL_GetError());
        return fail_after_window("QVR1Recomp", &box, 3);
    }
    controls_load(&g_controls);
    menu_bar_create();
    window_apply_size();
    host_audio_open();
    controllers_open_new();
    const char* pad_play = env_value("KESTRUN_INPUT_PLAY");
    if (pad_play && pad_play[0]) {
        error[0] = '\0';
        if (!playback_load(pad_play, &g_host_services.pad_table, error, sizeof error)) {
            const HostBoxText box = host_box_named_input(error, "KESTRUN_INPUT_PLAY", pad_play);
            return fail_after_window("Input playback failed", &box, 20);
        }
    }
    error[0] = '\0';
    TextNames wram_names = {};
    if (wram_dump_open(&g_host_services.wram_dump, error, sizeof error, &wram_names) < 0) {
        // The message names the files at its places (the folder of a
        // relative name, what a link names): the box cuts them, not the
        // reason.
        const HostBoxText box = host_box_named_message(error, &wram_names);
        return fail_after_window("WRAM dump setup failed", &box, 20);
    }
    {
        char build[128];
        std::snprintf(build, sizeof build, "%s %s", host_source_revision(), kBuildVersion);
        flight_recorder_set_build(build);
    }
    error[0] = '\0';
    if (flight_recorder_init(error, sizeof error) < 0) {
        const HostBoxText box = host_box_message(error);
        return fail_after_window("Flight recorder setup failed", &box, 20);
    }
    const char* assist_play = env_value("QVR1_ASSIST_TEST_INPUT");
    if (assist_play && assist_play[0]) {
        error[0] = '\0';
        if (!playback_load(assist_play, &g_host_services.assist_table, error, sizeof error)) {
            const HostBoxText box = host_box_named_input(error, "QVR1_ASSIST_TEST_INPUT", assist_play);
            return fail_after_window("Assist test input failed", &box, 20);
        }
        // The assists are on for this run alone: windows.ini keeps the
        // user's switch until the run sets it.
        controls_override_hold(offsetof(ControlsConfig, assist_enabled), g_controls.assist_enabled, 1);
        g_controls.assist_enabled = 1;
        const char* log = env_value("QVR1_ASSIST_TEST_LOG");
        g_host.assist_log = output_log_open("assist", "QVR1_ASSIST_TEST_LOG", log, OutputFileMode::kTruncate);
    }

    // 32-35: status, fullscreen, first picture, clocks.
    {
        char hint[sizeof g_host.status_text];
        if (g_host.music_pack && msu1_pack_current_track(g_host.music_pack))
            std::snprintf(hint, sizeof hint, "MSU-1 track %u | %s", msu1_pack_current_track(g_host.music_pack),
                          haptics_status_text());
        else if (g_host.music_pack)
            std::snprintf(hint, sizeof hint, "MSU-1 waiting for music cue | %s", haptics_status_text());
        else
            std::snprintf(hint, sizeof hint, "Z/X/S/A controls | %s", haptics_status_text());
        const std::string listing = interpreted_routines ? listing_check_summary(interpreted_routines) : "";
        if (other_image) std::fprintf(stderr, "%s\n", kOtherImageNotice);
        const StartStatusInputs start = {hint,
                                         listing.c_str(),
                                         other_image ? kOtherImageNotice : nullptr,
                                         music_closed,
                                         settings_problem,
                                         &settings_problem_names,
                                         settings_start_notice(),
                                         settings_start_notice_names()};
        char text[sizeof g_host.status_text];
        const bool news = start_status_format(&start, text, sizeof text);
        host_status("%s", text);
        // The controls or music hint alone is no news.
        if (!news) g_host.status_news_until_ms = 0;
    }
    // Fullscreen asked for this start alone is not the user's setting.
    if (env_flag("QVR1_START_FULLSCREEN") && !g_host_settings.fullscreen)
        settings_override_hold(offsetof(HostSettings, fullscreen), 0, 1);
    if (env_flag("QVR1_START_FULLSCREEN") || g_host_settings.fullscreen) fullscreen_set_at_start();
    host_ui_refresh();
    // The stall test is read before pacing starts, so the pacing log's header
    // reports it; it still sleeps only once, in the frame statistics.
    pacing_test_stall_init(&g_pacing_stall);
    pacing_start();
    // Pacing decides whether frame generation runs (the settings file and
    // QVR1_FRAMEGEN): the smooth-animation mark and its greying follow what
    // runs, so the first F10 turns it off only when it was on.
    host_ui_refresh();
    host_show_frame();
    frame_clock_init(&g_frame_clock);
    // A state jump (rewind, quick load) ends input playback.
    rewind_bind_frame_state(nullptr, &g_host_services.pad_table);

    // 36: the host frame loop.
    host_frame_loop_run();

    // The end of the run: a further signal is noted from here on.
    host_end_signals_hold();
    char snapshot_reason[sizeof(FileWriter::message)] = "";
    const bool snapshot_failed =
        !state_output.empty() &&
        !savestate_write_file_reason(state_output.c_str(), snapshot_reason, sizeof snapshot_reason);
    // The writer's words name the step and the path that failed; a relative
    // name, the folder it is in.
    if (snapshot_failed)
        std::fprintf(stderr, "final snapshot failed: %s%s\n", snapshot_reason,
                     relative_path_note(state_output.c_str()).c_str());
    frame_clock_summary(&g_frame_clock);
    bool saved = g_bus.off_rails || game_is_running() == 0;
    if (!saved) {
        error[0] = '\0';
        TextNames names = {};
        saved = host_sram_save(true, error, sizeof error, &names);
        if (!saved) host_sram_failure_report(error, &names);
    }
    host_teardown();
    if (saved && g_host.change_rom_path[0]) {
        mod_remember_rom_path(g_host.change_rom_path);
        message[0] = '\0';
        // The edition this run has: the other one only while the start-up
        // check found its program.
        static const ModLaunchSteps kSteps = {nullptr, change_rom_not_kept};
        if (wren_mod_toggle(mod_enabled_this_run(), kSiblingExe, host_self_exe_name(), &kSteps, message,
                            sizeof message))
            return 0;
        if (message[0]) std::fprintf(stderr, "change rom: %s\n", message);
    }
    // A snapshot asked for and not written is a failure of the run, though
    // a lost in-game save weighs more, and a hidden run cut short by its
    // WRAM dump more than the snapshot of where it stopped.
    if (!saved) return 13;
    if (g_host.wram_dump_failed) return kExitWramDumpFailed;
    return snapshot_failed ? kExitFinalSnapshotFailed : 0;
}
