// The CX4 record and the helpers its three source files share: the record,
// the window and scheduler (cx4.cpp), the data ROM (cx4_data_rom.cpp) and the
// instruction interpreter (cx4_exec.cpp).
#pragma once

#include <cstdint>

#include "cx4.h"

constexpr uint32_t kCx4Mask24 = 0xFFFFFF;
constexpr uint32_t kCx4DataRamSize = 3072;
constexpr uint32_t kCx4DataRomEntries = 1024;
constexpr uint32_t kCx4StartRing = 4096;
constexpr uint32_t kCx4StateBytes = 4337;
constexpr uint64_t kCx4Hz = 20000000;
constexpr uint64_t kCx4MasterHz = 21477272;

struct Cx4State {
    // Two pages of 256 opcodes; the 8-bit pc cannot index past a page.
    uint16_t cache[2][256];
    uint32_t data_rom[kCx4DataRomEntries];
    uint8_t data_ram[kCx4DataRamSize];

    // Register block.
    uint16_t pb; // 15 bits
    uint8_t pc;
    // Flags hold exactly 0 or 1, because the skip instructions compare them directly with an
    // opcode bit.
    uint8_t n, z, c, v, i;
    uint32_t a;
    uint16_t p; // 15 bits
    // The interpreter masks each product to 48 bits, so the upper half reads back through register
    // 0x01 without stray sign bits.
    uint64_t mul; // 48 bits
    // The interpreter keeps these within 24 bits. ram_reg is the staging register for data RAM,
    // filled and stored one byte at a time.
    uint32_t mdr, rom_reg, ram_reg, mar, dpr;
    uint32_t gpr[16];

    // I/O block.
    uint8_t lock, halt, irq_disable, rom_select;
    uint8_t vectors[32];
    uint8_t rom_wait, ram_wait;
    uint8_t suspend_enable, suspend_duration;
    // cache_page is 0 or 1; a lock on page 1 stops a program that runs off page 0.
    uint8_t cache_enable, cache_page, cache_lock[2];
    uint32_t page_address[2];
    uint32_t cache_base;
    uint16_t cache_pb;
    uint8_t cache_pc;
    uint8_t dma_enable;
    uint32_t dma_source, dma_target;
    uint16_t dma_length;
    // The interpreter sets exactly one of reading and writing when it starts an access;
    // bus_pending is then its wait in cycles.
    uint8_t bus_enable, bus_reading, bus_writing, bus_pending;
    uint32_t bus_address;

    // Return addresses, newest first, each holding the 15-bit page above the 8-bit position.
    uint32_t stack[8];

    const uint8_t* rom;
    uint32_t rom_size;
    uint8_t* ram;
    uint32_t ram_size;

    uint8_t irq_flag;
    uint32_t data_rom_ready;
    uint64_t anchor;
    int64_t owed;
    uint32_t remainder;
    uint8_t run_in_progress;

    Cx4StartRecord starts[kCx4StartRing];
    uint32_t start_count;

    uint64_t instructions;
    uint32_t rdrom_count;
    // Limits the uninitialized-table message to a single print.
    uint32_t rdrom_warnings;
    uint64_t rdrom_map[kCx4DataRomEntries / 64];
    uint32_t rdrom_quarter[4];
    // Meaningful only once rdrom_range_set is 1, since 0 is itself a valid index.
    uint32_t rdrom_low, rdrom_high;
    uint8_t rdrom_range_set;
};

// Scheduler pieces used by the interpreter.
void cx4_clock(Cx4State* cx4, uint32_t cycles);
void cx4_halt(Cx4State* cx4);
bool cx4_cache_load(Cx4State* cx4);
void cx4_tick(Cx4State* cx4);
bool cx4_running(const Cx4State* cx4);
uint8_t cx4_read_io(Cx4State* cx4, uint16_t reg);
void cx4_write_io(Cx4State* cx4, uint16_t reg, uint8_t value);
uint8_t cx4_bus_read(Cx4State* cx4, uint32_t addr24);
void cx4_bus_write(Cx4State* cx4, uint32_t addr24, uint8_t value);
uint32_t cx4_wait_states(const Cx4State* cx4, uint32_t addr24);

// Interpreter.
void cx4_execute_next(Cx4State* cx4);
void cx4_execute(Cx4State* cx4, uint16_t opcode);
void cx4_advance_pc(Cx4State* cx4);
uint32_t cx4_read_register(Cx4State* cx4, uint32_t r);
void cx4_write_register(Cx4State* cx4, uint32_t r, uint32_t value);
