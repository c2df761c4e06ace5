#include "output_file.h"

#include "file_sync.h"
#include "path_text.h"
#include "runtime_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Fills the reason and the message ("<step> <path>[ (relative to
// <folder>)]: <reason>", its names' places with it); false, for the caller
// to return. reason_names: the places of names in the reason (what a link
// holds).
bool fail_named(OutputFile* out, bool refused, int error_number, const char* step, const char* path,
                const std::string& reason, const TextNames* reason_names = nullptr) {
    out->stream = nullptr;
    out->kind = OutputFileKind::kNone;
    out->standard_stream = 0;
    out->refused = refused;
    out->error_number = error_number;
    if (reason.size() < sizeof out->reason) {
        std::memcpy(out->reason, reason.c_str(), reason.size() + 1);
    } else {
        // A chain's end longer than the reason holds: cut at its places.
        text_cut_places(out->reason, sizeof out->reason, reason.c_str(), reason_names);
    }
    out->message_names = {};
    std::string text = step;
    if (path) {
        text += " ";
        path_text_add(&text, &out->message_names, path, 0);
        text += ": ";
        text_names_take(&out->message_names, reason_names, text.size());
        text += reason;
    }
    if (text.size() < sizeof out->message) {
        std::memcpy(out->message, text.c_str(), text.size() + 1);
    } else {
        // A name longer than the system takes (it failed as too long): cut
        // at its places, never in the words; the places no longer hold.
        text_cut_places(out->message, sizeof out->message, text.c_str(), &out->message_names);
        out->message_names = {};
    }
    return false;
}

bool fail(OutputFile* out, bool refused, int error_number, const char* step, const char* path, const char* format,
          ...) __attribute__((format(printf, 6, 7)));

bool fail(OutputFile* out, bool refused, int error_number, const char* step, const char* path, const char* format,
          ...) {
    char reason[sizeof out->reason];
    va_list args;
    va_start(args, format);
    std::vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    return fail_named(out, refused, error_number, step, path, reason);
}

bool writable_kind(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode) || S_ISFIFO(mode); }

// The standard descriptors (bit 0: 1, bit 1: 2) that write the file info
// describes, when it is a regular file or a pipe. A device keeps no offset
// and takes whole writes as they come, so it is opened by its name as ever
// (a log at /dev/null beside standard output at /dev/null stays buffered).
unsigned standard_descriptors_on(const struct stat& info) {
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return 0;
    unsigned on = 0;
    for (int fd = 1; fd <= 2; ++fd) {
        struct stat standard;
        if (::fstat(fd, &standard) == 0 && standard.st_dev == info.st_dev && standard.st_ino == info.st_ino)
            on |= 1u << (fd - 1);
    }
    return on;
}

// What the program wrote on those streams and still holds goes first, so a
// line written through the descriptor comes after it.
void flush_standard_streams(unsigned on) {
    if (on & 1u) std::fflush(stdout);
    if (on & 2u) std::fflush(stderr);
}

// The stream of an output written whole through its descriptor: a named
// pipe, whose every write holds SIGPIPE back, so a reader that goes away
// fails the write with EPIPE (the stream's error flag) instead of ending the
// program; or a standard stream's file or pipe, whose streams' held lines
// go first (SIGPIPE held back for anything but a regular file).
struct DescriptorStream {
    int fd;
    bool hold_pipe_signal;
    unsigned standard;  // the standard descriptors on the file (0: none)
};

ssize_t descriptor_write(void* cookie, const char* bytes, size_t n) {
    auto* stream = static_cast<DescriptorStream*>(cookie);
    flush_standard_streams(stream->standard);
    return fd_write_all_keeping_errno(stream->fd, bytes, n, stream->hold_pipe_signal) ? static_cast<ssize_t>(n)
                                                                                       : -1;
}

int descriptor_close(void* cookie) {
    auto* stream = static_cast<DescriptorStream*>(cookie);
    const int result = ::close(stream->fd);
    delete stream;
    return result;
}

// The output of a path that names the file standard output or standard
// error writes: a descriptor of their own open file, so that the output
// neither empties it nor writes from an offset of its own over the stream's
// lines (and the stream's flags, such as O_APPEND, hold for it too).
bool through_standard(OutputFile* out, const char* path, unsigned standard, int* fd_out, mode_t* kind_out,
                      unsigned* standard_out) {
    const int through = (standard & 1u) ? 1 : 2;
    const int fd = ::fcntl(through, F_DUPFD_CLOEXEC, 3);
    struct stat opened;
    if (fd < 0 || ::fstat(fd, &opened) != 0) {
        const int e = errno;
        if (fd >= 0) ::close(fd);
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    out->standard_stream = through;
    *fd_out = fd;
    *kind_out = opened.st_mode;
    *standard_out = standard;
    return true;
}

// The checks and the open of output_file_open: the descriptor, blocking,
// with the mode of what was opened; *standard_out the standard descriptors
// that write the same file (the descriptor is then one of theirs).
bool open_descriptor(OutputFile* out, const char* path, OutputFileMode mode, int* fd_out, mode_t* kind_out,
                     unsigned* standard_out) {
    *out = OutputFile{};
    *standard_out = 0;
    if (!path || !path[0]) return fail(out, true, ENOENT, "cannot write a file without a name", nullptr, "no name");

    // What the name is now: a link is followed by name to what it names.
    struct stat named;
    bool exists = ::lstat(path, &named) == 0;
    if (!exists && errno != ENOENT) {
        const int e = errno;
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    const bool link = exists && S_ISLNK(named.st_mode);
    if (link && ::stat(path, &named) != 0) {
        const int e = errno;
        if (e == ENOENT) {
            std::string reason;
            TextNames target = {};
            dangling_link_words(&reason, &target, path, 0);
            return fail_named(out, true, e, "cannot follow the link", path, reason, &target);
        }
        return fail(out, e == ELOOP, e, "cannot follow the link", path, "%s", std::strerror(e));
    }
    if (exists && !writable_kind(named.st_mode))
        return fail(out, true, 0, "cannot write", path, "%s", file_kind_words(named.st_mode));

    // The file standard output or standard error writes: see through_standard.
    const unsigned standard = exists ? standard_descriptors_on(named) : 0;
    if (standard != 0) return through_standard(out, path, standard, fd_out, kind_out, standard_out);

    // Opened without waiting (a pipe without a reader fails at once) and
    // without emptying anything yet. A name that was no link is created if
    // missing, and a link put there meanwhile is not followed; through a link
    // nothing is created (its target was there a moment ago).
    int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (mode == OutputFileMode::kAppend) flags |= O_APPEND;
    if (!link) flags |= O_CREAT | O_NOFOLLOW;
    const int fd = ::open(path, flags, 0666);
    if (fd < 0) {
        const int e = errno;
        if (e == ENXIO && exists && S_ISFIFO(named.st_mode))
            return fail(out, true, e, "cannot open", path, "no program is reading the named pipe");
        if (e == EISDIR) return fail(out, true, e, "cannot write", path, "it is a directory");
        if (e == ELOOP && !link) return fail(out, true, e, "cannot open", path, "it changed while it was opened");
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }

    // What was opened decides: the checks above were by name.
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    if (!writable_kind(opened.st_mode)) {
        ::close(fd);
        return fail(out, true, 0, "cannot write", path, "%s", file_kind_words(opened.st_mode));
    }
    // A name that came to name a standard stream's file meanwhile (unless
    // the open itself took a standard descriptor the program started without).
    if (const unsigned now = fd > 2 ? standard_descriptors_on(opened) : 0; now != 0) {
        ::close(fd);
        return through_standard(out, path, now, fd_out, kind_out, standard_out);
    }
    // Only a regular file is emptied, and only once it is known to be one.
    if (mode == OutputFileMode::kTruncate && S_ISREG(opened.st_mode) && opened.st_size != 0 &&
        ::ftruncate(fd, 0) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(out, false, e, "cannot empty", path, "%s", std::strerror(e));
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    *fd_out = fd;
    *kind_out = opened.st_mode;
    return true;
}

// A run of decimal digits and nothing after it.
bool all_digits(const char* text) {
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

// A number of /proc that is this process or one of its threads: the
// process's own task folder holds it (numbered as /proc numbers them).
bool own_task(const std::string& number) {
    return all_digits(number.c_str()) && ::access(("/proc/self/task/" + number).c_str(), F_OK) == 0;
}

// True for a standard stream's name, given as the components of an
// absolute name: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, and the
// descriptor entries of this process in /proc (/proc/self/fd/N,
// /proc/thread-self/fd/N, /proc/<pid>/fd/N, /proc/<pid>/task/<tid>/fd/N).
bool stream_name(const std::vector<std::string>& c) {
    const size_t n = c.size();
    if (n < 2) return false;
    if (c[0] == "dev")
        return (n == 2 && (c[1] == "stdin" || c[1] == "stdout" || c[1] == "stderr")) ||
               (n == 3 && c[1] == "fd" && all_digits(c[2].c_str()));
    if (c[0] != "proc" || !(c[1] == "self" || c[1] == "thread-self" || own_task(c[1]))) return false;
    if (n == 4) return c[2] == "fd" && all_digits(c[3].c_str());
    return n == 6 && c[1] != "thread-self" && c[2] == "task" && own_task(c[3]) && c[4] == "fd" &&
           all_digits(c[5].c_str());
}

// The symbolic links a name may pass through, as the system allows.
constexpr int kMaxLinks = 40;

// True where path leads to a standard stream's name. The name is walked a
// component at a time from the root (a relative one from the working
// folder): "." stays, ".." goes up, and each symbolic link on the way is
// followed by what it holds, until the whole name so far is a stream's name
// (checked before that name's own link is followed: /dev/stderr leads to
// the file standard error writes, which is no name of a stream). A name
// that is not there is taken as it is spelled from there on, so that the
// exact spellings hold where /dev/fd or /proc is missing. A loop of links,
// a component that is no folder or a link that cannot be read: no stream.
bool leads_to_stream_name(const char* path) {
    std::vector<std::string> done;  // the components reached, each a folder and no link
    if (path[0] != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (!cwd) return false;
        for (const char* c = cwd; *c;) {
            while (*c == '/') ++c;
            const char* e = c;
            while (*e && *e != '/') ++e;
            if (e > c) done.emplace_back(c, e);
            c = e;
        }
        std::free(cwd);
    }
    std::string todo = path;
    size_t at = 0;
    int links = 0;
    bool as_spelled = false;
    std::string name;
    for (;;) {
        while (at < todo.size() && todo[at] == '/') ++at;
        if (at == todo.size()) return false;  // the name ends at a folder
        const size_t end = std::min(todo.find('/', at), todo.size());
        std::string component = todo.substr(at, end - at);
        at = end;
        const bool last = at == todo.size();
        if (!as_spelled && component == ".") continue;
        if (!as_spelled && component == "..") {
            if (!done.empty()) done.pop_back();
            continue;
        }
        done.push_back(std::move(component));
        if (last && stream_name(done)) return true;
        if (as_spelled) continue;
        name.clear();
        for (const std::string& c : done) name += "/" + c;
        struct stat info;
        if (::lstat(name.c_str(), &info) != 0) {
            if (errno != ENOENT) return false;
            as_spelled = true;
            continue;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks) return false;
            char target[4096];
            const ssize_t n = ::readlink(name.c_str(), target, sizeof target);
            if (n <= 0 || static_cast<size_t>(n) >= sizeof target) return false;
            done.pop_back();
            if (target[0] == '/') done.clear();
            todo = std::string(target, static_cast<size_t>(n)) + "/" + todo.substr(at);
            if (last) todo.pop_back();  // no slash after the link's last component
            at = 0;
            continue;
        }
        if (!last && !S_ISDIR(info.st_mode)) return false;
    }
}

OutputFileKind kind_of(mode_t mode) {
    return S_ISREG(mode) ? OutputFileKind::kRegular : S_ISFIFO(mode) ? OutputFileKind::kPipe : OutputFileKind::kDevice;
}

// The stream of a log: every write goes through whole (SIGPIPE held back for
// anything but a regular file); the first failure of a write or the close
// says so once, closes the path and fails every write after it.
struct LogStream {
    int fd;
    bool hold_pipe_signal;
    unsigned standard;  // the standard descriptors on the file (flushed first)
    bool stopped;
    int error_number;  // errno of the failure that stopped it
    char tag[64];
    char variable[128];
    char path[4096];
    LogStream* previous;  // the list of open logs
    LogStream* next;
};

// Every open log's stream record, from its open to its close. A log left
// open until the program ends (its lines are written out at the exit) is
// still held from here, not lost memory.
std::mutex g_open_logs_lock;
LogStream* g_open_logs = nullptr;

void open_logs_add(LogStream* log) {
    std::lock_guard<std::mutex> hold(g_open_logs_lock);
    log->previous = nullptr;
    log->next = g_open_logs;
    if (g_open_logs) g_open_logs->previous = log;
    g_open_logs = log;
}

void open_logs_remove(LogStream* log) {
    std::lock_guard<std::mutex> hold(g_open_logs_lock);
    if (log->previous) log->previous->next = log->next;
    else g_open_logs = log->next;
    if (log->next) log->next->previous = log->previous;
}

void log_stop(LogStream* log, int error_number) {
    log->stopped = true;
    log->error_number = error_number;
    output_log_report_stop(log->tag, log->variable, log->path, error_number);
    ::close(log->fd);
    log->fd = -1;
}

ssize_t log_write(void* cookie, const char* bytes, size_t n) {
    auto* log = static_cast<LogStream*>(cookie);
    if (!log->stopped) {
        flush_standard_streams(log->standard);
        if (fd_write_all_keeping_errno(log->fd, bytes, n, log->hold_pipe_signal)) return static_cast<ssize_t>(n);
        log_stop(log, errno);
    }
    errno = log->error_number;
    return -1;
}

int log_close(void* cookie) {
    auto* log = static_cast<LogStream*>(cookie);
    int result = 0;
    if (log->stopped) {
        errno = log->error_number;
        result = -1;
    } else if (::close(log->fd) != 0) {
        const int e = errno;
        log->fd = -1;
        log_stop(log, e);
        errno = e;
        result = -1;
    }
    open_logs_remove(log);
    delete log;
    return result;
}

} // namespace

bool output_path_in_place(const char* path, const char** why) {
    if (why) *why = "";
    if (!path || !path[0]) return false;
    if (leads_to_stream_name(path)) {
        if (why) *why = "is a standard stream's name";
        return true;
    }
    struct stat info;
    if (::stat(path, &info) == 0 && S_ISCHR(info.st_mode)) {
        if (why) *why = "is a character device";
        return true;
    }
    return false;
}

bool output_file_open(OutputFile* out, const char* path, OutputFileMode mode) {
    int fd = -1;
    mode_t opened = 0;
    unsigned standard = 0;
    if (!open_descriptor(out, path, mode, &fd, &opened, &standard)) return false;
    FILE* stream = nullptr;
    if (standard != 0 || S_ISFIFO(opened)) {
        auto* through = new (std::nothrow) DescriptorStream{fd, !S_ISREG(opened), standard};
        const cookie_io_functions_t io{nullptr, descriptor_write, nullptr, descriptor_close};
        stream = through ? ::fopencookie(through, "w", io) : nullptr;
        // On a standard stream's file each line goes whole, between the stream's own.
        if (stream && standard != 0) std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
        if (!stream) delete through;
        if (!through) errno = ENOMEM;
    } else {
        stream = ::fdopen(fd, mode == OutputFileMode::kAppend ? "ab" : "wb");
    }
    if (!stream) {
        const int e = errno;
        ::close(fd);
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    out->stream = stream;
    out->kind = kind_of(opened);
    return true;
}

bool output_log_open_file(OutputFile* out, const char* tag, const char* variable, const char* path,
                          OutputFileMode mode) {
    int fd = -1;
    mode_t opened = 0;
    unsigned standard = 0;
    if (!open_descriptor(out, path, mode, &fd, &opened, &standard)) return false;
    auto* log = new (std::nothrow) LogStream{};
    FILE* stream = nullptr;
    if (log) {
        log->fd = fd;
        log->hold_pipe_signal = !S_ISREG(opened);
        log->standard = standard;
        std::snprintf(log->tag, sizeof log->tag, "%s", tag ? tag : "log");
        std::snprintf(log->variable, sizeof log->variable, "%s", variable ? variable : "log");
        std::snprintf(log->path, sizeof log->path, "%s", path);
        const cookie_io_functions_t io{nullptr, log_write, nullptr, log_close};
        stream = ::fopencookie(log, "w", io);
        if (stream) open_logs_add(log);
    }
    if (!stream) {
        const int e = log ? errno : ENOMEM;
        delete log;
        ::close(fd);
        return fail(out, false, e, "cannot open", path, "%s", std::strerror(e));
    }
    // A terminal shows each line as it is written, as a stream opened on it
    // would; on a standard stream's file each line goes whole, between the
    // stream's own.
    if (standard != 0 || (S_ISCHR(opened) && ::isatty(fd))) std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
    out->stream = stream;
    out->kind = kind_of(opened);
    return true;
}

FILE* output_log_open(const char* tag, const char* variable, const char* path, OutputFileMode mode) {
    if (!path || !path[0]) return nullptr;
    OutputFile out;
    if (output_log_open_file(&out, tag, variable, path, mode)) return out.stream;
    if (out.refused) std::fprintf(stderr, "[%s] %s is off: %s\n", tag, variable, out.message);
    return nullptr;
}

void output_log_report_stop(const char* tag, const char* variable, const char* path, int error_number) {
    std::fprintf(stderr, "[%s] %s stopped: cannot write %s: %s\n", tag, variable, path,
                 file_write_error_words(error_number));
}
