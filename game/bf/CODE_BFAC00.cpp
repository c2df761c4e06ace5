// Ledge test of a standing hero (long-called from animation-script
// callbacks): carry set when the hero is not moving upward, has X target
// speed 0, stood on terrain ground this frame and the last ($12A5 AND $1111
// = $0101), and the terrain surface 15 pixels ahead (by the flip bit 14 of
// $0C69) lies at least 48 pixels below its feet, outside entrance $0068;
// carry clear otherwise. dp $76 keeps the surface height found; the terrain
// call leaves the data bank $81.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AC00 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:AC2B $BF:AC31 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:AC3A $3E direct page, not absolute $003E (shortest)
// stated at: $BF:AC00 block
// stated at: $BF:AC08 block
// stated at: $BF:AC0D block
// stated at: $BF:AC18 block
// stated at: $BF:AC20 block
// stated at: $BF:AC23 block
// stated at: $BF:AC27 JSL CODE_818003
// stated at: $BF:AC2B block
// stated at: $BF:AC35 block
// stated at: $BF:AC3A block
// stated at: $BF:AC41 block
// stated at: $BF:AC42 RTL
// stated at: $BF:AC43 block
// stated at: $BF:AC44 RTL
//
// precision: reconstructed
//
//   $BF:AC00  A6 82        LDX $82  // cycles 13
//   $BF:AC02  BD F1 0E     LDA $0EF1,X
//   $BF:AC05  3A           DEC A
//   $BF:AC06  10 3B        BPL $AC43
//   $BF:AC08  BD 25 0F     LDA $0F25,X  // cycles 7
//   $BF:AC0B  D0 36        BNE $AC43
//   $BF:AC0D  BD A5 12     LDA $12A5,X  // cycles 13
//   $BF:AC10  29 11 11     AND #$1111
//   $BF:AC13  C9 01 01     CMP #$0101
//   $BF:AC16  D0 2B        BNE $AC43
//   $BF:AC18  A9 0F 00     LDA #$000F  // cycles 10
//   $BF:AC1B  3C 69 0C     BIT $0C69,X
//   $BF:AC1E  50 03        BVC $AC23
//   $BF:AC20  A9 F1 FF     LDA #$FFF1  // cycles 3
//   $BF:AC23  18           CLC  // cycles 15
//   $BF:AC24  7D 19 0B     ADC $0B19,X
//   $BF:AC27  22 03 80 81  JSL $81:8003
//   $BF:AC2B  85 76        STA $76  // cycles 17
//   $BF:AC2D  BD C1 0B     LDA $0BC1,X
//   $BF:AC30  38           SEC
//   $BF:AC31  E5 76        SBC $76
//   $BF:AC33  30 0E        BMI $AC43
//   $BF:AC35  C9 30 00     CMP #$0030  // cycles 5
//   $BF:AC38  30 09        BMI $AC43
//   $BF:AC3A  A5 3E        LDA $3E  // cycles 9
//   $BF:AC3C  C9 68 00     CMP #$0068
//   $BF:AC3F  F0 02        BEQ $AC43
//   $BF:AC41  38           SEC  // cycles 8
//   $BF:AC42  6B           RTL
//   $BF:AC43  18           CLC  // cycles 8
//   $BF:AC44  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAC00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAC00_M0X0", 0xBFAC00);

    KIT_BLOCK(0xBFAC00, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC00, 0x82))); // $BF:AC00  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC00, 0x0EF1))); // $BF:AC02  LDA $0EF1,X
    kit_dec_a16(cpu);                                                    // $BF:AC05  DEC A
    if (kit_branch(cpu, 0xBFAC00, !cpu->flag_n)) goto block_AC43;        // $BF:AC06  BPL $AC43

    KIT_BLOCK(0xBFAC08, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC08, 0x0F25)));  // $BF:AC08  LDA $0F25,X
    if (kit_branch(cpu, 0xBFAC08, !cpu->flag_z)) goto block_AC43;        // $BF:AC0B  BNE $AC43

    KIT_BLOCK(0xBFAC0D, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC0D, 0x12A5))); // $BF:AC0D  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1111);                                    // $BF:AC10  AND #$1111
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0101);                             // $BF:AC13  CMP #$0101
    if (kit_branch(cpu, 0xBFAC0D, !cpu->flag_z)) goto block_AC43;        // $BF:AC16  BNE $AC43

    KIT_BLOCK(0xBFAC18, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $BF:AC18  LDA #$000F
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC18, 0x0C69))); // $BF:AC1B  BIT $0C69,X
    if (kit_branch(cpu, 0xBFAC18, !cpu->flag_v)) goto block_AC23;        // $BF:AC1E  BVC $AC23

    KIT_BLOCK(0xBFAC20, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFF1);                                    // $BF:AC20  LDA #$FFF1

block_AC23:
    KIT_BLOCK(0xBFAC23, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x22}));
    kit_clc(cpu);                                                        // $BF:AC23  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC23, 0x0B19)));  // $BF:AC24  ADC $0B19,X
    KIT_JSL(lbl::CODE_818003, 0xBFAC27);                                 // $BF:AC27  JSL $81:8003

    KIT_BLOCK(0xBFAC2B, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAC2B, 0x76), cpu->a);                // $BF:AC2B  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAC2B, 0x0BC1))); // $BF:AC2D  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:AC30  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC2B, 0x76))); // $BF:AC31  SBC $76
    if (kit_branch(cpu, 0xBFAC2B, cpu->flag_n)) goto block_AC43;         // $BF:AC33  BMI $AC43

    KIT_BLOCK(0xBFAC35, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0030);                             // $BF:AC35  CMP #$0030
    if (kit_branch(cpu, 0xBFAC35, cpu->flag_n)) goto block_AC43;         // $BF:AC38  BMI $AC43

    KIT_BLOCK(0xBFAC3A, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAC3A, 0x3E))); // $BF:AC3A  LDA $3E
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0068);                             // $BF:AC3C  CMP #$0068
    if (kit_branch(cpu, 0xBFAC3A, cpu->flag_z)) goto block_AC43;         // $BF:AC3F  BEQ $AC43

    KIT_BLOCK(0xBFAC41, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BF:AC41  SEC
    KIT_RTL(0xBFAC42);                                                   // $BF:AC42  RTL

block_AC43:
    KIT_BLOCK(0xBFAC43, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:AC43  CLC
    KIT_RTL(0xBFAC44);                                                   // $BF:AC44  RTL
}
