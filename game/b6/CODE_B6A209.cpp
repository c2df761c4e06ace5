// Minecart: the jump start, only on the ground ($1631,X = 0 and a negative
// vertical speed): vertical speed $0900, state 5, the tilt step delay 0,
// the slope index at most 6 (unsigned), pose offset 2, no second-spark
// countdown, and sound $5F (CODE_B6A241).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// site fix the instruction lengths (the clamp as CMP #6 with BCC and BEQ
// over the load of 6).
//
// free bytes: $B6:A209 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A209 block
// stated at: $B6:A210 block
// stated at: $B6:A215 block
// stated at: $B6:A22C block
// stated at: $B6:A22E block
// stated at: $B6:A231 block
// stated at: $B6:A23D JSR CODE_B6A241
// stated at: $B6:A240 block
// stated at: $B6:A240 RTS
//
// precision: reconstructed
//
//   $B6:A209  A6 82        LDX $82
//   $B6:A20B  BD 31 16     LDA $1631,X
//   $B6:A20E  D0 30        BNE $A240
//   $B6:A210  BD F1 0E     LDA $0EF1,X
//   $B6:A213  10 2B        BPL $A240
//   $B6:A215  A9 00 09     LDA #$0900
//   $B6:A218  9D F1 0E     STA $0EF1,X
//   $B6:A21B  A9 05 00     LDA #$0005
//   $B6:A21E  9D 29 10     STA $1029,X
//   $B6:A221  9E 39 11     STZ $1139,X
//   $B6:A224  BD D5 11     LDA $11D5,X
//   $B6:A227  C9 06 00     CMP #$0006
//   $B6:A22A  90 05        BCC $A231
//   $B6:A22C  F0 03        BEQ $A231
//   $B6:A22E  A9 06 00     LDA #$0006
//   $B6:A231  9D D5 11     STA $11D5,X
//   $B6:A234  A9 02 00     LDA #$0002
//   $B6:A237  9D 41 13     STA $1341,X
//   $B6:A23A  9E 5D 14     STZ $145D,X
//   $B6:A23D  20 41 A2     JSR $A241
//   $B6:A240  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A209_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A209_M0X0", 0xB6A209);

    KIT_BLOCK(0xB6A209, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A209, 0x82))); // $B6:A209  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A209, 0x1631)));  // $B6:A20B  LDA $1631,X
    if (kit_branch(cpu, 0xB6A209, !cpu->flag_z)) goto block_A240;        // $B6:A20E  BNE $A240

    KIT_BLOCK(0xB6A210, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A210, 0x0EF1)));  // $B6:A210  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6A210, !cpu->flag_n)) goto block_A240;        // $B6:A213  BPL $A240

    KIT_BLOCK(0xB6A215, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0x0900);                                    // $B6:A215  LDA #$0900
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:A218  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $B6:A21B  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A21E  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $B6:A221  STZ $1139,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A215, 0x11D5))); // $B6:A224  LDA $11D5,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0006);                             // $B6:A227  CMP #$0006
    if (kit_branch(cpu, 0xB6A215, !cpu->flag_c)) goto block_A231;        // $B6:A22A  BCC $A231

    KIT_BLOCK(0xB6A22C, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6A22C, cpu->flag_z)) goto block_A231;         // $B6:A22C  BEQ $A231

    KIT_BLOCK(0xB6A22E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $B6:A22E  LDA #$0006

block_A231:
    KIT_BLOCK(0xB6A231, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:A231  STA $11D5,X
    kit_lda16(cpu, 0x0002);                                              // $B6:A234  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1341), cpu->a);                       // $B6:A237  STA $1341,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:A23A  STZ $145D,X
    KIT_JSR(lbl::CODE_B6A241, 0xB6A23D);                                 // $B6:A23D  JSR $A241

block_A240:
    KIT_BLOCK(0xB6A240, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A240);                                                   // $B6:A240  RTS
}
