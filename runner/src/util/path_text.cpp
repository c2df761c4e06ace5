#include "path_text.h"

#include <unistd.h>

#include <climits>

std::string relative_path_note(const char* path) {
    if (!path || !path[0] || path[0] == '/') return "";
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return "";
    return std::string(" (relative to ") + cwd + ")";
}
