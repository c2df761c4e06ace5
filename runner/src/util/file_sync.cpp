#include "file_sync.h"

#include "runtime_util.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

const char* file_kind_words(unsigned mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISSOCK(mode)) return "it is a socket";
    if (S_ISBLK(mode)) return "it is a block device";
    if (S_ISCHR(mode)) return "it is a character device";
    if (S_ISFIFO(mode)) return "it is a named pipe";
    return "it is not a regular file";
}

bool fd_write_all_keeping_errno(int fd, const void* bytes, size_t n, bool pipe) {
    sigset_t pipe_set, old_mask, pending_before;
    if (pipe) {
        sigemptyset(&pipe_set);
        sigaddset(&pipe_set, SIGPIPE);
        sigpending(&pending_before);
        pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
    }
    errno = 0;
    const bool ok = fd_write_all(fd, bytes, n);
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

const char* file_write_error_words(int error_number) {
    return error_number == EPIPE ? "the program reading the named pipe went away" : std::strerror(error_number);
}

void file_writer_failure_words(const FileWriter* w, const char* path, char* out, size_t capacity, TextNames* names,
                               int rank) {
    if (!out || capacity == 0) return;
    std::string text;
    TextNames places = {};
    switch (w->step) {
    case FileWriteStep::kWrite:
    case FileWriteStep::kFlush:
    case FileWriteStep::kClose:
    case FileWriteStep::kRename:
        text = "cannot write ";
        text_names_add(&places, text.size(), std::strlen(path), 0, true);
        text += path;
        text += ": ";
        text += file_write_error_words(w->error_number);
        break;
    default:
        text = w->message;
        places = w->message_names;
        break;
    }
    // Whole in a buffer sized to the writer's message and the path; cut at
    // its end in a smaller one, the places clipped to what is kept.
    std::snprintf(out, capacity, "%s", text.c_str());
    text_names_take(names, &places, 0, std::strlen(out), rank);
}

// ---- a name followed to its end --------------------------------------------------

namespace {

// The symbolic links a name may pass through, as the system allows.
constexpr int kChainMaxLinks = 40;

// A folder reached on the way: its descriptor (O_PATH) and its resolved
// name ("" for the root, otherwise "/" and its parts, no link among them).
struct ChainFolder {
    int fd = -1;
    std::string name;
    ~ChainFolder() {
        if (fd >= 0) ::close(fd);
    }
    bool enter(int next, std::string next_name) {
        if (next < 0) return false;
        if (fd >= 0) ::close(fd);
        fd = next;
        name = std::move(next_name);
        return true;
    }
};

// What the link `name` in the folder at fd holds; false when it cannot be
// read as a link (gone or changed meanwhile, longer than the system allows).
bool read_link_at(int fd, const std::string& name, std::string* held) {
    char bytes[4096];
    const ssize_t n = ::readlinkat(fd, name.c_str(), bytes, sizeof bytes);
    if (n < 0 || static_cast<size_t>(n) >= sizeof bytes) return false;
    held->assign(bytes, static_cast<size_t>(n));
    return true;
}

// A text still to walk and how far it is walked.
struct ChainText {
    std::string text;
    size_t at;
};

// Where a name leads, found as the system finds it when it opens the name,
// without a full name built on the way: each folder is opened on its own
// (O_PATH) from the one before and each name looked at in it, every link
// (the last name's too) counted up to the system's 40 and replaced by what
// it holds, read from the folder it is in, ".." taking the resolved name
// back by one folder. So a file is reached wherever the system reaches it,
// however long the names of the folders on the way.
struct NameEnd {
    ChainFolder folder;  // the folder the walk ended in and its resolved name
    std::string name;    // the end's own name in folder (or the name the walk stopped at)
    struct stat st{};    // the end, when reached: no link
    // 0 when the end is reached; otherwise the system's reason the walk
    // stopped at name in folder: ELOOP (more links than the system follows),
    // EACCES (folder may not be searched), ENOENT (name is not there),
    // ENOTDIR (name is no folder), EISDIR (the walk ends at a folder with no
    // name of its own, such as "..").
    int error = 0;
    // Where the walk stopped: what was still to walk after name, as the
    // texts hold it (the rest of the link it was in, then of each text
    // before it out to the one given).
    std::string rest;
    // Where the name given is itself a link (its last name, nothing after
    // it): what it held as the walk read it, and how many links the walk
    // met after it.
    bool given_link = false;
    std::string given_holds;
    int links_after = 0;
    // False where the walk began in a working folder whose name getcwd
    // could not tell: the names are then relative to it ("." and on).
    bool start_named = true;
};

// Whether nothing but slashes is left of the text.
bool only_slashes(const ChainText& t) { return t.text.find_first_not_of('/', t.at) == std::string::npos; }

// The next name of a walk: of the text walked, or, where it is done, of the
// text the last link was met in (outer, the latest last). False when every
// text is done.
bool next_name(ChainText* walk, std::vector<ChainText>* outer, std::string* part) {
    for (;;) {
        while (walk->at < walk->text.size() && walk->text[walk->at] == '/') ++walk->at;
        if (walk->at < walk->text.size()) break;
        if (outer->empty()) return false;
        *walk = std::move(outer->back());
        outer->pop_back();
    }
    size_t cut = walk->text.find('/', walk->at);
    if (cut == std::string::npos) cut = walk->text.size();
    part->assign(walk->text, walk->at, cut - walk->at);
    walk->at = cut;
    return true;
}

// The resolved name of a folder's parent: the root's is the root; a name
// relative to a folder of unknown name (a working folder getcwd cannot tell)
// keeps its "..".
std::string parent_name(const std::string& name) {
    if (name.empty()) return name;
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || name.compare(slash + 1, std::string::npos, "..") == 0) return name + "/..";
    return name.substr(0, slash);
}

// Follows text from the folder open as start (a descriptor the walk takes
// over; its resolved name start_name), or from the root for a text that
// starts with '/', to its end (see NameEnd).
void follow_name(int start, std::string start_name, const std::string& text, NameEnd* end) {
    ChainFolder& at = end->folder;
    end->name.clear();
    end->error = 0;
    std::vector<ChainText> outer;  // the texts a link was met in, the latest last
    ChainText walk{text, 0};
    const auto stop = [end, &walk, &outer](int error, const std::string& part) {
        end->error = error != 0 ? error : EIO;
        end->name = part;
        end->rest = walk.text.substr(walk.at);
        for (size_t i = outer.size(); i-- > 0;) end->rest += outer[i].text.substr(outer[i].at);
    };
    if (!text.empty() && text[0] == '/') {
        if (start >= 0) ::close(start);
        start = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        start_name.clear();
    }
    if (!at.enter(start, std::move(start_name))) return stop(errno, "");
    int links = 0;
    std::string part;
    for (;;) {
        if (!next_name(&walk, &outer, &part)) return stop(text.empty() ? ENOENT : EISDIR, "");  // no name ends it
        bool last = only_slashes(walk), slash = walk.at < walk.text.size();
        for (const ChainText& t : outer) {
            last = last && only_slashes(t);
            slash = slash || t.at < t.text.size();
        }
        if (part == ".") continue;
        if (part == "..") {
            if (at.name.empty()) continue;  // the root's parent is the root
            if (!at.enter(::openat(at.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC), parent_name(at.name)))
                return stop(errno, part);
            continue;
        }
        struct stat st;
        if (::fstatat(at.fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return stop(errno, part);
        if (S_ISLNK(st.st_mode)) {
            if (++links > kChainMaxLinks) return stop(ELOOP, part);
            std::string holds;
            errno = 0;
            if (!read_link_at(at.fd, part, &holds)) return stop(errno != 0 ? errno : ENAMETOOLONG, part);
            if (holds.empty()) return stop(ENOENT, part);
            if (end->given_link) {
                ++end->links_after;
            } else if (outer.empty() && walk.at == walk.text.size()) {
                end->given_link = true;
                end->given_holds = holds;
            }
            outer.push_back(std::move(walk));
            walk = {std::move(holds), 0};
            if (walk.text[0] == '/' && !at.enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), ""))
                return stop(errno, part);
            continue;
        }
        if (last && (!slash || S_ISDIR(st.st_mode))) {
            end->name = part;
            end->st = st;
            return;
        }
        if (!S_ISDIR(st.st_mode)) return stop(ENOTDIR, part);
        if (!at.enter(::openat(at.fd, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                      at.name + "/" + part))
            return stop(errno, part);
    }
}

// follow_name for a path as a caller gives it: from the working folder
// (named as getcwd tells it, whatever its length) or the root.
void follow_path(const char* path, NameEnd* end) {
    std::string here;
    int start = -1;
    if (path[0] != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        end->start_named = cwd != nullptr;
        here = !cwd ? "." : std::strcmp(cwd, "/") == 0 ? "" : cwd;
        std::free(cwd);
        start = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    follow_name(start, std::move(here), path, end);
}

// The resolved full name of a walk's end.
std::string end_name(const NameEnd& end) { return end.folder.name + "/" + end.name; }

} // namespace

// ---- the words for a link that leads nowhere -------------------------------------

namespace {

// What the link at path holds; false with errno when it cannot be read.
bool read_link(const char* path, std::string* held) {
    char bytes[4096];
    const ssize_t n = ::readlink(path, bytes, sizeof bytes);
    if (n < 0) return false;
    if (static_cast<size_t>(n) >= sizeof bytes) {
        errno = ENAMETOOLONG;
        return false;
    }
    held->assign(bytes, static_cast<size_t>(n));
    return true;
}

// Where following a link that leads nowhere ends, as the system follows it.
struct ChainEnd {
    enum Kind { kUntold, kMissing, kUnsearchable, kLoop } kind = kUntold;
    std::string name;  // kMissing: the missing name; kUnsearchable: the folder
    int error = 0;     // kUnsearchable, kLoop: the system's reason
};

// Where the link `link`, which held `held` when read, leads when the walk
// above reaches no file through it: a name that does not exist after at
// least one more link than `link` itself (kMissing: the resolved folder it
// was looked for in, then the rest of the walk as the links hold it); a
// folder that may not be searched (kUnsearchable); a link past the system's
// 40 (kLoop: a loop of links, or a chain longer than the system follows,
// ELOOP). Untold: a walk that cannot be read to such an end (the link gone
// or changed meanwhile, a name the system refuses, a working folder whose
// name getcwd cannot tell) or that ends at a name that exists.
ChainEnd chain_end(const std::string& link, const std::string& held) {
    NameEnd end;
    follow_path(link.c_str(), &end);
    if (!end.start_named || (end.given_link && end.given_holds != held)) return {};
    switch (end.error) {
    case ELOOP: return {ChainEnd::kLoop, "", ELOOP};
    case EACCES: return {ChainEnd::kUnsearchable, end.folder.name.empty() ? "/" : end.folder.name, EACCES};
    case ENOENT:
        if (end.links_after > 0) return {ChainEnd::kMissing, end_name(end) + end.rest, 0};
        return {};
    default: return {};
    }
}

// What kind of words a link that cannot be followed gets, by where its
// walk ends: a missing end (said as leading to nothing), a folder on the
// way that may not be searched, or the system's reason alone.
enum class LinkWords { kToNothing, kUnsearchable, kReason };

// dangling_link_words, telling which kind its words are.
LinkWords link_words(std::string* text, TextNames* names, const char* link, int rank, int error) {
    const bool nowhere = error == ENOENT;
    std::string held;
    if (!read_link(link, &held)) {
        const int e = errno;
        if (!nowhere) {
            *text += std::strerror(error);
            return LinkWords::kReason;
        }
        *text += "what it names does not exist (the link cannot be read: ";
        *text += std::strerror(e);
        *text += ")";
        return LinkWords::kToNothing;
    }
    const ChainEnd end = chain_end(link, held);
    if (end.kind == ChainEnd::kLoop || (end.kind == ChainEnd::kUntold && !nowhere)) {
        // The system's words, after the caller's naming of the link.
        *text += std::strerror(end.kind == ChainEnd::kLoop ? end.error : error);
        return LinkWords::kReason;
    }
    *text += "what it names (";
    text_names_add(names, text->size(), held.size(), text_rank_target(rank), true);
    *text += held;
    if (end.kind == ChainEnd::kUnsearchable) {
        *text += ") cannot be followed: the folder ";
        text_names_add(names, text->size(), end.name.size(), text_rank_target(rank), false);
        *text += end.name;
        *text += " on its way may not be searched (";
        *text += std::strerror(end.error);
        *text += ")";
        return LinkWords::kUnsearchable;
    }
    if (end.kind == ChainEnd::kMissing) {
        *text += ") leads to ";
        text_names_add(names, text->size(), end.name.size(), text_rank_target(rank), true);
        *text += end.name;
        *text += ", which does not exist";
    } else {
        *text += ") does not exist";
    }
    return LinkWords::kToNothing;
}

} // namespace

void dangling_link_words(std::string* text, TextNames* names, const char* link, int rank, int error) {
    link_words(text, names, link, rank, error);
}

void unfollowed_link_words(std::string* text, TextNames* names, const char* link, int error, int rank) {
    std::string words;
    TextNames places = {};
    const LinkWords kind = link_words(&words, &places, link, rank, error);
    *text += kind == LinkWords::kToNothing      ? "a symbolic link to nothing: "
             : kind == LinkWords::kUnsearchable ? "a symbolic link: "
                                                : "a symbolic link that cannot be followed: ";
    text_names_take(names, &places, text->size(), words.size());
    *text += words;
}

void fsync_directory(const char* dir) {
    const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// ---- temporary file names ---------------------------------------------------------
//
// "." + stem + ".qvr1-" + process id + "-" + write number + ".tmp", where
// the stem is the target's name, or its last kTempStemMax bytes when it is
// longer (cut at a character's start), so that the whole name fits in one
// directory entry (255 bytes) for any target name that does.

namespace {

constexpr const char* kTempMark = ".qvr1-";
constexpr size_t kTempMarkBytes = 6;
constexpr const char* kTempEnd = ".tmp";
constexpr size_t kTempEndBytes = 4;
// The leading dot, the mark, two numbers of up to 10 digits, "-" and the end.
constexpr size_t kTempExtraBytes = 1 + kTempMarkBytes + 10 + 1 + 10 + kTempEndBytes;
constexpr size_t kNameMax = 255;
constexpr size_t kTempStemMax = kNameMax - kTempExtraBytes;

// The part of a target's name that its temporary file names repeat.
std::string temp_stem(const char* base) {
    const size_t n = std::strlen(base);
    if (n <= kTempStemMax) return std::string(base, n);
    size_t from = n - kTempStemMax;
    while (from < n && (static_cast<unsigned char>(base[from]) & 0xC0) == 0x80) ++from;  // inside a character
    return std::string(base + from, n - from);
}

bool all_digits(const char* p, size_t n) {
    if (n == 0 || n > 10) return false;
    for (size_t i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// The stem of a temporary file's name, or false when name is not one.
bool temp_name_stem(const char* name, std::string* stem) {
    const size_t n = std::strlen(name);
    if (n < 1 + 1 + kTempMarkBytes + 3 + kTempEndBytes || name[0] != '.' ||
        std::strcmp(name + n - kTempEndBytes, kTempEnd) != 0)
        return false;
    // Back from the end: the write number, "-", the process id, the mark.
    const size_t numbers_end = n - kTempEndBytes;
    size_t dash = numbers_end;
    while (dash > 0 && name[dash - 1] != '-') --dash;
    if (dash == 0 || !all_digits(name + dash, numbers_end - dash)) return false;
    size_t pid_start = dash - 1;
    while (pid_start > 0 && name[pid_start - 1] >= '0' && name[pid_start - 1] <= '9') --pid_start;
    if (!all_digits(name + pid_start, dash - 1 - pid_start) || pid_start < 1 + 1 + kTempMarkBytes ||
        std::strncmp(name + pid_start - kTempMarkBytes, kTempMark, kTempMarkBytes) != 0)
        return false;
    stem->assign(name + 1, pid_start - kTempMarkBytes - 1);
    return true;
}

std::atomic<unsigned> g_temp_writes{0};

std::string folder_of(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

std::string base_of(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

} // namespace

bool is_temp_file_of(const char* name, const char* target) {
    if (!name || !target || !target[0]) return false;
    std::string stem;
    return temp_name_stem(name, &stem) && stem == temp_stem(target);
}

// ---- the sweep --------------------------------------------------------------------

namespace {

// Whether name is a temporary file of one of the count targets, or (with
// endings) of any file whose name ends with one of them.
bool temp_file_matches(const char* name, const char* const* names, size_t count, bool endings) {
    std::string stem;
    if (!temp_name_stem(name, &stem)) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!names[i] || !names[i][0]) continue;
        if (!endings) {
            if (stem == temp_stem(names[i])) return true;
            continue;
        }
        const size_t tail = std::strlen(names[i]);
        if (stem.size() > tail && stem.compare(stem.size() - tail, tail, names[i]) == 0) return true;
    }
    return false;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int64_t changed_ns(const struct stat& st) {
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Removes the entry name of the folder open as folder when it is a regular
// file last changed before before_ns that no writer holds: the sweep takes
// the writer's lock itself first, so a file that a running writer (of any
// process) still writes stays. Taken from the folder, not by a full name,
// so a file of any folder the system takes is swept.
bool remove_if_abandoned(int folder, const char* name, int64_t before_ns) {
    struct stat named;
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        changed_ns(named) >= before_ns)
        return false;
    int fd = ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held, again;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && same_file(held, named) &&
        changed_ns(held) < before_ns && ::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_file(again, held))
        removed = ::unlinkat(folder, name, 0) == 0;
    ::close(fd);  // releases the lock
    return removed;
}

// The sweep of the folder dir names relative to the folder open as at (a
// descriptor, or AT_FDCWD).
int remove_stale_matching(int at, const char* dir, const char* const* names, size_t count, int64_t before_ns,
                          bool endings) {
    if (!dir || !dir[0] || !names) return 0;
    const int folder = ::openat(at, dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    DIR* d = ::fdopendir(folder);
    if (!d) {
        ::close(folder);
        return 0;
    }
    int removed = 0;
    while (const dirent* e = ::readdir(d))
        if (temp_file_matches(e->d_name, names, count, endings))
            removed += remove_if_abandoned(folder, e->d_name, before_ns);
    ::closedir(d);  // closes folder
    return removed;
}

} // namespace

int remove_stale_temp_files(const char* dir, const char* const* targets, size_t count, int64_t before_ns) {
    return remove_stale_matching(AT_FDCWD, dir, targets, count, before_ns, false);
}

int remove_stale_temp_files_ending(const char* dir, const char* const* endings, size_t count, int64_t before_ns) {
    return remove_stale_matching(AT_FDCWD, dir, endings, count, before_ns, true);
}

int remove_stale_temp_files_at(int folder, const char* name, int64_t before_ns) {
    if ((folder < 0 && folder != AT_FDCWD) || !name || !name[0] || std::strchr(name, '/')) return 0;
    const char* const one[] = {name};
    int removed = remove_stale_matching(folder, ".", one, 1, before_ns, false);
    // A link: beside its final target too, reached as its writer reaches it.
    struct stat st;
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        NameEnd end;
        follow_name(::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC), ".", name, &end);
        if (end.error == 0) {
            const char* const target[] = {end.name.c_str()};
            removed += remove_stale_matching(end.folder.fd, ".", target, 1, before_ns, false);
        }
    }
    return removed;
}

int remove_stale_temp_files_of(const char* path, int64_t before_ns) {
    if (!path || !path[0]) return 0;
    const std::string base = base_of(path);
    if (base.empty()) return 0;
    const int folder = ::open(folder_of(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 0;
    const int removed = remove_stale_temp_files_at(folder, base.c_str(), before_ns);
    ::close(folder);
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
    // Where the message puts the path it is about: the words before the
    // format's first conversion, where that is a whole "%s" (every path is
    // given so), then that path.
    w->message_names = {};
    if (const char* first = std::strchr(format, '%'); first && first[1] == 's') {
        va_list peek;
        va_copy(peek, args);
        const char* path = va_arg(peek, const char*);
        va_end(peek);
        text_names_add(&w->message_names, static_cast<size_t>(first - format), path ? std::strlen(path) : 0, 0, true);
    }
    std::vsnprintf(w->message, sizeof w->message, format, args);
    va_end(args);
}

// The failure to follow a link that leads nowhere (error ENOENT) or
// through a folder that may not be searched (EACCES): the link and what it
// names, each a place of the message.
void writer_fail_dangling(FileWriter* w, const char* path, int error) {
    std::string text = "cannot follow the link ";
    TextNames names = {};
    text_names_add(&names, text.size(), std::strlen(path), 0, true);
    text += path;
    text += ": ";
    dangling_link_words(&text, &names, path, 0);
    if (text.size() < sizeof w->message) {
        writer_fail(w, FileWriteStep::kFollow, error, "%s", text.c_str());
        w->message_names = names;
        return;
    }
    // A chain's end longer than the message holds with the rest: cut at
    // its places, never in the words; the places no longer hold.
    std::string cut(sizeof w->message, '\0');
    text_cut_places(cut.data(), cut.size(), text.c_str(), &names);
    writer_fail(w, FileWriteStep::kFollow, error, "%s", cut.c_str());
    w->message_names = {};
}

// Keeps a device or a pipe that opened for writing as the writer's
// descriptor, made blocking for the writes.
bool keep_in_place(FileWriter* w, int fd, bool pipe) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: %s", w->target, std::strerror(e));
        return false;
    }
    w->fd = fd;
    w->in_place = true;
    w->pipe = pipe;
    return true;
}

// What a new temporary file takes over: the replaced file's mode and owner,
// or (for a new file without one given) 0666 less the umask.
struct TempLike {
    bool given = false;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Gives the open temporary file the owner, group and mode of like. An owner
// that only a privileged user may give is left as it is (the group too,
// when the user is not in it).
void take_over(int fd, const TempLike& like) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_uid != like.uid || st.st_gid != like.gid)) {
        if (::fchown(fd, like.uid, like.gid) != 0 && st.st_gid != like.gid) {
            // Not root: the group alone, when the user is in it; else the
            // file stays the user's who runs the program, as created.
            if (::fchown(fd, static_cast<uid_t>(-1), like.gid) != 0) {
            }
        }
    }
    ::fchmod(fd, like.mode & 07777);  // after the owner: a change of owner clears set-id bits
}

// Closes the writer's folder, once its temporary file is renamed or gone.
void close_folder(FileWriter* w) {
    if (w->folder >= 0) ::close(w->folder);
    w->folder = -1;
}

// The failure to make the temporary file: nothing of it is left.
bool temp_failed(FileWriter* w, int error_number, const char* reason) {
    w->temp[0] = '\0';
    w->temp_name[0] = '\0';
    close_folder(w);
    writer_fail(w, FileWriteStep::kCreateTemp, error_number, "cannot create the temporary file beside %s: %s",
                w->target, reason);
    return false;
}

// Makes the temporary file beside the target, locked from before anything
// is written until its rename or removal (the sweep of another process
// leaves a locked file alone). Its name is this process's and this write's,
// so no two writers share one. It is made, renamed and removed in the
// target's folder, opened once, by its own name there: the full name of
// the temporary file, a few bytes longer than the target's, may pass the
// system's limit for a whole name where the target's does not. folder: the
// target's folder where a walk opened it (taken over), else -1: then the
// target is w->target, its folder opened by the name that gives it.
bool create_temp(FileWriter* w, const TempLike& like, int folder = -1, const std::string& name = "") {
    const std::string target = w->target;
    const std::string base = folder >= 0 ? name : base_of(target);
    std::snprintf(w->target_name, sizeof w->target_name, "%s", base.c_str());
    // The folder as the target's name in lines gives it: with its "/", or empty.
    const size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string stem = temp_stem(base.c_str());
    const mode_t create_mode = like.given ? (like.mode & 0777) : 0666;
    // The folder, searched, never listed, so a folder the user may write
    // and search but not read takes the file.
    w->folder = folder;
    while (w->folder < 0) {
        w->folder = ::open(folder_of(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (w->folder >= 0 || errno != EINTR) break;
    }
    if (w->folder < 0) {
        const int e = errno;
        return temp_failed(w, e, std::strerror(e));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned number = ++g_temp_writes;
        // The temporary file's own name fits in a directory entry for every
        // target name that does (its stem is cut to fit, as named above);
        // its full name, the folder's as the target gives it, is for lines,
        // cut as the target's is where long.
        const int own = std::snprintf(w->temp_name, sizeof w->temp_name, ".%s%s%ld-%u%s", stem.c_str(), kTempMark,
                                      static_cast<long>(::getpid()), number, kTempEnd);
        if (own >= static_cast<int>(sizeof w->temp_name)) return temp_failed(w, ENAMETOOLONG, "the name is too long");
        text_join_name(w->temp, sizeof w->temp, "", (prefix + w->temp_name).c_str(), "");
        const int fd =
            ::openat(w->folder, w->temp_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                     create_mode);
        if (fd < 0) {
            const int e = errno;
            if (e == EEXIST || e == EINTR) continue;  // a leftover of an earlier process of this id
            return temp_failed(w, e, std::strerror(e));
        }
        // A sweep that took the lock in the moment before this one removes
        // the file: then the name no longer leads to it, and another is made.
        // A file system without locks leaves the file unlocked; a sweep
        // there cannot take a lock either and removes nothing.
        struct stat held, named;
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!locked || ::fstat(fd, &held) != 0 ||
            ::fstatat(w->folder, w->temp_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(held, named)) {
            ::close(fd);
            continue;
        }
        if (like.given) take_over(fd, like);
        w->fd = fd;
        return true;
    }
    return temp_failed(w, EEXIST, std::strerror(EEXIST));
}

// A link that opening did not reach a file through, when the walk tells why:
// more links than the system follows (a loop among them) in the system's
// words; a name that is not there, or a folder on the way that may not be
// searched, as the words for a link that leads nowhere say it. False (no
// failure given) for any other reason: the opening's own is then said.
bool follow_refused(FileWriter* w, const char* path) {
    NameEnd end;
    follow_path(path, &end);
    switch (end.error) {
    case ELOOP:
        writer_fail(w, FileWriteStep::kFollow, ELOOP, "cannot follow the link %s: %s", path, std::strerror(ELOOP));
        return true;
    case ENOENT:
    case EACCES:
        writer_fail_dangling(w, path, end.error);
        return true;
    default:
        return false;
    }
}

bool open_writer(FileWriter* w, const char* path, unsigned flags, const TempLike* new_like) {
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
    const bool regular_only = flags & kFileWriteRegularOnly;
    struct stat named;
    const bool exists = ::lstat(path, &named) == 0;
    const bool link = exists && S_ISLNK(named.st_mode);
    TempLike like;
    if (new_like) like = *new_like;
    if (link && (flags & kFileWriteNoFollow)) return create_temp(w, like);  // the link itself is replaced

    // What the path leads to, where it can be told without opening it: what
    // is never written is not opened at all (a block device; with
    // kFileWriteRegularOnly also a device or a pipe).
    struct stat led;
    if (exists && ::stat(path, &led) == 0) {
        const bool refused = S_ISBLK(led.st_mode) || S_ISDIR(led.st_mode) || S_ISSOCK(led.st_mode) ||
                             (regular_only && !S_ISREG(led.st_mode));
        if (refused) {
            writer_fail(w, FileWriteStep::kRefused, 0, "cannot write %s: %s", path, file_kind_words(led.st_mode));
            return false;
        }
    }
    // Opening for writing, without creating, truncating or waiting, tells
    // what the path leads to (through any link, /proc/self/fd/N too) and
    // whether the user who runs the program may write it.
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int e = errno;
        if (link && follow_refused(w, path)) return false;
        struct stat now;
        const bool leads = ::stat(path, &now) == 0;
        if (e == ENOENT && link) {
            writer_fail_dangling(w, path, ENOENT);
            return false;
        }
        if (e == ENOENT) return create_temp(w, like);  // a new file (its folder's absence shows there)
        if (e == ENXIO && leads && S_ISFIFO(now.st_mode)) {
            writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: no program is reading the named pipe", path);
            return false;
        }
        if (leads && !S_ISREG(now.st_mode) && !S_ISCHR(now.st_mode) && !S_ISFIFO(now.st_mode)) {
            writer_fail(w, FileWriteStep::kRefused, 0, "cannot write %s: %s", path, file_kind_words(now.st_mode));
            return false;
        }
        if (e == EISDIR) {
            writer_fail(w, FileWriteStep::kRefused, 0, "cannot write %s: it is a directory", path);
            return false;
        }
        // An existing file that this user may not write (read-only, or
        // another's) is refused as opening it for writing would be, and
        // stays as it was.
        w->replaces = leads && S_ISREG(now.st_mode);
        writer_fail(w, FileWriteStep::kOpen, e, "cannot write %s: %s%s", path, std::strerror(e),
                    w->replaces && (e == EACCES || e == EPERM) ? " (the file is not writable by this user)" : "");
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        writer_fail(w, FileWriteStep::kOpen, e, "cannot open %s: %s", path, std::strerror(e));
        return false;
    }
    if ((S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) && !regular_only) {
        // Written in place, as opening it for writing would.
        return keep_in_place(w, fd, S_ISFIFO(st.st_mode));
    }
    ::close(fd);
    if (!S_ISREG(st.st_mode)) {
        writer_fail(w, FileWriteStep::kRefused, 0, "cannot write %s: %s", path, file_kind_words(st.st_mode));
        return false;
    }
    // A regular file: replaced through a temporary file in its own folder
    // (a link's final target's, the one the walk reaches and the file
    // opened is), keeping its mode, owner and group.
    int folder = -1;
    std::string name;
    if (link) {
        NameEnd end;
        follow_path(path, &end);
        if (end.error != 0 || !same_file(end.st, st)) {
            writer_fail(w, FileWriteStep::kFollow, ENOENT,
                        "cannot follow the link %s: the file it leads to has no name of its own to replace (it may "
                        "have been deleted)",
                        path);
            return false;
        }
        // Named in lines by its resolved name, cut at its middle where long.
        text_join_name(w->target, sizeof w->target, "", end_name(end).c_str(), "");
        folder = end.folder.fd;
        end.folder.fd = -1;
        name = end.name;
    }
    w->replaces = true;
    like.given = true;
    like.mode = st.st_mode & 07777;
    like.uid = st.st_uid;
    like.gid = st.st_gid;
    return create_temp(w, like, folder, name);
}

} // namespace

bool file_writer_open(FileWriter* w, const char* path, unsigned flags) { return open_writer(w, path, flags, nullptr); }

bool file_writer_write(FileWriter* w, const void* bytes, size_t n) {
    if (w->failed || w->fd < 0) return false;
    if (n == 0) return true;
    if (fd_write_all_keeping_errno(w->fd, bytes, n, w->pipe)) return true;
    const int e = errno;
    writer_fail(w, FileWriteStep::kWrite, e, "cannot write %s: %s", w->in_place ? w->target : w->temp,
                file_write_error_words(e));
    return false;
}

void file_writer_discard(FileWriter* w) {
    // Removed while still locked, so no sweep meets it half gone; by its
    // name in its folder, as it was made.
    if (!w->in_place && w->temp_name[0] && w->folder >= 0) ::unlinkat(w->folder, w->temp_name, 0);
    if (w->fd >= 0) ::close(w->fd);
    w->fd = -1;
    w->temp[0] = '\0';
    w->temp_name[0] = '\0';
    close_folder(w);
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
    // The lock stays held through the rename by a second descriptor of the
    // same open file; closing the first one reports what the close finds.
    const int lock = ::fcntl(w->fd, F_DUPFD_CLOEXEC, 0);
    const int fd = w->fd;
    w->fd = lock;
    if (::close(fd) != 0) {
        const int e = errno;
        writer_fail(w, FileWriteStep::kClose, e, "cannot close %s: %s", w->temp, std::strerror(e));
        file_writer_discard(w);
        return false;
    }
    // Within the one folder the file was made in, onto the target's own name.
    if (::renameat(w->folder, w->temp_name, w->folder, w->target_name) != 0) {
        const int e = errno;
        writer_fail(w, FileWriteStep::kRename, e, "cannot rename %s onto %s: %s", w->temp, w->target,
                    std::strerror(e));
        file_writer_discard(w);
        return false;
    }
    w->temp[0] = '\0';
    w->temp_name[0] = '\0';
    if (w->fd >= 0) ::close(w->fd);
    w->fd = -1;
    if (sync) {
        // The folder's entries to the disk: a descriptor that may be synced,
        // opened from the folder itself (an error is ignored: the rename
        // has happened).
        const int entries = ::openat(w->folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (entries >= 0) {
            ::fsync(entries);
            ::close(entries);
        }
    }
    close_folder(w);
    return true;
}

namespace {

// The whole write in one call, a new file made like new_like (null: as a
// stream opened for writing would make it).
bool write_whole(FileWriter* w, const char* path, const void* bytes, size_t n, unsigned flags,
                 const TempLike* new_like) {
    bool ok = open_writer(w, path, flags, new_like) && file_writer_write(w, bytes, n);
    return file_writer_commit(w) && ok;
}

bool write_bytes(const char* path, const void* bytes, size_t n, char* error, size_t capacity, unsigned flags,
                 const TempLike* new_like) {
    FileWriter w;
    const bool ok = write_whole(&w, path, bytes, n, flags, new_like);
    if (!ok && error && capacity) std::snprintf(error, capacity, "%s", w.message);
    return ok;
}

} // namespace

bool file_writer_write_whole(FileWriter* w, const char* path, const void* bytes, size_t n, unsigned flags) {
    return write_whole(w, path, bytes, n, flags, nullptr);
}

bool write_file_bytes(const char* path, const void* bytes, size_t n, char* error, size_t capacity, unsigned flags) {
    return write_bytes(path, bytes, n, error, capacity, flags, nullptr);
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
    if (in < 0) return refuse("cannot read %s: it %s", path, file_open_status_text(status, errno).c_str());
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
    if (got != bytes.size() || !have_source)
        return refuse("cannot read %s: %s", path, "it changed or failed while read");
    // A copy is kept only in a regular file (or where nothing is): a device
    // or a pipe would take the bytes and keep none of them. A backup that is
    // a link to the very file it copies would change with it: the link
    // itself is replaced by the copy.
    unsigned flags = kFileWriteRegularOnly;
    struct stat link, named;
    if (::lstat(backup, &link) == 0 && S_ISLNK(link.st_mode) && ::stat(backup, &named) == 0 && same_file(named, source))
        flags |= kFileWriteNoFollow;
    // A new copy gets the mode, owner and group of the file it copies.
    TempLike like;
    like.given = true;
    like.mode = source.st_mode & 07777;
    like.uid = source.st_uid;
    like.gid = source.st_gid;
    return write_bytes(backup, bytes.data(), bytes.size(), error, capacity, flags, &like);
}

int open_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status) {
    return open_regular_file_at(AT_FDCWD, path, max_bytes, size, status);
}

int open_regular_file_at(int folder, const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status) {
    FileOpenStatus dummy;
    if (!status) status = &dummy;
    if (size) *size = 0;
    if (!path || !path[0]) {
        *status = FileOpenStatus::kMissing;
        return -1;
    }
    const int fd = ::openat(folder, path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        struct stat named;
        *status = e == ENOENT || e == ENOTDIR ? FileOpenStatus::kMissing
                  : e == EISDIR               ? FileOpenStatus::kDirectory
                  // A socket does not open as a file.
                  : e == ENXIO && ::fstatat(folder, path, &named, 0) == 0 && S_ISSOCK(named.st_mode)
                      ? FileOpenStatus::kNotRegular
                      : FileOpenStatus::kError;
        errno = e;
        return -1;
    }
    struct stat st;
    int reason = 0;  // kError: the system's reason, kept past the close
    if (::fstat(fd, &st) != 0) {
        reason = errno;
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
        reason = errno;
        *status = FileOpenStatus::kError;
    }
    ::close(fd);
    errno = reason;
    return -1;
}

FILE* fopen_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status) {
    const int fd = open_regular_file(path, max_bytes, size, status);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        const int reason = errno;
        ::close(fd);
        if (status) *status = FileOpenStatus::kError;
        errno = reason;
    }
    return f;
}

int folder_open_error(const char* path) {
    if (!path || !path[0]) return ENOENT;
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

std::string file_open_status_text(FileOpenStatus status, int error) {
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
    return error ? std::string("cannot be opened: ") + std::strerror(error) : "cannot be opened";
}
