#include "settings/run_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "util/env.h"

namespace {

struct RunFolderState {
    bool resolved = false;
    RunFolder folder;
};
RunFolderState g_run;

std::string working_folder() {
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) ? cwd : ".";
}

// The user folder as named: QVR1_USER_DIR, else the per-user data folder
// by the rule SDL's preference path follows (XDG_DATA_HOME, else
// HOME/.local/share), where an empty variable counts as unset: SDL would
// take an empty one for the root folder.
std::string user_folder_named() {
    const char* dir = env_value("QVR1_USER_DIR");
    if (dir && dir[0]) return dir;
    std::string path;
    if (const char* data = env_value("XDG_DATA_HOME"); data && data[0])
        path = std::string(data) + "/Larkspur/QVR1Recomp";
    else if (const char* home = env_value("HOME"); home && home[0])
        path = std::string(home) + "/.local/share/Larkspur/QVR1Recomp";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void resolve(RunFolder* f) {
    *f = RunFolder{};
    f->start = working_folder();
    f->dir = f->start;
    f->user_named = user_folder_named();
    if (f->user_named.empty()) return;
    std::filesystem::path full(f->user_named);
    if (full.is_relative()) full = std::filesystem::path(f->start) / full;
    f->user_full = full.lexically_normal().string();
    while (f->user_full.size() > 1 && f->user_full.back() == '/') f->user_full.pop_back();
    std::error_code made;
    std::filesystem::create_directories(f->user_full, made);
    struct stat st{};
    if (::stat(f->user_full.c_str(), &st) != 0) {
        const int why = errno;
        f->refused = std::string("it cannot be made: ") + (made ? made.message() : std::strerror(why));
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        f->refused = "it is not a folder";
        return;
    }
    char real[PATH_MAX];
    if (::access(f->user_full.c_str(), X_OK) != 0 || !::realpath(f->user_full.c_str(), real)) {
        f->refused = std::string("it cannot be entered: ") + std::strerror(errno);
        return;
    }
    f->dir = real;
    f->user = true;
}

}  // namespace

const RunFolder& run_folder() {
    if (!g_run.resolved) {
        resolve(&g_run.folder);
        g_run.resolved = true;
    }
    return g_run.folder;
}

void run_folder_refuse(const char* reason) {
    run_folder();
    RunFolder& f = g_run.folder;
    if (!f.user) return;
    f.user = false;
    f.dir = f.start;
    f.refused = reason ? reason : "";
}

std::string run_folder_file(const char* name) {
    const std::string& dir = run_folder().dir;
    return dir == "/" ? "/" + std::string(name) : dir + "/" + name;
}

void run_folder_reset_for_test() { g_run = RunFolderState{}; }
