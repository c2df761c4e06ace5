#include "app/user_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
const char* const kSavesFolderFiles[] = {"save.srm", "save.srm.bak"};  // in-game save and its backup

// Each file of the list, in the folder open as folder: its temporary files
// beside it and, for a symbolic link, beside the link's target, where its
// writer puts them. By their names in the folder, so no full name need fit.
int remove_temp_files_in(int folder, const char* const* names, size_t count, int64_t before_ns) {
    int removed = 0;
    for (size_t i = 0; i < count; ++i) removed += remove_stale_temp_files_at(folder, names[i], before_ns);
    return removed;
}

} // namespace

int user_folder_remove_temp_files(const char* dir, int64_t before_ns) {
    if (!dir || !dir[0]) dir = ".";
    // The user folder opened once, saves/ from it: "<dir>/saves/<name>" may
    // pass what the system takes in one name where dir does not.
    const int user = ::open(dir, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (user < 0) return 0;
    constexpr size_t kUser = sizeof kUserFolderFiles / sizeof *kUserFolderFiles;
    constexpr size_t kSaves = sizeof kSavesFolderFiles / sizeof *kSavesFolderFiles;
    int removed = remove_temp_files_in(user, kUserFolderFiles, kUser, before_ns);
    const int saves = ::openat(user, "saves", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (saves >= 0) {
        removed += remove_temp_files_in(saves, kSavesFolderFiles, kSaves, before_ns);
        ::close(saves);
    }
    ::close(user);
    return removed;
}

int state_output_remove_temp_files(const char* path, int64_t before_ns) {
    if (!path || !path[0]) return 0;
    return remove_stale_temp_files_of(path, before_ns);
}

void user_folder_notice(const RunFolder& folder, HostBoxText* notice) {
    *notice = HostBoxText{};
    if (folder.user || folder.refused.empty()) return;
    host_box_add_text(notice, "The user folder ");
    host_box_add_name(notice, folder.user_full.c_str());
    host_box_add_text(notice, " cannot be used: ");
    // Its names ranked from the user folder's (the first name: rank 0), so
    // what a link names is cut before the folder.
    host_box_add_named(notice, folder.refused.c_str(), &folder.refused_names, 0);
    host_box_add_text(notice, ". Saves, states, settings, the edition switch and music packs are read from and "
                              "written to ");
    host_box_add_name(notice, folder.start.c_str());
    // Saves that are kept elsewhere can only be where the folder is.
    struct stat st{};
    if (::stat(folder.user_full.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        host_box_add_text(notice, " for this run, so the saves kept in the user folder do not show; they are not "
                                  "lost.");
    else
        host_box_add_text(notice, " for this run.");
}

bool user_folder_enter(HostBoxText* notice) {
    const RunFolder& folder = run_folder();
    if (folder.user && ::chdir(folder.dir.c_str()) != 0) {
        // Gone or shut since the start: the run stays where it was started.
        const std::string why = std::string("it cannot be entered: ") + std::strerror(errno);
        run_folder_refuse(why.c_str());
    }
    if (notice) user_folder_notice(folder, notice);
    return folder.user || folder.user_named.empty();
}
