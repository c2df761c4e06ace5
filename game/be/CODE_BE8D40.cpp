// Follow-up hero animation by the Y target speed: nothing while bit 15 of
// $1271,X is set; $0F8D,X = 0 starts $5E; negative starts $5D and positive
// $5C unless the hero's animation word $16AD + HeroIndex already holds it
// (Player_SetAnimation, long calls). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8D43-$8D44 BMI on the load's sign for "bit 15 set: return" (shortest)
// free bytes: $BE:8D54-$8D55 LDY $84 direct page (shortest)
// free bytes: $BE:8D66-$8D67 LDY $84 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8D40  BD 71 12     LDA $1271,X
//   $BE:8D43  30 32        BMI $8D77
//   $BE:8D45  BD 8D 0F     LDA $0F8D,X
//   $BE:8D48  D0 08        BNE $8D52
//   $BE:8D4A  A9 5E 00     LDA #$005E
//   $BE:8D4D  22 A4 80 BE  JSL $BE:80A4
//   $BE:8D51  6B           RTL
//   $BE:8D52  10 12        BPL $8D66
//   $BE:8D54  A4 84        LDY $84
//   $BE:8D56  B9 AD 16     LDA $16AD,Y
//   $BE:8D59  C9 5D 00     CMP #$005D
//   $BE:8D5C  F0 19        BEQ $8D77
//   $BE:8D5E  A9 5D 00     LDA #$005D
//   $BE:8D61  22 A4 80 BE  JSL $BE:80A4
//   $BE:8D65  6B           RTL
//   $BE:8D66  A4 84        LDY $84
//   $BE:8D68  B9 AD 16     LDA $16AD,Y
//   $BE:8D6B  C9 5C 00     CMP #$005C
//   $BE:8D6E  F0 07        BEQ $8D77
//   $BE:8D70  A9 5C 00     LDA #$005C
//   $BE:8D73  22 A4 80 BE  JSL $BE:80A4
//   $BE:8D77  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8D40_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8D40_M0X0", 0xBE8D40);

    KIT_BLOCK(0xBE8D40, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8D40, 0x1271)));  // $BE:8D40  LDA $1271,X
    if (kit_branch(cpu, 0xBE8D40, cpu->flag_n)) goto block_8D77;         // $BE:8D43  BMI $8D77

    KIT_BLOCK(0xBE8D45, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8D45, 0x0F8D)));  // $BE:8D45  LDA $0F8D,X
    if (kit_branch(cpu, 0xBE8D45, !cpu->flag_z)) goto block_8D52;        // $BE:8D48  BNE $8D52

    KIT_BLOCK(0xBE8D4A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005E);                                              // $BE:8D4A  LDA #$005E
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8D4D);                         // $BE:8D4D  JSL $BE:80A4

    KIT_BLOCK(0xBE8D51, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8D51);                                                   // $BE:8D51  RTL

block_8D52:
    KIT_BLOCK(0xBE8D52, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBE8D52, !cpu->flag_n)) goto block_8D66;        // $BE:8D52  BPL $8D66

    KIT_BLOCK(0xBE8D54, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8D54, 0x84))); // $BE:8D54  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8D54, 0x16AD))); // $BE:8D56  LDA $16AD,Y
    kit_cmp16(cpu, 0x005D);                                              // $BE:8D59  CMP #$005D
    if (kit_branch(cpu, 0xBE8D54, cpu->flag_z)) goto block_8D77;         // $BE:8D5C  BEQ $8D77

    KIT_BLOCK(0xBE8D5E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005D);                                              // $BE:8D5E  LDA #$005D
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8D61);                         // $BE:8D61  JSL $BE:80A4

    KIT_BLOCK(0xBE8D65, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8D65);                                                   // $BE:8D65  RTL

block_8D66:
    KIT_BLOCK(0xBE8D66, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8D66, 0x84))); // $BE:8D66  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8D66, 0x16AD))); // $BE:8D68  LDA $16AD,Y
    kit_cmp16(cpu, 0x005C);                                              // $BE:8D6B  CMP #$005C
    if (kit_branch(cpu, 0xBE8D66, cpu->flag_z)) goto block_8D77;         // $BE:8D6E  BEQ $8D77

    KIT_BLOCK(0xBE8D70, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005C);                                              // $BE:8D70  LDA #$005C
    KIT_JSL(lbl::Player_SetAnimation, 0xBE8D73);                         // $BE:8D73  JSL $BE:80A4

block_8D77:
    KIT_BLOCK(0xBE8D77, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8D77);                                                   // $BE:8D77  RTL
}
