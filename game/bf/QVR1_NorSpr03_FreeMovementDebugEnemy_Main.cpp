// Main routine of sprite type $03, which lives only while $0535 is not 0
// (at 0 it removes itself through CODE_BDF6A9). It shows the frame number
// kept in $1375,X and runs the wide off-screen check; the sprite selected
// by $1E45 blinks: on frames with bit 1 of FrameCounter set its frame and
// pose words are 0 and no off-screen check runs.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// call sites and the RTLs at $BF:C656, $BF:C666 and $BF:C66B fix the
// instruction lengths.
//
// free bytes: $BF:C646 $BF:C64A $BF:C65E $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:C657 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:C63E block
// stated at: $BF:C643 block
// stated at: $BF:C64A block
// stated at: $BF:C652 JSL CODE_BDF4EE
// stated at: $BF:C656 block
// stated at: $BF:C656 RTL
// stated at: $BF:C657 block
// stated at: $BF:C65E block
// stated at: $BF:C666 RTL
// stated at: $BF:C667 block
// stated at: $BF:C667 JSL CODE_BDF6A9
// stated at: $BF:C66B block
// stated at: $BF:C66B RTL
//
// precision: reconstructed
//
//   $BF:C63E  AD 35 05     LDA $0535
//   $BF:C641  F0 24        BEQ $C667
//   $BF:C643  AD 45 1E     LDA $1E45
//   $BF:C646  C5 82        CMP $82
//   $BF:C648  F0 0D        BEQ $C657
//   $BF:C64A  A6 82        LDX $82
//   $BF:C64C  BD 75 13     LDA $1375,X
//   $BF:C64F  9D 11 0D     STA $0D11,X
//   $BF:C652  22 EE F4 BD  JSL $BD:F4EE
//   $BF:C656  6B           RTL
//   $BF:C657  A5 28        LDA $28
//   $BF:C659  29 02 00     AND #$0002
//   $BF:C65C  F0 EC        BEQ $C64A
//   $BF:C65E  A6 82        LDX $82
//   $BF:C660  9E 11 0D     STZ $0D11,X
//   $BF:C663  9E E5 0A     STZ $0AE5,X
//   $BF:C666  6B           RTL
//   $BF:C667  22 A9 F6 BD  JSL $BD:F6A9
//   $BF:C66B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr03_FreeMovementDebugEnemy_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr03_FreeMovementDebugEnemy_Main_M0X0", 0xBFC63E);

    KIT_BLOCK(0xBFC63E, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $BF:C63E  LDA $0535
    if (kit_branch(cpu, 0xBFC63E, cpu->flag_z)) goto block_C667;         // $BF:C641  BEQ $C667

    KIT_BLOCK(0xBFC643, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $BF:C643  LDA $1E45
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC643, 0x82))); // $BF:C646  CMP $82
    if (kit_branch(cpu, 0xBFC643, cpu->flag_z)) goto block_C657;         // $BF:C648  BEQ $C657

block_C64A:
    KIT_BLOCK(0xBFC64A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC64A, 0x82))); // $BF:C64A  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC64A, 0x1375)));  // $BF:C64C  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:C64F  STA $0D11,X
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFC652);                                 // $BF:C652  JSL $BD:F4EE

    KIT_BLOCK(0xBFC656, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC656);                                                   // $BF:C656  RTL

block_C657:
    KIT_BLOCK(0xBFC657, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC657, 0x28))); // $BF:C657  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0002);                                      // $BF:C659  AND #$0002
    if (kit_branch(cpu, 0xBFC657, cpu->flag_z)) goto block_C64A;         // $BF:C65C  BEQ $C64A

    KIT_BLOCK(0xBFC65E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC65E, 0x82)));        // $BF:C65E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:C660  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:C663  STZ $0AE5,X
    KIT_RTL(0xBFC666);                                                   // $BF:C666  RTL

block_C667:
    KIT_BLOCK(0xBFC667, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6A9, 0xBFC667);                                 // $BF:C667  JSL $BD:F6A9

    KIT_BLOCK(0xBFC66B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC66B);                                                   // $BF:C66B  RTL
}
