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
// The register window; only address & $3FF counts.
uint8_t gsu_read_register(GsuState* gsu, uint16_t addr);
void gsu_write_register(GsuState* gsu, uint16_t addr, uint8_t value);
// Console CPU accesses of cartridge ROM and RAM; a RAM read the chip refuses
// gives the open-bus byte passed in.
uint8_t gsu_cpu_read_rom(GsuState* gsu, uint32_t offset);
uint8_t gsu_cpu_read_ram(GsuState* gsu, uint32_t offset, uint8_t open_bus);
void gsu_cpu_write_ram(GsuState* gsu, uint32_t offset, uint8_t value);
