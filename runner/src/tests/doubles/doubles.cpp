#include "doubles.h"

#include "apu_sync.h"
#include "bus.h"
#include "snes/cart.h"
#include "snes/cx4.h"
#include "snes/sa1.h"
#include "snes/console.h"
#include "snes/dma.h"
#include "snes/ppu.h"
#include "system_bus.h"

#include <cstdlib>
#include <cstring>

DoublesState g_doubles;

namespace {

CartState* g_cart;
ConsoleState* g_console;
DmaState g_dma_token;
alignas(8) unsigned char g_ppu_token[8];

void log(const char* what, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
    g_doubles.log.push_back(DoubleEvent{what, a, b, c, d});
}

void free_cart(CartState* cart) {
    if (!cart) return;
    std::free(cart->rom);
    std::free(cart->sram);
    std::free(cart);
}

int32_t cart_sram_index(CartState* c, uint8_t bank, uint16_t addr) {
    if (!c->sram || c->sram_size == 0) return -1;
    uint32_t mask = c->sram_size - 1;
    uint8_t b = bank & 0x7F;
    if (c->map_type == kMapLorom && ((bank >= 0x70 && bank <= 0x7D) || bank >= 0xF0) && addr < 0x8000)
        return static_cast<int32_t>((((bank & 0x0F) << 15) | addr) & mask);
    if (c->map_type == kMapHirom && b < 0x40 && addr >= 0x6000 && addr < 0x8000)
        return static_cast<int32_t>((((b & 0x3F) << 13) | (addr & 0x1FFF)) & mask);
    return -1;
}

} // namespace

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

int doubles_find(const char* what, int from) {
    for (size_t i = static_cast<size_t>(from); i < g_doubles.log.size(); ++i)
        if (g_doubles.log[i].what == what) return static_cast<int>(i);
    return -1;
}

CartState* doubles_make_cart(uint8_t map_type, const uint8_t* rom, uint32_t rom_size, uint32_t sram_size) {
    free_cart(g_cart);
    CartState* c = static_cast<CartState*>(std::calloc(1, sizeof(CartState)));
    c->map_type = map_type;
    c->rom = static_cast<uint8_t*>(std::malloc(rom_size));
    std::memcpy(c->rom, rom, rom_size);
    c->rom_size = rom_size;
    if (sram_size) c->sram = static_cast<uint8_t*>(std::calloc(1, sram_size));
    c->sram_size = sram_size;
    g_cart = c;
    return c;
}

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

// --- cartridge ---------------------------------------------------------------

void cart_run_coprocessor(CartState*, uint64_t clock) { log("cart_run_coprocessor", static_cast<uint32_t>(clock)); }

uint8_t cart_read(CartState* c, uint8_t bank, uint16_t addr) {
    log("cart_read", bank, addr);
    int32_t i = c ? cart_sram_index(c, bank, addr) : -1;
    if (i >= 0) return c->sram[i];
    const uint8_t* p = cart_rom_pointer(c, bank, addr);
    return p ? *p : g_doubles.cart_read_value;
}

void cart_write(CartState* c, uint8_t bank, uint16_t addr, uint8_t value) {
    log("cart_write", bank, addr, value);
    int32_t i = c ? cart_sram_index(c, bank, addr) : -1;
    if (i >= 0) c->sram[i] = value;
}

uint8_t sa1_bus_read(Sa1State*, uint8_t bank, uint16_t addr, uint8_t open_bus) {
    log("sa1_bus_read", bank, addr, open_bus);
    return open_bus;
}

uint8_t* cx4_ram_pointer(Cx4State*, uint32_t) { return nullptr; }
uint8_t cx4_irq_flag(const Cx4State*) { return 0; }
bool sa1_cpu_irq_pending(const Sa1State*) { return false; }
uint8_t* sa1_rom_pointer(Sa1State*, uint8_t, uint16_t) { return nullptr; }

// --- console, PPU, DMA ---------------------------------------------------------

uint8_t console_read_register(ConsoleState*, uint8_t low) {
    log("console_read_register", low);
    return g_doubles.status_value;
}
void console_write_register(ConsoleState*, uint8_t low, uint8_t value) { log("console_write_register", low, value); }
uint8_t console_read_status(ConsoleState*, uint16_t addr) {
    log("console_read_status", addr);
    return g_doubles.status_value;
}
void console_write_status(ConsoleState*, uint16_t addr, uint8_t value) { log("console_write_status", addr, value); }
uint8_t console_bus_read(ConsoleState*, uint32_t addr24) {
    log("console_bus_read", addr24);
    return g_doubles.apu_out[addr24 & 3];
}
void console_bus_write(ConsoleState*, uint32_t addr24, uint8_t value) { log("console_bus_write", addr24, value); }
void console_advance_clock(ConsoleState*, uint64_t target) {
    log("console_advance_clock", static_cast<uint32_t>(target));
}
void console_apu_catch_up(ConsoleState*) { log("console_apu_catch_up"); }

void ppu_write(PpuState*, uint8_t reg, uint8_t value) { log("ppu_write", reg, value); }
uint8_t ppu_read(PpuState*, uint8_t reg) {
    log("ppu_read", reg);
    return g_doubles.ppu_read_value;
}
void ppu_vram_write_word(PpuState*, uint16_t word) { log("ppu_vram_write_word", word); }

uint8_t dma_read(DmaState*, uint16_t addr) {
    log("dma_read", addr);
    return static_cast<uint8_t>(addr);
}
void dma_write(DmaState*, uint16_t addr, uint8_t value) { log("dma_write", addr, value); }

const uint8_t* host_pointer_for_address(uint32_t addr24) {
    int32_t off = wram_offset(static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24));
    if (off >= 0) return g_cpu.wram + off;
    return rom_pointer(addr24);
}

bool host_range_is_mapped(const uint8_t* p, size_t length) {
    if (g_cpu.wram && p >= g_cpu.wram && p + length <= g_cpu.wram + 0x20000) return true;
    const CartState* c = g_bus.cart;
    return c && c->rom && p >= c->rom && p + length <= c->rom + c->rom_size;
}

// --- MSU-1 ------------------------------------------

int msu1_ready() { return g_doubles.msu1_ready; }
uint8_t msu1_read(uint16_t addr) {
    log("msu1_read", addr);
    return 0x4D;
}
void msu1_write(uint16_t addr, uint8_t value) { log("msu1_write", addr, value); }
