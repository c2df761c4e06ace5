#include "app/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/file_sync.h"

namespace {

// The files that writers replace through a temporary file beside them.
const char* const kUserFolderFiles[] = {
    "windows.ini",      // settings
    "mod_registry.ini", // the edition switch's key file
    "quicksave.state",  // quick-save slots
    "slot2.state",     "slot3.state", "slot4.state", "slot5.state",
};
const char* const kSavesFolderFiles[] = {"save.srm"};  // in-game save

// A file of the list that is a symbolic link is replaced at its target, so
// its writer's temporary files are beside the target: they are swept there.
int remove_beside_link_targets(const std::string& dir, const char* const* names, size_t count, int64_t before_ns) {
    int removed = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::string path = dir + "/" + names[i];
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) continue;
        const std::string target = real;
        std::free(real);
        const size_t slash = target.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
        const std::string base = target.substr(slash + 1);
        const char* const one[] = {base.c_str()};
        removed += remove_stale_temp_files(folder.c_str(), one, 1, before_ns);
    }
    return removed;
}

} // namespace

int user_folder_remove_temp_files(const char* dir, int64_t before_ns) {
    if (!dir || !dir[0]) dir = ".";
    const std::string saves = std::string(dir) + "/saves";
    constexpr size_t kUser = sizeof kUserFolderFiles / sizeof *kUserFolderFiles;
    constexpr size_t kSaves = sizeof kSavesFolderFiles / sizeof *kSavesFolderFiles;
    return remove_stale_temp_files(dir, kUserFolderFiles, kUser, before_ns) +
           remove_stale_temp_files(saves.c_str(), kSavesFolderFiles, kSaves, before_ns) +
           remove_beside_link_targets(dir, kUserFolderFiles, kUser, before_ns) +
           remove_beside_link_targets(saves, kSavesFolderFiles, kSaves, before_ns);
}

bool user_folder_enter(const char* dir, std::string* notice) {
    if (notice) notice->clear();
    if (!dir || !dir[0]) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (::chdir(dir) == 0) return true;
    if (notice) {
        char cwd[4096];
        const std::string here = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
        *notice = std::string("The user folder ") + dir +
                  " cannot be used. Saves, states and settings are read from and written to " + here +
                  " for this run, so the saves kept in the user folder do not show; they are not lost.";
    }
    return false;
}
