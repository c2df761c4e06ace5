// SA-1 coprocessor: a second 65816 with its own 2 KB I-RAM, its views of
// the cartridge ROM and battery RAM (BW-RAM), interrupts in both
// directions, a timer, an arithmetic unit, a bit reader, DMA and character
// conversion. The cartridge, the I/O routing and the scheduler call these;
// every call accepts a null record (reads then return the open-bus byte).
#pragma once

#include <cstdint>

struct Sa1State;
struct StateStream;

Sa1State* sa1_create(const uint8_t* rom, uint32_t rom_size, uint8_t* bwram, uint32_t bwram_size);
void sa1_free(Sa1State* sa1);
void sa1_reset(Sa1State* sa1);
void sa1_set_cpu_bus_address(Sa1State* sa1, uint32_t addr24);
void sa1_run(Sa1State* sa1, uint64_t master_clock);
uint8_t sa1_bus_read(Sa1State* sa1, uint8_t bank, uint16_t addr, uint8_t open_bus);
void sa1_bus_write(Sa1State* sa1, uint8_t bank, uint16_t addr, uint8_t value);
// Pointer into the cartridge ROM for a CPU address the SA-1 maps, else null.
uint8_t* sa1_rom_pointer(Sa1State* sa1, uint8_t bank, uint16_t addr);
void sa1_save_state(Sa1State* sa1, StateStream* stream);
bool sa1_cpu_irq_pending(const Sa1State* sa1);

// Diagnostics: CPU steps executed and the chip's clock in master clocks.
uint64_t sa1_step_count(const Sa1State* sa1);
uint64_t sa1_clock(const Sa1State* sa1);
