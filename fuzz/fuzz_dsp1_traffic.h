// Port traffic for the DSP-1 fuzz targets: the input bytes after the part
// under test drive reads and writes of both ports and clock steps, for at
// most 100,000 DSP cycles of console time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "snes/coproc/dsp1/dsp1.h"

inline void fuzz_dsp1_traffic(Dsp1State* d, const uint8_t* data, size_t size) {
    // 100,000 DSP cycles in master clocks.
    const uint64_t limit = 100000ull * 21477272ull / 7600000ull;
    uint64_t clock = 0;
    dsp1_run(d, clock);
    for (size_t i = 0; i < size && clock < limit; i++) {
        uint8_t b = data[i];
        switch (b & 3) {
        case 0: dsp1_read(d, 0); break;
        case 1: dsp1_read(d, 1); break;
        case 2:
            if (i + 1 < size) dsp1_write(d, (b >> 2) & 1, data[++i]);
            break;
        default: clock += (uint64_t)(b >> 2) * 97; break;
        }
        dsp1_run(d, clock);
    }
    dsp1_run(d, limit);
}
