// Recording test doubles of the console model, the cartridge, the APU
// synchronisation and MSU-1, for the runtime core's
// tests and benchmarks. Every call is appended to one log in call order.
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
// A console over WRAM with the cartridge (may be null); PPU and DMA pointers
// are tokens the doubles recognise.
ConsoleState* doubles_make_console(uint8_t* wram, CartState* cart);
