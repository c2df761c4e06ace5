// What the console tests record: the picture processor's stand-in (linked in
// place of the real one) and the sound CPU's stand-in behind the system bus's
// APU ports.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct LinkRecord {
    uint16_t addr; // APU port (0-3)
    uint8_t value;
    bool operator==(const LinkRecord&) const = default;
};

using RegisterWrite = std::pair<uint8_t, uint8_t>; // (low byte of $21xx, value)

struct ConsoleTestLinks {
    // Picture processor.
    std::vector<RegisterWrite> ppu_writes;
    std::vector<uint8_t> ppu_reads;
    uint8_t ppu_read_values[256];
    int ppu_latch_resets;
    // Sound CPU behind the APU ports.
    int apu_port_reads;
    std::vector<LinkRecord> apu_port_writes;
};

extern ConsoleTestLinks g_links;

// Clears every record.
void console_test_links_reset();

struct ApuPortStandIn;
// The recording stand-in for the sound CPU (install with apu_set_port_stand_in).
const ApuPortStandIn* console_test_apu_stand_in();
