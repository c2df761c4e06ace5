// Level-stream widening: with the experimental cartridge widening switched
// on, the game's level streaming fills its 64-column tilemaps 56 pixels
// beyond each edge of the screen. The hooks widen the back-step and column
// count of a screen build, shift the column a builder or upload picks, build
// each row twice with the camera moved, and count the distinct columns a
// widened pass has written (the coverage record) so that the composer knows
// when the tilemap holds the whole wide view.
#include "stream_hooks.h"

#include <cstdio>
#include <cstring>

#include "bus.h"
#include "util/env.h"
#include "util/le_bytes.h"
#include "recomp_cpu.h"
#include "ws_geometry.h"
#include "ws_wram.h"

namespace {

using namespace ws_wram;

// Shifts are whole 8-pixel columns: 56 is 7 columns and 64 is 8.
constexpr int kColumnShift = 56;
constexpr int kColumnShiftSecond = 64;
// The two row passes run with the camera at x - 56 and x + 88, which is 144 pixels or 18 columns
// apart.
constexpr int kRowShiftBack = 56;
constexpr int kRowShiftAhead = 88;

// unique counts the bits set in column_mask, one bit for each of the 64 tilemap columns. A
// required of 0 means that no pass is being counted.
struct StreamCoverage {
    uint16_t mode, level, entrance;
    uint64_t column_mask;
    uint8_t unique;
    uint8_t required;
    uint16_t last_layer_x;
    uint16_t last_selected_x;
    uint32_t initial_count_calls;
    uint32_t initial_count_rejected;
    uint32_t selector_calls;
    uint32_t observed_columns;
    uint8_t context_valid;
    uint8_t ready;
};

// While phase is not 0, the camera word in WRAM holds a shifted value and saved_x is the only
// record of the real one.
struct CameraShift {
    uint16_t saved_x;
    uint8_t kind;   // 1 main-layer row builder, 2 second-layer row builder
    uint8_t phase;  // 0 idle, 1 first pass built, 2 second pass built
};

struct StreamHookState {
    StreamCoverage coverage;
    CameraShift shift;
};
StreamHookState g_stream = {};

// The offset is cut to 16 bits, so these reads reach only the first 64 KiB of WRAM.
uint16_t word(const uint8_t* wram, uint32_t offset) { return read16(wram, (uint16_t)offset); }

bool debug_on() { return env_is_one("QVR1_STREAM_DEBUG"); }

} // namespace

// Tests the switches and rules out one scene by its three words, but does not look at the level
// bounds; stream_scene_eligible adds that.
bool stream_widening_allowed(RecompCpu* cpu) {
    if (!cpu || !cpu->wram || !ws_enabled() || !env_flag("QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING")) return false;
    const uint8_t* w = cpu->wram;
    return !(word(w, kSceneMode) == 1 && word(w, kLevelNumber) == 9 && word(w, kEntranceNumber) == 6);
}

// The bounds must lie at least two margins apart, or the clamp range from left + m to right - m
// would be empty. right >= left is tested first because the unsigned difference would wrap.
bool stream_scene_eligible(RecompCpu* cpu) {
    if (!stream_widening_allowed(cpu)) return false;
    const uint16_t left = word(cpu->wram, kBoundLower), right = word(cpu->wram, kBoundUpper);
    return right >= left && (uint16_t)(right - left) >= (uint16_t)(2 * ws_margin());
}

// Returns how far x must move to keep a margin's distance from both bounds, or 0 when it already
// does or the scene is not eligible.
int stream_clamp_adjust(RecompCpu* cpu, int x) {
    if (!stream_scene_eligible(cpu)) return 0;
    const int m = ws_margin();
    const int left = word(cpu->wram, kBoundLower), right = word(cpu->wram, kBoundUpper);
    int target = x;
    if (target < left + m) target = left + m;
    if (target > right - m) target = right - m;
    const int d = target - x;
    // Rounds away from zero to whole columns, so the move is never too short: with margin 56 and
    // left bound 0, x 43 needs 13 and gets 16; a need of -10 gives -16.
    if (d > 0) return (d + 7) & ~7;
    if (d < 0) return -((-d + 7) & ~7);
    return 0;
}

// Both known distances grow by 112 pixels, 14 columns, matching the 14 columns that
// stream_column_count adds: 256 is 32 columns and 368 is 46. Change the two functions together.
uint16_t stream_backstep_distance(RecompCpu* cpu, uint16_t native_distance) {
    const bool allowed = stream_widening_allowed(cpu);
    if (debug_on())
        std::fprintf(stderr, "stream: backstep native=%04x wide=%u scene_eligible=%u\n", native_distance,
                     ws_enabled() ? 1u : 0u, allowed ? 1u : 0u);
    if (!allowed) return native_distance;
    if (native_distance == 256) return 368;
    if (native_distance == 264) return 376;
    return native_distance;
}

// Starts a new pass. Three call counters survive it, while the scene binding is dropped and made
// again by the first stream_query_ready after completion.
void stream_coverage_begin(RecompCpu* cpu, uint8_t required) {
    if (!cpu) return;
    StreamCoverage& c = g_stream.coverage;
    const uint32_t calls = c.initial_count_calls, rejected = c.initial_count_rejected, selects = c.selector_calls;
    c = StreamCoverage{};
    c.initial_count_calls = calls;
    c.initial_count_rejected = rejected;
    c.selector_calls = selects;
    c.required = required;
    if (debug_on() && cpu->wram)
        std::fprintf(stderr, "stream: begin required=%u mode=%04x level=%04x entrance=%04x\n", required,
                     word(cpu->wram, kSceneMode), word(cpu->wram, kLevelNumber), word(cpu->wram, kEntranceNumber));
}

void stream_coverage_record(RecompCpu* cpu, uint16_t x) {
    StreamCoverage& c = g_stream.coverage;
    if (!cpu || c.required == 0) return;
    // Columns repeat every 512 pixels: x 520 is column 65, which lands on bit 1 just like x 8. A
    // column written twice is counted once.
    const uint64_t bit = uint64_t(1) << ((x >> 3) & 63);
    if (!(c.column_mask & bit)) {
        c.column_mask |= bit;
        ++c.unique;
    }
    if (c.unique >= c.required) {
        c.ready = 1;
        if (debug_on() && c.unique == c.required)
            std::fprintf(stderr, "stream: complete required=%u selected=%04x\n", c.required, x);
    }
}

// Only counts of 32 and 33 are widened and start a coverage pass; other counts go back unchanged
// and leave the record's pass alone.
uint16_t stream_column_count(RecompCpu* cpu, uint16_t native_count) {
    const bool allowed = stream_widening_allowed(cpu);
    if (debug_on())
        std::fprintf(stderr, "stream: count native=%04x wide=%u scene_eligible=%u\n", native_count,
                     ws_enabled() ? 1u : 0u, allowed ? 1u : 0u);
    StreamCoverage& c = g_stream.coverage;
    ++c.initial_count_calls;
    if (!allowed) {
        ++c.initial_count_rejected;
        return native_count;
    }
    if (native_count == 32) {
        stream_coverage_begin(cpu, 46);
        return 46;
    }
    if (native_count == 33) {
        stream_coverage_begin(cpu, 47);
        return 47;
    }
    return native_count;
}

// Moves the column x a builder or upload asks for. Only the two full-build cases go through
// widened and count towards coverage; ordinary scrolling does not.
uint16_t stream_column_select(RecompCpu* cpu, uint16_t x) {
    StreamCoverage& c = g_stream.coverage;
    ++c.selector_calls;
    // stream_column_count does not test the bounds, so a pass can start in a level too narrow for
    // stream_scene_eligible. While it is pending its columns are still shifted, with a clamp
    // adjustment of 0.
    const bool pending = cpu && ws_enabled() && c.required != 0 && !c.ready;
    if (!stream_scene_eligible(cpu) && !pending) return x;
    const uint8_t* w = cpu->wram;
    if (!w) return x;
    const uint16_t cam = word(w, kCameraX), saved = word(w, kSavedScrollX), right = word(w, kBoundUpper);
    const int16_t dir = (int16_t)word(w, kStreamDirX);
    const uint16_t vdir = word(w, kStreamDirY);
    c.last_layer_x = cam;
    // Clamps by the saved scroll position, unlike the scrolling case at the end, which uses the
    // current camera. The coverage call does nothing when no pass has been started.
    auto widened = [&](int shift) {
        const uint16_t sel = (uint16_t)(x + stream_clamp_adjust(cpu, saved) + shift);
        c.last_selected_x = sel;
        ++c.observed_columns;
        stream_coverage_record(cpu, sel);
        return sel;
    };
    // With no clamp adjustment, x 0x0100 becomes 0x0138, which is column 39.
    if (vdir == 1 && dir == 8) return widened(kColumnShift);
    if (vdir == 0 && dir == 8 && (pending || (cam > right && cam != saved))) return widened(kColumnShiftSecond);
    // Scrolling picks the column beyond the edge being approached: 56 pixels further right for a
    // direction of 0 or more, 56 further left for a negative one.
    return (uint16_t)(x + stream_clamp_adjust(cpu, cam) + (dir >= 0 ? kColumnShift : -kColumnShift));
}

// Starts a sequence that takes two calls of stream_camera_shift_end to finish. A begin during a
// running shift is ignored, since it would save the shifted camera as the real one.
void stream_camera_shift_begin(RecompCpu* cpu, uint8_t second_layer) {
    CameraShift& s = g_stream.shift;
    if (!cpu || s.phase != 0 || !stream_scene_eligible(cpu)) return;
    s.saved_x = word(cpu->wram, kCameraX);
    s.kind = second_layer ? 2 : 1;
    s.phase = 1;
    bus_write16(cpu, 0x7E, (uint16_t)kCameraX, (uint16_t)(s.saved_x - kRowShiftBack));
}

// A non-zero result is the kind of row builder for the second pass; 0 means that nothing is left
// to build. Camera 0x0200 goes to 0x01C8, then 0x0258, then back to 0x0200. Eligibility is not
// tested again, so a begun shift gets its camera back even if the scene's state changes meanwhile.
uint8_t stream_camera_shift_end(RecompCpu* cpu) {
    CameraShift& s = g_stream.shift;
    if (!cpu || s.phase == 0) return 0;
    if (s.phase == 1) {
        s.phase = 2;
        bus_write16(cpu, 0x7E, (uint16_t)kCameraX, (uint16_t)(s.saved_x + kRowShiftAhead));
        return s.kind;
    }
    bus_write16(cpu, 0x7E, (uint16_t)kCameraX, s.saved_x);
    s = CameraShift{};
    return 0;
}

bool stream_camera_shift_active(RecompCpu* cpu) { return cpu && g_stream.shift.phase != 0; }

// A different scene wipes the whole record, call counters included; the same scene leaves it
// untouched. wram must not be null.
void stream_coverage_rebind(const uint8_t* wram) {
    StreamCoverage& c = g_stream.coverage;
    const uint16_t mode = word(wram, kSceneMode), level = word(wram, kLevelNumber),
                   entrance = word(wram, kEntranceNumber);
    if (mode == c.mode && level == c.level && entrance == c.entrance) return;
    c = StreamCoverage{};
    c.mode = mode;
    c.level = level;
    c.entrance = entrance;
    c.context_valid = 1;
}

// Not a pure query: it binds a finished record to the current scene, and later calls from another
// scene wipe it.
bool stream_query_ready(const uint8_t* wram) {
    StreamCoverage& c = g_stream.coverage;
    if (!ws_enabled() || !wram || !c.ready) return false;
    if (!c.context_valid) {
        c.mode = word(wram, kSceneMode);
        c.level = word(wram, kLevelNumber);
        c.entrance = word(wram, kEntranceNumber);
        c.context_valid = 1;
        if (debug_on())
            std::fprintf(stderr, "stream: bind-complete mode=%04x level=%04x entrance=%04x\n", c.mode, c.level,
                         c.entrance);
        return true;
    }
    if (debug_on())
        std::fprintf(stderr, "stream: query mode=%04x/%04x level=%04x/%04x entrance=%04x/%04x ready=%u\n", c.mode,
                     word(wram, kSceneMode), c.level, word(wram, kLevelNumber), c.entrance,
                     word(wram, kEntranceNumber), c.ready);
    stream_coverage_rebind(wram);
    // Read again because the rebind may just have cleared it.
    return c.ready != 0;
}

// Keeps the three call counters and the old scene words; with context_valid at 0, the next
// completed pass is bound afresh.
void stream_coverage_clear() {
    StreamCoverage& c = g_stream.coverage;
    c.column_mask = 0;
    c.unique = 0;
    c.required = 0;
    c.last_layer_x = 0;
    c.last_selected_x = 0;
    c.observed_columns = 0;
    c.context_valid = 0;
    c.ready = 0;
}

void stream_stats_get(StreamStats* out) {
    if (!out) return;
    const StreamCoverage& c = g_stream.coverage;
    std::memset(out, 0, sizeof *out);
    out->mode = c.mode;
    out->level = c.level;
    out->entrance = c.entrance;
    out->last_layer_x = c.last_layer_x;
    out->last_selected_x = c.last_selected_x;
    out->unique = c.unique;
    out->required = c.required;
    out->initial_count_calls = c.initial_count_calls;
    out->initial_count_rejected = c.initial_count_rejected;
    out->selector_calls = c.selector_calls;
    out->observed_columns = c.observed_columns;
    out->context_valid = c.context_valid;
    out->ready = c.ready;
}

void stream_coverage_pack(uint8_t out[kStreamCoverageBytes]) {
    const StreamCoverage& c = g_stream.coverage;
    // Zeroes the gaps at bytes 6, 7, 22 and 23 and anything past 41, so equal records give equal
    // bytes.
    std::memset(out, 0, kStreamCoverageBytes);
    put_u16(out + 0, c.mode);
    put_u16(out + 2, c.level);
    put_u16(out + 4, c.entrance);
    put_u64(out + 8, c.column_mask);
    out[16] = c.unique;
    out[17] = c.required;
    put_u16(out + 18, c.last_layer_x);
    put_u16(out + 20, c.last_selected_x);
    put_u32(out + 24, c.initial_count_calls);
    put_u32(out + 28, c.initial_count_rejected);
    put_u32(out + 32, c.selector_calls);
    put_u32(out + 36, c.observed_columns);
    out[40] = c.context_valid;
    out[41] = c.ready;
}

// unique is taken as stored, not recounted from the mask, so the two must come from the same
// record. A camera shift is neither packed nor changed here.
void stream_coverage_unpack(const uint8_t in[kStreamCoverageBytes]) {
    StreamCoverage& c = g_stream.coverage;
    c.mode = get_u16(in + 0);
    c.level = get_u16(in + 2);
    c.entrance = get_u16(in + 4);
    c.column_mask = get_u64(in + 8);
    c.unique = in[16];
    c.required = in[17];
    c.last_layer_x = get_u16(in + 18);
    c.last_selected_x = get_u16(in + 20);
    c.initial_count_calls = get_u32(in + 24);
    c.initial_count_rejected = get_u32(in + 28);
    c.selector_calls = get_u32(in + 32);
    c.observed_columns = get_u32(in + 36);
    c.context_valid = in[40] ? 1 : 0;
    c.ready = in[41] ? 1 : 0;
}

// Also zeroes the call counters. A shift under way is forgotten without writing saved_x back to
// WRAM.
void stream_hooks_reset() { g_stream = StreamHookState{}; }
