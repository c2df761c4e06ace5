// Shared helpers of the diagnostics tests: a temporary directory per test and
// small file helpers.
#pragma once

#include <string>

// Creates a fresh temporary directory and returns its path; it is removed,
// with everything in it, when the test process ends.
std::string diag_temp_dir();
// Writes the text to the file; returns the path.
std::string diag_write_file(const std::string& path, const std::string& text);
std::string diag_read_file(const std::string& path);
