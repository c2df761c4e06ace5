// Ceiling light (type $5A): frame step (CODE_B6BA57), the light's position
// into dp $DD/$DF for the VBlank's layer-3 effect, the off-screen check
// (CODE_BCBCA2); when that freed the slot, dp $DD = $FE00.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BA39 $B6:BA49 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BA3E $B6:BA54 $DD direct page, not absolute $00DD (shortest)
// free bytes: $B6:BA43 $DF direct page, not absolute $00DF (shortest)
// stated at: $B6:BA36 block
// stated at: $B6:BA39 block
// stated at: $B6:BA45 JSL CODE_BCBCA2
// stated at: $B6:BA49 block
// stated at: $B6:BA50 block
// stated at: $B6:BA51 block
// stated at: $B6:BA56 RTL
//
// precision: reconstructed
//
//   $B6:BA36  20 57 BA     JSR $BA57
//   $B6:BA39  A6 82        LDX $82
//   $B6:BA3B  BD 19 0B     LDA $0B19,X
//   $B6:BA3E  85 DD        STA $DD
//   $B6:BA40  BD C1 0B     LDA $0BC1,X
//   $B6:BA43  85 DF        STA $DF
//   $B6:BA45  22 A2 BC BC  JSL $BC:BCA2
//   $B6:BA49  A6 82        LDX $82
//   $B6:BA4B  BD 45 0D     LDA $0D45,X
//   $B6:BA4E  F0 01        BEQ $BA51
//   $B6:BA50  6B           RTL
//   $B6:BA51  A9 00 FE     LDA #$FE00
//   $B6:BA54  85 DD        STA $DD
//   $B6:BA56  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BA36_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BA36_M0X0", 0xB6BA36);

    KIT_BLOCK(0xB6BA36, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BA57, 0xB6BA36);                                 // $B6:BA36  JSR $BA57

    KIT_BLOCK(0xB6BA39, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x85, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA39, 0x82))); // $B6:BA39  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BA39, 0x0B19))); // $B6:BA3B  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BA39, 0xDD), cpu->a);                // $B6:BA3E  STA $DD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BA39, 0x0BC1)));  // $B6:BA40  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BA39, 0xDF), cpu->a);                // $B6:BA43  STA $DF
    KIT_JSL(lbl::CODE_BCBCA2, 0xB6BA45);                                 // $B6:BA45  JSL $BC:BCA2

    KIT_BLOCK(0xB6BA49, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA49, 0x82))); // $B6:BA49  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BA49, 0x0D45)));  // $B6:BA4B  LDA $0D45,X
    if (kit_branch(cpu, 0xB6BA49, cpu->flag_z)) goto block_BA51;         // $B6:BA4E  BEQ $BA51

    KIT_BLOCK(0xB6BA50, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BA50);                                                   // $B6:BA50  RTL

block_BA51:
    KIT_BLOCK(0xB6BA51, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                                              // $B6:BA51  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BA51, 0xDD), cpu->a);                // $B6:BA54  STA $DD
    KIT_RTL(0xB6BA56);                                                   // $B6:BA56  RTL
}
