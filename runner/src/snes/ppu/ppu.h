// Picture processor: registers, port latches, the three video memories, the
// host's output binding and the widescreen controls, in one record; and the
// line renderers that turn them into output rows after the game frame.
//
// The record is a trivially copyable block of fixed arrays: host code that
// re-renders from a saved state copies it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct StateStream;
struct PpuState;

// Called after each screen's layers are drawn when a margin width is set.
using PpuMarginFn = void (*)(PpuState* ppu, int line, int screen, void* user);

// Extra-layer overlay rectangle: [x0, x1) x [y0, y1) in screen x and output rows.
struct OverlayRect {
    int16_t x0, x1, y0, y1;
    uint8_t exclusive;
    uint8_t first_sprite;
    uint8_t sprite_count;
    uint8_t pad;
};

// A layer's band: on lines [line_start, line_end) the content left of x_start
// moves out to the left edge and right of x_end to the right edge.
struct PpuBand {
    uint8_t line_start, line_end, x_start, x_end;
};

// VRAM, CGRAM and OAM, contiguous; saved as one block.
struct PpuMemory {
    uint16_t cgram[256];   // BGR555; bit 15 keeps what the second byte carried
    uint16_t oam[256];     // 128 sprites x 2 words
    uint8_t oam_high[32];  // two bits per sprite: bit 0 X bit 8, bit 1 size
    uint16_t vram[32768];
};
static_assert(sizeof(PpuMemory) == 66592, "PPU memory block layout");

constexpr int kPpuLineWords = 448;  // x = -96 .. 351, entry x + 96
constexpr int kPpuLineOrigin = 96;
constexpr uint16_t kPpuEmptyWord = 0x0500;
constexpr int kPpuMaxMargin = 96;

enum PpuLineBuffer : int {
    kPpuBufMain = 0,
    kPpuBufSub = 1,
    kPpuBufSprites = 2,
    kPpuBufExtra0 = 3,  // five extra-layer work buffers follow
};

// Output flags of ppu_set_output.
constexpr uint32_t kPpuOutWholeLine = 1u << 0;   // whole-line renderer (else per-pixel)
constexpr uint32_t kPpuOutNoSpriteLimits = 1u << 3;
constexpr uint32_t kPpuOutWideSpriteLimits = 1u << 4;
// Each screen draws all of its layers itself: the layers both screens show
// alike are not drawn once for both (the reference of the tests).
constexpr uint32_t kPpuOutSeparateScreens = 1u << 5;

// A sprite's attributes as the range pass uses them, derived from OAM and
// OBSEL.
struct PpuSpriteAttrs {
    uint32_t name_base;        // its name table's word address
    int16_t x;                 // X, nine bits
    uint8_t size;              // width and height in pixels
    uint8_t row_flip;          // size - 1 when flipped vertically, else 0
    uint8_t column_flip;       // columns - 1 when flipped horizontally, else 0
    uint8_t tile_row;          // the first tile's row and column in the name table
    uint8_t tile_column;
    uint8_t high;              // attribute bits 9-14: palette, priority, horizontal flip
    uint8_t hidden;            // left of the picture and its margin (without HUD sprites and the keep mask)
    uint8_t visible;           // its tile columns on a line, and their words in PpuSpriteLines::columns
};

// Which sprites cover each line, derived from the OAM Y bytes and size bits,
// the OBSEL size selection and interlace: a cache of the range pass, rebuilt
// on a frame's first evaluation and after a change (never saved).
struct PpuSpriteLines {
    uint64_t hits[256][2];  // line y: bit n of word n / 64 set when sprite n covers it
    uint64_t moved[2];      // sprites whose Y or size OAM writes changed, not yet moved in it
    uint64_t large[2];      // sprites of the large size (their OAM size bit), with the table
    uint8_t top[128];       // each sprite's first line in the table
    uint8_t height[128];    // and its height there
    int32_t last_y;         // the last line evaluated from the table
    uint8_t valid;          // 0: rebuild the whole table
    uint8_t size_select;    // OBSEL bits 5-7 it was built with
    uint8_t interlace;      // SETINI bit 1 it was built with
    uint8_t field;          // the field it was built in
    uint8_t attr_obsel;     // OBSEL the attributes were derived with
    uint64_t changed[2];    // sprites whose X, size or attribute word OAM writes changed, not yet in attrs
    PpuSpriteAttrs attrs[128];  // rebuilt with the table, and for the changed sprites
    // Each sprite's visible tile columns as the range pass lists them, last
    // visible first, without the line's row address, padded to the largest
    // size's columns; laid out for these margin widths and X offset.
    uint64_t columns[128][8];
    int16_t layout_left, layout_right, layout_x_offset;
};

struct PpuState {
    // ---- Register block: 64 bytes, saved byte for byte ----
    uint8_t inidisp;        // 0
    uint8_t obsel;          // 1
    uint8_t oamaddl;        // 2
    uint8_t oamaddh;        // 3
    uint8_t bgmode;         // 4
    uint8_t mosaic;         // 5
    uint8_t bgsc[4];        // 6
    uint16_t tile_bases;    // 10: nibble n = BG n+1 base / 4096 words
    uint8_t m7sel;          // 12
    uint8_t setini;         // 13
    uint16_t hofs[4];       // 14
    uint16_t vofs[4];       // 22
    int16_t m7_matrix[4];   // 30: A, B, C, D
    uint16_t m7_centre[2];  // 38: X, Y
    uint16_t m7_scroll[2];  // 42: H, V
    uint16_t fixed_colour;  // 46
    uint32_t window_sel;    // 48: W12SEL | W34SEL << 8 | WOBJSEL << 16
    uint8_t window_pos[4];  // 52: WH0-WH3
    uint16_t window_logic;  // 56: WBGLOG | WOBJLOG << 8
    uint8_t tm;             // 58
    uint8_t ts;             // 59
    uint8_t tmw;            // 60
    uint8_t tsw;            // 61
    uint8_t cgadsub;        // 62
    uint8_t cgwsel;         // 63

    // ---- Port latches and counters ----
    uint16_t vram_addr;
    uint8_t vram_inc_high;
    uint8_t vram_remap;
    uint8_t vram_inc;
    uint16_t vram_read_buffer;
    uint8_t cgram_addr;
    uint8_t cgram_second;
    uint8_t cgram_buffer;
    uint8_t oam_addr;
    uint8_t oam_high_flag;
    uint8_t oam_second;
    uint8_t oam_buffer;
    uint8_t time_over;
    uint8_t range_over;
    uint8_t scroll_latch;
    uint8_t scroll_latch2;
    uint8_t mosaic_start_line;
    uint8_t m7_latch;
    int32_t m7_line_x;
    int32_t m7_line_y;
    uint8_t field;
    uint8_t overscan_latch;
    uint8_t interlace_latch;
    uint16_t latched_h;
    uint16_t latched_v;
    uint8_t h_second;
    uint8_t v_second;
    uint8_t counters_latched;

    // ---- Widescreen, capture and host controls ----
    uint8_t margin_left;
    uint8_t margin_right;
    uint8_t margin_capacity;
    uint8_t extra_width;
    uint8_t hud_lines;            // bits 0-6 line count, bit 7 stretch
    uint8_t hud_sprite_lines;
    uint16_t hud_left_anchor;
    uint16_t hud_right_anchor;
    uint8_t hud_sprite_first[2];
    uint8_t hud_sprite_count[2];
    uint8_t bg3_extend_line;
    uint8_t extend_mask;
    uint8_t capture_selector;
    uint8_t capture_plane_a[224][256];
    uint8_t capture_plane_b[224][256];
    uint8_t no_extend_mask;
    uint8_t reflect_mask;
    uint8_t wrap_mask;
    uint8_t mirror_range_on;
    int16_t mirror_x0[4];
    int16_t mirror_x1[4];
    uint8_t edge_fill_mask;
    uint8_t no_margin_lines[4][2];
    uint8_t wrap_lines[4][2];
    uint8_t stretch_lines[4][2];
    PpuBand bands[2][4];
    uint8_t margin_shift[4][2];
    uint8_t margin_exclusion[4][2];
    uint8_t widen_mask;
    uint8_t widen_flags;
    uint8_t sprite_keep;
    uint8_t sprite_keep_mask[16];

    // ---- Render state ----
    uint8_t mosaic_size_cache;
    uint8_t brightness_cache;
    uint8_t line_has_sprites;
    uint32_t output_flags;
    uint16_t line_buf[8][kPpuLineWords];
    OverlayRect overlay[5];
    uint32_t output_pitch;
    uint32_t* output;
    uint32_t extra_len[5];
    uint32_t* extra_buf[5];
    uint8_t bright_add[63];
    uint8_t bright_half[64];
    uint8_t mosaic_table[256];
    int16_t x_offset;
    PpuMarginFn margin_cb;
    void* margin_user;

    // ---- Memories ----
    PpuMemory mem;

    // ---- Derived from the memories and registers, never saved ----
    PpuSpriteLines sprite_lines;
};

static_assert(std::is_trivially_copyable_v<PpuState>, "PpuState is copied whole");
static_assert(offsetof(PpuState, tile_bases) == 10 && offsetof(PpuState, hofs) == 14 &&
                  offsetof(PpuState, m7_matrix) == 30 && offsetof(PpuState, fixed_colour) == 46 &&
                  offsetof(PpuState, window_sel) == 48 && offsetof(PpuState, window_logic) == 56 &&
                  offsetof(PpuState, cgwsel) == 63 && offsetof(PpuState, vram_addr) == 64,
              "register block layout is a file format");

// An OAM write changed sprite n's Y or size: its lines in the sprite line
// table are brought up to date on the next evaluation.
inline void ppu_sprite_moved(PpuState* ppu, int n) { ppu->sprite_lines.moved[(n >> 6) & 1] |= 1ull << (n & 63); }

// An OAM write changed sprite n's X, size or attribute word: its derived
// attributes are brought up to date on the next evaluation.
inline void ppu_sprite_changed(PpuState* ppu, int n) {
    ppu->sprite_lines.changed[(n >> 6) & 1] |= 1ull << (n & 63);
}

// ---- Lifecycle ----
PpuState* ppu_create();
void ppu_free(PpuState* ppu);
void ppu_reset(PpuState* ppu);

// ---- Register ports ----
// Register = low byte of $21xx; registers $34 and above are ignored.
void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value);
// Registers $34-$3F; others read 0.
uint8_t ppu_read(PpuState* ppu, uint8_t reg);
// A 16-bit store to $2118: the low byte to $2118, then the high byte to $2119,
// so remapping and the increment mode of VMAIN apply as for two byte stores.
void ppu_vram_write_word(PpuState* ppu, uint16_t word);
uint16_t ppu_vram_remap(const PpuState* ppu);
uint8_t ppu_latch_overscan(PpuState* ppu);
void ppu_vblank_start(PpuState* ppu);

// Source of the beam position latched by $2137 (and the WRIO latch): the
// console's horizontal position in master clocks and its current line.
using PpuBeamFn = void (*)(void* user, uint32_t* hpos, uint32_t* line);
void ppu_set_beam_source(PpuBeamFn fn, void* user);

// ---- Snapshot sections ----
void ppu_save_state(PpuState* ppu, StateStream* stream);    // "PPU0"
void ppu_save_latches(PpuState* ppu, StateStream* stream);  // "PPI0"
void ppu_reset_latches(PpuState* ppu);                      // images without "PPI0"
constexpr uint32_t kPpuStateTag = 0x30555050;    // "PPU0"
constexpr uint32_t kPpuLatchesTag = 0x30495050;  // "PPI0"

// ---- Output binding, margins, layer mask ----
void ppu_set_output(PpuState* ppu, uint32_t* pixels, uint32_t pitch, uint32_t flags);
void ppu_set_margins(PpuState* ppu, int width);
void ppu_set_margin_capacity(PpuState* ppu, int width);
void ppu_set_margin_widths(PpuState* ppu, int left, int right, int extra);
void ppu_set_x_offset(PpuState* ppu, int offset);
void ppu_set_extend_layer_mask(PpuState* ppu, uint8_t mask);
void ppu_set_bg3_extend_line(PpuState* ppu, int line);
void ppu_set_margin_callback(PpuState* ppu, PpuMarginFn fn, void* user);
void ppu_clear_margin_controls(PpuState* ppu);
void ppu_set_layer_mask(uint8_t mask);
uint8_t ppu_layer_mask();

// Process-wide state (layer mask, its environment seed, beam source) back to
// start-up values. For tests.
void ppu_globals_reset();

// ---- Frame driver and renderers ----
void ppu_run_line(PpuState* ppu, int line);
void ppu_render_whole_line(PpuState* ppu, int line);
void ppu_draw_screen_layers(PpuState* ppu, int line, int screen);
uint16_t ppu_tilemap_entry(const PpuState* ppu, int layer, int column, int row);

void ppu_draw_bg_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_2bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_4bpp_mosaic(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_2bpp_mosaic(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_16x16(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1,
                       int bpp, bool mosaic);
void ppu_draw_bg_8bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_offset_per_tile(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                                 uint16_t prio1);
// A background layer on the current line by the per-pixel position rules,
// eight pixels per tile-row decode: the mode's bit depth and palettes (mode
// 0's per layer, direct colour palettes of 8-bit layers), hi-res and
// interlace positions, offset-per-tile (modes 2, 4 and 6) and mosaic. Draws
// every layer of modes 0, 4, 5 and 6, BG1 of mode 3 and mosaic layers of
// mode 2.
void ppu_draw_bg_line(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0, uint16_t prio1);
void ppu_draw_bg_layer_4bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                            uint16_t prio1, bool mosaic);
void ppu_draw_bg_layer_2bpp(PpuState* ppu, uint16_t* buf, int line, int screen, int layer, uint16_t prio0,
                            uint16_t prio1, bool mosaic);

// ---- Sprites ----
bool ppu_evaluate_sprites(PpuState* ppu, int y);
int ppu_sprite_x(const PpuState* ppu, int index);
int ppu_sprite_screen_x(const PpuState* ppu, int index, int sprite_y, int x);
bool ppu_sprite_is_hud(const PpuState* ppu, int index, int sprite_y);
void ppu_merge_sprites(PpuState* ppu, int line, int screen, bool copy);

// ---- Windows, colour math, output ----
struct PpuSpans {
    int16_t edge[6];
    uint8_t count;   // 1 to 5
    uint8_t inside;  // bit i: span i inside the window combination
};
void ppu_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line, int left, int right);
void ppu_layer_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line);
void ppu_full_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line);
void ppu_compose_row(PpuState* ppu, int line, bool sub_drawn);
void ppu_rebuild_brightness(PpuState* ppu);

// ---- Margin fills, bands, HUD band and the other host controls ----
void ppu_set_mirror_layer_mask(PpuState* ppu, uint8_t mask);  // the wrap mask
void ppu_set_layer_mirror_range(PpuState* ppu, int layer, int x0, int x1);
void ppu_set_layer_edge_fill(PpuState* ppu, int layer, bool on);
void ppu_set_no_extend_mask(PpuState* ppu, uint8_t mask);
void ppu_set_reflect_layer_mask(PpuState* ppu, uint8_t mask);
void ppu_set_layer_no_margin_lines(PpuState* ppu, int layer, int start, int end);
void ppu_set_layer_wrap_lines(PpuState* ppu, int layer, int start, int end);
void ppu_set_layer_stretch_lines(PpuState* ppu, int layer, int start, int end);
void ppu_set_layer_band(PpuState* ppu, int band, int layer, int line_start, int line_end, int x_start, int x_end);
void ppu_set_layer_band0(PpuState* ppu, int layer, int line_start, int line_end, int x_start, int x_end);
void ppu_set_layer_margin_shift(PpuState* ppu, int layer, int left, int right);
void ppu_set_layer_margin_exclusion(PpuState* ppu, int layer, int left, int right);
void ppu_set_window_widening(PpuState* ppu, uint8_t layer_mask, uint8_t flags);
void ppu_set_hud_band(PpuState* ppu, int lines, int left_anchor, int right_anchor);
void ppu_set_hud_sprite_band(PpuState* ppu, int lines, int left_anchor, int right_anchor);
void ppu_set_hud_stretch(PpuState* ppu, bool on);
void ppu_set_hud_sprite_range(PpuState* ppu, int first, int count);
void ppu_set_hud_sprite_range2(PpuState* ppu, int first, int count);
void ppu_set_hud_sprite_count(PpuState* ppu, int count);
// 16 bytes, bit (sprite mod 8) of byte sprite / 8; null clears the keep flag.
void ppu_set_sprite_keep_mask(PpuState* ppu, const uint8_t* mask);
// KESTRUN_WS_EXTRA read once: -1 when unset or empty, at most 96.
int ppu_ws_extra_width();

int ppu_layer_margin(const PpuState* ppu, int layer, int line, int width);
bool ppu_margin_pixel_allowed(const PpuState* ppu, int layer, int bg_x);

// The spans a background renderer draws: [start, end) reading the background
// `shift` pixels to the right of the screen position. Blank spans are left out.
struct PpuDrawSpans {
    int16_t start[8];
    int16_t end[8];
    int16_t shift[8];
    uint8_t count;
};
// The layer's spans outside its windows (window or full spans), unshifted;
// true when the layer has one plain span (no window cuts it).
bool ppu_bg_draw_spans(PpuDrawSpans* out, const PpuState* ppu, int layer, int line, int screen);
// Splits the spans at x = 0 and 256 and shifts the margin pieces by the
// layer's margin shifts (when a shift and a margin width are set).
void ppu_apply_span_shifts(PpuDrawSpans* spans, const PpuState* ppu, int layer);
// The band spans of a layer on this line; false when no band applies.
bool ppu_band_spans(PpuDrawSpans* out, const PpuState* ppu, int layer, int line);
// BG3 split at the HUD anchors; false when it does not apply.
bool ppu_bg3_split_spans(PpuDrawSpans* out, const PpuState* ppu, int line, bool one_plain_span);
// The first BG layer with a band on the line under the HUD stretch, else -1.
int ppu_band_layer(const PpuState* ppu, int line);
// HUD band lines whose BG3 or sprite pixels show beyond the margin widths.
bool ppu_hud_bg3_line(const PpuState* ppu, int line);
bool ppu_hud_sprite_line(const PpuState* ppu, int line);

// Margin fills: the layer drawn into `scratch` is merged into `target` (the
// higher word wins) with its margins taken from the picture.
void ppu_fill_margins_wrap(const PpuState* ppu, int layer, int line, const uint16_t* scratch, uint16_t* target);
void ppu_fill_margins_stretch(const PpuState* ppu, const uint16_t* scratch, uint16_t* target);
void ppu_fill_margins_mirror_range(const PpuState* ppu, int layer, int line, const uint16_t* scratch,
                                   uint16_t* target);

// ---- Extra layers, overlay rectangles, capture planes ----
// Slot 0-3 for BG1-BG4, 4 for a range of sprites; length in bytes, a
// multiple of 4 from 1024 to 1795 (256 to 448 pixels).
bool ppu_set_extra_layer(PpuState* ppu, int slot, uint32_t* buffer, uint32_t length);
void ppu_clear_overlays(PpuState* ppu);
void ppu_clear_overlay_rects(PpuState* ppu);
// Flags bit 0: exclusive (the layer's pixels inside leave the picture).
bool ppu_set_overlay_rect(PpuState* ppu, int slot, int x, int y, int width, int height, uint32_t flags);
bool ppu_set_overlay_tint(PpuState* ppu, int first_sprite, int count);
bool ppu_overlay_active(const PpuState* ppu, int slot, int row);
// Opaque colour of a pixel word for an extra layer; 0 for CGRAM index 0.
uint32_t ppu_overlay_colour(const PpuState* ppu, uint16_t word);
uint16_t* ppu_layer_target(PpuState* ppu, int layer, int screen, int line, uint16_t* target);
void ppu_merge_layer_target(PpuState* ppu, int layer, int screen, int line, uint16_t* work, uint16_t* target);
void ppu_clear_extra_rows(PpuState* ppu, int line);
void ppu_emit_extra_layer(PpuState* ppu, int slot, int line);
// 0 or 1 capture BG1 or BG2; anything else switches capture off.
void ppu_set_capture_layer(PpuState* ppu, int layer);
uint8_t* ppu_capture_plane(PpuState* ppu);  // plane A while capturing, else null
uint8_t* ppu_palette_plane(PpuState* ppu);  // plane B
// Clears the capture rows of a layer's line (main screen) and, for the
// captured layer when enabled, fills them from its tilemap.
void ppu_capture_bg_line(PpuState* ppu, int layer, int line);

// ---- Mode 7 ----
// Per-pixel form: stores the line's plane start in m7_line_x / m7_line_y.
void ppu_mode7_line_start(PpuState* ppu, int line);
void ppu_draw_mode7(PpuState* ppu, uint16_t* buf, int line, int screen, uint16_t prio);
int ppu_mode7_pixel(const PpuState* ppu, int x, int layer, int priority);

// ---- Per-pixel renderer ----
void ppu_render_line_pixels(PpuState* ppu, int line);
int ppu_pixel_for_screen(const PpuState* ppu, int x, int line, int screen, int* red, int* green, int* blue);
int ppu_bg_pixel(const PpuState* ppu, int x, int y, int layer, int priority);
bool ppu_window_test(const PpuState* ppu, int layer, int x);
