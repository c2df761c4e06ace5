/*
 * Resolves console addresses into offsets of one ROM image and reads level data through them. A
 * tile lookup goes from a level position to a map word, from that word to a metatile definition,
 * and ends as a tile entry. stream_set_rom has to come first: the shared view starts empty and
 * reads through it fail until then. The remaining functions work on VRAM, scroll values and BG
 * registers passed in by the caller.
 */
#include "level_map.h"

namespace {

// The level-map decoder reads 16-bit words of this image at console
// addresses; the view is never owned or freed here. The image is outside
// input: every read is bounded by its size.
struct RomView {
    const uint8_t* image;
    size_t size;
};

RomView g_rom = {nullptr, 0};

} // namespace

void stream_set_rom(const uint8_t* image, size_t size) {
    g_rom.image = image;
    g_rom.size = image ? size : 0;
}

bool stream_rom_offset(uint8_t bank, uint16_t address, uint32_t* out_offset) {
    if (!out_offset || !g_rom.image) return false;
    uint32_t offset;
    // The bank windows overlap on the same bytes: $C5:8000, $85:8000 and $05:8000 all give offset
    // $058000.
    if (bank >= 0xC0) offset = (uint32_t)(bank - 0xC0) * 65536u + address;
    else if (bank >= 0x80 && address >= 0x8000) offset = (uint32_t)(bank - 0x80) * 65536u + address;
    else if (bank <= 0x3F && address >= 0x8000) offset = (uint32_t)bank * 65536u + address;
    else return false;
    // The word's second byte must lie inside too: with a 65536-byte image, offset $FFFF is
    // refused.
    if ((uint64_t)offset + 1 >= g_rom.size) return false;
    *out_offset = offset;
    return true;
}

bool stream_rom_read16(uint8_t bank, uint16_t address, uint16_t* out_word) {
    uint32_t offset;
    if (!out_word || !stream_rom_offset(bank, address, &offset)) return false;
    *out_word = (uint16_t)(g_rom.image[offset] | g_rom.image[offset + 1] << 8);
    return true;
}

bool stream_map_word_at(uint8_t bank, uint16_t base, uint32_t column, uint32_t row, uint16_t* out_word) {
    if (column >= 64 || row >= 512) return false;
    const uint32_t address = (uint32_t)base + 128u * row + 2u * column;
    // With base 0 the last cell, column 63 of row 511, sits exactly at $FFFE; with a higher base
    // the cells at the end are refused rather than wrapped.
    if (address > 0xFFFE) return false;
    return stream_rom_read16(bank, (uint16_t)address, out_word);
}

bool stream_metatile_tile(uint8_t bank, uint16_t metatile_base, uint16_t m, uint32_t tx, uint32_t ty,
                          uint16_t* out_entry) {
    if (tx >= 4 || ty >= 4 || !out_entry) return false;
    // Map words and tile entries keep their flips in the same two bits, so the XOR below merges
    // them and a double flip cancels.
    const uint16_t flips = (uint16_t)(m & 0xC000);
    if (m & 0x4000) tx = 3 - tx;
    if (m & 0x8000) ty = 3 - ty;
    // A definition is 32 bytes, four rows of four words, and the shift keeps just the low 11 bits
    // of m. For m $4001, tile (0, 1) and base 0, tx becomes 3 and the address is 32 + 6 + 8 = $2E.
    const uint16_t address = (uint16_t)((uint16_t)(m << 5) + metatile_base + 2 * tx + 8 * ty);
    uint16_t word;
    if (!stream_rom_read16(bank, address, &word)) return false;
    *out_entry = (uint16_t)(word ^ flips);
    return true;
}

bool stream_map_tile_at(uint8_t layout, uint8_t map_bank, uint8_t metatile_bank, uint16_t map_base,
                        uint16_t metatile_base, uint32_t x, uint32_t y, uint16_t* out_entry) {
    if (layout == 0 || !out_entry) return false;
    const uint32_t mx = x >> 2, my = y >> 2;
    // In layout 2, tile (130, 9) is tile (2, 1) of metatile (32, 2), whose word is at map_base +
    // 64 + 256. Sums wrap at 16 bits here, unlike in stream_map_word_at.
    const uint16_t address = layout == 1 ? (uint16_t)(map_base + 32u * mx + 2u * (my & 15))
                                         : (uint16_t)(map_base + 2u * (mx & 63) + 128u * my);
    uint16_t m;
    if (!stream_rom_read16(map_bank, address, &m)) return false;
    return stream_metatile_tile(metatile_bank, metatile_base, m, x & 3, y & 3, out_entry);
}

bool stream_vram_tile_nonblank(const uint16_t* vram, size_t vram_words, uint16_t char_base, uint16_t entry) {
    if (!vram || vram_words < 32768) return false;
    const uint16_t c = (uint16_t)(char_base + 16 * (entry & 0x3FF));
    for (int i = 0; i < 16; ++i)
        if (vram[(c + i) & 0x7FFF]) return true;
    return false;
}

bool stream_vram_find_blank_tile(const uint16_t* vram, size_t vram_words, uint16_t char_base, uint32_t* out_index) {
    if (!vram || !out_index || vram_words < 32768) return false;
    for (uint32_t i = 0; i < 1024; ++i) {
        const uint16_t c = (uint16_t)(char_base + 16 * i);
        bool blank = true;
        for (int j = 0; j < 16 && blank; ++j) blank = vram[(c + j) & 0x7FFF] == 0;
        if (blank) {
            *out_index = i;
            return true;
        }
    }
    return false;
}

bool stream_metatile_blank_test(uint8_t layout, uint8_t map_bank, uint8_t metatile_bank, uint16_t map_base,
                                uint16_t metatile_base, uint32_t mx, uint32_t my, const uint16_t* vram,
                                size_t vram_words, uint16_t char_base, bool* out_all_blank, bool* out_all_nonblank) {
    if (!out_all_blank || !out_all_nonblank || !vram || vram_words < 32768 || layout == 0) return false;
    bool any_nonblank = false, all_nonblank = true;
    for (uint32_t row = 0; row < 4; ++row)
        for (uint32_t col = 0; col < 4; ++col) {
            uint16_t entry;
            if (!stream_map_tile_at(layout, map_bank, metatile_bank, map_base, metatile_base, 4 * mx + col,
                                    4 * my + row, &entry))
                return false;
            const bool nonblank = stream_vram_tile_nonblank(vram, vram_words, char_base, entry);
            any_nonblank = any_nonblank || nonblank;
            all_nonblank = all_nonblank && nonblank;
        }
    *out_all_blank = !any_nonblank;
    *out_all_nonblank = all_nonblank;
    return true;
}

uint32_t stream_scroll_unwrap(uint16_t value, uint32_t reference) {
    // Value 10 near reference 1020 becomes 1034; value 1000 near 1030 first gives 2024 and is
    // moved back to 1000. In the first period nothing is subtracted, so the result cannot fall
    // below 0.
    const uint32_t c = (reference & ~1023u) | (value & 1023u);
    if ((uint64_t)c + 512 < reference) return c + 1024;
    if ((uint64_t)c > (uint64_t)reference + 512 && c >= 1024) return c - 1024;
    return c;
}

uint8_t ws_layer_main_mask(uint8_t bg_mode, const uint8_t* bgsc, uint8_t main_screen, uint8_t sub_screen) {
    if (!bgsc || (bg_mode & 7) != 1) return 0;
    const uint8_t screens = (uint8_t)((main_screen | sub_screen) & 15);
    uint8_t mask = 0;
    for (int i = 0; i < 2; ++i) {
        if ((screens >> i & 1) && (bgsc[i] & 1)) mask |= (uint8_t)(1u << i);
    }
    return mask;
}

int32_t ws_layer_for_tilemap(uint8_t mask, const uint8_t* bgsc, uint16_t vram_address) {
    if (!bgsc) return -1;
    for (int i = 0; i < 2; ++i) {
        // An address in the second 1024-word screen of a 64-wide tilemap does not match, since
        // just the base is compared.
        if ((mask >> i & 1) && ((bgsc[i] & 0xFC) << 8) == (vram_address & 0xFC00)) return i;
    }
    return -1;
}
