// Letter display state: fly off toward $0CC0. On arrival the display of
// tile $2E ends the sequence (bit 7 of the letter flags cleared, the lives
// display's countdown cleared, sound effect $2F), and every display frees
// its slot through CODE_BDF491 (which reloads X from dp $82). RTL.
//
// free bytes: none
// stated at: $BF:D5D3 block
// stated at: $BF:D5D3 JSR CODE_BFD5FB
// stated at: $BF:D5D6 block
// stated at: $BF:D5D8 block
// stated at: $BF:D5E3 block
// stated at: $BF:D5F2 JSL Sound_QueueSFX_Alt2_Far
// stated at: $BF:D5F6 block
// stated at: $BF:D5F6 JSL CODE_BDF491
// stated at: $BF:D5FA block
// stated at: $BF:D5FA RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// ($D5D3, $D5F2, $D5F6) and return ($D5FA) fix every instruction length.
//
//   $BF:D5D3  20 FB D5     JSR $D5FB
//   $BF:D5D6  10 22        BPL $D5FA
//   $BF:D5D8  BD 69 0C     LDA $0C69,X
//   $BF:D5DB  29 FF 01     AND #$01FF
//   $BF:D5DE  C9 2E 00     CMP #$002E
//   $BF:D5E1  D0 13        BNE $D5F6
//   $BF:D5E3  A9 80 00     LDA #$0080
//   $BF:D5E6  1C 7F 05     TRB $057F
//   $BF:D5E9  AE 25 1E     LDX $1E25
//   $BF:D5EC  9E 5D 14     STZ $145D,X
//   $BF:D5EF  A9 2F 00     LDA #$002F
//   $BF:D5F2  22 27 FB BF  JSL $BF:FB27
//   $BF:D5F6  22 91 F4 BD  JSL $BD:F491
//   $BF:D5FA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD5D3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD5D3_M0X0", 0xBFD5D3);

    KIT_BLOCK(0xBFD5D3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD5FB, 0xBFD5D3);                                 // $BF:D5D3  JSR $D5FB

    KIT_BLOCK(0xBFD5D6, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFD5D6, !cpu->flag_n)) goto block_D5FA;        // $BF:D5D6  BPL $D5FA

    KIT_BLOCK(0xBFD5D8, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD5D8, 0x0C69))); // $BF:D5D8  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BF:D5DB  AND #$01FF
    kit_cmp16(cpu, 0x002E);                                              // $BF:D5DE  CMP #$002E
    if (kit_branch(cpu, 0xBFD5D8, !cpu->flag_z)) goto block_D5F6;        // $BF:D5E1  BNE $D5F6

    KIT_BLOCK(0xBFD5E3, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0xAE, 0x9E, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BF:D5E3  LDA #$0080
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x057F));                      // $BF:D5E6  TRB $057F
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));       // $BF:D5E9  LDX $1E25
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $BF:D5EC  STZ $145D,X
    kit_lda16(cpu, 0x002F);                                              // $BF:D5EF  LDA #$002F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBFD5F2);                     // $BF:D5F2  JSL $BF:FB27

block_D5F6:
    KIT_BLOCK(0xBFD5F6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF491, 0xBFD5F6);                                 // $BF:D5F6  JSL $BD:F491

block_D5FA:
    KIT_BLOCK(0xBFD5FA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD5FA);                                                   // $BF:D5FA  RTL
}
