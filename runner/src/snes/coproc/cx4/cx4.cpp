/*
 * Models the CX4 around its instruction core: the registers and data RAM the console CPU sees, the
 * chip's own bus, cache loading, DMA, timing and snapshots. Console writes arrive through
 * cx4_write and mostly just arm work, such as a program start, a cache load or a DMA. cx4_run does
 * the work later: it turns elapsed master clocks into owed chip cycles and calls cx4_tick until
 * the debt is paid or a guard stops it. Steps pay through cx4_clock, which also finishes a delayed
 * bus access, so any new step has to charge its cycles there.
 */
#include "cx4.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cx4_internal.h"
#include "util/state_stream.h"

// The record, the console CPU's window, the chip's own bus, the scheduling
// step with its cycle accounting and the run loop against the master clock.

namespace {

// The sync-guard message prints once per process, whatever record trips it.
uint32_t g_guard_trips = 0;

// ROM fills banks $C0-$FF completely and the upper halves of banks $00-$3F and $80-$BF, the ones
// with bit 6 clear. is_rom, is_ram and in_window never overlap, so the order in which callers test
// them does not change the result.
bool is_rom(uint32_t a) {
    const uint32_t bank = (a >> 16) & 0xFF;
    if (bank >= 0xC0) return true;
    return (bank & 0x40) == 0 && (a & 0x8000) != 0;
}

// Cartridge RAM sits in the lower halves of banks $70-$77.
bool is_ram(uint32_t a) {
    const uint32_t bank = (a >> 16) & 0xFF;
    return bank >= 0x70 && bank <= 0x77 && (a & 0x8000) == 0;
}

// The chip's own data RAM and registers, at $6000-$7FFF in banks $00-$3F and $80-$BF.
bool in_window(uint32_t a) {
    const uint32_t bank = (a >> 16) & 0xFF;
    const uint32_t off = a & 0xFFFF;
    return (bank & 0x40) == 0 && off >= 0x6000 && off < 0x8000;
}

// Bit 0 is suspended, bit 1 interrupt, bit 6 running and bit 7 busy. Busy counts as running, so
// bit 7 comes with bit 6: a program with no transfer under way reads $40, and a cache load reads
// $C0.
uint8_t status_byte(const Cx4State* cx4) {
    return (uint8_t)((cx4->suspend_enable ? 0x01 : 0) | (cx4->i ? 0x02 : 0) |
                     (cx4_running(cx4) ? 0x40 : 0) | (cx4_busy(cx4) ? 0x80 : 0));
}

// Replaces byte k (0 to 2, lowest first) of a 24-bit register and keeps the others: $123456 with k
// = 1 and value $AB becomes $12AB56.
void set_byte24(uint32_t* field, uint32_t k, uint8_t value) {
    const uint32_t shift = 8 * k;
    *field = ((*field & ~(0xFFu << shift)) | ((uint32_t)value << shift)) & kCx4Mask24;
}

// Points the chip at the program and logs the start; no instruction runs until cx4_run. The caller
// checks that the chip is halted, because a start during a program would overwrite its position.
void start_program(Cx4State* cx4, uint8_t pc) {
    cx4->halt = 0;
    cx4->pb = cx4->cache_pb;
    cx4->pc = pc;
    // Masking with the size minus one works as a modulo because the ring size is a power of two.
    // Once the ring is full, the oldest record is overwritten.
    Cx4StartRecord& rec = cx4->starts[cx4->start_count & (kCx4StartRing - 1)];
    rec.sequence = cx4->start_count;
    rec.pb = cx4->pb;
    rec.pc = cx4->pc;
    rec.reserved = 0;
    rec.cache_base = cx4->cache_base;
    ++cx4->start_count;
}

// Moves the whole block in one call, so a long transfer can push owed far below zero; later runs
// then do nothing until that time has passed.
void cx4_dma(Cx4State* cx4) {
    for (uint32_t i = 0; i < cx4->dma_length; ++i) {
        const uint32_t s = (cx4->dma_source + i) & kCx4Mask24;
        const uint32_t t = (cx4->dma_target + i) & kCx4Mask24;
        // ROM to ROM and RAM to RAM lock the chip. The test is made for each byte, so a block that
        // crosses into a forbidden pair locks after its earlier bytes were copied. The registers
        // are not advanced, so a restart begins at the first byte again.
        if ((is_rom(s) && is_rom(t)) || (is_ram(s) && is_ram(t))) {
            cx4->lock = 1; // DMA enable stays set: the transfer restarts after $7F53
            return;
        }
        // Each side is paid for before its access. With the reset wait states, ROM to cartridge
        // RAM costs 4 + 4 = 8 cycles a byte, and ROM to data RAM 4 + 1 = 5.
        cx4_clock(cx4, cx4_wait_states(cx4, s));
        const uint8_t byte = cx4_bus_read(cx4, s);
        cx4_clock(cx4, cx4_wait_states(cx4, t));
        cx4_bus_write(cx4, t, byte);
    }
    // A length of 0 skips the loop and ends here at once, without cost.
    cx4->dma_enable = 0;
}

// ---- Snapshot layout --------------------------------------------------------
void put8(uint8_t*& p, uint32_t v) { *p++ = (uint8_t)v; }
// The put and get helpers write and read lowest byte first whatever the host's byte order, and
// move the caller's pointer along.
void put16(uint8_t*& p, uint32_t v) { put8(p, v); put8(p, v >> 8); }
void put32(uint8_t*& p, uint32_t v) { put16(p, v); put16(p, v >> 16); }
void put64(uint8_t*& p, uint64_t v) { put32(p, (uint32_t)v); put32(p, (uint32_t)(v >> 32)); }
uint32_t get8(const uint8_t*& p) { return *p++; }
// The low part is read in its own statement because C++ does not fix the order of two calls inside
// one expression; joined, the bytes could come out swapped.
uint32_t get16(const uint8_t*& p) { uint32_t lo = get8(p); return lo | (get8(p) << 8); }
uint32_t get32(const uint8_t*& p) { uint32_t lo = get16(p); return lo | (get16(p) << 16); }
uint64_t get64(const uint8_t*& p) { uint64_t lo = get32(p); return lo | ((uint64_t)get32(p) << 32); }
// Reduces any non-zero byte to 1. Flags are also used as numbers, for example when $7F4C combines
// the two cache locks by shifting.
uint8_t flag(uint32_t v) { return v ? 1 : 0; }

// Writes the fields in the order unpack reads them; change both together, since nothing in the
// data marks a field. The clock anchor, the start log and the counters are left out, so after a
// load the next cx4_run measures from the anchor the record already had.
void pack(const Cx4State* c, uint8_t* out) {
    uint8_t* p = out;
    for (int page = 0; page < 2; ++page)
        for (int w = 0; w < 256; ++w) put16(p, c->cache[page][w]);
    std::memcpy(p, c->data_ram, kCx4DataRamSize);
    p += kCx4DataRamSize;
    // Register block, 112 bytes.
    put16(p, c->pb); put8(p, c->pc);
    put8(p, c->n); put8(p, c->z); put8(p, c->c); put8(p, c->v); put8(p, c->i);
    put32(p, c->a); put16(p, c->p); put16(p, 0); put64(p, c->mul);
    put32(p, c->mdr); put32(p, c->rom_reg); put32(p, c->ram_reg); put32(p, c->mar); put32(p, c->dpr);
    for (uint32_t r : c->gpr) put32(p, r);
    // Zero words like this one pad the block to its fixed size, and unpack reads past them.
    put32(p, 0);
    // I/O block, 84 bytes.
    put8(p, c->lock); put8(p, c->halt); put8(p, c->irq_disable); put8(p, c->rom_select);
    std::memcpy(p, c->vectors, 32);
    p += 32;
    put8(p, c->rom_wait); put8(p, c->ram_wait); put8(p, c->suspend_enable); put8(p, c->suspend_duration);
    put8(p, c->cache_enable); put8(p, c->cache_page); put8(p, c->cache_lock[0]); put8(p, c->cache_lock[1]);
    put32(p, c->page_address[0]); put32(p, c->page_address[1]); put32(p, c->cache_base);
    put16(p, c->cache_pb); put8(p, c->cache_pc); put8(p, 0);
    put8(p, c->dma_enable); put8(p, 0); put16(p, 0);
    put32(p, c->dma_source); put32(p, c->dma_target); put16(p, c->dma_length); put16(p, 0);
    put8(p, c->bus_enable); put8(p, c->bus_reading); put8(p, c->bus_writing); put8(p, c->bus_pending);
    put32(p, c->bus_address);
    for (uint32_t e : c->stack) put32(p, e);
    put8(p, c->irq_flag);
    // owed is signed and often negative; the cast keeps its two's complement bits, and unpack
    // casts them back.
    put64(p, (uint64_t)c->owed);
    put32(p, c->remainder);
}

// Every field comes back in the range its register writes can produce.
void unpack(Cx4State* c, const uint8_t* in) {
    const uint8_t* p = in;
    for (int page = 0; page < 2; ++page)
        for (int w = 0; w < 256; ++w) c->cache[page][w] = (uint16_t)get16(p);
    std::memcpy(c->data_ram, p, kCx4DataRamSize);
    p += kCx4DataRamSize;
    // pb keeps 15 bits, the same limit the write to $7F4E applies.
    c->pb = (uint16_t)(get16(p) & 0x7FFF); c->pc = (uint8_t)get8(p);
    c->n = flag(get8(p)); c->z = flag(get8(p)); c->c = flag(get8(p)); c->v = flag(get8(p)); c->i = flag(get8(p));
    c->a = get32(p) & kCx4Mask24; c->p = (uint16_t)(get16(p) & 0x7FFF); get16(p);
    c->mul = get64(p) & 0xFFFFFFFFFFFFull;
    c->mdr = get32(p) & kCx4Mask24; c->rom_reg = get32(p) & kCx4Mask24;
    c->ram_reg = get32(p) & kCx4Mask24; c->mar = get32(p) & kCx4Mask24; c->dpr = get32(p) & kCx4Mask24;
    for (uint32_t& r : c->gpr) r = get32(p) & kCx4Mask24;
    get32(p);
    c->lock = flag(get8(p)); c->halt = flag(get8(p)); c->irq_disable = flag(get8(p)); c->rom_select = flag(get8(p));
    std::memcpy(c->vectors, p, 32);
    p += 32;
    // Three bits, as in $7F50, so an access costs 1 to 8 cycles.
    c->rom_wait = (uint8_t)(get8(p) & 7); c->ram_wait = (uint8_t)(get8(p) & 7);
    c->suspend_enable = flag(get8(p)); c->suspend_duration = (uint8_t)get8(p);
    // cache_page indexes two-element arrays, so a larger value would reach outside them.
    c->cache_enable = flag(get8(p)); c->cache_page = (uint8_t)(get8(p) & 1);
    c->cache_lock[0] = flag(get8(p)); c->cache_lock[1] = flag(get8(p));
    c->page_address[0] = get32(p) & kCx4Mask24; c->page_address[1] = get32(p) & kCx4Mask24;
    c->cache_base = get32(p) & kCx4Mask24;
    c->cache_pb = (uint16_t)(get16(p) & 0x7FFF); c->cache_pc = (uint8_t)get8(p); get8(p);
    c->dma_enable = flag(get8(p)); get8(p); get16(p);
    c->dma_source = get32(p) & kCx4Mask24; c->dma_target = get32(p) & kCx4Mask24;
    c->dma_length = (uint16_t)get16(p); get16(p);
    c->bus_enable = flag(get8(p)); c->bus_reading = flag(get8(p)); c->bus_writing = flag(get8(p));
    c->bus_pending = (uint8_t)get8(p);
    c->bus_address = get32(p) & kCx4Mask24;
    // 23 bits, the combined width of a 15-bit pb and an 8-bit pc.
    for (uint32_t& e : c->stack) e = get32(p) & 0x7FFFFF;
    c->irq_flag = flag(get8(p));
    // Between runs the chip never owes cycles (a run pays its debt or drops
    // it), so a loaded debt is taken as none: it would bound the next run's
    // budget and tick count.
    c->owed = (int64_t)get64(p);
    if (c->owed > 0) c->owed = 0;
    c->remainder = get32(p);
}

} // namespace

// ---- Life cycle -------------------------------------------------------------
Cx4State* cx4_create(const uint8_t* rom, uint32_t rom_size, uint8_t* ram, uint32_t ram_size) {
    // calloc clears the fields that cx4_reset leaves alone, such as the start log, the counters
    // and run_in_progress. The record borrows rom and ram, so both must outlive it.
    Cx4State* cx4 = (Cx4State*)std::calloc(1, sizeof(Cx4State));
    if (!cx4) return nullptr;
    cx4->rom = rom;
    // A null pointer forces the size to 0. The bus functions test the size before they divide by
    // it or touch the pointer.
    cx4->rom_size = rom ? rom_size : 0;
    cx4->ram = ram;
    cx4->ram_size = ram ? ram_size : 0;
    cx4_reset(cx4);
    return cx4;
}

// Frees the record alone; the ROM and RAM buffers stay with the caller.
void cx4_free(Cx4State* cx4) { std::free(cx4); }

// Returns the chip to its idle state but keeps the memory pointers, the start log and the
// diagnostic counters, which therefore go on counting across resets.
void cx4_reset(Cx4State* cx4) {
    if (!cx4) return;
    std::memset(cx4->cache, 0, sizeof cx4->cache);
    std::memset(cx4->data_ram, 0, sizeof cx4->data_ram);
    cx4->pb = 0; cx4->pc = 0;
    cx4->n = cx4->z = cx4->c = cx4->v = cx4->i = 0;
    cx4->a = 0; cx4->p = 0; cx4->mul = 0;
    cx4->mdr = cx4->rom_reg = cx4->ram_reg = cx4->mar = cx4->dpr = 0;
    std::memset(cx4->gpr, 0, sizeof cx4->gpr);
    cx4->lock = 0; cx4->irq_disable = 0;
    std::memset(cx4->vectors, 0, sizeof cx4->vectors);
    cx4->suspend_enable = cx4->suspend_duration = 0;
    cx4->cache_enable = cx4->cache_page = cx4->cache_lock[0] = cx4->cache_lock[1] = 0;
    cx4->page_address[0] = cx4->page_address[1] = 0;
    cx4->cache_base = 0; cx4->cache_pb = 0; cx4->cache_pc = 0;
    cx4->dma_enable = 0; cx4->dma_source = cx4->dma_target = 0; cx4->dma_length = 0;
    cx4->bus_enable = cx4->bus_reading = cx4->bus_writing = cx4->bus_pending = 0;
    cx4->bus_address = 0;
    std::memset(cx4->stack, 0, sizeof cx4->stack);
    // Halted means idle until a write to $7F4F starts a program. It also lets the first writes to
    // $7F47 and $7F48 start their transfers.
    cx4->halt = 1;
    cx4->rom_select = 1;
    // A wait value of 3 makes a ROM access cost 4 cycles; $7F50 reads $33 after a reset.
    cx4->rom_wait = 3;
    cx4->ram_wait = 3;
    cx4->irq_flag = 0;
    cx4->owed = 0;
    cx4->remainder = 0;
    // The next cx4_run counts from master clock 0. If the chip is still idle then, that time is
    // discarded; if a program was started first, it is all credited to the program.
    cx4->anchor = 0;
}

// ---- Console CPU window -----------------------------------------------------
uint8_t cx4_read(Cx4State* cx4, uint32_t addr) {
    if (!cx4) return 0;
    const uint32_t a = addr & 0xFFFF;
    // Data RAM appears at $6000 and again at $7000: $6005 and $7005 both give index 5. Stopping at
    // $xC00 keeps the index inside the array.
    if ((a >= 0x6000 && a < 0x6C00) || (a >= 0x7000 && a < 0x7C00)) return cx4->data_ram[a & 0xFFF];
    if ((a >= 0x6C00 && a < 0x7000) || a >= 0x7C00) {
        if (a >= 0x8000) return 0;
        // Registers also appear twice and are folded onto $7C00-$7FFF, so $6F40 becomes $7F40 and
        // cx4_read_io needs to know one address for each.
        return cx4_read_io(cx4, (uint16_t)(0x7C00 | (a & 0x3FF)));
    }
    return 0;
}

void cx4_write(Cx4State* cx4, uint32_t addr, uint8_t value) {
    if (!cx4) return;
    const uint32_t a = addr & 0xFFFF;
    if ((a >= 0x6000 && a < 0x6C00) || (a >= 0x7000 && a < 0x7C00)) {
        cx4->data_ram[a & 0xFFF] = value;
    } else if ((a >= 0x6C00 && a < 0x7000) || (a >= 0x7C00 && a < 0x8000)) {
        // Uses the same folding as cx4_read. The register changes at once, but the work it arms
        // waits for cx4_run.
        cx4_write_io(cx4, (uint16_t)(0x7C00 | (a & 0x3FF)), value);
    }
}

uint8_t* cx4_ram_pointer(Cx4State* cx4, uint32_t addr24) {
    if (!cx4) return nullptr;
    const uint32_t a = addr24 & 0xFFFF;
    // Gives a pointer for data RAM only. Register bytes are computed on each read and have no
    // address, so for those the caller gets null and must use cx4_read.
    if ((a >= 0x6000 && a < 0x6C00) || (a >= 0x7000 && a < 0x7C00)) return &cx4->data_ram[a & 0xFFF];
    return nullptr;
}

uint8_t cx4_read_io(Cx4State* cx4, uint16_t reg) {
    if (reg >= 0x7F40 && reg <= 0x7F42) return (uint8_t)(cx4->dma_source >> (8 * (reg - 0x7F40)));
    if (reg == 0x7F43) return (uint8_t)cx4->dma_length;
    if (reg == 0x7F44) return (uint8_t)(cx4->dma_length >> 8);
    if (reg >= 0x7F45 && reg <= 0x7F47) return (uint8_t)(cx4->dma_target >> (8 * (reg - 0x7F45)));
    if (reg == 0x7F48) return cx4->cache_page;
    if (reg >= 0x7F49 && reg <= 0x7F4B) return (uint8_t)(cx4->cache_base >> (8 * (reg - 0x7F49)));
    if (reg == 0x7F4C) return (uint8_t)((cx4->cache_lock[1] << 1) | cx4->cache_lock[0]);
    if (reg == 0x7F4D) return (uint8_t)cx4->cache_pb;
    if (reg == 0x7F4E) return (uint8_t)(cx4->cache_pb >> 8);
    if (reg == 0x7F4F) return cx4->cache_pc;
    if (reg == 0x7F50) return (uint8_t)((cx4->rom_wait << 4) | cx4->ram_wait);
    if (reg == 0x7F51) return cx4->irq_disable;
    if (reg == 0x7F52) return cx4->rom_select;
    // Apart from $7F58 and $7F5A, this whole range reads as the status byte, although writes to
    // these addresses do different things.
    if (reg >= 0x7F53 && reg <= 0x7F5F) {
        if (reg == 0x7F58 || reg == 0x7F5A) return 0;
        return status_byte(cx4);
    }
    if (reg >= 0x7F60 && reg <= 0x7F7F) return cx4->vectors[reg & 0x1F];
    if ((reg >= 0x7F80 && reg <= 0x7FAF) || (reg >= 0x7FC0 && reg <= 0x7FEF)) {
        // Sixteen 24-bit registers take 48 bytes, visible at $7F80 and again at $7FC0. For $7F84,
        // o is 4, which selects gpr[1] and its middle byte.
        const uint32_t o = reg & 0x3F;
        return (uint8_t)(cx4->gpr[o / 3] >> (8 * (o % 3)));
    }
    return 0;
}

void cx4_write_io(Cx4State* cx4, uint16_t reg, uint8_t value) {
    if (reg >= 0x7F40 && reg <= 0x7F42) {
        set_byte24(&cx4->dma_source, reg - 0x7F40, value);
    } else if (reg == 0x7F43) {
        cx4->dma_length = (uint16_t)((cx4->dma_length & 0xFF00) | value);
    } else if (reg == 0x7F44) {
        cx4->dma_length = (uint16_t)((cx4->dma_length & 0x00FF) | (value << 8));
    } else if (reg >= 0x7F45 && reg <= 0x7F47) {
        set_byte24(&cx4->dma_target, reg - 0x7F45, value);
        // Writing the target's top byte starts the DMA, so source, length and the lower target
        // bytes must be written first. While a program runs, the write changes the address and
        // starts nothing.
        if (reg == 0x7F47 && cx4->halt) cx4->dma_enable = 1;
    } else if (reg == 0x7F48) {
        cx4->cache_page = value & 1;
        // The write both selects the page and requests a load, which uses the cache base and pb in
        // force when cx4_tick gets to it.
        if (cx4->halt) cx4->cache_enable = 1;
    } else if (reg >= 0x7F49 && reg <= 0x7F4B) {
        set_byte24(&cx4->cache_base, reg - 0x7F49, value);
    } else if (reg == 0x7F4C) {
        cx4->cache_lock[0] = value & 1;
        cx4->cache_lock[1] = (value >> 1) & 1;
    } else if (reg == 0x7F4D) {
        cx4->cache_pb = (uint16_t)((cx4->cache_pb & 0x7F00) | value);
    } else if (reg == 0x7F4E) {
        cx4->cache_pb = (uint16_t)(((value << 8) | (cx4->cache_pb & 0xFF)) & 0x7FFF);
    } else if (reg == 0x7F4F) {
        cx4->cache_pc = value;
        // This write starts the program, so the cache base and the page in $7F4D-$7F4E have to be
        // set before it. During a running program it only stores the value.
        if (cx4->halt) start_program(cx4, value);
    } else if (reg == 0x7F50) {
        cx4->ram_wait = value & 7;
        cx4->rom_wait = (value >> 4) & 7;
    } else if (reg == 0x7F51) {
        cx4->irq_disable = value & 1;
        // Disabling the interrupt also withdraws one that is already raised, both the status bit
        // and the flag the console polls.
        if (value & 1) {
            cx4->i = 0;
            cx4->irq_flag = 0;
        }
    } else if (reg == 0x7F52) {
        cx4->rom_select = value & 1;
    } else if (reg == 0x7F53) {
        // Any value stops the chip and releases a DMA lock. An armed DMA or cache load stays
        // armed.
        cx4->lock = 0;
        cx4->halt = 1;
    } else if (reg >= 0x7F55 && reg <= 0x7F5C) {
        cx4->suspend_enable = 1;
        // The register address carries the length: $7F56 suspends for 32 cycles and $7F5C for 224.
        // $7F55 gives 0, which cx4_tick takes as suspended until $7F5D is written.
        cx4->suspend_duration = (uint8_t)((reg - 0x7F55) * 32);
    } else if (reg == 0x7F5D) {
        cx4->suspend_enable = 0;
    } else if (reg == 0x7F5E) {
        // Clears the status bit only; irq_flag stays set until $7F51, cx4_clear_irq_flag or a
        // reset clears it.
        cx4->i = 0;
    } else if (reg >= 0x7F60 && reg <= 0x7F7F) {
        cx4->vectors[reg & 0x1F] = value;
    } else if ((reg >= 0x7F80 && reg <= 0x7FAF) || (reg >= 0x7FC0 && reg <= 0x7FEF)) {
        const uint32_t o = reg & 0x3F;
        set_byte24(&cx4->gpr[o / 3], o % 3, value);
    }
}

uint8_t cx4_busy(const Cx4State* cx4) {
    if (!cx4) return 0;
    return (cx4->cache_enable || cx4->dma_enable || cx4->bus_enable) ? 1 : 0;
}

// A halted chip still counts as running while a transfer is pending, so cx4_run does not treat it
// as idle.
bool cx4_running(const Cx4State* cx4) { return cx4_busy(cx4) || !cx4->halt; }

uint8_t cx4_read_vector(Cx4State* cx4, uint32_t addr) {
    if (!cx4) return 0;
    // Keeps the low six bits of the address: $FFEA gives $2A, so $7F6A is read, which is
    // vectors[$0A]. Addresses whose low six bits are below $20 reach the registers from $7F40 on.
    return cx4_read_io(cx4, (uint16_t)(0x7F40 + (addr & 0x3F)));
}

uint8_t cx4_irq_flag(const Cx4State* cx4) { return cx4 ? cx4->irq_flag : 0; }

void cx4_clear_irq_flag(Cx4State* cx4) {
    if (cx4) cx4->irq_flag = 0;
}

// ---- The chip's own bus -----------------------------------------------------
uint8_t cx4_bus_read(Cx4State* cx4, uint32_t addr24) {
    const uint32_t a = addr24 & kCx4Mask24;
    if (is_rom(a)) {
        if (!cx4->rom_size) return 0;
        // Drops address bit 15 and packs the banks as 32 KiB pieces: $01:8000 becomes offset
        // $8000. The modulo repeats a smaller ROM.
        const uint32_t off = ((a & 0x3F0000) >> 1) | (a & 0x7FFF);
        return cx4->rom[off % cx4->rom_size];
    }
    if (is_ram(a)) {
        if (!cx4->ram_size) return 0;
        // The same packing for RAM, with three bank bits: $71:0000 becomes offset $8000.
        const uint32_t off = ((a & 0x70000) >> 1) | (a & 0x7FFF);
        return cx4->ram[off % cx4->ram_size];
    }
    // Going through cx4_read lets the chip, and its DMA, see its own data RAM and registers just
    // as the console does.
    if (in_window(a)) return cx4_read(cx4, a);
    return 0;
}

void cx4_bus_write(Cx4State* cx4, uint32_t addr24, uint8_t value) {
    const uint32_t a = addr24 & kCx4Mask24;
    if (is_rom(a)) return;
    if (is_ram(a)) {
        if (!cx4->ram_size) return;
        const uint32_t off = ((a & 0x70000) >> 1) | (a & 0x7FFF);
        cx4->ram[off % cx4->ram_size] = value;
        return;
    }
    if (in_window(a)) cx4_write(cx4, a, value);
}

uint32_t cx4_wait_states(const Cx4State* cx4, uint32_t addr24) {
    // Gives the cost of one access, at least 1 cycle, so the steps that charge it always make
    // progress.
    if (is_rom(addr24)) return cx4->rom_wait + 1u;
    if (is_ram(addr24)) return cx4->ram_wait + 1u;
    return 1;
}

// ---- Scheduling ---------------------------------------------------------------
void cx4_clock(Cx4State* cx4, uint32_t cycles) {
    // May take owed below zero, since a step is not split. The excess is subtracted from the next
    // run's time.
    cx4->owed -= cycles;
    if (!cx4->bus_enable) return;
    // A delayed access completes on the call that uses up its remaining count: with 4 pending, a
    // charge of 1 leaves 3, while a charge of 4 or more performs it now.
    if (cx4->bus_pending > cycles) {
        cx4->bus_pending = (uint8_t)(cx4->bus_pending - cycles);
        return;
    }
    const bool reading = cx4->bus_reading != 0;
    // The access is marked finished before it is carried out, so if it reads the status register
    // it does not see itself as busy. The direction is saved above because it is cleared here.
    cx4->bus_enable = 0;
    cx4->bus_pending = 0;
    cx4->bus_reading = 0;
    cx4->bus_writing = 0;
    if (reading)
        cx4->mdr = cx4_bus_read(cx4, cx4->bus_address);
    else
        cx4_bus_write(cx4, cx4->bus_address, (uint8_t)cx4->mdr);
}

void cx4_halt(Cx4State* cx4) {
    cx4->halt = 1;
    // With the interrupt disabled the chip halts silently, and the console has to poll the running
    // bit in the status byte to notice.
    if (!cx4->irq_disable) {
        cx4->i = 1;
        cx4->irq_flag = 1;
    }
}

bool cx4_cache_load(Cx4State* cx4) {
    // A page is 256 words of 2 bytes, hence the shift by 9: with base $8200, pb 1 loads from
    // $8400.
    uint32_t address = (((uint32_t)cx4->pb << 9) + cx4->cache_base) & kCx4Mask24;
    const uint32_t cur = cx4->cache_page & 1;
    if (cx4->page_address[cur] == address) return true;
    if (cx4->page_address[cur ^ 1] == address) {
        cx4->cache_page = (uint8_t)(cur ^ 1);
        return true;
    }
    // Prefers the page not in use, so the current one stays available. If that page is locked, the
    // current one is replaced; if both are locked, the load is given up and the request dropped.
    uint32_t chosen = cur ^ 1;
    if (cx4->cache_lock[chosen]) chosen = cur;
    if (cx4->cache_lock[chosen]) {
        cx4->cache_enable = 0;
        return false;
    }
    cx4->cache_page = (uint8_t)chosen;
    cx4->page_address[chosen] = address;
    for (uint32_t w = 0; w < 256; ++w) {
        // Charged once for each 16-bit word, not for each byte. A full page from ROM at the reset
        // wait states costs 256 * 4 = 1024 cycles.
        cx4_clock(cx4, cx4_wait_states(cx4, address));
        const uint32_t lo = cx4_bus_read(cx4, address);
        const uint32_t hi = cx4_bus_read(cx4, (address + 1) & kCx4Mask24);
        cx4->cache[chosen][w] = (uint16_t)(lo | (hi << 8));
        address = (address + 2) & kCx4Mask24;
    }
    cx4->cache_enable = 0;
    return true;
}

void cx4_tick(Cx4State* cx4) {
    // The order of the tests is the priority: a lock holds everything, a suspension holds the
    // rest, and a cache load or DMA finishes before the program continues.
    if (cx4->lock) {
        cx4_clock(cx4, 1);
    } else if (cx4->suspend_enable) {
        // Without a length, cycles pass one at a time until a write to $7F5D. A timed suspension
        // is paid in one step and then ends by itself.
        if (cx4->suspend_duration == 0) {
            cx4_clock(cx4, 1);
        } else {
            cx4_clock(cx4, cx4->suspend_duration);
            cx4->suspend_duration = 0;
            cx4->suspend_enable = 0;
        }
    } else if (cx4->cache_enable) {
        cx4_cache_load(cx4);
    } else if (cx4->dma_enable) {
        cx4_dma(cx4);
    } else if (!cx4->halt) {
        cx4_execute_next(cx4);
    } else {
        // Reached when a program halts during a run: the rest of the debt is spent one cycle at a
        // time.
        cx4_clock(cx4, 1);
    }
}

void cx4_run(Cx4State* cx4, uint64_t master_clock) {
    // A call that arrives while the loop below is active returns at once, without moving the
    // anchor, so its time is picked up by a later run.
    if (!cx4 || cx4->run_in_progress) return;
    // A clock that stood still or went back gives no time; the anchor follows it, because the
    // unsigned subtraction below would otherwise wrap to a huge value.
    if (master_clock <= cx4->anchor) {
        cx4->anchor = master_clock;
        return;
    }
    // Converts master clocks to chip cycles and carries the division's remainder, so rounding
    // never loses time. With an invented ratio of 20 to 21, 10 clocks give 200: 9 cycles, 11 left
    // over. The next 10 give 211: 10 cycles, 1 left over.
    const uint64_t t = (master_clock - cx4->anchor) * kCx4Hz + cx4->remainder;
    cx4->anchor = master_clock;
    cx4->owed += (int64_t)(t / kCx4MasterHz);
    cx4->remainder = (uint32_t)(t % kCx4MasterHz);
    // An earlier step overpaid and this call did not make up for it, so there is nothing to run
    // yet.
    if (cx4->owed <= 0) return;
    // A locked or suspended chip is not idle: it has to go through the loop so that its time
    // passes.
    if (!cx4_running(cx4) && !cx4->lock && !cx4->suspend_enable) {
        cx4->owed = 0; // an idle chip does not bank time
        return;
    }
    cx4->run_in_progress = 1;
    // If every step paid at least one cycle, owed steps would be enough. The extra 4096 allow for
    // steps that pay nothing, and the limit keeps the loop from hanging.
    int64_t budget = cx4->owed + 4096;
    bool tripped = false;
    while (cx4->owed > 0) {
        if (budget <= 0) {
            tripped = true;
            break;
        }
        --budget;
        cx4_tick(cx4);
    }
    if (tripped) {
        if (g_guard_trips++ == 0) std::fprintf(stderr, "[cx4] sync guard tripped — DSP is not converging\n");
        // Drops the debt, so the next run starts from new time and not from a backlog that could
        // not be paid.
        cx4->owed = 0;
    }
    cx4->run_in_progress = 0;
}

// ---- Snapshot -----------------------------------------------------------------
void cx4_save_state(Cx4State* cx4, StateStream* stream) {
    if (!cx4 || !stream) return;
    // Ties the layout to its declared size: two cache pages of 512 bytes, data RAM, the register
    // and I/O blocks, eight stack words, then irq_flag, owed and remainder. A field added to pack
    // needs its bytes added here.
    static_assert(1024 + kCx4DataRamSize + 112 + 84 + 32 + 1 + 8 + 4 == kCx4StateBytes);
    uint8_t buffer[kCx4StateBytes];
    pack(cx4, buffer);
    state_transfer(stream, buffer, sizeof buffer);
    // Unpacks only on a load that succeeded, so a short or failed stream leaves the chip as it
    // was.
    if (!state_stream_writing(stream) && !state_stream_failed(stream)) unpack(cx4, buffer);
}

// ---- Diagnostics ----------------------------------------------------------------
uint32_t cx4_data_rom_ready(const Cx4State* cx4) { return cx4 ? cx4->data_rom_ready : 0; }
uint32_t cx4_start_count(const Cx4State* cx4) { return cx4 ? cx4->start_count : 0; }

// Copies the latest starts, oldest first, and returns how many. Limits are the ring size, the
// starts made so far and n.
uint32_t cx4_copy_starts(const Cx4State* cx4, Cx4StartRecord* out, uint32_t n) {
    if (!cx4 || !out) return 0;
    uint32_t count = cx4->start_count < kCx4StartRing ? cx4->start_count : kCx4StartRing;
    if (n < count) count = n;
    // With 5 starts logged and room for 3, first is 2 and records 2, 3 and 4 are copied.
    const uint32_t first = cx4->start_count - count;
    for (uint32_t k = 0; k < count; ++k) out[k] = cx4->starts[(first + k) & (kCx4StartRing - 1)];
    return count;
}

uint64_t cx4_instruction_count(const Cx4State* cx4) { return cx4 ? cx4->instructions : 0; }
uint32_t cx4_rdrom_count(const Cx4State* cx4) { return cx4 ? cx4->rdrom_count : 0; }

uint32_t cx4_rdrom_quarter_count(const Cx4State* cx4, uint32_t quarter) {
    // A quarter above 3 returns 0 and does not read past the array.
    return (cx4 && quarter < 4) ? cx4->rdrom_quarter[quarter] : 0;
}

uint32_t cx4_rdrom_distinct(const Cx4State* cx4) {
    if (!cx4) return 0;
    uint32_t n = 0;
    // Counts set bits, so setting the same bit again for a repeated read adds nothing.
    for (uint64_t w : cx4->rdrom_map) n += (uint32_t)__builtin_popcountll(w);
    return n;
}

void cx4_rdrom_range(const Cx4State* cx4, uint32_t* lowest, uint32_t* highest) {
    // Without a record or a noted range, both results are 0, which looks the same as a range
    // holding only address 0. Either pointer may be null if the caller does not need that end.
    const bool set = cx4 && cx4->rdrom_range_set;
    if (lowest) *lowest = set ? cx4->rdrom_low : 0;
    if (highest) *highest = set ? cx4->rdrom_high : 0;
}

// Reads 1 after cx4_dma refused a transfer, until $7F53 is written or the chip is reset.
uint8_t cx4_locked(const Cx4State* cx4) { return cx4 ? cx4->lock : 0; }
