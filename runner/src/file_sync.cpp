/*
 * Writes buffers out in full and commits renames by syncing the folder that holds a path.
 */
#include "file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

bool fd_write_all(int fd, const void* bytes, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

void fsync_directory(const char* dir) {
    const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void fsync_parent_directory(const char* path) {
    char dir[4096];
    const char* slash = std::strrchr(path, '/');
    // For "saves/a.srm" the slash is at offset 5, so the folder is "saves".
    if (!slash) {
        std::snprintf(dir, sizeof dir, ".");
    } else if (slash == path) {
        std::snprintf(dir, sizeof dir, "/");
    } else if (std::snprintf(dir, sizeof dir, "%.*s", static_cast<int>(slash - path), path) >=
               static_cast<int>(sizeof dir)) {
        // A cut-off name could denote another directory, so an overlong folder name is skipped and
        // nothing is synced.
        return;
    }
    fsync_directory(dir);
}
