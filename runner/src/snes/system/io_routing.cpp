/*
 * Sends each CPU access to an I/O register to the part that answers it, and supplies the last
 * data-bus byte when none does. Word accesses are mostly built from two byte accesses, so the byte
 * functions hold the routing rules. While speculation is active an access is only noted as a
 * violation and touches no device. Chips and beam run behind the CPU's clock and are caught up
 * before accesses that depend on them. The pacing and HDMA code is separate: apu_pace turns port
 * touches and elapsed time into APU credit, and the HDMA functions walk a channel's table one line
 * per call.
 */
#include "io_routing.h"

#include "snes/apu/apu_sync.h"
#include "bus.h"
#include "util/env.h"
#include "host_services.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snes/cart/cart.h"
#include "console.h"
#include "system_bus.h"
#include "dma.h"
#include "snes/ppu/ppu.h"

#include <cstdlib>

namespace {

// All three tests matter: callers go on to use g_bus.cart and its sa1 pointer unchecked.
bool sa1_cart() { return g_bus.cart && g_bus.map_type == kMapSa1 && g_bus.cart->sa1; }
bool in(uint16_t a, uint16_t lo, uint16_t hi) { return a >= lo && a <= hi; }

void run_coprocessors() { bus_run_cartridge_chips(g_cpu.master_clock); }

// A read that no register answers: the data bus keeps its last byte. The
// bank is the access's own (the bus address the caller noted).
uint8_t unanswered(uint16_t addr, uint8_t open_bus) {
    // Only the bank comes from the noted bus address; the low 16 bits are addr, so the second byte
    // of a word read is noted under its own address.
    bus_note_unanswered((g_bus_address & 0xFF0000) | addr);
    return open_bus;
}

} // namespace

void io_write8(uint16_t addr, uint8_t value) {
    if (speculation_active()) {
        speculation_note_violation(kSpecMmioWrite);
        return;
    }
    ConsoleState* con = g_bus.console;
    const uint8_t low = static_cast<uint8_t>(addr);
    // The register's page picks its handler: the windows below are apart, so
    // one look at the page and the low byte finds the one that answers.
    switch (addr >> 8) {
    case 0x20:
        if (low <= 0x07 && msu1_ready()) msu1_write(addr, value);
        return;
    case 0x21:
        if (low < 0x40) {
            if (con) ppu_write(con->ppu, low, value);
        } else if (low < 0x80) {
            apu_port_write(addr, value);
        } else if (low <= 0x83) {
            if (con) console_write_register(con, low, value);
        }
        return;
    case 0x22:
    case 0x23:
        if (sa1_cart()) {
            // The chips run up to the CPU's clock first, so the write takes effect after
            // everything they did before it.
            run_coprocessors();
            cart_write(g_bus.cart, 0x00, addr, value);
        }
        return;
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x33:
    case 0x34:
    case 0x35:
    case 0x36:
    case 0x37:
        // The SA-1 window is the whole of $3000-$37FF, the Super FX one ends at $32FF.
        if (sa1_cart() || (g_bus.map_type == kMapSuperFx && g_bus.cart && addr <= 0x32FF)) {
            run_coprocessors();
            cart_write(g_bus.cart, 0x00, addr, value);
        }
        return;
    case 0x42:
        if (low > 0x1F) return;
        // Both shadows are updated even when no console is attached.
        if (addr == 0x420C) g_io.hdma_enable_shadow = value;
        if (addr == 0x420D) g_io.fastrom = value & 1;
        // The beam's advance watches the IRQ position and the enables as they
        // stand when it runs. Translated code leaves the beam behind the CPU's
        // clock, so bring it up first: a later catch-up must not raise an IRQ
        // (or start a joypad read) for a position the beam passed before this
        // write changed the enables or the position.
        if (con && (addr == 0x4200 || in(addr, 0x4207, 0x420A))) console_advance_clock(con, g_cpu.master_clock);
        if (con) {
            // Must be worked out before console_write_status replaces the old enable, and after
            // the beam's catch-up, which may change the flag. Writing $80 with the enable off and
            // the flag up counts as a rise; writing $80 again does not. The hook runs only once
            // the console has taken the write.
            const bool nmi_rise = addr == 0x4200 && (value & 0x80) && !con->nmi_enable && con->nmi_flag;
            console_write_status(con, addr, value);
            if (nmi_rise && g_io_nmi_enable_rise) g_io_nmi_enable_rise();
        }
        return;
    case 0x43:
        if (low <= 0x7F && con) dma_write(con->dma, addr, value);
        return;
    default:
        // The write hook that would follow does nothing in this system.
        return;
    }
}

uint8_t (*g_io_clock_read)(uint32_t addr24, bool dma, uint8_t value) = nullptr;
void (*g_io_nmi_enable_rise)() = nullptr;

namespace {
uint8_t io_read8_routed(uint16_t addr, uint8_t open_bus);
}

// The test hook sees the byte after the register has answered, and its result replaces that byte.
uint8_t io_read8(uint16_t addr, uint8_t open_bus) {
    if (speculation_active()) {
        speculation_note_violation(kSpecMmioRead);
        return open_bus;
    }
    const uint8_t v = io_read8_routed(addr, open_bus);
    if (__builtin_expect(g_io_clock_read != nullptr, 0) && io_clock_follows_cpu(addr))
        return g_io_clock_read((g_bus_address & 0xFF0000) | addr, false, v);
    return v;
}

namespace {
// The register's owner answers the read.
uint8_t io_read8_routed(uint16_t addr, uint8_t open_bus) {
    ConsoleState* con = g_bus.console;
    // Cartridge and MSU-1 ranges are tested before the console check below, so they answer without
    // a console.
    if (sa1_cart() && (in(addr, 0x2200, 0x23FF) || in(addr, 0x3000, 0x37FF))) {
        run_coprocessors();
        return sa1_bus_read(g_bus.cart->sa1, 0x00, addr, open_bus);
    }
    if (in(addr, 0x2000, 0x2007)) return msu1_ready() ? msu1_read(addr) : unanswered(addr, open_bus);
    // Reading $2137 latches the beam position, so the beam is first brought to the CPU's clock.
    // The read itself is then answered by ppu_read below.
    if (addr == 0x2137 && con) console_advance_clock(con, g_cpu.master_clock);
    if (g_bus.map_type == kMapSuperFx && g_bus.cart && in(addr, 0x3000, 0x32FF)) {
        run_coprocessors();
        return cart_read(g_bus.cart, 0x00, addr);
    }
    if (!con) return unanswered(addr, open_bus);
    if (in(addr, 0x2100, 0x213F)) return ppu_read(con->ppu, static_cast<uint8_t>(addr));
    if (in(addr, 0x2140, 0x217F)) return console_bus_read(con, addr);
    if (addr == 0x2180) return console_read_register(con, 0x80);
    if (addr == 0x4016 || addr == 0x4017 || in(addr, 0x4200, 0x421F)) {
        // Set bits in the mask come from the data bus, the rest from the register. With mask 0x7E,
        // register 0x80 and bus 0x42 the result is 0xC2.
        const uint8_t open = console_status_open_bits(addr);
        if (open == 0xFF) bus_note_unanswered((g_bus_address & 0xFF0000) | addr); // a write-only register
        return static_cast<uint8_t>((console_read_status(con, addr) & ~open) | (open_bus & open));
    }
    if (in(addr, 0x4300, 0x437F)) {
        // $43xC-$43xE are no registers: the data bus keeps its last byte.
        const uint8_t reg = addr & 0x0F;
        if (reg >= 0x0C && reg <= 0x0E) return unanswered(addr, open_bus);
        return dma_read(con->dma, addr);
    }
    return unanswered(addr, open_bus);
}
} // namespace

void io_write16(uint16_t addr, uint16_t value) {
    uint8_t lo = static_cast<uint8_t>(value), hi = static_cast<uint8_t>(value >> 8);
    // This word goes to the PPU in one call and bypasses io_write8, hence its own speculation
    // check.
    if (addr == 0x2118) {
        if (speculation_active()) {
            speculation_note_violation(kSpecMmioWrite);
            return;
        }
        if (g_bus.console) ppu_vram_write_word(g_bus.console->ppu, value);
    } else if (in(addr, 0x2140, 0x217F)) {
        // Sound ports take the high byte first: 0x1234 to $2140 puts 0x12 in $2141, then 0x34 in
        // $2140. When the low port changes, the high one is already in place.
        io_write8(static_cast<uint16_t>(addr + 1), hi);
        io_write8(addr, lo);
    } else {
        io_write8(addr, lo);
        io_write8(static_cast<uint16_t>(addr + 1), hi);
    }
}

uint16_t io_read16(uint16_t addr) {
    RecompCpu* cpu = &g_cpu;
    if (speculation_active()) {
        speculation_note_violation(kSpecMmioRead);
        return static_cast<uint16_t>(cpu->open_bus | cpu->open_bus << 8);
    }
    if (!in(addr, 0x2140, 0x217F)) {
        uint8_t lo = io_read8(addr, cpu->open_bus);
        // The low byte becomes the bus value that the high read falls back on, so a word nobody
        // answers repeats the old bus byte in both halves.
        cpu->open_bus = lo;
        uint8_t hi = io_read8(static_cast<uint16_t>(addr + 1), lo);
        cpu->open_bus = hi;
        return static_cast<uint16_t>(lo | hi << 8);
    }
    // One lock and one sync cover both ports, so the two bytes belong to the same moment. Port
    // numbers repeat every four addresses.
    host_runtime_lock();
    apu_sync_cpu_port();
    uint8_t lo = apu_sync_out_port(addr & 3);
    uint8_t hi = apu_sync_out_port((addr + 1) & 3);
    host_runtime_unlock();
    // This path does not pass through io_read8, so the hook is called here for each byte.
    if (__builtin_expect(g_io_clock_read != nullptr, 0)) {
        const uint32_t bank = g_bus_address & 0xFF0000;
        lo = g_io_clock_read(bank | addr, false, lo);
        hi = g_io_clock_read(bank | static_cast<uint16_t>(addr + 1), false, hi);
    }
    cpu->open_bus = hi;
    return static_cast<uint16_t>(lo | hi << 8);
}

void apu_pace() {
    // While the bridge itself executes 65816 code it keeps the APU in step.
    if (g_sched.bridge_active) return;
    IoRoutingState& io = g_io;
    uint64_t delta = g_bus.apu_touch - io.pace_last_touch;
    io.pace_last_touch = g_bus.apu_touch;
    // A negative factor means the environment has not been read yet. The setting is in 256ths: 512
    // gives 2.0, while unset, empty, zero, negative or non-numeric text gives 1.0.
    if (io.touch_factor < 0) {
        const char* v = env_value("KESTRUN_APU_TOUCH_CYCLES");
        double f = (v && *v) ? std::atof(v) / 256.0 : 1.0;
        io.touch_factor = f > 0 ? f : 1.0;
    }
    // The scaled touch count is cut to a whole number before the 2/7 ratio: 700 touches at factor
    // 1.0 give 200 cycles.
    double cycles = static_cast<double>(static_cast<uint64_t>(static_cast<double>(delta) * io.touch_factor)) *
                    2.0 / 7.0;
    ConsoleState* con = g_bus.console;
    if (con) con->apu_credit += cycles;
    io.pace_last_clock = g_cpu.master_clock;

    uint64_t now = recomp_now_ms();
    uint32_t reads = apu_sync_output_read_count();
    if (reads != io.ring_read_count) {
        io.ring_read_count = reads;
        io.ring_changed_ms = now;
    }
    // Output counts as progressing until 250 ms pass without a change in the read count.
    int progress = now - io.ring_changed_ms < 250;
    double added = 0;
    // Without progress, elapsed time earns credit at 1024 per millisecond, capped at 32 ms: 20 ms
    // adds 20480, 100 ms adds 32768. The first call after a reset has no earlier time and adds
    // none.
    if (!progress && io.pace_prev_ms) {
        uint64_t ms = now - io.pace_prev_ms;
        if (ms > 32) ms = 32;
        added = static_cast<double>(ms * 1024);
        if (con) con->apu_credit += added;
    }
    io.pace_prev_ms = now;
    apu_sync_note_pace(progress, added);
}

void io_hdmaen_shadow_set(uint8_t value) { g_io.hdma_enable_shadow = value; }

void hdma_channel_init(HdmaReplay* r, const DmaChannel* ch) {
    *r = HdmaReplay{};
    // A disabled channel keeps a null table, which hdma_channel_step treats as finished.
    if (!ch->hdma_enable) return;
    r->table = host_pointer_for_address(static_cast<uint32_t>(ch->a1_bank) << 16 | ch->a1_address);
    // Zero makes the first step load a table entry.
    r->line_counter = 0;
    r->mode = static_cast<uint8_t>((ch->indirect ? 1 : 0) << 6 | (ch->mode & 7));
    r->bbus = ch->b_address;
    r->indirect_bank = ch->indirect_bank;
}

void hdma_channel_step(HdmaReplay* r) {
    static const uint8_t kBytes[8] = {1, 2, 2, 4, 4, 4, 2, 4};
    static const uint8_t kOffsets[8][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1},
                                           {0, 1, 2, 3}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 1}};
    if (!r->table) return;
    bool indirect = r->mode & 0x40;
    bool first = false;
    // Low seven bits at zero mean the entry is used up. Header 0x03 transfers on its first line
    // and idles for two; 0x83 transfers on all three, then reaches 0x80 and loads the next.
    if ((r->line_counter & 0x7F) == 0) {
        if (!host_range_is_mapped(r->table, 1)) {
            r->table = nullptr;
            return;
        }
        r->line_counter = *r->table++;
        // A zero header ends the channel; the null table makes later steps return at once.
        if (r->line_counter == 0) {
            r->table = nullptr;
            return;
        }
        if (indirect) {
            if (!host_range_is_mapped(r->table, 2)) {
                r->table = nullptr;
                return;
            }
            uint16_t a = static_cast<uint16_t>(r->table[0] | r->table[1] << 8);
            r->table += 2;
            r->data = host_pointer_for_address(static_cast<uint32_t>(r->indirect_bank) << 16 | a);
        }
        first = true;
    }
    if (first || (r->line_counter & 0x80)) {
        uint8_t mode = r->mode & 7;
        PpuState* ppu = g_bus.console ? g_bus.console->ppu : nullptr;
        for (int i = 0; i < kBytes[mode]; ++i) {
            // A reference, so reading advances the replay's own pointer. Direct data lies in the
            // table itself, leaving it at the next header; indirect data leaves the table
            // untouched.
            const uint8_t*& src = indirect ? r->data : r->table;
            if (!src || !host_range_is_mapped(src, 1)) {
                r->table = nullptr;
                return;
            }
            uint8_t byte = *src++;
            ppu_write(ppu, static_cast<uint8_t>(r->bbus + kOffsets[mode][i]), byte);
        }
    }
    // Counts down on idle lines too.
    r->line_counter = static_cast<uint8_t>(r->line_counter - 1);
}

// The values are positional and must follow the field order of IoRoutingState. The -1.0 makes
// apu_pace read its setting again.
void io_routing_reset() { g_io = IoRoutingState{0, 0, 0, 0, -1.0, 0, 0, 0, 0, 0}; }
