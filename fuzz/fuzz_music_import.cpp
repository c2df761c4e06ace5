// Fuzzes the music-pack archive import: arbitrary bytes as a ZIP archive,
// imported into a scratch user directory; an imported folder is removed
// again so runs do not fill the disk.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz_file.h"
#include "music/music_pack_import.h"

namespace {
const char* user_dir() {
    static char path[256] = {0};
    if (!path[0]) {
        const char* tmp = std::getenv("TMPDIR");
        std::snprintf(path, sizeof path, "%s/qvr1_fuzz_user_XXXXXX", tmp && tmp[0] ? tmp : "/tmp");
        if (!mkdtemp(path)) std::abort();
    }
    return path;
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
