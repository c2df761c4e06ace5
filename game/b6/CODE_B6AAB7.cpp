// Move toward a target point: once per frame, for the sprite in X. Nothing happens without a path
// ($1375,X = 0). Unless the mode word $13E9,X is 0 (take a record on every call), the point is
// reached or passed when, on the axis whose target word is not 0, the target equals the position
// or the comparison's carry, rotated into bit 15 and exclusive-ored with that axis's velocity,
// leaves bit 15 clear (the velocity points away from the point); otherwise (or with both targets 0)
// the routine returns. Then it reads the path records of bank $B6 (DB := $B6, left so): jumps
// ($FFFD) and mode records ($FFFE) are followed within the call, the end ($FFFF) clears the
// pointer and both speeds, and a point (absolute, or an offset from the sprite while bit 15 of the
// mode is set) gives the major axis the path's speed and the minor axis the speed that
// CODE_B6ABB1 splits off (JSR from $B6:AB5A or $B6:ABA2). dp $4C/$4E keep dx and dy, dp $50/$52
// their magnitudes. A path whose jump and mode records form a cycle without a point or an end
// hangs the console, as the game's does; every pass starts a block, so the frame watchdog still
// ends such a frame.
//
// Bytes reconstructed from the routine's steps; the stated returns at $B6:AAE3, $AB68, $AB89 and
// $ABB0, the calls at $B6:AB5A and $ABA2 and the next label ($B6:ABB1) fix their lengths.
// free bytes: $B6:AACB $B6:AADD ROR A on the compared word itself: only bit 15 is read (stated)
// free bytes: $B6:AAD1 BRA to the shared return at $AAE3 (stated)
// free bytes: $B6:AAF9 BIT $13E9,X for the mode's bit 15, which keeps w0 in A (stated)
// free bytes: $B6:AB05 $B6:AB11 $B6:AB15 $B6:AB21 $B6:AB2A $B6:AB32 $B6:AB34 $B6:AB3C $B6:AB3E
//             dp $4C-$52 direct page (shortest)
// free bytes: $B6:AB4B $B6:AB5D $B6:AB93 $B6:ABA5 LDY of the distance for its sign test, which keeps
//             A (stated)
// free bytes: $B6:AB69-$AB6E INC A twice to tell the three command words apart (stated)
// free bytes: $B6:AB75 BRA to the mode record's JMP back to the next record (stated)
// free bytes: $B6:AB13 BRA over the offset form (shortest)
// stated at: $B6:AABF BEQ
// stated at: $B6:AAC4 BEQ
// stated at: $B6:AAC9 BEQ
// stated at: $B6:AAE3 RTL
// stated at: $B6:AB5A JSR CODE_B6ABB1
// stated at: $B6:AB68 RTL
// stated at: $B6:AB89 RTL
// stated at: $B6:ABA2 JSR CODE_B6ABB1
// stated at: $B6:ABB0 RTL
//
// precision: reconstructed
//
//   $B6:AAB7  BD 75 13     LDA $1375,X
//   $B6:AABA  F0 27        BEQ $AAE3
//   $B6:AABC  BD E9 13     LDA $13E9,X
//   $B6:AABF  F0 23        BEQ $AAE4
//   $B6:AAC1  BD 5D 14     LDA $145D,X
//   $B6:AAC4  F0 0D        BEQ $AAD3
//   $B6:AAC6  DD 19 0B     CMP $0B19,X
//   $B6:AAC9  F0 19        BEQ $AAE4
//   $B6:AACB  6A           ROR A
//   $B6:AACC  5D 89 0E     EOR $0E89,X
//   $B6:AACF  10 13        BPL $AAE4
//   $B6:AAD1  80 10        BRA $AAE3
//   $B6:AAD3  BD 91 14     LDA $1491,X
//   $B6:AAD6  F0 0B        BEQ $AAE3
//   $B6:AAD8  DD C1 0B     CMP $0BC1,X
//   $B6:AADB  F0 07        BEQ $AAE4
//   $B6:AADD  6A           ROR A
//   $B6:AADE  5D F1 0E     EOR $0EF1,X
//   $B6:AAE1  10 01        BPL $AAE4
//   $B6:AAE3  6B           RTL
//   $B6:AAE4  4B           PHK
//   $B6:AAE5  AB           PLB
//   $B6:AAE6  BC 75 13     LDY $1375,X
//   $B6:AAE9  98           TYA
//   $B6:AAEA  18           CLC
//   $B6:AAEB  69 04 00     ADC #$0004
//   $B6:AAEE  9D 75 13     STA $1375,X
//   $B6:AAF1  B9 00 00     LDA $0000,Y
//   $B6:AAF4  C9 FD FF     CMP #$FFFD
//   $B6:AAF7  B0 70        BCS $AB69
//   $B6:AAF9  3C E9 13     BIT $13E9,X
//   $B6:AAFC  30 17        BMI $AB15
//   $B6:AAFE  9D 5D 14     STA $145D,X
//   $B6:AB01  38           SEC
//   $B6:AB02  FD 19 0B     SBC $0B19,X
//   $B6:AB05  85 4C        STA $4C
//   $B6:AB07  B9 02 00     LDA $0002,Y
//   $B6:AB0A  9D 91 14     STA $1491,X
//   $B6:AB0D  38           SEC
//   $B6:AB0E  FD C1 0B     SBC $0BC1,X
//   $B6:AB11  85 4E        STA $4E
//   $B6:AB13  80 15        BRA $AB2A
//   $B6:AB15  85 4C        STA $4C
//   $B6:AB17  18           CLC
//   $B6:AB18  7D 19 0B     ADC $0B19,X
//   $B6:AB1B  9D 5D 14     STA $145D,X
//   $B6:AB1E  B9 02 00     LDA $0002,Y
//   $B6:AB21  85 4E        STA $4E
//   $B6:AB23  18           CLC
//   $B6:AB24  7D C1 0B     ADC $0BC1,X
//   $B6:AB27  9D 91 14     STA $1491,X
//   $B6:AB2A  A5 4E        LDA $4E
//   $B6:AB2C  10 04        BPL $AB32
//   $B6:AB2E  49 FF FF     EOR #$FFFF
//   $B6:AB31  1A           INC A
//   $B6:AB32  85 52        STA $52
//   $B6:AB34  A5 4C        LDA $4C
//   $B6:AB36  10 04        BPL $AB3C
//   $B6:AB38  49 FF FF     EOR #$FFFF
//   $B6:AB3B  1A           INC A
//   $B6:AB3C  85 50        STA $50
//   $B6:AB3E  C5 52        CMP $52
//   $B6:AB40  B0 48        BCS $AB8A
//   $B6:AB42  9E 5D 14     STZ $145D,X
//   $B6:AB45  BD E9 13     LDA $13E9,X
//   $B6:AB48  29 FF 7F     AND #$7FFF
//   $B6:AB4B  A4 4E        LDY $4E
//   $B6:AB4D  10 04        BPL $AB53
//   $B6:AB4F  49 FF FF     EOR #$FFFF
//   $B6:AB52  1A           INC A
//   $B6:AB53  9D F1 0E     STA $0EF1,X
//   $B6:AB56  A5 50        LDA $50
//   $B6:AB58  A4 52        LDY $52
//   $B6:AB5A  20 B1 AB     JSR $ABB1
//   $B6:AB5D  A4 4C        LDY $4C
//   $B6:AB5F  10 04        BPL $AB65
//   $B6:AB61  49 FF FF     EOR #$FFFF
//   $B6:AB64  1A           INC A
//   $B6:AB65  9D 89 0E     STA $0E89,X
//   $B6:AB68  6B           RTL
//   $B6:AB69  1A           INC A
//   $B6:AB6A  F0 14        BEQ $AB80
//   $B6:AB6C  1A           INC A
//   $B6:AB6D  F0 08        BEQ $AB77
//   $B6:AB6F  B9 02 00     LDA $0002,Y
//   $B6:AB72  9D 75 13     STA $1375,X
//   $B6:AB75  80 06        BRA $AB7D
//   $B6:AB77  B9 02 00     LDA $0002,Y
//   $B6:AB7A  9D E9 13     STA $13E9,X
//   $B6:AB7D  4C E6 AA     JMP $AAE6
//   $B6:AB80  9E 75 13     STZ $1375,X
//   $B6:AB83  9E 89 0E     STZ $0E89,X
//   $B6:AB86  9E F1 0E     STZ $0EF1,X
//   $B6:AB89  6B           RTL
//   $B6:AB8A  9E 91 14     STZ $1491,X
//   $B6:AB8D  BD E9 13     LDA $13E9,X
//   $B6:AB90  29 FF 7F     AND #$7FFF
//   $B6:AB93  A4 4C        LDY $4C
//   $B6:AB95  10 04        BPL $AB9B
//   $B6:AB97  49 FF FF     EOR #$FFFF
//   $B6:AB9A  1A           INC A
//   $B6:AB9B  9D 89 0E     STA $0E89,X
//   $B6:AB9E  A5 52        LDA $52
//   $B6:ABA0  A4 50        LDY $50
//   $B6:ABA2  20 B1 AB     JSR $ABB1
//   $B6:ABA5  A4 4E        LDY $4E
//   $B6:ABA7  10 04        BPL $ABAD
//   $B6:ABA9  49 FF FF     EOR #$FFFF
//   $B6:ABAC  1A           INC A
//   $B6:ABAD  9D F1 0E     STA $0EF1,X
//   $B6:ABB0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AAB7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AAB7_M0X0", 0xB6AAB7);

    KIT_BLOCK(0xB6AAB7, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAB7, 0x1375)));  // $B6:AAB7  LDA $1375,X
    if (kit_branch(cpu, 0xB6AAB7, cpu->flag_z)) goto block_AAE3;         // $B6:AABA  BEQ $AAE3

    KIT_BLOCK(0xB6AABC, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AABC, 0x13E9))); // $B6:AABC  LDA $13E9,X
    if (kit_branch(cpu, 0xB6AABC, cpu->flag_z)) goto block_AAE4;         // $B6:AABF  BEQ $AAE4

    KIT_BLOCK(0xB6AAC1, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAC1, 0x145D))); // $B6:AAC1  LDA $145D,X
    if (kit_branch(cpu, 0xB6AAC1, cpu->flag_z)) goto block_AAD3;         // $B6:AAC4  BEQ $AAD3

    KIT_BLOCK(0xB6AAC6, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAC6, 0x0B19))); // $B6:AAC6  CMP $0B19,X
    if (kit_branch(cpu, 0xB6AAC6, cpu->flag_z)) goto block_AAE4;         // $B6:AAC9  BEQ $AAE4

    KIT_BLOCK(0xB6AACB, kit_cycles(kW16, kW16, {0x6A, 0x5D, 0x10}));
    kit_ror_a16<kFlagC>(cpu);                                            // $B6:AACB  ROR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AACB, 0x0E89)));  // $B6:AACC  EOR $0E89,X
    if (kit_branch(cpu, 0xB6AACB, !cpu->flag_n)) goto block_AAE4;        // $B6:AACF  BPL $AAE4

    KIT_BLOCK(0xB6AAD1, kit_cycles(kW16, kW16, {0x80}));
    goto block_AAE3;                                                     // $B6:AAD1  BRA $AAE3

block_AAD3:
    KIT_BLOCK(0xB6AAD3, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAD3, 0x1491)));  // $B6:AAD3  LDA $1491,X
    if (kit_branch(cpu, 0xB6AAD3, cpu->flag_z)) goto block_AAE3;         // $B6:AAD6  BEQ $AAE3

    KIT_BLOCK(0xB6AAD8, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAD8, 0x0BC1))); // $B6:AAD8  CMP $0BC1,X
    if (kit_branch(cpu, 0xB6AAD8, cpu->flag_z)) goto block_AAE4;         // $B6:AADB  BEQ $AAE4

    KIT_BLOCK(0xB6AADD, kit_cycles(kW16, kW16, {0x6A, 0x5D, 0x10}));
    kit_ror_a16<kFlagC>(cpu);                                            // $B6:AADD  ROR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AADD, 0x0EF1)));  // $B6:AADE  EOR $0EF1,X
    if (kit_branch(cpu, 0xB6AADD, !cpu->flag_n)) goto block_AAE4;        // $B6:AAE1  BPL $AAE4

block_AAE3:
    KIT_BLOCK(0xB6AAE3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AAE3);                                                   // $B6:AAE3  RTL

block_AAE4:
    KIT_BLOCK(0xB6AAE4, kit_cycles(kW16, kW16, {0x4B, 0xAB}));
    kit_phk(cpu);                                                        // $B6:AAE4  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:AAE5  PLB

block_AAE6:
    KIT_BLOCK(0xB6AAE6, kit_cycles(kW16, kW16, {0xBC, 0x98, 0x18, 0x69, 0x9D, 0xB9, 0xC9, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAE6, 0x1375))); // $B6:AAE6  LDY $1375,X
    kit_tya16<kNoFlags>(cpu);                                            // $B6:AAE9  TYA
    kit_clc(cpu);                                                        // $B6:AAEA  CLC
    kit_adc16<kFlagV>(cpu, 0x0004);                                      // $B6:AAEB  ADC #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:AAEE  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AAE6, 0x0000))); // $B6:AAF1  LDA $0000,Y
    kit_cmp16<kFlagC>(cpu, 0xFFFD);                                      // $B6:AAF4  CMP #$FFFD
    if (kit_branch(cpu, 0xB6AAE6, cpu->flag_c)) goto block_AB69;         // $B6:AAF7  BCS $AB69

    KIT_BLOCK(0xB6AAF9, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAF9, 0x13E9))); // $B6:AAF9  BIT $13E9,X
    if (kit_branch(cpu, 0xB6AAF9, cpu->flag_n)) goto block_AB15;         // $B6:AAFC  BMI $AB15

    KIT_BLOCK(0xB6AAFE, kit_cycles(kW16, kW16, {0x9D, 0x38, 0xFD, 0x85, 0xB9, 0x9D, 0x38, 0xFD, 0x85, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:AAFE  STA $145D,X
    kit_sec(cpu);                                                        // $B6:AB01  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAFE, 0x0B19))); // $B6:AB02  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AAFE, 0x4C), cpu->a);                // $B6:AB05  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AAFE, 0x0002))); // $B6:AB07  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:AB0A  STA $1491,X
    kit_sec(cpu);                                                        // $B6:AB0D  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AAFE, 0x0BC1)));  // $B6:AB0E  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AAFE, 0x4E), cpu->a);                // $B6:AB11  STA $4E
    goto block_AB2A;                                                     // $B6:AB13  BRA $AB2A

block_AB15:
    KIT_BLOCK(0xB6AB15, kit_cycles(kW16, kW16, {0x85, 0x18, 0x7D, 0x9D, 0xB9, 0x85, 0x18, 0x7D, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AB15, 0x4C), cpu->a);                // $B6:AB15  STA $4C
    kit_clc(cpu);                                                        // $B6:AB17  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AB15, 0x0B19))); // $B6:AB18  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:AB1B  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AB15, 0x0002))); // $B6:AB1E  LDA $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AB15, 0x4E), cpu->a);                // $B6:AB21  STA $4E
    kit_clc(cpu);                                                        // $B6:AB23  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AB15, 0x0BC1))); // $B6:AB24  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:AB27  STA $1491,X

block_AB2A:
    KIT_BLOCK(0xB6AB2A, kit_cycles(kW16, kW16, {0xA5, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB2A, 0x4E))); // $B6:AB2A  LDA $4E
    if (kit_branch(cpu, 0xB6AB2A, !cpu->flag_n)) goto block_AB32;        // $B6:AB2C  BPL $AB32

    KIT_BLOCK(0xB6AB2E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AB2E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AB31  INC A

block_AB32:
    KIT_BLOCK(0xB6AB32, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AB32, 0x52), cpu->a);                // $B6:AB32  STA $52
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB32, 0x4C))); // $B6:AB34  LDA $4C
    if (kit_branch(cpu, 0xB6AB32, !cpu->flag_n)) goto block_AB3C;        // $B6:AB36  BPL $AB3C

    KIT_BLOCK(0xB6AB38, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AB38  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AB3B  INC A

block_AB3C:
    KIT_BLOCK(0xB6AB3C, kit_cycles(kW16, kW16, {0x85, 0xC5, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AB3C, 0x50), cpu->a);                // $B6:AB3C  STA $50
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB3C, 0x52))); // $B6:AB3E  CMP $52
    if (kit_branch(cpu, 0xB6AB3C, cpu->flag_c)) goto block_AB8A;         // $B6:AB40  BCS $AB8A

    KIT_BLOCK(0xB6AB42, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0xA4, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:AB42  STZ $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AB42, 0x13E9))); // $B6:AB45  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:AB48  AND #$7FFF
    kit_ldy16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB42, 0x4E))); // $B6:AB4B  LDY $4E
    if (kit_branch(cpu, 0xB6AB42, !cpu->flag_n)) goto block_AB53;        // $B6:AB4D  BPL $AB53

    KIT_BLOCK(0xB6AB4F, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AB4F  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AB52  INC A

block_AB53:
    KIT_BLOCK(0xB6AB53, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0xA4, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:AB53  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB53, 0x50))); // $B6:AB56  LDA $50
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB53, 0x52)));        // $B6:AB58  LDY $52
    KIT_JSR(lbl::CODE_B6ABB1, 0xB6AB5A);                                 // $B6:AB5A  JSR $ABB1

    KIT_BLOCK(0xB6AB5D, kit_cycles(kW16, kW16, {0xA4, 0x10}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB5D, 0x4C)));        // $B6:AB5D  LDY $4C
    if (kit_branch(cpu, 0xB6AB5D, !cpu->flag_n)) goto block_AB65;        // $B6:AB5F  BPL $AB65

    KIT_BLOCK(0xB6AB61, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AB61  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:AB64  INC A

block_AB65:
    KIT_BLOCK(0xB6AB65, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:AB65  STA $0E89,X
    KIT_RTL(0xB6AB68);                                                   // $B6:AB68  RTL

block_AB69:
    KIT_BLOCK(0xB6AB69, kit_cycles(kW16, kW16, {0x1A, 0xF0}));
    kit_inc_a16(cpu);                                                    // $B6:AB69  INC A
    if (kit_branch(cpu, 0xB6AB69, cpu->flag_z)) goto block_AB80;         // $B6:AB6A  BEQ $AB80

    KIT_BLOCK(0xB6AB6C, kit_cycles(kW16, kW16, {0x1A, 0xF0}));
    kit_inc_a16<kFlagZ>(cpu);                                            // $B6:AB6C  INC A
    if (kit_branch(cpu, 0xB6AB6C, cpu->flag_z)) goto block_AB77;         // $B6:AB6D  BEQ $AB77

    KIT_BLOCK(0xB6AB6F, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AB6F, 0x0002)));  // $B6:AB6F  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:AB72  STA $1375,X
    goto block_AB7D;                                                     // $B6:AB75  BRA $AB7D

block_AB77:
    KIT_BLOCK(0xB6AB77, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AB77, 0x0002)));  // $B6:AB77  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:AB7A  STA $13E9,X

block_AB7D:
    KIT_BLOCK(0xB6AB7D, kit_cycles(kW16, kW16, {0x4C}));
    goto block_AAE6;                                                     // $B6:AB7D  JMP $AAE6

block_AB80:
    KIT_BLOCK(0xB6AB80, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:AB80  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:AB83  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:AB86  STZ $0EF1,X
    KIT_RTL(0xB6AB89);                                                   // $B6:AB89  RTL

block_AB8A:
    KIT_BLOCK(0xB6AB8A, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0xA4, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $B6:AB8A  STZ $1491,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AB8A, 0x13E9))); // $B6:AB8D  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:AB90  AND #$7FFF
    kit_ldy16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB8A, 0x4C))); // $B6:AB93  LDY $4C
    if (kit_branch(cpu, 0xB6AB8A, !cpu->flag_n)) goto block_AB9B;        // $B6:AB95  BPL $AB9B

    KIT_BLOCK(0xB6AB97, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:AB97  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:AB9A  INC A

block_AB9B:
    KIT_BLOCK(0xB6AB9B, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0xA4, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:AB9B  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB9B, 0x52))); // $B6:AB9E  LDA $52
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AB9B, 0x50)));        // $B6:ABA0  LDY $50
    KIT_JSR(lbl::CODE_B6ABB1, 0xB6ABA2);                                 // $B6:ABA2  JSR $ABB1

    KIT_BLOCK(0xB6ABA5, kit_cycles(kW16, kW16, {0xA4, 0x10}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ABA5, 0x4E)));        // $B6:ABA5  LDY $4E
    if (kit_branch(cpu, 0xB6ABA5, !cpu->flag_n)) goto block_ABAD;        // $B6:ABA7  BPL $ABAD

    KIT_BLOCK(0xB6ABA9, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:ABA9  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:ABAC  INC A

block_ABAD:
    KIT_BLOCK(0xB6ABAD, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:ABAD  STA $0EF1,X
    KIT_RTL(0xB6ABB0);                                                   // $B6:ABB0  RTL
}
