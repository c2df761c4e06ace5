// SuperFX widescreen replay: one chosen program is captured at its start,
// then re-run after its STOP on a copy of the record and RAM with its
// horizontal bounds widened by a margin, plotting into wide colour and
// coverage planes that a host fetches double-buffered. Nothing here touches
// the live program, its RAM or its clocks.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "superfx.h"

namespace {

inline uint16_t ram_word(const uint8_t* ram, uint32_t at) {
    return (uint16_t)(ram[at] | (ram[at + 1] << 8));
}

inline void put_ram_word(uint8_t* ram, uint32_t at, uint16_t v) {
    ram[at] = (uint8_t)v;
    ram[at + 1] = (uint8_t)(v >> 8);
}

// The sum is 32 bits wide, so offset $FFFF does not wrap, and a RAM of size 0 holds no word.
inline bool word_inside(const GsuState* g, uint32_t offset) { return offset + 1 < g->ram_size; }

bool allocate_buffers(GsuState* g) {
    g->ws_back_colour = static_cast<uint8_t*>(std::calloc(1, kGsuWsPlaneBytes));
    g->ws_back_coverage = static_cast<uint8_t*>(std::calloc(1, kGsuWsPlaneBytes));
    g->ws_front_colour = static_cast<uint8_t*>(std::calloc(1, kGsuWsPlaneBytes));
    g->ws_front_coverage = static_cast<uint8_t*>(std::calloc(1, kGsuWsPlaneBytes));
    g->ws_state_copy = static_cast<GsuState*>(std::calloc(1, sizeof(GsuState)));
    // At least one byte is requested, so an empty RAM is not mistaken for a failed allocation.
    g->ws_ram_copy = static_cast<uint8_t*>(std::malloc(g->ram_size ? g->ram_size : 1));
    return g->ws_back_colour && g->ws_back_coverage && g->ws_front_colour && g->ws_front_coverage &&
           g->ws_state_copy && g->ws_ram_copy;
}

} // namespace

// Also cleans up after a partial allocation, as freeing null does nothing. Clearing the pointers
// lets gsu_ws_configure allocate again and makes a second call harmless.
void gsu_ws_free_buffers(GsuState* g) {
    if (!g) return;
    std::free(g->ws_back_colour);
    std::free(g->ws_back_coverage);
    std::free(g->ws_front_colour);
    std::free(g->ws_front_coverage);
    std::free(g->ws_state_copy);
    std::free(g->ws_ram_copy);
    g->ws_back_colour = g->ws_back_coverage = nullptr;
    g->ws_front_colour = g->ws_front_coverage = nullptr;
    g->ws_state_copy = nullptr;
    g->ws_ram_copy = nullptr;
}

void gsu_ws_set_mode(GsuState* g, uint32_t mode) {
    if (!g) return;
    mode = mode == 1 ? 1 : 0;
    if (mode == g->ws_mode) return;
    g->ws_mode = mode;
    // A width of 0 makes gsu_ws_replay refuse until a new capture sets it. The buffers stay
    // allocated for a later switch back to mode 1.
    g->ws_width = 0;
    g->ws_height = 0;
    g->ws_margin = 0;
    g->ws_armed = g->ws_pending = g->ws_wide = g->ws_front_valid = g->ws_back_ready = 0;
    g->ws_clear_count = 0;
}

uint32_t gsu_ws_mode(const GsuState* g) { return g ? g->ws_mode : 0; }

void gsu_ws_configure(GsuState* g, uint32_t margin, uint8_t bank, uint16_t entry, uint16_t off_a,
                      uint16_t off_b, uint32_t height) {
    if (!g) return;
    if (g->ws_mode != 1) {
        g->ws_margin = 0;
        return;
    }
    if (margin > kGsuWsMaxMargin) margin = kGsuWsMaxMargin;
    if (margin == 0 || margin != g->ws_margin) {
        g->ws_front_valid = 0;
        g->ws_back_ready = 0;
        // A capture taken under another margin cannot be replayed: its width
        // was fixed by that margin.
        g->ws_armed = 0;
        g->ws_pending = 0;
        if (margin == 0) g->ws_wide = 0;
    }
    g->ws_margin = (uint8_t)margin;
    g->ws_bank = bank;
    g->ws_entry = entry;
    g->ws_off_a = off_a;
    g->ws_off_b = off_b;
    g->ws_height = (uint8_t)(height < kGsuWsMaxHeight ? height : kGsuWsMaxHeight);
    // ws_back_colour stands for the whole set, which is allocated or dropped together. After a
    // failure the margin is 0, which keeps gsu_ws_capture from arming.
    if (margin != 0 && !g->ws_back_colour) {
        if (!allocate_buffers(g)) {
            gsu_ws_free_buffers(g);
            g->ws_margin = 0;
        }
    }
}

void gsu_ws_set_clear_words(GsuState* g, const uint16_t* offsets, uint32_t count) {
    if (!g) return;
    if (g->ws_mode != 1 || !offsets) {
        g->ws_clear_count = 0;
        return;
    }
    // ws_clear has eight slots; further offsets are dropped.
    const uint32_t keep = count < 8 ? count : 8;
    for (uint32_t i = 0; i < keep; ++i) g->ws_clear[i] = offsets[i];
    g->ws_clear_count = (uint8_t)keep;
}

// The pointers given out are the planes themselves. The next publish makes them the back pair,
// which gsu_ws_finish clears, so a reader must be done with them or fetch them again by then.
bool gsu_ws_front(const GsuState* g, const uint8_t** colour, const uint8_t** coverage,
                  uint16_t* width, uint8_t* height) {
    if (!g || g->ws_mode != 1 || !g->ws_front_valid || !g->ws_front_colour || !g->ws_front_coverage)
        return false;
    if (colour) *colour = g->ws_front_colour;
    if (coverage) *coverage = g->ws_front_coverage;
    if (width) *width = g->ws_width;
    if (height) *height = g->ws_height;
    return true;
}

// Swaps the pairs without copying. Clearing ws_back_ready keeps a second call from swapping the
// old picture back to the front.
void gsu_ws_publish(GsuState* g) {
    if (!g || g->ws_mode != 1 || !g->ws_back_ready) return;
    uint8_t* colour = g->ws_front_colour;
    uint8_t* coverage = g->ws_front_coverage;
    g->ws_front_colour = g->ws_back_colour;
    g->ws_front_coverage = g->ws_back_coverage;
    g->ws_back_colour = colour;
    g->ws_back_coverage = coverage;
    g->ws_back_ready = 0;
    g->ws_front_valid = 1;
}

void gsu_ws_capture(GsuState* g) {
    if (!g || g->ws_mode != 1 || g->ws_margin == 0) return;
    // Only a start of the configured program at its exact entry is captured; other programs leave
    // an earlier capture as it is.
    if (g->pbr != g->ws_bank || g->r[15].value != g->ws_entry) return;
    if (!g->ws_back_colour || !g->ws_state_copy || !g->ws_ram_copy) return;
    // The bound words must lie inside the RAM, or there is nothing to widen.
    if (!g->ram || !word_inside(g, g->ws_off_a) || !word_inside(g, g->ws_off_b)) {
        g->ws_armed = 0;
        return;
    }
    g->ws_a = ram_word(g->ram, g->ws_off_a);
    g->ws_b = ram_word(g->ram, g->ws_off_b);
    // The margin is added on both sides of columns 0 to ws_b: margin 16 with ws_b 223 gives 32 +
    // 223 + 1 = 256 columns. The sum is 32 bits wide, so a large RAM word fails the limit instead
    // of wrapping.
    const uint32_t width = 2u * g->ws_margin + g->ws_b + 1u;
    if (width > kGsuWsMaxWidth || g->ws_a > g->ws_b) {
        g->ws_armed = 0;
        return;
    }
    g->ws_width = (uint16_t)width;
    // State and RAM must be taken together at the start, before the program changes its own input.
    // The copy includes the GO flag and the pixel caches with plots not yet written.
    std::memcpy(g->ws_state_copy, g, sizeof(GsuState));
    std::memcpy(g->ws_ram_copy, g->ram, g->ram_size);
    g->ws_armed = 1;
}

void gsu_ws_finish(GsuState* g) {
    if (!g) return;
    g->ws_pending = 0;
    // After a swap the back planes hold an older picture, so both are cleared before drawing. If
    // the replay fails, ws_back_ready stays 0 and the front pair remains in use.
    if (g->ws_back_colour) std::memset(g->ws_back_colour, 0, kGsuWsPlaneBytes);
    if (g->ws_back_coverage) std::memset(g->ws_back_coverage, 0, kGsuWsPlaneBytes);
    g->ws_back_ready = gsu_ws_replay(g) ? 1 : 0;
}

bool gsu_ws_replay(GsuState* g) {
    if (!g || g->ws_mode != 1) return false;
    if (!g->ws_state_copy || !g->ws_ram_copy || !g->ws_back_colour || !g->ws_back_coverage || !g->ram)
        return false;
    const uint32_t w = g->ws_width, h = g->ws_height, m = g->ws_margin;
    // The planes must hold every seeded and plotted pixel.
    if (w > kGsuWsMaxWidth || (uint32_t)g->ws_b + m >= w) return false;
    // The replay writes to RAM of its own, leaving both the live RAM and the captured copy
    // untouched.
    uint8_t* scratch = static_cast<uint8_t*>(std::malloc(g->ram_size ? g->ram_size : 1));
    if (!scratch) return false;
    std::memcpy(scratch, g->ws_ram_copy, g->ram_size);

    GsuState local;
    std::memcpy(&local, g->ws_state_copy, sizeof(GsuState));
    local.ram = scratch;
    local.ws_mode = 1;
    // The pointers inside the captured record date from the start of the program, and a publish
    // may have swapped the planes since, so the present ones are set again.
    local.ws_back_colour = g->ws_back_colour;
    local.ws_back_coverage = g->ws_back_coverage;
    local.ws_front_colour = nullptr;
    local.ws_front_coverage = nullptr;
    local.ws_state_copy = nullptr;
    local.ws_ram_copy = nullptr;
    local.ws_width = g->ws_width;
    local.ws_height = g->ws_height;
    local.ws_margin = g->ws_margin;
    local.ws_a = g->ws_a;
    local.ws_b = g->ws_b;
    local.ws_armed = 0;
    local.ws_pending = 0;
    // Sends PLOT and RPIX in the copy to the wide planes instead of the bitmap.
    local.ws_wide = 1;

    for (uint32_t i = 0; i < g->ws_clear_count; ++i) {
        const uint32_t at = g->ws_clear[i];
        if (at + 1 < g->ram_size) put_ram_word(scratch, at, 0);
    }
    // Plots waiting at the capture go into the scratch bitmap, so that the seeding below sees
    // them. The older line goes first, so newer pixels win.
    gsu_flush_pixel_cache(&local, &local.pixel_cache[1]);
    gsu_flush_pixel_cache(&local, &local.pixel_cache[0]);

    // The existing picture is placed at column m onward, so RPIX can read it during the replay.
    // Coverage stays 0 here, which keeps these pixels apart from those the replay plots.
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x <= local.ws_b; ++x)
            g->ws_back_colour[y * w + m + x] = gsu_peek_pixel(&local, x, y);

    // The first bound moves by one margin and the second by two: with margin 16, a ws_b of 223
    // becomes 255, the last of the 256 columns.
    put_ram_word(scratch, g->ws_off_a, (uint16_t)(local.ws_a + m));
    put_ram_word(scratch, g->ws_off_b, (uint16_t)(local.ws_b + 2 * m));

    // The run ends when STOP clears GO in the copy. The guard bounds a program that never stops,
    // and its picture is then reported as failed.
    for (uint32_t steps = 0; (local.sfr & kGsuSfrGo) && steps < kGsuWsReplayGuard; ++steps)
        gsu_step(&local);
    const bool stopped = (local.sfr & kGsuSfrGo) == 0;
    if (!stopped) std::fputs("[superfx] widescreen replay exceeded guard\n", stderr);
    std::free(scratch);
    return stopped;
}

void gsu_ws_plot(GsuState* g) {
    if (gsu_colour_transparent(g)) return;
    const uint32_t x = g->r[1].value, y = g->r[2].value & 0xFF;
    // R1 is used at its full 16 bits, so a column that went below 0 is a large number here and is
    // dropped by the same test as one past the right edge.
    if (x >= g->ws_width || y >= g->ws_height || !g->ws_back_colour) return;
    // The margin is taken off so the dither pattern lines up with the narrow picture: with margin
    // 15, wide column 15 dithers as column 0.
    const uint8_t c = gsu_dithered_colour(g, (int32_t)x - (int32_t)g->ws_margin, (int32_t)y);
    g->ws_back_colour[y * g->ws_width + x] = c;
    // A plotted colour 0 clears the coverage, so it also uncovers a pixel drawn earlier in the
    // replay.
    g->ws_back_coverage[y * g->ws_width + x] = c != 0;
}

// Answers from the colour plane, including seeded pixels, and 0 outside it. Unlike gsu_rpix it
// flushes nothing and charges no clocks.
uint8_t gsu_ws_rpix(GsuState* g) {
    const uint32_t x = g->r[1].value, y = g->r[2].value & 0xFF;
    if (x >= g->ws_width || y >= g->ws_height || !g->ws_back_colour) return 0;
    return g->ws_back_colour[y * g->ws_width + x];
}
