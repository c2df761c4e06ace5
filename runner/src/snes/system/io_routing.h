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

// A test's replay of the reads whose value follows the clock: the CPU's
// reads (8- or 16-bit, each byte apart) of the counter latch $2137, of the
// counters $213C/$213D, of $213F, of $4210-$4212 and of the sound CPU's
// ports $2140-$217F; a DMA's reads of $4210-$4212 on the A bus and of
// $2137, $213C, $213D, $213F and the ports on the B bus. The latch's own
// byte follows no clock, but the read fixes which beam position the later
// counter reads give: it is in the sequence for its place there. Called
// after the register answered (its side effects made: the latch, the flag
// clears, the flip-flops, the beam's move at HVBJOY) with the address (the
// bus address of a CPU read, the A-bus address or $2100 | the register of a
// DMA read), whether a DMA reads it, and the byte the console gave; the
// read gives the byte it returns. Null outside the tests that set it: the
// program never does.
extern uint8_t (*g_io_clock_read)(uint32_t addr24, bool dma, uint8_t value);
// The registers above, by a CPU read's address and by a DMA's (A bus, or B
// bus with the register's low byte).
inline bool io_clock_follows_cpu(uint16_t addr) {
    return addr == 0x2137 || addr == 0x213C || addr == 0x213D || addr == 0x213F ||
           (addr >= 0x4210 && addr <= 0x4212) || (addr >= 0x2140 && addr <= 0x217F);
}
inline bool io_clock_follows_dma_b(uint8_t reg) {
    return reg == 0x37 || reg == 0x3C || reg == 0x3D || reg == 0x3F || (reg >= 0x40 && reg <= 0x7F);
}
inline bool io_clock_follows_dma_a(uint8_t bank, uint16_t addr) {
    return !(bank & 0x40) && addr >= 0x4210 && addr <= 0x4212;
}

// Called after a write of $4200 that set the NMI enable while the NMI flag
// was up (the NMI the console raises then). Null unless the owner of a run
// watches for it: the generic frame hook does, around its interpreted runs.
extern void (*g_io_nmi_enable_rise)();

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
