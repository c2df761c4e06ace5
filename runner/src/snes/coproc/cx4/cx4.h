// CX4 coprocessor: a 24-bit signal processor with a 3 KB data RAM, a
// 1024-entry data ROM, a two-page program cache filled from cartridge ROM and
// a DMA unit, reached by the console CPU through $6000-$7FFF. Every call
// accepts a null record (the cartridge without the chip).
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

// ---- Data ROM ---------------------------------------------------------------
// Fills the 1024-entry table from its closed forms and marks it ready.
void cx4_synthesize_data_rom(Cx4State* cx4);
// Compares the table with a 3072-byte data-ROM file; a differing file
// replaces the table. 1 when the file was compared, 0 when it could not be
// opened or is too short.
int cx4_cross_check_data_rom(Cx4State* cx4, const char* path);
uint32_t cx4_data_rom_entry(const Cx4State* cx4, uint32_t index);

// ---- Diagnostics ------------------------------------------------------------
// One start of a program by the console CPU ($7F4F while halted).
struct Cx4StartRecord {
    uint32_t sequence;
    uint16_t pb;
    uint8_t pc;
    uint8_t reserved;
    uint32_t cache_base;
};
static_assert(sizeof(Cx4StartRecord) == 12);

uint32_t cx4_data_rom_ready(const Cx4State* cx4);
uint32_t cx4_start_count(const Cx4State* cx4);
// The most recent min(n, starts, 4096) start records, oldest first.
uint32_t cx4_copy_starts(const Cx4State* cx4, Cx4StartRecord* out, uint32_t n);
uint64_t cx4_instruction_count(const Cx4State* cx4);
uint32_t cx4_rdrom_count(const Cx4State* cx4);
uint32_t cx4_rdrom_quarter_count(const Cx4State* cx4, uint32_t quarter);
uint32_t cx4_rdrom_distinct(const Cx4State* cx4);
void cx4_rdrom_range(const Cx4State* cx4, uint32_t* lowest, uint32_t* highest);
uint8_t cx4_locked(const Cx4State* cx4);
