// Snowflake: sways by the periodic table's word for the phase (FrameCounter x 8 + slot offset, AND
// $FF), moves by its speeds, steps its tile bits (an ordinary flake counts bits 0-1 with its tile
// group, by count $1375 AND 3, in bits 2-4; the last flake, count 0, counts bits 1-2 with bit 3
// set), then tests the window 32 pixels beyond each side of the view and 32 lines below it.
// Outside it, while FadeState $1DF3 AND 7 is 5, the flake wraps: 320 pixels sideways, or from the
// bottom 288 lines up with a new random x and X speed (the last flake 256 lines higher still,
// falling at $FB00); in any other fade state it is removed (CODE_BDF44B). The top of the view is
// not tested.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B10) fixes their length.
// free bytes: $B6:9A04-$9A05 LDX $82 direct page (shortest)
// free bytes: $B6:9A06-$9A07 LDA $28 direct page (shortest)
// free bytes: $B6:9A0C-$9A0D ADC $82 direct page (shortest)
// free bytes: $B6:9A0E-$9A10 AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:9A1B-$9A1C LDX $82 direct page (shortest)
// free bytes: $B6:9A24-$9A26 AND #$000C for the step's bit test (mnemonic)
// free bytes: $B6:9A2D-$9A2E STA $4C direct page (shortest)
// free bytes: $B6:9A32 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9A36-$9A38 AND #$0003 for the step's bit test (mnemonic)
// free bytes: $B6:9A3C-$9A3E AND #$FFE3 for the step's bit test (mnemonic)
// free bytes: $B6:9A3F-$9A40 ORA $4C direct page (shortest)
// free bytes: $B6:9A44-$9A45 BRA $9A5A over JMP (shortest)
// free bytes: $B6:9A49 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9A4A INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:9A4E-$9A50 AND #$0006 for the step's bit test (mnemonic)
// free bytes: $B6:9A72-$9A74 AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:9A88-$9A89 BRA $9AA3 over JMP (shortest)
// free bytes: $B6:9A8D-$9A8F AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:9AA3-$9AA4 LDA $4A direct page (shortest)
// free bytes: $B6:9AAD-$9AAE STA $76 direct page (shortest)
// free bytes: $B6:9AB6-$9AB7 CMP $76 direct page (shortest)
// free bytes: $B6:9ABE-$9AC0 AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:9AD8-$9ADA AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:9AE6-$9AE8 AND #$01FF for the step's bit test (mnemonic)
// free bytes: $B6:9A6D-$9A6E BPL to the vertical test for a flake inside the right edge, the right-side wrap placed next and the left one last, with X still the slot from the tile step: the other orders run past the next label (shortest)
//
// precision: reconstructed
//
//   $B6:9A04  A6 82        LDX $82
//   $B6:9A06  A5 28        LDA $28
//   $B6:9A08  0A           ASL A
//   $B6:9A09  0A           ASL A
//   $B6:9A0A  0A           ASL A
//   $B6:9A0B  18           CLC
//   $B6:9A0C  65 82        ADC $82
//   $B6:9A0E  29 FF 00     AND #$00FF
//   $B6:9A11  22 D0 BC BC  JSL $BC:BCD0
//   $B6:9A15  20 10 9B     JSR $9B10
//   $B6:9A18  20 90 93     JSR $9390
//   $B6:9A1B  A6 82        LDX $82
//   $B6:9A1D  BD 75 13     LDA $1375,X
//   $B6:9A20  F0 24        BEQ $9A46
//   $B6:9A22  0A           ASL A
//   $B6:9A23  0A           ASL A
//   $B6:9A24  29 0C 00     AND #$000C
//   $B6:9A27  C9 08 00     CMP #$0008
//   $B6:9A2A  30 01        BMI $9A2D
//   $B6:9A2C  0A           ASL A
//   $B6:9A2D  85 4C        STA $4C
//   $B6:9A2F  BD 69 0C     LDA $0C69,X
//   $B6:9A32  1A           INC A
//   $B6:9A33  5D 69 0C     EOR $0C69,X
//   $B6:9A36  29 03 00     AND #$0003
//   $B6:9A39  5D 69 0C     EOR $0C69,X
//   $B6:9A3C  29 E3 FF     AND #$FFE3
//   $B6:9A3F  05 4C        ORA $4C
//   $B6:9A41  9D 69 0C     STA $0C69,X
//   $B6:9A44  80 14        BRA $9A5A
//   $B6:9A46  BD 69 0C     LDA $0C69,X
//   $B6:9A49  1A           INC A
//   $B6:9A4A  1A           INC A
//   $B6:9A4B  5D 69 0C     EOR $0C69,X
//   $B6:9A4E  29 06 00     AND #$0006
//   $B6:9A51  5D 69 0C     EOR $0C69,X
//   $B6:9A54  09 08 00     ORA #$0008
//   $B6:9A57  9D 69 0C     STA $0C69,X
//   $B6:9A5A  AD 8B 08     LDA $088B
//   $B6:9A5D  38           SEC
//   $B6:9A5E  E9 20 00     SBC #$0020
//   $B6:9A61  DD 19 0B     CMP $0B19,X
//   $B6:9A64  10 24        BPL $9A8A
//   $B6:9A66  18           CLC
//   $B6:9A67  69 40 01     ADC #$0140
//   $B6:9A6A  DD 19 0B     CMP $0B19,X
//   $B6:9A6D  10 34        BPL $9AA3
//   $B6:9A6F  AD F3 1D     LDA $1DF3
//   $B6:9A72  29 07 00     AND #$0007
//   $B6:9A75  C9 05 00     CMP #$0005
//   $B6:9A78  F0 04        BEQ $9A7E
//   $B6:9A7A  5C 4B F4 BD  JML $BD:F44B
//   $B6:9A7E  BD 19 0B     LDA $0B19,X
//   $B6:9A81  38           SEC
//   $B6:9A82  E9 40 01     SBC #$0140
//   $B6:9A85  9D 19 0B     STA $0B19,X
//   $B6:9A88  80 19        BRA $9AA3
//   $B6:9A8A  AD F3 1D     LDA $1DF3
//   $B6:9A8D  29 07 00     AND #$0007
//   $B6:9A90  C9 05 00     CMP #$0005
//   $B6:9A93  F0 04        BEQ $9A99
//   $B6:9A95  5C 4B F4 BD  JML $BD:F44B
//   $B6:9A99  BD 19 0B     LDA $0B19,X
//   $B6:9A9C  18           CLC
//   $B6:9A9D  69 40 01     ADC #$0140
//   $B6:9AA0  9D 19 0B     STA $0B19,X
//   $B6:9AA3  A5 4A        LDA $4A
//   $B6:9AA5  18           CLC
//   $B6:9AA6  69 20 00     ADC #$0020
//   $B6:9AA9  38           SEC
//   $B6:9AAA  FD C1 0B     SBC $0BC1,X
//   $B6:9AAD  85 76        STA $76
//   $B6:9AAF  AD 95 08     LDA $0895
//   $B6:9AB2  18           CLC
//   $B6:9AB3  69 20 01     ADC #$0120
//   $B6:9AB6  C5 76        CMP $76
//   $B6:9AB8  30 01        BMI $9ABB
//   $B6:9ABA  6B           RTL
//   $B6:9ABB  AD F3 1D     LDA $1DF3
//   $B6:9ABE  29 07 00     AND #$0007
//   $B6:9AC1  C9 05 00     CMP #$0005
//   $B6:9AC4  F0 04        BEQ $9ACA
//   $B6:9AC6  5C 4B F4 BD  JML $BD:F44B
//   $B6:9ACA  BD C1 0B     LDA $0BC1,X
//   $B6:9ACD  18           CLC
//   $B6:9ACE  69 20 01     ADC #$0120
//   $B6:9AD1  9D C1 0B     STA $0BC1,X
//   $B6:9AD4  22 4D FA BF  JSL $BF:FA4D
//   $B6:9AD8  29 FF 00     AND #$00FF
//   $B6:9ADB  18           CLC
//   $B6:9ADC  6D 8B 08     ADC $088B
//   $B6:9ADF  9D 19 0B     STA $0B19,X
//   $B6:9AE2  22 4D FA BF  JSL $BF:FA4D
//   $B6:9AE6  29 FF 01     AND #$01FF
//   $B6:9AE9  18           CLC
//   $B6:9AEA  69 00 FB     ADC #$FB00
//   $B6:9AED  9D 89 0E     STA $0E89,X
//   $B6:9AF0  BD 75 13     LDA $1375,X
//   $B6:9AF3  D0 1A        BNE $9B0F
//   $B6:9AF5  BD 89 0E     LDA $0E89,X
//   $B6:9AF8  18           CLC
//   $B6:9AF9  69 00 FE     ADC #$FE00
//   $B6:9AFC  9D 89 0E     STA $0E89,X
//   $B6:9AFF  A9 00 FB     LDA #$FB00
//   $B6:9B02  9D F1 0E     STA $0EF1,X
//   $B6:9B05  BD C1 0B     LDA $0BC1,X
//   $B6:9B08  18           CLC
//   $B6:9B09  69 00 01     ADC #$0100
//   $B6:9B0C  9D C1 0B     STA $0BC1,X
//   $B6:9B0F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69A04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69A04_M0X0", 0xB69A04);

    KIT_BLOCK(0xB69A04, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0x29, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69A04, 0x82))); // $B6:9A04  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69A04, 0x28))); // $B6:9A06  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9A08  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9A09  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9A0A  ASL A
    kit_clc(cpu);                                                        // $B6:9A0B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69A04, 0x82))); // $B6:9A0C  ADC $82
    kit_and16(cpu, 0x00FF);                                              // $B6:9A0E  AND #$00FF
    KIT_JSL(lbl::CODE_BCBCD0, 0xB69A11);                                 // $B6:9A11  JSL $BC:BCD0

    KIT_BLOCK(0xB69A15, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69B10, 0xB69A15);                                 // $B6:9A15  JSR $9B10

    KIT_BLOCK(0xB69A18, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB69A18);                    // $B6:9A18  JSR $9390

    KIT_BLOCK(0xB69A1B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69A1B, 0x82))); // $B6:9A1B  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A1B, 0x1375))); // $B6:9A1D  LDA $1375,X
    if (kit_branch(cpu, 0xB69A1B, cpu->flag_z)) goto block_9A46;         // $B6:9A20  BEQ $9A46

    KIT_BLOCK(0xB69A22, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0xC9, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9A22  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9A23  ASL A
    kit_and16<kNoFlags>(cpu, 0x000C);                                    // $B6:9A24  AND #$000C
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0008);                             // $B6:9A27  CMP #$0008
    if (kit_branch(cpu, 0xB69A22, cpu->flag_n)) goto block_9A2D;         // $B6:9A2A  BMI $9A2D

    KIT_BLOCK(0xB69A2C, kit_cycles(kW16, kW16, {0x0A}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:9A2C  ASL A

block_9A2D:
    KIT_BLOCK(0xB69A2D, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x1A, 0x5D, 0x29, 0x5D, 0x29, 0x05, 0x9D, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69A2D, 0x4C), cpu->a);                // $B6:9A2D  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A2D, 0x0C69))); // $B6:9A2F  LDA $0C69,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9A32  INC A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A2D, 0x0C69))); // $B6:9A33  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0003);                                    // $B6:9A36  AND #$0003
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A2D, 0x0C69))); // $B6:9A39  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xFFE3);                                    // $B6:9A3C  AND #$FFE3
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69A2D, 0x4C)));        // $B6:9A3F  ORA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:9A41  STA $0C69,X
    goto block_9A5A;                                                     // $B6:9A44  BRA $9A5A

block_9A46:
    KIT_BLOCK(0xB69A46, kit_cycles(kW16, kW16, {0xBD, 0x1A, 0x1A, 0x5D, 0x29, 0x5D, 0x09, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A46, 0x0C69))); // $B6:9A46  LDA $0C69,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9A49  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9A4A  INC A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A46, 0x0C69))); // $B6:9A4B  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $B6:9A4E  AND #$0006
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A46, 0x0C69))); // $B6:9A51  EOR $0C69,X
    kit_ora16<kNoFlags>(cpu, 0x0008);                                    // $B6:9A54  ORA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:9A57  STA $0C69,X

block_9A5A:
    KIT_BLOCK(0xB69A5A, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xDD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B6:9A5A  LDA $088B
    kit_sec(cpu);                                                        // $B6:9A5D  SEC
    kit_sbc16<kFlagV>(cpu, 0x0020);                                      // $B6:9A5E  SBC #$0020
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A5A, 0x0B19))); // $B6:9A61  CMP $0B19,X
    if (kit_branch(cpu, 0xB69A5A, !cpu->flag_n)) goto block_9A8A;        // $B6:9A64  BPL $9A8A

    KIT_BLOCK(0xB69A66, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x10}));
    kit_clc(cpu);                                                        // $B6:9A66  CLC
    kit_adc16<kFlagV>(cpu, 0x0140);                                      // $B6:9A67  ADC #$0140
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A66, 0x0B19))); // $B6:9A6A  CMP $0B19,X
    if (kit_branch(cpu, 0xB69A66, !cpu->flag_n)) goto block_9AA3;        // $B6:9A6D  BPL $9AA3

    KIT_BLOCK(0xB69A6F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:9A6F  LDA $1DF3
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:9A72  AND #$0007
    kit_cmp16(cpu, 0x0005);                                              // $B6:9A75  CMP #$0005
    if (kit_branch(cpu, 0xB69A6F, cpu->flag_z)) goto block_9A7E;         // $B6:9A78  BEQ $9A7E

    KIT_BLOCK(0xB69A7A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF44B, 0xB69A7A);                                 // $B6:9A7A  JML $BD:F44B

block_9A7E:
    KIT_BLOCK(0xB69A7E, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A7E, 0x0B19))); // $B6:9A7E  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:9A81  SEC
    kit_sbc16(cpu, 0x0140);                                              // $B6:9A82  SBC #$0140
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9A85  STA $0B19,X
    goto block_9AA3;                                                     // $B6:9A88  BRA $9AA3

block_9A8A:
    KIT_BLOCK(0xB69A8A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:9A8A  LDA $1DF3
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:9A8D  AND #$0007
    kit_cmp16(cpu, 0x0005);                                              // $B6:9A90  CMP #$0005
    if (kit_branch(cpu, 0xB69A8A, cpu->flag_z)) goto block_9A99;         // $B6:9A93  BEQ $9A99

    KIT_BLOCK(0xB69A95, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF44B, 0xB69A95);                                 // $B6:9A95  JML $BD:F44B

block_9A99:
    KIT_BLOCK(0xB69A99, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69A99, 0x0B19))); // $B6:9A99  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:9A9C  CLC
    kit_adc16<kNoFlags>(cpu, 0x0140);                                    // $B6:9A9D  ADC #$0140
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9AA0  STA $0B19,X

block_9AA3:
    KIT_BLOCK(0xB69AA3, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0x18, 0x69, 0xC5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69AA3, 0x4A))); // $B6:9AA3  LDA $4A
    kit_clc(cpu);                                                        // $B6:9AA5  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $B6:9AA6  ADC #$0020
    kit_sec(cpu);                                                        // $B6:9AA9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69AA3, 0x0BC1))); // $B6:9AAA  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69AA3, 0x76), cpu->a);                // $B6:9AAD  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B6:9AAF  LDA $0895
    kit_clc(cpu);                                                        // $B6:9AB2  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $B6:9AB3  ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69AA3, 0x76)));        // $B6:9AB6  CMP $76
    if (kit_branch(cpu, 0xB69AA3, cpu->flag_n)) goto block_9ABB;         // $B6:9AB8  BMI $9ABB

    KIT_BLOCK(0xB69ABA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69ABA);                                                   // $B6:9ABA  RTL

block_9ABB:
    KIT_BLOCK(0xB69ABB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $B6:9ABB  LDA $1DF3
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:9ABE  AND #$0007
    kit_cmp16(cpu, 0x0005);                                              // $B6:9AC1  CMP #$0005
    if (kit_branch(cpu, 0xB69ABB, cpu->flag_z)) goto block_9ACA;         // $B6:9AC4  BEQ $9ACA

    KIT_BLOCK(0xB69AC6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF44B, 0xB69AC6);                                 // $B6:9AC6  JML $BD:F44B

block_9ACA:
    KIT_BLOCK(0xB69ACA, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69ACA, 0x0BC1))); // $B6:9ACA  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:9ACD  CLC
    kit_adc16(cpu, 0x0120);                                              // $B6:9ACE  ADC #$0120
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:9AD1  STA $0BC1,X
    KIT_JSL(lbl::CODE_BFFA4D, 0xB69AD4);                                 // $B6:9AD4  JSL $BF:FA4D

    KIT_BLOCK(0xB69AD8, kit_cycles(kW16, kW16, {0x29, 0x18, 0x6D, 0x9D, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:9AD8  AND #$00FF
    kit_clc(cpu);                                                        // $B6:9ADB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $B6:9ADC  ADC $088B
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9ADF  STA $0B19,X
    KIT_JSL(lbl::CODE_BFFA4D, 0xB69AE2);                                 // $B6:9AE2  JSL $BF:FA4D

    KIT_BLOCK(0xB69AE6, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x9D, 0xBD, 0xD0}));
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $B6:9AE6  AND #$01FF
    kit_clc(cpu);                                                        // $B6:9AE9  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0xFB00);                             // $B6:9AEA  ADC #$FB00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:9AED  STA $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69AE6, 0x1375)));  // $B6:9AF0  LDA $1375,X
    if (kit_branch(cpu, 0xB69AE6, !cpu->flag_z)) goto block_9B0F;        // $B6:9AF3  BNE $9B0F

    KIT_BLOCK(0xB69AF5, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0xA9, 0x9D, 0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69AF5, 0x0E89))); // $B6:9AF5  LDA $0E89,X
    kit_clc(cpu);                                                        // $B6:9AF8  CLC
    kit_adc16<kNoFlags>(cpu, 0xFE00);                                    // $B6:9AF9  ADC #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:9AFC  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0xFB00);                                    // $B6:9AFF  LDA #$FB00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9B02  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69AF5, 0x0BC1))); // $B6:9B05  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:9B08  CLC
    kit_adc16(cpu, 0x0100);                                              // $B6:9B09  ADC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:9B0C  STA $0BC1,X

block_9B0F:
    KIT_BLOCK(0xB69B0F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69B0F);                                                   // $B6:9B0F  RTL
}
