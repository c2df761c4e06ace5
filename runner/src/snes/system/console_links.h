// What the console model calls in its neighbours: the picture processor, its
// own system bus (I/O routing, APU port synchronisation) and the runtime
// core's bus and scheduler. The audio processor is reached through its own
// header.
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
// VRAM word through $2118/$2119 (the system bus's word write of $2118).
void ppu_vram_write_word(PpuState* ppu, uint16_t word);
void ppu_save_state(PpuState* ppu, StateStream* stream);
void ppu_save_latches(PpuState* ppu, StateStream* stream);
void ppu_reset_latches(PpuState* ppu);
// Where $2137 and the WRIO latch read the beam: master clocks into the line
// and the line.
using PpuBeamFn = void (*)(void* user, uint32_t* hpos, uint32_t* line);
void ppu_set_beam_source(PpuBeamFn fn, void* user);

// System bus: the APU port synchronisation and writes, the HDMAEN shadow, the
// off-rails flag and the ROM pointer; scheduler: the interpreter bridge's
// active flag.
#include "snes/apu/apu_sync.h"
#include "io_routing.h"
#include "interp/scheduler.h"
#include "system_bus.h"
