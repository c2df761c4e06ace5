// The fuzz input as a file: the parsers under test read paths.
#pragma once

#include <cstddef>
#include <cstdint>

// Replaces the content of one scratch file (created once per process in the
// target's folder) with the bytes and returns its path.
const char* fuzz_file_with(const uint8_t* data, size_t size);

// The target's own folder: created once per process in the temporary folder
// (TMPDIR, else /tmp), and removed with everything in it when the process
// exits.
const char* fuzz_folder();

// Writes the bytes to the file of that name in the target's folder (a
// relative name; its parent folders must exist) and returns its path, valid
// until the next call.
const char* fuzz_folder_file(const char* name, const uint8_t* data, size_t size);
