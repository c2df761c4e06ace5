// The hero's hit-event handler, run first thing every frame by most hero
// state routines. Takes the current hero's event word $1595 (bit 15 masked
// off; codes are whole values): $0001 and $0020 clear the word and run the
// hurt reaction CODE_BFA17E; $0040 clears it, sets collision class $00C0
// and state $19, starts animation $4E and then lets the held sprite go
// (CODE_BFA260); $0080 clears it and runs on into CODE_BFA13B. Each of
// these returns carry set. Any other code stays in the word and the
// handler returns carry clear with X = CurrentSpriteSlot and A = the masked
// code.
//
// Bytes reconstructed from the routine's steps; the block addresses ($A104,
// $A109, $A10E, $A113, $A115, $A11B, $A11D, $A133, $A136, $A138), the
// call sites ($A118, $A12F, $A133) and CODE_BFA13B at $A13B fix every
// length.
//
// free bytes: $BF:A0F7 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:A114 RTS
// stated at: $BF:A118 JSR CODE_BFA17E
// stated at: $BF:A12F JSL Player_SetAnimation
// stated at: $BF:A133 JSR CODE_BFA260
//
// precision: reconstructed
//
//   $BF:A0F7  A6 82        LDX $82
//   $BF:A0F9  BD 95 15     LDA $1595,X
//   $BF:A0FC  29 FF 7F     AND #$7FFF
//   $BF:A0FF  C9 01 00     CMP #$0001
//   $BF:A102  F0 11        BEQ $A115
//   $BF:A104  C9 20 00     CMP #$0020
//   $BF:A107  F0 0C        BEQ $A115
//   $BF:A109  C9 40 00     CMP #$0040
//   $BF:A10C  F0 0F        BEQ $A11D
//   $BF:A10E  C9 80 00     CMP #$0080
//   $BF:A111  F0 25        BEQ $A138
//   $BF:A113  18           CLC
//   $BF:A114  60           RTS
//   $BF:A115  9E 95 15     STZ $1595,X
//   $BF:A118  20 7E A1     JSR $A17E
//   $BF:A11B  38           SEC
//   $BF:A11C  60           RTS
//   $BF:A11D  9E 95 15     STZ $1595,X
//   $BF:A120  A9 C0 00     LDA #$00C0
//   $BF:A123  9D A1 11     STA $11A1,X
//   $BF:A126  A9 19 00     LDA #$0019
//   $BF:A129  9D 29 10     STA $1029,X
//   $BF:A12C  A9 4E 00     LDA #$004E
//   $BF:A12F  22 A4 80 BE  JSL $BE:80A4
//   $BF:A133  20 60 A2     JSR $A260
//   $BF:A136  38           SEC
//   $BF:A137  60           RTS
//   $BF:A138  9E 95 15     STZ $1595,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_HandleHitEvents_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_HandleHitEvents_M0X0", 0xBFA0F7);

    KIT_BLOCK(0xBFA0F7, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA0F7, 0x82))); // $BF:A0F7  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA0F7, 0x1595))); // $BF:A0F9  LDA $1595,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $BF:A0FC  AND #$7FFF
    kit_cmp16(cpu, 0x0001);                                              // $BF:A0FF  CMP #$0001
    if (kit_branch(cpu, 0xBFA0F7, cpu->flag_z)) goto block_A115;         // $BF:A102  BEQ $A115

    KIT_BLOCK(0xBFA104, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0020);                                              // $BF:A104  CMP #$0020
    if (kit_branch(cpu, 0xBFA104, cpu->flag_z)) goto block_A115;         // $BF:A107  BEQ $A115

    KIT_BLOCK(0xBFA109, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0040);                             // $BF:A109  CMP #$0040
    if (kit_branch(cpu, 0xBFA109, cpu->flag_z)) goto block_A11D;         // $BF:A10C  BEQ $A11D

    KIT_BLOCK(0xBFA10E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0080);                                              // $BF:A10E  CMP #$0080
    if (kit_branch(cpu, 0xBFA10E, cpu->flag_z)) goto block_A138;         // $BF:A111  BEQ $A138

    KIT_BLOCK(0xBFA113, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A113  CLC
    KIT_RTS(0xBFA114);                                                   // $BF:A114  RTS

block_A115:
    KIT_BLOCK(0xBFA115, kit_cycles(kW16, kW16, {0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:A115  STZ $1595,X
    KIT_JSR(lbl::CODE_BFA17E, 0xBFA118);                                 // $BF:A118  JSR $A17E

    KIT_BLOCK(0xBFA11B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A11B  SEC
    KIT_RTS(0xBFA11C);                                                   // $BF:A11C  RTS

block_A11D:
    KIT_BLOCK(0xBFA11D, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:A11D  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $BF:A120  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:A123  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0019);                                    // $BF:A126  LDA #$0019
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A129  STA $1029,X
    kit_lda16(cpu, 0x004E);                                              // $BF:A12C  LDA #$004E
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA12F);                         // $BF:A12F  JSL $BE:80A4

    KIT_BLOCK(0xBFA133, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA260, 0xBFA133);                                 // $BF:A133  JSR $A260

    KIT_BLOCK(0xBFA136, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A136  SEC
    KIT_RTS(0xBFA137);                                                   // $BF:A137  RTS

block_A138:
    KIT_BLOCK(0xBFA138, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:A138  STZ $1595,X
    KIT_JMP(lbl::CODE_BFA13B, 0xBFA138);                                 // falls into $BF:A13B
}
