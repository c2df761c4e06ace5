// Instruction steps of the minigame controller's routines ($B6:C6E8-$B6:CDCB), one helper per
// 65816 instruction at 16-bit A, X and Y: each charges its opcode's cycles (with the
// direct-page and page-crossing cycles of its operand) and does what the instruction does
// through the kit's helpers, so that an effect body reads as the routine's steps in order.
// A branch helper charges the branch and, when taken, its extra cycle, and returns whether
// it is taken.
//
// Described by their steps without block or call-site addresses: the routines yield only at
// their entries and their calls push the kit's rule return addresses.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace minigame {

using Cpu = RecompCpu;

// The opcode is only a key for the cycle cost at 16-bit A and index widths; nothing is executed by
// it. Steps that run with an 8-bit A need a kW8 lookup instead, as sta_abs8 does. The address e
// tags the charge and takes no part in the operand address.
inline void op(Cpu* cpu, uint32_t e, uint8_t opcode) { kit_charge(cpu, e, kit_op_cycles(kW16, kW16, opcode)); }
// Reads pass e to the address helper because an indexed read can cost an extra cycle that depends
// on the address. Indexed stores and read-modify-writes have a fixed cost on the 65816, so those
// helpers use kit_abs_x or kit_abs_y without e.
inline uint16_t rd_x(Cpu* cpu, uint32_t e, uint16_t a) { return kit_rd16(cpu, kit_abs_x_rd(cpu, e, a)); }
inline uint16_t rd_y(Cpu* cpu, uint32_t e, uint16_t a) { return kit_rd16(cpu, kit_abs_y_rd(cpu, e, a)); }
// The offset is relative to the direct page register, not an absolute address. Stores use kit_dp_c
// too, since a direct page that is not page-aligned costs a cycle for reads and writes alike.
inline uint16_t rd_dp(Cpu* cpu, uint32_t e, uint16_t off) { return kit_rd16(cpu, kit_dp_c(cpu, e, off)); }

// Loads.
inline void lda_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA9); kit_lda16(cpu, v); }
// Loads set N and Z from the loaded word, so a branch on cpu->flag_z can follow with no compare.
// Carry is left as it was.
inline void lda_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA5); kit_lda16(cpu, rd_dp(cpu, e, off)); }
inline void lda_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xAD); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, a))); }
inline void lda_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBD); kit_lda16(cpu, rd_x(cpu, e, a)); }
inline void lda_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xB9); kit_lda16(cpu, rd_y(cpu, e, a)); }
inline void ldx_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA2); kit_ldx16(cpu, v); }
inline void ldx_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA6); kit_ldx16(cpu, rd_dp(cpu, e, off)); }
// The index is Y and the result lands in X, so the slot in Y is still there afterwards; ldy_x is
// the mirror case.
inline void ldx_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBE); kit_ldx16(cpu, rd_y(cpu, e, a)); }
inline void ldy_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA0); kit_ldy16(cpu, v); }
inline void ldy_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA4); kit_ldy16(cpu, rd_dp(cpu, e, off)); }
inline void ldy_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBC); kit_ldy16(cpu, rd_x(cpu, e, a)); }

// Stores.
inline void sta_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x85); kit_wr16(cpu, kit_dp_c(cpu, e, off), cpu->a); }
inline void sta_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x8D); kit_wr16(cpu, kit_abs(cpu, a), cpu->a); }
inline void sta_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x9D); kit_wr16(cpu, kit_abs_x(cpu, a), cpu->a); }
inline void sta_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x99); kit_wr16(cpu, kit_abs_y(cpu, a), cpu->a); }
inline void stx_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x86); kit_wr16(cpu, kit_dp_c(cpu, e, off), cpu->x); }
inline void sty_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x84); kit_wr16(cpu, kit_dp_c(cpu, e, off), cpu->y); }
// Writes zero without going through A, so a value held in A survives the clear.
inline void stz_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x64); kit_wr16(cpu, kit_dp_c(cpu, e, off), 0); }
inline void stz_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x9E); kit_wr16(cpu, kit_abs_x(cpu, a), 0); }

// Arithmetic and logic.
inline void cmp_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xC9); kit_cmp16(cpu, v); }
// A compare is a subtraction that keeps only the flags: carry is set when A is at or above the
// operand, unsigned. With A = 5, an operand of 5 gives carry and Z set; an operand of 6 gives both
// clear.
inline void cmp_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xD9); kit_cmp16(cpu, rd_y(cpu, e, a)); }
inline void cmp_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xC5); kit_cmp16(cpu, rd_dp(cpu, e, off)); }
inline void cmp_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xDD); kit_cmp16(cpu, rd_x(cpu, e, a)); }
inline void cpy_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xC4); kit_cpy16(cpu, rd_dp(cpu, e, off)); }
// The incoming carry is part of the sum, so a plain addition needs clc first. Leaving it out makes
// the result one too high whenever an earlier compare, shift or subtraction left carry set.
inline void adc_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x69); kit_adc16(cpu, v); }
inline void adc_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x65); kit_adc16(cpu, rd_dp(cpu, e, off)); }
inline void adc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x7D); kit_adc16(cpu, rd_x(cpu, e, a)); }
inline void adc_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x79); kit_adc16(cpu, rd_y(cpu, e, a)); }
// Carry works as an inverted borrow, so a plain subtraction needs sec first. $0010 - $0004 gives
// $000C with carry set, but $000B with carry clear.
inline void sbc_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xE5); kit_sbc16(cpu, rd_dp(cpu, e, off)); }
inline void sbc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xFD); kit_sbc16(cpu, rd_x(cpu, e, a)); }
inline void and_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x29); kit_and16(cpu, v); }
inline void eor_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x49); kit_eor16(cpu, v); }
inline void eor_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x5D); kit_eor16(cpu, rd_x(cpu, e, a)); }
// The immediate form of BIT changes Z alone; N and V keep their old values, so a sign test after
// it still refers to an earlier step. A is not changed.
inline void bit_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x89); kit_bit_imm16(cpu, v); }
// Leaves carry alone, unlike adc_imm with 1. After an EOR with $FFFF it completes a negation: 3
// becomes $FFFC, then $FFFD, which is -3.
inline void inc_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x1A); kit_inc_a16(cpu); }
inline void dec_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x3A); kit_dec_a16(cpu); }
// Bit 15 moves into carry. Four in a row multiply by 16, for negative words too while the result
// fits: $FFF0 (-16) becomes $FF00 (-256).
inline void asl_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x0A); kit_asl_a16(cpu); }
// A zero enters at bit 15, so this halves unsigned words; a negative difference would come out as
// a large positive one. Bit 0 goes to carry, which is why an addition after it needs its own clc.
inline void lsr_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x4A); kit_lsr_a16(cpu); }
// Changes the word in memory and leaves A and carry alone. N and Z follow the new value, and $FFFF
// wraps to 0.
inline void inc_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xE6); kit_inc16(cpu, kit_dp_c(cpu, e, off)); }
inline void dec_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xC6); kit_dec16(cpu, kit_dp_c(cpu, e, off)); }
inline void inc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xFE); kit_inc16(cpu, kit_abs_x(cpu, a)); }
inline void dec_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xDE); kit_dec16(cpu, kit_abs_x(cpu, a)); }
inline void clc(Cpu* cpu, uint32_t e) { op(cpu, e, 0x18); kit_clc(cpu); }
inline void sec(Cpu* cpu, uint32_t e) { op(cpu, e, 0x38); kit_sec(cpu); }

// Transfers and the stack.
inline void xba(Cpu* cpu, uint32_t e) { op(cpu, e, 0xEB); kit_xba(cpu); }
// Transfers into A, X or Y set N and Z from the moved word, so flags wanted from an earlier step
// must be tested before the transfer.
inline void tax(Cpu* cpu, uint32_t e) { op(cpu, e, 0xAA); kit_tax16(cpu); }
inline void tay(Cpu* cpu, uint32_t e) { op(cpu, e, 0xA8); kit_tay16(cpu); }
inline void txa(Cpu* cpu, uint32_t e) { op(cpu, e, 0x8A); kit_txa16(cpu); }
inline void tya(Cpu* cpu, uint32_t e) { op(cpu, e, 0x98); kit_tya16(cpu); }
inline void tyx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xBB); kit_tyx16(cpu); }
inline void dex(Cpu* cpu, uint32_t e) { op(cpu, e, 0xCA); kit_dex16(cpu); }
inline void iny(Cpu* cpu, uint32_t e) { op(cpu, e, 0xC8); kit_iny16(cpu); }
// Pushes a whole word onto the stack that also holds return addresses. Pulls must come in reverse
// order and be complete before the routine returns, or the return takes data for its address.
inline void pha(Cpu* cpu, uint32_t e) { op(cpu, e, 0x48); kit_pha16(cpu); }
inline void pla(Cpu* cpu, uint32_t e) { op(cpu, e, 0x68); kit_pla16(cpu); }
inline void phx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xDA); kit_phx16(cpu); }
inline void plx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xFA); kit_plx16(cpu); }
inline void phy(Cpu* cpu, uint32_t e) { op(cpu, e, 0x5A); kit_phy16(cpu); }
inline void ply(Cpu* cpu, uint32_t e) { op(cpu, e, 0x7A); kit_ply16(cpu); }
inline void phk_plb(Cpu* cpu, uint32_t e) { // PHK; PLB: the data bank becomes the program bank
    // The pushed bank byte is pulled straight back, so the stack ends level. The previous data
    // bank is overwritten without being saved, and later absolute and indexed operands resolve in
    // the new bank.
    op(cpu, e, 0x4B);
    kit_phk(cpu);
    op(cpu, e, 0xAB);
    kit_plb(cpu);
}

// SEP #$20; STA abs; REP #$20: a byte store of A's low byte.
inline void sta_abs8(Cpu* cpu, uint32_t e, uint16_t a) {
    op(cpu, e, 0xE2);
    kit_sep(cpu, 0x20);
    // Charged at 8-bit A because the store moves one byte; op would count the cycle of a second
    // byte.
    kit_charge(cpu, e, kit_op_cycles(kW8, kW16, 0x8D));
    // With A = $1234 this writes $34 and leaves the byte at a + 1 alone. The high byte of A
    // survives the width change.
    kit_wr8(cpu, kit_abs(cpu, a), cpu->a);
    op(cpu, e, 0xC2);
    // The other helpers assume a 16-bit A without checking the status flag, so the width has to be
    // restored before the next step.
    kit_rep(cpu, 0x20);
}

// BEQ, BNE, BMI, BPL, BCC, BCS and BRA: the branch's cycles, its extra cycle when taken.
inline bool branch(Cpu* cpu, uint32_t e, bool taken) {
    // The BEQ opcode stands in for the whole family, since conditional branches share one base
    // cost. BRA is the same cost with the branch taken, so callers pass true for it. Nothing jumps
    // here: the caller acts on the returned value.
    op(cpu, e, 0xF0);
    if (taken) kit_charge_branch(cpu, e);
    return taken;
}

// The cycles of a call, jump or return instruction (the kit's macros do the rest).
inline void jsr_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x20); }
inline void jsl_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x22); }
inline void jmp_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x4C); }
// Covers JMP (table,X) alone. The caller does the table lookup, with X already doubled to index
// words: state 3 needs X = 6.
inline void jmp_table_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x7C); }
inline void rts_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x60); }
// RTL pulls a bank byte as well as the address, so it matches a JSL, while RTS matches a JSR.
// Mixing them leaves the stack off by one byte.
inline void rtl_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x6B); }

} // namespace minigame

// Calls and returns of an effect body at its entry (the kit's rule), with their cycles.
#define MG_JSR(L)                                                                                            \
    do {                                                                                                     \
        minigame::jsr_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_EFFECT_JSR(L);                                                                                   \
    } while (0)
// Needs cpu and kf_ in scope. The body carries on after the call with the registers and flags the
// callee left, so a result in carry must be tested before a step that changes it.
#define MG_JSL(L)                                                                                            \
    do {                                                                                                     \
        minigame::jsl_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_EFFECT_JSL(L);                                                                                   \
    } while (0)
// Control leaves the body here, so the cycles are charged first; a step placed after it would not
// run. The do-while wrapper lets the macro stand as one statement under an if.
#define MG_JMP(L)                                                                                            \
    do {                                                                                                     \
        minigame::jmp_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_JMP(L, kf_.entry_addr);                                                                          \
    } while (0)
// Ends the body, which is why an int function such as follow can finish with it and have no return
// statement of its own.
#define MG_RTS()                                                                                             \
    do {                                                                                                     \
        minigame::rts_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_RTS(kf_.entry_addr);                                                                             \
    } while (0)
#define MG_RTL()                                                                                             \
    do {                                                                                                     \
        minigame::rtl_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_RTL(kf_.entry_addr);                                                                             \
    } while (0)
