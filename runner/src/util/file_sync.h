// Durable file writes and careful reads of user-named paths: the one writer
// of every file the program writes (state files, save files, settings,
// exports, imported music packs), the sweep of the temporary files that
// writers killed half way leave, and the one way every reader of a path the
// user names opens it.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "text_names.h"

// Writes all n bytes to the descriptor, retrying interrupted and short
// writes; false when a write fails or makes no progress.
bool fd_write_all(int fd, const void* bytes, size_t n);

// The same, keeping errno of the failure (EIO for a write that makes no
// progress); with pipe, SIGPIPE is held back while writing, so a reader that
// goes away fails the write with EPIPE instead of ending the program (a
// signal pending before stays pending).
bool fd_write_all_keeping_errno(int fd, const void* bytes, size_t n, bool pipe);

// Words for errno of a failed write: "the program reading the named pipe
// went away" for EPIPE, else the system's text.
const char* file_write_error_words(int error_number);

// Words for the kind of a file that is not written (its st_mode): "it is a
// directory", "it is a socket", "it is a block device", "it is a character
// device", "it is a named pipe", else "it is not a regular file".
const char* file_kind_words(unsigned mode);

// Commits the entries of a directory (a rename into it) to the disk; errors
// are ignored, the rename itself has already happened.
void fsync_directory(const char* dir);

// Temporary files. A writer names the one it makes for target
// ".<target>.qvr1-<process id>-<write number>.tmp" beside the target (a
// target name longer than 223 bytes is repeated by its last 223 bytes, so
// the name fits in a directory entry), holds an exclusive lock (flock) on it
// from its creation to its rename or removal, and no two writes share one.
// Writers and sweeps reach it from its folder by its own name, so a target
// whose full name is near the system's 4,095 bytes has one, and it is swept.

// Whether name is a temporary file that a writer made for target.
bool is_temp_file_of(const char* name, const char* target);

// Removes the temporary files that writers killed before their rename left
// in dir: regular files with the temporary name of one of the count
// targets, last changed before before_ns (nanoseconds since the epoch), and
// only those whose lock the sweep can take itself: a file that a running
// writer (of this or another process) still writes stays. Nothing else is
// touched. Returns how many were removed.
int remove_stale_temp_files(const char* dir, const char* const* targets, size_t count, int64_t before_ns);

// The same for the temporary files of any file in dir whose name ends with
// one of the count endings (e.g. ".json": ".scene_0001.json.qvr1-1-1.tmp").
int remove_stale_temp_files_ending(const char* dir, const char* const* endings, size_t count, int64_t before_ns);

// Removes the stale temporary files of the one file path: beside it and,
// when path is a symbolic link, beside its final target, where the writer
// makes them (the link followed a link at a time from the folder each is
// in, as the writer follows it, so a target is found however long the full
// names on the way). Returns how many were removed.
int remove_stale_temp_files_of(const char* path, int64_t before_ns);

// The same for the file `name` (an entry, no '/') of the folder open as
// folder (a descriptor, O_PATH will do; AT_FDCWD for the working folder):
// the folder's own full name need not fit in a name the system takes.
int remove_stale_temp_files_at(int folder, const char* name, int64_t before_ns);

// ---- the one writer of every file ------------------------------------------
//
// Every file the program writes goes through it. The path is opened for
// writing (following links, without creating, truncating or waiting), and
// what opens decides:
//   - a regular file (directly or through links, /proc/self/fd/N too): a
//     new temporary file in the folder of its final target (named above;
//     a link followed a link at a time from the folder each is in, so the
//     target is reached wherever the system reaches it, whatever the length
//     of its full name)
//     gets the bytes, is flushed to the disk and renamed over it, then the
//     folder is synced: a kill leaves the old file or the new one. The
//     replaced file's mode, owner and group are kept (an owner that only a
//     privileged user may give is left to the user who runs the program);
//     a link stays a link;
//   - nothing (no such file): made the same way; the new file gets 0666 less
//     the umask and the user who runs the program as owner, as a stream
//     opened for writing would make it;
//   - a character device or a pipe (named or not, such as /dev/stdout into a
//     pipe): written in place, as opening it for writing would. A named pipe
//     that no program reads is refused at once; a reader that goes away
//     fails the write (no signal ends the program);
//   - an existing file that the user who runs the program may not write (a
//     read-only file, another user's): refused with that reason, the file
//     stays as it was;
//   - a link whose target does not exist, that passes a folder the user
//     may not search or more links than the system's 40 (a loop), a
//     directory, a socket, a block device: refused, the link named and why.
// Every failure leaves the old file as it was, removes the temporary file and
// gives a message that names the step and the path that failed, such as
// "cannot create the temporary file beside saves/save.srm: Permission denied"
// or "cannot open pipe.state: no program is reading the named pipe".

// The step of a write that failed.
enum class FileWriteStep {
    kNone,
    kRefused,     // the path names what is not written (a directory, ...)
    kFollow,      // a symbolic link that leads to no file (nowhere, through a shut folder, a loop)
    kCreateTemp,  // the temporary file beside the file
    kOpen,        // opening the path for writing (a pipe without a reader, a read-only file)
    kWrite,
    kFlush,
    kClose,
    kRename,
};

// Flags of a write.
constexpr unsigned kFileWriteNoSync = 1u;    // nothing is flushed to the disk (diagnostic files)
constexpr unsigned kFileWriteNoFollow = 2u;  // a symbolic link is replaced itself, not followed
constexpr unsigned kFileWriteRegularOnly = 4u;  // a device or a pipe is refused, not written in place

// One write in progress: file_writer_open, file_writer_write as often as
// needed, then file_writer_commit or file_writer_discard.
struct FileWriter {
    int fd = -1;
    bool in_place = false;  // a device or a pipe, written where it is
    bool pipe = false;      // in place, and a named pipe
    bool replaces = false;  // a regular file is there (to be replaced, or refused as not writable)
    bool failed = false;
    unsigned flags = 0;
    FileWriteStep step = FileWriteStep::kNone;  // what failed
    int error_number = 0;                       // its errno (0 for a refusal)
    // The file written (a link's final target, by its resolved name; one
    // past the system's 4,095 bytes is cut at its middle, marked "...",
    // its own name kept): for lines.
    char target[4096] = "";
    char target_name[256] = "";                 // its own name in folder
    // The folder of target, opened to find (O_PATH) while a temporary file
    // is made in it: the temporary file is made, renamed and removed there
    // by its own name, so a target of any full name is written.
    int folder = -1;
    char temp_name[256] = "";                   // the temporary file's name in folder
    char temp[4200] = "";                       // its full name (for lines; cut as target is), when one was made
    // The failure, naming the step and the paths: room for four whole
    // names of the system's length (a link, what it names and where its
    // chain ends; a caller's note of the folder a relative name was looked
    // for in) and the words between them.
    char message[4 * 4096 + 512] = "";
    // Where message names the path it is about (rank 0, its file's own name
    // kept) and what a link of that name names (text_rank_target(0)): for
    // a line that cuts names to fit. Another writer's words (a reason) are
    // no place.
    TextNames message_names = {};
};

// Begins a write of path by the rules above. False (and nothing made) when
// the path is refused or cannot be opened; w->message says why.
bool file_writer_open(FileWriter* w, const char* path, unsigned flags = 0);

// Adds bytes; false when a write failed (the writer then fails as a whole).
bool file_writer_write(FileWriter* w, const void* bytes, size_t n);

// Ends the write: flushed and renamed into place (a device or a pipe:
// closed). False with the message when a step failed; the old file is then
// as it was and the temporary file is gone.
bool file_writer_commit(FileWriter* w);

// Abandons a write: the temporary file goes, the old file stays.
void file_writer_discard(FileWriter* w);

// The failure of w said for the file the caller wrote, path: a step on the
// temporary file (writing it on a full disk, flushing it, closing it,
// renaming it into place) as "cannot write <path>: <reason>", so the user
// reads the name of the file meant, not of the temporary one; any other
// step as w->message says it. Into out (capacity bytes, cut at its end).
// With names, where the words name paths (path, or the message's), added
// at ranks raised by `rank` (the path's own rank; what its link names
// ranks below it): for a line that cuts names to fit.
void file_writer_failure_words(const FileWriter* w, const char* path, char* out, size_t capacity,
                               TextNames* names = nullptr, int rank = 0);

// The reason a link that leads nowhere is refused, appended to text: "what
// it names (<what the link holds>) does not exist". A link to another link
// (a chain) that ends at a name that does not exist says where it ends:
// "what it names (<what the link holds>) leads to <the end>, which does not
// exist", the chain followed a name at a time from the folder each name is
// in, as the system follows it, so no length of the chain's text matters;
// the end is named as the system resolves it (the resolved folder of the
// link, each link on the way replaced by where it leads, ".." taking off a
// folder), and where a folder on the way is missing too, the resolved part
// up to the last folder that exists, then the rest as the links hold it. A
// chain that cannot be read to its end (a link gone or changed meanwhile)
// is said as the one link is; one that passes a folder that may not be
// searched says so: "what it names (...) cannot be followed: the folder
// <folder> on its way may not be searched (<the system's reason>)"; one
// that meets more links than the system's 40 (a loop of links, or a chain
// longer than the system follows) is the system's reason alone, "Too many
// levels of symbolic links", for words that name the link before it
// ("cannot follow the link <link>: "). A link that cannot be read itself:
// "what it names does not exist (the link cannot be read: <the system's
// reason>)". error: the system's reason the link was not followed, ENOENT
// for one that leads nowhere; another (ELOOP, EACCES, ENAMETOOLONG) is said
// as those words where the walk finds no end of its own to tell. names
// (optional) gets the places of what it holds and of the end (or the
// folder), names of rank text_rank_target(rank) for the link's rank, each
// path keeping its own file name: the writers that follow a link say it so.
void dangling_link_words(std::string* text, TextNames* names, const char* link, int rank, int error = ENOENT);

// What a link that cannot be followed is, for words about the name it
// stands at ("<name> is " before them), appended to text: "a symbolic link
// to nothing: " and dangling_link_words' words of a chain that ends at a
// missing name; "a symbolic link: what it names (...) cannot be followed:
// the folder <folder> on its way may not be searched (<reason>)"; "a
// symbolic link that cannot be followed: <the system's reason>" for a loop,
// more than 40 links, or another reason (error, as the system gave it when
// following the link: ENOENT, ELOOP, EACCES...). names and rank as
// dangling_link_words'.
void unfollowed_link_words(std::string* text, TextNames* names, const char* link, int error, int rank = 0);

// The whole write in one call, w left as the write ended: a caller that
// words a failure its own way reads its step, errno and message.
bool file_writer_write_whole(FileWriter* w, const char* path, const void* bytes, size_t n, unsigned flags = 0);

// The whole write in one call. error (optional, capacity bytes) receives the
// message of a failure (sizeof(FileWriter::message) bytes hold it whole).
bool write_file_bytes(const char* path, const void* bytes, size_t n, char* error, size_t capacity,
                      unsigned flags = 0);

// Keeps the bytes of what path names (a link's target) as backup, through
// the writer above, so the copy holds them after path's file is replaced.
// The copy is kept only in a regular file (or a link to one) or where
// nothing is; a device, a pipe, a directory, a socket or a dangling link is
// refused with its reason. A new backup gets the mode, owner and group of
// the file it copies. A backup that is a link to path's own file is
// replaced by a real copy (followed, it would change with the file). False
// (backup as it was) when path is not a readable regular file or the backup
// cannot be written; error (optional) then says why.
bool keep_file_copy(const char* path, const char* backup, char* error = nullptr, size_t capacity = 0);

// What a user-named path turned out to be when opened for reading.
enum class FileOpenStatus { kOk, kMissing, kDirectory, kFifo, kDevice, kNotRegular, kTooLarge, kError };

// Opens path for reading without blocking (a FIFO or a device in its place
// cannot stall the caller), checks on the opened descriptor that it is a
// regular file of at most max_bytes, and puts the descriptor back into
// blocking mode. Returns the descriptor and the size, or -1 with the reason
// (status; with kError, errno holds the system's reason).
int open_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status);
// The same for a name relative to an open folder (a descriptor; AT_FDCWD
// for the working folder), so that a file of a folder whose full name is
// near the system's length opens by its own name.
int open_regular_file_at(int folder, const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status);

// The same as a stdio stream ("rb").
FILE* fopen_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status);

// 0 when path opens as a folder for reading; otherwise the system's reason
// (errno: no such folder, not a folder, one this user may not read).
int folder_open_error(const char* path);

// Words for a refusal: "does not exist", "is a directory", "is a named
// pipe", "is a device", "is not a regular file", "is too large", and for a
// file that does not open (kError) "cannot be opened: <the system's
// reason>", error being errno as the open left it (above: the opening
// functions leave it so with kError); "cannot be opened" alone where error
// is 0.
std::string file_open_status_text(FileOpenStatus status, int error);
