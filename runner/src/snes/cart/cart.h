// The cartridge: the loaded image, its battery-backed RAM (SRAM) and, for
// boards with a coprocessor, the coprocessor's record. It answers every CPU
// access the console does not claim itself, by one of eight memory-map
// types, and hands the bus direct pointers into ROM.
#pragma once

#include <cstdint>

#include "snes/coproc/sa1/sa1.h"

struct ConsoleState;
struct StateStream;
struct GsuState;
struct Cx4State;
struct Dsp1State;

enum : uint8_t {
    kMapNone = 0,
    kMapLorom = 1,
    kMapHirom = 2,
    kMapSuperFx = 3,
    kMapCx4 = 4,       // LoROM layout
    kMapDsp1Lorom = 5,
    kMapDsp1Hirom = 6,
    kMapSa1 = 7,
};

struct CartState {
    ConsoleState* console;          // not owned
    uint8_t map_type;
    uint8_t* rom;                   // owned; size a power of two
    uint32_t rom_size;
    uint8_t* sram;                  // owned, may be null
    uint32_t sram_size;             // 0 when there is none
    const uint64_t* clock_source;   // master clock the coprocessors run to
    uint32_t last_bus_address;      // bank << 16 | address of the CPU's latest access, as the system bus
                                    // last handed it over (for the SA-1 and its save state)
    GsuState* gsu;                  // map type 3
    Cx4State* cx4;                  // map type 4
    Dsp1State* dsp1;                // map types 5 and 6
    Sa1State* sa1;                  // map type 7
};

// Largest SRAM the maps can address: LoROM and HiROM (16 banks of 32 KiB,
// 64 banks of 8 KiB), the DSP-1 HiROM board (its 8 KiB window covers the
// HiROM SRAM range), the SuperFX RAM banks and the SA-1 BW-RAM banks.
constexpr uint32_t kSramMaxBanked = 0x80000;
constexpr uint32_t kSramMaxDsp1Hirom = 0x2000;
constexpr uint32_t kSramMaxSuperFx = 0x20000;
constexpr uint32_t kSramMaxSa1 = 0x100000;

// Zeroed record with map type 0 whose clock source is the console's clock
// anchor; null when memory is exhausted.
CartState* cart_create(ConsoleState* console);
void cart_free(CartState* cart);
// Resets the present coprocessors; ROM and SRAM are untouched.
void cart_reset(CartState* cart);
// Replaces ROM, SRAM (zeroed; none for a size of 0 or less) and coprocessor.
// False, with the cartridge left empty (map type 0), when memory runs out.
bool cart_load(CartState* cart, uint8_t map_type, const uint8_t* rom, uint32_t rom_size,
               int64_t sram_size);

void cart_set_clock_source(CartState* cart, const uint64_t* source);
uint64_t cart_clock_now(const CartState* cart);

void cart_run_coprocessor(CartState* cart, uint64_t master_clock);
// True when the cartridge carries a chip that cart_run_coprocessor runs; without
// one the call does nothing, so per-instruction callers may skip it.
inline bool cart_has_coprocessor(const CartState* cart) {
    return cart->gsu || cart->cx4 || cart->dsp1 || cart->sa1;
}

uint8_t cart_read(CartState* cart, uint8_t bank, uint16_t addr);
void cart_write(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value);
// The LoROM and HiROM rules on their own (also the fallbacks of the CX4 and
// DSP-1 boards).
uint8_t cart_readLorom(CartState* cart, uint8_t bank, uint16_t addr);
uint8_t cart_readHirom(CartState* cart, uint8_t bank, uint16_t addr);
void cart_writeLorom(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value);
void cart_writeHirom(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value);

// Saves or loads the SRAM and the present coprocessors' state.
void cart_save_state(CartState* cart, StateStream* stream);

// Predicates.
bool cart_has_sa1(const CartState* cart);
bool cart_in_cx4_window(const CartState* cart, uint8_t bank, uint16_t addr);
bool rom_pointer_in_cx4_window(const CartState* cart, uint32_t addr24);
inline bool cart_has_dsp1(const CartState* cart) {
    return cart->map_type == kMapDsp1Lorom || cart->map_type == kMapDsp1Hirom;
}
inline bool cart_in_dsp1_ports(const CartState* cart, uint8_t bank, uint16_t addr) {
    return cart_has_dsp1(cart) && addr >= 0x6000 && addr < 0x8000 && (bank & 0x7F) < 0x20;
}
inline bool cart_in_dsp1_sram(const CartState* cart, uint8_t bank, uint16_t addr) {
    const uint8_t b = bank & 0x7F;
    return cart_has_dsp1(cart) && addr >= 0x6000 && addr < 0x8000 && b >= 0x20 && b < 0x40;
}
inline int dsp1_port_index(uint16_t addr) { return (addr >> 12) & 1; }

// Empty report hooks: a LoROM read that maps nowhere ("cart_readLorom") and a
// CPU address without a ROM pointer ("RomPtr-invalid").
void cart_unmapped_read_hook(const char* tag, uint32_t addr24);
void rom_pointer_invalid_hook(const char* tag, uint32_t addr24);

// SRAM indexes; -1 outside the range or without SRAM.
inline int64_t cart_lorom_sram_index(const CartState* cart, uint8_t bank, uint16_t addr) {
    if (!cart->sram || cart->sram_size == 0) return -1;
    if (!((bank >= 0x70 && bank <= 0x7D) || bank >= 0xF0) || addr >= 0x8000) return -1;
    return (int64_t)((((uint32_t)(bank & 0x0F) << 15) | addr) & (cart->sram_size - 1));
}

inline int64_t cart_hirom_sram_index(const CartState* cart, uint8_t bank, uint16_t addr) {
    if (!cart->sram || cart->sram_size == 0) return -1;
    uint8_t b = bank & 0x7F;
    if (b >= 0x40 || addr < 0x6000 || addr >= 0x8000) return -1;
    return (int64_t)((((uint32_t)(b & 0x3F) << 13) | (addr & 0x1FFF)) & (cart->sram_size - 1));
}

inline uint8_t* cart_rom_at(const CartState* cart, uint32_t offset) {
    uint32_t size = cart->rom_size;
    return cart->rom + ((size & (size - 1)) == 0 ? offset & (size - 1) : offset % size);
}

inline uint8_t* cart_rom_pointer_lorom(const CartState* cart, uint8_t bank, uint16_t addr) {
    uint8_t b = bank & 0x7F;
    if (addr < 0x8000 && b < 0x40) return nullptr;
    return cart_rom_at(cart, ((uint32_t)b << 15) | (addr & 0x7FFF));
}

inline uint8_t* cart_rom_pointer_hirom(const CartState* cart, uint8_t bank, uint16_t addr) {
    uint8_t b = bank & 0x7F;
    if (addr < 0x8000 && b < 0x40) return nullptr;
    return cart_rom_at(cart, ((uint32_t)(b & 0x3F) << 16) | addr);
}

// Pointer to the ROM byte behind a CPU address, or null where the map puts
// no ROM byte (never for banks $7E and $7F).
inline uint8_t* cart_rom_pointer(CartState* cart, uint8_t bank, uint16_t addr) {
    if (!cart->rom || cart->rom_size == 0 || bank == 0x7E || bank == 0x7F) return nullptr;
    switch (cart->map_type) {
    case kMapLorom:
        if (cart_lorom_sram_index(cart, bank, addr) >= 0) return nullptr;
        return cart_rom_pointer_lorom(cart, bank, addr);
    case kMapHirom:
        return cart_rom_pointer_hirom(cart, bank, addr);
    case kMapCx4:
        return cart_rom_pointer_lorom(cart, bank, addr);
    case kMapDsp1Lorom:
    case kMapDsp1Hirom:
        if (cart_in_dsp1_ports(cart, bank, addr)) return nullptr;
        if (cart->sram && cart_in_dsp1_sram(cart, bank, addr)) return nullptr;
        if (cart->map_type == kMapDsp1Hirom) return cart_rom_pointer_hirom(cart, bank, addr);
        if (cart_lorom_sram_index(cart, bank, addr) >= 0) return nullptr;
        return cart_rom_pointer_lorom(cart, bank, addr);
    case kMapSa1:
        return sa1_rom_pointer(cart->sa1, bank, addr);
    case kMapSuperFx: {
        // The ROM as the console CPU sees it while it owns the ROM (vectors,
        // data pointers); its reads while the SuperFX runs go through the
        // cartridge, which applies the ownership rule.
        const uint8_t b = bank & 0x7F;
        if (b == 0x70 || b == 0x71) return nullptr;
        if (b < 0x40) return addr < 0x8000 ? nullptr : cart_rom_at(cart, ((uint32_t)b << 15) | (addr & 0x7FFF));
        return cart_rom_at(cart, ((uint32_t)(b - 0x40) << 16) | addr);
    }
    default:
        return nullptr;
    }
}

// Decoded header candidate.
struct CartHeader {
    uint32_t offset;     // file offset of the header
    char title[22];      // 21 printable characters and a terminating 0
    uint8_t speed;       // bits 4-7 of offset+$15
    uint8_t map;         // bits 0-3 of offset+$15
    uint8_t coprocessor; // bits 4-7 of offset+$16
    uint8_t chips;       // bits 0-3 of offset+$16
    uint8_t ram_size;
    uint8_t region;
    uint8_t version;     // 1, 2 or 3
    uint8_t chip_type;   // byte before the header (versions 2 and 3)
    uint16_t complement;
    uint16_t checksum;
    uint16_t reset_vector;
    int score;
};

// Decodes and scores the candidate at file offset p; the image must hold
// p - 1 to p + $3F.
void rom_header_score(CartHeader* header, const uint8_t* image, uint32_t size, uint32_t p);

// The 21-character title that admits a DSP-1 board with HiROM layout.
extern const char kDsp1HiromTitle[22];

// Chooses the map from the image's internal header and loads it into the
// console's cartridge. Prints its reason and returns false for a rejected
// image.
bool console_load_rom(ConsoleState* console, const uint8_t* bytes, uint32_t size);
