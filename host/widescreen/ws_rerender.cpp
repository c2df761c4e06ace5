#include "ws_rerender.h"

#include "../hd/framegen_classify.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"

#include <cstring>

namespace {

constexpr WsRerenderState kStart = {-1, 0, 0, 0, 0, 0};
WsRerenderState g_state = kStart;

constexpr int kRows = 224;
constexpr int kMaxWidth = 448;
constexpr uint32_t kOutputFlags = kPpuOutWholeLine | kPpuOutWideSpriteLimits;

// The BG-alone layers of a layer-capture pass write whole frames (row n at n
// times the row length), so their shared scratch is frame-sized. It lives in
// static storage: nothing is allocated, and the pages are only touched once
// a layer-capture pass runs. Only its effect on the PPU's per-layer line
// planes is used.
uint32_t g_layer_scratch[kMaxWidth * kRows];

// What the line steps of one re-render need.
struct Run {
    const FramegenCapture* capture;
    int32_t view_offset;
    int32_t pass;
    uint16_t hofs[4];
    uint16_t vofs[4];
};
Run g_run;

WsLineCaptureFn g_line_capture = nullptr;

void rerender_line_begin(PpuState* ppu, int line) {
    Run& r = g_run;
    // The BG-alone planes start every line empty: a layer that is not drawn
    // on the line leaves nothing behind from an earlier one.
    if (r.pass == 1 || r.pass == 3)
        for (int l = 0; l < 3; ++l) std::memset(ppu->line_buf[kPpuBufExtra0 + l], 0, sizeof ppu->line_buf[0]);
    for (int l = 0; l < 4; ++l) {
        r.hofs[l] = ppu->hofs[l];
        r.vofs[l] = ppu->vofs[l];
        int32_t dh = r.view_offset, dv = 0;
        if (r.capture && line >= 0 && line < kFramegenScrollLines) {
            dh += r.capture->hoffset[l][line];
            dv = r.capture->voffset[l][line];
        }
        ppu->hofs[l] = static_cast<uint16_t>(ppu->hofs[l] + dh);
        ppu->vofs[l] = static_cast<uint16_t>(ppu->vofs[l] + dv);
    }
}

void rerender_line_end(PpuState* ppu, int line) {
    Run& r = g_run;
    if (r.pass >= 0 && g_line_capture) g_line_capture(ppu, line, r.pass);
    for (int l = 0; l < 4; ++l) {
        ppu->hofs[l] = r.hofs[l];
        ppu->vofs[l] = r.vofs[l];
    }
}

constexpr FrameRenderSteps kRerenderSteps = {nullptr, rerender_line_begin, rerender_line_end, nullptr};

void clear_columns(uint32_t* pixels, int32_t pitch, int32_t byte_offset, int32_t bytes) {
    if (bytes <= 0 || byte_offset < 0) return;
    uint8_t* base = reinterpret_cast<uint8_t*>(pixels);
    for (int row = 0; row < kRows; ++row)
        std::memset(base + static_cast<size_t>(row) * pitch + byte_offset, 0, static_cast<size_t>(bytes));
}

} // namespace

WsRerenderState* ws_rerender_state() { return &g_state; }

void ws_rerender_reset() { g_state = kStart; }

void ws_rerender_set_line_capture(WsLineCaptureFn fn) { g_line_capture = fn; }

void ws_rerender_ppu(const PpuState* saved_ppu, const PpuState* other_ppu, const uint8_t* oam_low,
                     const uint8_t* oam_high, const uint8_t* margin_mask, const FramegenCapture* capture,
                     uint32_t* pixels, int32_t pitch) {
    ConsoleState* con = runtime_console();
    if (!saved_ppu || !pixels || pitch <= 0 || !con || !con->ppu) return;
    PpuState* ppu = con->ppu;
    const int32_t width = ws_frame_width();
    if (width <= 0 || width > kMaxWidth || pitch < width * 4) return;
    *ppu = *saved_ppu;

    const int32_t pass = g_state.pass_id;
    if (pass == 1 || pass == 3) {
        ppu_clear_overlays(ppu);
        // A layer with an overlay rect covering the line is drawn alone into
        // its line plane whatever the rect's columns; the rect's columns are
        // those the PPU writes out as colour into the scratch, which nothing
        // reads. So the rect is one column just left of what the scratch
        // holds, and no colour is written, unless the frame is too wide for
        // such a column: then the whole frame, as before.
        const int32_t outside = -((width - 256) / 2 > 0 ? (width - 256) / 2 : 0) - 1;
        for (int slot = 0; slot < 3; ++slot) {
            ppu_set_extra_layer(ppu, slot, g_layer_scratch, static_cast<uint32_t>(width) * 4);
            if (!ppu_set_overlay_rect(ppu, slot, outside, 0, 1, kRows, 0))
                ppu_set_overlay_rect(ppu, slot, -ppu->margin_capacity, 0, width, kRows, 0);
        }
    }
    if (other_ppu) {
        std::memcpy(ppu->mem.vram, other_ppu->mem.vram, sizeof ppu->mem.vram);
        std::memcpy(ppu->mem.cgram, other_ppu->mem.cgram, sizeof ppu->mem.cgram);
    }
    ppu_set_output(ppu, pixels, static_cast<uint32_t>(pitch), kOutputFlags);
    if (oam_low) std::memcpy(ppu->mem.oam, oam_low, sizeof ppu->mem.oam);
    if (oam_high) std::memcpy(ppu->mem.oam_high, oam_high, sizeof ppu->mem.oam_high);
    if (margin_mask) std::memcpy(ppu->sprite_keep_mask, margin_mask, sizeof ppu->sprite_keep_mask);
    if (g_state.blank_first) clear_columns(pixels, pitch, 0, width * 4);

    // The one frame render runs the lines with the HDMA replay of the enabled
    // channels; this render's own steps add the offsets and hand each line to
    // the capture. The composer's steps must not run inside it.
    g_run = Run{capture, g_state.frame_view_offset, pass, {}, {}};
    const FrameRenderSteps* kept = runtime_render_steps();
    runtime_set_render_steps(&kRerenderSteps);
    runtime_render_frame(pixels, static_cast<uint32_t>(pitch), kOutputFlags);
    runtime_set_render_steps(kept);

    clear_columns(pixels, pitch, 0, g_state.left_blank_bytes);
    if (g_state.right_blank_start + g_state.right_blank_bytes <= pitch)
        clear_columns(pixels, pitch, g_state.right_blank_start, g_state.right_blank_bytes);
}

int32_t framegen_blend_boxes(uint32_t* pixels, int32_t pitch, const uint32_t* second, int32_t second_pitch,
                             const FramegenCapture* capture, int32_t frame_width, int32_t x_offset,
                             int32_t margin_capacity) {
    if (!pixels || !second || !capture || frame_width <= 0 || frame_width > kMaxWidth) return 0;
    static uint8_t covered[kMaxWidth * kRows];
    std::memset(covered, 0, static_cast<size_t>(frame_width) * kRows);
    int32_t blended = 0;
    const int32_t count = capture->box_count < kFramegenMaxBoxes ? capture->box_count : kFramegenMaxBoxes;
    for (int b = 0; b < count; ++b) {
        const FramegenBox& box = capture->boxes[b];
        const int32_t left = box.x + margin_capacity - x_offset;
        const int32_t y0 = box.y > 0 ? box.y : 0;
        const int32_t y1 = box.y + box.height < kRows ? box.y + box.height : kRows;
        const int32_t x0 = left > 0 ? left : 0;
        const int32_t x1 = left + box.width < frame_width ? left + box.width : frame_width;
        for (int32_t y = y0; y < y1; ++y) {
            uint8_t* a = reinterpret_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch;
            const uint8_t* s = reinterpret_cast<const uint8_t*>(second) + static_cast<size_t>(y) * second_pitch;
            for (int32_t x = x0; x < x1; ++x) {
                uint8_t& mark = covered[y * frame_width + x];
                if (mark) continue;
                mark = 1;
                for (int c = 0; c < 3; ++c) a[4 * x + c] = static_cast<uint8_t>((a[4 * x + c] + s[4 * x + c] + 1) / 2);
                ++blended;
            }
        }
    }
    return blended;
}
