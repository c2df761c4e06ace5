// Bus access for translated code: every memory access of a translated routine
// (and of the interpreter bridge and the host) goes through bus_read8,
// bus_read16, bus_write8 and bus_write16. WRAM, the large majority, and the
// pages of plain cartridge ROM are decided inline here; everything else takes
// the out-of-line path through the machine's links (BusLinks), which the
// console model's system bus fills in (snes/system/system_bus.h): I/O routing,
// cartridge windows, SRAM, ROM. The runtime core reaches the machine only
// through this header.
#pragma once

#include "diag/wlog_hot.h"
#include "recomp_cpu.h"

#include <cstdint>

struct ConsoleState;
struct CartState;

struct BusState {
    ConsoleState* console;
    CartState* cart;
    uint8_t map_type;           // cartridge map type (0 none)
    uint8_t* sram;
    uint32_t sram_size; // power of two, 0 = none
    const uint8_t* rom_base; // fallback answer of rom_pointer
    uint32_t rom_size;
    uint64_t io_touch;  // +256 per I/O access
    uint64_t apu_touch; // +256 per APU-port access
    uint8_t off_rails;  // set once rom_pointer met an address without a ROM byte
    // Filled by the system bus with the console (read by the bridge).
    uint8_t coprocessor;      // the cartridge has a coprocessor to keep in step
    uint8_t sa1;              // an SA-1 cartridge (it paces the APU itself while frames run)
    const uint8_t* irq_flag;  // the console's IRQ flag (a zero byte without a console)
};

extern BusState g_bus;

// Bank << 16 | address of the CPU's latest bus access, as every access notes
// it (one store to a fixed place on the hot paths). The cartridge keeps its
// own copy for the SA-1, which watches the CPU's bus: the system bus hands it
// over before the cartridge's chips run and around a save state
// (bus_address_to_cart, bus_address_from_cart).
extern uint32_t g_bus_address;

// Host pointers of the 8 KiB pages (24-bit address >> 13) that read plain
// cartridge ROM and nothing else: no WRAM, I/O, SRAM or chip window, and one
// contiguous run of the image. Null where a read needs the general path.
// Filled by bus_configure.
extern const uint8_t* g_bus_rom_pages[2048];

// What the core asks of the machine beyond the inline paths. The system bus
// fills it in when it is configured (bus_configure); until then every access
// reads open bus and every write and call does nothing. Tests fill it with
// their own doubles.
struct BusLinks {
    // The general paths of the four accesses (the inline paths' results for
    // WRAM and plain ROM pages, too).
    uint8_t (*read8)(RecompCpu* cpu, uint8_t bank, uint16_t addr);
    uint16_t (*read16)(RecompCpu* cpu, uint8_t bank, uint16_t addr);
    void (*write8)(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value);
    uint16_t (*write16)(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value);
    // Brings the console's beam up to the master clock.
    void (*advance_clock)(uint64_t master_clock);
    // Runs the cartridge's coprocessor up to the master clock.
    void (*run_coprocessor)(uint64_t master_clock);
    // A coprocessor holds the CPU's IRQ line.
    bool (*coprocessor_irq)();
    // Gives the APU the cycles it is owed and lets it catch up.
    void (*apu_credit)(double cycles);
    // The master clock before which bringing the beam up to a clock only
    // moves it along its line (no line end, IRQ position or auto-joypad read
    // on the way), so a caller may leave it behind until then as long as it
    // brings it up before anything else looks. 0 (or a null link): bring it
    // up at every step.
    uint64_t (*beam_horizon)();
};

extern BusLinks g_bus_links;

// A test's observer of the reads that nothing answers: an address the
// machine's decode maps to no memory and no register, or a register that is
// write-only, so the read gives the open-bus byte (not a register that
// happens to hold that value). Null outside the tests that set it; the
// system bus tests it on those decode paths only, never on the inline ones.
extern void (*g_bus_unanswered_read)(uint32_t addr24);

static inline void bus_note_unanswered(uint32_t addr24) {
    if (__builtin_expect(g_bus_unanswered_read != nullptr, 0)) g_bus_unanswered_read(addr24 & 0xFFFFFF);
}

// Installs the links (null: the unconfigured ones).
void bus_set_links(const BusLinks* links);
// Back to the unconfigured state (counters, off-rails flag, links and the
// unanswered-read observer). For tests.
void bus_reset();

static inline uint8_t bus_read8_slow(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    return g_bus_links.read8(cpu, bank, addr);
}
static inline uint16_t bus_read16_slow(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    return g_bus_links.read16(cpu, bank, addr);
}
static inline void bus_write8_slow(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value) {
    g_bus_links.write8(cpu, bank, addr, value);
}
static inline uint16_t bus_write16_slow(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value) {
    return g_bus_links.write16(cpu, bank, addr, value);
}

// The helpers below are forced inline: a large routine body runs past the
// compiler's inlining budget, and a plain `inline` helper then becomes a call
// on the hot path of every access (its caller-saved registers spilled
// around it).

// WRAM offset of an address in banks $7E/$7F or the low 8 KB mirror, else -1.
static inline __attribute__((always_inline)) int32_t wram_offset(uint8_t bank, uint16_t addr) {
    if ((bank & 0xFE) == 0x7E) return ((bank & 1) << 16) | addr;
    if (!(bank & 0x40) && addr < 0x2000) return addr;
    return -1;
}

static inline __attribute__((always_inline)) uint8_t set_open_bus8(RecompCpu* cpu, uint8_t v) {
    cpu->open_bus = v;
    return v;
}
static inline __attribute__((always_inline)) uint16_t set_open_bus16(RecompCpu* cpu, uint16_t v) {
    cpu->open_bus = static_cast<uint8_t>(v >> 8);
    return v;
}

static inline __attribute__((always_inline)) uint8_t bus_read8(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
    uint8_t v;
    if ((bank & 0xFE) == 0x7E)
        v = cpu->wram[((bank & 1) << 16) | addr];
    else if (!(bank & 0x40) && addr < 0x2000)
        v = cpu->wram[addr];
    else if (const uint8_t* page = g_bus_rom_pages[static_cast<uint32_t>(bank) << 3 | addr >> 13])
        v = page[addr & 0x1FFF];
    else
        return bus_read8_slow(cpu, bank, addr);
    cpu->open_bus = v;
    return v;
}

static inline __attribute__((always_inline)) uint16_t bus_read16(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    int32_t off = wram_offset(bank, addr);
    // Contiguous WRAM word: one decode.
    if (off >= 0 && (addr & 0x1FFF) != 0x1FFF && addr != 0xFFFF) {
        g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
        uint16_t v = static_cast<uint16_t>(cpu->wram[off] | cpu->wram[off + 1] << 8);
        cpu->open_bus = static_cast<uint8_t>(v >> 8);
        return v;
    }
    return bus_read16_slow(cpu, bank, addr);
}

static inline __attribute__((always_inline)) void bus_write8(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value) {
    g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
    cpu->open_bus = value;
    wlog_bus_write(bank, addr, value, 1);
    if ((bank & 0xFE) == 0x7E)
        cpu->wram[((bank & 1) << 16) | addr] = value;
    else if (!(bank & 0x40) && addr < 0x2000)
        cpu->wram[addr] = value;
    else
        bus_write8_slow(cpu, bank, addr, value);
}

// Low byte at the address, high byte at address + 1 in the same bank. Returns
// the old word when both bytes are WRAM, else 0.
static inline __attribute__((always_inline)) uint16_t bus_write16(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value) {
    int32_t off = wram_offset(bank, addr);
    if (off >= 0 && (addr & 0x1FFF) != 0x1FFF && addr != 0xFFFF) {
        g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
        wlog_bus_write(bank, addr, value, 2);
        uint16_t old = static_cast<uint16_t>(cpu->wram[off] | cpu->wram[off + 1] << 8);
        cpu->wram[off] = static_cast<uint8_t>(value);
        cpu->wram[off + 1] = static_cast<uint8_t>(value >> 8);
        cpu->open_bus = static_cast<uint8_t>(value >> 8);
        return old;
    }
    return bus_write16_slow(cpu, bank, addr, value);
}
