#include "cx4.h"

// No CX4 is modelled: the cartridge gets no record and the chip's window
// maps nowhere.

Cx4State* cx4_create(const uint8_t*, uint32_t, uint8_t*, uint32_t) { return nullptr; }
void cx4_free(Cx4State*) {}
void cx4_reset(Cx4State*) {}
int cx4_load_firmware(Cx4State*, const char*) { return 1; }
void cx4_run(Cx4State*, uint64_t) {}
uint8_t cx4_read(Cx4State*, uint32_t) { return 0; }
void cx4_write(Cx4State*, uint32_t, uint8_t) {}
uint8_t cx4_busy(const Cx4State*) { return 0; }
uint8_t cx4_read_vector(Cx4State*, uint32_t) { return 0; }
void cx4_save_state(Cx4State*, StateStream*) {}
uint8_t* cx4_ram_pointer(Cx4State*, uint32_t) { return nullptr; }
uint8_t cx4_irq_flag(const Cx4State*) { return 0; }
void cx4_clear_irq_flag(Cx4State*) {}
