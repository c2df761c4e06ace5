// The pictures an end-to-end test draws, as PNG files in a temporary folder
// of its own: the folder is removed when the test passes and kept, with its
// path printed, when it fails, so a failing run shows what it drew.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/scratch_folder.h"


// Construct it in the test body, so its destructor runs after the checks whose outcome it reads.
// An empty dir turns both png and the destructor into no-ops.
struct TestArtefacts {
    std::string dir;
    explicit TestArtefacts(const char* name) {
        dir = scratch_folder_make((std::string(name) + "_").c_str());
    }
    ~TestArtefacts() {
        if (dir.empty()) return;
        if (::testing::Test::HasFailure()) {
            std::printf("[artefacts] kept in %s\n", dir.c_str());
            return;
        }
        // The error_code overload reports a failed removal through ec rather than throwing out of
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A copy would share dir, and the first one destroyed would remove the folder under the other.
    TestArtefacts(const TestArtefacts&) = delete;
    TestArtefacts& operator=(const TestArtefacts&) = delete;
    // A 0x00RRGGBB picture as dir/name.png (RGB, stored deflate blocks).
    void png(const std::string& name, const uint32_t* px, int w, int h) const {
        if (dir.empty()) return;
        std::vector<uint8_t> raw;
        // One filter byte plus three bytes a pixel in each row: 342 by 224 gives 224 * 1027 =
        // 230048 bytes.
        raw.reserve(static_cast<size_t>(h) * (1 + 3 * static_cast<size_t>(w)));
        for (int y = 0; y < h; ++y) {
            // Filter type 0: the row's bytes are stored as they are.
            raw.push_back(0);
            for (int x = 0; x < w; ++x) {
                const uint32_t c = px[static_cast<size_t>(y) * w + x];
                raw.push_back(static_cast<uint8_t>(c >> 16));
                raw.push_back(static_cast<uint8_t>(c >> 8));
                raw.push_back(static_cast<uint8_t>(c));
            }
        }
        std::vector<uint8_t> z = {0x78, 0x01};
        // A stored block's length field has 16 bits, so 230048 bytes split into three blocks of
        // 65535 and a last one of 33443, which alone carries the final flag.
        for (size_t at = 0; at < raw.size();) {
            const size_t n = std::min<size_t>(65535, raw.size() - at);
            z.push_back(at + n == raw.size() ? 1 : 0);
            // The length, then its complement, low byte first: 33443 (0x82A3) goes out as A3 82 5C
            // 7D.
            for (uint32_t v : {static_cast<uint32_t>(n), static_cast<uint32_t>(~n)}) {
                z.push_back(static_cast<uint8_t>(v));
                z.push_back(static_cast<uint8_t>(v >> 8));
            }
            for (size_t i = 0; i < n; ++i) z.push_back(raw[at + i]);
            at += n;
        }
        // Adler-32 of the unfiltered-size raw bytes, not of the blocks, appended high byte first
        // unlike the block lengths.
        uint32_t a = 1, b = 0;
        for (uint8_t v : raw) {
            a = (a + v) % 65521;
            b = (b + a) % 65521;
        }
        put_be(z, b << 16 | a);
        std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<uint8_t> ihdr;
        put_be(ihdr, static_cast<uint32_t>(w));
        put_be(ihdr, static_cast<uint32_t>(h));
        // 8 bits a channel, colour type 2 (RGB), then the standard compression and filter methods
        // and no interlacing.
        for (uint8_t v : {8, 2, 0, 0, 0}) ihdr.push_back(v);
        chunk(out, "IHDR", ihdr);
        chunk(out, "IDAT", z);
        chunk(out, "IEND", {});
        if (std::FILE* f = std::fopen((dir + "/" + name + ".png").c_str(), "wb")) {
            std::fwrite(out.data(), 1, out.size(), f);
            std::fclose(f);
        }
    }

private:
    static void put_be(std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
    }
    static void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
        put_be(out, static_cast<uint32_t>(data.size()));
        // The CRC covers the type and the data but not the length, so start is taken after the
        // length is written.
        const size_t start = out.size();
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(type[i]));
        for (uint8_t v : data) out.push_back(v);
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = start; i < out.size(); ++i) {
            crc ^= out[i];
            // The subtraction gives all ones when the low bit is set and zero otherwise, applying
            // the polynomial without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        put_be(out, crc ^ 0xFFFFFFFFu);
    }
};
