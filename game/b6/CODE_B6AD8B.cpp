// Line-guided platform, state 3: out of fuel, shaking. A platform without fuel use ($14F9,X = 0)
// runs the final state CODE_B6ADEB in the same frame (branch at $B6:AD90). Else the pause check
// (carry clear: nothing more), the movement chain as in state 2, then the shake: the high byte of
// the accumulator $0FC1,X added to x, negated while bit 1 of FrameCounter is set. The accumulator
// then grows by $10: reaching $0480 passes to state 4 (the accumulator and the gauge left alone),
// otherwise it is stored and a gauge step runs; a level above 0 again (Z clear) goes back to state
// 2.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:ADEB) fixes their length.
// free bytes: $B6:AD8B-$AD8C LDX $82 direct page (shortest)
// free bytes: $B6:ADB1-$ADB2 LDX $82 direct page (shortest)
// free bytes: $B6:ADBA-$ADBB LDA $28 direct page (shortest)
// free bytes: $B6:ADBC-$ADBE AND #$0002 for the step's bit test (mnemonic)
// free bytes: $B6:ADC5 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:ADB3-$ADB8 LDA $0FC2,X, AND #$00FF for the high byte of $0FC1,X as a word (shortest)
// free bytes: $B6:ADB9 TAY to keep the amplitude across the frame-bit test: the stated call at $B6:ADDE leaves 30 bytes from $B6:ADB1 for the shake (shortest)
// free bytes: $B6:ADC1-$ADC6 TYA, EOR #$FFFF, INC A, TAY for a := $10000 - a (shortest)
// free bytes: $B6:ADC7 TYA, the amplitude back in A for the add (shortest)
// free bytes: $B6:ADD6-$ADD8 CMP #$0480 for "bit 15 of v - $0480" with v kept in A for the store (shortest)
// stated at: $B6:AD90 BEQ CODE_B6ADEB
// stated at: $B6:AD92 JSR CODE_B6AF34
// stated at: $B6:AD97 JSR CODE_B6AE58
// stated at: $B6:AD9A JSR CODE_B6AEAE
// stated at: $B6:AD9D JSL CODE_B6AAB7
// stated at: $B6:ADA1 JSR CODE_B6AEBE
// stated at: $B6:ADA4 JSL CODE_BFEAA8
// stated at: $B6:ADA8 JSR CODE_B6AD1E
// stated at: $B6:ADAB JSR CODE_B6AE72
// stated at: $B6:ADAE JSR CODE_B6AEDF
// stated at: $B6:ADDE JSR CODE_B6AF9C
// stated at: $B6:ADE6 RTL
// stated at: $B6:ADEA RTL
//
// precision: reconstructed
//
//   $B6:AD8B  A6 82        LDX $82
//   $B6:AD8D  BD F9 14     LDA $14F9,X
//   $B6:AD90  F0 59        BEQ $ADEB
//   $B6:AD92  20 34 AF     JSR $AF34
//   $B6:AD95  90 4F        BCC $ADE6
//   $B6:AD97  20 58 AE     JSR $AE58
//   $B6:AD9A  20 AE AE     JSR $AEAE
//   $B6:AD9D  22 B7 AA B6  JSL $B6:AAB7
//   $B6:ADA1  20 BE AE     JSR $AEBE
//   $B6:ADA4  22 A8 EA BF  JSL $BF:EAA8
//   $B6:ADA8  20 1E AD     JSR $AD1E
//   $B6:ADAB  20 72 AE     JSR $AE72
//   $B6:ADAE  20 DF AE     JSR $AEDF
//   $B6:ADB1  A6 82        LDX $82
//   $B6:ADB3  BD C2 0F     LDA $0FC2,X
//   $B6:ADB6  29 FF 00     AND #$00FF
//   $B6:ADB9  A8           TAY
//   $B6:ADBA  A5 28        LDA $28
//   $B6:ADBC  29 02 00     AND #$0002
//   $B6:ADBF  F0 06        BEQ $ADC7
//   $B6:ADC1  98           TYA
//   $B6:ADC2  49 FF FF     EOR #$FFFF
//   $B6:ADC5  1A           INC A
//   $B6:ADC6  A8           TAY
//   $B6:ADC7  98           TYA
//   $B6:ADC8  18           CLC
//   $B6:ADC9  7D 19 0B     ADC $0B19,X
//   $B6:ADCC  9D 19 0B     STA $0B19,X
//   $B6:ADCF  BD C1 0F     LDA $0FC1,X
//   $B6:ADD2  18           CLC
//   $B6:ADD3  69 10 00     ADC #$0010
//   $B6:ADD6  C9 80 04     CMP #$0480
//   $B6:ADD9  10 0C        BPL $ADE7
//   $B6:ADDB  9D C1 0F     STA $0FC1,X
//   $B6:ADDE  20 9C AF     JSR $AF9C
//   $B6:ADE1  F0 03        BEQ $ADE6
//   $B6:ADE3  DE 29 10     DEC $1029,X
//   $B6:ADE6  6B           RTL
//   $B6:ADE7  FE 29 10     INC $1029,X
//   $B6:ADEA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AD8B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AD8B_M0X0", 0xB6AD8B);

    KIT_BLOCK(0xB6AD8B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AD8B, 0x82))); // $B6:AD8B  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AD8B, 0x14F9)));  // $B6:AD8D  LDA $14F9,X
    if (kit_branch(cpu, 0xB6AD8B, cpu->flag_z)) KIT_JMP(lbl::CODE_B6ADEB, 0xB6AD90); // $B6:AD90  BEQ $ADEB

    KIT_BLOCK(0xB6AD92, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF34, 0xB6AD92);                                 // $B6:AD92  JSR $AF34

    KIT_BLOCK(0xB6AD95, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6AD95, !cpu->flag_c)) goto block_ADE6;        // $B6:AD95  BCC $ADE6

    KIT_BLOCK(0xB6AD97, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6AD97);                                 // $B6:AD97  JSR $AE58

    KIT_BLOCK(0xB6AD9A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6AD9A);                                 // $B6:AD9A  JSR $AEAE

    KIT_BLOCK(0xB6AD9D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6AD9D);                                 // $B6:AD9D  JSL $B6:AAB7

    KIT_BLOCK(0xB6ADA1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ADA1);                                 // $B6:ADA1  JSR $AEBE

    KIT_BLOCK(0xB6ADA4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ADA4);                                 // $B6:ADA4  JSL $BF:EAA8

    KIT_BLOCK(0xB6ADA8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AD1E, 0xB6ADA8);                                 // $B6:ADA8  JSR $AD1E

    KIT_BLOCK(0xB6ADAB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE72, 0xB6ADAB);                                 // $B6:ADAB  JSR $AE72

    KIT_BLOCK(0xB6ADAE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6ADAE);                                 // $B6:ADAE  JSR $AEDF

    KIT_BLOCK(0xB6ADB1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xA8, 0xA5, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ADB1, 0x82))); // $B6:ADB1  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6ADB1, 0x0FC2))); // $B6:ADB3  LDA $0FC2,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:ADB6  AND #$00FF
    kit_tay16<kNoFlags>(cpu);                                            // $B6:ADB9  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ADB1, 0x28))); // $B6:ADBA  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $B6:ADBC  AND #$0002
    if (kit_branch(cpu, 0xB6ADB1, cpu->flag_z)) goto block_ADC7;         // $B6:ADBF  BEQ $ADC7

    KIT_BLOCK(0xB6ADC1, kit_cycles(kW16, kW16, {0x98, 0x49, 0x1A, 0xA8}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:ADC1  TYA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:ADC2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:ADC5  INC A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:ADC6  TAY

block_ADC7:
    KIT_BLOCK(0xB6ADC7, kit_cycles(kW16, kW16, {0x98, 0x18, 0x7D, 0x9D, 0xBD, 0x18, 0x69, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:ADC7  TYA
    kit_clc(cpu);                                                        // $B6:ADC8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6ADC7, 0x0B19))); // $B6:ADC9  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:ADCC  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6ADC7, 0x0FC1))); // $B6:ADCF  LDA $0FC1,X
    kit_clc(cpu);                                                        // $B6:ADD2  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $B6:ADD3  ADC #$0010
    kit_cmp16(cpu, 0x0480);                                              // $B6:ADD6  CMP #$0480
    if (kit_branch(cpu, 0xB6ADC7, !cpu->flag_n)) goto block_ADE7;        // $B6:ADD9  BPL $ADE7

    KIT_BLOCK(0xB6ADDB, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:ADDB  STA $0FC1,X
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ADDE);                                 // $B6:ADDE  JSR $AF9C

    KIT_BLOCK(0xB6ADE1, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6ADE1, cpu->flag_z)) goto block_ADE6;         // $B6:ADE1  BEQ $ADE6

    KIT_BLOCK(0xB6ADE3, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:ADE3  DEC $1029,X

block_ADE6:
    KIT_BLOCK(0xB6ADE6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ADE6);                                                   // $B6:ADE6  RTL

block_ADE7:
    KIT_BLOCK(0xB6ADE7, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:ADE7  INC $1029,X
    KIT_RTL(0xB6ADEA);                                                   // $B6:ADEA  RTL
}
