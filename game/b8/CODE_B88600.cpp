// A burst of three bubbles at a sprite, entered by continuation from two
// animation callbacks in their long-call frame; Y = packed offset (low byte
// signed x offset to the right, high byte signed y offset downward), the
// sprite in CurrentSpriteSlot. DP $4C = Y first; x = sign-extended low byte
// (CODE_B88685), mirrored to -x - 8 when the sprite is flipped (bit 14 of
// $0C69); DP $4E = (x + $0B19) << 2; DP $4C = ((sign-extended DP $4D byte +
// YReference) - $0BC1) << 2. Then CODE_B88669 three times: kinds 5, 3, 2 with
// drift words $8010, $800E, $800C, or $80F0, $80F2, $80F4 when flipped. All
// sums wrap at 16 bits.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B88669 exactly.
// free bytes: $B8:8608 BIT $0C69,X for "bit 14 of $0C69,X is set" (V), A kept (mnemonic)
// free bytes: $B8:8631-$8668 each burst's three calls written out, the flipped ones after the RTL of the others (shortest)
//
// precision: reconstructed
//
//   $B8:8600  A6 82        LDX $82
//   $B8:8602  84 4C        STY $4C
//   $B8:8604  98           TYA
//   $B8:8605  20 85 86     JSR $8685
//   $B8:8608  3C 69 0C     BIT $0C69,X
//   $B8:860B  50 07        BVC $8614
//   $B8:860D  49 FF FF     EOR #$FFFF
//   $B8:8610  38           SEC
//   $B8:8611  E9 07 00     SBC #$0007
//   $B8:8614  18           CLC
//   $B8:8615  7D 19 0B     ADC $0B19,X
//   $B8:8618  0A           ASL A
//   $B8:8619  0A           ASL A
//   $B8:861A  85 4E        STA $4E
//   $B8:861C  A5 4D        LDA $4D
//   $B8:861E  20 85 86     JSR $8685
//   $B8:8621  18           CLC
//   $B8:8622  65 4A        ADC $4A
//   $B8:8624  38           SEC
//   $B8:8625  FD C1 0B     SBC $0BC1,X
//   $B8:8628  0A           ASL A
//   $B8:8629  0A           ASL A
//   $B8:862A  85 4C        STA $4C
//   $B8:862C  3C 69 0C     BIT $0C69,X
//   $B8:862F  70 1C        BVS $864D
//   $B8:8631  A0 10 80     LDY #$8010
//   $B8:8634  A9 05 00     LDA #$0005
//   $B8:8637  20 69 86     JSR $8669
//   $B8:863A  A0 0E 80     LDY #$800E
//   $B8:863D  A9 03 00     LDA #$0003
//   $B8:8640  20 69 86     JSR $8669
//   $B8:8643  A0 0C 80     LDY #$800C
//   $B8:8646  A9 02 00     LDA #$0002
//   $B8:8649  20 69 86     JSR $8669
//   $B8:864C  6B           RTL
//   $B8:864D  A0 F0 80     LDY #$80F0
//   $B8:8650  A9 05 00     LDA #$0005
//   $B8:8653  20 69 86     JSR $8669
//   $B8:8656  A0 F2 80     LDY #$80F2
//   $B8:8659  A9 03 00     LDA #$0003
//   $B8:865C  20 69 86     JSR $8669
//   $B8:865F  A0 F4 80     LDY #$80F4
//   $B8:8662  A9 02 00     LDA #$0002
//   $B8:8665  20 69 86     JSR $8669
//   $B8:8668  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88600_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88600_M0X0", 0xB88600);

    KIT_BLOCK(0xB88600, kit_cycles(kW16, kW16, {0xA6, 0x84, 0x98, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88600, 0x82))); // $B8:8600  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88600, 0x4C), cpu->y);                // $B8:8602  STY $4C
    kit_tya16(cpu);                                                      // $B8:8604  TYA
    KIT_JSR(lbl::CODE_B88685, 0xB88605);                                 // $B8:8605  JSR $8685

    KIT_BLOCK(0xB88608, kit_cycles(kW16, kW16, {0x3C, 0x50}));
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB88608, 0x0C69))); // $B8:8608  BIT $0C69,X
    if (kit_branch(cpu, 0xB88608, !cpu->flag_v)) goto block_8614;        // $B8:860B  BVC $8614

    KIT_BLOCK(0xB8860D, kit_cycles(kW16, kW16, {0x49, 0x38, 0xE9}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:860D  EOR #$FFFF
    kit_sec(cpu);                                                        // $B8:8610  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0007);                                    // $B8:8611  SBC #$0007

block_8614:
    KIT_BLOCK(0xB88614, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x0A, 0x0A, 0x85, 0xA5, 0x20}));
    kit_clc(cpu);                                                        // $B8:8614  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB88614, 0x0B19))); // $B8:8615  ADC $0B19,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:8618  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:8619  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88614, 0x4E), cpu->a);                // $B8:861A  STA $4E
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88614, 0x4D)));        // $B8:861C  LDA $4D
    KIT_JSR(lbl::CODE_B88685, 0xB8861E);                                 // $B8:861E  JSR $8685

    KIT_BLOCK(0xB88621, kit_cycles(kW16, kW16, {0x18, 0x65, 0x38, 0xFD, 0x0A, 0x0A, 0x85, 0x3C, 0x70}));
    kit_clc(cpu);                                                        // $B8:8621  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88621, 0x4A))); // $B8:8622  ADC $4A
    kit_sec(cpu);                                                        // $B8:8624  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB88621, 0x0BC1))); // $B8:8625  SBC $0BC1,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:8628  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:8629  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88621, 0x4C), cpu->a);                // $B8:862A  STA $4C
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB88621, 0x0C69))); // $B8:862C  BIT $0C69,X
    if (kit_branch(cpu, 0xB88621, cpu->flag_v)) goto block_864D;         // $B8:862F  BVS $864D

    KIT_BLOCK(0xB88631, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x8010);                                    // $B8:8631  LDY #$8010
    kit_lda16(cpu, 0x0005);                                              // $B8:8634  LDA #$0005
    KIT_JSR(lbl::CODE_B88669, 0xB88637);                                 // $B8:8637  JSR $8669

    KIT_BLOCK(0xB8863A, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x800E);                                    // $B8:863A  LDY #$800E
    kit_lda16(cpu, 0x0003);                                              // $B8:863D  LDA #$0003
    KIT_JSR(lbl::CODE_B88669, 0xB88640);                                 // $B8:8640  JSR $8669

    KIT_BLOCK(0xB88643, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x800C);                                    // $B8:8643  LDY #$800C
    kit_lda16(cpu, 0x0002);                                              // $B8:8646  LDA #$0002
    KIT_JSR(lbl::CODE_B88669, 0xB88649);                                 // $B8:8649  JSR $8669

    KIT_BLOCK(0xB8864C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8864C);                                                   // $B8:864C  RTL

block_864D:
    KIT_BLOCK(0xB8864D, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x80F0);                                    // $B8:864D  LDY #$80F0
    kit_lda16(cpu, 0x0005);                                              // $B8:8650  LDA #$0005
    KIT_JSR(lbl::CODE_B88669, 0xB88653);                                 // $B8:8653  JSR $8669

    KIT_BLOCK(0xB88656, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x80F2);                                    // $B8:8656  LDY #$80F2
    kit_lda16(cpu, 0x0003);                                              // $B8:8659  LDA #$0003
    KIT_JSR(lbl::CODE_B88669, 0xB8865C);                                 // $B8:865C  JSR $8669

    KIT_BLOCK(0xB8865F, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x80F4);                                    // $B8:865F  LDY #$80F4
    kit_lda16(cpu, 0x0002);                                              // $B8:8662  LDA #$0002
    KIT_JSR(lbl::CODE_B88669, 0xB88665);                                 // $B8:8665  JSR $8669

    KIT_BLOCK(0xB88668, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88668);                                                   // $B8:8668  RTL
}
