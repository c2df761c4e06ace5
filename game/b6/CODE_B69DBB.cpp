// Minecart: the full track step with the companion's grace and the crash effects. $1631,X kept on
// the stack over the ground, track, frame, rider-frame and rider-position steps and the off-screen
// check; a freed slot (type 0) clears the byte $1E10 (8-bit store) and the steps go on; the linked
// sprite's grace counter := 2 x $14F9,X - $14C5,X; the kept distance goes to the landing effects,
// then the collision test. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9DF8) fixes their length.
// free bytes: $B6:9DBB-$9DBC LDX $82 direct page (shortest)
// free bytes: $B6:9DD4-$9DD5 LDX $82 direct page (shortest)
// stated at: $B6:9DC1 JSR CODE_B6A38F
// stated at: $B6:9DC4 JSR CODE_B6A249
// stated at: $B6:9DC7 JSR CODE_B6A2FC
// stated at: $B6:9DCA JSR CODE_B6A0CB
// stated at: $B6:9DCD JSR CODE_B6A01F
// stated at: $B6:9DD0 JSL CODE_BDF4BA
// stated at: $B6:9DF1 JSR CODE_B6A523
// stated at: $B6:9DF4 JSR CODE_B6A695
// stated at: $B6:9DF7 RTL
//
// precision: reconstructed
//
//   $B6:9DBB  A6 82        LDX $82
//   $B6:9DBD  BD 31 16     LDA $1631,X
//   $B6:9DC0  48           PHA
//   $B6:9DC1  20 8F A3     JSR $A38F
//   $B6:9DC4  20 49 A2     JSR $A249
//   $B6:9DC7  20 FC A2     JSR $A2FC
//   $B6:9DCA  20 CB A0     JSR $A0CB
//   $B6:9DCD  20 1F A0     JSR $A01F
//   $B6:9DD0  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9DD4  A6 82        LDX $82
//   $B6:9DD6  BD 45 0D     LDA $0D45,X
//   $B6:9DD9  D0 07        BNE $9DE2
//   $B6:9DDB  E2 20        SEP #$20
//   $B6:9DDD  9C 10 1E     STZ $1E10
//   $B6:9DE0  C2 20        REP #$20
//   $B6:9DE2  BC 75 13     LDY $1375,X
//   $B6:9DE5  BD F9 14     LDA $14F9,X
//   $B6:9DE8  0A           ASL A
//   $B6:9DE9  38           SEC
//   $B6:9DEA  FD C5 14     SBC $14C5,X
//   $B6:9DED  99 F9 14     STA $14F9,Y
//   $B6:9DF0  68           PLA
//   $B6:9DF1  20 23 A5     JSR $A523
//   $B6:9DF4  20 95 A6     JSR $A695
//   $B6:9DF7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69DBB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69DBB_M0X0", 0xB69DBB);

    KIT_BLOCK(0xB69DBB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69DBB, 0x82))); // $B6:9DBB  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DBB, 0x1631)));  // $B6:9DBD  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9DC0  PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69DC1);                                 // $B6:9DC1  JSR $A38F

    KIT_BLOCK(0xB69DC4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69DC4);                                 // $B6:9DC4  JSR $A249

    KIT_BLOCK(0xB69DC7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69DC7);                                 // $B6:9DC7  JSR $A2FC

    KIT_BLOCK(0xB69DCA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69DCA);                                 // $B6:9DCA  JSR $A0CB

    KIT_BLOCK(0xB69DCD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69DCD);                                 // $B6:9DCD  JSR $A01F

    KIT_BLOCK(0xB69DD0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69DD0);                                 // $B6:9DD0  JSL $BD:F4BA

    KIT_BLOCK(0xB69DD4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69DD4, 0x82))); // $B6:9DD4  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DD4, 0x0D45)));  // $B6:9DD6  LDA $0D45,X
    if (kit_branch(cpu, 0xB69DD4, !cpu->flag_z)) goto block_9DE2;        // $B6:9DD9  BNE $9DE2

    KIT_BLOCK(0xB69DDB, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}));
    kit_sep(cpu, 0x20);                                                  // $B6:9DDB  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x1E10), 0);                               // $B6:9DDD  STZ $1E10
    kit_rep(cpu, 0x20);                                                  // $B6:9DE0  REP #$20

block_9DE2:
    KIT_BLOCK(0xB69DE2, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x0A, 0x38, 0xFD, 0x99, 0x68, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DE2, 0x1375))); // $B6:9DE2  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DE2, 0x14F9))); // $B6:9DE5  LDA $14F9,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:9DE8  ASL A
    kit_sec(cpu);                                                        // $B6:9DE9  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DE2, 0x14C5))); // $B6:9DEA  SBC $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $B6:9DED  STA $14F9,Y
    kit_pla16(cpu);                                                      // $B6:9DF0  PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69DF1);                                 // $B6:9DF1  JSR $A523

    KIT_BLOCK(0xB69DF4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A695, 0xB69DF4);                                 // $B6:9DF4  JSR $A695

    KIT_BLOCK(0xB69DF7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69DF7);                                                   // $B6:9DF7  RTL
}
