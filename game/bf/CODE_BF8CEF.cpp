// Hero state: flies the hero straight onto the follow-trail point at the
// trail's read offset $1811, through terrain and without gravity, input or
// hit events. Every frame: bit 15 of the slot word $1271 set, the target
// point $16B9/$16BD,HeroIndex refreshed from the trail ($1815/$1855 + the
// offset), the speeds toward it (CODE_BFA9BF), the horizontal and vertical
// moves without terrain. Standing exactly on the point (both differences 0,
// tested as one OR through DP $76): bit 3 of the hero flags $1699 cleared
// and state 2, without an animation step; else one animation step.
//
// Bytes reconstructed from the routine's steps. Only the entry address is
// given; the arrival test's branch form and the order of the two exits are
// not fixed by it. The listing ends at $BF:8D3E; the two bytes before the
// next label ($BF:8D41) are not known and not listed.
//
// extent: $BF:8CEF-$8D40, up to the next label CODE_BF8D41
// gap: $BF:8D3F-$8D40 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BF:8CFB $BF:8D14 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:8D12 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8D1D $BF:8D26 $76 direct page, not absolute $0076 (shortest)
//
// precision: reconstructed
//
//   $BF:8CEF  B9 71 12     LDA $1271,Y
//   $BF:8CF2  09 00 80     ORA #$8000
//   $BF:8CF5  99 71 12     STA $1271,Y
//   $BF:8CF8  AE 11 18     LDX $1811
//   $BF:8CFB  A4 84        LDY $84
//   $BF:8CFD  BD 15 18     LDA $1815,X
//   $BF:8D00  99 B9 16     STA $16B9,Y
//   $BF:8D03  BD 55 18     LDA $1855,X
//   $BF:8D06  99 BD 16     STA $16BD,Y
//   $BF:8D09  20 BF A9     JSR $A9BF
//   $BF:8D0C  20 9B AF     JSR $AF9B
//   $BF:8D0F  20 C9 AF     JSR $AFC9
//   $BF:8D12  A6 82        LDX $82
//   $BF:8D14  A4 84        LDY $84
//   $BF:8D16  B9 B9 16     LDA $16B9,Y
//   $BF:8D19  38           SEC
//   $BF:8D1A  FD 19 0B     SBC $0B19,X
//   $BF:8D1D  85 76        STA $76
//   $BF:8D1F  B9 BD 16     LDA $16BD,Y
//   $BF:8D22  38           SEC
//   $BF:8D23  FD C1 0B     SBC $0BC1,X
//   $BF:8D26  05 76        ORA $76
//   $BF:8D28  F0 05        BEQ $8D2F
//   $BF:8D2A  22 E1 80 BE  JSL $BE:80E1
//   $BF:8D2E  6B           RTL
//   $BF:8D2F  B9 99 16     LDA $1699,Y
//   $BF:8D32  29 F7 FF     AND #$FFF7
//   $BF:8D35  99 99 16     STA $1699,Y
//   $BF:8D38  A9 02 00     LDA #$0002
//   $BF:8D3B  9D 29 10     STA $1029,X
//   $BF:8D3E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8CEF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8CEF_M0X0", 0xBF8CEF);

    KIT_BLOCK(0xBF8CEF, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xAE, 0xA4, 0xBD, 0x99, 0xBD, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8CEF, 0x1271))); // $BF:8CEF  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:8CF2  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:8CF5  STA $1271,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1811)));       // $BF:8CF8  LDX $1811
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8CEF, 0x84))); // $BF:8CFB  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8CEF, 0x1815))); // $BF:8CFD  LDA $1815,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16B9), cpu->a);                       // $BF:8D00  STA $16B9,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8CEF, 0x1855)));  // $BF:8D03  LDA $1855,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16BD), cpu->a);                       // $BF:8D06  STA $16BD,Y
    KIT_JSR(lbl::CODE_BFA9BF, 0xBF8D09);                                 // $BF:8D09  JSR $A9BF

    KIT_BLOCK(0xBF8D0C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBF8D0C);                                 // $BF:8D0C  JSR $AF9B

    KIT_BLOCK(0xBF8D0F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBF8D0F);                                 // $BF:8D0F  JSR $AFC9

    KIT_BLOCK(0xBF8D12, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x38, 0xFD, 0x85, 0xB9, 0x38, 0xFD, 0x05, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8D12, 0x82))); // $BF:8D12  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8D12, 0x84))); // $BF:8D14  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8D12, 0x16B9))); // $BF:8D16  LDA $16B9,Y
    kit_sec(cpu);                                                        // $BF:8D19  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8D12, 0x0B19))); // $BF:8D1A  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8D12, 0x76), cpu->a);                // $BF:8D1D  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8D12, 0x16BD))); // $BF:8D1F  LDA $16BD,Y
    kit_sec(cpu);                                                        // $BF:8D22  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8D12, 0x0BC1))); // $BF:8D23  SBC $0BC1,X
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8D12, 0x76)));        // $BF:8D26  ORA $76
    if (kit_branch(cpu, 0xBF8D12, cpu->flag_z)) goto block_8D2F;         // $BF:8D28  BEQ $8D2F

    KIT_BLOCK(0xBF8D2A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8D2A);                                // $BF:8D2A  JSL $BE:80E1

    KIT_BLOCK(0xBF8D2E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8D2E);                                                   // $BF:8D2E  RTL

block_8D2F:
    KIT_BLOCK(0xBF8D2F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8D2F, 0x1699))); // $BF:8D2F  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFF7);                                    // $BF:8D32  AND #$FFF7
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:8D35  STA $1699,Y
    kit_lda16(cpu, 0x0002);                                              // $BF:8D38  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8D3B  STA $1029,X
    KIT_RTL(0xBF8D3E);                                                   // $BF:8D3E  RTL
}
