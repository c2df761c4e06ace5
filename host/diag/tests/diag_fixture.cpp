#include "diag_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

// The temporary directories made by this test process, removed with all
// they hold when the process ends, so a test run leaves nothing in the
// temporary folder. Only the process that made them removes them (a child
// that exits must not take its parent's files away).
struct DiagTempDirs {
    pid_t owner = ::getpid();
    std::vector<std::string> made;
    ~DiagTempDirs() {
        if (::getpid() != owner) return;
        for (const std::string& dir : made) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
};

DiagTempDirs& temp_dirs() {
    static DiagTempDirs dirs;
    return dirs;
}

} // namespace

std::string diag_temp_dir() {
    DiagTempDirs& dirs = temp_dirs();
    std::string made = scratch_folder_make("qvr1_diag_");
    if (made.empty()) return std::string();
    dirs.made.push_back(std::move(made));
    return dirs.made.back();
}

std::string diag_write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

std::string diag_read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> diag_stream_names(const std::string& dir, int fd) {
    if (::mkdir((dir + "/sub").c_str(), 0700) != 0 || ::symlink("/dev/./stderr", (dir + "/to-stderr").c_str()) != 0 ||
        ::symlink("/dev/../dev/stderr", (dir + "/up-to-stderr").c_str()) != 0)
        return {};
    return {"/proc/self/fd/" + std::to_string(fd), dir + "/to-stderr", dir + "/sub/../up-to-stderr",
            "/proc/thread-self/fd/2"};
}
