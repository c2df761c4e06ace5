#include "settings/run_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "util/file_sync.h"
#include "util/path_text.h"

namespace {

struct RunFolderState {
    bool resolved = false;
    RunFolder folder;
    std::vector<std::string> made;  // the folders this run made for the user folder, outermost first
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

// Removes the folders made (outermost first), innermost first; one that
// holds anything by now stays.
void remove_made_folders(std::vector<std::string>* made) {
    for (auto at = made->rbegin(); at != made->rend(); ++at) ::rmdir(at->c_str());
    made->clear();
}

// Makes every missing folder of full (a full name) with mode 0700, less what
// the umask takes, as SDL makes its preference path: saves, states and
// settings are the user's alone. A folder that exists keeps its mode. Each
// folder made is added to made. False with the reason when a part cannot be
// made, the places of the names it gives in names (a part on the way, rank
// 0, what a link there names below it).
bool make_private_folders(const std::string& full, std::string* reason, TextNames* names,
                          std::vector<std::string>* made) {
    for (size_t at = full.find('/', 1);; at = full.find('/', at + 1)) {
        const std::string part = at == std::string::npos ? full : full.substr(0, at);
        const bool last = at == std::string::npos;
        if (::mkdir(part.c_str(), 0700) == 0) {
            made->push_back(part);
        } else {
            const int why = errno;
            struct stat st{};
            const bool there = ::stat(part.c_str(), &st) == 0;
            const int unfollowed = errno;
            if (there) {
                // The last part's kind is judged by the caller.
                if (!last && !S_ISDIR(st.st_mode)) {
                    text_names_add(names, 0, part.size(), 0, true);
                    *reason = part + " is not a folder";
                    return false;
                }
            } else {
                struct stat link{};
                if (::lstat(part.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
                    // The user folder itself is "it"; a part on the way is
                    // named.
                    if (!last) text_names_add(names, 0, part.size(), 0, true);
                    *reason = (last ? std::string("it") : part) + " is ";
                    unfollowed_link_words(reason, names, part.c_str(), unfollowed, 0);
                    return false;
                }
                *reason = std::string("it cannot be made: ") + std::strerror(why);
                return false;
            }
        }
        if (last) return true;
    }
}

// Why the user folder cannot be used ("" when it can), the places of its
// names in f->refused_names; the folders made for it are added to made.
std::string user_folder_refusal(RunFolder* f, std::vector<std::string>* made) {
    // A name the system cannot follow (a folder on the way that may not be
    // searched, a loop of links) is not read by its text.
    int error = 0;
    f->user_full = path_made_whole(f->user_named.c_str(), f->start.c_str(), &error);
    if (error) return std::string("it cannot be looked up: ") + std::strerror(error);
    std::string reason;
    if (!make_private_folders(f->user_full, &reason, &f->refused_names, made)) return reason;
    struct stat st{};
    if (::stat(f->user_full.c_str(), &st) != 0) return std::string("it cannot be made: ") + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    char real[PATH_MAX];
    if (::access(f->user_full.c_str(), X_OK) != 0 || !::realpath(f->user_full.c_str(), real))
        return std::string("it cannot be entered: ") + std::strerror(errno);
    f->dir = real;
    return "";
}

void resolve(RunFolder* f, std::vector<std::string>* made) {
    *f = RunFolder{};
    f->start = working_folder();
    f->dir = f->start;
    f->user_named = user_folder_named();
    if (f->user_named.empty()) return;
    f->refused = user_folder_refusal(f, made);
    // A refused user folder leaves nothing this run made on the way to it.
    if (!f->refused.empty()) remove_made_folders(made);
    f->user = f->refused.empty();
}

}  // namespace

const RunFolder& run_folder() {
    if (!g_run.resolved) {
        resolve(&g_run.folder, &g_run.made);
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
    f.refused_names = {};
    remove_made_folders(&g_run.made);
}

std::string run_folder_file(const char* name) {
    const std::string& dir = run_folder().dir;
    return dir == "/" ? "/" + std::string(name) : dir + "/" + name;
}

void run_folder_reset_for_test() { g_run = RunFolderState{}; }
