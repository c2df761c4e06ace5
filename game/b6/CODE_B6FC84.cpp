// Vertical-rope hero band test (X = the rope, Y = the hero): with a
// band-record number $14F9 of 0 it returns the caller's carry; otherwise
// record n of the table at $B6:9365 (8 bytes each) gives two bands, and the
// carry is set when the hero's y lies in band 1 or band 2 (CODE_B6FC9E).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FC89 block
// stated at: $B6:FC8E JSR CODE_B6FC9E
// stated at: $B6:FC91 block
// stated at: $B6:FC93 block
// stated at: $B6:FC97 JSR CODE_B6FC9E
// stated at: $B6:FC9A block
// stated at: $B6:FC9C block
// stated at: $B6:FC9D block
//
// precision: reconstructed
//
//   $B6:FC84  BD F9 14     LDA $14F9,X
//   $B6:FC87  F0 14        BEQ $FC9D
//   $B6:FC89  3A           DEC A
//   $B6:FC8A  0A           ASL A
//   $B6:FC8B  0A           ASL A
//   $B6:FC8C  0A           ASL A
//   $B6:FC8D  AA           TAX
//   $B6:FC8E  20 9E FC     JSR $FC9E
//   $B6:FC91  B0 09        BCS $FC9C
//   $B6:FC93  E8           INX
//   $B6:FC94  E8           INX
//   $B6:FC95  E8           INX
//   $B6:FC96  E8           INX
//   $B6:FC97  20 9E FC     JSR $FC9E
//   $B6:FC9A  90 01        BCC $FC9D
//   $B6:FC9C  38           SEC
//   $B6:FC9D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FC84_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FC84_M0X0", 0xB6FC84);

    KIT_BLOCK(0xB6FC84, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FC84, 0x14F9))); // $B6:FC84  LDA $14F9,X
    if (kit_branch(cpu, 0xB6FC84, cpu->flag_z)) goto block_FC9D;        // $B6:FC87  BEQ $FC9D

    KIT_BLOCK(0xB6FC89, kit_cycles(kW16, kW16, {0x3A, 0x0A, 0x0A, 0x0A, 0xAA, 0x20}));
    kit_dec_a16<kNoFlags>(cpu);                                         // $B6:FC89  DEC A
    kit_asl_a16<kNoFlags>(cpu);                                         // $B6:FC8A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                         // $B6:FC8B  ASL A
    kit_asl_a16<kFlagC>(cpu);                                           // $B6:FC8C  ASL A
    kit_tax16(cpu);                                                     // $B6:FC8D  TAX
    KIT_JSR(lbl::CODE_B6FC9E, 0xB6FC8E);                                // $B6:FC8E  JSR $FC9E

    KIT_BLOCK(0xB6FC91, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6FC91, cpu->flag_c)) goto block_FC9C;        // $B6:FC91  BCS $FC9C

    KIT_BLOCK(0xB6FC93, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8, 0xE8, 0x20}));
    kit_inx16<kNoFlags>(cpu);                                           // $B6:FC93  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B6:FC94  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B6:FC95  INX
    kit_inx16(cpu);                                                     // $B6:FC96  INX
    KIT_JSR(lbl::CODE_B6FC9E, 0xB6FC97);                                // $B6:FC97  JSR $FC9E

    KIT_BLOCK(0xB6FC9A, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6FC9A, !cpu->flag_c)) goto block_FC9D;       // $B6:FC9A  BCC $FC9D

block_FC9C:
    KIT_BLOCK(0xB6FC9C, kit_cycles(kW16, kW16, {0x38}));
    kit_sec(cpu);                                                       // $B6:FC9C  SEC

block_FC9D:
    KIT_BLOCK(0xB6FC9D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6FC9D);                                                  // $B6:FC9D  RTL
}
