// Minecart, state 11 with a companion, retried until its spawn succeeds: every run resets the cart
// into state 11, requests sound $23 through two entries, stores the byte $1E10 := $FF (8-bit
// accumulator for that store), runs the ground, track, frame and off-screen steps and spawns the
// companion (CODE_B6A660). A failed spawn (carry set) lowers the state to 10, so the next frame
// repeats it all; a spawned companion gets collision class 0 and the cart's grace words become 8.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9DBB) fixes their length.
// free bytes: $B6:9DB5-$9DB6 LDX $82 direct page (shortest)
// stated at: $B6:9D75 JSR CODE_B69FA9
// stated at: $B6:9D7B JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:9D82 JSL Sound_QueueSFX_Far
// stated at: $B6:9D8F JSL CODE_BFFB46
// stated at: $B6:9D93 JSR CODE_B6A249
// stated at: $B6:9D96 JSR CODE_B6A2FC
// stated at: $B6:9D99 JSL CODE_BDF4BA
// stated at: $B6:9D9D JSR CODE_B6A660
// stated at: $B6:9DB4 RTL
// stated at: $B6:9DBA RTL
//
// precision: reconstructed
//
//   $B6:9D72  A9 0B 00     LDA #$000B
//   $B6:9D75  20 A9 9F     JSR $9FA9
//   $B6:9D78  A9 23 00     LDA #$0023
//   $B6:9D7B  22 F6 FA BF  JSL $BF:FAF6
//   $B6:9D7F  A9 23 00     LDA #$0023
//   $B6:9D82  22 09 FB BF  JSL $BF:FB09
//   $B6:9D86  E2 20        SEP #$20
//   $B6:9D88  A9 FF        LDA #$FF
//   $B6:9D8A  8D 10 1E     STA $1E10
//   $B6:9D8D  C2 20        REP #$20
//   $B6:9D8F  22 46 FB BF  JSL $BF:FB46
//   $B6:9D93  20 49 A2     JSR $A249
//   $B6:9D96  20 FC A2     JSR $A2FC
//   $B6:9D99  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9D9D  20 60 A6     JSR $A660
//   $B6:9DA0  B0 13        BCS $9DB5
//   $B6:9DA2  BC 75 13     LDY $1375,X
//   $B6:9DA5  A9 00 00     LDA #$0000
//   $B6:9DA8  99 A1 11     STA $11A1,Y
//   $B6:9DAB  A9 08 00     LDA #$0008
//   $B6:9DAE  9D C5 14     STA $14C5,X
//   $B6:9DB1  9D F9 14     STA $14F9,X
//   $B6:9DB4  6B           RTL
//   $B6:9DB5  A6 82        LDX $82
//   $B6:9DB7  DE 29 10     DEC $1029,X
//   $B6:9DBA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69D72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69D72_M0X0", 0xB69D72);

    KIT_BLOCK(0xB69D72, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000B);                                              // $B6:9D72  LDA #$000B
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D75);                                 // $B6:9D75  JSR $9FA9

    KIT_BLOCK(0xB69D78, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0023);                                              // $B6:9D78  LDA #$0023
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB69D7B);                      // $B6:9D7B  JSL $BF:FAF6

    KIT_BLOCK(0xB69D7F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0023);                                              // $B6:9D7F  LDA #$0023
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB69D82);                          // $B6:9D82  JSL $BF:FB09

    KIT_BLOCK(0xB69D86, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_sep(cpu, 0x20);                                                  // $B6:9D86  SEP #$20
    kit_lda8(cpu, 0xFF);                                                 // $B6:9D88  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x1E10), cpu->a);                          // $B6:9D8A  STA $1E10
    kit_rep(cpu, 0x20);                                                  // $B6:9D8D  REP #$20
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D8F);                                 // $B6:9D8F  JSL $BF:FB46

    KIT_BLOCK(0xB69D93, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69D93);                                 // $B6:9D93  JSR $A249

    KIT_BLOCK(0xB69D96, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D96);                                 // $B6:9D96  JSR $A2FC

    KIT_BLOCK(0xB69D99, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D99);                                 // $B6:9D99  JSL $BD:F4BA

    KIT_BLOCK(0xB69D9D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A660, 0xB69D9D);                                 // $B6:9D9D  JSR $A660

    KIT_BLOCK(0xB69DA0, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69DA0, cpu->flag_c)) goto block_9DB5;         // $B6:9DA0  BCS $9DB5

    KIT_BLOCK(0xB69DA2, kit_cycles(kW16, kW16, {0xBC, 0xA9, 0x99, 0xA9, 0x9D, 0x9D, 0x6B}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69DA2, 0x1375))); // $B6:9DA2  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:9DA5  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:9DA8  STA $11A1,Y
    kit_lda16(cpu, 0x0008);                                              // $B6:9DAB  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:9DAE  STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:9DB1  STA $14F9,X
    KIT_RTL(0xB69DB4);                                                   // $B6:9DB4  RTL

block_9DB5:
    KIT_BLOCK(0xB69DB5, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69DB5, 0x82))); // $B6:9DB5  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:9DB7  DEC $1029,X
    KIT_RTL(0xB69DBA);                                                   // $B6:9DBA  RTL
}
