#include "fuzz_file.h"

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
struct FuzzFile {
    char folder[256];
    int fd = -1;
    char path[320];
    char named[512];
};
FuzzFile g_file;

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void remove_folder() {
    if (g_file.fd >= 0) ::close(g_file.fd);
    if (g_file.folder[0]) ::nftw(g_file.folder, remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

void write_all(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
}
} // namespace

const char* fuzz_folder() {
    if (!g_file.folder[0]) {
        const char* tmp = std::getenv("TMPDIR");
        std::snprintf(g_file.folder, sizeof g_file.folder, "%s/qvr1_fuzz_XXXXXX", tmp && tmp[0] ? tmp : "/tmp");
        if (!mkdtemp(g_file.folder)) {
            std::fprintf(stderr, "fuzz: cannot create a folder from %s: %s\n", g_file.folder, std::strerror(errno));
            std::abort();
        }
        std::atexit(remove_folder);
    }
    return g_file.folder;
}

const char* fuzz_file_with(const uint8_t* data, size_t size) {
    if (g_file.fd < 0) {
        std::snprintf(g_file.path, sizeof g_file.path, "%s/input", fuzz_folder());
        g_file.fd = ::open(g_file.path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (g_file.fd < 0) std::abort();
    }
    if (ftruncate(g_file.fd, 0) != 0) std::abort();
    write_all(g_file.fd, data, size);
    return g_file.path;
}

const char* fuzz_folder_file(const char* name, const uint8_t* data, size_t size) {
    std::snprintf(g_file.named, sizeof g_file.named, "%s/%s", fuzz_folder(), name);
    const int fd = ::open(g_file.named, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    write_all(fd, data, size);
    ::close(fd);
    return g_file.named;
}

void fuzz_require_absent(const char* target, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (::access(name, F_OK) == 0) {
            std::fprintf(stderr, "%s: the working folder holds %s, which the firmware search would find first; run "
                                 "the target in a folder without it\n", target, name);
            std::exit(2);
        }
}
