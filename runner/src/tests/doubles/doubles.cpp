// The recording machine behind the core's bus links, and the shared log of
// the doubles.
#include "doubles.h"

#include "bus.h"
#include "io_state.h"
#include "runtime_state.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"

#include <cstdlib>
#include <cstring>

DoublesState g_doubles;

namespace {

// The one cartridge and the one console alive at a time, both owned here. Making another or
// calling doubles_reset frees the old one, and pointers to it must not be used after that.
CartState* g_cart;
ConsoleState* g_console;
DmaState g_dma_token;
// Only the address matters: it is handed out as a PpuState pointer but has just 8 bytes behind it,
// so nothing may read or write PPU fields through it.
alignas(8) unsigned char g_ppu_token[8];

void log(const char* what, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
    g_doubles.log.push_back(DoubleEvent{what, a, b, c, d});
}

// All three blocks come from malloc or calloc. A cartridge without SRAM has a null pointer there,
// which free accepts.
void free_cart(CartState* cart) {
    if (!cart) return;
    std::free(cart->rom);
    std::free(cart->sram);
    std::free(cart);
}

} // namespace

// The bank's low bits go above the offset, then the mask folds the result into the SRAM size.
// HiROM bank 0x21, address 0x6004 gives 0x42004, which is index 0x2004 in 32 KiB. LoROM bank 0x71,
// address 0x0010 gives 0x8010, which is index 0x10 in 8 KiB.
int32_t doubles_sram_index(CartState* c, uint8_t bank, uint16_t addr) {
    if (!c->sram || c->sram_size == 0) return -1;
    // Works as a wrap only for a power-of-two size.
    uint32_t mask = c->sram_size - 1;
    // Dropping the top bit makes HiROM banks 0x80-0xBF mirror 0x00-0x3F.
    uint8_t b = bank & 0x7F;
    if (c->map_type == kMapLorom && ((bank >= 0x70 && bank <= 0x7D) || bank >= 0xF0) && addr < 0x8000)
        return static_cast<int32_t>((((bank & 0x0F) << 15) | addr) & mask);
    if (c->map_type == kMapHirom && b < 0x40 && addr >= 0x6000 && addr < 0x8000)
        return static_cast<int32_t>((((b & 0x3F) << 13) | (addr & 0x1FFF)) & mask);
    return -1;
}


void doubles_reset() {
    g_doubles = DoublesState{};
    free_cart(g_cart);
    g_cart = nullptr;
    std::free(g_console);
    g_console = nullptr;
}

int doubles_count(const char* what) {
    int n = 0;
    for (const DoubleEvent& e : g_doubles.log) n += e.what == what;
    return n;
}

// To step through repeated entries, pass the last result plus one. Stop at -1, since -1 plus one
// would start again from the first entry.
int doubles_find(const char* what, int from) {
    for (size_t i = static_cast<size_t>(from); i < g_doubles.log.size(); ++i)
        if (g_doubles.log[i].what == what) return static_cast<int>(i);
    return -1;
}

// The image is copied, so the caller's buffer may go afterwards. Fields not set here are zero from
// calloc.
CartState* doubles_make_cart(uint8_t map_type, const uint8_t* rom, uint32_t rom_size, uint32_t sram_size) {
    free_cart(g_cart);
    CartState* c = static_cast<CartState*>(std::calloc(1, sizeof(CartState)));
    c->map_type = map_type;
    c->rom = static_cast<uint8_t*>(std::malloc(rom_size));
    std::memcpy(c->rom, rom, rom_size);
    c->rom_size = rom_size;
    // With no SRAM the pointer stays null, which doubles_sram_index answers with -1.
    if (sram_size) c->sram = static_cast<uint8_t*>(std::calloc(1, sram_size));
    c->sram_size = sram_size;
    g_cart = c;
    return c;
}

// WRAM and the cartridge are borrowed: freeing the console leaves both alone.
ConsoleState* doubles_make_console(uint8_t* wram, CartState* cart) {
    std::free(g_console);
    ConsoleState* con = static_cast<ConsoleState*>(std::calloc(1, sizeof(ConsoleState)));
    con->wram = wram;
    con->cart = cart;
    con->dma = &g_dma_token;
    con->ppu = reinterpret_cast<PpuState*>(g_ppu_token);
    if (cart) cart->console = con;
    g_console = con;
    return con;
}

// Banks 0x7E and 0x7F are refused before the map rule is asked, because WRAM answers there.
uint8_t* doubles_rom_pointer(CartState* c, uint8_t bank, uint16_t addr) {
    if (!c->rom || c->rom_size == 0 || bank == 0x7E || bank == 0x7F) return nullptr;
    return c->map_type == kMapHirom ? cart_rom_pointer_hirom(c, bank, addr) : cart_rom_pointer_lorom(c, bank, addr);
}

// --- the machine behind the bus links --------------------------------------------

namespace {

ConsoleState* g_bus_console;

// Bit 6 clear means banks 0x00-0x3F and 0x80-0xBF; the others have no I/O window.
bool io_window(uint8_t bank, uint16_t addr) { return !(bank & 0x40) && addr >= 0x2000 && addr < 0x6000; }
bool apu_port(uint8_t bank, uint16_t addr) { return io_window(bank, addr) && addr >= 0x2140 && addr < 0x2180; }
uint32_t addr24(uint8_t bank, uint16_t addr) { return static_cast<uint32_t>(bank) << 16 | addr; }

uint8_t read8(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    g_bus_address = addr24(bank, addr);
    // The last value on the bus is the default, so an address that nothing answers reads back as
    // open bus.
    uint8_t v = cpu->open_bus;
    const int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        v = cpu->wram[off];
    } else if (io_window(bank, addr)) {
        log("io_read", addr);
        v = apu_port(bank, addr) ? g_doubles.apu_out[addr & 3] : g_doubles.io_read_value;
    } else if (CartState* c = g_bus.cart) {
        const int32_t so = doubles_sram_index(c, bank, addr);
        const uint8_t* p = so >= 0 ? c->sram + so : doubles_rom_pointer(c, bank, addr);
        if (p) v = *p;
    }
    cpu->open_bus = v;
    return v;
}

uint16_t read16(RecompCpu* cpu, uint8_t bank, uint16_t addr) {
    if (apu_port(bank, addr)) {
        // A word of the APU ports: one access.
        g_bus_address = addr24(bank, addr);
        log("io_read16", addr);
        // The port number wraps within the four: a word read at $2143 takes its low byte from port
        // 3 and its high byte from port 0.
        const uint16_t w = static_cast<uint16_t>(g_doubles.apu_out[addr & 3] | g_doubles.apu_out[(addr + 1) & 3] << 8);
        cpu->open_bus = static_cast<uint8_t>(w >> 8);
        return w;
    }
    // Low byte first, each as a bus access of its own. The address wraps within the bank, so the
    // byte after 0xFFFF comes from 0x0000 of the same bank.
    const uint8_t lo = bus_read8(cpu, bank, addr);
    const uint8_t hi = bus_read8(cpu, bank, static_cast<uint16_t>(addr + 1));
    return static_cast<uint16_t>(lo | hi << 8);
}

// WRAM is tried first, then I/O, then SRAM. A write to ROM is dropped without a log entry.
void write8(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint8_t value) {
    const int32_t off = wram_offset(bank, addr);
    if (off >= 0) {
        cpu->wram[off] = value;
    } else if (io_window(bank, addr)) {
        log("io_write", addr, value);
        if (addr == 0x420D) g_io.fastrom = value & 1;
    } else if (CartState* c = g_bus.cart) {
        const int32_t so = doubles_sram_index(c, bank, addr);
        if (so >= 0) c->sram[so] = value;
    }
}

uint16_t write16(RecompCpu* cpu, uint8_t bank, uint16_t addr, uint16_t value) {
    if (apu_port(bank, addr)) {
        g_bus_address = addr24(bank, addr);
        log("io_write16", addr, value);
        // The high byte is the last one on the bus, as in read16.
        cpu->open_bus = static_cast<uint8_t>(value >> 8);
        return 0;
    }
    bus_write8(cpu, bank, addr, static_cast<uint8_t>(value));
    bus_write8(cpu, bank, static_cast<uint16_t>(addr + 1), static_cast<uint8_t>(value >> 8));
    return 0;
}

void advance_clock(uint64_t master_clock) { log("console_advance_clock", static_cast<uint32_t>(master_clock)); }
void run_coprocessor(uint64_t master_clock) { log("cart_run_coprocessor", static_cast<uint32_t>(master_clock)); }
bool coprocessor_irq() { return false; }
void apu_credit(double cycles) {
    if (g_bus_console) g_bus_console->apu_credit += cycles;
    log("console_apu_catch_up");
}

// The entries are matched to BusLinks by position, so their order must follow that struct.
const BusLinks kDoubleLinks = {read8, read16, write8, write16, advance_clock, run_coprocessor, coprocessor_irq,
                               apu_credit, nullptr};
const uint8_t g_no_irq = 0;

} // namespace

// The bus borrows the cartridge's ROM and SRAM pointers. After doubles_make_cart has replaced the
// cartridge, call this again before using the bus.
void doubles_bus_configure(ConsoleState* console, CartState* cart) {
    bus_reset();
    bus_set_links(&kDoubleLinks);
    g_bus_console = console;
    g_bus.console = console;
    g_bus.cart = cart;
    g_bus.map_type = cart ? cart->map_type : 0;
    g_bus.sram = cart ? cart->sram : nullptr;
    g_bus.sram_size = cart ? cart->sram_size : 0;
    g_bus.rom_base = cart ? cart->rom : nullptr;
    g_bus.rom_size = cart ? cart->rom_size : 0;
    if (cart) g_bus_address = cart->last_bus_address;
    // With no console the line points at a constant 0, so it can still be read and is never
    // raised.
    g_bus.irq_flag = console ? &console->irq_flag : &g_no_irq;
}
