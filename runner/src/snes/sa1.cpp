#include "sa1.h"

// No SA-1 is modelled: the cartridge gets no record and its addresses read
// as open bus.

Sa1State* sa1_create(const uint8_t*, uint32_t, uint8_t*, uint32_t) { return nullptr; }
void sa1_free(Sa1State*) {}
void sa1_reset(Sa1State*) {}
void sa1_set_cpu_bus_address(Sa1State*, uint32_t) {}
void sa1_run(Sa1State*, uint64_t) {}
uint8_t sa1_bus_read(Sa1State*, uint8_t, uint16_t, uint8_t open_bus) { return open_bus; }
void sa1_bus_write(Sa1State*, uint8_t, uint16_t, uint8_t) {}
uint8_t* sa1_rom_pointer(Sa1State*, uint8_t, uint16_t) { return nullptr; }
void sa1_save_state(Sa1State*, StateStream*) {}
bool sa1_cpu_irq_pending(const Sa1State*) { return false; }
