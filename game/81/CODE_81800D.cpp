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
// up to the next label. The lookup returns its flags from its own limit
// test, so every sign test of r here comes after a TAX.
// free bytes: $81:8019-$8020 BPL over LDA #$0000 into the upper clamp's compare, which 0 passes (shortest)
// free bytes: $81:8042-$8046 LDX $9C, STX $9E for DP $9E = DP $9C, then TAX to test r (shortest)
// free bytes: $81:8066 $81:807C $81:80A4 TAX to test r after a lookup (shortest)
// free bytes: $81:807F-$8087 the failure exit placed inside the downward search, in reach of its three branches (shortest)
// free bytes: $81:80C5-$80C9 LDA #$003F, TRB $9C for "clear bits 0-5 of DP $9C" (mnemonic)
// free bytes: $81:80CA LDA $8409,X through the data bank $81 (shortest)
// free bytes: $81:80DA-$80DC ORA $9C, STA $9C for "OR w into DP $9C" (mnemonic)
// free bytes: $81:80ED-$80F1 LDA #$0020, TSB $9C for "OR $0020 into DP $9C": ORA, STA there too would pass the next label (stated)
// free bytes: $81:80BC $81:80F2 PHA, PLA for "save A", "restore A" (mnemonic)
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
//   $81:8042  A6 9C        LDX $9C
//   $81:8044  86 9E        STX $9E
//   $81:8046  AA           TAX
//   $81:8047  30 0A        BMI $8053
//   $81:8049  C9 1F 00     CMP #$001F
//   $81:804C  F0 3F        BEQ $808D
//   $81:804E  A8           TAY
//   $81:804F  05 96        ORA $96
//   $81:8051  80 69        BRA $80BC
//   $81:8053  C8           INY
//   $81:8054  C8           INY
//   $81:8055  98           TYA
//   $81:8056  29 1E 00     AND #$001E
//   $81:8059  F0 24        BEQ $807F
//   $81:805B  A5 96        LDA $96
//   $81:805D  38           SEC
//   $81:805E  E9 20 00     SBC #$0020
//   $81:8061  85 96        STA $96
//   $81:8063  20 FF 80     JSR $80FF
//   $81:8066  AA           TAX
//   $81:8067  10 1F        BPL $8088
//   $81:8069  C8           INY
//   $81:806A  C8           INY
//   $81:806B  98           TYA
//   $81:806C  29 1E 00     AND #$001E
//   $81:806F  F0 0E        BEQ $807F
//   $81:8071  A5 96        LDA $96
//   $81:8073  38           SEC
//   $81:8074  E9 20 00     SBC #$0020
//   $81:8077  85 96        STA $96
//   $81:8079  20 FF 80     JSR $80FF
//   $81:807C  AA           TAX
//   $81:807D  10 09        BPL $8088
//   $81:807F  A9 C0 FF     LDA #$FFC0
//   $81:8082  64 9C        STZ $9C
//   $81:8084  AE AB 08     LDX $08AB
//   $81:8087  6B           RTL
//   $81:8088  A8           TAY
//   $81:8089  05 96        ORA $96
//   $81:808B  80 2F        BRA $80BC
//   $81:808D  98           TYA
//   $81:808E  29 1E 00     AND #$001E
//   $81:8091  D0 08        BNE $809B
//   $81:8093  A0 1F 00     LDY #$001F
//   $81:8096  A9 FF 01     LDA #$01FF
//   $81:8099  80 21        BRA $80BC
//   $81:809B  88           DEY
//   $81:809C  88           DEY
//   $81:809D  A5 9C        LDA $9C
//   $81:809F  85 4C        STA $4C
//   $81:80A1  20 FF 80     JSR $80FF
//   $81:80A4  AA           TAX
//   $81:80A5  30 09        BMI $80B0
//   $81:80A7  A8           TAY
//   $81:80A8  09 20 00     ORA #$0020
//   $81:80AB  18           CLC
//   $81:80AC  65 96        ADC $96
//   $81:80AE  80 0C        BRA $80BC
//   $81:80B0  A5 4C        LDA $4C
//   $81:80B2  85 9C        STA $9C
//   $81:80B4  A0 1F 00     LDY #$001F
//   $81:80B7  A5 96        LDA $96
//   $81:80B9  09 1F 00     ORA #$001F
//   $81:80BC  48           PHA
//   $81:80BD  A5 9C        LDA $9C
//   $81:80BF  85 4C        STA $4C
//   $81:80C1  29 3F 00     AND #$003F
//   $81:80C4  AA           TAX
//   $81:80C5  A9 3F 00     LDA #$003F
//   $81:80C8  14 9C        TRB $9C
//   $81:80CA  BD 09 84     LDA $8409,X
//   $81:80CD  29 1F 80     AND #$801F
//   $81:80D0  10 08        BPL $80DA
//   $81:80D2  C0 0F 00     CPY #$000F
//   $81:80D5  F0 07        BEQ $80DE
//   $81:80D7  29 1F 00     AND #$001F
//   $81:80DA  05 9C        ORA $9C
//   $81:80DC  85 9C        STA $9C
//   $81:80DE  A5 9E        LDA $9E
//   $81:80E0  29 7F 00     AND #$007F
//   $81:80E3  C9 45 00     CMP #$0045
//   $81:80E6  F0 05        BEQ $80ED
//   $81:80E8  C9 41 00     CMP #$0041
//   $81:80EB  D0 05        BNE $80F2
//   $81:80ED  A9 20 00     LDA #$0020
//   $81:80F0  04 9C        TSB $9C
//   $81:80F2  68           PLA
//   $81:80F3  AE AB 08     LDX $08AB
//   $81:80F6  C9 FF 01     CMP #$01FF
//   $81:80F9  D0 03        BNE $80FE
//   $81:80FB  A9 00 08     LDA #$0800
//   $81:80FE  6B           RTL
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
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81800D, 0x0BC1)));  // $81:8016  LDA $0BC1,X
    if (kit_branch(cpu, 0x81800D, !cpu->flag_n)) goto block_801E;        // $81:8019  BPL $801E

    KIT_BLOCK(0x81801B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $81:801B  LDA #$0000

block_801E:
    KIT_BLOCK(0x81801E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x01FF);                                              // $81:801E  CMP #$01FF
    if (kit_branch(cpu, 0x81801E, !cpu->flag_c)) goto block_8026;        // $81:8021  BCC $8026

    KIT_BLOCK(0x818023, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x01FF);                                              // $81:8023  LDA #$01FF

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

    KIT_BLOCK(0x818042, kit_cycles(kW16, kW16, {0xA6, 0x86, 0xAA, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818042, 0x9C))); // $81:8042  LDX $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x818042, 0x9E), cpu->x);                // $81:8044  STX $9E
    kit_tax16(cpu);                                                      // $81:8046  TAX
    if (kit_branch(cpu, 0x818042, cpu->flag_n)) goto block_8053;         // $81:8047  BMI $8053

    KIT_BLOCK(0x818049, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x001F);                                              // $81:8049  CMP #$001F
    if (kit_branch(cpu, 0x818049, cpu->flag_z)) goto block_808D;         // $81:804C  BEQ $808D

    KIT_BLOCK(0x81804E, kit_cycles(kW16, kW16, {0xA8, 0x05, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:804E  TAY
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81804E, 0x96)));        // $81:804F  ORA $96
    goto block_80BC;                                                     // $81:8051  BRA $80BC

block_8053:
    KIT_BLOCK(0x818053, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x98, 0x29, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:8053  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:8054  INY
    kit_tya16<kNoFlags>(cpu);                                            // $81:8055  TYA
    kit_and16(cpu, 0x001E);                                              // $81:8056  AND #$001E
    if (kit_branch(cpu, 0x818053, cpu->flag_z)) goto block_807F;         // $81:8059  BEQ $807F

    KIT_BLOCK(0x81805B, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81805B, 0x96))); // $81:805B  LDA $96
    kit_sec(cpu);                                                        // $81:805D  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:805E  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x81805B, 0x96), cpu->a);                // $81:8061  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x818063);                                 // $81:8063  JSR $80FF

    KIT_BLOCK(0x818066, kit_cycles(kW16, kW16, {0xAA, 0x10}));
    kit_tax16(cpu);                                                      // $81:8066  TAX
    if (kit_branch(cpu, 0x818066, !cpu->flag_n)) goto block_8088;        // $81:8067  BPL $8088

    KIT_BLOCK(0x818069, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x98, 0x29, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $81:8069  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:806A  INY
    kit_tya16<kNoFlags>(cpu);                                            // $81:806B  TYA
    kit_and16(cpu, 0x001E);                                              // $81:806C  AND #$001E
    if (kit_branch(cpu, 0x818069, cpu->flag_z)) goto block_807F;         // $81:806F  BEQ $807F

    KIT_BLOCK(0x818071, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818071, 0x96))); // $81:8071  LDA $96
    kit_sec(cpu);                                                        // $81:8073  SEC
    kit_sbc16(cpu, 0x0020);                                              // $81:8074  SBC #$0020
    kit_wr16(cpu, kit_dp_c(cpu, 0x818071, 0x96), cpu->a);                // $81:8077  STA $96
    KIT_JSR(lbl::CODE_8180FF, 0x818079);                                 // $81:8079  JSR $80FF

    KIT_BLOCK(0x81807C, kit_cycles(kW16, kW16, {0xAA, 0x10}));
    kit_tax16(cpu);                                                      // $81:807C  TAX
    if (kit_branch(cpu, 0x81807C, !cpu->flag_n)) goto block_8088;        // $81:807D  BPL $8088

block_807F:
    KIT_BLOCK(0x81807F, kit_cycles(kW16, kW16, {0xA9, 0x64, 0xAE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $81:807F  LDA #$FFC0
    kit_wr16(cpu, kit_dp_c(cpu, 0x81807F, 0x9C), 0);                     // $81:8082  STZ $9C
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $81:8084  LDX $08AB
    KIT_RTL(0x818087);                                                   // $81:8087  RTL

block_8088:
    KIT_BLOCK(0x818088, kit_cycles(kW16, kW16, {0xA8, 0x05, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:8088  TAY
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818088, 0x96)));        // $81:8089  ORA $96
    goto block_80BC;                                                     // $81:808B  BRA $80BC

block_808D:
    KIT_BLOCK(0x81808D, kit_cycles(kW16, kW16, {0x98, 0x29, 0xD0}));
    kit_tya16<kNoFlags>(cpu);                                            // $81:808D  TYA
    kit_and16(cpu, 0x001E);                                              // $81:808E  AND #$001E
    if (kit_branch(cpu, 0x81808D, !cpu->flag_z)) goto block_809B;        // $81:8091  BNE $809B

    KIT_BLOCK(0x818093, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x80}));
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:8093  LDY #$001F
    kit_lda16(cpu, 0x01FF);                                              // $81:8096  LDA #$01FF
    goto block_80BC;                                                     // $81:8099  BRA $80BC

block_809B:
    KIT_BLOCK(0x81809B, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA5, 0x85, 0x20}));
    kit_dey16<kNoFlags>(cpu);                                            // $81:809B  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $81:809C  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81809B, 0x9C)));        // $81:809D  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x81809B, 0x4C), cpu->a);                // $81:809F  STA $4C
    KIT_JSR(lbl::CODE_8180FF, 0x8180A1);                                 // $81:80A1  JSR $80FF

    KIT_BLOCK(0x8180A4, kit_cycles(kW16, kW16, {0xAA, 0x30}));
    kit_tax16(cpu);                                                      // $81:80A4  TAX
    if (kit_branch(cpu, 0x8180A4, cpu->flag_n)) goto block_80B0;         // $81:80A5  BMI $80B0

    KIT_BLOCK(0x8180A7, kit_cycles(kW16, kW16, {0xA8, 0x09, 0x18, 0x65, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $81:80A7  TAY
    kit_ora16<kNoFlags>(cpu, 0x0020);                                    // $81:80A8  ORA #$0020
    kit_clc(cpu);                                                        // $81:80AB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180A7, 0x96)));        // $81:80AC  ADC $96
    goto block_80BC;                                                     // $81:80AE  BRA $80BC

block_80B0:
    KIT_BLOCK(0x8180B0, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0, 0xA5, 0x09}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180B0, 0x4C))); // $81:80B0  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180B0, 0x9C), cpu->a);                // $81:80B2  STA $9C
    kit_ldy16<kNoFlags>(cpu, 0x001F);                                    // $81:80B4  LDY #$001F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180B0, 0x96))); // $81:80B7  LDA $96
    kit_ora16(cpu, 0x001F);                                              // $81:80B9  ORA #$001F

block_80BC:
    KIT_BLOCK(0x8180BC, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x85, 0x29, 0xAA, 0xA9, 0x14, 0xBD, 0x29, 0x10}));
    kit_pha16(cpu);                                                      // $81:80BC  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180BC, 0x9C))); // $81:80BD  LDA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180BC, 0x4C), cpu->a);                // $81:80BF  STA $4C
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:80C1  AND #$003F
    kit_tax16<kNoFlags>(cpu);                                            // $81:80C4  TAX
    kit_lda16<kNoFlags>(cpu, 0x003F);                                    // $81:80C5  LDA #$003F
    kit_trb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x8180BC, 0x9C));             // $81:80C8  TRB $9C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8180BC, 0x8409))); // $81:80CA  LDA $8409,X
    kit_and16(cpu, 0x801F);                                              // $81:80CD  AND #$801F
    if (kit_branch(cpu, 0x8180BC, !cpu->flag_n)) goto block_80DA;        // $81:80D0  BPL $80DA

    KIT_BLOCK(0x8180D2, kit_cycles(kW16, kW16, {0xC0, 0xF0}));
    kit_cpy16(cpu, 0x000F);                                              // $81:80D2  CPY #$000F
    if (kit_branch(cpu, 0x8180D2, cpu->flag_z)) goto block_80DE;         // $81:80D5  BEQ $80DE

    KIT_BLOCK(0x8180D7, kit_cycles(kW16, kW16, {0x29}));
    kit_and16(cpu, 0x001F);                                              // $81:80D7  AND #$001F

block_80DA:
    KIT_BLOCK(0x8180DA, kit_cycles(kW16, kW16, {0x05, 0x85}));
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180DA, 0x9C)));        // $81:80DA  ORA $9C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8180DA, 0x9C), cpu->a);                // $81:80DC  STA $9C

block_80DE:
    KIT_BLOCK(0x8180DE, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8180DE, 0x9E))); // $81:80DE  LDA $9E
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $81:80E0  AND #$007F
    kit_cmp16(cpu, 0x0045);                                              // $81:80E3  CMP #$0045
    if (kit_branch(cpu, 0x8180DE, cpu->flag_z)) goto block_80ED;         // $81:80E6  BEQ $80ED

    KIT_BLOCK(0x8180E8, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0041);                                              // $81:80E8  CMP #$0041
    if (kit_branch(cpu, 0x8180E8, !cpu->flag_z)) goto block_80F2;        // $81:80EB  BNE $80F2

block_80ED:
    KIT_BLOCK(0x8180ED, kit_cycles(kW16, kW16, {0xA9, 0x04}));
    kit_lda16<kFlagN>(cpu, 0x0020);                                      // $81:80ED  LDA #$0020
    kit_tsb16(cpu, kit_dp_c(cpu, 0x8180ED, 0x9C));                       // $81:80F0  TSB $9C

block_80F2:
    KIT_BLOCK(0x8180F2, kit_cycles(kW16, kW16, {0x68, 0xAE, 0xC9, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $81:80F2  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $81:80F3  LDX $08AB
    kit_cmp16(cpu, 0x01FF);                                              // $81:80F6  CMP #$01FF
    if (kit_branch(cpu, 0x8180F2, !cpu->flag_z)) goto block_80FE;        // $81:80F9  BNE $80FE

    KIT_BLOCK(0x8180FB, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $81:80FB  LDA #$0800

block_80FE:
    KIT_BLOCK(0x8180FE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8180FE);                                                   // $81:80FE  RTL
}
