/*
 * Composes the widescreen picture through four callbacks that the runtime's renderer runs at the
 * start of a frame, around its lines and at its end. The opening callback decides whether the
 * margins can show level content and sets up the PPU; the line and closing callbacks follow that
 * decision from a shared static record. With frame generation on, the PPU state at the start of
 * the last two captured frames is kept there too. The tween and pair renderers draw extra pictures
 * from those states between frames, borrowing the live PPU and putting it back. A frame buffer
 * must be bound before a frame is composed.
 */
#include "frame_compose.h"

#include "util/env.h"
#include "hd.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "snapshot_hooks.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"
#include "sram_file.h"
#include "widescreen.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

#include <cstring>

namespace {

constexpr int kRows = 224;
// Bounds the scratch pictures below. Their rows are packed at the current frame width, so that
// width must not exceed this.
constexpr int kMaxWidth = 448;
constexpr uint32_t kWideOutputFlags = kPpuOutWholeLine | kPpuOutWideSpriteLimits;
constexpr uint16_t kStreamVramWord = 0x1B13;

constexpr FrameComposeState kStart = {0, 0, -1, 0, 0, 0, 0, -1, 1};

// What the frame's opening steps decided, for the line and closing steps.
struct ComposeFrame {
    // Bit n stands for layer n; zero with widescreen off, which also rules out rendering margins
    // from the level.
    uint8_t wide_layers;      // layers whose margins show level content
    bool tracing;
    bool rendered;            // the margins were rendered from the level
    bool proxies;             // the mirror scene's layer proxies widen it
    bool wide;                // rendered or proxies
    bool capturing;           // frame generation captures this frame
    bool shift;               // the lines are drawn at the view offset
    // This and cache_reset are filled in by ws_render_margins and stay 0 when that call is
    // skipped.
    uint8_t stream_reset;
    uint8_t cache_reset;
    // Can be nonzero in a frame that ends up narrow, so test shift, not this, before moving lines.
    int32_t view_offset;
    int32_t edge_mode;
    int32_t margin;
    WsEdgeLayout edges;
};

struct FrameCompose {
    FrameComposeState s;
    uint32_t* pixels;       // the frame buffer the front end bound
    uint32_t pitch;
    ComposeFrame f;
    // Used as a pair of alternating slots: s.current indexes the newer one and s.current ^ 1 the
    // older.
    PpuState states[2];     // the frame just composed and the one before
    PpuState saved;         // the live record around the between-frame renders
    FramegenCapture capture;
    // Takes the second picture of a tween or the re-rendered picture of a pair; its contents do
    // not outlast the next such call.
    uint32_t scratch[kRows * kMaxWidth];
    uint32_t copy[kRows * kMaxWidth];
    WsTraceRecord trace;
};
FrameCompose g_compose = {kStart, nullptr, 0, {}, {}, {}, {}, {}, {}, {}};

// Null while there is no console, which callers must check.
PpuState* live_ppu() {
    ConsoleState* con = runtime_console();
    return con ? con->ppu : nullptr;
}

// The composition's environment switches, read once: the widescreen
// presentation features and the frame generator's tween mode and live scroll.
void read_switches() {
    FrameComposeState& s = g_compose.s;
    // A negative tween mode marks the switches as unread. Parsing gives 0, 1 or 2, so later calls
    // return here and a changed environment goes unnoticed.
    if (s.tween_mode >= 0) return;
    int32_t flags = 0;
    if (env_is_one("QVR1_WS_PIXEL_BOUNDARIES")) flags |= 1;
    // The same bit is forced on by the between-frame renders, whatever this switch says.
    if (env_is_one("QVR1_WS_LIVE_SCROLL")) flags |= 2;
    if (env_is_one("QVR1_WS_WALL_ADJACENCY")) flags |= 4;
    if (env_is_one("QVR1_WS_SCROLL_REBASE")) flags |= 8;
    if (env_is_one("QVR1_WS_WALL_SEAMS")) flags |= 16;
    s.flags = flags;
    s.tween_mode = framegen_tween_mode(env_value("QVR1_FRAMEGEN_TWEEN"));
    s.live_scroll = env_flag_default_on("QVR1_FRAMEGEN_LIVE_SCROLL") ? 1 : 0;
}

// The stage is kept in two places, here and in the re-render state, and both must change together.
// -1 means no between-frame render is under way.
void set_stage(int32_t stage) {
    g_compose.s.render_stage = stage;
    ws_rerender_state()->pass_id = stage;
}

// Offsets, lengths and the output pitch are in bytes, at four bytes per pixel. Without a bound
// output nothing is cleared.
void clear_rows(PpuState* ppu, uint32_t byte_offset, uint32_t bytes) {
    if (!ppu->output || bytes == 0) return;
    uint8_t* base = reinterpret_cast<uint8_t*>(ppu->output);
    for (int row = 0; row < kRows; ++row) std::memset(base + row * ppu->output_pitch + byte_offset, 0, bytes);
}

uint8_t layer_bit(int layer) { return static_cast<uint8_t>(1u << layer); }

// ---- Opening steps ----------------------------------------------------------

// The animation cadence log, and a full cache reset when the margin changed.
void note_frame(const uint8_t* wram, uint32_t frame) {
    anim_cadence_log_frame(wram, frame);
    // Cached margin content was built for the old width, so a change of margin drops all of it
    // before anything is decided for this frame.
    if (ws_margin() != g_compose.s.last_margin) {
        ws_reset_caches_full();
        g_compose.s.last_margin = ws_margin();
    }
}

// The trace record's picture of the registers the frame starts from.
void trace_prepare(const PpuState* ppu, uint32_t frame) {
    WsTraceRecord& trace = g_compose.trace;
    std::memset(&trace, 0, sizeof trace);
    trace.frame = static_cast<int32_t>(frame);
    // Layer 0 is a valid answer, so the zeroed record needs -1 to say that no layer was found.
    trace.terrain_layer = -1;
    trace.prepare_bgmode = ppu->bgmode;
    trace.prepare_inidisp = ppu->inidisp;
    trace.prepare_tm = ppu->tm;
    trace.prepare_ts = ppu->ts;
    for (int i = 0; i < 4; ++i) {
        trace.prepare_bgsc[i] = ppu->bgsc[i];
        trace.prepare_hofs[i] = ppu->hofs[i];
        trace.prepare_vofs[i] = ppu->vofs[i];
    }
    // The register picture above is taken in any case; reading the layer counters is left to
    // traced frames.
    g_compose.f.tracing = ws_trace_enabled() != 0;
    if (g_compose.f.tracing)
        for (int l = 0; l < 2; ++l) ws_get_layer_state(l, reinterpret_cast<uint8_t*>(trace.counters_before[l]));
}

// Whether the margins show level content (rendered from the level, or the
// mirror scene's layer proxies) or stay narrow.
void decide_wide(const PpuState* ppu, const uint8_t* wram) {
    ComposeFrame& f = g_compose.f;
    WsTraceRecord& trace = g_compose.trace;
    f.wide_layers = ws_enabled() ? ws_layer_main_mask(ppu->bgmode & 7, ppu->bgsc, ppu->tm, ppu->ts) : 0;
    f.view_offset = f.wide_layers ? ws_view_offset_for_edges() : 0;
    f.edges = ws_edge_extents();
    f.edge_mode = ws_edge_mode();
    trace.wide_mask = f.wide_layers;
    trace.presentation_bias = f.view_offset;
    trace.edge_mode = f.edge_mode;
    trace.left_width = f.edges.left_width;
    trace.right_width = f.edges.right_width;

    const bool fallback = f.wide_layers && ws_force_fallback_now();
    trace.debug_forced_fallback = fallback ? 1 : 0;
    const bool stream_ready = f.wide_layers && !fallback && stream_query_ready(wram);
    trace.cartridge_stream_ready = stream_ready ? 1 : 0;
    f.stream_reset = 0;
    f.cache_reset = 0;
    // A stream that is not ready does not stop the attempt; it is passed on as 0 and
    // ws_render_margins settles the outcome.
    f.rendered = f.wide_layers && !fallback &&
                 ws_render_margins(f.wide_layers, f.view_offset, stream_ready ? 1 : 0, &f.stream_reset,
                                   &f.cache_reset, f.tracing ? &trace : nullptr) != 0;
    stream_stats_get(&trace.stream_coverage);
    f.proxies = ws_enabled() && mirror_scene_active(wram);
    f.wide = f.rendered || f.proxies;
    g_compose.s.wide = f.wide ? 1 : 0;
    // Marks a frame that widescreen could have widened but which stays centered between black
    // margins.
    trace.centered_fallback = ws_enabled() && !f.wide ? 1 : 0;
    trace.edge_extension = f.wide ? 1 : 0;
    // The calibration stored after the decision.
    const WsFrameState& s = *ws_frame_state();
    trace.selected_layout = s.layout;
    trace.definitions_bank = s.definitions_bank;
    trace.tile_offset_x = s.tile_offset_x;
    trace.tile_offset_y = s.tile_offset_y;
    trace.grace = s.grace;
}

// A wide frame: the margins, the view offset and which layers extend into
// the margins or mirror there.
void place_wide_margins(PpuState* ppu) {
    // Relies on margin having been set by place_margins, its caller.
    const ComposeFrame& f = g_compose.f;
    ws_set_view_offset(f.view_offset);
    ppu_set_margins(ppu, f.margin);
    ppu_set_margin_widths(ppu, f.edges.left_width, f.edges.right_width, ppu->extra_width);
    ppu_set_x_offset(ppu, f.view_offset);

    const uint8_t layers = (ppu->tm | ppu->ts) & 0x07;
    const bool proxy_only = f.proxies && !f.rendered;
    uint8_t extend = 0, mirror = 0;
    // Sorts the layers shown on either screen. Bit 0 of the tilemap register means a map 64 tiles
    // wide, which has columns to show in the margins; a narrower map is mirrored. With layers 0 to
    // 2 shown and that bit set for layer 0 alone, a level-rendered frame gets extend 1 and mirror
    // 6.
    for (int l = 0; l < 3; ++l) {
        if (!(layers & layer_bit(l))) continue;
        // The third layer is mirrored even with a wide map when the edges have bars, except in
        // shift mode.
        const bool special = l == 2 && f.edges.bars && f.edge_mode != kWsEdgeShift;
        if (proxy_only || ((ppu->bgsc[l] & 1) && !special))
            extend |= layer_bit(l);
        else
            mirror |= layer_bit(l);
    }
    ppu_set_extend_layer_mask(ppu, f.wide_layers | extend);
    g_compose.trace.render_mask = static_cast<uint8_t>(f.wide_layers | extend);
    g_compose.trace.repeat_mask = mirror;
    ppu_set_bg3_extend_line(ppu, (extend & 4) ? 1 : 0);
    ppu_set_mirror_layer_mask(ppu, mirror);
    // With proxies alone no level content was rendered, so each shown layer gets a range from the
    // left clip up to the largest positive 16-bit value, plus edge fill.
    if (proxy_only) {
        ppu_set_mirror_layer_mask(ppu, 0);
        for (int l = 0; l < 3; ++l) {
            if (!(layers & layer_bit(l))) continue;
            ppu_set_layer_mirror_range(ppu, l, ws_layer_clip_left(), 0x7FFF);
            ppu_set_layer_edge_fill(ppu, l, true);
        }
    } else if (f.edge_mode == kWsEdgeReflect && f.edges.bars) {
        // Reflection applies to the one layer whose tilemap matches the word the game keeps in
        // work RAM; a negative result means none does.
        const int32_t layer = ws_layer_for_tilemap(f.wide_layers, ppu->bgsc, ws_wram_word(kStreamVramWord));
        if (layer >= 0) ppu_set_layer_mirror_range(ppu, layer, f.edges.left_clip, f.edges.right_clip);
    }
    ws_set_scene_wide(!(proxy_only || f.cache_reset));
}

// The PPU's margins for the frame: wide, narrow in a wide frame (black
// margins), or no margins at all with widescreen off.
void place_margins(PpuState* ppu) {
    ComposeFrame& f = g_compose.f;
    // Cleared for each frame, because the narrow branches below do not set them and would
    // otherwise inherit the last wide frame's extension.
    ppu_set_extend_layer_mask(ppu, 0);
    ppu_set_bg3_extend_line(ppu, 0);
    // Must precede place_wide_margins, which reads it from the record.
    f.margin = ws_margin();
    if (f.wide) {
        place_wide_margins(ppu);
    } else if (ws_enabled()) {
        ws_reset_caches_keep_signature();
        // Blacks the whole row, not just the margins; the lines drawn afterwards fill the centre
        // again.
        clear_rows(ppu, 0, static_cast<uint32_t>(ws_frame_width()) * 4);
        ppu_set_margin_capacity(ppu, f.margin);
        ppu_set_x_offset(ppu, 0);
        if (f.stream_reset) ws_set_scene_wide(true);
    } else {
        ws_reset_caches_full();
        ppu_set_margins(ppu, 0);
        ppu_set_x_offset(ppu, 0);
    }
    // Narrow frames keep their scroll untouched even if an offset was decided earlier.
    f.shift = f.wide && f.view_offset != 0;
}

// The HD sprite capture, and frame generation's copy of the frame's
// starting PPU state.
void begin_captures(PpuState* ppu, const uint8_t* wram) {
    FrameCompose& c = g_compose;
    FrameComposeState& s = c.s;
    hd_sprite_capture(ppu, wram, c.f.view_offset);
    c.f.capturing = framegen_capture_on();
    if (c.f.capturing) {
        framegen_begin_frame();
        // Overwrites the older slot, so the frame that was current becomes the previous one. The
        // copy is taken after the margins are placed and before a line is drawn.
        const uint8_t next = static_cast<uint8_t>(s.current ^ 1);
        c.states[next] = *ppu;
        // The other slot counts as a previous frame only if that frame was itself captured and
        // finished; a gap in capturing breaks the pair.
        s.has_previous = s.frame_record;
        s.current = next;
    } else {
        s.has_previous = 0;
    }
    // Stays 0 until the closing step has stored the new record, so the between-frame renderers
    // refuse a half-drawn frame.
    s.frame_record = 0;
}

// The order matters: trace_prepare zeroes the trace that later steps fill in, the flags must be
// set before the margins are decided, and the margins must be placed before the PPU state is
// copied.
void compose_frame_begin(PpuState* ppu) {
    ConsoleState* con = runtime_console();
    const uint8_t* wram = runtime_wram();
    const uint32_t frame = runtime_frame_counter();
    note_frame(wram, frame);
    trace_prepare(ppu, frame);
    read_switches();
    ws_set_flags(g_compose.s.flags);
    g_compose.trace.presentation_features = static_cast<uint32_t>(g_compose.s.flags);
    decide_wide(ppu, wram);
    place_margins(ppu);
    begin_captures(ppu, wram);
    // The channels' enable bits follow the frame's HDMA enable register, as
    // the replay does.
    dma_start(con->dma, g_io.hdma_enable_shadow, kDmaHdma);
    ws_provenance_clear();
}

// ---- Line steps ---------------------------------------------------------------

void shift_scroll(PpuState* ppu, int32_t by) {
    for (int l = 0; l < 4; ++l) ppu->hofs[l] = static_cast<uint16_t>(ppu->hofs[l] + by);
}

void compose_line_begin(PpuState* ppu, int line) {
    const ComposeFrame& f = g_compose.f;
    // Recorded before the shift, so frame generation gets the scroll without the view offset.
    if (f.capturing) framegen_record_line_scroll(ppu, line);
    if (f.shift) shift_scroll(ppu, f.view_offset);
}

void compose_line_end(PpuState* ppu, int line) {
    const ComposeFrame& f = g_compose.f;
    // The capture and the HD sprites run while the scroll is still shifted, matching the line just
    // drawn; the shift is undone last.
    if (f.capturing) framegen_capture_line(ppu, line, 0);
    hd_sprite_render_line(ppu, line);
    if (f.shift) shift_scroll(ppu, -f.view_offset);
}

// ---- Closing steps ------------------------------------------------------------

// Parts of the margins the edge layout leaves empty are blacked out; the
// blanked byte ranges go to the frame generator's re-render state.
void blank_short_edges(PpuState* ppu) {
    const ComposeFrame& f = g_compose.f;
    const int32_t m = f.margin;
    int32_t left_blank = 0, right_blank = 0, right_start = 0;
    // A row is margin, 256 pixels, margin. With a margin of 96 and both widths 80, 64 bytes are
    // blanked at offset 0 and 64 at (96 + 80 + 256) * 4 = 1728, ending at byte 1792, the end of
    // the row.
    if (f.wide && (f.edges.left_width < m || f.edges.right_width < m)) {
        left_blank = (m - f.edges.left_width) * 4;
        right_blank = (m - f.edges.right_width) * 4;
        right_start = (m + f.edges.right_width + 256) * 4;
        if (left_blank > 0) clear_rows(ppu, 0, static_cast<uint32_t>(left_blank));
        if (right_blank > 0) clear_rows(ppu, static_cast<uint32_t>(right_start), static_cast<uint32_t>(right_blank));
    }
    // Written even when nothing was blanked, so that zeros replace the values of an earlier frame.
    if (f.capturing) {
        WsRerenderState* rs = ws_rerender_state();
        rs->frame_view_offset = f.wide ? f.view_offset : 0;
        rs->blank_first = (!f.wide && ws_enabled()) ? 1 : 0;
        rs->left_blank_bytes = left_blank;
        rs->right_blank_bytes = right_blank;
        rs->right_blank_start = right_start;
    }
}

// Frame generation's record of the frame just drawn.
void store_frame_record(const uint8_t* wram, uint32_t frame) {
    FrameCompose& c = g_compose;
    if (!c.f.capturing) return;
    // Taken from the stored starting state, not the live PPU, whose registers may have changed
    // while the lines were drawn.
    const PpuState* cur = &c.states[c.s.current];
    const uint8_t mask = ws_layer_main_mask(cur->bgmode & 7, cur->bgsc, cur->tm, cur->ts);
    const int32_t layer = ws_layer_for_tilemap(mask, cur->bgsc, ws_wram_word(kStreamVramWord));
    framegen_store_frame_record(cur, wram, frame, ws_frame_width(), layer);
    // From here on the tween and pair renderers accept this frame.
    c.s.frame_record = 1;
}

// The edges are blanked before the frame is recorded and before the HD step closes it. The trace
// line is written after the layer counters are read again, so it holds the values from before and
// after.
void compose_frame_end(PpuState* ppu) {
    blank_short_edges(ppu);
    store_frame_record(runtime_wram(), runtime_frame_counter());
    hd_frame_end(ppu);
    WsTraceRecord& trace = g_compose.trace;
    if (g_compose.f.tracing) {
        // The decision's reset notice goes to this frame's line.
        trace.reset = ws_frame_state()->reset_notice;
        ws_frame_state()->reset_notice = 0;
        for (int l = 0; l < 2; ++l) ws_get_layer_state(l, reinterpret_cast<uint8_t*>(trace.counters_after[l]));
        ws_trace_frame(&trace);
    }
    ws_provenance_tint(g_compose.f.wide_layers);
}

constexpr FrameRenderSteps kComposeSteps = {compose_frame_begin, compose_line_begin, compose_line_end,
                                            compose_frame_end};

} // namespace

const FrameComposeState* frame_compose_state() { return &g_compose.s; }

void frame_compose_reset() {
    // Identified by address, so steps that other code has installed stay in place. The stored PPU
    // states and scratch pictures are not cleared.
    if (runtime_render_steps() == &kComposeSteps) runtime_set_render_steps(nullptr);
    g_compose.s = kStart;
    g_compose.pixels = nullptr;
    g_compose.pitch = 0;
    ws_rerender_state()->pass_id = -1;
}

void ws_set_provenance(bool on) { ws_provenance_enable(on ? 1 : 0); }

bool ws_provenance_on() { return ws_provenance_enabled() != 0; }

// The pointer is kept, so the buffer must stay alive until another is bound or the state is reset.
// Without a console the PPU is not touched, but the buffer and the steps are still registered.
void ws_bind_framebuffer(uint32_t* pixels, uint32_t pitch) {
    g_compose.pixels = pixels;
    g_compose.pitch = pitch;
    if (PpuState* ppu = live_ppu()) ppu_set_output(ppu, pixels, pitch, kWideOutputFlags);
    runtime_set_render_steps(&kComposeSteps);
    ws_provenance_enable(env_flag("QVR1_WS_PROVENANCE") ? 1 : 0);
}

void ws_compose_frame() { runtime_render_frame(g_compose.pixels, g_compose.pitch, kWideOutputFlags); }

// Only the first character counts: null, empty or a leading 0 gives 0, a leading 2 gives 2, and
// anything else, such as "on", gives 1.
int32_t framegen_tween_mode(const char* value) {
    if (!value || !*value || value[0] == '0') return 0;
    return value[0] == '2' ? 2 : 1;
}

// Returns 1 once pixels holds a picture, and 0 without drawing when there is no finished captured
// frame or the actors cannot be captured. The statistics are cleared first and filled even when
// the actor capture fails.
int framegen_render_tween(uint32_t* pixels, int32_t pitch, FramegenStats* stats) {
    FrameCompose& c = g_compose;
    FrameComposeState& s = c.s;
    if (stats) std::memset(stats, 0, sizeof *stats);
    PpuState* ppu = live_ppu();
    if (!pixels || !ppu || !framegen_capture_on() || !s.frame_record) return 0;
    const bool ok = framegen_capture_actors(&c.capture);
    if (stats) *stats = c.capture.stats;
    if (!ok) return 0;

    read_switches();
    // Undone at the end together with the flags: the game's next frame must start from the
    // registers it left.
    c.saved = *ppu;
    ws_set_flags(s.flags | (s.live_scroll ? 2 : 0));
    const PpuState* cur = &c.states[s.current];
    set_stage(2);
    // Draws straight into the caller's buffer, so this picture is the result when no second one
    // can be made.
    ws_rerender_ppu(cur, nullptr, c.capture.oam, c.capture.oam_high, c.capture.margin_mask, &c.capture, pixels,
                    pitch);
    set_stage(-1);

    const int32_t width = ws_frame_width();
    const int32_t row_bytes = width * 4;
    // The second picture uses the previous frame's state and sprites and needs a tween mode, a
    // good capture and an unbroken pair of frames.
    if (s.tween_mode != 0 && c.capture.ok && s.has_previous) {
        const PpuState* prev = &c.states[s.current ^ 1];
        ws_rerender_ppu(cur, prev, c.capture.previous_oam, c.capture.previous_oam_high,
                        c.capture.previous_margin_mask, &c.capture, c.scratch, row_bytes);
        if (s.tween_mode == 2) {
            framegen_blend_boxes(pixels, pitch, c.scratch, row_bytes, &c.capture, width, ppu->x_offset,
                                 ppu->margin_capacity);
        } else {
            // Interpolation writes to pixels while reading the first picture, so it is given a
            // packed copy as its source.
            for (int row = 0; row < kRows; ++row)
                std::memcpy(c.copy + row * width, reinterpret_cast<const uint8_t*>(pixels) + row * pitch,
                            static_cast<size_t>(row_bytes));
            framegen_interpolate_frame(pixels, pitch, c.copy, row_bytes, c.scratch, row_bytes, width, kRows,
                                       &c.capture, ppu->x_offset, ppu->margin_capacity, stats);
        }
    } else if (stats) {
        stats->tween_rects = 0;
    }
    ws_set_flags(s.flags);
    *ppu = c.saved;
    return 1;
}

// Without a PPU, capturing or a finished frame it returns early and leaves the output, next and
// statistics as they were.
void framegen_render_pair(const uint32_t* current, uint32_t* output, uint32_t* next, bool actors, FramegenStats* out) {
    FrameCompose& c = g_compose;
    FrameComposeState& s = c.s;
    PpuState* ppu = live_ppu();
    if (!ppu || !framegen_capture_on() || !s.frame_record) return;
    c.saved = *ppu;
    const uint8_t mask = ppu_layer_mask();
    // Keeps layer bits 0 to 3 and drops the sprite layer for the renders below; the saved mask
    // goes back afterwards.
    ppu_set_layer_mask(mask & 0x0F);
    ws_set_flags(s.flags | 2);
    // Leaves no actors from an earlier call behind when this one is made without them.
    std::memset(&c.capture, 0, sizeof c.capture);
    const int32_t width = ws_frame_width();
    const PpuState* cur = &c.states[s.current];
    set_stage(1);
    ws_rerender_ppu(cur, nullptr, reinterpret_cast<const uint8_t*>(cur->mem.oam), cur->mem.oam_high, nullptr, nullptr,
                    c.scratch, width * 4);
    // The actor pass writes to the same scratch rows as the first, so a single picture reaches the
    // synthesis. If the actor capture fails, the sprite-free one is used.
    if (actors && framegen_capture_actors(&c.capture)) {
        set_stage(3);
        ws_rerender_ppu(cur, nullptr, c.capture.oam, c.capture.oam_high, c.capture.margin_mask, &c.capture,
                        c.scratch, width * 4);
    }
    set_stage(-1);
    ppu_set_layer_mask(mask);
    ws_set_flags(s.flags);
    *ppu = c.saved;

    // Gets next with the contents it came in with; the copy below replaces them afterwards, so the
    // two steps cannot be swapped.
    framegen_synthesize(current, next, actors, output, c.scratch, out);
    if (next)
        for (int row = 0; row < kRows; ++row)
            std::memcpy(next + row * width, c.scratch + row * width, static_cast<size_t>(width) * 4);
}
