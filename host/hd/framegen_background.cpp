#include "framegen_background.h"

#include <cstring>

namespace {
LayeredPixel g_layered[kFramegenPlane];
BgResampleStats g_stats;
} // namespace

LayeredPixel* framegen_layered_pixels() { return g_layered; }

void framegen_layered_clear(int32_t width) {
    if (width < 0 || width > kFramegenMaxWidth) width = kFramegenMaxWidth;
    std::memset(g_layered, 0, sizeof(LayeredPixel) * static_cast<size_t>(width) * kFramegenRows);
}

const BgResampleStats* bg_layer_resample_stats() { return &g_stats; }

int32_t scroll_diff10(int32_t a, int32_t b) {
    const int32_t d = (a - b) & 0x3FF;
    return d >= 512 ? d - 1024 : d;
}

float bg_layer_scroll_estimate(const PoseHistoryEntry*, const PoseHistoryEntry*, int32_t, int32_t, int32_t, int32_t) {
    return 0.0f;
}

void bg_layer_resample(const PoseHistoryEntry*, const PoseHistoryEntry*, int32_t, uint32_t*) {}
