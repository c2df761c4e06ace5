// The 8-bit tile row decode's bit-matrix transpose against its definition:
// bit b of plane byte p becomes bit p of colour byte b, over random rows and
// every single bit.
#include <gtest/gtest.h>

#include "snes/ppu/ppu_bg_decode.h"
#include "ppu_test_support.h"

namespace {

uint64_t transpose_by_bits(uint64_t x) {
    uint64_t r = 0;
    for (int p = 0; p < 8; p++)
        for (int b = 0; b < 8; b++)
            if ((x >> (8 * p + b)) & 1) r |= 1ull << (8 * b + p);
    return r;
}

TEST(PpuBgDecode, PlaneTransposeMatchesItsDefinition) {
    for (int bit = 0; bit < 64; bit++) EXPECT_EQ(ppu_detail::transpose_planes(1ull << bit), transpose_by_bits(1ull << bit));
    PpuTestRng rng{0x7A45u};
    for (int i = 0; i < 4096; i++) {
        uint64_t x = (uint64_t)rng.next() << 40 ^ (uint64_t)rng.next() << 20 ^ rng.next();
        ASSERT_EQ(ppu_detail::transpose_planes(x), transpose_by_bits(x)) << std::hex << x;
    }
}

}  // namespace
