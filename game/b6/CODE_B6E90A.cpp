// Step-script boss, run to the target: the contact test CODE_BFC6EE (carry not used), then the run
// step CODE_B6F006 (X = the boss on return); not there yet (carry clear): the long jump to
// Anim_Advance. Arrived (carry set, the boss standing on its target x): the sub-state on by one,
// the flip bit inverted, and the long jump to Anim_Start starts animation $1A9.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E92A exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E90A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E90E  20 06 F0     JSR $F006
//   $B6:E911  B0 04        BCS $E917
//   $B6:E913  5C E1 80 BE  JML $BE:80E1
//   $B6:E917  FE 2D 15     INC $152D,X
//   $B6:E91A  BD 69 0C     LDA $0C69,X
//   $B6:E91D  49 00 40     EOR #$4000
//   $B6:E920  9D 69 0C     STA $0C69,X
//   $B6:E923  A9 A9 01     LDA #$01A9
//   $B6:E926  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E90A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E90A_M0X0", 0xB6E90A);

    KIT_BLOCK(0xB6E90A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E90A);                                 // $B6:E90A  JSL $BF:C6EE

    KIT_BLOCK(0xB6E90E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F006, 0xB6E90E);                                 // $B6:E90E  JSR $F006

    KIT_BLOCK(0xB6E911, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E911, cpu->flag_c)) goto block_E917;         // $B6:E911  BCS $E917

    KIT_BLOCK(0xB6E913, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E913);                                // $B6:E913  JML $BE:80E1

block_E917:
    KIT_BLOCK(0xB6E917, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x49, 0x9D, 0xA9, 0x5C}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E917  INC $152D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E917, 0x0C69))); // $B6:E91A  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:E91D  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E920  STA $0C69,X
    kit_lda16(cpu, 0x01A9);                                              // $B6:E923  LDA #$01A9
    KIT_JML(lbl::Anim_Start, 0xB6E926);                                  // $B6:E926  JML $BE:80AF
}
