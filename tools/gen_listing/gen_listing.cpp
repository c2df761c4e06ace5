// Reads the listings in the opening comments of the translated routine files,
// checks every translated block's kit_cycles opcodes against them and writes
// the listing image (the format and the checks are described in listing.h).
//
//   qvr1_gen_listing <listing_image.cpp> <routine file>...
//   qvr1_gen_listing <listing_image.cpp> @<file list>
//
// A file list names one routine file per line (the build writes it, so the
// command line stays short however many routines there are).
// Any error fails (exit 1, nothing written); otherwise the image is written
// only when its content changed and one summary line is printed.
#include "listing.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void write_if_changed(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str() == text) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qvr1_gen_listing <listing_image.cpp> <routine file>...\n");
        return 2;
    }
    std::vector<std::string> paths;
    for (int i = 2; i < argc; ++i) {
        if (argv[i][0] != '@') {
            paths.push_back(argv[i]);
            continue;
        }
        std::ifstream list(argv[i] + 1);
        if (!list) {
            std::fprintf(stderr, "qvr1_gen_listing: %s: cannot be read\n", argv[i] + 1);
            return 1;
        }
        std::string line;
        while (std::getline(list, line))
            if (!line.empty()) paths.push_back(line);
    }
    std::vector<listing::SourceFile> files;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "qvr1_gen_listing: %s: cannot be read\n", path.c_str());
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        files.push_back({path, ss.str()});
    }
    listing::Result r;
    listing::check_files(files, r);
    for (const std::string& e : r.errors) std::fprintf(stderr, "qvr1_gen_listing: %s\n", e.c_str());
    if (!r.errors.empty()) {
        std::fprintf(stderr, "qvr1_gen_listing: %zu error(s); the listing image is not written\n", r.errors.size());
        return 1;
    }
    write_if_changed(argv[1], listing::image_source(r));
    std::printf("qvr1_gen_listing: %d routines with listings (%d instructions), %d blocks checked\n", r.routines,
                r.instructions, r.blocks_checked);
    return 0;
}
