// Butterfly (sprite type $43), once per frame: while its animation is $0149 (arrived) it only
// animates. Otherwise it pulls its speeds toward the target ($1375,X, $13E9,X) with a damped
// spring (vertical: 4 x distance less the speed, shifted right 6; horizontal: 16 x distance less
// the speed, shifted right 5; arithmetic shifts by CMP #$8000 and ROR A), faces its horizontal
// flight (bit 14 of $0C69,X = bit 15 of the x speed), moves from its base height $145D,X, adds the
// bob offset of FrameCounter (0, 2, 4, 6, 7, 5, 3, 1) and, within -4 to +3 pixels of the target on
// both axes (x tested first), starts animation $0149, moves its target 64 pixels left and to
// height $0210 and stores the speeds $0200 and $FF00. Every frame ends with Anim_Advance and a
// long tail jump to the narrow off-screen check CODE_BDF4DF.
//
// Bytes reconstructed from the routine's steps; they end 4 bytes before the next label ($B6:C212),
// which stay unlisted.
// extent: $B6:C12D-$C211, up to the next label CODE_B6C212
// gap: $B6:C20E-$C211 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C12D-$C12E LDX $82 direct page (shortest)
// free bytes: $B6:C15F-$C160 STA $4C direct page (shortest)
// free bytes: $B6:C196-$C198 AND #$4000 for the step's bit test (mnemonic)
// free bytes: $B6:C1AE-$C1AF LDA $28 direct page (shortest)
// free bytes: $B6:C1B1-$C1B3 AND #$000F for the step's bit test (mnemonic)
// free bytes: $B6:C1B4-$C1B6 BIT #$0008 for the step's bit test (mnemonic)
// free bytes: $B6:C135-$C139 BNE $C13A and JMP $C206 for the branch to the tick, which a BEQ cannot reach (shortest)
//
// precision: reconstructed
//
//   $B6:C12D  A6 82        LDX $82
//   $B6:C12F  BD D1 10     LDA $10D1,X
//   $B6:C132  C9 49 01     CMP #$0149
//   $B6:C135  D0 03        BNE $C13A
//   $B6:C137  4C 06 C2     JMP $C206
//   $B6:C13A  BD E9 13     LDA $13E9,X
//   $B6:C13D  38           SEC
//   $B6:C13E  FD C1 0B     SBC $0BC1,X
//   $B6:C141  0A           ASL A
//   $B6:C142  0A           ASL A
//   $B6:C143  38           SEC
//   $B6:C144  FD F1 0E     SBC $0EF1,X
//   $B6:C147  C9 00 80     CMP #$8000
//   $B6:C14A  6A           ROR A
//   $B6:C14B  C9 00 80     CMP #$8000
//   $B6:C14E  6A           ROR A
//   $B6:C14F  C9 00 80     CMP #$8000
//   $B6:C152  6A           ROR A
//   $B6:C153  C9 00 80     CMP #$8000
//   $B6:C156  6A           ROR A
//   $B6:C157  C9 00 80     CMP #$8000
//   $B6:C15A  6A           ROR A
//   $B6:C15B  C9 00 80     CMP #$8000
//   $B6:C15E  6A           ROR A
//   $B6:C15F  85 4C        STA $4C
//   $B6:C161  18           CLC
//   $B6:C162  7D F1 0E     ADC $0EF1,X
//   $B6:C165  9D F1 0E     STA $0EF1,X
//   $B6:C168  BD 75 13     LDA $1375,X
//   $B6:C16B  38           SEC
//   $B6:C16C  FD 19 0B     SBC $0B19,X
//   $B6:C16F  0A           ASL A
//   $B6:C170  0A           ASL A
//   $B6:C171  0A           ASL A
//   $B6:C172  0A           ASL A
//   $B6:C173  38           SEC
//   $B6:C174  FD 89 0E     SBC $0E89,X
//   $B6:C177  C9 00 80     CMP #$8000
//   $B6:C17A  6A           ROR A
//   $B6:C17B  C9 00 80     CMP #$8000
//   $B6:C17E  6A           ROR A
//   $B6:C17F  C9 00 80     CMP #$8000
//   $B6:C182  6A           ROR A
//   $B6:C183  C9 00 80     CMP #$8000
//   $B6:C186  6A           ROR A
//   $B6:C187  C9 00 80     CMP #$8000
//   $B6:C18A  6A           ROR A
//   $B6:C18B  18           CLC
//   $B6:C18C  7D 89 0E     ADC $0E89,X
//   $B6:C18F  9D 89 0E     STA $0E89,X
//   $B6:C192  4A           LSR A
//   $B6:C193  5D 69 0C     EOR $0C69,X
//   $B6:C196  29 00 40     AND #$4000
//   $B6:C199  5D 69 0C     EOR $0C69,X
//   $B6:C19C  9D 69 0C     STA $0C69,X
//   $B6:C19F  BD 5D 14     LDA $145D,X
//   $B6:C1A2  9D C1 0B     STA $0BC1,X
//   $B6:C1A5  20 90 93     JSR $9390
//   $B6:C1A8  BD C1 0B     LDA $0BC1,X
//   $B6:C1AB  9D 5D 14     STA $145D,X
//   $B6:C1AE  A5 28        LDA $28
//   $B6:C1B0  0A           ASL A
//   $B6:C1B1  29 0F 00     AND #$000F
//   $B6:C1B4  89 08 00     BIT #$0008
//   $B6:C1B7  F0 03        BEQ $C1BC
//   $B6:C1B9  49 0F 00     EOR #$000F
//   $B6:C1BC  18           CLC
//   $B6:C1BD  7D C1 0B     ADC $0BC1,X
//   $B6:C1C0  9D C1 0B     STA $0BC1,X
//   $B6:C1C3  BD 19 0B     LDA $0B19,X
//   $B6:C1C6  38           SEC
//   $B6:C1C7  FD 75 13     SBC $1375,X
//   $B6:C1CA  18           CLC
//   $B6:C1CB  69 04 00     ADC #$0004
//   $B6:C1CE  C9 08 00     CMP #$0008
//   $B6:C1D1  B0 33        BCS $C206
//   $B6:C1D3  BD C1 0B     LDA $0BC1,X
//   $B6:C1D6  38           SEC
//   $B6:C1D7  FD E9 13     SBC $13E9,X
//   $B6:C1DA  18           CLC
//   $B6:C1DB  69 04 00     ADC #$0004
//   $B6:C1DE  C9 08 00     CMP #$0008
//   $B6:C1E1  B0 23        BCS $C206
//   $B6:C1E3  A9 49 01     LDA #$0149
//   $B6:C1E6  22 AF 80 BE  JSL $BE:80AF
//   $B6:C1EA  BD 75 13     LDA $1375,X
//   $B6:C1ED  38           SEC
//   $B6:C1EE  E9 40 00     SBC #$0040
//   $B6:C1F1  9D 75 13     STA $1375,X
//   $B6:C1F4  A9 10 02     LDA #$0210
//   $B6:C1F7  9D E9 13     STA $13E9,X
//   $B6:C1FA  A9 00 02     LDA #$0200
//   $B6:C1FD  9D 89 0E     STA $0E89,X
//   $B6:C200  A9 00 FF     LDA #$FF00
//   $B6:C203  9D F1 0E     STA $0EF1,X
//   $B6:C206  22 E1 80 BE  JSL $BE:80E1
//   $B6:C20A  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C12D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C12D_M0X0", 0xB6C12D);

    KIT_BLOCK(0xB6C12D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C12D, 0x82))); // $B6:C12D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C12D, 0x10D1))); // $B6:C12F  LDA $10D1,X
    kit_cmp16(cpu, 0x0149);                                              // $B6:C132  CMP #$0149
    if (kit_branch(cpu, 0xB6C12D, !cpu->flag_z)) goto block_C13A;        // $B6:C135  BNE $C13A

    KIT_BLOCK(0xB6C137, kit_cycles(kW16, kW16, {0x4C}));
    goto block_C206;                                                     // $B6:C137  JMP $C206

block_C13A:
    KIT_BLOCK(0xB6C13A, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x0A, 0x0A, 0x38, 0xFD, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x85, 0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x0A, 0x0A, 0x0A, 0x0A, 0x38, 0xFD, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x7D, 0x9D, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xBD, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x13E9))); // $B6:C13A  LDA $13E9,X
    kit_sec(cpu);                                                        // $B6:C13D  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0BC1))); // $B6:C13E  SBC $0BC1,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C141  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C142  ASL A
    kit_sec(cpu);                                                        // $B6:C143  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0EF1))); // $B6:C144  SBC $0EF1,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C147  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C14A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C14B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C14E  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C14F  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C152  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C153  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C156  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C157  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C15A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C15B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C15E  ROR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C13A, 0x4C), cpu->a);                // $B6:C15F  STA $4C
    kit_clc(cpu);                                                        // $B6:C161  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0EF1))); // $B6:C162  ADC $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:C165  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x1375))); // $B6:C168  LDA $1375,X
    kit_sec(cpu);                                                        // $B6:C16B  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0B19))); // $B6:C16C  SBC $0B19,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C16F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C170  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C171  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C172  ASL A
    kit_sec(cpu);                                                        // $B6:C173  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0E89))); // $B6:C174  SBC $0E89,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C177  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C17A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C17B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C17E  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C17F  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C182  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C183  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C186  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:C187  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:C18A  ROR A
    kit_clc(cpu);                                                        // $B6:C18B  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0E89))); // $B6:C18C  ADC $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:C18F  STA $0E89,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:C192  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0C69))); // $B6:C193  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:C196  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x0C69))); // $B6:C199  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:C19C  STA $0C69,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C13A, 0x145D)));  // $B6:C19F  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:C1A2  STA $0BC1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6C1A5);                    // $B6:C1A5  JSR $9390

    KIT_BLOCK(0xB6C1A8, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA5, 0x0A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1A8, 0x0BC1))); // $B6:C1A8  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:C1AB  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C1A8, 0x28))); // $B6:C1AE  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C1B0  ASL A
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B6:C1B1  AND #$000F
    kit_bit_imm16(cpu, 0x0008);                                          // $B6:C1B4  BIT #$0008
    if (kit_branch(cpu, 0xB6C1A8, cpu->flag_z)) goto block_C1BC;         // $B6:C1B7  BEQ $C1BC

    KIT_BLOCK(0xB6C1B9, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $B6:C1B9  EOR #$000F

block_C1BC:
    KIT_BLOCK(0xB6C1BC, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x18, 0x69, 0xC9, 0xB0}));
    kit_clc(cpu);                                                        // $B6:C1BC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1BC, 0x0BC1))); // $B6:C1BD  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:C1C0  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1BC, 0x0B19))); // $B6:C1C3  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:C1C6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1BC, 0x1375))); // $B6:C1C7  SBC $1375,X
    kit_clc(cpu);                                                        // $B6:C1CA  CLC
    kit_adc16<kFlagV>(cpu, 0x0004);                                      // $B6:C1CB  ADC #$0004
    kit_cmp16(cpu, 0x0008);                                              // $B6:C1CE  CMP #$0008
    if (kit_branch(cpu, 0xB6C1BC, cpu->flag_c)) goto block_C206;         // $B6:C1D1  BCS $C206

    KIT_BLOCK(0xB6C1D3, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1D3, 0x0BC1))); // $B6:C1D3  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:C1D6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1D3, 0x13E9))); // $B6:C1D7  SBC $13E9,X
    kit_clc(cpu);                                                        // $B6:C1DA  CLC
    kit_adc16<kFlagV>(cpu, 0x0004);                                      // $B6:C1DB  ADC #$0004
    kit_cmp16(cpu, 0x0008);                                              // $B6:C1DE  CMP #$0008
    if (kit_branch(cpu, 0xB6C1D3, cpu->flag_c)) goto block_C206;         // $B6:C1E1  BCS $C206

    KIT_BLOCK(0xB6C1E3, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0149);                                              // $B6:C1E3  LDA #$0149
    KIT_JSL(lbl::Anim_Start, 0xB6C1E6);                                  // $B6:C1E6  JSL $BE:80AF

    KIT_BLOCK(0xB6C1EA, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C1EA, 0x1375))); // $B6:C1EA  LDA $1375,X
    kit_sec(cpu);                                                        // $B6:C1ED  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0040);                             // $B6:C1EE  SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:C1F1  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0210);                                    // $B6:C1F4  LDA #$0210
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:C1F7  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:C1FA  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:C1FD  STA $0E89,X
    kit_lda16(cpu, 0xFF00);                                              // $B6:C200  LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:C203  STA $0EF1,X

block_C206:
    KIT_BLOCK(0xB6C206, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C206);                                // $B6:C206  JSL $BE:80E1

    KIT_BLOCK(0xB6C20A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6C20A);                                 // $B6:C20A  JML $BD:F4DF
}
