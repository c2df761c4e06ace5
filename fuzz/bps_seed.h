// The fixed source image of the BPS fuzz target, shared with the seed
// generator that builds a patch against it.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kBpsSeedSourceBytes = 1024;

inline void bps_seed_source(uint8_t* out) {
    for (size_t i = 0; i < kBpsSeedSourceBytes; ++i) out[i] = static_cast<uint8_t>(i * 37 + (i >> 4));
}
