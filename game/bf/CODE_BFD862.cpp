// Collected-banana effect (X = the collected item's slot): screen x =
// $0B19,X - 10 - camera x, at most 255; screen y = YReference - ($0BC1,X +
// 11) - camera y, at most 240. With both not negative, a banana sprite is
// spawned into an extra slot (init script $B5:8795) with $0BC1 and $0B19 =
// the screen words (coordinate x 256) and the steps $13E9 and $1375 = minus
// a sixteenth of them, carry clear; no free slot returns carry set with
// both pushed words pulled. An item left of or above the screen is counted
// at once (CODE_BFD8DE with A = 1), carry clear.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix the instruction lengths (the order of CLC and the loads of
// steps 1 and 4 is not fixed by them).
//
// free bytes: $BF:D885 $4A direct page, not absolute $004A (shortest)
// free bytes: $BF:D8A1 $86 direct page, not absolute $0086 (shortest)
// stated at: $BF:D86F block
// stated at: $BF:D874 block
// stated at: $BF:D877 block
// stated at: $BF:D88D block
// stated at: $BF:D892 block
// stated at: $BF:D895 block
// stated at: $BF:D89A JSL CODE_B58037
// stated at: $BF:D89E block
// stated at: $BF:D8A1 block
// stated at: $BF:D8C1 RTL
// stated at: $BF:D8C2 block
// stated at: $BF:D8C3 RTL
// stated at: $BF:D8C4 block
// stated at: $BF:D8C5 block
// stated at: $BF:D8C8 JSR CODE_BFD8DE
// stated at: $BF:D8CB block
// stated at: $BF:D8CC RTL
//
// precision: reconstructed
//
//   $BF:D862  18           CLC
//   $BF:D863  A9 F6 FF     LDA #$FFF6
//   $BF:D866  7D 19 0B     ADC $0B19,X
//   $BF:D869  38           SEC
//   $BF:D86A  ED 8B 08     SBC $088B
//   $BF:D86D  30 56        BMI $D8C5
//   $BF:D86F  C9 00 01     CMP #$0100
//   $BF:D872  30 03        BMI $D877
//   $BF:D874  A9 FF 00     LDA #$00FF
//   $BF:D877  EB           XBA
//   $BF:D878  48           PHA
//   $BF:D879  18           CLC
//   $BF:D87A  A9 0B 00     LDA #$000B
//   $BF:D87D  7D C1 0B     ADC $0BC1,X
//   $BF:D880  49 FF FF     EOR #$FFFF
//   $BF:D883  1A           INC A
//   $BF:D884  18           CLC
//   $BF:D885  65 4A        ADC $4A
//   $BF:D887  38           SEC
//   $BF:D888  ED 95 08     SBC $0895
//   $BF:D88B  30 37        BMI $D8C4
//   $BF:D88D  C9 F0 00     CMP #$00F0
//   $BF:D890  30 03        BMI $D895
//   $BF:D892  A9 F0 00     LDA #$00F0
//   $BF:D895  EB           XBA
//   $BF:D896  48           PHA
//   $BF:D897  A0 95 87     LDY #$8795
//   $BF:D89A  22 37 80 B5  JSL $B5:8037
//   $BF:D89E  68           PLA
//   $BF:D89F  B0 21        BCS $D8C2
//   $BF:D8A1  A4 86        LDY $86
//   $BF:D8A3  99 C1 0B     STA $0BC1,Y
//   $BF:D8A6  4A           LSR A
//   $BF:D8A7  4A           LSR A
//   $BF:D8A8  4A           LSR A
//   $BF:D8A9  4A           LSR A
//   $BF:D8AA  49 FF FF     EOR #$FFFF
//   $BF:D8AD  1A           INC A
//   $BF:D8AE  99 E9 13     STA $13E9,Y
//   $BF:D8B1  68           PLA
//   $BF:D8B2  99 19 0B     STA $0B19,Y
//   $BF:D8B5  4A           LSR A
//   $BF:D8B6  4A           LSR A
//   $BF:D8B7  4A           LSR A
//   $BF:D8B8  4A           LSR A
//   $BF:D8B9  49 FF FF     EOR #$FFFF
//   $BF:D8BC  1A           INC A
//   $BF:D8BD  99 75 13     STA $1375,Y
//   $BF:D8C0  18           CLC
//   $BF:D8C1  6B           RTL
//   $BF:D8C2  68           PLA
//   $BF:D8C3  6B           RTL
//   $BF:D8C4  68           PLA
//   $BF:D8C5  A9 01 00     LDA #$0001
//   $BF:D8C8  20 DE D8     JSR $D8DE
//   $BF:D8CB  18           CLC
//   $BF:D8CC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD862_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD862_M0X0", 0xBFD862);

    KIT_BLOCK(0xBFD862, kit_cycles(kW16, kW16, {0x18, 0xA9, 0x7D, 0x38, 0xED, 0x30}));
    kit_clc(cpu);                                                        // $BF:D862  CLC
    kit_lda16<kNoFlags>(cpu, 0xFFF6);                                    // $BF:D863  LDA #$FFF6
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD862, 0x0B19))); // $BF:D866  ADC $0B19,X
    kit_sec(cpu);                                                        // $BF:D869  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BF:D86A  SBC $088B
    if (kit_branch(cpu, 0xBFD862, cpu->flag_n)) goto block_D8C5;         // $BF:D86D  BMI $D8C5

    KIT_BLOCK(0xBFD86F, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN>(cpu, 0x0100);                                      // $BF:D86F  CMP #$0100
    if (kit_branch(cpu, 0xBFD86F, cpu->flag_n)) goto block_D877;         // $BF:D872  BMI $D877

    KIT_BLOCK(0xBFD874, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00FF);                                    // $BF:D874  LDA #$00FF

block_D877:
    KIT_BLOCK(0xBFD877, kit_cycles(kW16, kW16, {0xEB, 0x48, 0x18, 0xA9, 0x7D, 0x49, 0x1A, 0x18, 0x65, 0x38, 0xED, 0x30}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:D877  XBA
    kit_pha16(cpu);                                                      // $BF:D878  PHA
    kit_clc(cpu);                                                        // $BF:D879  CLC
    kit_lda16<kNoFlags>(cpu, 0x000B);                                    // $BF:D87A  LDA #$000B
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD877, 0x0BC1))); // $BF:D87D  ADC $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D880  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:D883  INC A
    kit_clc(cpu);                                                        // $BF:D884  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD877, 0x4A))); // $BF:D885  ADC $4A
    kit_sec(cpu);                                                        // $BF:D887  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $BF:D888  SBC $0895
    if (kit_branch(cpu, 0xBFD877, cpu->flag_n)) goto block_D8C4;         // $BF:D88B  BMI $D8C4

    KIT_BLOCK(0xBFD88D, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x00F0);                             // $BF:D88D  CMP #$00F0
    if (kit_branch(cpu, 0xBFD88D, cpu->flag_n)) goto block_D895;         // $BF:D890  BMI $D895

    KIT_BLOCK(0xBFD892, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00F0);                                    // $BF:D892  LDA #$00F0

block_D895:
    KIT_BLOCK(0xBFD895, kit_cycles(kW16, kW16, {0xEB, 0x48, 0xA0, 0x22}));
    kit_xba<kNoFlags>(cpu);                                              // $BF:D895  XBA
    kit_pha16(cpu);                                                      // $BF:D896  PHA
    kit_ldy16(cpu, 0x8795);                                              // $BF:D897  LDY #$8795
    KIT_JSL(lbl::CODE_B58037, 0xBFD89A);                                 // $BF:D89A  JSL $B5:8037

    KIT_BLOCK(0xBFD89E, kit_cycles(kW16, kW16, {0x68, 0xB0}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:D89E  PLA
    if (kit_branch(cpu, 0xBFD89E, cpu->flag_c)) goto block_D8C2;         // $BF:D89F  BCS $D8C2

    KIT_BLOCK(0xBFD8A1, kit_cycles(kW16, kW16, {0xA4, 0x99, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x99, 0x68, 0x99, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x99, 0x18, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD8A1, 0x86))); // $BF:D8A1  LDY $86
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:D8A3  STA $0BC1,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8A6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8A7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8A8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8A9  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D8AA  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:D8AD  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:D8AE  STA $13E9,Y
    kit_pla16<kNoFlags>(cpu);                                            // $BF:D8B1  PLA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:D8B2  STA $0B19,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8B5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8B6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8B7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:D8B8  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D8B9  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:D8BC  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:D8BD  STA $1375,Y
    kit_clc(cpu);                                                        // $BF:D8C0  CLC
    KIT_RTL(0xBFD8C1);                                                   // $BF:D8C1  RTL

block_D8C2:
    KIT_BLOCK(0xBFD8C2, kit_cycles(kW16, kW16, {0x68, 0x6B}));
    kit_pla16(cpu);                                                      // $BF:D8C2  PLA
    KIT_RTL(0xBFD8C3);                                                   // $BF:D8C3  RTL

block_D8C4:
    KIT_BLOCK(0xBFD8C4, kit_cycles(kW16, kW16, {0x68}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:D8C4  PLA

block_D8C5:
    KIT_BLOCK(0xBFD8C5, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:D8C5  LDA #$0001
    KIT_JSR(lbl::CODE_BFD8DE, 0xBFD8C8);                                 // $BF:D8C8  JSR $D8DE

    KIT_BLOCK(0xBFD8CB, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:D8CB  CLC
    KIT_RTL(0xBFD8CC);                                                   // $BF:D8CC  RTL
}
