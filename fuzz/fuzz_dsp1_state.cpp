// A DSP-1 snapshot section from outside (a state file), loaded into a chip
// in either mode and then driven by port traffic.
#include <cstring>

#include "snes/coproc/dsp1/dsp1_internal.h"
#include "fuzz_dsp1_traffic.h"
#include "util/state_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 + kDsp1SectionSize) return 0;
    Dsp1State* d = dsp1_create();
    if (!d) return 0;
    if (data[0] & 1) {
        d->firmware_free = 1;
        dsp1_reset(d);
    } else {
        // A program made from the section's bytes, so the interpreter runs
        // more than no-operations.
        uint32_t x = 0x12345678u ^ data[0];
        for (uint32_t i = 0; i < 2048; i++) {
            x = x * 1103515245u + 12345u;
            d->prom[i] = (x >> 8) & 0xFFFFFF;
        }
        d->firmware_loaded = 1;
    }
    uint8_t section[kDsp1SectionSize];
    std::memcpy(section, data + 1, sizeof section);
    StateStreamMem s;
    state_stream_mem_init(&s, section, sizeof section, false);
    dsp1_save_state(d, &s.base);
    fuzz_dsp1_traffic(d, data + 1 + kDsp1SectionSize, size - 1 - kDsp1SectionSize);
    dsp1_free(d);
    return 0;
}
