// Fade state machine, run once per frame by two gameplay frame routines. It
// brings the active word $1DF1 toward the request word $1DF3.
// Scene mode 4 (dp $32 = 4): runs CODE_81927E; on even frames (bit 0 of
// dp $28 clear) with a request r other than the active state a it moves to
// the request: r = 0 a := 0 and CODE_80ABCF; r = 1 only from a = 0; r = 2
// a := 2, CODE_80AB92 when r < a; r = 3 a := 3 and CODE_80A9DF when r > a,
// else CODE_80AB3A with a kept; r = 4 a := 4 and CODE_80AAF9 when r > a,
// else a := 4 once $1DF7 = $20, $1DF5 := $20 until then; r = 5 a := 5 and
// CODE_80AC0B. $1DF5 := 0 after every fade set-up (and for r = 1).
// Other scene modes, three effect bits: bit 1 (on frames with dp $28 low
// bits all set) switched off ($1DFD := $20, CODE_B6B324) or on ($1DFD := 0,
// CODE_81D06A); bit 0, the BG3 scroll effect: phase v = $1DF5 + 8 each frame
// ($200 folded to $100 while running; stopping runs on to $300, then
// $1DF9 := $24 and $1DF7 := $FFFF), $1DF7 := v (bit 8 inverted when bit 9
// is set) XOR $01FF, $1DF9 := $2A + 2 x bit 8 of v; bit 2 set with a spawn
// through CODE_B5802F (Y = $8DA7) when requested and off, never cleared.
//
// Bytes reconstructed from the routine's steps; the 55 block addresses, the
// call sites and the block cycle counts fix the instruction lengths and
// forms (the bit changes of $1DF1 as TSB and TRB, A holding the bit from the
// test before them). Not fixed by them: AND rather than BIT #imm for the bit
// tests at $81:8F1B and $81:9004, the order of the TRB and the $1DFD store
// at $81:8FD6, and ASL A, CLC, ADC #$002A for the BG3SC value at $81:904C.
//
// free bytes: $81:9044 BIT #$0200 for the bit test: A is read again (mnemonic)
// free bytes: $81:8F0E $32 direct page, not absolute $0032 (shortest)
// free bytes: $81:8F1B $81:8FBB $28 direct page, not absolute $0028 (shortest)
// free bytes: $81:8FE6 $81:902A BRA, not JMP (shortest)
// extent: $81:8F0E-$907D, the routine's stated addresses
// stated at: $81:8F0E block
// stated at: $81:8F15 block
// stated at: $81:8F18 block
// stated at: $81:8F18 JSR CODE_81927E
// stated at: $81:8F1B block
// stated at: $81:8F22 block
// stated at: $81:8F2A block
// stated at: $81:8F2F block
// stated at: $81:8F34 block
// stated at: $81:8F39 block
// stated at: $81:8F3E block
// stated at: $81:8F43 block
// stated at: $81:8F48 block
// stated at: $81:8F48 RTL
// stated at: $81:8F49 block
// stated at: $81:8F4C JSL CODE_80ABCF
// stated at: $81:8F50 block
// stated at: $81:8F53 RTL
// stated at: $81:8F54 block
// stated at: $81:8F59 block
// stated at: $81:8F5F RTL
// stated at: $81:8F60 block
// stated at: $81:8F60 RTL
// stated at: $81:8F61 block
// stated at: $81:8F69 block
// stated at: $81:8F69 RTL
// stated at: $81:8F6A block
// stated at: $81:8F6A JSL CODE_80AB92
// stated at: $81:8F6E block
// stated at: $81:8F71 RTL
// stated at: $81:8F72 block
// stated at: $81:8F77 block
// stated at: $81:8F7A JSL CODE_80A9DF
// stated at: $81:8F7E block
// stated at: $81:8F81 RTL
// stated at: $81:8F82 block
// stated at: $81:8F82 JSL CODE_80AB3A
// stated at: $81:8F86 block
// stated at: $81:8F89 RTL
// stated at: $81:8F8A block
// stated at: $81:8F8F block
// stated at: $81:8F92 JSL CODE_80AAF9
// stated at: $81:8F96 block
// stated at: $81:8F99 RTL
// stated at: $81:8F9A block
// stated at: $81:8FA2 block
// stated at: $81:8FA8 RTL
// stated at: $81:8FA9 block
// stated at: $81:8FAC RTL
// stated at: $81:8FAD block
// stated at: $81:8FB0 JSL CODE_80AC0B
// stated at: $81:8FB4 block
// stated at: $81:8FBA RTL
// stated at: $81:8FBB block
// stated at: $81:8FC3 block
// stated at: $81:8FCE block
// stated at: $81:8FD6 block
// stated at: $81:8FE2 JSL CODE_B6B324
// stated at: $81:8FE6 block
// stated at: $81:8FE8 block
// stated at: $81:8FEE JSL CODE_81D06A
// stated at: $81:8FF2 block
// stated at: $81:8FFB block
// stated at: $81:9004 block
// stated at: $81:900C block
// stated at: $81:9018 block
// stated at: $81:902C block
// stated at: $81:9032 block
// stated at: $81:903E block
// stated at: $81:9041 block
// stated at: $81:9049 block
// stated at: $81:904C block
// stated at: $81:9060 block
// stated at: $81:906B block
// stated at: $81:9073 block
// stated at: $81:9079 JSL CODE_B5802F
// stated at: $81:907D block
// stated at: $81:907D RTL
//
// precision: reconstructed
//
//   $81:8F0E  A5 32        LDA $32  // cycles 9
//   $81:8F10  C9 04 00     CMP #$0004
//   $81:8F13  F0 03        BEQ $8F18
//   $81:8F15  4C BB 8F     JMP $8FBB  // cycles 3
//   $81:8F18  20 7E 92     JSR $927E  // cycles 6
//   $81:8F1B  A5 28        LDA $28  // cycles 9
//   $81:8F1D  29 01 00     AND #$0001
//   $81:8F20  D0 26        BNE $8F48
//   $81:8F22  AD F3 1D     LDA $1DF3  // cycles 12
//   $81:8F25  CD F1 1D     CMP $1DF1
//   $81:8F28  F0 1E        BEQ $8F48
//   $81:8F2A  C9 00 00     CMP #$0000  // cycles 5
//   $81:8F2D  F0 1A        BEQ $8F49
//   $81:8F2F  C9 01 00     CMP #$0001  // cycles 5
//   $81:8F32  F0 20        BEQ $8F54
//   $81:8F34  C9 02 00     CMP #$0002  // cycles 5
//   $81:8F37  F0 28        BEQ $8F61
//   $81:8F39  C9 03 00     CMP #$0003  // cycles 5
//   $81:8F3C  F0 34        BEQ $8F72
//   $81:8F3E  C9 04 00     CMP #$0004  // cycles 5
//   $81:8F41  F0 47        BEQ $8F8A
//   $81:8F43  C9 05 00     CMP #$0005  // cycles 5
//   $81:8F46  F0 65        BEQ $8FAD
//   $81:8F48  6B           RTL  // cycles 6
//   $81:8F49  9C F1 1D     STZ $1DF1  // cycles 13
//   $81:8F4C  22 CF AB 80  JSL $80:ABCF
//   $81:8F50  9C F5 1D     STZ $1DF5  // cycles 11
//   $81:8F53  6B           RTL
//   $81:8F54  CD F1 1D     CMP $1DF1  // cycles 7
//   $81:8F57  90 07        BCC $8F60
//   $81:8F59  8D F1 1D     STA $1DF1  // cycles 16
//   $81:8F5C  9C F5 1D     STZ $1DF5
//   $81:8F5F  6B           RTL
//   $81:8F60  6B           RTL  // cycles 6
//   $81:8F61  CD F1 1D     CMP $1DF1  // cycles 12
//   $81:8F64  8D F1 1D     STA $1DF1
//   $81:8F67  90 01        BCC $8F6A
//   $81:8F69  6B           RTL  // cycles 6
//   $81:8F6A  22 92 AB 80  JSL $80:AB92  // cycles 8
//   $81:8F6E  9C F5 1D     STZ $1DF5  // cycles 11
//   $81:8F71  6B           RTL
//   $81:8F72  CD F1 1D     CMP $1DF1  // cycles 7
//   $81:8F75  90 0B        BCC $8F82
//   $81:8F77  8D F1 1D     STA $1DF1  // cycles 13
//   $81:8F7A  22 DF A9 80  JSL $80:A9DF
//   $81:8F7E  9C F5 1D     STZ $1DF5  // cycles 11
//   $81:8F81  6B           RTL
//   $81:8F82  22 3A AB 80  JSL $80:AB3A  // cycles 8
//   $81:8F86  9C F5 1D     STZ $1DF5  // cycles 11
//   $81:8F89  6B           RTL
//   $81:8F8A  CD F1 1D     CMP $1DF1  // cycles 7
//   $81:8F8D  90 0B        BCC $8F9A
//   $81:8F8F  8D F1 1D     STA $1DF1  // cycles 13
//   $81:8F92  22 F9 AA 80  JSL $80:AAF9
//   $81:8F96  9C F5 1D     STZ $1DF5  // cycles 11
//   $81:8F99  6B           RTL
//   $81:8F9A  A9 20 00     LDA #$0020  // cycles 10
//   $81:8F9D  CD F7 1D     CMP $1DF7
//   $81:8FA0  D0 07        BNE $8FA9
//   $81:8FA2  A9 04 00     LDA #$0004  // cycles 14
//   $81:8FA5  8D F1 1D     STA $1DF1
//   $81:8FA8  6B           RTL
//   $81:8FA9  8D F5 1D     STA $1DF5  // cycles 11
//   $81:8FAC  6B           RTL
//   $81:8FAD  8D F1 1D     STA $1DF1  // cycles 13
//   $81:8FB0  22 0B AC 80  JSL $80:AC0B
//   $81:8FB4  A9 00 00     LDA #$0000  // cycles 14
//   $81:8FB7  8D F5 1D     STA $1DF5
//   $81:8FBA  6B           RTL
//   $81:8FBB  A5 28        LDA $28  // cycles 11
//   $81:8FBD  1A           INC A
//   $81:8FBE  29 07 00     AND #$0007
//   $81:8FC1  D0 2F        BNE $8FF2
//   $81:8FC3  AD F3 1D     LDA $1DF3  // cycles 15
//   $81:8FC6  4D F1 1D     EOR $1DF1
//   $81:8FC9  29 02 00     AND #$0002
//   $81:8FCC  F0 24        BEQ $8FF2
//   $81:8FCE  AD F3 1D     LDA $1DF3  // cycles 10
//   $81:8FD1  29 02 00     AND #$0002
//   $81:8FD4  D0 12        BNE $8FE8
//   $81:8FD6  A9 02 00     LDA #$0002  // cycles 27
//   $81:8FD9  1C F1 1D     TRB $1DF1
//   $81:8FDC  A9 20 00     LDA #$0020
//   $81:8FDF  8D FD 1D     STA $1DFD
//   $81:8FE2  22 24 B3 B6  JSL $B6:B324
//   $81:8FE6  80 0A        BRA $8FF2  // cycles 3
//   $81:8FE8  0C F1 1D     TSB $1DF1  // cycles 21
//   $81:8FEB  9C FD 1D     STZ $1DFD
//   $81:8FEE  22 6A D0 81  JSL $81:D06A
//   $81:8FF2  AD F3 1D     LDA $1DF3  // cycles 14
//   $81:8FF5  0D F1 1D     ORA $1DF1
//   $81:8FF8  4A           LSR A
//   $81:8FF9  90 65        BCC $9060
//   $81:8FFB  AD F3 1D     LDA $1DF3  // cycles 14
//   $81:8FFE  2D F1 1D     AND $1DF1
//   $81:9001  4A           LSR A
//   $81:9002  B0 2E        BCS $9032
//   $81:9004  AD F3 1D     LDA $1DF3  // cycles 10
//   $81:9007  29 01 00     AND #$0001
//   $81:900A  D0 20        BNE $902C
//   $81:900C  AD F5 1D     LDA $1DF5  // cycles 15
//   $81:900F  18           CLC
//   $81:9010  69 08 00     ADC #$0008
//   $81:9013  C9 00 03     CMP #$0300
//   $81:9016  D0 29        BNE $9041
//   $81:9018  A9 01 00     LDA #$0001  // cycles 30
//   $81:901B  1C F1 1D     TRB $1DF1
//   $81:901E  A9 24 00     LDA #$0024
//   $81:9021  8D F9 1D     STA $1DF9
//   $81:9024  A9 FF FF     LDA #$FFFF
//   $81:9027  8D F7 1D     STA $1DF7
//   $81:902A  80 34        BRA $9060
//   $81:902C  0C F1 1D     TSB $1DF1  // cycles 13
//   $81:902F  9C F5 1D     STZ $1DF5
//   $81:9032  AD F5 1D     LDA $1DF5  // cycles 15
//   $81:9035  18           CLC
//   $81:9036  69 08 00     ADC #$0008
//   $81:9039  C9 00 02     CMP #$0200
//   $81:903C  D0 03        BNE $9041
//   $81:903E  A9 00 01     LDA #$0100  // cycles 3
//   $81:9041  8D F5 1D     STA $1DF5  // cycles 10
//   $81:9044  89 00 02     BIT #$0200
//   $81:9047  F0 03        BEQ $904C
//   $81:9049  49 00 01     EOR #$0100  // cycles 3
//   $81:904C  49 FF 01     EOR #$01FF  // cycles 28
//   $81:904F  8D F7 1D     STA $1DF7
//   $81:9052  AD F6 1D     LDA $1DF6
//   $81:9055  29 01 00     AND #$0001
//   $81:9058  0A           ASL A
//   $81:9059  18           CLC
//   $81:905A  69 2A 00     ADC #$002A
//   $81:905D  8D F9 1D     STA $1DF9
//   $81:9060  AD F3 1D     LDA $1DF3  // cycles 15
//   $81:9063  4D F1 1D     EOR $1DF1
//   $81:9066  29 04 00     AND #$0004
//   $81:9069  F0 12        BEQ $907D
//   $81:906B  AD F3 1D     LDA $1DF3  // cycles 10
//   $81:906E  29 04 00     AND #$0004
//   $81:9071  F0 0A        BEQ $907D
//   $81:9073  0C F1 1D     TSB $1DF1  // cycles 19
//   $81:9076  A0 A7 8D     LDY #$8DA7
//   $81:9079  22 2F 80 B5  JSL $B5:802F
//   $81:907D  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Fade_StateMachine_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Fade_StateMachine_M0X0", 0x818F0E);

    KIT_BLOCK(0x818F0E, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818F0E, 0x32))); // $81:8F0E  LDA $32
    kit_cmp16(cpu, 0x0004);                                              // $81:8F10  CMP #$0004
    if (kit_branch(cpu, 0x818F0E, cpu->flag_z)) goto block_8F18;         // $81:8F13  BEQ $8F18

    KIT_BLOCK(0x818F15, kit_cycles(kW16, kW16, {0x4C}));
    goto block_8FBB;                                                     // $81:8F15  JMP $8FBB

block_8F18:
    KIT_BLOCK(0x818F18, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81927E, 0x818F18);                                 // $81:8F18  JSR $927E

    KIT_BLOCK(0x818F1B, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818F1B, 0x28))); // $81:8F1B  LDA $28
    kit_and16(cpu, 0x0001);                                              // $81:8F1D  AND #$0001
    if (kit_branch(cpu, 0x818F1B, !cpu->flag_z)) goto block_8F48;        // $81:8F20  BNE $8F48

    KIT_BLOCK(0x818F22, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:8F22  LDA $1DF3
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));                 // $81:8F25  CMP $1DF1
    if (kit_branch(cpu, 0x818F22, cpu->flag_z)) goto block_8F48;         // $81:8F28  BEQ $8F48

    KIT_BLOCK(0x818F2A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0000);                                              // $81:8F2A  CMP #$0000
    if (kit_branch(cpu, 0x818F2A, cpu->flag_z)) goto block_8F49;         // $81:8F2D  BEQ $8F49

    KIT_BLOCK(0x818F2F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $81:8F2F  CMP #$0001
    if (kit_branch(cpu, 0x818F2F, cpu->flag_z)) goto block_8F54;         // $81:8F32  BEQ $8F54

    KIT_BLOCK(0x818F34, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $81:8F34  CMP #$0002
    if (kit_branch(cpu, 0x818F34, cpu->flag_z)) goto block_8F61;         // $81:8F37  BEQ $8F61

    KIT_BLOCK(0x818F39, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $81:8F39  CMP #$0003
    if (kit_branch(cpu, 0x818F39, cpu->flag_z)) goto block_8F72;         // $81:8F3C  BEQ $8F72

    KIT_BLOCK(0x818F3E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0004);                                      // $81:8F3E  CMP #$0004
    if (kit_branch(cpu, 0x818F3E, cpu->flag_z)) goto block_8F8A;         // $81:8F41  BEQ $8F8A

    KIT_BLOCK(0x818F43, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0005);                                              // $81:8F43  CMP #$0005
    if (kit_branch(cpu, 0x818F43, cpu->flag_z)) goto block_8FAD;         // $81:8F46  BEQ $8FAD

block_8F48:
    KIT_BLOCK(0x818F48, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818F48);                                                   // $81:8F48  RTL

block_8F49:
    KIT_BLOCK(0x818F49, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), 0);                              // $81:8F49  STZ $1DF1
    KIT_JSL(lbl::CODE_80ABCF, 0x818F4C);                                 // $81:8F4C  JSL $80:ABCF

    KIT_BLOCK(0x818F50, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F50  STZ $1DF5
    KIT_RTL(0x818F53);                                                   // $81:8F53  RTL

block_8F54:
    KIT_BLOCK(0x818F54, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));                 // $81:8F54  CMP $1DF1
    if (kit_branch(cpu, 0x818F54, !cpu->flag_c)) goto block_8F60;        // $81:8F57  BCC $8F60

    KIT_BLOCK(0x818F59, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8F59  STA $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F5C  STZ $1DF5
    KIT_RTL(0x818F5F);                                                   // $81:8F5F  RTL

block_8F60:
    KIT_BLOCK(0x818F60, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818F60);                                                   // $81:8F60  RTL

block_8F61:
    KIT_BLOCK(0x818F61, kit_cycles(kW16, kW16, {0xCD, 0x8D, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));                 // $81:8F61  CMP $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8F64  STA $1DF1
    if (kit_branch(cpu, 0x818F61, !cpu->flag_c)) goto block_8F6A;        // $81:8F67  BCC $8F6A

    KIT_BLOCK(0x818F69, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818F69);                                                   // $81:8F69  RTL

block_8F6A:
    KIT_BLOCK(0x818F6A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AB92, 0x818F6A);                                 // $81:8F6A  JSL $80:AB92

    KIT_BLOCK(0x818F6E, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F6E  STZ $1DF5
    KIT_RTL(0x818F71);                                                   // $81:8F71  RTL

block_8F72:
    KIT_BLOCK(0x818F72, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));                 // $81:8F72  CMP $1DF1
    if (kit_branch(cpu, 0x818F72, !cpu->flag_c)) goto block_8F82;        // $81:8F75  BCC $8F82

    KIT_BLOCK(0x818F77, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8F77  STA $1DF1
    KIT_JSL(lbl::CODE_80A9DF, 0x818F7A);                                 // $81:8F7A  JSL $80:A9DF

    KIT_BLOCK(0x818F7E, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F7E  STZ $1DF5
    KIT_RTL(0x818F81);                                                   // $81:8F81  RTL

block_8F82:
    KIT_BLOCK(0x818F82, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_80AB3A, 0x818F82);                                 // $81:8F82  JSL $80:AB3A

    KIT_BLOCK(0x818F86, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F86  STZ $1DF5
    KIT_RTL(0x818F89);                                                   // $81:8F89  RTL

block_8F8A:
    KIT_BLOCK(0x818F8A, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));                 // $81:8F8A  CMP $1DF1
    if (kit_branch(cpu, 0x818F8A, !cpu->flag_c)) goto block_8F9A;        // $81:8F8D  BCC $8F9A

    KIT_BLOCK(0x818F8F, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8F8F  STA $1DF1
    KIT_JSL(lbl::CODE_80AAF9, 0x818F92);                                 // $81:8F92  JSL $80:AAF9

    KIT_BLOCK(0x818F96, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:8F96  STZ $1DF5
    KIT_RTL(0x818F99);                                                   // $81:8F99  RTL

block_8F9A:
    KIT_BLOCK(0x818F9A, kit_cycles(kW16, kW16, {0xA9, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $81:8F9A  LDA #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));                 // $81:8F9D  CMP $1DF7
    if (kit_branch(cpu, 0x818F9A, !cpu->flag_z)) goto block_8FA9;        // $81:8FA0  BNE $8FA9

    KIT_BLOCK(0x818FA2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0004);                                              // $81:8FA2  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8FA5  STA $1DF1
    KIT_RTL(0x818FA8);                                                   // $81:8FA8  RTL

block_8FA9:
    KIT_BLOCK(0x818FA9, kit_cycles(kW16, kW16, {0x8D, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $81:8FA9  STA $1DF5
    KIT_RTL(0x818FAC);                                                   // $81:8FAC  RTL

block_8FAD:
    KIT_BLOCK(0x818FAD, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $81:8FAD  STA $1DF1
    KIT_JSL(lbl::CODE_80AC0B, 0x818FB0);                                 // $81:8FB0  JSL $80:AC0B

    KIT_BLOCK(0x818FB4, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0000);                                              // $81:8FB4  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $81:8FB7  STA $1DF5
    KIT_RTL(0x818FBA);                                                   // $81:8FBA  RTL

block_8FBB:
    KIT_BLOCK(0x818FBB, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818FBB, 0x28))); // $81:8FBB  LDA $28
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:8FBD  INC A
    kit_and16<kFlagZ>(cpu, 0x0007);                                      // $81:8FBE  AND #$0007
    if (kit_branch(cpu, 0x818FBB, !cpu->flag_z)) goto block_8FF2;        // $81:8FC1  BNE $8FF2

    KIT_BLOCK(0x818FC3, kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:8FC3  LDA $1DF3
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $81:8FC6  EOR $1DF1
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $81:8FC9  AND #$0002
    if (kit_branch(cpu, 0x818FC3, cpu->flag_z)) goto block_8FF2;         // $81:8FCC  BEQ $8FF2

    KIT_BLOCK(0x818FCE, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:8FCE  LDA $1DF3
    kit_and16(cpu, 0x0002);                                              // $81:8FD1  AND #$0002
    if (kit_branch(cpu, 0x818FCE, !cpu->flag_z)) goto block_8FE8;        // $81:8FD4  BNE $8FE8

    KIT_BLOCK(0x818FD6, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0xA9, 0x8D, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $81:8FD6  LDA #$0002
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF1));                      // $81:8FD9  TRB $1DF1
    kit_lda16(cpu, 0x0020);                                              // $81:8FDC  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a);                         // $81:8FDF  STA $1DFD
    KIT_JSL(lbl::CODE_B6B324, 0x818FE2);                                 // $81:8FE2  JSL $B6:B324

    KIT_BLOCK(0x818FE6, kit_cycles(kW16, kW16, {0x80}));
    goto block_8FF2;                                                     // $81:8FE6  BRA $8FF2

block_8FE8:
    KIT_BLOCK(0x818FE8, kit_cycles(kW16, kW16, {0x0C, 0x9C, 0x22}));
    kit_tsb16(cpu, kit_abs(cpu, 0x1DF1));                                // $81:8FE8  TSB $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), 0);                              // $81:8FEB  STZ $1DFD
    KIT_JSL(lbl::CODE_81D06A, 0x818FEE);                                 // $81:8FEE  JSL $81:D06A

block_8FF2:
    KIT_BLOCK(0x818FF2, kit_cycles(kW16, kW16, {0xAD, 0x0D, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:8FF2  LDA $1DF3
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $81:8FF5  ORA $1DF1
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:8FF8  LSR A
    if (kit_branch(cpu, 0x818FF2, !cpu->flag_c)) goto block_9060;        // $81:8FF9  BCC $9060

    KIT_BLOCK(0x818FFB, kit_cycles(kW16, kW16, {0xAD, 0x2D, 0x4A, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:8FFB  LDA $1DF3
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $81:8FFE  AND $1DF1
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:9001  LSR A
    if (kit_branch(cpu, 0x818FFB, cpu->flag_c)) goto block_9032;         // $81:9002  BCS $9032

    KIT_BLOCK(0x819004, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:9004  LDA $1DF3
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $81:9007  AND #$0001
    if (kit_branch(cpu, 0x819004, !cpu->flag_z)) goto block_902C;        // $81:900A  BNE $902C

    KIT_BLOCK(0x81900C, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));       // $81:900C  LDA $1DF5
    kit_clc(cpu);                                                        // $81:900F  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $81:9010  ADC #$0008
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0300);                             // $81:9013  CMP #$0300
    if (kit_branch(cpu, 0x81900C, !cpu->flag_z)) goto block_9041;        // $81:9016  BNE $9041

    KIT_BLOCK(0x819018, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $81:9018  LDA #$0001
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF1));                      // $81:901B  TRB $1DF1
    kit_lda16<kNoFlags>(cpu, 0x0024);                                    // $81:901E  LDA #$0024
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->a);                         // $81:9021  STA $1DF9
    kit_lda16(cpu, 0xFFFF);                                              // $81:9024  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                         // $81:9027  STA $1DF7
    goto block_9060;                                                     // $81:902A  BRA $9060

block_902C:
    KIT_BLOCK(0x81902C, kit_cycles(kW16, kW16, {0x0C, 0x9C}));
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF1));                      // $81:902C  TSB $1DF1
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), 0);                              // $81:902F  STZ $1DF5

block_9032:
    KIT_BLOCK(0x819032, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));       // $81:9032  LDA $1DF5
    kit_clc(cpu);                                                        // $81:9035  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $81:9036  ADC #$0008
    kit_cmp16<kFlagZ>(cpu, 0x0200);                                      // $81:9039  CMP #$0200
    if (kit_branch(cpu, 0x819032, !cpu->flag_z)) goto block_9041;        // $81:903C  BNE $9041

    KIT_BLOCK(0x81903E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $81:903E  LDA #$0100

block_9041:
    KIT_BLOCK(0x819041, kit_cycles(kW16, kW16, {0x8D, 0x89, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $81:9041  STA $1DF5
    kit_bit_imm16(cpu, 0x0200);                                          // $81:9044  BIT #$0200
    if (kit_branch(cpu, 0x819041, cpu->flag_z)) goto block_904C;         // $81:9047  BEQ $904C

    KIT_BLOCK(0x819049, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x0100);                                    // $81:9049  EOR #$0100

block_904C:
    KIT_BLOCK(0x81904C, kit_cycles(kW16, kW16, {0x49, 0x8D, 0xAD, 0x29, 0x0A, 0x18, 0x69, 0x8D}));
    kit_eor16<kNoFlags>(cpu, 0x01FF);                                    // $81:904C  EOR #$01FF
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                         // $81:904F  STA $1DF7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF6)));       // $81:9052  LDA $1DF6
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $81:9055  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:9058  ASL A
    kit_clc(cpu);                                                        // $81:9059  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x002A);                             // $81:905A  ADC #$002A
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->a);                         // $81:905D  STA $1DF9

block_9060:
    KIT_BLOCK(0x819060, kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:9060  LDA $1DF3
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $81:9063  EOR $1DF1
    kit_and16(cpu, 0x0004);                                              // $81:9066  AND #$0004
    if (kit_branch(cpu, 0x819060, cpu->flag_z)) goto block_907D;         // $81:9069  BEQ $907D

    KIT_BLOCK(0x81906B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $81:906B  LDA $1DF3
    kit_and16(cpu, 0x0004);                                              // $81:906E  AND #$0004
    if (kit_branch(cpu, 0x81906B, cpu->flag_z)) goto block_907D;         // $81:9071  BEQ $907D

    KIT_BLOCK(0x819073, kit_cycles(kW16, kW16, {0x0C, 0xA0, 0x22}));
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF1));                      // $81:9073  TSB $1DF1
    kit_ldy16(cpu, 0x8DA7);                                              // $81:9076  LDY #$8DA7
    KIT_JSL(lbl::CODE_B5802F, 0x819079);                                 // $81:9079  JSL $B5:802F

block_907D:
    KIT_BLOCK(0x81907D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81907D);                                                   // $81:907D  RTL
}
