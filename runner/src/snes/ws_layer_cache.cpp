/*
 * Answers the tile cache's interface with nothing cached: the layer setters and write hooks
 * discard their arguments, and the queries return fixed values or the caller's own entry. The only
 * state kept between calls is one small global with the flags and the provenance byte, neither of
 * which changes an answer about a layer. Saving writes a recognisable header over zeroed records,
 * and loading only validates such a blob without altering any state.
 */
#include "ws_layer_cache.h"
#include "le_bytes.h"

#include <cstring>

namespace {

struct WsCacheGlobals {
    int flags;
    uint8_t provenance;
};
// ws_reset leaves this alone, so flags and provenance last until their setters are called again.
WsCacheGlobals g_ws_cache = {};

constexpr uint32_t kWsStateVersion = 2;
constexpr uint32_t kWsStateLayers = 2;



} // namespace

void ws_set_flags(int bits) { g_ws_cache.flags = bits & 3; }
bool ws_pixel_boundaries_on() { return (g_ws_cache.flags & 1) != 0; }

void ws_set_layer_world(int, int, int) {}
void ws_set_layer_view(int, int, int) {}
void ws_set_layer_insets(int, int, int) {}
void ws_set_layer_scroll(int, int, int) {}
void ws_set_layer_fill_tile(int, int) {}
void ws_enable_layer_fold(int) {}
void ws_set_layer_continuation(int, uint8_t) {}
void ws_set_layer_min_columns(int, int) {}
void ws_set_layer_margin_left(int, int) {}
void ws_set_layer_margin_right(int, int) {}
void ws_set_layer_protect_frames(int, int) {}
void ws_set_layer_deck_mode(int, uint8_t) {}
void ws_set_layer_repeat_guard(int, uint8_t) {}

int ws_layer_left_inset(int) { return 0; }
// With the left inset of 0 this spans the full 256-pixel line, so no column counts as outside the
// layer's bounds.
int ws_layer_right_bound(int) { return 256; }
bool ws_layer_cache_present(int) { return false; }
int ws_layer_world_x(int) { return 0; }
int ws_layer_world_y(int) { return 0; }
int ws_layer_world_x_alt(int) { return 0; }
int ws_layer_world_y_alt(int) { return 0; }
int ws_layer_world_y_for_draw(int, int) { return 0; }

// World x of a screen pixel: the layer's world x (0 without a cache) plus the
// screen x; another layer keeps the screen x.
int ws_screen_to_world_x(int layer, int screen_x, uint16_t) {
    // As ws_layer_world_x is 0 here, both branches give the same number: screen x 37 stays 37 on
    // every layer. The scroll argument plays no part.
    return (layer == 0 || layer == 1) ? ws_layer_world_x(layer) + screen_x : screen_x;
}

// A result of 0 means no entry was found, and the output is left as it was, so a caller must test
// the result before using it.
int ws_cache_lookup(int, int, int, uint16_t*) { return 0; }
int ws_cache_lookup_kind(int, int, int, uint16_t*) { return 0; }

uint8_t ws_cache_write_info(int, int, int, uint32_t* out_frame) {
    // The frame is cleared even though nothing is found, so the caller never reads a stale number;
    // null is allowed.
    if (out_frame) *out_frame = 0;
    return 0;
}

void ws_get_layer_origin(int, int64_t* out_x, int64_t* out_y) {
    if (out_x) *out_x = 0;
    if (out_y) *out_y = 0;
}

// The array parameter is really a pointer, so the 152 is not enforced: the caller must provide
// that many bytes, or null to skip the write.
void ws_get_layer_state(int, uint8_t out[152]) {
    if (out) std::memset(out, 0, 152);
}

const char* ws_source_name(uint8_t tag) {
    // The position in the table is the tag value, so the order matters: 1 is view_capture and 6 is
    // backfill.
    static const char* const names[] = {"none",          "view_capture",  "upload_mirror", "decode_force",
                                        "prefill_guess", "west_viewport", "backfill"};
    return tag < sizeof names / sizeof names[0] ? names[tag] : "none";
}

void ws_reset() {}

uint16_t ws_cache_oob_read(int, int, int, int, unsigned, uint16_t, uint16_t, uint16_t live_entry) {
    return live_entry;
}

uint16_t ws_cache_oob_read_noline(int layer, int screen_x, unsigned pixel_row, uint16_t scroll_x,
                                  uint16_t vram_address, uint16_t live_entry) {
    // Supplies -1 for the line and 0 for the count, which this caller does not have, and otherwise
    // passes its arguments through.
    return ws_cache_oob_read(layer, screen_x, -1, 0, pixel_row, scroll_x, vram_address, live_entry);
}

void ws_provenance_enable(uint8_t flag) { g_ws_cache.provenance = flag; }
uint8_t ws_provenance_enabled() { return g_ws_cache.provenance; }
void ws_provenance_clear() {}
uint8_t ws_provenance_at(int, int, int) { return 0; }

void ws_ylog(PpuState*) {}
void ws_cache_note_vram_write(uint32_t, uint16_t) {}
void ws_cache_seed(int, int, int, uint16_t) {}
void ws_cache_decode_force(int, int, int, uint16_t) {}
void ws_cache_prefill(int, int, int, uint16_t) {}
void ws_cache_west_fill(int, int, int, uint16_t) {}
void ws_cache_west_fill_missing(int, int, int, uint16_t) {}
void ws_cache_forget(int, int, int) {}

// The empty cache's blob: header and two layer records, no cached tiles. The
// host refuses a blob of 0 bytes, so the empty cache still has one.
uint64_t ws_state_size() { return kWsStateHeaderBytes + kWsStateLayers * kWsStateLayerBytes; }

bool ws_state_save(uint8_t* buffer, uint64_t capacity) {
    const uint64_t size = ws_state_size();
    // Checked before the first write, so a refused save leaves the buffer untouched.
    if (!buffer || capacity < size) return false;
    // Clears exactly the blob's size, not the capacity, so the layer records are zero whatever the
    // buffer held and bytes beyond stay as they were.
    std::memset(buffer, 0, (size_t)size);
    std::memcpy(buffer, "WSSH", 4);
    put_u32(buffer + 4, kWsStateVersion);
    put_u32(buffer + 8, (uint32_t)size);
    put_u32(buffer + 12, kWsStateLayers);
    return true;
}

// Accepts a blob of the empty cache's layout; its cached tiles, if any, have
// nowhere to go and are dropped.
bool ws_state_load(const uint8_t* buffer, uint64_t length) {
    // The minimum length comes first because the header reads below rely on it. The maximum is
    // what the 32-bit size field can express.
    if (!buffer || length < ws_state_size() || length > 0xFFFFFFFFu) return false;
    if (std::memcmp(buffer, "WSSH", 4) != 0) return false;
    // The size stored at offset 8 must equal the length given, so a truncated or padded blob is
    // refused even when its magic and version match.
    if (get_u32(buffer + 4) != kWsStateVersion || get_u32(buffer + 8) != length ||
        get_u32(buffer + 12) != kWsStateLayers)
        return false;
    // Anything beyond the empty layout must come in whole 8-byte units: 6704 bytes leave 16 and
    // pass, 6692 leave 4 and fail. The subtraction cannot wrap after the length check above.
    return (length - ws_state_size()) % 8 == 0;
}
