// Target-speed hero state: the reduced event check (events 1 and $20 end
// the frame after their reaction; any other pending event is dropped),
// the pad with input set $11, both speeds moved toward their targets at
// approach rate 2 (no gravity), the motion step with terrain collision,
// the state's contact test and the handling of the event word $1E2B.
// Entered by the hero state dispatcher's tail jump; its RTL returns into
// the sprite pass.
//
// free bytes: $BF:986D $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9862 block
// stated at: $BF:9862 JSR CODE_BFA38F
// stated at: $BF:9865 block
// stated at: $BF:9867 block
// stated at: $BF:986A JSR Player_ProcessInput
// stated at: $BF:986D block
// stated at: $BF:9875 JSL CODE_BFB18C
// stated at: $BF:9879 block
// stated at: $BF:987C JSR CODE_BFB1E5
// stated at: $BF:987F block
// stated at: $BF:987F JSL CODE_BF8667
// stated at: $BF:9883 block
// stated at: $BF:9883 JSR CODE_BF988A
// stated at: $BF:9886 block
// stated at: $BF:9886 JSR CODE_BF876C
// stated at: $BF:9889 block
// stated at: $BF:9889 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9862,
// $986A, $9875, $987C, $987F, $9883, $9886), resume points ($9865, $9867,
// $986D, $9879) and return at $9889 fix every instruction length.
//
//   $BF:9862  20 8F A3     JSR $A38F
//   $BF:9865  B0 22        BCS $9889
//   $BF:9867  A9 11 00     LDA #$0011
//   $BF:986A  20 7C B2     JSR $B27C
//   $BF:986D  A6 82        LDX $82
//   $BF:986F  A9 02 00     LDA #$0002
//   $BF:9872  9D D5 11     STA $11D5,X
//   $BF:9875  22 8C B1 BF  JSL $BF:B18C
//   $BF:9879  A9 02 00     LDA #$0002
//   $BF:987C  20 E5 B1     JSR $B1E5
//   $BF:987F  22 67 86 BF  JSL $BF:8667
//   $BF:9883  20 8A 98     JSR $988A
//   $BF:9886  20 6C 87     JSR $876C
//   $BF:9889  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9862_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9862_M0X0", 0xBF9862);

    KIT_BLOCK(0xBF9862, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF9862);                                 // $BF:9862  JSR $A38F

    KIT_BLOCK(0xBF9865, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9865, cpu->flag_c)) goto block_9889;         // $BF:9865  BCS $9889

    KIT_BLOCK(0xBF9867, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0011);                                              // $BF:9867  LDA #$0011
    KIT_JSR(lbl::Player_ProcessInput, 0xBF986A);                         // $BF:986A  JSR $B27C

    KIT_BLOCK(0xBF986D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF986D, 0x82))); // $BF:986D  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:986F  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:9872  STA $11D5,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBF9875);                                 // $BF:9875  JSL $BF:B18C

    KIT_BLOCK(0xBF9879, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:9879  LDA #$0002
    KIT_JSR(lbl::CODE_BFB1E5, 0xBF987C);                                 // $BF:987C  JSR $B1E5

    KIT_BLOCK(0xBF987F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8667, 0xBF987F);                                 // $BF:987F  JSL $BF:8667

    KIT_BLOCK(0xBF9883, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF988A, 0xBF9883);                                 // $BF:9883  JSR $988A

    KIT_BLOCK(0xBF9886, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9886);                                 // $BF:9886  JSR $876C

block_9889:
    KIT_BLOCK(0xBF9889, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9889);                                                   // $BF:9889  RTL
}
