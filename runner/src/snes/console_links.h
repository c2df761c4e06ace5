// What the console model calls in its neighbours: the picture processor and
// the runtime (bus, I/O routing, interpreter bridge). The audio processor is
// reached through its own header.
// Only the calls the console, cartridge and DMA unit make are declared here,
// with the neighbours' own names and argument order.
#pragma once

#include <cstddef>
#include <cstdint>

struct PpuState;
struct StateStream;

// Picture processor; reg is the low byte of $21xx.
PpuState* ppu_create();
void ppu_free(PpuState* ppu);
void ppu_reset(PpuState* ppu);
uint8_t ppu_read(PpuState* ppu, uint8_t reg);
void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value);
void ppu_save_state(PpuState* ppu, StateStream* stream);
void ppu_save_latches(PpuState* ppu, StateStream* stream);
void ppu_reset_latches(PpuState* ppu);
// Where $2137 and the WRIO latch read the beam: master clocks into the line
// and the line.
using PpuBeamFn = void (*)(void* user, uint32_t* hpos, uint32_t* line);
void ppu_set_beam_source(PpuBeamFn fn, void* user);

// Runtime.
// Brings the APU up to the CPU before a CPU read of an APU port.
void apu_sync_cpu_port();
// CPU write to an APU port ($2140-$217F).
void apu_port_write(uint16_t addr, uint8_t value);
// Non-zero while the interpreter bridge executes 65816 code itself.
int interp_bridge_is_active();
// The runtime's HDMAEN shadow (the last value written to $420C).
void io_hdmaen_shadow_set(uint8_t value);
// Sets the off-rails flag; true when it was clear before (the caller then
// owns the process's single off-rails notice).
bool bus_off_rails_raise();
// Pointer into the cartridge image for a CPU address (never null).
const uint8_t* rom_pointer(uint32_t addr24);
