/*
 * Stores the transfer parameters that register writes deliver and, on certain of those writes,
 * starts the work itself. A normal transfer runs to completion inside the triggering write and
 * charges its time to wait_count. Type 1 conversion only sets flags at that point and converts a
 * tile when its first byte is read, while type 2 converts one pixel row when the last register of
 * either bitmap half is written. The other parameters therefore have to be in place before the
 * triggering write.
 */
#include "sa1_internal.h"

// The SA-1's transfer units: the normal DMA, character conversion type 1
// (a BW-RAM bitmap turned into planar characters as the S-CPU reads it) and
// type 2 (one row of the bitmap register file into I-RAM).

namespace {

uint32_t bits_per_pixel(const Sa1Regs& r) { return 2u << (2 - r.color_depth); }

} // namespace

void sa1_dma_register_write(Sa1State* s, uint16_t addr, uint8_t v) {
    Sa1Regs& r = s->regs;
    switch (addr) {
    case 0x2230:
        r.dma_source_dev = v & 3;
        r.dma_dest_bwram = (v >> 2) & 1;
        r.char_type1 = (v >> 4) & 1;
        r.char_mode = (v >> 5) & 1;
        r.dma_priority = (v >> 6) & 1;
        r.dma_enable = (v >> 7) & 1;
        // Clearing the enable bit rewinds type 2, so the next conversion starts at row 0 of the
        // first character.
        if (!(v & 0x80)) s->char_row = 0;
        break;
    case 0x2231: {
        const uint8_t depth = v & 3;
        const uint8_t width = (v >> 2) & 7;
        // Depth 3 is stored as 2 and widths 6 and 7 as 5, which keeps shifts such as 2 -
        // color_depth from going negative.
        r.color_depth = depth == 3 ? 2 : depth;
        r.vram_width = width > 5 ? 5 : width;
        r.conv_end = (v >> 7) & 1;
        if (v & 0x80) s->char1_active = 0;
        break;
    }
    case 0x2232: r.dma_source = (r.dma_source & 0xFFFF00) | v; break;
    case 0x2233: r.dma_source = (r.dma_source & 0xFF00FF) | ((uint32_t)v << 8); break;
    case 0x2234: r.dma_source = (r.dma_source & 0x00FFFF) | ((uint32_t)v << 16); break;
    case 0x2235: r.dma_dest = (r.dma_dest & 0xFFFF00) | v; break;
    case 0x2236:
        r.dma_dest = (r.dma_dest & 0xFF00FF) | ((uint32_t)v << 8);
        // An I-RAM address is complete after two bytes, so the middle byte starts the work; a
        // BW-RAM destination waits for the top byte at 0x2237.
        if (r.dma_enable) {
            if (!r.char_mode && !r.dma_dest_bwram) sa1_dma_run(s);
            else if (r.char_mode && r.char_type1) sa1_char1_begin(s);
        }
        break;
    case 0x2237:
        r.dma_dest = (r.dma_dest & 0x00FFFF) | ((uint32_t)v << 16);
        if (r.dma_enable && !r.char_mode && r.dma_dest_bwram) sa1_dma_run(s);
        break;
    case 0x2238: r.dma_count = (uint16_t)((r.dma_count & 0xFF00) | v); break;
    case 0x2239: r.dma_count = (uint16_t)((r.dma_count & 0x00FF) | (v << 8)); break;
    case 0x223F: r.bitmap_2bpp = (v >> 7) & 1; break;
    default:
        if (addr >= 0x2240 && addr <= 0x224F) {
            r.bitmap_regs[addr - 0x2240] = v;
            if ((addr == 0x2247 || addr == 0x224F) && r.dma_enable && r.char_mode && !r.char_type1)
                sa1_char2_row(s);
        }
        break;
    }
}

uint8_t sa1_dma_read_source(Sa1State* s, uint32_t addr24) {
    switch (s->regs.dma_source_dev & 3) {
    case 0: return sa1_rom_read(s, (uint8_t)(addr24 >> 16), (uint16_t)addr24);
    case 1: return sa1_bwram_byte(s, addr24);
    case 2: return s->iram[addr24 & 0x7FF];
    default: return s->open_bus;
    }
}

void sa1_dma_run(Sa1State* s) {
    Sa1Regs& r = s->regs;
    // A count of 0 means 65536 bytes.
    const uint32_t n = r.dma_count ? r.dma_count : 65536u;
    // ROM to I-RAM costs 1 per byte, other pairings 2: 256 bytes from ROM to BW-RAM add 512 to
    // wait_count.
    const uint32_t cost = ((r.dma_source_dev & 3) != 0 || r.dma_dest_bwram) ? 2u : 1u;
    for (uint32_t k = 0; k < n; ++k) {
        const uint8_t byte = sa1_dma_read_source(s, r.dma_source);
        r.dma_source = (r.dma_source + 1) & 0xFFFFFF;
        if (r.dma_dest_bwram) {
            // The 24-bit destination is a linear BW-RAM offset, wrapped to the buffer.
            if (s->bwram_size && sa1_bwram_writable(s, r.dma_dest))
                s->bwram[sa1_wrap_offset(r.dma_dest, s->bwram_size)] = byte;
        } else {
            s->iram[r.dma_dest & 0x7FF] = byte;
        }
        // The address and the cost advance even for a byte that write protection skipped.
        r.dma_dest = (r.dma_dest + 1) & 0xFFFFFF;
        s->wait_count += cost;
    }
    // Triggering again without rewriting the count would move 65536 bytes, from where the advanced
    // addresses now stand.
    r.dma_count = 0;
    r.dma_irq_pending = 1;
}

void sa1_char1_begin(Sa1State* s) {
    s->char1_active = 1;
    s->regs.char_irq_pending = 1;
}

uint8_t sa1_char1_read(Sa1State* s, uint32_t x) {
    const Sa1Regs& r = s->regs;
    const uint32_t d = r.color_depth > 2 ? 2 : r.color_depth;
    const uint32_t w = r.vram_width > 5 ? 5 : r.vram_width;
    const uint32_t b = 2u << (2 - d);
    const uint32_t tile_bytes = 1u << (6 - d);
    const uint32_t dest = r.dma_dest;
    // Only the first byte of a tile triggers conversion; later offsets fetch from the I-RAM copy,
    // so a tile has to be read from its start.
    if ((x & (tile_bytes - 1)) == 0) {
        const uint32_t line = (8u << w) >> d;
        // With d = 1 and w = 5, an offset 1056 past the source is tile 33, so row 1, column 1; its
        // pixels start at 1 * 8 * 128 + 4 = 1028.
        const uint32_t t = sa1_wrap_offset(x - r.dma_source, s->bwram_size) >> (6 - d);
        const uint32_t row = t >> w, col = t & ((1u << w) - 1);
        uint32_t a = row * 8 * line + r.dma_source + col * b;
        for (uint32_t i = 0; i < 8; ++i) {
            uint64_t bits = 0;
            for (uint32_t m = 0; m < b; ++m) bits |= (uint64_t)sa1_bwram_byte(s, a + m) << (8 * m);
            a += line;
            uint8_t planes[8] = {};
            for (uint32_t j = 0; j < 8; ++j)
                for (uint32_t k = 0; k < b; ++k) {
                    if (bits & 1) planes[k] |= (uint8_t)(0x80 >> j);
                    bits >>= 1;
                }
            for (uint32_t k = 0; k < b; ++k) s->iram[((k & 6) * 8 + dest + i * 2 + (k & 1)) & 0x7FF] = planes[k];
        }
    }
    return s->iram[((x & (tile_bytes - 1)) + dest) & 0x7FF];
}

void sa1_char2_row(Sa1State* s) {
    const Sa1Regs& r = s->regs;
    const uint32_t d = r.color_depth > 2 ? 2 : r.color_depth;
    const uint32_t b = bits_per_pixel(r);
    const uint32_t row = s->char_row & 15;
    const uint32_t half = (row & 1) * 8;
    // The destination is aligned down to two characters (64 bytes at 4 bits per pixel); rows 8 to
    // 15 fill the second one, 8 * b bytes further on.
    const uint32_t base = (row & 7) * 2 + (r.dma_dest & 0x7FF & ~((1u << (7 - d)) - 1)) + (row & 8) * b;
    for (uint32_t i = 0; i < b; ++i) {
        uint8_t plane = 0;
        for (uint32_t j = 0; j < 8; ++j)
            if ((r.bitmap_regs[half + j] >> i) & 1) plane |= (uint8_t)(0x80 >> j);
        s->iram[((i & 6) * 8 + base + (i & 1)) & 0x7FF] = plane;
    }
    s->char_row = (uint8_t)((row + 1) & 15);
}
