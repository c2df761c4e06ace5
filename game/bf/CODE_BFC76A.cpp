// Contact test with the from-above rule for animation $17 only: box,
// overlap search (mask 1); no overlap returns with the search's clear carry;
// a hero in animation $17 goes to CODE_BFC75A, any other to the contact
// handler CODE_BFC745.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C778 $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:C784 BRA, not JMP (shortest)
// stated at: $BF:C76A block
// stated at: $BF:C76A JSL Sprite_ComputeHitbox
// stated at: $BF:C76E block
// stated at: $BF:C771 JSL CODE_BBA574
// stated at: $BF:C775 block
// stated at: $BF:C777 block
// stated at: $BF:C777 RTS
// stated at: $BF:C778 block
// stated at: $BF:C782 BEQ
// stated at: $BF:C784 block
//
// precision: reconstructed
//
//   $BF:C76A  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:C76E  A9 01 00     LDA #$0001
//   $BF:C771  22 74 A5 BB  JSL $BB:A574
//   $BF:C775  B0 01        BCS $C778
//   $BF:C777  60           RTS
//   $BF:C778  A6 88        LDX $88
//   $BF:C77A  CA           DEX
//   $BF:C77B  CA           DEX
//   $BF:C77C  BD AD 16     LDA $16AD,X
//   $BF:C77F  C9 17 00     CMP #$0017
//   $BF:C782  F0 D6        BEQ $C75A
//   $BF:C784  80 BF        BRA $C745
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC76A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC76A_M0X0", 0xBFC76A);

    KIT_BLOCK(0xBFC76A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFC76A);                        // $BF:C76A  JSL $BB:A4D5

    KIT_BLOCK(0xBFC76E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:C76E  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFC771);                                 // $BF:C771  JSL $BB:A574

    KIT_BLOCK(0xBFC775, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC775, cpu->flag_c)) goto block_C778;         // $BF:C775  BCS $C778

    KIT_BLOCK(0xBFC777, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC777);                                                   // $BF:C777  RTS

block_C778:
    KIT_BLOCK(0xBFC778, kit_cycles(kW16, kW16, {0xA6, 0xCA, 0xCA, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC778, 0x88))); // $BF:C778  LDX $88
    kit_dex16<kNoFlags>(cpu);                                            // $BF:C77A  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BF:C77B  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC778, 0x16AD))); // $BF:C77C  LDA $16AD,X
    kit_cmp16(cpu, 0x0017);                                              // $BF:C77F  CMP #$0017
    if (kit_branch(cpu, 0xBFC778, cpu->flag_z)) KIT_JMP(lbl::CODE_BFC75A, 0xBFC782); // $BF:C782  BEQ $C75A

    KIT_BLOCK(0xBFC784, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFC745, 0xBFC784);                                 // $BF:C784  BRA $C745
}
