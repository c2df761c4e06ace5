// Animation-script routine chaining a hero action: when FrameCounter -
// $16A1,Y (the hero's frame stamp) is below $0014 by bit 15 of the
// difference after CMP, the action start CODE_BFBD4F and CODE_BFBDA9 (state
// $0012, hero animation $18) run; otherwise nothing.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:9267-$927D, the routine's stated addresses
// free bytes: $BE:9267 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:9269 $28 direct page, not absolute $0028 (shortest)
// stated at: $BE:9274 RTL
// stated at: $BE:9275 JSL CODE_BFBD4F
// stated at: $BE:9279 JSL CODE_BFBDA9
// stated at: $BE:927D RTL
//
// precision: reconstructed
//
//   $BE:9267  A4 84        LDY $84  // cycles 20
//   $BE:9269  A5 28        LDA $28
//   $BE:926B  38           SEC
//   $BE:926C  F9 A1 16     SBC $16A1,Y
//   $BE:926F  C9 14 00     CMP #$0014
//   $BE:9272  30 01        BMI $9275
//   $BE:9274  6B           RTL
//   $BE:9275  22 4F BD BF  JSL $BF:BD4F
//   $BE:9279  22 A9 BD BF  JSL $BF:BDA9
//   $BE:927D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9267_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9267_M0X0", 0xBE9267);

    KIT_BLOCK(0xBE9267, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0x38, 0xF9, 0xC9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9267, 0x84))); // $BE:9267  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9267, 0x28))); // $BE:9269  LDA $28
    kit_sec(cpu);                                                        // $BE:926B  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE9267, 0x16A1))); // $BE:926C  SBC $16A1,Y
    kit_cmp16(cpu, 0x0014);                                              // $BE:926F  CMP #$0014
    if (kit_branch(cpu, 0xBE9267, cpu->flag_n)) goto block_9275;         // $BE:9272  BMI $9275

    KIT_BLOCK(0xBE9274, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9274);                                                   // $BE:9274  RTL

block_9275:
    KIT_BLOCK(0xBE9275, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFBD4F, 0xBE9275);                                 // $BE:9275  JSL $BF:BD4F

    KIT_BLOCK(0xBE9279, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFBDA9, 0xBE9279);                                 // $BE:9279  JSL $BF:BDA9

    KIT_BLOCK(0xBE927D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE927D);                                                   // $BE:927D  RTL
}
