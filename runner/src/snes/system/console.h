// The console seen from the CPU side. ConsoleState owns the console's parts
// (core CPU register record, APU, PPU, DMA unit, cartridge), holds the work
// RAM pointer and implements the CPU's own I/O registers ($4016/$4017,
// $4200-$421F), the B-bus ports that are not the PPU's ($2140-$2183), the
// beam position, the interrupt flags, the multiplier and divider and the APU
// cycles the CPU side owes the audio processor.
#pragma once

#include <cstdint>

#include "snes/cart/cart.h"
#include "core_cpu.h"
#include "dma.h"
#include "joypad.h"

struct ApuState;
struct PpuState;
struct StateStream;

constexpr uint32_t kWramSize = 0x20000;
constexpr uint32_t kClocksPerLine = 1364;
constexpr uint32_t kLinesPerFrame = 262;
constexpr uint32_t kClocksPerFrame = kClocksPerLine * kLinesPerFrame; // 357,368
constexpr uint32_t kClocksPerDot = 4;
constexpr uint16_t kVblankLine = 225;
constexpr uint16_t kAutoJoypadClocks = 4224;
constexpr uint32_t kTimingBlockBytes = 40;

struct ConsoleState {
    CoreCpuRegs* cpu;           // owned; snapshot bookkeeping only
    ApuState* apu;              // owned
    PpuState* ppu;              // owned
    DmaState* dma;              // owned
    CartState* cart;            // owned
    uint16_t pad1;              // buttons in serial order: B Y Select Start Up Down Left Right A X L R
    uint16_t pad2;
    uint8_t joypad_latch;       // bit 0 of the last $4016 write
    uint8_t serial_index1;      // next bit shifted out on $4016 (0..16)
    uint8_t serial_index2;      // next bit shifted out on $4017
    uint16_t latched_pad1;
    uint16_t latched_pad2;
    uint32_t wram_port_address; // $2180 data port, 17 bits
    uint8_t* wram;              // 128 KiB, not owned
    uint64_t clock_anchor;      // master clock up to which the beam has moved
    uint16_t hpos;              // master clocks into the line, 0..1363
    uint16_t vpos;              // line, 0..261
    double apu_credit;          // APU cycles owed, not yet run
    uint8_t h_irq_enable;       // $4200 bit 4
    uint8_t v_irq_enable;       // $4200 bit 5
    uint8_t nmi_enable;         // $4200 bit 7
    uint16_t htime;             // 9-bit dot of the horizontal IRQ
    uint16_t vtime;             // 9-bit line of the vertical IRQ
    uint8_t nmi_flag;           // read and cleared through $4210
    uint8_t irq_flag;           // read and cleared through $4211
    uint8_t in_vblank;
    uint8_t auto_joypad_enable; // $4200 bit 0
    uint16_t auto_joypad_busy;  // master clocks left of the auto-joypad read
    uint8_t wrio_bit7;
    uint8_t multiplicand;       // $4202
    uint16_t product;           // product or remainder, $4216/$4217
    uint16_t dividend;          // $4204/$4205
    uint16_t quotient;          // $4214/$4215
    uint32_t apu_owed;          // APU cycles of credits taken, not yet run (console_apu_settle)
};

// Life cycle. console_create makes the console the process's one console (the
// one the *_io entry points use); null when memory is exhausted.
ConsoleState* console_create(uint8_t* wram);
void console_free(ConsoleState* console);
// Bit 0 of hard zeroes the WRAM. The pad words and the clock anchor stay.
void console_reset(ConsoleState* console, uint32_t hard);
ConsoleState* console_instance();

// B-bus ports, by the low byte of $21xx.
uint8_t console_read_register(ConsoleState* console, uint8_t low);
void console_write_register(ConsoleState* console, uint8_t low, uint8_t value);

// Console bus, 24-bit addresses (the A bus of the DMA unit).
uint8_t console_bus_read(ConsoleState* console, uint32_t addr24);
void console_bus_write(ConsoleState* console, uint32_t addr24, uint8_t value);
// Empty hook for writes to $2100-$43FF: (offset, value).
void console_write_trace_hook(uint16_t addr, uint8_t value);

// CPU I/O registers, full 16-bit address.
uint8_t console_read_status(ConsoleState* console, uint16_t addr);
void console_write_status(ConsoleState* console, uint16_t addr, uint8_t value);
uint8_t console_read_status_io(uint16_t addr);
// The bits of a CPU register ($4016, $4017, $4200-$421F) that no circuit
// drives on a read: the CPU sees the last byte on its data bus there. The
// write-only registers $4200-$420F are all open bus.
static inline uint8_t console_status_open_bits(uint16_t addr) {
    switch (addr) {
    case 0x4016: return 0xFC;
    case 0x4017: return 0xE0;
    case 0x4210: return 0x70;
    case 0x4211: return 0x7F;
    case 0x4212: return 0x3E;
    default: return addr >= 0x4200 && addr <= 0x420F ? 0xFF : 0x00;
    }
}
void console_write_status_io(uint16_t addr, uint8_t value);

// Clock and beam.
void console_advance_beam(ConsoleState* console, uint32_t clocks, bool detect_irq);
void console_advance_chunk(ConsoleState* console, uint32_t clocks);
void console_advance_clock(ConsoleState* console, uint64_t target);
// The clock up to which console_advance_clock would only move the beam:
// the start of the auto-joypad read when it is enabled (UINT64_MAX when it
// is not), or the beam's own clock while an IRQ or the auto-joypad read is
// watched.
uint64_t console_beam_horizon(const ConsoleState* console);
// The clock of the timer IRQ's position: an advance past it raises the IRQ
// flag, one up to it does not. UINT64_MAX when no timer IRQ is enabled or its
// position does not exist; 0 when the beam's place is out of range (nothing
// is known ahead of it).
uint64_t console_irq_clock(const ConsoleState* console);
// The clock before which $4212 reads the byte it reads at the beam's clock
// (the beam only moving): the next H-blank start or line start, where the
// H- or V-blank bit may change. The beam's own clock while the auto-joypad
// read is busy or about to start, or the beam's place is out of range.
uint64_t console_hvbjoy_steady(const ConsoleState* console);

// APU credit. console_apu_catch_up runs the cycles the credit holds at
// once. console_apu_credit_later takes cycles into the credit as
// console_apu_catch_up does (the same whole cycles taken out of it, the same
// counts) but runs them later, with the cycles owed before it, in one run:
// the APU runs in sequence the same cycles as one run per catch-up, and it
// is the same after one run as after several. They are run once they reach
// a batch, and before anything looks at the APU or changes it: a port access,
// an immediate catch-up, the frame's end (console_apu_settle), a snapshot.
void console_apu_catch_up(ConsoleState* console);
void console_apu_credit_later(ConsoleState* console, double cycles);
void console_apu_settle(ConsoleState* console);
// Tests: the credit's cycles run at once, as console_apu_catch_up runs them.
void console_apu_set_later_for_tests(bool on);
void console_catch_up_stats(uint64_t* calls, uint64_t* cycles);

// Snapshot: the console part of a snapshot image, saved or loaded by the
// stream's direction and the process's layout version.
void console_save_state(ConsoleState* console, StateStream* stream);
