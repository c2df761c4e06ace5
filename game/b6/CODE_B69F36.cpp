// Minecart: seats the partner. Only while SpritePassFlags is 0, the cart's
// second rider word $13E9,X is empty and bit 0 of GameStateFlags is set (the
// partner is in play): the inactive hero (the active one's slot XOR 6) gets
// state $000C and is seated by CODE_B69F6F (as second rider), and the
// drawing words $0B8D of the riders become $00D8 (first) and $00E4
// (second).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:9F3B $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:9F36 block
// stated at: $B6:9F3B block
// stated at: $B6:9F42 block
// stated at: $B6:9F4A block
// stated at: $B6:9F4A JSL Player_GetIndexOffset_Far
// stated at: $B6:9F4E block
// stated at: $B6:9F59 JSR CODE_B69F6F
// stated at: $B6:9F5C block
// stated at: $B6:9F6E block
//
// precision: reconstructed
//
//   $B6:9F36  AD 29 19     LDA $1929
//   $B6:9F39  D0 33        BNE $9F6E
//   $B6:9F3B  A6 82        LDX $82
//   $B6:9F3D  BD E9 13     LDA $13E9,X
//   $B6:9F40  D0 2C        BNE $9F6E
//   $B6:9F42  AD 79 05     LDA $0579
//   $B6:9F45  29 01 00     AND #$0001
//   $B6:9F48  F0 24        BEQ $9F6E
//   $B6:9F4A  22 9C 9B 80  JSL $80:9B9C
//   $B6:9F4E  98           TYA
//   $B6:9F4F  49 06 00     EOR #$0006
//   $B6:9F52  A8           TAY
//   $B6:9F53  A9 0C 00     LDA #$000C
//   $B6:9F56  99 29 10     STA $1029,Y
//   $B6:9F59  20 6F 9F     JSR $9F6F
//   $B6:9F5C  BC 75 13     LDY $1375,X
//   $B6:9F5F  A9 D8 00     LDA #$00D8
//   $B6:9F62  99 8D 0B     STA $0B8D,Y
//   $B6:9F65  BC E9 13     LDY $13E9,X
//   $B6:9F68  A9 E4 00     LDA #$00E4
//   $B6:9F6B  99 8D 0B     STA $0B8D,Y
//   $B6:9F6E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69F36_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69F36_M0X0", 0xB69F36);

    KIT_BLOCK(0xB69F36, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));                 // $B6:9F36  LDA $1929
    if (kit_branch(cpu, 0xB69F36, !cpu->flag_z)) goto block_9F6E;        // $B6:9F39  BNE $9F6E

    KIT_BLOCK(0xB69F3B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69F3B, 0x82))); // $B6:9F3B  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F3B, 0x13E9)));  // $B6:9F3D  LDA $13E9,X
    if (kit_branch(cpu, 0xB69F3B, !cpu->flag_z)) goto block_9F6E;        // $B6:9F40  BNE $9F6E

    KIT_BLOCK(0xB69F42, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:9F42  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:9F45  AND #$0001
    if (kit_branch(cpu, 0xB69F42, cpu->flag_z)) goto block_9F6E;         // $B6:9F48  BEQ $9F6E

    KIT_BLOCK(0xB69F4A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB69F4A);                   // $B6:9F4A  JSL $80:9B9C

    KIT_BLOCK(0xB69F4E, kit_cycles(kW16, kW16, {0x98, 0x49, 0xA8, 0xA9, 0x99, 0x20}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:9F4E  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $B6:9F4F  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $B6:9F52  TAY
    kit_lda16(cpu, 0x000C);                                              // $B6:9F53  LDA #$000C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:9F56  STA $1029,Y
    KIT_JSR(lbl::CODE_B69F6F, 0xB69F59);                                 // $B6:9F59  JSR $9F6F

    KIT_BLOCK(0xB69F5C, kit_cycles(kW16, kW16, {0xBC, 0xA9, 0x99, 0xBC, 0xA9, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F5C, 0x1375))); // $B6:9F5C  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, 0x00D8);                                    // $B6:9F5F  LDA #$00D8
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $B6:9F62  STA $0B8D,Y
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69F5C, 0x13E9))); // $B6:9F65  LDY $13E9,X
    kit_lda16(cpu, 0x00E4);                                              // $B6:9F68  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $B6:9F6B  STA $0B8D,Y

block_9F6E:
    KIT_BLOCK(0xB69F6E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69F6E);                                                   // $B6:9F6E  RTS
}
