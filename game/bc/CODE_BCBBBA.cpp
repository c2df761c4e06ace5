// Saves the used bits of placement entries 0-127 ($1A2B-$1A3A to
// PlacementUsedCopy) with the entrance number in SavedPlacementEntrance.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:BBBA $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:BBC2 BRA, not JMP (shortest)
// stated at: $BC:BBBA block
// stated at: $BC:BBC4 block
// stated at: $BC:BBCA block
// stated at: $BC:BBCE block
// stated at: $BC:BBCE RTL
//
// precision: reconstructed
//
//   $BC:BBBA  A5 3E        LDA $3E  // cycles 15
//   $BC:BBBC  8D 37 05     STA $0537
//   $BC:BBBF  A2 10 00     LDX #$0010
//   $BC:BBC2  80 06        BRA $BBCA
//   $BC:BBC4  BD 2B 1A     LDA $1A2B,X  // cycles 11
//   $BC:BBC7  9D 39 05     STA $0539,X
//   $BC:BBCA  CA           DEX  // cycles 6
//   $BC:BBCB  CA           DEX
//   $BC:BBCC  10 F6        BPL $BBC4
//   $BC:BBCE  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBBBA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBBBA_M0X0", 0xBCBBBA);

    KIT_BLOCK(0xBCBBBA, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA2, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBBBA, 0x3E))); // $BC:BBBA  LDA $3E
    kit_wr16(cpu, kit_abs(cpu, 0x0537), cpu->a);                         // $BC:BBBC  STA $0537
    kit_ldx16(cpu, 0x0010);                                              // $BC:BBBF  LDX #$0010
    goto block_BBCA;                                                     // $BC:BBC2  BRA $BBCA

block_BBC4:
    KIT_BLOCK(0xBCBBC4, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBBC4, 0x1A2B))); // $BC:BBC4  LDA $1A2B,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0539), cpu->a);                       // $BC:BBC7  STA $0539,X

block_BBCA:
    KIT_BLOCK(0xBCBBCA, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $BC:BBCA  DEX
    kit_dex16(cpu);                                                      // $BC:BBCB  DEX
    if (kit_branch(cpu, 0xBCBBCA, !cpu->flag_n)) goto block_BBC4;        // $BC:BBCC  BPL $BBC4

    KIT_BLOCK(0xBCBBCE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBBCE);                                                   // $BC:BBCE  RTL
}
