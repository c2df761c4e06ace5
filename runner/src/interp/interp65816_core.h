// The 65816 interpreter's instruction set: the bus primitives, the addressing
// modes with their wrap rules, the cycle accounting and the 256 opcode
// handlers, as a template over the bus the instructions access. The
// interpreter itself (interp65816.cpp) instantiates it with the record's
// callbacks; an owner that knows its callbacks at compile time may
// instantiate it with the same functions called directly, so that its steps
// make no indirect call per access. Either way every access of an
// instruction goes to the owner's access functions, in the same order.
//
// Rules of this CPU that differ from the processor manual, on purpose:
// - interrupts (NMI, IRQ, COP, and BRK too) push pb, pc and P in both modes,
//   and RTI pulls all four bytes in both modes, so no mode unbalances the
//   stack; NMI, IRQ and COP use the native vectors in emulation mode;
// - TCS and TXS copy all 16 bits even in emulation mode;
// - direct-page modes never wrap within page $00 in emulation mode;
// - the indexed page-crossing cycle is charged only to a few stores and
//   read-modify-write instructions, never to loads; branches never add one;
// - with brk_ignored set, BRK is a one-byte no-operation.
#pragma once

#include "interp65816.h"

#include <array>
#include <cstdint>

#include "alu65816.h"
#include "cycles65816.h"

// Process-wide values shared by all instances (main thread only).
struct InterpProcessState {
    uint32_t last_opcode_pc;
    uint64_t total_steps;
    uint64_t total_cycles;
    bool pea_c2ae_clears_y;
};
extern InterpProcessState g_interp_process;

namespace interp_core {

// Base cycles per opcode, shared with the cycle counts of translated blocks.
inline constexpr const uint8_t (&kBaseCycles)[256] = kCycles65816Base;

constexpr uint32_t kVectorCop = 0xFFE4;
constexpr uint32_t kVectorBrkNative = 0xFFE6;
constexpr uint32_t kVectorNmi = 0xFFEA;
constexpr uint32_t kVectorIrq = 0xFFEE;
constexpr uint32_t kVectorReset = 0xFFFC;
constexpr uint32_t kVectorBrkEmulation = 0xFFFE;

enum RmwKind { kAsl, kLsr, kRol, kRor, kInc, kDec, kTsb, kTrb };

// Every handler ends the step: it counts the instruction and returns the
// step's cycles, so interp_step can hand over to it as its last act.
using OpHandler = int (*)(Interp65816*);

// The bus of the record's callbacks (Interp65816's read_cb, write_cb and the
// optional word overrides).
struct CallbackBus {
    static INTERP_ALWAYS_INLINE uint8_t read8(Interp65816* c, uint32_t address) {
        return c->read_cb(c->user, address);
    }
    // A code byte at pb:pc (opcode or operand): a read like any other.
    static INTERP_ALWAYS_INLINE uint8_t fetch8(Interp65816* c, uint32_t address) { return read8(c, address); }
    static INTERP_ALWAYS_INLINE void write8(Interp65816* c, uint32_t address, uint8_t value) {
        c->write_cb(c->user, address, value);
    }
    // Non-zero when the word was served as one access.
    static INTERP_ALWAYS_INLINE int read16(Interp65816* c, uint32_t low, uint32_t high, uint16_t* out) {
        return c->read16_cb && c->read16_cb(c->user, low, high, out);
    }
    static INTERP_ALWAYS_INLINE int write16(Interp65816* c, uint32_t low, uint32_t high, uint16_t value,
                                            int high_first) {
        return c->write16_cb && c->write16_cb(c->user, low, high, value, high_first);
    }
};

template <class Bus>
struct Core {
    static constexpr bool owner_counts_steps() {
        if constexpr (requires { Bus::kOwnerCountsSteps; })
            return Bus::kOwnerCountsSteps;
        else
            return false;
    }

    // ---- Bus primitives (as interp_read8 and its kin in interp65816.h) ------
    static INTERP_ALWAYS_INLINE uint8_t rd8(Interp65816* c, uint32_t address) { return Bus::read8(c, address); }

    static INTERP_ALWAYS_INLINE void wr8(Interp65816* c, uint32_t address, uint32_t value) {
        Bus::write8(c, address, (uint8_t)(value & 0xFF));
    }

    static INTERP_ALWAYS_INLINE uint8_t fetch8(Interp65816* c) {
        const uint16_t pc = c->pc;
        c->pc = (uint16_t)(pc + 1);
        return Bus::fetch8(c, ((uint32_t)c->pb << 16) | pc);
    }

    // A bus may read both code bytes of a word at once (Bus::fetch16), with
    // the effects of its two fetch8 calls in order.
    static INTERP_ALWAYS_INLINE uint16_t fetch16(Interp65816* c) {
        const uint16_t pc = c->pc;
        const uint32_t bank = (uint32_t)c->pb << 16;
        c->pc = (uint16_t)(pc + 2);
        if constexpr (requires { Bus::fetch16(c, 0u, 0u); }) {
            return Bus::fetch16(c, bank | pc, bank | (uint16_t)(pc + 1));
        } else {
            const uint32_t lo = Bus::fetch8(c, bank | pc);
            const uint32_t hi = Bus::fetch8(c, bank | (uint16_t)(pc + 1));
            return (uint16_t)(lo | (hi << 8));
        }
    }

    static INTERP_ALWAYS_INLINE void push8(Interp65816* c, uint32_t value) {
        const uint16_t s = c->s;
        uint16_t next = (uint16_t)(s - 1);
        if (c->flag_e) next = (uint16_t)(0x0100 | (next & 0xFF));
        c->s = next;
        Bus::write8(c, s, (uint8_t)(value & 0xFF));
    }

    static INTERP_ALWAYS_INLINE uint8_t pull8(Interp65816* c) {
        c->s = (uint16_t)(c->s + 1);
        if (c->flag_e) c->s = (uint16_t)(0x0100 | (c->s & 0xFF));
        return Bus::read8(c, c->s);
    }

    static INTERP_ALWAYS_INLINE void push16(Interp65816* c, uint32_t value) {
        const uint16_t s = c->s;
        uint16_t s1 = (uint16_t)(s - 1);
        uint16_t s2 = (uint16_t)(s - 2);
        if (c->flag_e) {
            s1 = (uint16_t)(0x0100 | (s1 & 0xFF));
            s2 = (uint16_t)(0x0100 | (s2 & 0xFF));
        }
        c->s = s2;
        Bus::write8(c, s, (uint8_t)(value >> 8));
        Bus::write8(c, s1, (uint8_t)value);
    }

    static INTERP_ALWAYS_INLINE uint16_t pull16(Interp65816* c) {
        const uint32_t lo = pull8(c);
        const uint32_t hi = pull8(c);
        return (uint16_t)(lo | (hi << 8));
    }

    // A bus may serve a whole data word itself (Bus::read_word and
    // Bus::write_word), with the effects of the steps below in order.
    static INTERP_ALWAYS_INLINE uint16_t read_word(Interp65816* c, uint32_t low_address, uint32_t high_address) {
        if constexpr (requires { Bus::read_word(c, 0u, 0u); }) {
            return Bus::read_word(c, low_address, high_address);
        } else {
            uint16_t w = 0;
            if (Bus::read16(c, low_address, high_address, &w)) return w;
            const uint32_t lo = Bus::read8(c, low_address);
            const uint32_t hi = Bus::read8(c, high_address);
            return (uint16_t)(lo | (hi << 8));
        }
    }

    static INTERP_ALWAYS_INLINE void write_word(Interp65816* c, uint32_t low_address, uint32_t high_address,
                                                uint32_t value, int high_first) {
        if constexpr (requires { Bus::write_word(c, 0u, 0u, 0u, 0); }) {
            Bus::write_word(c, low_address, high_address, value, high_first);
            return;
        }
        if (Bus::write16(c, low_address, high_address, (uint16_t)value, high_first)) return;
        if (high_first) {
            Bus::write8(c, high_address, (uint8_t)(value >> 8));
            Bus::write8(c, low_address, (uint8_t)value);
        } else {
            Bus::write8(c, low_address, (uint8_t)value);
            Bus::write8(c, high_address, (uint8_t)(value >> 8));
        }
    }

    static INTERP_ALWAYS_INLINE uint8_t get_p(const Interp65816* c) {
        return (uint8_t)((c->flag_n << 7) | (c->flag_v << 6) | (c->flag_m << 5) | (c->flag_x << 4) |
                         (c->flag_d << 3) | (c->flag_i << 2) | (c->flag_z << 1) | c->flag_c);
    }

    static INTERP_ALWAYS_INLINE void set_p(Interp65816* c, uint32_t p) {
        c->flag_n = (p >> 7) & 1;
        c->flag_v = (p >> 6) & 1;
        c->flag_m = (p >> 5) & 1;
        c->flag_x = (p >> 4) & 1;
        c->flag_d = (p >> 3) & 1;
        c->flag_i = (p >> 2) & 1;
        c->flag_z = (p >> 1) & 1;
        c->flag_c = p & 1;
        if (c->flag_e) {
            c->flag_m = 1;
            c->flag_x = 1;
            c->s = (uint16_t)(0x0100 | (c->s & 0xFF));
        }
        if (c->flag_x) {
            c->x &= 0xFF;
            c->y &= 0xFF;
        }
    }

    // REP and SEP: the same as set_p(get_p() & ~mask) or set_p(get_p() | mask),
    // touching only the flags the mask names.
    static INTERP_ALWAYS_INLINE void change_p_bits(Interp65816* c, uint32_t mask, uint8_t value) {
        if (mask & 0x80) c->flag_n = value;
        if (mask & 0x40) c->flag_v = value;
        if (mask & 0x20) c->flag_m = value;
        if (mask & 0x10) c->flag_x = value;
        if (mask & 0x08) c->flag_d = value;
        if (mask & 0x04) c->flag_i = value;
        if (mask & 0x02) c->flag_z = value;
        if (mask & 0x01) c->flag_c = value;
        if (c->flag_e) {
            c->flag_m = 1;
            c->flag_x = 1;
            c->s = (uint16_t)(0x0100 | (c->s & 0xFF));
        }
        if (c->flag_x) {
            c->x &= 0xFF;
            c->y &= 0xFF;
        }
    }

    // Effective address: the operand's low byte and high byte.
    struct Ea {
        uint32_t lo;
        uint32_t hi;
    };

    static INTERP_ALWAYS_INLINE Ea ea_bank0(uint32_t address) {
        const uint32_t lo = address & 0xFFFF;
        return Ea{lo, (lo + 1) & 0xFFFF};
    }

    static INTERP_ALWAYS_INLINE Ea ea_long(uint32_t address) {
        const uint32_t lo = address & 0xFFFFFF;
        return Ea{lo, (lo + 1) & 0xFFFFFF};
    }

    static INTERP_ALWAYS_INLINE void set_nz(Interp65816* c, AluResult r) {
        c->flag_n = r.n;
        c->flag_z = r.z;
    }

    static INTERP_ALWAYS_INLINE void set_nz8(Interp65816* c, uint32_t v) { set_nz(c, alu_nz8(v)); }
    static INTERP_ALWAYS_INLINE void set_nz16(Interp65816* c, uint32_t v) { set_nz(c, alu_nz16(v)); }

    // ---- Addressing modes -------------------------------------------------------

    // One cycle more for every direct-page form while the low byte of d is not 0.
    static INTERP_ALWAYS_INLINE uint32_t dp_operand(Interp65816* c) {
        const uint32_t o = fetch8(c);
        if (c->d & 0xFF) c->last_cycles++;
        return o;
    }

    static INTERP_ALWAYS_INLINE Ea am_dp(Interp65816* c) { return ea_bank0(c->d + dp_operand(c)); }
    static INTERP_ALWAYS_INLINE Ea am_dpx(Interp65816* c) { return ea_bank0(c->d + dp_operand(c) + c->x); }
    static INTERP_ALWAYS_INLINE Ea am_dpy(Interp65816* c) { return ea_bank0(c->d + dp_operand(c) + c->y); }

    // Word at a bank-0 address and the next bank-0 address.
    static INTERP_ALWAYS_INLINE uint32_t read_pointer0(Interp65816* c, uint32_t address) {
        const Ea p = ea_bank0(address);
        return read_word(c, p.lo, p.hi);
    }

    static INTERP_ALWAYS_INLINE uint32_t data_bank(const Interp65816* c) { return (uint32_t)c->db << 16; }

    // Stores and read-modify-writes that charge the indexed cycle: with 16-bit
    // index registers always, otherwise when base + index leaves the base's page.
    static INTERP_ALWAYS_INLINE void index_penalty(Interp65816* c, uint32_t base, uint32_t index) {
        if (!c->flag_x || ((base + index) >> 8) != (base >> 8)) c->last_cycles++;
    }

    static INTERP_ALWAYS_INLINE Ea am_dpind(Interp65816* c) {
        const uint32_t q = read_pointer0(c, c->d + dp_operand(c));
        return ea_long(data_bank(c) | q);
    }

    static INTERP_ALWAYS_INLINE Ea am_dpxind(Interp65816* c) {
        const uint32_t q = read_pointer0(c, c->d + dp_operand(c) + c->x);
        return ea_long(data_bank(c) | q);
    }

    static INTERP_ALWAYS_INLINE Ea am_dpindy(Interp65816* c, bool store) {
        const uint32_t q = read_pointer0(c, c->d + dp_operand(c));
        if (store) index_penalty(c, q, c->y);
        return ea_long(data_bank(c) + q + c->y);
    }

    static INTERP_ALWAYS_INLINE uint32_t read_long_pointer0(Interp65816* c, uint32_t address) {
        const uint32_t q = read_pointer0(c, address);
        const uint32_t bank = rd8(c, (address + 2) & 0xFFFF);
        return (bank << 16) | q;
    }

    static INTERP_ALWAYS_INLINE Ea am_dplong(Interp65816* c) { return ea_long(read_long_pointer0(c, c->d + dp_operand(c))); }
    static INTERP_ALWAYS_INLINE Ea am_dplongy(Interp65816* c) {
        return ea_long(read_long_pointer0(c, c->d + dp_operand(c)) + c->y);
    }

    static INTERP_ALWAYS_INLINE Ea am_sr(Interp65816* c) { return ea_bank0(c->s + fetch8(c)); }

    static INTERP_ALWAYS_INLINE Ea am_sry(Interp65816* c) {
        const uint32_t q = read_pointer0(c, c->s + fetch8(c));
        return ea_long(data_bank(c) + q + c->y);
    }

    static INTERP_ALWAYS_INLINE Ea am_abs(Interp65816* c) { return ea_long(data_bank(c) | fetch16(c)); }

    static INTERP_ALWAYS_INLINE Ea am_absi(Interp65816* c, uint32_t index, bool store) {
        const uint32_t w = fetch16(c);
        if (store) index_penalty(c, w, index);
        return ea_long(data_bank(c) + w + index);
    }

    static INTERP_ALWAYS_INLINE uint32_t fetch_long(Interp65816* c) {
        const uint32_t w = fetch16(c);
        return w | ((uint32_t)fetch8(c) << 16);
    }

    static INTERP_ALWAYS_INLINE Ea am_long(Interp65816* c) { return ea_long(fetch_long(c)); }
    static INTERP_ALWAYS_INLINE Ea am_longx(Interp65816* c) { return ea_long(fetch_long(c) + c->x); }

    // ---- Operand access in the register widths ----------------------------------

    // Memory operand in the M width; the 16-bit form costs one more cycle.
    static INTERP_ALWAYS_INLINE uint32_t read_m(Interp65816* c, Ea ea) {
        if (c->flag_m) return rd8(c, ea.lo);
        c->last_cycles++;
        return read_word(c, ea.lo, ea.hi);
    }

    static INTERP_ALWAYS_INLINE uint32_t read_x(Interp65816* c, Ea ea) {
        if (c->flag_x) return rd8(c, ea.lo);
        c->last_cycles++;
        return read_word(c, ea.lo, ea.hi);
    }

    static INTERP_ALWAYS_INLINE uint32_t imm_m(Interp65816* c) {
        if (c->flag_m) return fetch8(c);
        c->last_cycles++;
        return fetch16(c);
    }

    static INTERP_ALWAYS_INLINE uint32_t imm_x(Interp65816* c) {
        if (c->flag_x) return fetch8(c);
        c->last_cycles++;
        return fetch16(c);
    }

    static INTERP_ALWAYS_INLINE void write_m(Interp65816* c, Ea ea, uint32_t v) {
        if (c->flag_m) {
            wr8(c, ea.lo, v);
        } else {
            c->last_cycles++;
            write_word(c, ea.lo, ea.hi, v, 0);
        }
    }

    static INTERP_ALWAYS_INLINE void write_x(Interp65816* c, Ea ea, uint32_t v) {
        if (c->flag_x) {
            wr8(c, ea.lo, v);
        } else {
            c->last_cycles++;
            write_word(c, ea.lo, ea.hi, v, 0);
        }
    }

    // ---- Operations ---------------------------------------------------------

    // Accumulator result in the M width; 8-bit keeps the high byte of a.
    static INTERP_ALWAYS_INLINE void set_a(Interp65816* c, uint32_t v) {
        if (c->flag_m) {
            c->a = (uint16_t)((c->a & 0xFF00) | (v & 0xFF));
            set_nz8(c, v);
        } else {
            c->a = (uint16_t)v;
            set_nz16(c, v);
        }
    }

    // Index result in the X width; 8-bit clears the high byte.
    static INTERP_ALWAYS_INLINE uint16_t index_value(Interp65816* c, uint32_t v) {
        if (c->flag_x) {
            set_nz8(c, v);
            return (uint16_t)(v & 0xFF);
        }
        set_nz16(c, v);
        return (uint16_t)v;
    }

    static INTERP_ALWAYS_INLINE void op_lda(Interp65816* c, uint32_t v) { set_a(c, v); }
    static INTERP_ALWAYS_INLINE void op_ora(Interp65816* c, uint32_t v) { set_a(c, c->a | v); }
    static INTERP_ALWAYS_INLINE void op_and(Interp65816* c, uint32_t v) { set_a(c, c->a & v); }
    static INTERP_ALWAYS_INLINE void op_eor(Interp65816* c, uint32_t v) { set_a(c, c->a ^ v); }

    static INTERP_ALWAYS_INLINE void apply_arith(Interp65816* c, AluResult r) {
        if (c->flag_m)
            c->a = (uint16_t)((c->a & 0xFF00) | r.value);
        else
            c->a = r.value;
        c->flag_n = r.n;
        c->flag_v = r.v;
        c->flag_z = r.z;
        c->flag_c = r.c;
    }

    static INTERP_ALWAYS_INLINE void op_adc(Interp65816* c, uint32_t v) {
        apply_arith(c, alu_adc(c->a, v, c->flag_c, c->flag_d, !c->flag_m));
    }

    static INTERP_ALWAYS_INLINE void op_sbc(Interp65816* c, uint32_t v) {
        apply_arith(c, alu_sbc(c->a, v, c->flag_c, c->flag_d, !c->flag_m));
    }

    static INTERP_ALWAYS_INLINE void compare(Interp65816* c, uint32_t reg, uint32_t v, int wide) {
        const AluResult r = alu_cmp(reg, v, wide);
        c->flag_n = r.n;
        c->flag_z = r.z;
        c->flag_c = r.c;
    }

    static INTERP_ALWAYS_INLINE void op_cmp(Interp65816* c, uint32_t v) { compare(c, c->a, v, !c->flag_m); }
    static INTERP_ALWAYS_INLINE void op_cpx(Interp65816* c, uint32_t v) { compare(c, c->x, v, !c->flag_x); }
    static INTERP_ALWAYS_INLINE void op_cpy(Interp65816* c, uint32_t v) { compare(c, c->y, v, !c->flag_x); }

    static INTERP_ALWAYS_INLINE void op_bit(Interp65816* c, uint32_t v) {
        const AluResult r = alu_bit(c->a, v, !c->flag_m);
        c->flag_n = r.n;
        c->flag_v = r.v;
        c->flag_z = r.z;
    }


    static INTERP_ALWAYS_INLINE AluResult rmw_compute(Interp65816* c, RmwKind kind, uint32_t v, int wide) {
        switch (kind) {
        case kAsl: return alu_asl(v, wide);
        case kLsr: return alu_lsr(v, wide);
        case kRol: return alu_rol(v, c->flag_c, wide);
        case kRor: return alu_ror(v, c->flag_c, wide);
        case kInc: return alu_inc(v, wide);
        case kDec: return alu_dec(v, wide);
        case kTsb: return alu_tsb(c->a, v, wide);
        case kTrb: return alu_trb(c->a, v, wide);
        }
        return alu_nz8(v);
    }

    static INTERP_ALWAYS_INLINE void rmw_flags(Interp65816* c, RmwKind kind, AluResult r) {
        c->flag_z = r.z;
        if (kind == kTsb || kind == kTrb) return;
        c->flag_n = r.n;
        if (kind == kInc || kind == kDec) return;
        c->flag_c = r.c;
    }

    // Read-modify-write on memory; the 16-bit form costs two more cycles and
    // writes the high byte first.
    // A bus may make the read and the write itself (Bus::rmw8 and
    // Bus::rmw_word, given the modification), with the effects of the two
    // accesses in order.
    static INTERP_ALWAYS_INLINE void op_rmw(Interp65816* c, Ea ea, RmwKind kind) {
        const int wide = !c->flag_m;
        constexpr auto same = [](uint32_t v) { return v; };
        if constexpr (requires { Bus::rmw8(c, 0u, same); Bus::rmw_word(c, 0u, 0u, same); }) {
            AluResult r{};
            if (wide) {
                c->last_cycles += 2;
                Bus::rmw_word(c, ea.lo, ea.hi, [&](uint32_t v) __attribute__((always_inline)) {
                    r = rmw_compute(c, kind, v, 1);
                    return (uint32_t)r.value;
                });
            } else {
                Bus::rmw8(c, ea.lo, [&](uint32_t v) __attribute__((always_inline)) {
                    r = rmw_compute(c, kind, v, 0);
                    return (uint32_t)r.value;
                });
            }
            rmw_flags(c, kind, r);
            return;
        }
        uint32_t v;
        if (wide) {
            c->last_cycles += 2;
            v = read_word(c, ea.lo, ea.hi);
        } else {
            v = rd8(c, ea.lo);
        }
        const AluResult r = rmw_compute(c, kind, v, wide);
        if (wide)
            write_word(c, ea.lo, ea.hi, r.value, 1);
        else
            wr8(c, ea.lo, r.value);
        rmw_flags(c, kind, r);
    }

    static INTERP_ALWAYS_INLINE void op_rmw_a(Interp65816* c, RmwKind kind) {
        const int wide = !c->flag_m;
        const AluResult r = rmw_compute(c, kind, wide ? c->a : (c->a & 0xFFu), wide);
        if (wide)
            c->a = r.value;
        else
            c->a = (uint16_t)((c->a & 0xFF00) | r.value);
        rmw_flags(c, kind, r);
    }

    static INTERP_ALWAYS_INLINE void branch(Interp65816* c, bool taken) {
        const int8_t offset = (int8_t)fetch8(c);
        if (taken) {
            c->last_cycles++;
            c->pc = (uint16_t)(c->pc + offset);
        }
    }

    // An interrupt taken as a step (the NMI, or the IRQ with I clear): the
    // step's 7 cycles and the entry's own one, the four pushes and the
    // vector's two reads made through the bus, which times each of them.
    static INTERP_ALWAYS_INLINE void interrupt_step(Interp65816* c, uint32_t vector) {
        c->last_cycles = 7;
        take_interrupt(c, vector);
    }

    static INTERP_ALWAYS_INLINE void take_interrupt(Interp65816* c, uint32_t vector) {
        push8(c, c->pb);
        push16(c, c->pc);
        push8(c, get_p(c));
        c->last_cycles++;
        c->flag_i = 1;
        c->flag_d = 0;
        c->pb = 0;
        c->pc = read_word(c, vector, vector + 1);
    }

    static INTERP_ALWAYS_INLINE void push_m(Interp65816* c, uint32_t v) {
        if (c->flag_m) {
            push8(c, v);
        } else {
            c->last_cycles++;
            push16(c, v);
        }
    }

    static INTERP_ALWAYS_INLINE void push_x(Interp65816* c, uint32_t v) {
        if (c->flag_x) {
            push8(c, v);
        } else {
            c->last_cycles++;
            push16(c, v);
        }
    }

    static INTERP_ALWAYS_INLINE uint32_t pull_x(Interp65816* c) {
        if (c->flag_x) return pull8(c);
        c->last_cycles++;
        return pull16(c);
    }

    // One byte of MVN (step +1) or MVP (step -1); repeats itself until a wraps.
    static INTERP_ALWAYS_INLINE void block_move(Interp65816* c, int step) {
        const uint32_t dest = fetch8(c);
        const uint32_t src = fetch8(c);
        c->db = (uint8_t)dest;
        const uint8_t v = rd8(c, (src << 16) | c->x);
        wr8(c, (dest << 16) | c->y, v);
        const uint16_t old_a = c->a;
        c->a = (uint16_t)(c->a - 1);
        c->x = (uint16_t)(c->x + step);
        c->y = (uint16_t)(c->y + step);
        if (old_a != 0) c->pc = (uint16_t)(c->pc - 3);
        if (c->flag_x) {
            c->x &= 0xFF;
            c->y &= 0xFF;
        }
    }

    // Pointer of JMP (abs,X) and JSR (abs,X): read in the program bank.
    static INTERP_ALWAYS_INLINE uint16_t indexed_jump_target(Interp65816* c) {
        const uint32_t w = fetch16(c);
        const uint32_t bank = (uint32_t)c->pb << 16;
        return read_word(c, bank | ((w + c->x) & 0xFFFF), bank | ((w + c->x + 1) & 0xFFFF));
    }


    // The process-wide totals count the instruction here, unless the bus says
    // that its owner credits them itself (kOwnerCountsSteps), which lets an
    // owner that counts its steps anyway keep two read-modify-writes of
    // memory out of every instruction.
    static INTERP_ALWAYS_INLINE int finish_step(Interp65816* c) {
        if constexpr (!owner_counts_steps()) {
            g_interp_process.total_steps++;
            g_interp_process.total_cycles += c->last_cycles;
        }
        return c->last_cycles;
    }

    // One handler per opcode: a small function that executes the instruction and
    // ends the step.
#define INTERP_OPCODE(opcode, ...) \
        b.set[opcode] = true;          \
        b.table[opcode] = [](Interp65816* c) -> int { __VA_ARGS__; return finish_step(c); }

    // The eight accumulator groups share one opcode layout.
#define INTERP_READ_GROUP(base, OP)                                                          \
        INTERP_OPCODE((base) + 0x01, OP(c, read_m(c, am_dpxind(c))));                            \
        INTERP_OPCODE((base) + 0x03, OP(c, read_m(c, am_sr(c))));                                \
        INTERP_OPCODE((base) + 0x05, OP(c, read_m(c, am_dp(c))));                                \
        INTERP_OPCODE((base) + 0x07, OP(c, read_m(c, am_dplong(c))));                            \
        INTERP_OPCODE((base) + 0x09, OP(c, imm_m(c)));                                           \
        INTERP_OPCODE((base) + 0x0D, OP(c, read_m(c, am_abs(c))));                               \
        INTERP_OPCODE((base) + 0x0F, OP(c, read_m(c, am_long(c))));                              \
        INTERP_OPCODE((base) + 0x11, OP(c, read_m(c, am_dpindy(c, false))));                     \
        INTERP_OPCODE((base) + 0x12, OP(c, read_m(c, am_dpind(c))));                             \
        INTERP_OPCODE((base) + 0x13, OP(c, read_m(c, am_sry(c))));                               \
        INTERP_OPCODE((base) + 0x15, OP(c, read_m(c, am_dpx(c))));                               \
        INTERP_OPCODE((base) + 0x17, OP(c, read_m(c, am_dplongy(c))));                           \
        INTERP_OPCODE((base) + 0x19, OP(c, read_m(c, am_absi(c, c->y, false))));                 \
        INTERP_OPCODE((base) + 0x1D, OP(c, read_m(c, am_absi(c, c->x, false))));                 \
        INTERP_OPCODE((base) + 0x1F, OP(c, read_m(c, am_longx(c))));

    // Fills the 256-entry dispatch table.
    struct Handlers {
        std::array<OpHandler, 256> table;
        std::array<bool, 256> set; // the opcodes given a handler
    };
    static constexpr Handlers build_handlers() {
        Handlers b{};
        INTERP_READ_GROUP(0x00, op_ora)
        INTERP_READ_GROUP(0x20, op_and)
        INTERP_READ_GROUP(0x40, op_eor)
        INTERP_READ_GROUP(0x60, op_adc)
        INTERP_READ_GROUP(0xA0, op_lda)
        INTERP_READ_GROUP(0xC0, op_cmp)
        INTERP_READ_GROUP(0xE0, op_sbc)

        // STA
        INTERP_OPCODE(0x81, write_m(c, am_dpxind(c), c->a));
        INTERP_OPCODE(0x83, write_m(c, am_sr(c), c->a));
        INTERP_OPCODE(0x85, write_m(c, am_dp(c), c->a));
        INTERP_OPCODE(0x87, write_m(c, am_dplong(c), c->a));
        INTERP_OPCODE(0x8D, write_m(c, am_abs(c), c->a));
        INTERP_OPCODE(0x8F, write_m(c, am_long(c), c->a));
        INTERP_OPCODE(0x91, write_m(c, am_dpindy(c, true), c->a));
        INTERP_OPCODE(0x92, write_m(c, am_dpind(c), c->a));
        INTERP_OPCODE(0x93, write_m(c, am_sry(c), c->a));
        INTERP_OPCODE(0x95, write_m(c, am_dpx(c), c->a));
        INTERP_OPCODE(0x97, write_m(c, am_dplongy(c), c->a));
        INTERP_OPCODE(0x99, write_m(c, am_absi(c, c->y, true), c->a));
        INTERP_OPCODE(0x9D, write_m(c, am_absi(c, c->x, true), c->a));
        INTERP_OPCODE(0x9F, write_m(c, am_longx(c), c->a));

        // STX, STY, STZ
        INTERP_OPCODE(0x86, write_x(c, am_dp(c), c->x));
        INTERP_OPCODE(0x8E, write_x(c, am_abs(c), c->x));
        INTERP_OPCODE(0x96, write_x(c, am_dpy(c), c->x));
        INTERP_OPCODE(0x84, write_x(c, am_dp(c), c->y));
        INTERP_OPCODE(0x8C, write_x(c, am_abs(c), c->y));
        INTERP_OPCODE(0x94, write_x(c, am_dpx(c), c->y));
        INTERP_OPCODE(0x64, write_m(c, am_dp(c), 0));
        INTERP_OPCODE(0x74, write_m(c, am_dpx(c), 0));
        INTERP_OPCODE(0x9C, write_m(c, am_abs(c), 0));
        INTERP_OPCODE(0x9E, write_m(c, am_absi(c, c->x, true), 0));

        // LDX, LDY
        INTERP_OPCODE(0xA2, c->x = index_value(c, imm_x(c)));
        INTERP_OPCODE(0xA6, c->x = index_value(c, read_x(c, am_dp(c))));
        INTERP_OPCODE(0xAE, c->x = index_value(c, read_x(c, am_abs(c))));
        INTERP_OPCODE(0xB6, c->x = index_value(c, read_x(c, am_dpy(c))));
        INTERP_OPCODE(0xBE, c->x = index_value(c, read_x(c, am_absi(c, c->y, false))));
        INTERP_OPCODE(0xA0, c->y = index_value(c, imm_x(c)));
        INTERP_OPCODE(0xA4, c->y = index_value(c, read_x(c, am_dp(c))));
        INTERP_OPCODE(0xAC, c->y = index_value(c, read_x(c, am_abs(c))));
        INTERP_OPCODE(0xB4, c->y = index_value(c, read_x(c, am_dpx(c))));
        INTERP_OPCODE(0xBC, c->y = index_value(c, read_x(c, am_absi(c, c->x, false))));

        // CPX, CPY
        INTERP_OPCODE(0xE0, op_cpx(c, imm_x(c)));
        INTERP_OPCODE(0xE4, op_cpx(c, read_x(c, am_dp(c))));
        INTERP_OPCODE(0xEC, op_cpx(c, read_x(c, am_abs(c))));
        INTERP_OPCODE(0xC0, op_cpy(c, imm_x(c)));
        INTERP_OPCODE(0xC4, op_cpy(c, read_x(c, am_dp(c))));
        INTERP_OPCODE(0xCC, op_cpy(c, read_x(c, am_abs(c))));

        // BIT
        INTERP_OPCODE(0x24, op_bit(c, read_m(c, am_dp(c))));
        INTERP_OPCODE(0x2C, op_bit(c, read_m(c, am_abs(c))));
        INTERP_OPCODE(0x34, op_bit(c, read_m(c, am_dpx(c))));
        INTERP_OPCODE(0x3C, op_bit(c, read_m(c, am_absi(c, c->x, false))));
        INTERP_OPCODE(0x89, {
            const uint32_t v = imm_m(c);
            c->flag_z = alu_bit(c->a, v, !c->flag_m).z;
        });

        // Read-modify-write
        INTERP_OPCODE(0x06, op_rmw(c, am_dp(c), kAsl));
        INTERP_OPCODE(0x0E, op_rmw(c, am_abs(c), kAsl));
        INTERP_OPCODE(0x16, op_rmw(c, am_dpx(c), kAsl));
        INTERP_OPCODE(0x1E, op_rmw(c, am_absi(c, c->x, true), kAsl));
        INTERP_OPCODE(0x46, op_rmw(c, am_dp(c), kLsr));
        INTERP_OPCODE(0x4E, op_rmw(c, am_abs(c), kLsr));
        INTERP_OPCODE(0x56, op_rmw(c, am_dpx(c), kLsr));
        INTERP_OPCODE(0x5E, op_rmw(c, am_absi(c, c->x, true), kLsr));
        INTERP_OPCODE(0x26, op_rmw(c, am_dp(c), kRol));
        INTERP_OPCODE(0x2E, op_rmw(c, am_abs(c), kRol));
        INTERP_OPCODE(0x36, op_rmw(c, am_dpx(c), kRol));
        INTERP_OPCODE(0x3E, op_rmw(c, am_absi(c, c->x, true), kRol));
        INTERP_OPCODE(0x66, op_rmw(c, am_dp(c), kRor));
        INTERP_OPCODE(0x6E, op_rmw(c, am_abs(c), kRor));
        INTERP_OPCODE(0x76, op_rmw(c, am_dpx(c), kRor));
        INTERP_OPCODE(0x7E, op_rmw(c, am_absi(c, c->x, true), kRor));
        INTERP_OPCODE(0xE6, op_rmw(c, am_dp(c), kInc));
        INTERP_OPCODE(0xEE, op_rmw(c, am_abs(c), kInc));
        INTERP_OPCODE(0xF6, op_rmw(c, am_dpx(c), kInc));
        INTERP_OPCODE(0xFE, op_rmw(c, am_absi(c, c->x, true), kInc));
        INTERP_OPCODE(0xC6, op_rmw(c, am_dp(c), kDec));
        INTERP_OPCODE(0xCE, op_rmw(c, am_abs(c), kDec));
        INTERP_OPCODE(0xD6, op_rmw(c, am_dpx(c), kDec));
        INTERP_OPCODE(0xDE, op_rmw(c, am_absi(c, c->x, true), kDec));
        INTERP_OPCODE(0x04, op_rmw(c, am_dp(c), kTsb));
        INTERP_OPCODE(0x0C, op_rmw(c, am_abs(c), kTsb));
        INTERP_OPCODE(0x14, op_rmw(c, am_dp(c), kTrb));
        INTERP_OPCODE(0x1C, op_rmw(c, am_abs(c), kTrb));

        INTERP_OPCODE(0x0A, op_rmw_a(c, kAsl));
        INTERP_OPCODE(0x4A, op_rmw_a(c, kLsr));
        INTERP_OPCODE(0x2A, op_rmw_a(c, kRol));
        INTERP_OPCODE(0x6A, op_rmw_a(c, kRor));
        INTERP_OPCODE(0x1A, op_rmw_a(c, kInc));
        INTERP_OPCODE(0x3A, op_rmw_a(c, kDec));

        INTERP_OPCODE(0xE8, c->x = index_value(c, c->x + 1u));
        INTERP_OPCODE(0xC8, c->y = index_value(c, c->y + 1u));
        INTERP_OPCODE(0xCA, c->x = index_value(c, c->x - 1u));
        INTERP_OPCODE(0x88, c->y = index_value(c, c->y - 1u));

        // Branches
        INTERP_OPCODE(0x10, branch(c, !c->flag_n));
        INTERP_OPCODE(0x30, branch(c, c->flag_n));
        INTERP_OPCODE(0x50, branch(c, !c->flag_v));
        INTERP_OPCODE(0x70, branch(c, c->flag_v));
        INTERP_OPCODE(0x90, branch(c, !c->flag_c));
        INTERP_OPCODE(0xB0, branch(c, c->flag_c));
        INTERP_OPCODE(0xD0, branch(c, !c->flag_z));
        INTERP_OPCODE(0xF0, branch(c, c->flag_z));
        INTERP_OPCODE(0x80, {
            const int8_t offset = (int8_t)fetch8(c);
            c->pc = (uint16_t)(c->pc + offset);
        });
        INTERP_OPCODE(0x82, {
            const uint16_t offset = fetch16(c);
            c->pc = (uint16_t)(c->pc + offset);
        });

        // Jumps, calls and returns
        INTERP_OPCODE(0x4C, c->pc = fetch16(c));
        INTERP_OPCODE(0x5C, {
            const uint16_t w = fetch16(c);
            c->pb = fetch8(c);
            c->pc = w;
        });
        INTERP_OPCODE(0x6C, c->pc = (uint16_t)read_pointer0(c, fetch16(c)));
        INTERP_OPCODE(0x7C, c->pc = indexed_jump_target(c));
        INTERP_OPCODE(0xDC, {
            const uint32_t target = read_long_pointer0(c, fetch16(c));
            c->pc = (uint16_t)target;
            c->pb = (uint8_t)(target >> 16);
        });
        INTERP_OPCODE(0x20, {
            const uint16_t w = fetch16(c);
            push16(c, (uint16_t)(c->pc - 1));
            c->pc = w;
        });
        INTERP_OPCODE(0x22, {
            const uint16_t w = fetch16(c);
            const uint8_t bank = fetch8(c);
            push8(c, c->pb);
            push16(c, (uint16_t)(c->pc - 1));
            c->pc = w;
            c->pb = bank;
        });
        INTERP_OPCODE(0xFC, {
            const uint16_t target = indexed_jump_target(c);
            push16(c, (uint16_t)(c->pc - 1));
            c->pc = target;
        });
        INTERP_OPCODE(0x60, c->pc = (uint16_t)(pull16(c) + 1));
        INTERP_OPCODE(0x6B, {
            c->pc = (uint16_t)(pull16(c) + 1);
            c->pb = pull8(c);
        });
        INTERP_OPCODE(0x40, {
            set_p(c, pull8(c));
            c->last_cycles++;
            c->pc = pull16(c);
            c->pb = pull8(c);
        });

        // Stack
        INTERP_OPCODE(0x48, push_m(c, c->a));
        INTERP_OPCODE(0xDA, push_x(c, c->x));
        INTERP_OPCODE(0x5A, push_x(c, c->y));
        INTERP_OPCODE(0x68, {
            if (c->flag_m) {
                set_a(c, pull8(c));
            } else {
                c->last_cycles++;
                set_a(c, pull16(c));
            }
        });
        INTERP_OPCODE(0xFA, c->x = index_value(c, pull_x(c)));
        INTERP_OPCODE(0x7A, c->y = index_value(c, pull_x(c)));
        INTERP_OPCODE(0x08, push8(c, get_p(c)));
        INTERP_OPCODE(0x28, set_p(c, pull8(c)));
        INTERP_OPCODE(0x8B, push8(c, c->db));
        INTERP_OPCODE(0xAB, {
            c->db = pull8(c);
            set_nz8(c, c->db);
        });
        INTERP_OPCODE(0x4B, push8(c, c->pb));
        INTERP_OPCODE(0x0B, push16(c, c->d));
        INTERP_OPCODE(0x2B, {
            c->d = pull16(c);
            set_nz16(c, c->d);
        });
        INTERP_OPCODE(0xF4, {
            const uint16_t w = fetch16(c);
            if (w == 0xC2AE && g_interp_process.pea_c2ae_clears_y) c->y = 0;
            push16(c, w);
        });
        INTERP_OPCODE(0xD4, {
            const Ea ea = am_dp(c);
            push16(c, read_word(c, ea.lo, ea.hi));
        });
        INTERP_OPCODE(0x62, {
            const uint16_t w = fetch16(c);
            push16(c, (uint16_t)(w + c->pc));
        });

        // Transfers
        INTERP_OPCODE(0xAA, c->x = index_value(c, c->a));
        INTERP_OPCODE(0xA8, c->y = index_value(c, c->a));
        INTERP_OPCODE(0x8A, set_a(c, c->x));
        INTERP_OPCODE(0x98, set_a(c, c->y));
        INTERP_OPCODE(0xBA, c->x = index_value(c, c->s));
        INTERP_OPCODE(0x9A, c->s = c->x);
        INTERP_OPCODE(0x9B, c->y = index_value(c, c->x));
        INTERP_OPCODE(0xBB, c->x = index_value(c, c->y));
        INTERP_OPCODE(0x5B, {
            c->d = c->a;
            set_nz16(c, c->d);
        });
        INTERP_OPCODE(0x7B, {
            c->a = c->d;
            set_nz16(c, c->a);
        });
        INTERP_OPCODE(0x1B, c->s = c->a);
        INTERP_OPCODE(0x3B, {
            c->a = c->s;
            set_nz16(c, c->a);
        });
        INTERP_OPCODE(0xEB, {
            c->a = (uint16_t)((c->a >> 8) | (c->a << 8));
            set_nz8(c, c->a);
        });

        // Flags and modes
        INTERP_OPCODE(0x18, c->flag_c = 0);
        INTERP_OPCODE(0x38, c->flag_c = 1);
        INTERP_OPCODE(0x58, c->flag_i = 0);
        INTERP_OPCODE(0x78, c->flag_i = 1);
        INTERP_OPCODE(0xB8, c->flag_v = 0);
        INTERP_OPCODE(0xD8, c->flag_d = 0);
        INTERP_OPCODE(0xF8, c->flag_d = 1);
        INTERP_OPCODE(0xC2, change_p_bits(c, fetch8(c), 0));
        INTERP_OPCODE(0xE2, change_p_bits(c, fetch8(c), 1));
        INTERP_OPCODE(0xFB, {
            const uint8_t carry = c->flag_c;
            c->flag_c = c->flag_e;
            c->flag_e = carry;
            set_p(c, get_p(c));
        });

        // Block moves
        INTERP_OPCODE(0x44, block_move(c, -1));
        INTERP_OPCODE(0x54, block_move(c, +1));

        // Software interrupts and the rest. BRK pushes the same four-byte frame
        // as every other interrupt (RTI pulls four in both modes).
        INTERP_OPCODE(0x00, {
            if (!c->brk_ignored) {
                fetch8(c); // signature byte
                push8(c, c->pb);
                push16(c, c->pc);
                push8(c, get_p(c) | (c->flag_e ? 0x10 : 0));
                c->flag_i = 1;
                c->flag_d = 0;
                c->pb = 0;
                const uint32_t vector = c->flag_e ? kVectorBrkEmulation : kVectorBrkNative;
                c->pc = read_word(c, vector, vector + 1);
            }
        });
        INTERP_OPCODE(0x02, {
            fetch8(c);
            take_interrupt(c, kVectorCop);
        });
        INTERP_OPCODE(0x42, fetch8(c));
        INTERP_OPCODE(0xCB, c->waiting = 1);
        INTERP_OPCODE(0xDB, c->stopped = 1);
        INTERP_OPCODE(0xEA, (void)c);
        return b;
    }

    // One instruction whose opcode byte the owner has read at pb:pc (pc24)
    // through its own read path: pc moves past it and the handler executes
    // and counts the instruction.
    static INTERP_ALWAYS_INLINE int step_prefetched(Interp65816* c, uint8_t opcode, uint32_t pc24);
};

#undef INTERP_READ_GROUP
#undef INTERP_OPCODE

// The handler table of a bus.
template <class Bus>
inline constexpr std::array<OpHandler, 256> kHandlers = Core<Bus>::build_handlers().table;

template <class Bus>
INTERP_ALWAYS_INLINE int Core<Bus>::step_prefetched(Interp65816* c, uint8_t opcode, uint32_t pc24) {
    g_interp_process.last_opcode_pc = pc24;
    c->pc = (uint16_t)(pc24 + 1);
    c->opcode = opcode;
    c->last_cycles = (uint8_t)kBaseCycles[opcode];
    return kHandlers<Bus>[opcode](c);
}

} // namespace interp_core
