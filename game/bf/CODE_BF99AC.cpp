// Hero state held by the partner's state $25: marks the frame in bit 15 of
// $1271 (before anything else, on every path). While the partner (slot
// offset XOR 6) is in state $25 the hero takes over its facing (bit 14
// only) and position, and its displayed frame through the one-to-one
// mapping of the two heroes' frame ranges ($0DC0-$0DD7 of the partner to
// $0714-$072B for the first hero, $0714-$072B to $0DC0-$0DD7 for the
// second); a frame outside the range makes the hero follow the partner's
// animation $5C or $5D (started unless already running, then advanced),
// any other animation changes nothing further. Once the partner is in any
// other state the hero takes state 2 and animation 7 and the follow path
// is rebuilt. Entered by the hero state dispatcher's tail jump with Y =
// CurrentSpriteSlot; its RTL returns into the sprite pass.
//
// free bytes: none
// stated at: $BF:99AC block
// stated at: $BF:99C3 block
// stated at: $BF:99E3 block
// stated at: $BF:99EC block
// stated at: $BF:99F1 block
// stated at: $BF:99F9 block
// stated at: $BF:9A02 block
// stated at: $BF:9A07 block
// stated at: $BF:9A0F block
// stated at: $BF:9A19 block
// stated at: $BF:9A21 block
// stated at: $BF:9A22 block
// stated at: $BF:9A22 JSR CODE_BFA9B3
// stated at: $BF:9A25 block
// stated at: $BF:9A25 JSL Anim_Advance
// stated at: $BF:9A29 block
// stated at: $BF:9A2A block
// stated at: $BF:9A33 JSL Player_SetAnimation
// stated at: $BF:9A37 block
// stated at: $BF:9A37 JSL CODE_BCB872
// stated at: $BF:9A3B block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9A22,
// $9A25, $9A33, $9A37), its seventeen resume points and the next routine
// at $9A3C fix every instruction length. The animation tests load the
// number into A and compare it with the partner's word, so A holds it at
// the call.
//
//   $BF:99AC  B9 71 12     LDA $1271,Y
//   $BF:99AF  09 00 80     ORA #$8000
//   $BF:99B2  99 71 12     STA $1271,Y
//   $BF:99B5  BB           TYX
//   $BF:99B6  98           TYA
//   $BF:99B7  49 06 00     EOR #$0006
//   $BF:99BA  A8           TAY
//   $BF:99BB  B9 29 10     LDA $1029,Y
//   $BF:99BE  C9 25 00     CMP #$0025
//   $BF:99C1  D0 67        BNE $9A2A
//   $BF:99C3  B9 69 0C     LDA $0C69,Y
//   $BF:99C6  5D 69 0C     EOR $0C69,X
//   $BF:99C9  29 00 40     AND #$4000
//   $BF:99CC  5D 69 0C     EOR $0C69,X
//   $BF:99CF  9D 69 0C     STA $0C69,X
//   $BF:99D2  B9 19 0B     LDA $0B19,Y
//   $BF:99D5  9D 19 0B     STA $0B19,X
//   $BF:99D8  B9 C1 0B     LDA $0BC1,Y
//   $BF:99DB  9D C1 0B     STA $0BC1,X
//   $BF:99DE  E0 02 00     CPX #$0002
//   $BF:99E1  D0 16        BNE $99F9
//   $BF:99E3  B9 11 0D     LDA $0D11,Y
//   $BF:99E6  38           SEC
//   $BF:99E7  E9 C0 0D     SBC #$0DC0
//   $BF:99EA  30 23        BMI $9A0F
//   $BF:99EC  C9 18 00     CMP #$0018
//   $BF:99EF  10 1E        BPL $9A0F
//   $BF:99F1  18           CLC
//   $BF:99F2  69 14 07     ADC #$0714
//   $BF:99F5  9D 11 0D     STA $0D11,X
//   $BF:99F8  6B           RTL
//   $BF:99F9  B9 11 0D     LDA $0D11,Y
//   $BF:99FC  38           SEC
//   $BF:99FD  E9 14 07     SBC #$0714
//   $BF:9A00  30 0D        BMI $9A0F
//   $BF:9A02  C9 18 00     CMP #$0018
//   $BF:9A05  10 08        BPL $9A0F
//   $BF:9A07  18           CLC
//   $BF:9A08  69 C0 0D     ADC #$0DC0
//   $BF:9A0B  9D 11 0D     STA $0D11,X
//   $BF:9A0E  6B           RTL
//   $BF:9A0F  88           DEY
//   $BF:9A10  88           DEY
//   $BF:9A11  A9 5C 00     LDA #$005C
//   $BF:9A14  D9 AD 16     CMP $16AD,Y
//   $BF:9A17  F0 09        BEQ $9A22
//   $BF:9A19  A9 5D 00     LDA #$005D
//   $BF:9A1C  D9 AD 16     CMP $16AD,Y
//   $BF:9A1F  F0 01        BEQ $9A22
//   $BF:9A21  6B           RTL
//   $BF:9A22  20 B3 A9     JSR $A9B3
//   $BF:9A25  22 E1 80 BE  JSL $BE:80E1
//   $BF:9A29  6B           RTL
//   $BF:9A2A  A9 02 00     LDA #$0002
//   $BF:9A2D  9D 29 10     STA $1029,X
//   $BF:9A30  A9 07 00     LDA #$0007
//   $BF:9A33  22 A4 80 BE  JSL $BE:80A4
//   $BF:9A37  22 72 B8 BC  JSL $BC:B872
//   $BF:9A3B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF99AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF99AC_M0X0", 0xBF99AC);

    KIT_BLOCK(0xBF99AC, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xBB, 0x98, 0x49, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99AC, 0x1271))); // $BF:99AC  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:99AF  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:99B2  STA $1271,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:99B5  TYX
    kit_tya16<kNoFlags>(cpu);                                            // $BF:99B6  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:99B7  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:99BA  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99AC, 0x1029))); // $BF:99BB  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0025);                             // $BF:99BE  CMP #$0025
    if (kit_branch(cpu, 0xBF99AC, !cpu->flag_z)) goto block_9A2A;        // $BF:99C1  BNE $9A2A

    KIT_BLOCK(0xBF99C3, kit_cycles(kW16, kW16, {0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99C3, 0x0C69))); // $BF:99C3  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF99C3, 0x0C69))); // $BF:99C6  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:99C9  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF99C3, 0x0C69))); // $BF:99CC  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:99CF  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99C3, 0x0B19))); // $BF:99D2  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:99D5  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99C3, 0x0BC1))); // $BF:99D8  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:99DB  STA $0BC1,X
    kit_cpx16<kFlagZ>(cpu, 0x0002);                                      // $BF:99DE  CPX #$0002
    if (kit_branch(cpu, 0xBF99C3, !cpu->flag_z)) goto block_99F9;        // $BF:99E1  BNE $99F9

    KIT_BLOCK(0xBF99E3, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99E3, 0x0D11))); // $BF:99E3  LDA $0D11,Y
    kit_sec(cpu);                                                        // $BF:99E6  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x0DC0);                             // $BF:99E7  SBC #$0DC0
    if (kit_branch(cpu, 0xBF99E3, cpu->flag_n)) goto block_9A0F;         // $BF:99EA  BMI $9A0F

    KIT_BLOCK(0xBF99EC, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x0018);                                      // $BF:99EC  CMP #$0018
    if (kit_branch(cpu, 0xBF99EC, !cpu->flag_n)) goto block_9A0F;        // $BF:99EF  BPL $9A0F

    KIT_BLOCK(0xBF99F1, kit_cycles(kW16, kW16, {0x18, 0x69, 0x9D, 0x6B}));
    kit_clc(cpu);                                                        // $BF:99F1  CLC
    kit_adc16(cpu, 0x0714);                                              // $BF:99F2  ADC #$0714
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:99F5  STA $0D11,X
    KIT_RTL(0xBF99F8);                                                   // $BF:99F8  RTL

block_99F9:
    KIT_BLOCK(0xBF99F9, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF99F9, 0x0D11))); // $BF:99F9  LDA $0D11,Y
    kit_sec(cpu);                                                        // $BF:99FC  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x0714);                             // $BF:99FD  SBC #$0714
    if (kit_branch(cpu, 0xBF99F9, cpu->flag_n)) goto block_9A0F;         // $BF:9A00  BMI $9A0F

    KIT_BLOCK(0xBF9A02, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x0018);                                      // $BF:9A02  CMP #$0018
    if (kit_branch(cpu, 0xBF9A02, !cpu->flag_n)) goto block_9A0F;        // $BF:9A05  BPL $9A0F

    KIT_BLOCK(0xBF9A07, kit_cycles(kW16, kW16, {0x18, 0x69, 0x9D, 0x6B}));
    kit_clc(cpu);                                                        // $BF:9A07  CLC
    kit_adc16(cpu, 0x0DC0);                                              // $BF:9A08  ADC #$0DC0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:9A0B  STA $0D11,X
    KIT_RTL(0xBF9A0E);                                                   // $BF:9A0E  RTL

block_9A0F:
    KIT_BLOCK(0xBF9A0F, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA9, 0xD9, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9A0F  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9A10  DEY
    kit_lda16<kNoFlags>(cpu, 0x005C);                                    // $BF:9A11  LDA #$005C
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A0F, 0x16AD)));  // $BF:9A14  CMP $16AD,Y
    if (kit_branch(cpu, 0xBF9A0F, cpu->flag_z)) goto block_9A22;         // $BF:9A17  BEQ $9A22

    KIT_BLOCK(0xBF9A19, kit_cycles(kW16, kW16, {0xA9, 0xD9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x005D);                                    // $BF:9A19  LDA #$005D
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A19, 0x16AD)));  // $BF:9A1C  CMP $16AD,Y
    if (kit_branch(cpu, 0xBF9A19, cpu->flag_z)) goto block_9A22;         // $BF:9A1F  BEQ $9A22

    KIT_BLOCK(0xBF9A21, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9A21);                                                   // $BF:9A21  RTL

block_9A22:
    KIT_BLOCK(0xBF9A22, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA9B3, 0xBF9A22);                                 // $BF:9A22  JSR $A9B3

    KIT_BLOCK(0xBF9A25, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9A25);                                // $BF:9A25  JSL $BE:80E1

    KIT_BLOCK(0xBF9A29, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9A29);                                                   // $BF:9A29  RTL

block_9A2A:
    KIT_BLOCK(0xBF9A2A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:9A2A  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9A2D  STA $1029,X
    kit_lda16(cpu, 0x0007);                                              // $BF:9A30  LDA #$0007
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9A33);                         // $BF:9A33  JSL $BE:80A4

    KIT_BLOCK(0xBF9A37, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF9A37);                                 // $BF:9A37  JSL $BC:B872

    KIT_BLOCK(0xBF9A3B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9A3B);                                                   // $BF:9A3B  RTL
}
