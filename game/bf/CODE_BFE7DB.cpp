// Barrel cannon aim approach step (Y = the barrel's slot): the target is A
// AND $FF00, kept in dp $76; the aim $1491 turns by the turning step $1139
// along the shorter arc (up when $1491 - target - 1 is negative, else down
// by the negated step); short of the target it returns A = the new aim with
// the carry clear, on arrival or overshoot the aim becomes the target and it
// returns A = the target with the carry set. X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the next label's address
// bounds the lengths: the down path's short-of-target return is shared with
// the up path, which branches back to it.
// gap: $BF:E816-$E817 before the next label CODE_BFE818: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:E80D BMI from the up path back to the down path's short-of-target return at $E7FB (shortest)
//
// precision: reconstructed
//
//   $BF:E7DB  29 00 FF     AND #$FF00
//   $BF:E7DE  85 76        STA $76
//   $BF:E7E0  B9 91 14     LDA $1491,Y
//   $BF:E7E3  18           CLC
//   $BF:E7E4  E5 76        SBC $76
//   $BF:E7E6  30 18        BMI $E800
//   $BF:E7E8  B9 39 11     LDA $1139,Y
//   $BF:E7EB  49 FF FF     EOR #$FFFF
//   $BF:E7EE  1A           INC A
//   $BF:E7EF  18           CLC
//   $BF:E7F0  79 91 14     ADC $1491,Y
//   $BF:E7F3  99 91 14     STA $1491,Y
//   $BF:E7F6  38           SEC
//   $BF:E7F7  E5 76        SBC $76
//   $BF:E7F9  30 14        BMI $E80F
//   $BF:E7FB  B9 91 14     LDA $1491,Y
//   $BF:E7FE  18           CLC
//   $BF:E7FF  60           RTS
//   $BF:E800  B9 39 11     LDA $1139,Y
//   $BF:E803  18           CLC
//   $BF:E804  79 91 14     ADC $1491,Y
//   $BF:E807  99 91 14     STA $1491,Y
//   $BF:E80A  38           SEC
//   $BF:E80B  E5 76        SBC $76
//   $BF:E80D  30 EC        BMI $E7FB
//   $BF:E80F  A5 76        LDA $76
//   $BF:E811  99 91 14     STA $1491,Y
//   $BF:E814  38           SEC
//   $BF:E815  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE7DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE7DB_M0X0", 0xBFE7DB);

    KIT_BLOCK(0xBFE7DB, kit_cycles(kW16, kW16, {0x29, 0x85, 0xB9, 0x18, 0xE5, 0x30}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:E7DB  AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE7DB, 0x76), cpu->a);                // $BF:E7DE  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7DB, 0x1491))); // $BF:E7E0  LDA $1491,Y
    kit_clc(cpu);                                                        // $BF:E7E3  CLC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE7DB, 0x76))); // $BF:E7E4  SBC $76
    if (kit_branch(cpu, 0xBFE7DB, cpu->flag_n)) goto block_E800;         // $BF:E7E6  BMI $E800

    KIT_BLOCK(0xBFE7E8, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x18, 0x79, 0x99, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7E8, 0x1139))); // $BF:E7E8  LDA $1139,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E7EB  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:E7EE  INC A
    kit_clc(cpu);                                                        // $BF:E7EF  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7E8, 0x1491))); // $BF:E7F0  ADC $1491,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1491), cpu->a);                       // $BF:E7F3  STA $1491,Y
    kit_sec(cpu);                                                        // $BF:E7F6  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE7E8, 0x76))); // $BF:E7F7  SBC $76
    if (kit_branch(cpu, 0xBFE7E8, cpu->flag_n)) goto block_E80F;         // $BF:E7F9  BMI $E80F

block_E7FB:
    KIT_BLOCK(0xBFE7FB, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7FB, 0x1491)));  // $BF:E7FB  LDA $1491,Y
    kit_clc(cpu);                                                        // $BF:E7FE  CLC
    KIT_RTS(0xBFE7FF);                                                   // $BF:E7FF  RTS

block_E800:
    KIT_BLOCK(0xBFE800, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x79, 0x99, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE800, 0x1139))); // $BF:E800  LDA $1139,Y
    kit_clc(cpu);                                                        // $BF:E803  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE800, 0x1491))); // $BF:E804  ADC $1491,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1491), cpu->a);                       // $BF:E807  STA $1491,Y
    kit_sec(cpu);                                                        // $BF:E80A  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE800, 0x76))); // $BF:E80B  SBC $76
    if (kit_branch(cpu, 0xBFE800, cpu->flag_n)) goto block_E7FB;         // $BF:E80D  BMI $E7FB

block_E80F:
    KIT_BLOCK(0xBFE80F, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x38, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE80F, 0x76)));        // $BF:E80F  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x1491), cpu->a);                       // $BF:E811  STA $1491,Y
    kit_sec(cpu);                                                        // $BF:E814  SEC
    KIT_RTS(0xBFE815);                                                   // $BF:E815  RTS
}
