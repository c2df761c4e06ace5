// Bus callbacks of the interpreter bridge: every memory access of code that
// the bridge interprets passes through these on its way to the bus of
// translated code. On the way they measure the console's bus time of the
// instruction's accesses, count writes and reads of volatile hardware
// registers (so the scheduler can tell a waiting loop from progress) and keep
// the APU in step before the CPU touches its ports. Between port accesses the
// APU is fed in batches by bridge_apu_flush.
#pragma once

#include "bus.h"
#include "io_state.h"
#include "recomp_cpu.h"

#include <cstdint>
#include <cstring>

struct BridgeVolatileSlot {
    uint8_t valid;
    uint8_t last;
    uint32_t address;
};

// The access accounting of one step packs the access count (bits 20 up) and
// the access clocks beyond 6 an access (bits 0-19: every access takes 6, 8
// or 12) into one word, so counting an access is one addition, and a step's
// clocks are the low bits + 6 x the larger of its cycles and its accesses
// (each cycle without an access is an internal one of 6 clocks). An
// instruction makes a handful of accesses, far from either limit.
enum : uint32_t {
    kBridgeAccessOne = 1u << 20,
    kBridgeAccessClockMask = kBridgeAccessOne - 1,
    kBridgeAccessBaseClocks = 6,
};

// What one access of the given clocks (at least 6) adds to the accounting.
static constexpr uint32_t bridge_access_unit(uint32_t clocks) {
    return kBridgeAccessOne + (clocks - kBridgeAccessBaseClocks);
}

// The master clocks of a step of the given cycles from its accounting: its
// accesses' clocks, and 6 for each cycle beyond them.
static inline uint64_t bridge_step_clocks(uint32_t acc, uint32_t cycles) {
    const uint32_t accesses = acc >> 20;
    const uint32_t slots = cycles > accesses ? cycles : accesses;
    return static_cast<uint64_t>(acc & kBridgeAccessClockMask) + uint64_t{kBridgeAccessBaseClocks} * slots;
}
// The same for a step that is an instruction of the interpreter's handlers,
// none of which makes more accesses than it has cycles: 6 for each cycle on
// top of the accesses' clocks beyond 6.
static inline uint64_t bridge_instruction_clocks(uint32_t acc, uint32_t cycles) {
    return static_cast<uint64_t>(acc & kBridgeAccessClockMask) + uint64_t{kBridgeAccessBaseClocks} * cycles;
}

enum : uint32_t { kBridgeNoCodePage = 0xFFFFFFFFu, kBridgeNoCodeStart = 0xFFFFE000u };

struct BridgeBusState {
    // Access accounting of the current interpreter step (count and clocks).
    uint32_t access_acc;
    // Progress counters. The spin rule reads write_count and volatile_reads
    // after every step just after they may have been bumped; they are kept
    // apart so that they are read as two words rather than one wider one,
    // which could not take the fresh values from the store queue.
    uint64_t write_count;      // writes through the bridge
    uint64_t volatile_changes; // volatile reads that saw a new byte
    uint64_t volatile_reads;   // reads touching a volatile address
    uint64_t progress;         // write_count + volatile_changes, kept alongside them
    // write_count + volatile_reads + 1, kept alongside them: the spin rule's
    // counter sum, read as one word before every step of the lean loop.
    uint64_t spin_sum = 1;
    BridgeVolatileSlot cache[64];
    // Master clocks of interpreted steps not yet handed to the APU. While
    // apu_lazy is set the clocks from apu_lazy_base up to the master clock
    // belong to it as well (bridge_apu_sync adds them): the bridge's step
    // loop then charges the pending clocks through the master clock alone.
    uint64_t apu_pending_clocks;
    uint64_t apu_lazy_base;
    uint8_t apu_lazy;
    // The console's beam left behind by the step loop: while beam_lazy is
    // set the loop brings the beam up only when the master clock reaches
    // beam_horizon (bus link beam_horizon), and every access that is not
    // WRAM or plain ROM and asks for it (g_bridge_io_asks: one that looks at
    // the beam or may change the horizon or the IRQ line) brings it up first
    // (to the master clock, where the loop would have left it after the last
    // step) and lowers the horizon to 0.
    uint8_t beam_lazy;
    uint64_t beam_horizon;
    // Master clock from which the bridge's step loop looks closer before a
    // step (events, the beam, the IRQ test); lowered to 0 with beam_horizon.
    uint64_t look_clock;
    // Set, with the look clock lowered to 0, by every read that takes a
    // slow path (anything but WRAM and plain ROM): the bridge's step loop
    // then knows at its next look that the step read something it could
    // not read again without its effects. Cleared by the loop.
    uint8_t offpath;
    // The 8 KiB page of WRAM or plain ROM that code was last fetched from:
    // page number (address >> 13), kBridgeNoCodePage = none (no address's
    // page number: addresses have at most 32 bits); the host pointer of its
    // first byte; what one access there adds to the accounting. Dropped by
    // the writes off the fast paths that ask for it (g_bridge_io_asks: one
    // that may change the FastROM flag, and with it the clocks of a ROM
    // page) and by the bridge after every call-out.
    uint32_t code_page = kBridgeNoCodePage;
    uint32_t code_acc;
    const uint8_t* code_base;
    // The page's first address (code_page << 13; kBridgeNoCodeStart = none):
    // an address's offset in the page is address ^ code_start, below $2000
    // exactly when the page holds it.
    uint32_t code_start = kBridgeNoCodeStart;
    // Options, read once (-1 = not read yet).
    int64_t flush_threshold;
    int8_t port_diag;
    // Once-per-process print counters of the APU-port diagnostic.
    int diag_writes;
    int diag_wordwrites;
    int diag_reads;
    uint16_t last_printed_2140;
};

extern BridgeBusState g_bridge_bus;

// Counts n writes through the bridge (each one progress) and n volatile
// reads, with the spin rule's sum kept beside them.
static inline __attribute__((always_inline)) void bridge_count_writes(BridgeBusState& b, uint64_t n) {
    b.write_count += n;
    b.spin_sum += n;
    b.progress += n;
}
static inline __attribute__((always_inline)) void bridge_count_volatile_reads(BridgeBusState& b, uint64_t n) {
    b.volatile_reads += n;
    b.spin_sum += n;
}

// With the console's beam at its clock: the master clock before which a read
// of HVBJOY ($4212) gives the byte it gives now (the next H-blank edge or
// line start); the beam's own clock, or 0, when that cannot be told. Set by
// the system bus when it is configured; null: never.
extern uint64_t (*g_bridge_hvbjoy_steady)();

// What an access off the fast paths asks of the step loop: bring the
// console's beam up to the clock before it and look closer after it (the
// access looks at the beam, or may change the horizon or the IRQ line), and
// drop the cached code page (it may change a ROM page's clocks). Set by the
// system bus when it is configured (value: the byte written, 0 for reads);
// null: every such access asks both.
enum : uint8_t { kBridgeIoBeam = 1, kBridgeIoCodePage = 2 };
extern uint8_t (*g_bridge_io_asks)(uint32_t addr24, uint8_t value, int write);
static inline uint8_t bridge_io_asks(uint32_t addr24, uint8_t value, int write) {
    return g_bridge_io_asks ? g_bridge_io_asks(addr24, value, write) : kBridgeIoBeam | kBridgeIoCodePage;
}

// An interpreted byte access to an I/O register (bridge_is_io_register)
// served whole by the system bus: what the access asks (as g_bridge_io_asks
// answers), its accounting, the bus address, open bus and write trace, and
// the register's handler, as the general path reaches them; the bridge keeps
// the volatile-read bookkeeping. 0: the bus left the access to the general
// path and did nothing. Set by the system bus when it is configured; null:
// always the general path.
extern int (*g_bridge_io_write8)(RecompCpu* cpu, uint32_t addr24, uint8_t value);
extern int (*g_bridge_io_read8)(RecompCpu* cpu, uint32_t addr24, uint8_t* out);
// The same for a word written low byte first to an I/O pair
// (bridge_is_io_pair) whose low byte is no APU port.
extern int (*g_bridge_io_write16)(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value);

// Address classes (system banks: $00-$3F and $80-$BF).
static inline bool bridge_system_bank(uint32_t addr24) { return !(addr24 & 0x400000); }
static inline bool bridge_is_apu_port(uint32_t addr24) {
    uint16_t o = static_cast<uint16_t>(addr24);
    return bridge_system_bank(addr24) && o >= 0x2140 && o <= 0x217F;
}
// The I/O window of a 24-bit system-bank address ($2000-$5FFF) without the
// APU ports, whose accesses keep the APU in step first.
static inline bool bridge_is_io_register(uint32_t addr24) {
    const uint16_t o = static_cast<uint16_t>(addr24);
    return !(addr24 & 0xFF400000u) && static_cast<uint16_t>(o - 0x2000) < 0x4000 &&
           static_cast<uint16_t>(o - 0x2140) >= 0x40;
}
static inline bool bridge_is_volatile(uint32_t addr24) {
    if (!bridge_system_bank(addr24)) return false;
    uint16_t o = static_cast<uint16_t>(addr24);
    return (o >= 0x2134 && o <= 0x217F) || (o >= 0x3000 && o <= 0x32FF) || o == 0x4016 || o == 0x4017 ||
           o == 0x4212;
}
static inline bool bridge_is_io_pair(uint32_t low, uint32_t high) {
    uint16_t o = static_cast<uint16_t>(low);
    return high == ((low + 1) & 0xFFFFFF) && bridge_system_bank(low) && o >= 0x2000 && o <= 0x5FFE;
}

// Master clocks of one access at the address (the console's memory timing).
static inline uint32_t bridge_access_clocks(uint32_t addr24) {
    uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
    uint16_t o = static_cast<uint16_t>(addr24);
    if (bank & 0x40) return (bank & 0x80) && recomp_fastrom() ? 6 : 8; // $40-$7F, $C0-$FF
    if (o >= 0x8000) return (bank & 0x80) && recomp_fastrom() ? 6 : 8;
    if (o < 0x2000) return 8;
    if (o < 0x4000) return 6;
    if (o < 0x4200) return 12;
    if (o < 0x6000) return 6;
    return 8;
}

// Counts one access. The totals only mean something between
// bridge_accounting_start and the bridge's reading of them: the bridge zeroes
// them at the start of every interpreter step and reads them at its end, and
// nothing else calls the callbacks during a step.
static inline void bridge_count_access(uint32_t addr24) {
    g_bridge_bus.access_acc += bridge_access_unit(bridge_access_clocks(addr24));
}

// The interpreter's callbacks; user is the RecompCpu.
uint8_t bridge_read8(void* user, uint32_t addr24);
void bridge_write8(void* user, uint32_t addr24, uint8_t value);
int bridge_read16(void* user, uint32_t low, uint32_t high, uint16_t* out);
int bridge_write16(void* user, uint32_t low, uint32_t high, uint16_t value, int high_first);

// WRAM (banks $7E/$7F and the low 8 KB of the system banks) is the common
// case: 8 clocks, never volatile, never an APU port. The offset is decided
// once here (a WRAM address is a 24-bit one: anything wider takes the general
// path, which gives the same result); -1 for any other address.
static inline int32_t bridge_wram_offset(uint32_t addr24) {
    if ((addr24 >> 17) == 0x3F) return static_cast<int32_t>(addr24 & 0x1FFFF);   // $7E-$7F
    if ((addr24 & 0xFF40E000) == 0) return static_cast<int32_t>(addr24 & 0x1FFF); // system bank, $0000-$1FFF
    return -1;
}

// bridge_read8 for the addresses that are neither WRAM nor plain ROM.
uint8_t bridge_read8_slow(RecompCpu* cpu, uint32_t addr24);

// The byte bridge_read8_inline reads at a WRAM or plain ROM address, read
// without the access (no clocks, bus address or open bus); -1 at any other
// address, whose read would reach the bus.
static inline __attribute__((always_inline)) int bridge_peek8(const RecompCpu* cpu, uint32_t addr24) {
    const int32_t off = bridge_wram_offset(addr24);
    if (off >= 0) return cpu->wram[off];
    const uint8_t* page = addr24 >> 24 ? nullptr : g_bus_rom_pages[addr24 >> 13];
    return page ? page[addr24 & 0x1FFF] : -1;
}

// bridge_read8 itself, for callers that inline it (the bridge's opcode fetch).
// WRAM and plain ROM pages are read here as bus_read8 would read them (bus
// address, open bus) with their access counted; a plain ROM page lies outside
// the system banks' $2000-$5FFF, so it is never volatile nor an APU port.
static inline __attribute__((always_inline)) uint8_t bridge_read8_inline(RecompCpu* cpu, uint32_t addr24) {
    const uint8_t* p;
    uint32_t clocks;
    const int32_t off = bridge_wram_offset(addr24);
    if (__builtin_expect(off >= 0, 1)) {
        p = cpu->wram + off;
        clocks = 8;
    } else {
        const uint8_t* page = addr24 >> 24 ? nullptr : g_bus_rom_pages[addr24 >> 13];
        if (!page) return bridge_read8_slow(cpu, addr24);
        p = page + (addr24 & 0x1FFF);
        clocks = bridge_access_clocks(addr24);
    }
    g_bridge_bus.access_acc += bridge_access_unit(clocks);
    g_bus_address = addr24;
    const uint8_t v = *p;
    cpu->open_bus = v;
    return v;
}

// The fetch of a code byte that misses the cached code page: read as
// bridge_read8 reads it, and the page cached when it is WRAM or plain ROM.
uint8_t bridge_fetch8_miss(RecompCpu* cpu, uint32_t addr24);

// A code byte or word that the cached code page holds, at offset `at` there.
static inline __attribute__((always_inline)) uint8_t bridge_fetch8_cached(RecompCpu* cpu, uint32_t addr24,
                                                                         uint32_t at) {
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += b.code_acc;
    g_bus_address = addr24;
    const uint8_t v = b.code_base[at];
    cpu->open_bus = v;
    return v;
}
static inline __attribute__((always_inline)) uint16_t bridge_fetch16_cached(RecompCpu* cpu, uint32_t low,
                                                                           uint32_t at) {
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += 2 * b.code_acc;
    g_bus_address = low + 1;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint16_t w;
    std::memcpy(&w, b.code_base + at, sizeof w);
#else
    const uint16_t w = static_cast<uint16_t>(b.code_base[at] | b.code_base[at + 1] << 8);
#endif
    cpu->open_bus = static_cast<uint8_t>(w >> 8);
    return w;
}

// A code byte (opcode or operand at pb:pc), read as bridge_read8 reads it;
// from the cached code page when it lies there.
static inline __attribute__((always_inline)) uint8_t bridge_fetch8_inline(RecompCpu* cpu, uint32_t addr24) {
    BridgeBusState& b = g_bridge_bus;
    if (__builtin_expect((addr24 >> 13) != b.code_page, 0)) return bridge_fetch8_miss(cpu, addr24);
    return bridge_fetch8_cached(cpu, addr24, addr24 & 0x1FFF);
}
// An instruction's opcode byte, the first access of its step: the step's
// accounting starts with it (bridge_accounting_start, then
// bridge_fetch8_inline, in one store).
static inline __attribute__((always_inline)) uint8_t bridge_fetch_opcode_inline(RecompCpu* cpu, uint32_t addr24) {
    BridgeBusState& b = g_bridge_bus;
    if (__builtin_expect((addr24 >> 13) != b.code_page, 0)) {
        b.access_acc = 0;
        return bridge_fetch8_miss(cpu, addr24);
    }
    b.access_acc = b.code_acc;
    g_bus_address = addr24;
    const uint8_t v = b.code_base[addr24 & 0x1FFF];
    cpu->open_bus = v;
    return v;
}

// Two code bytes read as two bridge_fetch8_inline calls read them (kept out
// of line: the word's bytes lie on one cached page nearly always).
uint16_t bridge_fetch16_split(RecompCpu* cpu, uint32_t low, uint32_t high);

// Two code bytes (a word's operand at pb:pc, low then high: high is the
// byte after low in the bank), read as two bridge_fetch8_inline calls read
// them; from the cached code page at once when both lie there, which is
// when the page holds low and low is not its last byte (high is then
// low + 1, on the same page).
static inline __attribute__((always_inline)) uint16_t bridge_fetch16_inline(RecompCpu* cpu, uint32_t low,
                                                                           uint32_t high) {
    BridgeBusState& b = g_bridge_bus;
    const uint32_t at = low & 0x1FFF;
    if (__builtin_expect((low >> 13) == b.code_page && at != 0x1FFF, 1)) return bridge_fetch16_cached(cpu, low, at);
    return bridge_fetch16_split(cpu, low, high);
}
static inline void bridge_code_page_drop() {
    g_bridge_bus.code_page = kBridgeNoCodePage;
    g_bridge_bus.code_start = kBridgeNoCodeStart;
}

// bridge_write8 for the addresses that are not WRAM, and for WRAM while a
// write trace is on (after the access is counted and the bus noted).
void bridge_write8_slow(RecompCpu* cpu, uint32_t addr24, uint8_t value);
void bridge_write8_traced(RecompCpu* cpu, uint32_t addr24, int32_t off, uint8_t value);

// bridge_write8 itself, inline: a WRAM byte is stored as bus_write8 would
// store it (bus address, open bus, write traces).
static inline __attribute__((always_inline)) void bridge_write8_inline(RecompCpu* cpu, uint32_t addr24,
                                                                       uint8_t value) {
    const int32_t off = bridge_wram_offset(addr24);
    if (__builtin_expect(off < 0, 0)) return bridge_write8_slow(cpu, addr24, value);
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += bridge_access_unit(8);
    bridge_count_writes(b, 1);
    g_bus_address = addr24;
    cpu->open_bus = value;
    // Both write traces off: the two flags bus_write8 tests are 0.
    if (__builtin_expect(!wlog_writes_quiet(), 0))
        return bridge_write8_traced(cpu, addr24, off, value);
    cpu->wram[off] = value;
}

// The word overrides for words that are not both WRAM: an I/O pair is served
// as one access, anything else is left to the byte callbacks (0).
int bridge_read16_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t* out);
int bridge_write16_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value, int high_first);

// A word whose two bytes are both WRAM is not an I/O pair: its bytes are
// read or written here exactly as the interpreter's two bridge_read8 /
// bridge_write8 calls would, in the same order (counts, clocks, bus address
// and open bus of the later access), as one access of the callbacks.
static inline __attribute__((always_inline)) int bridge_read16_inline(RecompCpu* cpu, uint32_t low, uint32_t high,
                                                                      uint16_t* out) {
    const int32_t lo_off = bridge_wram_offset(low), hi_off = bridge_wram_offset(high);
    if (__builtin_expect((lo_off | hi_off) >= 0, 1)) {
        g_bridge_bus.access_acc += 2 * bridge_access_unit(8);
        const uint8_t lo = cpu->wram[lo_off], hi = cpu->wram[hi_off];
        g_bus_address = high;
        cpu->open_bus = hi;
        *out = static_cast<uint16_t>(lo | hi << 8);
        return 1;
    }
    return bridge_read16_other(cpu, low, high, out);
}

// A data word whose bytes are not both WRAM, read as the interpreter reads
// it through the callbacks: bridge_read16_other, else two bridge_read8 calls
// (kept out of line).
uint16_t bridge_read_word_other(RecompCpu* cpu, uint32_t low, uint32_t high);
// The WRAM offset of a word's low byte when its high byte is the next WRAM
// byte (the high address is the low one + 1 and the low one is not the last
// byte of an 8 KiB block, so both lie in the same WRAM stretch): one test
// for both bytes of the common word. -1 otherwise; bridge_wram_offset then
// tells the rest.
static inline int32_t bridge_wram_word_offset(uint32_t low, uint32_t high) {
    const int32_t off = bridge_wram_offset(low);
    return high == low + 1 && (low & 0x1FFF) != 0x1FFF ? off : -1;
}

// The word at a WRAM offset and the next one, low byte first.
static inline uint16_t bridge_wram_load16(const uint8_t* wram, int32_t off) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint16_t w;
    std::memcpy(&w, wram + off, sizeof w);
    return w;
#else
    return static_cast<uint16_t>(wram[off] | wram[off + 1] << 8);
#endif
}

// bridge_read16_inline and the interpreter's two byte reads after it.
static inline __attribute__((always_inline)) uint16_t bridge_read_word_inline(RecompCpu* cpu, uint32_t low,
                                                                             uint32_t high) {
    const int32_t off = bridge_wram_word_offset(low, high);
    if (__builtin_expect(off >= 0, 1)) {
        g_bridge_bus.access_acc += 2 * bridge_access_unit(8);
        const uint16_t w = bridge_wram_load16(cpu->wram, off);
        g_bus_address = high;
        cpu->open_bus = static_cast<uint8_t>(w >> 8);
        return w;
    }
    const int32_t lo_off = bridge_wram_offset(low), hi_off = bridge_wram_offset(high);
    if (__builtin_expect((lo_off | hi_off) >= 0, 1)) {
        g_bridge_bus.access_acc += 2 * bridge_access_unit(8);
        const uint8_t lo = cpu->wram[lo_off], hi = cpu->wram[hi_off];
        g_bus_address = high;
        cpu->open_bus = hi;
        return static_cast<uint16_t>(lo | hi << 8);
    }
    return bridge_read_word_other(cpu, low, high);
}

// The write side: bridge_write16_other, else two bridge_write8 calls in the
// interpreter's order (out of line).
void bridge_write_word_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value, int high_first);

// A word write whose two bytes are both in WRAM, with no write trace on:
// the bytes in the order asked, the counters and the bus as two byte writes
// leave them.
static inline __attribute__((always_inline)) void bridge_write16_wram(RecompCpu* cpu, uint32_t low, uint32_t high,
                                                                     int32_t lo_off, int32_t hi_off, uint16_t value,
                                                                     int high_first) {
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += 2 * bridge_access_unit(8);
    bridge_count_writes(b, 2);
    const uint8_t lo = static_cast<uint8_t>(value), hi = static_cast<uint8_t>(value >> 8);
    if (high_first) {
        cpu->wram[hi_off] = hi;
        cpu->wram[lo_off] = lo;
        g_bus_address = low;
        cpu->open_bus = lo;
    } else {
        cpu->wram[lo_off] = lo;
        cpu->wram[hi_off] = hi;
        g_bus_address = high;
        cpu->open_bus = hi;
    }
}

// The same for a word whose high byte is the WRAM byte after the low one
// (bridge_wram_word_offset): nothing sees the order of the two bytes but a
// write trace, which is off, so they are stored at once.
static inline __attribute__((always_inline)) void bridge_write16_wram_next(RecompCpu* cpu, uint32_t low,
                                                                          uint32_t high, int32_t off, uint16_t value,
                                                                          int high_first) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += 2 * bridge_access_unit(8);
    bridge_count_writes(b, 2);
    std::memcpy(cpu->wram + off, &value, sizeof value);
    g_bus_address = high_first ? low : high;
    cpu->open_bus = static_cast<uint8_t>(high_first ? value : value >> 8);
#else
    bridge_write16_wram(cpu, low, high, off, off + 1, value, high_first);
#endif
}

static inline __attribute__((always_inline)) int bridge_write16_inline(RecompCpu* cpu, uint32_t low, uint32_t high,
                                                                       uint16_t value, int high_first) {
    const int32_t off = bridge_wram_word_offset(low, high);
    if (__builtin_expect(off >= 0 && wlog_writes_quiet(), 1)) {
        bridge_write16_wram_next(cpu, low, high, off, value, high_first);
        return 1;
    }
    const int32_t lo_off = bridge_wram_offset(low), hi_off = bridge_wram_offset(high);
    // With a write trace on, the bytes go through bridge_write8 for their lines.
    if (__builtin_expect((lo_off | hi_off) >= 0 && wlog_writes_quiet(), 1)) {
        bridge_write16_wram(cpu, low, high, lo_off, hi_off, value, high_first);
        return 1;
    }
    return bridge_write16_other(cpu, low, high, value, high_first);
}

// Accounting around one interpreter step: zeroed before it, read after it.
static inline void bridge_accounting_start() { g_bridge_bus.access_acc = 0; }
static inline uint32_t bridge_access_count() { return g_bridge_bus.access_acc >> 20; }
static inline uint32_t bridge_access_clock_total() {
    const uint32_t acc = g_bridge_bus.access_acc;
    return (acc & kBridgeAccessClockMask) + kBridgeAccessBaseClocks * (acc >> 20);
}

// Brings the console's beam up to the master clock before an access that may
// look at it or change what the horizon depends on (see beam_lazy).
static inline void bridge_beam_sync(const RecompCpu* cpu) {
    BridgeBusState& b = g_bridge_bus;
    if (b.beam_lazy) {
        g_bus_links.advance_clock(cpu->master_clock);
        b.beam_horizon = 0;
        b.look_clock = 0;
    }
}

// Adds the clocks the master clock has moved on since the lazy base to the
// pending clocks (nothing while apu_lazy is clear).
static inline void bridge_apu_sync(const RecompCpu* cpu) {
    BridgeBusState& b = g_bridge_bus;
    if (b.apu_lazy) {
        b.apu_pending_clocks += cpu->master_clock - b.apu_lazy_base;
        b.apu_lazy_base = cpu->master_clock;
    }
}
// Starts and ends the lazy charge (the pending clocks are exact after the end).
static inline void bridge_apu_lazy_begin(const RecompCpu* cpu) {
    g_bridge_bus.apu_lazy_base = cpu->master_clock;
    g_bridge_bus.apu_lazy = 1;
}
static inline void bridge_apu_lazy_end(const RecompCpu* cpu) {
    bridge_apu_sync(cpu);
    g_bridge_bus.apu_lazy = 0;
}

// Hands the pending master clocks to the APU (credit and catch-up).
void bridge_apu_flush(RecompCpu* cpu);
// KESTRUN_LLE_APU_FLUSH_THRESH, read once: absent or empty 4096; negative 0.
uint64_t bridge_apu_flush_threshold();

// Back to the start-up state (counters, cache, pending clocks, options).
void bridge_bus_reset();

// bridge_write16_inline and the interpreter's two byte writes after it.
static inline __attribute__((always_inline)) void bridge_write_word_inline(RecompCpu* cpu, uint32_t low,
                                                                          uint32_t high, uint16_t value,
                                                                          int high_first) {
    const int32_t off = bridge_wram_word_offset(low, high);
    if (__builtin_expect(off >= 0 && wlog_writes_quiet(), 1)) {
        bridge_write16_wram_next(cpu, low, high, off, value, high_first);
        return;
    }
    const int32_t lo_off = bridge_wram_offset(low), hi_off = bridge_wram_offset(high);
    if (__builtin_expect((lo_off | hi_off) >= 0 && wlog_writes_quiet(), 1)) {
        bridge_write16_wram(cpu, low, high, lo_off, hi_off, value, high_first);
        return;
    }
    bridge_write_word_other(cpu, low, high, value, high_first);
}

// A read-modify-write of a data byte: the byte read as bridge_read8_inline
// reads it, `modify` gives the byte written as bridge_write8_inline writes
// it. A WRAM byte with no write trace on is read and written here at once:
// nothing between the two accesses looks at the bus address or open bus
// that the read leaves, so only the write's are stored.
template <typename Modify>
static inline __attribute__((always_inline)) uint8_t bridge_rmw8_inline(RecompCpu* cpu, uint32_t addr24,
                                                                        Modify modify) {
    const int32_t off = bridge_wram_offset(addr24);
    if (__builtin_expect(off >= 0 && wlog_writes_quiet(), 1)) {
        const uint8_t value = modify(cpu->wram[off]);
        BridgeBusState& b = g_bridge_bus;
        b.access_acc += 2 * bridge_access_unit(8);
        bridge_count_writes(b, 1);
        g_bus_address = addr24;
        cpu->open_bus = value;
        cpu->wram[off] = value;
        return value;
    }
    const uint8_t value = modify(bridge_read8_inline(cpu, addr24));
    bridge_write8_inline(cpu, addr24, value);
    return value;
}

// The same for a data word, written high byte first (bridge_read_word_inline,
// then bridge_write_word_inline): a word whose high byte is the WRAM byte
// after the low one is read and written at once.
template <typename Modify>
static inline __attribute__((always_inline)) void bridge_rmw_word_inline(RecompCpu* cpu, uint32_t low,
                                                                         uint32_t high, Modify modify) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const int32_t off = bridge_wram_word_offset(low, high);
    if (__builtin_expect(off >= 0 && wlog_writes_quiet(), 1)) {
        const uint16_t value = modify(bridge_wram_load16(cpu->wram, off));
        BridgeBusState& b = g_bridge_bus;
        b.access_acc += 4 * bridge_access_unit(8);
        bridge_count_writes(b, 2);
        std::memcpy(cpu->wram + off, &value, sizeof value);
        g_bus_address = low;
        cpu->open_bus = static_cast<uint8_t>(value);
        return;
    }
#endif
    const uint16_t value = modify(bridge_read_word_inline(cpu, low, high));
    bridge_write_word_inline(cpu, low, high, value, 1);
}
