// Contact test of the target-speed state: computes the hero's box from
// hitbox record $0F and searches for a sprite whose collision class shares
// a bit with $22 and whose box overlaps. A sprite found in a slot other
// than the heroes' (offsets below 6) and the hero's own mount starts the
// hand-over to state $4C.
//
// free bytes: $BF:989A $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:989C $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:988A block
// stated at: $BF:988D JSL CODE_BBA4C8
// stated at: $BF:9891 block
// stated at: $BF:9894 JSL CODE_BBA58D
// stated at: $BF:9898 block
// stated at: $BF:989A block
// stated at: $BF:98A3 block
// stated at: $BF:98A8 block
// stated at: $BF:98A8 JSR CODE_BF98AC
// stated at: $BF:98AB block
// stated at: $BF:98AB RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($988D,
// $9894, $98A8), resume points ($9891, $9898, $989A, $98A3) and return at
// $98AB fix every instruction length: the slot test is CMP #$0006 with
// BMI, the mount test CMP $0512,X with BEQ (X = HeroIndex).
//
//   $BF:988A  A9 0F 00     LDA #$000F
//   $BF:988D  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:9891  A9 22 00     LDA #$0022
//   $BF:9894  22 8D A5 BB  JSL $BB:A58D
//   $BF:9898  90 11        BCC $98AB
//   $BF:989A  A6 84        LDX $84
//   $BF:989C  A5 88        LDA $88
//   $BF:989E  C9 06 00     CMP #$0006
//   $BF:98A1  30 08        BMI $98AB
//   $BF:98A3  DD 12 05     CMP $0512,X
//   $BF:98A6  F0 03        BEQ $98AB
//   $BF:98A8  20 AC 98     JSR $98AC
//   $BF:98AB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF988A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF988A_M0X0", 0xBF988A);

    KIT_BLOCK(0xBF988A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000F);                                              // $BF:988A  LDA #$000F
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF988D);                                 // $BF:988D  JSL $BB:A4C8

    KIT_BLOCK(0xBF9891, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0022);                                              // $BF:9891  LDA #$0022
    KIT_JSL(lbl::CODE_BBA58D, 0xBF9894);                                 // $BF:9894  JSL $BB:A58D

    KIT_BLOCK(0xBF9898, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9898, !cpu->flag_c)) goto block_98AB;        // $BF:9898  BCC $98AB

    KIT_BLOCK(0xBF989A, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF989A, 0x84))); // $BF:989A  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF989A, 0x88))); // $BF:989C  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:989E  CMP #$0006
    if (kit_branch(cpu, 0xBF989A, cpu->flag_n)) goto block_98AB;         // $BF:98A1  BMI $98AB

    KIT_BLOCK(0xBF98A3, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF98A3, 0x0512)));  // $BF:98A3  CMP $0512,X
    if (kit_branch(cpu, 0xBF98A3, cpu->flag_z)) goto block_98AB;         // $BF:98A6  BEQ $98AB

    KIT_BLOCK(0xBF98A8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF98AC, 0xBF98A8);                                 // $BF:98A8  JSR $98AC

block_98AB:
    KIT_BLOCK(0xBF98AB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF98AB);                                                   // $BF:98AB  RTS
}
