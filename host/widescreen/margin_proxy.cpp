#include "margin_proxy.h"

#include <cstring>

#include "env.h"
#include "ws_geometry.h"

namespace {

constexpr uint32_t kVersion = 1;
constexpr uint32_t kKinds = 8;
constexpr size_t kRecordsOffset = 24;
constexpr size_t kRecordSize = 112;
static_assert(kRecordsOffset + kKinds * kRecordSize == kMarginProxyBlockSize);

inline void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

inline uint32_t get32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

inline uint16_t get16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

} // namespace

bool margin_proxies_enabled() {
    return env_is_one("QVR1_MARGIN_PROXIES") && ws_enabled();
}

// The proxy simulation is not built yet: nothing is ever injected, so the
// drawing pass sees the game's own slots and restore has nothing to undo.
void margin_proxies_inject(RecompCpu*) {}

void margin_proxies_restore(RecompCpu*) {}

size_t margin_proxy_block_size() { return kMarginProxyBlockSize; }

bool margin_proxy_block_save(uint8_t* buffer, size_t length) {
    if (!buffer || length < kMarginProxyBlockSize) return false;
    // No proxy scene and eight unattempted kinds: everything after the header
    // is zero.
    uint8_t image[kMarginProxyBlockSize] = {};
    std::memcpy(image, "MPX1", 4);
    put32(image + 4, kVersion);
    put32(image + 8, (uint32_t)kMarginProxyBlockSize);
    put32(image + 12, kKinds);
    std::memcpy(buffer, image, sizeof image);
    return true;
}

bool margin_proxy_block_load(const uint8_t* buffer, size_t length) {
    if (!buffer || length != kMarginProxyBlockSize) return false;
    if (std::memcmp(buffer, "MPX1", 4) != 0 || get32(buffer + 4) != kVersion ||
        get32(buffer + 8) != kMarginProxyBlockSize || get32(buffer + 12) != kKinds)
        return false;
    if (get16(buffer + 22) > 1) return false;
    // A valid block replaces the proxy state; without the simulation there is
    // no state to take over, so the scene and the kind records are dropped.
    return true;
}
