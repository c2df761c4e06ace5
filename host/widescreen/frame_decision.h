// The per-frame decision whether a frame can be shown wide: the host's
// post-frame composer asks it after every game frame; its state travels with
// snapshots in the host's widescreen section.
#pragma once

#include <cstdint>

struct PpuState;
struct WsTraceRecord;

// Identity of a scene; compared field by field to notice scene changes.
struct WsSceneSignature {
    uint16_t mode;        // WRAM $0032
    uint16_t level;       // WRAM $0030
    uint16_t entrance;    // WRAM $003E
    uint16_t zero0;
    uint64_t source_key;  // $00D5 | $00D3 << 8 | $1B11 << 24 | $1B13 << 40 | $00D6 << 56
    uint8_t bg_mode;
    uint8_t bgsc[4];
    uint8_t main_screen;
    uint8_t sub_screen;
    uint8_t wide_mask;
    uint8_t terrain_layer; // 0, 1 or $FF for none
    uint8_t zero1[7];
};
static_assert(sizeof(WsSceneSignature) == 32);

// Decision state, zero at start. Positions are in pixels; layer 0 is BG1,
// layer 1 BG2.
struct WsFrameState {
    uint8_t primed;            // the tile cache was cleared for the current origin
    uint8_t world_valid[2];
    uint8_t origin_valid[2];
    uint8_t signature_valid;
    uint8_t reset_notice;      // a reset discarded content; the trace reads and clears it
    uint8_t definitions_bank;  // calibration: bank of the metatile definitions
    int8_t tile_offset_x;      // calibration: level-map position minus scroll position, tiles
    int8_t tile_offset_y;
    int32_t layout;            // calibration: 0 none, 1 horizontal, 2 vertical
    int32_t grace;             // 0..2 frames a stored calibration may still carry
    uint32_t world_x[2];
    uint32_t world_y[2];
    uint32_t origin_x[2];
    uint32_t origin_y[2];
    WsSceneSignature signature;
};

// The one decision state; the host's snapshot hooks save and restore it.
WsFrameState* ws_frame_state();

// Decides whether this frame's margins show level content. wide_mask: bit 0
// BG1, bit 1 BG2; bias: the view offset the edge mode gives; stream_ready: the
// widened column stream is bound to the scene. request_out (may be null) is
// cleared on entry and set when the composer should keep the scene-wide flag
// on a fallback frame; rebased_out is set when a cache origin was discarded
// (never cleared here); trace may be null. Returns 1 when the frame is shown
// wide, 0 for the centred fallback.
uint8_t ws_render_margins(uint8_t wide_mask, int32_t bias, uint8_t stream_ready, uint8_t* request_out,
                          uint8_t* rebased_out, WsTraceRecord* trace);

// The same decision on a given PPU (ws_render_margins takes the running
// console's).
uint8_t ws_render_margins_on(PpuState* ppu, uint8_t wide_mask, int32_t bias, uint8_t stream_ready,
                             uint8_t* request_out, uint8_t* rebased_out, WsTraceRecord* trace);
// A calibration is accepted with at least 64 samples, 70 % of them matching
// and tile offsets within -128..127.
bool ws_calibration_accepted(int32_t score, int32_t samples, int64_t dx, int64_t dy);

// Discards the decision state (and with clear_signature the scene signature),
// sets the view offset to 0 and clears the scene-wide flag. A reset while
// content was primed or a layout was selected leaves a reset notice.
void ws_reset_caches(uint8_t clear_signature);
void ws_reset_caches_keep_signature();

// Little-endian WRAM word at a 16-bit offset (the high byte wraps to 0 after
// $FFFF); 0 while no WRAM is bound.
uint16_t ws_wram_word(uint16_t offset);

// 1 when QVR1_WS_FORCE_FALLBACK_FRAME names the current runtime frame.
uint8_t ws_force_fallback_now();

// Helpers of the decision. The tilemap word address of (column, row) of a
// 64 x 32 tilemap at base; the source key of the level data; the scene
// signature of the frame, the groups in which two signatures differ (1 mode,
// 2 level, 4 entrance, 8 source key, $10 BG mode, $20 tilemaps, $40 screens,
// $80 wide mask, $100 terrain layer) and its identity hash.
uint32_t ws_tilemap_word_address(uint16_t base, uint32_t column, uint32_t row);
uint64_t ws_source_key();
WsSceneSignature ws_scene_signature(const PpuState* ppu, uint8_t wide_mask, int32_t terrain_layer);
int32_t ws_signature_change_mask(const WsSceneSignature& stored, const WsSceneSignature& now);
uint64_t ws_signature_hash(const WsSceneSignature& s);
// A whole integer (0x hexadecimal, leading 0 octal, else decimal); false for
// anything else, trailing characters included.
bool ws_parse_frame_number(const char* text, int64_t* out);

// Left x of the content range the composer gives each BG layer on the one
// fixed screen it widens without calibration.
int32_t ws_layer_clip_left();

// Back to the start-up state. For tests and a fresh runtime.
void ws_frame_decision_reset();
