// Inert stand-ins for the system bus calls the console model makes (APU port
// synchronisation and writes, the HDMAEN shadow,
// the off-rails flag, the ROM pointer of the HDMA replay), for the cartridge
// scene test, which drives the console bus from its own interpreter loop.
// They are weak, as the console tests' stand-ins are. The scene program
// touches neither the APU ports nor HDMA.
#include <cstdint>

#include "cart.h"
#include "console.h"
#include "console_links.h"

#define WEAK __attribute__((weak))

WEAK void apu_sync_cpu_port() {}

WEAK void apu_port_write(uint16_t, uint8_t) {}

// No sound-CPU stand-in: the console answers the ports.
WEAK const ApuPortStandIn* g_apu_stand_in = nullptr;

WEAK void io_hdmaen_shadow_set(uint8_t) {}

WEAK bool bus_off_rails_raise() { return false; }

WEAK const uint8_t* rom_pointer(uint32_t addr24) {
    CartState* cart = console_instance()->cart;
    const uint8_t* p = cart_rom_pointer(cart, (uint8_t)(addr24 >> 16), (uint16_t)addr24);
    return p ? p : cart->rom;
}
