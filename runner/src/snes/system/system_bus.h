// The console's system bus behind the core's bus (bus.h): configuring it
// points the core at the console and its cartridge and installs the links
// (BusLinks) through which the core's general paths reach the I/O routing,
// the cartridge windows, SRAM and ROM.
#pragma once

#include "bus.h"

#include <cstdint>

struct ConsoleState;
struct CartState;

// Points the bus at the console and its cartridge (either may be null) and
// the ROM image used as rom_pointer's fallback; takes the SRAM from the
// cartridge and installs the system bus's links.
void bus_configure(ConsoleState* console, CartState* cart, const uint8_t* rom_base, uint32_t rom_size);
// The configured cartridge's copy of the CPU's latest bus address
// (g_bus_address): brought up to date before its chips run or its state is
// saved, and taken back after its state is loaded.
void bus_address_to_cart();
void bus_address_from_cart();
// The configured cartridge's chips run up to the master clock, with the
// address handed over first (nothing without a cartridge).
void bus_run_cartridge_chips(uint64_t master_clock);

// The general paths of the four accesses (any address; the links' entries).
uint8_t bus_read8_general(RecompCpu* cpu, uint8_t bank, uint16_t addr);
uint16_t bus_read16_general(RecompCpu* cpu, uint8_t bank, uint16_t addr);
void bus_write8_general(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value);
uint16_t bus_write16_general(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value);

int32_t sram_offset(uint8_t bank, uint16_t addr);
// Pointer to the ROM byte (never null: the ROM image's base when nothing maps).
const uint8_t* rom_pointer(uint32_t addr24);
// Raises the off-rails flag; true when it was clear (the caller then owns the
// process's single off-rails notice).
bool bus_off_rails_raise();
