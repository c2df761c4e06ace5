// Fuzzes the HD texture file reader: a texture is accepted only with its
// exact size, and then again with its own native size as the expected one.
#include <cstdlib>

#include "hd_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t w = 0, h = 0;
    uint32_t* pixels = hd_texture_parse(data, size, 0, 0, &w, &h);
    if (!pixels) return 0;
    if (w < 1 || h < 1 || w * 4 > kHdMaxWidth || h * 4 > kHdMaxHeight || size != 12 + (size_t)w * h * 64)
        std::abort();
    volatile uint32_t last = pixels[(size_t)w * h * 16 - 1];
    (void)last;
    std::free(pixels);
    uint32_t* again = hd_texture_parse(data, size, w, h, nullptr, nullptr);
    if (!again) std::abort();
    std::free(again);
    if (hd_texture_parse(data, size, w + 1, 0, nullptr, nullptr)) std::abort();
    return 0;
}
