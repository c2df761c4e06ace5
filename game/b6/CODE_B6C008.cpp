// Light-switch barrel, state 1 (hold-off): while the timer $13E9 is not
// negative it is decremented (33 frames from $0020); afterwards the overlap
// test runs each frame and the first frame without a touch returns the
// barrel to state 0. Frame and palette choice, RTL.
//
// Bytes reconstructed from the routine's steps; the block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:C008 $B6:C021 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:C012 BRA, not JMP (shortest)
// stated at: $B6:C008 block
// stated at: $B6:C00F block
// stated at: $B6:C014 block
// stated at: $B6:C014 JSL Sprite_ComputeHitbox
// stated at: $B6:C018 block
// stated at: $B6:C01B JSL CODE_BBA574
// stated at: $B6:C01F block
// stated at: $B6:C021 block
// stated at: $B6:C026 block
// stated at: $B6:C026 JSR CODE_B6C03F
// stated at: $B6:C029 block
//
// precision: reconstructed
//
//   $B6:C008  A6 82        LDX $82
//   $B6:C00A  BD E9 13     LDA $13E9,X
//   $B6:C00D  30 05        BMI $C014
//   $B6:C00F  DE E9 13     DEC $13E9,X
//   $B6:C012  80 12        BRA $C026
//   $B6:C014  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:C018  A9 41 00     LDA #$0041
//   $B6:C01B  22 74 A5 BB  JSL $BB:A574
//   $B6:C01F  B0 05        BCS $C026
//   $B6:C021  A6 82        LDX $82
//   $B6:C023  DE 29 10     DEC $1029,X
//   $B6:C026  20 3F C0     JSR $C03F
//   $B6:C029  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C008_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C008_M0X0", 0xB6C008);

    KIT_BLOCK(0xB6C008, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C008, 0x82))); // $B6:C008  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C008, 0x13E9)));  // $B6:C00A  LDA $13E9,X
    if (kit_branch(cpu, 0xB6C008, cpu->flag_n)) goto block_C014;         // $B6:C00D  BMI $C014

    KIT_BLOCK(0xB6C00F, kit_cycles(kW16, kW16, {0xDE, 0x80}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:C00F  DEC $13E9,X
    goto block_C026;                                                     // $B6:C012  BRA $C026

block_C014:
    KIT_BLOCK(0xB6C014, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6C014);                        // $B6:C014  JSL $BB:A4D5

    KIT_BLOCK(0xB6C018, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:C018  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6C01B);                                 // $B6:C01B  JSL $BB:A574

    KIT_BLOCK(0xB6C01F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6C01F, cpu->flag_c)) goto block_C026;         // $B6:C01F  BCS $C026

    KIT_BLOCK(0xB6C021, kit_cycles(kW16, kW16, {0xA6, 0xDE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C021, 0x82))); // $B6:C021  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:C023  DEC $1029,X

block_C026:
    KIT_BLOCK(0xB6C026, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C03F, 0xB6C026);                                 // $B6:C026  JSR $C03F

    KIT_BLOCK(0xB6C029, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C029);                                                   // $B6:C029  RTL
}
