// Minecart: the motion step. DB := $B6; the y at entry into $0FF5,X. On the
// ground (Y speed negative, $1631,X = 0): unless bit 7 of the tilt index is
// set, X speed := momentum $0F25,X + base $123D,X, and by that sum's sign
// the slope tables at $B6:A501 (base, negated moving left) and $B6:A4DF
// (momentum step) indexed by the slope index (mirrored moving left) set the
// base and step the momentum, clamped to 0..$0200 or $FE00..0; then the
// ground step (CODE_BFFB46) and the press -(|X speed| + $0200), at least
// $F800; no ground under the pressed cart launches it (y back, Y speed
// about 2.5 x the climb rate). Otherwise in states 4 and above the climb
// rate's drag moves the momentum, in state 5 without B held the Y speed
// drops by $0080 more (to $F800), then the ground step. Both end with the
// smoothing: the climb rate $0EBD,X moves an eighth of the way toward this
// frame's displacement (its low byte, as the high byte of an 8.8 value).
//
// Bytes reconstructed from the routine's steps. The description's block
// addresses from $B6:A3BA on fit no encoding of its steps that we found, so
// the instructions are the plain ones (the drag's sign from XBA's N, the
// launch's v kept in dp $4C, the arithmetic shifts as CMP #$8000 and ROR);
// they end at $B6:A4D7, before the slope tables: the cartridge check
// settles these bytes.
//
// free bytes: $B6:A420 BIT #$0080 for the bit test: A is read again (mnemonic)
// free bytes: $B6:A391 $B6:A47F $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A3BA $B6:A3CC $B6:A3DE $B6:A4AB $B6:A4AF $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A3B5 $B6:A3D8 $B6:A3EA $B6:A455 $B6:A473 BRA, not JMP (shortest)
// gap: $B6:A4D8-$A4DE the routine's last bytes, up to its stated last instruction (the
//      byte before the slope tables): bytes the plain forms of the steps leave over,
//      not known (the cartridge check settles them)
// extent: $B6:A38F-$A4DE, the routine's stated addresses
//
// precision: reconstructed
//
//   $B6:A38F  4B           PHK
//   $B6:A390  AB           PLB
//   $B6:A391  A6 82        LDX $82
//   $B6:A393  BD C1 0B     LDA $0BC1,X
//   $B6:A396  9D F5 0F     STA $0FF5,X
//   $B6:A399  BD F1 0E     LDA $0EF1,X
//   $B6:A39C  10 05        BPL $A3A3
//   $B6:A39E  BD 31 16     LDA $1631,X
//   $B6:A3A1  F0 7A        BEQ $A41D
//   $B6:A3A3  BD 29 10     LDA $1029,X
//   $B6:A3A6  C9 04 00     CMP #$0004
//   $B6:A3A9  90 6B        BCC $A416
//   $B6:A3AB  BD BD 0E     LDA $0EBD,X
//   $B6:A3AE  0A           ASL A
//   $B6:A3AF  EB           XBA
//   $B6:A3B0  30 05        BMI $A3B7
//   $B6:A3B2  29 FF 00     AND #$00FF
//   $B6:A3B5  80 03        BRA $A3BA
//   $B6:A3B7  09 00 FF     ORA #$FF00
//   $B6:A3BA  85 4C        STA $4C
//   $B6:A3BC  BD 25 0F     LDA $0F25,X
//   $B6:A3BF  18           CLC
//   $B6:A3C0  7D 3D 12     ADC $123D,X
//   $B6:A3C3  9D 89 0E     STA $0E89,X
//   $B6:A3C6  10 12        BPL $A3DA
//   $B6:A3C8  BD 25 0F     LDA $0F25,X
//   $B6:A3CB  18           CLC
//   $B6:A3CC  65 4C        ADC $4C
//   $B6:A3CE  10 1C        BPL $A3EC
//   $B6:A3D0  C9 00 FE     CMP #$FE00
//   $B6:A3D3  B0 1A        BCS $A3EF
//   $B6:A3D5  A9 00 FE     LDA #$FE00
//   $B6:A3D8  80 15        BRA $A3EF
//   $B6:A3DA  BD 25 0F     LDA $0F25,X
//   $B6:A3DD  38           SEC
//   $B6:A3DE  E5 4C        SBC $4C
//   $B6:A3E0  30 0A        BMI $A3EC
//   $B6:A3E2  C9 00 02     CMP #$0200
//   $B6:A3E5  90 08        BCC $A3EF
//   $B6:A3E7  A9 00 02     LDA #$0200
//   $B6:A3EA  80 03        BRA $A3EF
//   $B6:A3EC  A9 00 00     LDA #$0000
//   $B6:A3EF  9D 25 0F     STA $0F25,X
//   $B6:A3F2  BD 29 10     LDA $1029,X
//   $B6:A3F5  C9 05 00     CMP #$0005
//   $B6:A3F8  D0 1C        BNE $A416
//   $B6:A3FA  BC 75 13     LDY $1375,X
//   $B6:A3FD  B9 EB 16     LDA $16EB,Y
//   $B6:A400  30 14        BMI $A416
//   $B6:A402  BD F1 0E     LDA $0EF1,X
//   $B6:A405  38           SEC
//   $B6:A406  E9 80 00     SBC #$0080
//   $B6:A409  10 08        BPL $A413
//   $B6:A40B  C9 00 F8     CMP #$F800
//   $B6:A40E  B0 03        BCS $A413
//   $B6:A410  A9 00 F8     LDA #$F800
//   $B6:A413  9D F1 0E     STA $0EF1,X
//   $B6:A416  22 46 FB BF  JSL $BF:FB46
//   $B6:A41A  4C B5 A4     JMP $A4B5
//   $B6:A41D  BD D1 10     LDA $10D1,X
//   $B6:A420  89 80 00     BIT #$0080
//   $B6:A423  D0 56        BNE $A47B
//   $B6:A425  BD 25 0F     LDA $0F25,X
//   $B6:A428  18           CLC
//   $B6:A429  7D 3D 12     ADC $123D,X
//   $B6:A42C  9D 89 0E     STA $0E89,X
//   $B6:A42F  10 26        BPL $A457
//   $B6:A431  A9 10 00     LDA #$0010
//   $B6:A434  38           SEC
//   $B6:A435  FD D5 11     SBC $11D5,X
//   $B6:A438  0A           ASL A
//   $B6:A439  A8           TAY
//   $B6:A43A  A9 00 00     LDA #$0000
//   $B6:A43D  38           SEC
//   $B6:A43E  F9 01 A5     SBC $A501,Y
//   $B6:A441  9D 3D 12     STA $123D,X
//   $B6:A444  BD 25 0F     LDA $0F25,X
//   $B6:A447  38           SEC
//   $B6:A448  F9 DF A4     SBC $A4DF,Y
//   $B6:A44B  10 28        BPL $A475
//   $B6:A44D  C9 00 FE     CMP #$FE00
//   $B6:A450  B0 26        BCS $A478
//   $B6:A452  A9 00 FE     LDA #$FE00
//   $B6:A455  80 21        BRA $A478
//   $B6:A457  BD D5 11     LDA $11D5,X
//   $B6:A45A  0A           ASL A
//   $B6:A45B  A8           TAY
//   $B6:A45C  B9 01 A5     LDA $A501,Y
//   $B6:A45F  9D 3D 12     STA $123D,X
//   $B6:A462  BD 25 0F     LDA $0F25,X
//   $B6:A465  18           CLC
//   $B6:A466  79 DF A4     ADC $A4DF,Y
//   $B6:A469  30 0A        BMI $A475
//   $B6:A46B  C9 00 02     CMP #$0200
//   $B6:A46E  90 08        BCC $A478
//   $B6:A470  A9 00 02     LDA #$0200
//   $B6:A473  80 03        BRA $A478
//   $B6:A475  A9 00 00     LDA #$0000
//   $B6:A478  9D 25 0F     STA $0F25,X
//   $B6:A47B  22 46 FB BF  JSL $BF:FB46
//   $B6:A47F  A6 82        LDX $82
//   $B6:A481  BD 89 0E     LDA $0E89,X
//   $B6:A484  30 04        BMI $A48A
//   $B6:A486  49 FF FF     EOR #$FFFF
//   $B6:A489  1A           INC A
//   $B6:A48A  38           SEC
//   $B6:A48B  E9 00 02     SBC #$0200
//   $B6:A48E  C9 00 F8     CMP #$F800
//   $B6:A491  B0 03        BCS $A496
//   $B6:A493  A9 00 F8     LDA #$F800
//   $B6:A496  9D F1 0E     STA $0EF1,X
//   $B6:A499  BD 31 16     LDA $1631,X
//   $B6:A49C  F0 17        BEQ $A4B5
//   $B6:A49E  BD F5 0F     LDA $0FF5,X
//   $B6:A4A1  9D C1 0B     STA $0BC1,X
//   $B6:A4A4  BD BD 0E     LDA $0EBD,X
//   $B6:A4A7  C9 00 80     CMP #$8000
//   $B6:A4AA  6A           ROR A
//   $B6:A4AB  85 4C        STA $4C
//   $B6:A4AD  0A           ASL A
//   $B6:A4AE  0A           ASL A
//   $B6:A4AF  65 4C        ADC $4C
//   $B6:A4B1  9D F1 0E     STA $0EF1,X
//   $B6:A4B4  60           RTS
//   $B6:A4B5  BD C1 0B     LDA $0BC1,X
//   $B6:A4B8  38           SEC
//   $B6:A4B9  FD F5 0F     SBC $0FF5,X
//   $B6:A4BC  29 FF 00     AND #$00FF
//   $B6:A4BF  EB           XBA
//   $B6:A4C0  38           SEC
//   $B6:A4C1  FD BD 0E     SBC $0EBD,X
//   $B6:A4C4  C9 00 80     CMP #$8000
//   $B6:A4C7  6A           ROR A
//   $B6:A4C8  C9 00 80     CMP #$8000
//   $B6:A4CB  6A           ROR A
//   $B6:A4CC  C9 00 80     CMP #$8000
//   $B6:A4CF  6A           ROR A
//   $B6:A4D0  18           CLC
//   $B6:A4D1  7D BD 0E     ADC $0EBD,X
//   $B6:A4D4  9D BD 0E     STA $0EBD,X
//   $B6:A4D7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A38F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A38F_M0X0", 0xB6A38F);

    KIT_BLOCK(0xB6A38F, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x9D, 0xBD, 0x10}));
    kit_phk(cpu);                                                        // $B6:A38F  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:A390  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A38F, 0x82))); // $B6:A391  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A38F, 0x0BC1))); // $B6:A393  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:A396  STA $0FF5,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A38F, 0x0EF1))); // $B6:A399  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6A38F, !cpu->flag_n)) goto block_A3A3;        // $B6:A39C  BPL $A3A3

    KIT_BLOCK(0xB6A39E, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A39E, 0x1631))); // $B6:A39E  LDA $1631,X
    if (kit_branch(cpu, 0xB6A39E, cpu->flag_z)) goto block_A41D;         // $B6:A3A1  BEQ $A41D

block_A3A3:
    KIT_BLOCK(0xB6A3A3, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3A3, 0x1029))); // $B6:A3A3  LDA $1029,X
    kit_cmp16(cpu, 0x0004);                                              // $B6:A3A6  CMP #$0004
    if (kit_branch(cpu, 0xB6A3A3, !cpu->flag_c)) goto block_A416;        // $B6:A3A9  BCC $A416

    KIT_BLOCK(0xB6A3AB, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xEB, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3AB, 0x0EBD))); // $B6:A3AB  LDA $0EBD,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A3AE  ASL A
    kit_xba<kFlagN>(cpu);                                                // $B6:A3AF  XBA
    if (kit_branch(cpu, 0xB6A3AB, cpu->flag_n)) goto block_A3B7;         // $B6:A3B0  BMI $A3B7

    KIT_BLOCK(0xB6A3B2, kit_cycles(kW16, kW16, {0x29, 0x80}));
    kit_and16(cpu, 0x00FF);                                              // $B6:A3B2  AND #$00FF
    goto block_A3BA;                                                     // $B6:A3B5  BRA $A3BA

block_A3B7:
    KIT_BLOCK(0xB6A3B7, kit_cycles(kW16, kW16, {0x09}));
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $B6:A3B7  ORA #$FF00

block_A3BA:
    KIT_BLOCK(0xB6A3BA, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x7D, 0x9D, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A3BA, 0x4C), cpu->a);                // $B6:A3BA  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3BA, 0x0F25))); // $B6:A3BC  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A3BF  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3BA, 0x123D))); // $B6:A3C0  ADC $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:A3C3  STA $0E89,X
    if (kit_branch(cpu, 0xB6A3BA, !cpu->flag_n)) goto block_A3DA;        // $B6:A3C6  BPL $A3DA

    KIT_BLOCK(0xB6A3C8, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x65, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3C8, 0x0F25))); // $B6:A3C8  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A3CB  CLC
    kit_adc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A3C8, 0x4C))); // $B6:A3CC  ADC $4C
    if (kit_branch(cpu, 0xB6A3C8, !cpu->flag_n)) goto block_A3EC;        // $B6:A3CE  BPL $A3EC

    KIT_BLOCK(0xB6A3D0, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xFE00);                                      // $B6:A3D0  CMP #$FE00
    if (kit_branch(cpu, 0xB6A3D0, cpu->flag_c)) goto block_A3EF;         // $B6:A3D3  BCS $A3EF

    KIT_BLOCK(0xB6A3D5, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:A3D5  LDA #$FE00
    goto block_A3EF;                                                     // $B6:A3D8  BRA $A3EF

block_A3DA:
    KIT_BLOCK(0xB6A3DA, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3DA, 0x0F25))); // $B6:A3DA  LDA $0F25,X
    kit_sec(cpu);                                                        // $B6:A3DD  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A3DA, 0x4C))); // $B6:A3DE  SBC $4C
    if (kit_branch(cpu, 0xB6A3DA, cpu->flag_n)) goto block_A3EC;         // $B6:A3E0  BMI $A3EC

    KIT_BLOCK(0xB6A3E2, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0200);                                      // $B6:A3E2  CMP #$0200
    if (kit_branch(cpu, 0xB6A3E2, !cpu->flag_c)) goto block_A3EF;        // $B6:A3E5  BCC $A3EF

    KIT_BLOCK(0xB6A3E7, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $B6:A3E7  LDA #$0200
    goto block_A3EF;                                                     // $B6:A3EA  BRA $A3EF

block_A3EC:
    KIT_BLOCK(0xB6A3EC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A3EC  LDA #$0000

block_A3EF:
    KIT_BLOCK(0xB6A3EF, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:A3EF  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3EF, 0x1029))); // $B6:A3F2  LDA $1029,X
    kit_cmp16(cpu, 0x0005);                                              // $B6:A3F5  CMP #$0005
    if (kit_branch(cpu, 0xB6A3EF, !cpu->flag_z)) goto block_A416;        // $B6:A3F8  BNE $A416

    KIT_BLOCK(0xB6A3FA, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3FA, 0x1375))); // $B6:A3FA  LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A3FA, 0x16EB)));  // $B6:A3FD  LDA $16EB,Y
    if (kit_branch(cpu, 0xB6A3FA, cpu->flag_n)) goto block_A416;         // $B6:A400  BMI $A416

    KIT_BLOCK(0xB6A402, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A402, 0x0EF1))); // $B6:A402  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:A405  SEC
    kit_sbc16(cpu, 0x0080);                                              // $B6:A406  SBC #$0080
    if (kit_branch(cpu, 0xB6A402, !cpu->flag_n)) goto block_A413;        // $B6:A409  BPL $A413

    KIT_BLOCK(0xB6A40B, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:A40B  CMP #$F800
    if (kit_branch(cpu, 0xB6A40B, cpu->flag_c)) goto block_A413;         // $B6:A40E  BCS $A413

    KIT_BLOCK(0xB6A410, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:A410  LDA #$F800

block_A413:
    KIT_BLOCK(0xB6A413, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A413  STA $0EF1,X

block_A416:
    KIT_BLOCK(0xB6A416, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB6A416);                                 // $B6:A416  JSL $BF:FB46

    KIT_BLOCK(0xB6A41A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A4B5;                                                     // $B6:A41A  JMP $A4B5

block_A41D:
    KIT_BLOCK(0xB6A41D, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A41D, 0x10D1))); // $B6:A41D  LDA $10D1,X
    kit_bit_imm16(cpu, 0x0080);                                          // $B6:A420  BIT #$0080
    if (kit_branch(cpu, 0xB6A41D, !cpu->flag_z)) goto block_A47B;        // $B6:A423  BNE $A47B

    KIT_BLOCK(0xB6A425, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A425, 0x0F25))); // $B6:A425  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A428  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A425, 0x123D))); // $B6:A429  ADC $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:A42C  STA $0E89,X
    if (kit_branch(cpu, 0xB6A425, !cpu->flag_n)) goto block_A457;        // $B6:A42F  BPL $A457

    KIT_BLOCK(0xB6A431, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xFD, 0x0A, 0xA8, 0xA9, 0x38, 0xF9, 0x9D, 0xBD, 0x38, 0xF9, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $B6:A431  LDA #$0010
    kit_sec(cpu);                                                        // $B6:A434  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A431, 0x11D5))); // $B6:A435  SBC $11D5,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A438  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A439  TAY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A43A  LDA #$0000
    kit_sec(cpu);                                                        // $B6:A43D  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A431, 0xA501))); // $B6:A43E  SBC $A501,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $B6:A441  STA $123D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A431, 0x0F25))); // $B6:A444  LDA $0F25,X
    kit_sec(cpu);                                                        // $B6:A447  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A431, 0xA4DF))); // $B6:A448  SBC $A4DF,Y
    if (kit_branch(cpu, 0xB6A431, !cpu->flag_n)) goto block_A475;        // $B6:A44B  BPL $A475

    KIT_BLOCK(0xB6A44D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFE00);                                              // $B6:A44D  CMP #$FE00
    if (kit_branch(cpu, 0xB6A44D, cpu->flag_c)) goto block_A478;         // $B6:A450  BCS $A478

    KIT_BLOCK(0xB6A452, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:A452  LDA #$FE00
    goto block_A478;                                                     // $B6:A455  BRA $A478

block_A457:
    KIT_BLOCK(0xB6A457, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xA8, 0xB9, 0x9D, 0xBD, 0x18, 0x79, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A457, 0x11D5))); // $B6:A457  LDA $11D5,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A45A  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A45B  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A457, 0xA501))); // $B6:A45C  LDA $A501,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $B6:A45F  STA $123D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A457, 0x0F25))); // $B6:A462  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A465  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A457, 0xA4DF))); // $B6:A466  ADC $A4DF,Y
    if (kit_branch(cpu, 0xB6A457, cpu->flag_n)) goto block_A475;         // $B6:A469  BMI $A475

    KIT_BLOCK(0xB6A46B, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0200);                                              // $B6:A46B  CMP #$0200
    if (kit_branch(cpu, 0xB6A46B, !cpu->flag_c)) goto block_A478;        // $B6:A46E  BCC $A478

    KIT_BLOCK(0xB6A470, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $B6:A470  LDA #$0200
    goto block_A478;                                                     // $B6:A473  BRA $A478

block_A475:
    KIT_BLOCK(0xB6A475, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $B6:A475  LDA #$0000

block_A478:
    KIT_BLOCK(0xB6A478, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:A478  STA $0F25,X

block_A47B:
    KIT_BLOCK(0xB6A47B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB6A47B);                                 // $B6:A47B  JSL $BF:FB46

    KIT_BLOCK(0xB6A47F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A47F, 0x82))); // $B6:A47F  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A47F, 0x0E89))); // $B6:A481  LDA $0E89,X
    if (kit_branch(cpu, 0xB6A47F, cpu->flag_n)) goto block_A48A;         // $B6:A484  BMI $A48A

    KIT_BLOCK(0xB6A486, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:A486  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:A489  INC A

block_A48A:
    KIT_BLOCK(0xB6A48A, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0xB0}));
    kit_sec(cpu);                                                        // $B6:A48A  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0200);                                    // $B6:A48B  SBC #$0200
    kit_cmp16<kFlagC>(cpu, 0xF800);                                      // $B6:A48E  CMP #$F800
    if (kit_branch(cpu, 0xB6A48A, cpu->flag_c)) goto block_A496;         // $B6:A491  BCS $A496

    KIT_BLOCK(0xB6A493, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $B6:A493  LDA #$F800

block_A496:
    KIT_BLOCK(0xB6A496, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A496  STA $0EF1,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A496, 0x1631))); // $B6:A499  LDA $1631,X
    if (kit_branch(cpu, 0xB6A496, cpu->flag_z)) goto block_A4B5;         // $B6:A49C  BEQ $A4B5

    KIT_BLOCK(0xB6A49E, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xBD, 0xC9, 0x6A, 0x85, 0x0A, 0x0A, 0x65, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A49E, 0x0FF5))); // $B6:A49E  LDA $0FF5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:A4A1  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A49E, 0x0EBD))); // $B6:A4A4  LDA $0EBD,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4A7  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4AA  ROR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A49E, 0x4C), cpu->a);                // $B6:A4AB  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A4AD  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A4AE  ASL A
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A49E, 0x4C)));        // $B6:A4AF  ADC $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A4B1  STA $0EF1,X
    KIT_RTS(0xB6A4B4);                                                   // $B6:A4B4  RTS

block_A4B5:
    KIT_BLOCK(0xB6A4B5, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x29, 0xEB, 0x38, 0xFD, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x7D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4B5, 0x0BC1))); // $B6:A4B5  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:A4B8  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4B5, 0x0FF5))); // $B6:A4B9  SBC $0FF5,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:A4BC  AND #$00FF
    kit_xba<kNoFlags>(cpu);                                              // $B6:A4BF  XBA
    kit_sec(cpu);                                                        // $B6:A4C0  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4B5, 0x0EBD))); // $B6:A4C1  SBC $0EBD,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4C4  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4C7  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4C8  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4CB  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4CC  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4CF  ROR A
    kit_clc(cpu);                                                        // $B6:A4D0  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4B5, 0x0EBD)));  // $B6:A4D1  ADC $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:A4D4  STA $0EBD,X
    KIT_RTS(0xB6A4D7);                                                   // $B6:A4D7  RTS
}
