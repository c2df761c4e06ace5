// Cartridge and memory maps: the record the bus and the I/O routing read, and
// the operations they call. The cartridge module implements these.
#pragma once

#include <cstdint>

struct ConsoleState;
struct GsuState;
struct Cx4State;
struct Dsp1State;
struct Sa1State;

// Map types of CartState::map_type.
enum : uint8_t {
    kCartNone = 0,
    kCartLorom = 1,
    kCartHirom = 2,
    kCartSuperFx = 3,
    kCartCx4 = 4,
    kCartDsp1Lorom = 5,
    kCartDsp1Hirom = 6,
    kCartSa1 = 7,
};

struct CartState {
    ConsoleState* console;        // back pointer, not owned
    uint8_t map_type;             // kCart*
    uint8_t* rom;                 // owned, size a power of two
    uint32_t rom_size;
    uint8_t* sram;                // owned, may be null
    uint32_t sram_size;           // 0 when there is none
    const uint64_t* clock_source; // master clock the coprocessors run to
    uint32_t last_bus_address;    // bank << 16 | address of the CPU's latest access
    GsuState* gsu;                // map type 3
    Cx4State* cx4;                // map type 4
    Dsp1State* dsp1;              // map types 5 and 6
    Sa1State* sa1;                // map type 7
};

CartState* cart_create(ConsoleState* console);
void cart_free(CartState* cart);
void cart_reset(CartState* cart);
void cart_load(CartState* cart, uint8_t map_type, const uint8_t* rom, uint32_t rom_size,
               int32_t sram_size);
void cart_set_clock_source(CartState* cart, const uint64_t* clock);
uint64_t cart_clock_now(const CartState* cart);
void cart_note_bus_address(CartState* cart, uint8_t bank, uint16_t addr);
void cart_run_coprocessor(CartState* cart, uint64_t master_clock);
uint8_t cart_read(CartState* cart, uint8_t bank, uint16_t addr);
void cart_write(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value);
// Pointer to the ROM byte for the address, or null.
const uint8_t* cart_rom_pointer(CartState* cart, uint8_t bank, uint16_t addr);
bool cart_has_sa1(const CartState* cart);
bool console_load_rom(ConsoleState* console, const uint8_t* bytes, uint32_t size);

// Coprocessor services the bus and the routing reach through the cartridge.
uint8_t sa1_bus_read(Sa1State* sa1, uint8_t bank, uint16_t addr, uint8_t open_bus);
uint8_t* cx4_ram_pointer(Cx4State* cx4, uint32_t addr24);
