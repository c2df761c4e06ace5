// System bus stand-ins: the APU port synchronisation and writes, the HDMAEN
// shadow, the off-rails flag and the ROM pointer.
#include "cart.h"
#include "console.h"
#include "console_links.h"
#include "console_test_stubs.h"

#define WEAK __attribute__((weak))

ConsoleTestLinks g_links;

void console_test_links_reset() { g_links = ConsoleTestLinks{}; }

WEAK void apu_sync_cpu_port() { g_links.apu_syncs++; }

WEAK void apu_port_write(uint16_t addr, uint8_t value) {
    g_links.apu_port_writes.push_back({addr, value});
}

// No sound-CPU stand-in: the console answers the ports.
WEAK const ApuPortStandIn* g_apu_stand_in = nullptr;

WEAK void io_hdmaen_shadow_set(uint8_t value) { g_links.hdmaen_shadow = value; }

WEAK bool bus_off_rails_raise() {
    g_links.off_rails_raises++;
    bool was_clear = !g_links.off_rails;
    g_links.off_rails = 1;
    return was_clear;
}

WEAK const uint8_t* rom_pointer(uint32_t addr24) {
    ConsoleState* console = console_instance();
    CartState* cart = console->cart;
    const uint8_t* p = cart_rom_pointer(cart, (uint8_t)(addr24 >> 16), (uint16_t)addr24);
    return p ? p : cart->rom;
}
