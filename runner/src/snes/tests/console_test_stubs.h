// Recording stand-ins for the console's neighbours (audio processor, picture
// processor, runtime) used by the console tests, and what they recorded.
#pragma once

#include <cstdint>
#include <vector>

struct ApuState {
    uint8_t ram_and_registers[65536 + 40];
    uint8_t dsp[33664];
    uint8_t spc[15];
    uint8_t out_ports[4];
    uint64_t steps;
};

struct PpuState {
    uint8_t core[8 + 64 + 66592]; // magic, size, register block, memories
    uint8_t latches[8 + 38];
    uint8_t read_values[256];
    std::vector<std::pair<uint8_t, uint8_t>> writes;
    std::vector<uint8_t> reads;
    int resets;
    int latch_resets;
};

struct LinkRecord {
    uint16_t addr;
    uint8_t value;
    bool operator==(const LinkRecord&) const = default;
};

struct ConsoleTestLinks {
    int bridge_active;
    uint8_t hdmaen_shadow;
    uint8_t off_rails;
    int off_rails_raises;
    int apu_syncs;
    int apu_phase_changes;
    int apu_phase;
    std::vector<LinkRecord> apu_port_writes;
    std::vector<LinkRecord> cpu_port_reads;
};

extern ConsoleTestLinks g_links;

// Clears every record.
void console_test_links_reset();
