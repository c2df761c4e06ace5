// Minecart: the rolling animation and pose frame. DB := $B6 around the
// second-spark countdown (CODE_B6A56A). While the X speed is not 0 the
// rolling timer $1105,X counts down; going negative it reloads d = ((h + 8)
// AND $0F) / 2, at most 4, h the high byte of the speed (complemented when
// positive), and the phase $116D,X steps 0, 4, 8 (right) or 8, 4, 0 (left)
// with wrap. Pose index n = $10D1,X - $1341,X (0 when negative, left in Y);
// the pose byte at $B6:A37E + n gives the frame $1C84 + phase + its low
// seven bits and, by bit 7, the flip bit 14 of the attribute word (written
// through the word at $0C6A,X; dp $4C = $0040 or 0).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// site fix the instruction lengths (the direction test by LDY $0E89,X,
// keeping the phase in A; a CLC before each addition of the frame).
//
// free bytes: $B6:A370 $B6:A378 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A33A BRA, not JMP (shortest)
// stated at: $B6:A2FC block
// stated at: $B6:A2FE JSR CODE_B6A56A
// stated at: $B6:A301 block
// stated at: $B6:A308 block
// stated at: $B6:A30D block
// stated at: $B6:A312 block
// stated at: $B6:A315 block
// stated at: $B6:A323 block
// stated at: $B6:A326 block
// stated at: $B6:A331 block
// stated at: $B6:A337 block
// stated at: $B6:A33C block
// stated at: $B6:A345 block
// stated at: $B6:A348 block
// stated at: $B6:A34B block
// stated at: $B6:A354 block
// stated at: $B6:A357 block
// stated at: $B6:A37D RTS
//
// precision: reconstructed
//
//   $B6:A2FC  4B           PHK
//   $B6:A2FD  AB           PLB
//   $B6:A2FE  20 6A A5     JSR $A56A
//   $B6:A301  4B           PHK
//   $B6:A302  AB           PLB
//   $B6:A303  BD 89 0E     LDA $0E89,X
//   $B6:A306  F0 43        BEQ $A34B
//   $B6:A308  DE 05 11     DEC $1105,X
//   $B6:A30B  10 3E        BPL $A34B
//   $B6:A30D  BD 89 0E     LDA $0E89,X
//   $B6:A310  30 03        BMI $A315
//   $B6:A312  49 FF FF     EOR #$FFFF
//   $B6:A315  EB           XBA
//   $B6:A316  18           CLC
//   $B6:A317  69 08 00     ADC #$0008
//   $B6:A31A  29 0F 00     AND #$000F
//   $B6:A31D  4A           LSR A
//   $B6:A31E  C9 04 00     CMP #$0004
//   $B6:A321  90 03        BCC $A326
//   $B6:A323  A9 04 00     LDA #$0004
//   $B6:A326  9D 05 11     STA $1105,X
//   $B6:A329  BD 6D 11     LDA $116D,X
//   $B6:A32C  BC 89 0E     LDY $0E89,X
//   $B6:A32F  10 0B        BPL $A33C
//   $B6:A331  38           SEC
//   $B6:A332  E9 04 00     SBC #$0004
//   $B6:A335  10 11        BPL $A348
//   $B6:A337  A9 08 00     LDA #$0008
//   $B6:A33A  80 0C        BRA $A348
//   $B6:A33C  18           CLC
//   $B6:A33D  69 04 00     ADC #$0004
//   $B6:A340  C9 0C 00     CMP #$000C
//   $B6:A343  90 03        BCC $A348
//   $B6:A345  A9 00 00     LDA #$0000
//   $B6:A348  9D 6D 11     STA $116D,X
//   $B6:A34B  BD D1 10     LDA $10D1,X
//   $B6:A34E  38           SEC
//   $B6:A34F  FD 41 13     SBC $1341,X
//   $B6:A352  10 03        BPL $A357
//   $B6:A354  A9 00 00     LDA #$0000
//   $B6:A357  A8           TAY
//   $B6:A358  B9 7E A3     LDA $A37E,Y
//   $B6:A35B  29 7F 00     AND #$007F
//   $B6:A35E  18           CLC
//   $B6:A35F  7D 6D 11     ADC $116D,X
//   $B6:A362  18           CLC
//   $B6:A363  69 84 1C     ADC #$1C84
//   $B6:A366  9D 11 0D     STA $0D11,X
//   $B6:A369  B9 7E A3     LDA $A37E,Y
//   $B6:A36C  29 80 00     AND #$0080
//   $B6:A36F  4A           LSR A
//   $B6:A370  85 4C        STA $4C
//   $B6:A372  BD 6A 0C     LDA $0C6A,X
//   $B6:A375  29 BF FF     AND #$FFBF
//   $B6:A378  45 4C        EOR $4C
//   $B6:A37A  9D 6A 0C     STA $0C6A,X
//   $B6:A37D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2FC_M0X0", 0xB6A2FC);

    KIT_BLOCK(0xB6A2FC, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                        // $B6:A2FC  PHK
    kit_plb(cpu);                                                        // $B6:A2FD  PLB
    KIT_JSR(lbl::CODE_B6A56A, 0xB6A2FE);                                 // $B6:A2FE  JSR $A56A

    KIT_BLOCK(0xB6A301, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xF0}));
    kit_phk(cpu);                                                        // $B6:A301  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:A302  PLB
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A301, 0x0E89))); // $B6:A303  LDA $0E89,X
    if (kit_branch(cpu, 0xB6A301, cpu->flag_z)) goto block_A34B;         // $B6:A306  BEQ $A34B

    KIT_BLOCK(0xB6A308, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x1105));                      // $B6:A308  DEC $1105,X
    if (kit_branch(cpu, 0xB6A308, !cpu->flag_n)) goto block_A34B;        // $B6:A30B  BPL $A34B

    KIT_BLOCK(0xB6A30D, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A30D, 0x0E89))); // $B6:A30D  LDA $0E89,X
    if (kit_branch(cpu, 0xB6A30D, cpu->flag_n)) goto block_A315;         // $B6:A310  BMI $A315

    KIT_BLOCK(0xB6A312, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:A312  EOR #$FFFF

block_A315:
    KIT_BLOCK(0xB6A315, kit_cycles(kW16, kW16, {0xEB, 0x18, 0x69, 0x29, 0x4A, 0xC9, 0x90}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:A315  XBA
    kit_clc(cpu);                                                        // $B6:A316  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $B6:A317  ADC #$0008
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B6:A31A  AND #$000F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:A31D  LSR A
    kit_cmp16<kFlagC>(cpu, 0x0004);                                      // $B6:A31E  CMP #$0004
    if (kit_branch(cpu, 0xB6A315, !cpu->flag_c)) goto block_A326;        // $B6:A321  BCC $A326

    KIT_BLOCK(0xB6A323, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $B6:A323  LDA #$0004

block_A326:
    KIT_BLOCK(0xB6A326, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xBC, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:A326  STA $1105,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A326, 0x116D))); // $B6:A329  LDA $116D,X
    kit_ldy16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A326, 0x0E89))); // $B6:A32C  LDY $0E89,X
    if (kit_branch(cpu, 0xB6A326, !cpu->flag_n)) goto block_A33C;        // $B6:A32F  BPL $A33C

    KIT_BLOCK(0xB6A331, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x10}));
    kit_sec(cpu);                                                        // $B6:A331  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0004);                    // $B6:A332  SBC #$0004
    if (kit_branch(cpu, 0xB6A331, !cpu->flag_n)) goto block_A348;        // $B6:A335  BPL $A348

    KIT_BLOCK(0xB6A337, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0008);                                              // $B6:A337  LDA #$0008
    goto block_A348;                                                     // $B6:A33A  BRA $A348

block_A33C:
    KIT_BLOCK(0xB6A33C, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC9, 0x90}));
    kit_clc(cpu);                                                        // $B6:A33C  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $B6:A33D  ADC #$0004
    kit_cmp16<kFlagC>(cpu, 0x000C);                                      // $B6:A340  CMP #$000C
    if (kit_branch(cpu, 0xB6A33C, !cpu->flag_c)) goto block_A348;        // $B6:A343  BCC $A348

    KIT_BLOCK(0xB6A345, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A345  LDA #$0000

block_A348:
    KIT_BLOCK(0xB6A348, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $B6:A348  STA $116D,X

block_A34B:
    KIT_BLOCK(0xB6A34B, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A34B, 0x10D1))); // $B6:A34B  LDA $10D1,X
    kit_sec(cpu);                                                        // $B6:A34E  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A34B, 0x1341))); // $B6:A34F  SBC $1341,X
    if (kit_branch(cpu, 0xB6A34B, !cpu->flag_n)) goto block_A357;        // $B6:A352  BPL $A357

    KIT_BLOCK(0xB6A354, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A354  LDA #$0000

block_A357:
    KIT_BLOCK(0xB6A357, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x29, 0x18, 0x7D, 0x18, 0x69, 0x9D, 0xB9, 0x29, 0x4A, 0x85, 0xBD, 0x29, 0x45, 0x9D, 0x60}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A357  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A357, 0xA37E))); // $B6:A358  LDA $A37E,Y
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B6:A35B  AND #$007F
    kit_clc(cpu);                                                        // $B6:A35E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A357, 0x116D))); // $B6:A35F  ADC $116D,X
    kit_clc(cpu);                                                        // $B6:A362  CLC
    kit_adc16<kFlagV>(cpu, 0x1C84);                                      // $B6:A363  ADC #$1C84
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:A366  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A357, 0xA37E))); // $B6:A369  LDA $A37E,Y
    kit_and16<kNoFlags>(cpu, 0x0080);                                    // $B6:A36C  AND #$0080
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:A36F  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A357, 0x4C), cpu->a);                // $B6:A370  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A357, 0x0C6A))); // $B6:A372  LDA $0C6A,X
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $B6:A375  AND #$FFBF
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A357, 0x4C)));        // $B6:A378  EOR $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C6A), cpu->a);                       // $B6:A37A  STA $0C6A,X
    KIT_RTS(0xB6A37D);                                                   // $B6:A37D  RTS
}
