// DSP-1 coprocessor: a signal processor behind two byte-wide ports (data and
// status). With a firmware image the user supplies, its program runs on an
// interpreter of the processor, one instruction per DSP cycle; without one, a
// firmware-free engine computes a fixed set of commands with the firmware's
// port protocol and busy times. Every operation accepts a null record; reads
// then return 0.
#pragma once

#include <cstdint>

struct Dsp1State;
struct StateStream;

Dsp1State* dsp1_create();
void dsp1_free(Dsp1State* dsp1);
void dsp1_reset(Dsp1State* dsp1);
// Searches and loads the firmware (path: the cartridge ROM's path, may be
// null); 1 when firmware was loaded, 0 when the firmware-free mode was chosen.
int dsp1_load_firmware(Dsp1State* dsp1, const char* path);
void dsp1_run(Dsp1State* dsp1, uint64_t master_clock);
// Port 0 is the data register, port 1 the status register.
// Only bit 0 of the port number counts.
uint8_t dsp1_read(Dsp1State* dsp1, int port);
void dsp1_write(Dsp1State* dsp1, int port, uint8_t value);
// The 716-byte snapshot section, in the stream's direction. A section that
// does not hold together is refused on load: the stream is marked failed and
// the record is left as it was.
void dsp1_save_state(Dsp1State* dsp1, StateStream* stream);

// Diagnostic queries (0 for a null record).
int dsp1_has_firmware(const Dsp1State* dsp1);
int dsp1_is_firmware_free(const Dsp1State* dsp1);
int dsp1_hle_stopped(const Dsp1State* dsp1);
int dsp1_stopped_command(const Dsp1State* dsp1);
uint64_t dsp1_cycle_count(const Dsp1State* dsp1);
uint64_t dsp1_read_count(const Dsp1State* dsp1);
uint64_t dsp1_write_count(const Dsp1State* dsp1);
uint64_t dsp1_command_count(const Dsp1State* dsp1, int command);
// One byte of the data RAM: word (address >> 1) & 255, high byte when bit 0.
uint8_t dsp1_peek_ram(const Dsp1State* dsp1, uint32_t address);
void dsp1_poke_ram(Dsp1State* dsp1, uint32_t address, uint8_t value);
