#include "superfx.h"

// No SuperFX is modelled: the cartridge gets no record and every access to
// the chip's windows maps nowhere.

GsuState* gsu_create(const uint8_t*, uint32_t, uint8_t*, uint32_t) { return nullptr; }
void gsu_free(GsuState*) {}
void gsu_reset(GsuState*) {}
void gsu_run(GsuState*, uint64_t) {}
uint8_t gsu_read_register(GsuState*, uint16_t) { return 0; }
void gsu_write_register(GsuState*, uint16_t, uint8_t) {}
uint8_t gsu_cpu_read_rom(GsuState*, uint32_t) { return 0; }
uint8_t gsu_cpu_read_ram(GsuState*, uint32_t, uint8_t open_bus) { return open_bus; }
void gsu_cpu_write_ram(GsuState*, uint32_t, uint8_t) {}
