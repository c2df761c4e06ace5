// Hero state $26, the hero on a swinging rope (the sprite whose slot the
// ride word $1B01 holds, type $31). Hit events first (a handled event leaves
// by the RTL at $9583); then bit 7 of GameStateFlags is set. A rope of
// another type ends the ride with state 0 only (the animation stays), and no
// physics step runs. Otherwise the hero's animation rate $1139 is stopped,
// bit 14 of its attribute word (the facing) cleared, the pad read with input
// set $0A, the physics step without gravity and the post-step CODE_BF876C
// run, and the camera offset $1A69 is left at 0.
//
// The two blocks at $9567 and $9571 hold, besides the load of X from
// CurrentSpriteSlot and their call, bytes that are not known (4 and 9
// bytes, $9569-$956C and $9573-$957B), with no effect of their own that the
// routine's description gives. The listing is partial: the return from the
// input step at $9567 hands the frame to the interpreter, which runs the
// cartridge's own code through both blocks; the calls the steps place in
// them ($956D, $957C) are listed on their own. Every other byte is
// reconstructed from the steps and fits their block addresses.
// extent: $BF:9538-$9589, the routine's stated addresses
// gap: $BF:9571-$957B the second unknown stretch, run by the interpreter after the call at $BF:956D
// free bytes: $BF:9549 $BF:9553 $BF:9584 LDY $82, LDX $82 direct page (shortest)
// stated at: $BF:9538 JSR Player_HandleHitEvents
// stated at: $BF:9564 JSR Player_ProcessInput
// stated at: $BF:956D JSL CODE_BF8587
// stated at: $BF:957C JSR CODE_BF876C
// stated at: $BF:9582 RTL
// stated at: $BF:9583 RTL
// stated at: $BF:9589 RTL
//
// precision: reconstructed
//
//   $BF:9538  20 F7 A0     JSR $A0F7
//   $BF:953B  B0 46        BCS $9583
//   $BF:953D  A9 80 00     LDA #$0080
//   $BF:9540  0D 79 05     ORA $0579
//   $BF:9543  8D 79 05     STA $0579
//   $BF:9546  AE 01 1B     LDX $1B01
//   $BF:9549  A4 82        LDY $82
//   $BF:954B  BD 45 0D     LDA $0D45,X
//   $BF:954E  C9 31 00     CMP #$0031
//   $BF:9551  D0 31        BNE $9584
//   $BF:9553  A6 82        LDX $82
//   $BF:9555  9E 39 11     STZ $1139,X
//   $BF:9558  BD 69 0C     LDA $0C69,X
//   $BF:955B  29 FF BF     AND #$BFFF
//   $BF:955E  9D 69 0C     STA $0C69,X
//   $BF:9561  A9 0A 00     LDA #$000A
//   $BF:9564  20 7C B2     JSR $B27C  // interpret
//
//   $BF:956D  22 87 85 BF  JSL $BF:8587
//
//   $BF:957C  20 6C 87     JSR $876C
//   $BF:957F  9C 69 1A     STZ $1A69
//   $BF:9582  6B           RTL
//   $BF:9583  6B           RTL
//   $BF:9584  A6 82        LDX $82
//   $BF:9586  9E 29 10     STZ $1029,X
//   $BF:9589  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9538_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9538_M0X0", 0xBF9538);

    KIT_BLOCK(0xBF9538, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9538);                      // $BF:9538  JSR $A0F7

    KIT_BLOCK(0xBF953B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF953B, cpu->flag_c)) goto block_9583;         // $BF:953B  BCS $9583

    KIT_BLOCK(0xBF953D, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0xAE, 0xA4, 0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BF:953D  LDA #$0080
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9540  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9543  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:9546  LDX $1B01
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF953D, 0x82))); // $BF:9549  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF953D, 0x0D45))); // $BF:954B  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0031);                             // $BF:954E  CMP #$0031
    if (kit_branch(cpu, 0xBF953D, !cpu->flag_z)) goto block_9584;        // $BF:9551  BNE $9584

    KIT_BLOCK(0xBF9553, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9553, 0x82))); // $BF:9553  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BF:9555  STZ $1139,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9553, 0x0C69))); // $BF:9558  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:955B  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:955E  STA $0C69,X
    kit_lda16(cpu, 0x000A);                                              // $BF:9561  LDA #$000A
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9564);                         // $BF:9564  JSR $B27C
    KIT_JMP_OTHER(0xBF9567, 0xBF9567);                                   // the interpreter runs on from $BF:9567

block_9583:
    KIT_BLOCK(0xBF9583, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9583);                                                   // $BF:9583  RTL

block_9584:
    KIT_BLOCK(0xBF9584, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9584, 0x82)));        // $BF:9584  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:9586  STZ $1029,X
    KIT_RTL(0xBF9589);                                                   // $BF:9589  RTL
}
