// Chase step (per-frame routine): Y = the active hero's slot
// (Player_GetIndexOffset_Far), X = CurrentSpriteSlot; dp $76 = the magnitude
// of $0F25,X; with the hero at least $38 pixels away horizontally, $0F25,X =
// that magnitude toward the hero (the store skipped when it is equal
// already); then CODE_BED699 (long call) and the long return.
//
// Bytes reconstructed from the routine's steps.
//
// extent: $BE:D652-$D698, up to the next label CODE_BED699 (inside the stated $BE:D589-$D6E8 of the group)
// gap: $BE:D691-$D698 8 bytes inside the group's stated $BE:D589-$D6E8, before the next label, that the steps' shortest forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BE:D65B-$D65C BPL over the negation for "magnitude" (shortest)
// free bytes: $BE:D66A-$D66B BMI to the negative case (shortest)
// free bytes: $BE:D66C-$D670 CMP #$0038 / BMI for "d - $0038 not negative" (shortest)
// free bytes: $BE:D673-$D674 BRA to the shared store (shortest)
// free bytes: $BE:D656-$D657 LDX $82 direct page (shortest)
// free bytes: $BE:D661-$D662 STA $76 direct page (shortest)
// free bytes: $BE:D671-$D672 LDA $76 direct page (shortest)
// free bytes: $BE:D67E-$D67F LDA $76 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:D652  22 9C 9B 80  JSL $80:9B9C
//   $BE:D656  A6 82        LDX $82
//   $BE:D658  BD 25 0F     LDA $0F25,X
//   $BE:D65B  10 04        BPL $D661
//   $BE:D65D  49 FF FF     EOR #$FFFF
//   $BE:D660  1A           INC A
//   $BE:D661  85 76        STA $76
//   $BE:D663  B9 19 0B     LDA $0B19,Y
//   $BE:D666  38           SEC
//   $BE:D667  FD 19 0B     SBC $0B19,X
//   $BE:D66A  30 09        BMI $D675
//   $BE:D66C  C9 38 00     CMP #$0038
//   $BE:D66F  30 1B        BMI $D68C
//   $BE:D671  A5 76        LDA $76
//   $BE:D673  80 0F        BRA $D684
//   $BE:D675  49 FF FF     EOR #$FFFF
//   $BE:D678  1A           INC A
//   $BE:D679  C9 38 00     CMP #$0038
//   $BE:D67C  30 0E        BMI $D68C
//   $BE:D67E  A5 76        LDA $76
//   $BE:D680  49 FF FF     EOR #$FFFF
//   $BE:D683  1A           INC A
//   $BE:D684  DD 25 0F     CMP $0F25,X
//   $BE:D687  F0 03        BEQ $D68C
//   $BE:D689  9D 25 0F     STA $0F25,X
//   $BE:D68C  22 99 D6 BE  JSL $BE:D699
//   $BE:D690  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED652_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED652_M0X0", 0xBED652);

    KIT_BLOCK(0xBED652, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBED652);                   // $BE:D652  JSL $80:9B9C

    KIT_BLOCK(0xBED656, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED656, 0x82))); // $BE:D656  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED656, 0x0F25))); // $BE:D658  LDA $0F25,X
    if (kit_branch(cpu, 0xBED656, !cpu->flag_n)) goto block_D661;        // $BE:D65B  BPL $D661

    KIT_BLOCK(0xBED65D, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:D65D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:D660  INC A

block_D661:
    KIT_BLOCK(0xBED661, kit_cycles(kW16, kW16, {0x85, 0xB9, 0x38, 0xFD, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBED661, 0x76), cpu->a);                // $BE:D661  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBED661, 0x0B19))); // $BE:D663  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BE:D666  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED661, 0x0B19))); // $BE:D667  SBC $0B19,X
    if (kit_branch(cpu, 0xBED661, cpu->flag_n)) goto block_D675;         // $BE:D66A  BMI $D675

    KIT_BLOCK(0xBED66C, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0038);                                              // $BE:D66C  CMP #$0038
    if (kit_branch(cpu, 0xBED66C, cpu->flag_n)) goto block_D68C;         // $BE:D66F  BMI $D68C

    KIT_BLOCK(0xBED671, kit_cycles(kW16, kW16, {0xA5, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED671, 0x76)));        // $BE:D671  LDA $76
    goto block_D684;                                                     // $BE:D673  BRA $D684

block_D675:
    KIT_BLOCK(0xBED675, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xC9, 0x30}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:D675  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:D678  INC A
    kit_cmp16(cpu, 0x0038);                                              // $BE:D679  CMP #$0038
    if (kit_branch(cpu, 0xBED675, cpu->flag_n)) goto block_D68C;         // $BE:D67C  BMI $D68C

    KIT_BLOCK(0xBED67E, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBED67E, 0x76))); // $BE:D67E  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:D680  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:D683  INC A

block_D684:
    KIT_BLOCK(0xBED684, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED684, 0x0F25)));  // $BE:D684  CMP $0F25,X
    if (kit_branch(cpu, 0xBED684, cpu->flag_z)) goto block_D68C;         // $BE:D687  BEQ $D68C

    KIT_BLOCK(0xBED689, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:D689  STA $0F25,X

block_D68C:
    KIT_BLOCK(0xBED68C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BED699, 0xBED68C);                                 // $BE:D68C  JSL $BE:D699

    KIT_BLOCK(0xBED690, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED690);                                                   // $BE:D690  RTL
}
