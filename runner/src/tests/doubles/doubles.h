// Recording test doubles. For the runtime core's tests and benchmarks: a
// machine behind the core's bus links (BusLinks) that records the I/O
// accesses and the bridge's calls (doubles_bus_configure). For the console's
// system bus tests: stand-ins for the devices behind it (device_doubles.cpp,
// apu_doubles.cpp). Every call is appended to one log in call order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CartState;
struct ConsoleState;

struct DoubleEvent {
    std::string what; // function name
    uint32_t a, b, c, d;
};

struct DoublesState {
    std::vector<DoubleEvent> log;
    uint8_t apu_out[4];        // APU out-ports
    uint8_t ppu_read_value;    // answer of ppu_read
    uint8_t status_value;      // answer of console_read_status
    uint8_t cart_read_value;   // answer of cart_read outside ROM/SRAM
    uint8_t io_read_value;     // the bus links' answer of an I/O read outside the APU ports
    uint32_t dsp_read_count;   // S-DSP ring read count
    int msu1_ready;
};

extern DoublesState g_doubles;

// Clears the log and the answers; frees the cartridge and console doubles.
void doubles_reset();
// Number of log entries with this name.
int doubles_count(const char* what);
// Index of the first entry with this name at or after `from`, or -1.
int doubles_find(const char* what, int from = 0);

// A cartridge that answers as the LoROM (1) or HiROM (2) map does, over a copy
// of the image (size a power of two) with SRAM of the given size.
CartState* doubles_make_cart(uint8_t map_type, const uint8_t* rom, uint32_t rom_size, uint32_t sram_size);
// SRAM index of the address on the cartridge double (LoROM or HiROM), or -1.
int32_t doubles_sram_index(CartState* cart, uint8_t bank, uint16_t addr);

// ROM byte of the address on the cartridge double (its LoROM or HiROM rule),
// or null.
uint8_t* doubles_rom_pointer(CartState* cart, uint8_t bank, uint16_t addr);

// Installs the recording machine as the bus's links, over the console and the
// cartridge (either may be null): WRAM, the cartridge's ROM and SRAM answer
// as on the console; an I/O access is logged ("io_read" addr, "io_write"
// addr value; a word of the APU ports as one "io_read16" / "io_write16")
// and a read answers the APU out-ports or io_read_value; a write of $420D
// sets the FastROM flag (g_io.fastrom) as the system bus does; the beam, the
// coprocessor and the APU credit are logged ("console_advance_clock",
// "cart_run_coprocessor", "console_apu_catch_up", which adds the credit to the
// console). The IRQ line is the console's IRQ flag.
void doubles_bus_configure(ConsoleState* console, CartState* cart);

// A console over WRAM with the cartridge (may be null); PPU and DMA pointers
// are tokens the doubles recognise.
ConsoleState* doubles_make_console(uint8_t* wram, CartState* cart);
