#include "cx4.h"

// No CX4 is modelled: the cartridge gets no record and the chip's window
// maps nowhere.

Cx4State* cx4_create(const uint8_t*, uint32_t, uint8_t*, uint32_t) { return nullptr; }
void cx4_free(Cx4State*) {}
void cx4_reset(Cx4State*) {}
bool cx4_load_data_rom(Cx4State*, const char*) { return false; }
void cx4_run(Cx4State*, uint64_t) {}
uint8_t cx4_read(uint16_t) { return 0; }
void cx4_write(uint16_t, uint8_t) {}
bool cx4_busy() { return false; }
uint8_t cx4_read_vector(uint16_t) { return 0; }
void cx4_save_state(Cx4State*, StateStream*) {}
uint8_t* cx4_ram_pointer(Cx4State*, uint32_t) { return nullptr; }
uint8_t cx4_irq_flag() { return 0; }
