// Fuzzes the widescreen tile cache's snapshot loader: an input either loads,
// after which the cache saves a blob that loads back to the same state, or is
// refused with the cache left exactly as it was.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

std::vector<uint8_t> save_cache() {
    std::vector<uint8_t> blob(ws_state_size());
    if (blob.empty() || !ws_state_save(blob.data(), blob.size())) std::abort();
    return blob;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> before = save_cache();
    if (!ws_state_load(data, size)) {
        if (save_cache() != before) std::abort();
        return 0;
    }
    const std::vector<uint8_t> loaded = save_cache();
    if (!ws_state_load(loaded.data(), loaded.size())) std::abort();
    if (save_cache() != loaded) std::abort();
    return 0;
}
