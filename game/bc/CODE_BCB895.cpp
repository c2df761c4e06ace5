// The partner's follow-path fill: FollowPathBuffer entries 0-15 get a
// straight path of sixteenths from the partner (slot in X) toward the
// active hero's last recorded point (PrevPathX/PrevPathY of the slot in Y),
// each step the running sum of the difference shifted right four places
// with its sign, status 0 and the animation number in A; read index 0,
// write index $20. dp $4C-$56 and $76 hold the loop's state. The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:B895  85 76        STA $76
//   $BC:B897  B9 C1 0F     LDA $0FC1,Y
//   $BC:B89A  38           SEC
//   $BC:B89B  FD 19 0B     SBC $0B19,X
//   $BC:B89E  85 4C        STA $4C
//   $BC:B8A0  49 FF FF     EOR #$FFFF
//   $BC:B8A3  1A           INC A
//   $BC:B8A4  85 54        STA $54
//   $BC:B8A6  B9 F5 0F     LDA $0FF5,Y
//   $BC:B8A9  38           SEC
//   $BC:B8AA  FD C1 0B     SBC $0BC1,X
//   $BC:B8AD  85 4E        STA $4E
//   $BC:B8AF  49 FF FF     EOR #$FFFF
//   $BC:B8B2  1A           INC A
//   $BC:B8B3  85 56        STA $56
//   $BC:B8B5  BD 19 0B     LDA $0B19,X
//   $BC:B8B8  85 50        STA $50
//   $BC:B8BA  BD C1 0B     LDA $0BC1,X
//   $BC:B8BD  85 52        STA $52
//   $BC:B8BF  A2 00 00     LDX #$0000
//   $BC:B8C2  A5 54        LDA $54
//   $BC:B8C4  18           CLC
//   $BC:B8C5  65 4C        ADC $4C
//   $BC:B8C7  85 54        STA $54
//   $BC:B8C9  C9 00 80     CMP #$8000
//   $BC:B8CC  6A           ROR A
//   $BC:B8CD  C9 00 80     CMP #$8000
//   $BC:B8D0  6A           ROR A
//   $BC:B8D1  C9 00 80     CMP #$8000
//   $BC:B8D4  6A           ROR A
//   $BC:B8D5  C9 00 80     CMP #$8000
//   $BC:B8D8  6A           ROR A
//   $BC:B8D9  18           CLC
//   $BC:B8DA  65 50        ADC $50
//   $BC:B8DC  9D 15 18     STA $1815,X
//   $BC:B8DF  A5 56        LDA $56
//   $BC:B8E1  18           CLC
//   $BC:B8E2  65 4E        ADC $4E
//   $BC:B8E4  85 56        STA $56
//   $BC:B8E6  C9 00 80     CMP #$8000
//   $BC:B8E9  6A           ROR A
//   $BC:B8EA  C9 00 80     CMP #$8000
//   $BC:B8ED  6A           ROR A
//   $BC:B8EE  C9 00 80     CMP #$8000
//   $BC:B8F1  6A           ROR A
//   $BC:B8F2  C9 00 80     CMP #$8000
//   $BC:B8F5  6A           ROR A
//   $BC:B8F6  18           CLC
//   $BC:B8F7  65 52        ADC $52
//   $BC:B8F9  9D 55 18     STA $1855,X
//   $BC:B8FC  9E 95 18     STZ $1895,X
//   $BC:B8FF  A5 76        LDA $76
//   $BC:B901  9D D5 18     STA $18D5,X
//   $BC:B904  E8           INX
//   $BC:B905  E8           INX
//   $BC:B906  E0 20 00     CPX #$0020
//   $BC:B909  30 B7        BMI $B8C2
//   $BC:B90B  9C 11 18     STZ $1811
//   $BC:B90E  8E 13 18     STX $1813
//   $BC:B911  6B           RTL
#include "recomp_labels.h"
#include "wram/follow_fill.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BCB895_ns {

namespace ff = wram::follow_fill;

// LDA acc; CLC; ADC step; STA acc; (CMP #$8000; ROR A) x 4; CLC; ADC start;
// STA arr,X: one coordinate of one path entry.
inline void axis(RecompCpu* cpu, uint16_t acc, uint16_t step, uint16_t start, uint16_t arr) {
    kit_charge_dp(cpu, 0xBCB8C2);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, acc)));          // LDA acc
    kit_clc(cpu);                                              // CLC
    kit_charge_dp(cpu, 0xBCB8C2);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, step)));         // ADC step
    kit_charge_dp(cpu, 0xBCB8C2);
    kit_wr16(cpu, kit_dp(cpu, acc), cpu->a);                  // STA acc
    for (int i = 0; i < 4; ++i) {
        kit_cmp16(cpu, 0x8000);                                // CMP #$8000
        kit_ror_a16(cpu);                                      // ROR A
    }
    kit_clc(cpu);                                              // CLC
    kit_charge_dp(cpu, 0xBCB8C2);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, start)));        // ADC start
    kit_wr16(cpu, kit_abs_x(cpu, arr), cpu->a);               // STA arr,X
}

} // namespace CODE_BCB895_ns

int CODE_BCB895_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB895_M0X0", 0xBCB895);
    using CODE_BCB895_ns::axis;
    namespace ff = wram::follow_fill;

    KIT_BLOCK(0xBCB895, kit_cycles(kW16, kW16, {0x85, 0xB9, 0x38, 0xFD, 0x85, 0x49, 0x1A, 0x85, 0xB9, 0x38, 0xFD,
                                                0x85, 0x49, 0x1A, 0x85, 0xBD, 0x85, 0xBD, 0x85, 0xA2}));
    const uint32_t b = 0xBCB895;
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::Anim), cpu->a);                                   // STA $76
    kit_charge_page_cross(cpu, b, wram::PrevPathX, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::PrevPathX)));            // LDA $0FC1,Y
    kit_sec(cpu);                                                               // SEC
    kit_charge_page_cross(cpu, b, wram::SpriteXPos, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXPos)));           // SBC $0B19,X
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::StepX), cpu->a);                                   // STA $4C
    kit_eor16(cpu, 0xFFFF);                                                     // EOR #$FFFF
    kit_inc_a16(cpu);                                                           // INC A
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::SumX), cpu->a);                                   // STA $54
    kit_charge_page_cross(cpu, b, wram::PrevPathY, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::PrevPathY)));            // LDA $0FF5,Y
    kit_sec(cpu);                                                               // SEC
    kit_charge_page_cross(cpu, b, wram::SpriteYPos, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));           // SBC $0BC1,X
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::StepY), cpu->a);                                   // STA $4E
    kit_eor16(cpu, 0xFFFF);                                                     // EOR #$FFFF
    kit_inc_a16(cpu);                                                           // INC A
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::SumY), cpu->a);                                   // STA $56
    kit_charge_page_cross(cpu, b, wram::SpriteXPos, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXPos)));           // LDA $0B19,X
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::StartX), cpu->a);                                   // STA $50
    kit_charge_page_cross(cpu, b, wram::SpriteYPos, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));           // LDA $0BC1,X
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, ff::StartY), cpu->a);                                   // STA $52
    kit_ldx16(cpu, 0x0000);                                                     // LDX #$0000

block_B8C2:
    KIT_BLOCK(0xBCB8C2, 2 * kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x85, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9,
                                                    0x6A, 0x18, 0x65, 0x9D}) +
                            kit_cycles(kW16, kW16, {0x9E, 0xA5, 0x9D, 0xE8, 0xE8, 0xE0, 0x30}));
    axis(cpu, ff::SumX, ff::StepX, ff::StartX, wram::FollowPathX);                              // x of the entry
    axis(cpu, ff::SumY, ff::StepY, ff::StartY, wram::FollowPathY);                              // y of the entry
    kit_wr16(cpu, kit_abs_x(cpu, wram::FollowPathStatus), 0);                   // STZ $1895,X
    kit_charge_dp(cpu, 0xBCB8C2);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ff::Anim)));                           // LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, wram::FollowPathAnim), cpu->a);                // STA $18D5,X
    kit_inx16(cpu);                                                             // INX
    kit_inx16(cpu);                                                             // INX
    kit_cpx16(cpu, 0x0020);                                                     // CPX #$0020
    if (cpu->flag_n) {                                                          // BMI $B8C2
        kit_charge_branch(cpu, 0xBCB8C2);
        goto block_B8C2;
    }

    KIT_BLOCK(0xBCB90B, kit_cycles(kW16, kW16, {0x9C, 0x8E, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, wram::FollowPathReadIndex), 0);                  // STZ $1811
    kit_wr16(cpu, kit_abs(cpu, wram::FollowPathWriteIndex), cpu->x);            // STX $1813
    KIT_RTL(0xBCB911);                                                          // RTL
}
