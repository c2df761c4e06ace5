// Vertical camera approach, the entry: the rate by GameStateFlags bit 3 (the
// flag path CODE_80A004), the hero's screen row rel = $1AF3 - $0895 (64 to 207
// with a fall faster than 6 pixels a frame, or 208 and more: the bottom-band
// path CODE_80A026), else the configured rate $1B1D/$1B1F run here; every path
// ends in the move CODE_80A0A6.
//
// Bytes reconstructed from the routine's steps, the shifts with the form of
// the flag path CODE_80A004; they fill the space up to CODE_80A0A6 exactly,
// into which the configured path runs on, which takes the sign tests of rel -
// $0040, rel - $00D0 and the speed - $FA00 as compares.
// free bytes: $80:A061 AND #$0008 for "bit 3 ($0008) of GameStateFlags is set" (mnemonic)
// free bytes: $80:A06D-$A083 CMP #$0040, CMP #$00D0 and CMP #$FA00 for "bit 15 of (value - n)", the extent leaving no room for SEC, SBC (shortest)
//
// precision: reconstructed
//
//   $80:A05E  AD 79 05     LDA $0579
//   $80:A061  29 08 00     AND #$0008
//   $80:A064  D0 9E        BNE $A004
//   $80:A066  AD F3 1A     LDA $1AF3
//   $80:A069  38           SEC
//   $80:A06A  ED 95 08     SBC $0895
//   $80:A06D  C9 40 00     CMP #$0040
//   $80:A070  30 0F        BMI $A081
//   $80:A072  C9 D0 00     CMP #$00D0
//   $80:A075  10 AF        BPL $A026
//   $80:A077  A6 82        LDX $82
//   $80:A079  BD F1 0E     LDA $0EF1,X
//   $80:A07C  C9 00 FA     CMP #$FA00
//   $80:A07F  30 A5        BMI $A026
//   $80:A081  AE 1D 1B     LDX $1B1D
//   $80:A084  20 F3 A0     JSR $A0F3
//   $80:A087  20 18 A1     JSR $A118
//   $80:A08A  C9 00 80     CMP #$8000
//   $80:A08D  6A           ROR A
//   $80:A08E  66 76        ROR $76
//   $80:A090  CA           DEX
//   $80:A091  D0 F7        BNE $A08A
//   $80:A093  85 78        STA $78
//   $80:A095  20 2A A1     JSR $A12A
//   $80:A098  AE 1F 1B     LDX $1B1F
//   $80:A09B  C9 00 80     CMP #$8000
//   $80:A09E  6A           ROR A
//   $80:A09F  66 76        ROR $76
//   $80:A0A1  CA           DEX
//   $80:A0A2  D0 F7        BNE $A09B
//   $80:A0A4  85 78        STA $78
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A05E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A05E_M0X0", 0x80A05E);

    KIT_BLOCK(0x80A05E, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:A05E  LDA $0579
    kit_and16(cpu, 0x0008);                                              // $80:A061  AND #$0008
    if (kit_branch(cpu, 0x80A05E, !cpu->flag_z)) KIT_JMP(lbl::CODE_80A004, 0x80A064); // $80:A064  BNE $A004

    KIT_BLOCK(0x80A066, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF3)));       // $80:A066  LDA $1AF3
    kit_sec(cpu);                                                        // $80:A069  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $80:A06A  SBC $0895
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0040);                             // $80:A06D  CMP #$0040
    if (kit_branch(cpu, 0x80A066, cpu->flag_n)) goto block_A081;         // $80:A070  BMI $A081

    KIT_BLOCK(0x80A072, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00D0);                                              // $80:A072  CMP #$00D0
    if (kit_branch(cpu, 0x80A072, !cpu->flag_n)) KIT_JMP(lbl::CODE_80A026, 0x80A075); // $80:A075  BPL $A026

    KIT_BLOCK(0x80A077, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A077, 0x82))); // $80:A077  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A077, 0x0EF1))); // $80:A079  LDA $0EF1,X
    kit_cmp16(cpu, 0xFA00);                                              // $80:A07C  CMP #$FA00
    if (kit_branch(cpu, 0x80A077, cpu->flag_n)) KIT_JMP(lbl::CODE_80A026, 0x80A07F); // $80:A07F  BMI $A026

block_A081:
    KIT_BLOCK(0x80A081, kit_cycles(kW16, kW16, {0xAE, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B1D)));                 // $80:A081  LDX $1B1D
    KIT_JSR(lbl::CODE_80A0F3, 0x80A084);                                 // $80:A084  JSR $A0F3

    KIT_BLOCK(0x80A087, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A118, 0x80A087);                                 // $80:A087  JSR $A118

block_A08A:
    KIT_BLOCK(0x80A08A, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0xCA, 0xD0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:A08A  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:A08D  ROR A
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0x80A08A, 0x76));               // $80:A08E  ROR $76
    kit_dex16(cpu);                                                      // $80:A090  DEX
    if (kit_branch(cpu, 0x80A08A, !cpu->flag_z)) goto block_A08A;        // $80:A091  BNE $A08A

    KIT_BLOCK(0x80A093, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A093, 0x78), cpu->a);                // $80:A093  STA $78
    KIT_JSR(lbl::CODE_80A12A, 0x80A095);                                 // $80:A095  JSR $A12A

    KIT_BLOCK(0x80A098, kit_cycles(kW16, kW16, {0xAE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B1F)));       // $80:A098  LDX $1B1F

block_A09B:
    KIT_BLOCK(0x80A09B, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0xCA, 0xD0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:A09B  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:A09E  ROR A
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0x80A09B, 0x76));               // $80:A09F  ROR $76
    kit_dex16(cpu);                                                      // $80:A0A1  DEX
    if (kit_branch(cpu, 0x80A09B, !cpu->flag_z)) goto block_A09B;        // $80:A0A2  BNE $A09B

    KIT_BLOCK(0x80A0A4, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A0A4, 0x78), cpu->a);                // $80:A0A4  STA $78
    KIT_JMP(lbl::CODE_80A0A6, 0x80A0A4);                                 // falls into $80:A0A6
}
