#include "dsp1.h"

// No DSP-1 is modelled: the cartridge gets no record and the ports map
// nowhere.

Dsp1State* dsp1_create() { return nullptr; }
void dsp1_free(Dsp1State*) {}
void dsp1_reset(Dsp1State*) {}
int dsp1_load_firmware(Dsp1State*, const char*) { return 0; }
void dsp1_run(Dsp1State*, uint64_t) {}
uint8_t dsp1_read(Dsp1State*, int) { return 0; }
void dsp1_write(Dsp1State*, int, uint8_t) {}
void dsp1_save_state(Dsp1State*, StateStream*) {}
