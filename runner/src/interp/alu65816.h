// Arithmetic and logic of the 65816, shared by the interpreter and the
// translated routines so that every rule exists once.
//
// All functions work on plain values. An 8-bit function takes and returns the
// low byte only; the caller merges the unchanged high byte of a register
// itself. Each returns an AluResult: the result value and the flags N, V, Z,
// C as 0 or 1. Only the flags an operation defines are meaningful (listed
// with each function); the others are returned as 0 and must not be stored.
//
// Kept free of heavy standard headers: every generated routine file includes
// it.
#pragma once

#include <stdint.h>

// Every function is forced inline: callers sit on hot paths and most
// arguments (widths, decimal flag) are constants there.
#if defined(_MSC_VER)
#define ALU65816_FN static __forceinline
#else
#define ALU65816_FN static inline __attribute__((always_inline))
#endif

struct AluResult {
    uint16_t value;
    uint8_t n;
    uint8_t v;
    uint8_t z;
    uint8_t c;
};

// ---- Flag updates -------------------------------------------------------
// N and Z of a value in the width. Defines: value, N, Z.
ALU65816_FN AluResult alu_nz8(uint32_t value) {
    AluResult r;
    r.value = (uint16_t)(value & 0xFF);
    r.n = (uint8_t)((value >> 7) & 1);
    r.v = 0;
    r.z = (uint8_t)((value & 0xFF) == 0);
    r.c = 0;
    return r;
}

ALU65816_FN AluResult alu_nz16(uint32_t value) {
    AluResult r;
    r.value = (uint16_t)(value & 0xFFFF);
    r.n = (uint8_t)((value >> 15) & 1);
    r.v = 0;
    r.z = (uint8_t)((value & 0xFFFF) == 0);
    r.c = 0;
    return r;
}

ALU65816_FN AluResult alu_nz(uint32_t value, int wide) {
    return wide ? alu_nz16(value) : alu_nz8(value);
}

// ---- Add and subtract -----------------------------------------------------
// ADC: a + m + carry, binary or decimal. Defines: value, N, V, Z, C.
// Decimal mode corrects one digit at a time; V is taken from the sum before
// the top digit's correction.
ALU65816_FN AluResult alu_adc8(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal) {
    a &= 0xFF;
    m &= 0xFF;
    uint32_t t;
    if (!decimal) {
        t = a + m + (carry & 1);
    } else {
        t = (a & 0x0F) + (m & 0x0F) + (carry & 1);
        if (t > 0x09) t = ((t + 0x06) & 0x0F) + 0x10;
        t = t + (a & 0xF0) + (m & 0xF0);
    }
    AluResult r;
    r.v = (uint8_t)((~(a ^ m) & (m ^ t) & 0x80) != 0);
    if (decimal && t > 0x9F) t += 0x60;
    r.c = (uint8_t)(t > 0xFF);
    r.value = (uint16_t)(t & 0xFF);
    r.n = (uint8_t)((t >> 7) & 1);
    r.z = (uint8_t)((t & 0xFF) == 0);
    return r;
}

ALU65816_FN AluResult alu_adc16(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal) {
    a &= 0xFFFF;
    m &= 0xFFFF;
    uint32_t t;
    if (!decimal) {
        t = a + m + (carry & 1);
    } else {
        t = (a & 0x000F) + (m & 0x000F) + (carry & 1);
        if (t > 0x0009) t = ((t + 0x0006) & 0x000F) + 0x0010;
        t = t + (a & 0x00F0) + (m & 0x00F0);
        if (t > 0x009F) t = ((t + 0x0060) & 0x00FF) + 0x0100;
        t = t + (a & 0x0F00) + (m & 0x0F00);
        if (t > 0x09FF) t = ((t + 0x0600) & 0x0FFF) + 0x1000;
        t = t + (a & 0xF000) + (m & 0xF000);
    }
    AluResult r;
    r.v = (uint8_t)((~(a ^ m) & (m ^ t) & 0x8000) != 0);
    if (decimal && t > 0x9FFF) t += 0x6000;
    r.c = (uint8_t)(t > 0xFFFF);
    r.value = (uint16_t)(t & 0xFFFF);
    r.n = (uint8_t)((t >> 15) & 1);
    r.z = (uint8_t)((t & 0xFFFF) == 0);
    return r;
}

// SBC: a - m - (1 - carry), computed as a + ~m + carry. Defines: value, N,
// V, Z, C (C = no borrow).
ALU65816_FN AluResult alu_sbc8(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal) {
    if (!decimal) return alu_adc8(a, ~m, carry, 0);
    a &= 0xFF;
    const int32_t mc = (int32_t)(~m & 0xFF);
    const int32_t ai = (int32_t)a;
    int32_t t = (ai & 0x0F) + (mc & 0x0F) + (int32_t)(carry & 1);
    if (t < 0x10) {
        const int32_t u = t - 0x06;
        t = u < 0 ? (u & 0x0F) : (u & 0x1F);
    }
    t = t + (ai & 0xF0) + (mc & 0xF0);
    AluResult r;
    r.v = (uint8_t)((~(ai ^ mc) & (mc ^ t) & 0x80) != 0);
    if (t < 0x100) t -= 0x60;
    r.c = (uint8_t)(t > 0xFF);
    const uint32_t low = (uint32_t)t & 0xFF;
    r.value = (uint16_t)low;
    r.n = (uint8_t)((low >> 7) & 1);
    r.z = (uint8_t)(low == 0);
    return r;
}

ALU65816_FN AluResult alu_sbc16(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal) {
    if (!decimal) return alu_adc16(a, ~m, carry, 0);
    a &= 0xFFFF;
    const int32_t mc = (int32_t)(~m & 0xFFFF);
    const int32_t ai = (int32_t)a;
    int32_t t = (ai & 0x000F) + (mc & 0x000F) + (int32_t)(carry & 1);
    if (t < 0x0010) {
        const int32_t u = t - 0x0006;
        t = u < 0 ? (u & 0x000F) : (u & 0x001F);
    }
    t = t + (ai & 0x00F0) + (mc & 0x00F0);
    if (t < 0x0100) {
        const int32_t u = t - 0x0060;
        t = u < 0 ? (u & 0x00FF) : (u & 0x01FF);
    }
    t = t + (ai & 0x0F00) + (mc & 0x0F00);
    if (t < 0x1000) {
        const int32_t u = t - 0x0600;
        t = u < 0 ? (u & 0x0FFF) : (u & 0x1FFF);
    }
    t = t + (ai & 0xF000) + (mc & 0xF000);
    AluResult r;
    r.v = (uint8_t)((~(ai ^ mc) & (mc ^ t) & 0x8000) != 0);
    if (t < 0x10000) t -= 0x6000;
    r.c = (uint8_t)(t > 0xFFFF);
    const uint32_t low = (uint32_t)t & 0xFFFF;
    r.value = (uint16_t)low;
    r.n = (uint8_t)((low >> 15) & 1);
    r.z = (uint8_t)(low == 0);
    return r;
}

ALU65816_FN AluResult alu_adc(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal, int wide) {
    return wide ? alu_adc16(a, m, carry, decimal) : alu_adc8(a, m, carry, decimal);
}

ALU65816_FN AluResult alu_sbc(uint32_t a, uint32_t m, uint32_t carry, uint32_t decimal, int wide) {
    return wide ? alu_sbc16(a, m, carry, decimal) : alu_sbc8(a, m, carry, decimal);
}

// ---- Compare ----------------------------------------------------------
// CMP, CPX, CPY: reg - m without storing. Defines: N, Z, C (C = reg >= m).
// The value is the difference in the width.
ALU65816_FN AluResult alu_cmp8(uint32_t reg, uint32_t m) {
    const uint32_t t = (reg & 0xFF) + (~m & 0xFF) + 1;
    AluResult r = alu_nz8(t);
    r.c = (uint8_t)(t > 0xFF);
    return r;
}

ALU65816_FN AluResult alu_cmp16(uint32_t reg, uint32_t m) {
    const uint32_t t = (reg & 0xFFFF) + (~m & 0xFFFF) + 1;
    AluResult r = alu_nz16(t);
    r.c = (uint8_t)(t > 0xFFFF);
    return r;
}

ALU65816_FN AluResult alu_cmp(uint32_t reg, uint32_t m, int wide) {
    return wide ? alu_cmp16(reg, m) : alu_cmp8(reg, m);
}

// ---- Shifts and rotates -------------------------------------------------
// Defines: value, N, Z, C (the bit shifted out).
ALU65816_FN AluResult alu_asl8(uint32_t m) {
    AluResult r = alu_nz8(m << 1);
    r.c = (uint8_t)((m >> 7) & 1);
    return r;
}
ALU65816_FN AluResult alu_asl16(uint32_t m) {
    AluResult r = alu_nz16(m << 1);
    r.c = (uint8_t)((m >> 15) & 1);
    return r;
}
ALU65816_FN AluResult alu_lsr8(uint32_t m) {
    AluResult r = alu_nz8((m & 0xFF) >> 1);
    r.c = (uint8_t)(m & 1);
    return r;
}
ALU65816_FN AluResult alu_lsr16(uint32_t m) {
    AluResult r = alu_nz16((m & 0xFFFF) >> 1);
    r.c = (uint8_t)(m & 1);
    return r;
}
ALU65816_FN AluResult alu_rol8(uint32_t m, uint32_t carry) {
    AluResult r = alu_nz8((m << 1) | (carry & 1));
    r.c = (uint8_t)((m >> 7) & 1);
    return r;
}
ALU65816_FN AluResult alu_rol16(uint32_t m, uint32_t carry) {
    AluResult r = alu_nz16((m << 1) | (carry & 1));
    r.c = (uint8_t)((m >> 15) & 1);
    return r;
}
ALU65816_FN AluResult alu_ror8(uint32_t m, uint32_t carry) {
    AluResult r = alu_nz8(((m & 0xFF) >> 1) | ((carry & 1) << 7));
    r.c = (uint8_t)(m & 1);
    return r;
}
ALU65816_FN AluResult alu_ror16(uint32_t m, uint32_t carry) {
    AluResult r = alu_nz16(((m & 0xFFFF) >> 1) | ((carry & 1) << 15));
    r.c = (uint8_t)(m & 1);
    return r;
}

ALU65816_FN AluResult alu_asl(uint32_t m, int wide) { return wide ? alu_asl16(m) : alu_asl8(m); }
ALU65816_FN AluResult alu_lsr(uint32_t m, int wide) { return wide ? alu_lsr16(m) : alu_lsr8(m); }
ALU65816_FN AluResult alu_rol(uint32_t m, uint32_t carry, int wide) {
    return wide ? alu_rol16(m, carry) : alu_rol8(m, carry);
}
ALU65816_FN AluResult alu_ror(uint32_t m, uint32_t carry, int wide) {
    return wide ? alu_ror16(m, carry) : alu_ror8(m, carry);
}

// ---- Increment and decrement ----------------------------------------------
// Defines: value, N, Z.
ALU65816_FN AluResult alu_inc8(uint32_t m) { return alu_nz8(m + 1); }
ALU65816_FN AluResult alu_inc16(uint32_t m) { return alu_nz16(m + 1); }
ALU65816_FN AluResult alu_dec8(uint32_t m) { return alu_nz8(m - 1); }
ALU65816_FN AluResult alu_dec16(uint32_t m) { return alu_nz16(m - 1); }
ALU65816_FN AluResult alu_inc(uint32_t m, int wide) { return wide ? alu_inc16(m) : alu_inc8(m); }
ALU65816_FN AluResult alu_dec(uint32_t m, int wide) { return wide ? alu_dec16(m) : alu_dec8(m); }

// ---- Bit tests --------------------------------------------------------
// BIT with a memory operand. Defines: N (top bit of m), V (the bit below),
// Z ((a & m) == 0). BIT immediate stores Z only. The value is a & m.
ALU65816_FN AluResult alu_bit8(uint32_t a, uint32_t m) {
    AluResult r;
    r.value = (uint16_t)(a & m & 0xFF);
    r.n = (uint8_t)((m >> 7) & 1);
    r.v = (uint8_t)((m >> 6) & 1);
    r.z = (uint8_t)(r.value == 0);
    r.c = 0;
    return r;
}
ALU65816_FN AluResult alu_bit16(uint32_t a, uint32_t m) {
    AluResult r;
    r.value = (uint16_t)(a & m & 0xFFFF);
    r.n = (uint8_t)((m >> 15) & 1);
    r.v = (uint8_t)((m >> 14) & 1);
    r.z = (uint8_t)(r.value == 0);
    r.c = 0;
    return r;
}
ALU65816_FN AluResult alu_bit(uint32_t a, uint32_t m, int wide) {
    return wide ? alu_bit16(a, m) : alu_bit8(a, m);
}

// TSB: value = m | a; TRB: value = m & ~a. Defines: value, Z ((a & m) == 0).
ALU65816_FN AluResult alu_tsb(uint32_t a, uint32_t m, int wide) {
    const uint32_t mask = wide ? 0xFFFFu : 0xFFu;
    AluResult r;
    r.value = (uint16_t)((m | a) & mask);
    r.n = 0;
    r.v = 0;
    r.z = (uint8_t)((a & m & mask) == 0);
    r.c = 0;
    return r;
}
ALU65816_FN AluResult alu_trb(uint32_t a, uint32_t m, int wide) {
    const uint32_t mask = wide ? 0xFFFFu : 0xFFu;
    AluResult r;
    r.value = (uint16_t)((m & ~a) & mask);
    r.n = 0;
    r.v = 0;
    r.z = (uint8_t)((a & m & mask) == 0);
    r.c = 0;
    return r;
}
