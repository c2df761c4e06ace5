// Instruction steps of the minigame sub-controllers, the spawn-and-link helpers, the sprite
// palette change, the minigame barrel and the item display frame setter ($B6:CDCB-$B6:D4A3,
// $B6:E7B6): the 16-bit steps of minigame_steps.h and the
// few more these routines use (absolute and long words, 8-bit byte arithmetic, the status
// push), one helper per 65816 instruction, each charging its opcode's cycles.
//
// Described by their steps without block or call-site addresses: the routines yield only at
// their entries and their calls push the kit's rule return addresses.
//
// precision: effect
#pragma once

#include "minigame_steps.h"

namespace minigame_ii {

using namespace minigame;

inline void op8(Cpu* cpu, uint32_t e, uint8_t opcode) { kit_charge(cpu, e, kit_op_cycles(kW8, kW16, opcode)); }

// Absolute and long words.
inline void stz_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x9C); kit_wr16(cpu, kit_abs(cpu, a), 0); }
inline void inc_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xEE); kit_inc16(cpu, kit_abs(cpu, a)); }
inline void dec_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xCE); kit_dec16(cpu, kit_abs(cpu, a)); }
inline void lda_long(Cpu* cpu, uint32_t e, uint32_t a24) { op(cpu, e, 0xAF); kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, a24))); }
inline void sta_long(Cpu* cpu, uint32_t e, uint32_t a24) { op(cpu, e, 0x8F); kit_wr16(cpu, kit_long(cpu, a24), cpu->a); }
inline void ora_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x09); kit_ora16(cpu, v); }
inline void sbc_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xE9); kit_sbc16(cpu, v); }
inline void sbc_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xED); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, a))); }
inline void eor_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x59); kit_eor16(cpu, rd_y(cpu, e, a)); }
inline void txy(Cpu* cpu, uint32_t e) { op(cpu, e, 0x9B); kit_txy16(cpu); }
inline void php(Cpu* cpu, uint32_t e) { op(cpu, e, 0x08); kit_php(cpu); }
inline void plp(Cpu* cpu, uint32_t e) { op(cpu, e, 0x28); kit_plp(cpu); }

// SEP #$20 and REP #$20 around the byte arithmetic, and its 8-bit steps.
inline void sep_m(Cpu* cpu, uint32_t e) { op(cpu, e, 0xE2); kit_sep(cpu, 0x20); }
inline void rep_m(Cpu* cpu, uint32_t e) { op8(cpu, e, 0xC2); kit_rep(cpu, 0x20); }
inline void lda8_x(Cpu* cpu, uint32_t e, uint16_t a) { op8(cpu, e, 0xBD); kit_lda8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, e, a))); }
inline void sbc8_x(Cpu* cpu, uint32_t e, uint16_t a) { op8(cpu, e, 0xFD); kit_sbc8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, e, a))); }
inline void sec8(Cpu* cpu, uint32_t e) { op8(cpu, e, 0x38); kit_sec(cpu); }
inline void lsr_a8(Cpu* cpu, uint32_t e) { op8(cpu, e, 0x4A); kit_lsr_a8(cpu); }

// LDA abs / EOR #$4000 / STA abs: the hide-and-show toggle of a y word.
inline void toggle_bit14(Cpu* cpu, uint32_t e, uint16_t a) {
    lda_abs(cpu, e, a);
    eor_imm(cpu, e, 0x4000);
    sta_abs(cpu, e, a);
}
inline void toggle_bit14_x(Cpu* cpu, uint32_t e, uint16_t a) {
    lda_x(cpu, e, a);
    eor_imm(cpu, e, 0x4000);
    sta_x(cpu, e, a);
}

} // namespace minigame_ii
