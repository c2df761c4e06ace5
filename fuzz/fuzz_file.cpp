/*
 * Turns fuzz inputs into files inside one per-process folder, made on first request and deleted at
 * normal exit. The repeated input goes through a descriptor that stays open and is rewritten in
 * place, while named files are opened, written and closed on each call. Both paths share one state
 * object, whose strings back the returned pointers.
 */
#include "fuzz_file.h"

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "tests/support/scratch_folder.h"

namespace {
struct FuzzFile {
    std::string folder;
    int fd = -1;
    std::string path;
    std::string named;
};
FuzzFile g_file;

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void remove_folder() {
    // Also runs when no input file was opened, hence the test for -1.
    if (g_file.fd >= 0) ::close(g_file.fd);
    // FTW_DEPTH visits contents before their directory, since remove() needs it empty; FTW_PHYS
    // keeps the walk from following symbolic links out of the folder.
    if (!g_file.folder.empty()) ::nftw(g_file.folder.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

void write_all(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        // Explicit offsets leave the descriptor's position unused, so the next input starts at 0
        // without a seek.
        ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
}
} // namespace

const char* fuzz_folder() {
    if (g_file.folder.empty()) {
        g_file.folder = scratch_folder_make("qvr1_fuzz_");
        if (g_file.folder.empty()) {
            std::fprintf(stderr, "fuzz: cannot create a folder in %s: %s\n", scratch_base().c_str(),
                         std::strerror(errno));
            std::abort();
        }
        std::atexit(remove_folder);
    }
    return g_file.folder.c_str();
}

const char* fuzz_file_with(const uint8_t* data, size_t size) {
    if (g_file.fd < 0) {
        g_file.path = std::string(fuzz_folder()) + "/input";
        g_file.fd = ::open(g_file.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (g_file.fd < 0) std::abort();
    }
    // Without this, a 4-byte input after a 10-byte one would keep 6 stale bytes.
    if (ftruncate(g_file.fd, 0) != 0) std::abort();
    write_all(g_file.fd, data, size);
    return g_file.path.c_str();
}

const char* fuzz_folder_file(const char* name, const uint8_t* data, size_t size) {
    g_file.named = std::string(fuzz_folder()) + "/" + name;
    const int fd = ::open(g_file.named.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    write_all(fd, data, size);
    ::close(fd);
    return g_file.named.c_str();
}

void fuzz_require_absent(const char* target, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (::access(name, F_OK) == 0) {
            std::fprintf(stderr, "%s: the working folder holds %s, which the firmware search would find first; run "
                                 "the target in a folder without it\n", target, name);
            std::exit(2);
        }
}
