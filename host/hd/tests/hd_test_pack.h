// Test helper: writes HD texture packs into a temporary folder (texture
// files, preload list, index files, object bases, worlds, plates) and resets
// the pass with a chosen set of HD settings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace hdtest {

// A fresh temporary folder, removed with everything in it at the end.
struct TempDir {
    std::string path;
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

using Bytes = std::vector<uint8_t>;

void write_file(const std::string& path, const Bytes& bytes);
void write_file(const std::string& path, const std::string& text);
Bytes read_file(const std::string& path);
bool file_exists(const std::string& path);
size_t file_count(const std::string& folder);

// A texture file of hd_w x hd_h HD pixels; pixel i is fill + i.
Bytes texture_bytes(int hd_w, int hd_h, uint32_t fill);
// An arbitrary valid key, distinct for each n.
std::string key_n(int n);
// The key of a byte sequence.
std::string key_of(const void* data, size_t length);
std::vector<std::string> sorted_keys(int count, int first = 0);

// "QVHPv001 <count>\n" and one line per key.
std::string preload_text(const std::vector<std::string>& keys);
// Texture files for every key (native size w x h) and the preload list.
void write_pack(const std::string& dir, const std::vector<std::string>& keys, int native_w, int native_h);
// Index text: header with magic and one "left right\n" line per pair.
std::string index_text(const char* magic, const std::vector<std::pair<std::string, std::string>>& lines);
// object-bases.bin bytes: records {key, w, h, pixels}.
struct BaseRecord {
    std::string key;
    int w, h;
    uint32_t fill;
};
Bytes bases_bytes(const std::vector<BaseRecord>& records, uint32_t count_override = 0);

// World file: layer sizes, palette, cells {key, pixels}.
struct WorldCell {
    std::string key;
    std::vector<uint32_t> pixels; // 1024, or empty for all 0
};
Bytes world_bytes(const uint32_t columns[3], const uint32_t rows[3], const std::vector<uint32_t>& palette,
                  const std::vector<WorldCell>& cells);

// Resets every piece of the pass and sets the HD variables given (every other
// QVR1_HD_ variable is removed).
void reset_pass(std::initializer_list<std::pair<const char*, const char*>> settings = {});

} // namespace hdtest
