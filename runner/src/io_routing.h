// I/O register routing: every access to $2000-$5FFF in banks $00-$3F/$80-$BF
// reaches its owner here (MSU-1, coprocessors, PPU, APU ports, WRAM port,
// CPU registers, DMA). Also the speculation guard, the touch-based APU pacing
// outside frames and the host-side HDMA replay.
#pragma once

#include <cstdint>

struct DmaChannel;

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

// Speculation violation codes.
enum : int {
    kSpecNone = 0,
    kSpecNested = 1,      // "speculative_nested"
    kSpecMmioRead = 2,    // "speculative_mmio_read"
    kSpecMmioWrite = 3,   // "speculative_mmio_write"
};

static inline uint8_t recomp_fastrom() { return g_io.fastrom; }
// Sets the HDMA-enable shadow (the console's $420C write path).
void io_hdmaen_shadow_set(uint8_t value);

uint8_t io_read8(uint16_t addr, uint8_t open_bus);
void io_write8(uint16_t addr, uint8_t value);
uint16_t io_read16(uint16_t addr);
void io_write16(uint16_t addr, uint16_t value);

void speculation_enter();
void speculation_leave();
static inline int speculation_active() { return g_io.spec_depth > 0; }
int speculation_violation();
void speculation_note_violation(int code);

// Touch-based APU pacing outside frame runs.
void apu_pace();

// One HDMA channel being replayed line by line.
struct HdmaReplay {
    const uint8_t* table;   // null = channel finished
    const uint8_t* data;    // indirect data pointer
    uint8_t line_counter;   // bit 7 = repeat
    uint8_t mode;           // indirect << 6 | transfer mode
    uint8_t bbus;           // low byte of $21xx
    uint8_t indirect_bank;
};

void hdma_channel_init(HdmaReplay* replay, const DmaChannel* channel);
void hdma_channel_step(HdmaReplay* replay);

// Back to the start-up state. For the frame entry's reset and tests.
void io_routing_reset();
