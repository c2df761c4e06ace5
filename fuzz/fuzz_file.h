// The fuzz input as a file: the parsers under test read paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// Ends the process (exit code 2, with a line naming the file) when the
// working folder holds one of the names: a firmware search tries those
// before the folder of the ROM path the target gives it, so one there would
// be found in place of the input.
void fuzz_require_absent(const char* target, std::initializer_list<const char*> names);
