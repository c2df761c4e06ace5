// Barrel cannon turning state: a fire request or newly pressed fire button
// (CODE_BFE818) latches bit $4000 of $145D; the travel step and one turning
// step toward the high byte of $14C5 (CODE_BFE7D6); short of it the display
// frame and the carried hero; on arrival those two and the travel start
// (CODE_BFE73A), then by $145D (kept in Y) AND $0424: $0004 gives state 9
// with the timer from $1561; bit $0400 exchanges the bytes of $14C5 and gives
// state 2 with a timer of $0010; otherwise the timer is 1 (bit $0080) or
// $1561 and the state goes up by one. RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: $BF:E4E7 BCS to the arrival path over the carry-clear path's calls and RTL (shortest)
// free bytes: $BF:E530-$E536 BEQ to the $1561 load, LDA #$0001 and BRA to the shared timer store (shortest)
//
// precision: reconstructed
//
//   $BF:E4D1  20 18 E8     JSR $E818
//   $BF:E4D4  F0 0B        BEQ $E4E1
//   $BF:E4D6  A6 82        LDX $82
//   $BF:E4D8  BD 5D 14     LDA $145D,X
//   $BF:E4DB  09 00 40     ORA #$4000
//   $BF:E4DE  9D 5D 14     STA $145D,X
//   $BF:E4E1  20 F1 E8     JSR $E8F1
//   $BF:E4E4  20 D6 E7     JSR $E7D6
//   $BF:E4E7  B0 07        BCS $E4F0
//   $BF:E4E9  20 70 E7     JSR $E770
//   $BF:E4EC  20 5B E7     JSR $E75B
//   $BF:E4EF  6B           RTL
//   $BF:E4F0  20 70 E7     JSR $E770
//   $BF:E4F3  20 5B E7     JSR $E75B
//   $BF:E4F6  20 3A E7     JSR $E73A
//   $BF:E4F9  BD 5D 14     LDA $145D,X
//   $BF:E4FC  A8           TAY
//   $BF:E4FD  29 24 04     AND #$0424
//   $BF:E500  C9 04 00     CMP #$0004
//   $BF:E503  D0 0D        BNE $E512
//   $BF:E505  A9 09 00     LDA #$0009
//   $BF:E508  9D 29 10     STA $1029,X
//   $BF:E50B  BD 61 15     LDA $1561,X
//   $BF:E50E  9D F9 14     STA $14F9,X
//   $BF:E511  6B           RTL
//   $BF:E512  98           TYA
//   $BF:E513  29 00 04     AND #$0400
//   $BF:E516  F0 14        BEQ $E52C
//   $BF:E518  BD C5 14     LDA $14C5,X
//   $BF:E51B  EB           XBA
//   $BF:E51C  9D C5 14     STA $14C5,X
//   $BF:E51F  A9 02 00     LDA #$0002
//   $BF:E522  9D 29 10     STA $1029,X
//   $BF:E525  A9 10 00     LDA #$0010
//   $BF:E528  9D F9 14     STA $14F9,X
//   $BF:E52B  6B           RTL
//   $BF:E52C  98           TYA
//   $BF:E52D  29 80 00     AND #$0080
//   $BF:E530  F0 05        BEQ $E537
//   $BF:E532  A9 01 00     LDA #$0001
//   $BF:E535  80 03        BRA $E53A
//   $BF:E537  BD 61 15     LDA $1561,X
//   $BF:E53A  9D F9 14     STA $14F9,X
//   $BF:E53D  FE 29 10     INC $1029,X
//   $BF:E540  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE4D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE4D1_M0X0", 0xBFE4D1);

    KIT_BLOCK(0xBFE4D1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE818, 0xBFE4D1);                                 // $BF:E4D1  JSR $E818

    KIT_BLOCK(0xBFE4D4, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFE4D4, cpu->flag_z)) goto block_E4E1;         // $BF:E4D4  BEQ $E4E1

    KIT_BLOCK(0xBFE4D6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE4D6, 0x82))); // $BF:E4D6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE4D6, 0x145D))); // $BF:E4D8  LDA $145D,X
    kit_ora16(cpu, 0x4000);                                              // $BF:E4DB  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:E4DE  STA $145D,X

block_E4E1:
    KIT_BLOCK(0xBFE4E1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE4E1);                                 // $BF:E4E1  JSR $E8F1

    KIT_BLOCK(0xBFE4E4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE7D6, 0xBFE4E4);                                 // $BF:E4E4  JSR $E7D6

    KIT_BLOCK(0xBFE4E7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE4E7, cpu->flag_c)) goto block_E4F0;         // $BF:E4E7  BCS $E4F0

    KIT_BLOCK(0xBFE4E9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE4E9);                                 // $BF:E4E9  JSR $E770

    KIT_BLOCK(0xBFE4EC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE4EC);                                 // $BF:E4EC  JSR $E75B

    KIT_BLOCK(0xBFE4EF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE4EF);                                                   // $BF:E4EF  RTL

block_E4F0:
    KIT_BLOCK(0xBFE4F0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE4F0);                                 // $BF:E4F0  JSR $E770

    KIT_BLOCK(0xBFE4F3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE4F3);                                 // $BF:E4F3  JSR $E75B

    KIT_BLOCK(0xBFE4F6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE73A, 0xBFE4F6);                                 // $BF:E4F6  JSR $E73A

    KIT_BLOCK(0xBFE4F9, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE4F9, 0x145D))); // $BF:E4F9  LDA $145D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E4FC  TAY
    kit_and16<kNoFlags>(cpu, 0x0424);                                    // $BF:E4FD  AND #$0424
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:E500  CMP #$0004
    if (kit_branch(cpu, 0xBFE4F9, !cpu->flag_z)) goto block_E512;        // $BF:E503  BNE $E512

    KIT_BLOCK(0xBFE505, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $BF:E505  LDA #$0009
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E508  STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE505, 0x1561)));  // $BF:E50B  LDA $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E50E  STA $14F9,X
    KIT_RTL(0xBFE511);                                                   // $BF:E511  RTL

block_E512:
    KIT_BLOCK(0xBFE512, kit_cycles(kW16, kW16, {0x98, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:E512  TYA
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:E513  AND #$0400
    if (kit_branch(cpu, 0xBFE512, cpu->flag_z)) goto block_E52C;         // $BF:E516  BEQ $E52C

    KIT_BLOCK(0xBFE518, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE518, 0x14C5))); // $BF:E518  LDA $14C5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E51B  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:E51C  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:E51F  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E522  STA $1029,X
    kit_lda16(cpu, 0x0010);                                              // $BF:E525  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E528  STA $14F9,X
    KIT_RTL(0xBFE52B);                                                   // $BF:E52B  RTL

block_E52C:
    KIT_BLOCK(0xBFE52C, kit_cycles(kW16, kW16, {0x98, 0x29, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:E52C  TYA
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $BF:E52D  AND #$0080
    if (kit_branch(cpu, 0xBFE52C, cpu->flag_z)) goto block_E537;         // $BF:E530  BEQ $E537

    KIT_BLOCK(0xBFE532, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);                                              // $BF:E532  LDA #$0001
    goto block_E53A;                                                     // $BF:E535  BRA $E53A

block_E537:
    KIT_BLOCK(0xBFE537, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE537, 0x1561))); // $BF:E537  LDA $1561,X

block_E53A:
    KIT_BLOCK(0xBFE53A, kit_cycles(kW16, kW16, {0x9D, 0xFE, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E53A  STA $14F9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:E53D  INC $1029,X
    KIT_RTL(0xBFE540);                                                   // $BF:E540  RTL
}
