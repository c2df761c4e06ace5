// Durable file writes and careful reads of user-named paths: the pieces every
// writer that replaces a file through a temporary file and a rename shares
// (state files, save files, settings, imported music packs), and the one way
// every reader of a path the user names opens it.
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

// Creates a new temporary file beside path, "<path>.XXXXXX" with a unique
// suffix (never an existing file, so two writers never share one), mode
// 0644. Returns the descriptor and its name in temp, or -1.
int temp_file_beside(const char* path, char* temp, size_t capacity);

// Whether name is "<target>.XXXXXX", a temporary file that
// temp_file_beside made for target: the target's name, a dot and six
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

// Replaces path with the bytes in one step: a new temporary file beside it,
// written, flushed to the disk, renamed over path, then the directory synced.
// *created (optional) tells whether the temporary file could be created.
bool replace_file_bytes(const char* path, const void* bytes, size_t n, bool* created);

// Makes the content of path also reachable as backup, replacing an older
// backup in one step and never removing path: a hard link, or a copy flushed
// to the disk where links are not available. False (backup as it was) when
// path cannot be read or the backup cannot be made.
bool keep_file_copy(const char* path, const char* backup);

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
