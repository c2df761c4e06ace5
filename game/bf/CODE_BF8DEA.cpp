// Hero state $0A, run-in and hand-over of the active hero. Every
// frame the hero is steered toward the point of its hero record
// ($16B9/$16BD) and moved by those velocities. Outside SceneMode 3
// the hand-over comes once both velocity magnitudes are below $20
// (the steering gives 0 only on the point): position = the point with
// sub-pixels $8000, collision class $C0, $16E5/$16E7 cleared,
// animation 5, state $01, the two heroes' $0B8D words exchanged,
// ActiveHeroSelector XOR 3 when not 0, bit 0 of GameStateFlags and
// the whole of SpritePassFlags cleared, bit 3 of $1699 cleared, X
// velocity = the saved $16C1, Y velocity $0A00, $1B01 cleared, the
// heroes' palettes reloaded; in the two-player mode (PlayerModeFlag
// 1) state $53 follows with $1375 = the frame, $14C5 = 0 and
// SpritePassFlags 3. A run-in frame ends with the animation tick, the
// blink timers and collision class 0. In SceneMode 3 the hand-over
// waits for the partner's animation $0F and zero velocities, keeps
// position, class and $16E5/$16E7, and uses animation $60, state $2B
// (or $56), Y velocity $0080 and no write of $1B01.
//
// The partner check at $8DFD-$8E1D reproduces the console: its last branch
// ($8E1C) tests a zero flag that is always clear there, so every case goes
// on to the arrival test at $8E1E and the partner never holds the hand-over
// back.
//
// extent: $BF:8DEA-$8F96, the routine's stated addresses
// free bytes: $BF:8DF3 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:8DFD $BF:8E1E $BF:8E42 $BF:8E4E $BF:8E80 $BF:8EBF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8EDC $BF:8EF4 $BF:8F04 $BF:8F26 $BF:8F65 $BF:8F7F $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8E29 $BF:8E34 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:8E56 $BF:8EB3 $BF:8F59 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:8E8B $BF:8E97 $BF:8F31 $BF:8F3D $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:8E8D $BF:8E9C $BF:8F33 $BF:8F42 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:8ED4 $BF:8F77 $42 direct page, not absolute $0042 (shortest)
// stated at: $BF:8DEA JSR CODE_BFA9BF
// stated at: $BF:8DED JSR CODE_BFAF9B
// stated at: $BF:8DF0 JSR CODE_BFAFC9
// stated at: $BF:8DF3 block
// stated at: $BF:8DFD block
// stated at: $BF:8E1C block
// stated at: $BF:8E1E block
// stated at: $BF:8E3B JSL Anim_Advance
// stated at: $BF:8E3F JSR CODE_BFA44A
// stated at: $BF:8E42 block
// stated at: $BF:8E47 RTL
// stated at: $BF:8E73 JSL Player_SetAnimation
// stated at: $BF:8E77 block
// stated at: $BF:8EA7 block
// stated at: $BF:8ED0 JSL CODE_B880CE
// stated at: $BF:8ED4 block
// stated at: $BF:8EDB RTL
// stated at: $BF:8EF3 RTL
// stated at: $BF:8EF4 block
// stated at: $BF:8F0E JSL Anim_Advance
// stated at: $BF:8F12 JSR CODE_BFA44A
// stated at: $BF:8F15 RTL
// stated at: $BF:8F19 JSL Player_SetAnimation
// stated at: $BF:8F1D block
// stated at: $BF:8F73 JSL CODE_B880CE
// stated at: $BF:8F77 block
// stated at: $BF:8F7E RTL
// stated at: $BF:8F7F block
// stated at: $BF:8F96 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and six returns fix every instruction length. Not fixed by them: the
// partner check's own bytes (its steps and its end at $8E1C fit only the
// form listed, with DEC A twice as in the SceneMode 3 path), and, in the
// blocks at $8EAD and $8F53, which instructions fill the six bytes that the
// described stores leave over: SpritePassFlags is cleared by LDA #$0000 and
// STA, Y is loaded by LDA $84 and TAY, and X is reloaded from
// CurrentSpriteSlot before the velocity stores.
//
//   $BF:8DEA  20 BF A9     JSR $A9BF
//   $BF:8DED  20 9B AF     JSR $AF9B
//   $BF:8DF0  20 C9 AF     JSR $AFC9
//   $BF:8DF3  A5 32        LDA $32
//   $BF:8DF5  C9 03 00     CMP #$0003
//   $BF:8DF8  D0 03        BNE $8DFD
//   $BF:8DFA  4C F4 8E     JMP $8EF4
//   $BF:8DFD  A5 82        LDA $82
//   $BF:8DFF  49 06 00     EOR #$0006
//   $BF:8E02  3A           DEC A
//   $BF:8E03  3A           DEC A
//   $BF:8E04  A8           TAY
//   $BF:8E05  B9 AD 16     LDA $16AD,Y
//   $BF:8E08  C9 0C 00     CMP #$000C
//   $BF:8E0B  D0 11        BNE $8E1E
//   $BF:8E0D  C8           INY
//   $BF:8E0E  C8           INY
//   $BF:8E0F  B9 29 10     LDA $1029,Y
//   $BF:8E12  C9 0C 00     CMP #$000C
//   $BF:8E15  F0 07        BEQ $8E1E
//   $BF:8E17  C9 09 00     CMP #$0009
//   $BF:8E1A  F0 02        BEQ $8E1E
//   $BF:8E1C  F0 1D        BEQ $8E3B
//   $BF:8E1E  A6 82        LDX $82
//   $BF:8E20  BD F1 0E     LDA $0EF1,X
//   $BF:8E23  10 04        BPL $8E29
//   $BF:8E25  49 FF FF     EOR #$FFFF
//   $BF:8E28  1A           INC A
//   $BF:8E29  85 4C        STA $4C
//   $BF:8E2B  BD 89 0E     LDA $0E89,X
//   $BF:8E2E  10 04        BPL $8E34
//   $BF:8E30  49 FF FF     EOR #$FFFF
//   $BF:8E33  1A           INC A
//   $BF:8E34  05 4C        ORA $4C
//   $BF:8E36  29 E0 FF     AND #$FFE0
//   $BF:8E39  F0 0D        BEQ $8E48
//   $BF:8E3B  22 E1 80 BE  JSL $BE:80E1
//   $BF:8E3F  20 4A A4     JSR $A44A
//   $BF:8E42  A6 82        LDX $82
//   $BF:8E44  9E A1 11     STZ $11A1,X
//   $BF:8E47  6B           RTL
//   $BF:8E48  9C E5 16     STZ $16E5
//   $BF:8E4B  9C E7 16     STZ $16E7
//   $BF:8E4E  A6 82        LDX $82
//   $BF:8E50  A9 C0 00     LDA #$00C0
//   $BF:8E53  9D A1 11     STA $11A1,X
//   $BF:8E56  A4 84        LDY $84
//   $BF:8E58  B9 B9 16     LDA $16B9,Y
//   $BF:8E5B  9D 19 0B     STA $0B19,X
//   $BF:8E5E  A9 00 80     LDA #$8000
//   $BF:8E61  9D B9 0D     STA $0DB9,X
//   $BF:8E64  B9 BD 16     LDA $16BD,Y
//   $BF:8E67  9D C1 0B     STA $0BC1,X
//   $BF:8E6A  A9 00 80     LDA #$8000
//   $BF:8E6D  9D 21 0E     STA $0E21,X
//   $BF:8E70  A9 05 00     LDA #$0005
//   $BF:8E73  22 A4 80 BE  JSL $BE:80A4
//   $BF:8E77  AD 79 05     LDA $0579
//   $BF:8E7A  29 FE FF     AND #$FFFE
//   $BF:8E7D  8D 79 05     STA $0579
//   $BF:8E80  A6 82        LDX $82
//   $BF:8E82  A9 01 00     LDA #$0001
//   $BF:8E85  9D 29 10     STA $1029,X
//   $BF:8E88  BD 8D 0B     LDA $0B8D,X
//   $BF:8E8B  85 76        STA $76
//   $BF:8E8D  86 78        STX $78
//   $BF:8E8F  8A           TXA
//   $BF:8E90  49 06 00     EOR #$0006
//   $BF:8E93  AA           TAX
//   $BF:8E94  BC 8D 0B     LDY $0B8D,X
//   $BF:8E97  A5 76        LDA $76
//   $BF:8E99  9D 8D 0B     STA $0B8D,X
//   $BF:8E9C  A6 78        LDX $78
//   $BF:8E9E  98           TYA
//   $BF:8E9F  9D 8D 0B     STA $0B8D,X
//   $BF:8EA2  AD 6F 05     LDA $056F
//   $BF:8EA5  F0 06        BEQ $8EAD
//   $BF:8EA7  49 03 00     EOR #$0003
//   $BF:8EAA  8D 6F 05     STA $056F
//   $BF:8EAD  A9 00 00     LDA #$0000
//   $BF:8EB0  8D 29 19     STA $1929
//   $BF:8EB3  A5 84        LDA $84
//   $BF:8EB5  A8           TAY
//   $BF:8EB6  B9 99 16     LDA $1699,Y
//   $BF:8EB9  29 F7 FF     AND #$FFF7
//   $BF:8EBC  99 99 16     STA $1699,Y
//   $BF:8EBF  A6 82        LDX $82
//   $BF:8EC1  B9 C1 16     LDA $16C1,Y
//   $BF:8EC4  9D 89 0E     STA $0E89,X
//   $BF:8EC7  A9 00 0A     LDA #$0A00
//   $BF:8ECA  9D F1 0E     STA $0EF1,X
//   $BF:8ECD  9C 01 1B     STZ $1B01
//   $BF:8ED0  22 CE 80 B8  JSL $B8:80CE
//   $BF:8ED4  A5 42        LDA $42
//   $BF:8ED6  C9 01 00     CMP #$0001
//   $BF:8ED9  F0 01        BEQ $8EDC
//   $BF:8EDB  6B           RTL
//   $BF:8EDC  A6 82        LDX $82
//   $BF:8EDE  A9 53 00     LDA #$0053
//   $BF:8EE1  9D 29 10     STA $1029,X
//   $BF:8EE4  BD 11 0D     LDA $0D11,X
//   $BF:8EE7  9D 75 13     STA $1375,X
//   $BF:8EEA  9E C5 14     STZ $14C5,X
//   $BF:8EED  A9 03 00     LDA #$0003
//   $BF:8EF0  8D 29 19     STA $1929
//   $BF:8EF3  6B           RTL
//   $BF:8EF4  A5 82        LDA $82
//   $BF:8EF6  49 06 00     EOR #$0006
//   $BF:8EF9  3A           DEC A
//   $BF:8EFA  3A           DEC A
//   $BF:8EFB  A8           TAY
//   $BF:8EFC  B9 AD 16     LDA $16AD,Y
//   $BF:8EFF  C9 0F 00     CMP #$000F
//   $BF:8F02  D0 0A        BNE $8F0E
//   $BF:8F04  A6 82        LDX $82
//   $BF:8F06  BD 89 0E     LDA $0E89,X
//   $BF:8F09  1D F1 0E     ORA $0EF1,X
//   $BF:8F0C  F0 08        BEQ $8F16
//   $BF:8F0E  22 E1 80 BE  JSL $BE:80E1
//   $BF:8F12  20 4A A4     JSR $A44A
//   $BF:8F15  6B           RTL
//   $BF:8F16  A9 60 00     LDA #$0060
//   $BF:8F19  22 A4 80 BE  JSL $BE:80A4
//   $BF:8F1D  AD 79 05     LDA $0579
//   $BF:8F20  29 FE FF     AND #$FFFE
//   $BF:8F23  8D 79 05     STA $0579
//   $BF:8F26  A6 82        LDX $82
//   $BF:8F28  A9 2B 00     LDA #$002B
//   $BF:8F2B  9D 29 10     STA $1029,X
//   $BF:8F2E  BD 8D 0B     LDA $0B8D,X
//   $BF:8F31  85 76        STA $76
//   $BF:8F33  86 78        STX $78
//   $BF:8F35  8A           TXA
//   $BF:8F36  49 06 00     EOR #$0006
//   $BF:8F39  AA           TAX
//   $BF:8F3A  BC 8D 0B     LDY $0B8D,X
//   $BF:8F3D  A5 76        LDA $76
//   $BF:8F3F  9D 8D 0B     STA $0B8D,X
//   $BF:8F42  A6 78        LDX $78
//   $BF:8F44  98           TYA
//   $BF:8F45  9D 8D 0B     STA $0B8D,X
//   $BF:8F48  AD 6F 05     LDA $056F
//   $BF:8F4B  F0 06        BEQ $8F53
//   $BF:8F4D  49 03 00     EOR #$0003
//   $BF:8F50  8D 6F 05     STA $056F
//   $BF:8F53  A9 00 00     LDA #$0000
//   $BF:8F56  8D 29 19     STA $1929
//   $BF:8F59  A5 84        LDA $84
//   $BF:8F5B  A8           TAY
//   $BF:8F5C  B9 99 16     LDA $1699,Y
//   $BF:8F5F  29 F7 FF     AND #$FFF7
//   $BF:8F62  99 99 16     STA $1699,Y
//   $BF:8F65  A6 82        LDX $82
//   $BF:8F67  B9 C1 16     LDA $16C1,Y
//   $BF:8F6A  9D 89 0E     STA $0E89,X
//   $BF:8F6D  A9 80 00     LDA #$0080
//   $BF:8F70  9D F1 0E     STA $0EF1,X
//   $BF:8F73  22 CE 80 B8  JSL $B8:80CE
//   $BF:8F77  A5 42        LDA $42
//   $BF:8F79  C9 01 00     CMP #$0001
//   $BF:8F7C  F0 01        BEQ $8F7F
//   $BF:8F7E  6B           RTL
//   $BF:8F7F  A6 82        LDX $82
//   $BF:8F81  A9 56 00     LDA #$0056
//   $BF:8F84  9D 29 10     STA $1029,X
//   $BF:8F87  BD 11 0D     LDA $0D11,X
//   $BF:8F8A  9D 75 13     STA $1375,X
//   $BF:8F8D  9E C5 14     STZ $14C5,X
//   $BF:8F90  A9 03 00     LDA #$0003
//   $BF:8F93  8D 29 19     STA $1929
//   $BF:8F96  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8DEA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8DEA_M0X0", 0xBF8DEA);

    KIT_BLOCK(0xBF8DEA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA9BF, 0xBF8DEA);                                 // $BF:8DEA  JSR $A9BF

    KIT_BLOCK(0xBF8DED, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBF8DED);                                 // $BF:8DED  JSR $AF9B

    KIT_BLOCK(0xBF8DF0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBF8DF0);                                 // $BF:8DF0  JSR $AFC9

    KIT_BLOCK(0xBF8DF3, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8DF3, 0x32))); // $BF:8DF3  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BF:8DF5  CMP #$0003
    if (kit_branch(cpu, 0xBF8DF3, !cpu->flag_z)) goto block_8DFD;        // $BF:8DF8  BNE $8DFD

    KIT_BLOCK(0xBF8DFA, kit_cycles(kW16, kW16, {0x4C}));
    goto block_8EF4;                                                     // $BF:8DFA  JMP $8EF4

block_8DFD:
    KIT_BLOCK(0xBF8DFD, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x3A, 0x3A, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8DFD, 0x82))); // $BF:8DFD  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8DFF  EOR #$0006
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8E02  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8E03  DEC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8E04  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8DFD, 0x16AD))); // $BF:8E05  LDA $16AD,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:8E08  CMP #$000C
    if (kit_branch(cpu, 0xBF8DFD, !cpu->flag_z)) goto block_8E1E;        // $BF:8E0B  BNE $8E1E

    KIT_BLOCK(0xBF8E0D, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0xC9, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $BF:8E0D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:8E0E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8E0D, 0x1029))); // $BF:8E0F  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:8E12  CMP #$000C
    if (kit_branch(cpu, 0xBF8E0D, cpu->flag_z)) goto block_8E1E;         // $BF:8E15  BEQ $8E1E

    KIT_BLOCK(0xBF8E17, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0009);                                              // $BF:8E17  CMP #$0009
    if (kit_branch(cpu, 0xBF8E17, cpu->flag_z)) goto block_8E1E;         // $BF:8E1A  BEQ $8E1E

    KIT_BLOCK(0xBF8E1C, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBF8E1C, cpu->flag_z)) goto block_8E3B;         // $BF:8E1C  BEQ $8E3B

block_8E1E:
    KIT_BLOCK(0xBF8E1E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E1E, 0x82))); // $BF:8E1E  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8E1E, 0x0EF1))); // $BF:8E20  LDA $0EF1,X
    if (kit_branch(cpu, 0xBF8E1E, !cpu->flag_n)) goto block_8E29;        // $BF:8E23  BPL $8E29

    KIT_BLOCK(0xBF8E25, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8E25  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8E28  INC A

block_8E29:
    KIT_BLOCK(0xBF8E29, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8E29, 0x4C), cpu->a);                // $BF:8E29  STA $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8E29, 0x0E89))); // $BF:8E2B  LDA $0E89,X
    if (kit_branch(cpu, 0xBF8E29, !cpu->flag_n)) goto block_8E34;        // $BF:8E2E  BPL $8E34

    KIT_BLOCK(0xBF8E30, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8E30  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8E33  INC A

block_8E34:
    KIT_BLOCK(0xBF8E34, kit_cycles(kW16, kW16, {0x05, 0x29, 0xF0}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E34, 0x4C))); // $BF:8E34  ORA $4C
    kit_and16(cpu, 0xFFE0);                                              // $BF:8E36  AND #$FFE0
    if (kit_branch(cpu, 0xBF8E34, cpu->flag_z)) goto block_8E48;         // $BF:8E39  BEQ $8E48

block_8E3B:
    KIT_BLOCK(0xBF8E3B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8E3B);                                // $BF:8E3B  JSL $BE:80E1

    KIT_BLOCK(0xBF8E3F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF8E3F);                                 // $BF:8E3F  JSR $A44A

    KIT_BLOCK(0xBF8E42, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E42, 0x82)));        // $BF:8E42  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:8E44  STZ $11A1,X
    KIT_RTL(0xBF8E47);                                                   // $BF:8E47  RTL

block_8E48:
    KIT_BLOCK(0xBF8E48, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA6, 0xA9, 0x9D, 0xA4, 0xB9, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x16E5), 0);                              // $BF:8E48  STZ $16E5
    kit_wr16(cpu, kit_abs(cpu, 0x16E7), 0);                              // $BF:8E4B  STZ $16E7
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E48, 0x82))); // $BF:8E4E  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $BF:8E50  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:8E53  STA $11A1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E48, 0x84))); // $BF:8E56  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8E48, 0x16B9))); // $BF:8E58  LDA $16B9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:8E5B  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0x8000);                                    // $BF:8E5E  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:8E61  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8E48, 0x16BD))); // $BF:8E64  LDA $16BD,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:8E67  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x8000);                                    // $BF:8E6A  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:8E6D  STA $0E21,X
    kit_lda16(cpu, 0x0005);                                              // $BF:8E70  LDA #$0005
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8E73);                         // $BF:8E73  JSL $BE:80A4

    KIT_BLOCK(0xBF8E77, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xA6, 0xA9, 0x9D, 0xBD, 0x85, 0x86, 0x8A, 0x49, 0xAA, 0xBC, 0xA5, 0x9D, 0xA6, 0x98, 0x9D, 0xAD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:8E77  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:8E7A  AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:8E7D  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E77, 0x82))); // $BF:8E80  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:8E82  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8E85  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8E77, 0x0B8D))); // $BF:8E88  LDA $0B8D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8E77, 0x76), cpu->a);                // $BF:8E8B  STA $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8E77, 0x78), cpu->x);                // $BF:8E8D  STX $78
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8E8F  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8E90  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:8E93  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8E77, 0x0B8D))); // $BF:8E94  LDY $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E77, 0x76))); // $BF:8E97  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8E99  STA $0B8D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8E77, 0x78))); // $BF:8E9C  LDX $78
    kit_tya16<kNoFlags>(cpu);                                            // $BF:8E9E  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8E9F  STA $0B8D,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));         // $BF:8EA2  LDA $056F
    if (kit_branch(cpu, 0xBF8E77, cpu->flag_z)) goto block_8EAD;         // $BF:8EA5  BEQ $8EAD

    KIT_BLOCK(0xBF8EA7, kit_cycles(kW16, kW16, {0x49, 0x8D}));
    kit_eor16<kNoFlags>(cpu, 0x0003);                                    // $BF:8EA7  EOR #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $BF:8EAA  STA $056F

block_8EAD:
    KIT_BLOCK(0xBF8EAD, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0xA8, 0xB9, 0x29, 0x99, 0xA6, 0xB9, 0x9D, 0xA9, 0x9D, 0x9C, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:8EAD  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:8EB0  STA $1929
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8EAD, 0x84))); // $BF:8EB3  LDA $84
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8EB5  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8EAD, 0x1699))); // $BF:8EB6  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFF7);                                    // $BF:8EB9  AND #$FFF7
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:8EBC  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8EAD, 0x82))); // $BF:8EBF  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8EAD, 0x16C1))); // $BF:8EC1  LDA $16C1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8EC4  STA $0E89,X
    kit_lda16(cpu, 0x0A00);                                              // $BF:8EC7  LDA #$0A00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:8ECA  STA $0EF1,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B01), 0);                              // $BF:8ECD  STZ $1B01
    KIT_JSL(lbl::CODE_B880CE, 0xBF8ED0);                                 // $BF:8ED0  JSL $B8:80CE

    KIT_BLOCK(0xBF8ED4, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8ED4, 0x42))); // $BF:8ED4  LDA $42
    kit_cmp16(cpu, 0x0001);                                              // $BF:8ED6  CMP #$0001
    if (kit_branch(cpu, 0xBF8ED4, cpu->flag_z)) goto block_8EDC;         // $BF:8ED9  BEQ $8EDC

    KIT_BLOCK(0xBF8EDB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8EDB);                                                   // $BF:8EDB  RTL

block_8EDC:
    KIT_BLOCK(0xBF8EDC, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9E, 0xA9, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8EDC, 0x82))); // $BF:8EDC  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0053);                                    // $BF:8EDE  LDA #$0053
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8EE1  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8EDC, 0x0D11))); // $BF:8EE4  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:8EE7  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $BF:8EEA  STZ $14C5,X
    kit_lda16(cpu, 0x0003);                                              // $BF:8EED  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:8EF0  STA $1929
    KIT_RTL(0xBF8EF3);                                                   // $BF:8EF3  RTL

block_8EF4:
    KIT_BLOCK(0xBF8EF4, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x3A, 0x3A, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8EF4, 0x82))); // $BF:8EF4  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8EF6  EOR #$0006
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8EF9  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8EFA  DEC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8EFB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8EF4, 0x16AD))); // $BF:8EFC  LDA $16AD,Y
    kit_cmp16(cpu, 0x000F);                                              // $BF:8EFF  CMP #$000F
    if (kit_branch(cpu, 0xBF8EF4, !cpu->flag_z)) goto block_8F0E;        // $BF:8F02  BNE $8F0E

    KIT_BLOCK(0xBF8F04, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x1D, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F04, 0x82))); // $BF:8F04  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F04, 0x0E89))); // $BF:8F06  LDA $0E89,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F04, 0x0EF1)));  // $BF:8F09  ORA $0EF1,X
    if (kit_branch(cpu, 0xBF8F04, cpu->flag_z)) goto block_8F16;         // $BF:8F0C  BEQ $8F16

block_8F0E:
    KIT_BLOCK(0xBF8F0E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF8F0E);                                // $BF:8F0E  JSL $BE:80E1

    KIT_BLOCK(0xBF8F12, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA44A, 0xBF8F12);                                 // $BF:8F12  JSR $A44A

    KIT_BLOCK(0xBF8F15, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8F15);                                                   // $BF:8F15  RTL

block_8F16:
    KIT_BLOCK(0xBF8F16, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0060);                                              // $BF:8F16  LDA #$0060
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8F19);                         // $BF:8F19  JSL $BE:80A4

    KIT_BLOCK(0xBF8F1D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xA6, 0xA9, 0x9D, 0xBD, 0x85, 0x86, 0x8A, 0x49, 0xAA, 0xBC, 0xA5, 0x9D, 0xA6, 0x98, 0x9D, 0xAD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:8F1D  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:8F20  AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:8F23  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F1D, 0x82))); // $BF:8F26  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x002B);                                    // $BF:8F28  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8F2B  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F1D, 0x0B8D))); // $BF:8F2E  LDA $0B8D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8F1D, 0x76), cpu->a);                // $BF:8F31  STA $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8F1D, 0x78), cpu->x);                // $BF:8F33  STX $78
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8F35  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:8F36  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:8F39  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F1D, 0x0B8D))); // $BF:8F3A  LDY $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F1D, 0x76))); // $BF:8F3D  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8F3F  STA $0B8D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F1D, 0x78))); // $BF:8F42  LDX $78
    kit_tya16<kNoFlags>(cpu);                                            // $BF:8F44  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:8F45  STA $0B8D,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));         // $BF:8F48  LDA $056F
    if (kit_branch(cpu, 0xBF8F1D, cpu->flag_z)) goto block_8F53;         // $BF:8F4B  BEQ $8F53

    KIT_BLOCK(0xBF8F4D, kit_cycles(kW16, kW16, {0x49, 0x8D}));
    kit_eor16<kNoFlags>(cpu, 0x0003);                                    // $BF:8F4D  EOR #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $BF:8F50  STA $056F

block_8F53:
    KIT_BLOCK(0xBF8F53, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0xA8, 0xB9, 0x29, 0x99, 0xA6, 0xB9, 0x9D, 0xA9, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:8F53  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:8F56  STA $1929
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F53, 0x84))); // $BF:8F59  LDA $84
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8F5B  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8F53, 0x1699))); // $BF:8F5C  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFF7);                                    // $BF:8F5F  AND #$FFF7
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:8F62  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F53, 0x82))); // $BF:8F65  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8F53, 0x16C1))); // $BF:8F67  LDA $16C1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8F6A  STA $0E89,X
    kit_lda16(cpu, 0x0080);                                              // $BF:8F6D  LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:8F70  STA $0EF1,X
    KIT_JSL(lbl::CODE_B880CE, 0xBF8F73);                                 // $BF:8F73  JSL $B8:80CE

    KIT_BLOCK(0xBF8F77, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F77, 0x42))); // $BF:8F77  LDA $42
    kit_cmp16(cpu, 0x0001);                                              // $BF:8F79  CMP #$0001
    if (kit_branch(cpu, 0xBF8F77, cpu->flag_z)) goto block_8F7F;         // $BF:8F7C  BEQ $8F7F

    KIT_BLOCK(0xBF8F7E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8F7E);                                                   // $BF:8F7E  RTL

block_8F7F:
    KIT_BLOCK(0xBF8F7F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9E, 0xA9, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F7F, 0x82))); // $BF:8F7F  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0056);                                    // $BF:8F81  LDA #$0056
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8F84  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F7F, 0x0D11))); // $BF:8F87  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:8F8A  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $BF:8F8D  STZ $14C5,X
    kit_lda16(cpu, 0x0003);                                              // $BF:8F90  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:8F93  STA $1929
    KIT_RTL(0xBF8F96);                                                   // $BF:8F96  RTL
}
