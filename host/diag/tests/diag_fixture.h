// Shared helpers of the diagnostics tests: a temporary directory per test and
// small file helpers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The message buffer the program hands these diagnostics (the front end's
// message box text, kHostBoxTextBytes): a message naming a path in a long
// temporary folder fits as it does in the program.
inline constexpr size_t kProgramsErrorBytes = 2 * 4096 + 1024;

// Creates a fresh temporary directory and returns its path; it is removed,
// with everything in it, when the test process ends.
std::string diag_temp_dir();
// Writes the text to the file; returns the path.
std::string diag_write_file(const std::string& path, const std::string& text);
std::string diag_read_file(const std::string& path);
// Names a user may give for a standard stream's file, made under dir (which
// must hold no "sub" nor links of these names yet): /proc/self/fd/<fd>, a
// link to /dev/./stderr, one reached through "sub/.." to /dev/../dev/stderr,
// and /proc/thread-self/fd/2. Empty when a link cannot be made.
std::vector<std::string> diag_stream_names(const std::string& dir, int fd);
