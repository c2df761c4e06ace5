// The pad adder shared by the velocity routines: one axis's move after the
// sign test. The speed word in A is stored one byte above an operand word of
// SignExtendPads (DP $21 for a negative speed, DP $25 otherwise); the aligned
// words read back are the speed's low byte x 256 and its high byte
// sign-extended, added to the fraction word and, with the carry, to the pixel
// word of the slot in X.
//
// The listings are in Sprite_ApplyVelocity.cpp, CODE_BFB0D1.cpp and
// CODE_BFB0FE.cpp.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace sprite_velocity {

// STA pad+1; LDA frac,X; CLC; ADC pad; STA frac,X; LDA pixel,X; ADC pad+2;
// STA pixel,X. `pad` is $20 (negative speed) or $24. Cycles are the block's.
inline void pad_add(RecompCpu* cpu, uint32_t block, uint16_t pad, uint16_t frac, uint16_t pixel) {
    kit_charge_dp(cpu, block);
    kit_wr16(cpu, kit_dp(cpu, static_cast<uint16_t>(pad + 1)), cpu->a);  // STA $21 / $25
    kit_charge_page_cross(cpu, block, frac, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, frac)));                 // LDA frac,X
    kit_clc(cpu);                                                        // CLC
    kit_charge_dp(cpu, block);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, pad)));                     // ADC $20 / $24
    kit_wr16(cpu, kit_abs_x(cpu, frac), cpu->a);                         // STA frac,X
    kit_charge_page_cross(cpu, block, pixel, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, pixel)));                // LDA pixel,X
    kit_charge_dp(cpu, block);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, static_cast<uint16_t>(pad + 2)))); // ADC $22 / $26
    kit_wr16(cpu, kit_abs_x(cpu, pixel), cpu->a);                        // STA pixel,X
}


// LDX $82; LDA pos,X; STA $2C; LDA speed,X (the first block of a move with
// saved position; the BPL follows in the caller).
inline void save_and_load(RecompCpu* cpu, uint32_t block, uint16_t pixel, uint16_t speed) {
    kit_charge_dp(cpu, block);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82
    kit_charge_page_cross(cpu, block, pixel, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, pixel)));                 // LDA pixel,X
    kit_charge_dp(cpu, block);
    kit_wr16(cpu, kit_dp(cpu, wram::PreMovePosition), cpu->a);            // STA $2C
    kit_charge_page_cross(cpu, block, speed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, speed)));                 // LDA speed,X
}

// STA $6C; TYA; AND #$FF00; CLC; ADC frac,X; STA frac,X; LDA $6C;
// ADC pixel,X; STA pixel,X (the last block of a move with saved position).
inline void whole_and_fraction(RecompCpu* cpu, uint32_t block, uint16_t frac, uint16_t pixel) {
    kit_charge_dp(cpu, block);
    kit_wr16(cpu, kit_dp(cpu, wram::MoveWholePart), cpu->a);              // STA $6C
    kit_tya16(cpu);                                                       // TYA
    kit_and16(cpu, 0xFF00);                                               // AND #$FF00
    kit_clc(cpu);                                                         // CLC
    kit_charge_page_cross(cpu, block, frac, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, frac)));                  // ADC frac,X
    kit_wr16(cpu, kit_abs_x(cpu, frac), cpu->a);                          // STA frac,X
    kit_charge_dp(cpu, block);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::MoveWholePart)));      // LDA $6C
    kit_charge_page_cross(cpu, block, pixel, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, pixel)));                 // ADC pixel,X
    kit_wr16(cpu, kit_abs_x(cpu, pixel), cpu->a);                         // STA pixel,X
}


} // namespace sprite_velocity
