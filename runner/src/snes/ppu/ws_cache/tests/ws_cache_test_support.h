// Shared set-up of the tile cache tests: a clean cache module, environment
// and frame count per case, a PPU to capture from, and readers of the saved
// blob's fields (the settings the cache keeps but no query returns).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "util/env.h"
#include "util/le_bytes.h"
#include "snes/ppu/ppu.h"
#include "runtime_state.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "snes/ppu/ws_cache/ws_layer_cache_internal.h"

namespace ws_test {

inline const char* const kEnvVars[] = {"KESTRUN_WS_CACHE_LOG", "KESTRUN_WS_WRITE_TRACE", "KESTRUN_WS_RETRODICT",
                                       "KESTRUN_WS_YLOG"};

struct CacheTest : ::testing::Test {
    PpuState* ppu = nullptr;

    void SetUp() override {
        for (const char* v : kEnvVars) env_set(v, nullptr);
        ws_cache_module_reset();
        g_runtime_frame.frame_counter = 1;
        ppu = ppu_create();
        ppu_reset(ppu);
    }
    void TearDown() override {
        ppu_free(ppu);
        ws_cache_module_reset();
        for (const char* v : kEnvVars) env_set(v, nullptr);
        g_runtime_frame.frame_counter = 0;
    }

    // BG1 and BG2 tilemaps at the given VRAM word bases (multiples of $400),
    // 64 columns wide when asked; BGMODE 1 with 16-pixel tiles where asked.
    void tilemaps(uint16_t base1, bool wide1, uint16_t base2 = 0x7C00, bool wide2 = false, bool big1 = false,
                  bool big2 = false) {
        ppu->bgsc[0] = (uint8_t)((base1 >> 8) | (wide1 ? 1 : 0));
        ppu->bgsc[1] = (uint8_t)((base2 >> 8) | (wide2 ? 1 : 0));
        ppu->bgmode = (uint8_t)(1 | (big1 ? 0x10 : 0) | (big2 ? 0x20 : 0));
    }

    // Requests layer l at world (x, y) and captures.
    void frame(int l, int x, int y) {
        ws_set_layer_world(l, x, y);
        ws_ylog(ppu);
    }

    static std::vector<uint8_t> blob() {
        std::vector<uint8_t> b(ws_state_size());
        EXPECT_TRUE(ws_state_save(b.data(), b.size()));
        return b;
    }
    // Offset of layer l's record in a saved blob.
    static size_t record_at(const std::vector<uint8_t>& b, int l) {
        size_t at = kWsStateHeaderBytes;
        if (l == 1) at += kWsStateLayerBytes + 8 * (size_t)get_u32(b.data() + at);
        return at;
    }
    static uint32_t field(int l, size_t offset) {
        const std::vector<uint8_t> b = blob();
        return get_u32(b.data() + record_at(b, l) + offset);
    }
    static uint64_t stat(int l, int index) {
        uint8_t out[152];
        ws_get_layer_state(l, out);
        return get_u64(out + 8 * index);
    }
    static uint64_t tiles() { return (ws_state_size() - kWsStateHeaderBytes - 2 * kWsStateLayerBytes) / 8; }
    static uint16_t lookup(int l, int tx, int ty) {
        uint16_t e = 0;
        return ws_cache_lookup(l, tx, ty, &e) ? e : 0xFFFF;
    }
};

inline std::string temp_path(const char* name) {
    return ::testing::TempDir() + name + std::to_string(::getpid());
}

inline std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Statistics indices: the cache's own.
using namespace wscache;

// Layer record offsets.
constexpr size_t kRecFlags = 4, kRecDirection = 8, kRecFillTile = 36, kRecMarginLeft = 52, kRecMarginRight = 56,
                 kRecProtect = 60;

} // namespace ws_test
