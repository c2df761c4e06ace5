// Success outcome of the minigame controller: MinigameState 1; ChildLink4, ChildLink3 and
// ChildLink2 each removed with their item displays (CODE_B6CD51; the words kept). Then the first
// child: with W = MinigameItemSwap, a high byte of 0 or equal to the child's ItemCode word swaps
// in the low byte of W, on the display's ItemCode and the child's, and redraws the display
// (CODE_B6D466, y from the sprite CurrentSpriteSlot names); otherwise no swap. A code of 5-7
// replaces the child: it is removed (CODE_B6CD51 with the zero flag cleared), DP $4C = the
// controller, CurrentSpriteSlot = the freed slot and CODE_B6CD69 spawns the table's sprite as
// ChildLink1 (ChildLink2 0). Any other code releases the display: ChildLink1 = it, ChildLink2 0,
// its state + 1, y speed $0500, x speed 0, and the child alone is freed. Then the five objects of
// CODE_BFD27F and sound $14; RTS with CurrentSpriteSlot at the first child's former slot.
//
// Zero links are guarded: with ChildLink1 = 0 the first child's steps are left out (ChildLink2 =
// 0 is still stored, ChildLink1 stays 0: mend zero_link at $B6:CCE3, on to the STZ of ChildLink2,
// and mend no_first_child_CCC6 at $B6:CD31, on to the five objects); with only its
// ItemDisplayLink = 0 the display's writes and redraw of the swap (mend zero_link at $B6:CCFB, on
// to the child's store, and mend no_display_CCC6 at $B6:CD01, on to the PLX) and the writes into
// the released display (mend zero_link at $B6:CD32, on to the STY $82) are left out, and the
// child's own writes, its replacement or its removal stay. The console's bytes address slot
// offset 0 there (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they end 1 byte before the next label
// ($B6:CD51), which stays unlisted.
// extent: $B6:CCC6-$CD50, up to the next label CODE_B6CD51
// gap: $B6:CD50 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:CCC6-$CD4F the forms of the steps: the shortest that spell them, direct page for $82 and $4C (shortest)
//
// precision: reconstructed
//
//   $B6:CCC6  A6 82        LDX $82
//   $B6:CCC8  A9 01 00     LDA #$0001
//   $B6:CCCB  9D 29 10     STA $1029,X
//   $B6:CCCE  BC 91 14     LDY $1491,X
//   $B6:CCD1  20 51 CD     JSR $CD51
//   $B6:CCD4  BC 5D 14     LDY $145D,X
//   $B6:CCD7  20 51 CD     JSR $CD51
//   $B6:CCDA  BC E9 13     LDY $13E9,X
//   $B6:CCDD  20 51 CD     JSR $CD51
//   $B6:CCE0  BC 75 13     LDY $1375,X
//   $B6:CCE3  BD 35 0C     LDA $0C35,X  // mend zero_link $CD2E
//   $B6:CCE6  EB           XBA
//   $B6:CCE7  29 FF 00     AND #$00FF
//   $B6:CCEA  F0 05        BEQ $CCF1
//   $B6:CCEC  D9 C5 14     CMP $14C5,Y
//   $B6:CCEF  D0 16        BNE $CD07
//   $B6:CCF1  BD 35 0C     LDA $0C35,X
//   $B6:CCF4  29 FF 00     AND #$00FF
//   $B6:CCF7  DA           PHX
//   $B6:CCF8  BE E9 13     LDX $13E9,Y
//   $B6:CCFB  9D C5 14     STA $14C5,X  // mend zero_link $CCFE
//   $B6:CCFE  99 C5 14     STA $14C5,Y
//   $B6:CD01  5A           PHY  // mend no_display_CCC6 $CD06
//   $B6:CD02  20 66 D4     JSR $D466
//   $B6:CD05  7A           PLY
//   $B6:CD06  FA           PLX
//   $B6:CD07  B9 C5 14     LDA $14C5,Y
//   $B6:CD0A  C9 05 00     CMP #$0005
//   $B6:CD0D  90 19        BCC $CD28
//   $B6:CD0F  C9 08 00     CMP #$0008
//   $B6:CD12  B0 14        BCS $CD28
//   $B6:CD14  48           PHA
//   $B6:CD15  A9 01 00     LDA #$0001
//   $B6:CD18  20 51 CD     JSR $CD51
//   $B6:CD1B  86 4C        STX $4C
//   $B6:CD1D  BD 75 13     LDA $1375,X
//   $B6:CD20  85 82        STA $82
//   $B6:CD22  68           PLA
//   $B6:CD23  20 69 CD     JSR $CD69
//   $B6:CD26  80 1C        BRA $CD44
//   $B6:CD28  B9 E9 13     LDA $13E9,Y
//   $B6:CD2B  9D 75 13     STA $1375,X
//   $B6:CD2E  9E E9 13     STZ $13E9,X
//   $B6:CD31  AA           TAX  // mend no_first_child_CCC6 $CD44
//   $B6:CD32  FE 29 10     INC $1029,X  // mend zero_link $CD3E
//   $B6:CD35  A9 00 05     LDA #$0500
//   $B6:CD38  9D F1 0E     STA $0EF1,X
//   $B6:CD3B  9E 89 0E     STZ $0E89,X
//   $B6:CD3E  84 82        STY $82
//   $B6:CD40  22 76 F4 BD  JSL $BD:F476
//   $B6:CD44  22 7F D2 BF  JSL $BF:D27F
//   $B6:CD48  A9 14 00     LDA #$0014
//   $B6:CD4B  22 09 FB BF  JSL $BF:FB09
//   $B6:CD4F  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// On from a first child of 0 (Y = ChildLink1 on every path to here).
GAME_MEND(no_first_child_CCC6) { return cpu->y == 0; }
// On from a display link of 0 (X = the child's ItemDisplayLink on every path to here).
GAME_MEND(no_display_CCC6) { return cpu->x == 0; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CCC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CCC6_M0X0", 0xB6CCC6);

    KIT_BLOCK(0xB6CCC6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBC, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CCC6, 0x82))); // $B6:CCC6  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:CCC8  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:CCCB  STA $1029,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCC6, 0x1491)));  // $B6:CCCE  LDY $1491,X
    KIT_JSR(lbl::CODE_B6CD51, 0xB6CCD1);                                 // $B6:CCD1  JSR $CD51

    KIT_BLOCK(0xB6CCD4, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCD4, 0x145D)));  // $B6:CCD4  LDY $145D,X
    KIT_JSR(lbl::CODE_B6CD51, 0xB6CCD7);                                 // $B6:CCD7  JSR $CD51

    KIT_BLOCK(0xB6CCDA, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCDA, 0x13E9)));  // $B6:CCDA  LDY $13E9,X
    KIT_JSR(lbl::CODE_B6CD51, 0xB6CCDD);                                 // $B6:CCDD  JSR $CD51

    KIT_BLOCK(0xB6CCE0, kit_cycles(kW16, kW16, {0xBC}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCE0, 0x1375)));  // $B6:CCE0  LDY $1375,X
    if (mend::zero_link(cpu)) goto block_CD2E;                           // mend zero_link
    kit_charge(cpu, 0xB6CCE0, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCE0, 0x0C35))); // $B6:CCE3  LDA $0C35,X
    kit_xba<kNoFlags>(cpu);                                              // $B6:CCE6  XBA
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $B6:CCE7  AND #$00FF
    if (kit_branch(cpu, 0xB6CCE0, cpu->flag_z)) goto block_CCF1;         // $B6:CCEA  BEQ $CCF1

    KIT_BLOCK(0xB6CCEC, kit_cycles(kW16, kW16, {0xD9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CCEC, 0x14C5))); // $B6:CCEC  CMP $14C5,Y
    if (kit_branch(cpu, 0xB6CCEC, !cpu->flag_z)) goto block_CD07;        // $B6:CCEF  BNE $CD07

block_CCF1:
    KIT_BLOCK(0xB6CCF1, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xDA, 0xBE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCF1, 0x0C35))); // $B6:CCF1  LDA $0C35,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:CCF4  AND #$00FF
    kit_phx16(cpu);                                                      // $B6:CCF7  PHX
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CCF1, 0x13E9)));  // $B6:CCF8  LDX $13E9,Y
    if (mend::zero_link(cpu)) goto block_CCFE;                           // mend zero_link
    kit_charge(cpu, 0xB6CCF1, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CCFB  STA $14C5,X

block_CCFE:
    KIT_BLOCK(0xB6CCFE, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x14C5), cpu->a);                       // $B6:CCFE  STA $14C5,Y
    if (mend::no_display_CCC6(cpu)) goto block_CD06;                     // mend no_display_CCC6
    kit_charge(cpu, 0xB6CCFE, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                                                      // $B6:CD01  PHY
    KIT_JSR(lbl::CODE_B6D466, 0xB6CD02);                                 // $B6:CD02  JSR $D466

    KIT_BLOCK(0xB6CD05, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:CD05  PLY

block_CD06:
    KIT_BLOCK(0xB6CD06, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:CD06  PLX

block_CD07:
    KIT_BLOCK(0xB6CD07, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CD07, 0x14C5))); // $B6:CD07  LDA $14C5,Y
    kit_cmp16<kFlagC>(cpu, 0x0005);                                      // $B6:CD0A  CMP #$0005
    if (kit_branch(cpu, 0xB6CD07, !cpu->flag_c)) goto block_CD28;        // $B6:CD0D  BCC $CD28

    KIT_BLOCK(0xB6CD0F, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0008);                                      // $B6:CD0F  CMP #$0008
    if (kit_branch(cpu, 0xB6CD0F, cpu->flag_c)) goto block_CD28;         // $B6:CD12  BCS $CD28

    KIT_BLOCK(0xB6CD14, kit_cycles(kW16, kW16, {0x48, 0xA9, 0x20}));
    kit_pha16(cpu);                                                      // $B6:CD14  PHA
    kit_lda16(cpu, 0x0001);                                              // $B6:CD15  LDA #$0001
    KIT_JSR(lbl::CODE_B6CD51, 0xB6CD18);                                 // $B6:CD18  JSR $CD51

    KIT_BLOCK(0xB6CD1B, kit_cycles(kW16, kW16, {0x86, 0xBD, 0x85, 0x68, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD1B, 0x4C), cpu->x);                // $B6:CD1B  STX $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD1B, 0x1375))); // $B6:CD1D  LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD1B, 0x82), cpu->a);                // $B6:CD20  STA $82
    kit_pla16(cpu);                                                      // $B6:CD22  PLA
    KIT_JSR(lbl::CODE_B6CD69, 0xB6CD23);                                 // $B6:CD23  JSR $CD69

    KIT_BLOCK(0xB6CD26, kit_cycles(kW16, kW16, {0x80}));
    goto block_CD44;                                                     // $B6:CD26  BRA $CD44

block_CD28:
    KIT_BLOCK(0xB6CD28, kit_cycles(kW16, kW16, {0xB9, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CD28, 0x13E9)));  // $B6:CD28  LDA $13E9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:CD2B  STA $1375,X

block_CD2E:
    KIT_BLOCK(0xB6CD2E, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CD2E  STZ $13E9,X
    if (mend::no_first_child_CCC6(cpu)) goto block_CD44;                 // mend no_first_child_CCC6
    kit_charge(cpu, 0xB6CD2E, kit_cycles(kW16, kW16, {0xAA}));
    kit_tax16(cpu);                                                      // $B6:CD31  TAX
    if (mend::zero_link(cpu)) goto block_CD3E;                           // mend zero_link
    kit_charge(cpu, 0xB6CD2E, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0x9E}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:CD32  INC $1029,X
    kit_lda16(cpu, 0x0500);                                              // $B6:CD35  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:CD38  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:CD3B  STZ $0E89,X

block_CD3E:
    KIT_BLOCK(0xB6CD3E, kit_cycles(kW16, kW16, {0x84, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD3E, 0x82), cpu->y);                // $B6:CD3E  STY $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6CD40);                              // $B6:CD40  JSL $BD:F476

block_CD44:
    KIT_BLOCK(0xB6CD44, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD27F, 0xB6CD44);                                 // $B6:CD44  JSL $BF:D27F

    KIT_BLOCK(0xB6CD48, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0014);                                              // $B6:CD48  LDA #$0014
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6CD4B);                          // $B6:CD4B  JSL $BF:FB09

    KIT_BLOCK(0xB6CD4F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CD4F);                                                   // $B6:CD4F  RTS
}
