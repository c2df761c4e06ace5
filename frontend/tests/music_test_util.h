// Scratch folders and generated track files for the music tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

// A folder of its own under the test's TMPDIR (scratch_folder_make), by its
// full name as the system resolves it; removed with what it holds. Where
// none can be made, path names a folder that is not there (what a test
// makes in it fails).
struct MusicScratch {
    std::string path;
    bool made = false;
    MusicScratch() {
        std::string folder = scratch_folder_make("qvr1_music_");
        if (folder.empty()) {
            path = scratch_base() + "/qvr1_music_not_made";
            return;
        }
        made = true;
        char* real = realpath(folder.c_str(), nullptr);
        path = real ? real : folder;
        std::free(real);
    }
    ~MusicScratch() {
        std::error_code ec;
        if (made) std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void music_write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// "MSU1", loop frame, then (left, right) pairs.
inline std::vector<uint8_t> music_track_bytes(uint32_t loop_frame,
                                              const std::vector<std::pair<int16_t, int16_t>>& frames) {
    std::vector<uint8_t> b = {'M', 'S', 'U', '1'};
    for (int i = 0; i < 4; ++i) b.push_back((uint8_t)(loop_frame >> (8 * i)));
    for (auto [l, r] : frames) {
        b.push_back((uint8_t)l);
        b.push_back((uint8_t)((uint16_t)l >> 8));
        b.push_back((uint8_t)r);
        b.push_back((uint8_t)((uint16_t)r >> 8));
    }
    return b;
}

// Frames whose left sample is scale * i and right sample -scale * i.
inline std::vector<std::pair<int16_t, int16_t>> music_ramp(int count, int scale = 1, int base = 0) {
    std::vector<std::pair<int16_t, int16_t>> f;
    for (int i = 0; i < count; ++i)
        f.emplace_back((int16_t)(base + scale * i), (int16_t)(-(base + scale * i)));
    return f;
}
