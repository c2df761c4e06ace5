#include "app/user_folder.h"

#include <string>

#include "file_sync.h"

namespace {

// The files that writers replace through a temporary file beside them.
const char* const kUserFolderFiles[] = {
    "windows.ini",      // settings
    "mod_registry.ini", // the edition switch's key file
    "quicksave.state",  // quick-save slots
    "slot2.state",     "slot3.state", "slot4.state", "slot5.state",
};
const char* const kSavesFolderFiles[] = {"save.srm"};  // in-game save

} // namespace

int user_folder_remove_temp_files(const char* dir, int64_t before_ns) {
    if (!dir || !dir[0]) dir = ".";
    const std::string saves = std::string(dir) + "/saves";
    return remove_stale_temp_files(dir, kUserFolderFiles, sizeof kUserFolderFiles / sizeof *kUserFolderFiles,
                                   before_ns) +
           remove_stale_temp_files(saves.c_str(), kSavesFolderFiles,
                                   sizeof kSavesFolderFiles / sizeof *kSavesFolderFiles, before_ns);
}
