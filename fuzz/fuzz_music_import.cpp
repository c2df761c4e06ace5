// Fuzzes the music-pack archive import: arbitrary bytes as a ZIP archive,
// imported into a scratch user directory; an imported folder is removed
// again so runs do not fill the disk.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_file.h"
#include "music/music_pack_import.h"
#include "tests/support/scratch_folder.h"

namespace {
const char* user_dir() {
    static std::string path;
    if (path.empty()) {
        path = scratch_folder_make("qvr1_fuzz_user_");
        if (path.empty()) std::abort();
    }
    return path.c_str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small inputs keep deflate bombs to a few megabytes per run.
    if (size > 16384) return 0;
    const char* archive = fuzz_file_with(data, size);
    char message[256];
    char* folder = music_pack_import_archive(archive, user_dir(), message, sizeof message);
    if (folder) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::free(folder);
    } else if (!message[0]) {
        std::abort();  // a failure always says why
    }
    return 0;
}
