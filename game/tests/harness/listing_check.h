// The fixture cartridge against the listing image: the bytes a test places by
// hand must be the bytes the routine files list (and the build checks the
// translated blocks against those listings).
#pragma once

#include "listing_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace routine_test {

// Every chunk of each label's listing is in the cartridge, read through
// rom_byte at the chunk's own addresses (bank-$00 copies read the mirror).
inline void expect_rom_holds_listings(std::initializer_list<const char*> labels,
                                      const std::function<uint8_t(uint32_t)>& rom_byte) {
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        ListingSpan span = listing_chunks(label);
        ASSERT_GT(span.count, 0u) << "no file lists " << label;
        for (uint32_t i = 0; i < span.count; ++i) {
            const ListingChunk& c = span.first[i];
            int differing = 0;
            char first[64] = "";
            for (uint32_t k = 0; k < c.len; ++k) {
                uint32_t a = (c.addr24 & 0xFF0000) | ((c.addr24 + k) & 0xFFFF);
                uint8_t placed = rom_byte(a);
                if (placed != c.bytes[k] && differing++ == 0)
                    std::snprintf(first, sizeof first, "$%02X:%04X: placed $%02X, listed $%02X", a >> 16, a & 0xFFFF,
                                  placed, c.bytes[k]);
            }
            EXPECT_EQ(differing, 0) << "bytes differ from the listing; the first at " << first;
        }
    }
}

} // namespace routine_test
