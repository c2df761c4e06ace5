/*
 * Saves and restores one snapshot block that gathers state held by the margin-proxy, prefetch,
 * coverage and geometry code; nothing is kept here between calls. Saving fills a local image and
 * copies it out once it is complete. Loading checks header, sizes and counts first, then restores
 * the part that can still fail before the parts that cannot report a failure.
 */
#include "stream_state.h"
#include "util/le_bytes.h"

#include <cstring>

#include "margin_proxy.h"
#include "prefetch_guard.h"
#include "stream_hooks.h"
#include "ws_geometry.h"

namespace {

// Offsets inside the block.
constexpr size_t kOffSceneWide = 12;
constexpr size_t kOffViewOffset = 16;
constexpr size_t kOffCoverage = 240;
constexpr size_t kOffUnique = kOffCoverage + 16;
constexpr size_t kOffRequired = kOffCoverage + 17;
// A version-1 block ends here, at 240 + 48 = 288, so nothing from this offset on may be read from
// one. The largest proxy block ends at 292 + 2048 = 2340, inside the 2344 bytes.
constexpr size_t kOffProxySize = 288;
constexpr size_t kOffProxyBlock = 292;
constexpr size_t kMaxProxyBlock = 2048;
constexpr uint32_t kMaxColumns = 64;



bool header_matches(const uint8_t* b, uint32_t version, size_t size) {
    return std::memcmp(b, "ZVS1", 4) == 0 && get_u32(b + 4) == version && get_u32(b + 8) == size;
}

} // namespace

size_t stream_state_size() { return kStreamStateSize; }

bool stream_state_save(uint8_t* buffer, size_t length) {
    if (!buffer || length < kStreamStateSize) return false;
    uint8_t image[kStreamStateSize] = {};
    std::memcpy(image, "ZVS1", 4);
    put_u32(image + 4, 2);
    put_u32(image + 8, (uint32_t)kStreamStateSize);
    image[kOffSceneWide] = ws_active() ? 1 : 0;
    // A negative offset travels as its 32-bit pattern: -20 is stored as 0xFFFFFFEC and the cast on
    // load gives -20 again.
    put_u32(image + kOffViewOffset, (uint32_t)ws_view_offset());
    stream_coverage_pack(image + kOffCoverage);
    prefetch_state_pack(image);
    const size_t proxy_size = margin_proxy_block_size();
    put_u32(image + kOffProxySize, (uint32_t)proxy_size);
    if (proxy_size > kMaxProxyBlock || !margin_proxy_block_save(image + kOffProxyBlock, proxy_size)) return false;
    std::memcpy(buffer, image, sizeof image);
    return true;
}

bool stream_state_load(const uint8_t* buffer, size_t length) {
    // Every check of either version comes first: a refused block changes nothing.
    if (!buffer) return false;
    const bool v1 = length == kStreamStateSizeV1;
    if (v1) {
        if (!header_matches(buffer, 1, kStreamStateSizeV1)) return false;
    } else if (length == kStreamStateSize) {
        if (!header_matches(buffer, 2, kStreamStateSize)) return false;
        const uint32_t proxy_size = get_u32(buffer + kOffProxySize);
        if (proxy_size != margin_proxy_block_size() || proxy_size > kMaxProxyBlock) return false;
    } else {
        return false;
    }
    if (buffer[kOffUnique] > kMaxColumns || buffer[kOffRequired] > kMaxColumns) return false;
    // Version 1 carries no proxies, so present ones are dropped. The version-2 load can still
    // refuse, so it must stay ahead of the setters below.
    if (v1) margin_proxies_reset();
    else if (!margin_proxy_block_load(buffer + kOffProxyBlock, get_u32(buffer + kOffProxySize))) return false;
    prefetch_state_unpack(buffer);
    stream_coverage_unpack(buffer + kOffCoverage);
    ws_set_scene_wide(buffer[kOffSceneWide] != 0);
    ws_set_view_offset((int32_t)get_u32(buffer + kOffViewOffset)); // clamped to the current margin
    return true;
}

void stream_state_reset() {
    prefetch_reset();
    prefetch_context_clear();
    margin_proxies_reset();
    stream_hooks_reset();
}
