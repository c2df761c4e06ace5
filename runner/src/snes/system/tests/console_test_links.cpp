// What the console tests record of the console's calls to its neighbours, and
// the recording stand-in for the sound CPU behind the APU ports (the system
// bus's ApuPortStandIn): writes are recorded by port, reads counted and
// answered from the APU's out-ports.
#include "snes/apu/apu.h"
#include "snes/apu/apu_sync.h"
#include "snes/system/console.h"
#include "console_test_stubs.h"

ConsoleTestLinks g_links;

namespace {

uint8_t stand_in_read(void*, int port) {
    g_links.apu_port_reads++;
    ConsoleState* console = console_instance();
    return console && console->apu ? console->apu->out_ports[port & 3] : 0;
}

void stand_in_write(void*, int port, uint8_t value) {
    g_links.apu_port_writes.push_back({(uint16_t)port, value});
}

const ApuPortStandIn kApuStandIn = {stand_in_read, stand_in_write, nullptr};

} // namespace

void console_test_links_reset() { g_links = ConsoleTestLinks{}; }

const ApuPortStandIn* console_test_apu_stand_in() { return &kApuStandIn; }
