#include "console.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "console_links.h"
#include "host_services.h"
#include "util/state_stream.h"

namespace {

// Process-wide state of the console module.
struct ConsoleModule {
    ConsoleState* instance;   // the one console of the process
    uint64_t catch_up_calls;
    uint64_t catch_up_cycles;
    bool credit_now;          // tests: console_apu_credit_later runs the cycles at once
};

ConsoleModule g_module;

constexpr double kApuCreditCap = 10000.0;
// Cycles owed from which console_apu_credit_later runs them (about 2 ms of
// the APU: a host's audio reader sees the samples well within a frame).
constexpr uint32_t kApuOwedBatch = 2048;

inline bool io_bank(uint8_t bank) { return (bank & 0x7F) < 0x40; }

} // namespace

// ---------------------------------------------------------------------------
// Life cycle

// The PPU's view of the beam when it latches the H/V counters.
static void console_beam_position(void* user, uint32_t* hpos, uint32_t* line) {
    const ConsoleState* c = static_cast<const ConsoleState*>(user);
    *hpos = c->hpos;
    *line = c->vpos;
}

ConsoleState* console_create(uint8_t* wram) {
    ConsoleState* console = static_cast<ConsoleState*>(std::calloc(1, sizeof(ConsoleState)));
    if (!console) return nullptr;
    console->wram = wram;
    console->cpu = core_cpu_create();
    console->apu = apu_create();
    console->dma = dma_create(console);
    console->ppu = ppu_create();
    console->cart = cart_create(console);
    if (!console->cpu || !console->apu || !console->dma || !console->ppu || !console->cart) {
        console_free(console);
        return nullptr;
    }
    ppu_set_beam_source(console_beam_position, console);
    g_module.instance = console;
    return console;
}

void console_free(ConsoleState* console) {
    if (!console) return;
    if (console->cpu) core_cpu_free(console->cpu);
    if (console->apu) apu_free(console->apu);
    if (console->dma) dma_free(console->dma);
    if (console->ppu) ppu_free(console->ppu);
    if (console->cart) cart_free(console->cart);
    if (g_module.instance == console) g_module.instance = nullptr;
    std::free(console);
}

ConsoleState* console_instance() { return g_module.instance; }

void console_reset(ConsoleState* c, uint32_t hard) {
    cart_reset(c->cart);
    core_cpu_reset(c->cpu);
    apu_reset(c->apu);
    dma_reset(c->dma);
    ppu_reset(c->ppu);
    if ((hard & 1) && c->wram) std::memset(c->wram, 0, kWramSize);
    c->wram_port_address = 0;
    c->hpos = 0;
    c->vpos = 0;
    c->apu_credit = 0.0;
    c->apu_owed = 0;
    c->h_irq_enable = 0;
    c->v_irq_enable = 0;
    c->nmi_enable = 0;
    c->htime = 511;
    c->vtime = 511;
    c->nmi_flag = 0;
    c->irq_flag = 0;
    c->in_vblank = 0;
    c->auto_joypad_enable = 0;
    c->auto_joypad_busy = 0;
    c->joypad_latch = 0;
    c->serial_index1 = 0;
    c->serial_index2 = 0;
    c->latched_pad1 = 0;
    c->latched_pad2 = 0;
    c->wrio_bit7 = 0;
    c->multiplicand = 0xFF;
    c->product = 0xFE01;
    c->dividend = 0xFFFF;
    c->quotient = 0x0101;
}

// ---------------------------------------------------------------------------
// B-bus ports

uint8_t console_read_register(ConsoleState* c, uint8_t low) {
    if (low < 0x40) return ppu_read(c->ppu, low);
    if (low < 0x80) {
        if (g_apu_stand_in) return g_apu_stand_in->read(g_apu_stand_in->user, low & 3);
        host_runtime_lock();
        apu_sync_cpu_port();
        int port = low & 3;
        uint8_t value = c->apu->out_ports[port];
        audio_stats_note_cpu_port_read((uint8_t)port, value);
        host_runtime_unlock();
        return value;
    }
    if (low == 0x80) {
        // The port address is masked at every use: a loaded or imported
        // value can hold any 32-bit number.
        uint32_t a = c->wram_port_address & (kWramSize - 1);
        uint8_t value = c->wram[a];
        c->wram_port_address = (a + 1) & (kWramSize - 1);
        return value;
    }
    return 0;
}

void console_write_register(ConsoleState* c, uint8_t low, uint8_t value) {
    if (low < 0x40) {
        ppu_write(c->ppu, low, value);
    } else if (low < 0x80) {
        apu_port_write((uint16_t)(0x2100 | low), value);
    } else if (low == 0x80) {
        uint32_t a = c->wram_port_address & (kWramSize - 1);
        c->wram[a] = value;
        c->wram_port_address = (a + 1) & (kWramSize - 1);
    } else if (low == 0x81) {
        c->wram_port_address = (c->wram_port_address & 0x1FF00) | value;
    } else if (low == 0x82) {
        c->wram_port_address = (c->wram_port_address & 0x100FF) | ((uint32_t)value << 8);
    } else if (low == 0x83) {
        c->wram_port_address = (c->wram_port_address & 0x0FFFF) | ((uint32_t)(value & 1) << 16);
    }
}

// ---------------------------------------------------------------------------
// Console bus

uint8_t console_bus_read(ConsoleState* c, uint32_t addr24) {
    uint8_t bank = (uint8_t)(addr24 >> 16);
    uint16_t addr = (uint16_t)addr24;
    if (bank == 0x7E || bank == 0x7F) return c->wram[addr24 & (kWramSize - 1)];
    if (io_bank(bank)) {
        if (addr < 0x2000) return c->wram[addr];
        if (addr >= 0x2100 && addr <= 0x21FF) return console_read_register(c, (uint8_t)addr);
        if (addr == 0x4016 || addr == 0x4017 || (addr >= 0x4200 && addr <= 0x421F))
            return console_read_status(c, addr);
        if (addr >= 0x4300 && addr <= 0x437F) return dma_read(c->dma, addr);
    }
    return cart_read(c->cart, bank, addr);
}

void console_bus_write(ConsoleState* c, uint32_t addr24, uint8_t value) {
    uint8_t bank = (uint8_t)(addr24 >> 16);
    uint16_t addr = (uint16_t)addr24;
    if (bank == 0x7E || bank == 0x7F) {
        c->wram[((uint32_t)(bank & 1) << 16) | addr] = value;
    } else if (io_bank(bank)) {
        if (addr < 0x2000)
            c->wram[addr] = value;
        else if (addr >= 0x2100 && addr <= 0x21FF)
            console_write_register(c, (uint8_t)addr, value);
        else if (addr == 0x4016 || (addr >= 0x4200 && addr <= 0x421F))
            console_write_status(c, addr, value);
        else if (addr >= 0x4300 && addr <= 0x437F)
            dma_write(c->dma, addr, value);
        if (addr >= 0x2100 && addr <= 0x43FF) console_write_trace_hook(addr, value);
    }
    cart_write(c->cart, bank, addr, value);
}

void console_write_trace_hook(uint16_t, uint8_t) {}

// ---------------------------------------------------------------------------
// CPU I/O registers

uint8_t console_read_status(ConsoleState* c, uint16_t addr) {
    switch (addr) {
    case 0x4016:
    case 0x4017:
        return joypad_read_serial(c, addr - 0x4016);
    case 0x4210: {
        uint8_t value = (uint8_t)(0x02 | ((c->nmi_flag & 1) << 7));
        c->nmi_flag = 0;
        return value;
    }
    case 0x4211: {
        uint8_t value = (uint8_t)((c->irq_flag & 1) << 7);
        c->irq_flag = 0;
        return value;
    }
    case 0x4212:
        // Polling loops in translated code would otherwise never see the
        // beam move; the interpreter keeps the clock itself.
        if (!interp_bridge_is_active()) console_advance_beam(c, 64, false);
        return (uint8_t)((c->auto_joypad_busy > 0 ? 0x01 : 0) | (c->hpos >= 1024 ? 0x40 : 0) |
                         ((c->in_vblank || c->vpos >= kVblankLine) ? 0x80 : 0));
    case 0x4213:
        return (uint8_t)((c->wrio_bit7 & 1) << 7);
    case 0x4214: return (uint8_t)c->quotient;
    case 0x4215: return (uint8_t)(c->quotient >> 8);
    case 0x4216: return (uint8_t)c->product;
    case 0x4217: return (uint8_t)(c->product >> 8);
    case 0x4218:
    case 0x4219:
        return joypad_auto_read_byte(c->pad1, addr);
    case 0x421A:
    case 0x421B:
        return joypad_auto_read_byte(c->pad2, addr);
    default:
        return 0;
    }
}

void console_write_status(ConsoleState* c, uint16_t addr, uint8_t value) {
    switch (addr) {
    case 0x4016:
        joypad_write_latch(c, value);
        break;
    case 0x4200:
        c->auto_joypad_enable = value & 1;
        if (!c->auto_joypad_enable) c->auto_joypad_busy = 0;
        c->h_irq_enable = (value >> 4) & 1;
        c->v_irq_enable = (value >> 5) & 1;
        c->nmi_enable = (value >> 7) & 1;
        if (!c->h_irq_enable && !c->v_irq_enable) c->irq_flag = 0;
        break;
    case 0x4201: {
        uint8_t bit7 = value >> 7;
        if (!bit7 && c->wrio_bit7) ppu_read(c->ppu, 0x37);
        c->wrio_bit7 = bit7;
        break;
    }
    case 0x4202:
        c->multiplicand = value;
        break;
    case 0x4203:
        c->product = (uint16_t)(c->multiplicand * value);
        break;
    case 0x4204:
        c->dividend = (uint16_t)((c->dividend & 0xFF00) | value);
        break;
    case 0x4205:
        c->dividend = (uint16_t)((c->dividend & 0x00FF) | (value << 8));
        break;
    case 0x4206:
        if (value == 0) {
            c->quotient = 0xFFFF;
            c->product = c->dividend;
        } else {
            c->quotient = (uint16_t)(c->dividend / value);
            c->product = (uint16_t)(c->dividend % value);
        }
        break;
    case 0x4207:
        c->htime = (uint16_t)((c->htime & 0x100) | value);
        break;
    case 0x4208:
        c->htime = (uint16_t)((c->htime & 0x0FF) | ((value & 1) << 8));
        break;
    case 0x4209:
        c->vtime = (uint16_t)((c->vtime & 0x100) | value);
        break;
    case 0x420A:
        c->vtime = (uint16_t)((c->vtime & 0x0FF) | ((value & 1) << 8));
        break;
    case 0x420B: {
        // A channel that HDMA uses this frame runs no general DMA: on the
        // console HDMA's frame set-up and lines take the channel over, so
        // its registers stay as the HDMA table left them (a general DMA of
        // its count would also move up to 64 KiB of table bytes into the
        // register it points at).
        for (unsigned bits = value; bits != 0; bits &= bits - 1) {
            const int ch = __builtin_ctz(bits);
            const DmaChannel& d = c->dma->channels[ch];
            if (d.hdma_enable) {
                value &= (uint8_t)~(1 << ch);
                continue;
            }
            dma_trace_hook(ch, d.direction, d.a1_bank, d.a1_address, d.b_address, d.byte_count);
        }
        dma_start(c->dma, value, kDmaGeneral);
        dma_run_general(c->dma);
        break;
    }
    case 0x420C:
        io_hdmaen_shadow_set(value);
        dma_start(c->dma, value, kDmaHdma);
        break;
    default:
        break;
    }
}

uint8_t console_read_status_io(uint16_t addr) {
    return g_module.instance ? console_read_status(g_module.instance, addr) : 0;
}

void console_write_status_io(uint16_t addr, uint8_t value) {
    if (g_module.instance) console_write_status(g_module.instance, addr, value);
}

// ---------------------------------------------------------------------------
// Clock and beam

void console_advance_beam(ConsoleState* c, uint32_t clocks, bool detect_irq) {
    uint32_t h = c->hpos < kClocksPerLine ? c->hpos : kClocksPerLine - 1;
    uint32_t v = c->vpos < kLinesPerFrame ? c->vpos : kLinesPerFrame - 1;
    bool irq_enabled = detect_irq && (c->h_irq_enable || c->v_irq_enable);
    uint32_t target = c->h_irq_enable ? (uint32_t)c->htime * kClocksPerDot : 0;
    // The common case of the interpreter's per-instruction advance: the beam
    // stays inside its line with no auto-joypad read on the way; the IRQ's
    // position is watched as the loop below watches it in one step.
    if (clocks < kClocksPerLine - h && c->auto_joypad_busy == 0 &&
        !(c->auto_joypad_enable && v == kVblankLine && h == 0)) {
        if (irq_enabled && (!c->v_irq_enable || v == c->vtime) && target < kClocksPerLine && h <= target &&
            target < h + clocks)
            c->irq_flag = 1;
        c->hpos = (uint16_t)(h + clocks);
        c->vpos = (uint16_t)v;
        c->in_vblank = v >= kVblankLine;
        return;
    }
    uint32_t left = clocks;

    // Whole frames bring the beam back to where it started; all but the last
    // two are skipped at once. Within them the IRQ position is passed (when
    // it exists) and the auto-joypad count is overwritten by the frames run.
    if (left >= 2 * kClocksPerFrame) {
        uint32_t frames = left / kClocksPerFrame - 1;
        if (irq_enabled && target < kClocksPerLine &&
            (!c->v_irq_enable || c->vtime < kLinesPerFrame))
            c->irq_flag = 1;
        left -= frames * kClocksPerFrame;
    }

    while (left) {
        uint32_t step = kClocksPerLine - h;
        if (step > left) step = left;
        if (c->auto_joypad_enable && v == kVblankLine && h == 0) c->auto_joypad_busy = kAutoJoypadClocks;
        if (c->auto_joypad_busy)
            c->auto_joypad_busy = step >= c->auto_joypad_busy ? 0 : (uint16_t)(c->auto_joypad_busy - step);
        if (irq_enabled) {
            bool line = !c->v_irq_enable || v == c->vtime;
            if (line && target < kClocksPerLine && h <= target && target < h + step) c->irq_flag = 1;
        }
        h += step;
        left -= step;
        if (h == kClocksPerLine) {
            h = 0;
            if (++v == kLinesPerFrame) v = 0;
        }
    }
    c->hpos = (uint16_t)h;
    c->vpos = (uint16_t)v;
    c->in_vblank = v >= kVblankLine;
}

void console_advance_chunk(ConsoleState* c, uint32_t clocks) {
    console_advance_beam(c, clocks, true);
    c->clock_anchor += clocks;
}

void console_advance_clock(ConsoleState* c, uint64_t target) {
    if (target < c->clock_anchor) {
        c->clock_anchor = target;
        return;
    }
    uint64_t left = target - c->clock_anchor;
    // The interpreter's per-instruction advance, as console_advance_beam's
    // own short path takes it: inside the line, no auto-joypad read to watch,
    // the IRQ fired when its position lies on the way.
    const uint32_t h = c->hpos, v = c->vpos;
    if (left != 0 && h < kClocksPerLine && v < kLinesPerFrame && left < kClocksPerLine - h &&
        c->auto_joypad_busy == 0 && !(c->auto_joypad_enable && v == kVblankLine && h == 0)) {
        if (c->h_irq_enable || c->v_irq_enable) {
            const uint32_t irq_at = c->h_irq_enable ? (uint32_t)c->htime * kClocksPerDot : 0;
            if ((!c->v_irq_enable || v == c->vtime) && irq_at < kClocksPerLine && h <= irq_at &&
                irq_at < h + left)
                c->irq_flag = 1;
        }
        c->hpos = (uint16_t)(h + left);
        c->in_vblank = v >= kVblankLine;
        c->clock_anchor = target;
        return;
    }
    // A catch-up that ends in the next line (the beam's horizon keeps most of
    // them within a line of the IRQ's position), as console_advance_beam's
    // loop takes its two stretches: no auto-joypad read running or starting
    // on the way, the IRQ fired when its position lies on either stretch.
    if (h < kClocksPerLine && v < kLinesPerFrame && left >= kClocksPerLine - h &&
        left - (kClocksPerLine - h) < kClocksPerLine && c->auto_joypad_busy == 0) {
        const uint32_t rest = (uint32_t)(left - (kClocksPerLine - h));
        const uint32_t next = v + 1 == kLinesPerFrame ? 0 : v + 1;
        if (!(c->auto_joypad_enable && ((v == kVblankLine && h == 0) || next == kVblankLine))) {
            if (c->h_irq_enable || c->v_irq_enable) {
                const uint32_t irq_at = c->h_irq_enable ? (uint32_t)c->htime * kClocksPerDot : 0;
                if (irq_at < kClocksPerLine &&
                    (((!c->v_irq_enable || v == c->vtime) && h <= irq_at) ||
                     ((!c->v_irq_enable || next == c->vtime) && irq_at < rest)))
                    c->irq_flag = 1;
            }
            c->hpos = (uint16_t)rest;
            c->vpos = (uint16_t)next;
            c->in_vblank = next >= kVblankLine;
            c->clock_anchor = target;
            return;
        }
    }
    while (left) {
        uint32_t chunk = left > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)left;
        console_advance_chunk(c, chunk);
        left -= chunk;
    }
}

namespace {

// Master clocks from the beam's place (inside the frame) to the position at
// which the timer IRQ fires: an advance fires it once it goes past that
// position. UINT64_MAX when no IRQ is enabled or its position does not exist
// (HTIME x 4 beyond the line, VTIME beyond the frame).
uint64_t irq_distance(const ConsoleState* c, uint32_t h, uint32_t v) {
    if (!c->h_irq_enable && !c->v_irq_enable) return UINT64_MAX;
    const uint32_t target = c->h_irq_enable ? static_cast<uint32_t>(c->htime) * kClocksPerDot : 0;
    if (target >= kClocksPerLine || (c->v_irq_enable && c->vtime >= kLinesPerFrame)) return UINT64_MAX;
    // Whole lines from the line after the beam's to the IRQ's line.
    uint32_t lines;
    if (!c->v_irq_enable) {
        if (h <= target) return target - h;
        lines = 0;
    } else if (v == c->vtime && h <= target) {
        return target - h;
    } else {
        lines = (c->vtime + kLinesPerFrame - v - 1) % kLinesPerFrame;
    }
    return (kClocksPerLine - h) + static_cast<uint64_t>(lines) * kClocksPerLine + target;
}

} // namespace

uint64_t console_beam_horizon(const ConsoleState* c) {
    // The beam's place is read as the two words the advance has just stored
    // (one wider read of both would have to wait for those stores).
    const uint32_t h = c->hpos, v = c->vpos;
    if (h >= kClocksPerLine || v >= kLinesPerFrame || c->auto_joypad_busy != 0 ||
        (c->auto_joypad_enable && v == kVblankLine && h == 0))
        return c->clock_anchor;
    // Short of the IRQ's position and of the start of the auto-joypad read an
    // advance only moves the beam, whatever its length: the same place and
    // flags in one advance as in many. The next things to watch are the IRQ's
    // position, when an IRQ is enabled (an advance up to it does not fire it;
    // one past it does), and the first dot of the vblank line, when the
    // auto-joypad read is enabled.
    uint64_t ahead = irq_distance(c, h, v);
    if (c->auto_joypad_enable) {
        const uint32_t lines = (kVblankLine + kLinesPerFrame - v - 1) % kLinesPerFrame;
        const uint64_t joypad = (kClocksPerLine - h) + static_cast<uint64_t>(lines) * kClocksPerLine;
        if (joypad < ahead) ahead = joypad;
    }
    return ahead == UINT64_MAX ? UINT64_MAX : c->clock_anchor + ahead;
}

uint64_t console_irq_clock(const ConsoleState* c) {
    const uint32_t h = c->hpos, v = c->vpos;
    if (h >= kClocksPerLine || v >= kLinesPerFrame) return 0;
    const uint64_t ahead = irq_distance(c, h, v);
    return ahead == UINT64_MAX ? UINT64_MAX : c->clock_anchor + ahead;
}

uint64_t console_hvbjoy_steady(const ConsoleState* c) {
    const uint32_t h = c->hpos, v = c->vpos;
    if (h >= kClocksPerLine || v >= kLinesPerFrame || c->auto_joypad_busy != 0 ||
        (c->auto_joypad_enable && v == kVblankLine && h == 0) || c->in_vblank != (v >= kVblankLine ? 1 : 0))
        return c->clock_anchor;
    // The H-blank bit is set from clock 1024 of the line to its end; the
    // V-blank bit changes only at a line start.
    return c->clock_anchor + (h < 1024 ? 1024 - h : kClocksPerLine - h);
}

// ---------------------------------------------------------------------------
// APU credit

namespace {

// The whole cycles of the credit, taken out of it and counted.
uint32_t take_credit(ConsoleState* c) {
    // A credit that is not a number (only a damaged snapshot can hold one)
    // counts as nothing owed.
    if (std::isnan(c->apu_credit)) c->apu_credit = 0.0;
    if (c->apu_credit > kApuCreditCap) c->apu_credit = kApuCreditCap;
    uint32_t n = c->apu_credit > 0.0 ? (uint32_t)c->apu_credit : 0;
    c->apu_credit -= n;
    if (c->apu_credit < 0.0) c->apu_credit = 0.0;
    g_module.catch_up_calls++;
    g_module.catch_up_cycles += n;
    return n;
}

void run_apu_cycles(ConsoleState* c, uint32_t n) {
    audio_stats_set_apu_phase(1);
    apu_step_cycles(c->apu, n);
    audio_stats_set_apu_phase(0);
}

} // namespace

void console_apu_settle(ConsoleState* c) {
    if (!c || c->apu_owed == 0) return;
    const uint32_t n = c->apu_owed;
    c->apu_owed = 0;
    run_apu_cycles(c, n);
}

void console_apu_catch_up(ConsoleState* c) {
    console_apu_settle(c);
    run_apu_cycles(c, take_credit(c));
}

void console_apu_credit_later(ConsoleState* c, double cycles) {
    c->apu_credit += cycles;
    c->apu_owed += take_credit(c);
    if (c->apu_owed >= kApuOwedBatch || g_module.credit_now) console_apu_settle(c);
}

void console_apu_set_later_for_tests(bool on) { g_module.credit_now = !on; }

void console_catch_up_stats(uint64_t* calls, uint64_t* cycles) {
    if (calls) *calls = g_module.catch_up_calls;
    if (cycles) *cycles = g_module.catch_up_cycles;
}

// ---------------------------------------------------------------------------
// Snapshot

namespace {

// Older layouts (4 and 5) carry a 48-byte timing block: hpos, vpos, 12 bytes
// that are not read, then bytes 8-39 of the current block.
constexpr uint32_t kOldTimingBlockBytes = 48;
constexpr uint32_t kTimingHead = 8;
constexpr uint32_t kTimingRest = 32;
static_assert(kTimingBlockBytes == 40 && kTimingHead == 8 && kTimingRest == 32,
              "new_tail == 40 && head == 8 && rest == 32");

inline void put16(uint8_t* p, uint16_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}
inline uint16_t get16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

void pack_timing(const ConsoleState* c, uint8_t* b) {
    std::memset(b, 0, kTimingBlockBytes);
    put16(b + 0, c->hpos);
    put16(b + 2, c->vpos);
    std::memcpy(b + 8, &c->apu_credit, 8);
    b[16] = c->h_irq_enable;
    b[17] = c->v_irq_enable;
    b[18] = c->nmi_enable;
    put16(b + 20, c->htime);
    put16(b + 22, c->vtime);
    b[24] = c->nmi_flag;
    b[25] = c->irq_flag;
    b[26] = c->in_vblank;
    b[27] = c->auto_joypad_enable;
    put16(b + 28, c->auto_joypad_busy);
    b[30] = c->wrio_bit7;
    b[31] = c->multiplicand;
    put16(b + 32, c->product);
    put16(b + 34, c->dividend);
    put16(b + 36, c->quotient);
}

void unpack_timing(ConsoleState* c, const uint8_t* b) {
    c->hpos = get16(b + 0);
    c->vpos = get16(b + 2);
    std::memcpy(&c->apu_credit, b + 8, 8);
    c->h_irq_enable = b[16];
    c->v_irq_enable = b[17];
    c->nmi_enable = b[18];
    c->htime = get16(b + 20);
    c->vtime = get16(b + 22);
    c->nmi_flag = b[24];
    c->irq_flag = b[25];
    c->in_vblank = b[26];
    c->auto_joypad_enable = b[27];
    c->auto_joypad_busy = get16(b + 28);
    c->wrio_bit7 = b[30];
    c->multiplicand = b[31];
    c->product = get16(b + 32);
    c->dividend = get16(b + 34);
    c->quotient = get16(b + 36);
}

inline uint8_t flag01(uint8_t v) { return v != 0; }

// Loaded values are brought into the ranges the beam, the ports and the APU
// catch-up rely on.
void validate_loaded(ConsoleState* c) {
    if (c->hpos >= kClocksPerLine) c->hpos = kClocksPerLine - 1;
    if (c->vpos >= kLinesPerFrame) c->vpos = kLinesPerFrame - 1;
    if (!std::isfinite(c->apu_credit) || c->apu_credit < 0.0) c->apu_credit = 0.0;
    c->htime &= 0x1FF;
    c->vtime &= 0x1FF;
    c->h_irq_enable = flag01(c->h_irq_enable);
    c->v_irq_enable = flag01(c->v_irq_enable);
    c->nmi_enable = flag01(c->nmi_enable);
    c->nmi_flag = flag01(c->nmi_flag);
    c->irq_flag = flag01(c->irq_flag);
    c->in_vblank = flag01(c->in_vblank);
    c->auto_joypad_enable = flag01(c->auto_joypad_enable);
    c->wrio_bit7 = flag01(c->wrio_bit7);
}

} // namespace

void console_save_state(ConsoleState* c, StateStream* s) {
    const bool writing = state_stream_writing(s);
    const uint32_t version = savestate_version();
    // The APU as it stands with the cycles owed run (a loaded one owes none).
    if (writing)
        console_apu_settle(c);
    else
        c->apu_owed = 0;

    core_cpu_save_state(c->cpu, s);
    apu_save_state(c->apu, s);
    dma_save_state(c->dma, s);
    ppu_save_state(c->ppu, s);
    if (version >= 9)
        ppu_save_latches(c->ppu, s);
    else if (!writing)
        ppu_reset_latches(c->ppu);
    cart_save_state(c->cart, s);

    uint8_t block[kTimingBlockBytes];
    if (writing) pack_timing(c, block);
    if (version >= 6) {
        state_transfer(s, block, sizeof block);
    } else {
        uint8_t old[kOldTimingBlockBytes] = {};
        if (writing) {
            std::memcpy(old, block, 4);
            std::memcpy(old + kOldTimingBlockBytes - kTimingRest, block + kTimingHead, kTimingRest);
        }
        state_transfer(s, old, sizeof old);
        std::memset(block, 0, sizeof block);
        std::memcpy(block, old, 4);
        std::memcpy(block + kTimingHead, old + kOldTimingBlockBytes - kTimingRest, kTimingRest);
    }
    if (!writing && !state_stream_failed(s)) {
        unpack_timing(c, block);
        validate_loaded(c);
    }

    state_transfer(s, c->wram, kWramSize);
    uint32_t port = c->wram_port_address;
    state_transfer_value(s, &port);
    if (!writing && !state_stream_failed(s)) c->wram_port_address = port & (kWramSize - 1);

    if (version >= 7) {
        uint8_t pads[7];
        if (writing) {
            pads[0] = c->joypad_latch;
            pads[1] = c->serial_index1;
            pads[2] = c->serial_index2;
            put16(pads + 3, c->latched_pad1);
            put16(pads + 5, c->latched_pad2);
        }
        state_transfer(s, pads, sizeof pads);
        if (!writing && !state_stream_failed(s)) {
            c->joypad_latch = pads[0] & 1;
            c->serial_index1 = pads[1] > 16 ? 16 : pads[1];
            c->serial_index2 = pads[2] > 16 ? 16 : pads[2];
            c->latched_pad1 = get16(pads + 3);
            c->latched_pad2 = get16(pads + 5);
        }
    } else if (!writing && !state_stream_failed(s)) {
        c->joypad_latch = 0;
        c->serial_index1 = 0;
        c->serial_index2 = 0;
        c->latched_pad1 = 0;
        c->latched_pad2 = 0;
    }

    c->cpu->flag_e = 0;
}
