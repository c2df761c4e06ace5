// Words about a path in the lines that name one.
#pragma once

#include <string>

// For a line that names a file or folder as the user gave it: where a
// relative name was looked for, " (relative to <working folder by its full
// name>)"; "" for a full name, an empty one, or when the working folder has
// no name.
std::string relative_path_note(const char* path);
