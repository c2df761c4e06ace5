// Hero state: the follower walks the follow trail after its partner (the
// other hero, slot XOR 6). Bit 15 of the follower's $1271 is set. Partner
// in state $26 and the x distance (CODE_BF8A5D) below $18: state $33; in
// state $25 and below $0C: state $34; both at a greater distance: one extra
// path step. Partner in state $29, x distance below $20 and y distance
// (CODE_BF8A6B) below $10: the follower on the partner's position, the
// trail refilled (CODE_BCB872), state $35. Partner in state $2F or $40, or
// $29 farther away: the forced advance (bit 5 of $1917). A new state ends
// the frame at once. Otherwise the follow step at $BF:89AF: path step,
// turn step, the point's animation (CODE_BF8A79), animation 7 when bit 0 of
// $16CD,HeroIndex is set (cleared), rate $0100, one animation step, the
// partner placement (CODE_BFA8B5), bits 0 and 1 of $1917 cleared, and the
// hold check, whose RTL ends the state.
//
// Bytes reconstructed from the routine's steps; the address of the follow
// step ($BF:89AF) fixes the partner tests before it. The JSR of the partner
// placement is stated at $BF:89F4, 23 bytes after the follow step's stated
// instructions end, and the double step's path step at $BF:8A4B. The
// follow step goes on to $BF:89F4 by a BRA over the forced advance
// (within reach of the partner tests' BEQ there) and the state store;
// the double step lies at its stated address near the end. The
// bytes that no step fills are not known and not listed: six after the
// state store, five before the double step and the twelve from $BF:8A51
// to the next label ($BF:8A5D). Where the stated addresses put the code
// between them is a guess; the cartridge check settles it.
//
// gap: $BF:89EE-$89F3 reached by no path; the steps do not fix these bytes (not known)
// gap: $BF:8A46-$8A4A reached by no path; the steps do not fix these bytes (not known)
// free bytes: $BF:89DD BRA $89F4 over the forced advance and the state store to the stated JSR (stated)
// free bytes: $BF:89B8 $BF:89D1 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:89CF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:89E8 $BF:8A0E $BF:8A1B $BF:8A44 BRA, not JMP (shortest)
//
// stated at: $BF:89AF JSR CODE_BFC42D
// stated at: $BF:89F4 JSR CODE_BFA8B5
// stated at: $BF:8A4B JSR CODE_BFC42D
//
// precision: reconstructed
//
//   $BF:8984  B9 71 12     LDA $1271,Y
//   $BF:8987  09 00 80     ORA #$8000
//   $BF:898A  99 71 12     STA $1271,Y
//   $BF:898D  BB           TYX
//   $BF:898E  98           TYA
//   $BF:898F  49 06 00     EOR #$0006
//   $BF:8992  A8           TAY
//   $BF:8993  B9 29 10     LDA $1029,Y
//   $BF:8996  C9 26 00     CMP #$0026
//   $BF:8999  F0 68        BEQ $8A03
//   $BF:899B  C9 25 00     CMP #$0025
//   $BF:899E  F0 70        BEQ $8A10
//   $BF:89A0  C9 29 00     CMP #$0029
//   $BF:89A3  F0 78        BEQ $8A1D
//   $BF:89A5  C9 2F 00     CMP #$002F
//   $BF:89A8  F0 35        BEQ $89DF
//   $BF:89AA  C9 40 00     CMP #$0040
//   $BF:89AD  F0 30        BEQ $89DF
//   $BF:89AF  20 2D C4     JSR $C42D
//   $BF:89B2  20 B0 8C     JSR $8CB0
//   $BF:89B5  20 79 8A     JSR $8A79
//   $BF:89B8  A6 84        LDX $84
//   $BF:89BA  BD CD 16     LDA $16CD,X
//   $BF:89BD  29 01 00     AND #$0001
//   $BF:89C0  F0 0D        BEQ $89CF
//   $BF:89C2  5D CD 16     EOR $16CD,X
//   $BF:89C5  9D CD 16     STA $16CD,X
//   $BF:89C8  A9 07 00     LDA #$0007
//   $BF:89CB  22 A4 80 BE  JSL $BE:80A4
//   $BF:89CF  A6 82        LDX $82
//   $BF:89D1  A4 84        LDY $84
//   $BF:89D3  A9 00 01     LDA #$0100
//   $BF:89D6  9D 39 11     STA $1139,X
//   $BF:89D9  22 E1 80 BE  JSL $BE:80E1
//   $BF:89DD  80 15        BRA $89F4
//   $BF:89DF  AD 17 19     LDA $1917
//   $BF:89E2  09 20 00     ORA #$0020
//   $BF:89E5  8D 17 19     STA $1917
//   $BF:89E8  80 C5        BRA $89AF
//   $BF:89EA  9D 29 10     STA $1029,X
//   $BF:89ED  6B           RTL
//
//   $BF:89F4  20 B5 A8     JSR $A8B5
//   $BF:89F7  AD 17 19     LDA $1917
//   $BF:89FA  29 FC FF     AND #$FFFC
//   $BF:89FD  8D 17 19     STA $1917
//   $BF:8A00  4C A8 8A     JMP $8AA8
//   $BF:8A03  20 5D 8A     JSR $8A5D
//   $BF:8A06  C9 18 00     CMP #$0018
//   $BF:8A09  10 40        BPL $8A4B
//   $BF:8A0B  A9 33 00     LDA #$0033
//   $BF:8A0E  80 DA        BRA $89EA
//   $BF:8A10  20 5D 8A     JSR $8A5D
//   $BF:8A13  C9 0C 00     CMP #$000C
//   $BF:8A16  10 33        BPL $8A4B
//   $BF:8A18  A9 34 00     LDA #$0034
//   $BF:8A1B  80 CD        BRA $89EA
//   $BF:8A1D  20 5D 8A     JSR $8A5D
//   $BF:8A20  C9 20 00     CMP #$0020
//   $BF:8A23  10 BA        BPL $89DF
//   $BF:8A25  20 6B 8A     JSR $8A6B
//   $BF:8A28  C9 10 00     CMP #$0010
//   $BF:8A2B  10 B2        BPL $89DF
//   $BF:8A2D  B9 19 0B     LDA $0B19,Y
//   $BF:8A30  9D 19 0B     STA $0B19,X
//   $BF:8A33  B9 C1 0B     LDA $0BC1,Y
//   $BF:8A36  9D C1 0B     STA $0BC1,X
//   $BF:8A39  DA           PHX
//   $BF:8A3A  5A           PHY
//   $BF:8A3B  22 72 B8 BC  JSL $BC:B872
//   $BF:8A3F  7A           PLY
//   $BF:8A40  FA           PLX
//   $BF:8A41  A9 35 00     LDA #$0035
//   $BF:8A44  80 A4        BRA $89EA
//
//   $BF:8A4B  20 2D C4     JSR $C42D
//   $BF:8A4E  4C AF 89     JMP $89AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8984_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8984_M0X0", 0xBF8984);

    KIT_BLOCK(0xBF8984, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xBB, 0x98, 0x49, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8984, 0x1271))); // $BF:8984  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:8987  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:898A  STA $1271,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:898D  TYX
    kit_tya16<kNoFlags>(cpu);                                            // $BF:898E  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:898F  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8992  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8984, 0x1029))); // $BF:8993  LDA $1029,Y
    kit_cmp16(cpu, 0x0026);                                              // $BF:8996  CMP #$0026
    if (kit_branch(cpu, 0xBF8984, cpu->flag_z)) goto block_8A03;         // $BF:8999  BEQ $8A03

    KIT_BLOCK(0xBF899B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0025);                                              // $BF:899B  CMP #$0025
    if (kit_branch(cpu, 0xBF899B, cpu->flag_z)) goto block_8A10;         // $BF:899E  BEQ $8A10

    KIT_BLOCK(0xBF89A0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0029);                                              // $BF:89A0  CMP #$0029
    if (kit_branch(cpu, 0xBF89A0, cpu->flag_z)) goto block_8A1D;         // $BF:89A3  BEQ $8A1D

    KIT_BLOCK(0xBF89A5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x002F);                             // $BF:89A5  CMP #$002F
    if (kit_branch(cpu, 0xBF89A5, cpu->flag_z)) goto block_89DF;         // $BF:89A8  BEQ $89DF

    KIT_BLOCK(0xBF89AA, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0040);                                              // $BF:89AA  CMP #$0040
    if (kit_branch(cpu, 0xBF89AA, cpu->flag_z)) goto block_89DF;         // $BF:89AD  BEQ $89DF

block_89AF:
    KIT_BLOCK(0xBF89AF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC42D, 0xBF89AF);                                 // $BF:89AF  JSR $C42D

    KIT_BLOCK(0xBF89B2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8CB0, 0xBF89B2);                                 // $BF:89B2  JSR $8CB0

    KIT_BLOCK(0xBF89B5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8A79, 0xBF89B5);                                 // $BF:89B5  JSR $8A79

    KIT_BLOCK(0xBF89B8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF89B8, 0x84))); // $BF:89B8  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF89B8, 0x16CD))); // $BF:89BA  LDA $16CD,X
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $BF:89BD  AND #$0001
    if (kit_branch(cpu, 0xBF89B8, cpu->flag_z)) goto block_89CF;         // $BF:89C0  BEQ $89CF

    KIT_BLOCK(0xBF89C2, kit_cycles(kW16, kW16, {0x5D, 0x9D, 0xA9, 0x22}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF89C2, 0x16CD))); // $BF:89C2  EOR $16CD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x16CD), cpu->a);                       // $BF:89C5  STA $16CD,X
    kit_lda16(cpu, 0x0007);                                              // $BF:89C8  LDA #$0007
    KIT_JSL(lbl::Player_SetAnimation, 0xBF89CB);                         // $BF:89CB  JSL $BE:80A4

block_89CF:
    KIT_BLOCK(0xBF89CF, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF89CF, 0x82))); // $BF:89CF  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF89CF, 0x84))); // $BF:89D1  LDY $84
    kit_lda16(cpu, 0x0100);                                              // $BF:89D3  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:89D6  STA $1139,X
    KIT_JSL(lbl::Anim_Advance, 0xBF89D9);                                // $BF:89D9  JSL $BE:80E1

    KIT_BLOCK(0xBF89DD, kit_cycles(kW16, kW16, {0x80}));
    goto block_89F4;                                                     // $BF:89DD  BRA $89F4

block_89DF:
    KIT_BLOCK(0xBF89DF, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:89DF  LDA $1917
    kit_ora16(cpu, 0x0020);                                              // $BF:89E2  ORA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:89E5  STA $1917
    goto block_89AF;                                                     // $BF:89E8  BRA $89AF

block_89EA:
    KIT_BLOCK(0xBF89EA, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:89EA  STA $1029,X
    KIT_RTL(0xBF89ED);                                                   // $BF:89ED  RTL

block_89F4:
    KIT_BLOCK(0xBF89F4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA8B5, 0xBF89F4);                                 // $BF:89F4  JSR $A8B5

    KIT_BLOCK(0xBF89F7, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:89F7  LDA $1917
    kit_and16(cpu, 0xFFFC);                                              // $BF:89FA  AND #$FFFC
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:89FD  STA $1917
    KIT_JMP(lbl::CODE_BF8AA8, 0xBF8A00);                                 // $BF:8A00  JMP $8AA8

block_8A03:
    KIT_BLOCK(0xBF8A03, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8A5D, 0xBF8A03);                                 // $BF:8A03  JSR $8A5D

    KIT_BLOCK(0xBF8A06, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0018);                                              // $BF:8A06  CMP #$0018
    if (kit_branch(cpu, 0xBF8A06, !cpu->flag_n)) goto block_8A4B;        // $BF:8A09  BPL $8A4B

    KIT_BLOCK(0xBF8A0B, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0033);                                              // $BF:8A0B  LDA #$0033
    goto block_89EA;                                                     // $BF:8A0E  BRA $89EA

block_8A10:
    KIT_BLOCK(0xBF8A10, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8A5D, 0xBF8A10);                                 // $BF:8A10  JSR $8A5D

    KIT_BLOCK(0xBF8A13, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x000C);                                              // $BF:8A13  CMP #$000C
    if (kit_branch(cpu, 0xBF8A13, !cpu->flag_n)) goto block_8A4B;        // $BF:8A16  BPL $8A4B

    KIT_BLOCK(0xBF8A18, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0034);                                              // $BF:8A18  LDA #$0034
    goto block_89EA;                                                     // $BF:8A1B  BRA $89EA

block_8A1D:
    KIT_BLOCK(0xBF8A1D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8A5D, 0xBF8A1D);                                 // $BF:8A1D  JSR $8A5D

    KIT_BLOCK(0xBF8A20, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0020);                                              // $BF:8A20  CMP #$0020
    if (kit_branch(cpu, 0xBF8A20, !cpu->flag_n)) goto block_89DF;        // $BF:8A23  BPL $89DF

    KIT_BLOCK(0xBF8A25, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8A6B, 0xBF8A25);                                 // $BF:8A25  JSR $8A6B

    KIT_BLOCK(0xBF8A28, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0010);                             // $BF:8A28  CMP #$0010
    if (kit_branch(cpu, 0xBF8A28, !cpu->flag_n)) goto block_89DF;        // $BF:8A2B  BPL $89DF

    KIT_BLOCK(0xBF8A2D, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D, 0xDA, 0x5A, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8A2D, 0x0B19))); // $BF:8A2D  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:8A30  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8A2D, 0x0BC1)));  // $BF:8A33  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:8A36  STA $0BC1,X
    kit_phx16(cpu);                                                      // $BF:8A39  PHX
    kit_phy16(cpu);                                                      // $BF:8A3A  PHY
    KIT_JSL(lbl::CODE_BCB872, 0xBF8A3B);                                 // $BF:8A3B  JSL $BC:B872

    KIT_BLOCK(0xBF8A3F, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0xA9, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $BF:8A3F  PLY
    kit_plx16<kNoFlags>(cpu);                                            // $BF:8A40  PLX
    kit_lda16(cpu, 0x0035);                                              // $BF:8A41  LDA #$0035
    goto block_89EA;                                                     // $BF:8A44  BRA $89EA

block_8A4B:
    KIT_BLOCK(0xBF8A4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC42D, 0xBF8A4B);                                 // $BF:8A4B  JSR $C42D

    KIT_BLOCK(0xBF8A4E, kit_cycles(kW16, kW16, {0x4C}));
    goto block_89AF;                                                     // $BF:8A4E  JMP $89AF
}
