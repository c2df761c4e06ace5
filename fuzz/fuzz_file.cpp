#include "fuzz_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
struct FuzzFile {
    int fd = -1;
    char path[256];
};
FuzzFile g_file;
} // namespace

const char* fuzz_file_with(const uint8_t* data, size_t size) {
    if (g_file.fd < 0) {
        const char* tmp = std::getenv("TMPDIR");
        std::snprintf(g_file.path, sizeof g_file.path, "%s/qvr1_fuzz_XXXXXX", tmp && tmp[0] ? tmp : "/tmp");
        g_file.fd = mkstemp(g_file.path);
        if (g_file.fd < 0) std::abort();
    }
    if (ftruncate(g_file.fd, 0) != 0) std::abort();
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(g_file.fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    return g_file.path;
}
