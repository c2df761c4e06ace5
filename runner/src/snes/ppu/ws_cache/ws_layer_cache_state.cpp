// The tile cache's snapshot blob, "WSSH" version 2: a 320-byte header with
// the statistics, then per layer a 3184-byte record and 8 bytes per valid
// tile. A load checks the whole blob before it changes anything.
#include <cstring>

#include "util/le_bytes.h"
#include "ws_layer_cache.h"
#include "ws_layer_cache_internal.h"

using namespace wscache;

namespace {

// Packs both layers' scalar state, deck grid and valid tiles into one byte buffer and rebuilds the
// shared g_wsc from it. ws_state_size counts the bits of the valid planes, and ws_state_save uses
// that figure for its capacity test before save_layer writes each fixed record ahead of its tiles.
// On loading, check_layer walks the same layout and hands on the position where the next layer
// begins; then ws_state_load resets the cache, allocates, and lets restore_layer fill the fields
// before the tiles are set. Writer, checker and reader share the offsets and flag bits, so a
// layout change has to reach all three.
constexpr uint32_t kMagic = 0x48535357; // "WSSH"
constexpr uint32_t kVersion = 2;
constexpr uint32_t kLayers = 2;
constexpr int kDeckSavedCols = 32;
constexpr size_t kDeckEntriesAt = 108;
// The 2048 bytes from 108 to 2156 hold 1024 two-byte cells, 32 rows of 32; one flag byte per cell
// follows.
constexpr size_t kDeckFlagsAt = 2156;
// Limits of a loaded record, beyond which a crafted blob could make deck
// mode's clear band or the window arithmetic run away: the setters' ranges,
// and origins on the grid that placement produces, within 32-bit pixels.
constexpr int32_t kMaxMargin = 33;
constexpr uint32_t kMaxProtect = 250;
constexpr int64_t kMaxOrigin = int64_t(1) << 29;

// These bit positions are part of the stored format, so renumbering one changes the meaning of
// existing blobs. A new flag also needs the shift by 12 in check_layer raised.
enum : uint32_t {
    kFlRequest = 1u << 0,
    kFlActive = 1u << 1,
    kFlWideMap = 1u << 2,
    kFlFold = 1u << 3,
    kFlContinuation = 1u << 4,
    kFlPositionFresh = 1u << 5,
    kFlPrevCapture = 1u << 6,
    kFlDeckMode = 1u << 7,
    kFlDeckBaseLatched = 1u << 8,
    kFlRepeatGuard = 1u << 9,
    kFlOriginPlaced = 1u << 10,
    kFlDeckValid = 1u << 11,
};

// Counts set bits eight bytes at a time; a layer without planes counts as 0. Both the blob size
// and the record's tile count come from here, so they agree as long as the plane does not change
// in between.
uint64_t valid_count(const WsLayerCache& c) {
    if (!c.valid) return 0;
    uint64_t n = 0;
    for (uint32_t i = 0; i < kPlaneBytes; i += 8) {
        uint64_t w;
        std::memcpy(&w, c.valid + i, 8);
        n += (uint64_t)__builtin_popcountll(w);
    }
    return n;
}

uint32_t flags_word(const WsLayerCache& c) {
    uint32_t f = 0;
    if (c.request) f |= kFlRequest;
    if (c.active) f |= kFlActive;
    if (c.wide_map) f |= kFlWideMap;
    if (c.fold_enabled) f |= kFlFold;
    if (c.continuation_ok) f |= kFlContinuation;
    if (c.position_fresh) f |= kFlPositionFresh;
    if (c.prev_capture_valid) f |= kFlPrevCapture;
    if (c.deck_mode) f |= kFlDeckMode;
    if (c.deck_base_latched) f |= kFlDeckBaseLatched;
    if (c.repeat_guard) f |= kFlRepeatGuard;
    if (c.origin_placed) f |= kFlOriginPlaced;
    if (c.deck_valid) f |= kFlDeckValid;
    return f;
}

void put_i64(uint8_t* p, int64_t v) { put_u64(p, (uint64_t)v); }
int64_t get_i64(const uint8_t* p) { return (int64_t)get_u64(p); }

void save_layer(const WsLayerCache& c, uint8_t* r) {
    // Clears the bytes that no field covers, such as offsets 68 to 71, so equal states give equal
    // blobs.
    std::memset(r, 0, kWsStateLayerBytes);
    put_u32(r + 0, (uint32_t)valid_count(c));
    put_u32(r + 4, flags_word(c));
    put_u32(r + 8, (uint32_t)c.direction);
    put_u32(r + 12, c.tile_shift);
    put_u32(r + 16, c.world_x);
    put_u32(r + 20, c.world_y);
    put_u32(r + 24, (uint32_t)c.frame_scroll_x);
    put_u32(r + 28, c.frame_scroll_y);
    put_u32(r + 32, c.tilemap_base);
    put_u32(r + 36, c.fill_tile);
    put_u32(r + 40, c.last_capture_col);
    put_u32(r + 44, (uint32_t)c.last_capture_row);
    put_u32(r + 48, (uint32_t)c.min_columns);
    put_u32(r + 52, (uint32_t)c.margin_left);
    put_u32(r + 56, (uint32_t)c.margin_right);
    put_u32(r + 60, c.protect_frames);
    put_u32(r + 64, c.deck_base);
    put_i64(r + 72, c.origin_tx);
    put_i64(r + 80, c.origin_ty);
    put_u32(r + 88, c.origin_shift);
    // Only 32 columns are stored and check_layer refuses more, so a deck of 40 columns is recorded
    // as 32.
    put_u32(r + 92, (uint32_t)(c.deck_cols > kDeckSavedCols ? kDeckSavedCols : c.deck_cols));
    put_u32(r + 96, (uint32_t)c.deck_rows);
    put_u32(r + 100, c.deck_first_col);
    put_u32(r + 104, c.deck_scroll_y);
    for (int row = 0; row < kDeckRows; ++row)
        for (int col = 0; col < kDeckSavedCols; ++col) {
            // The record packs rows 32 cells apart while the live arrays use kDeckCols. Row 2,
            // column 3 is cell 67 and its entry lies at 108 + 134 = 242.
            const int i = row * kDeckSavedCols + col;
            put_u16(r + kDeckEntriesAt + 2 * (size_t)i, (uint16_t)c.deck_entries[row * kDeckCols + col]);
            r[kDeckFlagsAt + (size_t)i] = c.deck_flags[row * kDeckCols + col];
        }
}

// One layer's record and entries, checked; the position past its entries.
bool check_layer(const uint8_t* buf, uint64_t length, uint64_t at, uint64_t* next) {
    // The subtraction cannot wrap: the caller starts at the header size after testing the length,
    // and each accepted layer ends within the buffer.
    if (length - at < kWsStateLayerBytes) return false;
    const uint8_t* r = buf + at;
    const uint32_t count = get_u32(r + 0);
    if (count > kSlots) return false;
    // Twelve flags exist, bits 0 to 11; a record with any higher bit set is refused.
    if (get_u32(r + 4) >> 12) return false;
    // Tested on the full 32 bits, because restore_layer narrows both shifts to a byte and 256
    // would otherwise arrive as 0.
    if (get_u32(r + 12) > 4 || get_u32(r + 88) > 4) return false;
    const int32_t deck_cols = get_i32(r + 92), deck_rows = get_i32(r + 96);
    if (deck_cols < 0 || deck_cols > 32 || deck_rows < 0 || deck_rows > 32) return false;
    if (get_i32(r + 52) > kMaxMargin || get_i32(r + 56) > kMaxMargin) return false;
    if (get_u32(r + 60) > kMaxProtect) return false;
    const int64_t ox = get_i64(r + 72), oy = get_i64(r + 80);
    if (ox < 0 || oy < 0 || ox > kMaxOrigin || oy > kMaxOrigin || ox % 32 != 0 || oy % 16 != 0) return false;
    at += kWsStateLayerBytes;
    // Dividing the remaining bytes avoids multiplying an unchecked count: with 20 bytes left there
    // is room for 2 tiles, so a count of 3 fails.
    if ((length - at) / 8 < count) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = buf + at + 8 * (uint64_t)i;
        // The load uses the slot directly as an array and bit index, so this bound protects those
        // writes. Only the three flag bits that the save produces are accepted.
        if (get_u32(e) >= kSlots || (e[6] & ~7u) != 0) return false;
    }
    *next = at + 8 * (uint64_t)count;
    return true;
}

// Copies a record that check_layer has accepted; it repeats no range test. Fields that are not
// stored are derived or cleared here, so nothing from the previous session remains in them.
void restore_layer(WsLayerCache& c, const uint8_t* r) {
    const uint32_t f = get_u32(r + 4);
    c.request = (f & kFlRequest) ? 1 : 0;
    c.active = (f & kFlActive) ? 1 : 0;
    c.wide_map = (f & kFlWideMap) ? 1 : 0;
    c.fold_enabled = (f & kFlFold) ? 1 : 0;
    c.continuation_ok = (f & kFlContinuation) ? 1 : 0;
    c.position_fresh = (f & kFlPositionFresh) ? 1 : 0;
    c.prev_capture_valid = (f & kFlPrevCapture) ? 1 : 0;
    c.deck_mode = (f & kFlDeckMode) ? 1 : 0;
    c.deck_base_latched = (f & kFlDeckBaseLatched) ? 1 : 0;
    c.repeat_guard = (f & kFlRepeatGuard) ? 1 : 0;
    c.origin_placed = (f & kFlOriginPlaced) ? 1 : 0;
    c.deck_valid = (f & kFlDeckValid) ? 1 : 0;
    c.direction = get_i32(r + 8);
    c.tile_shift = (uint8_t)get_u32(r + 12);
    c.world_x = get_u32(r + 16);
    c.world_y = get_u32(r + 20);
    c.frame_scroll_x = get_i32(r + 24);
    c.frame_scroll_y = get_u32(r + 28);
    c.tilemap_base = (uint16_t)get_u32(r + 32);
    c.fill_tile = get_u32(r + 36);
    c.last_capture_col = get_u32(r + 40);
    c.last_capture_row = get_i32(r + 44);
    c.min_columns = get_i32(r + 48);
    c.margin_left = get_i32(r + 52);
    c.margin_right = get_i32(r + 56);
    c.protect_frames = get_u32(r + 60);
    c.deck_base = (uint16_t)get_u32(r + 64);
    c.origin_tx = get_i64(r + 72);
    c.origin_ty = get_i64(r + 80);
    c.origin_shift = (uint8_t)get_u32(r + 88);
    c.deck_cols = get_i32(r + 92);
    c.deck_rows = get_i32(r + 96);
    c.deck_first_col = get_u32(r + 100);
    c.deck_scroll_y = get_u32(r + 104);
    // The view is not in the record; it restarts at the stored world position with no insets.
    c.view_x = (int32_t)c.world_x;
    c.view_y = c.world_y;
    c.left_inset = 0;
    c.right_inset = 0;
    // The record covers 32 columns, so any further live columns have to be emptied here.
    std::memset(c.deck_entries, 0, sizeof c.deck_entries);
    std::memset(c.deck_flags, 0, sizeof c.deck_flags);
    for (int row = 0; row < kDeckRows; ++row)
        for (int col = 0; col < kDeckSavedCols; ++col) {
            const int i = row * kDeckSavedCols + col;
            c.deck_entries[row * kDeckCols + col] = (int16_t)get_u16(r + kDeckEntriesAt + 2 * (size_t)i);
            c.deck_flags[row * kDeckCols + col] = r[kDeckFlagsAt + (size_t)i];
        }
    // A pointer has no meaning in a blob, so it starts as null after a load.
    c.live_vram = nullptr;
    std::memset(c.period, 0, sizeof c.period);
}

} // namespace

// Two empty layers need 320 + 2 * 3184 = 6688 bytes, and three valid tiles raise that to 6712. The
// result holds only until the set of valid tiles changes.
uint64_t ws_state_size() {
    uint64_t size = kWsStateHeaderBytes;
    for (const WsLayerCache& c : g_wsc.layer) size += kWsStateLayerBytes + 8 * valid_count(c);
    return size;
}

bool ws_state_save(uint8_t* buffer, uint64_t capacity) {
    const uint64_t size = ws_state_size();
    // Every refusal comes before the first write, leaving the buffer untouched. The upper limit
    // exists because the header stores the size in 32 bits.
    if (!buffer || size == 0 || capacity < size || size > 0xFFFFFFFFu) return false;
    put_u32(buffer + 0, kMagic);
    put_u32(buffer + 4, kVersion);
    put_u32(buffer + 8, (uint32_t)size);
    put_u32(buffer + 12, kLayers);
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < kStatCount; ++i) put_u64(buffer + 16 + (size_t)(l * kStatCount + i) * 8, g_wsc.stats[l][i]);
    uint8_t* p = buffer + kWsStateHeaderBytes;
    for (const WsLayerCache& c : g_wsc.layer) {
        save_layer(c, p);
        p += kWsStateLayerBytes;
        // The record stays in place with a count of 0, so the next layer still starts where
        // check_layer expects it.
        if (!c.valid) continue;
        // Valid tiles in ascending slot order, a 64-slot word at a time.
        for (uint32_t at = 0; at < kPlaneBytes; at += 8) {
            uint64_t bits;
            std::memcpy(&bits, c.valid + at, 8);
            while (bits) {
                // The byte offset times 8 is the word's first slot: at offset 16 with bit 5
                // lowest, the slot is 128 + 5 = 133. Clearing the lowest bit next moves on to the
                // following tile.
                const uint32_t slot = at * 8 + (uint32_t)__builtin_ctzll(bits);
                bits &= bits - 1;
                put_u32(p, slot);
                put_u16(p + 4, c.entries[slot]);
                p[6] = (uint8_t)((bit_get(c.guess, slot) ? 1 : 0) | (bit_get(c.decoded, slot) ? 2 : 0) |
                                 (bit_get(c.served, slot) ? 4 : 0));
                p[7] = c.stamps[slot];
                p += 8;
            }
        }
    }
    return true;
}

bool ws_state_load(const uint8_t* buffer, uint64_t length) {
    if (!buffer || length < kWsStateHeaderBytes) return false;
    // The stored size must equal the given length exactly, so neither a truncated nor a padded
    // blob passes.
    if (get_u32(buffer) != kMagic || get_u32(buffer + 4) != kVersion || get_u32(buffer + 12) != kLayers ||
        get_u32(buffer + 8) != length)
        return false;
    uint64_t at[2], next = kWsStateHeaderBytes;
    for (int l = 0; l < 2; ++l) {
        at[l] = next;
        if (!check_layer(buffer, length, at[l], &next)) return false;
    }
    // The layers must end exactly at the end of the blob; leftover bytes mean the counts and the
    // size disagree.
    if (next != length) return false;

    // Up to here a failure leaves the running cache as it was. The statistics are copied after the
    // reset so that it cannot undo them.
    ws_reset();
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < kStatCount; ++i) g_wsc.stats[l][i] = get_u64(buffer + 16 + (size_t)(l * kStatCount + i) * 8);
    for (int l = 0; l < 2; ++l) {
        WsLayerCache& c = g_wsc.layer[l];
        const uint8_t* r = buffer + at[l];
        const uint32_t count = get_u32(r);
        // A layer with no tiles and no flags needs no allocation, while one with a flag set is
        // allocated even when empty. If allocation fails, both layers are reset, so no half-loaded
        // state remains, but the earlier cache contents are gone.
        if ((count != 0 || get_u32(r + 4) != 0) && !ws_layer_alloc(&c)) {
            ws_reset();
            return false;
        }
        restore_layer(c, r);
        const uint8_t* e = r + kWsStateLayerBytes;
        // If a slot occurs twice, the later entry and stamp win while the plane bits accumulate.
        for (uint32_t i = 0; i < count; ++i, e += 8) {
            const uint32_t slot = get_u32(e);
            c.entries[slot] = get_u16(e + 4);
            bit_set(c.valid, slot);
            if (e[6] & 1) bit_set(c.guess, slot);
            if (e[6] & 2) bit_set(c.decoded, slot);
            if (e[6] & 4) bit_set(c.served, slot);
            c.stamps[slot] = e[7];
        }
    }
    return true;
}
