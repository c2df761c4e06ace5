// I/O register routing: every access to $2000-$5FFF in banks $00-$3F/$80-$BF
// reaches its owner here (MSU-1, coprocessors, PPU, APU ports, WRAM port,
// CPU registers, DMA). Also the touch-based APU pacing outside frames and the
// host-side HDMA replay.
#pragma once

#include "io_state.h"

#include <cstdint>

struct DmaChannel;

// The state record g_io, recomp_fastrom() and the speculation guard are in
// the core's io_state.h.

// Sets the HDMA-enable shadow (the console's $420C write path).
void io_hdmaen_shadow_set(uint8_t value);

uint8_t io_read8(uint16_t addr, uint8_t open_bus);
void io_write8(uint16_t addr, uint8_t value);
uint16_t io_read16(uint16_t addr);
void io_write16(uint16_t addr, uint16_t value);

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
