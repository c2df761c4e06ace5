// The synthetic scene of the frame-generation end-to-end tests (the game
// host's and the front end's): a mode-1 picture with two background layers,
// BG1 over the top rows and BG2 everywhere behind it, and a 16 x 16 sprite
// with two poses; plus a PNG writer for the output pairs.
#pragma once

#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace framegen_scene {

constexpr int kWidth = 342;
constexpr int kMargin = 43;
constexpr int kRows = 224;
constexpr int kBg1Rows = 80;  // BG1 covers lines 0..79, BG2 shows below

inline void put_tile_row(PpuState* p, uint32_t tile_word, int row, const int* colours) {
    uint8_t planes[4] = {};
    for (int c = 0; c < 8; ++c)
        for (int b = 0; b < 4; ++b)
            if ((colours[c] >> b) & 1) planes[b] = static_cast<uint8_t>(planes[b] | (0x80 >> c));
    p->mem.vram[tile_word + row] = static_cast<uint16_t>(planes[0] | planes[1] << 8);
    p->mem.vram[tile_word + 8 + row] = static_cast<uint16_t>(planes[2] | planes[3] << 8);
}

// BG1: tiles 1-4 at word $1000, map at word 0 (the stream layer's tilemap
// while WRAM $1B13 is 0). BG2: tiles 1-4 at word $2000 with palette 1, map at
// word $0800. Sprites at word $4000: pose 0 a solid white square (tiles 0, 1,
// 16, 17), pose 1 a red ring with a blue core (tiles 2, 3, 18, 19).
inline void paint(PpuState* p) {
    p->inidisp = 0x0F;
    p->bgmode = 1;
    p->bgsc[0] = 0x00;
    p->bgsc[1] = 0x08;
    p->tile_bases = 0x0021;
    p->obsel = 0x02;
    p->tm = 0x13;
    p->ts = 0;
    std::memset(p->mem.vram, 0, sizeof p->mem.vram);
    for (int t = 0; t < 4; ++t)
        for (int r = 0; r < 8; ++r) {
            int bg1[8], bg2[8];
            for (int c = 0; c < 8; ++c) {
                bg1[c] = (t * 8 + c) % 15 + 1;
                bg2[c] = ((t * 8 + c) / 2 + r) % 15 + 1;
            }
            put_tile_row(p, 0x1000 + 16 * (t + 1), r, bg1);
            put_tile_row(p, 0x2000 + 16 * (t + 1), r, bg2);
        }
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            p->mem.vram[row * 32 + col] = row < kBg1Rows / 8 ? static_cast<uint16_t>(1 + col % 4) : 0;
            p->mem.vram[0x0800 + row * 32 + col] = static_cast<uint16_t>((1 + (col + row) % 4) | 0x0400);
        }
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r < 8; ++r) {
            const int ones[8] = {1, 1, 1, 1, 1, 1, 1, 1};
            for (int t : {0, 1}) put_tile_row(p, 0x4000 + 16 * (t + 16 * half), r, ones);
            int ring[2][8];
            const int y = r + 8 * half;
            for (int x = 0; x < 16; ++x) {
                const int dx = 2 * x - 15, dy = 2 * y - 15, d = dx * dx + dy * dy;
                ring[x / 8][x % 8] = d < 60 ? 3 : (d < 200 ? 2 : 0);
            }
            put_tile_row(p, 0x4000 + 16 * (2 + 16 * half), r, ring[0]);
            put_tile_row(p, 0x4000 + 16 * (3 + 16 * half), r, ring[1]);
        }
    for (int i = 0; i < 256; ++i) p->mem.cgram[i] = static_cast<uint16_t>((i * 0x0C63 + i * 7) & 0x7FFF);
    p->mem.cgram[0] = 0;
    p->mem.cgram[128 + 1] = 0x7FFF;  // white
    p->mem.cgram[128 + 2] = 0x001F;  // red
    p->mem.cgram[128 + 3] = 0x7C00;  // blue
    uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
    for (int i = 0; i < 128; ++i) {
        oam[4 * i] = 0;
        oam[4 * i + 1] = 240;
        oam[4 * i + 2] = 0;
        oam[4 * i + 3] = 0;
    }
    std::memset(p->mem.oam_high, 0, sizeof p->mem.oam_high);
}

// Sprite 0 as a large sprite at (x, y) in the given pose.
inline void put_sprite(PpuState* p, int x, int y, int pose) {
    uint8_t* oam = reinterpret_cast<uint8_t*>(p->mem.oam);
    oam[0] = static_cast<uint8_t>(x);
    oam[1] = static_cast<uint8_t>(y);
    oam[2] = static_cast<uint8_t>(pose ? 2 : 0);
    oam[3] = 0x30;
    p->mem.oam_high[0] = static_cast<uint8_t>((p->mem.oam_high[0] & ~3) | ((x >> 8) & 1) | 2);
}

// Frame f of the sequence: BG1 one pixel per frame, BG2 at half its speed,
// the sprite two pixels per frame with a new pose every four frames.
inline void sequence_frame(PpuState* p, int f) {
    p->hofs[0] = static_cast<uint16_t>(f);
    p->hofs[1] = static_cast<uint16_t>(f / 2);
    put_sprite(p, 60 + 2 * f, 100, (f / 4) % 2);
}

// An uncompressed PNG (stored deflate blocks) of a 0x00RRGGBB image, written
// to the build folder's artefacts.
inline void write_png(const std::string& dir_name, const std::string& name, const std::vector<uint32_t>& px, int w,
                      int h) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const uint32_t c = px[static_cast<size_t>(y) * w + x];
            raw.push_back(static_cast<uint8_t>(c >> 16));
            raw.push_back(static_cast<uint8_t>(c >> 8));
            raw.push_back(static_cast<uint8_t>(c));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size();) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    const uint32_t adler = b << 16 | a;
    for (int s = 24; s >= 0; s -= 8) z.push_back(static_cast<uint8_t>(adler >> s));
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        const uint32_t len = static_cast<uint32_t>(data.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(len >> s));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        uint32_t crc = 0xFFFFFFFFu;
        for (uint8_t v : body) {
            crc ^= v;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        crc ^= 0xFFFFFFFFu;
        out.insert(out.end(), body.begin(), body.end());
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(crc >> s));
    };
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});
    std::error_code ec;
    std::filesystem::create_directories(dir_name, ec);
    const std::string path = dir_name + "/" + name + ".png";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
    }
}

// Pairs side by side, one emulated frame per row of the sheet, with the
// emulated frame first: emulated | first half | in-between.
struct Sheet {
    int rows;
    std::vector<uint32_t> px;
    explicit Sheet(int n) : rows(n), px(static_cast<size_t>(3 * kWidth) * kRows * n, 0x202020) {}
    void put(int row, int column, const uint32_t* image) {
        for (int y = 0; y < kRows; ++y)
            std::memcpy(&px[(static_cast<size_t>(row) * kRows + y) * 3 * kWidth + column * kWidth],
                        image + static_cast<size_t>(y) * kWidth, kWidth * 4);
    }
};

} // namespace framegen_scene
