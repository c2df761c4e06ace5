/*
 * Builds a cartridge image from a description: the caller's bytes go in first, then the header and
 * vectors over them, and last the checksum, which covers everything before it.
 */
#include "synthetic_image.h"

#include <cstring>

namespace {

// Smallest n with 1 KiB << n at least `bytes`: the header's size code.
uint8_t size_code(uint32_t bytes) {
    // 32 KiB gives 5, since 1024 << 5 is 32768. The 64-bit shift lets sizes near 4 GiB end the
    // loop too.
    uint8_t n = 0;
    while ((uint64_t{1024} << n) < bytes) ++n;
    return n;
}

void put_word(std::vector<uint8_t>& image, uint32_t at, uint16_t v) {
    image[at] = static_cast<uint8_t>(v);
    image[at + 1] = static_cast<uint8_t>(v >> 8);
}

} // namespace

uint32_t synthetic_header_offset(SyntheticMap map) { return map == SyntheticMap::kHirom ? 0xFFC0 : 0x7FC0; }

std::vector<uint8_t> synthetic_image(const SyntheticImage& spec) {
    const uint32_t p = synthetic_header_offset(spec.map);
    // Grown if need be, so that the header and vectors fit.
    std::vector<uint8_t> image(spec.size < p + 0x40 ? p + 0x40 : spec.size, 0);
    // Later entries overwrite earlier ones; what runs past the end is cut off.
    for (const SyntheticBytes& b : spec.bytes)
        if (b.offset < image.size())
            std::memcpy(image.data() + b.offset, b.bytes.data(),
                        b.bytes.size() < image.size() - b.offset ? b.bytes.size() : image.size() - b.offset);

    uint8_t* h = image.data() + p;
    std::memset(h, ' ', 21);
    for (int i = 0; spec.title && i < 21 && spec.title[i]; ++i) h[i] = static_cast<uint8_t>(spec.title[i]);
    h[0x15] = static_cast<uint8_t>(0x20 | (spec.fast_rom ? 0x10 : 0) | (spec.map == SyntheticMap::kHirom ? 0x01 : 0));
    h[0x16] = spec.sram_size ? 0x02 : 0x00; // ROM, RAM and battery, or ROM only
    h[0x17] = size_code(spec.size);
    h[0x18] = spec.sram_size ? size_code(spec.sram_size) : 0;
    h[0x19] = 0x01;
    h[0x1A] = 0x01;
    h[0x1B] = 0x00;
    put_word(image, p + 0x3C, spec.reset);
    // A zero handler leaves the caller's bytes in these vectors.
    if (spec.nmi) {
        put_word(image, p + 0x2A, spec.nmi);
        put_word(image, p + 0x3A, spec.nmi);
    }
    if (spec.irq) {
        put_word(image, p + 0x2E, spec.irq);
        put_word(image, p + 0x3E, spec.irq);
    }
    synthetic_image_set_checksum(image, p);
    return image;
}

// The placeholders add 0x1FE to the sum, and so does any checksum with its complement, so the
// stored sum still holds once both are written.
void synthetic_image_set_checksum(std::vector<uint8_t>& image, uint32_t header) {
    put_word(image, header + 0x1C, 0xFFFF);
    put_word(image, header + 0x1E, 0x0000);
    uint16_t sum = 0;
    for (uint8_t b : image) sum = static_cast<uint16_t>(sum + b);
    put_word(image, header + 0x1C, static_cast<uint16_t>(~sum));
    put_word(image, header + 0x1E, sum);
}
