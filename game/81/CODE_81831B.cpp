// Terrain handler 3, for maps stored row after row from the top down (64
// cells, 128 bytes a row; the index of (x, y) is 4 x (((y XOR $FFFF) +
// $7000) AND $FFE0) + (x AND $FFE0) / 16, wrapping at 64 KB). It looks up the
// cell of the query point (x in DP $4C, y the slot's $0BC1 unchanged) with
// CODE_8180FF; with no surface there it tries up to two cells below (none in
// the columns that are multiples of 16), with the cell solid to its top the
// one cell above. It ends as handler 1 does: A = the surface y ($FFC0 when
// none, $0800 for exactly $01FF), X = the slot offset, Y = the height within
// the cell, DP $9C the surface code, DP $9E the point cell's attribute byte.
// The lookups are called from the sites the description states: the
// point's cell from $81:834A, the cells below from $81:8375 and $81:8390,
// the cell above from $81:83EC.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the per-shape table at $81:8409, and the four lookups land on their
// stated call sites, which fix the forms below. The lookup returns the flags
// of its own limit test, so each test of its answer sets them again.
// free bytes: $81:831B LDA $4C for x: with it the first lookup lands on its stated site (stated)
// free bytes: $81:834D-$8352 PHA, LDA $9C, STA $9E, PLA for the copy into DP $9E, PLA testing r (stated)
// free bytes: $81:8358-$835C BNE to the surface path and JMP to the cell above, out of a branch's reach (stated)
// free bytes: $81:8378 $81:8393 CMP #$0000 to test the answers of the cells below (stated)
// free bytes: $81:83EF TAX to test the answer of the cell above (stated)
// free bytes: $81:83A0-$83A5 AND #$003F, TAX, TRB $9C: s itself clears its bits (stated)
// free bytes: $81:83B6 $81:83C7-$83CB TSB $9C for the two test-and-sets (stated)
// free bytes: $81:839B $81:83CC PHA, PLA for the push and pull of A (stated)
// extent: $81:831B-$8408, the routine's stated addresses
// stated at: $81:834A JSR CODE_8180FF
// stated at: $81:8375 JSR CODE_8180FF
// stated at: $81:8390 JSR CODE_8180FF
// stated at: $81:83EC JSR CODE_8180FF
//
// precision: reconstructed
//
//   $81:831B  A5 4C        LDA $4C
//   $81:831D  29 1F 00     AND #$001F
//   $81:8320  85 98        STA $98
//   $81:8322  64 9C        STZ $9C
//   $81:8324  BD C1 0B     LDA $0BC1,X
//   $81:8327  29 E0 FF     AND #$FFE0
//   $81:832A  85 96        STA $96
//   $81:832C  A5 4C        LDA $4C
//   $81:832E  29 E0 FF     AND #$FFE0
//   $81:8331  4A           LSR A
//   $81:8332  4A           LSR A
//   $81:8333  4A           LSR A
//   $81:8334  4A           LSR A
//   $81:8335  85 4C        STA $4C
//   $81:8337  BD C1 0B     LDA $0BC1,X
//   $81:833A  49 FF FF     EOR #$FFFF
//   $81:833D  18           CLC
//   $81:833E  69 00 70     ADC #$7000
//   $81:8341  29 E0 FF     AND #$FFE0
//   $81:8344  0A           ASL A
//   $81:8345  0A           ASL A
//   $81:8346  18           CLC
//   $81:8347  65 4C        ADC $4C
//   $81:8349  A8           TAY
//   $81:834A  20 FF 80     JSR $80FF
//   $81:834D  48           PHA
//   $81:834E  A5 9C        LDA $9C
//   $81:8350  85 9E        STA $9E
//   $81:8352  68           PLA
//   $81:8353  30 0D        BMI $8362
//   $81:8355  C9 1F 00     CMP #$001F
//   $81:8358  D0 03        BNE $835D
//   $81:835A  4C E2 83     JMP $83E2
//   $81:835D  A8           TAY
//   $81:835E  05 96        ORA $96
//   $81:8360  80 39        BRA $839B
//   $81:8362  98           TYA
//   $81:8363  18           CLC
//   $81:8364  69 80 00     ADC #$0080
//   $81:8367  A8           TAY
//   $81:8368  29 1E 00     AND #$001E
//   $81:836B  F0 6C        BEQ $83D9
//   $81:836D  A5 96        LDA $96
//   $81:836F  38           SEC
//   $81:8370  E9 20 00     SBC #$0020
//   $81:8373  85 96        STA $96
//   $81:8375  20 FF 80     JSR $80FF
//   $81:8378  C9 00 00     CMP #$0000
//   $81:837B  10 E0        BPL $835D
//   $81:837D  98           TYA
//   $81:837E  18           CLC
//   $81:837F  69 80 00     ADC #$0080
//   $81:8382  A8           TAY
//   $81:8383  29 1E 00     AND #$001E
//   $81:8386  F0 51        BEQ $83D9
//   $81:8388  A5 96        LDA $96
//   $81:838A  38           SEC
//   $81:838B  E9 20 00     SBC #$0020
//   $81:838E  85 96        STA $96
//   $81:8390  20 FF 80     JSR $80FF
//   $81:8393  C9 00 00     CMP #$0000
//   $81:8396  30 41        BMI $83D9
//   $81:8398  A8           TAY
//   $81:8399  05 96        ORA $96
//   $81:839B  48           PHA
//   $81:839C  A5 9C        LDA $9C
//   $81:839E  85 4C        STA $4C
//   $81:83A0  29 3F 00     AND #$003F
//   $81:83A3  AA           TAX
//   $81:83A4  14 9C        TRB $9C
//   $81:83A6  BD 09 84     LDA $8409,X
//   $81:83A9  29 1F 80     AND #$801F
//   $81:83AC  10 08        BPL $83B6
//   $81:83AE  C0 0F 00     CPY #$000F
//   $81:83B1  F0 05        BEQ $83B8
//   $81:83B3  29 1F 00     AND #$001F
//   $81:83B6  04 9C        TSB $9C
//   $81:83B8  A5 9E        LDA $9E
//   $81:83BA  29 7F 00     AND #$007F
//   $81:83BD  C9 45 00     CMP #$0045
//   $81:83C0  F0 05        BEQ $83C7
//   $81:83C2  C9 41 00     CMP #$0041
//   $81:83C5  D0 05        BNE $83CC
//   $81:83C7  A9 20 00     LDA #$0020
//   $81:83CA  04 9C        TSB $9C
//   $81:83CC  68           PLA
//   $81:83CD  AE AB 08     LDX $08AB
//   $81:83D0  C9 FF 01     CMP #$01FF
//   $81:83D3  D0 03        BNE $83D8
//   $81:83D5  A9 00 08     LDA #$0800
//   $81:83D8  6B           RTL
//   $81:83D9  A9 C0 FF     LDA #$FFC0
//   $81:83DC  64 9C        STZ $9C
//   $81:83DE  AE AB 08     LDX $08AB
//   $81:83E1  6B           RTL
//   $81:83E2  98           TYA
//   $81:83E3  38           SEC
//   $81:83E4  E9 80 00     SBC #$0080
//   $81:83E7  A8           TAY
//   $81:83E8  A5 9C        LDA $9C
//   $81:83EA  85 4C        STA $4C
//   $81:83EC  20 FF 80     JSR $80FF
//   $81:83EF  AA           TAX
//   $81:83F0  30 09        BMI $83FB
//   $81:83F2  A8           TAY
//   $81:83F3  09 20 00     ORA #$0020
//   $81:83F6  18           CLC
//   $81:83F7  65 96        ADC $96
//   $81:83F9  80 A0        BRA $839B
//   $81:83FB  A5 4C        LDA $4C
//   $81:83FD  85 9C        STA $9C
//   $81:83FF  A0 1F 00     LDY #$001F
//   $81:8402  A5 96        LDA $96
//   $81:8404  09 1F 00     ORA #$001F
//   $81:8407  80 92        BRA $839B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81831B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81831B_M0X0", 0x81831B);

    KIT_BLOCK(0x81831B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x85, 0x64, 0xBD, 0x29, 0x85, 0xA5, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0xBD, 0x49, 0x18, 0x69, 0x29, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81831B, 0x4C))); // $81:831B  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:831D  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81831B, 0x98), cpu->a);                // $81:8320  STA $98
    kit_wr16(cpu, kit_dp_c(cpu, 0x81831B, 0x9C), 0);                     // $81:8322  STZ $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81831B, 0x0BC1))); // $81:8324  LDA $0BC1,X
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8327  AND #$FFE0
    kit_wr16(cpu, kit_dp_c(cpu, 0x81831B, 0x96), cpu->a);                // $81:832A  STA $96
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81831B, 0x4C))); // $81:832C  LDA $4C
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:832E  AND #$FFE0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8331  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8332  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8333  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8334  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x81831B, 0x4C), cpu->a);                // $81:8335  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81831B, 0x0BC1))); // $81:8337  LDA $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:833A  EOR #$FFFF
    kit_clc(cpu);                                                        // $81:833D  CLC
    kit_adc16<kNoFlags>(cpu, 0x7000);                                    // $81:833E  ADC #$7000
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:8341  AND #$FFE0
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8344  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8345  ASL A
    kit_clc(cpu);                                                        // $81:8346  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81831B, 0x4C))); // $81:8347  ADC $4C
    kit_tay16(cpu);                                                      // $81:8349  TAY
    KIT_JSR(lbl::CODE_8180FF, 0x81834A);                                 // $81:834A  JSR $80FF

    KIT_BLOCK(0x81834D, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x68, 0x30}));
    kit_pha16(cpu);                                                      // $81:834D  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81834D, 0x9C))); // $81:834E  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81834D, 0x9E), cpu->a);                // $81:8350  STA $9E
    kit_pla16<kFlagN>(cpu);                                              // $81:8352  PLA
    if (kit_branch(cpu, 0x81834D, cpu->flag_n)) goto block_8362;         // $81:8353  BMI $8362

    KIT_BLOCK(0x818355, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x001F);                                              // $81:8355  CMP #$001F
    if (kit_branch(cpu, 0x818355, !cpu->flag_z)) goto block_835D;        // $81:8358  BNE $835D

    KIT_BLOCK(0x81835A, kit_cycles(kW16, kW16, {0x4C}));
    goto block_83E2;                                                     // $81:835A  JMP $83E2

block_835D:
    KIT_BLOCK(0x81835D, kit_cycles(kW16, kW16, {0xA8, 0x05, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:835D  TAY
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81835D, 0x96)));        // $81:835E  ORA $96
    goto block_839B;                                                     // $81:8360  BRA $839B

block_8362:
    KIT_BLOCK(0x818362, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:8362  TYA
    kit_clc(cpu);                                                        // $81:8363  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:8364  ADC #$0080
    kit_tay16<kNoFlags>(cpu);                                            // $81:8367  TAY
    kit_and16<kFlagZ>(cpu, 0x001E);                                      // $81:8368  AND #$001E
    if (kit_branch(cpu, 0x818362, cpu->flag_z)) goto block_83D9;         // $81:836B  BEQ $83D9

    KIT_BLOCK(0x81836D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81836D, 0x96))); // $81:836D  LDA $96
    kit_sec(cpu);                                                        // $81:836F  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:8370  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x81836D, 0x96), cpu->a);                // $81:8373  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x818375);                                 // $81:8375  JSR $80FF

    KIT_BLOCK(0x818378, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0000);                             // $81:8378  CMP #$0000
    if (kit_branch(cpu, 0x818378, !cpu->flag_n)) goto block_835D;        // $81:837B  BPL $835D

    KIT_BLOCK(0x81837D, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:837D  TYA
    kit_clc(cpu);                                                        // $81:837E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:837F  ADC #$0080
    kit_tay16<kNoFlags>(cpu);                                            // $81:8382  TAY
    kit_and16<kFlagZ>(cpu, 0x001E);                                      // $81:8383  AND #$001E
    if (kit_branch(cpu, 0x81837D, cpu->flag_z)) goto block_83D9;         // $81:8386  BEQ $83D9

    KIT_BLOCK(0x818388, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818388, 0x96))); // $81:8388  LDA $96
    kit_sec(cpu);                                                        // $81:838A  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:838B  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x818388, 0x96), cpu->a);                // $81:838E  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x818390);                                 // $81:8390  JSR $80FF

    KIT_BLOCK(0x818393, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0000);                             // $81:8393  CMP #$0000
    if (kit_branch(cpu, 0x818393, cpu->flag_n)) goto block_83D9;         // $81:8396  BMI $83D9

    KIT_BLOCK(0x818398, kit_cycles(kW16, kW16, {0xA8, 0x05}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8398  TAY
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818398, 0x96))); // $81:8399  ORA $96

block_839B:
    KIT_BLOCK(0x81839B, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x29, 0xAA, 0x14, 0xBD, 0x29, 0x10}));
    kit_pha16(cpu);                                                      // $81:839B  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81839B, 0x9C))); // $81:839C  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81839B, 0x4C), cpu->a);                // $81:839E  STA $4C
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:83A0  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $81:83A3  TAX
    kit_trb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81839B, 0x9C));             // $81:83A4  TRB $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81839B, 0x8409))); // $81:83A6  LDA $8409,X
    kit_and16<kFlagN>(cpu, 0x801F);                                      // $81:83A9  AND #$801F
    if (kit_branch(cpu, 0x81839B, !cpu->flag_n)) goto block_83B6;        // $81:83AC  BPL $83B6

    KIT_BLOCK(0x8183AE, kit_cycles(kW16, kW16, {0xC0, 0xF0}));
    kit_cpy16<kFlagZ>(cpu, 0x000F);                                      // $81:83AE  CPY #$000F
    if (kit_branch(cpu, 0x8183AE, cpu->flag_z)) goto block_83B8;         // $81:83B1  BEQ $83B8

    KIT_BLOCK(0x8183B3, kit_cycles(kW16, kW16, {0x29}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:83B3  AND #$001F

block_83B6:
    KIT_BLOCK(0x8183B6, kit_cycles(kW16, kW16, {0x04}));
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8183B6, 0x9C));             // $81:83B6  TSB $9C

block_83B8:
    KIT_BLOCK(0x8183B8, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8183B8, 0x9E))); // $81:83B8  LDA $9E
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:83BA  AND #$007F
    kit_cmp16<kFlagZ>(cpu, 0x0045);                                      // $81:83BD  CMP #$0045
    if (kit_branch(cpu, 0x8183B8, cpu->flag_z)) goto block_83C7;         // $81:83C0  BEQ $83C7

    KIT_BLOCK(0x8183C2, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0041);                                      // $81:83C2  CMP #$0041
    if (kit_branch(cpu, 0x8183C2, !cpu->flag_z)) goto block_83CC;        // $81:83C5  BNE $83CC

block_83C7:
    KIT_BLOCK(0x8183C7, kit_cycles(kW16, kW16, {0xA9, 0x04}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $81:83C7  LDA #$0020
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8183C7, 0x9C));             // $81:83CA  TSB $9C

block_83CC:
    KIT_BLOCK(0x8183CC, kit_cycles(kW16, kW16, {0x68, 0xAE, 0xC9, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:83CC  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $81:83CD  LDX $08AB
    kit_cmp16(cpu, 0x01FF);                                              // $81:83D0  CMP #$01FF
    if (kit_branch(cpu, 0x8183CC, !cpu->flag_z)) goto block_83D8;        // $81:83D3  BNE $83D8

    KIT_BLOCK(0x8183D5, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $81:83D5  LDA #$0800

block_83D8:
    KIT_BLOCK(0x8183D8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8183D8);                                                   // $81:83D8  RTL

block_83D9:
    KIT_BLOCK(0x8183D9, kit_cycles(kW16, kW16, {0xA9, 0x64, 0xAE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $81:83D9  LDA #$FFC0
    kit_wr16(cpu, kit_dp_c(cpu, 0x8183D9, 0x9C), 0);                     // $81:83DC  STZ $9C
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $81:83DE  LDX $08AB
    KIT_RTL(0x8183E1);                                                   // $81:83E1  RTL

block_83E2:
    KIT_BLOCK(0x8183E2, kit_cycles(kW16, kW16, {0x98, 0x38, 0xE9, 0xA8, 0xA5, 0x85, 0x20}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:83E2  TYA
    kit_sec(cpu);                                                        // $81:83E3  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $81:83E4  SBC #$0080
    kit_tay16<kNoFlags>(cpu);                                            // $81:83E7  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8183E2, 0x9C)));        // $81:83E8  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8183E2, 0x4C), cpu->a);                // $81:83EA  STA $4C
    KIT_JSR(lbl::CODE_8180FF, 0x8183EC);                                 // $81:83EC  JSR $80FF

    KIT_BLOCK(0x8183EF, kit_cycles(kW16, kW16, {0xAA, 0x30}));
    kit_tax16<kFlagN>(cpu);                                              // $81:83EF  TAX
    if (kit_branch(cpu, 0x8183EF, cpu->flag_n)) goto block_83FB;         // $81:83F0  BMI $83FB

    KIT_BLOCK(0x8183F2, kit_cycles(kW16, kW16, {0xA8, 0x09, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:83F2  TAY
    kit_ora16<kNoFlags>(cpu, 0x0020);                                    // $81:83F3  ORA #$0020
    kit_clc(cpu);                                                        // $81:83F6  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8183F2, 0x96)));        // $81:83F7  ADC $96
    goto block_839B;                                                     // $81:83F9  BRA $839B

block_83FB:
    KIT_BLOCK(0x8183FB, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0, 0xA5, 0x09, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8183FB, 0x4C))); // $81:83FB  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8183FB, 0x9C), cpu->a);                // $81:83FD  STA $9C
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:83FF  LDY #$001F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8183FB, 0x96))); // $81:8402  LDA $96
    kit_ora16(cpu, 0x001F);                                              // $81:8404  ORA #$001F
    goto block_839B;                                                     // $81:8407  BRA $839B
}
