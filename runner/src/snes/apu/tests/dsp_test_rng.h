// The sound tests' random register programs: a small xorshift generator,
// deterministic from its seed.
#pragma once

#include <cstdint>

namespace dsp_test {

struct Rng {
    uint32_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int range(int lo, int hi) { return lo + (int)(next() % (uint32_t)(hi - lo + 1)); }
};

} // namespace dsp_test
