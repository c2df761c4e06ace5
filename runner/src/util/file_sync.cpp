#include "file_sync.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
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

int remove_stale_temp_files_of(const char* path, int64_t before_ns) {
    if (!path || !path[0]) return 0;
    auto sweep_beside = [before_ns](const std::string& file) {
        const size_t slash = file.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
        const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
        if (base.empty()) return 0;
        const char* const one[] = {base.c_str()};
        return remove_stale_temp_files(folder.c_str(), one, 1, before_ns);
    };
    int removed = sweep_beside(path);
    struct stat st;
    if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path, nullptr)) {
            removed += sweep_beside(real);
            std::free(real);
        }
    }
    return removed;
}

// ---- the one writer -------------------------------------------------------------

namespace {

void writer_fail(FileWriter* w, FileWriteStep step, int error_number, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

void writer_fail(FileWriter* w, FileWriteStep step, int error_number, const char* format, ...) {
    w->failed = true;
    w->step = step;
    w->error_number = error_number;
    va_list args;
    va_start(args, format);
    std::vsnprintf(w->message, sizeof w->message, format, args);
    va_end(args);
}

const char* kind_words(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISBLK(mode)) return "it is a block device";
    return "it is not a regular file";
}

// Writes all bytes, keeping errno of the failure (EIO for a write that makes
// no progress). SIGPIPE is held back while writing to a pipe: a reader that
// goes away fails the write with EPIPE instead of ending the program.
bool write_all_keeping_errno(int fd, const uint8_t* p, size_t n, bool pipe) {
    sigset_t pipe_set, old_mask, pending_before;
    if (pipe) {
        sigemptyset(&pipe_set);
        sigaddset(&pipe_set, SIGPIPE);
        sigpending(&pending_before);
        pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
    }
    errno = 0;
    const bool ok = fd_write_all(fd, p, n);
    const int failed = ok ? 0 : errno != 0 ? errno : EIO; // a write without progress leaves errno alone
    if (pipe) {
        // The signal this write raised is taken back before the mask is.
        if (failed == EPIPE && !sigismember(&pending_before, SIGPIPE)) {
            const timespec zero{0, 0};
            while (sigtimedwait(&pipe_set, nullptr, &zero) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    }
    errno = failed;
    return ok;
}

// Opens a device or a pipe in place without waiting, then makes the
// descriptor blocking for the writes.
bool open_in_place(FileWriter* w) {
    const int fd = ::open(w->target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENXIO && w->pipe)
            writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: no program is reading the named pipe", w->target);
        else
            writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: %s", w->target, std::strerror(e));
        return false;
    }
    struct stat st;
    // What was opened is what was looked at: still a device or a pipe.
    if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        ::close(fd);
        writer_fail(w, FileWriteStep::kOpen, 0, "cannot open %s: it changed while it was opened", w->target);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: %s", w->target, std::strerror(e));
        return false;
    }
    w->fd = fd;
    w->in_place = true;
    w->pipe = S_ISFIFO(st.st_mode);
    return true;
}

} // namespace

bool file_writer_open(FileWriter* w, const char* path, unsigned flags) {
    *w = FileWriter{};
    w->flags = flags;
    if (!path || !path[0]) {
        writer_fail(w, FileWriteStep::kRefused, ENOENT, "cannot write a file without a name");
        return false;
    }
    if (std::snprintf(w->target, sizeof w->target, "%s", path) >= static_cast<int>(sizeof w->target)) {
        writer_fail(w, FileWriteStep::kRefused, ENAMETOOLONG, "cannot write %.200s...: the name is too long", path);
        return false;
    }
    struct stat st;
    bool exists = ::lstat(path, &st) == 0;
    if (exists && S_ISLNK(st.st_mode) && !(flags & kFileWriteNoFollow)) {
        char* real = ::realpath(path, nullptr);
        if (!real) {
            const int e = errno;
            char names[4096];
            const ssize_t n = ::readlink(path, names, sizeof names - 1);
            names[n > 0 ? n : 0] = '\0';
            if (e == ENOENT)
                writer_fail(w, FileWriteStep::kFollow, e, "cannot follow the link %s: what it names (%s) does not exist",
                            path, names);
            else
                writer_fail(w, FileWriteStep::kFollow, e, "cannot follow the link %s: %s", path, std::strerror(e));
            return false;
        }
        const bool fits = std::snprintf(w->target, sizeof w->target, "%s", real) < static_cast<int>(sizeof w->target);
        std::free(real);
        if (!fits) {
            writer_fail(w, FileWriteStep::kFollow, ENAMETOOLONG, "cannot follow the link %s: its target's name is too long",
                        path);
            return false;
        }
        exists = ::lstat(w->target, &st) == 0;
    }
    if (exists && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        w->pipe = S_ISFIFO(st.st_mode);
        return open_in_place(w);
    }
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        writer_fail(w, FileWriteStep::kRefused, 0, "cannot write %s: %s", w->target, kind_words(st.st_mode));
        return false;
    }
    // A regular file (or a link replaced itself) keeps its permissions.
    w->replaces = exists && S_ISREG(st.st_mode);
    w->mode = w->replaces ? (st.st_mode & 07777) : 0644;
    if (std::snprintf(w->temp, sizeof w->temp, "%s.XXXXXX", w->target) >= static_cast<int>(sizeof w->temp)) {
        w->temp[0] = '\0';
        writer_fail(w, FileWriteStep::kCreateTemp, ENAMETOOLONG,
                    "cannot create the temporary file beside %s: the name is too long", w->target);
        return false;
    }
    const int fd = ::mkostemp(w->temp, O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        w->temp[0] = '\0';
        writer_fail(w, FileWriteStep::kCreateTemp, e, "cannot create the temporary file beside %s: %s", w->target,
                    std::strerror(e));
        return false;
    }
    ::fchmod(fd, static_cast<mode_t>(w->mode));
    w->fd = fd;
    return true;
}

bool file_writer_write(FileWriter* w, const void* bytes, size_t n) {
    if (w->failed || w->fd < 0) return false;
    if (n == 0) return true;
    if (write_all_keeping_errno(w->fd, static_cast<const uint8_t*>(bytes), n, w->pipe)) return true;
    const int e = errno;
    writer_fail(w, FileWriteStep::kWrite, e, "cannot write %s: %s", w->in_place ? w->target : w->temp,
                e == EPIPE ? "the program reading the named pipe went away" : std::strerror(e));
    return false;
}

void file_writer_discard(FileWriter* w) {
    if (w->fd >= 0) ::close(w->fd);
    w->fd = -1;
    if (!w->in_place && w->temp[0]) ::unlink(w->temp);
    w->temp[0] = '\0';
}

bool file_writer_commit(FileWriter* w) {
    if (w->fd < 0) {
        if (!w->failed) writer_fail(w, FileWriteStep::kOpen, EBADF, "cannot write %s: it was not opened", w->target);
        return false;
    }
    if (w->failed) {
        file_writer_discard(w);
        return false;
    }
    const bool sync = !(w->flags & kFileWriteNoSync);
    if (w->in_place) {
        // As a stream opened for writing would: written, then closed.
        const int fd = w->fd;
        w->fd = -1;
        if (::close(fd) != 0) {
            const int e = errno;
            writer_fail(w, FileWriteStep::kClose, e, "cannot close %s: %s", w->target, std::strerror(e));
            return false;
        }
        return true;
    }
    if (sync && ::fsync(w->fd) != 0) {
        const int e = errno;
        writer_fail(w, FileWriteStep::kFlush, e, "cannot flush %s to the disk: %s", w->temp, std::strerror(e));
        file_writer_discard(w);
        return false;
    }
    const int fd = w->fd;
    w->fd = -1;
    if (::close(fd) != 0) {
        const int e = errno;
        writer_fail(w, FileWriteStep::kClose, e, "cannot close %s: %s", w->temp, std::strerror(e));
        file_writer_discard(w);
        return false;
    }
    if (std::rename(w->temp, w->target) != 0) {
        const int e = errno;
        writer_fail(w, FileWriteStep::kRename, e, "cannot rename %s onto %s: %s", w->temp, w->target,
                    std::strerror(e));
        file_writer_discard(w);
        return false;
    }
    w->temp[0] = '\0';
    if (sync) fsync_parent_directory(w->target);
    return true;
}

bool write_file_bytes(const char* path, const void* bytes, size_t n, char* error, size_t capacity, unsigned flags) {
    FileWriter w;
    bool ok = file_writer_open(&w, path, flags);
    if (ok) ok = file_writer_write(&w, bytes, n);
    ok = file_writer_commit(&w) && ok;
    if (!ok && error && capacity) std::snprintf(error, capacity, "%s", w.message);
    return ok;
}

bool keep_file_copy(const char* path, const char* backup, char* error, size_t capacity) {
    auto refuse = [&](const char* format, const char* a, const char* b) {
        if (error && capacity) std::snprintf(error, capacity, format, a, b);
        return false;
    };
    // The bytes of what path names now (through a link: its target's).
    constexpr uint64_t kMaxCopy = uint64_t{64} << 20;
    uint64_t size = 0;
    FileOpenStatus status;
    const int in = open_regular_file(path, kMaxCopy, &size, &status);
    if (in < 0) return refuse("cannot read %s: it %s", path, file_open_status_text(status));
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ::read(in, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    struct stat source;
    const bool have_source = ::fstat(in, &source) == 0;
    ::close(in);
    if (got != bytes.size()) return refuse("cannot read %s: %s", path, "it changed or failed while read");
    // A backup that is a link to the very file it copies would change with
    // it: the link itself is replaced by the copy.
    unsigned flags = 0;
    struct stat link, named;
    if (have_source && ::lstat(backup, &link) == 0 && S_ISLNK(link.st_mode) && ::stat(backup, &named) == 0 &&
        named.st_dev == source.st_dev && named.st_ino == source.st_ino)
        flags = kFileWriteNoFollow;
    return write_file_bytes(backup, bytes.data(), bytes.size(), error, capacity, flags);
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
        const int e = errno;
        struct stat named;
        *status = e == ENOENT || e == ENOTDIR ? FileOpenStatus::kMissing
                  : e == EISDIR               ? FileOpenStatus::kDirectory
                  // A socket does not open as a file.
                  : e == ENXIO && ::stat(path, &named) == 0 && S_ISSOCK(named.st_mode) ? FileOpenStatus::kNotRegular
                                                                                        : FileOpenStatus::kError;
        errno = e;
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
