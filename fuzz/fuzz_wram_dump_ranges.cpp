// Fuzzes the WRAM dump's frame window and range list parsers: an accepted
// range list is sorted, disjoint, inside WRAM and sums to the payload size.
#include <cstdlib>
#include <string>

#include "wram_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    uint32_t first = 0, last = 0;
    if (wram_dump_parse_frames(text.c_str(), &first, &last) && (first < 1 || last < first || last > 1000000))
        std::abort();
    static WramDumpState state;
    if (wram_dump_parse_ranges(&state, text.c_str())) {
        uint64_t total = 0;
        for (uint64_t i = 0; i < state.range_count; ++i) {
            if (state.ranges[i][1] < state.ranges[i][0] || state.ranges[i][1] > 0x1FFFF) std::abort();
            if (i > 0 && state.ranges[i][0] <= state.ranges[i - 1][1]) std::abort();
            total += state.ranges[i][1] - state.ranges[i][0] + 1;
        }
        if (total != state.payload_size || total > 0x20000 || state.range_count > kWramDumpMaxRanges) std::abort();
    }
    return 0;
}
