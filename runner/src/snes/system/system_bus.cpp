// The console's system bus: address decoding of everything the core's inline
// paths leave (I/O window, cartridge windows, SRAM, ROM), the plain ROM pages
// the inline paths read, and the links the core reaches the console through.
#include "system_bus.h"

#include "interp/bridge_bus.h"

#include "snes/cart/cart.h"
#include "console.h"
#include "snes/coproc/cx4/cx4.h"
#include "util/env.h"
#include "dma.h"
#include "io_routing.h"
#include "recomp_stack.h"
#include "snes/coproc/sa1/sa1.h"
#include "snes/coproc/superfx/superfx.h"

#include <cstdio>

namespace {

bool system_bank(uint8_t bank) { return !(bank & 0x40); }
bool io_window(uint8_t bank, uint16_t addr) { return system_bank(bank) && addr >= 0x2000 && addr < 0x6000; }
bool apu_port(uint16_t addr) { return addr >= 0x2140 && addr < 0x2180; }

// Cartridge windows that the cartridge answers itself.
bool cart_window(uint8_t bank, uint16_t addr) {
    switch (g_bus.map_type) {
    case kMapSuperFx:
    case kMapSa1:
        return true;
    case kMapCx4:
        return system_bank(bank) && addr >= 0x6000 && addr < 0x8000;
    case kMapDsp1Lorom:
    case kMapDsp1Hirom:
        return (bank & 0x7F) < 0x20 && addr >= 0x6000 && addr < 0x8000;
    default:
        return false;
    }
}

void note_touch(uint16_t addr) {
    g_bus.io_touch += 256;
    if (apu_port(addr)) g_bus.apu_touch += 256;
}

} // namespace

namespace {

// A page reads plain ROM when no byte of it takes another path of the slow
// read and its ROM bytes form one run of the image. The windows and the map's
// seams all fall on 8 KiB boundaries; the run is sampled every 256 bytes.
const uint8_t* plain_rom_page(uint32_t page) {
    CartState* cart = g_bus.cart;
    const uint8_t bank = static_cast<uint8_t>(page >> 3);
    const uint16_t first = static_cast<uint16_t>((page & 7) << 13);
    const uint16_t last = static_cast<uint16_t>(first + 0x1FFF);
    const uint16_t ends[2] = {first, last};
    for (uint16_t a : ends) {
        if (wram_offset(bank, a) >= 0 || io_window(bank, a) || cart_window(bank, a) || sram_offset(bank, a) >= 0)
            return nullptr;
    }
    const uint8_t* base = cart_rom_pointer(cart, bank, first);
    if (!base) return nullptr;
    for (uint32_t i = 0x100; i <= 0x2000; i += 0x100) {
        const uint16_t a = static_cast<uint16_t>(first + (i == 0x2000 ? 0x1FFF : i));
        if (cart_rom_pointer(cart, bank, a) != base + (a - first)) return nullptr;
    }
    return base;
}

void build_rom_pages() {
    const bool plain = g_bus.cart && g_bus.cart->rom &&
                       (g_bus.map_type == kMapLorom || g_bus.map_type == kMapHirom ||
                        g_bus.map_type == kMapDsp1Lorom || g_bus.map_type == kMapDsp1Hirom);
    for (uint32_t page = 0; page < 2048; ++page) g_bus_rom_pages[page] = plain ? plain_rom_page(page) : nullptr;
}

} // namespace

namespace {

const uint8_t g_no_irq_flag = 0;

// The cartridge's coprocessors hold the CPU's IRQ line.
bool coprocessor_irq() {
    CartState* cart = g_bus.cart;
    if (!cart) return false;
    if (cart->gsu && cart->gsu->irq_request) return true;
    if (cart->cx4 && cx4_irq_flag(cart->cx4)) return true;
    if (cart->sa1 && sa1_cpu_irq_pending(cart->sa1)) return true;
    return false;
}

void advance_clock(uint64_t master_clock) {
    if (g_bus.console) console_advance_clock(g_bus.console, master_clock);
}

void run_coprocessor(uint64_t master_clock) { bus_run_cartridge_chips(master_clock); }

void apu_credit(double cycles) {
    ConsoleState* con = g_bus.console;
    if (!con) return;
    console_apu_credit_later(con, cycles);
}

uint64_t beam_horizon() { return g_bus.console ? console_beam_horizon(g_bus.console) : 0; }

uint64_t hvbjoy_steady() { return g_bus.console ? console_hvbjoy_steady(g_bus.console) : 0; }

// What an interpreted access off the bridge's fast paths asks of its step
// loop. The beam's place is read by $2137 (the counter latch) and $4212,
// and by a $4201 write (the WRIO latch); the horizon depends on $4200 and
// $4207-$420A; a general DMA reaches them only through those addresses.
// The IRQ flag ($4211) needs no catch-up: the beam left behind stops short
// of its horizon, the IRQ's position, so bringing it up could not raise the
// flag, and the read only lowers the line (the loop's next look sees it).
// Everything else in the I/O window (the PPU, APU and DMA registers, the
// WRAM port, the math unit, the joypads) and the cartridge beyond it
// neither look at the beam nor change what it watches; only the FastROM
// flag ($420D) changes the clocks of a cached code page. With a coprocessor
// every access asks everything.
inline __attribute__((always_inline)) uint8_t io_asks(uint32_t addr24, uint8_t value, int write) {
    ConsoleState* con = g_bus.console;
    if (!con || g_bus.coprocessor) return kBridgeIoBeam | kBridgeIoCodePage;
    const uint16_t o = static_cast<uint16_t>(addr24);
    // Neither $2137 nor $4200-$421F, or banks $40-$7F and $C0-$FF.
    if (((o & 0xFFE0) != 0x4200 && o != 0x2137) || (addr24 & 0x400000)) return 0;
    if (!write) return o == 0x2137 || o == 0x4212 ? kBridgeIoBeam : 0;
    switch (o) {
    case 0x4200:
    case 0x4201:
    case 0x4207:
    case 0x4208:
    case 0x4209:
    case 0x420A:
        return kBridgeIoBeam;
    case 0x420B:
        return con->dma && dma_general_reaches_timing(con->dma, value) ? kBridgeIoBeam | kBridgeIoCodePage : 0;
    case 0x420D:
        return kBridgeIoCodePage;
    default:
        return 0;
    }
}

// The interpreter bridge's byte access to an I/O register (g_bridge_io_write8
// and g_bridge_io_read8: system banks, $2000-$5FFF, the APU ports aside),
// served here at once: what the access asks of the bridge's step loop, its
// accounting, then the bus address, open bus, write trace and touch count
// and the register's handler, exactly as bridge_write8_slow / bridge_read8_slow
// and bus_write8 / bus_read8 through bus_write8_general / bus_read8_general
// reach it. Left to that general path (0, nothing done) unless this bus's
// links and its own answer to g_bridge_io_asks are installed, a console is
// configured and no coprocessor shares the window.
inline bool io_direct() { return g_bus.console && !g_bus.coprocessor && g_bridge_io_asks == io_asks; }
inline bool io_direct_write() { return io_direct() && g_bus_links.write8 == bus_write8_general; }

// An access's clocks in the I/O window of a system bank ($2000-$5FFF), as
// bridge_access_clocks gives them: 12 for $4000-$41FF, 6 elsewhere.
inline uint32_t io_access_unit(uint16_t o) {
    return bridge_access_unit(static_cast<uint16_t>(o - 0x4000) < 0x200 ? 12 : 6);
}

// What every write that this bus serves for the bridge notes before the
// registers' handlers: the access's clocks, the bridge's write and progress
// counts, the bus address, open bus (the low byte), the write traces (where
// `traced`) and the touch count, as bridge_write8_slow / write16_io and
// bus_write8_general / bus_write16_general note them. width: 1 for a byte,
// 2 for a word written low byte first.
inline __attribute__((always_inline)) void note_io_write(RecompCpu* cpu, uint32_t addr24, uint16_t value,
                                                         int width, uint32_t clocks, bool traced) {
    BridgeBusState& b = g_bridge_bus;
    b.access_acc += clocks;
    bridge_count_writes(b, 1);
    g_bus_address = addr24;
    cpu->open_bus = static_cast<uint8_t>(value);
    if (traced) wlog_bus_write(static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24), value, width);
    g_bus.io_touch += 256;
}

// The byte write of bridge_io_write8 once io_direct_write holds, out of line.
__attribute__((noinline)) int bridge_io_write8_full(RecompCpu* cpu, uint32_t addr24, uint8_t value) {
    const uint16_t addr = static_cast<uint16_t>(addr24);
    const uint8_t asks = io_asks(addr24, value, 1);
    if (asks & kBridgeIoBeam) bridge_beam_sync(cpu);
    if (asks & kBridgeIoCodePage) bridge_code_page_drop();
    note_io_write(cpu, addr24, value, 1, io_access_unit(addr), true);
    io_write8(addr, value);
    return 1;
}

int bridge_io_write8(RecompCpu* cpu, uint32_t addr24, uint8_t value) {
    if (!io_direct_write()) return 0;
    const uint16_t addr = static_cast<uint16_t>(addr24);
    // A DMA register with no write trace on: it asks nothing of the step
    // loop (io_asks) and io_write8 only stores it, so it is stored here with
    // nothing to call out to (so no registers to save).
    if ((addr & 0xFF80) == 0x4300 && !speculation_active() && wlog_writes_quiet()) {
        note_io_write(cpu, addr24, value, 1, bridge_access_unit(6), false);
        dma_write_channel_register(&g_bus.console->dma->channels[(addr >> 4) & 7], static_cast<uint8_t>(addr),
                                   value);
        return 1;
    }
    return bridge_io_write8_full(cpu, addr24, value);
}

// A word of two I/O registers written low byte first (the bridge's I/O
// pair, its low byte no APU port), as write16_io and bus_write16_general
// write it.
int bridge_io_write16(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value) {
    if (!io_direct_write() || g_bus_links.write16 != bus_write16_general || (low >> 24)) return 0;
    const uint8_t asks =
        io_asks(low, static_cast<uint8_t>(value), 1) | io_asks(high, static_cast<uint8_t>(value >> 8), 1);
    if (asks & kBridgeIoBeam) bridge_beam_sync(cpu);
    if (asks & kBridgeIoCodePage) bridge_code_page_drop();
    const uint16_t addr = static_cast<uint16_t>(low);
    note_io_write(cpu, low, value, 2, io_access_unit(addr) + io_access_unit(static_cast<uint16_t>(high)), true);
    if ((addr & 0xFF80) == 0x4300 && addr != 0x437F && !speculation_active()) {
        // Two DMA registers: io_write16 stores them low byte first, as here.
        DmaChannel* const channels = g_bus.console->dma->channels;
        const uint16_t next = static_cast<uint16_t>(addr + 1);
        dma_write_channel_register(&channels[(addr >> 4) & 7], static_cast<uint8_t>(addr),
                                   static_cast<uint8_t>(value));
        dma_write_channel_register(&channels[(next >> 4) & 7], static_cast<uint8_t>(next),
                                   static_cast<uint8_t>(value >> 8));
    } else {
        io_write16(addr, value);
    }
    cpu->open_bus = static_cast<uint8_t>(value >> 8);
    return 1;
}

int bridge_io_read8(RecompCpu* cpu, uint32_t addr24, uint8_t* out) {
    if (!io_direct() || g_bus_links.read8 != bus_read8_general) return 0;
    if (io_asks(addr24, 0, 0) & kBridgeIoBeam) bridge_beam_sync(cpu);
    g_bridge_bus.access_acc += io_access_unit(static_cast<uint16_t>(addr24));
    g_bus_address = addr24;
    g_bus.io_touch += 256;
    const uint8_t v = io_read8(static_cast<uint16_t>(addr24), cpu->open_bus);
    cpu->open_bus = v;
    *out = v;
    return 1;
}

const BusLinks kSystemBusLinks = {bus_read8_general, bus_read16_general, bus_write8_general, bus_write16_general,
                                  advance_clock,     run_coprocessor,    coprocessor_irq,    apu_credit,
                                  beam_horizon};

} // namespace

void bus_configure(ConsoleState* console, CartState* cart, const uint8_t* rom_base, uint32_t rom_size) {
    bus_set_links(&kSystemBusLinks);
    g_bridge_hvbjoy_steady = hvbjoy_steady;
    g_bridge_io_asks = io_asks;
    g_bridge_io_write8 = bridge_io_write8;
    g_bridge_io_read8 = bridge_io_read8;
    g_bridge_io_write16 = bridge_io_write16;
    g_bus.console = console;
    g_bus.irq_flag = console ? &console->irq_flag : &g_no_irq_flag;
    g_bus.coprocessor = cart && cart_has_coprocessor(cart);
    g_bus.sa1 = cart && cart->map_type == kMapSa1 && cart->sa1;
    g_bus.cart = cart;
    // The cartridge's copy of the CPU's latest bus address goes on from where
    // it stood.
    if (cart) g_bus_address = cart->last_bus_address;
    g_bus.map_type = cart ? cart->map_type : 0;
    g_bus.sram = cart ? cart->sram : nullptr;
    g_bus.sram_size = cart ? cart->sram_size : 0;
    g_bus.rom_base = rom_base;
    g_bus.rom_size = rom_size;
    build_rom_pages();
}

int32_t sram_offset(uint8_t bank, uint16_t addr) {
    if (!g_bus.sram || g_bus.sram_size == 0) return -1;
    uint32_t mask = g_bus.sram_size - 1;
    uint8_t type = g_bus.map_type;
    if (type == kMapLorom && ((bank >= 0x70 && bank <= 0x7D) || (bank >= 0xF0 && bank <= 0xFD)) &&
        addr < 0x8000)
        return static_cast<int32_t>((addr | (bank & 0x0F) << 15) & mask);
    if ((type == kMapDsp1Lorom || type == kMapDsp1Hirom) && (bank & 0x7F) >= 0x20 &&
        (bank & 0x7F) <= 0x3F && addr >= 0x6000 && addr < 0x8000)
        return static_cast<int32_t>((addr & 0x1FFF) & mask);
    if (type == kMapHirom && system_bank(bank) && addr >= 0x6000 && addr < 0x8000)
        return static_cast<int32_t>((((bank << 13) & 0x7FFFF) | (addr & 0x1FFF)) & mask);
    return -1;
}

const uint8_t* rom_pointer(uint32_t addr24) {
    addr24 &= 0xFFFFFF;
    uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
    uint16_t addr = static_cast<uint16_t>(addr24);
    CartState* cart = g_bus.cart;
    if (cart && g_bus.map_type == kMapCx4 && system_bank(bank) && addr >= 0x6000 && addr < 0x8000) {
        const uint8_t* p = cx4_ram_pointer(cart->cx4, addr24);
        if (p) return p;
    }
    const uint8_t* p = nullptr;
    if (cart && (bank & 0xFE) != 0x7E) p = cart_rom_pointer(cart, bank, addr);
    if (p) return p;
    // No ROM byte answers the address.
    bus_note_unanswered(addr24);
    if (!g_bus.off_rails) {
        if (env_flag("KESTRUN_OFFRAILS_STDERR")) {
            const char* fn = recomp_current_function_name();
            std::fprintf(stderr, "[off-rails-romptr] addr=$%06X PB=$%02X DB=$%02X S=$%04X func=%s\n", addr24,
                         g_cpu.pb, g_cpu.db, g_cpu.s, fn ? fn : "<none>");
        }
        g_bus.off_rails = 1;
    }
    static const uint8_t zero = 0;
    return g_bus.rom_base ? g_bus.rom_base : &zero;
}

bool bus_off_rails_raise() {
    const bool was_clear = !g_bus.off_rails;
    g_bus.off_rails = 1;
    return was_clear;
}

uint8_t bus_read8_general(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
    uint8_t v;
    int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        v = cpu->wram[off];
    } else if (io_window(bank, addr)) {
        note_touch(addr);
        v = io_read8(addr, cpu->open_bus);
    } else if (cart_window(bank, addr)) {
        v = cart_read(g_bus.cart, bank, addr);
    } else {
        int32_t so = sram_offset(bank, addr);
        v = so >= 0 ? g_bus.sram[so] : *rom_pointer(static_cast<uint32_t>(bank) << 16 | addr);
    }
    cpu->open_bus = v;
    return v;
}

uint16_t bus_read16_general(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    uint16_t next = static_cast<uint16_t>(addr + 1);
    uint8_t lo, hi;
    int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        lo = bus_read8(cpu, bank, addr);
        hi = bus_read8(cpu, bank, next);
    } else if (io_window(bank, addr)) {
        g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
        note_touch(addr);
        if (apu_port(addr)) {
            uint16_t w = io_read16(addr);
            cpu->open_bus = static_cast<uint8_t>(w >> 8);
            return w;
        }
        lo = io_read8(addr, cpu->open_bus);
        cpu->open_bus = lo;
        // $5FFF: the high byte is the next window's ($6000, SRAM or ROM).
        hi = io_window(bank, next) ? io_read8(next, lo) : bus_read8(cpu, bank, next);
    } else if (g_bus.map_type == kMapSuperFx || g_bus.map_type == kMapSa1) {
        g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
        lo = cart_read(g_bus.cart, bank, addr);
        hi = cart_read(g_bus.cart, bank, next);
    } else if (cart_window(bank, addr)) {
        g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
        lo = cart_read(g_bus.cart, bank, addr);
        cpu->open_bus = lo;
        hi = cart_window(bank, next) ? cart_read(g_bus.cart, bank, next) : bus_read8(cpu, bank, next);
    } else {
        int32_t so = sram_offset(bank, addr);
        if (so >= 0) {
            g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
            lo = g_bus.sram[so];
            cpu->open_bus = lo;
            int32_t so2 = sram_offset(bank, next);
            hi = so2 >= 0 ? g_bus.sram[so2] : bus_read8(cpu, bank, next);
        } else {
            // ROM: the high byte is the byte of address + 1 in the same bank
            // (16-bit wrap), never the byte after the low one in the image, so
            // a word at the end of the image never reads past it.
            lo = bus_read8_general(cpu, bank, addr);
            if (wram_offset(bank, next) < 0 && !io_window(bank, next) && !cart_window(bank, next) &&
                sram_offset(bank, next) < 0)
                hi = *rom_pointer(static_cast<uint32_t>(bank) << 16 | next);
            else
                hi = bus_read8(cpu, bank, next);
        }
    }
    cpu->open_bus = hi;
    return static_cast<uint16_t>(lo | hi << 8);
}

void bus_write8_general(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value) {
    int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        cpu->wram[off] = value;
    } else if (io_window(bank, addr)) {
        note_touch(addr);
        io_write8(addr, value);
    } else if (cart_window(bank, addr)) {
        cart_write(g_bus.cart, bank, addr, value);
    } else {
        int32_t so = sram_offset(bank, addr);
        if (so >= 0) g_bus.sram[so] = value;
    }
}

uint16_t bus_write16_general(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value) {
    uint16_t next = static_cast<uint16_t>(addr + 1);
    uint8_t lo = static_cast<uint8_t>(value), hi = static_cast<uint8_t>(value >> 8);
    int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        // Not contiguous in WRAM ($1FFF in a mirror bank, $FFFF in $7E/$7F):
        // the word is traced, then written as two bytes.
        wlog_bus_write(bank, addr, value, 2);
        bus_write8(cpu, bank, addr, lo);
        bus_write8(cpu, bank, next, hi);
        return 0;
    }
    g_bus_address = static_cast<uint32_t>(bank) << 16 | addr;
    cpu->open_bus = lo;
    wlog_bus_write(bank, addr, value, 2);
    if (io_window(bank, addr) && io_window(bank, next)) {
        note_touch(addr);
        io_write16(addr, value);
    } else if (io_window(bank, addr)) {
        // $5FFF: the high byte goes to the next window ($6000, SRAM or ROM).
        note_touch(addr);
        io_write8(addr, lo);
        bus_write8(cpu, bank, next, hi);
    } else if (g_bus.map_type == kMapSuperFx || g_bus.map_type == kMapSa1) {
        cart_write(g_bus.cart, bank, addr, lo);
        cart_write(g_bus.cart, bank, next, hi);
    } else if (cart_window(bank, addr)) {
        cart_write(g_bus.cart, bank, addr, lo);
        if (cart_window(bank, next))
            cart_write(g_bus.cart, bank, next, hi);
        else
            bus_write8(cpu, bank, next, hi);
    } else {
        int32_t so = sram_offset(bank, addr);
        if (so >= 0) {
            g_bus.sram[so] = lo;
            int32_t so2 = sram_offset(bank, next);
            if (so2 >= 0)
                g_bus.sram[so2] = hi;
            else
                bus_write8(cpu, bank, next, hi);
        }
    }
    cpu->open_bus = hi;
    return 0;
}

void bus_address_to_cart() {
    if (g_bus.cart) g_bus.cart->last_bus_address = g_bus_address;
}

void bus_run_cartridge_chips(uint64_t master_clock) {
    if (!g_bus.cart) return;
    bus_address_to_cart();
    cart_run_coprocessor(g_bus.cart, master_clock);
}

void bus_address_from_cart() {
    if (g_bus.cart) g_bus_address = g_bus.cart->last_bus_address;
}
