#include "file_sync.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
    if (!slash) {
        std::snprintf(dir, sizeof dir, ".");
    } else if (slash == path) {
        std::snprintf(dir, sizeof dir, "/");
    } else if (std::snprintf(dir, sizeof dir, "%.*s", static_cast<int>(slash - path), path) >=
               static_cast<int>(sizeof dir)) {
        return;
    }
    fsync_directory(dir);
}

int temp_file_beside(const char* path, char* temp, size_t capacity) {
    if (!path || !temp || std::snprintf(temp, capacity, "%s.XXXXXX", path) >= static_cast<int>(capacity)) return -1;
    const int fd = ::mkostemp(temp, O_CLOEXEC);
    if (fd < 0) return -1;
    ::fchmod(fd, 0644);
    return fd;
}

bool is_temp_file_of(const char* name, const char* target) {
    if (!name || !target || !target[0]) return false;
    const size_t n = std::strlen(target);
    if (std::strncmp(name, target, n) != 0 || name[n] != '.') return false;
    const char* suffix = name + n + 1;
    for (int i = 0; i < 6; ++i) {
        const char c = suffix[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return suffix[6] == '\0';
}

namespace {

// Whether name is a temporary file of one of the count targets, or (with
// endings) of any file whose name ends with one of them.
bool temp_file_matches(const char* name, const char* const* names, size_t count, bool endings) {
    for (size_t i = 0; i < count; ++i) {
        if (!endings) {
            if (is_temp_file_of(name, names[i])) return true;
            continue;
        }
        const size_t n = std::strlen(name), tail = std::strlen(names[i]);
        if (tail == 0 || n <= tail + 7) continue;
        const std::string target(name, n - 7);
        if (target.compare(target.size() - tail, tail, names[i]) == 0 && is_temp_file_of(name, target.c_str()))
            return true;
    }
    return false;
}

int remove_stale_matching(const char* dir, const char* const* names, size_t count, int64_t before_ns, bool endings) {
    if (!dir || !dir[0] || !names) return 0;
    DIR* d = ::opendir(dir);
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        if (!temp_file_matches(e->d_name, names, count, endings)) continue;
        char path[4200];
        if (std::snprintf(path, sizeof path, "%s/%s", dir, e->d_name) >= static_cast<int>(sizeof path)) continue;
        struct stat st;
        if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const int64_t changed = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (changed >= before_ns) continue;
        if (::unlink(path) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

} // namespace

int remove_stale_temp_files(const char* dir, const char* const* targets, size_t count, int64_t before_ns) {
    return remove_stale_matching(dir, targets, count, before_ns, false);
}

int remove_stale_temp_files_ending(const char* dir, const char* const* endings, size_t count, int64_t before_ns) {
    return remove_stale_matching(dir, endings, count, before_ns, true);
}

bool replace_file_bytes(const char* path, const void* bytes, size_t n, bool* created) {
    char temp[4200];
    const int fd = temp_file_beside(path, temp, sizeof temp);
    if (created) *created = fd >= 0;
    if (fd < 0) return false;
    bool ok = fd_write_all(fd, bytes, n) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp, path) == 0;
    if (!ok) {
        ::unlink(temp);
        return false;
    }
    fsync_parent_directory(path);
    return true;
}

bool keep_file_copy(const char* path, const char* backup) {
    char staged[4200];
    int fd = temp_file_beside(backup, staged, sizeof staged);
    if (fd < 0) return false;
    // A hard link needs the name free: the reserved file gives way to it.
    ::close(fd);
    fd = -1;
    const bool linked = ::unlink(staged) == 0 && ::link(path, staged) == 0;
    if (!linked) {
        // No hard links here: copy the bytes instead.
        FILE* in = std::fopen(path, "rb");
        if (!in) return false;
        fd = ::open(staged, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        bool ok = fd >= 0;
        uint8_t chunk[4096];
        size_t n;
        while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) ok = fd_write_all(fd, chunk, n);
        ok = !std::ferror(in) && ok;
        std::fclose(in);
        if (fd >= 0) ok = ::fsync(fd) == 0 && ok;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        if (!ok) {
            if (fd >= 0) std::remove(staged);
            return false;
        }
    }
    if (std::rename(staged, backup) != 0) {
        std::remove(staged);
        return false;
    }
    fsync_parent_directory(backup);
    return true;
}

int open_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status) {
    FileOpenStatus dummy;
    if (!status) status = &dummy;
    if (size) *size = 0;
    if (!path || !path[0]) {
        *status = FileOpenStatus::kMissing;
        return -1;
    }
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *status = errno == ENOENT || errno == ENOTDIR ? FileOpenStatus::kMissing
                  : errno == EISDIR                  ? FileOpenStatus::kDirectory
                                                     : FileOpenStatus::kError;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *status = FileOpenStatus::kError;
    } else if (S_ISDIR(st.st_mode)) {
        *status = FileOpenStatus::kDirectory;
    } else if (S_ISFIFO(st.st_mode)) {
        *status = FileOpenStatus::kFifo;
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        *status = FileOpenStatus::kDevice;
    } else if (!S_ISREG(st.st_mode)) {
        *status = FileOpenStatus::kNotRegular;
    } else if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > max_bytes) {
        *status = FileOpenStatus::kTooLarge;
    } else {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
            if (size) *size = static_cast<uint64_t>(st.st_size);
            *status = FileOpenStatus::kOk;
            return fd;
        }
        *status = FileOpenStatus::kError;
    }
    ::close(fd);
    return -1;
}

FILE* fopen_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status) {
    const int fd = open_regular_file(path, max_bytes, size, status);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        if (status) *status = FileOpenStatus::kError;
    }
    return f;
}

const char* file_open_status_text(FileOpenStatus status) {
    switch (status) {
    case FileOpenStatus::kOk: return "is readable";
    case FileOpenStatus::kMissing: return "does not exist";
    case FileOpenStatus::kDirectory: return "is a directory";
    case FileOpenStatus::kFifo: return "is a named pipe";
    case FileOpenStatus::kDevice: return "is a device";
    case FileOpenStatus::kNotRegular: return "is not a regular file";
    case FileOpenStatus::kTooLarge: return "is too large";
    case FileOpenStatus::kError: break;
    }
    return "cannot be opened";
}
