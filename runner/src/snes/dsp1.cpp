#include "dsp1.h"

// No DSP-1 is modelled: the cartridge gets no record and the ports map
// nowhere.

Dsp1State* dsp1_create() { return nullptr; }
void dsp1_free(Dsp1State*) {}
void dsp1_reset(Dsp1State*) {}
bool dsp1_load_firmware(Dsp1State*, const char*) { return false; }
void dsp1_run(Dsp1State*, uint64_t) {}
uint8_t dsp1_read(int) { return 0; }
void dsp1_write(int, uint8_t) {}
void dsp1_save_state(Dsp1State*, StateStream*) {}
