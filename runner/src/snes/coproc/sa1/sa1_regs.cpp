/*
 * Decodes register accesses from each processor into the shared Sa1Regs record and runs the units
 * whose results are read back through it. Each processor has its own write and read entry point,
 * and both forward DMA addresses to the transfer code, the S-CPU side for a narrower range.
 * Interrupt requests are kept as pending flags, which one register sets and another clears. Some
 * writes and reads also act: they start arithmetic, restart the processor, latch the timer or move
 * the bit reader on, so the order in which a register's bytes are accessed matters.
 */
#include "sa1_internal.h"

// The SA-1's register file as both processors see it, the H/V timer, the
// arithmetic unit and the variable-length bit reader.

namespace {

void set_low(uint16_t* field, uint8_t v) { *field = (uint16_t)((*field & 0xFF00) | v); }
void set_high(uint16_t* field, uint8_t v) { *field = (uint16_t)((*field & 0x00FF) | (v << 8)); }

// A stored length of 0 stands for 16 bits.
uint32_t varlen_count(const Sa1Regs& r) { return (r.vl_bits == 0 || r.vl_bits >= 16) ? 16u : r.vl_bits; }

// Whole bytes go into the address and the rest stays as a bit position: position 5 plus 6 bits is
// 11, so the address moves by 1 and the position becomes 3.
void varlen_advance(Sa1Regs& r) {
    const uint32_t total = r.vl_pos + varlen_count(r);
    r.vl_addr = (r.vl_addr + (total >> 3)) & 0xFFFFFF;
    r.vl_pos = (uint8_t)(total & 7);
}

} // namespace

void sa1_scpu_register_write(Sa1State* s, uint16_t addr, uint8_t v) {
    Sa1Regs& r = s->regs;
    switch (addr) {
    case 0x2200:
        // This has to run before sa1_reset is overwritten below, because the restart happens only
        // when the bit goes from 1 to 0; writing 0 again does nothing.
        if (r.sa1_reset && !(v & 0x20)) sa1_restart_cpu(s);
        r.msg_to_sa1 = v & 15;
        r.nmi_to_sa1 = (v >> 4) & 1;
        r.sa1_reset = (v >> 5) & 1;
        r.sa1_wait = (v >> 6) & 1;
        r.irq_to_sa1 = (v >> 7) & 1;
        // A 0 bit does not withdraw a request; the flag stays until the SA-1 acknowledges it
        // through 0x220B.
        if (v & 0x80) r.sa1_irq_pending = 1;
        if (v & 0x10) r.sa1_nmi_pending = 1;
        break;
    case 0x2201:
        r.char_irq_enable = (v >> 5) & 1;
        r.scpu_irq_enable = (v >> 7) & 1;
        break;
    case 0x2202:
        if (v & 0x20) r.char_irq_pending = 0;
        if (v & 0x80) r.scpu_irq_pending = 0;
        break;
    case 0x2203: set_low(&r.sa1_reset_vector, v); break;
    case 0x2204: set_high(&r.sa1_reset_vector, v); break;
    case 0x2205: set_low(&r.sa1_nmi_vector, v); break;
    case 0x2206: set_high(&r.sa1_nmi_vector, v); break;
    case 0x2207: set_low(&r.sa1_irq_vector, v); break;
    case 0x2208: set_high(&r.sa1_irq_vector, v); break;
    case 0x2220: case 0x2221: case 0x2222: case 0x2223:
        r.rom_bank[addr - 0x2220] = v & 7;
        r.rom_map_enable[addr - 0x2220] = (v >> 7) & 1;
        break;
    case 0x2224: r.scpu_bwram_bank = v & 31; break;
    case 0x2226: r.scpu_bwram_we = (v >> 7) & 1; break;
    case 0x2228: r.protect_size = v & 15; break;
    case 0x2229: r.scpu_iram_mask = v; break;
    default:
        // The S-CPU can set addresses and trigger a transfer, but the control byte 0x2230, the
        // count and the bitmap registers are writable only from the SA-1 side.
        if (addr >= 0x2231 && addr <= 0x2237) sa1_dma_register_write(s, addr, v);
        break;
    }
}

uint8_t sa1_scpu_register_read(Sa1State* s, uint16_t addr, uint8_t open_bus) {
    if (addr != 0x2300) return open_bus;
    const Sa1Regs& r = s->regs;
    return (uint8_t)((r.msg_to_scpu & 15) | (r.scpu_nmi_vector_select << 4) | (r.char_irq_pending << 5) |
                     (r.scpu_irq_vector_select << 6) | (r.scpu_irq_pending << 7));
}

void sa1_register_write(Sa1State* s, uint16_t addr, uint8_t v) {
    Sa1Regs& r = s->regs;
    switch (addr) {
    case 0x2209:
        r.msg_to_scpu = v & 15;
        r.scpu_nmi_vector_select = (v >> 4) & 1;
        r.scpu_irq_vector_select = (v >> 6) & 1;
        r.irq_to_scpu = (v >> 7) & 1;
        if (v & 0x80) r.scpu_irq_pending = 1;
        break;
    case 0x220A:
        r.sa1_nmi_enable = (v >> 4) & 1;
        r.dma_irq_enable = (v >> 5) & 1;
        r.timer_irq_enable = (v >> 6) & 1;
        r.sa1_irq_enable = (v >> 7) & 1;
        break;
    case 0x220B:
        if (v & 0x10) r.sa1_nmi_pending = 0;
        if (v & 0x20) r.dma_irq_pending = 0;
        if (v & 0x40) r.timer_irq_pending = 0;
        if (v & 0x80) r.sa1_irq_pending = 0;
        break;
    case 0x220C: set_low(&r.scpu_nmi_vector, v); break;
    case 0x220D: set_high(&r.scpu_nmi_vector, v); break;
    case 0x220E: set_low(&r.scpu_irq_vector, v); break;
    case 0x220F: set_high(&r.scpu_irq_vector, v); break;
    case 0x2210:
        r.h_timer_enable = v & 1;
        r.v_timer_enable = (v >> 1) & 1;
        r.timer_linear = (v >> 7) & 1;
        break;
    case 0x2211:
        s->timer_h = 0;
        s->timer_v = 0;
        break;
    case 0x2212: set_low(&r.h_target, v); break;
    case 0x2213: set_high(&r.h_target, v); break;
    case 0x2214: set_low(&r.v_target, v); break;
    case 0x2215: set_high(&r.v_target, v); break;
    case 0x2225:
        r.sa1_bwram_bank = v & 127;
        r.bitmap_window = (v >> 7) & 1;
        break;
    case 0x2227: r.sa1_bwram_we = (v >> 7) & 1; break;
    case 0x222A: r.sa1_iram_mask = v; break;
    case 0x2250:
        r.divide_mode = v & 1;
        r.cumsum_mode = (v >> 1) & 1;
        // Selecting accumulation clears the running sum, so writing this mode again starts a new
        // one.
        if (v & 2) r.math_result = 0;
        break;
    case 0x2251: r.math_a = (int16_t)(((uint16_t)r.math_a & 0xFF00) | v); break;
    case 0x2252: r.math_a = (int16_t)(((uint16_t)r.math_a & 0x00FF) | (v << 8)); break;
    case 0x2253: set_low(&r.math_b, v); break;
    case 0x2254:
        // The high byte of the second operand starts the calculation, so it is written last. A
        // multiply keeps math_a, and a further product with it needs only a new math_b.
        set_high(&r.math_b, v);
        sa1_math_execute(s);
        break;
    case 0x2258:
        r.vl_bits = v & 15;
        r.vl_auto = (v >> 7) & 1;
        // Without auto mode this write itself skips the bits just specified; with it, the skip
        // waits until 0x230D is read.
        if (!(v & 0x80)) varlen_advance(r);
        break;
    case 0x2259: r.vl_addr = (r.vl_addr & 0xFFFF00) | v; break;
    case 0x225A: r.vl_addr = (r.vl_addr & 0xFF00FF) | ((uint32_t)v << 8); break;
    case 0x225B:
        r.vl_addr = (r.vl_addr & 0x00FFFF) | ((uint32_t)v << 16);
        // Writing the top address byte restarts at bit 0, discarding any partial position.
        r.vl_pos = 0;
        break;
    default:
        if ((addr >= 0x2230 && addr <= 0x2239) || addr == 0x223F || (addr >= 0x2240 && addr <= 0x224F))
            sa1_dma_register_write(s, addr, v);
        break;
    }
}

uint8_t sa1_register_read(Sa1State* s, uint16_t addr) {
    Sa1Regs& r = s->regs;
    switch (addr) {
    case 0x2301:
        return (uint8_t)((r.msg_to_sa1 & 15) | (r.sa1_nmi_pending << 4) | (r.dma_irq_pending << 5) |
                         (r.timer_irq_pending << 6) | (r.sa1_irq_pending << 7));
    case 0x2302:
        // Reading the low H byte latches both counters, so the four bytes describe one moment; it
        // has to be read before the other three. timer_h counts master clocks, four to each H
        // unit.
        r.latched_h = (uint16_t)(s->timer_h >> 2);
        r.latched_v = s->timer_v;
        return (uint8_t)r.latched_h;
    case 0x2303: return (uint8_t)(r.latched_h >> 8);
    case 0x2304: return (uint8_t)r.latched_v;
    case 0x2305: return (uint8_t)(r.latched_v >> 8);
    case 0x2306: case 0x2307: case 0x2308: case 0x2309: case 0x230A:
        return (uint8_t)(r.math_result >> (8 * (addr - 0x2306)));
    case 0x230B: return r.math_overflow ? 0x80 : 0;
    case 0x230C: case 0x230D: return sa1_varlen_read(s, addr);
    default: return 0xFF;
    }
}

void sa1_timer_advance(Sa1State* s, uint32_t n) {
    Sa1Regs& r = s->regs;
    const bool h_on = r.h_timer_enable != 0, v_on = r.v_timer_enable != 0;
    // In the non-linear mode timer_h stays below 1364, so an H target of 341 or more never
    // matches.
    const uint32_t h_match = 4u * r.h_target;
    // Stepping one clock at a time tests every counter value, so a large n cannot jump over a
    // match.
    for (uint32_t k = 0; k < n; ++k) {
        // The counters wrap at their limits; a counter left beyond the
        // limit of the other mode (by a mode switch) wraps at once.
        if (r.timer_linear) {
            if (++s->timer_h >= 2048) {
                s->timer_h = 0;
                s->timer_v = (uint16_t)((s->timer_v + 1) & 0x1FF);
            }
        } else if (++s->timer_h >= 1364) {
            s->timer_h = 0;
            if (++s->timer_v >= 262) s->timer_v = 0;
        }
        bool match;
        // Both enables give one match per full V cycle, H alone one per line, and V alone one at
        // the start of the target line. The pending flag is set whether or not timer_irq_enable is
        // on.
        if (h_on && v_on) match = s->timer_h == h_match && s->timer_v == r.v_target;
        else if (h_on) match = s->timer_h == h_match;
        else if (v_on) match = s->timer_h == 0 && s->timer_v == r.v_target;
        else match = false;
        if (match) r.timer_irq_pending = 1;
    }
}

// C++ gives the remainder the sign of the dividend, so a negative one is moved up by the divisor:
// -7 and 3 give -1, then 2. The divisor must not be 0.
int32_t sa1_mod_positive(int32_t dividend, uint32_t divisor) {
    int32_t r = dividend % (int32_t)divisor;
    if (r < 0) r += (int32_t)divisor;
    return r;
}

void sa1_math_execute(Sa1State* s) {
    Sa1Regs& r = s->regs;
    const int64_t a = r.math_a;
    // Accumulation takes precedence when both mode bits are set.
    if (r.cumsum_mode) {
        const uint64_t sum = r.math_result + (uint64_t)(a * (int64_t)(int16_t)r.math_b);
        // The flag is recomputed by each accumulation and left alone by multiply and divide.
        r.math_overflow = (sum >> 40) != 0;
        r.math_result = sum & 0xFFFFFFFFFFull;
    } else if (r.divide_mode) {
        const uint32_t b = r.math_b;
        if (b == 0) {
            r.math_result = 0;
        } else {
            const int32_t rem = sa1_mod_positive((int32_t)a, b);
            // Subtracting the remainder first makes the division exact, rounding the quotient
            // down: -7 / 3 gives remainder 2 and quotient -3, stored as 0x0002FFFD.
            const int32_t q = ((int32_t)a - rem) / (int32_t)b;
            r.math_result = ((uint64_t)(uint32_t)rem << 16) | ((uint32_t)q & 0xFFFF);
        }
        // Division uses up the dividend, even with a zero divisor, so it must be written again for
        // the next one.
        r.math_a = 0;
    } else {
        // The product is cut to 32 bits without extending its sign into the top byte: -1 times 1
        // reads as 0x00FFFFFFFF.
        r.math_result = (uint32_t)(int32_t)(a * (int64_t)(int16_t)r.math_b);
    }
    r.math_b = 0;
}

// Fetches a byte for the bit reader straight from memory, without register side effects or the
// vector override; unmapped addresses give 0xFF.
uint8_t sa1_peek(const Sa1State* s, uint32_t addr24) {
    const uint8_t b = (uint8_t)(addr24 >> 16);
    const uint16_t a = (uint16_t)addr24;
    if (b >= 0xC0 || ((b & 0x40) == 0 && (a & 0x8000))) {
        const uint8_t* p = sa1_rom_lookup(s, b, a, false, nullptr, nullptr);
        return p ? *p : 0xFF;
    }
    if (b >= 0x40 && b <= 0x4F)
        return s->bwram_size ? s->bwram[sa1_wrap_offset(((uint32_t)(b - 0x40) << 16) | a, s->bwram_size)] : 0xFF;
    if ((b & 0x40) == 0 && a >= 0x6000 && a <= 0x7FFF) {
        const uint32_t off = ((uint32_t)s->regs.scpu_bwram_bank * 0x2000) | (a & 0x1FFF);
        return s->bwram_size ? s->bwram[sa1_wrap_offset(off, s->bwram_size)] : 0xFF;
    }
    // Both windows reach the same 2 KB, since 0x3000 and 0x0000 agree in their low 11 bits.
    if ((b & 0x40) == 0 && (a < 0x0800 || (a >= 0x3000 && a <= 0x37FF))) return s->iram[a & 0x7FF];
    return 0xFF;
}

uint8_t sa1_varlen_read(Sa1State* s, uint16_t which) {
    Sa1Regs& r = s->regs;
    const uint32_t at = r.vl_addr;
    // Three bytes are needed because a 16-bit window starting at bit 7 reaches bit 22.
    const uint32_t v = sa1_peek(s, at) | ((uint32_t)sa1_peek(s, (at + 1) & 0xFFFFFF) << 8) |
                       ((uint32_t)sa1_peek(s, (at + 2) & 0xFFFFFF) << 16);
    const uint32_t p = r.vl_pos & 7;
    // The low byte leaves the position alone and only the high byte can advance it, so the pair is
    // read low first. Bits beyond the set length are not masked off.
    if (which == 0x230C) return (uint8_t)(v >> p);
    const uint8_t out = (uint8_t)(v >> p >> 8);
    if (r.vl_auto) varlen_advance(r);
    return out;
}
