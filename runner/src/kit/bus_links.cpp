// The core's side of the bus: the state the inline paths read, the machine's
// links with their unconfigured answers, and the I/O state record with the
// speculation guard. The console model's system bus (snes/system/system_bus.cpp)
// fills all of it in.
#include "bus.h"

#include "io_state.h"

#include <cstring>

namespace {

const uint8_t g_no_irq = 0;

// Unconfigured: WRAM answers, everything else reads open bus and ignores
// writes; words are two byte accesses.
uint8_t open_read8(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    const int32_t off = wram_offset(bank, addr);
    return off >= 0 ? set_open_bus8(cpu, cpu->wram[off]) : cpu->open_bus;
}
uint16_t open_read16(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    const uint8_t lo = bus_read8(cpu, bank, addr);
    const uint8_t hi = bus_read8(cpu, bank, static_cast<uint16_t>(addr + 1));
    return static_cast<uint16_t>(lo | hi << 8);
}
void ignore_write8(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value) {
    const int32_t off = wram_offset(bank, addr);
    if (off >= 0) cpu->wram[off] = value;
}
uint16_t ignore_write16(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value) {
    bus_write8(cpu, bank, addr, static_cast<uint8_t>(value));
    bus_write8(cpu, bank, static_cast<uint16_t>(addr + 1), static_cast<uint8_t>(value >> 8));
    return 0;
}
void ignore_clock(uint64_t) {}
bool no_irq() { return false; }
void ignore_credit(double) {}

constexpr BusLinks kUnconfigured = {open_read8,   open_read16, ignore_write8, ignore_write16,
                                    ignore_clock, ignore_clock, no_irq,       ignore_credit, nullptr};

constexpr BusState unconfigured_state() {
    return BusState{nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, 0, 0, 0, &g_no_irq};
}

} // namespace

BusState g_bus = unconfigured_state();
uint32_t g_bus_address;
const uint8_t* g_bus_rom_pages[2048];
BusLinks g_bus_links = kUnconfigured;
void (*g_bus_unanswered_read)(uint32_t addr24) = nullptr;
IoRoutingState g_io = {0, 0, 0, 0, -1.0, 0, 0, 0, 0, 0};

void bus_set_links(const BusLinks* links) { g_bus_links = links ? *links : kUnconfigured; }

void bus_reset() {
    g_bus = unconfigured_state();
    g_bus_links = kUnconfigured;
    g_bus_unanswered_read = nullptr;
    std::memset(g_bus_rom_pages, 0, sizeof g_bus_rom_pages);
}

void speculation_enter() {
    if (g_io.spec_depth == 0)
        g_io.spec_violation = kSpecNone;
    else if (g_io.spec_violation == kSpecNone)
        g_io.spec_violation = kSpecNested;
    g_io.spec_depth++;
}

void speculation_leave() {
    if (g_io.spec_depth > 0) g_io.spec_depth--;
}

int speculation_violation() { return g_io.spec_violation; }

void speculation_note_violation(int code) {
    if (g_io.spec_depth > 0 && g_io.spec_violation == kSpecNone) g_io.spec_violation = code;
}
