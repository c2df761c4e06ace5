// Guarded contact body on the box in dp $A6-$AC: overlap search with the
// active hero (mask 1); no overlap, hero flag bit 7 ($1699,i) or animation
// $17: carry clear. Animation $16, or ground bits ($12A5 AND $0101) other
// than $0101: the from-above test CODE_BFC75A decides. Otherwise falls
// through into the contact handler CODE_BFC745.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C71E $BF:C738 $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:C713 block
// stated at: $BF:C716 JSL CODE_BBA574
// stated at: $BF:C71A block
// stated at: $BF:C71C block
// stated at: $BF:C71D RTS
// stated at: $BF:C71E block
// stated at: $BF:C72B block
// stated at: $BF:C733 block
// stated at: $BF:C736 BEQ
// stated at: $BF:C738 block
//
// precision: reconstructed
//
//   $BF:C713  A9 01 00     LDA #$0001
//   $BF:C716  22 74 A5 BB  JSL $BB:A574
//   $BF:C71A  B0 02        BCS $C71E
//   $BF:C71C  18           CLC
//   $BF:C71D  60           RTS
//   $BF:C71E  A4 88        LDY $88
//   $BF:C720  BB           TYX
//   $BF:C721  CA           DEX
//   $BF:C722  CA           DEX
//   $BF:C723  BD 99 16     LDA $1699,X
//   $BF:C726  29 80 00     AND #$0080
//   $BF:C729  D0 F1        BNE $C71C
//   $BF:C72B  BD AD 16     LDA $16AD,X
//   $BF:C72E  C9 17 00     CMP #$0017
//   $BF:C731  F0 E9        BEQ $C71C
//   $BF:C733  C9 16 00     CMP #$0016
//   $BF:C736  F0 22        BEQ $C75A
//   $BF:C738  A4 88        LDY $88
//   $BF:C73A  B9 A5 12     LDA $12A5,Y
//   $BF:C73D  29 01 01     AND #$0101
//   $BF:C740  C9 01 01     CMP #$0101
//   $BF:C743  D0 15        BNE $C75A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC713_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC713_M0X0", 0xBFC713);

    KIT_BLOCK(0xBFC713, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:C713  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFC716);                                 // $BF:C716  JSL $BB:A574

    KIT_BLOCK(0xBFC71A, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFC71A, cpu->flag_c)) goto block_C71E;         // $BF:C71A  BCS $C71E

block_C71C:
    KIT_BLOCK(0xBFC71C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C71C  CLC
    KIT_RTS(0xBFC71D);                                                   // $BF:C71D  RTS

block_C71E:
    KIT_BLOCK(0xBFC71E, kit_cycles(kW16, kW16, {0xA4, 0xBB, 0xCA, 0xCA, 0xBD, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC71E, 0x88))); // $BF:C71E  LDY $88
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:C720  TYX
    kit_dex16<kNoFlags>(cpu);                                            // $BF:C721  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BF:C722  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC71E, 0x1699))); // $BF:C723  LDA $1699,X
    kit_and16(cpu, 0x0080);                                              // $BF:C726  AND #$0080
    if (kit_branch(cpu, 0xBFC71E, !cpu->flag_z)) goto block_C71C;        // $BF:C729  BNE $C71C

    KIT_BLOCK(0xBFC72B, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC72B, 0x16AD))); // $BF:C72B  LDA $16AD,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0017);                             // $BF:C72E  CMP #$0017
    if (kit_branch(cpu, 0xBFC72B, cpu->flag_z)) goto block_C71C;         // $BF:C731  BEQ $C71C

    KIT_BLOCK(0xBFC733, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0016);                                              // $BF:C733  CMP #$0016
    if (kit_branch(cpu, 0xBFC733, cpu->flag_z)) KIT_JMP(lbl::CODE_BFC75A, 0xBFC736); // $BF:C736  BEQ $C75A

    KIT_BLOCK(0xBFC738, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC738, 0x88))); // $BF:C738  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC738, 0x12A5))); // $BF:C73A  LDA $12A5,Y
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:C73D  AND #$0101
    kit_cmp16(cpu, 0x0101);                                              // $BF:C740  CMP #$0101
    if (kit_branch(cpu, 0xBFC738, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFC75A, 0xBFC743); // $BF:C743  BNE $C75A
    KIT_JMP(lbl::CODE_BFC745, 0xBFC743);                                 // falls into $BF:C745
}
