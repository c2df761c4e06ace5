// Hero state moving under input set 7: the hit events first (an event that
// takes over the frame ends it), then the input step with A = 7, the hero
// physics step, the slope speed offset and the sideways terrain probe, in
// that order, with no state test after the input step. Entered by the hero
// state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9F61-$9F77, up to the next label CODE_BF9F78
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9F61  20 F7 A0     JSR $A0F7
//   $BF:9F64  90 01        BCC $9F67
//   $BF:9F66  6B           RTL
//   $BF:9F67  A9 07 00     LDA #$0007
//   $BF:9F6A  20 7C B2     JSR $B27C
//   $BF:9F6D  22 84 85 BF  JSL $BF:8584
//   $BF:9F71  20 75 A5     JSR $A575
//   $BF:9F74  20 DA A4     JSR $A4DA
//   $BF:9F77  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9F61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9F61_M0X0", 0xBF9F61);

    KIT_BLOCK(0xBF9F61, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9F61);               // $BF:9F61  JSR $A0F7

    KIT_BLOCK(0xBF9F64, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9F64, !cpu->flag_c)) goto block_9F67; // $BF:9F64  BCC $9F67

    KIT_BLOCK(0xBF9F66, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F66);                                            // $BF:9F66  RTL

block_9F67:
    KIT_BLOCK(0xBF9F67, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0007);                                       // $BF:9F67  LDA #$0007
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9F6A);                  // $BF:9F6A  JSR $B27C

    KIT_BLOCK(0xBF9F6D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF9F6D);                          // $BF:9F6D  JSL $BF:8584

    KIT_BLOCK(0xBF9F71, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBF9F71);                          // $BF:9F71  JSR $A575

    KIT_BLOCK(0xBF9F74, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4DA, 0xBF9F74);                          // $BF:9F74  JSR $A4DA

    KIT_BLOCK(0xBF9F77, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F77);                                            // $BF:9F77  RTL
}
