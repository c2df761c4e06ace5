// Fall-out check of the hero in slot X. With bit 9 of LevelFlags set, the
// screen row YReference - Y position - camera Y (the first subtraction
// takes the carry the routine was entered with) of $0120 or more counts as
// out; otherwise a Y position from $8000 to $FFCF does. Out: with bit 5 of
// LevelFlags clear, state $3B, $1375 = $0060, the ride words cleared when
// the hero rides a sprite, and a life taken (CODE_B6A856); with it set,
// state $3F and InidispShadow = $0F (the store writes $82 to $051B too).
// Both set SpritePassFlags to 1. Not out: A = the Y position, or the
// surface Y $0C35 for a hero on terrain ground two frames running, or the
// masked collision flags.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A69F $BF:A6E4 $BF:A6FD $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A6A1 $4A direct page, not absolute $004A (shortest)
// free bytes: $BF:A6D1 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A697 block
// stated at: $BF:A69F block
// stated at: $BF:A6AF block
// stated at: $BF:A6B4 block
// stated at: $BF:A6BF block
// stated at: $BF:A6C2 block
// stated at: $BF:A6C2 RTS
// stated at: $BF:A6C3 block
// stated at: $BF:A6C8 block
// stated at: $BF:A6C8 RTS
// stated at: $BF:A6C9 block
// stated at: $BF:A6D1 block
// stated at: $BF:A6D8 block
// stated at: $BF:A6E4 block
// stated at: $BF:A6F8 JSL CODE_B6A856
// stated at: $BF:A6FC block
// stated at: $BF:A6FC RTS
// stated at: $BF:A6FD block
// stated at: $BF:A711 RTS
//
// precision: reconstructed
//
//   $BF:A697  AD 15 1E     LDA $1E15  // cycles 10
//   $BF:A69A  29 00 02     AND #$0200
//   $BF:A69D  F0 10        BEQ $A6AF
//   $BF:A69F  A6 82        LDX $82  // cycles 25
//   $BF:A6A1  A5 4A        LDA $4A
//   $BF:A6A3  FD C1 0B     SBC $0BC1,X
//   $BF:A6A6  38           SEC
//   $BF:A6A7  ED 95 08     SBC $0895
//   $BF:A6AA  C9 20 01     CMP #$0120
//   $BF:A6AD  10 1A        BPL $A6C9
//   $BF:A6AF  BD C1 0B     LDA $0BC1,X  // cycles 7
//   $BF:A6B2  30 0F        BMI $A6C3
//   $BF:A6B4  BD A5 12     LDA $12A5,X  // cycles 13
//   $BF:A6B7  29 11 11     AND #$1111
//   $BF:A6BA  C9 01 01     CMP #$0101
//   $BF:A6BD  D0 03        BNE $A6C2
//   $BF:A6BF  BD 35 0C     LDA $0C35,X  // cycles 5
//   $BF:A6C2  60           RTS  // cycles 6
//   $BF:A6C3  C9 D0 FF     CMP #$FFD0  // cycles 5
//   $BF:A6C6  30 01        BMI $A6C9
//   $BF:A6C8  60           RTS  // cycles 6
//   $BF:A6C9  AD 15 1E     LDA $1E15  // cycles 10
//   $BF:A6CC  29 20 00     AND #$0020
//   $BF:A6CF  D0 2C        BNE $A6FD
//   $BF:A6D1  A4 84        LDY $84  // cycles 11
//   $BF:A6D3  B9 12 05     LDA $0512,Y
//   $BF:A6D6  F0 0C        BEQ $A6E4
//   $BF:A6D8  A9 00 00     LDA #$0000  // cycles 19
//   $BF:A6DB  99 12 05     STA $0512,Y
//   $BF:A6DE  8D 16 05     STA $0516
//   $BF:A6E1  8D 18 05     STA $0518
//   $BF:A6E4  A6 82        LDX $82  // cycles 38
//   $BF:A6E6  A9 3B 00     LDA #$003B
//   $BF:A6E9  9D 29 10     STA $1029,X
//   $BF:A6EC  A9 60 00     LDA #$0060
//   $BF:A6EF  9D 75 13     STA $1375,X
//   $BF:A6F2  A9 01 00     LDA #$0001
//   $BF:A6F5  8D 29 19     STA $1929
//   $BF:A6F8  22 56 A8 B6  JSL $B6:A856
//   $BF:A6FC  60           RTS  // cycles 6
//   $BF:A6FD  A6 82        LDX $82  // cycles 35
//   $BF:A6FF  A9 3F 00     LDA #$003F
//   $BF:A702  9D 29 10     STA $1029,X
//   $BF:A705  A9 01 00     LDA #$0001
//   $BF:A708  8D 29 19     STA $1929
//   $BF:A70B  A9 0F 82     LDA #$820F
//   $BF:A70E  8D 1A 05     STA $051A
//   $BF:A711  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA697_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA697_M0X0", 0xBFA697);

    KIT_BLOCK(0xBFA697, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:A697  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $BF:A69A  AND #$0200
    if (kit_branch(cpu, 0xBFA697, cpu->flag_z)) goto block_A6AF;         // $BF:A69D  BEQ $A6AF

    KIT_BLOCK(0xBFA69F, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xFD, 0x38, 0xED, 0xC9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA69F, 0x82))); // $BF:A69F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA69F, 0x4A))); // $BF:A6A1  LDA $4A
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA69F, 0x0BC1))); // $BF:A6A3  SBC $0BC1,X
    kit_sec(cpu);                                                        // $BF:A6A6  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $BF:A6A7  SBC $0895
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0120);                             // $BF:A6AA  CMP #$0120
    if (kit_branch(cpu, 0xBFA69F, !cpu->flag_n)) goto block_A6C9;        // $BF:A6AD  BPL $A6C9

block_A6AF:
    KIT_BLOCK(0xBFA6AF, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA6AF, 0x0BC1))); // $BF:A6AF  LDA $0BC1,X
    if (kit_branch(cpu, 0xBFA6AF, cpu->flag_n)) goto block_A6C3;         // $BF:A6B2  BMI $A6C3

    KIT_BLOCK(0xBFA6B4, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA6B4, 0x12A5))); // $BF:A6B4  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1111);                                    // $BF:A6B7  AND #$1111
    kit_cmp16(cpu, 0x0101);                                              // $BF:A6BA  CMP #$0101
    if (kit_branch(cpu, 0xBFA6B4, !cpu->flag_z)) goto block_A6C2;        // $BF:A6BD  BNE $A6C2

    KIT_BLOCK(0xBFA6BF, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA6BF, 0x0C35)));  // $BF:A6BF  LDA $0C35,X

block_A6C2:
    KIT_BLOCK(0xBFA6C2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA6C2);                                                   // $BF:A6C2  RTS

block_A6C3:
    KIT_BLOCK(0xBFA6C3, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFFD0);                                              // $BF:A6C3  CMP #$FFD0
    if (kit_branch(cpu, 0xBFA6C3, cpu->flag_n)) goto block_A6C9;         // $BF:A6C6  BMI $A6C9

    KIT_BLOCK(0xBFA6C8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA6C8);                                                   // $BF:A6C8  RTS

block_A6C9:
    KIT_BLOCK(0xBFA6C9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:A6C9  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:A6CC  AND #$0020
    if (kit_branch(cpu, 0xBFA6C9, !cpu->flag_z)) goto block_A6FD;        // $BF:A6CF  BNE $A6FD

    KIT_BLOCK(0xBFA6D1, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA6D1, 0x84))); // $BF:A6D1  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA6D1, 0x0512))); // $BF:A6D3  LDA $0512,Y
    if (kit_branch(cpu, 0xBFA6D1, cpu->flag_z)) goto block_A6E4;         // $BF:A6D6  BEQ $A6E4

    KIT_BLOCK(0xBFA6D8, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x8D, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A6D8  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:A6DB  STA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $BF:A6DE  STA $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), cpu->a);                         // $BF:A6E1  STA $0518

block_A6E4:
    KIT_BLOCK(0xBFA6E4, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x8D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA6E4, 0x82))); // $BF:A6E4  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x003B);                                    // $BF:A6E6  LDA #$003B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A6E9  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BF:A6EC  LDA #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:A6EF  STA $1375,X
    kit_lda16(cpu, 0x0001);                                              // $BF:A6F2  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A6F5  STA $1929
    KIT_JSL(lbl::CODE_B6A856, 0xBFA6F8);                                 // $BF:A6F8  JSL $B6:A856

    KIT_BLOCK(0xBFA6FC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA6FC);                                                   // $BF:A6FC  RTS

block_A6FD:
    KIT_BLOCK(0xBFA6FD, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x8D, 0xA9, 0x8D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA6FD, 0x82))); // $BF:A6FD  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x003F);                                    // $BF:A6FF  LDA #$003F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A702  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:A705  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:A708  STA $1929
    kit_lda16(cpu, 0x820F);                                              // $BF:A70B  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BF:A70E  STA $051A
    KIT_RTS(0xBFA711);                                                   // $BF:A711  RTS
}
