// The fuzz input as a file: the parsers under test read paths.
#pragma once

#include <cstddef>
#include <cstdint>

// Replaces the content of one scratch file (created once per process in the
// temporary folder) with the bytes and returns its path.
const char* fuzz_file_with(const uint8_t* data, size_t size);
