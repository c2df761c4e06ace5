// Synthetic cartridge images for the tests, the benchmarks and the
// reliability tools (never the program): an image of the given map and size
// with a header the console's loader takes as valid and a checksum that
// matches its bytes. The real cartridge is never needed.
#pragma once

#include <cstdint>
#include <vector>

enum class SyntheticMap : uint8_t { kLorom, kHirom };

// Bytes placed at a file offset of the image before the header is written.
struct SyntheticBytes {
    uint32_t offset = 0;
    std::vector<uint8_t> bytes;
};

struct SyntheticImage {
    SyntheticMap map = SyntheticMap::kLorom;
    uint32_t size = 0x8000;               // image bytes, without a copier header (a size
                                          // short of the header's end is raised to it)
    uint32_t sram_size = 0;               // battery-backed RAM bytes: 0, or 1 KiB << n
    bool fast_rom = false;
    const char* title = "SYNTHETIC CART"; // up to 21 characters, padded with spaces
    uint16_t reset = 0x8000;              // the reset vector
    uint16_t nmi = 0;                     // NMI vector of both modes; 0 leaves them zero
    uint16_t irq = 0;                     // IRQ vector of both modes; 0 leaves them zero
    std::vector<SyntheticBytes> bytes;    // placed in order, under the header; bytes past
                                          // the image's end are dropped
};

// File offset of the header of a map: $7FC0 (LoROM) or $FFC0 (HiROM).
uint32_t synthetic_header_offset(SyntheticMap map);

// The image: zero bytes, then spec.bytes, then the header (title, map and
// speed, ROM or ROM with battery RAM, ROM and RAM sizes, region and maker 1,
// version 0), the vectors and the checksum with its complement.
std::vector<uint8_t> synthetic_image(const SyntheticImage& spec);

// Writes the checksum and its complement into the header at file offset
// `header` again, after a caller changed bytes of the image. The checksum is
// the 16-bit sum of every byte, the four checksum bytes counted as a
// checksum of 0 with its complement.
void synthetic_image_set_checksum(std::vector<uint8_t>& image, uint32_t header);
