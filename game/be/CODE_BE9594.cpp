// Marker-group callback of the animation scripts: in scene mode 3, outside
// entrance $A6, places the marker group of CODE_B88600 at the current sprite
// with the offset pair $DE04 (+4 across, -34 up) by a long jump, so the
// group routine's RTL returns to this routine's caller; otherwise returns.
//
// stated at: $BE:95A5 JML
// stated at: $BE:95A9 RTL
//
// precision: instruction
//
//   $BE:9594  A5 32        LDA $32
//   $BE:9596  C9 03 00     CMP #$0003
//   $BE:9599  D0 0E        BNE $95A9
//   $BE:959B  A5 3E        LDA $3E
//   $BE:959D  C9 A6 00     CMP #$00A6
//   $BE:95A0  F0 07        BEQ $95A9
//   $BE:95A2  A0 04 DE     LDY #$DE04
//   $BE:95A5  5C 00 86 B8  JML $B8:8600
//   $BE:95A9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9594_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9594_M0X0", 0xBE9594);

    KIT_BLOCK(0xBE9594, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9594, 0x32))); // $BE:9594  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BE:9596  CMP #$0003
    if (kit_branch(cpu, 0xBE9594, !cpu->flag_z)) goto block_95A9;        // $BE:9599  BNE $95A9

    KIT_BLOCK(0xBE959B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE959B, 0x3E))); // $BE:959B  LDA $3E
    kit_cmp16(cpu, 0x00A6);                                              // $BE:959D  CMP #$00A6
    if (kit_branch(cpu, 0xBE959B, cpu->flag_z)) goto block_95A9;         // $BE:95A0  BEQ $95A9

    KIT_BLOCK(0xBE95A2, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xDE04);                                              // $BE:95A2  LDY #$DE04
    KIT_JML(lbl::CODE_B88600, 0xBE95A5);                                 // $BE:95A5  JML $B8:8600

block_95A9:
    KIT_BLOCK(0xBE95A9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE95A9);                                                   // $BE:95A9  RTL
}
