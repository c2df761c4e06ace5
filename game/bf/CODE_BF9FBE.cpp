// Float-away hero state: the window test (CODE_BDF7D0) on the position the
// previous frame left; outside the activity window the hero is hidden and
// put into state $0C (CODE_BF8DD8) without moving; inside, the gravity
// override (bit 1 of the hero flags, amount +8 in $16F9) is set again, and
// the gravity-and-motion step without terrain collision, the animation rate
// and the animation step run. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths: the path inside
// the window runs on from the test (its calls stated at $BF:9FD9, $BF:9FDD
// and $BF:9FE0), and the carry path lies at the end.
// extent: $BF:9FBE-$9FE8, up to the next label CODE_BF9FE9
// free bytes: none
//
// stated at: $BF:9FD9 JSL CODE_BF8573
// stated at: $BF:9FDD JSR CODE_BFAA82
// stated at: $BF:9FE0 JSL Anim_Advance
//
// precision: reconstructed
//
//   $BF:9FBE  A6 82        LDX $82
//   $BF:9FC0  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:9FC4  B0 1F        BCS $9FE5
//   $BF:9FC6  A6 82        LDX $82
//   $BF:9FC8  A4 84        LDY $84
//   $BF:9FCA  B9 99 16     LDA $1699,Y
//   $BF:9FCD  09 02 00     ORA #$0002
//   $BF:9FD0  99 99 16     STA $1699,Y
//   $BF:9FD3  A9 08 00     LDA #$0008
//   $BF:9FD6  99 F9 16     STA $16F9,Y
//   $BF:9FD9  22 73 85 BF  JSL $BF:8573
//   $BF:9FDD  20 82 AA     JSR $AA82
//   $BF:9FE0  22 E1 80 BE  JSL $BE:80E1
//   $BF:9FE4  6B           RTL
//   $BF:9FE5  20 D8 8D     JSR $8DD8
//   $BF:9FE8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9FBE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9FBE_M0X0", 0xBF9FBE);

    KIT_BLOCK(0xBF9FBE, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FBE, 0x82)));        // $BF:9FBE  LDX $82
    KIT_JSL(lbl::CODE_BDF7D0, 0xBF9FC0);                                 // $BF:9FC0  JSL $BD:F7D0

    KIT_BLOCK(0xBF9FC4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9FC4, cpu->flag_c)) goto block_9FE5;         // $BF:9FC4  BCS $9FE5

    KIT_BLOCK(0xBF9FC6, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x09, 0x99, 0xA9, 0x99, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FC6, 0x82))); // $BF:9FC6  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FC6, 0x84))); // $BF:9FC8  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9FC6, 0x1699))); // $BF:9FCA  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0002);                                    // $BF:9FCD  ORA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9FD0  STA $1699,Y
    kit_lda16(cpu, 0x0008);                                              // $BF:9FD3  LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:9FD6  STA $16F9,Y
    KIT_JSL(lbl::CODE_BF8573, 0xBF9FD9);                                 // $BF:9FD9  JSL $BF:8573

    KIT_BLOCK(0xBF9FDD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAA82, 0xBF9FDD);                                 // $BF:9FDD  JSR $AA82

    KIT_BLOCK(0xBF9FE0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9FE0);                                // $BF:9FE0  JSL $BE:80E1

    KIT_BLOCK(0xBF9FE4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9FE4);                                                   // $BF:9FE4  RTL

block_9FE5:
    KIT_BLOCK(0xBF9FE5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8DD8, 0xBF9FE5);                                 // $BF:9FE5  JSR $8DD8

    KIT_BLOCK(0xBF9FE8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9FE8);                                                   // $BF:9FE8  RTL
}
