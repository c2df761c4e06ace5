/*
 * Emulates the SA-1 coprocessor's memory maps, run loop, interrupt delivery and snapshots. Two
 * sets of accessors reach the same ROM, BW-RAM, I-RAM and registers: the interpreter calls
 * sa1_cpu_read and sa1_cpu_write for the SA-1's own processor, while sa1_bus_read and
 * sa1_bus_write serve the S-CPU. sa1_run steps the interpreter until the chip's clock reaches an
 * absolute master clock, and the accessors add wait cycles that the loop charges after each
 * instruction. ROM and BW-RAM belong to the caller and must outlive the record. sa1_create resets
 * the record, which then sits in reset, with just clock and timer moving, until the register state
 * releases it.
 */
#include "sa1.h"

#include <cstdlib>
#include <cstring>

#include "util/le_bytes.h"
#include "sa1_internal.h"
#include "util/state_stream.h"

// The SA-1's record, the memory maps of both processors, the run loop at
// half the master clock and the interrupt lines, and the snapshot section.

namespace {

// Judges by the last address given to sa1_set_cpu_bus_address, so bus contention is only as exact
// as the caller's updates. ROM means banks C0-FF, or the upper half of banks 00-3F and 80-BF.
bool scpu_on_rom(const Sa1State* s) {
    const uint32_t bank = (s->scpu_bus_address >> 16) & 0xFF;
    return bank >= 0xC0 || ((bank & 0x40) == 0 && (s->scpu_bus_address & 0x8000) != 0);
}

bool is_rom_address(uint8_t bank, uint16_t addr) {
    return bank >= 0xC0 || ((bank & 0x40) == 0 && (addr & 0x8000) != 0);
}

// The NMI and IRQ vectors of native mode (FFEA, FFEE) and emulation mode (FFFA, FFFE). The reset
// vector FFFC is absent because sa1_restart_cpu loads the program counter directly.
bool is_sa1_vector(uint16_t a) {
    return a == 0xFFEA || a == 0xFFEB || a == 0xFFEE || a == 0xFFEF || a == 0xFFFA || a == 0xFFFB ||
           a == 0xFFFE || a == 0xFFFF;
}

// Vectors are little-endian: 0x1234 reads as 0x34 at the even address and 0x12 at the odd one.
uint8_t vector_byte(uint16_t vector, uint16_t addr) { return (addr & 1) ? (uint8_t)(vector >> 8) : (uint8_t)vector; }

// A protected or absent byte swallows the write silently. Protection is tested on the offset
// before it is wrapped to the memory's size.
void bwram_write(Sa1State* s, uint32_t offset, uint8_t value) {
    if (!s->bwram_size || !sa1_bwram_writable(s, offset)) return;
    s->bwram[sa1_wrap_offset(offset, s->bwram_size)] = value;
}

// While a character conversion is active, the S-CPU's BW-RAM reads return converted data instead
// of the stored bytes.
uint8_t scpu_bwram_read(Sa1State* s, uint32_t offset) {
    if (s->char1_active) return sa1_char1_read(s, offset);
    return sa1_bwram_byte(s, offset);
}

// Runs before each instruction. NMI is edge-triggered: nmi_condition_prev lets a pending flag that
// stays set raise a single NMI, and the condition must drop before another can fire. IRQ follows
// the level of its three enabled sources and is looked at only when no NMI edge occurred.
// vector_mode tells sa1_cpu_read which register vector to supply during the coming step.
void service_interrupts(Sa1State* s) {
    s->vector_mode = 0;
    const Sa1Regs& r = s->regs;
    const uint8_t nmi = (r.sa1_nmi_enable && r.sa1_nmi_pending) ? 1 : 0;
    const bool nmi_edge = nmi && !s->nmi_condition_prev;
    s->nmi_condition_prev = nmi;
    if (nmi_edge) {
        s->cpu->nmi_pending = 1;
        s->vector_mode = 1;
    } else if ((r.timer_irq_enable && r.timer_irq_pending) || (r.dma_irq_enable && r.dma_irq_pending) ||
               (r.sa1_irq_enable && r.sa1_irq_pending)) {
        s->cpu->irq_line = 1;
        s->vector_mode = 2;
    }
}

// ---- Register block layout ---------------------------------------------------
uint8_t bit(uint8_t v) { return v ? 1 : 0; }

// The byte offsets are the snapshot format, so they must agree with unpack_regs and cannot move
// without breaking saved states. The memset keeps the unused gaps, such as bytes 7 and 29, at zero
// so equal states give equal bytes.
void pack_regs(const Sa1Regs& r, uint8_t* p) {
    std::memset(p, 0, kSa1RegBlockBytes);
    p[0] = r.irq_to_sa1; p[1] = r.sa1_wait; p[2] = r.sa1_reset; p[3] = r.nmi_to_sa1; p[4] = r.msg_to_sa1;
    p[5] = r.scpu_irq_enable; p[6] = r.char_irq_enable;
    put_u16(p + 8, r.sa1_reset_vector); put_u16(p + 10, r.sa1_nmi_vector); put_u16(p + 12, r.sa1_irq_vector);
    p[14] = r.irq_to_scpu; p[15] = r.scpu_irq_vector_select; p[16] = r.scpu_nmi_vector_select;
    p[17] = r.msg_to_scpu; p[18] = r.sa1_irq_enable; p[19] = r.timer_irq_enable; p[20] = r.dma_irq_enable;
    p[21] = r.sa1_nmi_enable;
    put_u16(p + 22, r.scpu_nmi_vector); put_u16(p + 24, r.scpu_irq_vector);
    p[26] = r.timer_linear; p[27] = r.v_timer_enable; p[28] = r.h_timer_enable;
    put_u16(p + 30, r.h_target); put_u16(p + 32, r.v_target);
    for (int q = 0; q < 4; ++q) {
        p[34 + q] = r.rom_map_enable[q];
        p[38 + q] = r.rom_bank[q];
    }
    p[42] = r.scpu_bwram_bank; p[43] = r.bitmap_window; p[44] = r.sa1_bwram_bank;
    p[45] = r.scpu_bwram_we; p[46] = r.sa1_bwram_we; p[47] = r.protect_size;
    p[48] = r.scpu_iram_mask; p[49] = r.sa1_iram_mask;
    p[50] = r.dma_enable; p[51] = r.dma_priority; p[52] = r.char_mode; p[53] = r.char_type1;
    p[54] = r.dma_dest_bwram; p[55] = r.dma_source_dev; p[56] = r.conv_end; p[57] = r.vram_width;
    p[58] = r.color_depth;
    put_u32(p + 60, r.dma_source); put_u32(p + 64, r.dma_dest); put_u16(p + 68, r.dma_count);
    p[70] = r.bitmap_2bpp;
    std::memcpy(p + 71, r.bitmap_regs, 16);
    p[87] = r.cumsum_mode; p[88] = r.divide_mode;
    put_u16(p + 90, (uint16_t)r.math_a); put_u16(p + 92, r.math_b);
    put_u64(p + 96, r.math_result);
    p[104] = r.math_overflow; p[105] = r.vl_auto; p[106] = r.vl_bits; p[107] = r.vl_pos;
    put_u32(p + 108, r.vl_addr);
    p[112] = r.scpu_irq_pending; p[113] = r.char_irq_pending; p[114] = r.sa1_irq_pending;
    p[115] = r.timer_irq_pending; p[116] = r.dma_irq_pending; p[117] = r.sa1_nmi_pending;
    put_u16(p + 118, r.latched_h); put_u16(p + 120, r.latched_v);
}

// Every field comes back in the range its register write (or the reset) can
// store, so no loaded value can drive a shift or an offset out of range.
void unpack_regs(Sa1Regs& r, const uint8_t* p) {
    // bit() turns any nonzero byte into 1, so flags stay 0 or 1 whatever the snapshot holds.
    r.irq_to_sa1 = bit(p[0]); r.sa1_wait = bit(p[1]); r.sa1_reset = bit(p[2]); r.nmi_to_sa1 = bit(p[3]);
    r.msg_to_sa1 = p[4] & 15; r.scpu_irq_enable = bit(p[5]); r.char_irq_enable = bit(p[6]);
    r.sa1_reset_vector = get_u16(p + 8); r.sa1_nmi_vector = get_u16(p + 10); r.sa1_irq_vector = get_u16(p + 12);
    r.irq_to_scpu = bit(p[14]); r.scpu_irq_vector_select = bit(p[15]); r.scpu_nmi_vector_select = bit(p[16]);
    r.msg_to_scpu = p[17] & 15; r.sa1_irq_enable = bit(p[18]); r.timer_irq_enable = bit(p[19]);
    r.dma_irq_enable = bit(p[20]); r.sa1_nmi_enable = bit(p[21]);
    r.scpu_nmi_vector = get_u16(p + 22); r.scpu_irq_vector = get_u16(p + 24);
    r.timer_linear = bit(p[26]); r.v_timer_enable = bit(p[27]); r.h_timer_enable = bit(p[28]);
    r.h_target = get_u16(p + 30); r.v_target = get_u16(p + 32);
    for (int q = 0; q < 4; ++q) {
        r.rom_map_enable[q] = bit(p[34 + q]);
        // Three bits choose one of eight 1 MB blocks.
        r.rom_bank[q] = p[38 + q] & 7;
    }
    r.scpu_bwram_bank = p[42] & 31; r.bitmap_window = bit(p[43]); r.sa1_bwram_bank = p[44] & 127;
    r.scpu_bwram_we = bit(p[45]); r.sa1_bwram_we = bit(p[46]); r.protect_size = p[47] & 15;
    r.scpu_iram_mask = p[48]; r.sa1_iram_mask = p[49];
    r.dma_enable = bit(p[50]); r.dma_priority = bit(p[51]); r.char_mode = bit(p[52]); r.char_type1 = bit(p[53]);
    r.dma_dest_bwram = bit(p[54]); r.dma_source_dev = p[55] & 3; r.conv_end = bit(p[56]);
    // Out-of-range widths and depths are clamped rather than masked, so a bad value lands on the
    // largest legal one: 9 becomes 5, and a depth of 3 becomes 2.
    r.vram_width = p[57] > 5 ? 5 : p[57];
    r.color_depth = p[58] >= 3 ? 2 : p[58];
    r.dma_source = get_u32(p + 60) & 0xFFFFFF; r.dma_dest = get_u32(p + 64) & 0xFFFFFF; r.dma_count = get_u16(p + 68);
    r.bitmap_2bpp = bit(p[70]);
    std::memcpy(r.bitmap_regs, p + 71, 16);
    r.cumsum_mode = bit(p[87]); r.divide_mode = bit(p[88]);
    r.math_a = (int16_t)get_u16(p + 90); r.math_b = get_u16(p + 92);
    // The accumulated result is 40 bits wide, so the upper 24 bits of the stored word are
    // discarded.
    r.math_result = get_u64(p + 96) & 0xFFFFFFFFFFull;
    r.math_overflow = bit(p[104]); r.vl_auto = bit(p[105]);
    // 16 is a legal length and also the reset value, so a four-bit mask would wrongly turn it into
    // 0.
    r.vl_bits = p[106] > 16 ? 16 : p[106];
    r.vl_pos = p[107] & 7;
    r.vl_addr = get_u32(p + 108) & 0xFFFFFF;
    r.scpu_irq_pending = bit(p[112]); r.char_irq_pending = bit(p[113]); r.sa1_irq_pending = bit(p[114]);
    r.timer_irq_pending = bit(p[115]); r.dma_irq_pending = bit(p[116]); r.sa1_nmi_pending = bit(p[117]);
    r.latched_h = get_u16(p + 118); r.latched_v = get_u16(p + 120);
}

} // namespace

// ---- Shared helpers -------------------------------------------------------------
uint32_t sa1_wrap_offset(uint32_t offset, uint32_t size) {
    // A zero size returns 0 to avoid a division by zero, but the caller must still not index an
    // empty memory. Power-of-two sizes use a mask and others a remainder: offset 0x200000 in a
    // 0x180000-byte ROM becomes 0x80000.
    if (size == 0) return 0;
    if ((size & (size - 1)) == 0) return offset & (size - 1);
    return offset % size;
}

bool sa1_bwram_writable(const Sa1State* s, uint32_t offset) {
    const Sa1Regs& r = s->regs;
    // Either processor's write enable opens the whole memory to both. With both clear, the first
    // 256 << protect_size bytes are locked: size 2 protects offsets below 0x400, and sizes from 10
    // up cover the whole 256 KB that the mask can express.
    if (r.scpu_bwram_we || r.sa1_bwram_we) return true;
    return (offset & 0x3FFFF) >= (256u << (r.protect_size & 15));
}

uint8_t sa1_bwram_byte(const Sa1State* s, uint32_t offset) {
    if (!s->bwram_size) return s->open_bus;
    return s->bwram[sa1_wrap_offset(offset, s->bwram_size)];
}

// A null result has two meanings, which the overridden flag separates: the byte comes from a
// vector register and is in override_value, or no ROM answers at this address. Both output
// pointers may be null.
const uint8_t* sa1_rom_lookup(const Sa1State* s, uint8_t bank, uint16_t addr, bool vector_override,
                              uint8_t* override_value, bool* overridden) {
    const Sa1Regs& r = s->regs;
    if (overridden) *overridden = false;
    // The mask accepts bank 00 and its mirror 80. Each vector is replaced only when its own select
    // flag is set, otherwise the ROM's bytes show through.
    if (vector_override && (bank & 0x7F) == 0 && addr >= 0xFFE0 && addr <= 0xFFEF) {
        if (r.scpu_nmi_vector_select && (addr == 0xFFEA || addr == 0xFFEB)) {
            if (override_value) *override_value = vector_byte(r.scpu_nmi_vector, addr);
            if (overridden) *overridden = true;
            return nullptr;
        }
        if (r.scpu_irq_vector_select && (addr == 0xFFEE || addr == 0xFFEF)) {
            if (override_value) *override_value = vector_byte(r.scpu_irq_vector, addr);
            if (overridden) *overridden = true;
            return nullptr;
        }
    }
    uint32_t linear;
    bool mapped;
    if (bank >= 0xC0) {
        // Banks C0-FF map 64 KB each in a straight line, so C1:2345 is linear 0x012345. This area
        // goes through the bank registers regardless of rom_map_enable.
        linear = ((uint32_t)(bank - 0xC0) << 16) | addr;
        mapped = true;
    } else if ((bank & 0x40) == 0 && (addr & 0x8000)) {
        // The other ROM banks hold 32 KB each in their upper half, with banks 80-BF starting at 2
        // MB: 81:8000 gives 0x208000.
        linear = (bank >= 0x80 ? 0x200000u : 0u) | ((uint32_t)(bank & 0x7F) << 15) | (addr & 0x7FFF);
        // Bits 20 and 21 pick one of four 1 MB quarters. A quarter whose enable is clear keeps its
        // linear address.
        mapped = r.rom_map_enable[(linear >> 20) & 3] != 0;
    } else {
        return nullptr;
    }
    // Swaps the quarter number for its bank register and keeps the low 20 bits: with rom_bank[2] =
    // 5, 0x208000 becomes 0x508000.
    if (mapped) linear = ((uint32_t)(r.rom_bank[(linear >> 20) & 3] & 7) << 20) | (linear & 0xFFFFF);
    if (!s->rom_size) return nullptr;
    return &s->rom[sa1_wrap_offset(linear, s->rom_size)];
}

uint8_t sa1_rom_read(Sa1State* s, uint8_t bank, uint16_t addr) {
    uint8_t value = 0;
    bool overridden = false;
    const uint8_t* p = sa1_rom_lookup(s, bank, addr, true, &value, &overridden);
    // The flag has to be tested first, because an overridden vector also comes back as a null
    // pointer and would otherwise read as open bus.
    if (overridden) return value;
    return p ? *p : s->open_bus;
}

uint8_t sa1_bitmap_read(Sa1State* s, uint32_t pixel) {
    // The address counts pixels, not bytes, and the lowest pixel sits in the lowest bits. Pixel 5
    // is bits 2-3 of byte 1 at two bits per pixel, or the high nibble of byte 2 at four.
    if (s->regs.bitmap_2bpp) return (uint8_t)((sa1_bwram_byte(s, pixel >> 2) >> ((pixel & 3) * 2)) & 3);
    return (uint8_t)((sa1_bwram_byte(s, pixel >> 1) >> ((pixel & 1) * 4)) & 15);
}

void sa1_bitmap_write(Sa1State* s, uint32_t pixel, uint8_t value) {
    uint32_t offset, shift, mask;
    if (s->regs.bitmap_2bpp) {
        offset = pixel >> 2;
        shift = (pixel & 3) * 2;
        mask = 3;
    } else {
        offset = pixel >> 1;
        shift = (pixel & 1) * 4;
        mask = 15;
    }
    // Protection applies to the byte that holds the pixel, so the converted offset is tested and
    // not the pixel number.
    if (!s->bwram_size || !sa1_bwram_writable(s, offset)) return;
    uint8_t& byte = s->bwram[sa1_wrap_offset(offset, s->bwram_size)];
    // Replaces one pixel and keeps its neighbours: at four bits per pixel, writing 5 to pixel 1 of
    // a byte 0xAB gives 0x5B.
    byte = (uint8_t)((byte & ~(mask << shift)) | ((value & mask) << shift));
}

// ---- The SA-1 CPU's view ----------------------------------------------------------
uint8_t sa1_cpu_read(void* user, uint32_t addr24) {
    Sa1State* s = (Sa1State*)user;
    const uint8_t b = (uint8_t)(addr24 >> 16);
    const uint16_t a = (uint16_t)addr24;
    uint8_t v;
    // Must come before the ROM branch, which would otherwise answer these addresses. It applies
    // just while an interrupt was raised for the current step, so ordinary reads of the same
    // addresses still see ROM.
    if (s->vector_mode && b == 0 && is_sa1_vector(a)) {
        v = vector_byte(s->vector_mode == 1 ? s->regs.sa1_nmi_vector : s->regs.sa1_irq_vector, a);
    } else if ((b & 0x7F) < 0x40 && a >= 0x2200 && a <= 0x23FF) {
        v = sa1_register_read(s, a);
    } else if ((b & 0x7F) < 0x40 && (a < 0x0800 || (a >= 0x3000 && a <= 0x37FF))) {
        // The 2 KB of I-RAM appears at both 0000 and 3000, and the mask folds the two: 0x3123 and
        // 0x0123 are the same byte.
        v = s->iram[a & 0x7FF];
    } else if ((b & 0x7F) < 0x40 && a >= 0x6000 && a <= 0x7FFF) {
        // Each BW-RAM access costs an extra cycle, which sa1_run adds to the instruction's own
        // count.
        ++s->wait_count;
        // The bank register picks an 8 KB block: bank 2 and address 0x7010 give 0x5010. With
        // bitmap_window set, the same number is taken as a pixel index instead of a byte offset.
        const uint32_t off = ((uint32_t)s->regs.sa1_bwram_bank * 0x2000) | (a & 0x1FFF);
        v = s->regs.bitmap_window ? sa1_bitmap_read(s, off) : sa1_bwram_byte(s, off);
    } else if (b >= 0x40 && b <= 0x5F) {
        ++s->wait_count;
        v = sa1_bwram_byte(s, ((uint32_t)(b - 0x40) << 16) | a);
    } else if (b >= 0x60 && b <= 0x6F) {
        ++s->wait_count;
        // Banks 60-6F give the pixel view whatever bitmap_window says.
        v = sa1_bitmap_read(s, ((uint32_t)(b - 0x60) << 16) | a);
    } else {
        // Charges a wait when the S-CPU's last reported address is in ROM, since the two
        // processors then compete for it.
        if (scpu_on_rom(s)) ++s->wait_count;
        v = sa1_rom_read(s, b, a);
    }
    s->open_bus = v;
    return v;
}

void sa1_cpu_write(void* user, uint32_t addr24, uint8_t value) {
    Sa1State* s = (Sa1State*)user;
    const uint8_t b = (uint8_t)(addr24 >> 16);
    const uint16_t a = (uint16_t)addr24;
    s->open_bus = value;
    if ((b & 0x7F) < 0x40 && a >= 0x2200 && a <= 0x23FF) {
        sa1_register_write(s, a, value);
    } else if ((b & 0x7F) < 0x40 && (a < 0x0800 || (a >= 0x3000 && a <= 0x37FF))) {
        // One mask bit guards each 256-byte page, and a clear bit drops the write: 0x3512 needs
        // bit 5.
        if ((s->regs.sa1_iram_mask >> ((a >> 8) & 7)) & 1) s->iram[a & 0x7FF] = value;
    } else if ((b & 0x7F) < 0x40 && a >= 0x6000 && a <= 0x7FFF) {
        ++s->wait_count;
        const uint32_t off = ((uint32_t)s->regs.sa1_bwram_bank * 0x2000) | (a & 0x1FFF);
        if (s->regs.bitmap_window)
            sa1_bitmap_write(s, off, value);
        else
            bwram_write(s, off, value);
    } else if (b >= 0x40 && b <= 0x5F) {
        ++s->wait_count;
        bwram_write(s, ((uint32_t)(b - 0x40) << 16) | a, value);
    } else if (b >= 0x60 && b <= 0x6F) {
        ++s->wait_count;
        sa1_bitmap_write(s, ((uint32_t)(b - 0x60) << 16) | a, value);
    } else if (is_rom_address(b, a) && scpu_on_rom(s)) {
        // The ROM ignores the write, but the access still costs its contention cycle.
        ++s->wait_count;
    }
}

// ---- Life cycle --------------------------------------------------------------------
Sa1State* sa1_create(const uint8_t* rom, uint32_t rom_size, uint8_t* bwram, uint32_t bwram_size) {
    Sa1State* s = (Sa1State*)std::calloc(1, sizeof(Sa1State));
    if (!s) return nullptr;
    s->rom = rom;
    // Treating a null buffer as size 0 lets later code test the size alone before indexing.
    s->rom_size = rom ? rom_size : 0;
    s->bwram = bwram;
    s->bwram_size = bwram ? bwram_size : 0;
    // The record is passed as the user pointer, which the two accessors cast back to Sa1State.
    s->cpu = interp_create(s, sa1_cpu_read, sa1_cpu_write);
    if (!s->cpu) {
        std::free(s);
        return nullptr;
    }
    interp_set_brk_ignored(s->cpu, 0);
    sa1_reset(s);
    return s;
}

// Accepts null. The ROM and BW-RAM buffers are left alone because the record only borrows them.
void sa1_free(Sa1State* s) {
    if (!s) return;
    interp_free(s->cpu);
    std::free(s);
}

// Clears the registers and I-RAM but not BW-RAM, whose contents survive a reset.
void sa1_reset(Sa1State* s) {
    if (!s) return;
    std::memset(&s->regs, 0, sizeof s->regs);
    std::memset(s->iram, 0, sizeof s->iram);
    s->vector_mode = 0;
    s->open_bus = 0xFF;
    interp_reset(s->cpu);
    interp_set_brk_ignored(s->cpu, 0);
    Sa1Regs& r = s->regs;
    // Holds the SA-1's processor: until this flag clears, sa1_run executes no instructions.
    r.sa1_reset = 1;
    // Bank n in quarter n makes the mapping an identity, so ROM first appears in linear order.
    for (int q = 0; q < 4; ++q) r.rom_bank[q] = (uint8_t)q;
    r.protect_size = 15;
    r.vl_bits = 16;
    s->clock = 0;
    s->steps = 0;
    s->timer_h = 0;
    s->timer_v = 0;
    s->char_row = 0;
    s->char1_active = 0;
    s->open_bus = 0xFF;
    s->vector_mode = 0;
    s->wait_count = 0;
    s->scpu_bus_address = 0;
    s->nmi_condition_prev = 0;
}

// The interpreter's reset comes first because the program counter and banks set afterwards must
// win. Clearing waiting and stopped lets a processor that had halted run again. The zero mask
// blocks the SA-1's I-RAM writes until its pages are enabled again.
void sa1_restart_cpu(Sa1State* s) {
    interp_reset(s->cpu);
    s->cpu->pc = s->regs.sa1_reset_vector;
    s->cpu->pb = 0;
    s->cpu->db = 0;
    s->cpu->waiting = 0;
    s->cpu->stopped = 0;
    s->regs.sa1_iram_mask = 0;
}

void sa1_set_cpu_bus_address(Sa1State* s, uint32_t addr24) {
    if (s) s->scpu_bus_address = addr24 & 0xFFFFFF;
}

// ---- Run loop -------------------------------------------------------------------------
// The chip's clock goes up to the end of its range and stays there: a clock
// a snapshot leaves near that end must not wrap round below the target (the
// run would then go on for 2^64 clocks).
static inline void sa1_clock_add(Sa1State* s, uint32_t n) {
    // Compares against the room left, since adding first could already have wrapped.
    s->clock = n > UINT64_MAX - s->clock ? UINT64_MAX : s->clock + n;
}

void sa1_run(Sa1State* s, uint64_t master_clock) {
    // The target is an absolute time, so a call with an earlier or equal clock does nothing.
    if (!s || s->clock >= master_clock) return;
    while (s->clock < master_clock) {
        if (s->regs.sa1_reset || s->regs.sa1_wait) {
            // While held, time moves two master clocks at a time, one SA-1 cycle, so the timer
            // keeps counting.
            sa1_clock_add(s, 2);
            sa1_timer_advance(s, 2);
            continue;
        }
        // Has to precede the step: it sets vector_mode for the vector fetch, and the line after
        // the step clears it again.
        service_interrupts(s);
        s->wait_count = 0;
        int c = interp_step(s->cpu);
        // Guarantees progress, as a step that reported no cycles would keep the loop from ending.
        if (c < 1) c = 1;
        // One SA-1 cycle is two master clocks, so 4 cycles and 1 wait cost 10. An instruction is
        // not split, so the clock can pass the target, and the next call then runs correspondingly
        // less.
        const uint32_t n = ((uint32_t)c + s->wait_count) * 2;
        sa1_clock_add(s, n);
        sa1_timer_advance(s, n);
        ++s->steps;
        s->vector_mode = 0;
    }
}

// ---- The S-CPU's view -------------------------------------------------------------------
uint8_t sa1_bus_read(Sa1State* s, uint8_t bank, uint16_t addr, uint8_t open_bus) {
    if (!s) return open_bus;
    // Seeds the shared latch with the S-CPU's own bus value, so unmapped reads further down return
    // that and not the SA-1's last byte.
    s->open_bus = open_bus;
    uint8_t v;
    if ((bank & 0x40) == 0 && addr >= 0x2200 && addr <= 0x23FF) {
        v = sa1_scpu_register_read(s, addr, open_bus);
    } else if ((bank & 0x40) == 0 && addr >= 0x3000 && addr <= 0x37FF) {
        v = s->iram[addr & 0x7FF];
    } else if ((bank & 0x40) == 0 && addr >= 0x6000 && addr <= 0x7FFF) {
        // The S-CPU has its own bank register for this 8 KB window, so the two processors can look
        // at different blocks.
        v = scpu_bwram_read(s, ((uint32_t)s->regs.scpu_bwram_bank * 0x2000) | (addr & 0x1FFF));
    } else if (bank >= 0x40 && bank <= 0x4F) {
        v = scpu_bwram_read(s, ((uint32_t)(bank & 0xF) << 16) | addr);
    } else {
        v = sa1_rom_read(s, bank, addr);
    }
    s->open_bus = v;
    return v;
}

void sa1_bus_write(Sa1State* s, uint8_t bank, uint16_t addr, uint8_t value) {
    if (!s) return;
    s->open_bus = value;
    if ((bank & 0x40) == 0 && addr >= 0x2200 && addr <= 0x23FF) {
        sa1_scpu_register_write(s, addr, value);
    } else if ((bank & 0x40) == 0 && addr >= 0x3000 && addr <= 0x37FF) {
        // Uses the S-CPU's page mask, which is separate from the SA-1's.
        if ((s->regs.scpu_iram_mask >> ((addr >> 8) & 7)) & 1) s->iram[addr & 0x7FF] = value;
    } else if ((bank & 0x40) == 0 && addr >= 0x6000 && addr <= 0x7FFF) {
        bwram_write(s, ((uint32_t)s->regs.scpu_bwram_bank * 0x2000) | (addr & 0x1FFF), value);
    } else if (bank >= 0x40 && bank <= 0x4F) {
        // Writes go straight to BW-RAM even during a character conversion, and addresses matching
        // no branch, ROM included, are ignored.
        bwram_write(s, ((uint32_t)(bank & 0xF) << 16) | addr, value);
    }
}

// Gives direct access to the backing memory and so skips the open-bus latch, character conversion
// and write protection. Registers, unmapped addresses and vectors supplied by a register yield
// null. A pointer into a banked window stays on the old block after the bank register changes.
uint8_t* sa1_rom_pointer(Sa1State* s, uint8_t bank, uint16_t addr) {
    if (!s) return nullptr;
    if ((bank & 0x40) == 0 && addr >= 0x3000 && addr <= 0x37FF) return &s->iram[addr & 0x7FF];
    uint32_t off;
    bool bw = false;
    if ((bank & 0x40) == 0 && addr >= 0x6000 && addr <= 0x7FFF) {
        off = ((uint32_t)s->regs.scpu_bwram_bank * 0x2000) | (addr & 0x1FFF);
        bw = true;
    } else if (bank >= 0x40 && bank <= 0x4F) {
        off = ((uint32_t)(bank & 0xF) << 16) | addr;
        bw = true;
    }
    if (bw) return s->bwram_size ? &s->bwram[sa1_wrap_offset(off, s->bwram_size)] : nullptr;
    return const_cast<uint8_t*>(sa1_rom_lookup(s, bank, addr, true, nullptr, nullptr));
}

bool sa1_cpu_irq_pending(const Sa1State* s) {
    if (!s) return false;
    const Sa1Regs& r = s->regs;
    // Each source needs both its enable and its pending flag, and either one holds the S-CPU's
    // line active.
    return (r.scpu_irq_enable && r.scpu_irq_pending) || (r.char_irq_enable && r.char_irq_pending);
}

// ---- Snapshot --------------------------------------------------------------------------
void sa1_save_state(Sa1State* s, StateStream* stream) {
    if (!s || !stream) return;
    // The interpreter's section comes first in the stream, so the order must stay the same for
    // saving and loading.
    interp_save_state(s->cpu, stream);
    constexpr uint32_t kTail = 8 + 8 + 4 + 2 + 1 + 1 + 1 + 1 + 4 + 4;
    // Stops the build if the layout changes size without kSa1StateBytes following.
    static_assert(kInterpStateBytes + kSa1RegBlockBytes + kSa1IramSize + kTail == kSa1StateBytes);
    uint8_t buf[kSa1RegBlockBytes + kSa1IramSize + kTail];
    // Packing happens in both directions, and on a load the transfer then overwrites the buffer.
    pack_regs(s->regs, buf);
    std::memcpy(buf + kSa1RegBlockBytes, s->iram, kSa1IramSize);
    uint8_t* t = buf + kSa1RegBlockBytes + kSa1IramSize;
    put_u64(t, s->clock); put_u64(t + 8, s->steps); put_u32(t + 16, s->timer_h); put_u16(t + 20, s->timer_v);
    t[22] = s->char_row; t[23] = s->char1_active; t[24] = s->open_bus; t[25] = s->vector_mode;
    put_u32(t + 26, s->wait_count); put_u32(t + 30, s->scpu_bus_address);
    state_transfer(stream, buf, sizeof buf);
    // A failed load leaves before the registers, I-RAM and counters are replaced with incomplete
    // data.
    if (state_stream_writing(stream) || state_stream_failed(stream)) return;
    unpack_regs(s->regs, buf);
    std::memcpy(s->iram, buf + kSa1RegBlockBytes, kSa1IramSize);
    s->clock = get_u64(t); s->steps = get_u64(t + 8); s->timer_h = get_u32(t + 16); s->timer_v = get_u16(t + 20);
    s->char_row = t[22] & 15; s->char1_active = bit(t[23]); s->open_bus = t[24];
    // Only 0, 1 and 2 are meaningful, so anything larger means no interrupt vector is being
    // supplied.
    s->vector_mode = t[25] > 2 ? 0 : t[25];
    s->wait_count = get_u32(t + 26); s->scpu_bus_address = get_u32(t + 30) & 0xFFFFFF;
    s->nmi_condition_prev = 0;
}

// Counts executed instructions, so time spent in reset or wait does not raise it.
uint64_t sa1_step_count(const Sa1State* s) { return s ? s->steps : 0; }
uint64_t sa1_clock(const Sa1State* s) { return s ? s->clock : 0; }
