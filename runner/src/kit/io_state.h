// The I/O routing's state record (the console model's io_routing.h routes the
// accesses and fills it in). Translated code reads one field of it inline: the
// FastROM flag that sets the master clocks per cycle of code in banks $80-$FF.
// Also the speculation guard, which the core arms and the I/O routing obeys.
#pragma once

#include <cstdint>

struct IoRoutingState {
    uint8_t fastrom;            // bit 0 of the last $420D write
    uint8_t hdma_enable_shadow; // last $420C write
    int spec_depth;             // speculation nesting
    int spec_violation;         // first violation: 0 none, 1 nested, 2 read, 3 write
    // APU pacing outside frames
    double touch_factor; // negative until read
    uint64_t pace_last_touch;
    uint64_t pace_last_clock;
    uint32_t ring_read_count;
    uint64_t ring_changed_ms;
    uint64_t pace_prev_ms; // 0 = none yet
};

extern IoRoutingState g_io;

static inline __attribute__((always_inline)) uint8_t recomp_fastrom() { return g_io.fastrom; }

// Speculation violation codes.
enum : int {
    kSpecNone = 0,
    kSpecNested = 1,      // "speculative_nested"
    kSpecMmioRead = 2,    // "speculative_mmio_read"
    kSpecMmioWrite = 3,   // "speculative_mmio_write"
};

void speculation_enter();
void speculation_leave();
static inline int speculation_active() { return g_io.spec_depth > 0; }
int speculation_violation();
void speculation_note_violation(int code);
