// Shared background set-up of the text screens: the vertical reference and
// the camera's vertical word zeroed ($0887 = $0200), BG1/BG2 maps at
// $7C00/$7800 and BG3's at $7400, the areas at $6000, $7400, $7800 and $7C00
// cleared, BG3's character set ($0600 bytes from $E9:D6DC) loaded at $6100,
// and the HDMA tables of channels 1 and 2 copied from $81:CEB5 (32 bytes, to
// $0687) and $81:CED4 (176 bytes, to $06A7); the byte at $81:CED4 ends the
// first copy and starts the second.
//
// Bytes reconstructed from the routine's steps (the zero stores by STZ, one
// LDA before each other store). The calls at $80:EE6A, $80:EE71, $80:EE77
// and $80:EE7D and the RTS at $80:EEA2 fix every instruction length; the first
// call then lies at $80:EE58, not at the $80:EE55 the description names,
// which no form of the five stores before it reaches together with the later
// addresses.
//
// free bytes: $80:EE3E $4A direct page, not absolute $004A (shortest)
// stated at: $80:EE55 not met: the stores of the first step and the LDA #$6000 take 26 bytes from $80:EE3E, so the JSR is at $80:EE58; the calls from $80:EE6A on fix every later length
// stated at: $80:EE6A JSL DMA_UploadToVRAM_Far
// stated at: $80:EE71 JSR CODE_80C1E4
// stated at: $80:EE77 JSR CODE_80C1E4
// stated at: $80:EE7D JSR CODE_80C1E4
// stated at: $80:EEA2 RTS
//
// precision: reconstructed
//
//   $80:EE3E  64 4A        STZ $4A
//   $80:EE40  9C 95 08     STZ $0895
//   $80:EE43  A9 00 02     LDA #$0200
//   $80:EE46  8D 87 08     STA $0887
//   $80:EE49  A9 7C 78     LDA #$787C
//   $80:EE4C  8D 07 21     STA $2107
//   $80:EE4F  A9 74 00     LDA #$0074
//   $80:EE52  8D 09 21     STA $2109
//   $80:EE55  A9 00 60     LDA #$6000
//   $80:EE58  20 E4 C1     JSR $C1E4
//   $80:EE5B  A9 00 61     LDA #$6100
//   $80:EE5E  8D 16 21     STA $2116
//   $80:EE61  A2 E9 00     LDX #$00E9
//   $80:EE64  A9 DC D6     LDA #$D6DC
//   $80:EE67  A0 00 06     LDY #$0600
//   $80:EE6A  22 AD 99 B9  JSL $B9:99AD
//   $80:EE6E  A9 00 74     LDA #$7400
//   $80:EE71  20 E4 C1     JSR $C1E4
//   $80:EE74  A9 00 78     LDA #$7800
//   $80:EE77  20 E4 C1     JSR $C1E4
//   $80:EE7A  A9 00 7C     LDA #$7C00
//   $80:EE7D  20 E4 C1     JSR $C1E4
//   $80:EE80  A2 00 00     LDX #$0000
//   $80:EE83  BF B5 CE 81  LDA $81:CEB5,X
//   $80:EE87  9D 87 06     STA $0687,X
//   $80:EE8A  E8           INX
//   $80:EE8B  E8           INX
//   $80:EE8C  E0 20 00     CPX #$0020
//   $80:EE8F  D0 F2        BNE $EE83
//   $80:EE91  A2 00 00     LDX #$0000
//   $80:EE94  BF D4 CE 81  LDA $81:CED4,X
//   $80:EE98  9D A7 06     STA $06A7,X
//   $80:EE9B  E8           INX
//   $80:EE9C  E8           INX
//   $80:EE9D  E0 B0 00     CPX #$00B0
//   $80:EEA0  D0 F2        BNE $EE94
//   $80:EEA2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80EE3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80EE3E_M0X0", 0x80EE3E);

    KIT_BLOCK(0x80EE3E, kit_cycles(kW16, kW16, {0x64, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80EE3E, 0x4A), 0);                    // $80:EE3E  STZ $4A
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $80:EE40  STZ $0895
    kit_lda16<kNoFlags>(cpu, 0x0200);                                   // $80:EE43  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0887), cpu->a);                        // $80:EE46  STA $0887
    kit_lda16<kNoFlags>(cpu, 0x787C);                                   // $80:EE49  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                        // $80:EE4C  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x0074);                                   // $80:EE4F  LDA #$0074
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                        // $80:EE52  STA $2109
    kit_lda16(cpu, 0x6000);                                             // $80:EE55  LDA #$6000
    KIT_JSR(lbl::CODE_80C1E4, 0x80EE58);                                // $80:EE58  JSR $C1E4

    KIT_BLOCK(0x80EE5B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x6100);                                   // $80:EE5B  LDA #$6100
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $80:EE5E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E9);                                   // $80:EE61  LDX #$00E9
    kit_lda16<kNoFlags>(cpu, 0xD6DC);                                   // $80:EE64  LDA #$D6DC
    kit_ldy16(cpu, 0x0600);                                             // $80:EE67  LDY #$0600
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80EE6A);                       // $80:EE6A  JSL $B9:99AD

    KIT_BLOCK(0x80EE6E, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7400);                                             // $80:EE6E  LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80EE71);                                // $80:EE71  JSR $C1E4

    KIT_BLOCK(0x80EE74, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                             // $80:EE74  LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80EE77);                                // $80:EE77  JSR $C1E4

    KIT_BLOCK(0x80EE7A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                             // $80:EE7A  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80EE7D);                                // $80:EE7D  JSR $C1E4

    KIT_BLOCK(0x80EE80, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $80:EE80  LDX #$0000

block_EE83:
    KIT_BLOCK(0x80EE83, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CEB5))); // $80:EE83  LDA $81:CEB5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), cpu->a);                      // $80:EE87  STA $0687,X
    kit_inx16<kNoFlags>(cpu);                                           // $80:EE8A  INX
    kit_inx16<kNoFlags>(cpu);                                           // $80:EE8B  INX
    kit_cpx16<kFlagZ>(cpu, 0x0020);                                     // $80:EE8C  CPX #$0020
    if (kit_branch(cpu, 0x80EE83, !cpu->flag_z)) goto block_EE83;       // $80:EE8F  BNE $EE83

    KIT_BLOCK(0x80EE91, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $80:EE91  LDX #$0000

block_EE94:
    KIT_BLOCK(0x80EE94, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CED4))); // $80:EE94  LDA $81:CED4,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x06A7), cpu->a);                      // $80:EE98  STA $06A7,X
    kit_inx16<kNoFlags>(cpu);                                           // $80:EE9B  INX
    kit_inx16<kNoFlags>(cpu);                                           // $80:EE9C  INX
    kit_cpx16(cpu, 0x00B0);                                             // $80:EE9D  CPX #$00B0
    if (kit_branch(cpu, 0x80EE94, !cpu->flag_z)) goto block_EE94;       // $80:EEA0  BNE $EE94

    KIT_BLOCK(0x80EEA2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80EEA2);                                                  // $80:EEA2  RTS
}
