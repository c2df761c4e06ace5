/*
 * Sets up a PPU that draws into a test-owned pixel buffer, fills its memories through register
 * writes, and turns the finished picture into a hash, a single pixel or a PNG. A test creates a
 * frame, uploads its data, sets the registers, renders, then reads the result and frees the PPU.
 * The tile upload goes through the VRAM upload, and the readers use only the pixel buffer and its
 * width.
 */
#include "ppu_test_support.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "util/digest.h"

PpuTestFrame ppu_test_frame(uint32_t flags, int margin) {
    PpuTestFrame f;
    f.ppu = ppu_create();
    ppu_reset(f.ppu);
    f.width = 256 + 2 * margin;
    f.pixels.assign((size_t)f.width * 224, 0xDEADBEEF);
    // The PPU is given the address of the vector's storage, so pixels must not be resized or
    // reallocated while the PPU still renders. Moving the frame keeps that storage; a copy would
    // have a buffer the PPU doesn't draw to.
    ppu_set_output(f.ppu, f.pixels.data(), (uint32_t)f.width * 4, flags);
    if (margin) ppu_set_margins(f.ppu, margin);
    return f;
}

void ppu_test_frame_free(PpuTestFrame* f) {
    ppu_free(f->ppu);
    f->ppu = nullptr;
}

void ppu_test_vram(PpuState* ppu, uint16_t word_addr, const uint16_t* words, size_t count) {
    // With 0x80 the VRAM address steps after the high byte is written, so each word must go out
    // low byte first.
    ppu_write(ppu, 0x15, 0x80);
    ppu_write(ppu, 0x16, (uint8_t)word_addr);
    ppu_write(ppu, 0x17, (uint8_t)(word_addr >> 8));
    for (size_t i = 0; i < count; i++) {
        ppu_write(ppu, 0x18, (uint8_t)words[i]);
        ppu_write(ppu, 0x19, (uint8_t)(words[i] >> 8));
    }
}

void ppu_test_vram_word(PpuState* ppu, uint16_t word_addr, uint16_t word) { ppu_test_vram(ppu, word_addr, &word, 1); }

void ppu_test_cgram(PpuState* ppu, uint8_t index, uint16_t colour) {
    // Setting the index also restarts the low/high byte pairing of the colour port.
    ppu_write(ppu, 0x21, index);
    ppu_write(ppu, 0x22, (uint8_t)colour);
    ppu_write(ppu, 0x22, (uint8_t)(colour >> 8));
}

void ppu_test_oam(PpuState* ppu, const uint16_t low[256], const uint8_t high[32]) {
    ppu_write(ppu, 0x02, 0);
    ppu_write(ppu, 0x03, 0);
    for (int i = 0; i < 256; i++) {
        ppu_write(ppu, 0x04, (uint8_t)low[i]);
        ppu_write(ppu, 0x04, (uint8_t)(low[i] >> 8));
    }
    for (int i = 0; i < 32; i++) ppu_write(ppu, 0x04, high[i]);
}

void ppu_test_write16(PpuState* ppu, uint8_t reg, uint16_t value) {
    ppu_write(ppu, reg, (uint8_t)value);
    ppu_write(ppu, reg, (uint8_t)(value >> 8));
}

void ppu_test_tile(PpuState* ppu, uint16_t word_addr, int bpp, int (*fn)(int x, int y, int seed), int seed) {
    uint16_t words[32] = {};
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            int c = fn(x, y, seed);
            for (int plane = 0; plane < bpp; plane++) {
                if (!((c >> plane) & 1)) continue;
                // Planes come in pairs, eight words per pair, with the even plane in the low byte
                // and the leftmost pixel in the top bit. Plane 3 at x = 1, y = 2 sets bit 14 of
                // word 10.
                int word = (plane >> 1) * 8 + y;
                words[word] |= (uint16_t)(1u << ((7 - x) + ((plane & 1) ? 8 : 0)));
            }
        }
    }
    ppu_test_vram(ppu, word_addr, words, (size_t)bpp * 4);
}

void ppu_test_render(PpuTestFrame* f) {
    for (int line = 0; line <= 224; line++) ppu_run_line(f->ppu, line);
}

std::string ppu_test_hash(const PpuTestFrame& f) {
    uint8_t digest[32];
    char hex[65];
    sha256(f.pixels.data(), f.pixels.size() * 4, digest);
    sha256_hex(digest, hex);
    return hex;
}

uint32_t ppu_test_pixel(const PpuTestFrame& f, int x, int row) {
    // Valid x runs from -margin to 255 + margin; at width 352 the margin is 48, so x = -48 is
    // column 0.
    int margin = (f.width - 256) / 2;
    return f.pixels[(size_t)row * f.width + x + margin];
}

namespace {

void put_be32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 3; i >= 0; i--) v.push_back((uint8_t)(x >> (8 * i)));
}

void put_chunk(FILE* out, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk;
    put_be32(chunk, (uint32_t)data.size());
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length, hence the skip of four bytes.
    uint32_t crc = (uint32_t)::crc32(0, chunk.data() + 4, (uInt)(chunk.size() - 4));
    put_be32(chunk, crc);
    std::fwrite(chunk.data(), 1, chunk.size(), out);
}

}  // namespace

bool ppu_test_write_png(const PpuTestFrame& f, const char* name) {
    std::filesystem::path dir = std::filesystem::path(QVR1_BINARY_DIR) / "artefacts";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string path = (dir / (std::string(name) + ".png")).string();
    int w = f.width, h = 224;
    std::vector<uint8_t> raw;
    raw.reserve((size_t)h * (w * 3 + 1));
    for (int y = 0; y < h; y++) {
        // Each PNG row starts with a filter byte; 0 means unfiltered.
        raw.push_back(0);
        for (int x = 0; x < w; x++) {
            uint32_t p = f.pixels[(size_t)y * w + x];
            raw.push_back((uint8_t)(p >> 16));
            raw.push_back((uint8_t)(p >> 8));
            raw.push_back((uint8_t)p);
        }
    }
    uLongf zlen = compressBound((uLong)raw.size());
    // zlen holds the capacity going in and the compressed size coming out, so the buffer is
    // trimmed afterwards.
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), (uLong)raw.size(), 6) != Z_OK) return false;
    z.resize(zlen);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::fwrite(sig, 1, 8, out);
    std::vector<uint8_t> ihdr;
    put_be32(ihdr, (uint32_t)w);
    put_be32(ihdr, (uint32_t)h);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    put_chunk(out, "IHDR", ihdr);
    put_chunk(out, "IDAT", z);
    put_chunk(out, "IEND", {});
    return std::fclose(out) == 0;
}
