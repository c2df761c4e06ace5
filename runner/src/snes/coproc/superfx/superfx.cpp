// SuperFX record, register window, bus ownership and run loop. The
// instruction interpreter lives in superfx_exec.cpp, the plotting in
// superfx_plot.cpp and the widescreen replay in superfx_ws.cpp.
#include "superfx.h"

#include <cstdlib>
#include <cstring>

namespace {

// What the console CPU reads from ROM while the GSU owns it.
constexpr uint8_t kRonPattern[16] = {0x00, 0x01, 0x00, 0x01, 0x04, 0x01, 0x00, 0x01,
                                     0x00, 0x01, 0x08, 0x01, 0x00, 0x01, 0x0C, 0x01};

inline bool running(const GsuState* gsu) { return (gsu->sfr & kGsuSfrGo) != 0; }

// Memory access time in clocks: 5 with the clock select set, 6 without.
inline uint32_t t_mem(const GsuState* gsu) { return gsu->clsr ? 5u : 6u; }

} // namespace

// The record borrows rom and ram: gsu_free releases neither, so both must outlive it. The zeroed
// allocation matters, because gsu_reset carries the ws_ pointers over and must find them null
// here.
GsuState* gsu_create(const uint8_t* rom, uint32_t rom_size, uint8_t* ram, uint32_t ram_size) {
    GsuState* gsu = static_cast<GsuState*>(std::calloc(1, sizeof(GsuState)));
    if (!gsu) return nullptr;
    gsu->rom = rom;
    gsu->rom_size = (int32_t)rom_size;
    gsu->ram = ram;
    gsu->ram_size = ram_size;
    gsu_reset(gsu);
    return gsu;
}

void gsu_free(GsuState* gsu) {
    if (!gsu) return;
    gsu_ws_free_buffers(gsu);
    std::free(gsu);
}

// Wipes the whole record, so whatever has to outlive a reset is held in locals and put back. A new
// buffer pointer or setting needs adding to both lists, or its memory leaks at the next reset.
void gsu_reset(GsuState* gsu) {
    if (!gsu) return;
    const uint8_t* rom = gsu->rom;
    const int32_t rom_size = gsu->rom_size;
    uint8_t* ram = gsu->ram;
    const uint32_t ram_size = gsu->ram_size;
    uint8_t* back_colour = gsu->ws_back_colour;
    uint8_t* back_coverage = gsu->ws_back_coverage;
    uint8_t* front_colour = gsu->ws_front_colour;
    uint8_t* front_coverage = gsu->ws_front_coverage;
    GsuState* state_copy = gsu->ws_state_copy;
    uint8_t* ram_copy = gsu->ws_ram_copy;
    const uint32_t mode = gsu->ws_mode;
    const uint8_t margin = gsu->ws_margin;

    std::memset(gsu, 0, sizeof(*gsu));
    gsu->rom = rom;
    gsu->rom_size = rom_size;
    // Masking stands in for a modulo and needs power-of-two sizes: 0x80000 gives 0x7FFFF. A size
    // of 0 gives all ones, which is why the accessors test the size first.
    gsu->rom_mask = (uint32_t)rom_size - 1;
    gsu->ram = ram;
    gsu->ram_size = ram_size;
    gsu->ram_mask = ram_size - 1;
    gsu->ws_back_colour = back_colour;
    gsu->ws_back_coverage = back_coverage;
    gsu->ws_front_colour = front_colour;
    gsu->ws_front_coverage = front_coverage;
    gsu->ws_state_copy = state_copy;
    gsu->ws_ram_copy = ram_copy;
    gsu->ws_mode = mode;
    gsu->ws_margin = margin;

    gsu->vcr = 4;
    gsu->pipeline = 0x01;
    gsu->pixel_cache[0].offset = 0xFFFF;
    gsu->pixel_cache[1].offset = 0xFFFF;
}

// Turns elapsed master clocks into a debt that instructions pay off. With the anchor at 1000, a
// call for 1100 adds 100. What is left when the loop ends, through the threshold or the step cap,
// stays in owed for the next call.
void gsu_run(GsuState* gsu, uint64_t master_clock) {
    if (!gsu) return;
    // A clock that went backwards would add a negative debt and stall the chip until it was made
    // up, so re-anchor and run nothing.
    if (master_clock < gsu->anchor) {
        gsu->anchor = master_clock;
        gsu->owed = 0;
        return;
    }
    gsu->owed += (int64_t)(master_clock - gsu->anchor);
    gsu->anchor = master_clock;
    for (uint32_t steps = 0; gsu->owed > 5 && steps < kGsuRunStepCap; ++steps) {
        gsu_step(gsu);
        if (gsu->ws_pending) gsu_ws_finish(gsu);
    }
}

uint8_t gsu_read_register(GsuState* gsu, uint16_t addr) {
    if (!gsu) return 0;
    const uint16_t a = addr & 0x3FF;
    if (a < 0x20) {
        const uint16_t v = gsu->r[(a >> 1) & 15].value;
        return (uint8_t)((a & 1) ? v >> 8 : v);
    }
    // The cache window is rotated by cbr: with cbr at 0x40, address 0x100 reads cache[0x40] and
    // 0x2C0 wraps to cache[0].
    if (a >= 0x100 && a < 0x300) return gsu->cache[((a - 0x100) + gsu->cbr) & 0x1FF];
    switch (a) {
    case 0x30:
        return (uint8_t)gsu->sfr;
    case 0x31: {
        const uint8_t v = (uint8_t)(gsu->sfr >> 8);
        // Reading the high byte acknowledges the interrupt; v is taken first, so the caller still
        // sees the status as it stood.
        gsu->sfr &= (uint16_t)~kGsuSfrIrq;
        gsu->irq_request = 0;
        return v;
    }
    case 0x34:
        return gsu->pbr;
    case 0x36:
        return gsu->rombr;
    case 0x3B:
        return gsu->vcr;
    case 0x3C:
        return gsu->rambr;
    case 0x3E:
        return (uint8_t)gsu->cbr;
    case 0x3F:
        return (uint8_t)(gsu->cbr >> 8);
    default:
        return 0;
    }
}

void gsu_write_register(GsuState* gsu, uint16_t addr, uint8_t value) {
    if (!gsu) return;
    const uint16_t a = addr & 0x3FF;
    if (a < 0x20) {
        const unsigned n = (a >> 1) & 15;
        GsuRegister& reg = gsu->r[n];
        reg.value = (a & 1) ? (uint16_t)((reg.value & 0x00FF) | (value << 8))
                            : (uint16_t)((reg.value & 0xFF00) | value);
        reg.written = 1;
        // Writing either half of R14 restarts the ROM buffer countdown.
        if (n == 14) {
            gsu->sfr |= kGsuSfrR;
            gsu->rom_buffer_countdown = t_mem(gsu);
        }
        // The high byte of R15 starts the chip, so the low byte has to be written before it.
        if (a == 0x1F) {
            gsu->sfr |= kGsuSfrGo;
            gsu_ws_capture(gsu);
        }
        return;
    }
    if (a >= 0x100 && a < 0x300) {
        const uint32_t index = ((a - 0x100) + gsu->cbr) & 0x1FF;
        gsu->cache[index] = value;
        if ((index & 15) == 15) gsu->cache_valid[index >> 4] = 1;
        return;
    }
    switch (a) {
    case 0x30: {
        const bool was_running = running(gsu);
        gsu->sfr = (uint16_t)((gsu->sfr & 0xFF00) | value);
        // Only the change from running to stopped drops the cache; clearing Go on an idle chip
        // keeps uploaded code.
        if (was_running && !running(gsu)) {
            gsu->cbr = 0;
            gsu_invalidate_cache(gsu);
        }
        return;
    }
    case 0x31:
        gsu->sfr = (uint16_t)((gsu->sfr & 0x00FF) | (value << 8));
        return;
    case 0x33:
        gsu->bramr = value & 1;
        return;
    case 0x34:
        gsu->pbr = value & 0x7F;
        gsu_invalidate_cache(gsu);
        return;
    case 0x37:
        gsu->cfgr = value & 0xA0;
        return;
    case 0x38:
        gsu->scbr = value;
        return;
    case 0x39:
        gsu->clsr = value & 1;
        return;
    case 0x3A:
        gsu->scmr = value & 0x3F;
        return;
    default:
        return;
    }
}

uint8_t gsu_cpu_read_rom(GsuState* gsu, uint32_t offset) {
    if (!gsu) return 0;
    // The low four offset bits pick the byte, so an interrupt vector fetch still gets a fixed
    // address: offsets ending in A and B give 0x08 and 0x01, that is $0108.
    if (running(gsu) && (gsu->scmr & 0x10)) return kRonPattern[offset & 15];
    if (gsu->rom_size == 0 || !gsu->rom) return 0;
    return gsu->rom[offset & gsu->rom_mask];
}

uint8_t gsu_cpu_read_ram(GsuState* gsu, uint32_t offset, uint8_t open_bus) {
    if (!gsu) return open_bus;
    if (running(gsu) && (gsu->scmr & 0x08)) return open_bus;
    if (gsu->ram_size == 0 || !gsu->ram) return 0;
    return gsu->ram[offset & gsu->ram_mask];
}

void gsu_cpu_write_ram(GsuState* gsu, uint32_t offset, uint8_t value) {
    if (!gsu || gsu->ram_size == 0 || !gsu->ram) return;
    gsu->ram[offset & gsu->ram_mask] = value;
}
