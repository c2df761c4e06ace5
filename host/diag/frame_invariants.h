// Per-frame checks for the typical faults of the widescreen view and the
// sprite pipeline, writing JSON Lines records when they find one:
// - the blank scan (QVR1_BLANK_SCAN names its output; QVR1_AUTO_EXPORT turns
//   it on without one) looks for margin columns of one flat colour in the
//   composed frame, the mark of a margin that was never drawn;
// - the invariant monitor (QVR1_INVARIANT_MONITOR: "1" counts only, any
//   other non-"0" value names the output) compares the sprite slots, the
//   WRAM and PPU sprite tables, the placement bookmarks, the object scanner's
//   window and the tile caches' counters, in nine classes.
// Both read their switches on the first call and keep their state for the
// process. They read WRAM and the PPU through diag_wram and diag_ppu.
#pragma once

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

enum InvariantClass : int {
    kInvNoOam = 0,
    kInvStall,
    kInvXHighLost,
    kInvSimOutside,
    kInvBookmark,
    kInvRawServes,
    kInvStaleMargin,
    kInvCacheWindow,
    kInvScannerWindow,
    kInvClassCount,
};

struct OamEntryView {
    int32_t x;    // -256..255
    int32_t y;    // 0..255
    uint8_t x_low;
    uint8_t x_high;
};

struct MonitorActorRecord {
    uint16_t source, id, state, animation;
    int32_t seen, miss, far;
    uint8_t no_oam_reported, outside_reported;
};

void blank_scan_frame(int32_t relative_frame, const uint32_t* pixels, int width, int height, bool extended_gameplay);
uint32_t blank_scan_count();
int column_flatness(const uint32_t* pixels, int width, int column, int first_line, int end_line, uint32_t* colour);
int margin_flat_columns(const uint32_t* pixels, int width, int margin, int first_line, int end_line,
                        int* first_column, uint32_t* colour);

void invariant_monitor_frame(int32_t relative_frame);
// What a QVR1_INVARIANT_MONITOR value asks for: 0 off (unset, empty or
// "0"), 1 counting only ("1"), 2 counting with records in the file it names.
int invariant_monitor_mode(const char* value);
// Counts the event and, with an output, writes its record; the detail's
// members follow "class" (null or an empty object: none).
void invariant_report(int32_t relative_frame, int cls, const nlohmann::ordered_json* detail);
void invariant_summary(char* buffer, size_t capacity);
uint32_t invariant_total();
uint32_t invariant_class_count(int cls);
void oam_decode(const uint8_t table[544], OamEntryView out[128]);
int16_t wrap_delta16(uint16_t a, uint16_t b);
uint16_t wram_read_u16(uint32_t offset);

// Forgets both checkers' switches and state and closes their outputs (tests).
void frame_invariants_reset();
