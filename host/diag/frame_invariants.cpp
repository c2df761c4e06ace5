/*
 * Two per-frame checks look for display faults: blank_scan_frame searches the side margins of a
 * finished picture for flat columns, and invariant_monitor_frame compares actor slots, sprite
 * tables, bookmark bytes and margin cache statistics with what it saw on earlier frames. Each
 * keeps its state in one global struct, reads its settings on its first call and goes on counting
 * when it has no output file. The monitor's findings pass through invariant_report, and both
 * checks write one JSON object per line with write_line. The monitor's thresholds count calls and
 * its differences are taken against the previous call, so it expects one call per frame, in order.
 * frame_invariants_reset closes both files and returns both checks to the unconfigured state.
 */
#include "frame_invariants.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "util/env.h"
#include "util/output_file.h"
#include "snes/ppu/ppu.h"
#include "runtime_state.h"
#include "session_logs.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr uint32_t kWramBytes = 0x20000;
constexpr int kSlots = 25;
constexpr int kMaxPending = 16;
// Marks that no scanner width is known yet, so the first width of an active stretch is stored
// without being judged.
constexpr uint16_t kNoWidth = 0xFFFF;

// Indexed by class number, so the order must follow the kInv constants and the labels in
// invariant_summary. A class without a name here would leave a null pointer in the table.
const char* const kClassNames[kInvClassCount] = {
    "actor_visible_but_no_oam",        "ppu_oam_stalled",       "oam_xhigh_lost",
    "simulated_outside_wide_window",   "bookmark_advanced_without_actor", "margin_tile_never_streamed",
    "stale_generated_margin",          "cache_window_violation", "scanner_window_unexpected"};

// A bookmark byte that changed while its actor had not been seen lately. record is the byte's
// index and also the source word an actor slot must hold to settle it; deadline is the frame on
// which continued absence is reported.
struct PendingBookmark {
    int32_t record;
    int32_t deadline;
};

struct BlankScan {
    bool configured;
    bool on;
    FILE* out;
    uint32_t detections;
    // Frame of the last throttled record; -1000 lets a detection on frame 0 pass the 60-frame gap.
    int32_t last_record;
};

struct Monitor {
    bool configured;
    int mode; // 0 off, 1 counting only, 2 records
    FILE* out;
    uint32_t counters[kInvClassCount];
    uint32_t total;
    uint16_t last_width;
    MonitorActorRecord actors[kSlots];
    // Last frame on which a slot held the source with this index; 0 stands for not seen. It
    // survives inactive stretches, unlike the actor slots.
    int32_t last_seen[256];
    uint8_t bookmarks[256];
    bool bookmarks_valid;
    PendingBookmark pending[kMaxPending];
    int pending_count;
    uint8_t prev_shadow[544];
    bool prev_shadow_valid;
    // Consecutive active frames on which the PPU table matched neither shadow.
    int stall;
    uint64_t prev_stats[2][19];
    bool prev_stats_valid;
    int32_t last_raw_record;
    int32_t last_mismatch_record;
};

BlankScan g_scan = {false, false, nullptr, 0, -1000};
Monitor g_monitor;

// All zero is not a valid start: last_width needs its sentinel, and the two record frames must lie
// far enough back that the 60-frame throttle does not swallow the first report.
void monitor_clear() {
    g_monitor = Monitor{};
    g_monitor.last_width = kNoWidth;
    g_monitor.last_raw_record = -1000000;
    g_monitor.last_mismatch_record = -1000000;
}

// Runs monitor_clear during static initialisation, so the sentinels are in place before the first
// frame. It must stay below g_monitor, because objects in one source file are constructed in order
// of definition.
struct MonitorInit {
    MonitorInit() { monitor_clear(); }
} g_monitor_init;

// Compares without regard to case by setting bit 0x20: "OFF" becomes "off", while "0" (0x30)
// already has the bit and stays as it is. The whole word must match, so "none" is not an off word.
bool text_is_off_word(const char* v) {
    for (const char* word : {"0", "false", "off", "no"}) {
        size_t n = std::strlen(word);
        if (std::strlen(v) != n) continue;
        bool same = true;
        for (size_t i = 0; i < n; ++i)
            if ((v[i] | 0x20) != word[i]) same = false;
        if (same) return true;
    }
    return false;
}

uint32_t pixel(const uint32_t* pixels, int width, int x, int y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

// Gives 0 when WRAM is absent or the offset lies outside its 128 KiB, so callers can read without
// a check of their own.
uint8_t wram_byte(uint32_t offset) {
    const uint8_t* w = diag_wram();
    return w && offset < kWramBytes ? w[offset] : 0;
}

int abs32(int32_t v) { return v < 0 ? -v : v; }

void write_line(FILE* out, const Json& record) {
    std::string line = record.dump();
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    // Flushed per record, so lines already written are not lost in the stream's buffer if the
    // program dies later.
    std::fflush(out);
}

} // namespace

// Returns per mille the larger of two shares: lines equal to the first line's pixel, and the
// longest run of one colour. The run catches a flat column whose first line differs: one line of A
// above nine of B gives 100 and 900, so the result is 900 with colour B. On a tie the first line's
// colour is reported. An empty range returns 0 and leaves colour untouched.
int column_flatness(const uint32_t* pixels, int width, int column, int first_line, int end_line, uint32_t* colour) {
    int lines = end_line - first_line;
    if (lines <= 0) return 0;
    uint32_t p = pixel(pixels, width, column, first_line);
    int count = 0, longest = 0, run = 0;
    uint32_t run_colour = p, longest_colour = p, previous = 0;
    for (int y = first_line; y < end_line; ++y) {
        uint32_t v = pixel(pixels, width, column, y);
        if (v == p) ++count;
        // The first line has no predecessor; without the y test a pixel of value 0 would match the
        // initial previous.
        if (y > first_line && v == previous) {
            ++run;
        } else {
            run = 1;
            run_colour = v;
        }
        if (run > longest) {
            longest = run;
            longest_colour = run_colour;
        }
        previous = v;
    }
    int first = count * 1000 / lines, longest_pm = longest * 1000 / lines;
    if (first < longest_pm) {
        if (colour) *colour = longest_colour;
        return longest_pm;
    }
    if (colour) *colour = p;
    return first;
}

// Counts flat columns in both margins, walking outward from the picture's centre part and stopping
// at the first column below 980 per mille. first_column and colour describe the first column
// counted, which on the left is the one nearest the centre, not the lowest x. With a count of 0
// both stay unwritten.
int margin_flat_columns(const uint32_t* pixels, int width, int margin, int first_line, int end_line,
                        int* first_column, uint32_t* colour) {
    int count = 0;
    bool found = false;
    auto note = [&](int x, uint32_t c) {
        ++count;
        if (!found) {
            found = true;
            if (first_column) *first_column = x;
            if (colour) *colour = c;
        }
    };
    uint32_t c = 0;
    // The column just inside the margin must itself be varied (below 700). If it is flat too, as
    // with a plain sky, a flat margin beside it is no sign of missing content.
    if (column_flatness(pixels, width, margin, first_line, end_line, nullptr) < 700)
        for (int x = margin - 1, n = 0; x >= 0 && n < margin; --x, ++n) {
            if (column_flatness(pixels, width, x, first_line, end_line, &c) < 980) break;
            note(x, c);
        }
    if (column_flatness(pixels, width, width - margin - 1, first_line, end_line, nullptr) < 700)
        for (int x = width - margin; x < width; ++x) {
            if (column_flatness(pixels, width, x, first_line, end_line, &c) < 980) break;
            note(x, c);
        }
    return count;
}

void blank_scan_frame(int32_t f, const uint32_t* pixels, int width, int height, bool extended_gameplay) {
    if (!g_scan.configured) {
        g_scan.configured = true;
        const char* path = env_value("QVR1_BLANK_SCAN");
        const char* auto_export = env_value("QVR1_AUTO_EXPORT");
        if (path && path[0]) {
            g_scan.on = true;
            OutputFile out;
            if (output_log_open_file(&out, "invariants", "QVR1_BLANK_SCAN", path, OutputFileMode::kTruncate))
                g_scan.out = out.stream;
            else if (out.refused)
                std::fprintf(stderr, "[invariants] QVR1_BLANK_SCAN counts without records: %s\n", out.message);
        }
        // This setting turns on counting by itself, with no record file, for readers of
        // blank_scan_count.
        if (auto_export && auto_export[0] && !text_is_off_word(auto_export)) g_scan.on = true;
    }
    if (!g_scan.on || !pixels || width <= 256 || height <= 0) return;
    // Columns per side beyond the 256-pixel picture: a width of 352 gives 48. A width of 257 gives
    // 0 and ends the scan.
    int c = (width - 256) / 2;
    if (c <= 0) return;
    int first_x = 0, y0 = 0, y1 = height;
    uint32_t colour = 0;
    bool band = false;
    int count = margin_flat_columns(pixels, width, c, 0, height, &first_x, &colour);
    // Without a column flat over the full height, look for one in bands of 16 lines; the last band
    // is shorter if the height is not a multiple of 16. A band needs 8 columns, since few lines
    // look flat by chance far more easily. The first band that qualifies ends the search.
    if (count == 0) {
        for (int top = 0; top < height; top += 16) {
            int end = top + 16 < height ? top + 16 : height;
            int n = margin_flat_columns(pixels, width, c, top, end, &first_x, &colour);
            if (n >= 8) {
                count = n;
                y0 = top;
                y1 = end;
                band = true;
                break;
            }
        }
    }
    if (count == 0) return;
    bool full = count >= 2 * c;
    // Both margins flat from seam to edge is accepted outside extended gameplay and is not counted
    // there.
    if (full && !extended_gameplay) return;
    ++g_scan.detections;
    // The detection is already counted; only the record is limited to one per 60 frames. Widening
    // to 64 bits keeps the subtraction from overflowing.
    if (static_cast<int64_t>(f) - g_scan.last_record < 60) return;
    g_scan.last_record = f;
    if (!g_scan.out) return;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", colour);
    Json r;
    r["schema"] = "qvr1.blank-scan.v3";
    r["frame"] = f;
    r["kind"] = full ? "full_flat_gameplay" : band ? "partial_height_flat" : "partial_flat";
    r["extended_gameplay"] = extended_gameplay;
    r["suspect_columns"] = count;
    r["first_x"] = first_x;
    r["y0"] = y0;
    r["y1"] = y1;
    r["color"] = hex;
    r["width"] = width;
    write_line(g_scan.out, r);
}

uint32_t blank_scan_count() { return g_scan.detections; }

// Signed distance from b to a on a 16-bit coordinate that wraps: 0x0010 minus 0xFFF0 gives 32, not
// -65504.
int16_t wrap_delta16(uint16_t a, uint16_t b) { return static_cast<int16_t>(static_cast<uint16_t>(a - b)); }

// Little-endian. At the last WRAM byte the high half reads as 0 through wram_byte.
uint16_t wram_read_u16(uint32_t offset) {
    return static_cast<uint16_t>(wram_byte(offset) | (wram_byte(offset + 1) << 8));
}

// The table holds 4 bytes per sprite, then 32 bytes with 2 bits per sprite, whose lower bit is bit
// 8 of x. Sprite 5 uses byte 513, shifted by 2. A low byte of 0xF0 with the high bit set is 496,
// which becomes -16, partly off the left edge.
void oam_decode(const uint8_t table[544], OamEntryView out[128]) {
    for (int i = 0; i < 128; ++i) {
        uint8_t low = table[4 * i];
        uint8_t high = (table[512 + i / 4] >> (2 * (i % 4))) & 1;
        int32_t x = low | (high << 8);
        if (x >= 256) x -= 512;
        out[i] = OamEntryView{x, table[4 * i + 1], low, high};
    }
}

// Counts in every mode and writes a record in mode 2 only. An unknown class changes nothing. The
// members of detail are merged into the top level of the record, so a key equal to a fixed one,
// such as "frame", would replace it.
void invariant_report(int32_t f, int cls, const Json* detail) {
    if (cls < 0 || cls >= kInvClassCount) return;
    ++g_monitor.counters[cls];
    ++g_monitor.total;
    if (g_monitor.mode != 2 || !g_monitor.out) return;
    Json r;
    r["schema"] = "qvr1.invariant.v1";
    r["frame"] = f;
    r["snes_frame"] = runtime_frame_counter();
    r["class"] = kClassNames[cls];
    if (detail && detail->is_object())
        for (auto it = detail->begin(); it != detail->end(); ++it) r[it.key()] = it.value();
    write_line(g_monitor.out, r);
}

void invariant_summary(char* buffer, size_t capacity) {
    if (!buffer || !capacity) return;
    const uint32_t* c = g_monitor.counters;
    std::snprintf(buffer, capacity, "no-oam:%ld stall:%ld xhigh:%ld sim-out:%ld book:%ld raw:%ld stale:%ld cache:%ld scan:%ld",
                  static_cast<long>(c[0]), static_cast<long>(c[1]), static_cast<long>(c[2]), static_cast<long>(c[3]),
                  static_cast<long>(c[4]), static_cast<long>(c[5]), static_cast<long>(c[6]), static_cast<long>(c[7]),
                  static_cast<long>(c[8]));
}

uint32_t invariant_total() { return g_monitor.total; }

uint32_t invariant_class_count(int cls) { return cls >= 0 && cls < kInvClassCount ? g_monitor.counters[cls] : 0; }

// Null, empty and "0" give 0, and "1" gives 1. Any other text gives 2 and is then used as the
// output path by invariant_monitor_frame.
int invariant_monitor_mode(const char* v) {
    if (!v || !v[0] || std::strcmp(v, "0") == 0) return 0;
    return std::strcmp(v, "1") == 0 ? 1 : 2;
}

void invariant_monitor_frame(int32_t f) {
    Monitor& m = g_monitor;
    if (!m.configured) {
        m.configured = true;
        const char* v = env_value("QVR1_INVARIANT_MONITOR");
        m.mode = invariant_monitor_mode(v);
        if (m.mode == 2) {
            // A path the writer's rules refuse (a pipe no program reads, a
            // folder) leaves counting only, with the reason, at once.
            OutputFile out;
            if (output_log_open_file(&out, "invariants", "QVR1_INVARIANT_MONITOR", v, OutputFileMode::kTruncate))
                m.out = out.stream;
            else if (out.refused)
                std::fprintf(stderr, "[invariants] QVR1_INVARIANT_MONITOR counts without records: %s\n", out.message);
            m.mode = m.out ? 2 : 1;
        }
    }
    const uint8_t* wram = diag_wram();
    if (m.mode == 0 || !wram) return;
    const PpuState* ppu = diag_ppu();
    // Bit 7 of INIDISP is the PPU's forced blank; while it is set the actor and sprite checks are
    // suspended. Without a PPU state the WRAM word decides alone.
    bool active = wram_read_u16(0x1B25) >= 256 && !(ppu && (ppu->inidisp & 0x80));
    uint16_t camera_x = wram_read_u16(0x088B), camera_y = wram_read_u16(0x0895);
    int32_t margin = ws_enabled() ? ws_margin() : 0;
    const uint8_t* shadow = wram + 0x0200;
    OamEntryView sprites[128];
    oam_decode(shadow, sprites);

    // Drop what depends on an unbroken run of active frames, so a scene change is not judged
    // against the scene before it.
    if (!active) {
        std::memset(m.actors, 0, sizeof m.actors);
        m.bookmarks_valid = false;
        m.pending_count = 0;
        m.stall = 0;
        m.last_width = kNoWidth;
    } else {
        uint16_t width = static_cast<uint16_t>(wram_read_u16(0xF1) - wram_read_u16(0xEF));
        uint16_t expected = static_cast<uint16_t>(2 * margin + 320);
        if (width != m.last_width) {
            // Reports only the step from the expected width to another one. With a margin of 48
            // the expected width is 416: 416 to 320 is reported once, while staying at 320 or
            // starting there is not.
            if (m.last_width != kNoWidth && width != expected && m.last_width == expected) {
                Json d;
                d["width"] = width;
                d["expected"] = expected;
                invariant_report(f, kInvScannerWindow, &d);
            }
            m.last_width = width;
        }
        for (int k = 0; k < kSlots; ++k) {
            // The actor tables are parallel arrays of words; slots 0 to 24 map to byte offsets 2
            // to 50, so the word at offset 0 is skipped.
            uint32_t i = static_cast<uint32_t>(2 * k + 2);
            MonitorActorRecord& a = m.actors[k];
            uint16_t id = wram_read_u16(0x0D45 + i), source = wram_read_u16(0x15FD + i);
            if (id == 0 || source == 0 || source >= 0x8000) {
                a = MonitorActorRecord{};
                continue;
            }
            if (source < 256) m.last_seen[source] = f;
            uint16_t state = wram_read_u16(0x1029 + i), anim = wram_read_u16(0x10D1 + i);
            // A new occupant starts with fresh counts and is not judged on its first frame, as
            // there is no earlier state to compare with.
            if (a.id != id || a.source != source) {
                a = MonitorActorRecord{};
                a.id = id;
                a.source = source;
                a.state = state;
                a.animation = anim;
                continue;
            }
            int32_t rel_x = wrap_delta16(wram_read_u16(0x0B19 + i), camera_x);
            int32_t rel_y = wrap_delta16(wram_read_u16(0x0BC1 + i), camera_y);
            bool changed = state != a.state || anim != a.animation;
            a.state = state;
            a.animation = anim;
            // With a margin of 48, on screen means rel_x from -32 to 287 and far means below -208
            // or from 464 up. The gap between them counts as neither, so an actor near the edge
            // raises no report.
            bool on_screen = rel_x >= 16 - margin && rel_x < margin + 240 && rel_y >= 16 && rel_y < 200;
            bool far = rel_x < -(margin + 160) || rel_x >= margin + 416;
            if (on_screen) {
                bool found = false;
                // Any sprite within 80 by 96 pixels counts as the actor's, since the slot holds no
                // link to its sprites. Sprites at y 240 or below the visible area are ignored.
                for (const OamEntryView& s : sprites)
                    if (s.y < 240 && abs32(s.x - rel_x) <= 80 && abs32(s.y - rel_y) <= 96) found = true;
                if (found) {
                    ++a.seen;
                    a.miss = 0;
                } else if (a.seen >= 30) {
                    if (++a.miss >= 3 && !a.no_oam_reported) {
                        a.no_oam_reported = 1;
                        Json d;
                        d["source"] = source;
                        d["id"] = id;
                        d["rel_x"] = rel_x;
                        d["rel_y"] = rel_y;
                        d["established_frames"] = a.seen;
                        invariant_report(f, kInvNoOam, &d);
                        a.seen = 0;
                    }
                }
                a.far = 0;
            } else if (far && changed) {
                if (++a.far >= 3 && !a.outside_reported) {
                    a.outside_reported = 1;
                    Json d;
                    d["source"] = source;
                    d["id"] = id;
                    d["rel_x"] = rel_x;
                    invariant_report(f, kInvSimOutside, &d);
                }
            } else {
                a.far = 0;
            }
        }
        if (m.prev_shadow_valid) {
            OamEntryView prev[128];
            oam_decode(m.prev_shadow, prev);
            for (int e = 0; e < 128; ++e) {
                const OamEntryView &p = prev[e], &c = sprites[e];
                if (p.y >= 240 || c.y >= 240) continue;
                // Finds a sprite that jumps 256 pixels left because bit 8 of x was lost. Low byte
                // 10 with the high bit, then low byte 12 without it, at nearly the same y, is a
                // fall from 266 to 12. prev_x adds 256 itself, because oam_decode gives such a
                // sprite as -246.
                if (p.x_high && !c.x_high && p.x_low < 64 && abs32(p.x_low - c.x_low) <= 8 && abs32(p.y - c.y) <= 2) {
                    Json d;
                    d["oam_index"] = e;
                    d["prev_x"] = p.x_low + 256;
                    d["x"] = c.x_low;
                    d["y"] = c.y;
                    invariant_report(f, kInvXHighLost, &d);
                }
            }
            uint8_t ppu_table[544];
            ppu_oam_bytes(ppu_table);
            // The previous shadow is accepted as well, because the copy to the PPU may trail WRAM
            // by a frame.
            if (std::memcmp(ppu_table, m.prev_shadow, 544) != 0 && std::memcmp(ppu_table, shadow, 544) != 0) {
                // Equality, not >=, gives one report per stall; a match or an inactive frame
                // rearms it.
                if (++m.stall == 3) {
                    Json d;
                    d["note"] = "PPU OAM matches neither the current nor the previous WRAM shadow for 3 frames";
                    invariant_report(f, kInvStall, &d);
                }
            } else {
                m.stall = 0;
            }
        }
        // The first active frame only takes a baseline, so values loaded while inactive do not
        // count as changes.
        if (!m.bookmarks_valid) {
            std::memcpy(m.bookmarks, wram + 0x192B, 256);
            m.bookmarks_valid = true;
            m.pending_count = 0;
        } else {
            for (int r = 0; r < 256; ++r) {
                uint8_t now = wram[0x192B + r];
                if (now == m.bookmarks[r]) continue;
                m.bookmarks[r] = now;
                // A change is suspicious if the actor was not seen for 240 frames or at all. It
                // then gets 8 frames of grace: a change on frame 1000 is reported on 1008 if no
                // slot has held the record by then. When the list is full the change is dropped,
                // since the baseline has already moved on.
                if ((m.last_seen[r] == 0 || static_cast<int64_t>(f) - m.last_seen[r] >= 240) &&
                    m.pending_count < kMaxPending)
                    m.pending[m.pending_count++] = PendingBookmark{r, f + 8};
            }
            for (int p = 0; p < m.pending_count;) {
                bool present = false;
                for (int k = 0; k < kSlots; ++k) {
                    uint32_t i = static_cast<uint32_t>(2 * k + 2);
                    if (wram_read_u16(0x0D45 + i) != 0 && wram_read_u16(0x15FD + i) == m.pending[p].record)
                        present = true;
                }
                if (!present && f < m.pending[p].deadline) {
                    ++p;
                    continue;
                }
                if (!present) {
                    Json d;
                    d["record"] = m.pending[p].record;
                    invariant_report(f, kInvBookmark, &d);
                }
                // Settled or reported entries are replaced by the last one, and p stays put so
                // that the moved entry is examined too.
                m.pending[p] = m.pending[--m.pending_count];
            }
        }
    }
    // Saved on inactive frames as well, so the next active frame is compared with the one directly
    // before it. It must come after the checks above, which still need the old copy.
    std::memcpy(m.prev_shadow, shadow, 544);
    m.prev_shadow_valid = true;

    if (margin >= 1) {
        uint64_t stats[2][19];
        for (int layer = 0; layer < 2; ++layer) {
            // One row of stats is 19 values of 8 bytes, 152 in all; the three sizes must change
            // together.
            uint8_t blob[152];
            std::memset(blob, 0, sizeof blob);
            ws_get_layer_state(layer, blob);
            std::memcpy(stats[layer], blob, sizeof blob);
        }
        if (m.prev_stats_valid) {
            for (int layer = 0; layer < 2; ++layer) {
                const uint64_t* now = stats[layer];
                const uint64_t* was = m.prev_stats[layer];
                // The statistics are running totals, so the difference to the last sample is what
                // happened since.
                uint64_t raw = (now[12] - was[12]) + (now[13] - was[13]);
                // The 60-frame gap is shared by both layers: a report for layer 0 silences layer 1
                // on the same frame. Serves during the gap are not added to the next report.
                if (raw && active && static_cast<int64_t>(f) - m.last_raw_record >= 60) {
                    Json d;
                    d["layer"] = layer;
                    d["raw_serves"] = raw;
                    invariant_report(f, kInvRawServes, &d);
                    m.last_raw_record = f;
                }
                uint64_t mismatches = now[18] - was[18];
                if (mismatches && static_cast<int64_t>(f) - m.last_mismatch_record >= 60) {
                    Json d;
                    d["layer"] = layer;
                    d["mismatches"] = mismatches;
                    invariant_report(f, kInvStaleMargin, &d);
                    m.last_mismatch_record = f;
                }
                uint64_t events = (now[14] - was[14]) + (now[15] - was[15]);
                // Neither throttled nor tied to active, so each layer with events reports on every
                // such frame.
                if (events) {
                    Json d;
                    d["layer"] = layer;
                    d["events"] = events;
                    invariant_report(f, kInvCacheWindow, &d);
                }
            }
        }
        std::memcpy(m.prev_stats, stats, sizeof stats);
        m.prev_stats_valid = true;
    }
}

// Closes the files before the structs that hold their only pointers are cleared. With configured
// false again, the next frame of each check rereads its environment variables.
void frame_invariants_reset() {
    if (g_scan.out) std::fclose(g_scan.out);
    g_scan = BlankScan{false, false, nullptr, 0, -1000};
    if (g_monitor.out) std::fclose(g_monitor.out);
    monitor_clear();
}
