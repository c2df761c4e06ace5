#include "margin_proxy.h"
#include "le_bytes.h"

#include <cstring>

#include "env.h"
#include "ws_geometry.h"

namespace {

constexpr uint32_t kVersion = 1;
constexpr uint32_t kKinds = 8;
constexpr size_t kRecordsOffset = 24;
constexpr size_t kRecordSize = 112;
static_assert(kRecordsOffset + kKinds * kRecordSize == kMarginProxyBlockSize);




} // namespace

bool margin_proxies_enabled() {
    return env_is_one("QVR1_MARGIN_PROXIES") && ws_enabled();
}

// The proxy simulation is not built yet: nothing is ever injected, so the
// drawing pass sees the game's own slots and restore has nothing to undo.
void margin_proxies_inject(RecompCpu*) {}

void margin_proxies_restore(RecompCpu*) {}

// The proxies keep no records while their simulation is not built.
void margin_proxies_reset() {}

size_t margin_proxy_block_size() { return kMarginProxyBlockSize; }

bool margin_proxy_block_save(uint8_t* buffer, size_t length) {
    if (!buffer || length < kMarginProxyBlockSize) return false;
    // No proxy scene and eight unattempted kinds: everything after the header
    // is zero.
    uint8_t image[kMarginProxyBlockSize] = {};
    std::memcpy(image, "MPX1", 4);
    put_u32(image + 4, kVersion);
    put_u32(image + 8, (uint32_t)kMarginProxyBlockSize);
    put_u32(image + 12, kKinds);
    std::memcpy(buffer, image, sizeof image);
    return true;
}

bool margin_proxy_block_load(const uint8_t* buffer, size_t length) {
    if (!buffer || length != kMarginProxyBlockSize) return false;
    if (std::memcmp(buffer, "MPX1", 4) != 0 || get_u32(buffer + 4) != kVersion ||
        get_u32(buffer + 8) != kMarginProxyBlockSize || get_u32(buffer + 12) != kKinds)
        return false;
    if (get_u16(buffer + 22) > 1) return false;
    // A valid block replaces the proxy state; without the simulation there is
    // no state to take over, so the scene and the kind records are dropped.
    return true;
}
