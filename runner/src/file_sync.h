// Durable file writes: the pieces every writer that replaces a file through a
// temporary file and a rename shares (state files, save files, settings,
// imported music packs).
#pragma once

#include <cstddef>

// Writes all n bytes to the descriptor, retrying interrupted and short
// writes; false when a write fails or makes no progress.
bool fd_write_all(int fd, const void* bytes, size_t n);

// Commits the entries of a directory (a rename into it) to the disk; errors
// are ignored, the rename itself has already happened.
void fsync_directory(const char* dir);

// The same for the directory that holds path ("." for a bare name, "/" for a
// file in the root).
void fsync_parent_directory(const char* path);
