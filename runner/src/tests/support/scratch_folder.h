// Where a test's own files go: a new folder under the temporary folder the
// test was given (TMPDIR; /tmp where it is unset or empty), made by
// mkdtemp, so that no other test, nor another run of the suite beside this
// one, ever shares or removes it. Every test, fuzz target and reliability
// tool makes its scratch folder through scratch_folder_make.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The temporary folder the tests were given, without a trailing '/' ("/"
// stays itself).
inline std::string scratch_base() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && tmp[0] ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

// A new folder "<TMPDIR>/<prefix>XXXXXX" of this process's own; "" when it
// cannot be made. The caller removes it (or keeps a ScratchFolder).
inline std::string scratch_folder_make(const char* prefix) {
    std::string pattern = scratch_base();
    if (pattern != "/") pattern += "/";
    pattern += prefix ? prefix : "";
    pattern += "XXXXXX";
    if (!::mkdtemp(pattern.data())) return "";
    return pattern;
}

// Whether a user other than the one who made `folder` can reach the names
// in it: every folder above it lets others search it. Cases that run a
// check as another user need it; a temporary folder of mode 700 (as
// mktemp -d makes one) closes everything below it to them.
inline bool scratch_open_to_others(const std::string& folder) {
    std::string above = folder;
    for (;;) {
        const size_t slash = above.rfind('/');
        if (slash == std::string::npos) return true;
        above = slash == 0 ? "/" : above.substr(0, slash);
        struct stat st {};
        if (::stat(above.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
        if (above == "/") return true;
    }
}

// A scratch folder (scratch_folder_make) removed with all it holds when the
// guard goes; path is "" when it could not be made. Only the process that
// made it removes it: a child forked by the test that ends by exit() runs
// the guards it inherited, and leaves the folder to its parent.
struct ScratchFolder {
    std::string path;
    pid_t owner;
    explicit ScratchFolder(const char* prefix) : path(scratch_folder_make(prefix)), owner(::getpid()) {}
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty() && ::getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};
