// DSP-1 coprocessor entry points used by the cartridge. This build carries no
// DSP-1: creation yields no record, the ports read 0 and writes and runs do
// nothing.
#pragma once

#include <cstdint>

struct Dsp1State;
struct StateStream;

Dsp1State* dsp1_create();
void dsp1_free(Dsp1State* dsp1);
void dsp1_reset(Dsp1State* dsp1);
// Loads the firmware (path may be null); false when none was loaded.
int dsp1_load_firmware(Dsp1State* dsp1, const char* path);
void dsp1_run(Dsp1State* dsp1, uint64_t master_clock);
// Port 0 is the data register, port 1 the status register.
// Only bit 0 of the port number counts.
uint8_t dsp1_read(Dsp1State* dsp1, int port);
void dsp1_write(Dsp1State* dsp1, int port, uint8_t value);
void dsp1_save_state(Dsp1State* dsp1, StateStream* stream);
