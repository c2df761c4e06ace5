// Row set-up of the minigame controller: DP $4C = the row count (low byte of MinigameParam), DP
// $4E = the x step (its high byte), DP $50 = 0, DP $52 = the controller's $0F25; clears
// ChildLink4, ChildLink3 and ChildLink2; then for ChildLink1 to ChildLink4 in turn spawns a row
// child from the init script at $11D5,X and runs the child set-up CODE_B6C84B, leaving the loop
// when it returns with the zero flag set (the count has run out); at most four. Then ChildLink5 1,
// MinigameParam 9, MinigameState 0, MinigameKind 2, MinigamePhase 0; RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C84B) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:C7E8-$C7E9 LDX $82 direct page (shortest)
// free bytes: $B6:C7ED-$C7EF AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:C7F0-$C7F1 STA $4C direct page (shortest)
// free bytes: $B6:C7F6-$C7F7 STA $4E direct page (shortest)
// free bytes: $B6:C7F8-$C7F9 STZ $50 direct page (shortest)
// free bytes: $B6:C7FD-$C7FE STA $52 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C7E8  A6 82        LDX $82
//   $B6:C7EA  BD F9 14     LDA $14F9,X
//   $B6:C7ED  29 FF 00     AND #$00FF
//   $B6:C7F0  85 4C        STA $4C
//   $B6:C7F2  5D F9 14     EOR $14F9,X
//   $B6:C7F5  EB           XBA
//   $B6:C7F6  85 4E        STA $4E
//   $B6:C7F8  64 50        STZ $50
//   $B6:C7FA  BD 25 0F     LDA $0F25,X
//   $B6:C7FD  85 52        STA $52
//   $B6:C7FF  9E 91 14     STZ $1491,X
//   $B6:C802  9E 5D 14     STZ $145D,X
//   $B6:C805  9E E9 13     STZ $13E9,X
//   $B6:C808  BC D5 11     LDY $11D5,X
//   $B6:C80B  20 3B D2     JSR $D23B
//   $B6:C80E  20 4B C8     JSR $C84B
//   $B6:C811  F0 1F        BEQ $C832
//   $B6:C813  BC D5 11     LDY $11D5,X
//   $B6:C816  20 4E D2     JSR $D24E
//   $B6:C819  20 4B C8     JSR $C84B
//   $B6:C81C  F0 14        BEQ $C832
//   $B6:C81E  BC D5 11     LDY $11D5,X
//   $B6:C821  20 61 D2     JSR $D261
//   $B6:C824  20 4B C8     JSR $C84B
//   $B6:C827  F0 09        BEQ $C832
//   $B6:C829  BC D5 11     LDY $11D5,X
//   $B6:C82C  20 74 D2     JSR $D274
//   $B6:C82F  20 4B C8     JSR $C84B
//   $B6:C832  A9 01 00     LDA #$0001
//   $B6:C835  9D C5 14     STA $14C5,X
//   $B6:C838  A9 09 00     LDA #$0009
//   $B6:C83B  9D F9 14     STA $14F9,X
//   $B6:C83E  9E 29 10     STZ $1029,X
//   $B6:C841  A9 02 00     LDA #$0002
//   $B6:C844  9D 2D 15     STA $152D,X
//   $B6:C847  9E 61 15     STZ $1561,X
//   $B6:C84A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C7E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C7E8_M0X0", 0xB6C7E8);

    KIT_BLOCK(0xB6C7E8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x85, 0x5D, 0xEB, 0x85, 0x64, 0xBD, 0x85, 0x9E, 0x9E, 0x9E, 0xBC, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C7E8, 0x82))); // $B6:C7E8  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C7E8, 0x14F9))); // $B6:C7EA  LDA $14F9,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:C7ED  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C7E8, 0x4C), cpu->a);                // $B6:C7F0  STA $4C
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C7E8, 0x14F9))); // $B6:C7F2  EOR $14F9,X
    kit_xba<kNoFlags>(cpu);                                              // $B6:C7F5  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C7E8, 0x4E), cpu->a);                // $B6:C7F6  STA $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C7E8, 0x50), 0);                     // $B6:C7F8  STZ $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C7E8, 0x0F25))); // $B6:C7FA  LDA $0F25,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C7E8, 0x52), cpu->a);                // $B6:C7FD  STA $52
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $B6:C7FF  STZ $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:C802  STZ $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:C805  STZ $13E9,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C7E8, 0x11D5)));  // $B6:C808  LDY $11D5,X
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C80B);                                 // $B6:C80B  JSR $D23B

    KIT_BLOCK(0xB6C80E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C84B, 0xB6C80E);                                 // $B6:C80E  JSR $C84B

    KIT_BLOCK(0xB6C811, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6C811, cpu->flag_z)) goto block_C832;         // $B6:C811  BEQ $C832

    KIT_BLOCK(0xB6C813, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C813, 0x11D5)));  // $B6:C813  LDY $11D5,X
    KIT_JSR(lbl::CODE_B6D24E, 0xB6C816);                                 // $B6:C816  JSR $D24E

    KIT_BLOCK(0xB6C819, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C84B, 0xB6C819);                                 // $B6:C819  JSR $C84B

    KIT_BLOCK(0xB6C81C, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6C81C, cpu->flag_z)) goto block_C832;         // $B6:C81C  BEQ $C832

    KIT_BLOCK(0xB6C81E, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C81E, 0x11D5)));  // $B6:C81E  LDY $11D5,X
    KIT_JSR(lbl::CODE_B6D261, 0xB6C821);                                 // $B6:C821  JSR $D261

    KIT_BLOCK(0xB6C824, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C84B, 0xB6C824);                                 // $B6:C824  JSR $C84B

    KIT_BLOCK(0xB6C827, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6C827, cpu->flag_z)) goto block_C832;         // $B6:C827  BEQ $C832

    KIT_BLOCK(0xB6C829, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C829, 0x11D5)));  // $B6:C829  LDY $11D5,X
    KIT_JSR(lbl::CODE_B6D274, 0xB6C82C);                                 // $B6:C82C  JSR $D274

    KIT_BLOCK(0xB6C82F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C84B, 0xB6C82F);                                 // $B6:C82F  JSR $C84B

block_C832:
    KIT_BLOCK(0xB6C832, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0x9E, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:C832  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:C835  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $B6:C838  LDA #$0009
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:C83B  STA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C83E  STZ $1029,X
    kit_lda16(cpu, 0x0002);                                              // $B6:C841  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C844  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C847  STZ $1561,X
    KIT_RTL(0xB6C84A);                                                   // $B6:C84A  RTL
}
