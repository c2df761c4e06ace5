// CX4 coprocessor entry points used by the cartridge, the bus and the
// scheduler. This build carries no CX4: creation yields no record, the chip
// is never busy, reads return 0 and writes and runs do nothing.
#pragma once

#include <cstdint>

struct Cx4State;
struct StateStream;

Cx4State* cx4_create(const uint8_t* rom, uint32_t rom_size, uint8_t* ram, uint32_t ram_size);
void cx4_free(Cx4State* cx4);
void cx4_reset(Cx4State* cx4);
// Builds the data ROM (path may be null); false when it cannot.
bool cx4_load_data_rom(Cx4State* cx4, const char* path);
void cx4_run(Cx4State* cx4, uint64_t master_clock);
// The $6000-$7FFF window.
uint8_t cx4_read(uint16_t addr);
void cx4_write(uint16_t addr, uint8_t value);
bool cx4_busy();
// Vector bytes ($FFC0-$FFFF) while the chip is busy.
uint8_t cx4_read_vector(uint16_t addr);
void cx4_save_state(Cx4State* cx4, StateStream* stream);
// Pointer into the chip's data RAM for a CPU address it maps, else null.
uint8_t* cx4_ram_pointer(Cx4State* cx4, uint32_t addr24);
uint8_t cx4_irq_flag();
