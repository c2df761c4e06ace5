// Terrain handler 1, for maps 16 cells (512 pixels) high stored column by
// column (32 bytes a column, the top cell first). It looks up the cell of
// the query point (x in DP $4C, y the slot's $0BC1 clamped to 0..$01FF)
// with CODE_8180FF; with no surface there it tries up to two cells below,
// with the cell solid to its top it tries the one cell above. Returns by RTL
// with A = the surface y ($FFC0 when none, $0800 for exactly $01FF), X = the
// slot offset from $08AB, Y = the height within the cell, DP $9C the surface
// code (class bits from the per-shape table at $81:8409, bit 5 for the point
// cell's attribute $41 or $45, bits 6-7 from the attribute byte), DP $9E the
// point cell's attribute byte and DP $4C the attribute byte of the cell that
// gave the surface.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label. The search and the finish take the forms of
// handler 3 (CODE_81831B), whose call sites fix them and whose finish the
// description calls the same. The lookup returns the flags of its own limit
// test, so each test of its answer sets them again.
// free bytes: $81:8019-$8020 BPL over LDA #$0000 into the upper clamp's compare, which 0 passes (shortest)
// free bytes: $81:8042-$8047 PHA, LDA $9C, STA $9E, PLA for the copy into DP $9E, PLA testing r (stated)
// free bytes: $81:804D BEQ to the cell above, at the end of its reach (shortest)
// free bytes: $81:8067 $81:807F CMP #$0000 to test the answers of the cells below (stated)
// free bytes: $81:80E5 TAX to test the answer of the cell above (stated)
// free bytes: $81:808C-$8091 AND #$003F, TAX, TRB $9C: s itself clears its bits (stated)
// free bytes: $81:80A2 $81:80B3-$80B7 TSB $9C for the two test-and-sets (stated)
// free bytes: $81:8087 $81:80B8 PHA, PLA for the push and pull of A (stated)
//
// precision: reconstructed
//
//   $81:800D  A5 4C        LDA $4C
//   $81:800F  29 1F 00     AND #$001F
//   $81:8012  85 98        STA $98
//   $81:8014  64 9C        STZ $9C
//   $81:8016  BD C1 0B     LDA $0BC1,X
//   $81:8019  10 03        BPL $801E
//   $81:801B  A9 00 00     LDA #$0000
//   $81:801E  C9 FF 01     CMP #$01FF
//   $81:8021  90 03        BCC $8026
//   $81:8023  A9 FF 01     LDA #$01FF
//   $81:8026  29 E0 01     AND #$01E0
//   $81:8029  85 96        STA $96
//   $81:802B  A5 4C        LDA $4C
//   $81:802D  29 E0 FF     AND #$FFE0
//   $81:8030  85 4C        STA $4C
//   $81:8032  A5 96        LDA $96
//   $81:8034  49 E0 01     EOR #$01E0
//   $81:8037  4A           LSR A
//   $81:8038  4A           LSR A
//   $81:8039  4A           LSR A
//   $81:803A  4A           LSR A
//   $81:803B  18           CLC
//   $81:803C  65 4C        ADC $4C
//   $81:803E  A8           TAY
//   $81:803F  20 FF 80     JSR $80FF
//   $81:8042  48           PHA
//   $81:8043  A5 9C        LDA $9C
//   $81:8045  85 9E        STA $9E
//   $81:8047  68           PLA
//   $81:8048  30 0A        BMI $8054
//   $81:804A  C9 1F 00     CMP #$001F
//   $81:804D  F0 7F        BEQ $80CE
//   $81:804F  A8           TAY
//   $81:8050  05 96        ORA $96
//   $81:8052  80 33        BRA $8087
//   $81:8054  C8           INY
//   $81:8055  C8           INY
//   $81:8056  98           TYA
//   $81:8057  29 1E 00     AND #$001E
//   $81:805A  F0 69        BEQ $80C5
//   $81:805C  A5 96        LDA $96
//   $81:805E  38           SEC
//   $81:805F  E9 20 00     SBC #$0020
//   $81:8062  85 96        STA $96
//   $81:8064  20 FF 80     JSR $80FF
//   $81:8067  C9 00 00     CMP #$0000
//   $81:806A  10 E3        BPL $804F
//   $81:806C  C8           INY
//   $81:806D  C8           INY
//   $81:806E  98           TYA
//   $81:806F  29 1E 00     AND #$001E
//   $81:8072  F0 51        BEQ $80C5
//   $81:8074  A5 96        LDA $96
//   $81:8076  38           SEC
//   $81:8077  E9 20 00     SBC #$0020
//   $81:807A  85 96        STA $96
//   $81:807C  20 FF 80     JSR $80FF
//   $81:807F  C9 00 00     CMP #$0000
//   $81:8082  30 41        BMI $80C5
//   $81:8084  A8           TAY
//   $81:8085  05 96        ORA $96
//   $81:8087  48           PHA
//   $81:8088  A5 9C        LDA $9C
//   $81:808A  85 4C        STA $4C
//   $81:808C  29 3F 00     AND #$003F
//   $81:808F  AA           TAX
//   $81:8090  14 9C        TRB $9C
//   $81:8092  BD 09 84     LDA $8409,X
//   $81:8095  29 1F 80     AND #$801F
//   $81:8098  10 08        BPL $80A2
//   $81:809A  C0 0F 00     CPY #$000F
//   $81:809D  F0 05        BEQ $80A4
//   $81:809F  29 1F 00     AND #$001F
//   $81:80A2  04 9C        TSB $9C
//   $81:80A4  A5 9E        LDA $9E
//   $81:80A6  29 7F 00     AND #$007F
//   $81:80A9  C9 45 00     CMP #$0045
//   $81:80AC  F0 05        BEQ $80B3
//   $81:80AE  C9 41 00     CMP #$0041
//   $81:80B1  D0 05        BNE $80B8
//   $81:80B3  A9 20 00     LDA #$0020
//   $81:80B6  04 9C        TSB $9C
//   $81:80B8  68           PLA
//   $81:80B9  AE AB 08     LDX $08AB
//   $81:80BC  C9 FF 01     CMP #$01FF
//   $81:80BF  D0 03        BNE $80C4
//   $81:80C1  A9 00 08     LDA #$0800
//   $81:80C4  6B           RTL
//   $81:80C5  A9 C0 FF     LDA #$FFC0
//   $81:80C8  64 9C        STZ $9C
//   $81:80CA  AE AB 08     LDX $08AB
//   $81:80CD  6B           RTL
//   $81:80CE  98           TYA
//   $81:80CF  29 1E 00     AND #$001E
//   $81:80D2  D0 08        BNE $80DC
//   $81:80D4  A0 1F 00     LDY #$001F
//   $81:80D7  A9 FF 01     LDA #$01FF
//   $81:80DA  80 AB        BRA $8087
//   $81:80DC  88           DEY
//   $81:80DD  88           DEY
//   $81:80DE  A5 9C        LDA $9C
//   $81:80E0  85 4C        STA $4C
//   $81:80E2  20 FF 80     JSR $80FF
//   $81:80E5  AA           TAX
//   $81:80E6  30 09        BMI $80F1
//   $81:80E8  A8           TAY
//   $81:80E9  09 20 00     ORA #$0020
//   $81:80EC  18           CLC
//   $81:80ED  65 96        ADC $96
//   $81:80EF  80 96        BRA $8087
//   $81:80F1  A5 4C        LDA $4C
//   $81:80F3  85 9C        STA $9C
//   $81:80F5  A0 1F 00     LDY #$001F
//   $81:80F8  A5 96        LDA $96
//   $81:80FA  09 1F 00     ORA #$001F
//   $81:80FD  80 88        BRA $8087
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81800D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81800D_M0X0", 0x81800D);

    KIT_BLOCK(0x81800D, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x85, 0x64, 0xBD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81800D, 0x4C))); // $81:800D  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:800F  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81800D, 0x98), cpu->a);                // $81:8012  STA $98
    kit_wr16(cpu, kit_dp_c(cpu, 0x81800D, 0x9C), 0);                     // $81:8014  STZ $9C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81800D, 0x0BC1))); // $81:8016  LDA $0BC1,X
    if (kit_branch(cpu, 0x81800D, !cpu->flag_n)) goto block_801E;        // $81:8019  BPL $801E

    KIT_BLOCK(0x81801B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:801B  LDA #$0000

block_801E:
    KIT_BLOCK(0x81801E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x01FF);                                      // $81:801E  CMP #$01FF
    if (kit_branch(cpu, 0x81801E, !cpu->flag_c)) goto block_8026;        // $81:8021  BCC $8026

    KIT_BLOCK(0x818023, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x01FF);                                    // $81:8023  LDA #$01FF

block_8026:
    KIT_BLOCK(0x818026, kit_cycles(kW16, kW16, {0x29, 0x85, 0xA5, 0x29, 0x85, 0xA5, 0x49, 0x4A, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0xA8, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $81:8026  AND #$01E0
    kit_wr16(cpu, kit_dp_c(cpu, 0x818026, 0x96), cpu->a);                // $81:8029  STA $96
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818026, 0x4C))); // $81:802B  LDA $4C
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $81:802D  AND #$FFE0
    kit_wr16(cpu, kit_dp_c(cpu, 0x818026, 0x4C), cpu->a);                // $81:8030  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818026, 0x96))); // $81:8032  LDA $96
    kit_eor16<kNoFlags>(cpu, 0x01E0);                                    // $81:8034  EOR #$01E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8037  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8038  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8039  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:803A  LSR A
    kit_clc(cpu);                                                        // $81:803B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818026, 0x4C))); // $81:803C  ADC $4C
    kit_tay16(cpu);                                                      // $81:803E  TAY
    KIT_JSR(lbl::CODE_8180FF, 0x81803F);                                 // $81:803F  JSR $80FF

    KIT_BLOCK(0x818042, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x68, 0x30}));
    kit_pha16(cpu);                                                      // $81:8042  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818042, 0x9C))); // $81:8043  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818042, 0x9E), cpu->a);                // $81:8045  STA $9E
    kit_pla16<kFlagN>(cpu);                                              // $81:8047  PLA
    if (kit_branch(cpu, 0x818042, cpu->flag_n)) goto block_8054;         // $81:8048  BMI $8054

    KIT_BLOCK(0x81804A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x001F);                             // $81:804A  CMP #$001F
    if (kit_branch(cpu, 0x81804A, cpu->flag_z)) goto block_80CE;         // $81:804D  BEQ $80CE

block_804F:
    KIT_BLOCK(0x81804F, kit_cycles(kW16, kW16, {0xA8, 0x05, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:804F  TAY
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81804F, 0x96)));        // $81:8050  ORA $96
    goto block_8087;                                                     // $81:8052  BRA $8087

block_8054:
    KIT_BLOCK(0x818054, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x98, 0x29, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:8054  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:8055  INY
    kit_tya16<kNoFlags>(cpu);                                            // $81:8056  TYA
    kit_and16<kFlagZ>(cpu, 0x001E);                                      // $81:8057  AND #$001E
    if (kit_branch(cpu, 0x818054, cpu->flag_z)) goto block_80C5;         // $81:805A  BEQ $80C5

    KIT_BLOCK(0x81805C, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81805C, 0x96))); // $81:805C  LDA $96
    kit_sec(cpu);                                                        // $81:805E  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:805F  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x81805C, 0x96), cpu->a);                // $81:8062  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x818064);                                 // $81:8064  JSR $80FF

    KIT_BLOCK(0x818067, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0000);                             // $81:8067  CMP #$0000
    if (kit_branch(cpu, 0x818067, !cpu->flag_n)) goto block_804F;        // $81:806A  BPL $804F

    KIT_BLOCK(0x81806C, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x98, 0x29, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:806C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:806D  INY
    kit_tya16<kNoFlags>(cpu);                                            // $81:806E  TYA
    kit_and16<kFlagZ>(cpu, 0x001E);                                      // $81:806F  AND #$001E
    if (kit_branch(cpu, 0x81806C, cpu->flag_z)) goto block_80C5;         // $81:8072  BEQ $80C5

    KIT_BLOCK(0x818074, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818074, 0x96))); // $81:8074  LDA $96
    kit_sec(cpu);                                                        // $81:8076  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:8077  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x818074, 0x96), cpu->a);                // $81:807A  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x81807C);                                 // $81:807C  JSR $80FF

    KIT_BLOCK(0x81807F, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0000);                             // $81:807F  CMP #$0000
    if (kit_branch(cpu, 0x81807F, cpu->flag_n)) goto block_80C5;         // $81:8082  BMI $80C5

    KIT_BLOCK(0x818084, kit_cycles(kW16, kW16, {0xA8, 0x05}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8084  TAY
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818084, 0x96))); // $81:8085  ORA $96

block_8087:
    KIT_BLOCK(0x818087, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x29, 0xAA, 0x14, 0xBD, 0x29, 0x10}));
    kit_pha16(cpu);                                                      // $81:8087  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818087, 0x9C))); // $81:8088  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818087, 0x4C), cpu->a);                // $81:808A  STA $4C
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:808C  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $81:808F  TAX
    kit_trb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x818087, 0x9C));             // $81:8090  TRB $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818087, 0x8409))); // $81:8092  LDA $8409,X
    kit_and16<kFlagN>(cpu, 0x801F);                                      // $81:8095  AND #$801F
    if (kit_branch(cpu, 0x818087, !cpu->flag_n)) goto block_80A2;        // $81:8098  BPL $80A2

    KIT_BLOCK(0x81809A, kit_cycles(kW16, kW16, {0xC0, 0xF0}));
    kit_cpy16<kFlagZ>(cpu, 0x000F);                                      // $81:809A  CPY #$000F
    if (kit_branch(cpu, 0x81809A, cpu->flag_z)) goto block_80A4;         // $81:809D  BEQ $80A4

    KIT_BLOCK(0x81809F, kit_cycles(kW16, kW16, {0x29}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:809F  AND #$001F

block_80A2:
    KIT_BLOCK(0x8180A2, kit_cycles(kW16, kW16, {0x04}));
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8180A2, 0x9C));             // $81:80A2  TSB $9C

block_80A4:
    KIT_BLOCK(0x8180A4, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180A4, 0x9E))); // $81:80A4  LDA $9E
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:80A6  AND #$007F
    kit_cmp16<kFlagZ>(cpu, 0x0045);                                      // $81:80A9  CMP #$0045
    if (kit_branch(cpu, 0x8180A4, cpu->flag_z)) goto block_80B3;         // $81:80AC  BEQ $80B3

    KIT_BLOCK(0x8180AE, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x0041);                                      // $81:80AE  CMP #$0041
    if (kit_branch(cpu, 0x8180AE, !cpu->flag_z)) goto block_80B8;        // $81:80B1  BNE $80B8

block_80B3:
    KIT_BLOCK(0x8180B3, kit_cycles(kW16, kW16, {0xA9, 0x04}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $81:80B3  LDA #$0020
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8180B3, 0x9C));             // $81:80B6  TSB $9C

block_80B8:
    KIT_BLOCK(0x8180B8, kit_cycles(kW16, kW16, {0x68, 0xAE, 0xC9, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:80B8  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $81:80B9  LDX $08AB
    kit_cmp16(cpu, 0x01FF);                                              // $81:80BC  CMP #$01FF
    if (kit_branch(cpu, 0x8180B8, !cpu->flag_z)) goto block_80C4;        // $81:80BF  BNE $80C4

    KIT_BLOCK(0x8180C1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $81:80C1  LDA #$0800

block_80C4:
    KIT_BLOCK(0x8180C4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8180C4);                                                   // $81:80C4  RTL

block_80C5:
    KIT_BLOCK(0x8180C5, kit_cycles(kW16, kW16, {0xA9, 0x64, 0xAE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $81:80C5  LDA #$FFC0
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180C5, 0x9C), 0);                     // $81:80C8  STZ $9C
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $81:80CA  LDX $08AB
    KIT_RTL(0x8180CD);                                                   // $81:80CD  RTL

block_80CE:
    KIT_BLOCK(0x8180CE, kit_cycles(kW16, kW16, {0x98, 0x29, 0xD0}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:80CE  TYA
    kit_and16<kFlagZ>(cpu, 0x001E);                                      // $81:80CF  AND #$001E
    if (kit_branch(cpu, 0x8180CE, !cpu->flag_z)) goto block_80DC;        // $81:80D2  BNE $80DC

    KIT_BLOCK(0x8180D4, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x80}));
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:80D4  LDY #$001F
    kit_lda16(cpu, 0x01FF);                                              // $81:80D7  LDA #$01FF
    goto block_8087;                                                     // $81:80DA  BRA $8087

block_80DC:
    KIT_BLOCK(0x8180DC, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA5, 0x85, 0x20}));
    kit_dey16<kNoFlags>(cpu);                                            // $81:80DC  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $81:80DD  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180DC, 0x9C)));        // $81:80DE  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180DC, 0x4C), cpu->a);                // $81:80E0  STA $4C
    KIT_JSR(lbl::CODE_8180FF, 0x8180E2);                                 // $81:80E2  JSR $80FF

    KIT_BLOCK(0x8180E5, kit_cycles(kW16, kW16, {0xAA, 0x30}));
    kit_tax16<kFlagN>(cpu);                                              // $81:80E5  TAX
    if (kit_branch(cpu, 0x8180E5, cpu->flag_n)) goto block_80F1;         // $81:80E6  BMI $80F1

    KIT_BLOCK(0x8180E8, kit_cycles(kW16, kW16, {0xA8, 0x09, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:80E8  TAY
    kit_ora16<kNoFlags>(cpu, 0x0020);                                    // $81:80E9  ORA #$0020
    kit_clc(cpu);                                                        // $81:80EC  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180E8, 0x96)));        // $81:80ED  ADC $96
    goto block_8087;                                                     // $81:80EF  BRA $8087

block_80F1:
    KIT_BLOCK(0x8180F1, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0, 0xA5, 0x09, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180F1, 0x4C))); // $81:80F1  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180F1, 0x9C), cpu->a);                // $81:80F3  STA $9C
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:80F5  LDY #$001F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180F1, 0x96))); // $81:80F8  LDA $96
    kit_ora16(cpu, 0x001F);                                              // $81:80FA  ORA #$001F
    goto block_8087;                                                     // $81:80FD  BRA $8087
}
