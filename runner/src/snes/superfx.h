// SuperFX coprocessor entry points used by the cartridge, the bus and the
// scheduler. This build carries no SuperFX: creation yields no record, reads
// return 0 and writes and runs do nothing.
#pragma once

#include <cstdint>

struct GsuState {
    // Set when the SuperFX stops with its interrupt unmasked; cleared by the
    // CPU's read of $3031. The scheduler reads it through the cartridge.
    uint8_t irq_request;
};

GsuState* gsu_create(const uint8_t* rom, uint32_t rom_size, uint8_t* ram, uint32_t ram_size);
void gsu_free(GsuState* gsu);
void gsu_reset(GsuState* gsu);
void gsu_run(GsuState* gsu, uint64_t master_clock);
uint8_t gsu_read_register(uint16_t addr);
void gsu_write_register(uint16_t addr, uint8_t value);
uint8_t gsu_cpu_read_rom(uint32_t offset);
uint8_t gsu_cpu_read_ram(uint32_t offset);
void gsu_cpu_write_ram(uint32_t offset, uint8_t value);
