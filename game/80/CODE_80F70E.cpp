// Save-slot menu screen set-up: screen off, bit 1 of $0569 cleared, RAM and
// the free-slot list cleared, BG mode 1 with BG1 and BG3 on the main screen;
// BG3's characters from $C9:6A77 (a one-byte upload, then the whole $3400
// bytes), BG1's from $F1:C987, the three maps cleared; BG1's map from row 3
// on from $F1:C2C7 (with EventFlags bit 5: $04C0 bytes, then rows 3-6 from
// bank $F1 at $C887; without: $05C0 bytes, then 27 words of rows 23-25, columns 19-27,
// cleared one row at a time); BG3's map from $EF:7FBE; the three save slots
// drawn by CODE_80FCBD into their bands; colour math adding the sub screen;
// all 256 colours from $B9:D563; a fade-in armed; the menu's state words
// cleared; the OAM copy prepared; then CODE_80C1C9 installs the menu's frame
// routine CODE_80F894.
//
// Bytes reconstructed from the routine's steps (one LDA before each register
// pair and each VMADD, the register loads before each call in the order the
// steps name them, zero stores by STZ, the clearing loop testing its end
// after each row); the 25 documented block starts fix every instruction
// length up to $80:F856, and the menu's button tables from $80:F85E on fix
// the end of the last block.
//
// free bytes: $80:F78A BIT #$0020 as the steps name it (mnemonic)
// free bytes: $80:F7CD $80:F7DB $4C direct page, not absolute $004C (shortest)
// free bytes: $80:F7FC $80:F807 $80:F812 $80:F844 $6C direct page, not absolute $006C (shortest)
// free bytes: $80:F846 $6E direct page, not absolute $006E (shortest)
// free bytes: $80:F848 $70 direct page, not absolute $0070 (shortest)
// free bytes: $80:F84A $72 direct page, not absolute $0072 (shortest)
// free bytes: $80:F84C $74 direct page, not absolute $0074 (shortest)
// free bytes: $80:F84E $7A direct page, not absolute $007A (shortest)
// free bytes: $80:F856 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:F7B5 BRA, not JMP (shortest)
// stated at: $80:F70E block
// stated at: $80:F711 block
// stated at: $80:F71B block
// stated at: $80:F71E block
// stated at: $80:F74F block
// stated at: $80:F762 block
// stated at: $80:F775 block
// stated at: $80:F77B block
// stated at: $80:F781 block
// stated at: $80:F787 block
// stated at: $80:F78F block
// stated at: $80:F7A2 block
// stated at: $80:F7B5 block
// stated at: $80:F7B7 block
// stated at: $80:F7CA block
// stated at: $80:F7CD block
// stated at: $80:F7D5 block
// stated at: $80:F7DB block
// stated at: $80:F7E6 block
// stated at: $80:F7F9 block
// stated at: $80:F804 block
// stated at: $80:F80F block
// stated at: $80:F81A block
// stated at: $80:F82D block
// stated at: $80:F856 block
//
// precision: reconstructed
//
//   $80:F70E  20 55 C9     JSR $C955
//   $80:F711  A9 02 00     LDA #$0002
//   $80:F714  1C 69 05     TRB $0569
//   $80:F717  22 61 82 B8  JSL $B8:8261
//   $80:F71B  20 F4 A1     JSR $A1F4
//   $80:F71E  A9 01 00     LDA #$0001
//   $80:F721  8D 05 21     STA $2105
//   $80:F724  A9 05 00     LDA #$0005
//   $80:F727  8D 2C 21     STA $212C
//   $80:F72A  A9 04 02     LDA #$0204
//   $80:F72D  8D 0B 21     STA $210B
//   $80:F730  A9 74 78     LDA #$7874
//   $80:F733  8D 07 21     STA $2107
//   $80:F736  A9 7C 00     LDA #$007C
//   $80:F739  8D 09 21     STA $2109
//   $80:F73C  A9 00 20     LDA #$2000
//   $80:F73F  8D 16 21     STA $2116
//   $80:F742  A2 C9 00     LDX #$00C9
//   $80:F745  A9 77 6A     LDA #$6A77
//   $80:F748  A0 01 00     LDY #$0001
//   $80:F74B  22 AD 99 B9  JSL $B9:99AD
//   $80:F74F  A9 00 20     LDA #$2000
//   $80:F752  8D 16 21     STA $2116
//   $80:F755  A2 C9 00     LDX #$00C9
//   $80:F758  A9 77 6A     LDA #$6A77
//   $80:F75B  A0 00 34     LDY #$3400
//   $80:F75E  22 AD 99 B9  JSL $B9:99AD
//   $80:F762  A9 00 40     LDA #$4000
//   $80:F765  8D 16 21     STA $2116
//   $80:F768  A2 F1 00     LDX #$00F1
//   $80:F76B  A9 87 C9     LDA #$C987
//   $80:F76E  A0 00 26     LDY #$2600
//   $80:F771  22 AD 99 B9  JSL $B9:99AD
//   $80:F775  A9 00 74     LDA #$7400
//   $80:F778  20 E4 C1     JSR $C1E4
//   $80:F77B  A9 00 78     LDA #$7800
//   $80:F77E  20 E4 C1     JSR $C1E4
//   $80:F781  A9 00 7C     LDA #$7C00
//   $80:F784  20 E4 C1     JSR $C1E4
//   $80:F787  AD 7D 05     LDA $057D
//   $80:F78A  89 20 00     BIT #$0020
//   $80:F78D  F0 28        BEQ $F7B7
//   $80:F78F  A9 60 74     LDA #$7460
//   $80:F792  8D 16 21     STA $2116
//   $80:F795  A2 F1 00     LDX #$00F1
//   $80:F798  A9 C7 C2     LDA #$C2C7
//   $80:F79B  A0 C0 04     LDY #$04C0
//   $80:F79E  22 AD 99 B9  JSL $B9:99AD
//   $80:F7A2  A9 60 74     LDA #$7460
//   $80:F7A5  8D 16 21     STA $2116
//   $80:F7A8  A2 F1 00     LDX #$00F1
//   $80:F7AB  A9 87 C8     LDA #$C887
//   $80:F7AE  A0 00 01     LDY #$0100
//   $80:F7B1  22 AD 99 B9  JSL $B9:99AD
//   $80:F7B5  80 2F        BRA $F7E6
//   $80:F7B7  A9 60 74     LDA #$7460
//   $80:F7BA  8D 16 21     STA $2116
//   $80:F7BD  A2 F1 00     LDX #$00F1
//   $80:F7C0  A9 C7 C2     LDA #$C2C7
//   $80:F7C3  A0 C0 05     LDY #$05C0
//   $80:F7C6  22 AD 99 B9  JSL $B9:99AD
//   $80:F7CA  A9 F3 76     LDA #$76F3
//   $80:F7CD  85 4C        STA $4C
//   $80:F7CF  8D 16 21     STA $2116
//   $80:F7D2  A2 09 00     LDX #$0009
//   $80:F7D5  9C 18 21     STZ $2118
//   $80:F7D8  CA           DEX
//   $80:F7D9  D0 FA        BNE $F7D5
//   $80:F7DB  A5 4C        LDA $4C
//   $80:F7DD  18           CLC
//   $80:F7DE  69 20 00     ADC #$0020
//   $80:F7E1  C9 40 77     CMP #$7740
//   $80:F7E4  90 E7        BCC $F7CD
//   $80:F7E6  A9 00 7C     LDA #$7C00
//   $80:F7E9  8D 16 21     STA $2116
//   $80:F7EC  A2 EF 00     LDX #$00EF
//   $80:F7EF  A9 BE 7F     LDA #$7FBE
//   $80:F7F2  A0 00 07     LDY #$0700
//   $80:F7F5  22 AD 99 B9  JSL $B9:99AD
//   $80:F7F9  A9 C1 74     LDA #$74C1
//   $80:F7FC  85 6C        STA $6C
//   $80:F7FE  A9 00 00     LDA #$0000
//   $80:F801  20 BD FC     JSR $FCBD
//   $80:F804  A9 61 75     LDA #$7561
//   $80:F807  85 6C        STA $6C
//   $80:F809  A9 01 00     LDA #$0001
//   $80:F80C  20 BD FC     JSR $FCBD
//   $80:F80F  A9 01 76     LDA #$7601
//   $80:F812  85 6C        STA $6C
//   $80:F814  A9 02 00     LDA #$0002
//   $80:F817  20 BD FC     JSR $FCBD
//   $80:F81A  A9 02 25     LDA #$2502
//   $80:F81D  8D 30 21     STA $2130
//   $80:F820  A9 63 D5     LDA #$D563
//   $80:F823  A0 00 00     LDY #$0000
//   $80:F826  A2 40 00     LDX #$0040
//   $80:F829  22 F1 99 B9  JSL $B9:99F1
//   $80:F82D  A9 00 02     LDA #$0200
//   $80:F830  8D 1A 05     STA $051A
//   $80:F833  E2 20        SEP #$20
//   $80:F835  AD 11 42     LDA $4211
//   $80:F838  A9 80        LDA #$80
//   $80:F83A  8D 03 21     STA $2103
//   $80:F83D  A9 01        LDA #$01
//   $80:F83F  8D 0D 42     STA $420D
//   $80:F842  C2 20        REP #$20
//   $80:F844  64 6C        STZ $6C
//   $80:F846  64 6E        STZ $6E
//   $80:F848  64 70        STZ $70
//   $80:F84A  64 72        STZ $72
//   $80:F84C  64 74        STZ $74
//   $80:F84E  64 7A        STZ $7A
//   $80:F850  9C 6D 05     STZ $056D
//   $80:F853  20 94 CC     JSR $CC94
//   $80:F856  64 28        STZ $28
//   $80:F858  A9 94 F8     LDA #$F894
//   $80:F85B  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80F70E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80F70E_M0X0", 0x80F70E);

    KIT_BLOCK(0x80F70E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80F70E);                                 // $80:F70E  JSR $C955

    KIT_BLOCK(0x80F711, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0x22}));
    kit_lda16<kFlagN>(cpu, 0x0002);                                      // $80:F711  LDA #$0002
    kit_trb16(cpu, kit_abs(cpu, 0x0569));                                // $80:F714  TRB $0569
    KIT_JSL(lbl::CODE_B88261, 0x80F717);                                 // $80:F717  JSL $B8:8261

    KIT_BLOCK(0x80F71B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80F71B);                                 // $80:F71B  JSR $A1F4

    KIT_BLOCK(0x80F71E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:F71E  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                         // $80:F721  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $80:F724  LDA #$0005
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:F727  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0204);                                    // $80:F72A  LDA #$0204
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                         // $80:F72D  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x7874);                                    // $80:F730  LDA #$7874
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                         // $80:F733  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x007C);                                    // $80:F736  LDA #$007C
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                         // $80:F739  STA $2109
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $80:F73C  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F73F  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C9);                                    // $80:F742  LDX #$00C9
    kit_lda16<kNoFlags>(cpu, 0x6A77);                                    // $80:F745  LDA #$6A77
    kit_ldy16(cpu, 0x0001);                                              // $80:F748  LDY #$0001
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F74B);                        // $80:F74B  JSL $B9:99AD

    KIT_BLOCK(0x80F74F, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $80:F74F  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F752  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C9);                                    // $80:F755  LDX #$00C9
    kit_lda16<kNoFlags>(cpu, 0x6A77);                                    // $80:F758  LDA #$6A77
    kit_ldy16(cpu, 0x3400);                                              // $80:F75B  LDY #$3400
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F75E);                        // $80:F75E  JSL $B9:99AD

    KIT_BLOCK(0x80F762, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x4000);                                    // $80:F762  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F765  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F1);                                    // $80:F768  LDX #$00F1
    kit_lda16<kNoFlags>(cpu, 0xC987);                                    // $80:F76B  LDA #$C987
    kit_ldy16(cpu, 0x2600);                                              // $80:F76E  LDY #$2600
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F771);                        // $80:F771  JSL $B9:99AD

    KIT_BLOCK(0x80F775, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7400);                                              // $80:F775  LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80F778);                                 // $80:F778  JSR $C1E4

    KIT_BLOCK(0x80F77B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                              // $80:F77B  LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80F77E);                                 // $80:F77E  JSR $C1E4

    KIT_BLOCK(0x80F781, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                              // $80:F781  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80F784);                                 // $80:F784  JSR $C1E4

    KIT_BLOCK(0x80F787, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:F787  LDA $057D
    kit_bit_imm16(cpu, 0x0020);                                          // $80:F78A  BIT #$0020
    if (kit_branch(cpu, 0x80F787, cpu->flag_z)) goto block_F7B7;         // $80:F78D  BEQ $F7B7

    KIT_BLOCK(0x80F78F, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7460);                                    // $80:F78F  LDA #$7460
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F792  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F1);                                    // $80:F795  LDX #$00F1
    kit_lda16<kNoFlags>(cpu, 0xC2C7);                                    // $80:F798  LDA #$C2C7
    kit_ldy16(cpu, 0x04C0);                                              // $80:F79B  LDY #$04C0
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F79E);                        // $80:F79E  JSL $B9:99AD

    KIT_BLOCK(0x80F7A2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7460);                                    // $80:F7A2  LDA #$7460
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F7A5  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F1);                                    // $80:F7A8  LDX #$00F1
    kit_lda16<kNoFlags>(cpu, 0xC887);                                    // $80:F7AB  LDA #$C887
    kit_ldy16(cpu, 0x0100);                                              // $80:F7AE  LDY #$0100
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F7B1);                        // $80:F7B1  JSL $B9:99AD

    KIT_BLOCK(0x80F7B5, kit_cycles(kW16, kW16, {0x80}));
    goto block_F7E6;                                                     // $80:F7B5  BRA $F7E6

block_F7B7:
    KIT_BLOCK(0x80F7B7, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7460);                                    // $80:F7B7  LDA #$7460
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F7BA  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F1);                                    // $80:F7BD  LDX #$00F1
    kit_lda16<kNoFlags>(cpu, 0xC2C7);                                    // $80:F7C0  LDA #$C2C7
    kit_ldy16(cpu, 0x05C0);                                              // $80:F7C3  LDY #$05C0
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F7C6);                        // $80:F7C6  JSL $B9:99AD

    KIT_BLOCK(0x80F7CA, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x76F3);                                    // $80:F7CA  LDA #$76F3

block_F7CD:
    KIT_BLOCK(0x80F7CD, kit_cycles(kW16, kW16, {0x85, 0x8D, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F7CD, 0x4C), cpu->a);                // $80:F7CD  STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F7CF  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0009);                                    // $80:F7D2  LDX #$0009

block_F7D5:
    KIT_BLOCK(0x80F7D5, kit_cycles(kW16, kW16, {0x9C, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:F7D5  STZ $2118
    kit_dex16<kFlagZ>(cpu);                                              // $80:F7D8  DEX
    if (kit_branch(cpu, 0x80F7D5, !cpu->flag_z)) goto block_F7D5;        // $80:F7D9  BNE $F7D5

    KIT_BLOCK(0x80F7DB, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F7DB, 0x4C))); // $80:F7DB  LDA $4C
    kit_clc(cpu);                                                        // $80:F7DD  CLC
    kit_adc16<kFlagV>(cpu, 0x0020);                                      // $80:F7DE  ADC #$0020
    kit_cmp16<kFlagC>(cpu, 0x7740);                                      // $80:F7E1  CMP #$7740
    if (kit_branch(cpu, 0x80F7DB, !cpu->flag_c)) goto block_F7CD;        // $80:F7E4  BCC $F7CD

block_F7E6:
    KIT_BLOCK(0x80F7E6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:F7E6  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F7E9  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EF);                                    // $80:F7EC  LDX #$00EF
    kit_lda16<kNoFlags>(cpu, 0x7FBE);                                    // $80:F7EF  LDA #$7FBE
    kit_ldy16(cpu, 0x0700);                                              // $80:F7F2  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80F7F5);                        // $80:F7F5  JSL $B9:99AD

    KIT_BLOCK(0x80F7F9, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x74C1);                                    // $80:F7F9  LDA #$74C1
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F7F9, 0x6C), cpu->a);                // $80:F7FC  STA $6C
    kit_lda16(cpu, 0x0000);                                              // $80:F7FE  LDA #$0000
    KIT_JSR(lbl::CODE_80FCBD, 0x80F801);                                 // $80:F801  JSR $FCBD

    KIT_BLOCK(0x80F804, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x7561);                                    // $80:F804  LDA #$7561
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F804, 0x6C), cpu->a);                // $80:F807  STA $6C
    kit_lda16(cpu, 0x0001);                                              // $80:F809  LDA #$0001
    KIT_JSR(lbl::CODE_80FCBD, 0x80F80C);                                 // $80:F80C  JSR $FCBD

    KIT_BLOCK(0x80F80F, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x7601);                                    // $80:F80F  LDA #$7601
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F80F, 0x6C), cpu->a);                // $80:F812  STA $6C
    kit_lda16(cpu, 0x0002);                                              // $80:F814  LDA #$0002
    KIT_JSR(lbl::CODE_80FCBD, 0x80F817);                                 // $80:F817  JSR $FCBD

    KIT_BLOCK(0x80F81A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x2502);                                    // $80:F81A  LDA #$2502
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:F81D  STA $2130
    kit_lda16<kNoFlags>(cpu, 0xD563);                                    // $80:F820  LDA #$D563
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:F823  LDY #$0000
    kit_ldx16(cpu, 0x0040);                                              // $80:F826  LDX #$0040
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F829);                 // $80:F829  JSL $B9:99F1

    KIT_BLOCK(0x80F82D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0x64, 0x64, 0x64, 0x9C, 0x20}));
    kit_lda16(cpu, 0x0200);                                              // $80:F82D  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:F830  STA $051A
    kit_sep(cpu, 0x20);                                                  // $80:F833  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:F835  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:F838  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:F83A  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:F83D  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:F83F  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:F842  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x6C), 0);                     // $80:F844  STZ $6C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x6E), 0);                     // $80:F846  STZ $6E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x70), 0);                     // $80:F848  STZ $70
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x72), 0);                     // $80:F84A  STZ $72
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x74), 0);                     // $80:F84C  STZ $74
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F82D, 0x7A), 0);                     // $80:F84E  STZ $7A
    kit_wr16(cpu, kit_abs(cpu, 0x056D), 0);                              // $80:F850  STZ $056D
    KIT_JSR(lbl::CODE_80CC94, 0x80F853);                                 // $80:F853  JSR $CC94

    KIT_BLOCK(0x80F856, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F856, 0x28), 0);                     // $80:F856  STZ $28
    kit_lda16(cpu, 0xF894);                                              // $80:F858  LDA #$F894
    KIT_JMP(lbl::CODE_80C1C9, 0x80F85B);                                 // $80:F85B  JMP $C1C9
}
