/*
 * Runs the chip's 16-bit opcodes one at a time against the shared Cx4State record.
 * cx4_execute_next makes sure the cache is loaded, takes the opcode, moves the program counter on,
 * charges one cycle and hands the opcode to cx4_execute, whose switch picks the operation by the
 * top six bits. Operands pass through cx4_read_register and cx4_write_register, where some numbers
 * start a bus access instead of naming storage. Because the counter has already moved, calls save
 * the address after themselves and jumps can simply overwrite it.
 */
#include <cstdio>

#include "cx4_internal.h"

// The chip's instruction interpreter: fetch from the program cache with the
// page switch, the internal register file, the 24-bit ALU, the multiplier,
// data RAM and data ROM transfers, jumps, calls and skips.

namespace {

constexpr uint32_t kConstants[16] = {0x000000, 0xFFFFFF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00,
                                     0x800000, 0x7FFFFF, 0x008000, 0x007FFF, 0xFF7FFF, 0xFFFF7F,
                                     0x010000, 0xFEFFFF, 0x000100, 0x00FEFF};

// Accepts a result that still carries bits above 23: 0xFFFFFF + 1 arrives as 0x1000000 and sets Z,
// not N.
void set_nz(Cx4State* cx4, uint32_t v) {
    cx4->n = (v >> 23) & 1;
    cx4->z = (v & kCx4Mask24) == 0;
}

uint32_t alu_add(Cx4State* cx4, uint32_t a, uint32_t b) {
    const uint32_t r = (a & kCx4Mask24) + (b & kCx4Mask24);
    set_nz(cx4, r);
    cx4->c = r > kCx4Mask24;
    // Overflow means both inputs share a sign that the result lacks: 0x7FFFFF + 1 = 0x800000 sets
    // V.
    cx4->v = ((~(a ^ b) & (a ^ r)) >> 23) & 1;
    return r & kCx4Mask24;
}

// V uses the same expression as ADD, as the chip does.
uint32_t alu_sub(Cx4State* cx4, uint32_t a, uint32_t b) {
    const int32_t r = (int32_t)(a & kCx4Mask24) - (int32_t)(b & kCx4Mask24);
    const uint32_t u = (uint32_t)r;
    set_nz(cx4, u);
    // C set means no borrow: 5 - 3 sets it, while 3 - 5 gives 0xFFFFFE with C clear.
    cx4->c = r >= 0;
    cx4->v = ((~(a ^ b) & (a ^ u)) >> 23) & 1;
    return u & kCx4Mask24;
}

// Moves bit 23 up to the int32_t sign bit and back, so 0xFFFFFF becomes -1.
int64_t sign24(uint32_t v) { return (int64_t)((int32_t)(v << 8) >> 8); }

// Entry 0 is the newest. A ninth nested call drops the oldest return address without any error.
void push(Cx4State* cx4) {
    for (int k = 7; k > 0; --k) cx4->stack[k] = cx4->stack[k - 1];
    cx4->stack[0] = (((uint32_t)cx4->pb << 8) | cx4->pc) & 0x7FFFFF;
}

void pull(Cx4State* cx4) {
    const uint32_t e = cx4->stack[0];
    for (int k = 0; k < 7; ++k) cx4->stack[k] = cx4->stack[k + 1];
    // Zero fills the bottom, so a return with no matching call goes to page 0, position 0.
    cx4->stack[7] = 0;
    cx4->pb = (uint16_t)((e >> 8) & 0x7FFF);
    cx4->pc = (uint8_t)e;
}

// Folds the top quarter of the 4 KB space back by 0x400 so the index stays inside the 3072-byte
// array: 0xC10 becomes 0x810.
uint32_t ram_address(uint32_t a) {
    a &= 0xFFF;
    return a >= 0xC00 ? a - 0x400 : a;
}

void rdrom(Cx4State* cx4, uint32_t index) {
    index &= 0x3FF;
    cx4->rom_reg = cx4->data_rom[index] & kCx4Mask24;
    ++cx4->rdrom_count;
    // One bit per entry, 64 to a word: index 0x2C5 marks bit 5 of word 11 and counts in quarter 2.
    cx4->rdrom_map[index >> 6] |= 1ull << (index & 63);
    ++cx4->rdrom_quarter[index >> 8];
    if (!cx4->rdrom_range_set) {
        cx4->rdrom_low = cx4->rdrom_high = index;
        cx4->rdrom_range_set = 1;
    } else {
        if (index < cx4->rdrom_low) cx4->rdrom_low = index;
        if (index > cx4->rdrom_high) cx4->rdrom_high = index;
    }
    if (!cx4->data_rom_ready && cx4->rdrom_warnings == 0) {
        ++cx4->rdrom_warnings;
        std::fprintf(stderr,
                     "[cx4] RDROM executed before the HG51B S169 data ROM was initialized —\n"
                     "[cx4] every result derived from it will be wrong (reading zeros).\n"
                     "[cx4] Call cx4_load_firmware() during cartridge initialization.\n");
    }
}

void start_bus(Cx4State* cx4, bool reading, uint32_t wait) {
    cx4->bus_enable = 1;
    cx4->bus_reading = reading ? 1 : 0;
    cx4->bus_writing = reading ? 0 : 1;
    cx4->bus_pending = (uint8_t)wait;
    // The address is captured now, so a program may change MAR while the access is still pending.
    cx4->bus_address = cx4->mar & kCx4Mask24;
}

void jump(Cx4State* cx4, uint16_t o) {
    // Bit 9 selects a far jump, which takes its page from P; the program must have loaded P
    // beforehand. Without it the jump stays in the current page.
    if (o & 0x200) cx4->pb = cx4->p;
    cx4->pc = (uint8_t)o;
    cx4_clock(cx4, 2);
}

// Amounts 25 to 31 leave the value unshifted, whereas 24 is a real shift that moves every original
// bit out.
uint32_t shift_amount(uint32_t s) { return s > 24 ? 0 : s; }

} // namespace

uint32_t cx4_read_register(Cx4State* cx4, uint32_t r) {
    r &= 0x7F;
    switch (r) {
    case 0x01: return (uint32_t)(cx4->mul >> 24) & kCx4Mask24;
    case 0x02: return (uint32_t)cx4->mul & kCx4Mask24;
    case 0x03: return cx4->mdr;
    case 0x08: return cx4->rom_reg;
    case 0x0C: return cx4->ram_reg;
    case 0x13: return cx4->mar;
    case 0x1C: return cx4->dpr;
    case 0x20: return cx4->pc;
    case 0x28: return cx4->p;
    // Reading this number has a side effect: it starts a bus read and yields 0 at once. An
    // instruction must therefore fetch its operand only once.
    case 0x2E: start_bus(cx4, true, cx4->rom_wait + 1u); return 0;
    case 0x2F: start_bus(cx4, true, cx4->ram_wait + 1u); return 0;
    default: break;
    }
    if (r >= 0x50 && r <= 0x5F) return kConstants[r & 15];
    // Sixteen registers answer to 32 numbers, so 0x60 and 0x70 name the same one.
    if (r >= 0x60) return cx4->gpr[r & 15];
    return 0;
}

void cx4_write_register(Cx4State* cx4, uint32_t r, uint32_t value) {
    r &= 0x7F;
    value &= kCx4Mask24;
    switch (r) {
    // Each half of the 48-bit product is replaced on its own, leaving the other half intact.
    case 0x01: cx4->mul = (cx4->mul & 0xFFFFFFull) | ((uint64_t)value << 24); return;
    case 0x02: cx4->mul = (cx4->mul & 0xFFFFFF000000ull) | value; return;
    case 0x03: cx4->mdr = value; return;
    case 0x08: cx4->rom_reg = value; return;
    case 0x0C: cx4->ram_reg = value; return;
    case 0x13: cx4->mar = value; return;
    case 0x1C: cx4->dpr = value; return;
    // Acts as a jump within the page, without the two cycles that jump() charges.
    case 0x20: cx4->pc = (uint8_t)value; return;
    case 0x28: cx4->p = (uint16_t)(value & 0x7FFF); return;
    case 0x2E: start_bus(cx4, false, cx4->rom_wait + 1u); return;
    case 0x2F: start_bus(cx4, false, cx4->ram_wait + 1u); return;
    default: break;
    }
    if (r >= 0x60) cx4->gpr[r & 15] = value;
}

// Running off the end of page 0 continues in page 1 at the program page held in P. The chip halts
// instead when page 1 is locked, when its load fails, or when page 1 itself runs out.
void cx4_advance_pc(Cx4State* cx4) {
    cx4->pc = (uint8_t)(cx4->pc + 1);
    if (cx4->pc != 0) return;
    if (cx4->cache_page == 1) {
        cx4_halt(cx4);
        return;
    }
    cx4->cache_page = 1;
    if (cx4->cache_lock[1]) {
        cx4_halt(cx4);
        return;
    }
    cx4->pb = cx4->p;
    if (!cx4_cache_load(cx4)) cx4_halt(cx4);
}

void cx4_execute_next(Cx4State* cx4) {
    if (!cx4_cache_load(cx4)) {
        cx4_halt(cx4);
        return;
    }
    // Must be read before the counter advances, since passing position 255 can change the page and
    // reload the cache.
    const uint16_t opcode = cx4->cache[cx4->cache_page & 1][cx4->pc];
    cx4_advance_pc(cx4);
    cx4_clock(cx4, 1);
    ++cx4->instructions;
    cx4_execute(cx4, opcode);
}

void cx4_execute(Cx4State* cx4, uint16_t o) {
    const uint32_t group = o >> 10;
    const uint32_t hi = o >> 8;
    const uint32_t imm = o & 0xFF;
    const uint32_t r = o & 0x7F;
    const uint32_t g = o & 0x0F;
    static constexpr uint32_t kShift[4] = {0, 1, 8, 16};
    // Bits 8 and 9 shift A before the ALU sees it: opcode 0x8203 with A = 0x12 computes 0x1200 +
    // MDR.
    const uint32_t a_shifted = (cx4->a << kShift[hi & 3]) & kCx4Mask24;
    // Operand of the ALU groups: register for even groups, immediate for odd.
    auto operand = [&]() { return (group & 1) ? imm : cx4_read_register(cx4, r); };

    switch (group) {
    case 0: case 1: return;
    case 2: jump(cx4, o); return;
    case 3: if (cx4->z) jump(cx4, o); return;
    case 4: if (cx4->c) jump(cx4, o); return;
    case 5: if (cx4->n) jump(cx4, o); return;
    case 6: if (cx4->v) jump(cx4, o); return;
    case 7:
        // Lets the remaining wait cycles of a pending bus access pass; with no access it costs
        // nothing extra.
        if (cx4->bus_enable) cx4_clock(cx4, cx4->bus_pending);
        return;
    case 9: {
        uint8_t f;
        switch (hi) {
        case 0x24: f = cx4->v; break;
        case 0x25: f = cx4->c; break;
        case 0x26: f = cx4->z; break;
        case 0x27: f = cx4->n; break;
        default: return;
        }
        // Bit 0 is the flag value to skip on: 0x2501 skips when C is set, 0x2500 when it is clear.
        // The skip uses cx4_advance_pc, so it can also cross into page 1 or halt.
        if (f == (o & 1)) {
            cx4_advance_pc(cx4);
            cx4_clock(cx4, 1);
        }
        return;
    }
    // The push must come first, because jump overwrites the PB and PC it saves.
    case 10: push(cx4); jump(cx4, o); return;
    case 11: if (cx4->z) { push(cx4); jump(cx4, o); } return;
    case 12: if (cx4->c) { push(cx4); jump(cx4, o); } return;
    case 13: if (cx4->n) { push(cx4); jump(cx4, o); } return;
    case 14: if (cx4->v) { push(cx4); jump(cx4, o); } return;
    case 15: pull(cx4); cx4_clock(cx4, 2); return;
    case 16: cx4->mar = (cx4->mar + 1) & kCx4Mask24; return;
    // A comparison: only the flags are kept and A is unchanged.
    case 18: case 19: alu_sub(cx4, operand(), a_shifted); return;
    case 20: case 21: alu_sub(cx4, a_shifted, operand()); return;
    case 22:
        // Sign-extends the low byte, so 0x80 becomes 0xFFFF80; 0x5A does the same from 16 bits.
        if (hi == 0x59) cx4->a = (uint32_t)(int32_t)(int8_t)(cx4->a & 0xFF) & kCx4Mask24;
        else if (hi == 0x5A) cx4->a = (uint32_t)(int32_t)(int16_t)(cx4->a & 0xFFFF) & kCx4Mask24;
        else return;
        set_nz(cx4, cx4->a);
        return;
    case 24:
        switch (hi) {
        case 0x60: cx4->a = cx4_read_register(cx4, r) & kCx4Mask24; break;
        case 0x61: cx4->mdr = cx4_read_register(cx4, r) & kCx4Mask24; break;
        case 0x62: cx4->mar = cx4_read_register(cx4, r) & kCx4Mask24; break;
        default: cx4->p = (uint16_t)(cx4->gpr[g] & 0x7FFF); break;
        }
        return;
    case 25:
        switch (hi) {
        case 0x64: cx4->a = imm; break;
        case 0x65: cx4->mdr = imm; break;
        case 0x66: cx4->mar = imm; break;
        default: cx4->p = (uint16_t)imm; break;
        }
        return;
    case 26:
    case 27: {
        // k picks the byte lane of the RAM register. Opcode 0x6D10 with DPR = 0x200 loads data RAM
        // byte 0x210 into bits 8-15 and leaves the other lanes alone.
        const uint32_t k = hi - (group == 26 ? 0x68 : 0x6C);
        if (k > 2) return;
        const uint32_t at = ram_address(group == 26 ? cx4->a : imm + cx4->dpr);
        const uint32_t shift = 8 * k;
        cx4->ram_reg = ((cx4->ram_reg & ~(0xFFu << shift)) | ((uint32_t)cx4->data_ram[at] << shift)) & kCx4Mask24;
        return;
    }
    case 28: rdrom(cx4, cx4->a); return;
    case 29: rdrom(cx4, o); return;
    case 31:
        // P is built in two halves: 0x7C12 followed by 0x7D34 gives 0x3412.
        if (hi == 0x7C) cx4->p = (uint16_t)((cx4->p & 0x7F00) | imm);
        else if (hi == 0x7D) cx4->p = (uint16_t)(((imm << 8) & 0x7F00) | (cx4->p & 0xFF));
        return;
    case 32: case 33: cx4->a = alu_add(cx4, a_shifted, operand()); return;
    case 34: case 35: cx4->a = alu_sub(cx4, operand(), a_shifted); return;
    case 36: case 37: cx4->a = alu_sub(cx4, a_shifted, operand()); return;
    case 38: case 39: {
        // Signed 24 by 24 bits, with no flag changes: 0xFFFFFF times 2 is -2, read back as
        // 0xFFFFFF in register 0x01 and 0xFFFFFE in 0x02.
        const int64_t product = sign24(cx4->a) * sign24(operand() & kCx4Mask24);
        cx4->mul = (uint64_t)product & 0xFFFFFFFFFFFFull;
        return;
    }
    case 40: case 41: cx4->a = (~a_shifted ^ operand()) & kCx4Mask24; set_nz(cx4, cx4->a); return;
    case 42: case 43: cx4->a = (a_shifted ^ operand()) & kCx4Mask24; set_nz(cx4, cx4->a); return;
    case 44: case 45: cx4->a = (a_shifted & operand()) & kCx4Mask24; set_nz(cx4, cx4->a); return;
    case 46: case 47: cx4->a = (a_shifted | operand()) & kCx4Mask24; set_nz(cx4, cx4->a); return;
    case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55: {
        const uint32_t s = shift_amount((group & 1) ? (o & 0x1F) : (cx4_read_register(cx4, r) & 31));
        const uint32_t a = cx4->a & kCx4Mask24;
        uint32_t v;
        // In order: logical right, arithmetic right, rotate right, left. Rotating 0x123456 by 4
        // gives 0x612345.
        if (group <= 49) v = a >> s;
        else if (group <= 51) v = (uint32_t)(sign24(a) >> s);
        else if (group <= 53) v = s == 0 || s == 24 ? a : (a >> s) | (a << (24 - s));
        else v = a << s;
        cx4->a = v & kCx4Mask24;
        set_nz(cx4, cx4->a);
        return;
    }
    case 56:
        if (hi == 0xE0) cx4_write_register(cx4, r, cx4->a);
        else if (hi == 0xE1) cx4_write_register(cx4, r, cx4->mdr);
        return;
    case 58:
    case 59: {
        const uint32_t k = hi - (group == 58 ? 0xE8 : 0xEC);
        if (k > 2) return;
        const uint32_t at = ram_address(group == 58 ? cx4->a : imm + cx4->dpr);
        cx4->data_ram[at] = (uint8_t)(cx4->ram_reg >> (8 * k));
        return;
    }
    case 60: {
        const uint32_t t = cx4->a;
        cx4->a = cx4->gpr[g] & kCx4Mask24;
        cx4->gpr[g] = t & kCx4Mask24;
        return;
    }
    case 62: cx4->a = 0; cx4->p = 0; cx4->ram_reg = 0; cx4->dpr = 0; return;
    case 63: cx4_halt(cx4); return;
    default: return; // 8, 17, 23, 30, 57, 61: nothing
    }
}
