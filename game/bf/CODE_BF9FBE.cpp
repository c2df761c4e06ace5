// Float-away hero state: the window test (CODE_BDF7D0) on the position the
// previous frame left; outside the activity window the hero is hidden and
// put into state $0C (CODE_BF8DD8) without moving; inside, the gravity
// override (bit 1 of the hero flags, amount +8 in $16F9) is set again, and
// the gravity-and-motion step without terrain collision, the animation rate
// and the animation step run. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9FBE-$9FE8, up to the next label CODE_BF9FE9
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9FBE  A6 82        LDX $82
//   $BF:9FC0  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:9FC4  90 04        BCC $9FCA
//   $BF:9FC6  20 D8 8D     JSR $8DD8
//   $BF:9FC9  6B           RTL
//   $BF:9FCA  A6 82        LDX $82
//   $BF:9FCC  A4 84        LDY $84
//   $BF:9FCE  B9 99 16     LDA $1699,Y
//   $BF:9FD1  09 02 00     ORA #$0002
//   $BF:9FD4  99 99 16     STA $1699,Y
//   $BF:9FD7  A9 08 00     LDA #$0008
//   $BF:9FDA  99 F9 16     STA $16F9,Y
//   $BF:9FDD  22 73 85 BF  JSL $BF:8573
//   $BF:9FE1  20 82 AA     JSR $AA82
//   $BF:9FE4  22 E1 80 BE  JSL $BE:80E1
//   $BF:9FE8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9FBE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9FBE_M0X0", 0xBF9FBE);

    KIT_BLOCK(0xBF9FBE, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FBE, 0x82)));        // $BF:9FBE  LDX $82
    KIT_JSL(lbl::CODE_BDF7D0, 0xBF9FC0);                                 // $BF:9FC0  JSL $BD:F7D0

    KIT_BLOCK(0xBF9FC4, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9FC4, !cpu->flag_c)) goto block_9FCA;        // $BF:9FC4  BCC $9FCA

    KIT_BLOCK(0xBF9FC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8DD8, 0xBF9FC6);                                 // $BF:9FC6  JSR $8DD8

    KIT_BLOCK(0xBF9FC9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9FC9);                                                   // $BF:9FC9  RTL

block_9FCA:
    KIT_BLOCK(0xBF9FCA, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x09, 0x99, 0xA9, 0x99, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FCA, 0x82))); // $BF:9FCA  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FCA, 0x84))); // $BF:9FCC  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9FCA, 0x1699))); // $BF:9FCE  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0002);                                    // $BF:9FD1  ORA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9FD4  STA $1699,Y
    kit_lda16(cpu, 0x0008);                                              // $BF:9FD7  LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F9), cpu->a);                       // $BF:9FDA  STA $16F9,Y
    KIT_JSL(lbl::CODE_BF8573, 0xBF9FDD);                                 // $BF:9FDD  JSL $BF:8573

    KIT_BLOCK(0xBF9FE1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAA82, 0xBF9FE1);                                 // $BF:9FE1  JSR $AA82

    KIT_BLOCK(0xBF9FE4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9FE4);                                // $BF:9FE4  JSL $BE:80E1

    KIT_BLOCK(0xBF9FE8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9FE8);                                                   // $BF:9FE8  RTL
}
