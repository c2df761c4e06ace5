// 65816 interpreter: one step, the addressing modes with their wrap rules, the
// cycle accounting and the 256 opcodes. Arithmetic comes from alu65816.h so
// that translated routines and the interpreter share one set of rules.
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
#include "interp65816.h"

#include <cstdlib>
#include <cstring>

#include "alu65816.h"
#include "state_stream.h"

namespace {

// One process-wide record, apart from Interp65816, so every interpreter instance adds to the same
// totals. Only instructions run through interp_step are counted; interrupt entries, idle steps and
// direct calls to interp_execute_opcode leave it alone.
struct InterpProcessState {
    // 24-bit address with the program bank in bits 16 to 23. It is stored before the instruction
    // runs, so code called during a bus access sees the current instruction, not the previous one.
    uint32_t last_opcode_pc;
    uint64_t total_steps;
    uint64_t total_cycles;
    // While true, a PEA whose operand is 0xC2AE also zeroes y. It is false at start and after
    // interp_process_state_reset.
    bool pea_c2ae_clears_y;
};

InterpProcessState g_interp;

// Base cycles per opcode; only the low byte of each entry is used.
constexpr uint32_t kBaseCycles[256] = {
    7, 6, 7, 4, 5, 3, 5, 6, 3, 2, 2, 4, 6, 4, 6, 5, // 0x
    2, 5, 5, 7, 5, 4, 6, 6, 2, 4, 2, 2, 6, 4, 7, 5, // 1x
    6, 6, 8, 4, 3, 3, 5, 6, 4, 2, 2, 5, 4, 4, 6, 5, // 2x
    2, 5, 5, 7, 4, 4, 6, 6, 2, 4, 2, 2, 4, 4, 7, 5, // 3x
    6, 6, 2, 4, 7, 3, 5, 6, 3, 2, 2, 3, 3, 4, 6, 5, // 4x
    2, 5, 5, 7, 7, 4, 6, 6, 2, 4, 3, 2, 4, 4, 7, 5, // 5x
    6, 6, 6, 4, 3, 3, 5, 6, 4, 2, 2, 6, 5, 4, 6, 5, // 6x
    2, 5, 5, 7, 4, 4, 6, 6, 2, 4, 4, 2, 6, 4, 7, 5, // 7x
    3, 6, 4, 4, 3, 3, 3, 6, 2, 2, 2, 3, 4, 4, 4, 5, // 8x
    2, 6, 5, 7, 4, 4, 4, 6, 2, 5, 2, 2, 4, 5, 5, 5, // 9x
    2, 6, 2, 4, 3, 3, 3, 6, 2, 2, 2, 4, 4, 4, 4, 5, // Ax
    2, 5, 5, 7, 4, 4, 4, 6, 2, 4, 2, 2, 4, 4, 4, 5, // Bx
    2, 6, 3, 4, 3, 3, 5, 6, 2, 2, 2, 3, 4, 4, 6, 5, // Cx
    2, 5, 5, 7, 6, 4, 6, 6, 2, 4, 3, 3, 6, 4, 7, 5, // Dx
    2, 6, 3, 4, 3, 3, 5, 6, 2, 2, 2, 3, 4, 4, 6, 5, // Ex
    2, 5, 5, 7, 5, 4, 6, 6, 2, 4, 4, 2, 8, 4, 7, 5, // Fx
};

// Bank-0 addresses of 16-bit handler pointers, low byte first. A vector holds no bank, which is
// why each interrupt entry sets pb to 0.
constexpr uint32_t kVectorCop = 0xFFE4;
constexpr uint32_t kVectorBrkNative = 0xFFE6;
constexpr uint32_t kVectorNmi = 0xFFEA;
constexpr uint32_t kVectorIrq = 0xFFEE;
constexpr uint32_t kVectorReset = 0xFFFC;
constexpr uint32_t kVectorBrkEmulation = 0xFFFE;

// Effective address: the operand's low byte and high byte.
struct Ea {
    // Both byte addresses are kept because the addressing mode, not the access, decides where the
    // second byte wraps.
    uint32_t lo;
    uint32_t hi;
};

// Takes unmasked sums such as d + operand + x and wraps them here. With d = 0xFF80 and operand
// 0x90 the sum 0x10010 becomes 0x0010; a word at 0xFFFF has its high byte at 0x0000, not in bank
// 1.
inline Ea ea_bank0(uint32_t address) {
    const uint32_t lo = address & 0xFFFF;
    return Ea{lo, (lo + 1) & 0xFFFF};
}

// Here a word may run into the next bank: 0x7EFFFF has its high byte at 0x7F0000. Only the end of
// the 24-bit space wraps, from 0xFFFFFF to 0.
inline Ea ea_long(uint32_t address) {
    const uint32_t lo = address & 0xFFFFFF;
    return Ea{lo, (lo + 1) & 0xFFFFFF};
}

// Touches N and Z alone, so loads, transfers and logic operations keep the carry and overflow of
// earlier arithmetic.
inline void set_nz(Interp65816* c, AluResult r) {
    c->flag_n = r.n;
    c->flag_z = r.z;
}

inline void set_nz8(Interp65816* c, uint32_t v) { set_nz(c, alu_nz8(v)); }
inline void set_nz16(Interp65816* c, uint32_t v) { set_nz(c, alu_nz16(v)); }

// ---- Addressing modes -------------------------------------------------------

// One cycle more for every direct-page form while the low byte of d is not 0.
inline uint32_t dp_operand(Interp65816* c) {
    const uint32_t o = interp_fetch8(c);
    // interp_step has already put the table's base cost in last_cycles, so addressing modes and
    // operations must add to it, not assign it.
    if (c->d & 0xFF) c->last_cycles++;
    return o;
}

inline Ea am_dp(Interp65816* c) { return ea_bank0(c->d + dp_operand(c)); }
// x and y are added whole in both widths. That relies on their high bytes being 0 while flag_x is
// set, which index_value, block_move and interp_set_p keep true.
inline Ea am_dpx(Interp65816* c) { return ea_bank0(c->d + dp_operand(c) + c->x); }
inline Ea am_dpy(Interp65816* c) { return ea_bank0(c->d + dp_operand(c) + c->y); }

// Word at a bank-0 address and the next bank-0 address.
inline uint32_t read_pointer0(Interp65816* c, uint32_t address) {
    const Ea p = ea_bank0(address);
    return interp_read_word(c, p.lo, p.hi);
}

// Callers join this with | when a plain 16-bit address follows, and with + when an index follows,
// so that a carry can reach the bank.
inline uint32_t data_bank(const Interp65816* c) { return (uint32_t)c->db << 16; }

// Stores and read-modify-writes that charge the indexed cycle: with 16-bit
// index registers always, otherwise when base + index leaves the base's page.
inline void index_penalty(Interp65816* c, uint32_t base, uint32_t index) {
    // With 8-bit indexes, base 0x12F0 plus 0x20 gives 0x1310, another page, and costs a cycle;
    // plus 0x05 stays in page 0x12 and is free. The sum is not cut to 16 bits, so passing 0xFFFF
    // also counts as leaving the page.
    if (!c->flag_x || ((base + index) >> 8) != (base >> 8)) c->last_cycles++;
}

inline Ea am_dpind(Interp65816* c) {
    const uint32_t q = read_pointer0(c, c->d + dp_operand(c));
    return ea_long(data_bank(c) | q);
}

// x picks which pointer is read and wraps within bank 0. The address read from there is used
// unindexed in the data bank.
inline Ea am_dpxind(Interp65816* c) {
    const uint32_t q = read_pointer0(c, c->d + dp_operand(c) + c->x);
    return ea_long(data_bank(c) | q);
}

// y is added after the pointer is read, so the result can leave the data bank: db 0x7E, pointer
// 0xFFF0 and y 0x20 give 0x7F0010. Only callers passing store pay for the index.
inline Ea am_dpindy(Interp65816* c, bool store) {
    const uint32_t q = read_pointer0(c, c->d + dp_operand(c));
    if (store) index_penalty(c, q, c->y);
    return ea_long(data_bank(c) + q + c->y);
}

inline uint32_t read_long_pointer0(Interp65816* c, uint32_t address) {
    const uint32_t q = read_pointer0(c, address);
    // The bank byte wraps in bank 0 like the two before it: a pointer at 0xFFFE takes its bank
    // from 0x0000. JML through a pointer (0xDC) uses this too and loads the byte into pb.
    const uint32_t bank = interp_read8(c, (address + 2) & 0xFFFF);
    return (bank << 16) | q;
}

inline Ea am_dplong(Interp65816* c) { return ea_long(read_long_pointer0(c, c->d + dp_operand(c))); }
// The bank comes from the pointer, not from db, and neither loads nor stores are charged for
// adding y.
inline Ea am_dplongy(Interp65816* c) {
    return ea_long(read_long_pointer0(c, c->d + dp_operand(c)) + c->y);
}

inline Ea am_sr(Interp65816* c) { return ea_bank0(c->s + interp_fetch8(c)); }

// The pointer lies in bank 0 relative to s, but the data it points to is in the data bank, with y
// able to carry into the next one.
inline Ea am_sry(Interp65816* c) {
    const uint32_t q = read_pointer0(c, c->s + interp_fetch8(c));
    return ea_long(data_bank(c) + q + c->y);
}

inline Ea am_abs(Interp65816* c) { return ea_long(data_bank(c) | interp_fetch16(c)); }

// The caller passes x or y as index, and store says whether index_penalty applies. The final
// address may cross into the next bank.
inline Ea am_absi(Interp65816* c, uint32_t index, bool store) {
    const uint32_t w = interp_fetch16(c);
    if (store) index_penalty(c, w, index);
    return ea_long(data_bank(c) + w + index);
}

inline uint32_t fetch_long(Interp65816* c) {
    // The word needs its own statement. Both fetches advance pc, and C++ does not fix which side
    // of | runs first, so one combined expression could read the bank byte too early.
    const uint32_t w = interp_fetch16(c);
    return w | ((uint32_t)interp_fetch8(c) << 16);
}

inline Ea am_long(Interp65816* c) { return ea_long(fetch_long(c)); }
inline Ea am_longx(Interp65816* c) { return ea_long(fetch_long(c) + c->x); }

// ---- Operand access in the register widths ----------------------------------

// Memory operand in the M width; the 16-bit form costs one more cycle.
inline uint32_t read_m(Interp65816* c, Ea ea) {
    if (c->flag_m) return interp_read8(c, ea.lo);
    c->last_cycles++;
    return interp_read_word(c, ea.lo, ea.hi);
}

// Follows flag_x instead of flag_m; LDX, LDY, CPX and CPY read their memory operands through it.
inline uint32_t read_x(Interp65816* c, Ea ea) {
    if (c->flag_x) return interp_read8(c, ea.lo);
    c->last_cycles++;
    return interp_read_word(c, ea.lo, ea.hi);
}

// The M flag also sets the instruction's length, two or three bytes. With a wrong flag the next
// opcode would be fetched from the middle of an operand.
inline uint32_t imm_m(Interp65816* c) {
    if (c->flag_m) return interp_fetch8(c);
    c->last_cycles++;
    return interp_fetch16(c);
}

inline uint32_t imm_x(Interp65816* c) {
    if (c->flag_x) return interp_fetch8(c);
    c->last_cycles++;
    return interp_fetch16(c);
}

// The last argument 0 of interp_write_word makes plain stores write the low byte first, the
// reverse of op_rmw.
inline void write_m(Interp65816* c, Ea ea, uint32_t v) {
    if (c->flag_m) {
        interp_write8(c, ea.lo, v);
    } else {
        c->last_cycles++;
        interp_write_word(c, ea.lo, ea.hi, v, 0);
    }
}

inline void write_x(Interp65816* c, Ea ea, uint32_t v) {
    if (c->flag_x) {
        interp_write8(c, ea.lo, v);
    } else {
        c->last_cycles++;
        interp_write_word(c, ea.lo, ea.hi, v, 0);
    }
}

// ---- Operations ---------------------------------------------------------

// Accumulator result in the M width; 8-bit keeps the high byte of a.
inline void set_a(Interp65816* c, uint32_t v) {
    if (c->flag_m) {
        c->a = (uint16_t)((c->a & 0xFF00) | (v & 0xFF));
        set_nz8(c, v);
    } else {
        c->a = (uint16_t)v;
        set_nz16(c, v);
    }
}

// Index result in the X width; 8-bit clears the high byte.
inline uint16_t index_value(Interp65816* c, uint32_t v) {
    if (c->flag_x) {
        set_nz8(c, v);
        return (uint16_t)(v & 0xFF);
    }
    set_nz16(c, v);
    return (uint16_t)v;
}

inline void op_lda(Interp65816* c, uint32_t v) { set_a(c, v); }
inline void op_ora(Interp65816* c, uint32_t v) { set_a(c, c->a | v); }
inline void op_and(Interp65816* c, uint32_t v) { set_a(c, c->a & v); }
inline void op_eor(Interp65816* c, uint32_t v) { set_a(c, c->a ^ v); }

// Unlike set_a this does not mask: r.value must already fit in 8 bits when flag_m is set, or it
// would spill into the preserved high byte of a.
inline void apply_arith(Interp65816* c, AluResult r) {
    if (c->flag_m)
        c->a = (uint16_t)((c->a & 0xFF00) | r.value);
    else
        c->a = r.value;
    c->flag_n = r.n;
    c->flag_v = r.v;
    c->flag_z = r.z;
    c->flag_c = r.c;
}

// The ALU gets the decimal flag and the width along with the carry, so decimal arithmetic needs no
// case of its own here.
inline void op_adc(Interp65816* c, uint32_t v) {
    apply_arith(c, alu_adc(c->a, v, c->flag_c, c->flag_d, !c->flag_m));
}

inline void op_sbc(Interp65816* c, uint32_t v) {
    apply_arith(c, alu_sbc(c->a, v, c->flag_c, c->flag_d, !c->flag_m));
}

// Only flags change. The register keeps its value, and V is left as it was, unlike after a
// subtraction.
inline void compare(Interp65816* c, uint32_t reg, uint32_t v, int wide) {
    const AluResult r = alu_cmp(reg, v, wide);
    c->flag_n = r.n;
    c->flag_z = r.z;
    c->flag_c = r.c;
}

inline void op_cmp(Interp65816* c, uint32_t v) { compare(c, c->a, v, !c->flag_m); }
inline void op_cpx(Interp65816* c, uint32_t v) { compare(c, c->x, v, !c->flag_x); }
inline void op_cpy(Interp65816* c, uint32_t v) { compare(c, c->y, v, !c->flag_x); }

// Tests a against the operand without changing either. The immediate form, 0x89, does not come
// through here because it may change Z alone.
inline void op_bit(Interp65816* c, uint32_t v) {
    const AluResult r = alu_bit(c->a, v, !c->flag_m);
    c->flag_n = r.n;
    c->flag_v = r.v;
    c->flag_z = r.z;
}

enum RmwKind { kAsl, kLsr, kRol, kRor, kInc, kDec, kTsb, kTrb };

inline AluResult rmw_compute(Interp65816* c, RmwKind kind, uint32_t v, int wide) {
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
    // Each listed kind returns above; this line only gives the function a result for a value
    // outside the enum.
    return alu_nz8(v);
}

// TSB and TRB set Z only, INC and DEC set N and Z, and shifts and rotates set C as well. The early
// returns depend on this order of tests.
inline void rmw_flags(Interp65816* c, RmwKind kind, AluResult r) {
    c->flag_z = r.z;
    if (kind == kTsb || kind == kTrb) return;
    c->flag_n = r.n;
    if (kind == kInc || kind == kDec) return;
    c->flag_c = r.c;
}

// Read-modify-write on memory; the 16-bit form costs two more cycles and
// writes the high byte first.
inline void op_rmw(Interp65816* c, Ea ea, RmwKind kind) {
    const int wide = !c->flag_m;
    uint32_t v;
    if (wide) {
        c->last_cycles += 2;
        v = interp_read_word(c, ea.lo, ea.hi);
    } else {
        v = interp_read8(c, ea.lo);
    }
    const AluResult r = rmw_compute(c, kind, v, wide);
    if (wide)
        interp_write_word(c, ea.lo, ea.hi, r.value, 1);
    else
        interp_write8(c, ea.lo, r.value);
    // Flags are stored last because ROL and ROR shift the old carry in during rmw_compute.
    rmw_flags(c, kind, r);
}

inline void op_rmw_a(Interp65816* c, RmwKind kind) {
    const int wide = !c->flag_m;
    // In 8-bit mode the high byte is masked off first, so it cannot shift into the result, and it
    // is put back unchanged below.
    const AluResult r = rmw_compute(c, kind, wide ? c->a : (c->a & 0xFFu), wide);
    if (wide)
        c->a = r.value;
    else
        c->a = (uint16_t)((c->a & 0xFF00) | r.value);
    rmw_flags(c, kind, r);
}

inline void branch(Interp65816* c, bool taken) {
    // The offset is fetched even when the branch is not taken, since pc must move past it. It
    // counts from the next instruction: a branch at 0x8000 with offset 0xFE (-2) goes from 0x8002
    // back to 0x8000. pb stays, so pc wraps within its bank.
    const int8_t offset = (int8_t)interp_fetch8(c);
    if (taken) {
        c->last_cycles++;
        c->pc = (uint16_t)(c->pc + offset);
    }
}

inline void take_interrupt(Interp65816* c, uint32_t vector) {
    interp_push8(c, c->pb);
    interp_push16(c, c->pc);
    interp_push8(c, interp_get_p(c));
    // NMI, IRQ and COP all arrive with 7 cycles and so cost 8.
    c->last_cycles++;
    c->flag_i = 1;
    c->flag_d = 0;
    c->pb = 0;
    c->pc = interp_read_word(c, vector, vector + 1);
}

inline void push_m(Interp65816* c, uint32_t v) {
    if (c->flag_m) {
        interp_push8(c, v);
    } else {
        c->last_cycles++;
        interp_push16(c, v);
    }
}

inline void push_x(Interp65816* c, uint32_t v) {
    if (c->flag_x) {
        interp_push8(c, v);
    } else {
        c->last_cycles++;
        interp_push16(c, v);
    }
}

// Returns the raw value without touching N or Z; the caller passes it through index_value, which
// sets them.
inline uint32_t pull_x(Interp65816* c) {
    if (c->flag_x) return interp_pull8(c);
    c->last_cycles++;
    return interp_pull16(c);
}

// One byte of MVN (step +1) or MVP (step -1); repeats itself until a wraps.
inline void block_move(Interp65816* c, int step) {
    // The destination bank is the first operand byte in memory, the source bank the second. db
    // keeps the destination bank after the move.
    const uint32_t dest = interp_fetch8(c);
    const uint32_t src = interp_fetch8(c);
    c->db = (uint8_t)dest;
    const uint8_t v = interp_read8(c, (src << 16) | c->x);
    interp_write8(c, (dest << 16) | c->y, v);
    const uint16_t old_a = c->a;
    c->a = (uint16_t)(c->a - 1);
    c->x = (uint16_t)(c->x + step);
    c->y = (uint16_t)(c->y + step);
    // Steps back over the opcode and two operand bytes so that the next step runs the same
    // instruction again. The test uses the count before the decrement, so the byte moved with a =
    // 0 is the last.
    if (old_a != 0) c->pc = (uint16_t)(c->pc - 3);
    // With 8-bit indexes the addresses stay in the first page of their banks: 0xFF steps up to
    // 0x00, and 0x00 steps down to 0xFF.
    if (c->flag_x) {
        c->x &= 0xFF;
        c->y &= 0xFF;
    }
}

// Pointer of JMP (abs,X) and JSR (abs,X): read in the program bank.
inline uint16_t indexed_jump_target(Interp65816* c) {
    const uint32_t w = interp_fetch16(c);
    const uint32_t bank = (uint32_t)c->pb << 16;
    // Each pointer byte wraps separately within the program bank. With pb 0x01 and w + x = 0xFFFF,
    // the low byte comes from 0x01FFFF and the high byte from 0x010000.
    return interp_read_word(c, bank | ((w + c->x) & 0xFFFF), bank | ((w + c->x + 1) & 0xFFFF));
}

// The eight accumulator groups share one opcode layout.
#define INTERP_READ_GROUP(base, OP)                                                   \
    case (base) + 0x01: OP(c, read_m(c, am_dpxind(c))); break;                        \
    case (base) + 0x03: OP(c, read_m(c, am_sr(c))); break;                            \
    case (base) + 0x05: OP(c, read_m(c, am_dp(c))); break;                            \
    case (base) + 0x07: OP(c, read_m(c, am_dplong(c))); break;                        \
    case (base) + 0x09: OP(c, imm_m(c)); break;                                       \
    case (base) + 0x0D: OP(c, read_m(c, am_abs(c))); break;                           \
    case (base) + 0x0F: OP(c, read_m(c, am_long(c))); break;                          \
    case (base) + 0x11: OP(c, read_m(c, am_dpindy(c, false))); break;                 \
    case (base) + 0x12: OP(c, read_m(c, am_dpind(c))); break;                         \
    case (base) + 0x13: OP(c, read_m(c, am_sry(c))); break;                           \
    case (base) + 0x15: OP(c, read_m(c, am_dpx(c))); break;                           \
    case (base) + 0x17: OP(c, read_m(c, am_dplongy(c))); break;                       \
    case (base) + 0x19: OP(c, read_m(c, am_absi(c, c->y, false))); break;             \
    case (base) + 0x1D: OP(c, read_m(c, am_absi(c, c->x, false))); break;             \
    case (base) + 0x1F: OP(c, read_m(c, am_longx(c))); break;

// Expects pc to be past the opcode byte and last_cycles to hold the base cost already; the cases
// fetch their own operands and add extra cycles.
inline void execute(Interp65816* c, uint8_t op) {
    switch (op) {
    // The macro adds the mode's offset to the group's base: 0x60 + 0x0D is 0x6D, ADC absolute.
    // Base 0x80 is left out because STA writes instead of reading, and its immediate slot 0x89 is
    // BIT.
    INTERP_READ_GROUP(0x00, op_ora)
    INTERP_READ_GROUP(0x20, op_and)
    INTERP_READ_GROUP(0x40, op_eor)
    INTERP_READ_GROUP(0x60, op_adc)
    INTERP_READ_GROUP(0xA0, op_lda)
    INTERP_READ_GROUP(0xC0, op_cmp)
    INTERP_READ_GROUP(0xE0, op_sbc)

    // STA
    case 0x81: write_m(c, am_dpxind(c), c->a); break;
    case 0x83: write_m(c, am_sr(c), c->a); break;
    case 0x85: write_m(c, am_dp(c), c->a); break;
    case 0x87: write_m(c, am_dplong(c), c->a); break;
    case 0x8D: write_m(c, am_abs(c), c->a); break;
    case 0x8F: write_m(c, am_long(c), c->a); break;
    // The true here and in the indexed absolute stores below asks for the index charge, which the
    // loads in the macro decline.
    case 0x91: write_m(c, am_dpindy(c, true), c->a); break;
    case 0x92: write_m(c, am_dpind(c), c->a); break;
    case 0x93: write_m(c, am_sry(c), c->a); break;
    case 0x95: write_m(c, am_dpx(c), c->a); break;
    case 0x97: write_m(c, am_dplongy(c), c->a); break;
    case 0x99: write_m(c, am_absi(c, c->y, true), c->a); break;
    case 0x9D: write_m(c, am_absi(c, c->x, true), c->a); break;
    case 0x9F: write_m(c, am_longx(c), c->a); break;

    // STX, STY, STZ
    case 0x86: write_x(c, am_dp(c), c->x); break;
    case 0x8E: write_x(c, am_abs(c), c->x); break;
    case 0x96: write_x(c, am_dpy(c), c->x); break;
    case 0x84: write_x(c, am_dp(c), c->y); break;
    case 0x8C: write_x(c, am_abs(c), c->y); break;
    case 0x94: write_x(c, am_dpx(c), c->y); break;
    // STZ takes its width from M like STA, not from X like the STX and STY cases above it.
    case 0x64: write_m(c, am_dp(c), 0); break;
    case 0x74: write_m(c, am_dpx(c), 0); break;
    case 0x9C: write_m(c, am_abs(c), 0); break;
    case 0x9E: write_m(c, am_absi(c, c->x, true), 0); break;

    // LDX, LDY
    case 0xA2: c->x = index_value(c, imm_x(c)); break;
    case 0xA6: c->x = index_value(c, read_x(c, am_dp(c))); break;
    case 0xAE: c->x = index_value(c, read_x(c, am_abs(c))); break;
    case 0xB6: c->x = index_value(c, read_x(c, am_dpy(c))); break;
    case 0xBE: c->x = index_value(c, read_x(c, am_absi(c, c->y, false))); break;
    case 0xA0: c->y = index_value(c, imm_x(c)); break;
    case 0xA4: c->y = index_value(c, read_x(c, am_dp(c))); break;
    case 0xAC: c->y = index_value(c, read_x(c, am_abs(c))); break;
    case 0xB4: c->y = index_value(c, read_x(c, am_dpx(c))); break;
    case 0xBC: c->y = index_value(c, read_x(c, am_absi(c, c->x, false))); break;

    // CPX, CPY
    case 0xE0: op_cpx(c, imm_x(c)); break;
    case 0xE4: op_cpx(c, read_x(c, am_dp(c))); break;
    case 0xEC: op_cpx(c, read_x(c, am_abs(c))); break;
    case 0xC0: op_cpy(c, imm_x(c)); break;
    case 0xC4: op_cpy(c, read_x(c, am_dp(c))); break;
    case 0xCC: op_cpy(c, read_x(c, am_abs(c))); break;

    // BIT
    case 0x24: op_bit(c, read_m(c, am_dp(c))); break;
    case 0x2C: op_bit(c, read_m(c, am_abs(c))); break;
    case 0x34: op_bit(c, read_m(c, am_dpx(c))); break;
    case 0x3C: op_bit(c, read_m(c, am_absi(c, c->x, false))); break;
    // An immediate operand changes Z only; N and V keep their values, unlike in the memory forms
    // of BIT.
    case 0x89: {
        const uint32_t v = imm_m(c);
        c->flag_z = alu_bit(c->a, v, !c->flag_m).z;
        break;
    }

    // Read-modify-write
    case 0x06: op_rmw(c, am_dp(c), kAsl); break;
    case 0x0E: op_rmw(c, am_abs(c), kAsl); break;
    case 0x16: op_rmw(c, am_dpx(c), kAsl); break;
    case 0x1E: op_rmw(c, am_absi(c, c->x, true), kAsl); break;
    case 0x46: op_rmw(c, am_dp(c), kLsr); break;
    case 0x4E: op_rmw(c, am_abs(c), kLsr); break;
    case 0x56: op_rmw(c, am_dpx(c), kLsr); break;
    case 0x5E: op_rmw(c, am_absi(c, c->x, true), kLsr); break;
    case 0x26: op_rmw(c, am_dp(c), kRol); break;
    case 0x2E: op_rmw(c, am_abs(c), kRol); break;
    case 0x36: op_rmw(c, am_dpx(c), kRol); break;
    case 0x3E: op_rmw(c, am_absi(c, c->x, true), kRol); break;
    case 0x66: op_rmw(c, am_dp(c), kRor); break;
    case 0x6E: op_rmw(c, am_abs(c), kRor); break;
    case 0x76: op_rmw(c, am_dpx(c), kRor); break;
    case 0x7E: op_rmw(c, am_absi(c, c->x, true), kRor); break;
    case 0xE6: op_rmw(c, am_dp(c), kInc); break;
    case 0xEE: op_rmw(c, am_abs(c), kInc); break;
    case 0xF6: op_rmw(c, am_dpx(c), kInc); break;
    case 0xFE: op_rmw(c, am_absi(c, c->x, true), kInc); break;
    case 0xC6: op_rmw(c, am_dp(c), kDec); break;
    case 0xCE: op_rmw(c, am_abs(c), kDec); break;
    case 0xD6: op_rmw(c, am_dpx(c), kDec); break;
    case 0xDE: op_rmw(c, am_absi(c, c->x, true), kDec); break;
    case 0x04: op_rmw(c, am_dp(c), kTsb); break;
    case 0x0C: op_rmw(c, am_abs(c), kTsb); break;
    case 0x14: op_rmw(c, am_dp(c), kTrb); break;
    case 0x1C: op_rmw(c, am_abs(c), kTrb); break;

    case 0x0A: op_rmw_a(c, kAsl); break;
    case 0x4A: op_rmw_a(c, kLsr); break;
    case 0x2A: op_rmw_a(c, kRol); break;
    case 0x6A: op_rmw_a(c, kRor); break;
    case 0x1A: op_rmw_a(c, kInc); break;
    case 0x3A: op_rmw_a(c, kDec); break;

    case 0xE8: c->x = index_value(c, c->x + 1u); break;
    case 0xC8: c->y = index_value(c, c->y + 1u); break;
    // From x = 0 the unsigned difference is 0xFFFFFFFF, which index_value cuts to 0xFF or 0xFFFF
    // according to the width.
    case 0xCA: c->x = index_value(c, c->x - 1u); break;
    case 0x88: c->y = index_value(c, c->y - 1u); break;

    // Branches
    case 0x10: branch(c, !c->flag_n); break;
    case 0x30: branch(c, c->flag_n); break;
    case 0x50: branch(c, !c->flag_v); break;
    case 0x70: branch(c, c->flag_v); break;
    case 0x90: branch(c, !c->flag_c); break;
    case 0xB0: branch(c, c->flag_c); break;
    case 0xD0: branch(c, !c->flag_z); break;
    case 0xF0: branch(c, c->flag_z); break;
    // Does not use branch(), which would add a cycle: the table's 3 for this opcode already equals
    // a conditional branch's 2 plus 1 when taken.
    case 0x80: {
        const int8_t offset = (int8_t)interp_fetch8(c);
        c->pc = (uint16_t)(c->pc + offset);
        break;
    }
    case 0x82: {
        // The offset can stay unsigned because the sum is cut to 16 bits: pc 0x8003 plus 0xFFFD
        // gives 0x8000, the same as subtracting 3.
        const uint16_t offset = interp_fetch16(c);
        c->pc = (uint16_t)(c->pc + offset);
        break;
    }

    // Jumps, calls and returns
    case 0x4C: c->pc = interp_fetch16(c); break;
    case 0x5C: {
        // The target word is held back until the bank byte is fetched. Setting pc at once would
        // read that byte from the target instead of the instruction.
        const uint16_t w = interp_fetch16(c);
        c->pb = interp_fetch8(c);
        c->pc = w;
        break;
    }
    case 0x6C: c->pc = (uint16_t)read_pointer0(c, interp_fetch16(c)); break;
    case 0x7C: c->pc = indexed_jump_target(c); break;
    case 0xDC: {
        const uint32_t target = read_long_pointer0(c, interp_fetch16(c));
        c->pc = (uint16_t)target;
        c->pb = (uint8_t)(target >> 16);
        break;
    }
    case 0x20: {
        const uint16_t w = interp_fetch16(c);
        // Pushes the address of the instruction's last byte, and RTS adds the 1 back. A JSR at
        // 0x8000 pushes 0x8002 and returns to 0x8003.
        interp_push16(c, (uint16_t)(c->pc - 1));
        c->pc = w;
        break;
    }
    case 0x22: {
        const uint16_t w = interp_fetch16(c);
        const uint8_t bank = interp_fetch8(c);
        // The old pb goes on the stack before the return address, so RTL finds the address first
        // and the bank after it.
        interp_push8(c, c->pb);
        interp_push16(c, (uint16_t)(c->pc - 1));
        c->pc = w;
        c->pb = bank;
        break;
    }
    case 0xFC: {
        // The target is read before the push, so a pointer table that overlaps the stack is seen
        // as it was before the call.
        const uint16_t target = indexed_jump_target(c);
        interp_push16(c, (uint16_t)(c->pc - 1));
        c->pc = target;
        break;
    }
    case 0x60: c->pc = (uint16_t)(interp_pull16(c) + 1); break;
    case 0x6B:
        c->pc = (uint16_t)(interp_pull16(c) + 1);
        c->pb = interp_pull8(c);
        break;
    case 0x40:
        // P comes off first because the interrupt entry pushed it last. pc is then used without
        // adding 1, since interrupts push the exact address to resume at.
        interp_set_p(c, interp_pull8(c));
        c->last_cycles++;
        c->pc = interp_pull16(c);
        c->pb = interp_pull8(c);
        break;

    // Stack
    case 0x48: push_m(c, c->a); break;
    case 0xDA: push_x(c, c->x); break;
    case 0x5A: push_x(c, c->y); break;
    case 0x68:
        // Pull size and accumulator update follow the same flag: an 8-bit pull takes one byte off
        // the stack and keeps the high byte of a.
        if (c->flag_m) {
            set_a(c, interp_pull8(c));
        } else {
            c->last_cycles++;
            set_a(c, interp_pull16(c));
        }
        break;
    case 0xFA: c->x = index_value(c, pull_x(c)); break;
    case 0x7A: c->y = index_value(c, pull_x(c)); break;
    case 0x08: interp_push8(c, interp_get_p(c)); break;
    case 0x28: interp_set_p(c, interp_pull8(c)); break;
    case 0x8B: interp_push8(c, c->db); break;
    case 0xAB:
        c->db = interp_pull8(c);
        set_nz8(c, c->db);
        break;
    case 0x4B: interp_push8(c, c->pb); break;
    // d is pushed and pulled as 16 bits whatever M and X say, so PHD and PLD always balance.
    case 0x0B: interp_push16(c, c->d); break;
    case 0x2B:
        c->d = interp_pull16(c);
        set_nz16(c, c->d);
        break;
    case 0xF4: {
        const uint16_t w = interp_fetch16(c);
        // Optional special case, off by default. Only y changes, without touching flags; the word
        // pushed is the same either way.
        if (w == 0xC2AE && g_interp.pea_c2ae_clears_y) c->y = 0;
        interp_push16(c, w);
        break;
    }
    case 0xD4: {
        const Ea ea = am_dp(c);
        // Pushes the word stored at the direct-page address, not the address itself, and always as
        // 16 bits.
        interp_push16(c, interp_read_word(c, ea.lo, ea.hi));
        break;
    }
    case 0x62: {
        const uint16_t w = interp_fetch16(c);
        // pc is read after the operand fetch, so the pushed address is relative to the next
        // instruction: at 0x8000 with operand 0x0010 it is 0x8013.
        interp_push16(c, (uint16_t)(w + c->pc));
        break;
    }

    // Transfers
    case 0xAA: c->x = index_value(c, c->a); break;
    // The width follows X, not M. With 8-bit accumulator and 16-bit indexes the high byte of a is
    // copied into y as well.
    case 0xA8: c->y = index_value(c, c->a); break;
    case 0x8A: set_a(c, c->x); break;
    case 0x98: set_a(c, c->y); break;
    case 0xBA: c->x = index_value(c, c->s); break;
    // Moving a value into s sets no flags, here and in TCS, unlike the other register transfers.
    case 0x9A: c->s = c->x; break;
    case 0x9B: c->y = index_value(c, c->x); break;
    case 0xBB: c->x = index_value(c, c->y); break;
    case 0x5B:
        c->d = c->a;
        set_nz16(c, c->d);
        break;
    case 0x7B:
        c->a = c->d;
        set_nz16(c, c->a);
        break;
    case 0x1B: c->s = c->a; break;
    case 0x3B:
        c->a = c->s;
        set_nz16(c, c->a);
        break;
    case 0xEB:
        // Swaps both halves of a in either width, with flags from the new low byte: 0x1280 becomes
        // 0x8012, so it is 0x12 that is tested.
        c->a = (uint16_t)((c->a >> 8) | (c->a << 8));
        set_nz8(c, c->a);
        break;

    // Flags and modes
    case 0x18: c->flag_c = 0; break;
    case 0x38: c->flag_c = 1; break;
    case 0x58: c->flag_i = 0; break;
    case 0x78: c->flag_i = 1; break;
    case 0xB8: c->flag_v = 0; break;
    case 0xD8: c->flag_d = 0; break;
    case 0xF8: c->flag_d = 1; break;
    case 0xC2: {
        const uint8_t mask = interp_fetch8(c);
        // Goes through interp_set_p so that the mode rules hold: in emulation mode, clearing M and
        // X with REP has no effect.
        interp_set_p(c, (uint8_t)(interp_get_p(c) & ~mask));
        break;
    }
    case 0xE2: {
        const uint8_t mask = interp_fetch8(c);
        interp_set_p(c, (uint8_t)(interp_get_p(c) | mask));
        break;
    }
    case 0xFB: {
        const uint8_t carry = c->flag_c;
        c->flag_c = c->flag_e;
        c->flag_e = carry;
        // Writes P back unchanged for the side effects. On entry to emulation mode this forces M
        // and X to 1, moves s into page 1 and clears the index high bytes; going back to native
        // mode leaves M and X set.
        interp_set_p(c, interp_get_p(c));
        break;
    }

    // Block moves
    case 0x44: block_move(c, -1); break;
    case 0x54: block_move(c, +1); break;

    // Software interrupts and the rest. BRK pushes the same four-byte frame
    // as every other interrupt (RTI pulls four in both modes).
    case 0x00:
        // Leaves pc just past the opcode, so the next byte runs as an instruction. The table's 7
        // cycles are still charged.
        if (c->brk_ignored) break;
        // Skips the byte after BRK, so the pushed pc, and with it the return from RTI, is two
        // bytes past the opcode.
        interp_fetch8(c);
        interp_push8(c, c->pb);
        interp_push16(c, c->pc);
        interp_push8(c, interp_get_p(c) | (c->flag_e ? 0x10 : 0));
        c->flag_i = 1;
        c->flag_d = 0;
        c->pb = 0;
        if (c->flag_e)
            c->pc = interp_read_word(c, kVectorBrkEmulation, kVectorBrkEmulation + 1);
        else
            c->pc = interp_read_word(c, kVectorBrkNative, kVectorBrkNative + 1);
        break;
    case 0x02:
        interp_fetch8(c);
        take_interrupt(c, kVectorCop);
        break;
    case 0x42: interp_fetch8(c); break;
    // Later calls of interp_step idle until an NMI or IRQ is raised.
    case 0xCB: c->waiting = 1; break;
    // interp_step does nothing from here on; even an NMI is not looked at until interp_reset
    // clears the flag.
    case 0xDB: c->stopped = 1; break;
    case 0xEA: break;
    }
}

#undef INTERP_READ_GROUP

} // namespace

// The zeroed block is not ready to run: interp_reset must follow to set the mode flags and load
// pc. Returns null when allocation fails. BRK starts out ignored. Release the result with
// interp_free, which leaves user alone.
Interp65816* interp_create(void* user, InterpReadFn read_cb, InterpWriteFn write_cb) {
    Interp65816* cpu = (Interp65816*)std::calloc(1, sizeof(Interp65816));
    if (!cpu) return nullptr;
    cpu->user = user;
    cpu->read_cb = read_cb;
    cpu->write_cb = write_cb;
    cpu->brk_ignored = 1;
    return cpu;
}

void interp_free(Interp65816* cpu) { std::free(cpu); }

// Reads the start address through the bus, so the callbacks must work by now. They, user and the
// BRK setting survive a reset, as do the process-wide counters.
void interp_reset(Interp65816* cpu) {
    cpu->a = cpu->x = cpu->y = 0;
    cpu->s = 0x0100;
    const uint32_t lo = interp_read8(cpu, kVectorReset);
    const uint32_t hi = interp_read8(cpu, kVectorReset + 1);
    cpu->pc = (uint16_t)(lo | (hi << 8));
    cpu->d = 0;
    cpu->pb = cpu->db = 0;
    cpu->flag_c = cpu->flag_z = cpu->flag_v = cpu->flag_n = 0;
    cpu->flag_i = 1;
    cpu->flag_d = 0;
    cpu->flag_x = cpu->flag_m = cpu->flag_e = 1;
    cpu->irq_line = cpu->nmi_pending = cpu->waiting = cpu->stopped = 0;
    cpu->last_cycles = 0;
}

void interp_set_brk_ignored(Interp65816* cpu, uint8_t value) {
    if (cpu) cpu->brk_ignored = value;
}

// Flags are shifted without masking, so each must hold exactly 0 or 1; a 2 in flag_c would show up
// as Z. E has no bit in P and is not included.
uint8_t interp_get_p(const Interp65816* cpu) {
    return (uint8_t)((cpu->flag_n << 7) | (cpu->flag_v << 6) | (cpu->flag_m << 5) |
                     (cpu->flag_x << 4) | (cpu->flag_d << 3) | (cpu->flag_i << 2) |
                     (cpu->flag_z << 1) | cpu->flag_c);
}

void interp_set_p(Interp65816* cpu, uint8_t p) {
    cpu->flag_n = (p >> 7) & 1;
    cpu->flag_v = (p >> 6) & 1;
    cpu->flag_m = (p >> 5) & 1;
    cpu->flag_x = (p >> 4) & 1;
    cpu->flag_d = (p >> 3) & 1;
    cpu->flag_i = (p >> 2) & 1;
    cpu->flag_z = (p >> 1) & 1;
    cpu->flag_c = p & 1;
    // This must come before the flag_x test below: in emulation mode X is forced on even if p has
    // it clear, and the index registers then still need trimming.
    if (cpu->flag_e) {
        cpu->flag_m = 1;
        cpu->flag_x = 1;
        cpu->s = (uint16_t)(0x0100 | (cpu->s & 0xFF));
    }
    if (cpu->flag_x) {
        cpu->x &= 0xFF;
        cpu->y &= 0xFF;
    }
}

// Runs an opcode without fetching it, loading its base cycles or updating the counters. The caller
// must set pc and last_cycles first.
void interp_execute_opcode(Interp65816* cpu, uint8_t opcode) { execute(cpu, opcode); }

// Runs one instruction or enters one interrupt and returns its cycles. A stopped or waiting
// processor returns 1, so a caller's clock keeps moving, while last_cycles stays 0.
int interp_step(Interp65816* cpu) {
    cpu->last_cycles = 0;
    if (cpu->stopped) return 1;
    if (cpu->waiting) {
        // A raised IRQ ends the wait even while flag_i masks it. In that case no handler is
        // entered, and execution goes on after the WAI.
        if (!cpu->nmi_pending && !cpu->irq_line) return 1;
        cpu->waiting = 0;
    }
    if (cpu->nmi_pending) {
        // Cleared on entry so that one request enters the handler once. NMI is tested before IRQ
        // and ignores flag_i; an IRQ raised at the same time stays pending.
        cpu->nmi_pending = 0;
        cpu->last_cycles = 7;
        take_interrupt(cpu, kVectorNmi);
        return cpu->last_cycles;
    }
    if (cpu->flag_i || !cpu->irq_line) {
        const uint8_t op = interp_fetch8(cpu);
        // The fetch has already moved pc on, hence the 1 taken off. The cast keeps the result in
        // the bank: pc 0x0000 gives 0xFFFF.
        g_interp.last_opcode_pc = ((uint32_t)cpu->pb << 16) | (uint16_t)(cpu->pc - 1);
        cpu->last_cycles = (uint8_t)kBaseCycles[op];
        execute(cpu, op);
        g_interp.total_steps++;
        g_interp.total_cycles += cpu->last_cycles;
        return cpu->last_cycles;
    }
    // Taking the interrupt uses up the request, so a source that still wants service must raise
    // the line again.
    cpu->irq_line = 0;
    cpu->last_cycles = 7;
    take_interrupt(cpu, kVectorIrq);
    return cpu->last_cycles;
}

void interp_save_state(Interp65816* cpu, StateStream* stream) {
    // Transfers kInterpStateBytes raw bytes starting at field a, so the order, sizes and padding
    // of the fields from there on are the saved format. Changing them changes how older states
    // load.
    state_transfer(stream, &cpu->a, kInterpStateBytes);
}

uint32_t interp_last_opcode_pc() { return g_interp.last_opcode_pc; }
uint64_t interp_total_steps() { return g_interp.total_steps; }
uint64_t interp_total_cycles() { return g_interp.total_cycles; }

void interp_set_pea_c2ae_clears_y(bool on) { g_interp.pea_c2ae_clears_y = on; }
bool interp_pea_c2ae_clears_y() { return g_interp.pea_c2ae_clears_y; }

// Clears the PEA switch together with the counters, so a caller that needs the switch must set it
// again afterwards. Processor instances are not affected.
void interp_process_state_reset() { g_interp = InterpProcessState{}; }
