// Reaction to hit event $0080 (the hit-event handler runs on into it; the
// B-button action CODE_BFB8F7 calls it), with X = the hero's slot: clears
// the action word $16E5 + HeroIndex, then a riding hero gets state $15
// after animation $36 shifted by the ridden type (CODE_BE8092), a hero
// holding a sprite state $1A after animation $53, and any other hero state
// $01, stored into the slot in X before animation $52 starts. The riding
// test comes first. Returns carry set.
//
// Bytes reconstructed from the routine's steps; the block addresses ($A148,
// $A14D, $A15A, $A15C, $A163, $A16D, $A174), the call sites ($A156, $A15F,
// $A170) and CODE_BFA17E at $A17E fix every length.
//
// free bytes: $BF:A13B $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A163 $BF:A174 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:A15F JSL CODE_BE8092
//
// precision: reconstructed
//
//   $BF:A13B  A4 84        LDY $84
//   $BF:A13D  A9 00 00     LDA #$0000
//   $BF:A140  99 E5 16     STA $16E5,Y
//   $BF:A143  B9 12 05     LDA $0512,Y
//   $BF:A146  D0 14        BNE $A15C
//   $BF:A148  B9 F5 16     LDA $16F5,Y
//   $BF:A14B  D0 20        BNE $A16D
//   $BF:A14D  A9 01 00     LDA #$0001
//   $BF:A150  9D 29 10     STA $1029,X
//   $BF:A153  A9 52 00     LDA #$0052
//   $BF:A156  22 A4 80 BE  JSL $BE:80A4
//   $BF:A15A  38           SEC
//   $BF:A15B  60           RTS
//   $BF:A15C  A9 36 00     LDA #$0036
//   $BF:A15F  22 92 80 BE  JSL $BE:8092
//   $BF:A163  A6 82        LDX $82
//   $BF:A165  A9 15 00     LDA #$0015
//   $BF:A168  9D 29 10     STA $1029,X
//   $BF:A16B  38           SEC
//   $BF:A16C  60           RTS
//   $BF:A16D  A9 53 00     LDA #$0053
//   $BF:A170  22 A4 80 BE  JSL $BE:80A4
//   $BF:A174  A6 82        LDX $82
//   $BF:A176  A9 1A 00     LDA #$001A
//   $BF:A179  9D 29 10     STA $1029,X
//   $BF:A17C  38           SEC
//   $BF:A17D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA13B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA13B_M0X0", 0xBFA13B);

    KIT_BLOCK(0xBFA13B, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA13B, 0x84))); // $BF:A13B  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A13D  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:A140  STA $16E5,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA13B, 0x0512))); // $BF:A143  LDA $0512,Y
    if (kit_branch(cpu, 0xBFA13B, !cpu->flag_z)) goto block_A15C;        // $BF:A146  BNE $A15C

    KIT_BLOCK(0xBFA148, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA148, 0x16F5))); // $BF:A148  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFA148, !cpu->flag_z)) goto block_A16D;        // $BF:A14B  BNE $A16D

    KIT_BLOCK(0xBFA14D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:A14D  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A150  STA $1029,X
    kit_lda16(cpu, 0x0052);                                              // $BF:A153  LDA #$0052
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA156);                         // $BF:A156  JSL $BE:80A4

    KIT_BLOCK(0xBFA15A, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A15A  SEC
    KIT_RTS(0xBFA15B);                                                   // $BF:A15B  RTS

block_A15C:
    KIT_BLOCK(0xBFA15C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0036);                                              // $BF:A15C  LDA #$0036
    KIT_JSL(lbl::CODE_BE8092, 0xBFA15F);                                 // $BF:A15F  JSL $BE:8092

    KIT_BLOCK(0xBFA163, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x38, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA163, 0x82))); // $BF:A163  LDX $82
    kit_lda16(cpu, 0x0015);                                              // $BF:A165  LDA #$0015
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A168  STA $1029,X
    kit_sec(cpu);                                                        // $BF:A16B  SEC
    KIT_RTS(0xBFA16C);                                                   // $BF:A16C  RTS

block_A16D:
    KIT_BLOCK(0xBFA16D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0053);                                              // $BF:A16D  LDA #$0053
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA170);                         // $BF:A170  JSL $BE:80A4

    KIT_BLOCK(0xBFA174, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x38, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA174, 0x82))); // $BF:A174  LDX $82
    kit_lda16(cpu, 0x001A);                                              // $BF:A176  LDA #$001A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A179  STA $1029,X
    kit_sec(cpu);                                                        // $BF:A17C  SEC
    KIT_RTS(0xBFA17D);                                                   // $BF:A17D  RTS
}
