// Ends the follow state once the partner (slot X XOR 6) has come to rest:
// when both heroes stand on the ground ($1631 = 0), the partner's X target
// speed is 0 and its X speed below $0020 in size, and the hero is not
// already 27 to 29 pixels away, it probes a standing spot 28 pixels behind
// the partner and then one 28 pixels ahead (by the partner's flip bit 14);
// the first whose surface lies within 27 pixels of the hero's Y becomes the
// hero's target X ($16B9), and the hero stops, goes to state 5 with bit 15
// of $1271 set, records $1813 in $1927, $1915 = 3, sets bit 3 of $1699 and
// starts walk animation $5A (trail animation $5A, $56 or $57) or 3 through
// CODE_BFA9B3. Probes wrap at 16 bits; the terrain call leaves the data
// bank $81. dp $76 and $78 are scratch.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them. The three cycles that close $A8FB are a jump to
// $A903; the byte at $A902 is not described and not listed.
//
// gap: $BF:A902 before the jump target $BF:A903; not described
// free bytes: $BF:A8FF JMP $A903, not BRA: the stated addresses fix its length (stated)
// free bytes: $BF:A8B5 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A8C8 $BF:A90D $BF:A937 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:A8D0 $BF:A913 $BF:A939 $BF:A957 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:A959 $BF:A982 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A926 $BF:A931 $BF:A94C BRA, not JMP (shortest)
// stated at: $BF:A8B5 block
// stated at: $BF:A8BC block
// stated at: $BF:A8CC block
// stated at: $BF:A8D0 block
// stated at: $BF:A8D8 block
// stated at: $BF:A8DC block
// stated at: $BF:A8DC CMP
// stated at: $BF:A8E1 block
// stated at: $BF:A8E6 block
// stated at: $BF:A8EB block
// stated at: $BF:A8EF block
// stated at: $BF:A8EF LSR
// stated at: $BF:A8F6 block
// stated at: $BF:A8FB block
// stated at: $BF:A903 block
// stated at: $BF:A903 ROL
// stated at: $BF:A909 block
// stated at: $BF:A90D block
// stated at: $BF:A916 JSL CODE_818003
// stated at: $BF:A91A block
// stated at: $BF:A91A PLY
// stated at: $BF:A921 block
// stated at: $BF:A921 CMP
// stated at: $BF:A926 block
// stated at: $BF:A928 block
// stated at: $BF:A931 block
// stated at: $BF:A933 block
// stated at: $BF:A93C JSL CODE_818003
// stated at: $BF:A940 block
// stated at: $BF:A940 PLY
// stated at: $BF:A947 block
// stated at: $BF:A947 CMP
// stated at: $BF:A94C block
// stated at: $BF:A94E block
// stated at: $BF:A957 block
// stated at: $BF:A995 block
// stated at: $BF:A99D block
// stated at: $BF:A9A5 block
// stated at: $BF:A9A8 JSR CODE_BFA9B3
// stated at: $BF:A9AB block
// stated at: $BF:A9AB RTS
// stated at: $BF:A9AC block
// stated at: $BF:A9AF JSR CODE_BFA9B3
// stated at: $BF:A9B2 block
// stated at: $BF:A9B2 RTS
//
// precision: reconstructed
//
//   $BF:A8B5  A6 82        LDX $82  // cycles 11
//   $BF:A8B7  BD 31 16     LDA $1631,X
//   $BF:A8BA  D0 F8        BNE $A8B4
//   $BF:A8BC  8A           TXA  // cycles 25
//   $BF:A8BD  49 06 00     EOR #$0006
//   $BF:A8C0  A8           TAY
//   $BF:A8C1  B9 19 0B     LDA $0B19,Y
//   $BF:A8C4  38           SEC
//   $BF:A8C5  FD 19 0B     SBC $0B19,X
//   $BF:A8C8  85 76        STA $76
//   $BF:A8CA  10 04        BPL $A8D0
//   $BF:A8CC  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A8CF  1A           INC A
//   $BF:A8D0  85 78        STA $78  // cycles 11
//   $BF:A8D2  38           SEC
//   $BF:A8D3  E9 1C 00     SBC #$001C
//   $BF:A8D6  10 04        BPL $A8DC
//   $BF:A8D8  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A8DB  1A           INC A
//   $BF:A8DC  C9 02 00     CMP #$0002  // cycles 5
//   $BF:A8DF  30 D3        BMI $A8B4
//   $BF:A8E1  B9 25 0F     LDA $0F25,Y  // cycles 7
//   $BF:A8E4  D0 CE        BNE $A8B4
//   $BF:A8E6  B9 89 0E     LDA $0E89,Y  // cycles 7
//   $BF:A8E9  10 04        BPL $A8EF
//   $BF:A8EB  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A8EE  1A           INC A
//   $BF:A8EF  4A           LSR A  // cycles 12
//   $BF:A8F0  4A           LSR A
//   $BF:A8F1  4A           LSR A
//   $BF:A8F2  4A           LSR A
//   $BF:A8F3  4A           LSR A
//   $BF:A8F4  D0 BE        BNE $A8B4
//   $BF:A8F6  B9 31 16     LDA $1631,Y  // cycles 7
//   $BF:A8F9  D0 B9        BNE $A8B4
//   $BF:A8FB  B9 69 0C     LDA $0C69,Y  // cycles 10
//   $BF:A8FE  2A           ROL A
//   $BF:A8FF  4C 03 A9     JMP $A903
//
//   $BF:A903  2A           ROL A  // cycles 7
//   $BF:A904  A9 1C 00     LDA #$001C
//   $BF:A907  B0 04        BCS $A90D
//   $BF:A909  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A90C  1A           INC A
//   $BF:A90D  85 76        STA $76  // cycles 27
//   $BF:A90F  18           CLC
//   $BF:A910  79 19 0B     ADC $0B19,Y
//   $BF:A913  85 78        STA $78
//   $BF:A915  5A           PHY
//   $BF:A916  22 03 80 81  JSL $81:8003
//   $BF:A91A  7A           PLY  // cycles 14
//   $BF:A91B  38           SEC
//   $BF:A91C  FD C1 0B     SBC $0BC1,X
//   $BF:A91F  30 07        BMI $A928
//   $BF:A921  C9 1C 00     CMP #$001C  // cycles 5
//   $BF:A924  10 0D        BPL $A933
//   $BF:A926  80 2F        BRA $A957  // cycles 3
//   $BF:A928  49 FF FF     EOR #$FFFF  // cycles 10
//   $BF:A92B  1A           INC A
//   $BF:A92C  C9 1C 00     CMP #$001C
//   $BF:A92F  10 02        BPL $A933
//   $BF:A931  80 24        BRA $A957  // cycles 3
//   $BF:A933  B9 19 0B     LDA $0B19,Y  // cycles 27
//   $BF:A936  38           SEC
//   $BF:A937  E5 76        SBC $76
//   $BF:A939  85 78        STA $78
//   $BF:A93B  5A           PHY
//   $BF:A93C  22 03 80 81  JSL $81:8003
//   $BF:A940  7A           PLY  // cycles 14
//   $BF:A941  38           SEC
//   $BF:A942  FD C1 0B     SBC $0BC1,X
//   $BF:A945  30 07        BMI $A94E
//   $BF:A947  C9 1C 00     CMP #$001C  // cycles 5
//   $BF:A94A  10 5F        BPL $A9AB
//   $BF:A94C  80 09        BRA $A957  // cycles 3
//   $BF:A94E  49 FF FF     EOR #$FFFF  // cycles 10
//   $BF:A951  1A           INC A
//   $BF:A952  C9 1C 00     CMP #$001C
//   $BF:A955  10 54        BPL $A9AB
//   $BF:A957  A5 78        LDA $78  // cycles 101
//   $BF:A959  A4 84        LDY $84
//   $BF:A95B  99 B9 16     STA $16B9,Y
//   $BF:A95E  9E 25 0F     STZ $0F25,X
//   $BF:A961  9E 89 0E     STZ $0E89,X
//   $BF:A964  9E F1 0E     STZ $0EF1,X
//   $BF:A967  A9 05 00     LDA #$0005
//   $BF:A96A  9D 29 10     STA $1029,X
//   $BF:A96D  BD 71 12     LDA $1271,X
//   $BF:A970  09 00 80     ORA #$8000
//   $BF:A973  9D 71 12     STA $1271,X
//   $BF:A976  AD 13 18     LDA $1813
//   $BF:A979  8D 27 19     STA $1927
//   $BF:A97C  A9 03 00     LDA #$0003
//   $BF:A97F  8D 15 19     STA $1915
//   $BF:A982  A4 84        LDY $84
//   $BF:A984  B9 99 16     LDA $1699,Y
//   $BF:A987  09 08 00     ORA #$0008
//   $BF:A98A  99 99 16     STA $1699,Y
//   $BF:A98D  A9 5A 00     LDA #$005A
//   $BF:A990  CD 21 19     CMP $1921
//   $BF:A993  F0 17        BEQ $A9AC
//   $BF:A995  A9 56 00     LDA #$0056  // cycles 10
//   $BF:A998  CD 21 19     CMP $1921
//   $BF:A99B  F0 0F        BEQ $A9AC
//   $BF:A99D  A9 57 00     LDA #$0057  // cycles 10
//   $BF:A9A0  CD 21 19     CMP $1921
//   $BF:A9A3  F0 07        BEQ $A9AC
//   $BF:A9A5  A9 03 00     LDA #$0003  // cycles 9
//   $BF:A9A8  20 B3 A9     JSR $A9B3
//   $BF:A9AB  60           RTS  // cycles 6
//   $BF:A9AC  A9 5A 00     LDA #$005A  // cycles 9
//   $BF:A9AF  20 B3 A9     JSR $A9B3
//   $BF:A9B2  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA8B5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA8B5_M0X0", 0xBFA8B5);

    KIT_BLOCK(0xBFA8B5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA8B5, 0x82))); // $BF:A8B5  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA8B5, 0x1631)));  // $BF:A8B7  LDA $1631,X
    if (kit_branch(cpu, 0xBFA8B5, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFA8B4, 0xBFA8BA); // $BF:A8BA  BNE $A8B4

    KIT_BLOCK(0xBFA8BC, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xA8, 0xB9, 0x38, 0xFD, 0x85, 0x10}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:A8BC  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:A8BD  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:A8C0  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA8BC, 0x0B19))); // $BF:A8C1  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:A8C4  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA8BC, 0x0B19))); // $BF:A8C5  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA8BC, 0x76), cpu->a);                // $BF:A8C8  STA $76
    if (kit_branch(cpu, 0xBFA8BC, !cpu->flag_n)) goto block_A8D0;        // $BF:A8CA  BPL $A8D0

    KIT_BLOCK(0xBFA8CC, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A8CC  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A8CF  INC A

block_A8D0:
    KIT_BLOCK(0xBFA8D0, kit_cycles(kW16, kW16, {0x85, 0x38, 0xE9, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA8D0, 0x78), cpu->a);                // $BF:A8D0  STA $78
    kit_sec(cpu);                                                        // $BF:A8D2  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x001C);                             // $BF:A8D3  SBC #$001C
    if (kit_branch(cpu, 0xBFA8D0, !cpu->flag_n)) goto block_A8DC;        // $BF:A8D6  BPL $A8DC

    KIT_BLOCK(0xBFA8D8, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A8D8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A8DB  INC A

block_A8DC:
    KIT_BLOCK(0xBFA8DC, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0002);                                              // $BF:A8DC  CMP #$0002
    if (kit_branch(cpu, 0xBFA8DC, cpu->flag_n)) KIT_JMP(lbl::CODE_BFA8B4, 0xBFA8DF); // $BF:A8DF  BMI $A8B4

    KIT_BLOCK(0xBFA8E1, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA8E1, 0x0F25)));  // $BF:A8E1  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFA8E1, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFA8B4, 0xBFA8E4); // $BF:A8E4  BNE $A8B4

    KIT_BLOCK(0xBFA8E6, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA8E6, 0x0E89))); // $BF:A8E6  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFA8E6, !cpu->flag_n)) goto block_A8EF;        // $BF:A8E9  BPL $A8EF

    KIT_BLOCK(0xBFA8EB, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A8EB  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A8EE  INC A

block_A8EF:
    KIT_BLOCK(0xBFA8EF, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xD0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8EF  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8F0  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8F1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:A8F2  LSR A
    kit_lsr_a16(cpu);                                                    // $BF:A8F3  LSR A
    if (kit_branch(cpu, 0xBFA8EF, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFA8B4, 0xBFA8F4); // $BF:A8F4  BNE $A8B4

    KIT_BLOCK(0xBFA8F6, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA8F6, 0x1631)));  // $BF:A8F6  LDA $1631,Y
    if (kit_branch(cpu, 0xBFA8F6, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFA8B4, 0xBFA8F9); // $BF:A8F9  BNE $A8B4

    KIT_BLOCK(0xBFA8FB, kit_cycles(kW16, kW16, {0xB9, 0x2A, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA8FB, 0x0C69))); // $BF:A8FB  LDA $0C69,Y
    kit_rol_a16(cpu);                                                    // $BF:A8FE  ROL A
    goto block_A903;                                                     // $BF:A8FF  JMP $A903

block_A903:
    KIT_BLOCK(0xBFA903, kit_cycles(kW16, kW16, {0x2A, 0xA9, 0xB0}));
    kit_rol_a16<kFlagC>(cpu);                                            // $BF:A903  ROL A
    kit_lda16<kNoFlags>(cpu, 0x001C);                                    // $BF:A904  LDA #$001C
    if (kit_branch(cpu, 0xBFA903, cpu->flag_c)) goto block_A90D;         // $BF:A907  BCS $A90D

    KIT_BLOCK(0xBFA909, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A909  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A90C  INC A

block_A90D:
    KIT_BLOCK(0xBFA90D, kit_cycles(kW16, kW16, {0x85, 0x18, 0x79, 0x85, 0x5A, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA90D, 0x76), cpu->a);                // $BF:A90D  STA $76
    kit_clc(cpu);                                                        // $BF:A90F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA90D, 0x0B19)));  // $BF:A910  ADC $0B19,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA90D, 0x78), cpu->a);                // $BF:A913  STA $78
    kit_phy16(cpu);                                                      // $BF:A915  PHY
    KIT_JSL(lbl::CODE_818003, 0xBFA916);                                 // $BF:A916  JSL $81:8003

    KIT_BLOCK(0xBFA91A, kit_cycles(kW16, kW16, {0x7A, 0x38, 0xFD, 0x30}));
    kit_ply16<kNoFlags>(cpu);                                            // $BF:A91A  PLY
    kit_sec(cpu);                                                        // $BF:A91B  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA91A, 0x0BC1))); // $BF:A91C  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFA91A, cpu->flag_n)) goto block_A928;         // $BF:A91F  BMI $A928

    KIT_BLOCK(0xBFA921, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x001C);                                              // $BF:A921  CMP #$001C
    if (kit_branch(cpu, 0xBFA921, !cpu->flag_n)) goto block_A933;        // $BF:A924  BPL $A933

    KIT_BLOCK(0xBFA926, kit_cycles(kW16, kW16, {0x80}));
    goto block_A957;                                                     // $BF:A926  BRA $A957

block_A928:
    KIT_BLOCK(0xBFA928, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x10}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A928  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A92B  INC A
    kit_cmp16(cpu, 0x001C);                                              // $BF:A92C  CMP #$001C
    if (kit_branch(cpu, 0xBFA928, !cpu->flag_n)) goto block_A933;        // $BF:A92F  BPL $A933

    KIT_BLOCK(0xBFA931, kit_cycles(kW16, kW16, {0x80}));
    goto block_A957;                                                     // $BF:A931  BRA $A957

block_A933:
    KIT_BLOCK(0xBFA933, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE5, 0x85, 0x5A, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA933, 0x0B19))); // $BF:A933  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:A936  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA933, 0x76)));        // $BF:A937  SBC $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFA933, 0x78), cpu->a);                // $BF:A939  STA $78
    kit_phy16(cpu);                                                      // $BF:A93B  PHY
    KIT_JSL(lbl::CODE_818003, 0xBFA93C);                                 // $BF:A93C  JSL $81:8003

    KIT_BLOCK(0xBFA940, kit_cycles(kW16, kW16, {0x7A, 0x38, 0xFD, 0x30}));
    kit_ply16<kNoFlags>(cpu);                                            // $BF:A940  PLY
    kit_sec(cpu);                                                        // $BF:A941  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA940, 0x0BC1))); // $BF:A942  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFA940, cpu->flag_n)) goto block_A94E;         // $BF:A945  BMI $A94E

    KIT_BLOCK(0xBFA947, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x001C);                                              // $BF:A947  CMP #$001C
    if (kit_branch(cpu, 0xBFA947, !cpu->flag_n)) goto block_A9AB;        // $BF:A94A  BPL $A9AB

    KIT_BLOCK(0xBFA94C, kit_cycles(kW16, kW16, {0x80}));
    goto block_A957;                                                     // $BF:A94C  BRA $A957

block_A94E:
    KIT_BLOCK(0xBFA94E, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x10}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A94E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A951  INC A
    kit_cmp16(cpu, 0x001C);                                              // $BF:A952  CMP #$001C
    if (kit_branch(cpu, 0xBFA94E, !cpu->flag_n)) goto block_A9AB;        // $BF:A955  BPL $A9AB

block_A957:
    KIT_BLOCK(0xBFA957, kit_cycles(kW16, kW16, {0xA5, 0xA4, 0x99, 0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0xBD, 0x09, 0x9D, 0xAD, 0x8D, 0xA9, 0x8D, 0xA4, 0xB9, 0x09, 0x99, 0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA957, 0x78))); // $BF:A957  LDA $78
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA957, 0x84))); // $BF:A959  LDY $84
    kit_wr16(cpu, kit_abs_y(cpu, 0x16B9), cpu->a);                       // $BF:A95B  STA $16B9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:A95E  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:A961  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:A964  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $BF:A967  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A96A  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA957, 0x1271))); // $BF:A96D  LDA $1271,X
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:A970  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:A973  STA $1271,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1813)));       // $BF:A976  LDA $1813
    kit_wr16(cpu, kit_abs(cpu, 0x1927), cpu->a);                         // $BF:A979  STA $1927
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:A97C  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1915), cpu->a);                         // $BF:A97F  STA $1915
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA957, 0x84))); // $BF:A982  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA957, 0x1699))); // $BF:A984  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0008);                                    // $BF:A987  ORA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:A98A  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, 0x005A);                                    // $BF:A98D  LDA #$005A
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BF:A990  CMP $1921
    if (kit_branch(cpu, 0xBFA957, cpu->flag_z)) goto block_A9AC;         // $BF:A993  BEQ $A9AC

    KIT_BLOCK(0xBFA995, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0056);                                    // $BF:A995  LDA #$0056
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BF:A998  CMP $1921
    if (kit_branch(cpu, 0xBFA995, cpu->flag_z)) goto block_A9AC;         // $BF:A99B  BEQ $A9AC

    KIT_BLOCK(0xBFA99D, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0057);                                    // $BF:A99D  LDA #$0057
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1921))); // $BF:A9A0  CMP $1921
    if (kit_branch(cpu, 0xBFA99D, cpu->flag_z)) goto block_A9AC;         // $BF:A9A3  BEQ $A9AC

    KIT_BLOCK(0xBFA9A5, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0003);                                              // $BF:A9A5  LDA #$0003
    KIT_JSR(lbl::CODE_BFA9B3, 0xBFA9A8);                                 // $BF:A9A8  JSR $A9B3

block_A9AB:
    KIT_BLOCK(0xBFA9AB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA9AB);                                                   // $BF:A9AB  RTS

block_A9AC:
    KIT_BLOCK(0xBFA9AC, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x005A);                                              // $BF:A9AC  LDA #$005A
    KIT_JSR(lbl::CODE_BFA9B3, 0xBFA9AF);                                 // $BF:A9AF  JSR $A9B3

    KIT_BLOCK(0xBFA9B2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA9B2);                                                   // $BF:A9B2  RTS
}
