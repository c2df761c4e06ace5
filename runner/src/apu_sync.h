// CPU-side APU synchronisation: the calls the I/O routing makes towards the
// audio processor, and the MSU-1 register ports it routes. The APU
// synchronisation and MSU-1 modules implement these.
#pragma once

#include <cstdint>

// Guest time in APU cycles (17088 per frame).
uint64_t apu_guest_time();
// CPU write of $2140-$217F.
void apu_port_write(uint16_t addr, uint8_t value);
// Brings the APU up to the CPU before a CPU read of an APU port.
void apu_sync_cpu_port();
// APU out-port (port & 3) as the sound CPU last wrote it.
uint8_t apu_sync_out_port(int port);
// Read count of the S-DSP output ring (advances when the host renders audio).
uint32_t apu_sync_output_read_count();
// Statistics of one pacing step (progress within 250 ms, cycles added).
void apu_sync_note_pace(int progress, double cycles);

// MSU-1 registers $2000-$2007.
int msu1_ready();
uint8_t msu1_read(uint16_t addr);
void msu1_write(uint16_t addr, uint8_t value);
