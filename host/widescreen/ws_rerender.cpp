#include "ws_rerender.h"

namespace {

constexpr WsRerenderState kStart = {-1, 0, 0, 0, 0, 0};
WsRerenderState g_state = kStart;

} // namespace

WsRerenderState* ws_rerender_state() { return &g_state; }

void ws_rerender_reset() { g_state = kStart; }

// The re-render is only asked for while frame generation captures frames,
// which it does not yet: the live PPU record and the caller's buffer are left
// untouched and no pixel is blended.

void ws_rerender_ppu(const PpuState*, const PpuState*, const uint8_t*, const uint8_t*, const uint8_t*,
                     const FramegenCapture*, uint32_t*, int32_t) {}

int32_t framegen_blend_boxes(uint32_t*, int32_t, const uint32_t*, int32_t, const FramegenCapture*, int32_t,
                             int32_t, int32_t) {
    return 0;
}

void ws_rerender_set_line_capture(WsLineCaptureFn) {}
