// Durable file writes and careful reads of user-named paths: the one writer
// of every file the program writes (state files, save files, settings,
// exports, imported music packs), the sweep of the temporary files that
// writers killed half way leave, and the one way every reader of a path the
// user names opens it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Writes all n bytes to the descriptor, retrying interrupted and short
// writes; false when a write fails or makes no progress.
bool fd_write_all(int fd, const void* bytes, size_t n);

// Commits the entries of a directory (a rename into it) to the disk; errors
// are ignored, the rename itself has already happened.
void fsync_directory(const char* dir);

// The same for the directory that holds path ("." for a bare name, "/" for a
// file in the root).
void fsync_parent_directory(const char* path);

// Whether name is "<target>.XXXXXX", a temporary file that
// the writer made for target: the target's name, a dot and six
// letters or digits.
bool is_temp_file_of(const char* name, const char* target);

// Removes the temporary files that writers killed before their rename left
// in dir: regular files named "<target>.XXXXXX" for each of the count
// targets, last changed before before_ns (nanoseconds since the epoch; a
// newer one may belong to a writer that is running now). Returns how many
// were removed.
int remove_stale_temp_files(const char* dir, const char* const* targets, size_t count, int64_t before_ns);

// The same for the temporary files of any file in dir whose name ends with
// one of the count endings (e.g. ".json": "scene_0001.json.XXXXXX").
int remove_stale_temp_files_ending(const char* dir, const char* const* endings, size_t count, int64_t before_ns);

// Removes the stale temporary files of the one file path: "<name>.XXXXXX"
// beside it and, when path is a symbolic link, beside its final target,
// where the writer makes them. Returns how many were removed.
int remove_stale_temp_files_of(const char* path, int64_t before_ns);

// ---- the one writer of every file ------------------------------------------
//
// Every file the program writes goes through it. What it does depends on
// what the path names when the write begins:
//   - a regular file, or nothing: a new temporary file beside it,
//     "<path>.XXXXXX" with a unique suffix (two writers never share one), gets
//     the bytes, is flushed to the disk and renamed over path, then the
//     directory is synced: a kill leaves the old file or the new one. The
//     replaced file's permissions are kept (0644 for a new file);
//   - a symbolic link: followed to its final target, which is replaced as
//     above (the temporary file beside the target); the link stays. A link
//     whose target does not exist is refused;
//   - a character device or a named pipe: written in place, as opening it for
//     writing would. It is opened without waiting, so a pipe that no program
//     reads is refused at once, then written with blocking writes; a reader
//     that goes away fails the write (no signal ends the program);
//   - a directory, a socket, a block device or anything else: refused.
// Every failure leaves the old file as it was, removes the temporary file and
// gives a message that names the step and the path that failed, such as
// "cannot create the temporary file beside saves/save.srm: Permission denied"
// or "cannot open pipe.state: no program is reading the named pipe".

// The step of a write that failed.
enum class FileWriteStep {
    kNone,
    kRefused,     // the path names what is not written (a directory, ...)
    kFollow,      // a symbolic link that leads nowhere
    kCreateTemp,  // the temporary file beside the file
    kOpen,        // a device or a pipe
    kWrite,
    kFlush,
    kClose,
    kRename,
};

// Flags of a write.
constexpr unsigned kFileWriteNoSync = 1u;    // nothing is flushed to the disk (diagnostic files)
constexpr unsigned kFileWriteNoFollow = 2u;  // a symbolic link is replaced itself, not followed

// One write in progress: file_writer_open, file_writer_write as often as
// needed, then file_writer_commit or file_writer_discard.
struct FileWriter {
    int fd = -1;
    bool in_place = false;  // a device or a pipe, written where it is
    bool pipe = false;      // in place, and a named pipe
    bool replaces = false;  // a regular file is there to be replaced
    bool failed = false;
    unsigned flags = 0;
    unsigned mode = 0644;  // of the temporary file
    FileWriteStep step = FileWriteStep::kNone;  // what failed
    int error_number = 0;                       // its errno (0 for a refusal)
    char target[4096] = "";                     // the file written (a link's final target)
    char temp[4200] = "";                       // the temporary file, when one was made
    char message[1024] = "";                    // the failure, naming step and path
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

// The whole write in one call. error (optional, capacity bytes) receives the
// message of a failure.
bool write_file_bytes(const char* path, const void* bytes, size_t n, char* error, size_t capacity,
                      unsigned flags = 0);

// Keeps the bytes of what path names (a link's target) as backup, through
// the writer above, so the copy holds them after path's file is replaced.
// A backup that is a link to path's own file is replaced by a real copy
// (followed, it would change with the file). False (backup as it was) when
// path is not a readable regular file or the backup cannot be written;
// error (optional) then says why.
bool keep_file_copy(const char* path, const char* backup, char* error = nullptr, size_t capacity = 0);

// What a user-named path turned out to be when opened for reading.
enum class FileOpenStatus { kOk, kMissing, kDirectory, kFifo, kDevice, kNotRegular, kTooLarge, kError };

// Opens path for reading without blocking (a FIFO or a device in its place
// cannot stall the caller), checks on the opened descriptor that it is a
// regular file of at most max_bytes, and puts the descriptor back into
// blocking mode. Returns the descriptor and the size, or -1 with the reason.
int open_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status);

// The same as a stdio stream ("rb").
FILE* fopen_regular_file(const char* path, uint64_t max_bytes, uint64_t* size, FileOpenStatus* status);

// Words for a refusal: "does not exist", "is a directory", "is a named
// pipe", "is a device", "is not a regular file", "is too large", "cannot be
// opened".
const char* file_open_status_text(FileOpenStatus status);
