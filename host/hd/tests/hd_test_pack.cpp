/*
 * Builds the byte-exact files that the HD tests load and puts the pass back into a known state
 * between tests. Multi-byte values go through put16 and put32 into an in-memory buffer, and
 * write_file then stores the buffer in a test's temporary folder. Materials are named by hashes of
 * short texts, so a texture file, a preload list and a world cell can refer to the same material
 * without sharing any state. The builders do not check that their arguments agree, which lets a
 * test produce files that a loader has to refuse.
 */
#include "hd_test_pack.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "util/digest.h"
#include "util/env.h"
#include "hd_common.h"
#include "tests/support/scratch_folder.h"

namespace hdtest {

TempDir::TempDir() {
    path = scratch_folder_make("hdpack_");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, which
    // matters in a destructor. An empty path is skipped.
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

void write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

void write_file(const std::string& path, const std::string& text) { write_file(path, Bytes(text.begin(), text.end())); }

Bytes read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, just like an empty file.
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

size_t file_count(const std::string& folder) {
    size_t n = 0;
    std::error_code ec;
    // A folder that cannot be opened yields the end iterator, so the count is 0. Subfolders count
    // as one entry and are not entered.
    for (auto it = std::filesystem::directory_iterator(folder, ec); it != std::filesystem::directory_iterator(); ++it)
        ++n;
    return n;
}

// Low byte first, and bits above 15 are dropped: 0x1234 is stored as 34 12.
static void put16(Bytes& b, uint32_t v) {
    b.push_back((uint8_t)v);
    b.push_back((uint8_t)(v >> 8));
}
static void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The file is 8 magic bytes, two 16-bit sizes and 4 bytes per pixel, so 128 x 128 gives 12 + 65536
// = 65548 bytes.
Bytes texture_bytes(int hd_w, int hd_h, uint32_t fill) {
    Bytes b = {'Q', 'V', 'H', 'D', 'v', '0', '0', '1'};
    put16(b, (uint32_t)hd_w);
    put16(b, (uint32_t)hd_h);
    b.reserve(b.size() + (size_t)hd_w * hd_h * 4);
    for (uint32_t i = 0; i < (uint32_t)(hd_w * hd_h); ++i) put32(b, fill + i);
    return b;
}

std::string key_of(const void* data, size_t length) {
    uint8_t d[32];
    // 64 hex digits and the terminator that the conversion to std::string relies on.
    char k[65];
    sha256(data, length, d);
    sha256_hex(d, k);
    return k;
}

std::string key_n(int n) {
    const std::string s = "key-" + std::to_string(n);
    return key_of(s.data(), s.size());
}

std::vector<std::string> sorted_keys(int count, int first) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(key_n(first + i));
    // The order is that of the hash texts, so keys[0] need not be key_n(first).
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string preload_text(const std::vector<std::string>& keys) {
    std::string t = "QVHPv001 " + std::to_string(keys.size()) + "\n";
    for (const std::string& k : keys) t += k + "\n";
    return t;
}

void write_pack(const std::string& dir, const std::vector<std::string>& keys, int native_w, int native_h) {
    uint32_t fill = 0x11000000;
    // Four HD pixels per native pixel in each direction: a 32 x 32 material gets a 128 x 128 file.
    // The rising fill gives each texture a different first pixel.
    for (const std::string& k : keys) write_file(dir + "/" + k + ".qvhd", texture_bytes(native_w * 4, native_h * 4, fill++));
    write_file(dir + "/preload.txt", preload_text(keys));
}

std::string index_text(const char* magic, const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string t = std::string(magic) + " " + std::to_string(lines.size()) + "\n";
    for (const auto& l : lines) t += l.first + " " + l.second + "\n";
    return t;
}

Bytes bases_bytes(const std::vector<BaseRecord>& records, uint32_t count_override) {
    Bytes b = {'Q', 'V', 'H', 'D', 'b', '0', '0', '1'};
    // An override of 0 means the real count; any other value makes the header disagree with the
    // records that follow.
    put32(b, count_override ? count_override : (uint32_t)records.size());
    for (const BaseRecord& r : records) {
        b.insert(b.end(), r.key.begin(), r.key.end());
        put16(b, (uint32_t)r.w);
        put16(b, (uint32_t)r.h);
        for (int i = 0; i < r.w * r.h; ++i) put32(b, r.fill + (uint32_t)i);
    }
    return b;
}

Bytes world_bytes(const uint32_t columns[3], const uint32_t rows[3], const std::vector<uint32_t>& palette,
                  const std::vector<WorldCell>& cells) {
    Bytes b = {'Q', 'V', 'H', 'W', 'v', '0', '0', '2'};
    for (int l = 0; l < 3; ++l) {
        put32(b, columns[l]);
        put32(b, rows[l]);
    }
    // The file holds 256 palette entries whatever the vector's size: missing ones become 0 and
    // extra ones are left out.
    for (int i = 0; i < 256; ++i) put32(b, i < (int)palette.size() ? palette[i] : 0);
    for (const WorldCell& c : cells) {
        b.insert(b.end(), c.key.begin(), c.key.end());
        // A cell that has pixels must have at least 1024 of them, since the loop indexes that far
        // without looking at the size.
        for (int i = 0; i < 1024; ++i) put32(b, c.pixels.empty() ? 0 : c.pixels[i]);
    }
    return b;
}

void reset_pass(std::initializer_list<std::pair<const char*, const char*>> settings) {
    // A variable missing from this list would keep its value from one test to the next.
    static const char* const kNames[] = {
        "QVR1_HD_SCENE",         "QVR1_HD_SCENE_EXPORT",   "QVR1_HD_SCENE_PACK",   "QVR1_HD_SCENE_PRELOAD",
        "QVR1_HD_SCENE_TRACE",   "QVR1_HD_SCENE_AUDIT",    "QVR1_HD_EXACT_CENTERS", "QVR1_HD_CONNECTED_WORLD",
        "QVR1_HD_MISSING_EXPORT", "QVR1_HD_COVERAGE_TRACE", "QVR1_HD_SPRITES",      "QVR1_HD_PACK",
        "QVR1_HD_EXPORT",        "QVR1_HD_TRACE"};
    hd_pass_reset();
    for (const char* n : kNames) env_set(n, nullptr);
    // Runs after the clearing loop, so a listed variable that the caller passes keeps the caller's
    // value. The cache reset follows once the variables have their final values.
    for (const auto& s : settings) env_set(s.first, s.second);
    env_cache_reset();
}

} // namespace hdtest
