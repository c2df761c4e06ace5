// The SPC700's instruction set as one inline function, spc_execute, for
// spc_step and for the APU's batched run, which keeps the registers in
// locals across instructions. Internal to the audio processor.
#pragma once

#include <cstdint>

#include "apu.h"
#include "spc700.h"

// The helpers are folded into the one switch; left to itself the compiler
// keeps some of them out of line in so large a function.
#define SPC_INLINE inline __attribute__((always_inline))

// Instruction helpers. Every access goes through the APU bus in the order the
// instruction makes it.

namespace spc_detail {


SPC_INLINE uint8_t rd(SpcState* s, uint16_t a) { return apu_read(s->apu, a); }
SPC_INLINE void wr(SpcState* s, uint16_t a, uint8_t v) { apu_write(s->apu, a, v); }
SPC_INLINE uint8_t fetch(SpcState* s) {
    const uint16_t pc = s->pc++;
    if (s->code_plain) [[likely]]
        return s->apu->ram[pc];
    return rd(s, pc);
}
SPC_INLINE uint16_t fetch16(SpcState* s) {
    uint8_t lo = fetch(s);
    uint8_t hi = fetch(s);
    return (uint16_t)(lo | hi << 8);
}
// P is 0 or 1; masking it tells the compiler that a direct-page address is
// below $0200, so the bus's test for the boot program falls away there.
SPC_INLINE uint16_t dpa(const SpcState* s, unsigned d) { return (uint16_t)((s->p & 1u) << 8 | (d & 0xFF)); }

// Effective addresses.
SPC_INLINE uint16_t ea_imm(SpcState* s) { return s->pc++; }
SPC_INLINE uint16_t ea_dp(SpcState* s) { return dpa(s, fetch(s)); }
SPC_INLINE uint16_t ea_dpx(SpcState* s) { return dpa(s, fetch(s) + s->x); }
SPC_INLINE uint16_t ea_dpy(SpcState* s) { return dpa(s, fetch(s) + s->y); }
SPC_INLINE uint16_t ea_abs(SpcState* s) { return fetch16(s); }
SPC_INLINE uint16_t ea_absx(SpcState* s) { return (uint16_t)(fetch16(s) + s->x); }
SPC_INLINE uint16_t ea_absy(SpcState* s) { return (uint16_t)(fetch16(s) + s->y); }
SPC_INLINE uint16_t ea_ix(const SpcState* s) { return dpa(s, s->x); }
SPC_INLINE uint16_t ea_iy(const SpcState* s) { return dpa(s, s->y); }
SPC_INLINE uint16_t ea_idx(SpcState* s) { // [dp+X]
    unsigned d = fetch(s) + s->x;
    uint8_t lo = rd(s, dpa(s, d));
    uint8_t hi = rd(s, dpa(s, d + 1));
    return (uint16_t)(lo | hi << 8);
}
SPC_INLINE uint16_t ea_idy(SpcState* s) { // [dp]+Y
    unsigned d = fetch(s);
    uint8_t lo = rd(s, dpa(s, d));
    uint8_t hi = rd(s, dpa(s, d + 1));
    return (uint16_t)((lo | hi << 8) + s->y);
}

SPC_INLINE void set_nz(SpcState* s, uint8_t v) {
    s->n = v >> 7;
    s->z = v == 0;
}

SPC_INLINE uint8_t op_or(SpcState* s, uint8_t a, uint8_t b) { uint8_t r = a | b; set_nz(s, r); return r; }
SPC_INLINE uint8_t op_and(SpcState* s, uint8_t a, uint8_t b) { uint8_t r = a & b; set_nz(s, r); return r; }
SPC_INLINE uint8_t op_eor(SpcState* s, uint8_t a, uint8_t b) { uint8_t r = a ^ b; set_nz(s, r); return r; }
SPC_INLINE uint8_t op_adc(SpcState* s, uint8_t a, uint8_t b) {
    unsigned r = a + b + s->c;
    s->h = (a & 0xF) + (b & 0xF) + s->c > 0xF;
    s->v = (~(a ^ b) & (a ^ r) & 0x80) != 0;
    s->c = r > 0xFF;
    set_nz(s, (uint8_t)r);
    return (uint8_t)r;
}
SPC_INLINE uint8_t op_sbc(SpcState* s, uint8_t a, uint8_t b) { return op_adc(s, a, (uint8_t)~b); }
// Compare: flags only; returns the register unchanged.
SPC_INLINE uint8_t op_cmp(SpcState* s, uint8_t a, uint8_t b) {
    s->c = a >= b;
    set_nz(s, (uint8_t)(a - b));
    return a;
}

SPC_INLINE uint8_t op_asl(SpcState* s, uint8_t m) { s->c = m >> 7; m = (uint8_t)(m << 1); set_nz(s, m); return m; }
SPC_INLINE uint8_t op_lsr(SpcState* s, uint8_t m) { s->c = m & 1; m >>= 1; set_nz(s, m); return m; }
SPC_INLINE uint8_t op_rol(SpcState* s, uint8_t m) {
    uint8_t r = (uint8_t)(m << 1 | s->c);
    s->c = m >> 7;
    set_nz(s, r);
    return r;
}
SPC_INLINE uint8_t op_ror(SpcState* s, uint8_t m) {
    uint8_t r = (uint8_t)(m >> 1 | s->c << 7);
    s->c = m & 1;
    set_nz(s, r);
    return r;
}
SPC_INLINE uint8_t op_inc(SpcState* s, uint8_t m) { m++; set_nz(s, m); return m; }
SPC_INLINE uint8_t op_dec(SpcState* s, uint8_t m) { m--; set_nz(s, m); return m; }

SPC_INLINE void push(SpcState* s, uint8_t v) { wr(s, (uint16_t)(0x100 | s->sp), v); s->sp--; }
SPC_INLINE uint8_t pop(SpcState* s) { s->sp++; return rd(s, (uint16_t)(0x100 | s->sp)); }
SPC_INLINE void push_pc(SpcState* s) { push(s, (uint8_t)(s->pc >> 8)); push(s, (uint8_t)s->pc); }
SPC_INLINE void pop_pc(SpcState* s) {
    uint8_t lo = pop(s);
    uint8_t hi = pop(s);
    s->pc = (uint16_t)(lo | hi << 8);
}
SPC_INLINE uint16_t read_vector(SpcState* s, uint16_t a) {
    uint8_t lo = rd(s, a);
    uint8_t hi = rd(s, (uint16_t)(a + 1));
    return (uint16_t)(lo | hi << 8);
}

// Fetches the offset; a taken branch adds 2 cycles.
SPC_INLINE void branch(SpcState* s, bool taken) {
    int8_t off = (int8_t)fetch(s);
    if (taken) {
        s->pc = (uint16_t)(s->pc + off);
        s->cycles += 2;
    }
}

// Direct-page word: low at d, high at d + 1 within the page.
SPC_INLINE uint16_t read_dp_word(SpcState* s, uint8_t d) {
    uint8_t lo = rd(s, dpa(s, d));
    uint8_t hi = rd(s, dpa(s, d + 1u));
    return (uint16_t)(lo | hi << 8);
}
SPC_INLINE void write_dp_word(SpcState* s, uint8_t d, uint16_t v) {
    wr(s, dpa(s, d), (uint8_t)v);
    wr(s, dpa(s, d + 1u), (uint8_t)(v >> 8));
}
SPC_INLINE uint16_t ya(const SpcState* s) { return (uint16_t)(s->y << 8 | s->a); }
SPC_INLINE void set_ya(SpcState* s, uint16_t v) { s->a = (uint8_t)v; s->y = (uint8_t)(v >> 8); }

// mem.bit operand: 13-bit absolute address, bit number in the top 3 bits.
struct MemBit {
    uint16_t address;
    uint8_t bit;
};
SPC_INLINE MemBit fetch_membit(SpcState* s) {
    uint16_t op = fetch16(s);
    return MemBit{(uint16_t)(op & 0x1FFF), (uint8_t)(op >> 13)};
}
SPC_INLINE uint8_t read_membit(SpcState* s) {
    MemBit m = fetch_membit(s);
    return (rd(s, m.address) >> m.bit) & 1;
}

// PSW packed and unpacked here rather than through spc_get_psw and
// spc_set_psw, so that the registers never leave the caller's locals.
SPC_INLINE uint8_t psw_get(const SpcState* s) {
    return (uint8_t)(s->n << 7 | s->v << 6 | s->p << 5 | s->b << 4 | s->h << 3 | s->i << 2 | s->z << 1 | s->c);
}
SPC_INLINE void psw_set(SpcState* s, uint8_t psw) {
    s->n = (psw >> 7) & 1;
    s->v = (psw >> 6) & 1;
    s->p = (psw >> 5) & 1;
    s->b = (psw >> 4) & 1;
    s->h = (psw >> 3) & 1;
    s->i = (psw >> 2) & 1;
    s->z = (psw >> 1) & 1;
    s->c = psw & 1;
}

// Store with the dummy read of the destination first.
SPC_INLINE void store(SpcState* s, uint16_t a, uint8_t v) {
    (void)rd(s, a);
    wr(s, a, v);
}

} // namespace spc_detail

// The 8 ALU opcodes of one group (OR $00, AND $20, EOR $40, CMP $60, ADC $80,
// SBC $A0): A with dp, abs, (X), [dp+X], #imm, dp+X, abs+X, abs+Y, [dp]+Y,
// and the memory forms dp,dp; dp,#imm; (X),(Y) that read source then
// destination and write the result (CMP writes nothing).
#define SPC_ALU_GROUP(base, fn, writes)                                           \
    case base + 0x04: s->a = fn(s, s->a, rd(s, ea_dp(s))); break;                 \
    case base + 0x05: s->a = fn(s, s->a, rd(s, ea_abs(s))); break;                \
    case base + 0x06: s->a = fn(s, s->a, rd(s, ea_ix(s))); break;                 \
    case base + 0x07: s->a = fn(s, s->a, rd(s, ea_idx(s))); break;                \
    case base + 0x08: s->a = fn(s, s->a, rd(s, ea_imm(s))); break;                \
    case base + 0x09: {                                                           \
        uint8_t src = rd(s, ea_dp(s));                                            \
        uint16_t d = ea_dp(s);                                                    \
        uint8_t r = fn(s, rd(s, d), src);                                         \
        if (writes) wr(s, d, r);                                                  \
        break;                                                                    \
    }                                                                             \
    case base + 0x14: s->a = fn(s, s->a, rd(s, ea_dpx(s))); break;                \
    case base + 0x15: s->a = fn(s, s->a, rd(s, ea_absx(s))); break;               \
    case base + 0x16: s->a = fn(s, s->a, rd(s, ea_absy(s))); break;               \
    case base + 0x17: s->a = fn(s, s->a, rd(s, ea_idy(s))); break;                \
    case base + 0x18: {                                                           \
        uint8_t imm = rd(s, ea_imm(s));                                           \
        uint16_t d = ea_dp(s);                                                    \
        uint8_t r = fn(s, rd(s, d), imm);                                         \
        if (writes) wr(s, d, r);                                                  \
        break;                                                                    \
    }                                                                             \
    case base + 0x19: {                                                           \
        uint8_t src = rd(s, ea_iy(s));                                            \
        uint16_t d = ea_ix(s);                                                    \
        uint8_t r = fn(s, rd(s, d), src);                                         \
        if (writes) wr(s, d, r);                                                  \
        break;                                                                    \
    }

// Read-modify-write shift or increment on memory.
#define SPC_RMW(ea, fn)                 \
    {                                   \
        uint16_t a_ = ea;               \
        wr(s, a_, fn(s, rd(s, a_)));    \
        break;                          \
    }

// Added to the cycle count that spc_execute returns for the instruction that
// stops the CPU (SLEEP, STOP), so that a caller running instructions back to
// back notices it without testing the stopped flag after every instruction.
constexpr uint8_t kSpcStoppedMark = 0x80;

// Runs one instruction of a CPU that is not stopped and returns its cycle
// count (with kSpcStoppedMark added when it stopped the CPU). The registers
// may be a copy that the caller keeps in machine registers: nothing on the
// bus looks at them.
SPC_INLINE uint8_t spc_execute(SpcState* s) {
    using namespace spc_detail;
    // No instruction is longer than four bytes, and every byte after the
    // opcode is fetched before the PC moves anywhere else.
    s->code_plain = (uint16_t)(s->pc - 0x0100) <= 0xFFBE - 3 - 0x0100;
    uint8_t op = fetch(s);
    s->cycles = spc_cycle_table[op];

    switch (op) {
        SPC_ALU_GROUP(0x00, op_or, true)
        SPC_ALU_GROUP(0x20, op_and, true)
        SPC_ALU_GROUP(0x40, op_eor, true)
        SPC_ALU_GROUP(0x60, op_cmp, false)
        SPC_ALU_GROUP(0x80, op_adc, true)
        SPC_ALU_GROUP(0xA0, op_sbc, true)

    // TCALL n: push PC, jump through the vector at $FFDE - 2n.
    case 0x01: case 0x11: case 0x21: case 0x31: case 0x41: case 0x51: case 0x61: case 0x71:
    case 0x81: case 0x91: case 0xA1: case 0xB1: case 0xC1: case 0xD1: case 0xE1: case 0xF1:
        push_pc(s);
        s->pc = read_vector(s, (uint16_t)(0xFFDE - 2 * (op >> 4)));
        break;

    // SET1 / CLR1 dp.n
    case 0x02: case 0x22: case 0x42: case 0x62: case 0x82: case 0xA2: case 0xC2: case 0xE2: {
        uint16_t a = ea_dp(s);
        wr(s, a, (uint8_t)(rd(s, a) | 1u << (op >> 5)));
        break;
    }
    case 0x12: case 0x32: case 0x52: case 0x72: case 0x92: case 0xB2: case 0xD2: case 0xF2: {
        uint16_t a = ea_dp(s);
        wr(s, a, (uint8_t)(rd(s, a) & ~(1u << (op >> 5))));
        break;
    }
    // BBS / BBC dp.n,rel: the byte is read before the offset is fetched.
    case 0x03: case 0x23: case 0x43: case 0x63: case 0x83: case 0xA3: case 0xC3: case 0xE3: {
        uint8_t m = rd(s, ea_dp(s));
        branch(s, (m >> (op >> 5)) & 1);
        break;
    }
    case 0x13: case 0x33: case 0x53: case 0x73: case 0x93: case 0xB3: case 0xD3: case 0xF3: {
        uint8_t m = rd(s, ea_dp(s));
        branch(s, !((m >> (op >> 5)) & 1));
        break;
    }

    // Conditional branches and BRA.
    case 0x10: branch(s, !s->n); break;
    case 0x30: branch(s, s->n); break;
    case 0x50: branch(s, !s->v); break;
    case 0x70: branch(s, s->v); break;
    case 0x90: branch(s, !s->c); break;
    case 0xB0: branch(s, s->c); break;
    case 0xD0: branch(s, !s->z); break;
    case 0xF0: branch(s, s->z); break;
    case 0x2F: { // BRA: fixed 4 cycles
        int8_t off = (int8_t)fetch(s);
        s->pc = (uint16_t)(s->pc + off);
        break;
    }

    // Flag instructions.
    case 0x00: break; // NOP
    case 0x20: s->p = 0; break;
    case 0x40: s->p = 1; break;
    case 0x60: s->c = 0; break;
    case 0x80: s->c = 1; break;
    case 0xA0: s->i = 1; break;
    case 0xC0: s->i = 0; break;
    case 0xE0: s->v = 0; s->h = 0; break;
    case 0xED: s->c ^= 1; break;

    // Bit operations on C and mem.bit.
    case 0x0A: s->c |= read_membit(s); break;
    case 0x2A: s->c |= read_membit(s) ^ 1; break;
    case 0x4A: s->c &= read_membit(s); break;
    case 0x6A: s->c &= read_membit(s) ^ 1; break;
    case 0x8A: s->c ^= read_membit(s); break;
    case 0xAA: s->c = read_membit(s); break;
    case 0xCA: {
        MemBit m = fetch_membit(s);
        uint8_t v = rd(s, m.address);
        v = (uint8_t)(s->c ? v | 1u << m.bit : v & ~(1u << m.bit));
        wr(s, m.address, v);
        break;
    }
    case 0xEA: {
        MemBit m = fetch_membit(s);
        wr(s, m.address, (uint8_t)(rd(s, m.address) ^ 1u << m.bit));
        break;
    }

    // Shifts, rotates, increments, decrements.
    case 0x0B: SPC_RMW(ea_dp(s), op_asl)
    case 0x0C: SPC_RMW(ea_abs(s), op_asl)
    case 0x1B: SPC_RMW(ea_dpx(s), op_asl)
    case 0x1C: s->a = op_asl(s, s->a); break;
    case 0x2B: SPC_RMW(ea_dp(s), op_rol)
    case 0x2C: SPC_RMW(ea_abs(s), op_rol)
    case 0x3B: SPC_RMW(ea_dpx(s), op_rol)
    case 0x3C: s->a = op_rol(s, s->a); break;
    case 0x4B: SPC_RMW(ea_dp(s), op_lsr)
    case 0x4C: SPC_RMW(ea_abs(s), op_lsr)
    case 0x5B: SPC_RMW(ea_dpx(s), op_lsr)
    case 0x5C: s->a = op_lsr(s, s->a); break;
    case 0x6B: SPC_RMW(ea_dp(s), op_ror)
    case 0x6C: SPC_RMW(ea_abs(s), op_ror)
    case 0x7B: SPC_RMW(ea_dpx(s), op_ror)
    case 0x7C: s->a = op_ror(s, s->a); break;
    case 0x8B: SPC_RMW(ea_dp(s), op_dec)
    case 0x8C: SPC_RMW(ea_abs(s), op_dec)
    case 0x9B: SPC_RMW(ea_dpx(s), op_dec)
    case 0x9C: s->a = op_dec(s, s->a); break;
    case 0xAB: SPC_RMW(ea_dp(s), op_inc)
    case 0xAC: SPC_RMW(ea_abs(s), op_inc)
    case 0xBB: SPC_RMW(ea_dpx(s), op_inc)
    case 0xBC: s->a = op_inc(s, s->a); break;
    case 0x1D: s->x = op_dec(s, s->x); break;
    case 0x3D: s->x = op_inc(s, s->x); break;
    case 0xDC: s->y = op_dec(s, s->y); break;
    case 0xFC: s->y = op_inc(s, s->y); break;

    // Stack.
    case 0x0D: push(s, psw_get(s)); break;
    case 0x2D: push(s, s->a); break;
    case 0x4D: push(s, s->x); break;
    case 0x6D: push(s, s->y); break;
    case 0x8E: psw_set(s, pop(s)); break;
    case 0xAE: s->a = pop(s); break;
    case 0xCE: s->x = pop(s); break;
    case 0xEE: s->y = pop(s); break;

    // TSET1 / TCLR1 abs: N and Z from A - m, then set or clear A's bits.
    case 0x0E: case 0x4E: {
        uint16_t a = ea_abs(s);
        uint8_t m = rd(s, a);
        set_nz(s, (uint8_t)(s->a - m));
        wr(s, a, op == 0x0E ? (uint8_t)(m | s->a) : (uint8_t)(m & ~s->a));
        break;
    }

    // Calls, jumps, returns.
    case 0x0F: // BRK
        push_pc(s);
        push(s, psw_get(s));
        s->i = 0;
        s->b = 1;
        s->pc = read_vector(s, 0xFFDE);
        break;
    case 0x1F: { // JMP [abs+X]
        uint16_t a = ea_absx(s);
        s->pc = read_vector(s, a);
        break;
    }
    case 0x3F: { // CALL abs
        uint16_t t = fetch16(s);
        push_pc(s);
        s->pc = t;
        break;
    }
    case 0x4F: { // PCALL n
        uint8_t n = fetch(s);
        push_pc(s);
        s->pc = (uint16_t)(0xFF00 | n);
        break;
    }
    case 0x5F: s->pc = fetch16(s); break;
    case 0x6F: pop_pc(s); break;
    case 0x7F:
        psw_set(s, pop(s));
        pop_pc(s);
        break;

    // Compares of X and Y.
    case 0x1E: op_cmp(s, s->x, rd(s, ea_abs(s))); break;
    case 0x3E: op_cmp(s, s->x, rd(s, ea_dp(s))); break;
    case 0xC8: op_cmp(s, s->x, rd(s, ea_imm(s))); break;
    case 0x5E: op_cmp(s, s->y, rd(s, ea_abs(s))); break;
    case 0x7E: op_cmp(s, s->y, rd(s, ea_dp(s))); break;
    case 0xAD: op_cmp(s, s->y, rd(s, ea_imm(s))); break;

    // Word operations.
    case 0x1A: case 0x3A: { // DECW / INCW dp
        uint8_t d = fetch(s);
        uint16_t v = (uint16_t)(read_dp_word(s, d) + (op == 0x3A ? 1 : -1));
        write_dp_word(s, d, v);
        s->n = v >> 15;
        s->z = v == 0;
        break;
    }
    case 0x5A: { // CMPW YA,dp
        uint16_t m = read_dp_word(s, fetch(s));
        uint16_t r = ya(s);
        s->c = r >= m;
        s->z = r == m;
        s->n = (uint16_t)(r - m) >> 15;
        break;
    }
    case 0x7A: case 0x9A: { // ADDW / SUBW YA,dp
        uint16_t m = read_dp_word(s, fetch(s));
        uint16_t r = ya(s);
        unsigned carry = 0;
        if (op == 0x9A) {
            m = (uint16_t)~m;
            carry = 1;
        }
        unsigned sum = r + m + carry;
        s->c = sum > 0xFFFF;
        s->h = (r & 0xFFF) + (m & 0xFFF) + carry > 0xFFF;
        s->v = (~(r ^ m) & (r ^ sum) & 0x8000) != 0;
        s->n = (sum >> 15) & 1;
        s->z = (uint16_t)sum == 0;
        set_ya(s, (uint16_t)sum);
        break;
    }
    case 0xBA: { // MOVW YA,dp
        uint16_t v = read_dp_word(s, fetch(s));
        set_ya(s, v);
        s->n = v >> 15;
        s->z = v == 0;
        break;
    }
    case 0xDA: { // MOVW dp,YA: dummy read of the low byte, then low and high writes
        uint8_t d = fetch(s);
        (void)rd(s, dpa(s, d));
        write_dp_word(s, d, ya(s));
        break;
    }
    case 0xCF: { // MUL YA
        uint16_t r = (uint16_t)(s->y * s->a);
        set_ya(s, r);
        set_nz(s, s->y);
        break;
    }
    case 0x9E: { // DIV YA,X
        uint16_t dividend = ya(s);
        uint8_t old_a = s->a;
        uint8_t old_y = s->y;
        s->h = (s->x & 0xF) <= (old_y & 0xF);
        if (s->x != 0) {
            unsigned q = dividend / s->x;
            s->y = (uint8_t)(dividend % s->x);
            s->a = (uint8_t)q;
            s->v = q > 0xFF;
        } else {
            s->a = 0xFF;
            s->y = old_a;
            s->v = 1;
        }
        set_nz(s, s->a);
        break;
    }

    // Decimal adjust, nibble swap.
    case 0xDF: // DAA
        if (s->a > 0x99 || s->c) {
            s->a = (uint8_t)(s->a + 0x60);
            s->c = 1;
        }
        if ((s->a & 0xF) > 9 || s->h) s->a = (uint8_t)(s->a + 6);
        set_nz(s, s->a);
        break;
    case 0xBE: // DAS
        if (s->a > 0x99 || !s->c) {
            s->a = (uint8_t)(s->a - 0x60);
            s->c = 0;
        }
        if ((s->a & 0xF) > 9 || !s->h) s->a = (uint8_t)(s->a - 6);
        set_nz(s, s->a);
        break;
    case 0x9F: // XCN
        s->a = (uint8_t)(s->a >> 4 | s->a << 4);
        set_nz(s, s->a);
        break;

    // Compare-and-branch, decrement-and-branch.
    case 0x2E: { // CBNE dp,rel
        uint8_t m = rd(s, ea_dp(s));
        branch(s, s->a != m);
        break;
    }
    case 0xDE: { // CBNE dp+X,rel
        uint8_t m = rd(s, ea_dpx(s));
        branch(s, s->a != m);
        break;
    }
    case 0x6E: { // DBNZ dp,rel
        uint16_t a = ea_dp(s);
        uint8_t m = (uint8_t)(rd(s, a) - 1);
        wr(s, a, m);
        branch(s, m != 0);
        break;
    }
    case 0xFE: // DBNZ Y,rel
        s->y--;
        branch(s, s->y != 0);
        break;

    // Loads.
    case 0xE8: s->a = rd(s, ea_imm(s)); set_nz(s, s->a); break;
    case 0xE6: s->a = rd(s, ea_ix(s)); set_nz(s, s->a); break;
    case 0xBF: s->a = rd(s, ea_ix(s)); s->x++; set_nz(s, s->a); break;
    case 0xE4: s->a = rd(s, ea_dp(s)); set_nz(s, s->a); break;
    case 0xF4: s->a = rd(s, ea_dpx(s)); set_nz(s, s->a); break;
    case 0xE5: s->a = rd(s, ea_abs(s)); set_nz(s, s->a); break;
    case 0xF5: s->a = rd(s, ea_absx(s)); set_nz(s, s->a); break;
    case 0xF6: s->a = rd(s, ea_absy(s)); set_nz(s, s->a); break;
    case 0xE7: s->a = rd(s, ea_idx(s)); set_nz(s, s->a); break;
    case 0xF7: s->a = rd(s, ea_idy(s)); set_nz(s, s->a); break;
    case 0xCD: s->x = rd(s, ea_imm(s)); set_nz(s, s->x); break;
    case 0xF8: s->x = rd(s, ea_dp(s)); set_nz(s, s->x); break;
    case 0xF9: s->x = rd(s, ea_dpy(s)); set_nz(s, s->x); break;
    case 0xE9: s->x = rd(s, ea_abs(s)); set_nz(s, s->x); break;
    case 0x8D: s->y = rd(s, ea_imm(s)); set_nz(s, s->y); break;
    case 0xEB: s->y = rd(s, ea_dp(s)); set_nz(s, s->y); break;
    case 0xFB: s->y = rd(s, ea_dpx(s)); set_nz(s, s->y); break;
    case 0xEC: s->y = rd(s, ea_abs(s)); set_nz(s, s->y); break;

    // Stores: the destination is read once (and dropped) before the write,
    // except MOV (X)+,A.
    case 0xC6: store(s, ea_ix(s), s->a); break;
    case 0xAF: wr(s, ea_ix(s), s->a); s->x++; break;
    case 0xC4: store(s, ea_dp(s), s->a); break;
    case 0xD4: store(s, ea_dpx(s), s->a); break;
    case 0xC5: store(s, ea_abs(s), s->a); break;
    case 0xD5: store(s, ea_absx(s), s->a); break;
    case 0xD6: store(s, ea_absy(s), s->a); break;
    case 0xC7: store(s, ea_idx(s), s->a); break;
    case 0xD7: store(s, ea_idy(s), s->a); break;
    case 0xD8: store(s, ea_dp(s), s->x); break;
    case 0xD9: store(s, ea_dpy(s), s->x); break;
    case 0xC9: store(s, ea_abs(s), s->x); break;
    case 0xCB: store(s, ea_dp(s), s->y); break;
    case 0xDB: store(s, ea_dpx(s), s->y); break;
    case 0xCC: store(s, ea_abs(s), s->y); break;
    case 0x8F: { // MOV dp,#imm: immediate, dummy read of the destination, write
        uint8_t imm = rd(s, ea_imm(s));
        store(s, ea_dp(s), imm);
        break;
    }
    case 0xFA: { // MOV dp,dp: source read, destination written (no dummy read)
        uint8_t v = rd(s, ea_dp(s));
        wr(s, ea_dp(s), v);
        break;
    }

    // Register moves.
    case 0x7D: s->a = s->x; set_nz(s, s->a); break;
    case 0xDD: s->a = s->y; set_nz(s, s->a); break;
    case 0x5D: s->x = s->a; set_nz(s, s->x); break;
    case 0xFD: s->y = s->a; set_nz(s, s->y); break;
    case 0x9D: s->x = s->sp; set_nz(s, s->x); break;
    case 0xBD: s->sp = s->x; break;

    // SLEEP, STOP.
    case 0xEF: case 0xFF:
        s->stopped = 1;
        return (uint8_t)(s->cycles | kSpcStoppedMark);
    }
    return s->cycles;
}
