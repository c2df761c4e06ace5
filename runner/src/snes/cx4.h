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
// Builds the data ROM and cross-checks it against a file when one is found
// (path may be null); always 1.
int cx4_load_firmware(Cx4State* cx4, const char* path);
void cx4_run(Cx4State* cx4, uint64_t master_clock);
// The $6000-$7FFF window; only the low 16 bits of the address count.
uint8_t cx4_read(Cx4State* cx4, uint32_t addr);
void cx4_write(Cx4State* cx4, uint32_t addr, uint8_t value);
// 1 while a cache load, a DMA or a bus access is pending (0 for no chip).
uint8_t cx4_busy(const Cx4State* cx4);
// Vector bytes ($FFC0-$FFFF) while the chip is busy.
uint8_t cx4_read_vector(Cx4State* cx4, uint32_t addr);
void cx4_save_state(Cx4State* cx4, StateStream* stream);
// Pointer into the chip's data RAM for a CPU address it maps, else null.
uint8_t* cx4_ram_pointer(Cx4State* cx4, uint32_t addr24);
uint8_t cx4_irq_flag(const Cx4State* cx4);
void cx4_clear_irq_flag(Cx4State* cx4);
