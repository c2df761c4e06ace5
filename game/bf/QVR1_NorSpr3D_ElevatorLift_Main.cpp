// Main routine of sprite type $3D, the elevator lift: moves by its speeds;
// while the 16-bit difference y - $01C0 is negative (y below $01C0, or
// $81C0 and up, where it wraps) it runs the contact step that lands the
// active hero; then the vertical leave-the-view test, a tail jump whose
// RTL returns to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EA0C $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EA09 block
// stated at: $BF:EA09 JSR Sprite_ApplyVelocity
// stated at: $BF:EA0C block
// stated at: $BF:EA16 block
// stated at: $BF:EA16 JSR CODE_BFEAD9
// stated at: $BF:EA19 block
// stated at: $BF:EA19 JML CODE_BDF849
//
// precision: reconstructed
//
//   $BF:EA09  20 75 B0     JSR $B075
//   $BF:EA0C  A6 82        LDX $82
//   $BF:EA0E  BD C1 0B     LDA $0BC1,X
//   $BF:EA11  C9 C0 01     CMP #$01C0
//   $BF:EA14  10 03        BPL $EA19
//   $BF:EA16  20 D9 EA     JSR $EAD9
//   $BF:EA19  5C 49 F8 BD  JML $BD:F849
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr3D_ElevatorLift_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr3D_ElevatorLift_Main_M0X0", 0xBFEA09);

    KIT_BLOCK(0xBFEA09, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFEA09);                        // $BF:EA09  JSR $B075

    KIT_BLOCK(0xBFEA0C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA0C, 0x82))); // $BF:EA0C  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA0C, 0x0BC1))); // $BF:EA0E  LDA $0BC1,X
    kit_cmp16(cpu, 0x01C0);                                              // $BF:EA11  CMP #$01C0
    if (kit_branch(cpu, 0xBFEA0C, !cpu->flag_n)) goto block_EA19;        // $BF:EA14  BPL $EA19

    KIT_BLOCK(0xBFEA16, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEAD9, 0xBFEA16);                                 // $BF:EA16  JSR $EAD9

block_EA19:
    KIT_BLOCK(0xBFEA19, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF849, 0xBFEA19);                                 // $BF:EA19  JML $BD:F849
}
