// Fuzzes the BPS applier against a fixed source: a patch either yields a
// target whose CRC-32 is the one its footer names, or is refused.
#include <cstdlib>
#include <cstring>

#include "bps_seed.h"
#include "util/digest.h"
#include "util/runtime_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uint8_t source[kBpsSeedSourceBytes];
    static bool ready = false;
    if (!ready) {
        bps_seed_source(source);
        ready = true;
    }
    size_t target_size = 0;
    uint8_t* target = bps_apply(source, sizeof source, data, size, &target_size);
    if (!target) return 0;
    if (size < 16) std::abort();
    const uint8_t* footer = data + size - 12;
    const uint32_t want = static_cast<uint32_t>(footer[4] | footer[5] << 8 | footer[6] << 16) |
                          static_cast<uint32_t>(footer[7]) << 24;
    if (crc32(target, target_size) != want) std::abort();
    std::free(target);
    return 0;
}
