// What the console model calls in its neighbours: the audio processor, the
// picture processor and the runtime (bus, I/O routing, interpreter bridge).
// Only the calls the console, cartridge and DMA unit make are declared here,
// with the neighbours' own names and argument order.
#pragma once

#include <cstddef>
#include <cstdint>

struct ApuState;
struct PpuState;
struct StateStream;

// Audio processor.
ApuState* apu_create();
void apu_free(ApuState* apu);
void apu_reset(ApuState* apu);
void apu_step(ApuState* apu);
// APU RAM with its register block, then the S-DSP and the SPC700 state.
void apu_save_state(ApuState* apu, StateStream* stream);
// The byte the sound CPU last wrote to APU-to-CPU port 0-3.
uint8_t apu_out_port(const ApuState* apu, int port);
void audio_stats_set_apu_phase(int phase);
void audio_stats_note_cpu_port_read(int port, uint8_t value);

// Picture processor; reg is the low byte of $21xx.
PpuState* ppu_create();
void ppu_free(PpuState* ppu);
void ppu_reset(PpuState* ppu);
uint8_t ppu_read(PpuState* ppu, uint8_t reg);
void ppu_write(PpuState* ppu, uint8_t reg, uint8_t value);
void ppu_save_state(PpuState* ppu, StateStream* stream);
void ppu_save_latches(PpuState* ppu, StateStream* stream);
void ppu_reset_latches(PpuState* ppu);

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
