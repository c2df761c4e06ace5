// Recording stand-ins for the console's neighbours (audio processor, picture
// processor, runtime) used by the console tests, and what they recorded.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct LinkRecord {
    uint16_t addr;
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
    // Runtime.
    uint8_t hdmaen_shadow;
    uint8_t off_rails;
    int off_rails_raises;
    int apu_syncs;
    std::vector<LinkRecord> apu_port_writes;
};

extern ConsoleTestLinks g_links;

// Clears every record.
void console_test_links_reset();
