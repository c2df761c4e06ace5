// Recording stand-ins for the console's devices behind its system bus (the
// cartridge, the console's registers, PPU, DMA, host pointers, MSU-1), for the
// system bus's own tests: the system bus is compiled with them in place of the
// console model.
#include "doubles.h"

#include "bus.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/coproc/cx4/cx4.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"
#include "snes/coproc/sa1/sa1.h"
#include "snes/system/system_bus.h"

namespace {

// Arguments a call doesn't pass stay 0 in the event, so a test may compare all four fields.
void log(const char* what, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
    g_doubles.log.push_back(DoubleEvent{what, a, b, c, d});
}

} // namespace

// --- cartridge ---------------------------------------------------------------

void cart_run_coprocessor(CartState*, uint64_t clock) { log("cart_run_coprocessor", static_cast<uint32_t>(clock)); }

// The lookup order is SRAM, then ROM, then the preset cart_read_value. The access is logged before
// any of them, so a read that nothing answers still counts.
uint8_t cart_read(CartState* c, uint8_t bank, uint16_t addr) {
    log("cart_read", bank, addr);
    // doubles_sram_index reads through its cartridge pointer, so a null cartridge has to be turned
    // into "no SRAM" here.
    int32_t i = c ? doubles_sram_index(c, bank, addr) : -1;
    if (i >= 0) return c->sram[i];
    const uint8_t* p = cart_rom_pointer(c, bank, addr);
    return p ? *p : g_doubles.cart_read_value;
}

// Only SRAM takes the byte. A write to any other address changes no memory and shows up in the log
// alone.
void cart_write(CartState* c, uint8_t bank, uint16_t addr, uint8_t value) {
    log("cart_write", bank, addr, value);
    int32_t i = c ? doubles_sram_index(c, bank, addr) : -1;
    if (i >= 0) c->sram[i] = value;
}

// Handing open_bus back lets a test see that the bus passed its own last value through.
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
// The log holds 32-bit values, so only the low half of the clock is kept: 0x100000005 is logged as
// 5.
void console_advance_clock(ConsoleState*, uint64_t target) {
    log("console_advance_clock", static_cast<uint32_t>(target));
}
void console_apu_catch_up(ConsoleState*) { log("console_apu_catch_up"); }
// Logged under the catch-up's name, so doubles_count("console_apu_catch_up") counts both calls.
// The amount isn't in the log; read it from the console's apu_credit.
void console_apu_credit_later(ConsoleState* c, double cycles) {
    if (c) c->apu_credit += cycles;
    log("console_apu_catch_up");
}
void console_apu_settle(ConsoleState*) {}
// No horizon: the bridge brings the beam up at every step.
uint64_t console_beam_horizon(const ConsoleState*) { return 0; }
uint64_t console_hvbjoy_steady(const ConsoleState*) { return 0; }

void ppu_write(PpuState*, uint8_t reg, uint8_t value) { log("ppu_write", reg, value); }
uint8_t ppu_read(PpuState*, uint8_t reg) {
    log("ppu_read", reg);
    return g_doubles.ppu_read_value;
}
void ppu_vram_write_word(PpuState*, uint16_t word) { log("ppu_vram_write_word", word); }

// The answer is the low byte of the address ($4312 gives 0x12), which shows a test which register
// was read without any preset.
uint8_t dma_read(DmaState*, uint16_t addr) {
    log("dma_read", addr);
    return static_cast<uint8_t>(addr);
}
void dma_write(DmaState*, uint16_t addr, uint8_t value) { log("dma_write", addr, value); }

// wram_offset is negative outside WRAM; those addresses are left to rom_pointer.
const uint8_t* host_pointer_for_address(uint32_t addr24) {
    int32_t off = wram_offset(static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24));
    if (off >= 0) return g_cpu.wram + off;
    return rom_pointer(addr24);
}

// The whole range must lie within one block, and ending exactly at its end is allowed. In the
// 0x20000 bytes of WRAM, offset 0x1FFFF with length 1 passes and with length 2 does not.
bool host_range_is_mapped(const uint8_t* p, size_t length) {
    if (g_cpu.wram && p >= g_cpu.wram && p + length <= g_cpu.wram + 0x20000) return true;
    const CartState* c = g_bus.cart;
    return c && c->rom && p >= c->rom && p + length <= c->rom + c->rom_size;
}

// --- MSU-1 ------------------------------------------

int msu1_ready() { return g_doubles.msu1_ready; }
// A fixed byte whatever the register, so an answer of 0x4D shows that the read was routed here.
uint8_t msu1_read(uint16_t addr) {
    log("msu1_read", addr);
    return 0x4D;
}
void msu1_write(uint16_t addr, uint8_t value) { log("msu1_write", addr, value); }
