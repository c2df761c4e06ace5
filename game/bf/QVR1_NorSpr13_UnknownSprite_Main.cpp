// Main routine of sprite type $13, a ground trigger: it fires when the active
// hero's x and y both lie from the trigger's - 7 to + 8 (signs of the 16-bit
// differences), the hero has had ground contact in this frame and the
// previous one ($12A5 bits 0 and 8) and its terrain attribute $1209 ANDed
// with the word at dp $07 differs from the word at dp $F3. The hero then
// enters state $1B whatever state it is in, its HeroRecord word $1705 takes
// the trigger's parameter and the slot is freed.
// extent: $BF:D970-$D9C6, the routine's stated addresses
// stated at: $BF:D970 JSL Player_GetIndexOffset_Far
// stated at: $BF:D974 LDX
// stated at: $BF:D980 BPL
// stated at: $BF:D982 CLC
// stated at: $BF:D989 BMI
// stated at: $BF:D98B LDA
// stated at: $BF:D995 BPL $BF:D9C6
// stated at: $BF:D997 CLC
// stated at: $BF:D99E BMI
// stated at: $BF:D9A0 LDA
// stated at: $BF:D9A9 BNE
// stated at: $BF:D9AB LDA
// stated at: $BF:D9B2 BEQ
// stated at: $BF:D9B4 LDA
// stated at: $BF:D9C2 JSL CODE_BDF488
// stated at: $BF:D9C6 RTL
//
// precision: instruction
//
//   $BF:D970  22 9C 9B 80  JSL $80:9B9C
//   $BF:D974  A6 82        LDX $82
//   $BF:D976  BD 19 0B     LDA $0B19,X
//   $BF:D979  38           SEC
//   $BF:D97A  E9 08 00     SBC #$0008
//   $BF:D97D  D9 19 0B     CMP $0B19,Y
//   $BF:D980  10 44        BPL $D9C6
//   $BF:D982  18           CLC
//   $BF:D983  69 10 00     ADC #$0010
//   $BF:D986  D9 19 0B     CMP $0B19,Y
//   $BF:D989  30 3B        BMI $D9C6
//   $BF:D98B  BD C1 0B     LDA $0BC1,X
//   $BF:D98E  38           SEC
//   $BF:D98F  E9 08 00     SBC #$0008
//   $BF:D992  D9 C1 0B     CMP $0BC1,Y
//   $BF:D995  10 2F        BPL $D9C6
//   $BF:D997  18           CLC
//   $BF:D998  69 10 00     ADC #$0010
//   $BF:D99B  D9 C1 0B     CMP $0BC1,Y
//   $BF:D99E  30 26        BMI $D9C6
//   $BF:D9A0  B9 A5 12     LDA $12A5,Y
//   $BF:D9A3  29 01 01     AND #$0101
//   $BF:D9A6  C9 01 01     CMP #$0101
//   $BF:D9A9  D0 1B        BNE $D9C6
//   $BF:D9AB  B9 09 12     LDA $1209,Y
//   $BF:D9AE  25 07        AND $07
//   $BF:D9B0  C5 F3        CMP $F3
//   $BF:D9B2  F0 12        BEQ $D9C6
//   $BF:D9B4  A9 1B 00     LDA #$001B
//   $BF:D9B7  99 29 10     STA $1029,Y
//   $BF:D9BA  88           DEY
//   $BF:D9BB  88           DEY
//   $BF:D9BC  BD 75 13     LDA $1375,X
//   $BF:D9BF  99 05 17     STA $1705,Y
//   $BF:D9C2  22 88 F4 BD  JSL $BD:F488
//   $BF:D9C6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr13_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr13_UnknownSprite_Main_M0X0", 0xBFD970);

    KIT_BLOCK(0xBFD970, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFD970);                   // $BF:D970  JSL $80:9B9C

    KIT_BLOCK(0xBFD974, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0xD9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD974, 0x82))); // $BF:D974  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD974, 0x0B19))); // $BF:D976  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:D979  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $BF:D97A  SBC #$0008
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD974, 0x0B19)));  // $BF:D97D  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFD974, !cpu->flag_n)) goto block_D9C6;        // $BF:D980  BPL $D9C6

    KIT_BLOCK(0xBFD982, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x30}));
    kit_clc(cpu);                                                        // $BF:D982  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BF:D983  ADC #$0010
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD982, 0x0B19)));  // $BF:D986  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFD982, cpu->flag_n)) goto block_D9C6;         // $BF:D989  BMI $D9C6

    KIT_BLOCK(0xBFD98B, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0xD9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD98B, 0x0BC1))); // $BF:D98B  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:D98E  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $BF:D98F  SBC #$0008
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD98B, 0x0BC1)));  // $BF:D992  CMP $0BC1,Y
    if (kit_branch(cpu, 0xBFD98B, !cpu->flag_n)) goto block_D9C6;        // $BF:D995  BPL $D9C6

    KIT_BLOCK(0xBFD997, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x30}));
    kit_clc(cpu);                                                        // $BF:D997  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BF:D998  ADC #$0010
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD997, 0x0BC1)));  // $BF:D99B  CMP $0BC1,Y
    if (kit_branch(cpu, 0xBFD997, cpu->flag_n)) goto block_D9C6;         // $BF:D99E  BMI $D9C6

    KIT_BLOCK(0xBFD9A0, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD9A0, 0x12A5))); // $BF:D9A0  LDA $12A5,Y
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:D9A3  AND #$0101
    kit_cmp16(cpu, 0x0101);                                              // $BF:D9A6  CMP #$0101
    if (kit_branch(cpu, 0xBFD9A0, !cpu->flag_z)) goto block_D9C6;        // $BF:D9A9  BNE $D9C6

    KIT_BLOCK(0xBFD9AB, kit_cycles(kW16, kW16, {0xB9, 0x25, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD9AB, 0x1209))); // $BF:D9AB  LDA $1209,Y
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD9AB, 0x07))); // $BF:D9AE  AND $07
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD9AB, 0xF3)));        // $BF:D9B0  CMP $F3
    if (kit_branch(cpu, 0xBFD9AB, cpu->flag_z)) goto block_D9C6;         // $BF:D9B2  BEQ $D9C6

    KIT_BLOCK(0xBFD9B4, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x88, 0x88, 0xBD, 0x99, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x001B);                                    // $BF:D9B4  LDA #$001B
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:D9B7  STA $1029,Y
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D9BA  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D9BB  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD9B4, 0x1375)));  // $BF:D9BC  LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $BF:D9BF  STA $1705,Y
    KIT_JSL(lbl::CODE_BDF488, 0xBFD9C2);                                 // $BF:D9C2  JSL $BD:F488

block_D9C6:
    KIT_BLOCK(0xBFD9C6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD9C6);                                                   // $BF:D9C6  RTL
}
