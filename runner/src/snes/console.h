// Console object: the record the bus and the I/O routing reach the console
// parts through, and the register operations they call. The console module
// implements these.
#pragma once

#include <cstdint>

struct CoreCpuRegs;
struct ApuState;
struct PpuState;
struct DmaState;
struct CartState;

struct ConsoleState {
    CoreCpuRegs* core_cpu;
    ApuState* apu;
    PpuState* ppu;
    DmaState* dma;
    CartState* cart;
    uint16_t pad1;
    uint16_t pad2;
    uint8_t joypad_latch;
    uint8_t serial_index1;
    uint8_t serial_index2;
    uint16_t latched_pad1;
    uint16_t latched_pad2;
    uint32_t wram_port_address;
    uint8_t* wram;
    uint64_t clock_anchor;
    uint16_t hpos;
    uint16_t vpos;
    double apu_credit;
    uint8_t hirq_enable;
    uint8_t virq_enable;
    uint8_t nmi_enable;
    uint16_t htime;
    uint16_t vtime;
    uint8_t nmi_flag;
    uint8_t irq_flag;
    uint8_t in_vblank;
    uint8_t auto_joypad_enable;
    uint16_t auto_joypad_busy;
    uint8_t wrio_bit7;
    uint8_t multiplicand;
    uint16_t product;
    uint16_t dividend;
    uint16_t quotient;
};

ConsoleState* console_create(uint8_t* wram);
void console_free(ConsoleState* console);
void console_reset(ConsoleState* console, int hard);

// B-bus ports $21xx by low byte.
uint8_t console_read_register(ConsoleState* console, uint8_t low);
void console_write_register(ConsoleState* console, uint8_t low, uint8_t value);
// CPU I/O registers $4016/$4017, $4200-$421F.
uint8_t console_read_status(ConsoleState* console, uint16_t addr);
void console_write_status(ConsoleState* console, uint16_t addr, uint8_t value);
// Console A bus.
uint8_t console_bus_read(ConsoleState* console, uint32_t addr24);
void console_bus_write(ConsoleState* console, uint32_t addr24, uint8_t value);

void console_advance_clock(ConsoleState* console, uint64_t target);
void console_apu_catch_up(ConsoleState* console);
