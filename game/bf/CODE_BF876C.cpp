// The hero event word $1E2B, taken by the running hero's state. 0: nothing.
// 4: state $4E and the fade word $820F at $051A at once (the word stays 4).
// 3 and 1: once the hero touches the ground (bit 0 of $12A5,slot), state
// $55 or $11, the word and the collision class $11A1 cleared, animation $63
// with the hold flag (CODE_BFFD24), and the held sprite released unless bit
// 5 of LevelFlags is set. 2: once ($12A5 AND $1001) = 1, the word cleared,
// state $11, class cleared, animation $64 with the hold flag (CODE_BFFD3E).
// Any other value is left in place.
//
// The instructions are named by the routine's steps; the compare order
// (3, 1, 2, 4), the block addresses $8787, $8796, $87AB, $87BF, $87D4 and the
// returns at $8771, $8786, $87B8, $87D3, $87E1 and $87F1 fix every branch
// form and the length.
//
// stated at: $BF:8771 RTS
// stated at: $BF:8786 RTS
// stated at: $BF:8787 LDY
// stated at: $BF:8796 LDX
// stated at: $BF:87AB LDX
// stated at: $BF:87B8 RTS
// stated at: $BF:87BF block
// stated at: $BF:87D3 RTS
// stated at: $BF:87D4 LDX
// stated at: $BF:87E1 RTS
// stated at: $BF:87F1 RTS
//
// precision: instruction
//
//   $BF:876C  AD 2B 1E     LDA $1E2B
//   $BF:876F  D0 01        BNE $8772
//   $BF:8771  60           RTS
//   $BF:8772  C9 03 00     CMP #$0003
//   $BF:8775  F0 1F        BEQ $8796
//   $BF:8777  C9 01 00     CMP #$0001
//   $BF:877A  F0 2F        BEQ $87AB
//   $BF:877C  C9 02 00     CMP #$0002
//   $BF:877F  F0 53        BEQ $87D4
//   $BF:8781  C9 04 00     CMP #$0004
//   $BF:8784  F0 01        BEQ $8787
//   $BF:8786  60           RTS
//   $BF:8787  A4 82        LDY $82
//   $BF:8789  A9 4E 00     LDA #$004E
//   $BF:878C  99 29 10     STA $1029,Y
//   $BF:878F  A9 0F 82     LDA #$820F
//   $BF:8792  8D 1A 05     STA $051A
//   $BF:8795  60           RTS
//   $BF:8796  A6 82        LDX $82
//   $BF:8798  BD A5 12     LDA $12A5,X
//   $BF:879B  29 01 00     AND #$0001
//   $BF:879E  C9 01 00     CMP #$0001
//   $BF:87A1  D0 15        BNE $87B8
//   $BF:87A3  A9 55 00     LDA #$0055
//   $BF:87A6  9D 29 10     STA $1029,X
//   $BF:87A9  80 14        BRA $87BF
//   $BF:87AB  A6 82        LDX $82
//   $BF:87AD  BD A5 12     LDA $12A5,X
//   $BF:87B0  29 01 00     AND #$0001
//   $BF:87B3  C9 01 00     CMP #$0001
//   $BF:87B6  F0 01        BEQ $87B9
//   $BF:87B8  60           RTS
//   $BF:87B9  A9 11 00     LDA #$0011
//   $BF:87BC  9D 29 10     STA $1029,X
//   $BF:87BF  9C 2B 1E     STZ $1E2B
//   $BF:87C2  9E A1 11     STZ $11A1,X
//   $BF:87C5  20 24 FD     JSR $FD24
//   $BF:87C8  AD 15 1E     LDA $1E15
//   $BF:87CB  29 20 00     AND #$0020
//   $BF:87CE  D0 03        BNE $87D3
//   $BF:87D0  20 60 A2     JSR $A260
//   $BF:87D3  60           RTS
//   $BF:87D4  A6 82        LDX $82
//   $BF:87D6  BD A5 12     LDA $12A5,X
//   $BF:87D9  29 01 10     AND #$1001
//   $BF:87DC  C9 01 00     CMP #$0001
//   $BF:87DF  F0 01        BEQ $87E2
//   $BF:87E1  60           RTS
//   $BF:87E2  9C 2B 1E     STZ $1E2B
//   $BF:87E5  A9 11 00     LDA #$0011
//   $BF:87E8  9D 29 10     STA $1029,X
//   $BF:87EB  9E A1 11     STZ $11A1,X
//   $BF:87EE  20 3E FD     JSR $FD3E
//   $BF:87F1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF876C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF876C_M0X0", 0xBF876C);

    KIT_BLOCK(0xBF876C, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E2B)));                 // $BF:876C  LDA $1E2B
    if (kit_branch(cpu, 0xBF876C, !cpu->flag_z)) goto block_8772;        // $BF:876F  BNE $8772

    KIT_BLOCK(0xBF8771, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8771);                                                   // $BF:8771  RTS

block_8772:
    KIT_BLOCK(0xBF8772, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $BF:8772  CMP #$0003
    if (kit_branch(cpu, 0xBF8772, cpu->flag_z)) goto block_8796;         // $BF:8775  BEQ $8796

    KIT_BLOCK(0xBF8777, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $BF:8777  CMP #$0001
    if (kit_branch(cpu, 0xBF8777, cpu->flag_z)) goto block_87AB;         // $BF:877A  BEQ $87AB

    KIT_BLOCK(0xBF877C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $BF:877C  CMP #$0002
    if (kit_branch(cpu, 0xBF877C, cpu->flag_z)) goto block_87D4;         // $BF:877F  BEQ $87D4

    KIT_BLOCK(0xBF8781, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0004);                                              // $BF:8781  CMP #$0004
    if (kit_branch(cpu, 0xBF8781, cpu->flag_z)) goto block_8787;         // $BF:8784  BEQ $8787

    KIT_BLOCK(0xBF8786, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8786);                                                   // $BF:8786  RTS

block_8787:
    KIT_BLOCK(0xBF8787, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA9, 0x8D, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8787, 0x82))); // $BF:8787  LDY $82
    kit_lda16<kNoFlags>(cpu, 0x004E);                                    // $BF:8789  LDA #$004E
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:878C  STA $1029,Y
    kit_lda16(cpu, 0x820F);                                              // $BF:878F  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BF:8792  STA $051A
    KIT_RTS(0xBF8795);                                                   // $BF:8795  RTS

block_8796:
    KIT_BLOCK(0xBF8796, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8796, 0x82))); // $BF:8796  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8796, 0x12A5))); // $BF:8798  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $BF:879B  AND #$0001
    kit_cmp16(cpu, 0x0001);                                              // $BF:879E  CMP #$0001
    if (kit_branch(cpu, 0xBF8796, !cpu->flag_z)) goto block_87B8;        // $BF:87A1  BNE $87B8

    KIT_BLOCK(0xBF87A3, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x0055);                                              // $BF:87A3  LDA #$0055
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:87A6  STA $1029,X
    goto block_87BF;                                                     // $BF:87A9  BRA $87BF

block_87AB:
    KIT_BLOCK(0xBF87AB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF87AB, 0x82))); // $BF:87AB  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF87AB, 0x12A5))); // $BF:87AD  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $BF:87B0  AND #$0001
    kit_cmp16(cpu, 0x0001);                                              // $BF:87B3  CMP #$0001
    if (kit_branch(cpu, 0xBF87AB, cpu->flag_z)) goto block_87B9;         // $BF:87B6  BEQ $87B9

block_87B8:
    KIT_BLOCK(0xBF87B8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF87B8);                                                   // $BF:87B8  RTS

block_87B9:
    KIT_BLOCK(0xBF87B9, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0011);                                              // $BF:87B9  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:87BC  STA $1029,X

block_87BF:
    KIT_BLOCK(0xBF87BF, kit_cycles(kW16, kW16, {0x9C, 0x9E, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), 0);                              // $BF:87BF  STZ $1E2B
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:87C2  STZ $11A1,X
    KIT_JSR(lbl::CODE_BFFD24, 0xBF87C5);                                 // $BF:87C5  JSR $FD24

    KIT_BLOCK(0xBF87C8, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:87C8  LDA $1E15
    kit_and16(cpu, 0x0020);                                              // $BF:87CB  AND #$0020
    if (kit_branch(cpu, 0xBF87C8, !cpu->flag_z)) goto block_87D3;        // $BF:87CE  BNE $87D3

    KIT_BLOCK(0xBF87D0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA260, 0xBF87D0);                                 // $BF:87D0  JSR $A260

block_87D3:
    KIT_BLOCK(0xBF87D3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF87D3);                                                   // $BF:87D3  RTS

block_87D4:
    KIT_BLOCK(0xBF87D4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF87D4, 0x82))); // $BF:87D4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF87D4, 0x12A5))); // $BF:87D6  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1001);                                    // $BF:87D9  AND #$1001
    kit_cmp16(cpu, 0x0001);                                              // $BF:87DC  CMP #$0001
    if (kit_branch(cpu, 0xBF87D4, cpu->flag_z)) goto block_87E2;         // $BF:87DF  BEQ $87E2

    KIT_BLOCK(0xBF87E1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF87E1);                                                   // $BF:87E1  RTS

block_87E2:
    KIT_BLOCK(0xBF87E2, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), 0);                              // $BF:87E2  STZ $1E2B
    kit_lda16(cpu, 0x0011);                                              // $BF:87E5  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:87E8  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:87EB  STZ $11A1,X
    KIT_JSR(lbl::CODE_BFFD3E, 0xBF87EE);                                 // $BF:87EE  JSR $FD3E

    KIT_BLOCK(0xBF87F1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF87F1);                                                   // $BF:87F1  RTS
}
