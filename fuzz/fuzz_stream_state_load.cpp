// Fuzzes the widescreen stream block's loader ("ZVS1" with its "MPX1" proxy
// block): an input either loads, after which the saved block loads back to
// the same state, or is refused with the state left exactly as it was.
#include <cstdlib>
#include <vector>

#include "margin_proxy.h"
#include "stream_state.h"
#include "ws_geometry.h"

namespace {

std::vector<uint8_t> save_block() {
    std::vector<uint8_t> b(stream_state_size());
    if (!stream_state_save(b.data(), b.size())) std::abort();
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ws_set_widescreen(true);
    const std::vector<uint8_t> before = save_block();
    if (!stream_state_load(data, size)) {
        if (save_block() != before) std::abort();
    } else {
        const std::vector<uint8_t> loaded = save_block();
        if (!stream_state_load(loaded.data(), loaded.size()) || save_block() != loaded) std::abort();
    }
    std::vector<uint8_t> proxies(margin_proxy_block_size());
    if (margin_proxy_block_load(data, size) && !margin_proxy_block_save(proxies.data(), proxies.size())) std::abort();
    return 0;
}
