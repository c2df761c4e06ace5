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
// Bytes reconstructed from the routine's steps; the description's block
// addresses, calls and returns fix the lengths. The drag's sign comes from
// XBA's N, the arithmetic shifts are CMP #$8000 and ROR, the bit tests
// are AND (A is loaded again on both paths: the ground step's first call
// loads it before it reads it), the B button's by AND #$8000 and BNE, as
// the stated block at $B6:A406 leaves three bytes more than a BMI. The
// stores of dp $4C take the absolute form and the launch's add of v reads
// it so too: the blocks stated at $B6:A3C9 and $B6:A4BC need the bytes.
// The air branch jumps to the smoothing; the byte after that JMP, before
// the ground branch's stated block at $B6:A422, is reached by no path.
//
// free bytes: $B6:A425 AND #$0080 for the test of bit 7: A is loaded again before it is read (mnemonic)
// free bytes: $B6:A401-$A405 AND #$8000, BNE $A41A for the B button's bit: the stated block $B6:A406 (stated)
// free bytes: $B6:A391 $B6:A484 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A3CD $B6:A3DF $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A3BA $B6:A4B0 $B6:A4B5 $004C absolute, not direct page: the stated blocks need
//     the bytes (stated)
// free bytes: $B6:A3B5 $B6:A3D9 $B6:A3EB $B6:A45A $B6:A478 BRA, not JMP (shortest)
// gap: $B6:A421 after the air branch's JMP to the smoothing, reached by no path: not known
// extent: $B6:A38F-$A4DE, the routine's stated addresses
//
// stated at: $B6:A38F block
// stated at: $B6:A39E block
// stated at: $B6:A3A3 block
// stated at: $B6:A3AB block
// stated at: $B6:A3B2 block
// stated at: $B6:A3B7 block
// stated at: $B6:A3BA block
// stated at: $B6:A3C9 block
// stated at: $B6:A3D1 block
// stated at: $B6:A3D6 block
// stated at: $B6:A3DB block
// stated at: $B6:A3E3 block
// stated at: $B6:A3E8 block
// stated at: $B6:A3ED block
// stated at: $B6:A3F0 block
// stated at: $B6:A3FB block
// stated at: $B6:A406 block
// stated at: $B6:A40F block
// stated at: $B6:A414 block
// stated at: $B6:A417 block
// stated at: $B6:A41A block
// stated at: $B6:A41E block
// stated at: $B6:A422 block
// stated at: $B6:A42A block
// stated at: $B6:A436 block
// stated at: $B6:A452 block
// stated at: $B6:A457 block
// stated at: $B6:A45C block
// stated at: $B6:A470 block
// stated at: $B6:A475 block
// stated at: $B6:A47A block
// stated at: $B6:A47D block
// stated at: $B6:A480 block
// stated at: $B6:A484 block
// stated at: $B6:A48B block
// stated at: $B6:A48F block
// stated at: $B6:A498 block
// stated at: $B6:A49B block
// stated at: $B6:A4A3 block
// stated at: $B6:A4BC block
// stated at: $B6:A41A JSL CODE_BFFB46
// stated at: $B6:A480 JSL CODE_BFFB46
// stated at: $B6:A4BB RTS
// stated at: $B6:A4DE RTS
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
//   $B6:A3A1  F0 7F        BEQ $A422
//   $B6:A3A3  BD 29 10     LDA $1029,X
//   $B6:A3A6  C9 04 00     CMP #$0004
//   $B6:A3A9  90 6F        BCC $A41A
//   $B6:A3AB  BD BD 0E     LDA $0EBD,X
//   $B6:A3AE  0A           ASL A
//   $B6:A3AF  EB           XBA
//   $B6:A3B0  30 05        BMI $A3B7
//   $B6:A3B2  29 FF 00     AND #$00FF
//   $B6:A3B5  80 03        BRA $A3BA
//   $B6:A3B7  09 00 FF     ORA #$FF00
//   $B6:A3BA  8D 4C 00     STA $004C
//   $B6:A3BD  BD 25 0F     LDA $0F25,X
//   $B6:A3C0  18           CLC
//   $B6:A3C1  7D 3D 12     ADC $123D,X
//   $B6:A3C4  9D 89 0E     STA $0E89,X
//   $B6:A3C7  10 12        BPL $A3DB
//   $B6:A3C9  BD 25 0F     LDA $0F25,X
//   $B6:A3CC  18           CLC
//   $B6:A3CD  65 4C        ADC $4C
//   $B6:A3CF  10 1C        BPL $A3ED
//   $B6:A3D1  C9 00 FE     CMP #$FE00
//   $B6:A3D4  B0 1A        BCS $A3F0
//   $B6:A3D6  A9 00 FE     LDA #$FE00
//   $B6:A3D9  80 15        BRA $A3F0
//   $B6:A3DB  BD 25 0F     LDA $0F25,X
//   $B6:A3DE  38           SEC
//   $B6:A3DF  E5 4C        SBC $4C
//   $B6:A3E1  30 0A        BMI $A3ED
//   $B6:A3E3  C9 00 02     CMP #$0200
//   $B6:A3E6  90 08        BCC $A3F0
//   $B6:A3E8  A9 00 02     LDA #$0200
//   $B6:A3EB  80 03        BRA $A3F0
//   $B6:A3ED  A9 00 00     LDA #$0000
//   $B6:A3F0  9D 25 0F     STA $0F25,X
//   $B6:A3F3  BD 29 10     LDA $1029,X
//   $B6:A3F6  C9 05 00     CMP #$0005
//   $B6:A3F9  D0 1F        BNE $A41A
//   $B6:A3FB  BC 75 13     LDY $1375,X
//   $B6:A3FE  B9 EB 16     LDA $16EB,Y
//   $B6:A401  29 00 80     AND #$8000
//   $B6:A404  D0 14        BNE $A41A
//   $B6:A406  BD F1 0E     LDA $0EF1,X
//   $B6:A409  38           SEC
//   $B6:A40A  E9 80 00     SBC #$0080
//   $B6:A40D  10 08        BPL $A417
//   $B6:A40F  C9 00 F8     CMP #$F800
//   $B6:A412  B0 03        BCS $A417
//   $B6:A414  A9 00 F8     LDA #$F800
//   $B6:A417  9D F1 0E     STA $0EF1,X
//   $B6:A41A  22 46 FB BF  JSL $BF:FB46
//   $B6:A41E  4C BC A4     JMP $A4BC
//
//   $B6:A422  BD D1 10     LDA $10D1,X
//   $B6:A425  29 80 00     AND #$0080
//   $B6:A428  D0 56        BNE $A480
//   $B6:A42A  BD 25 0F     LDA $0F25,X
//   $B6:A42D  18           CLC
//   $B6:A42E  7D 3D 12     ADC $123D,X
//   $B6:A431  9D 89 0E     STA $0E89,X
//   $B6:A434  10 26        BPL $A45C
//   $B6:A436  A9 10 00     LDA #$0010
//   $B6:A439  38           SEC
//   $B6:A43A  FD D5 11     SBC $11D5,X
//   $B6:A43D  0A           ASL A
//   $B6:A43E  A8           TAY
//   $B6:A43F  A9 00 00     LDA #$0000
//   $B6:A442  38           SEC
//   $B6:A443  F9 01 A5     SBC $A501,Y
//   $B6:A446  9D 3D 12     STA $123D,X
//   $B6:A449  BD 25 0F     LDA $0F25,X
//   $B6:A44C  38           SEC
//   $B6:A44D  F9 DF A4     SBC $A4DF,Y
//   $B6:A450  10 28        BPL $A47A
//   $B6:A452  C9 00 FE     CMP #$FE00
//   $B6:A455  B0 26        BCS $A47D
//   $B6:A457  A9 00 FE     LDA #$FE00
//   $B6:A45A  80 21        BRA $A47D
//   $B6:A45C  BD D5 11     LDA $11D5,X
//   $B6:A45F  0A           ASL A
//   $B6:A460  A8           TAY
//   $B6:A461  B9 01 A5     LDA $A501,Y
//   $B6:A464  9D 3D 12     STA $123D,X
//   $B6:A467  BD 25 0F     LDA $0F25,X
//   $B6:A46A  18           CLC
//   $B6:A46B  79 DF A4     ADC $A4DF,Y
//   $B6:A46E  30 0A        BMI $A47A
//   $B6:A470  C9 00 02     CMP #$0200
//   $B6:A473  90 08        BCC $A47D
//   $B6:A475  A9 00 02     LDA #$0200
//   $B6:A478  80 03        BRA $A47D
//   $B6:A47A  A9 00 00     LDA #$0000
//   $B6:A47D  9D 25 0F     STA $0F25,X
//   $B6:A480  22 46 FB BF  JSL $BF:FB46
//   $B6:A484  A6 82        LDX $82
//   $B6:A486  BD 89 0E     LDA $0E89,X
//   $B6:A489  30 04        BMI $A48F
//   $B6:A48B  49 FF FF     EOR #$FFFF
//   $B6:A48E  1A           INC A
//   $B6:A48F  38           SEC
//   $B6:A490  E9 00 02     SBC #$0200
//   $B6:A493  C9 00 F8     CMP #$F800
//   $B6:A496  B0 03        BCS $A49B
//   $B6:A498  A9 00 F8     LDA #$F800
//   $B6:A49B  9D F1 0E     STA $0EF1,X
//   $B6:A49E  BD 31 16     LDA $1631,X
//   $B6:A4A1  F0 19        BEQ $A4BC
//   $B6:A4A3  BD F5 0F     LDA $0FF5,X
//   $B6:A4A6  9D C1 0B     STA $0BC1,X
//   $B6:A4A9  BD BD 0E     LDA $0EBD,X
//   $B6:A4AC  C9 00 80     CMP #$8000
//   $B6:A4AF  6A           ROR A
//   $B6:A4B0  8D 4C 00     STA $004C
//   $B6:A4B3  0A           ASL A
//   $B6:A4B4  0A           ASL A
//   $B6:A4B5  6D 4C 00     ADC $004C
//   $B6:A4B8  9D F1 0E     STA $0EF1,X
//   $B6:A4BB  60           RTS
//   $B6:A4BC  BD C1 0B     LDA $0BC1,X
//   $B6:A4BF  38           SEC
//   $B6:A4C0  FD F5 0F     SBC $0FF5,X
//   $B6:A4C3  29 FF 00     AND #$00FF
//   $B6:A4C6  EB           XBA
//   $B6:A4C7  38           SEC
//   $B6:A4C8  FD BD 0E     SBC $0EBD,X
//   $B6:A4CB  C9 00 80     CMP #$8000
//   $B6:A4CE  6A           ROR A
//   $B6:A4CF  C9 00 80     CMP #$8000
//   $B6:A4D2  6A           ROR A
//   $B6:A4D3  C9 00 80     CMP #$8000
//   $B6:A4D6  6A           ROR A
//   $B6:A4D7  18           CLC
//   $B6:A4D8  7D BD 0E     ADC $0EBD,X
//   $B6:A4DB  9D BD 0E     STA $0EBD,X
//   $B6:A4DE  60           RTS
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
    if (kit_branch(cpu, 0xB6A39E, cpu->flag_z)) goto block_A422;         // $B6:A3A1  BEQ $A422

block_A3A3:
    KIT_BLOCK(0xB6A3A3, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3A3, 0x1029))); // $B6:A3A3  LDA $1029,X
    kit_cmp16(cpu, 0x0004);                                              // $B6:A3A6  CMP #$0004
    if (kit_branch(cpu, 0xB6A3A3, !cpu->flag_c)) goto block_A41A;        // $B6:A3A9  BCC $A41A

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
    KIT_BLOCK(0xB6A3BA, kit_cycles(kW16, kW16, {0x8D, 0xBD, 0x18, 0x7D, 0x9D, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x004C), cpu->a);                         // $B6:A3BA  STA $004C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3BA, 0x0F25))); // $B6:A3BD  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A3C0  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3BA, 0x123D))); // $B6:A3C1  ADC $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:A3C4  STA $0E89,X
    if (kit_branch(cpu, 0xB6A3BA, !cpu->flag_n)) goto block_A3DB;        // $B6:A3C7  BPL $A3DB

    KIT_BLOCK(0xB6A3C9, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x65, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3C9, 0x0F25))); // $B6:A3C9  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A3CC  CLC
    kit_adc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A3C9, 0x4C))); // $B6:A3CD  ADC $4C
    if (kit_branch(cpu, 0xB6A3C9, !cpu->flag_n)) goto block_A3ED;        // $B6:A3CF  BPL $A3ED

    KIT_BLOCK(0xB6A3D1, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xFE00);                                      // $B6:A3D1  CMP #$FE00
    if (kit_branch(cpu, 0xB6A3D1, cpu->flag_c)) goto block_A3F0;         // $B6:A3D4  BCS $A3F0

    KIT_BLOCK(0xB6A3D6, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:A3D6  LDA #$FE00
    goto block_A3F0;                                                     // $B6:A3D9  BRA $A3F0

block_A3DB:
    KIT_BLOCK(0xB6A3DB, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3DB, 0x0F25))); // $B6:A3DB  LDA $0F25,X
    kit_sec(cpu);                                                        // $B6:A3DE  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A3DB, 0x4C))); // $B6:A3DF  SBC $4C
    if (kit_branch(cpu, 0xB6A3DB, cpu->flag_n)) goto block_A3ED;         // $B6:A3E1  BMI $A3ED

    KIT_BLOCK(0xB6A3E3, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0200);                                      // $B6:A3E3  CMP #$0200
    if (kit_branch(cpu, 0xB6A3E3, !cpu->flag_c)) goto block_A3F0;        // $B6:A3E6  BCC $A3F0

    KIT_BLOCK(0xB6A3E8, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $B6:A3E8  LDA #$0200
    goto block_A3F0;                                                     // $B6:A3EB  BRA $A3F0

block_A3ED:
    KIT_BLOCK(0xB6A3ED, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A3ED  LDA #$0000

block_A3F0:
    KIT_BLOCK(0xB6A3F0, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:A3F0  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3F0, 0x1029))); // $B6:A3F3  LDA $1029,X
    kit_cmp16(cpu, 0x0005);                                              // $B6:A3F6  CMP #$0005
    if (kit_branch(cpu, 0xB6A3F0, !cpu->flag_z)) goto block_A41A;        // $B6:A3F9  BNE $A41A

    KIT_BLOCK(0xB6A3FB, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A3FB, 0x1375))); // $B6:A3FB  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A3FB, 0x16EB))); // $B6:A3FE  LDA $16EB,Y
    kit_and16(cpu, 0x8000);                                              // $B6:A401  AND #$8000
    if (kit_branch(cpu, 0xB6A3FB, !cpu->flag_z)) goto block_A41A;        // $B6:A404  BNE $A41A

    KIT_BLOCK(0xB6A406, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A406, 0x0EF1))); // $B6:A406  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:A409  SEC
    kit_sbc16(cpu, 0x0080);                                              // $B6:A40A  SBC #$0080
    if (kit_branch(cpu, 0xB6A406, !cpu->flag_n)) goto block_A417;        // $B6:A40D  BPL $A417

    KIT_BLOCK(0xB6A40F, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:A40F  CMP #$F800
    if (kit_branch(cpu, 0xB6A40F, cpu->flag_c)) goto block_A417;         // $B6:A412  BCS $A417

    KIT_BLOCK(0xB6A414, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:A414  LDA #$F800

block_A417:
    KIT_BLOCK(0xB6A417, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A417  STA $0EF1,X

block_A41A:
    KIT_BLOCK(0xB6A41A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB6A41A);                                 // $B6:A41A  JSL $BF:FB46

    KIT_BLOCK(0xB6A41E, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A4BC;                                                     // $B6:A41E  JMP $A4BC

block_A422:
    KIT_BLOCK(0xB6A422, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A422, 0x10D1))); // $B6:A422  LDA $10D1,X
    kit_and16(cpu, 0x0080);                                              // $B6:A425  AND #$0080
    if (kit_branch(cpu, 0xB6A422, !cpu->flag_z)) goto block_A480;        // $B6:A428  BNE $A480

    KIT_BLOCK(0xB6A42A, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A42A, 0x0F25))); // $B6:A42A  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A42D  CLC
    kit_adc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A42A, 0x123D))); // $B6:A42E  ADC $123D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:A431  STA $0E89,X
    if (kit_branch(cpu, 0xB6A42A, !cpu->flag_n)) goto block_A45C;        // $B6:A434  BPL $A45C

    KIT_BLOCK(0xB6A436, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xFD, 0x0A, 0xA8, 0xA9, 0x38, 0xF9, 0x9D, 0xBD, 0x38, 0xF9, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $B6:A436  LDA #$0010
    kit_sec(cpu);                                                        // $B6:A439  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A436, 0x11D5))); // $B6:A43A  SBC $11D5,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A43D  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A43E  TAY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A43F  LDA #$0000
    kit_sec(cpu);                                                        // $B6:A442  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A436, 0xA501))); // $B6:A443  SBC $A501,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $B6:A446  STA $123D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A436, 0x0F25))); // $B6:A449  LDA $0F25,X
    kit_sec(cpu);                                                        // $B6:A44C  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A436, 0xA4DF))); // $B6:A44D  SBC $A4DF,Y
    if (kit_branch(cpu, 0xB6A436, !cpu->flag_n)) goto block_A47A;        // $B6:A450  BPL $A47A

    KIT_BLOCK(0xB6A452, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFE00);                                              // $B6:A452  CMP #$FE00
    if (kit_branch(cpu, 0xB6A452, cpu->flag_c)) goto block_A47D;         // $B6:A455  BCS $A47D

    KIT_BLOCK(0xB6A457, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:A457  LDA #$FE00
    goto block_A47D;                                                     // $B6:A45A  BRA $A47D

block_A45C:
    KIT_BLOCK(0xB6A45C, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xA8, 0xB9, 0x9D, 0xBD, 0x18, 0x79, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A45C, 0x11D5))); // $B6:A45C  LDA $11D5,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A45F  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A460  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A45C, 0xA501))); // $B6:A461  LDA $A501,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $B6:A464  STA $123D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A45C, 0x0F25))); // $B6:A467  LDA $0F25,X
    kit_clc(cpu);                                                        // $B6:A46A  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A45C, 0xA4DF))); // $B6:A46B  ADC $A4DF,Y
    if (kit_branch(cpu, 0xB6A45C, cpu->flag_n)) goto block_A47A;         // $B6:A46E  BMI $A47A

    KIT_BLOCK(0xB6A470, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0200);                                              // $B6:A470  CMP #$0200
    if (kit_branch(cpu, 0xB6A470, !cpu->flag_c)) goto block_A47D;        // $B6:A473  BCC $A47D

    KIT_BLOCK(0xB6A475, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $B6:A475  LDA #$0200
    goto block_A47D;                                                     // $B6:A478  BRA $A47D

block_A47A:
    KIT_BLOCK(0xB6A47A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $B6:A47A  LDA #$0000

block_A47D:
    KIT_BLOCK(0xB6A47D, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:A47D  STA $0F25,X

block_A480:
    KIT_BLOCK(0xB6A480, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB6A480);                                 // $B6:A480  JSL $BF:FB46

    KIT_BLOCK(0xB6A484, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A484, 0x82))); // $B6:A484  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A484, 0x0E89))); // $B6:A486  LDA $0E89,X
    if (kit_branch(cpu, 0xB6A484, cpu->flag_n)) goto block_A48F;         // $B6:A489  BMI $A48F

    KIT_BLOCK(0xB6A48B, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:A48B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:A48E  INC A

block_A48F:
    KIT_BLOCK(0xB6A48F, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0xB0}));
    kit_sec(cpu);                                                        // $B6:A48F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0200);                                    // $B6:A490  SBC #$0200
    kit_cmp16<kFlagC>(cpu, 0xF800);                                      // $B6:A493  CMP #$F800
    if (kit_branch(cpu, 0xB6A48F, cpu->flag_c)) goto block_A49B;         // $B6:A496  BCS $A49B

    KIT_BLOCK(0xB6A498, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $B6:A498  LDA #$F800

block_A49B:
    KIT_BLOCK(0xB6A49B, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A49B  STA $0EF1,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A49B, 0x1631))); // $B6:A49E  LDA $1631,X
    if (kit_branch(cpu, 0xB6A49B, cpu->flag_z)) goto block_A4BC;         // $B6:A4A1  BEQ $A4BC

    KIT_BLOCK(0xB6A4A3, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xBD, 0xC9, 0x6A, 0x8D, 0x0A, 0x0A, 0x6D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4A3, 0x0FF5))); // $B6:A4A3  LDA $0FF5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:A4A6  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4A3, 0x0EBD))); // $B6:A4A9  LDA $0EBD,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4AC  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4AF  ROR A
    kit_wr16(cpu, kit_abs(cpu, 0x004C), cpu->a);                         // $B6:A4B0  STA $004C
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:A4B3  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A4B4  ASL A
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x004C)));                 // $B6:A4B5  ADC $004C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A4B8  STA $0EF1,X
    KIT_RTS(0xB6A4BB);                                                   // $B6:A4BB  RTS

block_A4BC:
    KIT_BLOCK(0xB6A4BC, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x29, 0xEB, 0x38, 0xFD, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x18, 0x7D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4BC, 0x0BC1))); // $B6:A4BC  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:A4BF  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4BC, 0x0FF5))); // $B6:A4C0  SBC $0FF5,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:A4C3  AND #$00FF
    kit_xba<kNoFlags>(cpu);                                              // $B6:A4C6  XBA
    kit_sec(cpu);                                                        // $B6:A4C7  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4BC, 0x0EBD))); // $B6:A4C8  SBC $0EBD,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4CB  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4CE  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4CF  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4D2  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:A4D3  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A4D6  ROR A
    kit_clc(cpu);                                                        // $B6:A4D7  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A4BC, 0x0EBD)));  // $B6:A4D8  ADC $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:A4DB  STA $0EBD,X
    KIT_RTS(0xB6A4DE);                                                   // $B6:A4DE  RTS
}
